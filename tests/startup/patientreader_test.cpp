// A clerk who reads every box before he answers it, as one does who reads "Te snel, telt niet":
// he answers each box 1.6 s after it came, or 0.6-0.9 s after it and, where it refuses that
// press, again 1.6 s later, or the wait its status line names, or 0.08 s sooner. Either way the
// change of the show year (8 3 1) is done, and no press of his that came 1.6 s after his
// previous one, or as the status line told him, is refused.
#include <string>
#include <vector>

#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/patientclerk.hpp"
#include "support/recording_console.hpp"

namespace zandor::testing {
namespace {

struct Answering {
    const char* name;
    int firstMs;         // his answer after the box came
    int againMs = 1600;  // his press after a refused one
};
const Answering kAnswering[] = {{"ReadFirst", 1600},
                                {"PressedAgainAfterARefusal", 600},
                                {"PressedAgainAsTold", 700, testsupport::PatientClerk::AsTold},
                                {"PressedAgainJustShortOfTheWaitTold", 900, testsupport::PatientClerk::AsTold - 80}};

class PatientReader : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        App& app = station.app;
        ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
        activateShow(app, 'A');
        ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.cMapDataShow).ok());
        ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { f.setPassword(9, "geheim", app.hashCost); }));
        DBCLOSEALL(app);
    }
    std::string folder = scratchFolder();
    testsupport::BasicStation<testsupport::RecordingConsole> station{folder};
};

TEST_P(PatientReader, ChangesTheShowYear) {
    const Answering& a = kAnswering[GetParam()];
    App& app = station.app;
    const std::string next = Str(Val(app.show.mm_cShowJaar) + 1, 4);
    testsupport::PatientClerk clerk(station.con,
                                    {{"Beheer en instellingen", {"8"}, false},
                                     {"Jaarafsluiting", {"3"}, false},
                                     {"Wijziging van het jaartal", {"1"}, false},
                                     {"Het nieuwe jaar wordt", {"\r"}, false},
                                     {"Is dit jaartal juist?", {"J"}},
                                     {"Zeker weten?", {"J"}},
                                     {"Wachtwoord gebruiker", {"geheim\r"}, false}},
                                    a.firstMs, a.againMs);
    const std::string waits = testsupport::screenWhereItWaits([&] { mainMenu(app); });
    EXPECT_TRUE(clerk.done()) << clerk.lost();
    EXPECT_EQ(clerk.refusedAfterWaiting(), 0);
    EXPECT_EQ(clerk.refusedAsTold(), 0);
    if (a.againMs <= testsupport::PatientClerk::AsTold / 2) {
        EXPECT_FALSE(clerk.waitsTold().empty());
    }
    EXPECT_NE(waits.find("Wijziging van het jaartal (is nu " + next + ")"), std::string::npos) << waits;
    EXPECT_EQ(loadShowSettings(app.folders.cMapDataShow).mm_cShowJaar, next);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PatientReader, ::testing::Range(0, static_cast<int>(std::size(kAnswering))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kAnswering[info.param].name); });

}  // namespace
}  // namespace zandor::testing
