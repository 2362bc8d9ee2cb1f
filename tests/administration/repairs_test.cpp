// The repairs of a show: entry counts, sale numbering, anonymising, club codes, country code
// NL and the settings reset; and a repair that stops half-way leaves the show as it was.
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "administration/administration.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup/startup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"
#include "support/recording_console.hpp"
#include "support/damagedindex.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::pair<std::string, std::string>>;

class Repairs : public ShowFixture {
protected:
    // Appends a record to show table `table`; `deleted` marks it as deleted.
    void add(int table, const Fields& fields, bool deleted = false) {
        ASSERT_TRUE(openShowTable(app(), table, true, 0).ok());
        WorkArea& area = app().db.area(table);
        ASSERT_TRUE(TOEVOEGENRECORD(app(), area));
        for (const auto& [field, value] : fields) {
            const bool number = field.rfind("INVOER", 0) == 0 || field == "AANTAL";
            ASSERT_TRUE((number ? area.putNumber(field, Val(value)) : area.putText(field, value)).ok()) << field;
        }
        if (deleted) {
            ASSERT_TRUE(area.deleteRecord().ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    // Field `field` of record `recno` of `table`, as stored; deleted records marked "*".
    std::string field(int table, std::uint32_t recno, const std::string& name) {
        WorkArea& area = opened(table);
        EXPECT_TRUE(area.goTo(recno).ok());
        const std::string value = (area.deleted() ? "*" : "") + area.text(name);
        EXPECT_TRUE(reader().app.db.closeArea(table).ok());
        return value;
    }
    // A second workstation that reads what the repairs left.
    Station& reader() {
        if (!reader_) {
            reader_ = std::make_unique<Station>(folder);
            activateShow(reader_->app, 'A');
        }
        return *reader_;
    }
    WorkArea& opened(int table) {
        EXPECT_TRUE(reader().app.db.use(table, DBFBESTAND(reader().app, table), "T").ok());
        return reader().app.db.area(table);
    }
    std::unique_ptr<Station> reader_;
    // Every record of `table`, every field, deleted ones marked.
    std::vector<std::string> dump(int table) {
        std::vector<std::string> rows;
        WorkArea& area = opened(table);
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            EXPECT_TRUE(area.goTo(r).ok());
            std::string row = area.deleted() ? "*" : " ";
            for (int f = 1; f <= area.fieldCount(); ++f) row += area.text(f) + "|";
            rows.push_back(row);
        }
        EXPECT_TRUE(reader().app.db.closeArea(table).ok());
        return rows;
    }
    std::map<std::string, std::string> folderBytes() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(app().folders.cMapDataShow))
            files[e.path().filename().string()] = INLEZENFILE(e.path().string());
        return files;
    }
    void gate() {
        ws.type("geheim");
        ws.keys({Key::Enter});
    }
};

// Exhibitor 101 with wrong counters, 102 deleted but with an entry, 103 missing; entries of
// groups 02, 02 and 15, one with breed code "00..", one deleted.
class EntryCounts : public Repairs {
protected:
    void SetUp() override {
        Repairs::SetUp();
        add(kInzArea, {{"INZCD", "  101"}, {"NAAM", "Jansen"}, {"INVOER7", "5"}, {"AANTAL", "9"}});
        add(kInzArea, {{"INZCD", "  102"}, {"NAAM", "Pietersen"}}, true);
        add(kInzArea, {{"INZCD", "  104"}, {"NAAM", "Weg"}, {"AANTAL", "3"}, {"JAAR0", "J"}}, true);
        add(kCatArea, {{"NUMMER", "0001"}, {"INZCD", "  101"}, {"RASCD", "020001"}});
        add(kCatArea, {{"NUMMER", "0002"}, {"INZCD", "  101"}, {"RASCD", "020002"}});
        add(kCatArea, {{"NUMMER", "0003"}, {"INZCD", "  101"}, {"RASCD", "150001"}});
        add(kCatArea, {{"NUMMER", "0004"}, {"INZCD", "  101"}, {"RASCD", "000001"}});
        add(kCatArea, {{"NUMMER", "0005"}, {"INZCD", "  102"}, {"RASCD", "  0001"}});
        add(kCatArea, {{"NUMMER", "0006"}, {"INZCD", "  103"}, {"RASCD", "030001"}});
        add(kCatArea, {{"NUMMER", "0007"}, {"INZCD", "  101"}, {"RASCD", "020003"}}, true);
    }
    void run(bool newExhibitor) {
        ws.type("JJ");
        gate();
        if (newExhibitor) ws.keys({Key::Enter});
        ws.keys({Key::Enter, Key::Enter});  // the breed code "00", "Klaar."
        syszaba(app());
        expectAllKeysUsed();
    }
};

TEST_F(EntryCounts, CountsPerGroupAreRebuiltMissingExhibitorsMadeAndASecondRunChangesNothing) {
    run(true);
    EXPECT_TRUE(ws.saw("Onbekende inzender toegevoegd. Code   103"));
    EXPECT_TRUE(ws.saw("0004 (rascode 000001)"));
    EXPECT_TRUE(ws.saw("Klaar."));
    EXPECT_EQ(field(kInzArea, 1, "INVOER2"), "   2");
    EXPECT_EQ(field(kInzArea, 1, "INVOER15"), "   1");
    EXPECT_EQ(field(kInzArea, 1, "INVOER7"), "   0");
    EXPECT_EQ(field(kInzArea, 1, "AANTAL"), "   4");
    EXPECT_EQ(field(kInzArea, 1, "JAAR0"), "J");
    // The deleted exhibitor with an entry is back, its blank breed code counted in group 18.
    EXPECT_EQ(field(kInzArea, 2, "INVOER18"), "   1");
    EXPECT_EQ(field(kInzArea, 2, "INZCD"), "  102");
    // The deleted one without entries stays deleted, its counters reset.
    EXPECT_EQ(field(kInzArea, 3, "AANTAL"), "*   0");
    EXPECT_EQ(field(kInzArea, 3, "JAAR0"), "*N");
    EXPECT_EQ(field(kInzArea, 4, "INZCD"), "  103");
    EXPECT_EQ(field(kInzArea, 4, "NAAM"), PADRIGHT("?", 30));
    EXPECT_EQ(field(kInzArea, 4, "INVOER3"), "   1");

    const auto before = dump(kInzArea);
    ws.backend.seen.clear();
    run(false);
    EXPECT_FALSE(ws.saw("Onbekende inzender"));
    EXPECT_EQ(dump(kInzArea), before);
}

// An entry's exhibitor whose index entry names another exhibitor's record (another program left
// the index so) stops the count on the damage, told with its re-index: the counters are not put
// on the other exhibitor, and the show is as it was.
TEST_F(EntryCounts, AnIndexEntryNamingAnotherExhibitorLeavesTheShowAsItWas) {
    add(kInzArea, {{"INZCD", "  105"}, {"NAAM", "Anders"}, {"AANTAL", "2"}});
    testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), "  101", 1, 4);
    const auto before = folderBytes();
    ws.type("JJ");
    gate();
    ws.keys({Key::Enter});  // what it tells
    syszaba(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Een index van het bestand " + tableCaption(kInzArea) + " is beschadigd.")) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("Klaar."));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(EntryCounts, AFailureHalfWayLeavesTheShowAsItWas) {
    const auto before = folderBytes();
    testsupport::DoorStation<RecordingConsole> door(folder);
    activateShow(door.app, 'A');
    door.app.session.nUserNummer = 9;
    door.app.session.cUserNummer = "9";
    const auto failed = testsupport::failNthWrite(door.io, testsupport::pathEndsWith("/inz.dat"), 3);
    RecordingBackend& keys = static_cast<RecordingBackend&>(door.con.backend());
    for (int k : std::initializer_list<int>{'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', Key::Enter}) keys.keys.push_back(k);
    for (int i = 0; i < 6; ++i) keys.keys.push_back(Key::Enter);  // whatever it tells
    syszaba(door.app);
    ASSERT_TRUE(*failed);
    bool told = false;
    for (const std::string& s : keys.seen) told = told || s.find("teruggezet") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(Repairs, TheAnonymiserReachesLiveAndDeletedExhibitorsAndEveryPersonalField) {
    const Fields person = {{"INZCD", "  201"}, {"NAAM", "Jansen, K."}, {"ADRES", "Dorpsstraat 1"},
                           {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}, {"EMAIL", "k@jansen.nl"},
                           {"TELEFOON", "0318-1"}, {"MOBIEL", "06-1"}, {"BONDSNR1", "A12"},
                           {"BONDSNR2", "B34"}, {"BGNR", "NL91ABNA0417164300"}, {"BIC", "ABNANL2A"},
                           {"MANDAAT", "M-201"}, {"AANTEK", "belt altijd laat"}, {"SPC1", "  12"}};
    add(kInzArea, person);
    add(kInzArea, person, true);
    ASSERT_TRUE(openShowTable(app(), kInzArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kInzArea).goTo(1).ok());
    ASSERT_TRUE(app().db.area(kInzArea).putDate("DATUMGEB", Date::fromYmd(1970, 5, 1)).ok());
    ASSERT_TRUE(app().db.closeAll().ok());

    ws.type("JJ");
    gate();
    ws.keys({Key::Enter});
    syszabc(app());
    expectAllKeysUsed();
    for (std::uint32_t r : {1u, 2u}) {
        SCOPED_TRACE(r);
        const std::string mark = r == 2 ? "*" : "";
        for (const auto& [name, value] : person) {
            const std::string now = AllTrim(field(kInzArea, r, name).substr(mark.size()));
            if (name == "INZCD" || name == "SPC1") {
                EXPECT_EQ(now, AllTrim(value));
            } else {
                EXPECT_NE(now, AllTrim(value)) << name;
            }
        }
        EXPECT_EQ(AllTrim(field(kInzArea, r, "NAAM")), mark + "Nzender " + std::to_string(r) + ", I");
        EXPECT_EQ(AllTrim(field(kInzArea, r, "DATUMGEB")), mark + "19501231");
    }
}

// The names and addresses go for good: "Heeft u een back-up gemaakt" takes no J typed with the
// J that asked it, nor the password typed on after it. The clerk who reads the question and
// answers it a second after it came anonymises the exhibitors.
TEST_F(Repairs, AnonymisingWaitsForTheClerkWhoReadTheLastQuestion) {
    add(kInzArea, {{"INZCD", "  201"}, {"NAAM", "Jansen, K."}});
    testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);
    activateShow(clerk.app, 'A');
    testsupport::RecordingConsole& con = clerk.con;
    // Where the anonymiser waited for a key, or "" when it ended.
    const auto anonymise = [&] { return testsupport::screenWhereItWaits([&] { syszabc(clerk.app); }); };
    // The menu choice at his pace, then J J and the password typed on without looking.
    con.typeBlind(300, {"8", "8", "1", "2", "3"});
    for (int k = 0; k < 5; ++k) clerk.app.con.keyboard().waitKey();
    con.typeBlind(0, {"JJ"});
    con.typeBlind(300, {"geheim", "\r"});
    const std::string waiting = anonymise();
    EXPECT_NE(waiting.find("Heeft u een back-up gemaakt?"), std::string::npos) << waiting;
    EXPECT_EQ(AllTrim(field(kInzArea, 1, "NAAM")), "Jansen, K.");

    con.typeBlind(300, {"8", "8", "1", "2", "3", "J"});
    for (int k = 0; k < 5; ++k) clerk.app.con.keyboard().waitKey();
    con.typeBlind(1200, {"J"});
    con.type("geheim");
    con.keys({Key::Enter, Key::Enter});  // the password, "Klaar!"
    EXPECT_EQ(anonymise(), "");
    EXPECT_EQ(AllTrim(field(kInzArea, 1, "NAAM")), "Nzender 1, I");
}

TEST_F(Repairs, ClubCodesAreRightJustifiedAlsoOfDeletedExhibitors) {
    add(kInzArea, {{"INZCD", "  301"}, {"SPC1", "12"}, {"SPC2", "7"}, {"SPC3", "  34"}});
    add(kInzArea, {{"INZCD", "  302"}, {"SPC4", "5"}}, true);
    ws.type("JJ");
    gate();
    ws.keys({Key::Enter});
    syszabd(app());
    expectAllKeysUsed();
    EXPECT_EQ(field(kInzArea, 1, "SPC1"), "  12");
    EXPECT_EQ(field(kInzArea, 1, "SPC2"), "   7");
    EXPECT_EQ(field(kInzArea, 1, "SPC3"), "  34");
    EXPECT_EQ(field(kInzArea, 1, "SPC4"), "    ");
    EXPECT_EQ(field(kInzArea, 2, "SPC4"), "*   5");
}

TEST_F(Repairs, CountryCodeNLGoesOnlyWhenAllFourTablesCanBeHad) {
    const std::vector<std::pair<std::string, std::string>> lands = {
        {"NL", ""}, {" NL", ""}, {"NLD", ""}, {"nl", "nl"}, {"B", "B"}};
    for (const auto& [land, after] : lands) add(kInzArea, {{"LAND", land}});
    add(kKeurmArea, {{"KEURMCD", "1000"}, {"LAND", "NL"}});
    add(kSpcArea, {{"SPECCD", "  12"}, {"LAND", "NL"}}, true);
    add(kMeewArea, {{"RELACD", "0001"}, {"LAND", "NL"}});

    // The judges open elsewhere: nothing changes anywhere.
    Station other{folder};
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, kKeurmArea, false, 0).ok());
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    gate();
    ws.keys({Key::Enter});  // in use
    SYSzb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Esc=Afbreken  PgDn=Klaar met invoeren")) << "the key help whole (it ended in \"PgDn=Klaa\")";
    EXPECT_EQ(field(kInzArea, 1, "LAND"), "NL ");
    ASSERT_TRUE(other.app.db.closeAll().ok());

    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    gate();
    ws.keys({Key::Enter});  // "Klaar!"
    SYSzb(app());
    expectAllKeysUsed();
    for (std::size_t i = 0; i < lands.size(); ++i)
        EXPECT_EQ(AllTrim(field(kInzArea, static_cast<std::uint32_t>(i + 1), "LAND")), lands[i].second) << lands[i].first;
    EXPECT_EQ(AllTrim(field(kKeurmArea, 1, "LAND")), "");
    EXPECT_EQ(AllTrim(field(kSpcArea, 1, "LAND")), "*");
    EXPECT_EQ(AllTrim(field(kMeewArea, 1, "LAND")), "");
}

TEST_F(Repairs, TheSettingsGoBackToTheirDefaultsOnlyWithAnEmptyCatalogue) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
        s.mm_cShowSecretaris = "Jansen";
        s.mm_cShowNaam = "Najaarsshow";
    }));
    add(kCatArea, {{"NUMMER", "0001"}}, true);
    ws.keys({Key::Enter});
    SYSzc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Er zijn regels in de catalogus aangetroffen."));
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).mm_cShowSecretaris, "Jansen");

    ASSERT_TRUE(fs::remove(DBFBESTAND(app(), kCatArea)));
    ASSERT_TRUE(SHOWCREATEDBF(app(), kCatArea, true, app().folders.cMapDataShow).ok());
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");  // "Is dit juist ingevoerd"
    gate();
    SYSzc(app());
    expectAllKeysUsed();
    const ShowSettings stored = loadShowSettings(app().folders.cMapDataShow);
    EXPECT_EQ(stored.mm_cShowSecretaris, ShowSettings().mm_cShowSecretaris);
    EXPECT_EQ(stored.mm_cShowNaam, "Najaarsshow");
}

// Regression: settings back to their defaults that a protected store refused were put back by
// a replacement of the show's files that the store refused too, and the next start said "Het
// vervangen van bestanden van de show (terugzetten van een backup) was niet afgemaakt en is nu
// afgemaakt", then that the reset was undone: no backup was restored. It tells only the step
// broken off, undone, and the store is as it was, byte for byte. Regression too: the refusal
// itself said that the replacement of the files would be finished at the next start, and named
// the store "een werkbestand".
TEST_F(Repairs, ASettingsResetAProtectedStoreRefusedIsToldAtTheNextStartAsThatResetUndone) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_cShowSecretaris = "Jansen"; }));
    const std::string store = SHOWSETTINGSFILE(app().folders.cMapDataShow);
    const std::string before = INLEZENFILE(store);
    {
        testsupport::DoorStation<RecordingConsole> door(folder);
        activateShow(door.app, 'A');
        door.app.session.nUserNummer = 9;
        door.app.session.cUserNummer = "9";
        // The store protected against change (chattr +i): every rename over it is refused.
        bool refused = false;
        door.io.failRenamesWith(EPERM);
        door.io.onCall([&io = door.io, &refused](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();
            if (call == "rename" && path.ends_with("/Showinstellingen.sys")) {
                io.failAt(io.calls() + 1);
                refused = true;
            }
        });
        RecordingBackend& keys = static_cast<RecordingBackend&>(door.con.backend());
        for (int k : std::initializer_list<int>{'J', Key::Enter, 'J', 'g', 'e', 'h', 'e', 'i', 'm', Key::Enter})
            keys.keys.push_back(k);
        for (int i = 0; i < 4; ++i) keys.keys.push_back(Key::Enter);  // whatever it tells
        SYSzc(door.app);
        ASSERT_TRUE(refused);
        door.io.onCall({});
        // Told as it is: the store by its name, and the show put back when it is next opened
        // (not a replacement finished then).
        std::string told;
        for (const std::string& seen : keys.seen) told += testsupport::RecordingConsole::reading(seen);
        for (const char* words : {"HetbestandShowinstellingen.sysisbeschermdtegenwijzigen",
                                  "Deshowkonnietwordenteruggezetzoalszewasvoordezebewerking:datwordtopnieuwgeprobeerd"
                                  "wanneerzeweerwordtgeopend."})
            EXPECT_NE(told.find(words), std::string::npos) << words;
        for (const char* never : {"werkbestand", "afgemaakt"}) EXPECT_EQ(told.find(never), std::string::npos) << never;
    }
    Station next{folder};
    next.backend.keys.assign(4, Key::Enter);
    activateShow(next.app, 'A');
    EXPECT_TRUE(next.saw("Instellingen terugzetten naar Default (gebruiker 9)"));
    EXPECT_TRUE(next.saw("is teruggedraaid"));
    for (const char* never : {"backup", "Het vervangen van bestanden"}) EXPECT_FALSE(next.saw(never)) << never;
    EXPECT_EQ(INLEZENFILE(store), before);
}

TEST_F(Repairs, CoupledCagesOfASaleRecordEndInAscendingOrder) {
    for (const auto& [nummer, kooi] : {std::pair{"0001", "  120 "}, std::pair{"0002", "   45 "}, std::pair{"0003", "  300 "}})
        add(kCatArea, {{"NUMMER", nummer}, {"INZCD", "  101"}, {"KOOI", kooi}, {"KOOP", "J"}, {"SAMEN", "0001"}});
    add(kCatArea, {{"NUMMER", "0004"}, {"INZCD", "  101"}, {"KOOI", "  500 "}, {"KOOP", "N"}});
    add(kVrkArea, {{"SAMEN", "0001"}, {"SAMEN1", "0001"}, {"KOOI1", "  120 "}, {"SAMEN2", "0003"}, {"KOOI2", "  300 "},
                   {"SAMEN3", "0002"}, {"KOOI3", "   45 "}, {"KOOI", "  120 "}, {"VERKOCHT", "J"}});
    add(kVrkArea, {{"SAMEN", "0004"}, {"SAMEN1", "0004"}, {"KOOI", "  500 "}});
    ws.keys({Key::Enter});  // no cage numbers given yet
    ws.type("J");
    gate();
    ws.keys({Key::Enter});
    syszabb(app());
    expectAllKeysUsed();
    EXPECT_EQ(field(kVrkArea, 1, "KOOI1") + field(kVrkArea, 1, "KOOI2") + field(kVrkArea, 1, "KOOI3"),
              "   45   120   300 ");
    EXPECT_EQ(field(kVrkArea, 1, "SAMEN1") + field(kVrkArea, 1, "SAMEN2") + field(kVrkArea, 1, "SAMEN3"),
              "000200010003");
    // Pass 1 filled the slots in cage order already; the group is known by its first cage,
    // not by the cage of the entry its key names.
    EXPECT_EQ(field(kVrkArea, 1, "KOOI"), "   45 ");
    EXPECT_EQ(field(kVrkArea, 1, "VERKOCHT"), "J");
    EXPECT_EQ(field(kVrkArea, 2, "SAMEN"), "*0004");
}

}  // namespace
}  // namespace zandor::testing
