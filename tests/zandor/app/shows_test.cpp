/*
 * Drives the list of shows on a scratch folder: making it, choosing a show from it, and starting
 * and ending a run. Keys are queued on the workstation's console before the call that reads them,
 * and a screen that still wants a key when the queue is empty throws ScriptExhausted. The text of
 * that exception holds what was on the screen, which is how a test reads the list without choosing
 * from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

struct Shows : ::testing::Test {
    std::string folder = coretest::scratchFolder("shows");
    // Members initialise in declaration order: w needs folder, and app refers into w, so these
    // three lines must keep their order.
    coretest::Workstation w{folder};
    App& app = w.app;

    // A show added as the program adds one: its settings file, then its row in the list.
    void addShow(const std::string& code, const std::string& naam) {
        // Only the first character of code picks the folder, so "B" gives showB/. A failing ASSERT
        // here leaves addShow only; the calling test runs on.
        ASSERT_EQ(DIRMAKE(app.folders.showFolder(code[0])), 0);
        ShowSettings settings = ShowSettings::defaults();
        settings.mm_cShowNaam = naam;
        ASSERT_TRUE(SCHRIJFFILE(SHOWSETTINGSFILE(app.folders.showFolder(code[0])),
                                formatSettings(toSettingsMap(settings), "Zandor showinstellingen")));
        Database& db = app.db;
        ASSERT_TRUE(db.use(50, SYSTEMFILE(app, 3), "SHOWS").ok());
        WorkArea& t = db.area(50);
        ASSERT_TRUE(t.appendBlank().ok());
        ASSERT_TRUE(t.putText("CODE", code).ok());
        ASSERT_TRUE(t.putText("NAAM", naam).ok());
        ASSERT_TRUE(t.putText("JAAR", "2027").ok());
        ASSERT_TRUE(db.closeArea(50).ok());
    }
};

TEST_F(Shows, CreateShowsMakesTheListOnce) {
    EXPECT_TRUE(readShows(app).empty());
    EXPECT_FALSE(LOADSHOW(app));  // nothing to choose
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    EXPECT_EQ(CREATESHOWS(app), ShowsList::present);
    std::vector<ShowEntry> shows = readShows(app);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].code, "A");
    EXPECT_EQ(shows[0].jaar, "2026");
    EXPECT_TRUE(FILEEXISTS(folder + "showA/"));
    EXPECT_EQ(loadShowSettings(folder + "showA/").mm_cShowNaam, "Nieuwe show");
    EXPECT_FALSE(FILEEXISTS(SYSTEMFILE(app, 3) + ".nieuw"));
}

TEST_F(Shows, CreateShowsWaitsForNobodyAndFailsWithoutTheLock) {
    coretest::Workstation other{folder};
    // A second workstation on the same folder holds the settings lock, so CREATESHOWS must give up
    // and leave no list behind.
    SettingsLock held(other.app);
    EXPECT_EQ(CREATESHOWS(app), ShowsList::failed);
    EXPECT_FALSE(FILEEXISTS(SYSTEMFILE(app, 3)));
}

TEST_F(Shows, LoadShowChoosesAndLoadsItsSettings) {
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    addShow("B", "Tweede show");
    activateShow(app, 'B');
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Tweede show"; }));
    // Without an active show the list opens on its first row, A, so one Down reaches B.
    app.session.cActiveShowLetter.clear();

    w.con.keys({Key::Down, Key::Enter});
    ASSERT_TRUE(LOADSHOW(app));
    EXPECT_EQ(app.session.cActiveShowLetter, "B");
    EXPECT_EQ(app.folders.cMapDataShow, folder + "showB/");
    EXPECT_EQ(app.show.mm_cShowNaam, "Tweede show");

    // The list opens on the active show; Esc chooses none.
    try {
        // No keys are queued, so the list is drawn and the wait for a key throws.
        LOADSHOW(app);
        ADD_FAILURE();
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("Tweede show"));
        EXPECT_THAT(e.what(), HasSubstr("Nieuwe show"));
    }
    w.con.keys({Key::Esc});
    EXPECT_FALSE(LOADSHOW(app));
    EXPECT_EQ(app.session.cActiveShowLetter, "B");

    // One Up reaches A because the list opened on the active show, B.
    w.con.keys({Key::Up, Key::Enter});
    ASSERT_TRUE(LOADSHOW(app));
    EXPECT_EQ(app.session.cActiveShowLetter, "A");
    EXPECT_EQ(app.show.mm_cShowNaam, "Nieuwe show");
}

TEST_F(Shows, StartAndEndOfARun) {
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    w.con.keys({'9', Key::Enter});
    ASSERT_TRUE(ALG_RUN(app));
    ALG_RTF(app);
    EXPECT_TRUE(FILEEXISTS(app.folders.cMapTemp));
    EXPECT_EQ(app.session.cUserNummer, "9");
    EXPECT_EQ(app.rtf.rtf_enddoc, "}");

    ASSERT_TRUE(app.db.use(5, SYSTEMFILE(app, 3), "SHOWS").ok());
    // The list is left open and locked on purpose: QUITPROGRAM has to release it, or the exclusive
    // open further down would fail.
    ASSERT_TRUE(app.db.area(5).lockFile().ok());
    EXPECT_EQ(QUITPROGRAM(app, 1), 1);
    EXPECT_TRUE(app.session.quitRequested);
    EXPECT_FALSE(app.db.area(5).used());
    // Another workstation can now open the list exclusively.
    coretest::Workstation other{folder};
    EXPECT_TRUE(other.app.db.use(5, SYSTEMFILE(other.app, 3), "SHOWS", {.exclusive = true}).ok());

    // Esc at the choice of user makes ALG_RUN return false.
    w.con.keys({Key::Esc});
    EXPECT_FALSE(ALG_RUN(app));
}

}  // namespace
}  // namespace zandor
