// The booking menu, the daybook and search-mode choice before entry, the test report's daybook
// menu with its checks, and the information screen over all daybooks.
#include "bookingrules_fixture.hpp"

namespace zandor::testing {
namespace {

// Each test fills the show's tables, queues the keys, runs one screen and then checks what it
// showed. The keys have to be queued before the call, because the screen reads them while it runs.
// Both helpers close the tables again, so that the screen's own opening is part of the test.
class BookingMenu : public BookingRulesTest {
protected:
    // The codes restart at 00001 on each call, so a second call raises the number of records but
    // repeats codes; the search-mode test depends on the number alone.
    void feeRecords(int n) {
        ASSERT_TRUE(openShowTable(app(), kFinArea, false, 0).ok());
        for (int i = 1; i <= n; ++i) testsupport::appendRecord(app(), kFinArea, {{"INZCD", StrZero(i, 5)}});
        DBCLOSEALL(app());
    }
    // The account must exist already, as the contra accounts do after SetUp. The amount must be
    // text that Money::parse accepts, since its result is dereferenced at once.
    void setBeginBalance(const std::string& account, const char* amount) {
        ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
        WorkArea& rek = app().db.area(kRekArea);
        ASSERT_TRUE(rek.seek(account));
        ASSERT_TRUE(rek.lockRecord(rek.recNo()).ok());
        ASSERT_TRUE(rek.putMoney("BEDRAGLJ", *Money::parse(amount)).ok());
        ASSERT_TRUE(rek.unlock().ok());
        DBCLOSEALL(app());
    }
};

TEST_F(BookingMenu, TheSearchModeStartsByTheNumberOfFeeRecordsAndModeOneNeedsSome) {
    struct Case {
        int records;
        const char* typed;  // the search-mode keys after the daybook
        const char* told;
        bool entered;       // the entry form ran
    };
    const Case cases[] = {
        {0, "1", "Geen inschrijfgelden aanwezig, kies 2!", false},
        {4, "\r", nullptr, true},  // starts as 3: Enter takes it
        {5, "\r", "Nauwelijks inschrijfgelden aanwezig. Keuze 2 is beter.", true},  // starts as 1
        {9, "1", "Nauwelijks inschrijfgelden aanwezig. Keuze 2 is beter.", true},
    };
    int had = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        // Records stay in the table between cases, so just the difference is added: 0, 4, 1 and 4
        // more give 0, 4, 5 and 9. The cases must therefore stand in rising order.
        feeRecords(c.records - had);
        had = c.records;
        ASSERT_TRUE(OpenGRBb(app()));
        con().forget();
        con().type("1");  // daybook 1
        if (std::string(c.typed) == "\r") con().keys({Key::Enter});
        else con().type(c.typed);
        if (c.told) con().keys({Key::Enter});
        if (!c.entered) con().keys({Key::Esc});  // out of the search-mode menu: back to the booking menu
        if (c.entered) con().keys({Key::Esc, Key::Esc});  // out of the entry form, then the daybook menu left
        // An exception becomes a failure of this case, under its record count, and the later cases
        // still run.
        try {
            GRBba(app());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(con().pendingKeys(), 0u);
        if (c.told) {
            EXPECT_TRUE(con().showed(c.told));
        }
        EXPECT_EQ(app().session.nMKHistorieAantal, 0);
        DBCLOSEALL(app());
    }
}

TEST_F(BookingMenu, TheBookingMenuOpensItsTablesAndClosesThemWhenLeft) {
    con().keys({Key::Esc});
    GRBb(app(), {});
    EXPECT_TRUE(con().showed("Inboeken te ontvangen inschrijfgeld"));
    EXPECT_TRUE(con().showed("Informatie onverwerkte boekingen"));
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), int(kMutArea)}) EXPECT_FALSE(app().db.area(n).used()) << n;
}

TEST_F(BookingMenu, TheTestReportChecksTheChosenDaybook) {
    fill(booking::daybookArea(3), {{{"BEDRAG", "10.00"}, {"JOURNAAL", "3"}}});
    fill(booking::daybookArea(9), {{{"BEDRAG", "-10.00"}, {"JOURNAAL", "9"}}});
    // Daybook 9 ends at 10.01 - 10.00 = 0.01 and is refused as a memorial daybook. Daybook 3 ends
    // at 10.00, which is no obstacle for a cash or bank daybook, so its report runs.
    setBeginBalance("1090", "10.01");
    struct Case {
        const char* digit;
        const char* told;
    };
    const Case cases[] = {
        {"9", "loopt niet op nul"},
        {"2", "Dit dagboek bevat geen boekingen!"},
        {"3", "verslag van dagboek 3"},
    };
    ASSERT_TRUE(OpenGRBb(app()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        con().forget();
        con().type(c.digit);
        con().keys({Key::Enter, Key::Esc});
        // The callback stands in for the report: the chosen daybook must be open while it runs and
        // closed again once the menu returns.
        GRBbc(app(), [](App& a, int d) {
            EXPECT_TRUE(a.db.area(booking::daybookArea(d)).used());
            MEDEDELING(a, Comes::everyTime, "verslag van dagboek " + std::to_string(d));
        });
        EXPECT_TRUE(con().showed(c.told));
        EXPECT_TRUE(con().showed("1 regels"));  // the line counts in the menu
        EXPECT_FALSE(app().db.area(booking::daybookArea(3)).used());
    }
}

TEST_F(BookingMenu, TheInformationScreenShowsEveryDaybookAndTheTotals) {
    fill(booking::daybookArea(1), {{{"BEDRAG", "10.40"}, {"DATUM", "20261102"}, {"JOURNAAL", "1"}},
                                   {{"BEDRAG", "-2.00"}, {"DATUM", "20261105"}, {"JOURNAAL", "1"}},
                                   {{"BEDRAG", "1.00"}, {"JOURNAAL", "1"}}});
    setBeginBalance("1010", "100.00");
    ASSERT_TRUE(OpenGRBb(app()));
    con().keys({Key::Enter});
    GRBbe(app());
    EXPECT_EQ(con().row(5), "Dagboek                        Beginsaldo  Mutaties    Eindsaldo Regels Datum   ");
    // The mutations are 10.40 - 2.00 + 1.00 = 9.40, shown as 9 without cents, while the end
    // balance keeps them: 109.40. The line without a date counts as a line but not for the date.
    EXPECT_EQ(con().row(8).substr(30), "        100         9       109.40      3 05-11-26");
    EXPECT_EQ(con().row(18).substr(30), "        100         9       109.40      3         ");
    EXPECT_EQ(con().row(21).substr(0, 56), "Datum betreft de hoogste datum ingevuld bij een boeking.");
}

}  // namespace
}  // namespace zandor::testing
