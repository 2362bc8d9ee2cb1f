// The staff (MEEW): code = number in 4.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// The e-mail is checked as element 9 although it is the fourth call here: code 1 and name 2 come
// first, and the address lines take the numbers between.
void staffForm(CodeForm& form) {
    form.addElement(8, "Code", 32, 8, 40, "@K 9999", form.codeCheck());
    form.addElement(9, "Naam, voorletters etc", 32, 9, 40, "@K !" + xs(29), notEmpty());
    // This one call has to add exactly six elements, 3 to 8. mailCheck(9) and the .countryElement
    // 6 and .cleaned numbers of staffTable count on that, so a line more or less in the address
    // block means changing them too.
    form.addAddressLines(32, 40, 71);
    form.addElement(15, "E-mail", 18, 15, 25, xs(40), form.mailCheck(9));
    form.addElement(16, "Opmerking", 18, 16, 25, "@K !" + xs(49));
}

// The lines open with the code in 4 and a blank. In the first view 5 + 28 + 1 = 34 characters
// precede the address, as "Code Naam" and 25 blanks do. PADRIGHT also cuts, so a name of 30 loses
// its last characters here.
std::vector<HeadedColumn> staffBrowseViews(const App&) {
    auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "RELACD")) + Space(1); };
    return {
        {[code](const WorkArea& a) {
             return code(a) + PADRIGHT(f(a, "NAAM"), 28) + " " + PADRIGHT(f(a, "ADRES"), 25) + " " + PADRIGHT(f(a, "PLAATS"), 23);
         }, "Code Naam" + Space(25) + "Adres" + Space(21) + "Plaats"},
        {[code](const WorkArea& a) {
             return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + PADRIGHT(f(a, "PLAATS"), 22) + " " + f(a, "TELEFOON") + " " +
                    f(a, "MOBIEL");
         }, "Code Naam" + Space(21) + "Plaats" + Space(17) + "Telefoon      Mobiel"},
        {[code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + f(a, "EMAIL"); },
         "Code Naam" + Space(21) + "E-mail"},
        {[code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + f(a, "NOTE"); },
         "Code Naam" + Space(21) + "Opmerking"},
    };
}

// The mark of 3, the code of 4 and a blank put the name at 8 characters in all four views. The
// telephone view takes the name unpadded and relies on its full 30: 8 + 30 + 1 = 39 is
// "Afdrukken/Naam" with 25 blanks. The other views bring it back to 23.
std::vector<HeadedColumn> staffSelectionViews(const App&) {
    auto m = [](const WorkArea& a) { return mark(a) + JUSTLEFT(f(a, "RELACD")) + Space(1); };
    return {
        {[m](const WorkArea& a) {
             return m(a) + PADRIGHT(f(a, "NAAM"), 23) + Space(1) + PADRIGHT(f(a, "ADRES"), 20) + Space(1) +
                    PADRIGHT(f(a, "PLAATS"), 23) + Space(1) + f(a, "LAND");
         }, "Afdrukken/Naam" + Space(18) + "Adres" + Space(16) + "Plaats en land"},
        {[m](const WorkArea& a) { return m(a) + f(a, "NAAM") + Space(1) + f(a, "TELEFOON") + Space(1) + f(a, "MOBIEL"); },
         "Afdrukken/Naam" + Space(25) + "Telefoon      Mobiel"},
        {[m](const WorkArea& a) { return m(a) + PADRIGHT(f(a, "NAAM"), 23) + Space(1) + f(a, "EMAIL"); },
         "Afdrukken/Naam" + Space(18) + "E-mail"},
        {[m](const WorkArea& a) { return m(a) + PADRIGHT(f(a, "NAAM"), 23) + Space(1) + f(a, "NOTE"); },
         "Afdrukken/Naam" + Space(18) + "Opmerking"},
    };
}

}  // namespace

const CodeTable& staffTable() {
    // The key is RELACD, and the exhibitors refer to a staff member in a field of the same name;
    // that is the single table listed for the use check. The 30 in .cleaned is the picture width
    // of the name, element 2, and is applied to elements 3 and 5 of the address lines as well.
    static const CodeTable table{
        .area = kMeewArea,
        .keyField = "RELACD",
        .nameField = "NAAM",
        .numberWidth = 4,
        .mail = true,
        .references = {{kInzArea, {"RELACD"}}},
        .formLayout = staffForm,
        .searchByName = true,
        .countryElement = 6,
        .required = {{1, true, "de code"}, {2, false, "de naam"}},
        .cleaned = {{30, {2, 3, 5}}},
        .detailBoxes = {{"Medewerker", 8}, {"Email", 11}, {"Opmerking", 14}, {"Afdrukselectie", 16}, {"Mutatie-dd", 18}},
        .listColumn = [](const App&) { return codeAndName("RELACD", 3); },
        .browseViews = staffBrowseViews,
        .selectionViews = staffSelectionViews,
    };
    return table;
}

}  // namespace zandor
