// The browses of the sales table: the views still for sale and all, the search among the
// cages sold together, and a change of a pay-out from its browse.
#include "sales/salebrowse.hpp"
#include "sales_fixture.hpp"

namespace zandor::salestest {
namespace {

using SaleBrowse = SalesTest;

TEST_F(SaleBrowse, StillForSaleHidesSoldNumbersAndAllShowsThem) {
    store(single, {{"VERKOCHT", "J"}, {"KASSA", "2"}, {"DATUM", "20261215"}});
    const struct {
        int choice;
        bool showsSold;
    } views[] = {{'1', false}, {'3', true}};
    for (const auto& v : views) {
        con().forget();
        // "Bladeren verkoop", the view, the search as proposed; Esc back to the menus.
        con().keys({'1', v.choice, Key::Enter, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
        TThvt(app());
        EXPECT_TRUE(con().showed("20     Wyandotte")) << char(v.choice);
        EXPECT_EQ(con().showed("12     Wyandotte"), v.showsSold) << char(v.choice);
        EXPECT_EQ(con().showed("Ja     2 15-12-26"), v.showsSold) << char(v.choice);
        EXPECT_TRUE(vrk().filterText().empty());
    }
}

TEST_F(SaleBrowse, CageAmongTheCoupledCagesFindsItsGroup) {
    const struct {
        const char* typed;
        std::uint32_t expected;
    } cases[] = {{"22", group}, {"21", group}, {"12", single}, {"99", single}, {"22A", single}};
    for (const auto& c : cases) {
        ASSERT_TRUE(vrk().setOrder(kVrkByCage).ok() && vrk().goTo(single).ok());
        con().type(c.typed);
        con().keys({Key::Enter});
        EXPECT_TRUE(TThvtaZoekInSamen(app())) << c.typed;
        EXPECT_EQ(vrk().recNo(), c.expected) << c.typed;
        EXPECT_TRUE(vrk().inOrder(kVrkByCage));
    }
    // A sold group is not found in the view of the numbers still for sale.
    store(group, {{"VERKOCHT", "J"}});
    vrk().setFilter({"!VRK->verkocht = ja", [](const WorkArea& a) { return a.text("VERKOCHT") != "J"; }});
    ASSERT_TRUE(vrk().goTo(single).ok());
    con().type("22");
    con().keys({Key::Enter});
    EXPECT_TRUE(TThvtaZoekInSamen(app()));
    EXPECT_EQ(vrk().recNo(), single);
    vrk().clearFilter();
}

TEST_F(SaleBrowse, EnterChangesThePayOutOfTheNumberFound) {
    store(group, {{"VERKOCHT", "J"}, {"KASBET", "J"}, {"KASDATUM", "20261215"}, {"KASBEDRAG", "27.00"}});
    // Cage order, search 20, Enter: the pay-out form starts at the amount.
    con().keys({'2'});
    con().type("20");
    con().keys({Key::Enter, Key::Enter});
    con().type("26");
    con().keys({Key::Enter, Key::Enter, 'J', Key::Esc, Key::Esc, Key::Esc});
    TThcbBrowse(app(), false);
    EXPECT_TRUE(con().showed("Wijzigen per kas uitbetaald"));
    EXPECT_EQ(sale(group, {"KASDATUM", "KASBEDRAG"}), "20261215|   26.00");
    EXPECT_TRUE(con().showed("Ja 15-12-26      27.00"));
}

}  // namespace
}  // namespace zandor::salestest
