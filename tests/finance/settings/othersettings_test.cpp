// The daybook abbreviations (SYSc_beb), the VAT rates (SYSc_bed) and the direct-debit prompt
// at entry (SYSc_bef).
#include "finance/finance_fixture.hpp"

namespace zandor::testing {
namespace {

using OtherSettings = FinanceTest;

TEST_F(OtherSettings, DaybookAbbreviationsAreStoredInCapitalsBesideTheirAccounts) {
    makeShowTables();
    accounts({{"1000", "Kas", "B"}, {"1090", "Memoriaal inschrijfgeld", "B"}});
    fields({"kas", "kas"});  // daybooks 0 and 1 may share one
    con().keys({Key::PgDn});
    password();
    con().type("J");
    SYSc_beb(app());
    EXPECT_EQ(stored().aJournaalAfkorting[0], "KAS ");
    EXPECT_EQ(stored().aJournaalAfkorting[1], "KAS ");
    EXPECT_EQ(FINJOURNAAL(app(), "1"), "KAS ");
    EXPECT_EQ(con().cells(11).substr(19, 47), PADRIGHT("Kas", 25) + " 1000 Kas,bank of giro");
    EXPECT_EQ(con().cells(19).substr(19, 8), "Onbekend");
    EXPECT_EQ(con().cells(20).substr(44, 15), " 1090 Memoriaal");
}

TEST_F(OtherSettings, DaybooksWithoutLedgerAccountsSayWhyAndShowNoForm) {
    // The show has no tables: the ledger accounts cannot be opened.
    con().keys({Key::Enter});  // the message
    SYSc_beb(app());
    EXPECT_TRUE(con().showed("Grootboekrekeningen"));
}

TEST_F(OtherSettings, VatRatesRebuildTheTextsOfTheSixCodes) {
    fields({"0"});  // refused: a rate must be above 0
    con().keys({Key::Home});
    fields({"21", "9", "5.1234"});
    password();
    con().type("J");
    SYSc_bed(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.mm_btw1, Rate::whole(21));
    EXPECT_EQ(s.mm_btw3, *Rate::parse("5.1234"));
    const std::array<std::string, 6> texts{"Btw kosten 21%",    "Btw kosten 9%",    "Btw kosten 5.12%",
                                           "Btw opbrengst 21%", "Btw opbrengst 9%", "Btw opbrengst 5.12%"};
    EXPECT_EQ(s.aBtw, texts);
    EXPECT_EQ(app().show.aBtw, texts);
    EXPECT_EQ(BTWCODETEKST(app(), "6"), "Btw opbrengst 5.12%");
}

TEST_F(OtherSettings, DirectDebitPromptTakesOnlyJOrN) {
    fields({"x"});
    con().keys({Key::Home});
    fields({"j"});
    password();
    con().type("J");
    SYSc_bef(app());
    EXPECT_EQ(stored().mm_IncassoInvullenBijInschrijven, "J");
    EXPECT_EQ(con().cells(9).substr(5, 43), "Vragen om invoer incasso? (j/n).........: J");
}

}  // namespace
}  // namespace zandor::testing
