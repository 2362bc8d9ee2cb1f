// The selections behind the pick-up cards: the resets of the pass cards, principal exhibitors
// and mailing, each explained, asked twice and for the administrator only.
#include <gmock/gmock.h>

#include "members/members.hpp"
#include "pickup_fixture.hpp"
#include "platform/zandor/app/users.hpp"

namespace zandor::pickuptest {
namespace {

// Sets up two exhibitors whose fields all differ from what the resets write (" 3" against " 0",
// "J" against "N"), so a reset that skipped a record shows up.
struct PickupSelections : PickupShow {
    void SetUp() override {
        PickupShow::SetUp();
        // Stores the password that the confirmed round types after its two answers; without it
        // that round could not get through.
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
        for (const char* code : {"1", "2"}) {
            exhibitor(code, "Inzender", {{"DOORLOOP", " 3"}, {"PRININZ", "J"}, {"MAILJN", "J"}, {"CHECK", "AbCd"}});
        }
    }
    // Picks the order by code and seeks on every call, so the result doesn't depend on the record
    // or order TTdf left. Codes are padded on the left to five characters: "1" is sought as "
    // 1".
    std::string field(const char* code, const char* name) {
        EXPECT_TRUE(inz().setOrder(kInzByCode).ok());
        EXPECT_TRUE(inz().seek(PADLEFT(code, 5)));
        return inz().text(name);
    }
};

TEST_F(PickupSelections, AResetIsAskedTwiceAndThenWritesEveryExhibitor) {
    struct Case {
        char item;
        const char* field;
        const char* reset;
        const char* line;
    } cases[] = {{'2', "DOORLOOP", " 0", "U kunt de aantallen van alle inzenders voor de doorLoopkaart"},
                 {'4', "PRININZ", "N", "U kunt de selectie van alle principi"},
                 {'6', "MAILJN", "N", "U kunt voor alle inzenders de keuze voor mailen afhaalkaart"}};
    for (const Case& c : cases) {
        const std::string before = field("1", c.field);
        // The keys of a whole visit are queued before TTdf runs and must match its questions one
        // for one.
        con().type(std::string(1, c.item));
        con().type("J");
        con().keys({Key::Enter});  // the second question: its proposal is Nee
        con().keys({Key::Esc});
        TTdf(app());
        EXPECT_TRUE(con().showed(c.line)) << c.field;
        EXPECT_EQ(field("1", c.field), before) << c.field;

        con().type(std::string(1, c.item));
        con().type("JJ");
        con().type("geheim");
        con().keys({Key::Enter});
        if (c.item == '2') con().keys({Key::Enter});  // "Klaar."
        con().keys({Key::Esc});
        TTdf(app());
        for (const char* code : {"1", "2"}) {
            EXPECT_EQ(field(code, c.field), c.reset) << c.field << " " << code;
            // The reset leaves CHECK as SetUp stored it, for both exhibitors.
            EXPECT_EQ(field(code, "CHECK"), "AbCd");
        }
    }
}

}  // namespace
}  // namespace zandor::pickuptest
