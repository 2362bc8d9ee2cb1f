// Output files appear whole or not at all, and a failure names its step.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "docs/scratch.hpp"
#include "platform/docs/atomic_output.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::scratchFolder;
using testing::writeFile;

std::size_t filesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicOutput, ReplacesTheTargetOnlyWhenComplete) {
    std::string folder = scratchFolder();
    writeFile(folder + "A_Export.xlsx", "old");
    {
        AtomicOutput out(folder + "A_Export.xlsx");
        ASSERT_TRUE(out.begin());
        writeFile(out.tempPath(), "half");
        EXPECT_EQ(readFile(folder + "A_Export.xlsx"), "old");
    }  // not committed: dropped
    EXPECT_EQ(readFile(folder + "A_Export.xlsx"), "old");
    EXPECT_EQ(filesIn(folder), 1u);

    ASSERT_TRUE(writeFileAtomically(folder + "A_Export.xlsx", "new"));
    EXPECT_EQ(readFile(folder + "A_Export.xlsx"), "new");
    EXPECT_EQ(filesIn(folder), 1u);
}

TEST(AtomicOutput, FailuresNameTheStepAndLeaveNoTemporaryFile) {
    std::string folder = scratchFolder();
    DocStatus created = writeFileAtomically(folder + "missing/file.xml", "x");
    EXPECT_EQ(created.code(), DocErrc::cannotCreate);
    EXPECT_NE(created.message().find("aanmaken tijdelijk bestand mislukt"), std::string::npos)
        << created.message();
    // Its parts, for the words the user is told: the file, the step, what the system said.
    EXPECT_EQ(created.file(), folder + "missing/file.xml");
    EXPECT_EQ(created.parts().where, "aanmaken tijdelijk bestand");
    EXPECT_EQ(created.parts().systemError, ENOENT);
    EXPECT_EQ(filesIn(folder), 0u);
}

// The temporary files that killed runs left beside a document go when the document is next
// written, once they have lain there for a day; a fresh one (another workstation may be
// writing it) and those of other documents stay.
TEST(AtomicOutput, TemporaryFilesOfKilledRunsGoTheNextTime) {
    const std::string folder = scratchFolder();
    const auto leftover = [&folder](const std::string& name, std::chrono::hours age) {
        writeFile(folder + name, "half");
        fs::last_write_time(folder + name, fs::file_time_type::clock::now() - age);
    };
    leftover(".A_Lijst.rtf.k1ll3d", std::chrono::hours(25));
    leftover(".A_Lijst.rtf.bUsY00", std::chrono::hours(1));
    leftover(".A_Lijst.rtf.k1ll3d.bak", std::chrono::hours(25));  // not a name begin() gives
    leftover(".A_Lijst2.rtf.k1ll3d", std::chrono::hours(25));
    leftover("A_Lijst.rtf", std::chrono::hours(25));
    ASSERT_TRUE(writeFileAtomically(folder + "A_Lijst.rtf", "new"));
    EXPECT_EQ(readFile(folder + "A_Lijst.rtf"), "new");
    EXPECT_FALSE(fs::exists(folder + ".A_Lijst.rtf.k1ll3d"));
    for (const char* stays : {".A_Lijst.rtf.bUsY00", ".A_Lijst.rtf.k1ll3d.bak", ".A_Lijst2.rtf.k1ll3d"}) {
        EXPECT_TRUE(fs::exists(folder + stays)) << stays;
    }
}

// Something that is not a file under the target name (a folder, a pipe, a device) is never
// replaced by a plain file.
TEST(AtomicOutput, OnlyRegularFilesAreReplaced) {
    std::string folder = scratchFolder();
    fs::create_directories(folder + "folder.xml");
    ASSERT_EQ(::mkfifo((folder + "pipe.xml").c_str(), 0600), 0);
    for (const char* name : {"folder.xml", "pipe.xml"}) {
        DocStatus status = writeFileAtomically(folder + name, "x");
        EXPECT_EQ(status.code(), DocErrc::cannotCreate) << name;
        EXPECT_FALSE(fs::is_regular_file(folder + name)) << name;
    }
    EXPECT_EQ(filesIn(folder), 2u);
}

}  // namespace
}  // namespace zandor
