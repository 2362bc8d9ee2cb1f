// The debit selection browse: N takes an item out of the run and J selects one through the
// item form, each stamping the fee record and moving to the next row; a fee record held by
// another workstation is told and left as it was; the row texts the returned-debit browse uses.
#include "../fees/feebrowse_fixture.hpp"
#include "finance/debits/debitscreens.hpp"

namespace zandor::testing {
namespace debit_browse {

class DebitBrowse : public FeeBrowseTest {
protected:
    void SetUp() override {
        FeeBrowseTest::SetUp();
        exhibitor("12", "Jansen, J.", {{"INCMACHT", "D"}, {"INCDATUM", "20260101"}, {"BGNR", "NL91ABNA0417164300"},
                                       {"BIC", "ABNANL2A"}, {"MANDAAT", "M-1"}});
        exhibitor("13", "de Vries, A.", {{"INCMACHT", "E"}, {"INCDATUM", "20260301"},
                                         {"BGNR", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}});
        selected_ = fee("12", {{"TOTAAL", "40.00"}, {"BEDRAG10", "25.00"}, {"BETAALD", "10.00"}, {"INCSTATUS", "S"},
                               {"INCBEDRAG", "5.00"}});
        open_ = fee("13", {{"TOTAAL", "20.00"}});
    }
    std::string item(std::uint32_t recno) {
        const WorkArea& fin = feeRecord(app(), recno);
        return AllTrim(fin.text("INCSTATUS")) + "|" + AllTrim(fin.text("INCBEDRAG"));
    }
    std::string stamp(std::uint32_t recno) { return feeRecord(app(), recno).text("CHECK"); }
    std::uint32_t selected_ = 0;
    std::uint32_t open_ = 0;
};

// Order 1, the search window on the first item; N on it, then J on the next (the item form:
// collect, the open amount, PgDn, the one-off identifier made, confirmed); Esc, Esc, Einde.
TEST_F(DebitBrowse, JAndNChangeTheItemAndStampIt) {
    const std::string before = stamp(selected_);
    con().keys({'1', Key::Enter, 'N', 'J'});
    con().type("J");
    con().keys({Key::Enter, Key::PgDn, Key::Enter});
    con().type("J");
    con().keys({Key::Esc, Key::Esc, '0'});
    GRBacab(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(item(selected_), "|0.00");
    EXPECT_NE(stamp(selected_), before);
    EXPECT_EQ(item(open_), "S|20.00");
    EXPECT_NE(stamp(open_), before);
    EXPECT_TRUE(con().showed("Mandaat voor eenmalige incasso is automatisch ingevuld."));
    EXPECT_TRUE(con().showed("J=Selecteren  N=Niet selecteren+incassobedrag op nul zetten"));
    EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
}

TEST_F(DebitBrowse, ItemHeldByAnotherWorkstationIsToldAndKept) {
    auto other = another();
    openFeeBrowseTables(other->app);
    WorkArea& theirs = other->app.db.area(kFinArea);
    ASSERT_TRUE(theirs.goTo(selected_).ok() && theirs.lockRecord(selected_, 0).ok());
    con().keys({'1', Key::Enter, 'N', Key::Enter, Key::Esc, Key::Esc, '0'});
    GRBacab(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("is niet opgeslagen in het bestand"));
    EXPECT_EQ(item(selected_), "S|5.00");
}

TEST_F(DebitBrowse, RowTextsInEachMode) {
    WorkArea& fin = feeRecord(app(), selected_);
    EXPECT_EQ(GRBacabRegelInBrowse(fin, 1), "     15.00     25.00     40.00     30.00      5.00Doo");
    EXPECT_EQ(GRBacabRegelInBrowse(fin, 3),
              "Ja 12    Jansen, J.                5.00 Doorlop  01-01-26 NL91 ABNA 0417 1643 00");
    EXPECT_EQ(GRBacabRegelInBrowse(fin, 14).substr(0, 37), "STOR 12    Jansen, J.           Door ");
    EXPECT_EQ(GRBacabRegelInBrowse(fin, 2), "");
    WorkArea& other = feeRecord(app(), open_);
    EXPECT_EQ(GRBacabRegelInBrowse(other, 4),
              "-  13    de Vries, A.         Eenmalig 01-03-26 DE89370400440532013000 COBADEFFX");
}

// Screen type 2: the list and the pane of the item under the cursor, cut at 34 characters.
TEST_F(DebitBrowse, DetailPaneShowsTheItem) {
    con().keys({'1', Key::Enter, Key::F10});
    try {
        GRBacab(app());
        ADD_FAILURE() << "the browse ended before its keys ran out";
    } catch (const ScriptExhausted&) {
    }
    for (const char* line : {"Ja 12    Jansen, J.", "Inschrijfgeld.....:     15.00", "Openstaand bedrag.:     30.00",
                             "Te incasseren.....:      5.00", "Machtiging........: Doorlopend",
                             "Datum.............: 01-01-26", "Banknummer........: NL91 ABNA 0417"}) {
        EXPECT_TRUE(con().showed(line)) << line;
    }
    EXPECT_FALSE(con().showed("Banknummer........: NL91 ABNA 0417 1"));
}

}  // namespace debit_browse
}  // namespace zandor::testing
