// The menu "Overzichten BTW": reached from the finance menu, its tables open while it runs and
// closed however it is left, the entry chosen last proposed again.
#include <gtest/gtest.h>

#include "vat_fixture.hpp"

namespace zandor::testing {
namespace {

class VatMenu : public VatReportsTest {};

TEST_F(VatMenu, TheFinanceMenuLeadsToItAndEscOrEindeClosesEveryTable) {
    for (const int leave : {int{Key::Esc}, int{'0'}}) {
        con().forget();
        // "BTW-overzichten"; control list 3 left at its form; then Enter runs it again.
        con().keys({'7', '4', Key::Esc, Key::Enter, Key::Esc, leave, '0'});
        GRB(app());
        EXPECT_TRUE(con().showed("Overzichten BTW"));
        EXPECT_TRUE(con().showed("Deze controlelijst geeft de voorheffing weer geboekt op"));
        EXPECT_FALSE(con().showed("Berekening BTWbedrag"));
        EXPECT_FALSE(con().showed("nog niet beschikbaar"));
        for (const int area : {kInzArea, kRekArea, kMutArea}) EXPECT_FALSE(app().db.area(area).used()) << area;
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
}

}  // namespace
}  // namespace zandor::testing
