// The year-end menus show the current and the next show year, and the change of the show year
// writes the settings and the list of shows together, or neither.
#include <memory>

#include "startup/startup_fixture.hpp"
#include "yearend/yearend.hpp"

namespace zandor::testing {
namespace {

class YearMenus : public ShowFixture {
protected:
    void setYear(const std::string& year) {
        app().show.mm_cShowJaar = year;
        SettingsLock lock(app());
        ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(app()));
        ASSERT_TRUE(app().db.use(5, SYSTEMFILE(app(), 3), "SHOWS", {.exclusive = true}).ok());
        WorkArea& list = app().db.area(5);
        ASSERT_TRUE(list.goTop().ok());
        ASSERT_TRUE(list.putText("JAAR", year).ok());
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    // The year as the store and the list of shows hold it, read by another workstation.
    std::string storedYear() { return loadShowSettings(app().folders.cMapDataShow).mm_cShowJaar; }
    std::string listedYear() {
        const std::vector<ShowEntry> shows = readShows(app());
        return shows.empty() ? std::string("?") : shows.front().jaar;
    }
    // The change of the show year to `typed`: both questions Ja, the password, then a key for
    // each of `messages` messages.
    void changeYear(const std::string& typed, int messages = 0) {
        ws.type(typed);
        ws.keys({Key::Enter});
        ws.type("JJ");
        ws.type("geheim");
        ws.keys({Key::Enter});
        for (int i = 0; i < messages; ++i) ws.keys({Key::Enter});
        SYSda(app());
        expectAllKeysUsed();
    }
};

TEST_F(YearMenus, TheMenusShowTheShowYearAsItIsOnEveryPass) {
    struct Case {
        const char* year;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"2023", {"Wijziging van het jaartal (is nu 2023)",
                  "Overgang naar 2024 waarbij alle bestanden worden bijgewerkt/opgeschoond",
                  "Jaar 2023 afsluiten en omzetten naar 2024"}},
        {"abcd", {"Wijziging van het jaartal (is nu abcd)", "Overgang naar    1 waarbij",
                  "Jaar abcd afsluiten en omzetten naar    1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        setYear(c.year);
        ws.backend.seen.clear();
        // The year-end menu, item 3 highlighted, then into the closing menu and out again.
        ws.keys({Key::Down, Key::Down, Key::Esc});
        SYSd(app());
        ws.keys({Key::Esc});
        SYSdc(app());
        expectAllKeysUsed();
        for (const std::string& text : c.seen) EXPECT_TRUE(ws.saw(text)) << text;
    }

    // After a change of the year the year-end menu shows the new year at once.
    setYear("2023");
    ws.backend.seen.clear();
    ws.keys({Key::Enter});  // "Aanpassing jaartal"
    ws.type("2030");
    ws.keys({Key::Enter});
    ws.type("JJ");
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Esc});
    SYSd(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.lastSeen().find("Wijziging van het jaartal (is nu 2030)") != std::string::npos) << ws.lastSeen();
}

TEST_F(YearMenus, TheShowCopyOfTheClosingMenuPassesTheAdministratorGate) {
    actAs(3);
    ws.keys({'2', Key::Enter, Key::Esc});  // the refusal, then the menu left
    SYSdc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    EXPECT_EQ(readShows(app()).size(), 1u);
}

TEST_F(YearMenus, TheYearIsChangedInTheSettingsAndTheListOfShows) {
    setYear("2023");
    ws.keys({Key::Enter, Key::Enter});  // the proposal is taken as it stands
    ws.type("J");
    ws.type("geheim");
    ws.keys({Key::Enter});
    SYSda(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("2024"));
    EXPECT_EQ(app().show.mm_cShowJaar, "2024");
    EXPECT_EQ(storedYear(), "2024");
    EXPECT_EQ(listedYear(), "2024");

    // A lower year is taken as typed; Nee to the first question keeps the typed year.
    ws.type("1998");
    ws.keys({Key::Enter});
    ws.type("N");
    ws.keys({Key::Enter, Key::Enter});
    ws.type("J");
    ws.type("geheim");
    ws.keys({Key::Enter});
    SYSda(app());
    expectAllKeysUsed();
    EXPECT_EQ(storedYear(), "1998");
    EXPECT_EQ(listedYear(), "1998");
}

TEST_F(YearMenus, RefusalsLeaveTheYearAsItWas) {
    setYear("2023");
    // Nee to "Zeker weten"; Esc in the field.
    ws.type("2025");
    ws.keys({Key::Enter});
    ws.type("JN");
    SYSda(app());
    ws.keys({Key::Esc});
    SYSda(app());
    // Another user, asked only after both questions.
    actAs(3);
    ws.type("2025");
    ws.keys({Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter});  // "U bent niet bevoegd!"
    SYSda(app());
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    // A wrong password.
    actAs(9);
    ws.type("2025");
    ws.keys({Key::Enter});
    ws.type("JJ");
    ws.type("fout");
    ws.keys({Key::Enter, Key::Enter});
    SYSda(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Fout wachtwoord. U bent niet bevoegd!"));
    EXPECT_EQ(app().show.mm_cShowJaar, "2023");
    EXPECT_EQ(storedYear(), "2023");
    EXPECT_EQ(listedYear(), "2023");
}

TEST_F(YearMenus, ASecondWorkstationHoldingTheSettingsOrTheListStopsTheChange) {
    setYear("2023");
    Station other{folder};
    activateShow(other.app, 'A');
    {
        SettingsLock held(other.app);
        ASSERT_TRUE(held);
        changeYear("2025", 1);  // "Instellingen zijn niet bewaard!"
        EXPECT_TRUE(ws.saw("Instellingen zijn niet bewaard!"));
        EXPECT_TRUE(ws.saw("op een andere werkplek bewaard")) << ws.lastSeen();
    }
    ASSERT_TRUE(other.app.db.use(5, SYSTEMFILE(other.app, 3), "SHOWS", {.exclusive = true}).ok());
    ws.backend.seen.clear();
    changeYear("2025", 1);
    EXPECT_TRUE(ws.saw("Instellingen zijn niet bewaard!"));
    EXPECT_TRUE(ws.saw("in gebruik bij een andere gebruiker")) << ws.lastSeen();
    ASSERT_TRUE(other.app.db.closeAll().ok());
    EXPECT_EQ(app().show.mm_cShowJaar, "2023");
    EXPECT_EQ(storedYear(), "2023");
    EXPECT_EQ(listedYear(), "2023");
}

}  // namespace
}  // namespace zandor::testing
