/*
 * Runs the file helpers against real files on disk, with no mock in between. Each test takes a
 * scratch folder under the same name, "files", and appends names straight to it, so the path has
 * to end in a separator and the exact counts need the folder to start out empty. Results are read
 * back through INLEZENFILE or std::filesystem, and entry counts catch temporary files that a write
 * or copy left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/docs/atomic_output.hpp"
#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;

// Counts the direct entries of a folder, subfolders included, without descending into them; a
// folder that does not exist makes the iterator throw.
int filesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(Files, WriteIsExactAndReplacesWholeFile) {
    std::string folder = coretest::scratchFolder("files");
    std::string file = folder + "DFT_Resolutie.sys";
    EXPECT_EQ(INLEZENFILE(file), "");  // missing reads as empty
    ASSERT_TRUE(SCHRIJFFILE(file, "0.750,0.600"));
    EXPECT_EQ(INLEZENFILE(file, true), "0.750,0.600");  // no line end added
    ASSERT_TRUE(SCHRIJFFILE(file, "x"));
    EXPECT_EQ(INLEZENFILE(file), "x");
    EXPECT_EQ(filesIn(folder), 1);  // no temporary file left behind
}

TEST(Files, FailedWriteLeavesOldContent) {
    std::string folder = coretest::scratchFolder("files");
    std::string file = folder + "a.txt";
    ASSERT_TRUE(SCHRIJFFILE(file, "oud"));
    // The parent folder does not exist, and a write must fail rather than create it.
    EXPECT_FALSE(SCHRIJFFILE(folder + "missing/a.txt", "nieuw"));
    fs::create_directory(folder + "dir.txt");
    EXPECT_FALSE(SCHRIJFFILE(folder + "dir.txt", "nieuw"));  // cannot replace a folder
    EXPECT_EQ(INLEZENFILE(file), "oud");
    // The two entries are a.txt and the folder dir.txt; a third would be a leftover of a failed
    // write.
    EXPECT_EQ(filesIn(folder), 2);
}

TEST(Files, TempFilesAreUniqueAndMade) {
    std::string folder = coretest::scratchFolder("files");
    std::string a = TEMPFILE(folder, "ntx");
    // The extension is given here with its dot and above without; both forms are accepted.
    std::string b = TEMPFILE(folder, ".ntx");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(FILEEXISTS(a));
    EXPECT_EQ(fs::path(b).extension(), ".ntx");
    EXPECT_EQ(fs::file_size(a), 0u);
}

TEST(Files, DeleteByMaskMakeAndCopy) {
    std::string folder = coretest::scratchFolder("files");
    // Each file holds its own name, so the content of a copy tells which file it came from.
    for (const char* name : {"Adftsys.dat", "Bdftsys.dat", "dftusr1.sys", "keep.dat"})
        ASSERT_TRUE(SCHRIJFFILE(folder + name, name));
    // The result is the number of files deleted: "?" stands for one character, so Adftsys.dat and
    // Bdftsys.dat give 2.
    EXPECT_EQ(FILEDELETE(folder + "?dftsys.dat"), 2);
    EXPECT_EQ(FILEDELETE(folder + "dftusr*.sys"), 1);
    EXPECT_TRUE(FILEEXISTS(folder + "keep.dat"));
    EXPECT_EQ(DIRMAKE(folder + "tekst/sub"), 0);
    EXPECT_EQ(DIRMAKE(folder + "tekst/sub"), 0);  // an existing folder is fine
    EXPECT_NE(DIRMAKE(folder + "keep.dat/sub"), 0);
    ASSERT_TRUE(FILECOPY(folder + "keep.dat", folder + "tekst/sub/copy.dat"));
    EXPECT_EQ(INLEZENFILE(folder + "tekst/sub/copy.dat"), "keep.dat");
    EXPECT_FALSE(FILECOPY(folder + "none.dat", folder + "x.dat"));
    // The folder still holds sub/copy.dat, so this has to remove a whole tree.
    EXPECT_TRUE(DIRREMOVE(folder + "tekst"));
    EXPECT_FALSE(FILEEXISTS(folder + "tekst"));
}

TEST(Files, FolderCopyCopiesEverythingAndNamesWhatItCouldNot) {
    const std::string folder = coretest::scratchFolder("files");
    const std::string from = folder + "Tekst/", to = folder + "stick/Tekst/";
    ASSERT_EQ(DIRMAKE(from + "brieven/leeg"), 0);
    ASSERT_TRUE(SCHRIJFFILE(from + "lijst.rtf", "lijst"));
    ASSERT_TRUE(SCHRIJFFILE(from + "brieven/brief.rtf", "brief"));
    ASSERT_TRUE(SCHRIJFFILE(from + "brieven/kapot.rtf", "kapot"));
    fs::create_symlink(from + "weg.rtf", from + "brieven/verloren.rtf");  // cannot be read
    ASSERT_EQ(DIRMAKE(to + "brieven/kapot.rtf"), 0);  // a folder in the way of this file
    ASSERT_TRUE(SCHRIJFFILE(to + "oud.rtf", "oud"));
    ASSERT_TRUE(SCHRIJFFILE(to + "lijst.rtf", "vorige"));

    std::vector<std::string> failed;
    for (const NotCopied& left : DIRCOPY(systemFileIo(), from, to)) {
        failed.push_back(left.name);
        EXPECT_NE(left.why.parts().systemError, 0) << left.name;  // its cause, for the clerk
    }
    // Folder iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"brieven/kapot.rtf", "brieven/verloren.rtf"}));
    EXPECT_EQ(INLEZENFILE(to + "lijst.rtf"), "lijst");  // replaced
    EXPECT_EQ(INLEZENFILE(to + "brieven/brief.rtf"), "brief");
    EXPECT_EQ(INLEZENFILE(to + "oud.rtf"), "oud");  // other files stay
    EXPECT_TRUE(fs::is_directory(to + "brieven/leeg"));
    // The three are brief.rtf, the folder kapot.rtf and the folder leeg; verloren.rtf must not
    // appear.
    EXPECT_EQ(filesIn(to + "brieven"), 3);  // no temporary file left behind
    // A source folder that does not exist gives one entry with an empty name, not an empty list
    // that would look like success.
    const std::vector<NotCopied> none = DIRCOPY(systemFileIo(), folder + "geen/", to);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].name, "");
}

TEST(Files, FreeSpaceOfAFolderAndItsTestHook) {
    const std::string folder = coretest::scratchFolder("files");
    ASSERT_TRUE(DISKFREE(folder).has_value());
    EXPECT_GT(*DISKFREE(folder), 0u);
    EXPECT_FALSE(DISKFREE(folder + "geen/").has_value());
    {
        // The override lasts as long as this object, so the inner block ends it before the last
        // check.
        DiskFreeOverride nearlyFull([](const std::string&) { return std::optional<std::uint64_t>(100); });
        EXPECT_EQ(DISKFREE(folder), std::optional<std::uint64_t>(100));
    }
    EXPECT_NE(DISKFREE(folder), std::optional<std::uint64_t>(100));
}

}  // namespace
}  // namespace zandor
