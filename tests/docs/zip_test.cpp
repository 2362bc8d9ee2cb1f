// Zip archives: a backup and restore round trip that keeps entry times, hostile archives,
// and the misuse errors of the classes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "docs/scratch.hpp"
#include "platform/docs/zip.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::scratchFolder;
using testing::writeFile;

// Sets the access and the modification time alike, in whole seconds, so that a later comparison
// with st_mtime is exact.
void setTime(const std::string& path, std::time_t t) {
    struct timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The struct starts zeroed, so a file that does not exist gives time 0 and the comparison fails
// cleanly.
std::time_t timeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtime;
}

// An archive written directly with libzip, with whatever names a hostile sender chooses.
void writeRawArchive(const std::string& path, const std::vector<std::string>& names) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& name : names) {
        // Static because libzip keeps only a pointer to these bytes and reads them at zip_close,
        // after the loop body has ended. The size leaves out the closing null, so an entry holds 7
        // bytes.
        static const char kText[] = "payload";
        zip_source_t* s = zip_source_buffer(z, kText, sizeof kText - 1, 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(Zip, BackupAndRestoreKeepContentsAndEntryTimes) {
    std::string folder = scratchFolder();
    fs::create_directories(folder + "show/sub");
    // The third path is never created: a missing file must be passed over without failing the
    // backup.
    std::vector<std::string> files = {folder + "show/inz.dat", folder + "show/sub/cat.dat",
                                      folder + "show/missing.dat"};
    writeFile(files[0], "exhibitors");
    writeFile(files[1], std::string(100000, 'x') + "entries");
    std::time_t when = 1589710830;  // an even second: zip times have two-second steps
    setTime(files[0], when);
    // One day earlier than the first file, so that times swapped between entries would show.
    setTime(files[1], when - 86400);

    // With false as the last argument only the file name is stored, without its folders:
    // show/sub/cat.dat becomes cat.dat.
    ASSERT_TRUE(Tl_ZipCreate(folder + "Backup_Zandor_A.zip", files, false));

    auto reader = TLtUnZip::Open(folder + "Backup_Zandor_A.zip");
    ASSERT_TRUE(reader);
    auto items = reader->ListItems();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);  // the missing file was skipped
    EXPECT_EQ((*items)[0].name, "inz.dat");
    EXPECT_EQ((*items)[1].name, "cat.dat");
    EXPECT_EQ((*items)[1].uncompressedSize, 100007u);
    // The entry holds its time as a Windows file time, which is converted to Unix seconds before
    // the comparison.
    EXPECT_EQ(unixFromFileTime(reader->GetItem(0)->ModifyTime), when);
    reader->Release();

    fs::create_directories(folder + "restore");
    // The third argument is the folder for temporary work; the check for Unzip.tmp at the end
    // shows that nothing stays behind there.
    ASSERT_TRUE(Tl_UnzipFile(folder + "Backup_Zandor_A.zip", folder + "restore", folder));
    EXPECT_EQ(readFile(folder + "restore/inz.dat"), "exhibitors");
    EXPECT_EQ(readFile(folder + "restore/cat.dat"), readFile(files[1]));
    EXPECT_EQ(timeOf(folder + "restore/inz.dat"), when);
    EXPECT_EQ(timeOf(folder + "restore/cat.dat"), when - 86400);
    EXPECT_FALSE(fs::exists(folder + "Unzip.tmp"));
}

TEST(Zip, StoredNamesFollowTheDirsFlagAndFoldersAreFlattenedOnRestore) {
    std::string folder = scratchFolder();
    fs::create_directories(folder + "a/b");
    writeFile(folder + "a/b/x.dat", "x");
    // Without the last argument the folders are part of the stored name, unlike in the round trip
    // above.
    ASSERT_TRUE(Tl_ZipCreate(folder + "dirs.zip", {folder + "a/b/x.dat"}));
    auto reader = TLtUnZip::Open(folder + "dirs.zip");
    ASSERT_TRUE(reader);
    std::string stored = folder.substr(1) + "a/b/x.dat";  // the path without its leading "/"
    EXPECT_TRUE(reader->FindItem(stored));
    reader->Release();
    // The out folder does not exist yet, so the restore has to make it. The entry's own folders
    // are dropped: a/b/x.dat lands directly in out.
    ASSERT_TRUE(Tl_UnzipFile(folder + "dirs.zip", folder + "out/", folder));
    EXPECT_EQ(readFile(folder + "out/x.dat"), "x");
}

TEST(Zip, EmptyListMakesAnEmptyArchive) {
    std::string folder = scratchFolder();
    // The only file named does not exist and is skipped; the call still succeeds and leaves an
    // archive that opens with zero items.
    ASSERT_TRUE(Tl_ZipCreate(folder + "empty.zip", {folder + "nothing.dat"}));
    auto reader = TLtUnZip::Open(folder + "empty.zip");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Count(), 0);
}

// A file that cannot be read fails the backup: no archive takes the place of the last good
// one, and no temporary file stays behind.
TEST(Zip, FailedBackupLeavesTheOlderArchive) {
    std::string folder = scratchFolder();
    writeFile(folder + "ok.dat", "ok");
    fs::create_directories(folder + "a_folder.dat");  // exists, but is no file to add
    writeFile(folder + "Backup.zip", "previous backup");
    {
        // The inner block matters: the older archive is compared only after the destructor has run
        // without a Release.
        TLtZip zip(folder + "Backup.zip");
        ASSERT_TRUE(zip.Allok);
        EXPECT_TRUE(zip.AddFile("ok.dat", folder + "ok.dat"));
        EXPECT_EQ(zip.GetLastError(), 0u);
        EXPECT_FALSE(zip.AddFile("a_folder.dat", folder + "a_folder.dat"));
        // The error was 0 after the good file, so this value comes from the refused folder.
        EXPECT_NE(zip.GetLastError(), 0u);
    }  // never released: the unfinished archive is dropped
    EXPECT_EQ(readFile(folder + "Backup.zip"), "previous backup");
    std::size_t temps = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        // Searching backwards from position 0 can match only at the start, so this counts names
        // that begin with a dot.
        if (e.path().filename().string().rfind(".", 0) == 0) ++temps;
    }
    EXPECT_EQ(temps, 0u);
}

TEST(Zip, HostileArchiveIsRefusedAsAWhole) {
    std::string folder = scratchFolder();
    fs::create_directories(folder + "target");
    // Each list starts with a good entry, which shows that the names are checked before anything
    // is written. From target, both "../evil.txt" and "sub/../../evil.txt" would end up in the
    // scratch folder; the others use a backslash and a drive letter.
    const std::vector<std::string> hostile[] = {
        {"good.dat", "../evil.txt"},
        {"good.dat", "sub/../../evil.txt"},
        {"good.dat", "..\\evil.txt"},
        {"good.dat", "C:evil.txt"},
    };
    for (const auto& names : hostile) {
        // The same path is used each round; ZIP_TRUNCATE drops the entries of the round before.
        writeRawArchive(folder + "hostile.zip", names);
        EXPECT_FALSE(Tl_UnzipFile(folder + "hostile.zip", folder + "target", folder)) << names[1];
        EXPECT_FALSE(fs::exists(folder + "evil.txt")) << names[1];
        EXPECT_FALSE(fs::exists(folder + "target/good.dat")) << names[1];
        EXPECT_FALSE(fs::exists(folder + "target/evil.txt")) << names[1];
    }
    writeRawArchive(folder + "hostile.zip", {"good.dat", "../evil.txt", "/abs.txt"});
    auto reader = TLtUnZip::Open(folder + "hostile.zip");
    ASSERT_TRUE(reader);
    // The class differs from Tl_UnzipFile here: it passes over the refused entries, writes the
    // good one and still reports success.
    EXPECT_EQ(reader->UnzipAll(folder + "target"), true);  // the good item only
    EXPECT_TRUE(fs::exists(folder + "target/good.dat"));
    EXPECT_FALSE(fs::exists(folder + "evil.txt"));
    // Items count from zero, so this is the "../evil.txt" entry. Asked for by itself it fails,
    // where UnzipAll skipped it without an error.
    EXPECT_FALSE(reader->UnzipItem(1L, "../evil.txt"));
    EXPECT_FALSE(fs::exists(folder + "evil.txt"));
}

TEST(Zip, NameChecks) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots are refused only as a whole part of the path, so "..a" passes. "c:a" is refused
    // even without a slash, since a drive letter alone already leads out of the target folder, and
    // an empty name is refused too.
    const Case cases[] = {{"a.dat", true},      {"sub/a.dat", true},   {"sub/", true},
                          {"..a", true},        {"../a", false},       {"a/../../b", false},
                          {"..", false},        {"/a", false},         {"\\a", false},
                          {"C:\\a", false},     {"c:a", false},        {"", false}};
    for (const auto& c : cases) EXPECT_EQ(isSafeEntryName(c.name), c.safe) << c.name;
}

TEST(Zip, MisuseRaisesTheClassErrors) {
    std::string folder = scratchFolder();
    // Runs a call and returns the text of its ZipMisuse, or "no error" when it throws nothing.
    // Another kind of exception passes through and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const ZipMisuse& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { TLtZip zip(""); }), "Invalid Param");
    TLtZip zip(folder + "a.zip");
    // The constructor with a path has already initialized the object, so init is not a way to move
    // on to another archive.
    EXPECT_EQ(message([&] { zip.init(folder + "b.zip"); }), "Object already initialized");
    EXPECT_TRUE(zip.AddStr("note.txt", "text"));
    EXPECT_TRUE(zip.AddStr("empty.txt"));
    EXPECT_TRUE(zip.AddFolder("folder/"));
    // Release finishes the archive and ends the object's use: Allok turns false, and a second
    // Release or a later AddFile throws.
    zip.Release();
    EXPECT_FALSE(zip.Allok);
    EXPECT_EQ(message([&] { zip.Release(); }), "Object not properly initialized");
    EXPECT_EQ(message([&] { zip.AddFile("x", folder + "a.zip"); }),
              "Object not properly initialized");

    auto reader = TLtUnZip::Open(folder + "a.zip");
    ASSERT_TRUE(reader);
    // The null argument does not matter: the complaint is about the earlier initialization, so
    // that check comes first.
    EXPECT_EQ(message([&] { reader->init(nullptr); }), "Object already initialized");
    // Names are found without regard to case unless the second argument is true; then NOTE.TXT no
    // longer matches note.txt and the result is empty.
    EXPECT_EQ(reader->UnzipItemToBuffer(std::string("NOTE.TXT")), std::string("text"));
    EXPECT_FALSE(reader->UnzipItemToBuffer(std::string("NOTE.TXT"), true));
    auto folderItem = reader->FindItem("folder/");
    ASSERT_TRUE(folderItem);
    EXPECT_EQ(folderItem->Attributes & ZIPENTRY::kFolder, ZIPENTRY::kFolder);
    reader->Release();
    EXPECT_EQ(message([&] { reader->GetItem(0); }), "Object not properly initialized");
    // A missing archive is an ordinary failure, told by an empty result or false, not by a
    // ZipMisuse.
    EXPECT_FALSE(TLtUnZip::Open(folder + "missing.zip"));
    EXPECT_FALSE(Tl_UnzipFile(folder + "missing.zip", folder, folder));
}

TEST(Zip, ArchiveFromMemoryAndFolderTree) {
    std::string folder = scratchFolder();
    fs::create_directories(folder + "tekst/brieven");
    writeFile(folder + "tekst/brieven/a.rtf", "{\\rtf1 a}");
    TLtZip zip(folder + "tekst.zip");
    EXPECT_FALSE(zip.ZipAddDir("", 0));
    // The second argument is the leading part taken off the stored names, so the entries start at
    // "tekst/".
    EXPECT_TRUE(zip.ZipAddDir(folder + "tekst", folder));
    // Needed before the file is read back, because an archive that is not released never takes its
    // place on disk.
    zip.Release();
    // The string passed in is a temporary that is gone after this statement, while the reader is
    // still used below.
    auto reader = TLtUnZip::OpenFromBuffer(readFile(folder + "tekst.zip"));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->FindItem("tekst/brieven/a.rtf"));
    EXPECT_EQ(reader->UnzipItemToBuffer(std::string("tekst/brieven/a.rtf")), "{\\rtf1 a}");
    EXPECT_FALSE(TLtUnZip::OpenFromBuffer("not a zip"));
}

TEST(Zip, TestMapMakesEveryMissingFolder) {
    std::string folder = scratchFolder();
    EXPECT_TRUE(Sy_TestMap(folder + "one/two/three/"));
    EXPECT_TRUE(fs::is_directory(folder + "one/two/three"));
    // The second argument is joined to the first, giving the folder one/two that the call above
    // made; a folder that exists already counts as success.
    EXPECT_TRUE(Sy_TestMap(folder + "one", "/two"));
    writeFile(folder + "file", "x");
    // True here as well, so the result alone does not prove that the path itself is a folder.
    EXPECT_TRUE(Sy_TestMap(folder + "file"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(Sy_Fcopy(folder + "missing", folder + "copy"));
    EXPECT_FALSE(fs::exists(folder + "copy"));
    EXPECT_TRUE(Sy_Fcopy(folder + "file", folder + "copy"));
    EXPECT_EQ(readFile(folder + "copy"), "x");
}

}  // namespace
}  // namespace zandor
