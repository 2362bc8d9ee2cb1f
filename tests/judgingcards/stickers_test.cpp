// The sticker labels for Belgian judging cards: the sheet's rows and cells, and the run over
// the selected entries.
#include <gmock/gmock.h>

#include "cardshow_fixture.hpp"
#include "judgingcards/cardruns.hpp"
#include "judgingcards/stickers.hpp"
#include "support/doclayout.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const RtfPieces kPieces;

TEST(StickerSheet, MarginGivesThePageAndTheRowHeight) {
    const StickerSheet sheet(kPieces, {.marginMm = 12.5});
    EXPECT_EQ(sheet.pageSetup(),
              "}\\paperw11907\\paperh16839\\margl0\\margr0\\margt708\\margb0\\widowctrl\\hyphhotz77 \\sectd ");
    EXPECT_EQ(sheet.rowHeight(), 1928);
}

// The rows as letters: J a judge cell, L a label, E the empty cell; '|' a row end, 'S' the start
// of a sheet, '*' the last row of a sheet.
std::string shape(const std::string& written) {
    std::string s;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string_view rest(written.data() + i, written.size() - i);
        const bool rowDefinition = i > 0 && written[i - 1] == '{';  // at the end of a row
        if (rest.starts_with("\\trowd \\irow0\\irowband0") && !rowDefinition) s += 'S';
        else if (rest.starts_with("Keurmeester code")) s += 'J';
        else if (rest.starts_with("Ras : ")) s += 'L';
        else if (rest.starts_with(" \\cell {")) s += 'E';
        else if (rest.starts_with("\\lastrow")) s += '*';
        else if (rest.starts_with("\\row }")) s += '|';
    }
    return s;
}

TEST(StickerSheet, JudgesBeginOnANewRowAndSheetsFollowEachOther) {
    struct Case {
        std::vector<int> labelsPerJudge;
        const char* rows;
    } cases[] = {
        {{2}, "SJL|LE|"},
        {{1}, "SJL|"},
        {{1, 2}, "SJL|JL|LE|"},
        // The next judge goes on in the last row of the sheet, or opens a new sheet.
        {{13, 1}, "SJL|LL|LL|LL|LL|LL|LL|JL*|"},
        {{15, 1}, "SJL|LL|LL|LL|LL|LL|LL|LL*|SJL|"},
        // A sheet that fills in the middle of a judge goes on without a new start.
        {{17}, "SJL|LL|LL|LL|LL|LL|LL|LL*|LL|"},
    };
    for (const Case& c : cases) {
        StickerSheet sheet(kPieces, {.showName = "Noordshow", .date = "3 januari", .place = "Gent"});
        std::string written;
        for (int labels : c.labelsPerJudge) {
            written += sheet.judgeCell("  12", "Vries, J. de");
            for (int i = 0; i < labels; ++i) written += sheet.labelCell({"Vlaamse reus", "  12 ", "Wit", "OR"});
            written += sheet.judgeEnd();
        }
        EXPECT_EQ(shape(written), c.rows) << c.labelsPerJudge.size();
    }
}

TEST(StickerSheet, LabelShowsTheEntryAndTheJudging) {
    StickerSheet sheet(kPieces, {.showName = "2e Noordshow {A}", .date = "3 januari", .place = "Gent"});
    const std::string judge = sheet.judgeCell("  12", "Vries, J. de");
    EXPECT_THAT(judge, HasSubstr("{\\fs24 Keurmeester code   12}\\line {\\fs24\\b J. de Vries}\\cell "));
    const std::string label = sheet.labelCell({"Vlaamse reus", "  12 ", "Wit", "OR"});
    EXPECT_EQ(label,
              "{\\fs21 2e Noordshow \\{A\\}}\\tab {\\fs21 3 januari}\\line {\\fs14 Gent}\\line "
              "{\\fs14 Ras : }{\\fs22\\b Vlaamse reus}\\tab {\\fs14 Hok: }{\\fs27\\b 12}\\line "
              "{\\fs14 Kleur: }{\\fs22\\b Wit}\\tab {\\fs14 Merk: }\\line \\tab {\\fs22\\b OR}\\cell "
              "{\\trowd \\irow0\\irowband0\\trrh-1928\\trleft-15\\trkeep\\trpaddl15\\trpaddr15\\clvertalc"
              "\\clwWidth5952\\clshdrawnil \\cellx5937\\clvertalc\\clwWidth5952\\clshdrawnil \\cellx11889\\row }"
              "\\pard\\li567\\ri258\\sl0\\widctlpar\\intbl\\tx3825\\plain\\f0\\fs19 ");
}

struct Stickers : CardShow {
    std::string run(const std::string& groups, const std::string& judges, const std::string& judge = {}) {
        one().type(groups);
        con().keys({Key::Enter});
        one().type(judges);
        if (!judge.empty()) one().type(judge);
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
        TTDce(app(), texts);
        return readDocument("T_Keuring Beoordelingskaart stickers voor Belgische kaarten.rtf");
    }
    CardMenuState texts{.cBeoordelingsKaartShowNaam = PADRIGHT("Noordshow", 30),
                        .cBeoordelingsKaartDatum = PADRIGHT("1 t/m 3 januari 2027", 25),
                        .cBeoordelingsKaartPlaats = PADRIGHT("Gent", 25)};
};

TEST_F(Stickers, LabelsOfTheChosenGroupsPerJudge) {
    add("1", "13", "01");
    add("2", "12", "03");
    add("3", "12", "10");  // not chosen; "01, 03" must not select it by a part of "0103"
    add("4", "12", "01");
    const std::string doc = run("01, 03", "A");
    EXPECT_THAT(doc, HasSubstr("{\\fs24\\b K. Bakker}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs24\\b J. de Vries}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs27\\b 1}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs27\\b 2}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs27\\b 4}"));
    EXPECT_THAT(doc, Not(HasSubstr("{\\fs27\\b 3}")));
    EXPECT_TRUE(doc.ends_with("}"));
    EXPECT_EQ(cat().filterText(), "");
}

TEST_F(Stickers, OneJudgeAndTheTextsKeptForTheNextRun) {
    add("1", "13");
    add("2", "12");
    con().keys({Key::Enter, 'E', Key::Enter});
    one().type("12");
    con().keys({Key::Enter});
    one().type("Zuidshow");
    con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
    TTDce(app(), texts);
    const std::string doc = readDocument("T_Keuring Beoordelingskaart stickers voor Belgische kaarten.rtf");
    EXPECT_EQ(occurrences(doc, "Keurmeester code"), 1);
    EXPECT_THAT(doc, HasSubstr("{\\fs27\\b 2}"));
    EXPECT_THAT(doc, Not(HasSubstr("{\\fs27\\b 1}")));
    EXPECT_EQ(texts.cBeoordelingsKaartShowNaam, PADRIGHT("Zuidshow", 30));
}

TEST_F(Stickers, EscInTheFormWritesNothingAndKeepsTheTexts) {
    con().keys({Key::Esc});
    TTDce(app(), texts);
    EXPECT_FALSE(exists("T_Keuring Beoordelingskaart stickers voor Belgische kaarten.rtf"));
    EXPECT_EQ(texts.cBeoordelingsKaartShowNaam, PADRIGHT("Noordshow", 30));
}

// The sheets as printed: long breed and colour names, four-digit cages and the card texts as
// long as their fields; each label and each judge's cell stays in its place of the grid of two
// by eight between the margins, over sheets that follow each other.
TEST_F(Stickers, ReadRightAsPrinted) {
    one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "Hollandse Kuifhoenders met witte kuif"}});
    one().append(kKleurArea, {{"KLEURCD", "01   2"}, {"KLEUR", "zwart met witte kuif en blauwe zoom"}});
    for (int n = 0; n < 21; ++n) {
        entry("1", "01   2", PADLEFT(std::to_string(1201 + n), 5) + " ",
              {{"KLEURCD", "01   2"}, {"KLASCD", "  10"}, {"KEURMCD", n < 13 ? "  12" : "  13"}});
    }
    texts.cBeoordelingsKaartShowNaam = "Kleindierenvereniging Ons Gen.";
    texts.cBeoordelingsKaartDatum = "vrijdag 18 t/m 20 decemb.";
    texts.cBeoordelingsKaartPlaats = "Sint-Martens-Latem-Deurle";
    (void)run("01", "A");
    const std::vector<std::string> faults = testsupport::checkLayouts(
        {{testsupport::DocumentLayout{.name = "Stickers",
                                      .checks = testsupport::kLabelChecks,
                                      .cards = {.across = 2, .down = 8, .topMm = 12.5, .bottomMm = 12.5}},
          tekst + "T_Keuring Beoordelingskaart stickers voor Belgische kaarten.rtf"}});
    EXPECT_TRUE(faults.empty()) << testsupport::joinedFaults(faults);
}

}  // namespace
}  // namespace zandor::cardstest
