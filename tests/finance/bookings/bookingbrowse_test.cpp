// The browse of the booking lines not yet posted: Del deletes a line and takes its amount out
// of the exhibitor's `onverwerk`, the undo puts both back; a missing or held fee record stops
// the change and is told; the daybook that cannot be browsed is told; the search window finds
// lines by the key of the order; a memorial daybook that does not come to zero is not left.
#include "finance/bookings/bookingbrowse.hpp"
#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "finance/finance_fixture.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace booking_browse {

// Show A with its tables, INZ, FIN, REK and MUT open shared as the booking menu opens them,
// exhibitor 123 with a fee record, and the contra accounts of the daybooks.
class BookingBrowse : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        accounts({{"1020", "Bank", "B"}, {"1080", "Memoriaal", "B"}, {"1100", "Debiteuren", "B"},
                  {"0800", "Kapitaal", "B"}});
        fill(kInzArea, {{{"INZCD", "  123"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                         {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}, {"JEUGD", "J"}}});
        openTables(app());
        fee_ = testsupport::appendRecord(app(), kFinArea, {{"INZCD", "  123"}, {"NAAM", "Jansen"}, {"ONVERWERK", "25.00"}});
        app().user.m_BladerschermType = 1;
    }
    void TearDown() override {
        FinanceTest::TearDown();
        DBCLOSEALL(app());
    }
    static void openTables(App& on) {
        for (int n : {kInzArea, kFinArea, kRekArea, kMutArea}) ASSERT_TRUE(openShowTable(on, n, false, 0).ok()) << n;
    }
    // A line in daybook d: account, exhibitor code as stored, amount, voucher, date (yyyymmdd).
    std::uint32_t line(int d, const std::string& account, const std::string& code, const std::string& amount,
                       const std::string& voucher = "001", const std::string& date = "20260310") {
        const int n = booking::daybookArea(d);
        EXPECT_TRUE(openShowTable(app(), n, false, 0, -1, "DAGBOEK").ok());
        const std::uint32_t recno = testsupport::appendRecord(
            app(), n,
            {{"DATUM", date}, {"REKNR", account}, {"OMSCHR", "Regel " + voucher}, {"BEDRAG", amount},
             {"INZCD", code}, {"JOURNAAL", std::to_string(d)}, {"STUKNR", voucher}});
        EXPECT_TRUE(app().db.closeArea(n).ok());
        return recno;
    }
    // Daybook d open for the browse, on record `recno`.
    WorkArea& openDaybook(int d, std::uint32_t recno) {
        EXPECT_TRUE(booking::openDaybookSession(app(), d, session_));
        ShowDeleted showDeleted(app().db);
        EXPECT_TRUE(session_.area->goTo(recno).ok());
        return *session_.area;
    }
    void closeDaybook() { booking::closeDaybookSession(app(), session_); }
    Money onverwerk() {
        WorkArea& fin = app().db.area(kFinArea);
        EXPECT_TRUE(fin.goTo(fee_).ok());
        return fin.money("ONVERWERK");
    }
    std::uint32_t fee_ = 0;
    booking::DaybookSession session_;
};

// Delete, then undo: `onverwerk` follows the line, and so does the daybook's mutation total.
TEST_F(BookingBrowse, DeleteAndUndoKeepOnverwerkWithTheLine) {
    struct Case {
        int daybook;
        const char* account;
        const char* code;
        const char* amount;
        Money afterDelete;
    };
    const Case cases[] = {
        {2, "1100", "  123", "25.00", Money()},               // cash or bank: a receipt
        {8, "1100", "  123", "-25.00", Money()},              // memorial: a credit
        {2, "1100", "     ", "25.00", Money::euros(25)},      // no exhibitor: FIN untouched
        {8, "0800", "  123", "-25.00", Money::euros(25)},     // another account: FIN untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " in daybook " + std::to_string(c.daybook));
        const std::uint32_t recno = line(c.daybook, c.account, c.code, c.amount);
        WorkArea& daybook = openDaybook(c.daybook, recno);
        const Money total = session_.counters.mutations;
        con().type("J");
        EXPECT_TRUE(GRBbbDelete(app(), *session_.area, session_.counters));
        EXPECT_TRUE(daybook.deleted());
        EXPECT_EQ(onverwerk(), c.afterDelete);
        EXPECT_EQ(session_.counters.mutations, total - Money::cents(std::llround(Val(c.amount) * 100)));
        EXPECT_NE(daybook.text("CHECK"), std::string(4, '\x01'));

        con().type("J");
        EXPECT_TRUE(GRBbbDelete(app(), *session_.area, session_.counters));
        EXPECT_FALSE(daybook.deleted());
        EXPECT_EQ(onverwerk(), Money::euros(25));
        EXPECT_EQ(session_.counters.mutations, total);
        closeDaybook();
    }
}

TEST_F(BookingBrowse, NoToTheQuestionChangesNothing) {
    const std::uint32_t recno = line(2, "1100", "  123", "25.00");
    WorkArea& daybook = openDaybook(2, recno);
    con().type("N");
    EXPECT_FALSE(GRBbbDelete(app(), *session_.area, session_.counters));
    EXPECT_FALSE(daybook.deleted());
    EXPECT_EQ(onverwerk(), Money::euros(25));
}

TEST_F(BookingBrowse, ExhibitorWithoutFeeRecordKeepsTheLine) {
    const std::uint32_t recno = line(2, "1100", "  456", "10.00");
    WorkArea& daybook = openDaybook(2, recno);
    con().type("J");
    con().keys({Key::Enter});
    EXPECT_FALSE(GRBbbDelete(app(), *session_.area, session_.counters));
    EXPECT_TRUE(con().showed("Inzender   456 niet gevonden in inschrijfgelden!"));
    EXPECT_FALSE(daybook.deleted());
    EXPECT_EQ(session_.counters.mutations, Money::euros(10));
}

// The fee record held by another workstation: told, naming the table; neither record changes.
TEST_F(BookingBrowse, FeeRecordHeldElsewhereIsToldAndNothingChanges) {
    const std::uint32_t recno = line(2, "1100", "  123", "25.00");
    auto other = another();
    openTables(other->app);
    WorkArea& theirs = other->app.db.area(kFinArea);
    ASSERT_TRUE(theirs.goTo(fee_).ok() && theirs.lockRecord(fee_, 0).ok());
    WorkArea& daybook = openDaybook(2, recno);
    con().type("J");
    con().keys({Key::Enter});
    EXPECT_FALSE(GRBbbDelete(app(), *session_.area, session_.counters));
    EXPECT_TRUE(con().showedTogether("is niet opgeslagen in het", "bestand Inschrijfgelden"));
    EXPECT_FALSE(daybook.deleted());
    ASSERT_TRUE(theirs.unlock().ok());
    EXPECT_EQ(onverwerk(), Money::euros(25));
    DBCLOSEALL(other->app);
}

// The daybooks that cannot be browsed: the message, and back to a menu.
TEST_F(BookingBrowse, DaybookThatCannotBeBrowsedIsTold) {
    const std::uint32_t gone = line(2, "0800", "", "5.00");
    {
        WorkArea& daybook = openDaybook(2, gone);
        ASSERT_TRUE(daybook.lockRecord(gone).ok() && daybook.deleteRecord().ok() && daybook.unlock().ok());
        closeDaybook();
    }
    con().keys({'2', '3'});  // daybook 2, without automatic search
    con().keys({Key::Enter, 'E'});
    GRBbb(app());
    EXPECT_TRUE(con().showed("Geen mutaties aanwezig!"));

    con().keys({'4', '3', Key::Enter});  // daybook 4: its account 1040 is missing
    GRBbb(app());
    EXPECT_TRUE(con().showed("Grootboekrekening 1040 is niet aanwezig. Deze eerst aanmaken!"));
}

TEST_F(BookingBrowse, SearchModeWithoutFeeRecordsIsRefused) {
    ASSERT_TRUE(app().db.closeArea(kFinArea).ok());
    ASSERT_TRUE(openShowTable(app(), kFinArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kFinArea).zap().ok());
    con().keys({'2', '1', Key::Enter, '0'});
    GRBbb(app());
    EXPECT_TRUE(con().showed("Geen inschrijfgelden aanwezig, kies 2!"));
}

// The search window by order: what is typed becomes the key of the order; a key no line has
// leaves the browse on the last line of the order.
TEST_F(BookingBrowse, SearchWindowFindsByTheKeyOfTheOrder) {
    line(2, "1100", "  123", "25.00", "007", "20260301");
    line(2, "0800", "", "-5.00", "012", "20260315");
    line(2, "1020", "", "7.50", "020", "20260320");
    WorkArea& daybook = openDaybook(2, 1);
    struct Case {
        OrderName order;
        const char* typed;
        const char* voucher;
        bool told = false;  // a voucher number no line has is told
    };
    const Case cases[] = {
        {kDaybookByAccount, "800", "012"},  {kDaybookByVoucher, "7", "007"},  {kDaybookByExhibitor, "123", "007"},
        {kDaybookByDate, "150326", "012"}, {kDaybookByDate, "010126", "020"},  // no line that day: the last line
        {kDaybookByVoucher, "999", "020", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        con().forget();
        ASSERT_TRUE(daybook.setOrder(c.order).ok());
        ASSERT_TRUE(daybook.goTop().ok());
        con().keys({Key::CtrlY});
        con().type(c.typed);
        con().keys({Key::Enter});
        if (c.told) con().keys({Key::Enter});
        EXPECT_TRUE(GRBbbZoekGet(app(), daybook));
        EXPECT_EQ(daybook.text("STUKNR"), c.voucher);
        EXPECT_EQ(con().showed("is niet gevonden."), c.told);
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
    con().keys({Key::Esc});
    EXPECT_FALSE(GRBbbZoekGet(app(), daybook));
}

// The column sets and the list line of a line on 1100, REK and INZ related.
TEST_F(BookingBrowse, RowTexts) {
    line(2, "1100", "  123", "1234.50", "007", "20260301");
    WorkArea& daybook = openDaybook(2, 1);
    EXPECT_EQ(bookingListLine(daybook), "01-03-26 1100      1235 Regel 007" + Space(6));
    EXPECT_EQ(RTrim(bookingColumnSet(app(), daybook, 1)),
              "007 01-03-26 1100 Regel 007" + Space(16) + "       1234.50 Debiteuren");
    EXPECT_EQ(RTrim(bookingColumnSet(app(), daybook, 2)),
              "007 01-03-26 1100 Regel 007" + Space(16) + "       1234.50 123  Jansen, J.");
    EXPECT_EQ(bookingColumnHeading(1).find("Bedrag"), 51u);
}

// A memorial daybook that does not come to zero: Esc in the search window tells it and the
// window comes back; once the line that unbalanced it is gone, Esc leaves.
TEST_F(BookingBrowse, UnbalancedMemorialIsNotLeft) {
    line(8, "0800", "", "-5.00");
    con().keys({'8', '3', '1', Key::Esc, Key::Enter});  // daybook 8, order 1; Esc: the message
    con().keys({Key::Enter, Key::Del});                  // the search window again; Del on the line
    con().type("J");
    con().keys({Key::Esc, Key::Esc, '0', 'E'});          // leaves: the daybook comes to zero
    GRBbb(app());
    EXPECT_TRUE(con().showed("In een memoriaal moet het totaal van de boekingen eerst op nul lopen!"));
}

// Screen type 2: the list beside the detail pane of the line under the cursor (the search
// window's date finds no line, so the browse starts on the last line of the date order).
TEST_F(BookingBrowse, ListAndDetailPane) {
    app().user.m_BladerschermType = 2;
    line(2, "0800", "", "-5.00", "003", "20260301");
    const std::uint32_t recno = line(2, "1100", "  123", "121.00", "004", "20260302");
    {
        WorkArea& daybook = openDaybook(2, recno);
        ASSERT_TRUE(daybook.lockRecord(recno).ok());
        ASSERT_TRUE(daybook.putText("BTWCD", "1").ok() && daybook.putNumber("BTWBEDRAG", 21).ok() &&
                    daybook.putText("CHECK", STAMP(app())).ok());
        ASSERT_TRUE(daybook.unlock().ok());
        closeDaybook();
    }
    con().keys({'2', '3', '1', Key::Enter});
    try {
        GRBbb(app());
        ADD_FAILURE() << "the browse ended before its keys ran out";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "finance/bookings/pictures/booking_browse_pane"));
}

// The hints of the two modes: from the booking menu Enter changes and Ins adds; over the entry
// form neither, while Del still deletes.
TEST_F(BookingBrowse, HintsOfTheTwoModes) {
    const std::uint32_t recno = line(2, "0800", "", "-5.00");
    openDaybook(2, recno);
    con().keys({'1', Key::Enter, Key::Esc, Key::Esc, '0'});
    GRBbbBrowse(app(), *session_.area, session_.counters, BookingBrowseMode::wijzigen);
    EXPECT_TRUE(con().showed("ENTER=Wijzigen  DEL=Verwijderen  F10=Schermtype (2)"));
    EXPECT_TRUE(con().showed("Insert=Toevoegen nieuwe boeking"));

    con().forget();
    con().keys({'1', Key::Enter, Key::Del});
    con().type("J");
    con().keys({Key::Esc, Key::Esc});
    GRBbbBrowse(app(), *session_.area, session_.counters, BookingBrowseMode::invoeren);
    EXPECT_TRUE(con().showed("/zoeken  DEL=Verwijderen  F10=Schermtype (2)"));
    EXPECT_FALSE(con().showed("Insert=Toevoegen"));
    {
        ShowDeleted showDeleted(app().db);
        ASSERT_TRUE(session_.area->goTo(recno).ok());
        EXPECT_TRUE(session_.area->deleted());
    }
    EXPECT_TRUE(session_.area->inOrder(kDaybookByDate));
    closeDaybook();
}

// Screen type 1: the exhibitor order starts with the column set of the exhibitor, the other
// orders with the set of the account.
TEST_F(BookingBrowse, StartColumnSetByOrder) {
    const std::uint32_t recno = line(2, "1100", "  123", "25.00");
    openDaybook(2, recno);
    const std::pair<int, const char*> cases[] = {{'1', "Bedrag Grootboekrekening"}, {'2', "Bedrag Grootboekrekening"},
                                                 {'3', "Bedrag Grootboekrekening"}, {'4', "Bedrag Inzender"}};
    for (const auto& [key, heading] : cases) {
        SCOPED_TRACE(heading);
        con().forget();
        con().keys({key, Key::Enter, Key::Esc, Key::Esc, '0'});
        GRBbbBrowse(app(), *session_.area, session_.counters, BookingBrowseMode::wijzigen);
        EXPECT_TRUE(con().showedTogether(heading, "Jansen, J.") || con().showedTogether(heading, "Debiteuren"));
        EXPECT_FALSE(con().showed(key == '4' ? "Bedrag Grootboekrekening" : "Bedrag Inzender"));
    }
    closeDaybook();
}

// Over the entry form the browse looks lines up: Enter moves down and Ins adds nothing.
TEST_F(BookingBrowse, OverTheEntryFormEnterAndInsChangeNothing) {
    line(2, "0800", "", "-5.00", "001");
    const std::uint32_t recno = line(2, "0800", "", "-7.00", "002");
    openDaybook(2, recno);
    con().keys({'1', Key::Enter, Key::Enter, Key::Ins, Key::Esc, Key::Esc});
    GRBbbBrowse(app(), *session_.area, session_.counters, BookingBrowseMode::invoeren);
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(con().showed("Wijzigen"));
    EXPECT_EQ(session_.area->lastRec(), 2u);
    closeDaybook();
}

}  // namespace booking_browse
}  // namespace zandor::testing
