// The show snapshot: a change of whole files put back as it was, on a failure, after a kill,
// and never while its own run still lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

struct SnapshotStation : testsupport::DoorStation<> {
    explicit SnapshotStation(const std::string& folder) : DoorStation(folder) { testsupport::workOnShowT(app); }
};

class ShowSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("snapshot");
        ws = std::make_unique<SnapshotStation>(folder);
        for (int n : {kInzArea, kSpcArea})
            ASSERT_TRUE(SHOWCREATEDBF(app(), n, true, show()).ok());
        testsupport::writeFile(show() + "instellingen.txt", "jaar=2026\n");
        appendClub("0001");
        before = contents();
    }

    App& app() { return ws->app; }
    std::string show() { return app().folders.cMapDataShow; }

    void appendClub(const std::string& code) {
        ASSERT_TRUE(openShowTable(app(), kSpcArea, false, 0).ok());
        WorkArea& spc = app().db.area(kSpcArea);
        ASSERT_TRUE(spc.appendBlank().ok());
        ASSERT_TRUE(spc.putText("SPECCD", code).ok());
        ASSERT_TRUE(spc.commit().ok());
        ASSERT_TRUE(app().db.closeAll().ok());
    }

    // A whole-file change: a table emptied to nothing and the settings rewritten.
    void changeShow() {
        testsupport::writeFile(show() + schemaFileName(kSpcArea), "");
        testsupport::writeFile(show() + "instellingen.txt", "jaar=2027\n");
    }

    // Every file of the show folder with its bytes.
    std::map<std::string, std::string> contents() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(show()))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = testsupport::readFile(entry.path().string());
        return files;
    }

    // The names of the files that differ from `before`, are new or are gone.
    std::vector<std::string> changed() {
        const auto now = contents();
        std::vector<std::string> names;
        for (const auto& [name, bytes] : now)
            if (!before.contains(name) || before.at(name) != bytes) names.push_back(name);
        for (const auto& [name, bytes] : before)
            if (!now.contains(name)) names.push_back(name + " (weg)");
        return names;
    }

    std::string folder;
    std::unique_ptr<SnapshotStation> ws;
    std::map<std::string, std::string> before;
};

TEST_F(ShowSnapshotTest, PutBackAndKeep) {
    {
        ShowSnapshot snapshot(app());
        ASSERT_TRUE(snapshot.take().ok());
        changeShow();
        ASSERT_TRUE(snapshot.putBack().ok());
    }
    EXPECT_EQ(changed(), std::vector<std::string>{});  // no copy or list stays either

    {
        ShowSnapshot snapshot(app());
        ASSERT_TRUE(snapshot.take().ok());
        changeShow();
        ASSERT_TRUE(snapshot.keep().ok());
    }
    const auto after = contents();
    EXPECT_EQ(after.at("instellingen.txt"), "jaar=2027\n");
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(ShowSnapshotTest, ASnapshotNeitherKeptNorPutBackIsPutBack) {
    {
        ShowSnapshot snapshot(app());
        ASSERT_TRUE(snapshot.take().ok());
        changeShow();
    }
    EXPECT_EQ(changed(), std::vector<std::string>{});
}

TEST_F(ShowSnapshotTest, AFailedTakeChangesNothing) {
    // The disk fails from a chosen call on (the first copy, one in the middle, the list): what
    // the failing disk kept is removed at the next look.
    for (std::uint64_t failAt : {2u, 12u, 40u}) {
        ShowSnapshot snapshot(app());
        ws->io.failAt(ws->io.calls() + failAt);
        const Status s = snapshot.take();
        ws->io.disarm();
        if (s.ok()) {
            ASSERT_TRUE(snapshot.keep().ok());
            continue;
        }
        EXPECT_EQ(s.outcome(), "Er is niets gewijzigd.") << s.message();
        EXPECT_FALSE(snapshot.taken());
        ASSERT_TRUE(rollBackLeftRuns(app()).ok());
        EXPECT_EQ(changed(), std::vector<std::string>{}) << "na fout bij aanroep " << failAt;
    }
}

TEST_F(ShowSnapshotTest, AKilledProgramsSnapshotIsPutBackWhenTheShowIsNextOpened) {
    // The files a killed program leaves: its list and copies, the list's lock gone with it.
    {
        ShowSnapshot snapshot(app());
        ASSERT_TRUE(snapshot.take().ok());
        fs::create_directories(folder + "gered");
        for (const auto& entry : fs::directory_iterator(show()))
            if (entry.path().extension() == ".zsn" || entry.path().extension() == ".zsm")
                fs::copy_file(entry.path(), folder + "gered/" + entry.path().filename().string());
        ASSERT_TRUE(snapshot.keep().ok());
    }
    changeShow();
    for (const auto& entry : fs::directory_iterator(folder + "gered"))
        fs::copy_file(entry.path(), show() + entry.path().filename().string());

    // A second workstation opens a table of the show, and is told.
    testsupport::DoorStation<> other(folder);
    testsupport::workOnShowT(other.app);
    other.con.keys({Key::Enter});
    ASSERT_TRUE(openShowTable(other.app, kSpcArea, false, 0).ok());
    EXPECT_EQ(other.app.db.area(kSpcArea).lastRec(), 1u);
    ASSERT_TRUE(other.app.db.closeAll().ok());
    EXPECT_EQ(changed(), std::vector<std::string>{});
}

TEST_F(ShowSnapshotTest, ALiveSnapshotIsLeftToItsRunAndAFailedPutBackIsFinishedLater) {
    ShowSnapshot snapshot(app());
    ASSERT_TRUE(snapshot.take().ok());
    changeShow();

    // Another workstation looks for what runs left: the live snapshot is not its to put back.
    testsupport::DoorStation<> other(folder);
    testsupport::workOnShowT(other.app);
    ASSERT_TRUE(rollBackLeftRuns(other.app).ok());
    EXPECT_EQ(testsupport::readFile(show() + "instellingen.txt"), "jaar=2027\n");

    // The disk dies half-way through the put-back: the snapshot is left, and the next look of
    // the same program, once the disk is back, puts the show back.
    ws->io.failAt(ws->io.calls() + 6);
    const Status s = snapshot.putBack();
    ws->io.disarm();
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.context().find("weer wordt geopend"), std::string::npos) << s.message();
    EXPECT_FALSE(snapshot.taken());
    ws->con.keys({Key::Enter});  // the message that the show was put back
    ASSERT_TRUE(rollBackLeftRuns(app()).ok());
    EXPECT_EQ(changed(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zandor::testing
