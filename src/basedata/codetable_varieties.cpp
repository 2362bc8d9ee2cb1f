// The varieties (VARIETEIT, key SUBRASCD): code = animal group + number in 2.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Group, code, name and second name are elements 1 to 4. The checks keep references to form and
// app, which must outlive them.
void varietyForm(CodeForm& form) {
    App& app = form.app();
    // The animal group goes to the look-ups as typed (the look-up of the groups reads "1" as
    // group 01; the form stores it in two digits once it is left).
    form.addElement(8, "Diergroep", 23, 8, 31, "@K 99",
                    Check([&app, &form](Field&) { return ZOEKINARRAY(app, "aDiergroep", form.el(1), 8, 34, 4); },
                          kAnimalGroup)
                        .onEveryLeave());  // shows the group's name
    // An empty code is refused before a key is made. Group "03" with 7 typed gives "03 7". The
    // group is joined on as it stands, so it must already be in two digits by now; unlike the
    // colours, it is not turned into a colour group first.
    form.addElement(10, "Code variëteit"_cp, 23, 10, 31, "@K 99", Check([&form](Field& code) {
        return !Empty(form.el(2)) && form.OHaGoodNr(code, form.el(1) + numberForm(form.el(2), 2));
    }, kAnyCode));
    // These pictures have no "!", so the first letter stays as typed, where the name of a colour
    // or country gets a capital.
    form.addElement(12, "Naam variëteit"_cp, 22, 12, 31, "@K " + xs(30), notEmpty());
    form.addElement(14, "2e Naam variëteit"_cp, 22, 14, 31, "@K " + xs(30));
}

// The first two characters of the key are the group and the next two the number, left-justified so
// that " 7" shows as "7 " and the names stay aligned.
Column varietyListColumn(const App& app) {
    const App* p = &app;
    return [p](const WorkArea& a) {
        const Text code = f(a, "SUBRASCD");
        return GROEP(*p, Left(code, 2), 4) + Space(2) + JUSTLEFT(SubStr(code, 3, 2)) + "  " + f(a, "NAAM");
    };
}

// The key has four characters, so the number part yields two. With a blank, a name of 30 and two
// blanks that makes 35, the length of "Code en naam" plus 23 blanks.
std::vector<HeadedColumn> varietyBrowseViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "SUBRASCD");
             return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + " " + f(a, "NAAM") + "  " + f(a, "NAAM2");
         }, "Groep" + Space(2) + "Code en naam" + Space(23) + "2e naam"},
    };
}


// The print line shows the group by name without its number. The variety code starts after 3 + 1 +
// 23 + 2 = 29 characters, as in the heading.
std::vector<HeadedColumn> varietySelectionViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "SUBRASCD");
             return mark(a) + Space(1) + GROEP(*p, Left(code, 2), 3, 23) + Space(2) + JUSTLEFT(SubStr(code, 3, 2)) + "  " +
                    f(a, "NAAM");
         }, "Afdrukken Diergroep" + Space(10) + "Code en naam"},
    };
}

}  // namespace

const CodeTable& varietyTable() {
    // .split makes isSplitCodeTable answer true. The width 2 is also written out in the code check
    // of varietyForm, so the two must be changed together, or the key that is checked differs from
    // the one storedSplitCode builds.
    static const CodeTable table{
        .area = kVarieteitArea,
        .keyField = "SUBRASCD",
        .nameField = "NAAM",
        .split = true,
        .numberWidth = 2,
        .references = {{kCatArea, {"SUBRASCD"}}, {kEpiArea, {"SUBRASCD"}}},
        .formLayout = varietyForm,
        .required = {{1, true, "de diergroep"}, {2, true, "de code"}},
        .detailBoxes = {{"Diergroep", 4}, {"Variëteit"_cp, 7}, {"Mutatie-dd", 9}},
        .listColumn = varietyListColumn,
        .browseViews = varietyBrowseViews,
        .selectionViews = varietySelectionViews,
    };
    return table;
}

}  // namespace zandor
