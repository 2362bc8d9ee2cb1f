// A show whose exhibitors, judges, clubs and honour prizes another program left damaged, tried
// from the main menu: a look-up, a code proposal and a save that meet an index entry whose record
// the file does not hold or that names another code's record, or records past the header's
// count, tell it where the clerk meets them, and nothing is written.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "administration/otherappends.hpp"
#include "members/members.hpp"
#include "platform/zandor/app/users.hpp"
#include "startup/startup_fixture.hpp"
#include "support/damagedindex.hpp"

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

// The code a table of the show stores for `n`: exhibitors right-aligned in 5, judges and clubs
// in 4, honour prizes in 5 with a blank letter.
std::string storedCodeOf(int area, int n) {
    const std::string digits = std::to_string(n);
    if (area == kInzArea) return PadL(digits, 5);
    if (area == kEpvArea) return PadL(digits, 5) + " ";
    return PadL(digits, 4);
}

// Show A with 40 exhibitors, codes 1 to 40 in records 1 to 40, and as many judges, clubs and
// honour prizes.
class DamagedShow : public ShowFixture {
public:
    void SetUp() override {
        ShowFixture::SetUp();
        fill(kInzArea, "INZCD", "Inzender ", ", A.");
        fill(kKeurmArea, "KEURMCD", "Keurmeester ", "");
        fill(kSpcArea, "SPECCD", "Vereniging ", "");
        fill(kEpvArea, "EPCD", "Ereprijs ", "");
    }

    // Codes 1 to 40 in records 1 to 40, each named `name` n `after`.
    void fill(int area, const char* codeField, const std::string& name, const std::string& after) {
        ASSERT_TRUE(openShowTable(app(), area, false, 0).ok());
        WorkArea& table = app().db.area(area);
        for (int code = 1; code <= 40; ++code) {
            ASSERT_TRUE(TOEVOEGENRECORD(app(), table));
            ASSERT_TRUE(table.putText(codeField, storedCodeOf(area, code)).ok());
            ASSERT_TRUE(table.putText("NAAM", name + std::to_string(code) + after).ok());
            if (area == kInzArea) {
                ASSERT_TRUE(table.putText("ADRES", "Dorpsstraat 1").ok());
                ASSERT_TRUE(table.putText("PLAATS", "Ede").ok());
            }
            ASSERT_TRUE(table.commit().ok());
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

    // Code 7's entry in the code index of table `area` points at record `recno`.
    void repointSeven(int area, unsigned recno) { repoint(area, 7, recno); }
    // Code n's entry (of record n) in the code index of table `area` points at record `recno`.
    void repoint(int area, int n, unsigned recno) {
        testsupport::repointEntry(DBFBESTAND(app(), area, 1), storedCodeOf(area, n), static_cast<unsigned>(n), recno);
    }
    // Exhibitor 7's entry points at record 900, past the file.
    void repointSeven() { repointSeven(kInzArea, 900); }

    // Another tool appended exhibitors 104 and 105 and was killed before its count and its
    // index pages.
    void leaveTwoPastTheCount() {
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(
            app(), {{{"INZCD", "  104"}, {"NAAM", "Maes, K."}}, {{"INZCD", "  105"}, {"NAAM", "Peeters, L."}}}, 0,
            OtherKeys::notWritten));
    }

    // Every file of the show's folder, by its name.
    std::map<std::string, std::string> showFiles() { return testsupport::showFiles(app()); }

    // The clerk's keys from the main menu, then out of it: the menus he is in, the main menu
    // and the list of shows.
    void clerk(int menusDeep = 1) {
        for (int i = 0; i < menusDeep + 2; ++i) ws.keys({Key::Esc});
        mainMenu(app());
        expectAllKeysUsed();
    }

    // How many screens showed `text`; of them, how many in a box that names the re-index.
    int screensWith(const std::string& text, bool inTheBox) const {
        int n = 0;
        for (const std::string& screen : ws.backend.seen)
            n += screen.find(text) != std::string::npos && (screen.find(kReindex) != std::string::npos) == inTheBox;
        return n;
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

// Regression: the next free code read the code of the record the last entry of the code order
// names, without looking whether it holds that code. An entry of code 40 that names exhibitor
// 7's record made the form propose code 8, a code already given. The proposal tells the
// index's damage and proposes no code.
TEST_F(DamagedShow, ALastEntryNamingAnotherCodesRecordProposesNoCode) {
    repoint(kInzArea, 40, 7);
    const auto before = showFiles();
    ws.type("11");
    ws.keys({Key::Enter});  // the damage, at the proposal
    ws.keys({Key::Esc});
    clerk();
    EXPECT_EQ(screensWith(kIndexDamaged, true), 1) << ws.lastSeen();
    // The form as the clerk left it: no code proposed.
    const std::string& form = ws.backend.seen.at(ws.backend.seen.size() - 4);
    const std::size_t code = form.find("Code van de inzender");
    ASSERT_NE(code, std::string::npos) << form;
    const std::string row = form.substr(code, form.find('\n', code) - code);
    EXPECT_EQ(row.find_first_of("0123456789"), std::string::npos) << row;
    EXPECT_NE(form.find(kIndexDamaged), std::string::npos) << form;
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

// The form of a table with codes from the main menu, as a clerk reaches and types it.
struct CodeFormWay {
    const char* name;
    int area;
    const char* menu;  // from the main menu to the form
    int menusDeep;
    const char* damaged;    // the first line of the damage's words
    const char* notStored;  // the save's refusal of a new code, up to the code
    const char* seven;      // code 7's record as the form shows it
    std::vector<int> backToCode;  // from where a refused save reads on
};

const CodeFormWay kExhibitorsForm{"Exhibitors", kInzArea, "11", 1, kIndexDamaged,
                                  "Er is niets opgeslagen: er kon niet worden nagegaan of inzendercode ",
                                  "Inzender 7, A.", {Key::Up}};
const CodeFormWay kJudgesForm{"Judges", kKeurmArea, "511", 2, "Een index van het bestand Keurmeesters is beschadigd.",
                              "Er is niets opgeslagen: er kon niet worden nagegaan of code ", "Keurmeester 7", {}};

// From the code input: a new record with `code` and `name`, and "Ja" to the save.
void typeNew(Station& ws, const CodeFormWay& way, const std::string& code, const std::string& name) {
    ws.keys({Key::CtrlY}).type(code).keys({Key::Enter});
    ws.type(name);
    if (way.area == kInzArea) {
        ws.keys({Key::Enter}).type("Dorpsstraat 2").keys({Key::Enter}).type("1234AB").keys({Key::Enter});
        ws.type("Ede").keys({Key::Enter});
    }
    ws.keys({Key::PgDn}).type("J");
}

class CodeSevenNamesAnotherRecord
    : public DamagedShow,
      public ::testing::WithParamInterface<std::tuple<CodeFormWay, unsigned>> {
protected:
    const CodeFormWay& way() const { return std::get<0>(GetParam()); }
    // The screen as it stood when the `n`th key from the end was read.
    const std::string& screenAtKeyFromEnd(std::size_t n) const { return ws.backend.seen.at(ws.backend.seen.size() - n); }
    // One visit to the form: Ctrl-Y 7 (told in a box), a new record with `code` (refused, the
    // damage told), Ctrl-Y 7 again (told on the status line), out. Nothing is stored.
    void refusedEverywhere(const std::string& code) {
        ws.backend.seen.clear();
        const auto before = showFiles();
        ws.type(way().menu);
        ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Enter});
        typeNew(ws, way(), code, "Tweeenveertig, T.");
        ws.keys({Key::Enter});
        for (int key : way().backToCode) ws.keys({key});
        ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Esc});
        clerk(way().menusDeep);
        EXPECT_EQ(showFiles(), before);
        EXPECT_TRUE(ws.saw(way().notStored + code)) << ws.lastSeen();
        EXPECT_FALSE(ws.saw("Eenenveertig")) << "another record shown as 7";
        EXPECT_FALSE(ws.saw(way().seven));
        const std::string& last = screenAtKeyFromEnd(static_cast<std::size_t>(way().menusDeep) + 3);
        EXPECT_NE(last.find(way().damaged), std::string::npos) << last;
        EXPECT_EQ(last.find(kReindex), std::string::npos) << "told in a box again";
    }
};

// Regression: code 7's index entry named record 41, the number the next save takes (or 90,
// further on). The first look-up of 7 told the damage, yet a new record was stored as record 41
// all the same, and from then on code 7 showed that record without a word: a change typed over
// it changed the other. Now every look-up of 7 tells the damage and shows no other record as
// 7, a new record is refused once a look-up met the entry, and the re-index mends it.
TEST_P(CodeSevenNamesAnotherRecord, IsNeverShownAsSevenNorStoredOverUntilReindexed) {
    repointSeven(way().area, std::get<1>(GetParam()));
    refusedEverywhere("41");

    // Stored before any look-up met the entry: as record 41.
    ws.type(way().menu);
    typeNew(ws, way(), "41", "Eenenveertig, E.");
    ws.keys({Key::Esc});
    clerk(way().menusDeep);
    const std::string table = DBFBESTAND(app(), way().area);
    const std::string stored = INLEZENFILE(table);
    ASSERT_NE(stored.find("Eenenveertig, E."), std::string::npos);

    refusedEverywhere("42");

    ws.type("841");  // Herindexeren, all tables
    ws.keys({Key::End, Key::Up, Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});
    clerk(2);
    ws.backend.seen.clear();
    ws.type(way().menu);
    ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Esc});
    clerk(way().menusDeep);
    EXPECT_TRUE(ws.saw(way().seven)) << ws.lastSeen();
    EXPECT_FALSE(ws.saw(way().damaged));
    EXPECT_EQ(INLEZENFILE(table), stored);
}

INSTANTIATE_TEST_SUITE_P(Forms, CodeSevenNamesAnotherRecord,
                         ::testing::Combine(::testing::Values(kExhibitorsForm, kJudgesForm), ::testing::Values(41u, 90u)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param));
                         });

class SecondLookUpOfADamagedCode : public DamagedShow, public ::testing::WithParamInterface<CodeFormWay> {};

// Regression: in the forms of the judges, the clubs and the honour prizes only the first
// look-up of a damaged code named the damage; every later one said what the code input accepts
// ("Toegestaan: een code (niet leeg), F4 = zoeken"), though the code typed was not empty.
TEST_P(SecondLookUpOfADamagedCode, NamesTheDamageOnTheStatusLine) {
    repointSeven(GetParam().area, 900);
    const auto before = showFiles();
    ws.type(GetParam().menu);
    ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Enter});  // told in a box
    ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Esc});
    clerk(GetParam().menusDeep);
    EXPECT_EQ(screensWith(GetParam().damaged, true), 1);
    const std::string& last = ws.backend.seen.at(ws.backend.seen.size() - static_cast<std::size_t>(GetParam().menusDeep) - 3);
    EXPECT_NE(last.find(GetParam().damaged), std::string::npos) << last;
    EXPECT_FALSE(ws.saw("Toegestaan"));
    EXPECT_EQ(showFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    CodeTables, SecondLookUpOfADamagedCode,
    ::testing::Values(kJudgesForm,
                      CodeFormWay{"Clubs", kSpcArea, "661", 2, "Een index van het bestand Verenigingen is beschadigd."},
                      CodeFormWay{"HonourPrizes", kEpvArea, "311", 2,
                                  "Een index van het bestand Ereprijzen basisbestand is beschadigd."}),
    [](const auto& info) { return std::string(info.param.name); });

// The form of a table whose name makes the first sentence of a short count longer than the
// status line, as a clerk reaches it from the main menu, and records another tool left past
// its count.
struct LongNamedForm {
    const char* name;
    int area;
    const char* codeField;
    std::vector<std::string> pastTheCount;  // the codes, as stored, of the records left
    std::string typedCode;                  // one of them, as the clerk types it
    // From the main menu to the form's first look-up, each text typed after the one before
    // (Enter where the short count is told in its box: at the menu's opening, or at the form's
    // first look-up).
    std::vector<std::string> way;
    int menusDeep;
    const char* line;  // the status line after the box: the first sentence, up to a word
};

class ShortCountInALongNamedTable : public DamagedShow, public ::testing::WithParamInterface<LongNamedForm> {};

// Regression: the first sentence of a short count in the honour prizes' and the ledger
// accounts' forms is longer than the status line; each look-up of a code past the count that
// repeated it on the line showed it in a "Foute invoer" box as well, a box at every look-up.
// Now the box comes once in the opening, and each look-up after it tells the count on the
// status line alone.
TEST_P(ShortCountInALongNamedTable, IsToldInOneBoxThenOnTheStatusLine) {
    const LongNamedForm& form = GetParam();
    std::vector<OtherRecord> left;
    for (const std::string& code : form.pastTheCount) left.push_back({{form.codeField, code}, {"NAAM", "Achter de telling"}});
    ASSERT_TRUE(otherToolAppendsAndDies(app(), form.area, left, {}, 0, OtherKeys::notWritten));
    ASSERT_TRUE(setFinanceRights(app(), false));  // the finance menus ask no password
    const auto before = showFiles();
    for (const std::string& keys : form.way) {
        if (keys == "\r") ws.keys({Key::Enter});
        else if (keys == "^Y") ws.keys({Key::CtrlY});
        else ws.type(keys);
    }
    constexpr int lookUps = 4;
    for (int i = 1; i < lookUps; ++i) ws.keys({Key::CtrlY}).type(form.typedCode).keys({Key::Enter});
    ws.keys({Key::Esc});
    clerk(form.menusDeep);
    EXPECT_EQ(screensWith(kCountRepair, true) + screensWith(kCountRepair, false), 1) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("Foute invoer")) << ws.lastSeen();
    // The screens on which his next Ctrl-Y and his Esc were read: each with the status line.
    int toldOnTheLine = 0;
    for (const std::string& screen : ws.backend.seen)
        toldOnTheLine += screen.find(kCountRepair) == std::string::npos && screen.find(form.line) != std::string::npos;
    EXPECT_GE(toldOnTheLine, lookUps) << ws.lastSeen();
    EXPECT_FALSE(ws.saw(std::string(form.line) + "bestand bevat"));
    EXPECT_EQ(showFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ShortCountInALongNamedTable,
    ::testing::Values(LongNamedForm{"HonourPrizes", kEpvArea, "EPCD", {"   41 ", "   42 "}, "41",
                                    {"3", "\r", "11", "^Y", "41", "\r"}, 2,
                                    "De kop van het bestand Ereprijzen basisbestand telt minder records dan het ..."},
                      LongNamedForm{"LedgerAccounts", kRekArea, "REKNR", {"0041", "0042"}, "41",
                                    {"4811", "^Y", "41", "\r", "\r"}, 3,
                                    "De kop van het bestand Grootboekrekeningen telt minder records dan het ..."}),
    [](const auto& info) { return std::string(info.param.name); });

// Code 7's record while another workstation `other` writes it, its keys not yet in the
// index: an append of record 41, which code 7's entry names; a change of exhibitor 7's code
// to 77, written as another program writes a changed record before its keys.
struct WritingSeven {
    const char* name;
    std::function<void(DamagedShow&, App& other)> begin;
};

class AnotherWorkstationWritingSeven : public DamagedShow, public ::testing::WithParamInterface<WritingSeven> {};

// Neither is damage: Ctrl-Y 7 tells nothing and shows nobody as 7.
TEST_P(AnotherWorkstationWritingSeven, IsNoDamageToALookUp) {
    Station other{folder};
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, kInzArea, false, 0).ok());
    GetParam().begin(*this, other.app);
    const auto before = showFiles();
    ws.type("11");
    ws.keys({Key::CtrlY}).type("7").keys({Key::Enter, Key::Esc});
    clerk();
    EXPECT_FALSE(ws.saw(kIndexDamaged)) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("Inzender 7, A.")) << ws.lastSeen();
    EXPECT_EQ(showFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    InFlight, AnotherWorkstationWritingSeven,
    ::testing::Values(WritingSeven{"AnAppend",
                                   [](DamagedShow& show, App& other) {
                                       show.repointSeven(kInzArea, 41);
                                       ASSERT_TRUE(TOEVOEGENRECORD(other, other.db.area(kInzArea)));
                                   }},
                      WritingSeven{"AChangeOfItsCode",
                                   [](DamagedShow& show, App& other) {
                                       ASSERT_TRUE(other.db.area(kInzArea).lockRecord(7).ok());
                                       // In place: the lock is on this file.
                                       const std::string bytes = INLEZENFILE(show.table());
                                       std::fstream table(show.table(), std::ios::in | std::ios::out | std::ios::binary);
                                       table.seekp(le16(bytes, 8) + 6 * le16(bytes, 10) + 1);
                                       ASSERT_TRUE(table.write("   77", 5));
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });


// The record `recno` of the exhibitors' table as the file holds it, its deletion byte first.
std::string exhibitorRecord(DamagedShow& show, unsigned recno) {
    const std::string bytes = INLEZENFILE(show.table());
    const std::size_t length = le16(bytes, 10);
    return bytes.substr(le16(bytes, 8) + (recno - 1) * length, length);
}

class BrowseSearchOfADamagedCode : public DamagedShow, public ::testing::WithParamInterface<unsigned> {};

// Regression: in the exhibitors' browse a search for a code whose index entry names another
// exhibitor, or a record past the file, stood on the last exhibitor, told once at best; where
// that was the record the entry names, Enter opened it and a change typed there was stored on
// it. The search now tells the damage in a box, then on the status line, as the form's Ctrl-Y
// does, and the browse stays on the exhibitor it stood on, whose form Enter opens.
TEST_P(BrowseSearchOfADamagedCode, TellsTheDamageAndStaysWhereItStood) {
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0).ok());
    WorkArea& inz = app().db.area(kInzArea);
    ASSERT_TRUE(TOEVOEGENRECORD(app(), inz));
    ASSERT_TRUE(inz.putText("INZCD", "   41").ok());
    ASSERT_TRUE(inz.putText("NAAM", "Eenenveertig, Anna").ok());
    ASSERT_TRUE(inz.commit().ok());
    DBCLOSEALL(app());
    repointSeven(kInzArea, GetParam());
    const std::string fortyOne = exhibitorRecord(*this, 41);
    ws.type("121N");  // the browse in code order, every year
    ws.type("30").keys({Key::Enter});  // a page that does not reach code 7's entry
    ws.keys({Key::Esc}).type("7").keys({Key::Enter, Key::Enter});  // told in a box
    ws.keys({Key::Esc}).type("7").keys({Key::Enter});               // told on the status line
    ws.keys({Key::Enter}).type("Veranderd, V.").keys({Key::Enter, Key::PgDn}).type("J");  // a change typed
    clerk(4);
    EXPECT_EQ(screensWith(kIndexDamaged, true), 1) << ws.lastSeen();
    // The browse as the second search left it.
    std::size_t search = 0;
    for (std::size_t i = 0; i < ws.backend.seen.size(); ++i)
        if (ws.backend.seen[i].find("Code van de inzender: 7") != std::string::npos) search = i;
    const std::string& after = ws.backend.seen.at(search + 1);
    EXPECT_NE(after.find(kIndexDamaged), std::string::npos) << after;
    EXPECT_EQ(exhibitorRecord(*this, 41), fortyOne);
    EXPECT_NE(exhibitorRecord(*this, 30).find("Veranderd, V."), std::string::npos) << "the change is exhibitor 30's";
}

INSTANTIATE_TEST_SUITE_P(Exhibitors, BrowseSearchOfADamagedCode, ::testing::Values(41u, 900u),
                         [](const auto& info) { return "SevenNames" + std::to_string(info.param); });

// Regression: the exhibitor's window that the fee form, a booking line and the entry screen open
// on an exhibitor's code told a code whose index entry lies past the file in a box every time.
// It opens nothing, and tells the damage in a box once and then on the status line.
TEST_F(DamagedShow, TheExhibitorsWindowOnADamagedCodeOpensNothingAndTellsTheDamageOnce) {
    repointSeven();
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0).ok());
    const auto before = showFiles();
    ws.keys({Key::Enter});  // the box
    EXPECT_FALSE(editExhibitorInWindow(app(), "    7"));
    EXPECT_FALSE(editExhibitorInWindow(app(), "    7"));
    EXPECT_EQ(screensWith(kIndexDamaged, true), 1) << ws.lastSeen();
    EXPECT_NE(app().con.screen().rowText(23).find(kIndexDamaged), std::string::npos) << app().con.screen().rowText(23);
    DBCLOSEALL(app());
    EXPECT_EQ(showFiles(), before);
    expectAllKeysUsed();
}

// Regression: an exhibitor whose fee records' index names another exhibitor's record under his
// code could not be deleted, told as "in use by another user", and the damage came in a second
// box when the browse was left. The deletion is refused with the damage told once, in a box.
TEST_F(DamagedShow, ADeletionThatCannotCheckAReferringTableTellsItsDamageNotThatItIsInUse) {
    ASSERT_TRUE(openShowTable(app(), kFinArea, false, 0).ok());
    for (const char* code : {"   12", "   13"}) {
        WorkArea& fin = app().db.area(kFinArea);
        ASSERT_TRUE(TOEVOEGENRECORD(app(), fin));
        ASSERT_TRUE(fin.putText("INZCD", code).ok());
        ASSERT_TRUE(fin.commit().ok());
        DBUNLOCKALL(app());
    }
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kFinArea, kFinByExhibitor.place), "   12", 1, 2);
    const auto before = showFiles();
    ws.type("121N");  // the browse in code order, every year
    ws.type("12").keys({Key::Enter});
    ws.keys({Key::Del}).type("J");
    ws.keys({Key::Enter});  // the box
    clerk(4);
    const std::string damaged = "Een index van het bestand " + tableCaption(kFinArea) + " is beschadigd.";
    EXPECT_EQ(screensWith(damaged, true), 1) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("in gebruik bij een andere"));
    EXPECT_EQ(showFiles(), before);
}

}  // namespace
}  // namespace zandor::testing
