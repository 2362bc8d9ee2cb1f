// The colours (KLEUR): code = colour group of the animal group (KLEURCODEGROEP) + number in 4.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Elements are numbered from 1 in the order they are added: group 1, code 2, name 3, second name
// 4. The checks below and the .required and .cleaned lists of colourTable use these numbers, so an
// element added in between shifts them all. The checks hold form and app by reference, so both
// must outlive them.
void colourForm(CodeForm& form) {
    App& app = form.app();
    // Val reads an empty field as 0, so a blank group fails here just as 19 does, while "3" and
    // "03" both pass.
    auto inRange = [&form] { return Val(form.el(1)) >= 1 && Val(form.el(1)) <= 18; };
    // The group typed is shown with its own name; its colours are stored under its colour group.
    form.addElement(8, "Diergroep", 22, 8, 30, "@K 99", Check([&app, &form, inRange](Field&) {
        return !Empty(form.el(1)) && inRange() &&
               ZOEKINARRAY(app, "aDiergroep", KleurCodeGroep(app, groupForm(form.el(1))), 8, 34, 4) &&
               ZOEKINARRAY(app, "aDiergroep", groupForm(form.el(1)), 8, 34, 4);
    }, kAnimalGroup).onEveryLeave());
    // An empty code or a group outside 1 to 18 stops the check before a key is built. With colour
    // group 03 and 12 typed, the key handed to OHaGoodNr is "03  12": two digits, then the number
    // right-justified in four.
    form.addElement(10, "Code van de kleur", 22, 10, 30, "@K 9999", Check([&app, &form, inRange](Field& code) {
        return !Empty(form.el(2)) && inRange() &&
               form.OHaGoodNr(code, storedSplitCode(kKleurArea, KleurCodeGroep(app, groupForm(form.el(1))), form.el(2)));
    }, kAnyCode));
    form.addElement(12, "Naam van de kleur", 22, 12, 30, "@K !" + xs(39), notEmpty());
    form.addElement(14, "2e Naam van de kleur", 22, 14, 30, "@K !" + xs(39));
}

// The number starts at position 3 of the key. JUSTLEFT moves its leading blanks to the end, so "
// 12" becomes "12  " and the names stay in one column.
Column colourListColumn(const App&) {
    return [](const WorkArea& a) { return JUSTLEFT(SubStr(f(a, "KLEURCD"), 3, 4)) + Space(3) + f(a, "KLEUR"); };
}

// The headings are counted out to fit the lines: in the first view 2 + 1 + 23 + 2 = 28 characters
// precede the colour number, as "Diergroep" and 19 blanks do. Change a width and its heading
// together. The columns keep a pointer to the App, which must outlive them.
std::vector<HeadedColumn> colourBrowseViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLEURCD");
             return Left(code, 2) + " " + GROEP(*p, Left(code, 2), 3, 23) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + " " +
                    f(a, "KLEUR");
         }, "Diergroep" + Space(19) + "Kleurcode en naam"},
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLEURCD");
             return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + " " + PADRIGHT(f(a, "KLEUR"), 30) + " " +
                    f(a, "KLEUR2");
         }, "Groep" + Space(2) + "Kleurcode en naam" + Space(19) + "2e naam"},
    };
}


// The mark takes three characters, so the number starts after 3 + 6 + 2 + 1 + 23 + 3 = 38, the
// same as "Afdrukken Diergroep" plus 19 blanks.
std::vector<HeadedColumn> colourSelectionViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLEURCD");
             return mark(a) + Space(6) + Left(code, 2) + Space(1) + GROEP(*p, Left(code, 2), 3, 23) + Space(3) +
                    JUSTLEFT(SubStr(code, 3, 4)) + Space(1) + f(a, "KLEUR");
         }, "Afdrukken Diergroep" + Space(19) + "Kleurcode en naam"},
    };
}

}  // namespace

const CodeTable& colourTable() {
    // colourForm is stored here, not called. It reaches storedSplitCode, which asks for this same
    // table, so calling it while the table is being built would re-enter the initialisation. The
    // 40 in .cleaned equals the width of the name picture, one "!" and 39 "X".
    static const CodeTable table{
        .area = kKleurArea,
        .keyField = "KLEURCD",
        .nameField = "KLEUR",
        .split = true,
        .numberWidth = 4,
        .references = {{kCatArea, {"KLEURCD"}}, {kEpiArea, {"KLEURCD"}}},
        .formLayout = colourForm,
        .required = {{1, true, "de diergroep"}, {2, true, "de code"}, {3, false, "de naam"}},
        .cleaned = {{40, {3}}},
        .detailBoxes = {{"Diergroep", 4}, {"Kleur", 7}, {"Mutatie-dd", 9}},
        .listColumn = colourListColumn,
        .browseViews = colourBrowseViews,
        .selectionViews = colourSelectionViews,
    };
    return table;
}

}  // namespace zandor
