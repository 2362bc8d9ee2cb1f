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
#include "platform/tables/locks.hpp"
#include "startup/startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

constexpr const char* kCountBehind = "telt minder records dan het bestand";
constexpr const char* kAnotherProgram = "ander programma";
constexpr const char* kCountRepair = "Telling in de kop herstellen";

// The disk as it is, that knows which of its handles are the exhibitors' file.
class ExhibitorsDoor : public PosixIo {
public:
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = PosixIo::open(path, writable, create);
        if (opened) exhibitors_[opened.value()] = path.ends_with(schemaFileName(kInzArea));
        return opened;
    }
    void close(FileHandle h) override {
        exhibitors_.erase(h);
        PosixIo::close(h);
    }

protected:
    bool exhibitors(FileHandle h) const {
        const auto it = exhibitors_.find(h);
        return it != exhibitors_.end() && it->second;
    }

private:
    std::map<FileHandle, bool> exhibitors_;
};

// A door that lets a neighbour's whole save run between each read of the exhibitors' count and
// the next read of the file's size: the moment the look past the count reads the file, slowed
// as on a network share.
class NeighbourAtTheCountIo : public ExhibitorsDoor {
public:
    std::function<void()> neighbour;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        countJustRead_ = exhibitors(h) && offset == kCountAt;
        return PosixIo::read(h, offset, buffer, size);
    }
    Result<std::uint64_t> size(FileHandle h) override {
        if (exhibitors(h) && std::exchange(countJustRead_, false) && neighbour) neighbour();
        return PosixIo::size(h);
    }

private:
    static constexpr std::uint64_t kCountAt = 4;  // where the header holds the count
    bool countJustRead_ = false;
};

// A door that lets `rollback` run the moment the look past the exhibitors' count asks whether
// another holds record `recno` locked: after that look read the file's size, before it reads
// the count again and lists the run journals. Not while the append lock is held: the check of
// an index on opening asks so too, under that lock, which a rollback waits for.
class RollbackAtTheLockLookIo : public ExhibitorsDoor {
public:
    std::function<void()> rollback;
    std::uint32_t recno = 0;
    LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length, LockKind kind, bool block) override {
        if (exhibitors(h) && offset == locks::kAppendByte) appending_ = true;
        if (exhibitors(h) && offset == locks::kRecordLockBase + recno && !appending_ && rollback)
            std::exchange(rollback, nullptr)();
        return PosixIo::lock(h, offset, length, kind, block);
    }
    void unlock(FileHandle h, std::uint64_t offset, std::uint64_t length) override {
        if (exhibitors(h) && offset == locks::kAppendByte) appending_ = false;
        PosixIo::unlock(h, offset, length);
    }

private:
    bool appending_ = false;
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

// What a save of workstation A killed before its write `k` had written, by the writes of the
// whole save in their order (`files`): its keys, its record, the mark in its journal that every
// record is written, its count.
struct KilledAt {
    bool keys = false, record = false, marked = false, counted = false;
};
KilledAt killedAt(const std::vector<std::string>& files, std::size_t k) {
    const std::string table = schemaFileName(kInzArea);
    KilledAt at;
    int tableWrites = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const std::string& file = files[i];
        if (file.ends_with(".i")) at.keys = true;
        if (file.ends_with(".jnl") && at.record) at.marked = true;
        if (file.ends_with(table) && ++tableWrites == 1) at.record = true;
        if (file.ends_with(table) && tableWrites == 2) at.counted = true;
    }
    return at;
}

// Regression: an exhibitor's save writes its index entries before its record. Killed anywhere
// from after its first index entry up to its record, the next clerk who opened the exhibitors'
// form was told in a box "Fout" that an index of Inzenders was damaged, to re-index and else
// to put the last backup back, and no code was proposed; nothing was damaged. Killed after its
// count, before its journal's end, the exhibitor stood in the table, and a colleague who
// changed him was told that another had deleted him while a blank deleted record stayed
// counted. A is now killed before each write of his save in turn while B stands in the
// exhibitors' menu: B's form proposes a code and no word names damage, a re-index, a backup or
// another program; his look-up of A's code passes over A's keys and record as the save's (a
// record of it past the count told once as that save), or finds A's exhibitor once it is
// counted, and B's change of him is stored. The next opening undoes the save whole (the table
// and its indexes as before it), or, killed once its journal marked every record written,
// keeps it whole; no blank record is counted.
TEST_F(Neighbours, ASaveKilledAtAnyOfItsWritesIsPassedOverAndUndoneOrKeptWhole) {
    const std::map<std::string, std::string> before = showFiles();
    const std::vector<std::string> files = exhibitorSaveWrites(folder, "Weg, W.");
    ASSERT_TRUE(killedAt(files, files.size()).counted) << "the whole save writes keys, record, mark and count";
    std::vector<std::string> imageBefore;
    {
        // The records as they were before the save.
        for (const auto& [name, bytes] : before) ASSERT_TRUE(SCHRIJFFILE(app().folders.cMapDataShow + name, bytes));
        testsupport::Station check(folder);
        activateShow(check.app, 'A');
        ASSERT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
        imageBefore = testsupport::tableImage(check.app.db.area(kInzArea));
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        const KilledAt at = killedAt(files, k);
        SCOPED_TRACE("killed before write " + std::to_string(k + 1) + " of " + std::to_string(files.size()) + " (" +
                     files[k] + ")");
        std::filesystem::remove_all(app().folders.cMapDataShow);
        std::filesystem::create_directories(app().folders.cMapDataShow);
        for (const auto& [name, bytes] : before) ASSERT_TRUE(SCHRIJFFILE(app().folders.cMapDataShow + name, bytes));
        PosixIo disk;
        const std::vector<std::string> shown = clerkB(disk, [&](testsupport::RecordingConsole& con) {
            con.type("1");  // the exhibitors' menu, opened before A's save
            con.keys({Key::Down});
            con.then([&] {
                exhibitorSaveKilledWhen(folder, "Weg, W.", [&](const std::string&, int before) {
                    return static_cast<std::size_t>(before) == k;
                });
            });
            con.keys({Key::Up});
            con.type("1");  // the form, with the next free code
            con.keys({Key::CtrlY});
            con.type("90001");  // A's code
            con.keys({Key::Enter});
            if (at.counted) {
                con.keys({Key::CtrlY});
                con.type("Veranderd, V.");
                con.keys({Key::PgDn});
                con.type("J");
            } else if (at.record) {
                con.keys({Key::Enter});  // his record past the count, told once as the save's
            }
            con.keys({Key::Esc, Key::Esc});
            con.type("1");  // the next opening
            if (at.record && !at.marked) con.keys({Key::Enter});  // the save undone, told
            con.keys({Key::Esc});
        });
        for (const char* word : {"is beschadigd", "backup", "Herindexeer", kAnotherProgram, kCountRepair, " Fout "})
            EXPECT_FALSE(anyShows(shown, word)) << word << ":\n" << shown.back();
        EXPECT_TRUE(anyShows(shown, at.counted ? "Code van de inzender.....: 90002" : "Code van de inzender.....: 90001"));
        EXPECT_EQ(anyShows(shown, "toegevoegd record verwijderd"), at.record && !at.marked);
        EXPECT_EQ(anyBoxReads(shown, "van een bewerking die bijna klaar was"), at.marked && !at.counted);

        for (const auto& e : std::filesystem::directory_iterator(app().folders.cMapDataShow))
            EXPECT_FALSE(isRunJournal(e.path().filename().string())) << e.path();
        testsupport::Station check(folder);
        activateShow(check.app, 'A');
        ASSERT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
        WorkArea& inz = check.app.db.area(kInzArea);
        EXPECT_EQ(testsupport::indexDisagreement(inz), "");
        EXPECT_EQ(inz.recordsInFile().value(), inz.lastRec()) << "bytes past the records";
        const std::vector<std::string> image = testsupport::tableImage(inz);
        if (!at.marked) {
            EXPECT_EQ(image, imageBefore) << "the save not undone whole";
            continue;
        }
        ASSERT_EQ(image.size(), imageBefore.size() + 1) << "the save not kept whole";
        EXPECT_EQ(std::vector<std::string>(image.begin(), image.end() - 1), imageBefore);
        const std::string& kept = image.back();
        EXPECT_EQ(kept[0], ' ') << "kept deleted";
        EXPECT_NE(kept.find(at.counted ? "Veranderd, V." : "Weg, W."), std::string::npos) << kept;
        EXPECT_NE(kept.find("90001"), std::string::npos) << kept;
    }
}

// Regression: a save killed between its record and its count; a third workstation's opening
// rolled it back while a second one checked the count. When the rollback ended after the
// count was read again but before the journals were listed, the second was told "Het schrijven
// van een ander programma is afgebroken ... laat eerst de telling in de kop herstellen" for a
// file that was whole by then: records no journal named were taken for another program's
// without a second look. Here C's rollback holds the save's journal while B's menu opens (B
// cannot claim it), and ends at the moment B's look past the count asks whether another holds
// the record locked: B's menu opens without a word of the count, and the table is whole.
TEST_F(Neighbours, ARollbackEndingWhileTheCountIsCheckedIsNoOtherProgramsWriting) {
    exhibitorSaveKilledBeforeItsCount(folder, "Weg, W.");
    std::string journal;
    for (const auto& e : std::filesystem::directory_iterator(app().folders.cMapDataShow))
        if (isRunJournal(e.path().filename().string())) journal = e.path().string();
    ASSERT_FALSE(journal.empty());
    // C's rollback has claimed the journal (J2 of journal.hpp): its lock is taken.
    PosixIo claimant;
    auto claimed = claimant.open(journal, true, false);
    ASSERT_TRUE(claimed.ok());
    ASSERT_EQ(claimant.lock(claimed.value(), 0, 0, LockKind::write, false), LockOutcome::granted);
    bool rolledBack = false;
    RollbackAtTheLockLookIo door;
    door.recno = 5;  // A's exhibitor, past the count of 4
    const auto rollback = [&] {
        claimant.close(claimed.value());
        testsupport::BasicStation<testsupport::RecordingConsole> c(folder);
        c.con.keysOnlyForWaits();
        c.con.keys({Key::Enter});  // the undo, told as the show opens
        activateShow(c.app, 'A');
        rolledBack = c.con.showed("Inzenders: 1 toegevoegd record verwijderd.") && c.con.pendingKeys() == 0;
    };
    const std::vector<std::string> shown = clerkB(door, [&](testsupport::RecordingConsole& con) {
        con.type("1");  // the exhibitors' menu, its opening looking past the count
        con.then([&] { door.rollback = rollback; });
        con.keys({Key::Esc});
    });
    EXPECT_TRUE(rolledBack) << "the rollback did not end in the look";

    EXPECT_FALSE(anyShows(shown, kAnotherProgram)) << shown.back();
    EXPECT_FALSE(anyShows(shown, kCountRepair));
    EXPECT_FALSE(anyShows(shown, " Fout "));
    std::string disagreement;
    const auto byName = stored(&disagreement);
    EXPECT_EQ(disagreement, "");
    EXPECT_EQ(byName.size(), 4u);
}

}  // namespace
}  // namespace zandor::testing
