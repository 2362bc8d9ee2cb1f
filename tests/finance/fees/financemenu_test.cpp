// The finance menu's gate at every choice, the fee menus opening and closing the branch's
// tables, and the VAT share of an amount.
#include "fee_fixture.hpp"

namespace zandor::testing {
namespace {

class FinanceMenu : public FeeTest {};

// Twice "Boeken": the gate at each choice (users 5 and 8, with and without the choice that
// opens finance to every user).
TEST_F(FinanceMenu, EveryChoicePassesTheGate) {
    struct Case {
        int user;
        bool openToAll;
        const char* password;  // asked at each choice; nullptr: not asked
        bool refused;
    } cases[] = {
        {5, false, nullptr, true},
        {5, true, nullptr, false},
        {8, false, "acht", false},
        {8, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user) + (c.openToAll ? " open" : " closed"));
        ASSERT_TRUE(setFinanceRights(app(), !c.openToAll));
        becomeUser(c.user);
        con().forget();
        for (int choice = 0; choice < (c.refused ? 1 : 2); ++choice) {
            con().type("2");
            if (c.password) password(c.password);
            con().keys({c.refused ? Key::Enter : Key::Esc});  // the refusal, or out of the booking menu
        }
        if (!c.refused) con().keys({Key::Esc});
        GRB(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_EQ(con().showed("U bent niet bevoegd voor dit onderdeel"), c.refused);
        EXPECT_EQ(app().session.nMKHistorieAantal, 0);
    }
}

// Down to the fee form and back: every table the branch opened is closed again.
TEST_F(FinanceMenu, FeeMenusOpenTheTablesAndCloseThemWhenLeft) {
    ASSERT_TRUE(setFinanceRights(app(), false));
    con().type("112");
    con().keys({Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    GRB(app());
    EXPECT_TRUE(con().showed("Code van de inzender"));
    for (int area : {kInzArea, kSpcArea, kMeewArea, kFinArea, kMutArea}) EXPECT_FALSE(app().db.area(area).used()) << area;
}

TEST_F(FinanceMenu, TableHeldByAnotherKeepsTheFeeMenuClosed) {
    ASSERT_TRUE(setFinanceRights(app(), false));
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kMutArea, true, 0).ok());
    con().type("1");
    con().keys({Key::Enter, Key::Esc});  // the table in use; the finance menu again
    GRB(app());
    EXPECT_FALSE(con().showed("Contributies"));
    for (int area : {kInzArea, kFinArea, kMutArea}) EXPECT_FALSE(app().db.area(area).used()) << area;
}

class VatShare : public FinanceTest {};

TEST_F(VatShare, HalfACentAwayFromZeroAtTheCodesOwnRate) {
    struct Case {
        const char* code;
        const char* amount;
        const char* rates[3];  // mm_btw1 .. mm_btw3
        const char* share;
    } cases[] = {
        {"4", "121.00", {"21", "9", "0"}, "21.00"},
        {"2", "109.00", {"21", "9", "0"}, "9.00"},
        {"1", "-121.00", {"21", "9", "0"}, "-21.00"},
        {"5", "10.00", {"21", "9", "0"}, "0.83"},     // 0.8257
        {"3", "0.03", {"0", "0", "100"}, "0.02"},     // 0.015: half away from zero
        {"6", "-0.03", {"0", "0", "100"}, "-0.02"},
        {"1", "100.00", {"5.5", "0", "0"}, "5.21"},   // 5.2133
        {" ", "121.00", {"21", "9", "0"}, "0.00"},
        {"7", "121.00", {"21", "9", "21"}, "0.00"},
        {"1", "0.00", {"21", "9", "0"}, "0.00"},
        {"6", "100.00", {"21", "9", "0"}, "0.00"},    // a code only ever uses its own rate
    };
    for (const Case& c : cases) {
        app().show.mm_btw1 = *Rate::parse(c.rates[0]);
        app().show.mm_btw2 = *Rate::parse(c.rates[1]);
        app().show.mm_btw3 = *Rate::parse(c.rates[2]);
        EXPECT_EQ(BtwBerekenen(app(), c.code, *Money::parse(c.amount)).toString(), c.share) << c.code << " " << c.amount;
    }
}

}  // namespace
}  // namespace zandor::testing
