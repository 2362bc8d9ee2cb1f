// The breeds (RAS): code = animal group + number in 4.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Describes the breeds table to the shared code form, code browser and print selection.
// breedTable() hands out one description holding plain values and pointers to the functions above
// it; the form calls the layout function, while the view functions return line builders that are
// run later for a record. The layout and the description are tied by element numbers, which follow
// from the order of the addElement calls. Adding or moving a field therefore also means adjusting
// the numbers in the description and in the group check.
void breedForm(CodeForm& form) {
    App& app = form.app();
    form.addElement(6, "Diergroep", 25, 6, 33, "@K 99", form.animalGroupCheck());
    form.addElement(8, "Code van het ras", 25, 8, 33, "@K 9999", form.splitCodeCheck());
    form.addElement(10, "Naam van het ras", 25, 10, 33, "@K !" + xs(39), notEmpty());
    form.addElement(12, "2e Naam van het ras", 25, 12, 33, "@K !" + xs(39));
    form.addElement(14, "Kooimaat/kooiaanduiding", 25, 14, 33, "@K !" + xs(10));
    // This check runs after breedForm has returned. Its captures refer to the App and the form
    // themselves, so both must outlive it. An empty group is accepted first, because the field is
    // optional; an empty group table gets its own refusal, which tells where codes are added,
    // before any look-up is tried.
    form.addElement(16, "Groep voor puntenkaart", 25, 16, 33, "@K !" + xs(2), Check([&app, &form](Field& f) {
        if (Empty(form.el(6))) return true;
        if (tableIsEmpty(app, kGroepArea))
            return f.refuse(emptyTableText("groepen voor puntenkeuring", whereCodesAreAdded(kGroepArea)));
        return ZOEKINDBF(app, kGroepArea, 2, storedCode(kGroepArea, form.el(6)), kCodeOrder, 16, 37, 4);
    }, "een bestaande groep voor puntenkeuring of leeg" + kSearchable).onEveryLeave());  // shows the group's name
    form.addElement(18, "Variëteit verplicht (J/N)"_cp, 25, 18, 33, "@K !", yesNo());
    form.addElement(20, "Notitie oa voor variëteit"_cp, 25, 20, 33, "@K !" + xs(39));
}

Column breedListColumn(const App&) {
    // Characters 3 to 6 of the code are the number: "01 150" gives " 150", shown as "150 ". The
    // width stays 4, so the names line up.
    return [](const WorkArea& a) { return JUSTLEFT(SubStr(f(a, "RASCD"), 3, 4)) + Space(3) + f(a, "RAS"); };
}

std::vector<HeadedColumn> breedBrowseViews(const App& app) {
    const App* p = &app;
    // The common start of all four views. The views outlive this call, so they hold a copy of it;
    // a reference to this local would dangle.
    auto start = [p](const WorkArea& a) {
        return groupShort(*p, f(a, "RASCD")) + Space(2) + JUSTLEFT(SubStr(f(a, "RASCD"), 3, 4)) + " " +
               PADRIGHT(f(a, "RAS"), 30);
    };
    // This heading is 5 + 2 + 15 + 21 = 43 columns. The start of a line takes 2 + 4 + 1 + 30 = 37
    // besides the short group name, and a blank follows, which leaves 5 for that name.
    const Text head = "Groep" + Space(2) + "Rascode en naam" + Space(21);
    return {
        {[start](const WorkArea& a) {
             // Anything other than the yes value, an empty field included, shows as "-".
             return start(a) + Space(1) + f(a, "KOOIMAAT") + " " + f(a, "GROEPCD") + Space(3) +
                    (f(a, "VARNODIG") != Session::ja ? "-" : "Ja");
         }, head + "Kooimaat    Groep Variëteit verplicht"_cp},
        {[start, p](const WorkArea& a) {
             const Text code = f(a, "GROEPCD");
             return start(a) + " " + code + " " + PADRIGHT(relatedFieldText(*p, kGroepArea, kCodeOrder, "GROEPCD", code, "NAAM"), 23) +
                    " " + relatedFieldText(*p, kGroepArea, kCodeOrder, "GROEPCD", code, "GROEP");
         }, head + "7-Positie groep" + Space(13) + "Groep"},
        {[start](const WorkArea& a) { return start(a) + Space(1) + f(a, "RAS2"); }, head + "2e naam"},
        {[start](const WorkArea& a) { return start(a) + Space(1) + f(a, "NOTITIE"); }, head + "Notitie"},
    };
}


std::vector<HeadedColumn> breedSelectionViews(const App& app) {
    const App* p = &app;
    return {
        {[p](const WorkArea& a) {
             const Text code = f(a, "RASCD");
             return mark(a) + Space(6) + Left(code, 2) + Space(1) + GROEP(*p, Left(code, 2), 3, 23) + Space(2) +
                    JUSTLEFT(SubStr(code, 3, 4)) + Space(1) + f(a, "RAS") + Space(1) + f(a, "KOOIMAAT");
         }, "Afdrukken Diergroep" + Space(18) + "Rascode en naam" + Space(14) + "Kooimaat"},
    };
}

}  // namespace

// Built on the first call and kept for the whole run, so references to it stay valid. Element 7 is
// required, but a new record already has the no value there. The group name's column 36 follows
// from the layout: the two-digit group field stands at 33 and 34, then one blank. Members not
// named here keep their defaults, so F4 and F6 both search by code.
const CodeTable& breedTable() {
    static const CodeTable table{
        .area = kRasArea,
        .keyField = "RASCD",
        .nameField = "RAS",
        .split = true,
        .numberWidth = 4,
        .references = {{kCatArea, {"RASCD"}}, {kEpiArea, {"RASCD"}}},
        .formLayout = breedForm,
        .groupNameColumn = 36,
        .newRecordValues = {{7, Session::nee}},
        .required = {{1, true, "de diergroep"}, {2, true, "de code"}, {3, false, "de naam"}, {7, false, "variëteit verplicht"_cp}},
        .cleaned = {{40, {3}}},
        .detailBoxes = {{"Diergroep", 4}, {"Ras", 7}, {"Kooimaat", 9}, {"Groep", 12}, {"Mutatie-dd", 14}},
        .listColumn = breedListColumn,
        .browseViews = breedBrowseViews,
        .selectionViews = breedSelectionViews,
    };
    return table;
}

}  // namespace zandor
