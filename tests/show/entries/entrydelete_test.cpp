// Deleting and restoring entries: the exhibitor's counters, the sales records and couplings,
// an exhibitor that is missing, and a lock held by another workstation.
#include <string>
#include <tuple>

#include "platform/forms/browser.hpp"
#include "show/entries/entries.hpp"
#include "show/entries/entrydelete.hpp"
#include "show/show.hpp"
#include "show/show_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::showtest {
namespace {

class EntryDeletion : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
        exhibitor("1", "Jansen, P.", {{"AANTAL", "4"}, {"INVOER1", "3"}, {"INVOER10", "1"}, {"JAAR0", "J"}});
        alone = entry("1", "01   5", "   12 ", {{"NUMMER", "!!!a"}, {"KOOP", "J"}, {"PRYS", "15.00"}});
        plain = entry("1", "10   2", "   13 ", {{"NUMMER", "!!!b"}});
        pairA = entry("1", "01   5", "   14 ", {{"NUMMER", "!!!c"}, {"KOOP", "J"}, {"SAMEN", "!!!c"}});
        pairB = entry("1", "01   5", "   15 ", {{"NUMMER", "!!!d"}, {"KOOP", "J"}, {"SAMEN", "!!!c"}});
        aloneSale = one().append(kVrkArea, {{"SAMEN", "!!!a"}, {"SAMEN1", "!!!a"}, {"KOOI", "   12 "}, {"KOOI1", "   12 "}});
        pairSale = one().append(kVrkArea, {{"SAMEN", "!!!c"}, {"SAMEN1", "!!!c"}, {"SAMEN2", "!!!d"},
                                           {"KOOI", "   14 "}, {"KOOI1", "   14 "}, {"KOOI2", "   15 "}});
    }
    bool deleteAt(std::uint32_t recno) {
        (void)cat().goTo(recno);
        const bool done = deleteEntry(app());
        DBUNLOCKALL(app());
        return done;
    }
    bool restoreAt(std::uint32_t recno) {
        (void)cat().goTo(recno);
        const bool done = restoreEntry(app());
        DBUNLOCKALL(app());
        return done;
    }
    std::string counter(const char* field) { return AllTrim(fieldAt(inz(), 1, field)); }

    std::uint32_t alone = 0, plain = 0, pairA = 0, pairB = 0, aloneSale = 0, pairSale = 0;
};

TEST_F(EntryDeletion, EntryNotForSaleLowersTheCountersOnly) {
    EXPECT_TRUE(deleteAt(plain));
    EXPECT_TRUE(deletedAt(cat(), plain));
    EXPECT_EQ(counter("AANTAL"), "3");
    EXPECT_EQ(counter("INVOER10"), "0");
    EXPECT_EQ(counter("INVOER1"), "3");
    EXPECT_EQ(counter("JAAR0"), "J");
    EXPECT_FALSE(deletedAt(vrk(), aloneSale));
    EXPECT_FALSE(deletedAt(vrk(), pairSale));
    EXPECT_EQ(fieldAt(cat(), plain, "CHECK"), STAMP(app()));
}

TEST_F(EntryDeletion, LastEntryOfTheExhibitorClearsTheYearMark) {
    exhibitor("2", "Pietersen, K.", {{"AANTAL", "1"}, {"INVOER3", "1"}, {"JAAR0", "J"}});
    const auto only = entry("2", "03   1", "   20 ", {{"NUMMER", "!!!x"}});
    EXPECT_TRUE(deleteAt(only));
    EXPECT_EQ(AllTrim(fieldAt(inz(), 2, "AANTAL")), "0");
    EXPECT_EQ(fieldAt(inz(), 2, "JAAR0"), "N");
    EXPECT_EQ(fieldAt(inz(), 2, "CHECK"), STAMP(app()));
}

TEST_F(EntryDeletion, EntrySoldAloneTakesItsSalesRecordAlong) {
    EXPECT_TRUE(deleteAt(alone));
    EXPECT_TRUE(deletedAt(vrk(), aloneSale));
    EXPECT_EQ(counter("INVOER1"), "2");
}

TEST_F(EntryDeletion, MemberOfACouplingOfThreeLeavesTheOthersCoupled) {
    const auto third = entry("1", "01   5", "   16 ", {{"NUMMER", "!!!e"}, {"KOOP", "J"}, {"SAMEN", "!!!c"}});
    (void)vrk().goTo(pairSale);
    ASSERT_TRUE(vrk().lockRecord(pairSale).ok());
    ASSERT_TRUE(vrk().putText("SAMEN3", "!!!e").ok());
    ASSERT_TRUE(vrk().putText("KOOI3", "   16 ").ok());
    ASSERT_TRUE(vrk().commit().ok());
    DBUNLOCKALL(app());
    con().forget();

    EXPECT_TRUE(deleteAt(pairB));
    EXPECT_FALSE(con().showed("ontkoppeld"));
    EXPECT_EQ(fieldAt(vrk(), pairSale, "SAMEN2"), "    ");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "KOOI2"), "      ");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "SAMEN"), "!!!c");
    EXPECT_EQ(fieldAt(cat(), pairA, "SAMEN"), "!!!c");
    EXPECT_EQ(fieldAt(cat(), third, "SAMEN"), "!!!c");
    EXPECT_FALSE(deletedAt(vrk(), pairSale));
}

// Symptom: when the key entry of a coupling of two was deleted, the sales record kept the
// deleted entry in its slots, so the remaining animal was listed with a cage that no longer
// existed. Fix: the record is rebuilt as the remaining entry's own (key, cage and slots).
TEST_F(EntryDeletion, CouplingOfTwoFallsApartIntoThePartnersOwnRecord) {
    EXPECT_TRUE(deleteAt(pairA));  // "Verkoop wordt ontkoppeld" on the status line: no box under the locks
    EXPECT_EQ(fieldAt(cat(), pairB, "SAMEN"), "    ");
    EXPECT_EQ(testsupport::rows(app(), kVrkArea, {"SAMEN", "KOOI", "SAMEN1", "KOOI1", "SAMEN2", "KOOI2"}),
              (std::vector<std::string>{"!!!a|   12 |!!!a|   12 |    |      ", "!!!d|   15 |!!!d|   15 |    |      "}));
    EXPECT_FALSE(deletedAt(vrk(), pairSale));
    EXPECT_EQ(fieldAt(cat(), pairA, "SAMEN"), "    ");
}

// Symptom: deleting the key entry of a coupling of three left the cage of the deleted entry in
// `kooi`, so the two remaining animals could not be registered as sold by any cage.
// Fix: `kooi` becomes the cage of the first remaining member.
TEST_F(EntryDeletion, KeyEntryOfACouplingOfThreeLeavesItsCageToTheNextMember) {
    (void)entry("1", "01   5", "   16 ", {{"NUMMER", "!!!e"}, {"KOOP", "J"}, {"SAMEN", "!!!c"}});
    (void)vrk().goTo(pairSale);
    ASSERT_TRUE(vrk().lockRecord(pairSale).ok());
    ASSERT_TRUE(vrk().putText("SAMEN3", "!!!e").ok() && vrk().putText("KOOI3", "   16 ").ok());
    ASSERT_TRUE(vrk().commit().ok());
    DBUNLOCKALL(app());

    EXPECT_TRUE(deleteAt(pairA));
    EXPECT_EQ(fieldAt(vrk(), pairSale, "SAMEN"), "!!!c");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "KOOI"), "   15 ");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "SAMEN1"), "    ");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "KOOI2"), "   15 ");
}

// Symptom: an entry whose exhibitor had gone could not be deleted and DEL did nothing,
// without a word. Fix: it is deleted (there are no counters to lower) and the user is told.
TEST_F(EntryDeletion, EntryOfAMissingExhibitorIsDeletedAndReported) {
    const auto orphan = entry("7", "01   5", "   30 ", {{"NUMMER", "!!!z"}});
    one().keys({Key::Enter});
    EXPECT_TRUE(deleteAt(orphan));
    EXPECT_TRUE(deletedAt(cat(), orphan));
    EXPECT_TRUE(con().showed("De inzender 7 van deze inschrijving bestaat niet."));
    EXPECT_EQ(counter("AANTAL"), "4");
}

TEST_F(EntryDeletion, RestoreRaisesTheCountersAndEmptiesTheCage) {
    ASSERT_TRUE(deleteAt(plain));
    one().keys({Key::Enter});
    con().forget();
    EXPECT_TRUE(restoreAt(plain));
    EXPECT_TRUE(con().showed("Kooinummer wordt leeggemaakt."));
    EXPECT_FALSE(deletedAt(cat(), plain));
    EXPECT_EQ(fieldAt(cat(), plain, "KOOI"), "      ");
    EXPECT_EQ(counter("AANTAL"), "4");
    EXPECT_EQ(counter("INVOER10"), "1");
}

TEST_F(EntryDeletion, RestoreWithoutCageSaysNothingAndSetsTheYearMark) {
    exhibitor("2", "Pietersen, K.", {{"AANTAL", "1"}, {"INVOER3", "1"}, {"JAAR0", "J"}});
    const auto only = entry("2", "03   1", "      ", {{"NUMMER", "!!!x"}});
    ASSERT_TRUE(deleteAt(only));
    con().forget();
    EXPECT_TRUE(restoreAt(only));
    EXPECT_FALSE(con().showed("Kooinummer"));
    EXPECT_EQ(fieldAt(inz(), 2, "JAAR0"), "J");
    EXPECT_EQ(AllTrim(fieldAt(inz(), 2, "INVOER3")), "1");
}

// Symptom: a restored entry stayed "for sale" without any sales record, so it could never be
// sold or paid out. Fix: its own sales record comes back (the deleted one is recalled).
TEST_F(EntryDeletion, RestoredEntryForSaleGetsItsSalesRecordBack) {
    ASSERT_TRUE(deleteAt(alone));
    one().keys({Key::Enter});
    EXPECT_TRUE(restoreAt(alone));
    EXPECT_FALSE(deletedAt(vrk(), aloneSale));
    EXPECT_EQ(fieldAt(vrk(), aloneSale, "SAMEN1"), "!!!a");
    EXPECT_EQ(fieldAt(vrk(), aloneSale, "KOOI1"), "      ");
    EXPECT_EQ(fieldAt(cat(), alone, "KOOP"), "J");
}

TEST_F(EntryDeletion, RestoredCouplingMemberGetsARecordOfItsOwn) {
    ASSERT_TRUE(deleteAt(pairB));  // the pair falls apart; the key stays with entry !!!c
    one().keys({Key::Enter});
    EXPECT_TRUE(restoreAt(pairB));
    (void)vrk().seek("!!!d");
    ASSERT_TRUE(vrk().found());
    EXPECT_EQ(vrk().text("SAMEN1"), "!!!d");
    EXPECT_EQ(AllTrim(vrk().text("INZCD")), "1");
    EXPECT_EQ(fieldAt(cat(), pairB, "KOOP"), "J");
}

TEST_F(EntryDeletion, RestoredEntryWhoseNumberKeysAnotherCouplingIsNoLongerForSale) {
    const auto third = entry("1", "01   5", "   16 ", {{"NUMMER", "!!!e"}, {"KOOP", "J"}, {"SAMEN", "!!!c"}});
    (void)vrk().goTo(pairSale);
    ASSERT_TRUE(vrk().lockRecord(pairSale).ok());
    ASSERT_TRUE(vrk().putText("SAMEN3", "!!!e").ok());
    ASSERT_TRUE(vrk().commit().ok());
    DBUNLOCKALL(app());
    ASSERT_TRUE(deleteAt(pairA));  // !!!d and !!!e stay coupled under the key !!!c
    (void)third;
    one().keys({Key::Enter, Key::Enter});  // the cage is emptied; no longer for sale
    con().forget();
    EXPECT_TRUE(restoreAt(pairA));
    EXPECT_TRUE(con().showed("De inschrijving is niet meer te koop."));
    EXPECT_EQ(fieldAt(cat(), pairA, "KOOP"), "N");
    EXPECT_EQ(fieldAt(vrk(), pairSale, "SAMEN2"), "!!!d");
}

TEST_F(EntryDeletion, RestoreOfAnEntryOfAMissingExhibitorIsRefusedAndReported) {
    const auto orphan = entry("7", "01   5", "      ", {{"NUMMER", "!!!z"}});
    one().keys({Key::Enter});
    ASSERT_TRUE(deleteAt(orphan));
    one().keys({Key::Enter});
    con().forget();
    EXPECT_FALSE(restoreAt(orphan));
    EXPECT_TRUE(con().showed("De verwijdering wordt niet ongedaan gemaakt."));
    EXPECT_TRUE(deletedAt(cat(), orphan));
}

TEST_F(EntryDeletion, ExhibitorHeldByAnotherWorkstationChangesNothing) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kInzArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kInzArea).lockRecord(1).ok());
    one().keys({Key::Enter});
    con().forget();
    EXPECT_FALSE(deleteAt(plain));
    EXPECT_TRUE(con().showed("Inzenders is in gebruik"));
    EXPECT_FALSE(deletedAt(cat(), plain));
    EXPECT_EQ(counter("AANTAL"), "4");
}

TEST_F(EntryDeletion, DelInTheBrowserAsksAndDeletes) {
    // Order 1, the search as proposed, DEL, "Nee" first, then DEL and "Ja".
    one().keys({'1', Key::Enter, Key::Del, 'N', Key::Del, 'J', Key::Esc, Key::Esc, Key::Esc});
    TTbb(app());
    EXPECT_TRUE(deletedAt(cat(), alone));
    EXPECT_FALSE(deletedAt(cat(), plain));
    EXPECT_EQ(counter("AANTAL"), "3");
    EXPECT_EQ(cat().relationCount(), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(EntryDeletion, UndoDeletionsShowsOnlyDeletedEntriesAndRestores) {
    ASSERT_TRUE(deleteAt(plain));
    app().user.m_BladerschermType = 2;
    one().keys({'1', Key::Enter, Key::Del, 'J', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    con().forget();
    TTbf(app());
    EXPECT_TRUE(con().showed("Verwijderd"));
    EXPECT_FALSE(deletedAt(cat(), plain));
    EXPECT_TRUE(app().db.deletedHidden());
    EXPECT_TRUE(cat().filterText().empty());
}

// Del in the entry browser: where the browse hides deleted entries, as it does but in
// "Ongedaan maken van verwijderingen", every row is a live entry and Del brings "Wilt U deze echt
// verwijderen" every time: the J typed with it, or at any delay after it, deletes the entry.
// Where it shows deleted entries, Del asks that or "Verwijdering ongedaan maken" by the entry's
// state: a J typed with Del may meet either, and must answer neither (it did, and an entry was
// deleted or brought back unread). A clerk who has read the question, 1.2 s after it, is heard.
struct DelQuestion {
    const char* name;    // of the test
    bool deleted;        // the entry is a deleted one, shown by "Ongedaan maken van verwijderingen"
    bool deletedShown;   // the entry browser shows deleted entries
    const char* question;
    Comes comes;
};

const DelQuestion kDelQuestions[] = {
    {"DeleteWhereDeletedEntriesAreHidden", false, false, "Wilt U deze echt verwijderen", Comes::everyTime},
    {"DeleteWhereDeletedEntriesAreShown", false, true, "Wilt U deze echt verwijderen", Comes::sometimes},
    {"Restore", true, true, "Verwijdering ongedaan maken", Comes::sometimes},
};

class DelInTheBrowser : public EntryDeletion, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(DelInTheBrowser, TakesTheJAsTheQuestionCame) {
    const auto [which, delay] = GetParam();
    const DelQuestion& q = kDelQuestions[which];
    SCOPED_TRACE(std::string(q.question) + ", J " + std::to_string(delay) + " ms after Del");
    if (q.deleted) {
        ASSERT_TRUE(deleteAt(plain));
        app().user.m_BladerschermType = 2;
    }
    const std::uint32_t recno = q.deleted ? plain : alone;
    // The order, the search as proposed, down and up again to the first entry, Del.
    con().typeBlind(testsupport::kBriskPaceMs, {"1", "\r", "\x1b[B", "\x1b[A", "\x1b[3~"});
    con().typeBlind(delay, {"J"});
    const bool taken = testsupport::answerCounts(q.comes, delay, testsupport::kBriskPaceMs);
    const testsupport::BoxFate fate = testsupport::fateOfBox(con(), q.question, [&] {
        if (q.deleted) {
            TTbf(app());
        } else {
            app().db.setDeletedHidden(!q.deletedShown);
            TTbb(app());
        }
    });
    app().db.setDeletedHidden(true);
    EXPECT_EQ(fate, taken ? testsupport::BoxFate::went : testsupport::BoxFate::stood) << con().shown().back();
    EXPECT_EQ(deletedAt(cat(), recno), q.deleted != taken);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelInTheBrowser, testsupport::everyRowAtEachDelay(kDelQuestions),
                         testsupport::namedByRowAndDelay(kDelQuestions, "J", "msAfterDel"));

}  // namespace
}  // namespace zandor::showtest
