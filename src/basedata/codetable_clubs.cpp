// The clubs (SPC): code = number in 4.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Describes the clubs table, whose code is a plain number without an animal group, so element
// numbers equal field numbers. The layout adds the elements in field order, and clubTable() refers
// to them by number and passes the layout and view functions to the shared screens. Both sets of
// views build their lines from a small shared start that shows the code and, in the print
// selection, the mark and the name.
void clubForm(CodeForm& form) {
    form.addElement(8, "Code van de vereniging", 25, 8, 33, "@K 9999", form.codeCheck());
    // The name holds 50 characters but scrolls in a window of 44, because from column 33 the full
    // width would run past column 79.
    form.addElement(9, "Naam van de vereniging", 25, 9, 33, "@KS44 !" + xs(49), notEmpty());
    // This one call adds elements 3 to 8, with the country as 6, so the e-mail address after it is
    // element 9 and the secretary 10. The place fills columns 33 to 62, which leaves 65 free for
    // the country.
    form.addAddressLines(25, 33, 65);
    // No "!" in this picture: the address keeps the case in which it was typed.
    form.addElement(15, "E-mail secretaris", 25, 15, 33, "@K " + xs(40), form.mailCheck(9));
    form.addElement(16, "Naam secretaris", 25, 16, 33, "@K !" + xs(29));
}

std::vector<HeadedColumn> clubBrowseViews(const App&) {
    auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "SPECCD")) + Space(1); };
    return {
        {[code](const WorkArea& a) {
             // The widths add up to a full line: 5 + 26 + 1 + 24 + 1 + 23 = 80. Widening one
             // column means narrowing another and shifting the heading.
             return code(a) + PADRIGHT(f(a, "NAAM"), 26) + " " + PADRIGHT(f(a, "ADRES"), 24) + " " + PADRIGHT(f(a, "PLAATS"), 23);
         }, "Code Naam" + Space(23) + "Adres" + Space(20) + "Plaats"},
        {[code](const WorkArea& a) {
             return code(a) + PADRIGHT(f(a, "NAAM"), 22) + " " + PADRIGHT(f(a, "SECRET"), 23) + " " + f(a, "TELEFOON") + " " +
                    f(a, "MOBIEL");
         }, "Code Naam" + Space(19) + "Secretaris" + Space(14) + "Telefoon" + Space(6) + "Mobiel"},
        {[code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "EMAIL"); },
         "Code Naam" + Space(33) + "E-mail"},
    };
}

std::vector<HeadedColumn> clubSelectionViews(const App&) {
    // Held by copy in each view, since the views are used after this function has returned.
    auto s = [](const WorkArea& a) { return mark(a) + Space(1) + JUSTLEFT(f(a, "SPECCD")) + PADRIGHT(f(a, "NAAM"), 23) + Space(1); };
    return {
        {[s](const WorkArea& a) {
             return s(a) + PADRIGHT(f(a, "ADRES"), 20) + Space(1) + PADRIGHT(f(a, "PLAATS"), 23) + Space(1) + f(a, "LAND");
         }, "Afdrukken Naam" + Space(18) + "Adres" + Space(16) + "Plaats en land"},
        {[s](const WorkArea& a) {
             return s(a) + f(a, "POSTCD") + Space(1) + PADRIGHT(f(a, "PLAATS"), 23) + Space(1) + f(a, "TELEFOON");
         }, "Afdrukken Naam" + Space(18) + "Postcode en plaats" + Space(14) + "Telefoon"},
        {[s](const WorkArea& a) {
             return s(a) + PADRIGHT(f(a, "SECRET"), 23) + Space(1) + f(a, "TELEFOON") + Space(1) + f(a, "MOBIEL");
         }, "Afdrukken Naam" + Space(18) + "Secretaris" + Space(14) + "Telefoon      Mobiel"},
    };
}

}  // namespace

// The split flag stays false, so the number width of 4 covers the whole code. A show entry can
// name a club in any of four fields, and the use check needs all four listed. The country element
// must stay equal to the position that addAddressLines gives the country. There are no preset
// values, so a new club starts blank.
const CodeTable& clubTable() {
    static const CodeTable table{
        .area = kSpcArea,
        .keyField = "SPECCD",
        .nameField = "NAAM",
        .numberWidth = 4,
        .mail = true,
        .references = {{kInzArea, {"SPC1", "SPC2", "SPC3", "SPC4"}}, {kEpvArea, {"SPECCD"}}, {kEpiArea, {"SPECCD"}}},
        .formLayout = clubForm,
        .searchByName = true,
        .countryElement = 6,
        .required = {{1, true, "de code"}, {2, false, "de naam"}},
        .cleaned = {{50, {2}}, {30, {3, 5, 10}}},
        .detailBoxes = {{"Vereniging", 9}, {"Secretaris", 11}, {"Mutatie-dd", 13}},
        .listColumn = [](const App&) { return codeAndName("SPECCD", 3); },
        .browseViews = clubBrowseViews,
        .selectionViews = clubSelectionViews,
    };
    return table;
}

}  // namespace zandor
