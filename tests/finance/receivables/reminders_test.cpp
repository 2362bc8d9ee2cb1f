// The reminders: the letters and the labels go to the exhibitors who owe at least the
// minimum, never to one who owes nothing; and the export of the fee records.
#include <filesystem>

#include "platform/text/cp850.hpp"
#include "receivables_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"

namespace zandor::receivablestest {
namespace {

using Reminders = ReceivablesTest;
using ReminderLabels = ReceivablesTest;
using testsupport::occurrences;

// The reminders menu, its letters with the form: the order, everybody, the minimum typed; the
// rest as proposed. Then Einde.
void letters(ReceivablesTest& t, const std::string& minimum) {
    t.con().keys({'1'});
    t.enter("I");
    t.enter("A");
    t.enter(minimum);
    t.con().keys({Key::PgDn});
    t.acceptAndFinish();
    t.con().keys({'0'});
    GRBae(t.app());
}

TEST_F(Reminders, ALetterGoesOnlyToWhoOwesAtLeastTheMinimum) {
    exhibitor("1", "Vries, J. de", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"PLAATS", "Ede"},
                                    {"MOBIEL", "06-12345678"}});
    exhibitor("2", "Nul, N.");
    exhibitor("3", "Teveel, T.");
    fee("1", "15.00");
    fee("2", "10.00", "10.00");         // settled
    fee("3", "8.00", "6.00", "4.00");   // paid 2.00 too much
    enterBranch();
    struct Case {
        const char* minimum;
        int letters;
    };
    for (const Case& c : {Case{"0.00", 1}, Case{"15.01", 0}, Case{"15.00", 1}}) {
        letters(*this, c.minimum);
        const std::string rtf = document("FIN Aanmaningen");
        EXPECT_EQ(occurrences(rtf, "Te betalen:"), c.letters) << c.minimum;
        EXPECT_EQ(occurrences(rtf, app().rtf.rtf_hpg), c.letters) << c.minimum;
        EXPECT_EQ(testsupport::openGroups(rtf), 0) << c.minimum;
    }
    EXPECT_EQ(con().pendingKeys(), 0u);

    const auto docs = testsupport::readDocuments({path("FIN Aanmaningen")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& letter = docs[0];
    EXPECT_TRUE(letter.pageSizes[0].is(testsupport::PageSize::A4Portrait())) << letter.pageSizes[0];
    EXPECT_EQ(letter.pages.size(), 1u);
    EXPECT_THAT(letter.text, HasSubstr("J. de Vries"));
    EXPECT_THAT(letter.text, ::testing::ContainsRegex("Uw telefoon: +06-12345678"));
    EXPECT_THAT(letter.text, HasSubstr("Ede, 16-12-2026"));
    EXPECT_THAT(letter.text, ::testing::ContainsRegex("Te betalen: +15\\.00"));
    EXPECT_THAT(letter.text, HasSubstr("NL91 ABNA 0417 1643 00"));
    EXPECT_THAT(letter.text, HasSubstr("Vermeld bij de betaling: Aanmaning contributie 1"));
    EXPECT_THAT(letter.text, Not(HasSubstr("Nul, N.")));
}

// A letter to a member abroad had no country line: "2000 Antwerpen" from a Dutch show goes
// astray. An address outside the show's country ends with the country (its name in the
// countries table, else its code); one at home has none. The subject keeps its proposal.
TEST_F(Reminders, ALetterAbroadEndsItsAddressWithTheCountry) {
    exhibitor("1", "Peeters, J.", {{"ADRES", "Kerkstraat 2"}, {"POSTCD", "2000"}, {"PLAATS", "Antwerpen"}, {"LAND", "B"}});
    exhibitor("2", "Vries, J. de", {{"POSTCD", "6711 AA"}, {"PLAATS", "Ede"}, {"LAND", "NL"}});
    exhibitor("3", "Muller, K.", {{"POSTCD", "47533"}, {"PLAATS", "Kleve"}, {"LAND", "D"}});
    for (const char* code : {"1", "2", "3"}) fee(code, "15.00");
    enterBranch();
    app().show.mm_cShowLand = "NL";
    app().session.aLand = {{"B", "Belgie"}, {"NL", "Nederland"}};
    letters(*this, "0.00");
    const auto docs = testsupport::readDocuments({path("FIN Aanmaningen")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, ::testing::ContainsRegex("2000 Antwerpen\\s+Belgie\\s"));
    EXPECT_THAT(text, ::testing::ContainsRegex("47533\\s+Kleve\\s+D\\s"));
    EXPECT_THAT(text, Not(HasSubstr("Nederland")));
    EXPECT_THAT(text, ::testing::ContainsRegex("Betreft:\\s+Aanmaning contributie"));
}

// A show without a bank account, a place or a secretary: the user is warned before the run
// what the letters go without, and they leave it out instead of printing punctuation around
// nothing ("U kunt dit bedrag overmaken op .", ", 16-12-2026").
TEST_F(Reminders, AShowWithoutBankPlaceOrSecretaryIsWarnedOfAndLeftOut) {
    exhibitor("1", "Vries, J. de", {{"POSTCD", "6711 AA"}, {"PLAATS", "Ede"}});
    fee("1", "15.00");
    enterBranch();
    for (std::string* data : {&app().show.mm_cShowBank, &app().show.mm_cShowPlaats, &app().show.mm_cShowSecretaris})
        data->clear();
    con().keys({'1', Key::Enter});  // the letters, the warning read
    enter("I");
    enter("A");
    enter("0.00");
    con().keys({Key::PgDn});
    acceptAndFinish();
    con().keys({'0'});
    GRBae(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showedTogether("Bij de gegevens van de show ontbreken:", "het banknummer"));
    EXPECT_TRUE(con().showedTogether("de plaats", "de secretaris"));
    const auto docs = testsupport::readDocuments({path("FIN Aanmaningen")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, ::testing::ContainsRegex("(^|\n) *16-12-2026"));
    for (const char* dangling : {", 16-12-2026", "overmaken op"}) EXPECT_THAT(text, Not(HasSubstr(dangling)));
    EXPECT_THAT(text, HasSubstr("Vermeld bij de betaling: Aanmaning contributie 1"));
}

// The disk refuses the letters' writes: the user is told the document was not made, naming
// it, and there is none.
TEST_F(Reminders, AFailedWriteIsToldAndLeavesNoDocument) {
    exhibitor("1", "Vries, J. de");
    fee("1", "15.00");
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(full.app);
    configure(full.app);
    ASSERT_TRUE(GRBaOpenDbf(full.app));
    testsupport::failNthWrite(full.io, testsupport::pathHolds("Aanmaningen"));
    full.con.keysOnlyForWaits();
    full.con.keys({'1', Key::PgDn, 'J', Key::Enter, Key::Enter, '0'});  // the form, the name, the message
    GRBae(full.app);
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "Aanmaningen.rtf"));
    EXPECT_FALSE(std::filesystem::exists(path("FIN Aanmaningen")));
}

TEST_F(ReminderLabels, ThreeAcrossCarryTheOpenAmountInRed) {
    for (const char* code : {"1", "2", "3", "4"}) {
        exhibitor(code, std::string("Lid ") + code, {{"PLAATS", "Ede"}});
        fee(code, std::string("1") + code + ".00");
    }
    exhibitor("5", "Klaar, K.");
    fee("5", "3.00", "3.00");
    enterBranch();
    con().keys({'2'});  // the labels of the reminders menu
    enter("I");
    enter("0");  // minimum 0.00
    con().keys({Key::Enter});
    enter("R");
    enter("3");
    con().keys({Key::PgDn});
    acceptAndFinish();
    con().keys({'0'});
    GRBae(app());
    EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string rtf = document("Fin Etiketten met openstaand bedrag");
    EXPECT_EQ(occurrences(rtf, "{\\f0\\cf2\\b Openstaand bedrag:  "), 4);
    EXPECT_THAT(rtf, Not(HasSubstr("Klaar")));

    const auto docs = testsupport::readDocuments({path("Fin Etiketten met openstaand bedrag")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& doc = docs[0];
    const auto topOf = [&doc](const std::string& text) {
        for (const auto& line : doc.lines[0])
            if (line.text.find(text) != std::string::npos) return line.area.top;
        ADD_FAILURE() << text << " is not on the page";
        return 0.0;
    };
    // Two rows: three labels side by side, the fourth under the first.
    EXPECT_NEAR(topOf("Openstaand bedrag:  11.00"), topOf("Openstaand bedrag:  13.00"), 1.0);
    EXPECT_GT(topOf("Openstaand bedrag:  14.00"), topOf("Openstaand bedrag:  11.00") + 30);
    EXPECT_THAT(doc.text, HasSubstr("Code: 4"));
    EXPECT_THAT(doc.text, HasSubstr("Lid 4"));
}

}  // namespace
}  // namespace zandor::receivablestest
