// The layout check itself: a list laid out right passes, and each kind of fault a reader would
// see is found and named with its page and word.
#include <gmock/gmock.h>

#include "support/doclayout.hpp"

namespace zandor::layouttest {
namespace {

using testsupport::checkLayouts;
using testsupport::DocumentLayout;
using testsupport::joinedFaults;

// An A4 list with 1 cm margins: the headings "Datum", "Nr" (at 1.5 cm), "Bedrag" (right-aligned
// at 6 cm) and "Opmerking" (at 7 cm), then the rows.
std::string list(const std::string& rows, int marginTwips = 567,
                 const std::string& headings = "Datum\\tab Nr\\tab Bedrag\\tab Opmerking") {
    const std::string tabs = "\\pard\\tx850\\tqr\\tx3402\\tx3969 ";
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
           "\\paperw11907\\paperh16839\\margl" + std::to_string(marginTwips) + "\\margr567\\margt567\\margb567 \\sectd "
           "{" + tabs + "\\plain\\f0\\fs20\\b " + headings + "\\par}{" + tabs + "\\plain\\f0\\fs20 " + rows + "}}";
}

// The list with a page header of bold 20 point paragraphs (RTF text).
std::string headed(const std::string& header, const std::string& rows) {
    std::string rtf = list(rows);
    rtf.insert(rtf.find("\\sectd ") + 7, "{\\header \\pard\\plain\\f0\\fs40\\b " + header + "\\par}");
    return rtf;
}

TEST(LayoutChecker, FindsWhatAReaderSeesWrong) {
    const std::string right = "18-12-26\\tab 12\\tab 1.234,56\\tab betaald\\par 19-12-26\\tab \\tab 12,00\\tab \\par ";
    struct Case {
        const char* name;
        std::string rtf;
        const char* fault;  // "" when it reads right
        std::vector<testsupport::Placement> placements = {};
        std::vector<std::string> printed = {}, notPrinted = {};
    };
    // After the year-end: the show's name with its new year, and with its old one only where
    // the account's holder is named as typed.
    const std::vector<std::string> oldName = {"Kleindierenshow De Kooi 2026"};
    const std::vector<std::string> newNameAndHolder = {"Kleindierenshow De Kooi 2027",
                                                       "ten name van Kleindierenshow De Kooi 2026"};
    const std::string yearEndRows = right + "Opgave Kleindierenshow De Kooi 2027\\par Uitbetalen ten name van "
                                            "Kleindierenshow De Kooi 2026\\par ";
    const Case cases[] = {
        {"Goed", list(right), ""},
        // The date wider than its column: every value one tab to the right.
        {"Datum te breed", list(right + "18-12-2026\\tab 13\\tab 99,00\\tab \\par "), "\"18-12-2026\" in the row"},
        {"Regel loopt door",
         list(right + "18-12-26\\tab 14\\tab 1.234,56\\tab een opmerking die zo lang is dat zij niet meer op de regel past "
                      "en verder gaat op de volgende regel van de lijst\\par "),
         "runs onto a second line"},
        {"Koppen aaneen", list(right, 567, "Datum\\tab Nr\\tab Bedrag\\tab Opmerkingen bij het bedragOpmerking"),
         "the headings run together"},
        {"Kantlijn", list(right, 57), "from the paper's edge"},
        // A total one tab too far right stands in line with another column: named, it is found.
        {"Totaal verschoven", list(right + "Totaal\\tab \\tab \\tab 1.246,56\\par "),
         "\"1.246,56\" in the row \"Totaal 1.246,56\" does not stand under \"Bedrag\"", {{"1.246,56", "Bedrag"}}},
        {"Totaal op zijn plaats", list(right + "Totaal\\tab \\tab 1.246,56\\par "), "", {{"1.246,56", "Bedrag"}}},
        {"Totaal ontbreekt", list(right), "\"1.246,56\" is printed nowhere", {{"1.246,56", "Bedrag"}}},
        {"Kop op een regel", headed("Overzicht van aantallen d.d. 16-12-2026", right), ""},
        {"Kop loopt door",
         headed("Overzicht van aantallen per showgroep, per ras, kleur en klasse d.d. 16-12-2026\\par "
                "Kleindierenvereniging Ons Genoegen Ede",
                right),
         "the heading \"Overzicht van aantallen per showgroep, p\" runs onto a second line"},
        // A show without a place: its line, a signature's date.
        {"Plaats ontbreekt in de kop", headed("Totaallijst kwitanties\\par Nieuwe show te ", right), "ends in \" te\""},
        {"Plaats ontbreekt voor de datum", list(right + ", 26-12-26\\par "), "begins with \",\" before a date"},
        {"Rekening ontbreekt", list(right + "U kunt dit bedrag overmaken op .\\par "), "holds \" op .\""},
        {"Lege laatste pagina", list(right + "\\page {\\b Datum\\tab Nr\\tab Bedrag\\tab Opmerking}\\par "),
         "the last page holds only the headings"},
        // A show without a secretary, an e-mail address or a place, and a Dutch address.
        {"Twee labels aaneen", list(right + "Tel:  E-mail: \\par "), "holds the label \"Tel:\" with nothing after it"},
        {"Mailadres ontbreekt", list(right + "Ons emailadres is:\\par "), "ends in \" is:\""},
        {"Postcode zonder plaats", list(right + "6711AA\\par "), "is a postcode without its place"},
        {"Eigen land", list(right + "2381 AB ZOETERWOUDE (NL)\\par "), "names the show's own country"},
        {"Ander land", list(right + "41236 KREFELD (D)\\par "), ""},
        {"Jaartal dubbel", list(right + "Afhaalkaart De Kooi 2026 2026 (Code 12)\\par "), "names two years in a row"},
        {"Oude jaartal na de jaarafsluiting", list(yearEndRows + "Kleindierenshow De Kooi 2026\\par "),
         "prints \"Kleindierenshow De Kooi 2026\"", {}, newNameAndHolder, oldName},
        {"Oude jaartal als rekeninghouder", list(yearEndRows), "", {}, newNameAndHolder, oldName},
        {"Nieuwe jaartal ontbreekt", list(right), "prints nowhere \"Kleindierenshow De Kooi 2027\"", {},
         newNameAndHolder, oldName},
        // A title in a box, too wide for its line.
        {"Omlijnde titel loopt door",
         list(right + "{\\pard\\brdrt\\brdrs\\brdrw10\\brdrl\\brdrs\\brdrw10\\brdrb\\brdrs\\brdrw10\\brdrr\\brdrs\\brdrw10 "
                      "{\\plain\\f0\\fs72\\b Lijst ereprijzen op kooinummer per showgroep\\keepn\\par}}"),
         "the boxed title \"Lijst ereprijzen op kooinummer per showg\" runs onto a second line"},
        {"Omlijnde titel op een regel",
         list(right + "{\\pard\\brdrt\\brdrs\\brdrw10\\brdrl\\brdrs\\brdrw10\\brdrb\\brdrs\\brdrw10\\brdrr\\brdrs\\brdrw10 "
                      "{\\plain\\f0\\fs36\\b Lijst ereprijzen op kooinummer\\keepn\\par}}"),
         ""},
    };
    std::vector<std::pair<DocumentLayout, std::string>> documents;
    const std::string folder = testsupport::uniqueFolder("checker");
    for (const Case& c : cases) {
        const std::string path = folder + c.name + ".rtf";
        testsupport::writeFile(path, c.rtf);
        documents.push_back(
            {DocumentLayout{.name = c.name, .headings = {"Datum", "Nr", "Bedrag", "Opmerking"}, .placements = c.placements,
                            .printed = c.printed, .notPrinted = c.notPrinted},
             path});
    }
    const std::vector<std::string> faults = checkLayouts(documents);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> own;
        for (const std::string& f : faults)
            if (f.starts_with(std::string(c.name) + ":") || f.starts_with(std::string(c.name) + ", page")) own.push_back(f);
        if (*c.fault == '\0') {
            EXPECT_TRUE(own.empty()) << joinedFaults(own);
        } else {
            ASSERT_FALSE(own.empty()) << joinedFaults(faults);
            EXPECT_THAT(joinedFaults(own), ::testing::HasSubstr(c.fault));
            if (c.placements.empty() && c.printed.empty()) {
                EXPECT_THAT(joinedFaults(own), ::testing::HasSubstr("page ")) << "names the page";
            }
        }
    }
}

}  // namespace
}  // namespace zandor::layouttest
