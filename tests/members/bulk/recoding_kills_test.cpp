// The recodings against a disk that dies or fails at their first, a middle and their last
// write: the exhibitors are found with their old codes, never a mix; after a write that fails
// the user is told, and the old codes are back once the tables are opened again.
#include "members/bulk/bulk.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

// Exhibitors with breeder numbers, two giving one code, one deleted.
void fillRecodingExhibitors(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok());
    const char* numbers[][2] = {{"9123", ""}, {"", "31000"}, {"45000", ""}, {"45000", ""},
                                {"Verwijder", ""}, {"AB-45678", ""}, {"", ""}, {"40001", ""}};
    for (int i = 0; i < 8; ++i) {
        appendRecord(app, kInzArea, {{"INZCD", PadL(std::to_string(i + 1), 5)}, {"NAAM", "Lid"},
                                     {"BONDSNR1", numbers[i][0]}, {"BONDSNR2", numbers[i][1]}, {"SYSSELECT", "J"}});
    }
    WorkArea& inz = app.db.area(kInzArea);
    ASSERT_TRUE(inz.goTo(8).ok());
    ASSERT_TRUE(inz.lockRecord(8).ok());
    ASSERT_TRUE(inz.deleteRecord().ok());
    ASSERT_TRUE(inz.unlock().ok());
}

RunCase recodingRun(const char* name, const char* form, void (*screen)(App&), const char* answers) {
    return {name,
            {kInzArea},
            fillRecodingExhibitors,
            [](App&) {},
            [form, screen, answers](App& app, RecordingConsole& con) {
                app.session.cUserNummer = "9";
                con.keysOnlyForWaits();
                con.type(form);
                con.keys({Key::Enter});
                con.type(std::string(answers) + "geheim");
                con.keys({Key::Enter, Key::Enter, Key::Enter});
                screen(app);
            },
            "is niet bewaard"};
}

const RunCase kRecodingRunCases[] = {
    recodingRun("RandomRecoding", "300", SYSe_b, "JJ"),
    recodingRun("FederationRecoding", "12", syse_c, "J"),
};

class RecodingKills : public testsupport::RunTrial {
protected:
    // The first, a middle and the last write of the run.
    static std::vector<std::uint64_t> chosenWrites(std::uint64_t writes) { return {1, (writes + 1) / 2, writes}; }
};

TEST_P(RecodingKills, KilledAtTheFirstMiddleOrLastWriteInzHoldsTheOldCodes) {
    const Ends e = ends();
    ASSERT_GT(e.writes, 2u);
    int death = 0;
    for (const std::uint64_t k : chosenWrites(e.writes)) {
        SCOPED_TRACE("failing write " + std::to_string(k) + " of " + std::to_string(e.writes) + ", death " +
                     std::to_string(death));
        restoreShow();
        {
            testsupport::CrashIo io;
            std::uint64_t writes = 0;
            bool started = false;
            io.onCall([&](std::string_view call, const std::string&) {
                if (started && call == "write" && ++writes == k) io.failAt(io.calls() + 1);
            });
            (void)runOn(io, [&started] { started = true; });
            // In turn: the program killed (the system keeps what was written); a power cut
            // losing every unsynced write; one losing only the journal's.
            if (death == 0) io.survive();
            if (death == 1) io.crash();
            if (death == 2) io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
        }
        EXPECT_EQ(reopened(), e.before);
        EXPECT_FALSE(journalLeft());
        ++death;
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_P(RecodingKills, AWriteThatFailsPutsEveryCodeBackAndSaysSo) {
    const Ends e = ends();
    restoreShow();
    FaultyIo io;
    io.skipSyncs();
    std::uint64_t writes = 0;
    bool started = false;
    io.onCall([&](std::string_view call, const std::string&) {
        if (io.failing()) io.disarm();  // a moment's trouble: one call fails
        if (started && call == "write" && ++writes == (e.writes + 1) / 2) io.failAt(io.calls() + 1);
    });
    (void)runOn(io, [&started] { started = true; }, [](Station& ws) {
        EXPECT_TRUE(ws.con.showedTogether("is niet opgeslagen in het bestand", "Inzenders"));
        EXPECT_TRUE(ws.con.showed("teruggedraaid"));
        EXPECT_FALSE(ws.con.showed("Klaar!") || ws.con.showed("Klaar."));
    });
    // INZ was held alone: the next opening of the tables puts the codes back.
    EXPECT_EQ(reopened(), e.before);
    EXPECT_FALSE(journalLeft());
}

INSTANTIATE_TEST_SUITE_P(Runs, RecodingKills, ::testing::ValuesIn(kRecodingRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
