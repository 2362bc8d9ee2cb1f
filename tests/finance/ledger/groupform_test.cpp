// The account groups menu and form: a group entered by its number (zero-filled) and name, an
// existing number called up and rewritten, a deleted one brought back, bad input refused with
// a message saying what is accepted.
#include "finance/ledger/groups.hpp"
#include "groups_fixture.hpp"

namespace zandor::testing {
namespace group_form {

class GroupForm : public GroupsTest {
protected:
    // Menu item 1, the typed keys, then Esc out of the form (on a refused field too) and Einde.
    void enter(const std::function<void()>& typing) {
        con().keys({'1'});
        typing();
        con().keys({Key::Esc, '0'});
        GRBfb(app());
    }
    void group(std::string_view number, std::string_view name) {
        fields({number, name});
        con().type("J");
    }
};

TEST_F(GroupForm, ANumberIsStoredWithThreeDigitsAndItsNameCapitalised) {
    enter([&] {
        group("5", "voorraden");
        group("170", "Kortlopende schulden");
    });
    const auto stored = storedGroups();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].number, "005");
    EXPECT_EQ(stored[0].name, "Voorraden");
    EXPECT_FALSE(isEmptyStamp(stored[0].stamp));
    EXPECT_EQ(stored[1].number, "170");
    EXPECT_TRUE(con().showed("Zijn de ingevoerde gegevens juist"));
}

// Typing the number of an existing group calls it up: the save rewrites it, and F8 would
// give a blank form; RUB gets no second record.
TEST_F(GroupForm, AnExistingNumberIsCalledUpAndRewritten) {
    groups({{"005", "Kas"}});
    enter([&] {
        con().type("5");
        con().keys({Key::Enter});
        con().type("Liquide middelen");
        con().keys({Key::Enter});
        con().type("J");
    });
    const auto stored = storedGroups();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Liquide middelen");
    EXPECT_TRUE(con().showed("F8=Nieuwe rubriek"));
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
}

TEST_F(GroupForm, TheNumberOfADeletedGroupBringsItsRecordBack) {
    groups({{"010", "Eigen vermogen"}, {"020", "-Oud"}});
    enter([&] { group("20", "Voorzieningen"); });
    const auto stored = storedGroups();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].number, "020");
    EXPECT_EQ(stored[1].name, "Voorzieningen");
    EXPECT_FALSE(stored[1].deleted);
}

// Each bad input is told with what is accepted, and nothing is stored.
TEST_F(GroupForm, BadInputIsToldAndNothingStored) {
    struct Case {
        std::vector<std::string> typed;  // each closed with Enter
        std::string message;
    };
    const std::vector<Case> cases = {
        {{""}, "Het rubrieknummer invullen s.v.p.: 1 tot 3 cijfers (5 wordt 005)."},
        {{"7", ""}, "De naam van de rubriek invullen s.v.p."},
    };
    for (const Case& c : cases) {
        con().forget();
        enter([&] {
            for (const std::string& t : c.typed) {
                con().type(t);
                con().keys({Key::Enter});
            }
        });
        EXPECT_TRUE(con().showed(c.message)) << c.message;
        EXPECT_TRUE(storedGroups().empty()) << c.message;
    }
}

TEST_F(GroupForm, TypedNumbersTakeTheirStoredForm) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"5", "005"}, {" 17", "017"}, {"170", "170"}, {"000", "000"}, {"", std::nullopt},
        {"1 2", std::nullopt}, {"1a", std::nullopt}, {"1234", std::nullopt},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(storedGroupNumber(typed), stored) << typed;
}

}  // namespace group_form
}  // namespace zandor::testing
