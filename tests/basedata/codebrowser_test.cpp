// The code browser in both orders, deleting with the use checks, and undeleting.
#include <functional>
#include <tuple>

#include "basedata_fixture.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "support/boxdelays.hpp"
#include "support/screen_picture.hpp"
#include "support/wrongindex.hpp"

namespace zandor::basedatatest {
namespace {

class BreedBrowse : public BaseDataTest {
protected:
    void SetUp() override {
        BaseDataTest::SetUp();
        one().open(kRasArea);
        one().open(kGroepArea);
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}});
        one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "*Oud ras"}});
        one().append(kRasArea, {{"RASCD", "01   3"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}});
    }
};

TEST_F(BreedBrowse, CodeOrderShowsWithdrawnBreeds) {
    for (int type : {1, 2}) {
        app().user.m_BladerschermType = type;
        one().keys({'1', Key::Enter, Key::Enter});  // code order; the search as proposed
        const std::string shown = screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kRasArea)); });
        EXPECT_NE(shown.find("Ancona"), std::string::npos) << "type " << type << "\n" << shown;
        EXPECT_NE(shown.find("*Oud ras"), std::string::npos) << "type " << type << "\n" << shown;
        EXPECT_NE(shown.find("Barnevelder"), std::string::npos) << "type " << type << "\n" << shown;
        EXPECT_TRUE(testsupport::matchesPicture(shown, "basedata/pictures/breeds_type" + std::to_string(type)));
        app().db.area(kRasArea).clearFilter();
    }
}

TEST_F(BreedBrowse, NameOrderHidesWithdrawnBreeds) {
    for (int type : {1, 2}) {
        app().user.m_BladerschermType = type;
        one().keys({'2', Key::Enter, Key::Enter});  // name order; the search as proposed
        const std::string shown = screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kRasArea)); });
        EXPECT_NE(shown.find("Ancona"), std::string::npos) << "type " << type << "\n" << shown;
        EXPECT_EQ(shown.find("Oud ras"), std::string::npos) << "type " << type << "\n" << shown;
        EXPECT_NE(shown.find("Barnevelder"), std::string::npos) << "type " << type << "\n" << shown;
        app().db.area(kRasArea).clearFilter();
    }
}

TEST_F(BreedBrowse, LeavingTheBrowseRestoresCodeOrderWithoutFilter) {
    one().keys({'2', Key::Enter, Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    OHb(app(), app().db.area(kRasArea));
    WorkArea& ras = app().db.area(kRasArea);
    EXPECT_TRUE(ras.inOrder(kCodeOrder));
    EXPECT_TRUE(ras.filterText().empty());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// --- deleting and undeleting ----------------------------------------------------------------------

struct DeleteCase {
    const char* name;
    int table;
    std::string code;                                  // the code deleted
    std::function<void(Workstation&)> otherRecords;    // what else the show holds
    bool deleted;                                      // whether the deletion goes through
};

class Deletion : public BaseDataTest, public ::testing::WithParamInterface<DeleteCase> {};

// Deletes the record with `code` from the code table through the browse's delete routine.
void deleteThroughBrowse(Workstation& w, int table, const std::string& code, std::initializer_list<int> keys) {
    WorkArea& area = w.app.db.area(table);
    ASSERT_TRUE(area.setOrder(kCodeOrder).ok());
    if (!area.seek(code)) {
        w.app.db.setDeletedHidden(false);
        ASSERT_TRUE(area.seek(code)) << code;
    }
    w.keys(keys);
    Browser browser(w.con, area);
    OHbDelete(w.app, browser);
    w.app.db.setDeletedHidden(true);
}

bool liveCode(App& app, int table, const std::string& code) {
    WorkArea& area = app.db.area(table);
    (void)area.setOrder(kCodeOrder);
    return area.seek(code);
}

TEST_P(Deletion, CodeInUseIsNotDeleted) {
    const DeleteCase& c = GetParam();
    one().open(c.table);
    one().append(c.table, {{keyFieldOf(c.table).c_str(), c.code}, {nameFieldOf(c.table).c_str(), "Te verwijderen"}});
    c.otherRecords(one());
    // "Wilt U deze echt verwijderen": J; a refusal's message waits for a key.
    if (c.deleted) deleteThroughBrowse(one(), c.table, c.code, {'J'});
    else deleteThroughBrowse(one(), c.table, c.code, {'J', Key::Enter});
    EXPECT_EQ(liveCode(app(), c.table, c.code), !c.deleted) << c.name;
    EXPECT_EQ(one().con.pendingKeys(), 0u) << c.name;
    EXPECT_TRUE(app().db.area(c.table).used()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    UseChecks, Deletion,
    ::testing::Values(
        DeleteCase{"unused breed", kRasArea, "01  12", [](Workstation&) {}, true},
        DeleteCase{"breed of a live entry", kRasArea, "01  12",
                   [](Workstation& w) { w.open(kCatArea); w.append(kCatArea, {{"RASCD", "01  12"}}); }, false},
        DeleteCase{"breed of a deleted entry only", kRasArea, "01  12",
                   [](Workstation& w) {
                       WorkArea& cat = w.open(kCatArea);
                       ASSERT_TRUE(cat.goTo(w.append(kCatArea, {{"RASCD", "01  12"}})).ok());
                       ASSERT_TRUE(cat.lockRecord(cat.recNo()).ok() && cat.deleteRecord().ok() && cat.unlock().ok());
                   },
                   true},
        DeleteCase{"breed of an honour prize", kRasArea, "01  12",
                   [](Workstation& w) { w.open(kEpiArea); w.append(kEpiArea, {{"RASCD", "01  12"}}); }, false},
        DeleteCase{"club as third club of an exhibitor", kSpcArea, "  12",
                   [](Workstation& w) { w.open(kInzArea); w.append(kInzArea, {{"SPC3", "  12"}}); }, false},
        DeleteCase{"club donating an honour prize", kSpcArea, "  12",
                   [](Workstation& w) { w.open(kEpvArea); w.append(kEpvArea, {{"SPECCD", "  12"}}); }, false},
        DeleteCase{"points-card group of a breed", kGroepArea, "311",
                   [](Workstation& w) { w.open(kRasArea); w.append(kRasArea, {{"RASCD", "01   1"}, {"GROEPCD", "311"}}); },
                   false},
        DeleteCase{"country of an exhibitor", kLandArea, "NL ",
                   [](Workstation& w) { w.open(kInzArea); w.append(kInzArea, {{"LAND", "NL "}}); }, false},
        DeleteCase{"unused country", kLandArea, "NL ", [](Workstation&) {}, true},
        DeleteCase{"carrier of an exhibitor", kMeewArea, "   7",
                   [](Workstation& w) { w.open(kInzArea); w.append(kInzArea, {{"RELACD", "   7"}}); }, false},
        DeleteCase{"judge of an entry", kKeurmArea, " 150",
                   [](Workstation& w) { w.open(kCatArea); w.append(kCatArea, {{"KEURMCD", " 150"}}); }, false},
        DeleteCase{"unused show group 21", kSubshowArea, "21", [](Workstation&) {}, true}),
    CaseName());

// The refusal of a club in use stood over the progress line of the table scanned: the line
// has gone when the refusal is shown.
TEST_F(BaseDataTest, TheRefusalOfACodeInUseStandsWithoutTheProgressLine) {
    one().open(kSpcArea);
    one().append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Te verwijderen"}});
    one().open(kInzArea);
    one().append(kInzArea, {{"SPC3", "  12"}});
    // The question only: the refusal then waits for a key, and the script's end gives the
    // screen it waits on.
    std::string shown;
    try {
        deleteThroughBrowse(one(), kSpcArea, "  12", {'J'});
    } catch (const ScriptExhausted& waiting) {
        shown = waiting.what();
    }
    EXPECT_NE(shown.find("Deze code is gebruikt in het inzendersbestand."), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Bezig met controleren"), std::string::npos) << shown;
    app().db.setDeletedHidden(true);
    EXPECT_TRUE(liveCode(app(), kSpcArea, "  12"));
}

// The code browser hides deleted codes: a deleted judge leaves the rows at once, not only once
// the cursor moves.
TEST_F(BaseDataTest, ADeletedCodeLeavesTheBrowseAtOnce) {
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}});
    one().append(kKeurmArea, {{"KEURMCD", " 160"}, {"NAAM", "Pieters"}});
    one().keys({'1', Key::Enter, Key::Del, 'J'});  // code order, the search as proposed: the first judge
    const std::string shown = screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kKeurmArea)); });
    EXPECT_EQ(shown.find("Jansen"), std::string::npos) << shown;
    EXPECT_NE(shown.find("160  Pieters"), std::string::npos) << shown;
    EXPECT_FALSE(liveCode(app(), kKeurmArea, " 150"));
    EXPECT_TRUE(liveCode(app(), kKeurmArea, " 160"));
}

// Del in the code browser (6 2 2 1 and the like): where the browse hides deleted codes, as it
// does but in "Systeemfuncties", every row is a live code and Del brings "Wilt U deze echt
// verwijderen" every time: the J typed with it, or at any delay after it, deletes the code
// (it was refused, and the clerk had to type it again after reading). Where the browse shows
// deleted codes, Del asks that or "Verwijdering ongedaan maken" by the record's state, so a J
// typed with the Del, meant for the one, must not answer the other: a J 1.2 s after it counts,
// one typed with the Del goes, one 0.45 s after it goes with a beep, and the question stands.
struct CodeDel {
    const char* name;
    bool deletedBefore;  // the code is a deleted one
    bool deletedShown;   // the browse shows deleted codes
    Comes comes;
};

const CodeDel kCodeDels[] = {
    {"DeleteWhereDeletedCodesAreHidden", false, false, Comes::everyTime},
    {"DeleteWhereDeletedCodesAreShown", false, true, Comes::sometimes},
    {"UndoWhereDeletedCodesAreShown", true, true, Comes::sometimes},
};

class CodeDelAtADelay : public BaseDataTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(CodeDelAtADelay, TakesTheJAsTheQuestionCame) {
    const auto [which, delay] = GetParam();
    const CodeDel& c = kCodeDels[which];
    WorkArea& area = one().open(kKeurmArea);
    const auto recno = one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}});
    if (c.deletedBefore) {
        ASSERT_TRUE(area.goTo(recno).ok());
        ASSERT_TRUE(area.lockRecord(recno).ok() && area.deleteRecord().ok() && area.unlock().ok());
    }
    app().db.setDeletedHidden(!c.deletedShown);
    ASSERT_TRUE(area.goTo(recno).ok());
    // Down and up the rows, then Del, a key every 300 ms; the J after it.
    constexpr int pace = 300;
    one().con.typeBlind(pace, {"\x1b[B", "\x1b[A", "\x1b[B", "\x1b[A", "\x1b[3~"});
    for (int k = 0; k < 5; ++k) app().con.keyboard().waitKey();
    one().con.typeBlind(delay, {"J"});
    Browser browser(one().con, area);
    const bool taken = testsupport::answerCounts(c.comes, delay, pace);
    const bool waited = !testsupport::screenWhereItWaits([&] { OHbDelete(app(), browser); }).empty();
    EXPECT_NE(waited, taken) << (taken ? "the question still stood" : "the J answered the question");
    EXPECT_EQ(one().con.script().beeps(), taken || delay == 0 ? 0 : 1);
    app().db.setDeletedHidden(true);
    EXPECT_EQ(liveCode(app(), kKeurmArea, " 150"), c.deletedBefore == taken);
}

INSTANTIATE_TEST_SUITE_P(Delays, CodeDelAtADelay, testsupport::everyRowAtEachDelay(kCodeDels),
                         testsupport::namedByRowAndDelay(kCodeDels, "J", "msAfterDel"));

// A code whose record another workstation holds is not deleted, in any code table: the user
// is told what was not stored and in which table.
TEST_F(BaseDataTest, ACodeAnotherWorkstationHoldsIsToldAndStays) {
    struct Case {
        int table;
        std::string code;
    };
    const Case cases[] = {{kRasArea, "01  12"}, {kLandArea, "NL "}, {kSubshowArea, "21"}, {kKeurmArea, " 150"}};
    auto two = another();
    for (const Case& c : cases) {
        one().open(c.table);
        const std::uint32_t recno =
            one().append(c.table, {{keyFieldOf(c.table).c_str(), c.code}, {nameFieldOf(c.table).c_str(), "Vast"}});
        WorkArea& held = two->open(c.table);
        ASSERT_TRUE(held.goTo(recno).ok() && held.lockRecord(recno, 0).ok()) << c.code;
        // The question only: the message then waits for a key, and the script's end names the
        // screen it waits on.
        std::string told;
        try {
            deleteThroughBrowse(one(), c.table, c.code, {'J'});
        } catch (const ScriptExhausted& waiting) {
            told = waiting.what();
        }
        EXPECT_NE(told.find("Het verwijderen van code " + AllTrim(c.code) + " is niet opgeslagen in het bestand"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find(tableCaption(c.table)), std::string::npos) << told;
        app().db.setDeletedHidden(true);
        EXPECT_TRUE(liveCode(app(), c.table, c.code)) << c.code;
        held.release();
    }
}

TEST_F(BaseDataTest, ProtectedShowGroupsAreNeitherDeletedNorUndeleted) {
    WorkArea& area = one().open(kSubshowArea);
    for (const std::string code : {"10", "20", "30", "90"}) {
        one().append(kSubshowArea, {{"SUBSHOWCD", code}, {"NAAM", "Beschermd"}});
        deleteThroughBrowse(one(), kSubshowArea, code, {Key::Enter});  // only the message
        EXPECT_TRUE(liveCode(app(), kSubshowArea, code)) << code;
    }
    // Marked deleted by another screen, show group 20 is not brought back here either.
    ASSERT_TRUE(liveCode(app(), kSubshowArea, "20"));
    ASSERT_TRUE(area.lockRecord(area.recNo()).ok() && area.deleteRecord().ok() && area.unlock().ok());
    deleteThroughBrowse(one(), kSubshowArea, "20", {Key::Enter});
    EXPECT_FALSE(liveCode(app(), kSubshowArea, "20"));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(BaseDataTest, DeletedCodeIsBroughtBackWithAStamp) {
    WorkArea& area = one().open(kKlasArea);
    one().append(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Oude man"}, {"CHECK", kNeverStamped}});
    ASSERT_TRUE(liveCode(app(), kKlasArea, "03 5"));
    ASSERT_TRUE(area.lockRecord(area.recNo()).ok() && area.deleteRecord().ok() && area.unlock().ok());
    deleteThroughBrowse(one(), kKlasArea, "03 5", {'J'});  // "Verwijdering ongedaan maken"
    ASSERT_TRUE(liveCode(app(), kKlasArea, "03 5"));
    EXPECT_EQ(area.text("CHECK"), STAMP(app()));
}

// Undeleting never makes a code live twice.
TEST_F(BaseDataTest, UndeleteIsRefusedWhileAnotherRecordHoldsTheCode) {
    WorkArea& area = one().open(kKlasArea);
    const auto old = one().append(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Oud"}});
    ASSERT_TRUE(area.goTo(old).ok());
    ASSERT_TRUE(area.lockRecord(old).ok() && area.deleteRecord().ok() && area.unlock().ok());
    one().append(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Nieuw"}});
    app().db.setDeletedHidden(false);
    ASSERT_TRUE(area.goTo(old).ok());
    one().keys({'J', Key::Enter});  // the question, then the refusal
    Browser browser(one().con, area);
    OHbDelete(app(), browser);
    app().db.setDeletedHidden(true);
    ASSERT_TRUE(area.goTo(old).ok());
    EXPECT_TRUE(area.deleted());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// Undeleting asks whether a live record holds the code, and refuses when that cannot be told
// as when it is so: with the classes opened without their code order (an order name the open
// lacks), and with a live class whose code another program changed to it behind the index's
// back (the index no longer vouches for itself, the table is read). The deleted class stays
// deleted in both.
TEST_F(BaseDataTest, UndeleteIsRefusedWhereTheCodeCannotBeToldFreeByTheIndex) {
    struct Case {
        const char* what;
        bool planted;     // opened without the code order
        const char* code;
        const char* told;
    };
    for (const Case& c : {Case{"an order the open lacks", true, "03 5", "nagegaan of code 03 5"},
                          Case{"an index that may be wrong", false, "04 5", "Deze code is al in gebruik"}}) {
        SCOPED_TRACE(c.what);
        WorkArea& area = one().open(kKlasArea);
        const auto old = one().append(kKlasArea, {{"KLASCD", c.code}, {"KLAS", "Oud"}});
        ASSERT_TRUE(area.goTo(old).ok());
        ASSERT_TRUE(area.lockRecord(old).ok() && area.deleteRecord().ok() && area.unlock().ok());
        const auto other = one().append(kKlasArea, {{"KLASCD", "09 9"}, {"KLAS", "Nieuw"}});
        if (c.planted) {
            ASSERT_TRUE(area.clearOrders().ok());
        } else {
            testsupport::changeBehindIndex(DBFBESTAND(app(), kKlasArea), other, "KLASCD", c.code,
                                           DBFBESTAND(app(), kKlasArea, 1));
        }
        app().db.setDeletedHidden(false);
        ASSERT_TRUE(area.goTo(old).ok());
        one().keys({'J'});  // the question; the refusal waits for its key
        Browser browser(one().con, area);
        std::string shown;  // the box waiting for its key
        try {
            OHbDelete(app(), browser);
            ADD_FAILURE() << "nothing was told";
        } catch (const ScriptExhausted& waiting) {
            shown = waiting.what();
        }
        EXPECT_NE(shown.find(c.told), std::string::npos) << shown;
        app().db.setDeletedHidden(true);
        ASSERT_TRUE(area.goTo(old).ok());
        EXPECT_TRUE(area.deleted());
        EXPECT_FALSE(area.fileLocked());
        app().db.closeQuietly(kKlasArea);
    }
}

}  // namespace
}  // namespace zandor::basedatatest

namespace zandor::basedatatest {
namespace {

// ENTER on a row opens the code form on that record; the change shows in the browse at once.
TEST_F(BreedBrowse, EnterChangesTheRecordUnderTheCursor) {
    app().user.m_BladerschermType = 2;
    // Code order; the search for breed 3; ENTER; the name; PgDn and Ja.
    one().keys({'1', Key::Enter});
    one().enter("3");
    one().keys({Key::Enter});
    one().type("Brahma");
    one().keys({Key::PgDn, 'J'});
    const std::string shown = screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kRasArea)); });
    EXPECT_NE(shown.find("3      Brahma"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Wijzigen"), std::string::npos) << shown;
    app().db.area(kRasArea).clearFilter();
    WorkArea& ras = app().db.area(kRasArea);
    (void)ras.setOrder(kCodeOrder);
    ASSERT_TRUE(ras.seek("01   3"));
    EXPECT_EQ(Trim(ras.text("RAS")), "Brahma");
    EXPECT_NE(ras.text("CHECK"), kNeverStamped);
}

}  // namespace
}  // namespace zandor::basedatatest

namespace zandor::basedatatest {
namespace {

// In screen type 2 each detail box reads as closed (its bottom line joins the next box) and
// a caption too long to spread stays inside the list's frame.
TEST_F(BaseDataTest, DetailBoxesAndCaptionStayInsideTheirFrames) {
    app().user.m_BladerschermType = 2;
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Jansen"}, {"BEVOEGD3", "A"}});
    one().keys({'1', Key::Enter});
    screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kKeurmArea)); });
    EXPECT_EQ(one().con.cells(9, 44, 3), "\u251C\u2500B");  // Bevoegdheid under Keurmeester
    EXPECT_EQ(one().con.cells(19, 44, 3), "\u251C\u2500M");  // Mutatie-dd under Bevoegdheid
    EXPECT_EQ(one().con.cells(19, 79, 1), "\u2524");

    one().open(kGroepArea);
    one().append(kGroepArea, {{"GROEPCD", "311"}, {"NAAM", "Konijnen"}});
    one().keys({'3', Key::Enter});
    screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kGroepArea)); });
    EXPECT_EQ(one().con.cells(21, 0, 41), "\u255A\u2550Groepen voor puntenkeuring pelsdieren\u2550\u255D");
    // The search window names the code without cutting the table's name short.
    screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kGroepArea)); });
    EXPECT_EQ(one().con.cells(12, 23, 25), "Code...................: ") << one().con.snapshot();
}

// F10 rebuilds the browse in the other screen type at once, without the search window.
TEST_F(BreedBrowse, F10SwitchesTheScreenTypeWithoutSearching) {
    app().user.m_BladerschermType = 1;
    one().keys({'1', Key::Enter, Key::Enter, Key::F10});
    const std::string shown = screenWhenKeysRunOut(one(), [&] { OHb(app(), app().db.area(kRasArea)); });
    EXPECT_NE(shown.find("B─l─a─d─e─r─s─c─h─e─r─m"), std::string::npos) << shown;
    EXPECT_NE(shown.find("F10=Schermtype (1)"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Z─o─e─k─e─n"), std::string::npos) << shown;
}

}  // namespace
}  // namespace zandor::basedatatest
