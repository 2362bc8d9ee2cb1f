// The table rules of the exhibitors: codes, the proposal, the save under the lock and the
// references that keep a person from being deleted.
#include "members_fixture.hpp"

#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/records.hpp"
#include "support/wrongindex.hpp"

namespace zandor::memberstest {
namespace {

TEST(ExhibitorKey, LeadingZerosBecomeBlanksAndTheCodeIsRightAligned) {
    const std::pair<const char*, const char*> cases[] = {
        {"00123", "  123"}, {"12", "   12"}, {"12   ", "   12"}, {"  12", "   12"},
        {"0", "     "}, {"00000", "     "}, {"", "     "}, {"99999", "99999"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(exhibitorKey(typed), stored) << "typed '" << typed << "'";
}

class ExhibitorRecordTest : public MembersTest {
protected:
    ExhibitorSave newExhibitor(const std::string& code, const std::string& name) {
        ExhibitorSave save;
        save.values = emptyExhibitor(app(), code);
        save.values[kNaam - 1] = PadR(name, 30);
        const CodeLookup where = lookupExhibitorCode(app(), exhibitorKey(code));
        save.isNew = where.live == 0;
        save.deletedRecno = where.deleted;
        return save;
    }
    ExhibitorSave loaded(const std::string& code) {
        WorkArea& inz = one().find(code);
        ExhibitorSave save;
        save.values = readExhibitor(inz);
        save.loaded = storedTexts(inz);
        save.isNew = false;
        save.oldRecno = inz.recNo();
        return save;
    }
};

TEST_F(ExhibitorRecordTest, ProposalIsTheHighestCodeOfAllRecordsDeletedOnesIncluded) {
    auto propose = [this] { return ProposedExhibitorCode(app()).renew(); };
    EXPECT_EQ(propose(), "1    ");
    one().exhibitor("123", "Aa, A.");
    EXPECT_EQ(propose(), "124  ");
    // A deleted person's code may still be carried by sales, prizes or bookings: never handed out again.
    one().exhibitor("124", "Bb, B.", {}, true);
    EXPECT_EQ(propose(), "125  ");
}

// Two clerks saving new exhibitors at once both had the same code proposed; the one who lost
// the clash was given the next free code, which the other's emptied form proposed as well, so
// the faster clerk took it again and the slower one was refused again and again. A code
// proposed is held for its form: the form of another workstation proposes the next one nobody
// holds, and so does the form that lost a clash with a code typed by hand.
TEST_F(ExhibitorRecordTest, ACodeProposedIsHeldForItsFormAndNeverProposedToAnother) {
    one().exhibitor("20", "Vast, V.");
    auto two = another();
    auto three = another();
    ProposedExhibitorCode mine(app()), theirs(two->app);
    EXPECT_EQ(AllTrim(mine.renew()), "21");
    EXPECT_EQ(AllTrim(theirs.renew()), "22");
    EXPECT_EQ(AllTrim(mine.renew()), "21") << "proposed again to the form that holds it";

    // Saved: the form's next proposal passes the code the other holds.
    ExhibitorSave saved = newExhibitor(mine.text(), "Eerste, E.");
    ASSERT_EQ(saveExhibitor(app(), saved), SaveOutcome::saved);
    EXPECT_EQ(AllTrim(mine.renew()), "23");

    // 23 typed by hand and stored elsewhere: the form that proposed it gets 24, not the 22 the
    // other form holds, and 24 stays its own.
    three->exhibitor("23", "Derde, D.");
    EXPECT_EQ(AllTrim(mine.renew()), "24");
    EXPECT_EQ(AllTrim(ProposedExhibitorCode(three->app).renew()), "25");

    // A code let go after a higher one was stored is not proposed again (as a deleted person's
    // is not); one held by a workstation whose table closed (a program killed) goes with it.
    theirs.release();
    EXPECT_EQ(AllTrim(ProposedExhibitorCode(three->app).renew()), "25");
    DBCLOSEALL(app());
    EXPECT_EQ(AllTrim(ProposedExhibitorCode(three->app).renew()), "24");
}

TEST_F(ExhibitorRecordTest, NewExhibitorIsAppendedWithStampsAndDefaultMandate) {
    ExhibitorSave save = newExhibitor("7", "Jansen, J.");
    save.values[kIncmacht - 1] = std::string("D");
    save.values[kMandaat - 1] = Space(35);
    ASSERT_EQ(saveExhibitor(app(), save), SaveOutcome::saved);
    WorkArea& inz = one().find("7");
    EXPECT_EQ(inz.text("INZCD"), "    7");
    EXPECT_EQ(AllTrim(inz.text("MANDAAT")), "7-20261216");
    EXPECT_EQ(inz.text("CHECK"), STAMP(app()));
    EXPECT_EQ(inz.text("CHECKIN"), DATUMTOCODE(app()));
    EXPECT_EQ(inz.text("SELECTVP"), "J");
    EXPECT_EQ(inz.text("CATBON"), "1");
}

TEST_F(ExhibitorRecordTest, CodeOfADeletedRecordReusesThatRecord) {
    const auto recno = one().exhibitor("12", "Oud, O.", {{"VERWYDER", "J"}}, true);
    const auto records = app().db.area(kInzArea).lastRec();
    ExhibitorSave save = newExhibitor("00012", "Nieuw, N.");
    EXPECT_EQ(save.deletedRecno, recno);
    ASSERT_EQ(saveExhibitor(app(), save), SaveOutcome::saved);
    WorkArea& inz = one().find("12");
    EXPECT_EQ(inz.recNo(), recno);
    EXPECT_FALSE(inz.deleted());
    EXPECT_EQ(AllTrim(inz.text("NAAM")), "Nieuw, N.");
    EXPECT_EQ(inz.lastRec(), records);
}

TEST_F(ExhibitorRecordTest, DeletedRecordRecalledElsewhereMeanwhileIsNotOverwritten) {
    const auto recno = one().exhibitor("12", "Oud, O.", {}, true);
    ExhibitorSave save = newExhibitor("12", "Nieuw, N.");
    // The other workstation recalls the record and gives it another code.
    auto two = another();
    {
        ShowDeleted show(two->app.db);
        WorkArea& inz = two->app.db.area(kInzArea);
        ASSERT_TRUE(inz.goTo(recno).ok());
        ASSERT_TRUE(inz.lockRecord(recno).ok());
        ASSERT_TRUE(inz.recall().ok());
        ASSERT_TRUE(inz.putText("INZCD", exhibitorKey("40")).ok());
        ASSERT_TRUE(inz.unlock().ok());
    }
    ASSERT_EQ(saveExhibitor(app(), save), SaveOutcome::saved);
    EXPECT_EQ(AllTrim(one().find("40").text("NAAM")), "Oud, O.");
    EXPECT_NE(one().find("12").recNo(), recno);
}

TEST_F(ExhibitorRecordTest, SecondWorkstationSavingTheSameNewCodeGetsTheClashAndWritesNothing) {
    auto two = another();
    ExhibitorSave mine = newExhibitor("5", "Eerste, E.");
    ExhibitorSave theirs;
    theirs.values = emptyExhibitor(two->app, "5");
    theirs.values[kNaam - 1] = PadR("Tweede, T.", 30);
    ASSERT_EQ(saveExhibitor(app(), mine), SaveOutcome::saved);
    EXPECT_EQ(saveExhibitor(two->app, theirs), SaveOutcome::codeTaken);
    EXPECT_EQ(liveCodes(), std::vector<std::string>{"5"});
    EXPECT_EQ(AllTrim(one().find("5").text("NAAM")), "Eerste, E.");
}

// The save looks up a new code in the code order or not at all: with the exhibitors opened
// without it (an order name the open lacks), nothing is stored, and the user is told what
// could not be checked, instead of a second exhibitor 5.
TEST_F(ExhibitorRecordTest, ANewCodeThatCannotBeCheckedIsNotStored) {
    one().exhibitor("5", "Eerste, E.");
    ExhibitorSave save;
    save.values = emptyExhibitor(app(), "5");
    save.values[kNaam - 1] = PadR("Tweede, T.", 30);
    ASSERT_TRUE(setShowOrders(app(), kInzArea, {kInzByName, kInzByPostcode}).ok());
    one().keys({Key::Enter});  // the refusal, naming the code and the table
    EXPECT_EQ(saveExhibitor(app(), save), SaveOutcome::codeNotChecked);
    EXPECT_EQ(testsupport::rows(app(), kInzArea, {"INZCD", "NAAM"}),
              std::vector<std::string>{"    5|Eerste, E.                    "});
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// Another program gave exhibitor 5 the code 6 and was stopped before it wrote the keys: the
// code index no longer vouches for itself, so a new exhibitor 6 is found taken in the table.
TEST_F(ExhibitorRecordTest, ANewCodeIsFoundTakenWhereTheIndexMayBeWrong) {
    one().exhibitor("5", "Eerste, E.");
    testsupport::changeBehindIndex(DBFBESTAND(app(), kInzArea), 1, "INZCD", "    6", DBFBESTAND(app(), kInzArea, 1));
    ExhibitorSave save;
    save.values = emptyExhibitor(app(), "6");
    save.values[kNaam - 1] = PadR("Tweede, T.", 30);
    EXPECT_EQ(saveExhibitor(app(), save), SaveOutcome::codeTaken);
    EXPECT_EQ(testsupport::rows(app(), kInzArea, {"INZCD"}), std::vector<std::string>{"    6"});
}

TEST_F(ExhibitorRecordTest, ChangeOfARecordAnotherWorkstationChangedMeanwhileIsRefused) {
    one().exhibitor("8", "Acht, A.");
    ExhibitorSave mine = loaded("8");
    auto two = another();
    ExhibitorSave theirs;
    {
        WorkArea& inz = two->find("8");
        theirs.values = readExhibitor(inz);
        theirs.loaded = storedTexts(inz);
        theirs.isNew = false;
        theirs.oldRecno = inz.recNo();
    }
    theirs.values[kAdres - 1] = PadR("Kerkstraat 2", 30);
    ASSERT_EQ(saveExhibitor(two->app, theirs), SaveOutcome::saved);
    mine.values[kPlaats - 1] = PadR("Putten", 30);
    one().keys({Key::Enter});
    EXPECT_EQ(saveExhibitor(app(), mine), SaveOutcome::changedMeanwhile);
    WorkArea& inz = one().find("8");
    EXPECT_EQ(AllTrim(inz.text("ADRES")), "Kerkstraat 2");
    EXPECT_EQ(AllTrim(inz.text("PLAATS")), "Ede");
}

TEST_F(ExhibitorRecordTest, SaveMarksThisYearWhilePersonHasEntriesAndKeepsDebitCount) {
    one().exhibitor("9", "Negen, N.", {{"AANTAL", 3.0}, {"JAAR0", "N"}, {"INCMACHT", "D"},
                                       {"BGNR", "NL91ABNA0417164300"}, {"INCDATUM", Date::fromYmd(2024, 3, 1)},
                                       {"MANDAAT", "9-EIGEN"}, {"INCAANTAL", 4.0}});
    ExhibitorSave save = loaded("9");
    ASSERT_EQ(saveExhibitor(app(), save), SaveOutcome::saved);
    WorkArea& inz = one().find("9");
    EXPECT_EQ(inz.text("JAAR0"), "J");
    EXPECT_EQ(inz.number("INCAANTAL"), 4);
    save = loaded("9");
    save.values[kBgnr - 1] = PadR("NL02RABO0123456789", 22);
    ASSERT_EQ(saveExhibitor(app(), save), SaveOutcome::saved);
    EXPECT_EQ(one().find("9").number("INCAANTAL"), 0);
}

TEST_F(ExhibitorRecordTest, EveryTableThatRefersToTheCodeIsFound) {
    struct Case {
        int table;
        const char* field;
    };
    const Case cases[] = {{kCatArea, "INZCD"}, {kFinArea, "INZCD"}, {kVrkArea, "INZCD"},
                          {kEpiArea, "INZCD"}, {kMutArea, "INZCD"}, {21, "INZCD"}};
    int n = 20;
    for (const Case& c : cases) {
        const std::string code = std::to_string(++n);
        one().append(c.table, {{c.field, exhibitorKey(code)}});
        ReferenceScan scan = scanExhibitorReferences(app(), exhibitorKey(code), true);
        EXPECT_EQ(scan.heldBy, c.table) << "table " << c.table;
        EXPECT_EQ(scan.blockedBy, 0);
        releaseReferenceLocks(app(), scan);
    }
    ReferenceScan none = scanExhibitorReferences(app(), exhibitorKey("99"), false);
    EXPECT_EQ(none.heldBy, 0);
    releaseReferenceLocks(app(), none);
    // A deleted entry is no reference.
    one().append(kCatArea, {{"INZCD", exhibitorKey("77")}}, true);
    ReferenceScan deleted = scanExhibitorReferences(app(), exhibitorKey("77"), false);
    EXPECT_EQ(deleted.heldBy, 0);
    releaseReferenceLocks(app(), deleted);
}

// An entry whose exhibitor another program changed to 40 behind the index's back refers to
// exhibitor 40 all the same: the scan reads the entries, where the index no longer vouches
// for itself.
TEST_F(ExhibitorRecordTest, AReferenceIsFoundWhereTheIndexMayBeWrong) {
    const auto entry = one().append(kCatArea, {{"INZCD", exhibitorKey("39")}});
    testsupport::changeBehindIndex(DBFBESTAND(app(), kCatArea), entry, "INZCD", exhibitorKey("40"),
                                   DBFBESTAND(app(), kCatArea, 1));
    ReferenceScan scan = scanExhibitorReferences(app(), exhibitorKey("40"), true);
    EXPECT_EQ(scan.heldBy, kCatArea);
    EXPECT_EQ(scan.blockedBy, 0);
    releaseReferenceLocks(app(), scan);
}

TEST_F(ExhibitorRecordTest, ReferenceScanStopsWhenAnotherWorkstationHoldsATable) {
    auto two = another();
    ASSERT_TRUE(openShowTable(two->app, kFinArea, false, 0).ok());
    ASSERT_TRUE(two->app.db.area(kFinArea).lockFile().ok());
    ReferenceScan scan = scanExhibitorReferences(app(), exhibitorKey("3"), true);
    EXPECT_EQ(scan.blockedBy, kFinArea);
    releaseReferenceLocks(app(), scan);
}

}  // namespace
}  // namespace zandor::memberstest
