// The financial report as a word processor shows it: the sides of the balance sheet agree
// whichever side the reserve is on, the rounding differences stand on their own accounts, the
// statement adds up to its result, the report accounts are checked before anything is written,
// the period typed is printed as typed, and REK gets its own orders back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "balance_fixture.hpp"
#include "finance/finance.hpp"
#include "finance/ledger/ledger.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class FinancialReport : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        fill(kRubArea, {{{"RUBRIEK", "020"}, {"NAAM", "Schulden"}},
                        {{"RUBRIEK", "050"}, {"NAAM", "Eigen vermogen"}},
                        {{"RUBRIEK", "400"}, {"NAAM", "Kosten"}}});
        addAccount("1200", "Bank", "B", "D", "010", "40.50");
        addAccount("1210", "Kas", "B", "D", "010", "30.50");
        addAccount("8100", "Contributies", "R", "C", "800", "-71.00");
        addAccount("0800", "Afronding balans", "B", "D", "010", "0");
        addAccount("0820", "Afronding resultaat", "R", "D", "400", "0");
        addAccount("0900", "Algemene reserve", "B", "C", "050", "0");
        reportAccounts("0800", "0820", "0900");
    }
    // The report with the options as proposed, or with the period `period` typed.
    void report(const std::string& period = {}) {
        con().keys({'3'});
        if (period.empty()) {
            con().keys({Key::PgDn});
        } else {
            for (int i = 0; i < 5; ++i) con().keys({Key::Enter});
            con().keys({Key::CtrlY});
            con().type(period);
            con().keys({Key::Enter});
        }
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name as offered; where it went
        balanceMenu({});
    }
    std::string document() { return rtf("GRB Financieel verslag"); }
};

// The checks before the document and the break-off, read without a word processor; "Na boeken".
class FinancialReportChecks : public FinancialReport {};
class FinancialReportAfterPosting : public FinancialReport {};

TEST_F(FinancialReport, TheSidesAgreeAndEachPartCarriesItsOwnRoundingDifference) {
    report();
    const std::string first = app().user.m_map_tekst + "reserve_credit.rtf";
    std::filesystem::rename(document(), first);
    // The reserve on the debit side, with a debt and a cost beside it: 51 profit.
    account("0900", "DC", "D");
    addAccount("1600", "Crediteuren", "B", "C", "020", "-20.00");
    addAccount("4100", "Huur", "R", "D", "400", "20.00");
    report();
    const auto docs = testsupport::readDocuments({first, document()});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;

    const std::string& credit = docs[0].text;
    EXPECT_THAT(credit, HasSubstr("Balans per 31 december 2026"));
    // 41 + 31 less the rounding difference of 1 against the reserve's 71 (this year, last year).
    EXPECT_THAT(wordsOf(credit, "Totaal activa"), ElementsAre("71", "0"));
    EXPECT_THAT(wordsOf(credit, "Totaal passiva"), ElementsAre("71", "0"));
    EXPECT_THAT(wordsOf(credit, "Afronding balans"), ElementsAre("-1", "0"));
    EXPECT_THAT(wordsOf(credit, "Algemene reserve"), ElementsAre("71", "0"));
    EXPECT_THAT(wordsOf(credit, "Bank"), ElementsAre("41", "0"));
    // The statement: the result accounts need no rounding of their own.
    EXPECT_THAT(credit, HasSubstr("Staat van baten en lasten over het jaar 2026"));
    EXPECT_THAT(credit, Not(HasSubstr("Afronding resultaat")));
    EXPECT_THAT(wordsOf(credit, "Totaal baten"), ElementsAre("71", "0"));
    EXPECT_THAT(wordsOf(credit, "RESULTAAT"), ElementsAre("71", "0"));
    EXPECT_THAT(flat(credit), HasSubstr("Specificatie van de staat van baten en lasten over het jaar 2026"));
    EXPECT_THAT(wordsOf(credit, "Contributies"), ElementsAre("71", "0"));
    EXPECT_THAT(credit, HasSubstr("\u20ac"));
    EXPECT_THAT(credit, Not(HasSubstr("nog niet verwerkte")));
    ASSERT_EQ(docs[0].pages.size(), 3u);  // each part on a page of its own
    EXPECT_THAT(docs[0].pages[1], HasSubstr("BATEN"));
    EXPECT_THAT(docs[0].pages[2], HasSubstr("Specificatie"));

    const std::string& debit = docs[1].text;
    // ACTIVA: 41 + 31 - 1 and the reserve's -51; PASSIVA: the debt of 20.
    EXPECT_THAT(wordsOf(debit, "Algemene reserve"), ElementsAre("-51", "0"));
    EXPECT_THAT(wordsOf(debit, "Totaal activa"), ElementsAre("20", "0"));
    EXPECT_THAT(wordsOf(debit, "Totaal passiva"), ElementsAre("20", "0"));
    EXPECT_THAT(wordsOf(debit, "Totaal lasten"), ElementsAre("20", "0"));
    EXPECT_THAT(wordsOf(debit, "RESULTAAT"), ElementsAre("51", "0"));
}

TEST_F(FinancialReport, TheStatementPutsTheRoundingOfTheResultAccountsOnItsOwnAccountAndThePeriodAsTyped) {
    // Result accounts of 70.50 income and 20.25 costs: rounded 71 and 20, while their sum
    // rounds to a result of 50; the balance accounts round without a difference.
    account("8100", "BEDRAGLJ", "-70.50");
    addAccount("4100", "Huur", "R", "D", "400", "20.25");
    addAccount("1600", "Crediteuren", "B", "C", "020", "-20.75");
    account("1200", "BEDRAGLJ", "40.00");
    account("1210", "BEDRAGLJ", "31.00");
    report("boekjaar {2026} \\ deel");
    const auto docs = testsupport::readDocuments({document()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(wordsOf(text, "Totaal baten"), ElementsAre("71", "0"));
    // The costs 20 and the rounding account's 1 (in its debit sign): 71 - 21 = 50.
    EXPECT_THAT(wordsOf(text, "Afronding resultaat"), ElementsAre("1", "0"));
    EXPECT_THAT(wordsOf(text, "Totaal lasten"), ElementsAre("21", "0"));
    EXPECT_THAT(wordsOf(text, "RESULTAAT"), ElementsAre("50", "0"));
    EXPECT_THAT(wordsOf(text, "Totaal activa"), ElementsAre("71", "0"));
    EXPECT_THAT(wordsOf(text, "Totaal passiva"), ElementsAre("71", "0"));
    const std::string titles = flat(text);
    EXPECT_THAT(titles, HasSubstr("Staat van baten en lasten over boekjaar {2026} \\ deel"));
    EXPECT_THAT(titles, HasSubstr("Specificatie van de staat van baten en lasten over boekjaar {2026} \\ deel"));
}

TEST_F(FinancialReportChecks, MissingReportAccountsAreToldAndNoDocumentIsMade) {
    struct Case {
        const char* what;
        std::vector<std::string> links;
    };
    std::vector<std::string> thirteen(11, "");
    thirteen.insert(thirteen.end(), {"0800", "0820"});
    std::vector<std::string> emptyResult(11, "");
    emptyResult.insert(emptyResult.end(), {"0800", "", "0900"});
    std::vector<std::string> unknown(11, "");
    unknown.insert(unknown.end(), {"0800", "7777", "0900"});
    for (const Case& c : {Case{"13 records", thirteen}, Case{"record 13 empty", emptyResult},
                          Case{"record 13 unknown", unknown}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openShowTable(app(), kKopArea, true, 0).ok());
        ASSERT_TRUE(app().db.area(kKopArea).zap().ok());
        ASSERT_TRUE(app().db.closeArea(kKopArea).ok());
        kop(c.links);
        con().forget();
        con().keys({'3', Key::PgDn});
        con().type("J");
        con().keys({Key::Enter});  // the message
        balanceMenu({});
        EXPECT_TRUE(con().showedTogether("Fin. instellingen / koppeling rekeningnummers", "eerst invullen svp."));
        EXPECT_FALSE(std::filesystem::exists(document()));
    }
}

TEST_F(FinancialReportChecks, AnUnbalancedLedgerIsWarnedAndReportedAndREKGetsItsOwnOrdersBack) {
    account("1200", "BEDRAGLJ", "50.00");
    ASSERT_TRUE(openLedgerTables(app()));
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // the warning, the file name, where it went
    GRBec(app());
    EXPECT_TRUE(con().showedTogether("Verschil in resultaat tussen balans", "lasten van dit"));
    EXPECT_FALSE(con().showed("lasten van vorig"));
    WorkArea& rek = app().db.area(kRekArea);
    EXPECT_EQ(rek.orderCount(), 3);
    EXPECT_TRUE(rek.inOrder(kRekByNumber));
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_TRUE(std::filesystem::exists(document()));
    DBCLOSEALL(app());
}

TEST_F(FinancialReportChecks, ABreakOffEndsTheDocumentWithItsClosingPieceAndIsTold) {
    con().keysOnlyForWaits(false);  // the break-off test of the run sees the Esc
    con().keys({'3', Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the file name as offered; Esc during the run
    con().type("J");                     // stop
    con().keys({Key::Enter});            // the message
    balanceMenu({});
    EXPECT_TRUE(con().showed("Afgebroken"));
    const std::string written = INLEZENFILE(document());
    ASSERT_TRUE(written.starts_with("{\\rtf1"));
    int depth = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\') ++i;  // an escaped character
        else if (written[i] == '{') ++depth;
        else if (written[i] == '}') --depth;
    }
    EXPECT_EQ(depth, 0);
    EXPECT_THAT(written, Not(HasSubstr("RESULTAAT")));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(FinancialReportChecks, BothBudgetsAndLastYearGiveFourColumnsTitledByTheirYears) {
    con().keys({'3'});
    for (int field = 0; field < 2; ++field) {
        con().type("J");
        con().keys({Key::Enter});
    }
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    balanceMenu({});
    const std::string written = INLEZENFILE(document());
    for (const char* title : {"Budget '27", "Budget '26", "Bedrag '26", "Bedrag '25"})
        EXPECT_THAT(written, HasSubstr(title)) << title;
    EXPECT_THAT(written, HasSubstr("\\tqr\\tx3969\\tqr\\tx5103\\tqr\\tx6237\\tqr\\tx7371\\tqr\\tx8505"));
}

TEST_F(FinancialReportAfterPosting, TheReportHoldsTheUnpostedLines) {
    line(0, "8100", "10.00", {{"OMSCHR", "Nog te verwerken"}});  // a receipt
    con().keys({'3', Key::Enter, '3', Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    con().keys({'0', '0'});
    GRB(app());
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    const auto docs = testsupport::readDocuments({rtf("GRB Financieel verslag na boeken")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(docs[0].text, HasSubstr("Dit overzicht bevat nog niet verwerkte mutaties!"));
    EXPECT_THAT(wordsOf(docs[0].text, "Totaal baten"), ElementsAre("81", "0"));
    EXPECT_FALSE(std::filesystem::exists(document()));
    EXPECT_TRUE(tempFiles().empty());
}

}  // namespace
}  // namespace zandor::testing
