// The classes (KLAS): code = animal group + number in 2.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Describes the classes table: the form's layout, the lines of the browser and print selection,
// and the description in classTable() that binds them together. The shared screens reach the
// layout and the views through the function pointers in that description. Its element numbers
// count the addElement calls in order, whatever row they are on; the fixed texts do not count. A
// new field placed between existing ones shifts the numbers used for the new record's values, the
// required elements and the cleaned texts.
void classForm(CodeForm& form) {
    form.addElement(5, "Diergroep", 32, 5, 40, "@K 99", form.animalGroupCheck());
    form.addElement(6, "Code van de klasse", 32, 6, 40, "@K 99", form.splitCodeCheck());
    form.addElement(7, "Naam van de klasse", 32, 7, 40, "@K !" + xs(19), notEmpty());
    form.addElement(8, "Verkorte naam (M/O etc.)", 32, 8, 40, "@K! " + xs(7), notEmpty());
    form.addElement(9, "2e Naam van de klasse", 32, 9, 40, "@K !" + xs(19));
    form.addElement(10, "2e Verkorte naam (M/O etc.)", 32, 10, 40, "@K! " + xs(7));
    // Element 7, which the description sets to "1" in a new record. The picture takes a single
    // digit, so 9 is the highest value and sorts last.
    form.addElement(12, "Volgnummer binnen diergroep", 32, 12, 40, "@K 9");
    // Added before the fixed texts although it stands below most of them; that makes it element 8.
    // The picture turns a typed "k" into "K", so the check needs to allow only a blank and "K".
    form.addElement(19, "(K)oppel maken", 32, 19, 40, "@K! X", oneOf(" K"));
    form.text(13, 5, "Dit bepaalt de volgorde binnen een diergroep - indien enkele");
    form.text(14, 5, "nummers achteraan moeten komen, geef dan 9 op!");
    form.text(16, 5, "Bij de oorspr. watervogels zijn klasse 5 (oud) en 6 (jong)");
    form.text(17, 5, "gereserveerd voor koppels. In Zandor is er alleen 5 (oud en jong)");
    form.text(20, 5, "Nieuw methode koppels. Kenmerk K wordt gebruikt om een lijst te maken");
    form.text(21, 5, "voor het bij elkaar leggen van de kaarten. Zie handleiding.");
}

Column classListColumn(const App&) {
    // The number is 2 wide here: "01 5" gives " 5", shown as "5 ".
    return [](const WorkArea& a) {
        return JUSTLEFT(SubStr(f(a, "KLASCD"), 3, 2)) + Space(4) + f(a, "KLAS") + Space(2) + f(a, "KLASKORT");
    };
}

std::vector<HeadedColumn> classBrowseViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLASCD");
             // The number keeps its stored right-justified form in this view, while the next one
             // shifts it to the left. The pair mark shows as "Ja" for exactly "K" and as "-" for
             // anything else.
             return Left(code, 2) + " " + GROEP(*p, Left(code, 2), 3, 23) + Space(1) + SubStr(code, 3, 2) + Space(2) +
                    f(a, "KLAS") + Space(1) + f(a, "KLASKORT") + Space(9) + f(a, "AANTAL") + Space(7) +
                    (f(a, "EXTRA") == "K" ? "Ja" : "-");
         }, "Diergroep" + Space(17) + "Code Naam" + Space(16) + " Afkorting Volgnummer Koppel"},
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLASCD");
             // Asking for 4 characters from position 3 yields just the 2 that a stored class code
             // has left.
             return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + "  " + f(a, "KLAS") + Space(1) +
                    f(a, "KLASKORT") + Space(4) + f(a, "KLAS2") + Space(1) + f(a, "KLASKORT2");
         }, "Groep" + Space(2) + "Code Naam" + Space(16) + "Afkorting  2e naam" + Space(14) + "2e afkorting"},
    };
}


std::vector<HeadedColumn> classSelectionViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "KLASCD");
             // The short name is padded to 10, the width of "Afkorting " in the heading, so the
             // sequence number starts below its own title.
             return mark(a) + Space(6) + Left(code, 2) + Space(1) + GROEP(*p, Left(code, 2), 3, 23) + Space(3) +
                    JUSTLEFT(SubStr(code, 3, 2)) + Space(3) + f(a, "KLAS") + Space(2) + PADRIGHT(f(a, "KLASKORT"), 10) +
                    f(a, "AANTAL");
         }, "Afdrukken Diergroep" + Space(19) + "Klassecode en naam Afkorting Aantal/nummer"},
    };
}

}  // namespace

// With a number width of 2, class 5 of group 1 is stored as "01 5". The name of the group is
// painted at column 43, one blank after the two-digit field at 40 and 41; move that field and this
// column must move too. Both class names are cleaned in a width of 20, which matches their
// pictures of one "!" and 19 further positions.
const CodeTable& classTable() {
    static const CodeTable table{
        .area = kKlasArea,
        .keyField = "KLASCD",
        .nameField = "KLAS",
        .split = true,
        .numberWidth = 2,
        .references = {{kCatArea, {"KLASCD"}}, {kEpiArea, {"KLASCD"}}},
        .formLayout = classForm,
        .groupNameColumn = 43,
        .newRecordValues = {{7, "1"}},
        .required = {{1, true, "de diergroep"}, {2, true, "de code"}, {3, false, "de naam"}},
        .cleaned = {{20, {3, 5}}},
        .detailBoxes = {{"Diergroep", 4}, {"Klasse", 10}, {"Koppel", 12}, {"Mutatie-dd", 14}},
        .listColumn = classListColumn,
        .browseViews = classBrowseViews,
        .selectionViews = classSelectionViews,
    };
    return table;
}

}  // namespace zandor
