#pragma once
// What the list runs of the honour prizes share: the overviews menu of awarded prizes (EPe),
// the close routines of the runs (EPeClose over the show's prizes; the close of the base-file
// lists and of the judging-day preparation's runs builds on closeListRun), their temporary
// order on EPI, the field and filter of an animal-group list ("L,01,03"), and the fields that
// hold the code of a show group, judge or club.
//
// A run over EPI builds a temporary order, may filter EPI and may lock it; from the moment the
// output is open every way out goes through EPeClose, which puts EPI back as the menus expect.
#include <string>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/preparationlists.hpp"
#include "platform/forms/field.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

class App;
class InputScreen;
class RtfRun;
struct Filter;

// "Overzichten toegekende prijzen": the lists, exports and payments of awarded prizes.
void EPe(App& app);

// The end of a list run over EPI, normally or broken off: the document closed (the user told
// when it is incomplete), EPI selected without filter, every lock released, EPI back on its own
// four orders (the temporary order leaves and its file is removed) in order 1, on its first
// record. The relations of EPI stay.
void EPeClose(App& app, RtfRun& run);

// The end of a list run over the table in work area `area`: the document closed (the user told
// when it is incomplete), the table selected without filter, every lock released.
void closeListRun(App& app, RtfRun& run, int area);

// Builds the temporary order `type` (INDEXTIJDELIJK) on EPI, after its own four orders, and
// makes it the controlling order. EPI is selected afterwards.
[[nodiscard]] Status useTemporaryEpiOrder(App& app, int type);

// The field of an animal-group list at row, col: 55 characters, in capitals as a whole,
// starting as "L," and the user's default groups; it must hold "L" or a group number.
Field& animalGroupListField(InputScreen& screen, int row, int col);
// The list as the runs use it: only "L", digits and commas, without surrounding blanks.
std::string cleanedGroupList(const Field& field);
// The filter that passes the prizes of a cleaned list (EPDierGroepCheck).
Filter animalGroupFilter(const std::string& cleaned);

// The check of a field that holds the code of a record of the table in work area `area` (a
// show group, a judge, a club): the code as stored is sought in its code order and the
// record's name shown at row, col. Empty passes only when `blankAllowed`. `one` and `many`
// name a record of the table and its records ("keurmeester", "keurmeesters").
Check knownCode(App& app, int area, int row, int col, bool blankAllowed, const std::string& one,
                const std::string& many);
// F4 (by name) and F6 (by code) on `field` offer the records of that table; the chosen code
// goes into the field.
void searchCodeIn(InputScreen& screen, Field& field, int area);

// A code typed in a field of four or two digits as stored: leading zeros become blanks and
// the number is right-justified ("05" -> " 5").
std::string storedCode(const std::string& typed);

// The lists menu of the base file, its list, the list of the special selection and the export.
void EPaD(App& app);
void EPaDA(App& app);
void EPaCD(App& app);
void EPaDD(App& app);
// The lists of the base file walk EPV in its order from the top: for every prize `text` gives
// what to write (nothing: the prize is left out). False when the list was broken off or a
// write or read failed (a read error was told).
bool walkBaseFile(App& app, RtfRun& run, std::string_view what,
                  const std::function<std::optional<std::string>(const WorkArea&)>& text);
// The order of EPV a list of the base file asks by letter: "C" code (1), "E" animal group and
// code (2), "S" kind and code (3).
int baseFileOrder(std::string_view letter);
// The heading a list of the base file writes before a prize: in order 2 (by animal group) the
// name of its group, in order 3 (by kind) the name of its kind, when that differs from the
// prize before; nothing in order 1.
class BaseFileHeadings {
public:
    explicit BaseFileHeadings(int order) : order_(order) {}
    std::optional<std::string> next(const App& app, const WorkArea& epv);

private:
    int order_;
    std::string last_ = "^";  // no field holds it
};
// The end of a list of the base file: the document closed (told when incomplete), EPV
// selected without filter, every lock released.
void EPadaClose(App& app, RtfRun& run);

}  // namespace zandor
