// The countries (LAND): code = up to three capitals, left-justified.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// The elements are code 1, name 2 and language 3; the loose text on row 14 takes no number. The
// .required, .cleaned and .newRecordValues lists of countryTable count on this.
void countryForm(CodeForm& form) {
    form.addElement(10, "Code/afkorting van het land", 32, 10, 40, "@K! XXX", form.codeCheck());
    form.addElement(12, "Naam van het land", 32, 12, 40, "@K !" + xs(22), notEmpty());
    // One label spread over two rows: it opens here and ends in the caption of the element on row
    // 15. A change of the language letters touches both pieces and the oneOf list.
    form.text(14, 5, "Taalcode (N=nederlands D=duits");
    form.addElement(15, "E=engels)", 32, 15, 40, "@!", oneOf("NDE"));
}

Column countryListColumn(const App& app) {
    const App* p = &app;
    // TAALTEKST is given the App and not the work area, unlike the other parts of this line, which
    // read their fields from the row passed in.
    return [p](const WorkArea& a) { return f(a, "LANDCD") + " " + f(a, "LAND") + " " + TAALTEKST(*p); };
}

// A code of 3, 3 blanks, a name of 23 and 3 blanks make 32 characters before the language, equal
// to the 17 of "Afkorting en naam" plus 15 blanks.
std::vector<HeadedColumn> countryBrowseViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) { return f(a, "LANDCD") + Space(3) + f(a, "LAND") + Space(3) + TAALTEKST(*p); },
         "Afkorting en naam" + Space(15) + "Taal"},
    };
}

// This column uses nothing of the App; the parameter is there so that the function has the same
// form as countryListColumn.
Column selectionColumn(const App&) {
    return [](const WorkArea& a) { return mark(a) + " " + f(a, "LANDCD") + " " + f(a, "LAND"); };
}

// The language starts after 3 + 1 + 3 + 3 + 23 + 3 = 36 characters, which is "Afdrukken Naam" plus
// 22 blanks.
std::vector<HeadedColumn> countrySelectionViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             return mark(a) + Space(1) + f(a, "LANDCD") + Space(3) + f(a, "LAND") + Space(3) + TAALTEKST(*p);
         }, "Afdrukken Naam" + Space(22) + "Taal"},
    };
}

}  // namespace

const CodeTable& countryTable() {
    // The width 3 is what storedCode pads a country to. The key is called LANDCD here, but the
    // four tables that refer to it hold the code in a field called LAND, so the references name
    // that field.
    static const CodeTable table{
        .area = kLandArea,
        .keyField = "LANDCD",
        .nameField = "LAND",
        .numberWidth = 3,
        // Countries are held by exhibitors, judges, clubs and staff.
        .references = {{kInzArea, {"LAND"}}, {kKeurmArea, {"LAND"}}, {kSpcArea, {"LAND"}}, {kMeewArea, {"LAND"}}},
        .formLayout = countryForm,
        .newRecordValues = {{3, Session::nee}},
        .searchByName = true,
        .required = {{1, false, "de code"}, {2, false, "de naam"}, {3, false, "de taalcode"}},
        .cleaned = {{23, {2}}},
        .detailBoxes = {{"Land", 5}, {"Taal", 7}, {"Mutatie-dd", 9}},
        .listColumn = countryListColumn,
        .browseViews = countryBrowseViews,
        .selectionViews = countrySelectionViews,
        // The selection leaves out the language.
        .selectionColumn = selectionColumn,
    };
    return table;
}

}  // namespace zandor
