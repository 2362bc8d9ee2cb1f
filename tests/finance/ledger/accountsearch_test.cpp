// The search window of the account browsers: each order sought with the value typed, short
// numbers zero-filled, first letters as a prefix; Esc leaves the pointer where it was.
#include "ledger_fixture.hpp"

namespace zandor::testing {
namespace account_search {

class AccountSearch : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        smallChart();
        ledgerAccounts({{{"REKNR", "0800"}, {"NAAM", "Eigen vermogen"}, {"BR", "B"}, {"RUBRIEK", "170"}, {"DC", "C"}}});
        openChart();
    }
    // Searches in `order` from the first account; the account the pointer is left on.
    std::string search(OrderName order, std::string_view typed, bool& result) {
        WorkArea& rek = app().db.area(kRekArea);
        EXPECT_TRUE(rek.setOrder(order).ok());
        EXPECT_TRUE(rek.goTop().ok());
        con().type(typed);
        con().keys({Key::Enter});
        result = GRBfabZoekGet(app(), rek);
        EXPECT_TRUE(rek.inOrder(order));
        return rek.eof() ? "eof" : rek.text("REKNR");
    }
};

TEST_F(AccountSearch, EachOrderFindsTheAccountTyped) {
    struct Case {
        OrderName order;
        const char* typed;
        const char* account;
    } cases[] = {
        {kRekByNumber, "1940", "1940"},
        {kRekByNumber, "800", "0800"},
        {kRekByNumber, "9000", "4100"},  // past the last: the last account
        {kRekByName, "Dru", "4100"},
        {kRekByName, "Huur", "4000"},
        {kRekByGroup, "170", "0800"},
        {kRekByGroup, "10", "1000"},  // group 010
        {kRekByGroup, "400", "4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool result = false;
        EXPECT_EQ(search(c.order, c.typed, result), c.account);
        EXPECT_TRUE(result);
    }
}

TEST_F(AccountSearch, EscLeavesThePointerWhereItWasAndTheRowsClear) {
    WorkArea& rek = app().db.area(kRekArea);
    ASSERT_TRUE(rek.goTo(3).ok());
    con().keys({Key::Esc});
    EXPECT_FALSE(GRBfabZoekGet(app(), rek));
    EXPECT_EQ(rek.recNo(), 3u);
    EXPECT_TRUE(con().showed("Rekeningnummer"));
    EXPECT_EQ(AllTrim(con().row(23)), "Esc=Afbreken");
    EXPECT_EQ(AllTrim(con().row(24)), "");
}

TEST_F(AccountSearch, TheGroupOrderOffersThePickListOfGroups) {
    WorkArea& rek = app().db.area(kRekArea);
    ASSERT_TRUE(rek.setOrder(kRekByGroup).ok());
    ASSERT_TRUE(rek.goTop().ok());
    // F6: the groups by code, on 010; Down to 170, Enter takes it; Enter searches.
    con().keys({Key::F6, Key::Down, Key::Enter, Key::Enter});
    EXPECT_TRUE(GRBfabZoekGet(app(), rek));
    EXPECT_TRUE(con().showed("F4/F6=Zoeken"));
    EXPECT_EQ(rek.text("RUBRIEK"), "170");
}

}  // namespace account_search
}  // namespace zandor::testing
