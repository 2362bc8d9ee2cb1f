// The overviews of the numbers sold: the progress totals on the screen and as a document, the
// totals per date, cash desk or animal group with the cash box, and the list of every number sold.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/screen_picture.hpp"
#include "support/textfolder.hpp"

namespace zandor::payouttest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ---- progress totals ---------------------------------------------------------------------

// Text of the last overview on the screen (the screen that held its closing note).
std::string overviewText(const testsupport::RecordingConsole& con, int row, int col, int length) {
    for (auto s = con.shown().rbegin(); s != con.shown().rend(); ++s) {
        if (s->find("Opbrengst is excl.") == std::string::npos) continue;
        std::size_t start = 0;
        for (int r = 0; r < row; ++r) start = s->find('\n', start) + 1;
        return s->substr(start + static_cast<std::size_t>(col), static_cast<std::size_t>(length));
    }
    return "(no overview shown)";
}

class ProgressTotals : public PayoutTest {
protected:
    // The figure of a row in the total column (screen column 47) and the count column (56).
    std::string totalAt(int row) { return overviewText(con(), row, 47, 8); }
    std::string countAt(int row) { return overviewText(con(), row, 56, 8); }
};

TEST_F(ProgressTotals, ScreenCountsPutUpSoldPaidAndTheCardFeeOfTheUnsoldNumberPutUp) {
    app().show.aDiergroepBond[0] = "1";  // group 01
    app().show.aDiergroepBond[2] = "2";  // group 03
    sold(forty, "20261212");
    paid(forty, "20261212", "30.00");
    sold(twentyFive, "20261212");
    con().keys({Key::Enter, 'J'});
    con().keys({testsupport::RecordingBackend::kWhenWaiting, Key::Esc});  // leave the overview
    TThvea(app());
    EXPECT_EQ(totalAt(5), "     125");   // 20 + 30 + 40 + 25 + 0 + 0 + 10
    EXPECT_EQ(overviewText(con(), 5, 29, 8), "     100");  // per federation
    EXPECT_EQ(overviewText(con(), 5, 38, 8), "      25");
    EXPECT_EQ(countAt(5), "       7");
    EXPECT_EQ(totalAt(9), "      65");
    EXPECT_EQ(countAt(9), "       2");
    EXPECT_EQ(overviewText(con(), 9, 75, 4), " 29%");  // 2 of 7
    EXPECT_EQ(totalAt(13), "      36");  // the net computed, not the 30.00 paid
    EXPECT_EQ(totalAt(14), "      23");  // 22.50
    EXPECT_EQ(totalAt(17), "       7");  // 6.50 commission
    EXPECT_EQ(totalAt(18), "       1");  // the card fee of the number put up, not sold
    EXPECT_EQ(countAt(18), "       1");
    EXPECT_EQ(countAt(17), "        ");
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(con().shown(), "Opbrengst is excl."),
                                            "sales/payouts/pictures/progress_totals"));
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_FALSE(vrk().fileLocked());
}

// Symptom: the document put 0 in the count column of the two net rows and the number sold in
// that of the commission, where the screen leaves them empty. Fix: those rows have no count.
TEST_F(ProgressTotals, DocumentHasTwoDecimalsSharesAndNoCountsOnNetAndCommissionRows) {
    sold(forty, "20261212");
    paid(forty, "20261212", "36.00");
    con().keysOnlyForWaits();
    con().keys({'W', Key::Enter, 'J'});
    acceptDocument();
    TThvea(app());
    const std::string doc = document("Verkoop Totaaloverzicht");
    EXPECT_THAT(doc, HasSubstr("Bruto bedrag"));
    for (const char* label : {"Netto bedrag", "Provisie", "Totaal" }) {
        const auto at = doc.find(std::string(label) + tab());
        ASSERT_NE(at, std::string::npos) << label;
    }
    EXPECT_THAT(doc, HasSubstr(tab() + "125.00" + tab() + "7" + app().rtf.rtf_eind));     // put up gross and count
    EXPECT_THAT(doc, HasSubstr(tab() + "112.50" + app().rtf.rtf_eind));                     // put up net, no count
    EXPECT_THAT(doc, HasSubstr(tab() + "4.00" + app().rtf.rtf_eind));                       // commission, no count
    EXPECT_THAT(doc, HasSubstr(tab() + "1.00" + tab() + "1" + app().rtf.rtf_eind));         // card fees and count
    EXPECT_THAT(doc, HasSubstr(line({"Hiervan uitbetaald", "100%", "100%"})));
    EXPECT_THAT(doc, HasSubstr(line({"Nog uit te betalen", "0%", "0%"})));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

class EmptyProgress : public showtest::ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        ASSERT_TRUE(openSalesTables(app()));
        app().show.mm_VrkPrijsProvisie = Rate::whole(10);
        ASSERT_TRUE(app().db.area(kCatArea).setOrder(kCatByCage).ok());
        TThRelatie(app(), 1);
    }
};

TEST_F(EmptyProgress, ShowsZeroEverywhereAHundredPercentPutUpOnTheScreenAndNoSharesInTheDocument) {
    con().keys({Key::Enter, 'J', testsupport::RecordingBackend::kWhenWaiting, Key::Esc});
    TThvea(app());
    for (int row : {5, 6, 9, 10, 13, 14, 17, 18, 19})
        for (int col : {29, 38, 47}) EXPECT_EQ(overviewText(con(), row, col, 8), "       0") << row << "," << col;
    EXPECT_EQ(overviewText(con(), 5, 75, 4), "100%");
    EXPECT_EQ(overviewText(con(), 9, 75, 4), "    ");

    // The document: no share of nothing.
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    con().keysOnlyForWaits();
    con().keys({'W', Key::Enter, 'J', Key::Enter, testsupport::RecordingBackend::kWhenWaiting, Key::Enter});
    TThvea(app());
    const std::string doc = testsupport::fileText(tekst + "T_Verkoop Totaaloverzicht.rtf");
    const std::string tab = app().rtf.rtf_tab;
    for (const char* row : {"Verkocht", "Hiervan uitbetaald", "Nog uit te betalen"})
        EXPECT_THAT(doc, HasSubstr(row + tab + "0%" + tab + "0%" + app().rtf.rtf_eind)) << row;
    EXPECT_THAT(doc, HasSubstr("Bruto bedrag" + tab + "0.00" + tab + "0.00" + tab + "0.00" + tab + "0" + app().rtf.rtf_eind));
}

// ---- totals per date, cash desk or animal group ------------------------------------------

class SoldTotals : public PayoutTest {
protected:
    void SetUp() override {
        PayoutTest::SetUp();
        sold(forty, "20261212", "1");
        paid(forty, "20261212", "36.00");
        sold(twentyFive, "20261212", "2");
        sold(zero, "20261213", "1");
        sold(zeroToo, "20261213", "2");
        sold(group, "20261214", "1");
        sold(putUp, "20261214", "1");
        sold(single, "20270101", "1");  // after the period
    }
    void choose(char order, const std::string& groups) {
        con().keys({order, Key::Enter, Key::Enter, Key::Enter});
        con().type(groups);
        con().keys({Key::Enter, 'J'});
    }
};

// Symptom: a number of 0.00 wrote no line of its own, its count went to the next line, and a
// section whose gross stayed 0 got no subtotal. Fix: each line holds its own key's numbers,
// and every section of two or more lines has its subtotal.
TEST_F(SoldTotals, PerDateEachKeyHasItsLineAndSectionsOfTwoLinesTheirSubtotal) {
    con().keysOnlyForWaits();
    choose('D', "01,03");
    acceptDocument();
    TThveb(app());
    const std::string doc = document("Verkoop Totaaloverzicht verkocht");
    EXPECT_THAT(doc, HasSubstr(line({"12-12-2026", "1", "Grote hoenders", "1", "36.00", "4.00", "40.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"12-12-2026", "2", "Dwerghoenders", "1", "22.50", "2.50", "25.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"", "Subtotaal", "2", "58.50", "6.50", "65.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"13-12-2026", "1", "Grote hoenders", "1", "0.00", "0.00", "0.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"13-12-2026", "2", "Grote hoenders", "1", "0.00", "0.00", "0.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"", "Subtotaal", "2", "0.00", "0.00", "0.00"})));
    // One line: no subtotal.
    EXPECT_THAT(doc, HasSubstr(line({"14-12-2026", "1", "Grote hoenders", "2", "36.00", "4.00", "40.00"})));
    EXPECT_THAT(doc, Not(HasSubstr(line({"", "Subtotaal", "2", "36.00", "4.00", "40.00"}))));
    EXPECT_THAT(doc, Not(HasSubstr("01-01-2027")));
    // The cash box: the sums of the lines; the card fee of the number sold; what the desk paid
    // is not to be paid any more.
    EXPECT_THAT(doc, HasSubstr(line({"Totaal", "6", "94.50", "10.50", "105.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"Verkoopkaarten op de show", "1.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"Totaal inkomsten op de show", "11.50"})));
    EXPECT_THAT(doc, HasSubstr(line({"Nog uit te betalen verkochte dieren", "58.50"})));
    EXPECT_THAT(doc, HasSubstr(line({"Totaal kasgeld verkoopkas", "70.00"})));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_EQ(vrk().orderCount(), 3);
}

// Symptom: the animal groups were tested as a piece of text, so "0103" also chose group 10.
// Fix: a list of more digits without commas is refused with a message; groups are whole codes.
TEST_F(SoldTotals, PerGroupAfterAGroupListWithoutCommasIsRefused) {
    con().keysOnlyForWaits();
    con().keys({'G', Key::Enter, Key::Enter, Key::Enter});
    con().type("0103");
    con().keys({Key::Enter, Key::Home, Key::CtrlY});  // refused; the field cleared
    con().type("03");
    con().keys({Key::Enter, 'J'});
    acceptDocument();
    TThveb(app());
    EXPECT_TRUE(con().showed("diergroepen van twee cijfers, gescheiden door komma's"));
    const std::string doc = document("Verkoop Totaaloverzicht verkocht");
    EXPECT_THAT(doc, HasSubstr(line({"Dwerghoenders", "1", "22.50", "2.50", "25.00"})));
    EXPECT_THAT(doc, Not(HasSubstr("Grote hoenders")));
    EXPECT_THAT(doc, HasSubstr(line({"Totaal", "1", "22.50", "2.50", "25.00"})));
}

// ---- the list of every number sold ------------------------------------------------------------------

// Symptom: the sums of a block with a gross of 0 were not set back, and the subtotals and the
// final total put the net under "Bruto" and the gross under "Totaal". Fix: every block starts
// from zero, and the totals stand under "Netto" and "Bruto" as on the lines.
TEST_F(SoldTotals, SoldNumbersListGivesEachBlockItsOwnSubtotal) {
    con().keysOnlyForWaits();
    choose('D', "01,03");
    acceptDocument();
    tthvec(app());
    const std::string doc = document("Verkoop Totaaloverzicht verkocht met specificatie");
    EXPECT_THAT(doc, HasSubstr(line({"12-12-2026", "1", "40", "", "", "Wyandotte", "", "", "Inschrijving", "36.00", "40.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"14-12-2026", "1", "43", "", "", "Wyandotte", "", "", "12-12-2026", "9.00", "10.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"14-12-2026", "1", "20", "21", "22", "Wyandotte", "", "", "Inschrijving", "27.00", "30.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"* Totaal Grote hoenders", "40.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"Subtotaal   Datum verkocht 12-12-2026", "58.50", "65.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"Subtotaal   Datum verkocht 13-12-2026", "0.00", "0.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"Subtotaal   Datum verkocht 14-12-2026", "36.00", "40.00"})));
    EXPECT_THAT(doc, HasSubstr(paragraphFormat({.tabs = {rightTab(13883), rightTab(14733)}}) + app().rtf.rtf_begin +
                               RTFOPMAAK("16JNNN") + line({"Totaal (aantal nummers: 6)", "94.50", "105.00"})));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(vrk().orderCount(), 3);
}

// As a word processor shows them: the totals per date and the progress document open whole.
TEST_F(SoldTotals, LibreOfficeOpensTheTotalsAndTheProgressDocuments) {
    con().keysOnlyForWaits();
    choose('K', "01,03");
    acceptDocument();
    TThveb(app());
    con().keys({'W', Key::Enter, 'J'});
    acceptDocument();
    TThvea(app());
    const auto docs = testsupport::readDocuments({path("Verkoop Totaaloverzicht verkocht"), path("Verkoop Totaaloverzicht")});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;
    EXPECT_THAT(docs[0].text, HasSubstr("Totaaloverzicht verkoop op kassa"));
    EXPECT_THAT(docs[0].text, HasSubstr("Totaal kasgeld verkoopkas"));
    EXPECT_THAT(docs[1].text, HasSubstr("Opbrengst is excl. bedragen inschrijfformulieren."));
    EXPECT_TRUE(docs[1].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
}

}  // namespace
}  // namespace zandor::payouttest
