// The show groups (SUBSHOW): code = number in 2.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Code, name and abbreviation are elements 1, 2 and 3. The two positions of the code picture match
// .numberWidth in showGroupTable, and a change of one needs the other.
void showGroupForm(CodeForm& form) {
    form.addElement(10, "Code van de showgroep", 32, 10, 40, "@K 99", form.codeCheck());
    form.addElement(12, "Naam van de showgroep", 32, 12, 40, "@K !" + xs(29), notEmpty());
    form.addElement(14, "Afkorting van de showgroep", 32, 14, 40, "@K !" + xs(4), notEmpty());
}

// The code of 2 and 3 blanks fill the five characters of "Code ", so the abbreviation starts under
// its own word in the heading.
std::vector<HeadedColumn> showGroupBrowseViews(const App&) {
    return {
        {[](const WorkArea& a) { return JUSTLEFT(f(a, "SUBSHOWCD")) + Space(3) + f(a, "AFKORTING") + Space(1) + f(a, "NAAM"); },
         "Code Afkorting en naam"},
    };
}

// The print line has the code and the full name but not the abbreviation, which is shown when
// browsing.
std::vector<HeadedColumn> showGroupSelectionViews(const App&) {
    return {
        {[](const WorkArea& a) { return mark(a) + Space(1) + JUSTLEFT(f(a, "SUBSHOWCD")) + " " + f(a, "NAAM"); },
         "Afdrukken Code" + Space(18) + "Naam"},
    };
}

}  // namespace

const CodeTable& showGroupTable() {
    // storedCode takes its width from .numberWidth here, so a typed "1" is stored as " 1".
    // codeAndName reads the field NAAM by itself and fits this table because .nameField is NAAM as
    // well.
    static const CodeTable table{
        .area = kSubshowArea,
        .keyField = "SUBSHOWCD",
        .nameField = "NAAM",
        .numberWidth = 2,
        .references = {{kCatArea, {"SUBSHOWCD"}}, {kEpiArea, {"SUBSHOWCD"}}},
        .formLayout = showGroupForm,
        // The code is tested here too: PgDn leaves the form without the code's check.
        .required = {{1, true, "de code"}},
        .detailBoxes = {{"Showgroep", 5}, {"Mutatie-dd", 7}},
        .listColumn = [](const App&) { return codeAndName("SUBSHOWCD", 1); },
        .browseViews = showGroupBrowseViews,
        .selectionViews = showGroupSelectionViews,
    };
    return table;
}

}  // namespace zandor
