// One pick-up card as its writer makes it: the data lines by setting and language, the judge
// line, the sections of the cards; the print run broken off; the post document made again.
#include <gmock/gmock.h>

#include "pickup_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::pickuptest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Most cases call the card writer directly through cards(), without the form. The last two queue
// keys and run the whole task, TTdaa or TTdab, because they test its ending and the file it
// leaves.
struct PickupCard : PickupShow {
    // The cards of every exhibitor of CAT (in order 1) with these settings, as written.
    std::string cards(const PickupCardSettings& settings) {
        const std::string path = tekst + "kaarten.rtf";
        RtfRun out;
        EXPECT_TRUE(PREPAIRPRINTFILE(app(), out, path));
        EXPECT_TRUE(out.RTFWRITE(pickupDocumentHead(app(), 0)));
        {
            // The block ends the lifetime of writer and progress before the document's closing
            // text is written and the file is closed.
            PickupCardWriter writer(app(), out, settings);
            RunProgress progress(app());
            // Exhibitor order puts the entries of one exhibitor next to each other. The order is
            // set before goTop(), so that the walk starts at the first entry in that order. The
            // loop has no skip of its own: writeCard() has to move CAT past the entries it has
            // used, or the loop would not end.
            EXPECT_TRUE(cat().setOrder(kCatByExhibitor).ok());
            EXPECT_TRUE(cat().goTop().ok());
            while (!cat().eof()) EXPECT_EQ(writer.writeCard(progress), PickupCardWriter::Outcome::written);
        }
        EXPECT_TRUE(out.RTFWRITE(app().rtf.rtf_enddoc));
        EXPECT_TRUE(FCLOSE(app(), out));
        // Read after FCLOSE, so that the closing text is in what the tests compare.
        return contentOf(path);
    }
};

TEST_F(PickupCard, TheDataLinesBySettingAndLanguage) {
    struct Case {
        const char* name;
        FieldValues exhibitor;
        PickupCardSettings settings;
        const char* shown;     // in the card
        const char* notShown;  // not in it ("" for nothing)
    };
    PickupCardSettings passCards;
    passCards.passCards = true;
    PickupCardSettings vouchers;
    vouchers.vouchers = true;
    // Copied from vouchers, so both flags are on: the same CATBON "0" that prints "Nee" under
    // vouchers must leave out the whole line here.
    PickupCardSettings suppressed = vouchers;
    suppressed.suppressNo = true;
    PickupCardSettings plain;
    // The e-mail line is on by default, as the "an address" case shows with untouched settings;
    // plain turns it off.
    plain.email = false;
    const Case cases[] = {
        {"one pass card", {{"DOORLOOP", " 1"}}, passCards, "Doorloopkaart:\\tab Ja, 1 kaart\\par", "kaarten"},
        {"two pass cards", {{"DOORLOOP", " 2"}}, passCards, "Ja, 2 kaarten", ""},
        {"German pass cards", {{"DOORLOOP", " 2"}, {"LAND", "D"}}, passCards, "Eintritskarte:\\tab Ja, 2 karten", ""},
        {"English pass cards", {{"DOORLOOP", " 2"}, {"LAND", "GB"}}, passCards, "Access card :\\tab Yes, 2\\par", ""},
        {"no voucher", {{"CATBON", "0"}}, vouchers, "Catalogus:\\tab Nee", ""},
        {"no voucher suppressed", {{"CATBON", "0"}}, suppressed, "Gegevens:", "Catalogus:"},
        {"vouchers", {{"CATBON", "2"}}, vouchers, "Catalogus:\\tab 2 catalogusbon(nen)", ""},
        {"only a mobile number", {{"MOBIEL", "06-12345678"}}, plain, "Telefoon: \\tab 06-12345678\\par", " / "},
        {"only the second breeder number", {{"BONDSNR2", "B123"}}, plain, "Fokkersnummer:\\tab NBS B123\\par", "/NBS"},
        {"no breeder number", {}, plain, "Fokkersnummer:\\tab \\par", "E-mail:"},
        {"an address", {{"EMAIL", "jan@club.nl"}}, PickupCardSettings{}, "E-mail:\\tab jan@club.nl", ""},
        {"the address left out", {{"EMAIL", "jan@club.nl"}}, plain, "Gegevens:", "E-mail:"},
        {"a transporter", {{"RELACD", "   7"}}, plain, "Vervoerder:\\tab B. Vos\\par", ""},
        {"youth", {{"JEUGD", "J"}, {"LAND", "GB"}}, plain, "Junior\\tab  Yes\\par", ""},
        {"the entries' heading", {}, plain, "Ras, kleur, klasse, merk/ring", "kleur ,"},
    };
    // Added once for all cases, but used by the one whose RELACD is "   7". The name is stored as
    // "Vos, B." and expected on the card as "B. Vos".
    one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Vos, B."}, {"ADRES", "Weg 3"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t recno = exhibitor("1", "Jansen, P.", c.exhibitor);
        const std::uint32_t entryRecno = add("1", "101");
        const std::string rtf = cards(c.settings);
        EXPECT_THAT(rtf, HasSubstr(c.shown));
        // An empty text occurs in any string, so without this test Not(HasSubstr("")) would fail
        // each case that has nothing to exclude.
        if (*c.notShown != '\0') {
            EXPECT_THAT(rtf, Not(HasSubstr(c.notShown)));
        }
        // The next case has an exhibitor and an entry of its own.
        ASSERT_TRUE(inz().goTo(recno).ok() && inz().lockRecord(recno).ok() && inz().deleteRecord().ok());
        ASSERT_TRUE(inz().unlock().ok());
        // cards() walks all of CAT, and each case uses code 1 and cage 101 again. An entry left
        // behind would be walked along with the next case's. The record is locked before it is
        // deleted, and the chain stops at the first step that fails.
        ASSERT_TRUE(cat().goTo(entryRecno).ok() && cat().lockRecord(entryRecno).ok() && cat().deleteRecord().ok());
        ASSERT_TRUE(cat().unlock().ok());
    }
}

// A show named with its year: the card's title names the year once, also after the year-end.
TEST_F(PickupCard, TheTitleNamesTheShowsYearOnce) {
    exhibitor("1", "Jansen, P.");
    add("1", "101");
    app().show.mm_cShowNaam = "Kleindierenshow De Kooi 2026";
    app().show.mm_cShowJaar = "2026";
    EXPECT_THAT(cards({}), HasSubstr("Afhaalkaart Kleindierenshow De Kooi 2026 (Code 1)"));
    // The name still ends in 2026 while the show year is now 2027. The title must replace the old
    // year, giving "De Kooi 2027" and not "De Kooi 2026 2027".
    app().show.mm_cShowJaar = "2027";
    EXPECT_THAT(cards({}), HasSubstr("Afhaalkaart Kleindierenshow De Kooi 2027 (Code 1)"));
}

TEST_F(PickupCard, EveryCardAfterTheFirstBeginsANewSectionAndTheJudgeStandsOnce) {
    exhibitor("1", "Jansen, P.");
    exhibitor("2", "Pietersen, K.");
    add("1", "101", "01");
    add("1", "301", "03");
    add("2", "102", "01");
    PickupCardSettings settings;
    settings.judge = true;
    const std::string rtf = cards(settings);
    // Two cards give two section set-ups but one section break, since the break stands between
    // cards: three cards would give three and two.
    EXPECT_EQ(testsupport::occurrences(rtf, "\\ltrsect\\linex0\\headery567\\endnhere "), 2);
    EXPECT_EQ(testsupport::occurrences(rtf, "\\sect \\ltrsect"), 1);
    // add() gives all three entries judge 12. A line per entry would make three; one per card
    // makes two, although exhibitor 1 has entries in two groups.
    EXPECT_EQ(testsupport::occurrences(rtf, "Keurmeester: J. de Vries"), 2);  // once on each card
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
}

TEST_F(PickupCard, ABrokenOffPrintRunLeavesAWholeDocumentAndNoFilter) {
    exhibitor("1", "Jansen, P.");
    exhibitor("2", "Pietersen, K.");
    add("1", "101");
    add("2", "102");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // the document's name
    con().keys({Key::Esc});    // while the first card is written
    con().type("J");           // stop
    con().keys({Key::Enter});  // how far it came
    // SetUp() kept the queued keys for waits. That is turned off before the run, so that its look
    // at the keyboard during the first card can find the Esc.
    con().keysOnlyForWaits(false);
    TTdaa(app(), messages);
    EXPECT_TRUE(con().showedReading("Afgebroken: het bestand T_Keuring Afhaalkaarten.rtf bevat de afhaalkaarten tot het"));
    const std::string rtf = contentOf(tekst + "T_Keuring Afhaalkaarten.rtf");
    // The Esc comes during card 1, which is still finished; the run stops before card 2.
    EXPECT_THAT(rtf, HasSubstr("(Code 1)"));
    EXPECT_THAT(rtf, Not(HasSubstr("(Code 2)")));
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
    // A filter or lock that outlived the stopped run would hinder the next user of CAT.
    EXPECT_EQ(cat().filterText(), "");
    EXPECT_FALSE(cat().fileLocked());
}

TEST_F(PickupCard, TheRecreatedPostDocumentLeavesOutTheExhibitorsMailed) {
    exhibitor("1", "Jansen, P.", {{"VERWERKT", "J"}});
    exhibitor("2", "Pietersen, K.", {{"VERWERKT", "N"}, {"EMAIL", "k@club.nl"}});
    add("1", "101");
    add("2", "102");
    // The first run takes document number 1 and so the second takes number 2. Exhibitor 2 must be
    // in both, so making the document may not count him as mailed.
    for (int run = 1; run <= 2; ++run) {
        con().keys({Key::PgDn});
        con().type("J");
        con().keys({Key::PgDn});  // the envelope window
        con().keys({Key::Enter});  // where the document went
        TTdab(app(), messages);
        const std::string rtf = contentOf(postDocument(run));
        EXPECT_THAT(rtf, HasSubstr("(Code 2)"));
        EXPECT_THAT(rtf, HasSubstr("k@club.nl"));
        EXPECT_THAT(rtf, Not(HasSubstr("(Code 1)")));
    }
    // Checked after both runs: neither table may stay locked for other workstations.
    EXPECT_FALSE(inz().fileLocked());
    EXPECT_FALSE(cat().fileLocked());
}

}  // namespace
}  // namespace zandor::pickuptest
