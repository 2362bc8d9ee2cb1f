// The repair of a table another xBase tool left half-written: killed in the middle of its
// exclusive appends, it wrote the records and their keys but not the count, so the header counts
// fewer records than the file and the indexes hold and the table cannot be opened. Through the
// management menu the administrator sees the records past the count and what their check
// finds, and takes them in or, on his word, leaves them out; the indexes are built anew.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "administration/administration.hpp"
#include "killedsave.hpp"
#include "members/members.hpp"
#include "otherappends.hpp"
#include "platform/tables/journal.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup/startup.hpp"
#include "startup/startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

OtherRecord otherExhibitor(const char* code, const char* name, const char* born = "19700101") {
    return {{"INZCD", code}, {"NAAM", name}, {"PLAATS", "Gent"}, {"LAND", "B"}, {"POSTCD", "9000"},
            {"DATUMGEB", born}, {"AANTAL", "   0"}};
}

class CountRepair : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        testsupport::fillShowTable(app(), kInzArea, {{{"INZCD", "  101"}, {"NAAM", "Jansen"}},
                                                     {{"INZCD", "  102"}, {"NAAM", "Pietersen"}},
                                                     {{"INZCD", "  103"}, {"NAAM", "de Vries"}}});
        clean = folderBytes();
    }
    void putBack(const std::map<std::string, std::string>& files) {
        const std::string show = app().folders.cMapDataShow;
        fs::remove_all(show);
        fs::create_directories(show);
        for (const auto& [name, bytes] : files) ASSERT_TRUE(SCHRIJFFILE(show + name, bytes));
    }
    std::map<std::string, std::string> clean;
    std::map<std::string, std::string> folderBytes() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(app().folders.cMapDataShow))
            files[e.path().filename().string()] = INLEZENFILE(e.path().string());
        return files;
    }
    // "Invoeren van inzenders / leden" of the exhibitors menu: the code proposed, a name, an
    // address, the town, saved with PgDn and J; the message that it was not saved when
    // `refused`, then out of the form and the menu.
    void newExhibitorThroughTheMenu(const std::string& name, bool refused = true) {
        ws.keys({Key::Enter, Key::Enter});
        ws.type(name);
        ws.keys({Key::Enter});
        ws.type("Dorpsstraat 1");
        ws.keys({Key::Enter, Key::Enter});
        ws.type("Ede");
        ws.keys({Key::Enter, Key::PgDn});
        ws.type("J");
        if (refused) ws.keys({Key::Enter});
        ws.keys({Key::Esc, Key::Esc});
        Vp(app());
        expectAllKeysUsed();
    }
    // "Beheer en instellingen", "Overig", "Hulpprogramma's", "Telling in de kop herstellen",
    // the password, then `answers`, then out of the three menus.
    void repairThroughTheMenu(const std::string& answers) {
        ws.type("813geheim");
        ws.keys({Key::Enter});
        ws.type(answers);
        ws.keys({Key::Esc, Key::Esc, Key::Esc});
        SYS(app());
        expectAllKeysUsed();
    }
};

TEST_F(CountRepair, TheRecordsPastTheCountAreCheckedAndTakenInOrLeftOutOnlyOnTheAdministratorsWord) {
    const struct {
        const char* what;
        std::vector<OtherRecord> appended;
        std::string answers;  // J/N questions, and Enter for the message that ends
        std::uint32_t counted;  // 0: nothing changed
        std::vector<const char*> checks;
        std::size_t partBytes = 0;  // of a record the other tool did not write whole
    } cases[] = {
        {"sound records taken in",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters")}, "J\r", 5,
         {"de kop telt 3 records, het bestand bevat er 5", "Records na de telling: 2", "Record 4: in orde",
          "Record 5: in orde", "Alle records na de telling zijn heel en leesbaar"}},
        {"left out on his word",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters")}, "NJJ\r", 3, {"Record 5: in orde"}},
        {"not taken in, and not left out either", {otherExhibitor("  104", "Maes")}, "NN\r", 0,
         {"Record 4: in orde", "Er is niets gewijzigd aan Inzenders"}},
        {"a record whose date cannot be read is not taken in, and stays unless left out",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters", "1970AB01")}, "NN\r", 0,
         {"Record 4: in orde", "Record 5: veld DATUMGEB is geen datum (\"1970AB01\")",
          "1 van de 2 records is niet leesbaar: het andere kan worden opgenomen.",
          "Het leesbare record opnemen in de telling en het onleesbare weglaten?"}},
        {"the readable one taken in, the unreadable one left out on his word",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters", "1970AB01")}, "JJ\r", 4,
         {"Het leesbare record opnemen in de telling en het onleesbare weglaten?", "Zeker weten?"}},
        {"the readable one not taken in when he is not sure, nor all left out",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters", "1970AB01")}, "JNN\r", 0,
         {"De 2 records na de telling weglaten (ze gaan verloren)?", "Er is niets gewijzigd aan Inzenders"}},
        {"the readable ones left out with the unreadable ones on his word",
         {otherExhibitor("  104", "Maes", "19700230"), otherExhibitor("  105", "Peeters"),
          otherExhibitor("  106", "Peeters", "1970AB01"), otherExhibitor("  107", "Claes")},
         "NJJ\r", 3,
         {"2 van de 4 records zijn niet leesbaar: de 2 andere kunnen worden opgenomen.",
          "De 2 leesbare records opnemen in de telling en de 2 onleesbare weglaten?"}},
        {"a record whose date cannot be read, left out", {otherExhibitor("  104", "Maes", "19701301")}, "JJ\r", 3,
         {"Record 4: veld DATUMGEB is geen datum"}},
        {"the bytes of a record not written whole go with the records taken in", {otherExhibitor("  104", "Maes")},
         "J\r", 4, {"Record 4: in orde", "Daarna 100 bytes van een onvolledig record"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBCLOSEALL(app());
        putBack(clean);
        ws.backend.seen.clear();
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), c.appended, c.partBytes));
        const std::uint32_t inFile = 3 + static_cast<std::uint32_t>(c.appended.size());

        // The table cannot be opened; the message names the repair.
        ws.keys({Key::Enter});
        EXPECT_FALSE(useShowTable(app(), kInzArea, false, 0));
        EXPECT_TRUE(ws.saw("Hulpprogramma's, Telling in de kop herstellen")) << ws.lastSeen();
        DBCLOSEALL(app());
        const auto before = folderBytes();

        repairThroughTheMenu(c.answers);
        for (const char* check : c.checks) EXPECT_TRUE(ws.saw(check)) << check;
        if (c.counted == 0) {
            EXPECT_EQ(folderBytes(), before) << "changed without the administrator's word";
            continue;
        }
        EXPECT_TRUE(ws.saw("Klaar. De kop van Inzenders telt nu " + std::to_string(c.counted) + " records"));
        Station reader{folder};
        activateShow(reader.app, 'A');
        const Status opened = openShowTable(reader.app, kInzArea, false, 0);
        ASSERT_TRUE(opened.ok()) << opened.message();
        WorkArea& inz = reader.app.db.area(kInzArea);
        EXPECT_EQ(inz.lastRec(), c.counted);
        EXPECT_EQ(inz.recordsInFile().value(), c.counted);
        EXPECT_EQ(testsupport::indexDisagreement(inz), "");
        for (std::uint32_t r = 4; r <= inFile; ++r) {
            const std::string code = c.appended[r - 4][0].second;
            auto found = inz.trySeekIn(kInzByCode, code);
            ASSERT_TRUE(found.ok()) << found.status().message();
            EXPECT_EQ(found.value(), r <= c.counted) << code;
            if (found.value()) {
                EXPECT_EQ(inz.recNo(), r);
                EXPECT_EQ(AllTrim(inz.text("NAAM")), c.appended[r - 4][1].second);
            }
        }
        ASSERT_TRUE(reader.app.db.closeAll().ok());
        // Nothing after the last record counted but the end mark.
        const std::string table = INLEZENFILE(DBFBESTAND(app(), kInzArea));
        const auto le = [&](std::size_t at, int n) {
            std::size_t v = 0;
            for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(table[at + static_cast<std::size_t>(i)]);
            return v;
        };
        EXPECT_EQ(le(4, 4), c.counted);
        EXPECT_EQ(table.size(), le(8, 2) + c.counted * le(10, 2) + 1);
        EXPECT_EQ(table.back(), '\x1A');
    }
}

// Another tool, killed after it wrote 100 exhibitors past the count but before its header and
// its index pages, one of them spoiled: no index knows them, so the table opens. The next new
// exhibitor was written over the first of them, and the end mark over the deletion byte of the
// second, without a word; the repair then offered only to leave out all that was left. The
// menu's opening and the form now name the repair, and no new exhibitor is begun over them;
// the repair takes in the 99 readable ones and leaves out the spoiled one on the
// administrator's word, and the next exhibitor is saved after them.
TEST_F(CountRepair, RecordsPastTheCountThatNoIndexKnowsAreNeverWrittenOverAndEveryReadableOneIsTakenIn) {
    std::vector<OtherRecord> appended;  // codes 104 to 203 in records 4 to 103
    constexpr std::uint32_t kSpoiled = 45;  // code 145: a date that cannot be read
    for (std::uint32_t r = 4; r <= 103; ++r)
        appended.push_back(otherExhibitor(PadL(std::to_string(r + 100), 5).c_str(),
                                          ("Maes " + std::to_string(r)).c_str(), r == kSpoiled ? "1970AB01" : "19700101"));
    ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), appended, 0, OtherKeys::notWritten));
    const std::string table = DBFBESTAND(app(), kInzArea);
    const std::string left = INLEZENFILE(table);

    // Told in a box at the menu's opening, and on the status line where the form would
    // propose a code: none is proposed (104, the highest the index knows being 103, is one of
    // theirs), and the code typed is refused, one of theirs and one past them, which may lie
    // among them as far as the index can tell.
    ws.keys({Key::Enter, Key::Enter});  // the opening's message, item 1
    for (const char* code : {"105", "300"}) ws.type(code).keys({Key::Enter});  // refused, told
    ws.keys({Key::Esc, Key::Esc});
    Vp(app());
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("Code van de inzender.....: 104")) << ws.lastSeen();
    EXPECT_EQ(INLEZENFILE(table), left) << "written over what the other tool left";
    int told = 0;
    for (const std::string& screen : ws.backend.seen) told += screen.find("Telling in de kop herstellen") != std::string::npos;
    EXPECT_EQ(told, 1);
    const std::string log = INLEZENFILE(SYSTEMFILE(app(), 7));
    for (const char* told : {"De kop van het bestand Inzenders telt minder records dan het bestand bevat",
                             "de kop telt 3 records, het bestand bevat er 103",
                             "laat eerst de telling in de kop herstellen (Beheer en instellingen, Overig, "
                             "Hulpprogramma's, Telling in de kop herstellen)"})
        EXPECT_NE(log.find(told), std::string::npos) << told << "\n" << log;

    ws.backend.seen.clear();
    repairThroughTheMenu("JJ\r");
    for (const char* check : {"de kop telt 3 records, het bestand bevat er 103", "Records na de telling: 100",
                              "Record 45: veld DATUMGEB is geen datum (\"1970AB01\")", "... en nog 92 records in orde.",
                              "1 van de 100 records is niet leesbaar: de 99 andere kunnen worden opgenomen.",
                              "De 99 leesbare records opnemen in de telling en het onleesbare weglaten?", "Zeker weten?",
                              "Klaar. De kop van Inzenders telt nu 102 records"})
        EXPECT_TRUE(ws.saw(check)) << check;
    {
        Station reader{folder};
        activateShow(reader.app, 'A');
        const Status opened = openShowTable(reader.app, kInzArea, false, 0);
        ASSERT_TRUE(opened.ok()) << opened.message();
        WorkArea& inz = reader.app.db.area(kInzArea);
        EXPECT_EQ(inz.lastRec(), 102u);
        EXPECT_EQ(inz.recordsInFile().value(), 102u);
        EXPECT_EQ(testsupport::indexDisagreement(inz), "");
        // Each readable one in its order, those after the spoiled one a place forward.
        for (std::uint32_t r = 4; r <= 103; ++r) {
            SCOPED_TRACE(r);
            auto found = inz.trySeekIn(kInzByCode, PadL(std::to_string(r + 100), 5));
            ASSERT_TRUE(found.ok()) << found.status().message();
            EXPECT_EQ(found.value(), r != kSpoiled);
            if (!found.value()) continue;
            EXPECT_EQ(inz.recNo(), r < kSpoiled ? r : r - 1);
            EXPECT_EQ(AllTrim(inz.text("NAAM")), "Maes " + std::to_string(r));
        }
        ASSERT_TRUE(reader.app.db.closeAll().ok());
    }

    // The next exhibitor goes after them, under the code after the highest.
    ws.backend.seen.clear();
    newExhibitorThroughTheMenu("Nieuw, N.", false);
    EXPECT_TRUE(ws.saw("Code van de inzender.....: 204")) << ws.lastSeen();
    Station reader{folder};
    activateShow(reader.app, 'A');
    ASSERT_TRUE(openShowTable(reader.app, kInzArea, false, 0).ok());
    WorkArea& inz = reader.app.db.area(kInzArea);
    EXPECT_EQ(inz.lastRec(), 103u);
    auto found = inz.trySeekIn(kInzByCode, "  204");
    ASSERT_TRUE(found.ok() && found.value());
    EXPECT_EQ(inz.recNo(), 103u);
    EXPECT_EQ(AllTrim(inz.text("NAAM")), "Nieuw, N.");
    ASSERT_TRUE(reader.app.db.closeAll().ok());
}

// The message of the count at the exhibitors' menu and the repair's questions come only
// sometimes: keys typed on without looking, up to a second a key, answer none of them (J typed
// on after the password, or within a second after the first J, which would have left out the
// unreadable record); the clerk looks up at the beeps and answers each one. The form the menu
// opens next tells the count on its status line, no box a second time, and proposes no code:
// the next exhibitor typed on after the menu's Enter goes into none of its fields.
TEST_F(CountRepair, KeysTypedOnAnswerNeitherTheCountToldNorTheRepairsQuestions) {
    for (int pace : {0, 450, 1200}) {
        SCOPED_TRACE("a key " + std::to_string(pace) + " ms after the one before");
        DBCLOSEALL(app());
        putBack(clean);
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(),
                                                      {otherExhibitor("  104", "Maes"),
                                                       otherExhibitor("  105", "Peeters", "1970AB01"),
                                                       otherExhibitor("  106", "Claes")},
                                                      0, OtherKeys::notWritten));
        const auto left = folderBytes();
        testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);
        activateShow(clerk.app, 'A');
        clerk.app.session.nUserNummer = 9;
        clerk.app.session.cUserNummer = "9";

        clerk.con.keys({Key::Enter, Key::Enter});  // the opening's message, seen; item 1
        clerk.con.typeBlind(pace, {"Tweede, T.\r"});
        clerk.con.keys({Key::Esc, Key::Esc});
        Vp(clerk.app);
        EXPECT_EQ(clerk.con.pendingKeys(), 0u);
        EXPECT_EQ(clerk.con.timesShown("Telling in de kop herstellen"), 1);
        EXPECT_FALSE(clerk.con.showed("Tweede")) << "typed into the form";
        DBCLOSEALL(clerk.app);
        EXPECT_EQ(folderBytes(), left);

        for (const bool afterTheFirst : {false, true}) {
            // "Zeker weten?", the last chance after the first J, is read in a second: a J a
            // second after it is the clerk's answer.
            if (afterTheFirst && pace >= Keyboard::ThinkMs) continue;
            SCOPED_TRACE(afterTheFirst ? "typed on after the first J" : "typed on after the password");
            clerk.con.forget();
            clerk.con.type("813geheim");
            clerk.con.keys({Key::Enter});
            if (afterTheFirst) clerk.con.type("J");  // seen
            clerk.con.typeBlind(pace, {afterTheFirst ? "J" : "JJ"});
            clerk.con.type("NN");  // seen: not taken in (or not sure), and not all left out either
            clerk.con.keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});
            SYS(clerk.app);
            EXPECT_EQ(clerk.con.pendingKeys(), 0u);
            EXPECT_EQ(clerk.con.timesShown("De 2 leesbare records opnemen in de telling en het onleesbare weglaten?"),
                      1);
            EXPECT_EQ(clerk.con.timesShown("Zeker weten?"), afterTheFirst ? 1 : 0);
            EXPECT_TRUE(clerk.con.showed("Er is niets gewijzigd aan Inzenders"));
            EXPECT_EQ(folderBytes(), left);
        }
    }
}

// Regression: the repair's opening rolls back what runs left, then holds the table alone; a
// save of another workstation killed in between, after its record and before its count, left
// a record that the repair offered to count in, and the next opening's rollback would have
// emptied a record the count had taken in. The repair rolls that save back first, tells what
// was undone, and finds nothing to count in.
TEST_F(CountRepair, ASaveBrokenOffBeforeTheRepairHoldsTheTableIsUndoneAndNeverCountedIn) {
    testsupport::DoorStation<testsupport::RecordingConsole> admin(folder);
    activateShow(admin.app, 'A');
    bool killed = false;
    admin.io.onCall([&](std::string_view call, const std::string& path) {
        if (killed || call != "open" || !path.ends_with(schemaFileName(kInzArea))) return;
        killed = true;
        exhibitorSaveKilledBeforeItsCount(folder, "Weg, W.");
    });
    admin.con.type("813geheim");
    admin.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc, Key::Esc, Key::Esc});  // the undo's word, the end
    SYS(admin.app);
    EXPECT_EQ(admin.con.pendingKeys(), 0u);
    ASSERT_TRUE(killed);
    EXPECT_TRUE(admin.con.showed("Inzenders: 1 toegevoegd record verwijderd."));
    EXPECT_TRUE(admin.con.showed("Geen bestand van de show bevat records na de telling in de kop"));
    EXPECT_FALSE(admin.con.showed("opnemen in de telling"));
    DBCLOSEALL(admin.app);
    // The three exhibitors, nothing past them, and the indexes built anew.
    for (const auto& [name, bytes] : folderBytes()) EXPECT_FALSE(isRunJournal(name)) << name;
    Station reader{folder};
    activateShow(reader.app, 'A');
    ASSERT_TRUE(openShowTable(reader.app, kInzArea, false, 0).ok());
    WorkArea& inz = reader.app.db.area(kInzArea);
    EXPECT_EQ(inz.lastRec(), 3u);
    EXPECT_EQ(inz.recordsInFile().value(), 3u);
    EXPECT_EQ(testsupport::indexDisagreement(inz), "");
}

// The journal of a run that workstation C's rollback holds (J2 of journal.hpp): it is left
// while the repair looks, and only what it says of the records past the count counts.
class JournalHeld {
public:
    explicit JournalHeld(const std::string& showFolder) {
        for (const auto& e : fs::directory_iterator(showFolder))
            if (isRunJournal(e.path().filename().string())) path_ = e.path().string();
        auto opened = io_.open(path_, true, false);
        if (opened) handle_ = opened.value();
        held_ = opened && io_.lock(handle_, 0, 0, LockKind::write, false) == LockOutcome::granted;
    }
    ~JournalHeld() {
        if (handle_ >= 0) io_.close(handle_);
    }
    JournalHeld(const JournalHeld&) = delete;
    JournalHeld& operator=(const JournalHeld&) = delete;
    bool held() const { return held_; }

private:
    PosixIo io_;
    std::string path_;
    FileHandle handle_ = -1;
    bool held_ = false;
};

// A save of A killed before its count, then rolled back by C, who took his journal's rollback
// mark (D) and stops short of removing it: the journal names A's record 4, which is gone. The
// other tool's record 4 then stands past the count.
void aSaveRolledBackAndItsJournalLeft(const std::string& folder) {
    exhibitorSaveKilledBeforeItsCount(folder, "Weg, W.");
    testsupport::DoorStation<testsupport::RecordingConsole> c(folder);
    std::string journal, beforeItsLastWrite;
    c.io.onCall([&](std::string_view call, const std::string& path) {
        if (call != "write" || !path.ends_with(".jnl")) return;
        journal = path;
        beforeItsLastWrite = INLEZENFILE(path);  // the last one clears it
    });
    c.con.keysOnlyForWaits();
    c.con.keys({Key::Enter});  // the undo, told as the show opens
    activateShow(c.app, 'A');
    EXPECT_TRUE(c.con.showed("Inzenders: 1 toegevoegd record verwijderd."));
    ASSERT_FALSE(journal.empty());
    ASSERT_TRUE(SCHRIJFFILE(journal, beforeItsLastWrite));
}

// The exhibitors emptied in a run (zap) that is killed as it cuts the file: the count says 0,
// the three records stand past it, and the run's journal puts them back.
void anEmptyingKilledAtItsCut(App& app) {
    FaultyIo io;
    Database db(io);
    ASSERT_TRUE(db.use(1, DBFBESTAND(app, kInzArea), "", {.exclusive = true}).ok());
    io.onCall([&](std::string_view call, const std::string& path) {
        if (call == "truncate" && path.ends_with(schemaFileName(kInzArea))) io.failAt(io.calls() + 1);
    });
    TableRun run(db, app.folders.cMapDataShow, "Inzenders leegmaken (gebruiker 7)");
    ASSERT_TRUE(run.began().ok());
    EXPECT_FALSE(run.finish(db.area(1).zap()).ok());
}

// A save of A killed as it clears its journal: its record 4 is counted and its journal, which
// names it, is to be completed. The other tool's record 5 then stands past the count.
void aSaveKilledAtItsJournalsEnd(const std::string& folder, const std::function<void()>& putBack) {
    const std::vector<std::string> writes = exhibitorSaveWrites(folder, "Weg, W.");
    const auto clearing = std::find_if(writes.rbegin(), writes.rend(), [](const std::string& path) {
        return path.ends_with(".jnl");
    });
    ASSERT_NE(clearing, writes.rend());
    const std::size_t killedAt = writes.size() - 1 - static_cast<std::size_t>(clearing - writes.rbegin());
    putBack();
    exhibitorSaveKilledWhen(folder, "Weg, W.", [&](const std::string&, int before) {
        return static_cast<std::size_t>(before) == killedAt;
    });
}

// Regression: records past the count that a run's journal names are that run's, which its
// rollback takes away or its completion counts: the repair never counts them in, and those no
// journal names are the other tool's, which it offers. Nothing held that apart where a
// journal stays while the repair looks (another workstation's rollback holds it): a journal
// that rolled its table back already, one that cut the table, and one that names only records
// below those looked at. The administrator is offered the other tool's records in each, and
// the cut's are never offered; he answers no, and nothing changes.
TEST_F(CountRepair, OnlyTheRecordsNoRunsJournalNamesAreOfferedWhileAJournalStays) {
    const struct {
        const char* what;
        std::function<void()> left;  // the run left, and the other tool's appends
        const char* offered;         // "" none
    } cases[] = {
        {"a save rolled back, its journal not yet removed",
         [&] {
             aSaveRolledBackAndItsJournalLeft(folder);
             ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), {otherExhibitor("  104", "Maes")}, 0,
                                                           OtherKeys::notWritten));
         },
         "De 1 record na de telling opnemen in de telling?"},
        {"an emptying killed at its cut", [&] { anEmptyingKilledAtItsCut(app()); }, ""},
        {"a save counted, its journal naming its record below those looked at",
         [&] {
             aSaveKilledAtItsJournalsEnd(folder, [&] { putBack(clean); });
             ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), {otherExhibitor("  105", "Maes")}, 0,
                                                           OtherKeys::notWritten));
         },
         "De 1 record na de telling opnemen in de telling?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBCLOSEALL(app());
        putBack(clean);
        c.left();
        if (::testing::Test::HasFatalFailure()) return;
        const JournalHeld journal(app().folders.cMapDataShow);
        ASSERT_TRUE(journal.held());
        const auto before = folderBytes();

        testsupport::BasicStation<testsupport::RecordingConsole> admin(folder);
        activateShow(admin.app, 'A');
        admin.con.type("813geheim");
        admin.con.keys({Key::Enter});
        if (*c.offered) admin.con.type("NN");  // not taken in, not left out
        admin.con.keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});
        EXPECT_NO_THROW(SYS(admin.app));
        EXPECT_EQ(admin.con.pendingKeys(), 0u);
        if (*c.offered) {
            EXPECT_TRUE(admin.con.showed(c.offered));
            EXPECT_TRUE(admin.con.showed("Er is niets gewijzigd aan Inzenders"));
        } else {
            EXPECT_TRUE(admin.con.showed("Geen bestand van de show bevat records na de telling in de kop"));
        }
        DBCLOSEALL(admin.app);
        EXPECT_EQ(folderBytes(), before);
    }
}

TEST_F(CountRepair, ATableWhoseCountHoldsIsToldSoAndLeftAlone) {
    const auto before = folderBytes();
    repairThroughTheMenu("\r");
    EXPECT_TRUE(ws.saw("Geen bestand van de show bevat records na de telling"));
    EXPECT_EQ(folderBytes(), before);
}

// Another tool appended exhibitors and died before their count and before its index pages:
// no index knows them, so the table opens, and a re-index said only that it was done. It tells
// how many whole records stand past the count (the bytes of a record not written whole are
// none) and that the count repair takes them in; the re-index leaves every byte past the count
// as the other tool wrote it.
TEST_F(CountRepair, AReindexTellsTheWholeRecordsPastTheCountAndLeavesThemAsTheyAre) {
    const struct {
        const char* what;
        std::vector<int> pick;  // the keys in the list of tables
        std::size_t records;
        std::size_t partBytes;
        const char* told;
    } cases[] = {
        {"the exhibitors alone", {Key::Enter}, 2, 40, "In het bestand Inzenders staan 2 hele records na de telling"},
        {"every table", {Key::End, Key::Up, Key::Enter}, 1, 0, "In het bestand Inzenders staat 1 heel record na de telling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBCLOSEALL(app());
        putBack(clean);
        ws.backend.seen.clear();
        std::vector<OtherRecord> appended;
        for (std::size_t i = 0; i < c.records; ++i)
            appended.push_back(otherExhibitor(PadL(std::to_string(104 + i), 5).c_str(), "Maes"));
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), appended, c.partBytes, OtherKeys::notWritten));
        const std::string table = DBFBESTAND(app(), kInzArea);
        const std::string left = INLEZENFILE(table);
        const std::size_t counted = clean.at(fs::path(table).filename().string()).size() - 1;  // up to the end mark

        for (int key : c.pick) ws.keys({key});
        ws.type("J");
        ws.keys({Key::Enter, Key::Enter});  // "Klaar!", what the re-index found
        if (c.pick.size() == 1) ws.keys({Key::Esc});
        SYSaa(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw("opnieuw ge\xC3\xAFndexeerd."));
        EXPECT_TRUE(ws.saw(c.told)) << ws.lastSeen();
        EXPECT_TRUE(ws.saw("Telling in de kop herstellen (Beheer en instellingen, Overig,"));
        EXPECT_TRUE(ws.saw("neemt ze op in de"));
        const std::string after = INLEZENFILE(table);
        ASSERT_EQ(after.size(), left.size());
        EXPECT_EQ(after.substr(counted), left.substr(counted)) << "written over what the other tool left";
    }
}

}  // namespace
}  // namespace zandor::testing
