// The contribution cards: one card per person, the bank account whole in groups of four, the
// amounts and their total.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class ContribCardsTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        app().show.mm_cShowJaar = "2026";
        con().keysOnlyForWaits();
    }
    std::string cards() { return testsupport::fileText(file("VP Lidmaatschapskaart")); }
    // The information read, every answer as proposed (the financial data too), confirmed.
    void printAsProposed() {
        con().keys({Key::Enter, Key::PgDn});
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
    }
    static std::size_t count(const std::string& doc, const std::string& what) {
        std::size_t n = 0;
        for (auto at = doc.find(what); at != std::string::npos; at = doc.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(ContribCardsTest, TheBankAccountIsPrintedWholeInGroupsOfFour) {
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},  // 22: nothing cut
        {"NL91ABNA0417164300", "NL91 ABNA 0417 1643 00"},          // 18
        {"NL91 ABNA 0417 1643 00", "NL91 ABNA 0417 1643 00"},      // typed with blanks
        {"GB29NWBK60161331926819", "GB29 NWBK 6016 1331 9268 19"},
        {"MT84MALT011000012345MTLCAST001S", "MT84 MALT 0110 0001 2345 MTLC AST0 01S"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(accountInGroupsOfFour(c.stored), c.printed) << c.stored;
}

TEST_F(ContribCardsTest, EachPersonGetsACardWithHisDataAndTheAmounts) {
    person("1", {{"BGNR", "DE89370400440532013000"}, {"CONTRIB1", Money::cents(1250)}, {"CONTRIB2", Money()}, {"JEUGD", "J"},
                 {"POSTCD", "6711 AB"}, {"BONDSNR2", "XY77"}, {"EMAIL", "{a}\\b@x.nl"},
                 {"DATUMLID", Date::fromYmd(2025, 3, 15)}});
    person("2", {{"CONTRIB1", Money::cents(1250)}, {"CONTRIB2", Money::cents(500)}, {"JEUGD", "N"}});
    printAsProposed();
    VPde(app());
    const std::string doc = cards();
    const std::string tab = app().rtf.rtf_tab;
    const std::string end = app().rtf.rtf_eind;
    EXPECT_EQ(count(doc, "LIDMAATSCHAPSKAART 2026"), 2u) << doc;
    EXPECT_EQ(count(doc, app().rtf.rtf_hpg), 2u);  // the last card too is followed by a page break
    EXPECT_NE(doc.find("\\paperw11907\\paperh16839\\margl850\\margr567\\margt1034\\margb1034"), std::string::npos);
    // Person 1: youth member, the whole account, a breeder number of the second kind only.
    EXPECT_NE(doc.find("Lidnummer" + tab + "1 (Jeugdlid)" + end), std::string::npos);
    EXPECT_NE(doc.find("Bankrekening" + tab + "DE89 3704 0044 0532 0130 00" + end), std::string::npos);
    EXPECT_NE(doc.find("Plaats" + tab + "6711 AB Ede" + end), std::string::npos);
    EXPECT_NE(doc.find("E-mail" + tab + "\\{a\\}\\\\b@x.nl" + end), std::string::npos);
    EXPECT_NE(doc.find("Lid vanaf" + tab + DTOC(Date::fromYmd(2025, 3, 15), true) + end), std::string::npos);
    EXPECT_NE(doc.find(FKNRNAAM(2) + tab + "XY77" + end), std::string::npos);
    EXPECT_EQ(doc.find(FKNRNAAM(1) + tab), std::string::npos);
    EXPECT_NE(doc.find("Overig" + tab + "0.00" + end), std::string::npos);
    EXPECT_NE(doc.find("Totaal" + tab + "12.50" + end), std::string::npos);
    // Person 2: no postcode, no phones, no account, no dates, no breeder numbers.
    const std::string second = doc.substr(doc.find("Lidnummer" + tab + "2"));
    EXPECT_NE(second.find("Plaats" + tab + "Ede" + end), std::string::npos);
    for (const char* absent : {"Telefoon", "Mobiel", "E-mail", "Bankrekening", "Geboortedatum", "Lid vanaf"})
        EXPECT_EQ(second.find(absent), std::string::npos) << absent;
    EXPECT_NE(second.find("Geen fokkersnummers" + tab + end), std::string::npos);
    EXPECT_NE(second.find("Totaal" + tab + "17.50" + end), std::string::npos);
    EXPECT_NE(doc.find(app().rtf.rtf_enddoc), std::string::npos);
    done(kInzByName);
    // In the word processor: A4 portrait, each card on a page of its own.
    const auto read = testsupport::readDocuments({file("VP Lidmaatschapskaart")});
    ASSERT_TRUE(read[0].opened) << read[0].problem;
    ASSERT_GE(read[0].pages.size(), 2u);
    EXPECT_TRUE(read[0].pageSizes[0].is(testsupport::PageSize::A4Portrait())) << read[0].pageSizes[0];
    EXPECT_THAT(read[0].pages[0], ::testing::HasSubstr("DE89 3704 0044 0532 0130 00"));
    EXPECT_THAT(read[0].pages[0], ::testing::HasSubstr("{a}\\b@x.nl"));
    EXPECT_THAT(read[0].pages[0], ::testing::Not(::testing::HasSubstr("17.50")));
    EXPECT_THAT(read[0].pages[1], ::testing::HasSubstr("17.50"));  // left in the order of the run; the menu sets order 1 again
}

TEST_F(ContribCardsTest, WithoutFinancialDataOrMatchingPersonsTheCardsAreShorterOrAbsent) {
    person("1", {{"CONTRIB1", Money::cents(1250)}, {"AFDRUK", "N"}});
    // Financial data "N": the card ends after the breeder numbers.
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // message, order, selection, clubs
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // the four club lines
    con().type("N");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPde(app());
    std::string doc = cards();
    EXPECT_NE(doc.find("Geen fokkersnummers"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Financieel overzicht"), std::string::npos);
    // Special selection with nobody marked: the head and the end, no card.
    con().keys({Key::Enter, Key::Enter});
    con().type("S");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPde(app());
    doc = cards();
    EXPECT_EQ(doc.find("LIDMAATSCHAPSKAART"), std::string::npos) << doc;
    EXPECT_NE(doc.find(app().rtf.rtf_enddoc), std::string::npos);
}

TEST_F(ContribCardsTest, OneClubTakesOnlyItsMembersAndNeedsAClubOfTheTable) {
    st->append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Pluimvee Ede"}});
    person("1", {{"SPC2", "0012"}});
    person("2", {{"SPC1", " 120"}});
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // message, order, selection
    con().type("E");
    con().keys({Key::Enter});
    for (int i = 0; i < 5; ++i) con().keys({Key::Enter});  // the club lines, the financial data
    con().keys({Key::Enter});  // an empty code is refused
    con().type("12");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPde(app());
    EXPECT_TRUE(con().showed("Pluimvee Ede"));
    const std::string doc = cards();
    EXPECT_NE(doc.find("Lid 1"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Lid 2"), std::string::npos);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::memberstest
