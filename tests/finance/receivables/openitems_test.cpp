// The open-items lists: the fee records with something open, their payments and balance, the
// totals; read back as the word processor shows them.
#include "support/damagedindex.hpp"
#include "platform/text/cp850.hpp"
#include "receivables_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::receivablestest {
namespace {

using OpenItems = ReceivablesTest;
using PaymentOrigins = ReceivablesTest;
using testsupport::PageSize;

// Four fee records: owing 18.40, settled, overpaid by 3.00, owing 5.00 without an exhibitor.
void fourFeeRecords(ReceivablesTest& t) {
    t.exhibitor("1", "Brouwer {jr}", {{"ADRES", "Kerkstraat 3"}, {"PLAATS", utf8ToCp850("Müllheim")},
                                      {"TELEFOON", "0318-123456"}, {"BGNR", "NL91ABNA0417164300"},
                                      {"EMAIL", "b{r}@mail.nl"}});
    t.exhibitor("2", "Betaald, B.");
    t.exhibitor("3", "Teveel, T.");
    t.fee("1", "21.40", "3.00");
    t.fee("2", "10.00", "10.00");
    t.fee("3", "7.00", "10.00");
    t.fee("4", "12.50", "0", "7.50");
}

TEST_F(OpenItems, AnswerOListsWhatIsOpenWithTheTotalsToTheCent) {
    fourFeeRecords(*this);
    enterBranch();
    enter("I");
    enter("O");
    enter("J");
    enter("N");
    acceptAndFinish();
    con().keys({Key::Enter});  // the tip
    GRBada(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("U kunt in Word alles selecteren"));

    const auto docs = testsupport::readDocuments({path("FIN Openstaande posten")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& doc = docs[0];
    EXPECT_TRUE(doc.pageSizes[0].is(PageSize::A4Landscape())) << doc.pageSizes[0];
    EXPECT_THAT(doc.text, HasSubstr("Inschrijfgelden open posten (selectie alleen onbetaalde posten)"));
    EXPECT_THAT(doc.text, HasSubstr("Brouwer {jr}"));
    EXPECT_THAT(doc.text, HasSubstr("Müllheim"));
    // The extra line: telephone, the account in groups of four, the e-mail address as typed.
    EXPECT_THAT(doc.text, HasSubstr("Tel: 0318-123456"));
    EXPECT_THAT(doc.text, HasSubstr("Bank: NL91 ABNA 0417 1643 00"));
    EXPECT_THAT(doc.text, HasSubstr("Mail: b{r}@mail.nl"));
    EXPECT_THAT(doc.text, Not(HasSubstr("Betaald, B.")));
    EXPECT_THAT(doc.text, HasSubstr("Teveel, T."));

    // The balances stand right-aligned in the Saldo column, the overpaid one negative; the
    // totals under their columns.
    const auto rightOf = [&doc](const std::string& text) {
        for (const auto& line : doc.lines[0])
            if (line.text == text) return line.area.right();
        ADD_FAILURE() << text << " is not on the page";
        return 0.0;
    };
    const double saldo = rightOf("Saldo");
    for (const char* balance : {"18.40", "-3.00", "5.00", "20.40"}) EXPECT_NEAR(rightOf(balance), saldo, 1.0) << balance;
    EXPECT_NEAR(rightOf("40.90"), rightOf("Totaal"), 1.0);
    EXPECT_NEAR(rightOf("13.00"), rightOf("10.00"), 1.0);  // under the posted payments
    EXPECT_LT(rightOf("13.00"), rightOf("7.50") - 10);
}

// Answer A: a settled record too, with "-" for its balance, its amounts in the totals; the
// list breaks off with Esc and the document ends whole, the user told which file it is.
// Brouwer's entry in the exhibitors' index naming Teveel's record: the list would show 21.40
// open beside an empty name and address, and a reminder would go out to nobody. No document is
// made, and the index's damage is told.
TEST_F(OpenItems, AnExhibitorTheIndexNamesWronglyMakesNoDocument) {
    fourFeeRecords(*this);
    testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), "    1", 1, 3);
    enterBranch();
    enter("I");
    enter("O");
    enter("J");
    enter("N");
    con().keys({'J', Key::Enter});  // the question, the file name as offered
    con().keys({Key::Enter});       // the damage
    GRBada(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Een index van het bestand Inzenders is beschadigd.")) << con().snapshot();
    EXPECT_FALSE(std::filesystem::exists(path("FIN Openstaande posten")));
}

TEST_F(OpenItems, AnswerAListsTheSettledAndABreakOffEndsTheDocumentWhole) {
    fourFeeRecords(*this);
    enterBranch();
    enter("N");
    enter("A");
    con().keys({Key::PgDn});
    acceptAndFinish();
    con().keys({Key::Enter});  // the tip
    GRBada(app());
    std::string rtf = document("FIN Openstaande posten");
    EXPECT_THAT(rtf, HasSubstr("Betaald, B."));
    EXPECT_THAT(rtf, HasSubstr("\\tab 10.00\\tab 0.00\\tab -\\par}"));
    EXPECT_THAT(rtf, HasSubstr("Totaal\\tab \\tab \\tab \\tab 50.90\\tab 23.00\\tab 7.50\\tab 20.40"));
    EXPECT_EQ(testsupport::openGroups(rtf), 0);

    con().forget();
    con().keysOnlyForWaits(false);
    con().keys({Key::Enter, 'A', Key::PgDn, 'J', Key::Enter});  // every record; the file name
    con().type("x");                           // passed over at the first record
    con().keys({Key::Esc, 'J'});               // stop at the second
    con().keys({Key::Enter, Key::Enter});      // where the document went; the break-off
    GRBada(app());
    EXPECT_TRUE(con().showed("Het aanmaken is afgebroken."));
    EXPECT_FALSE(con().showed("U kunt in Word alles selecteren"));
    rtf = document("FIN Openstaande posten");
    EXPECT_THAT(rtf, HasSubstr("Brouwer"));
    EXPECT_THAT(rtf, Not(HasSubstr("\\b Totaal")));  // no totals
    EXPECT_THAT(rtf, HasSubstr("Het overzicht is afgebroken."));
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
}

// The list of payment origins: each payment in the Wijze, Datum and Bedrag columns of a line
// of its own, posted payments no mutation explains as "Onbekend".
TEST_F(PaymentOrigins, ShowsEveryPaymentOnALineOfItsOwn) {
    exhibitor("7", "Drie, D.");
    exhibitor("8", "Zonder, Z.");
    fee("7", "41.00", "30.00");
    fee("8", "20.00", "12.00");
    mutation("7", "1", "20261101", "-10.00");
    mutation("7", "1", "20261105", "-15.00");
    mutation("7", "8", "20261120", "-5.00");
    mutation("9", "1", "20261120", "-99.00");  // no fee record: never listed
    enterBranch();
    enter("I");
    enter("A");
    acceptAndFinish();
    GRBadb(app());
    EXPECT_EQ(con().pendingKeys(), 0u);

    const auto docs = testsupport::readDocuments({path("FIN Betaalspecificaties inschrijfgeld")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& doc = docs[0];
    EXPECT_TRUE(doc.pageSizes[0].is(PageSize::A4Landscape())) << doc.pageSizes[0];
    const auto find = [&doc](const std::string& text) {
        for (const auto& line : doc.lines[0])
            if (line.text == text) return line.area;
        ADD_FAILURE() << text << " is not on the page";
        return testsupport::PageArea{};
    };
    const auto wijze = find("Wijze");
    const auto datum = find("Datum");
    const auto bedrag = find("Bedrag");
    const auto first = find("01-11-2026");
    const auto second = find("05-11-2026");
    const auto third = find("20-11-2026");
    // Three lines, one under the other, each in the three columns.
    EXPECT_LT(first.top + 1, second.top);
    EXPECT_LT(second.top + 1, third.top);
    for (const auto& date : {first, second, third}) EXPECT_NEAR(date.right(), datum.right(), 1.0);
    EXPECT_NEAR(find("10.00").right(), bedrag.right(), 1.0);
    EXPECT_NEAR(find("15.00").right(), bedrag.right(), 1.0);
    EXPECT_NEAR(find("Inc").right(), wijze.right(), 1.0);
    EXPECT_NEAR(find("Onbekend").right(), wijze.right(), 1.0);
    EXPECT_NEAR(find("12.00").right(), bedrag.right(), 1.0);
    EXPECT_THAT(doc.text, Not(HasSubstr("99.00")));
    // Totals: fees, unposted, posted, balance.
    EXPECT_THAT(doc.text, HasSubstr("61.00"));
    EXPECT_THAT(doc.text, HasSubstr("42.00"));
    EXPECT_THAT(doc.text, HasSubstr("19.00"));
}

// Answer B leaves out a record without payments, even when mutations carry its code; a record
// with only unposted payments stays.
TEST_F(PaymentOrigins, AnswerBTakesRecordsWithPayments) {
    exhibitor("1", "Niets, N.");
    exhibitor("2", "Onverwerkt, O.");
    fee("1", "10.00");
    fee("2", "10.00", "0", "4.00");
    mutation("1", "1", "20261101", "5.00");
    enterBranch();
    enter("N");
    enter("B");
    acceptAndFinish();
    GRBadb(app());
    const std::string rtf = document("FIN Betaalspecificaties inschrijfgeld");
    EXPECT_THAT(rtf, HasSubstr("(selectie alleen betaalde posten)"));
    EXPECT_THAT(rtf, Not(HasSubstr("Niets")));
    EXPECT_THAT(rtf, HasSubstr("Onverwerkt, O."));
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
}

TEST_F(OpenItems, TheEntryFeeMenuLeadsToTheOverviewsTheRemindersAndTheExport) {
    con().keys({'4', '0', '5', '0', '6', Key::Esc, '0'});
    GRBa(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Lijst open posten met specificatie betalingen"));
    EXPECT_TRUE(con().showed("Betalingsherinnering op blanco papier"));
    EXPECT_TRUE(con().showed("(K)ort of (U)itgebreid overzicht"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    EXPECT_FALSE(app().db.area(kFinArea).used());
}

}  // namespace
}  // namespace zandor::receivablestest
