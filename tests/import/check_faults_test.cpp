// The check against a disk that fails: whatever call fails, the show's tables stay as they
// were, the report is whole or not made at all (and the failure told), and a new check on the
// same delivery gives what a check that never failed gives.
#include <filesystem>
#include <map>

#include "import/checkrun.hpp"
#include "import_fixture.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/recording_console.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

using testsupport::readFile;
using testsupport::RecordingConsole;

using Files = std::map<std::string, std::string>;

// Takes the regular files directly in the folder, keyed by bare name; subfolders are passed over.
// Being a map, two snapshots compare equal whatever order the directory is read in, and a file
// added, lost or altered makes them differ.
Files folderFiles(const std::string& folder) {
    Files files;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.is_regular_file()) files[f.path().filename().string()] = readFile(f.path().string());
    return files;
}

// Empties the folder first, so a file that a failed check left behind goes too. `folder` must end
// in a separator, as the names are appended to it directly.
void putBack(const std::string& folder, const Files& files) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) testsupport::writeFile(folder + name, bytes);
}

class CheckFaults : public ::testing::Test {
protected:
    // Members are constructed in the order declared, so `clock` and `con` must stand before `app`,
    // which is built from them.
    struct Station {
        Station(const std::string& folder, FileIo& io)
            : clock(Date::fromYmd(2026, 12, 16), 10 * 3600), app(folder, clock, con, PasswordHashCost::minimum(), &io) {
            testsupport::workOnShowT(app);
            std::filesystem::create_directories(app.user.m_map_tekst);
        }
        FixedClock clock;
        RecordingConsole con;
        App app;
    };

    void SetUp() override {
        disk.skipSyncs();
        folder = testsupport::uniqueFolder("aofaults");
        Station ws(folder, disk);
        show = ws.app.folders.showFolder('T');
        ao = ws.app.folders.cMapImportAO;
        report = ws.app.user.m_map_tekst + "T_Controle importbestanden AO.rtf";
        ASSERT_TRUE(SHOWCREATEDBF(ws.app, kAllShowTables, true, show).ok());
        importtest::Delivery d = importtest::smallDelivery();
        // Faults for the check to find: "101" repeats the delivered "  101" once right-aligned,
        // the next exhibitor has no name or code, and entry "  999" belongs to no delivered
        // exhibitor.
        d.rows[Delivered::inz].push_back(importtest::exhibitorRow("101", "Dubbel D."));
        d.rows[Delivered::inz].push_back({{"naam", std::string()}});
        d.rows[Delivered::cat].push_back(importtest::entryRow("  999"));
        ASSERT_EQ(importtest::writeDelivery(ws.app, d), "");
        showBefore = folderFiles(show);
        deliveryBefore = folderFiles(ao);
    }

    // The check on `io`, with keys for every message it may show; the calls it made.
    std::uint64_t check(FileIo& io, const std::function<void(FaultyIo*)>& arm, RecordingConsole** seen = nullptr) {
        station = std::make_unique<Station>(folder, io);
        // More keys than a check may need; if they still run out, the exception caught below ends
        // the run and the console's text is left to the assertions.
        for (int k = 0; k < 12; ++k) station->con.keys({Key::Enter});
        const auto* faulty = dynamic_cast<FaultyIo*>(&io);
        // Read after the workstation has started, so its own calls are not counted. On a disk that
        // is no FaultyIo the result is 0.
        const std::uint64_t before = faulty ? faulty->calls() : 0;
        if (arm) arm(dynamic_cast<FaultyIo*>(&io));
        try {
            checkDelivery(station->app, "");
        } catch (const ScriptExhausted&) {
        }
        // Points into `station`, so it is valid only until that is reset or replaced.
        if (seen) *seen = &station->con;
        return faulty ? faulty->calls() - before : 0;
    }

    PosixIo disk;
    std::string folder, show, ao, report;
    Files showBefore, deliveryBefore;
    std::unique_ptr<Station> station;
};

TEST_F(CheckFaults, AFailingDiskLeavesTheShowAndADeliveryANewCheckCompletes) {
    FaultyIo counting;
    counting.skipSyncs();
    const std::uint64_t calls = check(counting, {});
    ASSERT_TRUE(station->con.showed("Controleren van importbestanden is gelukt."));
    const Files deliveryChecked = folderFiles(ao);
    const std::string reportChecked = readFile(report);
    // Without a change to the delivery, the comparison after each second check would prove
    // nothing.
    ASSERT_NE(deliveryChecked, deliveryBefore);
    ASSERT_GT(calls, 50u);
    // One trial for each call the sound run made. The failing call is counted from the end of
    // startup: with 40 calls made by then, n = 3 fails call 43.
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls));
        putBack(ao, deliveryBefore);
        // A report found after the trial must then be that trial's own.
        std::filesystem::remove(report);
        FaultyIo io;
        io.skipSyncs();
        RecordingConsole* con = nullptr;
        (void)check(io, [n](FaultyIo* f) { f->failAt(f->calls() + n); }, &con);
        EXPECT_EQ(folderFiles(show), showBefore) << "a table of the show changed";
        // A failing call need not stop the check, so a report may exist; it must then equal the
        // sound one and success must be told.
        if (std::filesystem::exists(report)) {
            EXPECT_EQ(readFile(report), reportChecked);
            EXPECT_TRUE(con->showed("Controleren van importbestanden is gelukt."));
        } else {
            EXPECT_FALSE(con->showed("is gelukt"));
            EXPECT_TRUE(con->showed(" Fout ") || con->showed(" Attentie ") || con->showed("mislukt"))
                << "the failure was not told";
        }
        // Ends the failed workstation before the next one starts, and while the `io` it was given
        // still exists.
        station.reset();
        // The same delivery checked again on a sound disk.
        (void)check(disk, {});
        EXPECT_TRUE(station->con.showed("Controleren van importbestanden is gelukt."));
        station.reset();
        // Nothing was put back between the two checks, so the second started from whatever the
        // failed one left in the delivery.
        EXPECT_EQ(folderFiles(ao), deliveryChecked);
        EXPECT_EQ(readFile(report), reportChecked);
        // The show is not restored between trials, so damage from one would make the later ones
        // fail as well.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace zandor::testing
