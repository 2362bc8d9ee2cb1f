// The exhibitors' screens of one workstation beside another that saves exhibitors, tried from
// the main menu: a save that ends while a step looks past the table's count is no damage, and
// a save broken off between its record and its count is told as a run its journal undoes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "administration/killedsave.hpp"
#include "members/exhibitorrecord.hpp"
#include "platform/tables/journal.hpp"
#include "startup/startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

constexpr const char* kCountBehind = "telt minder records dan het bestand";
constexpr const char* kAnotherProgram = "ander programma";
constexpr const char* kCountRepair = "Telling in de kop herstellen";

// A door that lets a neighbour's whole save run between each read of the exhibitors' count and
// the next read of the file's size: the moment the look past the count reads the file, slowed
// as on a network share.
class NeighbourAtTheCountIo : public PosixIo {
public:
    std::function<void()> neighbour;
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = PosixIo::open(path, writable, create);
        if (opened) exhibitors_[opened.value()] = path.ends_with(schemaFileName(kInzArea));
        return opened;
    }
    void close(FileHandle h) override {
        exhibitors_.erase(h);
        PosixIo::close(h);
    }
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        countJustRead_ = exhibitors_[h] && offset == kCountAt;
        return PosixIo::read(h, offset, buffer, size);
    }
    Result<std::uint64_t> size(FileHandle h) override {
        if (exhibitors_[h] && std::exchange(countJustRead_, false) && neighbour) neighbour();
        return PosixIo::size(h);
    }

private:
    static constexpr std::uint64_t kCountAt = 4;  // where the header holds the count
    std::map<FileHandle, bool> exhibitors_;
    bool countJustRead_ = false;
};

// Show A with exhibitors 1 to 3, and 90000, the highest code.
class Neighbours : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        std::vector<testsupport::FieldValues> exhibitors;
        for (const char* code : {"    1", "    2", "    3", "90000"})
            exhibitors.push_back({{"INZCD", code}, {"NAAM", "Vast, " + AllTrim(code)}, {"PLAATS", "Ede"}});
        testsupport::fillShowTable(app(), kInzArea, exhibitors);
        DBCLOSEALL(app());
    }

    // The clerk at workstation B, through `door`: his keys (`way`) from the main menu, then out.
    template <class Door>
    std::vector<std::string> clerkB(Door& door, const std::function<void(testsupport::RecordingConsole&)>& way) {
        FixedClock clock;
        testsupport::RecordingConsole con;
        App b(folder, clock, con, PasswordHashCost::minimum(), &door);
        activateShow(b, 'A');
        con.keysOnlyForWaits();
        way(con);
        con.keys({Key::CtrlQ});
        EXPECT_NO_THROW(mainMenu(b));
        EXPECT_EQ(con.pendingKeys(), 0u);
        return con.shown();
    }

    // Every file of the show's folder, by its name.
    std::map<std::string, std::string> showFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(app().folders.cMapDataShow))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = INLEZENFILE(entry.path().string());
        return files;
    }

    // The exhibitors as the table holds them, code by name; and whether its indexes agree.
    std::map<std::string, std::string> stored(std::string* disagreement = nullptr) {
        testsupport::Station check(folder);
        activateShow(check.app, 'A');
        EXPECT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
        if (disagreement) *disagreement = testsupport::indexDisagreement(check.app.db.area(kInzArea));
        std::map<std::string, std::string> byName;
        for (const std::string& row : testsupport::rows(check.app, kInzArea, {"NAAM", "INZCD"}))
            byName[AllTrim(row.substr(0, 30))] = AllTrim(row.substr(31));
        return byName;
    }
};

bool anyShows(const std::vector<std::string>& screens, const std::string& text) {
    for (const std::string& s : screens)
        if (s.find(text) != std::string::npos) return true;
    return false;
}

// Whether a box on one of the screens holds the words of `text`, however its lines broke them.
bool anyBoxReads(const std::vector<std::string>& screens, const std::string& text) {
    std::string words;
    for (char c : text)
        if (c != ' ') words += c;
    for (const std::string& s : screens)
        if (testsupport::RecordingConsole::reading(s).find(words) != std::string::npos) return true;
    return false;
}

// Regression: a workstation entering the exhibitors' menu beside two that saved exhibitors as
// fast as they could was told at 2 of 64 openings, its reads slowed as on a network share,
// that another program's writing had broken off, and to have the count repaired: a save that
// wrote its record and its count and let go while the look past the count read the file was
// taken for one broken off. Here a neighbour's whole save runs at each such moment of the
// menu's opening, the form's next free code, a look-up of a code not stored and End in the
// browse: none of them tells a word, and every record saved is there once.
TEST_F(Neighbours, SavesEndingWhileAStepLooksPastTheCountAreNoDamage) {
    testsupport::Station a(folder);
    activateShow(a.app, 'A');
    ASSERT_TRUE(VPOpenDbf(a.app));
    std::vector<std::string> saved;
    NeighbourAtTheCountIo door;
    door.neighbour = [&] {
        if (saved.size() >= 12) return;
        const std::string code = std::to_string(100 + saved.size());
        ExhibitorSave save{emptyExhibitor(a.app, code)};
        save.values[kNaam - 1] = PadR("Buur, " + code, 30);
        save.values[kPlaats - 1] = PadR("Ede", 30);
        if (saveExhibitor(a.app, save) == SaveOutcome::saved) saved.push_back(code);
    };
    const std::vector<std::string> shown = clerkB(door, [](testsupport::RecordingConsole& con) {
        con.type("1");
        con.type("1");  // the form, with the next free code
        con.keys({Key::CtrlY});
        con.type("999");
        con.keys({Key::Enter, Key::Esc});  // a code not stored: a new exhibitor, left unsaved
        con.type("21N");                   // the browse by code, of every year
        con.keys({Key::Enter, Key::End, Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    });
    EXPECT_FALSE(anyShows(shown, kCountBehind)) << shown.back();
    EXPECT_TRUE(anyShows(shown, "Vast, 90000")) << "End reached the last exhibitor";
    EXPECT_GE(saved.size(), 4u) << "a save at each step";
    std::string disagreement;
    const auto byName = stored(&disagreement);
    EXPECT_EQ(disagreement, "");
    EXPECT_EQ(byName.size(), 4 + saved.size());
    for (const std::string& code : saved) EXPECT_EQ(byName.at("Buur, " + code), code);
}

// Regression: workstation A was killed between writing a new exhibitor's record and its count
// while B stood in the exhibitors' browse. B's End was told, in a box "Fout", that another
// program's writing had broken off and to have the count repaired, and the browse closed; a
// clerk who did so would have counted in a record the next opening removes. End and the
// look-ups pass over that record without naming another program or the count's repair, a
// look-up tells once that a save broke off and is undone, and B's next opening undoes it as
// it always did: the table is whole.
TEST_F(Neighbours, ASaveBrokenOffBesideTheBrowseIsToldAsUndoneAndTheNextOpeningUndoesIt) {
    PosixIo disk;
    std::map<std::string, std::string> killed, beforeTheNextOpening;
    const std::vector<std::string> shown = clerkB(disk, [&](testsupport::RecordingConsole& con) {
        con.type("1");
        con.type("21N");
        con.keys({Key::Enter, Key::Down});  // the browse by code, from the first
        con.then([&] {
            exhibitorSaveKilledBeforeItsCount(folder, "Weg, W.");
            killed = showFiles();
        });
        con.keys({Key::End, Key::Esc});
        con.type("90001");  // the code of the exhibitor A saved, sought
        con.keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});
        con.type("1");
        con.keys({Key::CtrlY});
        con.type("90001");
        con.keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});  // the form's look-up, told once
        con.then([&] { beforeTheNextOpening = showFiles(); });
        con.type("1");
        con.keys({Key::Enter, Key::Esc, Key::Esc});  // the next opening: the undo told
    });
    EXPECT_FALSE(anyShows(shown, kAnotherProgram)) << shown.back();
    EXPECT_FALSE(anyShows(shown, kCountRepair));
    EXPECT_FALSE(anyShows(shown, " Fout "));
    EXPECT_TRUE(anyBoxReads(shown, "staan na de telling records van een bewerking die is afgebroken"));
    EXPECT_TRUE(anyShows(shown, "Inzenders: 1 toegevoegd record verwijderd."));
    EXPECT_FALSE(killed.empty());
    EXPECT_EQ(beforeTheNextOpening, killed) << "written before the next opening";
    // Undone by B, not by the look below (an opening rolls back what runs left).
    for (const auto& e : std::filesystem::directory_iterator(app().folders.cMapDataShow))
        EXPECT_FALSE(isRunJournal(e.path().filename().string())) << e.path();
    std::string disagreement;
    const auto byName = stored(&disagreement);
    EXPECT_EQ(disagreement, "");
    EXPECT_EQ(byName.size(), 4u);
    EXPECT_EQ(byName.count("Weg, W."), 0u);
}

}  // namespace
}  // namespace zandor::testing
