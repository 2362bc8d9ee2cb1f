// The seek keys of the mutation browse's search window, and the browse itself in its orders.
#include <gtest/gtest.h>

#include "reports_fixture.hpp"

namespace zandor::testing {
namespace {

// The expected values show three paddings. Account and voucher numbers lose their blanks and are
// filled with zeros at the left ("12  " gives "0012"), a daybook key is the daybook digit followed
// by a three-digit number ("4" and "12 " give "4012"), and an exhibitor code is right-aligned with
// blanks. Nothing typed therefore seeks "0000" as an account, but five blanks as an exhibitor.
TEST(MutationSearchKeys, AreTheStoredFormsOfWhatWasTyped) {
    struct Case {
        const char* what;
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {"account 12", ledgerreports::accountSeekKey("12  "), "0012"},
        {"account 8000", ledgerreports::accountSeekKey("8000"), "8000"},
        {"empty account", ledgerreports::accountSeekKey("    "), "0000"},
        {"daybook 4 number 12", ledgerreports::daybookSeekKey("4", "12 "), "4012"},
        {"daybook 3 number 7", ledgerreports::daybookSeekKey("3", "  7"), "3007"},
        {"exhibitor 12", ledgerreports::exhibitorSeekKey("12   "), "   12"},
        {"empty exhibitor", ledgerreports::exhibitorSeekKey("     "), "     "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected) << c.what;
}

// The three lines differ in account, daybook and number, and are entered in neither account nor
// daybook order, so a browse in either order differs from the order of entry.
class MutationBrowse : public LedgerReportsTest {
protected:
    void SetUp() override {
        LedgerReportsTest::SetUp();
        mutations({mutation("1000", "100.00", {{"OMSCHR", "Kasstorting"}, {"STUKNR", "001"}}),
                   mutation("8000", "-40.00", {{"OMSCHR", "Entree"}, {"JOURNAAL", "4"}, {"STUKNR", "012"},
                                               {"INZCD", "   12"}}),
                   mutation("4000", "30.00", {{"OMSCHR", "Huur"}, {"JOURNAAL", "3"}, {"STUKNR", "007"}})});
    }
    // Searches from the newest screen back, so a text shown several times yields its last
    // appearance; an empty result means it was never shown.
    std::string lastScreenWith(const std::string& text) {
        const auto& shown = con().shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->find(text) != std::string::npos) return *it;
        return {};
    }
};

TEST_F(MutationBrowse, TheDaybookOrderSeeksDaybookAndNumberAndShowsTheDaybookColumns) {
    // Everything the browse reads is queued first, because menu({}) only adds the closing '0' and
    // then runs the menu to its end.
    con().keys({'3', '3'});
    con().type("4");
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter, Key::Esc, Key::Esc, '0'});
    menu({});
    const std::string screen = lastScreenWith("F10=Schermtype (2)");
    ASSERT_FALSE(screen.empty());
    EXPECT_NE(screen.find("Bedrag Dagboek"), std::string::npos);
    EXPECT_NE(rowOf(screen, 23).find("/zoeken  F10=Schermtype (2)"), std::string::npos);
    EXPECT_TRUE(con().showed("Boekingstuknummer"));
}

// The search window proposes the daybook and number of the line under the cursor (1 and
// "001"): the first key typed replaces the proposal ("7" over "001" sought 701), and a number
// no line has is told, not passed over in silence.
TEST_F(MutationBrowse, TheTypedVoucherReplacesTheProposalAndOneNotFoundIsTold) {
    struct Case {
        const char* daybook;
        const char* voucher;
        bool found;
    } cases[] = {{"3", "7", true}, {"3", "9", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voucher);
        // Without this, the browse check of the "9" round could be met by a screen kept from the
        // "7" round.
        con().forget();
        con().keys({'3', '3'});
        con().type(c.daybook);
        con().keys({Key::Enter});
        con().type(c.voucher);
        con().keys({Key::Enter});
        // Queued only when the message is expected; after a successful seek this Enter would reach
        // the browse instead.
        if (!c.found) con().keys({Key::Enter});  // the message
        con().keys({Key::Esc, Key::Esc, '0'});
        menu({});
        const std::string told = std::string("Boekingstuknummer ") + c.voucher + " van dagboek 3 is niet gevonden.";
        EXPECT_EQ(con().showed(told), !c.found);
        EXPECT_FALSE(con().showed(std::string(c.voucher) + "01")) << "typed over the proposal";
        EXPECT_FALSE(lastScreenWith("F10=Schermtype (2)").empty());
    }
}

TEST_F(MutationBrowse, EscInTheFirstSearchShowsNoLinesAndF10SwitchesTheType) {
    con().keys({'3', '1', Key::Esc, '0'});
    menu({});
    EXPECT_TRUE(con().showed("Rekeningnummer"));
    // The absent function key line is the proof that no browse was drawn.
    EXPECT_FALSE(con().showed("F10=Schermtype"));
    con().forget();
    con().keys({'3', '1'});
    con().type("8000");
    con().keys({Key::Enter, Key::F10, Key::Esc, Key::Esc, '0'});
    menu({});
    // The key line names the type F10 would switch to, so type 2 is recognised by "(1)".
    const std::string type2 = lastScreenWith("F10=Schermtype (1)");
    ASSERT_FALSE(type2.empty());
    EXPECT_NE(type2.find("Entree"), std::string::npos);
    // The mutation holds only code "   12"; the name comes from the exhibitor's record.
    EXPECT_NE(type2.find("Jansen"), std::string::npos);  // the detail pane of the line
}

}  // namespace
}  // namespace zandor::testing
