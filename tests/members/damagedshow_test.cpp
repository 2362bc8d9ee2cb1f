// A show whose exhibitors another program left damaged, tried from the main menu: a look-up, a
// code proposal and a save that meet an index entry whose record the file does not hold, or
// records past the header's count, tell it where the clerk meets them, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "administration/otherappends.hpp"
#include "startup/startup_fixture.hpp"

namespace zandor::testing {
namespace {

constexpr const char* kIndexDamaged = "Een index van het bestand Inzenders is beschadigd.";
constexpr const char* kReindex = "Herindexeer de bestanden";
constexpr const char* kCountBehind = "De kop van het bestand Inzenders telt minder records dan het bestand";
constexpr const char* kCountRepair = "Hulpprogramma's, Telling in de kop herstellen";

unsigned le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

void putLe32(std::string& b, std::size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// Show A with 40 exhibitors, codes 1 to 40 in records 1 to 40.
class DamagedShow : public ShowFixture {
public:
    void SetUp() override {
        ShowFixture::SetUp();
        ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0).ok());
        WorkArea& inz = app().db.area(kInzArea);
        for (int code = 1; code <= 40; ++code) {
            ASSERT_TRUE(TOEVOEGENRECORD(app(), inz));
            ASSERT_TRUE(inz.putText("INZCD", PadL(std::to_string(code), 5)).ok());
            ASSERT_TRUE(inz.putText("NAAM", "Inzender " + std::to_string(code) + ", A.").ok());
            ASSERT_TRUE(inz.putText("ADRES", "Dorpsstraat 1").ok());
            ASSERT_TRUE(inz.putText("PLAATS", "Ede").ok());
            ASSERT_TRUE(inz.commit().ok());
            DBUNLOCKALL(app());
        }
        DBCLOSEALL(app());
    }

    std::string table() { return DBFBESTAND(app(), kInzArea); }

    // The last exhibitor cut off the file, as a copy that stopped leaves it: the header counts
    // 39, the indexes still know record 40.
    void cutOffTheLast() {
        std::string bytes = INLEZENFILE(table());
        const std::size_t end = le16(bytes, 8) + 39 * std::size_t{le16(bytes, 10)};
        bytes.resize(end);
        bytes += '\x1A';
        putLe32(bytes, 4, 39);
        ASSERT_TRUE(SCHRIJFFILE(table(), bytes));
    }

    // Exhibitor 7's entry in the code index points at record 900, past the file.
    void repointSeven() {
        const std::string index = DBFBESTAND(app(), kInzArea, 1);
        std::string bytes = INLEZENFILE(index);
        const std::string entry = std::string("\x07\0\0\0", 4) + "    7";
        const std::size_t at = bytes.find(entry);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(entry, at + 1), std::string::npos);
        putLe32(bytes, at, 900);
        ASSERT_TRUE(SCHRIJFFILE(index, bytes));
    }

    // Another tool appended exhibitors 104 and 105 and was killed before its count and its
    // index pages.
    void leaveTwoPastTheCount() {
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(
            app(), {{{"INZCD", "  104"}, {"NAAM", "Maes, K."}}, {{"INZCD", "  105"}, {"NAAM", "Peeters, L."}}}, 0,
            OtherKeys::notWritten));
    }

    // Every file of the show's folder, by its name.
    std::map<std::string, std::string> showFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(app().folders.cMapDataShow))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = INLEZENFILE(entry.path().string());
        return files;
    }

    // The clerk's keys from the main menu, then out of it: the menus he is in, the main menu
    // and the list of shows.
    void clerk(int menusDeep = 1) {
        for (int i = 0; i < menusDeep + 2; ++i) ws.keys({Key::Esc});
        mainMenu(app());
        expectAllKeysUsed();
    }
};

struct EntryPastTheFile {
    const char* name;
    void (DamagedShow::*damage)();
    const char* code;
    bool toldAtTheProposal;  // the last entry of the code order is the damaged one
};

class LookUpOfADamagedEntry : public DamagedShow, public ::testing::WithParamInterface<EntryPastTheFile> {};

// Regression: Ctrl-Y and a code whose index entry names a record the file does not hold showed
// an empty form for a new exhibitor with that code, and the clerk learnt of the damage only at
// the save, his typing lost.
TEST_P(LookUpOfADamagedEntry, TellsTheDamageAtOnceAndOffersNoNewExhibitor) {
    (this->*GetParam().damage)();
    const auto before = showFiles();
    ws.type("11");
    if (GetParam().toldAtTheProposal) ws.keys({Key::Enter});
    ws.keys({Key::CtrlY}).type(GetParam().code).keys({Key::Enter});
    if (!GetParam().toldAtTheProposal) ws.keys({Key::Enter});
    // The refused code is read again: his PgDn does not end the form.
    ws.keys({Key::PgDn, Key::Esc});
    clerk();
    EXPECT_TRUE(ws.saw(kIndexDamaged)) << ws.lastSeen();
    EXPECT_TRUE(ws.saw(kReindex));
    EXPECT_FALSE(ws.saw("Svp de naam invullen"));
    EXPECT_FALSE(ws.saw("Zijn de ingevoerde gegevens juist"));
    // Told once in a box; at the next refusal on the status line.
    int boxes = 0, lines = 0;
    for (const std::string& screen : ws.backend.seen) {
        const bool box = screen.find(kReindex) != std::string::npos;
        boxes += box;
        lines += !box && screen.find(kIndexDamaged) != std::string::npos;
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_GE(lines, 1);
    EXPECT_EQ(showFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Exhibitors, LookUpOfADamagedEntry,
                         ::testing::Values(EntryPastTheFile{"LastCutOff", &DamagedShow::cutOffTheLast, "40", true},
                                           EntryPastTheFile{"SevenRepointed", &DamagedShow::repointSeven, "7", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: a new exhibitor on a show whose last exhibitor was cut off was refused with "Code 1
// is zojuist door een ander gebruikt. De volgende vrije code, 1, is ingevuld.", nobody else at
// work. The proposal now tells the damage and proposes no code; the code he types is not
// stored over the record number the index still knows.
TEST_F(DamagedShow, ANewExhibitorOnACutShowIsRefusedNamingTheDamageNotAnotherUser) {
    cutOffTheLast();
    const auto before = showFiles();
    ws.type("11");
    ws.keys({Key::Enter});  // the damage, at the proposal
    ws.type("41").keys({Key::Enter});
    ws.type("Jansen, J.").keys({Key::Enter});
    ws.type("Dorpsstraat 1").keys({Key::Enter});
    ws.type("1234AB").keys({Key::Enter});
    ws.type("Ede").keys({Key::Enter});
    ws.keys({Key::PgDn});
    ws.type("J");
    ws.keys({Key::Enter, Key::Esc});  // nothing stored; the form kept what he typed
    clerk();
    EXPECT_TRUE(ws.saw("Er is niets opgeslagen: er kon niet worden nagegaan of inzendercode 41")) << ws.lastSeen();
    EXPECT_TRUE(ws.saw(kIndexDamaged));
    EXPECT_FALSE(ws.saw("door een ander gebruikt"));
    EXPECT_EQ(showFiles(), before);
}

// Regression: records another tool left past the header's count stayed unseen at the opening,
// the look-ups and the proposal; only adding a record was refused. Then the menu's opening and
// the form's next free code, one choice of the clerk ("1", "1"), showed the same box twice
// within a second. The box comes at the opening, the proposal and the look-up tell it on the
// status line, and End in the browse, which stops on it, in a box.
TEST_F(DamagedShow, RecordsPastTheCountAreToldAtTheOpeningAndAtEveryStepThatWouldReadPastThem) {
    leaveTwoPastTheCount();
    const auto before = showFiles();
    ws.type("1");
    ws.keys({Key::Enter});  // the exhibitors' menu opened its tables: the box
    ws.type("1");           // the next free code: none proposed
    ws.keys({Key::CtrlY}).type("104").keys({Key::Enter});  // the code sought
    ws.keys({Key::Esc});
    ws.type("21N");  // the browse by code, of every year
    ws.keys({Key::Enter, Key::End, Key::Enter});  // from the first code to the last exhibitor
    clerk(2);
    int boxes = 0, lines = 0;
    for (const std::string& screen : ws.backend.seen) {
        const bool box = screen.find(kCountRepair) != std::string::npos;
        boxes += box;
        lines += !box && screen.find(kCountBehind) != std::string::npos;
    }
    EXPECT_EQ(boxes, 2) << ws.lastSeen();  // the opening's, End's
    EXPECT_GE(lines, 2);                   // the proposal's, the look-up's
    EXPECT_TRUE(ws.saw(kCountBehind));
    EXPECT_FALSE(ws.saw("Svp de naam invullen"));
    EXPECT_EQ(showFiles(), before);
}

// Records past the count while another workstation holds the exhibitors' file lock are its
// append in flight: nothing is told. Once it lets go, the next opening tells them.
TEST_F(DamagedShow, RecordsPastTheCountBesideAnotherWorkstationsFileLockAreNoDamageUntilItLetsGo) {
    leaveTwoPastTheCount();
    const auto before = showFiles();
    {
        Station other{folder};
        activateShow(other.app, 'A');
        ASSERT_TRUE(openShowTable(other.app, kInzArea, false, 0).ok());
        ASSERT_TRUE(other.app.db.area(kInzArea).lockFile(0).ok());
        ws.type("11");
        ws.keys({Key::Esc});
        clerk();
        EXPECT_FALSE(ws.saw(kCountBehind)) << ws.lastSeen();
        EXPECT_TRUE(ws.saw("Code van de inzender"));
        other.app.db.area(kInzArea).release();
    }
    Station again{folder};
    activateShow(again.app, 'A');
    again.type("1").keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    mainMenu(again.app);
    EXPECT_EQ(again.pending(), 0u);
    EXPECT_TRUE(again.saw(kCountBehind)) << again.lastSeen();
    EXPECT_TRUE(again.saw(kCountRepair));
    EXPECT_EQ(showFiles(), before);
}

}  // namespace
}  // namespace zandor::testing
