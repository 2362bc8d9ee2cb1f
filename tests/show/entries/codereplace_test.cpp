// Replacing breed and colour codes in the entries: which entries are rewritten, the count and
// the stamp, the deleted-records switch, a table held by another workstation, the screen, and
// the runs against a disk that dies or fails.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/zandor/app/users.hpp"
#include "show/entries/entries.hpp"
#include "show/entries/codereplace.hpp"
#include "show/show.hpp"
#include "show/show_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/runtrial.hpp"

namespace zandor::showtest {
namespace {

class CodeReplace : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
        app().show.aDiergroepKleurCd[0] = "01";
        exhibitor("1", "Jansen, P.");
        inShow5 = entry("1", "01   5", "   10 ", {{"SUBSHOWCD", " 5"}, {"KLEURCD", "01   7"}, {"SUBRASCD", "01 2"}});
        inShow10 = entry("1", "01   5", "   11 ", {{"SUBSHOWCD", "10"}, {"KLEURCD", "01   7"}});
        otherColour = entry("1", "01   5", "   12 ", {{"SUBSHOWCD", " 5"}, {"KLEURCD", "01   8"}});
        otherBreed = entry("1", "01   6", "   13 ", {{"SUBSHOWCD", " 5"}, {"KLEURCD", "01   7"}});
        deletedOne = entry("1", "01   5", "   14 ", {{"SUBSHOWCD", "10"}, {"KLEURCD", "01   7"}});
        (void)cat().goTo(deletedOne);
        EXPECT_TRUE(cat().lockRecord(deletedOne).ok());
        EXPECT_TRUE(cat().deleteRecord().ok());
        EXPECT_TRUE(cat().commit().ok());
        DBUNLOCKALL(app());
    }
    std::uint32_t inShow5 = 0, inShow10 = 0, otherColour = 0, otherBreed = 0, deletedOne = 0;
};

TEST_F(CodeReplace, BreedInEveryShowGroupIncludingDeletedEntries) {
    const Result<int> n = replaceEntryCodes(app(), {.showGroup = "  ", .animalGroup = "1", .breed = "5", .newBreed = "9"});
    ASSERT_TRUE(n.ok()) << n.status().message();
    EXPECT_EQ(n.value(), 4);
    for (auto r : {inShow5, inShow10, otherColour, deletedOne}) {
        EXPECT_EQ(fieldAt(cat(), r, "RASCD"), "01   9") << r;
        EXPECT_EQ(fieldAt(cat(), r, "CHECK"), STAMP(app())) << r;
    }
    EXPECT_EQ(fieldAt(cat(), otherBreed, "RASCD"), "01   6");
    EXPECT_EQ(fieldAt(cat(), inShow5, "SUBRASCD"), "01 2");
    EXPECT_EQ(fieldAt(cat(), inShow5, "KOOI"), "   10 ");
    EXPECT_TRUE(deletedAt(cat(), deletedOne));
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
    EXPECT_EQ(cat().fileLocked(), false);
}

TEST_F(CodeReplace, TypedShowGroupAndCodesAreReadInTheirStoredForm) {
    for (const char* typed : {"5", "05", "5 "}) {
        SCOPED_TRACE(typed);
        const Result<int> n = replaceEntryCodes(app(), {.showGroup = typed, .animalGroup = "01", .breed = "0005", .newBreed = "9"});
        ASSERT_TRUE(n.ok());
        EXPECT_EQ(n.value(), 2);
        EXPECT_EQ(fieldAt(cat(), inShow10, "RASCD"), "01   5");
        ASSERT_TRUE(replaceEntryCodes(app(), {.showGroup = typed, .animalGroup = "1", .breed = "9", .newBreed = "5"}).ok());
    }
}

TEST_F(CodeReplace, ColourOnlyWithinTheBreedAndShowGroup) {
    const Result<int> n = replaceEntryCodes(
        app(), {.colour = true, .showGroup = "5", .animalGroup = "01", .breed = "5", .colourOld = "7", .colourNew = "12"});
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.value(), 1);
    EXPECT_EQ(fieldAt(cat(), inShow5, "KLEURCD"), "01  12");
    EXPECT_EQ(fieldAt(cat(), inShow10, "KLEURCD"), "01   7");
    EXPECT_EQ(fieldAt(cat(), otherColour, "KLEURCD"), "01   8");
    EXPECT_EQ(fieldAt(cat(), otherBreed, "KLEURCD"), "01   7");
}

// Symptom: after a replacement deleted entries stayed visible everywhere when the screen had
// switched them on before. Fix: the switch is put back as it was.
TEST_F(CodeReplace, DeletedRecordsSwitchIsPutBackAsItWas) {
    for (bool hidden : {true, false}) {
        app().db.setDeletedHidden(hidden);
        ASSERT_TRUE(replaceEntryCodes(app(), {.animalGroup = "01", .breed = "5", .newBreed = "5"}).ok());
        EXPECT_EQ(app().db.deletedHidden(), hidden);
    }
}

TEST_F(CodeReplace, SalesTableHeldElsewhereChangesNothingAndSaysSo) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kVrkArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kVrkArea).lockFile().ok());
    con().keys({Key::Enter});
    const Result<int> n = replaceEntryCodes(app(), {.animalGroup = "01", .breed = "5", .newBreed = "9"});
    EXPECT_FALSE(n.ok());
    EXPECT_TRUE(con().showed("Verkoop is in gebruik"));
    EXPECT_EQ(fieldAt(cat(), inShow5, "RASCD"), "01   5");
    EXPECT_FALSE(cat().fileLocked());
}

TEST_F(CodeReplace, ScreenReplacesABreedCodeAfterThePassword) {
    ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Barnevelder"}});
    one().append(kRasArea, {{"RASCD", "01   9"}, {"RAS", "Barnevelder"}});
    app().user.m_DefaultDierGroep = "1 ";
    con().keys({'1', Key::Enter, Key::Enter});  // the menu item; show group blank; animal group as proposed
    one().type("5");
    con().keys({Key::Enter});
    one().type("5");  // the same code as the old one: refused
    con().keys({Key::Enter, Key::Enter});
    one().type("9");
    con().keys({Key::Enter, 'J', 'J', 'J'});
    one().type("geheim");
    con().keys({Key::Enter, Key::Enter, Key::Esc});
    TTbi(app());
    EXPECT_TRUE(con().showed("Geef de code van een bestaand ras van deze diergroep, anders dan de te"));
    EXPECT_TRUE(con().showed("Klaar! Aantal gewijzigde inschrijvingen: 4"));
    EXPECT_EQ(fieldAt(cat(), inShow5, "RASCD"), "01   9");
}

TEST_F(CodeReplace, OtherUserIsRefusedAfterBothQuestions) {
    app().session.cUserNummer = "3";
    one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Barnevelder"}});
    one().append(kRasArea, {{"RASCD", "01   9"}, {"RAS", "Brahma"}});
    con().keys({'1', Key::Enter, Key::Enter});
    one().type("5");
    con().keys({Key::Enter});
    one().type("9");
    con().keys({Key::Enter, 'J', Key::Enter, 'J', 'J', Key::Enter, Key::Esc});
    TTbi(app());
    EXPECT_TRUE(con().showed("Rasnamen wijken af!!!"));
    EXPECT_TRUE(con().showed("U bent niet bevoegd! Aleen gebruiker 9 (beheerder) is bevoegd."));
    EXPECT_EQ(fieldAt(cat(), inShow5, "RASCD"), "01   5");
}

// The boxes of the breed's replacement, answered as a clerk types from its form, briskly.
// The question to replace follows the J to the save's question, or the key that closed the
// warning that the two breeds are named differently, every time; the warning comes only
// sometimes: the J typed with the one that answered the save must not answer it. The last
// question is a last chance, and the end's count warns when nothing was changed. The warning and
// the last chance take the key of a clerk who read them, 1.2 s after them; the end's count tells
// what the run did, warning or not, and takes his Enter once it had its moment to be read.
struct ReplaceBox {
    const char* name;  // of the test
    const char* box;
    Comes comes;
    const char* newName;            // of breed 9, the new one
    std::vector<std::string> upTo;  // typed blind from the menu item on, the key that asks last
    const char* answer = "J";
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after it came
    bool pastTheLastChance = false;   // its J 1.5 s after it came, then the password
    bool endsARun = false;            // it tells what the run did: read before a key closes it
};

const char* const kFiveByNine = "\r\r5\r9\r";  // show group blank, animal group as proposed, 5 by 9
const char* const kSevenByNine = "\r\r7\r9\r";  // breed 7, which no entry has

const ReplaceBox kReplaceBoxes[] = {
    {"Replace", "Wilt u deze rascode vervangen", Comes::everyTime, "Barnevelder", {kFiveByNine, "J"}},
    {"NamesDiffer", "Rasnamen wijken af", Comes::sometimes, "Brahma", {kFiveByNine, "J"}, "\r"},
    {"ReplaceAfterTheNames", "Wilt u deze rascode vervangen", Comes::everyTime, "Brahma", {kFiveByNine, "J"}, "J", "\r"},
    {"ForTheLastTime", "Voor de laatste maal", Comes::lastChance, "Barnevelder", {kFiveByNine, "J", "J"}},
    {"FourChanged", "Aantal gewijzigde inschrijvingen: 4", Comes::everyTime, "Barnevelder", {kFiveByNine, "J", "J"},
     "\r", nullptr, true, true},
    {"NoneChanged", "Aantal gewijzigde inschrijvingen: 0", Comes::sometimes, "Barnevelder", {kSevenByNine, "J", "J"},
     "\r", nullptr, true, true},
};

class ReplaceScreen : public CodeReplace {
protected:
    // Breeds 5 and 7 named Barnevelder, breed 9 `newName`; the menu item chosen.
    void breedsAndTheMenuItem(const char* newName) {
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
        for (const auto& [code, name] : {std::pair{"01   5", "Barnevelder"}, {"01   7", "Barnevelder"}, {"01   9", newName}})
            one().append(kRasArea, {{"RASCD", code}, {"RAS", name}});
        app().user.m_DefaultDierGroep = "1 ";
        con().keys({'1'});
    }
};

class ReplaceBoxes : public ReplaceScreen, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ReplaceBoxes, TakeTheKeyTypedWithTheOneThatAsksOnlyWhenThatKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const ReplaceBox& b = kReplaceBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    breedsAndTheMenuItem(b.newName);
    for (const std::string& keys : b.upTo) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    const std::optional<int> pace = testsupport::closeTheBoxBefore(con(), b.boxBefore, testsupport::kBriskPaceMs);
    if (b.pastTheLastChance) {
        con().typeBlind(1500, {"J"});
        con().typeBlind(testsupport::kBriskPaceMs, {"geheim\r"});
    }
    con().typeBlind(delay, {b.answer});
    EXPECT_EQ(testsupport::fateOfBox(con(), b.box, [&] { TTbi(app()); }),
              testsupport::fateOfAnswer(b.comes, b.endsARun, delay, pace))
        << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, ReplaceBoxes, testsupport::everyRowAtEachDelay(kReplaceBoxes),
                         testsupport::namedByRowAndDelay(kReplaceBoxes));

// He reads the warning that the breeds are named differently, closes it with Enter, reads the
// question to replace and answers it with J: it counts at the first press.
class ReplaceAfterTheNames : public ReplaceScreen, public ::testing::WithParamInterface<int> {};

TEST_P(ReplaceAfterTheNames, TheQuestionTakesTheJOfAClerkWhoReadBothAtTheFirstPress) {
    breedsAndTheMenuItem("Brahma");
    con().typeBlind(testsupport::kBriskPaceMs, {kFiveByNine, "J"});
    testsupport::closeTheWarningThenAnswer(con(), "\r", GetParam(), "J");
    EXPECT_TRUE(testsupport::wentAtTheFirstPress(con(), "Wilt u deze rascode vervangen", [&] { TTbi(app()); }));
    EXPECT_TRUE(con().showed("Rasnamen wijken af"));
    EXPECT_TRUE(con().showed("Voor de laatste maal"));
}

INSTANTIATE_TEST_SUITE_P(Delays, ReplaceAfterTheNames, ::testing::ValuesIn(testsupport::kQuestionReadDelays),
                         testsupport::namedByDelay("JAt"));

// Both replacements through their screen (testsupport::RunTrial): killed at any call the
// entries hold the old codes or the new ones, never both; a write that fails puts every code
// back and says so.
testsupport::RunCase replacement(const char* name, std::function<void(RecordingConsole&)> keys) {
    return {name,
            {kCatArea},
            fillForRuns,
            [](App& app) {
                ASSERT_TRUE(openEntryTables(app).ok());
                app.user.m_DefaultDierGroep = "1 ";
                app.show.aDiergroepKleurCd[0] = "01";
            },
            [keys](App& app, RecordingConsole& con) {
                keys(con);
                con.type("geheim");
                con.keys({Key::Enter, Key::Enter, Key::Esc});  // the password; the message; the menu
                TTbi(app);
            },
            "De codes zijn niet vervangen in Inschrijvingen"};
}

const testsupport::RunCase kRuns[] = {
    replacement("Breed",
                [](RecordingConsole& con) {
                    con.keys({'1', Key::Enter, Key::Enter});  // the menu item; show group blank; animal group
                    con.type("5");
                    con.keys({Key::Enter});
                    con.type("9");
                    con.keys({Key::Enter, 'J', 'J', 'J'});
                }),
    replacement("Colour",
                [](RecordingConsole& con) {
                    con.keys({'2', Key::Enter, Key::Enter});
                    for (const char* code : {"5", "7", "8"}) {  // the breed, the old colour, the new one
                        con.type(code);
                        con.keys({Key::Enter});
                    }
                    con.keys({'J', 'J', 'J'});
                }),
};

class ReplacementRuns : public testsupport::RunTrial {};

TEST_P(ReplacementRuns, KilledAtAnyCallTheEntriesHoldTheOldCodesOrTheNew) { killedAtEveryCall(); }
TEST_P(ReplacementRuns, AFailedWritePutsEveryCodeBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, ReplacementRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::showtest
