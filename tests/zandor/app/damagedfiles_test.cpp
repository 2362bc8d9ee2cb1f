// A damaged list of shows or settings store: the user is told which file and what to do, and
// the error log keeps it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

struct Damage {
    const char* name;
    std::function<void(App&, const std::string& file)> apply;
};

void cutInHalf(App&, const std::string& file) {
    const std::string text = INLEZENFILE(file);
    ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.size() / 2)));
}

// A text store cut in the middle of a line, as a copy that stopped leaves it. (A store cut
// just after a line end reads as a whole one with fewer keys: only a cut line shows the damage.)
void cutInALine(App&, const std::string& file) {
    const std::string text = INLEZENFILE(file);
    const std::size_t lineEnd = text.find('\n', text.size() / 2);
    ASSERT_NE(lineEnd, std::string::npos);
    ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, lineEnd)));
}

void garble(App&, const std::string& file) {
    std::string text = INLEZENFILE(file);
    for (std::size_t i = 0; i < text.size(); i += 3) text[i] = static_cast<char>(i * 13 + 1);
    ASSERT_TRUE(SCHRIJFFILE(file, text));
}

// Runs `step`, expecting it to wait for a key while a message shows `text` and names a
// backup. (The file's full name may be wrapped on the screen; the error log has it whole.)
void expectMessage(const std::function<void()>& step, const std::string& text) {
    try {
        step();
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr(text));
        EXPECT_THAT(e.what(), HasSubstr("backup"));
    }
}

class DamagedShowList : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

// Regression: an empty or damaged list of shows ended the program right after the password,
// with no message.
TEST_P(DamagedShowList, LoadingAShowSaysWhatIsWrongAndLogsIt) {
    App& app = one.app;
    GetParam().apply(app, SYSTEMFILE(app, 3));
    expectMessage([&] { (void)LOADSHOW(app); }, "De lijst met shows");
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("shows.dat"));
    one.con.keys({Key::Enter});
    EXPECT_FALSE(LOADSHOW(app));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedShowList,
    ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInHalf},
                      Damage{"empty",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 30}, {"JAAR", 'C', 4}}).ok());
                             }},
                      Damage{"another_structure",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 40}}).ok());
                                 ASSERT_TRUE(app.db.use(1, file).ok());
                                 ASSERT_TRUE(app.db.area(1).appendBlank().ok());
                                 ASSERT_TRUE(app.db.area(1).putText("CODE", "A").ok());
                                 ASSERT_TRUE(app.db.closeAll().ok());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// A door whose every open for writing is refused as on a write-protected stick.
class WriteProtectedDisk : public PosixIo {
public:
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        if (writable || create) return tableError(TableErrc::readOnly, path, "Read-only file system");
        return PosixIo::open(path, writable, create);
    }
};

using ReadOnlyFolder = coretest::ShowFolder;

// Regression: a program folder on a write-protected stick or a read-only share was told as a
// list of shows that "is beschadigd of niet leesbaar", with the advice to put the list back
// from the last backup: over a list that was sound.
TEST_F(ReadOnlyFolder, IsToldAsAFolderThatCannotBeWrittenNeverAsADamagedList) {
    WriteProtectedDisk disk;
    FixedClock clock;
    ScriptedConsole con;
    App app(one.app.folders.cMapMain, clock, con, PasswordHashCost::minimum(), &disk);
    try {
        (void)LOADSHOW(app);
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("schrijfbeveiligd"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("beschadigd of niet leesbaar")));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("backup")));
    }
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("kan niet worden beschreven"));
}

class DamagedSettings : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettings, OpeningTheShowSaysWhichStoreAndLogsIt) {
    App& app = one.app;
    const std::string store = SHOWSETTINGSFILE(app.folders.showFolder('A'));
    GetParam().apply(app, store);
    expectMessage([&] { activateShow(app, 'A'); }, "Het instellingenbestand");
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("Showinstellingen.sys"));
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSettings,
                         ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInALine},
                                           Damage{"emptied", [](App&, const std::string& file) {
                                                      ASSERT_TRUE(SCHRIJFFILE(file, ""));
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: a show's removed settings file went unnoticed: the show's name, bank details,
// fee amounts and debit limits fell back to their defaults without a word, and the next save
// made them the show's settings. Now the user is told, naming the file, and chooses: no keeps
// the show closed with nothing written (the file can be put back), yes works on with the
// defaults.
class MissingSettings : public coretest::ShowFolder {
protected:
    App& app = one.app;
    std::string store = SHOWSETTINGSFILE(app.folders.showFolder('A'));
};

TEST_F(MissingSettings, OpeningTheShowTellsTheFileAndWritesNothingUntilTheUserChooses) {
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Kleindierenshow Zandvoort"; }));
    const std::string kept = INLEZENFILE(store);
    std::filesystem::remove(store);

    expectMessage([&] { (void)activateShow(app, 'A'); }, "ontbreekt");
    one.con.keys({Key::Enter, Key::Enter});  // the message, then "Nee" as proposed
    EXPECT_FALSE(activateShow(app, 'A'));
    one.con.keys({Key::Enter, Key::Enter, Key::Enter});  // the show in the list, the message, "Nee"
    EXPECT_FALSE(LOADSHOW(app));
    EXPECT_FALSE(FILEEXISTS(store));
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr(store));

    // Put back from the backup, the show opens with its own settings again, without a question.
    ASSERT_TRUE(SCHRIJFFILE(store, kept));
    EXPECT_TRUE(activateShow(app, 'A'));
    EXPECT_EQ(app.show.mm_cShowNaam, "Kleindierenshow Zandvoort");
    EXPECT_EQ(one.con.pendingKeys(), 0u);

    // Chosen to work on with the defaults: the next save writes the file anew.
    std::filesystem::remove(store);
    one.con.keys({Key::Enter});
    one.con.type("J");
    EXPECT_TRUE(activateShow(app, 'A'));
    EXPECT_EQ(app.show.mm_cShowNaam, ShowSettings::defaults().mm_cShowNaam);
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Opnieuw ingevuld"; }));
    EXPECT_EQ(loadShowSettings(app.folders.showFolder('A')).mm_cShowNaam, "Opnieuw ingevuld");
}

}  // namespace
}  // namespace zandor
