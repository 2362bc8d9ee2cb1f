// Regression: a document or code-file run killed half-way (kill -9) left its hidden temporary
// file, as large as the finished output (3.8 MB for a posting report, a whole "ras.dat" beside
// the code files), and neither the next start nor the next run of that document removed it:
// it went only once it had lain there for a day, and only when the same document was written
// again. Temporary names now hold the process that writes them; opening the show removes
// those of processes that are gone, and keeps those a live run (this process, another
// computer's) is writing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/docs/atomic_output.hpp"
#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;

// The hidden temporary files in `folder`.
std::vector<std::string> hiddenIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) names.push_back(name);
    }
    return names;
}

class KilledOutputRun : public coretest::ShowFolder {
protected:
    App& app = one.app;
    std::string text = app.user.m_map_tekst;
    std::string codes = app.folders.cMapImportData;

    void SetUp() override {
        coretest::ShowFolder::SetUp();
        ASSERT_EQ(DIRMAKE(text), 0);
        ASSERT_EQ(DIRMAKE(codes), 0);
    }

    // Another program run begins writing each target and is killed (SIGKILL) half-way.
    void killedWhileWriting(const std::vector<std::string>& targets) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (const std::string& target : targets) {
                auto* out = new AtomicOutput(target);  // never ended: the run dies first
                if (!out->begin()) ::_exit(2);
                if (!SCHRIJFFILE(out->tempPath(), std::string(64 * 1024, 'x'))) ::_exit(3);
            }
            ::kill(::getpid(), SIGKILL);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }
};

TEST_F(KilledOutputRun, OpeningTheShowRemovesWhatNoLiveRunWrites) {
    killedWhileWriting({text + "A_Boekingsverslag.rtf", codes + "ras.dat", app.folders.cMapDataShow + "cat.xlsx"});
    for (const std::string& folder : {text, codes, app.folders.cMapDataShow})
        ASSERT_EQ(hiddenIn(folder).size(), 1u) << folder;

    // What live runs are writing: this process's own, and one of another computer that
    // shares the folder (its processes cannot be seen from here).
    AtomicOutput live(text + "A_Deelnemers.rtf");
    ASSERT_TRUE(live.begin());
    const std::string elsewhere = text + ".A_Catalogus.rtf.zd4242-anderepc.Ab12Cd";
    ASSERT_TRUE(SCHRIJFFILE(elsewhere, "half"));

    EXPECT_TRUE(activateShow(app, 'A'));
    EXPECT_THAT(hiddenIn(text), ::testing::UnorderedElementsAre(fs::path(live.tempPath()).filename().string(),
                                                                fs::path(elsewhere).filename().string()));
    EXPECT_THAT(hiddenIn(codes), ::testing::IsEmpty());
    EXPECT_THAT(hiddenIn(app.folders.cMapDataShow), ::testing::IsEmpty());
    ASSERT_TRUE(live.commit());
    EXPECT_TRUE(FILEEXISTS(text + "A_Deelnemers.rtf"));
}

// The next complete run of the document removes what a killed run of it left, before the
// show is opened again.
TEST_F(KilledOutputRun, TheNextRunOfTheDocumentRemovesItsLeftover) {
    killedWhileWriting({text + "A_Boekingsverslag.rtf"});
    ASSERT_EQ(hiddenIn(text).size(), 1u);
    ASSERT_TRUE(writeFileAtomically(text + "A_Boekingsverslag.rtf", "heel"));
    EXPECT_THAT(hiddenIn(text), ::testing::IsEmpty());
    EXPECT_EQ(INLEZENFILE(text + "A_Boekingsverslag.rtf"), "heel");
}

}  // namespace
}  // namespace zandor
