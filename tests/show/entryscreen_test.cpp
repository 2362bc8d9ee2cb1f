// The entry screen driven by keys: the exhibitor panel, a row typed and saved, the checks on
// screen, the key actions of the row.
#include "platform/text/cp850.hpp"
#include "platform/zandor/users.hpp"
#include "show/entryinput.hpp"
#include "show/entryrow.hpp"
#include "entry_fixture.hpp"

namespace zandor::showtest {
namespace {

class EntryScreenTest : public EntryTest {
protected:
    // The exhibitor panel (short variant): code, consent, no follow-up screens, confirmed.
    void chooseExhibitor(const std::string& code, const std::string& consent = "N") {
        enter(code);
        enter(consent);
        enter("N");
        enter("N");
        one().keys({'J'});
    }
    // A row of group 03 typed field by field up to the price.
    void typeRow(const std::string& breed, const std::string& colour, const std::string& mark,
                 const std::string& forSale = "N", const std::string& price = "") {
        enter("10");
        enter("3");
        enter(breed);
        enter("");
        enter(colour);
        enter("5");
        enter(mark);
        enter(forSale);
        if (forSale == "J") enter(price);
    }
    std::vector<std::string> entries() {
        return rows(kCatArea, {"INZCD", "SUBSHOWCD", "RASCD", "KLEURCD", "KLASCD", "MERK", "KOOP", "PRYS", "NUMMER"});
    }
};

TEST_F(EntryScreenTest, RowTypedAndSavedIsStoredWithCountersAndSalesRecord) {
    chooseExhibitor("1", "J");
    typeRow("12", "12", "NL-1", "J", "25");
    one().keys({'J'});      // "Zijn de ingevoerde gegevens juist"
    one().keys({Key::Esc});  // leave on the next row
    TTba(app());
    EXPECT_EQ(entries(), std::vector<std::string>{"    1|10|03  12|03  12|03 5|NL-1           |J|  25.00|!!!\""});
    EXPECT_EQ(field(kInzArea, 1, "AANTAL"), "   1");
    EXPECT_EQ(field(kInzArea, 1, "INVOER3"), "   1");
    EXPECT_EQ(field(kInzArea, 1, "AVG_TT"), "J");
    EXPECT_EQ(field(kCatArea, 1, "CHECK"), STAMP(app()));
    EXPECT_EQ(rows(kVrkArea, {"SAMEN", "SAMEN1", "INZCD"}), std::vector<std::string>{"!!!\"|!!!\"|    1"});
    EXPECT_TRUE(con().showed("(1) P. Jansen  1 inschrijvingen"));
}

}  // namespace
}  // namespace zandor::showtest
