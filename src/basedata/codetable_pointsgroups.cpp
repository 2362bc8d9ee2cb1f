// The groups of the points judging of fur animals (GROEP): code = number in 3; seven
// positions of the points card, each with its text and its maximum points.
#include "basedata/codetable_parts.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

using namespace codetableparts;

namespace {

// The code, description and standard group are elements 1 to 3, and the seven positions follow as
// 4 to 17. The check before saving walks through these numbers, so an extra element in front of
// the positions would make it test the wrong fields.
void pointsGroupForm(CodeForm& form) {
    form.addElement(5, "Code", 32, 5, 40, "@K 999", form.codeCheck());
    form.addElement(6, "Omschrijving", 32, 6, 40, "@K !" + xs(22), notEmpty());
    form.addElement(7, "Groep volgens standaard (1-7)", 32, 7, 40, "@K 9");
    form.heading(9, 22, "Tekst positie:");
    form.heading(9, 65, "Maximum punten:");
    // Position p adds two elements, its text as number 2p + 2 and its points as 2p + 3: position 1
    // gives 4 and 5, position 7 gives 16 and 17. The rows run from 10 to 16.
    for (int p = 1; p <= 7; ++p) {
        form.addElement(9 + p, "Positie " + std::to_string(p), 13, 9 + p, 22, "@K !" + xs(39), notEmpty());
        form.addElement(9 + p, "", 0, 9 + p, 65, "@K 99", notEmpty());
    }
    form.text(20, 5, "Systeem codering: 1e cijfer = diergroep en bij konijnen is het");
    form.text(21, 5, "2e cijfer = groep in de standaard en 3e cijfer = volgnummer");
}

std::vector<HeadedColumn> pointsGroupBrowseViews(const App&) {
    std::vector<HeadedColumn> views{
        {[](const WorkArea& a) {
             return JUSTLEFT(f(a, "GROEPCD")) + " " + PADRIGHT(f(a, "NAAM"), 23) + "  " + JUSTLEFT(f(a, "GROEP")) + " " +
                    Left(f(a, "NMPOS1"), 23) + " " + JUSTLEFT(f(a, "PTPOS1"));
         }, "Code Naam" + Space(16) + "Groep Positie 1" + Space(15) + "Punten 1"},
    };
    // Position 1 has the view above to itself; the other six go two to a view, as 2 and 3, 4 and
    // 5, 6 and 7. The lambda copies p1 and p2, since these strings end with each pass of the loop.
    for (int first = 2; first <= 6; first += 2) {
        const std::string p1 = std::to_string(first), p2 = std::to_string(first + 1);
        views.push_back({[p1, p2](const WorkArea& a) {
            return JUSTLEFT(f(a, "GROEPCD")) + " " + Left(f(a, "NAAM"), 22) + " " + Left(a.text("NMPOS" + p1), 23) + " " +
                   JUSTRIGHT(a.text("PTPOS" + p1)) + " " + Left(a.text("NMPOS" + p2), 23) + " " + JUSTRIGHT(a.text("PTPOS" + p2));
        }, "Code Naam" + Space(18) + "Positie " + p1 + Space(9) + "Punten " + p1 + " " + "Positie " + p2 + Space(9) +
               "Punten " + p2});
    }
    return views;
}

// Every position has its text and its points, and the points add up to 100.
bool complete(CodeForm& form) {
    // Even numbers are texts and odd ones points, and the integer division turns both into the
    // position: 8 and 9 both give 3. The first empty field refuses the save, so the sum below is
    // taken over filled fields.
    for (int k = 4; k <= 17; ++k)
        if (Empty(form.el(k)))
            return form.refuseSave("positie " + std::to_string((k - 2) / 2) + (k % 2 == 0 ? " (tekst)" : " (punten)") +
                                   " mag niet leeg zijn");
    int total = 0;
    // The step of 2 from 5 visits the seven points fields and skips the texts between them.
    for (int k = 5; k <= 17; k += 2) total += static_cast<int>(Round(Val(form.el(k)), 0));
    if (total != 100) {
        MEDEDELING(form.app(), Comes::sometimes, "Totaal punten is" + Str(total, 4) + ". Dit moet 100 zijn.",
                   "Waarschuwing");  // a check that failed
        return false;
    }
    // The fields are put in their stored form after both tests have passed, so a refused save
    // leaves them as typed. Points typed as "5 " become " 5".
    form.el(3) = numberForm(form.el(3), 1);
    for (int k = 5; k <= 17; k += 2) form.el(k) = JUSTRIGHT(form.el(k));
    return true;
}

}  // namespace

// The groups have no print selection.
const CodeTable& pointsGroupTable() {
    // .required covers the code and the description; the fourteen position fields are left to
    // .alsoComplete, which also tests their sum. The 23 in .cleaned is the width of the
    // description picture. Breeds hold these codes in their own GROEPCD.
    static const CodeTable table{
        .area = kGroepArea,
        .keyField = "GROEPCD",
        .nameField = "NAAM",
        .numberWidth = 3,
        .references = {{kRasArea, {"GROEPCD"}}},
        .formLayout = pointsGroupForm,
        .required = {{1, false, "de code"}, {2, false, "de omschrijving"}},
        .cleaned = {{23, {2}}},
        .alsoComplete = complete,
        .detailBoxes = {{"Groep", 4}, {"Volgens-standaard", 6}, {"Posities", 14}, {"Afdrukselectie", 16}, {"Mutatie-dd", 19}},
        .listColumn = [](const App&) { return codeAndName("GROEPCD", 3); },
        .browseViews = pointsGroupBrowseViews,
    };
    return table;
}

}  // namespace zandor
