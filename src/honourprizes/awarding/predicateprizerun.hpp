#pragma once
// The screen both predicate-prize runs share: the information, the form (fictitious judge,
// animal group, rows of a value and a prize code) and the walk through the catalogue with a
// counter per row. The two runs differ in their texts, their rows and how a row's value
// matches an entry.
#include <functional>
#include <string>

#include "platform/forms/field.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"

namespace zandor {

class App;
class WorkArea;

struct PredicatePrizeRun {
    std::string banner;       // the first line of the information, in the value colour
    int infoCol = 3;
    TextLines info;
    std::string infoClosing;  // the message that closes the information
    int settingRow = 2;       // the show's setting for paying out money prizes
    int judgeRow = 3;
    int groupRow = 4;
    int headingRow = 6;       // the rows follow every second line from two lines below
    std::string heading;
    int rows = 7;
    std::string firstValue;   // the value of row 1 when the form opens, `valueWidth` wide
    int valueWidth = 4;
    std::string valuePicture;
    Check valueCheck;
    // Whether the value of a row (as typed, not empty) matches the catalogue entry.
    std::function<bool(const std::string& value, const WorkArea& cat)> matches;
};

void runPredicatePrizes(App& app, const PredicatePrizeRun& run);

}  // namespace zandor
