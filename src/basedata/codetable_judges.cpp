// The judges (KEURM): code = number in 4; a qualification per animal group.
#include "basedata/codetable_parts.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// Elements without a caption count too: row 6 holds postcode 4, place 5 and country 6, which puts
// the e-mail at 9. mailCheck(9) and, in judgeTable, .countryElement and .cleaned rely on these
// numbers; a new element before the e-mail means changing them.
void judgeForm(CodeForm& form) {
    form.addElement(3, "Code van de keurmeester", 27, 3, 35, "@K 9999", form.codeCheck());
    form.addElement(4, "Naam, voorletters etc", 27, 4, 35, "@K !" + xs(29), notEmpty());
    form.addElement(5, "Adres", 27, 5, 35, "@K !" + xs(29));
    form.addElement(6, "Postcode, plaats en land", 27, 6, 35, "@K! XXXXXXXX");
    form.addElement(6, "", 0, 6, 45, "@K !" + xs(29));
    form.addElement(6, "", 0, 6, 76, "@K! XXX", form.countryCheck());
    form.addElement(7, "Telefoon", 27, 7, 35, "@K! " + xs(13));
    form.addElement(8, "Mobiel", 27, 8, 35, "@K! " + xs(13));
    form.addElement(9, "E-mail", 27, 9, 35, xs(40), form.mailCheck(9));
    form.addElement(10, "Notitie", 27, 10, 35, "@KS43 !" + xs(49));
    form.heading(12, 5, "Bevoegdheid:");
    const auto& names = form.app().show.aDiergroep;
    // The 18 groups fill two columns of nine rows. Group g sits at index g - 1 of the names, and
    // its qualification is the field BEVOEGD followed by g in the browse lines.
    for (int g = 1; g <= 18; ++g) {
        const std::string label = StrZero(g, 2) + " " + AllTrim(names[static_cast<std::size_t>(g - 1)]);
        const bool left = g <= 9;
        // Both halves run over rows 13 to 21: group 1 gives 12 + 1 = 13 on the left, group 10
        // gives 10 + 3 = 13 beside it, and groups 9 and 18 both end on 21.
        const int row = left ? 12 + g : g + 3;
        form.label(row, left ? 5 : 41, label, left ? 27 : 30);
        // The blank in " ABC" is one of the accepted values, so a judge can be left without a
        // qualification for a group.
        form.addField(row, left ? 37 : 75, "@K! X", oneOf(" ABC"));
    }
}

// The columns take the helper lambda by copy, because they are used after this function has
// returned.
std::vector<HeadedColumn> judgeBrowseViews(const App& app) {
    auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "KEURMCD")) + Space(1); };
    Text qualifications = "Code Naam" + Space(21);
    // The abbreviations are read now and become part of the heading text, so views already built
    // keep the old ones if the show's list changes. Three characters per group match the letter,
    // blank and bar of the line below.
    for (int g = 1; g <= 18; ++g) qualifications += PADRIGHT(app.show.aDiergroepAfkorting[static_cast<std::size_t>(g - 1)], 3);
    return {
        {[code](const WorkArea& a) {
             return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + PADRIGHT(f(a, "ADRES"), 20) + " " + f(a, "POSTCD") + " " +
                    PADRIGHT(f(a, "PLAATS"), 23);
         }, "Code Naam" + Space(21) + "Adres" + Space(16) + "Postcode en plaats"},
        {[code](const WorkArea& a) {
             return code(a) + PADRIGHT(f(a, "NAAM"), 23) + " " + PADRIGHT(f(a, "PLAATS"), 22) + " " + f(a, "TELEFOON") + "  " +
                    f(a, "MOBIEL");
         }, "Code Naam" + Space(20) + "Plaats" + Space(17) + "Telefoon       Mobiel"},
        {[code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "NOTE"); },
         "Code Naam" + Space(27) + "Notitie"},
        {[code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "EMAIL"); },
         "Code Naam" + Space(27) + "E-mail"},
        {[code](const WorkArea& a) {
             Text t = code(a) + PADRIGHT(f(a, "NAAM"), 24) + " ";
             // Each group adds one letter, a blank and a bar. The part before it is 4 + 1 + 24 + 1
             // = 30 characters, as long as "Code Naam" with 21 blanks, so the first letter falls
             // under the first abbreviation.
             for (int g = 1; g <= 18; ++g) t += a.text("BEVOEGD" + std::to_string(g)) + Space(1) + kBar;
             return t;
         }, qualifications},
    };
}

// The helper j supplies the start shared by the five views: the print mark, a blank and the
// left-justified code. A change of its width shifts the lines under all five headings.
std::vector<HeadedColumn> judgeSelectionViews(const App&) {
    auto j = [](const WorkArea& a) { return mark(a) + Space(1) + JUSTLEFT(f(a, "KEURMCD")); };
    return {
        {[j](const WorkArea& a) {
             return j(a) + Space(1) + PADRIGHT(f(a, "NAAM"), 23) + Space(1) + PADRIGHT(f(a, "ADRES"), 20) + Space(1) +
                    PADRIGHT(f(a, "PLAATS"), 23) + Space(1) + f(a, "LAND");
         }, "Afdrukken Naam" + Space(19) + "Adres" + Space(16) + "Plaats en land"},
        {[j](const WorkArea& a) {
             return j(a) + Space(1) + PADRIGHT(f(a, "NAAM"), 30) + Space(1) + f(a, "TELEFOON") + Space(1) + f(a, "MOBIEL");
         }, "Afdrukken Naam" + Space(26) + "Telefoon      Mobiel"},
        {[j](const WorkArea& a) { return j(a) + Space(2) + PADRIGHT(f(a, "NAAM"), 30) + Space(1) + f(a, "EMAIL"); },
         "Afdrukken Naam" + Space(27) + "E-mail"},
        {[j](const WorkArea& a) { return j(a) + Space(2) + PADRIGHT(f(a, "NAAM"), 30) + Space(1) + f(a, "NOTE"); },
         "Afdrukken Naam" + Space(27) + "Notitie"},
        {[j](const WorkArea& a) {
             Text t = j(a) + Space(2) + PADRIGHT(f(a, "NAAM"), 23) + Space(2);
             // The order follows the abbreviations in this view's heading, not the group numbers:
             // the seventh column, "Od", shows BEVOEGD10 and the eighth, "oW", shows BEVOEGD7.
             // Change the array and the heading together.
             const int groups[] = {1, 2, 3, 4, 5, 6, 10, 7, 11, 8, 9};
             // The three blanks come before each letter except the first, so the columns are four
             // characters apart, like the abbreviations in the heading.
             for (std::size_t i = 0; i < std::size(groups); ++i)
                 t += (i ? Space(3) : Text()) + a.text("BEVOEGD" + std::to_string(groups[i]));
             return t;
         }, "Afdrukken Naam" + Space(20) + "Ko  Ca  Kk  Ho  Dw  Sv  Od  oW  gW  Sd  Ov"},
    };
}

}  // namespace

const CodeTable& judgeTable() {
    // The 30 in .cleaned is the picture width of elements 2, 3 and 5: name, address and place. The
    // stamp goes on row 2, just above the first input on row 3, with the same label width of 27 as
    // the form.
    static const CodeTable table{
        .area = kKeurmArea,
        .keyField = "KEURMCD",
        .nameField = "NAAM",
        .numberWidth = 4,
        .mail = true,
        .references = {{kCatArea, {"KEURMCD"}}, {kEpiArea, {"KEURMCD"}}},
        .formLayout = judgeForm,
        .stampRow = 2,
        .stampLabelWidth = 27,
        .searchByName = true,
        .countryElement = 6,
        .required = {{1, true, "de code"}, {2, false, "de naam"}},
        .cleaned = {{30, {2, 3, 5}}},
        .detailBoxes = {{"Keurmeester", 9}, {"Bevoegdheid", 19}, {"Mutatie-dd", 21}},
        .listColumn = [](const App&) { return codeAndName("KEURMCD", 3); },
        .browseViews = judgeBrowseViews,
        .selectionViews = judgeSelectionViews,
    };
    return table;
}

}  // namespace zandor
