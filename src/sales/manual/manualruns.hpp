#pragma once
// What the sale forms, the sale labels and the website list share: the check of a typed list
// of animal groups, the amounts as the documents print them and the end of a run.
#include <string>
#include <string_view>

#include "platform/forms/field.hpp"
#include "platform/tables/status.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class RtfRun;

// The runs behind the manual-sale menu.
void TThaa(App& app);  // the sale forms
void TThab(App& app);  // the menu of the sale labels

// A typed list of animal groups: whole codes of one or two digits separated by commas
// ("01,03", "1,3"); digits typed without commas ("0103") are refused, never read as groups.
// An empty list passes only when `emptyAllowed`.
bool manualGroupListAccepted(std::string_view typed, bool emptyAllowed);
Check manualGroupListCheck(bool emptyAllowed);
inline constexpr const char* kManualGroupsAccepted =
    "diergroepen van 1 of 2 cijfers gescheiden door komma's, zoals 01,03";

// An amount as the documents print it: ESTR with `width` and 2 decimals, trimmed.
std::string documentAmount(Money amount, int width);
// The seller's bank account: up to 18 characters in groups of four ("NL91 ABNA 0417 1643
// 00"), a longer one whole, "?" when there is none.
std::string bankAccountText(std::string_view bgnr);

// How a document run ended.
struct ManualRunEnd {
    enum Kind { complete, brokenOff, writeFailed, readFailed } kind = complete;
    Status readError;  // readFailed: what could not be read
    int area = 0;      // readFailed: the table's work area
};

// Ends the run's document and the run: a complete or broken-off document gets its closing
// piece and is put in place; after a failed write or read nothing is made (an earlier
// document of the name stays). Then the sales tables are left as every sales list leaves them
// (TThdClose: the locks released) and the user is told the outcome: the document shown, that
// it was broken off and where it is, or what failed. `what` names the document ("de
// verkoopformulieren"). The run's lines go first (closeRun).
void endManualRun(App& app, RtfRun& out, const ManualRunEnd& end, const std::string& what);

}  // namespace zandor
