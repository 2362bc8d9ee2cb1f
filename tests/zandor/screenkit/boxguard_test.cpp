// The look of every test program at the boxes that come after the clerk's keys
// (tests/support/boxguard.hpp), tried on a menu of the program whose item shows one of the
// program's boxes: two boxes that say they come every time, after the same key read at the same
// place, fail the test that shows the second, naming both calls and the key; the ways a key
// rightly brings another box, or none, pass. A message at the end of a run that its box does not
// read as such fails the test, whatever its words and its kind.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/console/boxwatch.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "support/boxguard.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

struct BoxGuard : ::testing::Test {
    std::string folder = coretest::scratchFolder("boxguard");

    void SetUp() override { testsupport::forgetTheBoxesSeen(); }
    void TearDown() override { testsupport::forgetTheBoxesSeen(); }

    // A clerk types `keys` (read first) into a menu of two items and "Einde", whose items do
    // `first` and `second`; Esc leaves it.
    void inTheMenu(std::initializer_list<int> keys, const std::function<void(App&)>& first,
                   const std::function<void(App&)>& second = {}) {
        coretest::Workstation w(folder);
        App& app = w.app;
        w.con.keys(keys);
        w.con.keys({Key::Esc});
        runMenu(app, "Proef", "Vakken", [&] {
            Menu menu;
            menu.add("Eerste", "", [&] { first(app); });
            menu.add("Tweede", "", [&] { second(app); });
            menu.add("Einde", "");
            return menu;
        });
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
};

void notYet(App& app) { notYetAvailable(app); }                       // comes every time
void stopping(App& app) { EXITPROGRAMMA(app, "afdrukken etiketten"); }  // comes every time
void inUse(App& app) { MELDINGINGEBRUIK(app, "Inzenders"); }          // comes sometimes

TEST_F(BoxGuard, TwoBoxesThatComeEveryTimeAfterOneKeyFailTheTest) {
    inTheMenu({'1', Key::Enter}, notYet);
    EXPECT_NONFATAL_FAILURE((inTheMenu({'1', 'N'}, stopping)),
                            "After the key 1, read at the same place, came two boxes that say they come every time: "
                            "src/platform/zandor/app/messages.cpp:");
    // Told once: the pair comes again without a second failure.
    inTheMenu({'1', 'N'}, stopping);
}

// A box that comes only sometimes in place of the one that comes every time (it drops what
// was typed ahead), the same box again, another key, another item under the bar, another
// answer proposed by the question before, and a key the test reads itself: none fails.
TEST_F(BoxGuard, AKeyMayBringAnotherBoxWhereNoKeyTypedAheadAnswersIt) {
    struct Case {
        const char* name;
        std::function<void(BoxGuard&)> twice;
    } cases[] = {
        {"a refusal in its place",
         [](BoxGuard& t) {
             t.inTheMenu({'1', Key::Enter}, notYet);
             t.inTheMenu({'1', Key::Enter}, inUse);
         }},
        {"the same box", [](BoxGuard& t) { for (int i = 0; i < 2; ++i) t.inTheMenu({'1', Key::Enter}, notYet); }},
        {"another item",
         [](BoxGuard& t) {
             t.inTheMenu({'1', Key::Enter}, notYet, stopping);
             t.inTheMenu({'2', 'N'}, notYet, stopping);
         }},
        {"another item under the bar",
         [](BoxGuard& t) {
             t.inTheMenu({Key::Enter, Key::Enter}, notYet, stopping);
             t.inTheMenu({Key::Down, Key::Enter, 'N'}, notYet, stopping);
         }},
        {"another answer proposed",
         [](BoxGuard& t) {
             const auto askedThenTold = [](App& app) {
                 if (EXITPROGRAMMA(app, "afdrukken etiketten")) notYetAvailable(app);
                 else stopping(app);
             };
             t.inTheMenu({'1', Key::Right, Key::Enter, Key::Enter}, askedThenTold);
             t.inTheMenu({'1', Key::Enter, 'N'}, askedThenTold);
         }},
        {"a key the test reads",
         [](BoxGuard& t) {
             for (const auto& [box, answer] : {std::pair{&notYet, int(Key::Enter)}, std::pair{&stopping, int('N')}}) {
                 coretest::Workstation w(t.folder);
                 w.con.keys({'1', answer});
                 w.con.keyboard().waitKey();
                 box(w.app);
                 EXPECT_EQ(w.con.pendingKeys(), 0u);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::forgetTheBoxesSeen();
        c.twice(*this);
    }
}

// A box of the program shown while its workstation holds a record or the whole of a table, or
// the settings lock, fails the test, naming the box's call and the lock; shown after the lock
// went, or while another workstation holds it, it does not.
TEST_F(BoxGuard, ABoxShownWhileTheWorkstationHoldsALockFailsTheTest) {
    const std::string table = folder + "/PROEF.DAT";
    coretest::Workstation w(folder);
    coretest::Workstation other(folder);
    ASSERT_TRUE(w.app.db.create(table, {{"NAAM", 'C', 10}}).ok());
    for (App* app : {&w.app, &other.app}) ASSERT_TRUE(app->db.use(1, table).ok());
    WorkArea& mine = w.app.db.area(1);
    ASSERT_TRUE(mine.appendBlank().ok() && mine.commit().ok());
    const auto told = [&] {
        w.con.keys({Key::Enter});
        inUse(w.app);
    };

    ASSERT_TRUE(mine.lockRecord(1).ok());
    EXPECT_NONFATAL_FAILURE(told(), "The box of src/platform/zandor/app/messages.cpp:");
    EXPECT_NONFATAL_FAILURE(told(), "while this workstation holds PROEF (record 1)");
    ASSERT_TRUE(mine.lockFile().ok());
    EXPECT_NONFATAL_FAILURE(told(), "while this workstation holds PROEF (het hele bestand)");
    mine.release();
    told();
    ASSERT_TRUE(other.app.db.area(1).lockFile().ok());
    told();
    {
        SettingsLock settings(w.app);
        ASSERT_TRUE(settings.held());
        EXPECT_NONFATAL_FAILURE(told(), "while this workstation holds de instellingen");
    }
}

// A box of the program that reads, as a key of its own, the press that brought it fails the
// test, naming the box and the key: here the menu's digit, handed to the box it brings again.
// A key that a look read and put back for the reader it is for, which then brings the box,
// is read once by the box's reader and is no failure.
TEST_F(BoxGuard, ABoxThatReadsTheKeyThatBroughtItFailsTheTest) {
    const auto handedOn = [](App& app) {
        app.con.keyboard().putBack(app.con.keyboard().lastKey());
        notYetAvailable(app);
    };
    EXPECT_NONFATAL_FAILURE(inTheMenu({'1', Key::Enter}, handedOn),
                            "read the key 1 that brought it as a press of its own");
    const auto putBackForItsReader = [](App& app) {
        Keyboard& keyboard = app.con.keyboard();
        keyboard.putBack(keyboard.poll());  // a look at a key typed during a run
        keyboard.waitKey();                 // its reader
        notYetAvailable(app);
    };
    inTheMenu({'1', 'x', Key::Enter}, putBackForItsReader);
}

// Nothing of the program waits for the clerk's key while its workstation holds a lock: a
// form's field read under a record lock, under the whole table, or while a print reads its
// table (its hold, with Bestanden blokkeren off as on) fails the test, naming the lock; the
// same read once the lock went, a run's look for Esc under the lock, which does not wait, and
// a table opened exclusively do not.
TEST_F(BoxGuard, AFieldReadWhileTheWorkstationHoldsALockFailsTheTest) {
    const std::string table = folder + "/PROEF.DAT";
    coretest::Workstation w(folder);
    ASSERT_TRUE(w.app.db.create(table, {{"NAAM", 'C', 10}}).ok());
    ASSERT_TRUE(w.app.db.use(1, table).ok());
    WorkArea& mine = w.app.db.area(1);
    ASSERT_TRUE(mine.appendBlank().ok() && mine.commit().ok());
    const auto fieldRead = [&] {
        w.con.keys({Key::Enter});
        Value name = std::string(10, ' ');
        GetList list;
        list.add(Field(5, 5, name, "@K XXXXXXXXXX"));
        ZDREAD(w.con, list);
    };
    const char* const waits = "The program waits for the clerk's key";

    ASSERT_TRUE(mine.lockRecord(1).ok());
    EXPECT_NONFATAL_FAILURE(fieldRead(), "while this workstation holds PROEF (record 1)");
    ASSERT_TRUE(mine.lockFile().ok());
    EXPECT_NONFATAL_FAILURE(fieldRead(), waits);
    w.con.keys({'x'});
    RunProgress(w.app, "proef").stopRequested();  // looks for Esc and waits for nothing
    mine.release();
    fieldRead();
    ASSERT_TRUE(holdForPrint(w.app, mine, 0));  // the setting off: nothing locked, a print reads
    EXPECT_NONFATAL_FAILURE(fieldRead(), "while this workstation holds PROEF (gelezen door een afdruk)");
    DBUNLOCKALL(w.app);
    fieldRead();
    ASSERT_TRUE(w.app.db.closeArea(1).ok());
    ASSERT_TRUE(w.app.db.use(1, table, {}, {.exclusive = true}).ok());
    ASSERT_TRUE(w.app.db.area(1).lockFile().ok());
    fieldRead();
}

// The look of the test program, told by every box what it is, with one fault planted: a message
// that tells what a run did is said to be read as any other.
class RunsEndMisread final : public BoxWatch {
public:
    RunsEndMisread() : guard_(*BoxWatch::installed()) { BoxWatch::install(this); }
    ~RunsEndMisread() override { BoxWatch::install(&guard_); }
    RunsEndMisread(const RunsEndMisread&) = delete;
    RunsEndMisread& operator=(const RunsEndMisread&) = delete;

    std::uint64_t keyRead(int key, std::uint64_t spot, const void* caller) override {
        return guard_.keyRead(key, spot, caller);
    }
    bool boxShown(std::uint64_t askedBy, Comes comes, const std::source_location& where,
                  const std::string& locksHeld) override {
        return guard_.boxShown(askedBy, comes, where, locksHeld);
    }
    void messageShown(std::string_view text, std::string_view title, Comes comes, bool endsARun, bool,
                      const std::source_location& where) override {
        guard_.messageShown(text, title, comes, endsARun, false, where);
    }
    void askingKeyReadAgain(int key, const std::source_location& where) override { guard_.askingKeyReadAgain(key, where); }
    void keyAwaited(const void* caller, const std::string& locksHeld) override { guard_.keyAwaited(caller, locksHeld); }

private:
    BoxWatch& guard_;
};

// Runs of the program's helpers, each ending in a box that does not say Klaar: one broken off,
// which tells how far it came, and one that ends in a clash, which comes only sometimes.
void brokenOff(App& app) {
    RunProgress progress(app, "afdrukken etiketten");
    tellBrokenOff(app, partlyDone("3 van de 10 etiketten zijn gemaakt"));
}
void endsInAClash(App& app) {
    closeRun(app);
    inUse(app);
}

// A run that ends in a box its box reads as the end of a run passes; the same run whose box is
// read as any other fails the test, naming the message and its call, whatever its kind.
TEST_F(BoxGuard, ARunThatEndsInABoxNotReadAsItsEndFailsTheTest) {
    const struct {
        const char* name;
        void (*run)(App&);
        const char* told;
    } runs[] = {
        {"broken off", brokenOff,
         "The message \"3 van de 10 etiketten zijn gemaakt; de rest niet. Kies het opnieuw om het af te maken.\" of "
         "src/platform/zandor/documents/progress.cpp:"},
        {"ending in a clash", endsInAClash, "tells what a run did but is not read as such (Comes::sometimes)"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        inTheMenu({'1', Key::Enter}, r.run);
        const RunsEndMisread planted;
        EXPECT_NONFATAL_FAILURE(inTheMenu({'1', Key::Enter}, r.run), r.told);
    }
}

// The test program's own code lies below the program's.
TEST_F(BoxGuard, TellsTheTestsCodeFromTheProgramsCode) {
    EXPECT_TRUE(testsupport::isTestCode(reinterpret_cast<const void*>(&notYet)));
    EXPECT_FALSE(testsupport::isTestCode(reinterpret_cast<const void*>(&notYetAvailable)));
    EXPECT_FALSE(testsupport::isTestCode(reinterpret_cast<const void*>(&testsupport::forgetTheBoxesSeen)));
}

}  // namespace
}  // namespace zandor
