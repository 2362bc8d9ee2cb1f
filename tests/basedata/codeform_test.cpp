// The code form: codes stored in their formats, the completeness rules, the points total of
// the seven-position groups, and saving against another workstation.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "basedata_fixture.hpp"
#include "support/blindtyping.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "support/otherprocess.hpp"
#include "support/recording_console.hpp"
#include "support/screen_picture.hpp"
#include "support/records.hpp"
#include "support/wrongindex.hpp"

namespace zandor::basedatatest {
namespace {

namespace fs = std::filesystem;

// Types the fields of one record from the first, Enter after each and PgDn after the last.
template <class W>
void typeRecord(W& w, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i + 1 < values.size(); ++i) w.enter(values[i]);
    w.type(values.back());
    w.keys({Key::PgDn});
}
// "Ja" to the save, then Esc in the next, empty record.
void saveAndLeave(Workstation& w) { w.keys({'J', Key::Esc}); }

struct StoredCodeCase {
    const char* name;
    int table;
    std::vector<std::string> typed;  // the fields of one record
    std::string stored;
    bool animalOffice = false;
};

class StoredCodes : public BaseDataTest, public ::testing::WithParamInterface<StoredCodeCase> {};

TEST_P(StoredCodes, CodeIsStoredInItsFormat) {
    const StoredCodeCase& c = GetParam();
    app().show.mm_cAnimalOffice = c.animalOffice ? "J" : "N";
    app().show.rebuildDerived();
    one().open(c.table);
    typeRecord(one(), c.typed);
    saveAndLeave(one());
    OHaEdit(app(), app().db.area(c.table), CodeFormMode::invoeren);
    EXPECT_EQ(one().con.pendingKeys(), 0u) << c.name;
    EXPECT_EQ(codes(c.table), std::vector<std::string>{c.stored}) << c.name;
    WorkArea& area = app().db.area(c.table);
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_NE(area.text("CHECK"), kNeverStamped) << c.name;
    EXPECT_EQ(area.text("AFDRUK"), "N") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StoredCodes,
    ::testing::Values(
        StoredCodeCase{"breed 12 of group 1", kRasArea, {"1", "12", "Barnevelder"}, "01  12"},
        StoredCodeCase{"breed 0012 of group 1", kRasArea, {"1", "0012", "Barnevelder"}, "01  12"},
        StoredCodeCase{"judge 0150", kKeurmArea, {"0150", "Jansen"}, " 150"},
        StoredCodeCase{"judge 150", kKeurmArea, {"150", "Jansen"}, " 150"},
        StoredCodeCase{"country nl", kLandArea, {"nl", "Nederland"}, "NL "},
        StoredCodeCase{"colour of dwarf fowl without Animal Office", kKleurArea, {"7", "5", "Wit"}, "06   5"},
        StoredCodeCase{"colour of dwarf fowl with Animal Office", kKleurArea, {"7", "5", "Wit"}, "07   5", true},
        StoredCodeCase{"class 5 of group 3", kKlasArea, {"3", "5", "Oude man", "om"}, "03 5"},
        StoredCodeCase{"show group 5", kSubshowArea, {"5", "Jeugd", "JGD"}, " 5"},
        StoredCodeCase{"variety 3 of group 2", kVarieteitArea, {"2", "3", "Zwart"}, "02 3"},
        StoredCodeCase{"club 12", kSpcArea, {"12", "Club"}, "  12"},
        StoredCodeCase{"staff 0007", kMeewArea, {"0007", "Pietersen"}, "   7"}),
    CaseName());

// Another tool, killed after it wrote two breeds but before its header and its index pages,
// left them past the count; a new breed typed in the form was written over the first of them
// and the end mark over the second. Nothing is written now: the code typed, which may be one
// of theirs, is refused at once, and the message names the repair of the count and warns
// against re-indexing.
TEST_F(BaseDataTest, ANewCodeIsNotWrittenOverCodesAnotherToolLeftPastTheCount) {
    one().open(kRasArea);
    one().append(kRasArea, {{"RASCD", "01  10"}, {"RAS", "Eigen"}});
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string file = DBFBESTAND(app(), kRasArea);
    {
        // As the other tool writes them: over the end mark, with one after the last of them.
        const std::string head = INLEZENFILE(file).substr(0, 12);
        const std::size_t header = static_cast<unsigned char>(head[8]) | static_cast<unsigned char>(head[9]) << 8;
        const std::size_t length = static_cast<unsigned char>(head[10]) | static_cast<unsigned char>(head[11]) << 8;
        std::string records;
        for (const char* code : {"01  11", "01  12"}) {
            std::string record(length, ' ');
            record.replace(1, 6, code);
            record.replace(7, 11, "Barnevelder");
            records += record;
        }
        records += '\x1A';
        std::fstream other(file, std::ios::in | std::ios::out | std::ios::binary);
        other.seekp(static_cast<std::streamoff>(header + length));
        ASSERT_TRUE(other.write(records.data(), static_cast<std::streamsize>(records.size())));
    }
    const std::string left = INLEZENFILE(file);
    one().open(kRasArea);
    one().enter("1");
    one().enter("12");
    one().keys({Key::Enter, Key::Esc});  // the message, out of the form
    OHaEdit(app(), app().db.area(kRasArea), CodeFormMode::invoeren);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(INLEZENFILE(file), left) << "written over what the other tool left";
    const std::string log = INLEZENFILE(SYSTEMFILE(app(), 7));
    for (const char* told : {"De kop van het bestand Rassen telt minder records dan het bestand bevat",
                             "de kop telt 1 records, het bestand bevat er 3", "Herindexeer niet",
                             "Telling in de kop herstellen"})
        EXPECT_NE(log.find(told), std::string::npos) << told << "\n" << log;
}

// The last breed cut off the file, as a copy that stopped leaves it: the header counts two, the
// code index still knows the third. A new breed was appended as that record, which the index
// still named under the cut breed's code. Nothing is stored now, and the message names the
// damaged index and the re-index.
TEST_F(BaseDataTest, ANewCodeIsNotStoredUnderARecordNumberTheIndexStillKnows) {
    one().open(kRasArea);
    for (const char* code : {"01  10", "01  11", "01  13"}) one().append(kRasArea, {{"RASCD", code}, {"RAS", "Eigen"}});
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string file = DBFBESTAND(app(), kRasArea);
    {
        std::string bytes = INLEZENFILE(file);
        const std::size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        const std::size_t length = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
        bytes.resize(header + 2 * length);
        bytes += '\x1A';
        bytes[4] = 2;
        ASSERT_TRUE(SCHRIJFFILE(file, bytes));
    }
    const std::string left = INLEZENFILE(file);
    one().open(kRasArea);
    typeRecord(one(), {"1", "14", "Barnevelder"});
    one().keys({'J', Key::Enter, Key::Esc});  // the save, the message, out of the form
    OHaEdit(app(), app().db.area(kRasArea), CodeFormMode::invoeren);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(INLEZENFILE(file), left);
    const std::string log = INLEZENFILE(SYSTEMFILE(app(), 7));
    for (const char* told : {"Er is niets opgeslagen: er kon niet worden nagegaan of code",
                             "Een index van het bestand Rassen is beschadigd.", "Herindexeer de bestanden"})
        EXPECT_NE(log.find(told), std::string::npos) << told << "\n" << log;
}

// A practised user types the telephone, mail and secretary ahead while the country code is
// checked: the message "Deze landcode is onbekend!" takes none of it, and nothing of it lands
// in the country field, which is read again.
TEST_F(BaseDataTest, KeysTypedBeforeTheUnknownCountryMessageLandInNoField) {
    one().open(kSpcArea);
    for (const char* typed : {"12", "Fokvereniging", "Dorpsstraat 1", "1234 AB", "Ede"}) one().enter(typed);
    one().enter("XX");                                           // no country of the table
    one().con.typeAhead("0318-123456\r06-1234\rinfo@club.nl\r"); // typed before the message
    one().keys({Key::Enter});                                    // the message closed
    one().keys({Key::CtrlY, Key::Enter});                        // no country after all
    for (const char* typed : {"0318-654321", "", ""}) one().enter(typed);
    one().keys({Key::PgDn});  // in the secretary's name
    saveAndLeave(one());
    OHaEdit(app(), app().db.area(kSpcArea), CodeFormMode::invoeren);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    WorkArea& spc = app().db.area(kSpcArea);
    ASSERT_TRUE(spc.goTop().ok());
    EXPECT_EQ(AllTrim(spc.text("LAND")), "");
    EXPECT_EQ(AllTrim(spc.text("TELEFOON")), "0318-654321");
}

// A clerk types a club from a form without looking at the screen, at any pace: its country
// code is none of the table, and the message "Deze landcode is onbekend!" takes none of the keys
// typed while it stands (the telephone's "0" answered it), nor does any of them land in the
// country field; he looks up at the beeps, goes on past the message and types the rest.
TEST_F(BaseDataTest, KeysTypedBlindAtAnyPaceAnswerNotTheUnknownCountryMessage) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);  // counts the messages shown
    w.open(kSpcArea);
    int code = 20;
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        w.con.forget();
        w.con.typeBlind(pace, {std::to_string(++code), "\rFokvereniging\rDorpsstraat 1\r1234 AB\rEde\rXX\r",
                               "0318-123456\r06-1234\rinfo@club.nl\rJansen", "\x1b[6~"});
        w.keys({Key::Enter});               // the message, seen
        w.keys({Key::CtrlY, Key::Enter});   // no country after all
        for (const char* typed : {"0318-123456", "06-1234", "info@club.nl"}) w.enter(typed);
        w.type("Jansen");
        w.keys({Key::PgDn, 'J', Key::Esc});
        OHaEdit(w.app, w.app.db.area(kSpcArea), CodeFormMode::invoeren);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        // Once, and answered by the clerk: no key typed blind went into the country field.
        EXPECT_EQ(w.con.timesShown("Deze landcode is onbekend!"), 1);
        WorkArea& spc = w.app.db.area(kSpcArea);
        ASSERT_TRUE(spc.goBottom().ok());
        EXPECT_EQ(AllTrim(spc.text("SPECCD")), std::to_string(code));
        EXPECT_EQ(AllTrim(spc.text("PLAATS")), "Ede");
        EXPECT_EQ(AllTrim(spc.text("LAND")), "");
        EXPECT_EQ(AllTrim(spc.text("TELEFOON")), "0318-123456");
        EXPECT_EQ(AllTrim(spc.text("MOBIEL")), "06-1234");
        EXPECT_EQ(AllTrim(spc.text("EMAIL")), "info@club.nl");
        EXPECT_EQ(AllTrim(spc.text("SECRET")), "Jansen");
    }
    EXPECT_EQ(w.app.db.area(kSpcArea).lastRec(), testsupport::kBlindPaces.size());
}

// A clerk who types a club at his pace and looks up at "Deze landcode is onbekend!" is not held
// off longer than his typing gives reason for: after keys typed at 60 to 250 ms a key, his
// Enter half a second to 1.4 s after the message goes on past it at the first press, without
// a beep.
TEST_F(BaseDataTest, TheUnknownCountryMessageTakesTheEnterOfAClerkWhoReadsIt) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    w.open(kSpcArea);
    int code = 20;
    for (int pace : {60, 120, 250}) {
        for (int delay : {500, 700, 1000, 1400}) {
            SCOPED_TRACE("keys " + std::to_string(pace) + " ms apart, Enter " + std::to_string(delay) + " ms after the message");
            w.con.forget();
            const int beepsBefore = w.con.beeps();
            w.con.typeBlind(pace, {std::to_string(++code), "\rFokvereniging\rDorpsstraat 1\r1234 AB\rEde\rXX\r"});
            w.con.typeBlind(delay, {"\r"});    // the message, read
            w.keys({Key::CtrlY, Key::PgDn, 'J', Key::Esc});  // no country after all
            OHaEdit(w.app, w.app.db.area(kSpcArea), CodeFormMode::invoeren);
            EXPECT_EQ(w.con.pendingKeys(), 0u);
            EXPECT_EQ(w.con.beeps() - beepsBefore, 0);
            EXPECT_EQ(w.con.timesShown("Deze landcode is onbekend!"), 1);
            WorkArea& spc = w.app.db.area(kSpcArea);
            ASSERT_TRUE(spc.goBottom().ok());
            EXPECT_EQ(AllTrim(spc.text("SPECCD")), std::to_string(code));
            EXPECT_EQ(AllTrim(spc.text("PLAATS")), "Ede");
        }
    }
}

// Typing the code of an existing record changes that record; no second record is made.
TEST_F(BaseDataTest, ExistingCodeIsChangedNotAddedTwice) {
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}, {"CHECK", kNeverStamped}, {"AFDRUK", "J"}});
    typeRecord(one(), {"150", "Pietersen"});
    saveAndLeave(one());
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    WorkArea& area = app().db.area(kKeurmArea);
    EXPECT_EQ(codes(kKeurmArea), std::vector<std::string>{" 150"});
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(Trim(area.text("NAAM")), "Pietersen");
    EXPECT_EQ(area.text("AFDRUK"), "J");  // the print mark loaded with the record is kept
}

// Another program gave judge 151 the code 150 and was stopped before it wrote the keys: the
// form's look-up in the index calls 150 new, but the save reads the table, where the index no
// longer vouches for itself, finds it taken and stores no second judge 150.
TEST_F(BaseDataTest, ANewCodeIsFoundTakenWhereTheIndexMayBeWrong) {
    one().open(kKeurmArea);
    const auto other = one().append(kKeurmArea, {{"KEURMCD", " 151"}, {"NAAM", "Jansen"}});
    testsupport::changeBehindIndex(DBFBESTAND(app(), kKeurmArea), other, "KEURMCD", " 150",
                                   DBFBESTAND(app(), kKeurmArea, 1));
    one().enter("150");
    one().type("Pietersen");
    one().keys({Key::Enter, Key::PgDn, 'J'});
    one().keys({Key::Enter});  // the message "Dit codenummmer is zojuist door een ander gebruikt! ..."
    one().keys({Key::Esc});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    EXPECT_EQ(testsupport::rows(app(), kKeurmArea, {"KEURMCD", "NAAM"}).size(), 1u);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A new code that exists only as a deleted record brings that record back.
TEST_F(BaseDataTest, DeletedCodeIsRecalledNotAppended) {
    WorkArea& area = one().open(kSubshowArea);
    const auto recno = one().append(kSubshowArea, {{"SUBSHOWCD", " 5"}, {"NAAM", "Oud"}});
    ASSERT_TRUE(area.goTo(recno).ok());
    ASSERT_TRUE(LOCKRECORD(app(), area));
    ASSERT_TRUE(area.deleteRecord().ok());
    DBUNLOCKALL(app());
    typeRecord(one(), {"5", "Nieuw", "NW"});
    saveAndLeave(one());
    OHaEdit(app(), app().db.area(kSubshowArea), CodeFormMode::invoeren);
    EXPECT_EQ(area.lastRec(), 1u);
    ASSERT_TRUE(area.goTo(recno).ok());
    EXPECT_FALSE(area.deleted());
    EXPECT_EQ(Trim(area.text("NAAM")), "Nieuw");
}

// A class typed with number 0 passes its entry but is not saved: a message says why (no
// question), and the next pass starts with the values as typed.
TEST_F(BaseDataTest, IncompleteRecordIsNotSavedAndSaysWhy) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    WorkArea& classes = w.open(kKlasArea);
    typeRecord(w, {"3", "0", "Oude man", "OM"});
    w.keys({Key::Enter, Key::Esc});  // the message; Esc in the next pass
    OHaEdit(w.app, w.app.db.area(kKlasArea), CodeFormMode::invoeren);
    EXPECT_TRUE(w.con.showed("Niet bewaard: de code moet 1 of hoger zijn."));
    EXPECT_FALSE(w.con.showed("Zijn de ingevoerde gegevens juist"));
    EXPECT_EQ(classes.lastRec(), 0u);
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

void typeGroup(Workstation& w, std::initializer_list<const char*> points) {
    w.enterAll({"311", "Konijnen", "1"});
    int p = 1;
    for (const char* value : points) {
        w.enter("Positie " + std::to_string(p++));
        w.enter(value);
    }
}

TEST_F(BaseDataTest, PointsCardGroupIsSavedWhenItsMaximaTotal100) {
    WorkArea& area = one().open(kGroepArea);
    typeGroup(one(), {"20", "20", "20", "20", "10", "5", "5"});
    saveAndLeave(one());
    OHaEdit(app(), app().db.area(kGroepArea), CodeFormMode::invoeren);
    EXPECT_EQ(codes(kGroepArea), std::vector<std::string>{"311"});
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(area.text("PTPOS1"), "20");
    EXPECT_EQ(area.text("PTPOS6"), " 5");  // right-justified in two characters
}

TEST_F(BaseDataTest, PointsCardGroupWhoseMaximaMissTheTotalIsRefused) {
    one().open(kGroepArea);
    typeGroup(one(), {"20", "20", "20", "20", "5", "5", "5"});
    // "Totaal punten is  95. Dit moet 100 zijn." waits for a key; then Esc in the next pass.
    one().keys({Key::Enter, Key::Esc});
    OHaEdit(app(), app().db.area(kGroepArea), CodeFormMode::invoeren);
    EXPECT_TRUE(codes(kGroepArea).empty());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A code that another workstation saved between the look-up and the save is not stored twice.
TEST_F(BaseDataTest, CodeTakenMeanwhileByAnotherWorkstationIsReported) {
    one().open(kKeurmArea);
    auto other = another();
    other->open(kKeurmArea);
    app().con.keyboard().setKey(Key::F11, [&] {
        other->append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Ander"}});
    });
    one().enter("150");
    one().type("Jansen");
    one().keys({Key::F11, Key::Enter, Key::PgDn, 'J'});
    one().keys({Key::Enter});  // the message "Dit codenummmer is zojuist door een ander gebruikt! ..."
    one().keys({Key::Esc});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    app().con.keyboard().setKey(Key::F11, {});
    EXPECT_EQ(codes(kKeurmArea), std::vector<std::string>{" 150"});
    WorkArea& area = app().db.area(kKeurmArea);
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(Trim(area.text("NAAM")), "Ander");
}

// Regression: after the save found the typed code taken by another workstation (a program of
// its own on the folder), the code check of the next pass loaded that workstation's record,
// and the next "Ja" wrote it back, the form emptied as if saved, nothing typed stored.
TEST_F(BaseDataTest, ACodeTakenMeanwhileStaysAnothersRecordUntilAnotherCodeIsTyped) {
    const std::string shared = folder;
    one().open(kKeurmArea);
    app().con.keyboard().setKey(Key::F11, [shared] {
        EXPECT_TRUE(testsupport::inAnotherProcess([shared] {
            Workstation other(shared);
            other.open(kKeurmArea);
            other.enter("150");
            other.type("Ander");
            other.keys({Key::PgDn, 'J', Key::Esc});
            OHaEdit(other.app, other.app.db.area(kKeurmArea), CodeFormMode::invoeren);
            return other.con.pendingKeys() == 0;
        }));
    });
    one().enter("150");
    one().type("Jansen");
    one().keys({Key::F11, Key::PgDn, 'J'});
    one().keys({Key::Enter});            // "Dit codenummmer is zojuist door een ander gebruikt! ..."
    one().keys({Key::PgDn, Key::Enter}); // the code checked again: told again, not loaded
    one().enter("151");                  // another code: the values typed stay
    one().keys({Key::PgDn, 'J', Key::Esc});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    app().con.keyboard().setKey(Key::F11, {});
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(codes(kKeurmArea), (std::vector<std::string>{" 150", " 151"}));
    WorkArea& area = app().db.area(kKeurmArea);
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(Trim(area.text("NAAM")), "Ander");
    ASSERT_TRUE(area.skip(1).ok());
    EXPECT_EQ(Trim(area.text("NAAM")), "Jansen");
}

// A change is not written over a record that another workstation changed after it was loaded.
TEST_F(BaseDataTest, ChangeOfAnotherWorkstationIsNotOverwritten) {
    WorkArea& area = one().open(kMeewArea);
    const auto recno = one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Eerst"}});
    auto other = another();
    WorkArea& theirs = other->open(kMeewArea);
    app().con.keyboard().setKey(Key::F11, [&] {
        ASSERT_TRUE(theirs.goTo(recno).ok());
        ASSERT_TRUE(theirs.lockRecord(recno).ok());
        ASSERT_TRUE(theirs.putText("NAAM", "Ander").ok());
        ASSERT_TRUE(theirs.unlock().ok());
    });
    ASSERT_TRUE(area.goTo(recno).ok());
    one().type("Mijn naam");
    one().keys({Key::F11, Key::PgDn, 'J'});
    one().keys({Key::Enter});  // the message that another changed the record
    one().keys({Key::Esc});
    OHaEdit(app(), app().db.area(kMeewArea), CodeFormMode::wijzigen);
    app().con.keyboard().setKey(Key::F11, {});
    ASSERT_TRUE(area.goTo(recno).ok());
    EXPECT_EQ(Trim(area.text("NAAM")), "Ander");
    EXPECT_EQ(area.lastRec(), 1u);
}

// A deleted record that another workstation brought back under another code is not reused:
// the new code gets a record of its own.
TEST_F(BaseDataTest, DeletedRecordNoLongerDeletedIsNotOverwritten) {
    WorkArea& area = one().open(kSpcArea);
    const auto recno = one().append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Oud"}});
    ASSERT_TRUE(area.goTo(recno).ok());
    ASSERT_TRUE(LOCKRECORD(app(), area));
    ASSERT_TRUE(area.deleteRecord().ok());
    DBUNLOCKALL(app());
    auto other = another();
    WorkArea& theirs = other->open(kSpcArea);
    app().con.keyboard().setKey(Key::F11, [&] {
        ASSERT_TRUE(theirs.goTo(recno).ok());
        ASSERT_TRUE(theirs.lockRecord(recno).ok());
        ASSERT_TRUE(theirs.recall().ok());
        ASSERT_TRUE(theirs.putText("SPECCD", "  13").ok());
        ASSERT_TRUE(theirs.unlock().ok());
    });
    one().enter("12");
    one().type("Nieuw");
    one().keys({Key::F11, Key::PgDn, 'J', Key::Esc});
    OHaEdit(app(), app().db.area(kSpcArea), CodeFormMode::invoeren);
    app().con.keyboard().setKey(Key::F11, {});
    EXPECT_EQ(codes(kSpcArea), (std::vector<std::string>{"  12", "  13"}));
}

// A changed code used to be looked up only on Enter: judge 12 loaded, its code changed to 13
// and left with Down, Tab, Up or PgDn, and the save wrote code 13 into judge 12's record, so
// two live judges held 13. Now every leaving key looks the code up: judge 13 is loaded.
TEST_F(BaseDataTest, AChangedCodeIsLookedUpWhateverKeyLeavesIt) {
    one().open(kKeurmArea);
    std::size_t judges = 0;
    for (int key : {Key::Down, Key::Tab, Key::Up, Key::PgDn}) {
        SCOPED_TRACE(key);
        const std::string loaded = std::to_string(10 + key % 80);  // a pair of codes per key
        const std::string typed = std::to_string(10 + key % 80 + 1);
        one().append(kKeurmArea, {{"KEURMCD", numberForm(loaded, 4)}, {"NAAM", "Jansen"}});
        one().append(kKeurmArea, {{"KEURMCD", numberForm(typed, 4)}, {"NAAM", "Pieters"}});
        judges += 2;
        one().enter(loaded);  // the judge loaded, the cursor on the name
        one().keys({Key::Up});
        one().type(typed);
        one().keys({key});
        if (key != Key::PgDn) one().keys({Key::PgDn});
        saveAndLeave(one());
        OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
        EXPECT_EQ(one().con.pendingKeys(), 0u);
        EXPECT_EQ(codes(kKeurmArea).size(), judges);
        WorkArea& area = app().db.area(kKeurmArea);
        ASSERT_TRUE(area.seek(numberForm(loaded, 4)));
        EXPECT_EQ(AllTrim(area.text("NAAM")), "Jansen");
        ASSERT_TRUE(area.seek(numberForm(typed, 4)));
        EXPECT_EQ(AllTrim(area.text("NAAM")), "Pieters");
    }
}

// The close request (Ctrl+Q, a lost terminal, SIGTERM) used to leave the code form spinning
// with its table held. It ends the form, and another workstation can lock the table.
TEST_F(BaseDataTest, TheCloseRequestEndsTheCodeFormAndHoldsNoLock) {
    one().open(kKeurmArea);
    one().type("7");
    one().keys({Key::Enter});
    one().type("Naam");
    one().keys({Key::CtrlQ});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    EXPECT_TRUE(one().con.keyboard().closeRequested());
    EXPECT_TRUE(codes(kKeurmArea).empty());
    auto other = another();
    other->open(kKeurmArea);
    EXPECT_TRUE(other->app.db.area(kKeurmArea).lockFile(0).ok());
}

}  // namespace
}  // namespace zandor::basedatatest

namespace zandor::basedatatest {
namespace {

// A judge found by its code shows its stamp on row 2 from column 35 and offers F8; a new
// record shows no stamp and no F8.
TEST_F(BaseDataTest, FoundJudgeShowsItsStampAndOffersANewRecord) {
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}, {"CHECK", STAMP(app())}});
    one().enter("150");
    try {
        OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
        ADD_FAILURE() << "the form ended";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(one().con.row(2).substr(35, 16), "16-12-2026 10:30");
    EXPECT_EQ(one().con.row(24).substr(0, 22), "F8=Nieuwe Keurmeesters");
    EXPECT_EQ(one().con.row(4).substr(35, 6), "Jansen");
    EXPECT_TRUE(testsupport::matchesPicture(one().con.screen(), "basedata/pictures/judge_found"));

    one().enter("150");
    one().keys({Key::F8});  // a new record: the stamp and the hint go
    try {
        OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(one().con.row(2).substr(35, 25), std::string(25, ' '));
    EXPECT_EQ(one().con.row(24), std::string(80, ' '));
}

// F12 mails the address the record holds, not an address typed over it on the form.
TEST_F(BaseDataTest, F12MailsTheStoredAddressNotTheTypedOne) {
    const std::string bin = folder + "bin/";
    fs::create_directories(bin);
    std::ofstream(bin + "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << bin << "opened'\n";
    fs::permissions(bin + "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.c_str(), 1);

    WorkArea& area = one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}, {"EMAIL", "jansen@club.nl"}});
    ASSERT_TRUE(area.goTop().ok());
    for (int i = 0; i < 7; ++i) one().keys({Key::Down});  // from the name to the e-mail address
    one().type("ander@club.nl");
    one().keys({Key::F12, Key::Esc});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::wijzigen);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(testsupport::readFile(bin + "opened"), "mailto:jansen@club.nl");
}

// A points-card group is found in its stored form whether its code is typed with a leading
// zero, a leading blank or neither.
TEST_F(BaseDataTest, PointsCardGroupIsFoundHoweverItsCodeIsTyped) {
    one().open(kGroepArea);
    one().append(kGroepArea, {{"GROEPCD", " 12"}, {"NAAM", "Konijnen"}});
    for (const char* typed : {"12", "012", " 12"}) {
        SCOPED_TRACE(typed);
        one().enter(typed);
        try {
            OHaEdit(app(), app().db.area(kGroepArea), CodeFormMode::invoeren);
            ADD_FAILURE() << "the form ended";
        } catch (const ScriptExhausted&) {
        }
        EXPECT_EQ(one().con.row(6).substr(40, 8), "Konijnen");
    }
    EXPECT_EQ(codes(kGroepArea), std::vector<std::string>{" 12"});
}

// The variety form hands the animal group to its look-ups as typed: "2" finds the variety
// stored under group 02.
// Regression: the colour form showed the name of the group whose colours the typed group
// shares ("07 Konijnen") in place of the typed group's own.
TEST_F(BaseDataTest, ColourFormNamesTheGroupAsTyped) {
    one().open(kKleurArea);
    one().enter("7");
    EXPECT_THROW(OHaEdit(app(), app().db.area(kKleurArea), CodeFormMode::invoeren), ScriptExhausted);
    EXPECT_EQ(AllTrim(one().con.cells(8, 34, 23)), AllTrim(app().show.aDiergroep[6])) << one().con.snapshot();
}

TEST_F(BaseDataTest, VarietyIsFoundWithTheGroupAsTyped) {
    one().open(kVarieteitArea);
    one().append(kVarieteitArea, {{"SUBRASCD", "02 3"}, {"NAAM", "Zwart"}});
    one().enter("2");
    one().enter("3");
    try {
        OHaEdit(app(), app().db.area(kVarieteitArea), CodeFormMode::invoeren);
        ADD_FAILURE() << "the form ended";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(one().con.cells(12, 31, 5), "Zwart") << one().con.snapshot();
    EXPECT_EQ(one().con.cells(8, 31, 2), "02");
}

TEST_F(BaseDataTest, MakingRoomIsOnlyForBreedsAndColours) {
    one().open(kKlasArea);
    one().keys({'2', Key::Enter, Key::Esc});  // the refusal, then leave the menu
    Ohz(app(), app().db.area(kKlasArea));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_TRUE(app().db.area(kKlasArea).used());
}

}  // namespace
}  // namespace zandor::basedatatest

namespace zandor::basedatatest {
namespace {

// F6 on the code entry picks a code from the list in code order; the look-up then loads it.
TEST_F(BaseDataTest, PickedCodeIsLoadedForChange) {
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}});
    one().keys({Key::F6, Key::Enter, Key::Enter});  // the list, its first line, leave the entry
    try {
        OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
        ADD_FAILURE() << "the form ended";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(one().con.row(4).substr(35, 6), "Jansen") << one().con.snapshot();
}

}  // namespace
}  // namespace zandor::basedatatest

namespace zandor::basedatatest {
namespace {

// A breed's animal group 19 or 00, and an empty code at PgDn, are refused with a message on
// the status line, the cursor in that field; nothing is saved.
TEST_F(BaseDataTest, BreedGroupOutOfRangeAndEmptyCodeAreRefusedWithAMessage) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    WorkArea& breeds = w.open(kRasArea);
    for (const char* group : {"19", "00"}) {
        SCOPED_TRACE(group);
        w.con.forget();
        w.enter(group);
        w.keys({Key::Esc});
        OHaEdit(w.app, w.app.db.area(kRasArea), CodeFormMode::invoeren);
        EXPECT_TRUE(w.con.showed("Toegestaan: een diergroep 01 - 18"));
    }
    w.keys({Key::PgDn, Key::Esc});
    OHaEdit(w.app, w.app.db.area(kRasArea), CodeFormMode::invoeren);
    EXPECT_TRUE(w.con.showed("Toegestaan: een code (niet leeg)"));
    EXPECT_EQ(breeds.lastRec(), 0u);
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::basedatatest
