// The progress of a long run: the screen shown at most ten times a second by the App's clock,
// with the latest record, the line put back at the end, the keyboard looked at for every record without showing
// the screen, and Esc asking whether to stop; the run's banner and hint gone at the box that
// closes it.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

struct Progress : ::testing::Test {
    coretest::Workstation w{coretest::scratchFolder("progress")};
    App& app = w.app;
    int shown() { return w.con.script().presentCount(); }
};

TEST_F(Progress, TheScreenIsShownAtMostTenTimesASecondWithTheLatestRecord) {
    RunProgress progress(app, "aanmaken overzicht");
    int made = 0;
    const auto line = [&made] { return "kooi " + std::to_string(++made); };
    const int before = shown();

    progress.line(line);  // the first record: at once
    EXPECT_EQ(w.con.row(24), "kooi 1" + std::string(74, ' '));
    EXPECT_EQ(shown(), before + 1);
    for (int record = 0; record < 99; ++record) {  // a record a millisecond: too soon
        w.clock.advanceMilliseconds(1);
        progress.line(line);
        EXPECT_FALSE(progress.stopRequested());
    }
    EXPECT_EQ(w.con.row(24), "kooi 1" + std::string(74, ' '));
    EXPECT_EQ(shown(), before + 1);
    w.clock.advanceMilliseconds(1);  // a tenth of a second since the first: the latest record
    progress.line(line);
    EXPECT_EQ(w.con.row(24).substr(0, 9), "kooi 101 ");
    EXPECT_EQ(shown(), before + 2);

    // What the run painted itself, shown on the same terms.
    int painted = 0;
    progress.show([&painted] { ++painted; });
    w.clock.advanceMilliseconds(100);
    progress.show([&painted] { ++painted; });
    progress.show();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(shown(), before + 3);
}

// The progress line showed the first record and stood still: a run quicker than a tenth of
// a second never showed its last record, and the line stayed on the screen after the run. The
// last record is shown before the run ends, and the row is put back as it was.
TEST_F(Progress, TheLastRecordIsShownAndTheRowPutBackWhenTheRunEnds) {
    Screen& screen = w.con.screen();
    screen.say(24, 0, "Esc=Afbreken");
    const std::string before = w.con.row(24);
    {
        RunProgress progress(app);
        for (int record = 1; record <= 5; ++record) {
            progress.line([record] { return "Inzender " + std::to_string(record); });
            w.clock.advanceMilliseconds(10);
        }
        EXPECT_EQ(w.con.row(24).substr(0, 11), "Inzender 1 ");
        const int presents = shown();
        progress.finish();
        EXPECT_EQ(shown(), presents + 1) << "the last record shown";
        EXPECT_EQ(w.con.row(24), before);
    }
    {
        RunProgress progress(app);
        progress.line([] { return "Inzender 7"; }, 23);
    }  // its scope: the row as it was
    EXPECT_EQ(w.con.row(23), std::string(80, ' '));
    EXPECT_EQ(w.con.row(24), before);
}

// A run's banner and hint stay under a box during the run and go at the box that closes it:
// the banner's row as before the run, the hint's row empty. A run within a run goes first, so
// that a row both wrote on comes back as it was before the outer one.
TEST_F(Progress, TheRunsLinesGoAtTheBoxThatClosesItInnermostFirst) {
    Screen& screen = w.con.screen();
    screen.say(21, 0, "Totaal");
    screen.say(23, 0, "F4/F6=Zoeken  PgDn=Klaar");
    const std::string total = w.con.row(21);
    RunLines outer(app);
    outer.banner("*** Bezig met tellen ***");
    outer.hint(Session::cTekstAfbreken);
    {
        RunLines inner(app);
        inner.banner("*** Bezig met export ***");
        w.con.keys({Key::Enter});
        MEDEDELING(app, Comes::sometimes, "Een bericht tijdens de run");
        EXPECT_EQ(AllTrim(w.con.row(21)), "*** Bezig met export ***");
        EXPECT_EQ(AllTrim(w.con.row(23)), "Esc=Afbreken");
        closeRun(app);
    }
    EXPECT_EQ(w.con.row(21), total);
    EXPECT_EQ(w.con.row(23), std::string(80, ' '));
}

TEST_F(Progress, OnlyEscAsksWhetherToStopAndTheAnswerDecides) {
    RunProgress progress(app, "aanmaken overzicht");
    const int before = shown();
    EXPECT_FALSE(progress.stopRequested());  // no key: no question
    w.con.type("x");                         // another key is passed over
    EXPECT_FALSE(progress.stopRequested());
    EXPECT_EQ(shown(), before);              // looking at the keyboard shows nothing

    w.con.keys({Key::Esc, Key::Esc});  // asked, answered "Nee" with Esc: the run goes on
    EXPECT_FALSE(progress.stopRequested());
    EXPECT_FALSE(progress.stopRequested());  // and is not asked again
    EXPECT_EQ(w.con.pendingKeys(), 0u);

    w.con.keys({Key::Esc});  // the question waits for its answer
    try {
        (void)progress.stopRequested();
        ADD_FAILURE() << "no question was asked";
    } catch (const ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("Wilt u stoppen met aanmaken overzicht"), std::string::npos) << e.what();
    }
    w.con.keys({Key::Esc});
    w.con.type("J");
    EXPECT_TRUE(progress.stopRequested());
}

}  // namespace
}  // namespace zandor
