// The exhibitor browse: its orders and layouts, deleting, undeleting.
#include "members_fixture.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "members/screens.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "support/wrongindex.hpp"

namespace zandor::memberstest {
namespace {

class ExhibitorBrowseTest : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        app().user.m_BladerschermType = 1;
        one().append(kSpcArea, {{"SPECCD", "   7"}, {"NAAM", "Kleindier Ede"}});
        one().exhibitor("3", "Zwart, Z.", {{"LAND", "NL"}, {"POSTCD", "9999AA"}, {"BONDSNR1", "A12-40003"},
                                           {"CHECKIN", DATUMTOCODE(Date::fromYmd(2020, 1, 1))}});
        one().exhibitor("1", "Bakker, B.", {{"LAND", "NL"}, {"POSTCD", "5555AA"}, {"SPC2", "   7"}, {"BONDSNR1", "A12-40001"},
                                            {"CHECKIN", DATUMTOCODE(Date::fromYmd(2022, 1, 1))}});
        one().exhibitor("2", "Aarts, A.", {{"LAND", "BE"}, {"POSTCD", "1000"}, {"BONDSNR1", "A12-40002"},
                                           {"CHECKIN", DATUMTOCODE(Date::fromYmd(2021, 1, 1))}});
    }
};

// Runs a screen until the queued keys are used up, and gives the screen at that moment (as
// the console reports it: boxes that close while the screen unwinds are still on it).
std::string screenWhenKeysRunOut(Workstation&, const std::function<void()>& screen) {
    try {
        screen();
    } catch (const ScriptExhausted& e) {
        return e.what();
    }
    ADD_FAILURE() << "the screen ended before its keys ran out";
    return {};
}

// True when the names appear on the screen in this order.
bool inOrder(const std::string& shown, const std::vector<std::string>& names) {
    std::size_t at = 0;
    for (const std::string& name : names) {
        const std::size_t found = shown.find(name, at);
        if (found == std::string::npos) return false;
        at = found;
    }
    return true;
}

TEST_F(ExhibitorBrowseTest, EveryOrderShowsThePersonsInItsOrderWithItsStartingLayout) {
    struct Case {
        std::vector<int> keys;  // menu digit and what the order asks
        int searchInputs;       // inputs of the search window, each left with Enter
        std::vector<std::string> names;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {{'1'}, 1, {"Bakker", "Aarts", "Zwart"}, "Adres                Postcode en plaats"},
        {{'2'}, 1, {"Aarts", "Bakker", "Zwart"}, "Adres                Postcode en plaats"},
        {{'3'}, 2, {"Aarts", "Bakker", "Zwart"}, "Adres                Postcode en plaats"},
        {{'4', '7', Key::Enter, 'J'}, 2, {"Bakker", "Aarts", "Zwart"}, "Adres                Postcode en plaats"},
        {{'5'}, 1, {"Zwart", "Aarts", "Bakker"}, "Lid van een vereniging Inzender 2021-2026  VP   Ingebracht"},
        {{'6'}, 1, {"Bakker", "Aarts", "Zwart"}, "KLN       NBS       Jeugd Geboren Dieren"},
        {{'7'}, 1, {"Bakker", "Aarts", "Zwart"}, "KLN       NBS       Jeugd Geboren Dieren"},
    };
    for (const Case& c : cases) {
        for (int k : c.keys) one().keys({k});
        one().type("N");  // not only this year's exhibitors
        for (int i = 0; i < c.searchInputs; ++i) one().keys({Key::Enter});
        const std::string shown = screenWhenKeysRunOut(one(), [&] { VPb(app()); });
        EXPECT_TRUE(inOrder(shown, c.names)) << "order " << c.keys[0] << "\n" << shown;
        EXPECT_NE(shown.find(c.heading), std::string::npos) << "order " << c.keys[0] << "\n" << shown;
        restorePermanentOrders(app());
        app().db.area(kInzArea).clearFilter();
    }
    // Right pages through the thirteen layouts of screen type 1.
    one().keys({'1', 'N', Key::Enter});
    for (int layout = 2; layout <= 13; ++layout) one().keys({Key::Right});
    const std::string last = screenWhenKeysRunOut(one(), [&] { VPb(app()); });
    EXPECT_NE(last.find("Notitie"), std::string::npos) << last;
}

// A club is its number, however it was typed or stored: "0007" is club 7.
TEST_F(ExhibitorBrowseTest, TheClubOrderTakesAClubWithItsZeros) {
    one().exhibitor("4", "Aa, Q.", {{"SPC1", "0007"}});  // as an import stores it
    for (const char* typed : {"7", "0007"}) {
        SCOPED_TRACE(typed);
        one().keys({'4'});
        one().type(typed);
        one().keys({Key::Enter, 'J'});
        one().type("N");
        one().keys({Key::Enter, Key::Enter});
        const std::string shown = screenWhenKeysRunOut(one(), [&] { VPb(app()); });
        EXPECT_TRUE(inOrder(shown, {"Aa, Q.", "Bakker", "Aarts", "Zwart"})) << shown;
        restorePermanentOrders(app());
        app().db.area(kInzArea).clearFilter();
    }
}

// Regression: a date filled was 10 wide and an empty one 8, so the columns after the dates
// shifted from row to row. Dates show two-digit years, 8 wide, filled or empty.
TEST_F(ExhibitorBrowseTest, DatesKeepTheColumnsInLine) {
    one().exhibitor("4", "Visser, V.", {{"DATUMGEB", Date::fromYmd(2010, 2, 1)}, {"AANTAL", 5.0}});
    one().exhibitor("5", "Smit, S.", {{"AANTAL", 5.0}});
    one().keys({'6'});
    one().type("N");
    one().keys({Key::Enter});
    const std::string shown = screenWhenKeysRunOut(one(), [&] { VPb(app()); });
    std::istringstream rows(shown);
    std::map<std::string, std::size_t> countAt;
    for (std::string row; std::getline(rows, row);) {
        for (const char* name : {"Visser", "Smit"})
            if (row.find(name) != std::string::npos) countAt[name] = row.find("    5");
    }
    EXPECT_NE(shown.find("01-02-10 "), std::string::npos) << shown;
    ASSERT_EQ(countAt.size(), 2u) << shown;
    EXPECT_EQ(countAt["Visser"], countAt["Smit"]) << shown;
}

TEST_F(ExhibitorBrowseTest, NoTemporaryIndexIsLeftBehind) {
    one().keys({'5', 'N', Key::Enter, Key::Esc, Key::Esc});  // browse, leave it and the search
    one().keys({'4', '7', Key::Enter, 'J', 'N', Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    one().keys({Key::Esc});
    VPb(app());
    EXPECT_EQ(app().db.area(kInzArea).orderCount(), 3);
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app().folders.cMapTemp)) {
        (void)entry;
        ++left;
    }
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A person with entries, this year's mark or a fee record cannot be deleted; one without is.
TEST_F(ExhibitorBrowseTest, DeletingChecksEntriesYearMarkAndEveryReferringTable) {
    one().exhibitor("10", "Tien, T.", {{"AANTAL", 3.0}});
    one().exhibitor("11", "Elf, E.", {{"JAAR0", "J"}});
    one().exhibitor("12", "Twaalf, T.");
    one().append(kFinArea, {{"INZCD", exhibitorKey("12")}});
    one().exhibitor("13", "Dertien, D.");
    one().append(kVrkArea, {{"INZCD", exhibitorKey("13")}});
    one().exhibitor("14", "Veertien, V.");
    struct Case {
        const char* code;
        bool deleted;
        const char* message;
    };
    const Case cases[] = {
        {"10", false, "Er zijn van deze inzender inschrijvingen aanwezig.. Verwijderen is niet toegestaan."},
        {"11", false, "Deze inzender is gemarkeerd als inzender 2026. Verwijderen is niet toegestaan."},
        {"12", false, "Deze inzender is aangetroffen in bestand inschrijfgelden. Verwijderen is niet toegestaan."},
        {"13", false, "Deze inzender is aangetroffen in bestand verkoop. Verwijderen is niet toegestaan."},
        {"14", true, nullptr},
    };
    for (const Case& c : cases) {
        (void)one().find(c.code);
        Browser browser(one().con, app().db.area(kInzArea));
        one().type("J");
        std::string message;
        if (c.message) {
            // The message box waits for a key: look at it then.
            message = screenWhenKeysRunOut(one(), [&] { VPbDelete(app(), browser); });
            one().keys({Key::Enter});
            VPbDelete(app(), browser);  // asked again: Nee this time
        } else {
            VPbDelete(app(), browser);
            EXPECT_EQ(browser.nRet, 2);
        }
        EXPECT_EQ(one().find(c.code).deleted(), c.deleted) << c.code;
        if (c.message) {
            EXPECT_NE(message.find(std::string(c.message).substr(0, 30)), std::string::npos) << message;
        }
    }
    EXPECT_EQ(liveCodes(), (std::vector<std::string>{"1", "2", "3", "10", "11", "12", "13"}));
}

// A person whose record another workstation holds is not deleted, referred to elsewhere or
// not: the lock comes first, and the user is told what was not stored and in which table.
TEST_F(ExhibitorBrowseTest, APersonAnotherWorkstationHoldsIsToldAndStays) {
    one().exhibitor("20", "Twintig, T.");
    one().exhibitor("21", "Eenentwintig, E.");
    one().append(kFinArea, {{"INZCD", exhibitorKey("21")}});
    auto two = another();
    for (const char* code : {"20", "21"}) {
        WorkArea& held = two->find(code);
        ASSERT_TRUE(held.lockRecord(held.recNo(), 0).ok()) << code;
        (void)one().find(code);
        Browser browser(one().con, app().db.area(kInzArea));
        one().type("J");
        // The message box waits for a key: look at it then.
        const std::string message = screenWhenKeysRunOut(one(), [&] { VPbDelete(app(), browser); });
        EXPECT_NE(message.find("De wijziging is niet opgeslagen in het bestand " + tableCaption(kInzArea)), std::string::npos)
            << message;
        EXPECT_EQ(message.find("Verwijderen is niet toegestaan"), std::string::npos) << message;
        EXPECT_FALSE(one().find(code).deleted()) << code;
        held.release();
    }
}

// A deleted person whose code another program gave to a live one, stopped before it wrote
// the keys, is not brought back: the look reads the table, where the index does not know the
// code, and refuses.
TEST_F(ExhibitorBrowseTest, UndoOfACodeTakenWhereTheIndexMayBeWrongIsRefused) {
    const auto gone = one().exhibitor("20", "Weg, W.", {{"VERWYDER", "J"}}, true);
    const auto live = one().exhibitor("21", "Nieuw, N.");
    testsupport::changeBehindIndex(DBFBESTAND(app(), kInzArea), live, "INZCD", "   20", DBFBESTAND(app(), kInzArea, 1));
    one().keys({'1', 'N', Key::Enter, Key::Del, 'J'});
    const std::string told = screenWhenKeysRunOut(one(), [&] { Vpf(app()); });
    EXPECT_NE(told.find("Deze code is al in gebruik bij een andere inzender"), std::string::npos) << told;
    app().db.area(kInzArea).clearFilter();
    app().db.setDeletedHidden(true);
    ShowDeleted shown(app().db);
    WorkArea& inz = app().db.area(kInzArea);
    ASSERT_TRUE(inz.goTo(gone).ok());
    EXPECT_TRUE(inz.deleted());
    EXPECT_FALSE(inz.fileLocked());
}

TEST_F(ExhibitorBrowseTest, UndoScreenShowsOnlyDeletedPersonsAndRecallsOne) {
    one().exhibitor("20", "Weg, W.", {{"VERWYDER", "J"}}, true);
    one().keys({'1', 'N', Key::Enter});
    const std::string shown = screenWhenKeysRunOut(one(), [&] { Vpf(app()); });
    EXPECT_NE(shown.find("Weg, W."), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Bakker"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("In volgorde van datum"), std::string::npos);
    app().db.area(kInzArea).clearFilter();
    app().db.setDeletedHidden(true);

    // Del and Ja on the deleted person.
    one().keys({'1', 'N', Key::Enter, Key::Del, 'J', Key::Esc, Key::Esc, Key::Esc});
    Vpf(app());
    WorkArea& inz = one().find("20");
    EXPECT_FALSE(inz.deleted());
    EXPECT_EQ(inz.text("VERWYDER"), "N");
    EXPECT_EQ(inz.text("CHECK"), STAMP(app()));
    EXPECT_TRUE(app().db.deletedHidden());
}

}  // namespace
}  // namespace zandor::memberstest
