// The runs of the seven-position cards: judge by judge in numbered parts, the blank cards,
// the card menus as the user drives them, the wide layout, and a write that fails.
#include <gmock/gmock.h>

#include "judgingcards/kindmenus.hpp"
#include "judgingcards/runcards.hpp"
#include "platform/tables/fileio.hpp"
#include "sevenpos_fixture.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct SevenPosRun : SevenPosRuns {};

const char* const kReminder = "Vergeet niet van elke diergroep";

TEST_F(SevenPosRun, EachJudgeAHeaderCardThreeBlankCardsAndTheEntries) {
    animal("3", "13", "01   2");
    animal("1", "12", "01   2");
    animal("2", "12", "01   3");
    con().keys({kLater, Key::Enter});  // the reminder
    writeCardsInRunOrder(*started(), kSevenPositionRules);
    const std::string doc = part(1);
    // Two across: the first judge's six cards fill three pages, so the second needs no break.
    EXPECT_EQ(cardsOf(doc), "H /K L L L 1 2 K L L L 3");
    EXPECT_THAT(doc, HasSubstr("BAKKER, K."));
    EXPECT_TRUE(doc.ends_with(p().rtf_kolom + p().rtf_enddoc));
    EXPECT_FALSE(exists("T_Beoordelingskaart Kaart 002.rtf"));
    EXPECT_TRUE(con().showed(kReminder));
}

// 30 pages of two: 60 card places, counted from 0 after the instructions. A judge's header
// card counts two and its blank cards three, so after a first judge with 49 entries 54 places
// are used and the next judge's first cards still fit (54 + 6 = 60); after 50 entries (55)
// they open the next part.
TEST_F(SevenPosRun, AJudgeWhoseFirstCardsNoLongerFitOpensTheNextPart) {
    struct Case {
        const char* group;
        int entries;
        const char* name;
        bool nextPart;
    } cases[] = {{"01", 49, "Vol54", false}, {"03", 50, "Vol55", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string breedCode = std::string(c.group) + "   1";
        for (int n = 1; n <= c.entries; ++n) animal(std::to_string(n + 100 * std::stoi(c.group)), "12", breedCode);
        const std::string last = std::to_string(99 + 100 * std::stoi(c.group));
        animal(last, "13", breedCode);
        con().keys({kLater, Key::Enter});  // the reminder
        cat().clearFilter();
        writeCardsInRunOrder(*started([&c](CardSettings& s) {
            s.animalGroups = c.group;
            s.pagesPerPart = 30;
            s.documentName = c.name;
        }), kSevenPositionRules);
        const std::string stem = std::string("T_Beoordelingskaart ") + c.name;
        const std::string first = cardsOf(readDocument(stem + " 001.rtf"));
        EXPECT_TRUE(first.starts_with("H /K L L L ")) << first;
        if (c.nextPart) {
            EXPECT_TRUE(first.ends_with(" " + std::to_string(c.entries + 100 * std::stoi(c.group)))) << first;
            EXPECT_EQ(cardsOf(readDocument(stem + " 002.rtf")), "K L L L " + last);
        } else {
            EXPECT_TRUE(first.ends_with("/K L L L " + last)) << first;
            EXPECT_FALSE(exists(stem + " 002.rtf"));
        }
    }
}

// The keys of screen 2 of a blank run up to the number of blank cards, that number, and the
// end of the screens as offered.
void blankCardScreens(testsupport::RecordingConsole& con, const std::string& count) {
    con.keys({Key::Enter, Key::PgDn});  // the notice on blank cards; screen 1 as offered
    for (int field = 1; field <= 8; ++field) con.keys({Key::Enter});
    con.type(count);
    con.keys({Key::Enter, Key::PgDn, Key::Enter});  // the warning on the name "Kaart"
    con.type("J");
    con.keys({Key::Enter});  // the notice on the parts
}

// The rabbit menu's blank cards for special hair: one part, the instructions and the cards
// asked, no judge header cards; afterwards normal hair, no blank cards, no filter.
TEST_F(SevenPosRun, ABlankRunOfSevenCardsFromTheRabbitMenu) {
    animal("1", "12", "01   2");
    con().keys({'3'});
    blankCardScreens(con(), "7");
    con().keys({Key::Enter, Key::Esc});  // told where the part is
    TTdcb(app(), menu);
    const std::string doc = part(1);
    EXPECT_EQ(cardsOf(doc), "H L L L L L /L L");  // the last page of two cards a section of its own
    EXPECT_THAT(doc, HasSubstr("Bijzondere haarstructuur"));
    EXPECT_THAT(doc, HasSubstr("Pels: dichtheid en lengte (15Pt)"));
    EXPECT_THAT(doc, Not(HasSubstr("Vries")));
    EXPECT_FALSE(exists("T_Beoordelingskaart Kaart 002.rtf"));
    EXPECT_FALSE(con().showed(kReminder));
    EXPECT_EQ(menu.cKaartNhBh, "konijnnh");
    EXPECT_FALSE(menu.lLegeKaart);
    EXPECT_EQ(cat().filterText(), "");
}

// Each card menu through its settings screens as offered: the animal group, kind of show and
// body of its cards.
TEST_F(SevenPosRun, TheCardMenusRunTheirCards) {
    animal("1", "12", "01   2");
    animal("2", "12", "02   1");
    animal("3", "12", "13   1");
    animal("4", "12", "14   1");
    struct Case {
        const char* name;
        void (*menuOf)(App&, CardMenuState&);
        const char* kind;  // as the judging-card menu sets it
        char item;
        std::vector<std::string> shown;
        const char* cage;
    } cases[] = {
        {"rabbits", TTdcb, "~", '1', {"TENTOONSTELLING", "Lichaamsconditie en verzorging (5Pt)"}, "1"},
        {"European class", TTdcg, "eekonijn", '1', {"Europaklasse", "Bewertung", "Fellhaar"}, "2"},
        {"seramas", TTdcc, "~", '1', {"TOTAAL van alle punten", "Glad-  /  Zijde-"}, "3"},
        {"free class", TtDcf, "~", '3', {"Spiegel der Fokkerij ", "/ eenden (gedomesticeerd)"}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu.cKaartTypeKaart = c.kind;
        con().forget();
        con().keys({c.item});
        acceptScreens();
        con().keys({Key::Enter, Key::Enter, Key::Esc});  // told where the part is; the reminder
        c.menuOf(app(), menu);
        const std::string doc = part(1);
        for (const std::string& text : c.shown) EXPECT_THAT(doc, HasSubstr(text));
        EXPECT_THAT(doc, HasSubstr(RTFOPMAAK("28JNNN") + c.cage + p().rtf_eind));
        EXPECT_EQ(occurrences(doc, RTFOPMAAK("28JNNN")), 1);  // only the entry of its group
        EXPECT_TRUE(con().showed(kReminder));
        EXPECT_FALSE(menu.lLegeKaart);
        EXPECT_FALSE(menu.lPortrait);
    }
}

// The wide instruction and judge header cards fill two columns; the narrow ones one.
TEST_F(SevenPosRun, TheWideHeaderCardsEndWithTwoColumnBreaks) {
    animal("1", "12", "01   2");
    const auto run = started();
    ASSERT_TRUE(TTdcaHelp(*run, "breed"));
    ASSERT_TRUE(TTdcaKeurmeester(*run, "breed"));
    ASSERT_TRUE(TTdcaKeurmeester(*run));
    ASSERT_TRUE(TTdcaHelp(*run));
    EXPECT_EQ(run->nTellerKaarten, 3);  // part 001 starts at 1; each header card adds 1
    run->finish();
    const std::string doc = part(1);
    const std::string& kolom = p().rtf_kolom;
    EXPECT_EQ(occurrences(between(doc, "Instructies", "Keurmeester:"), kolom), 2);
    const std::size_t second = doc.find("Bijgevoegd:", doc.find("Bijgevoegd:") + 1);
    EXPECT_EQ(occurrences(between(doc, "Bijgevoegd:", "Bijgevoegd:"), kolom), 2);
    EXPECT_EQ(occurrences(between(doc, "Bijgevoegd:", "Instructies", second), kolom), 1);
    EXPECT_TRUE(doc.ends_with("Ditzelfde geldt ook voor de resterende documenten!" + p().rtf_eind + kolom +
                              p().rtf_enddoc));
}

// "breed" asks for two cards across only; the other widths offer two or three.
TEST_F(SevenPosRun, TheSettingsOfTwoCardsAcross) {
    struct Case {
        const char* width;
        const char* label;
        int across;
        const char* right;
    } cases[] = {{"breed", "Aantal kolommen (hier alleen 2)", 2, "7225"}, {"smal", "Aantal kolommen (2 of 3)", 3, "5100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        con().forget();
        CardRun run(app(), menu);
        ASSERT_TRUE(entriesInJudgeOrder(run));
        acceptScreens();
        ASSERT_TRUE(TTdcMenu(run, "7pos", c.width));
        EXPECT_TRUE(con().showed(c.label));
        EXPECT_EQ(run.nKaartAantalNaastElkaar, c.across);
        EXPECT_EQ(run.nKaartMaxInBestand, 150 * c.across);
        EXPECT_EQ(run.cKaartRechterKantlijn, c.right);
        con().keys({Key::Enter});
        run.finish();
    }
}

// A blank card after a judge header card that cannot be written ends the run like every other
// card: no part appears, the user is told, and no reminder follows.
TEST_F(SevenPosRun, AFailedBlankCardAfterAJudgeHeaderEndsTheRun) {
    for (int judge = 1; judge <= 30; ++judge) animal(std::to_string(judge), std::to_string(100 + judge), "01   2");
    const auto run = started();
    FaultyIo faulty;
    bool failedInBlankCard = false;
    // The part is written in blocks: the first block written while a blank card is added fails.
    faulty.onCall([&](std::string_view call, const std::string&) {
        if (failedInBlankCard) {
            faulty.disarm();
        } else if (call == "write" && menu.lLegeKaart) {
            failedInBlankCard = true;
            faulty.failAt(faulty.calls() + 1);
        }
    });
    run->out.useIo(faulty);
    writeCardsInRunOrder(*run, kSevenPositionRules);
    ASSERT_TRUE(failedInBlankCard);
    EXPECT_FALSE(exists("T_Beoordelingskaart Kaart 001.rtf"));
    EXPECT_TRUE(con().showed("Er zijn geen kaarten gemaakt."));
    EXPECT_FALSE(con().showed(kReminder));
}

}  // namespace
}  // namespace zandor::cardstest
