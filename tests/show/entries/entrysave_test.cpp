// Saving entries: the record, the entry number, the exhibitor's counters, the checks, the cage
// number under the lock and the sales record of an entry for sale on its own.
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "show/entries/entrychecks.hpp"
#include "show/tables/showtables.hpp"
#include "show/entries/entrysave.hpp"
#include "sales/sales.hpp"
#include "entry_fixture.hpp"
#include "support/wrongindex.hpp"

namespace zandor::showtest {
namespace {


// Both helpers go through saveEntry with the mode that fits and let a test give only what differs.
// The tests read the result back from the tables as text at full field width, so the blanks in an
// expected value count: "   1" is a counter of one in four positions.
class EntrySaveTest : public EntryTest {
protected:
    // The coupling is taken by value and is empty unless given, so a test that passes none saves
    // an entry outside any coupling. The row is passed by reference because the save puts the new
    // entry number into it.
    bool saveNew(EntryRow& row, EntrySales sales = {}) {
        return saveEntry(app(), row, sales, EntrySave{EntryMode::invoeren});
    }
    // The row already holds the new values, so the animal group the record had before must come in
    // separately: the save needs it to take the count off the old group.
    bool saveChanged(EntryRow& row, std::uint32_t recno, const std::string& oldGroup, EntrySales sales = {}) {
        return saveEntry(app(), row, sales, EntrySave{EntryMode::wijzigen, recno, oldGroup});
    }
    // Inside this class the name hides the inz() without arguments that other tests on EntryTest
    // use for the table itself.
    std::string inz(std::uint32_t recno, const char* f) { return field(1, recno, f); }
};

TEST_F(EntrySaveTest, NewEntryIsWrittenWithNumberCountersAndStamp) {
    EntryRow row = goodRow();
    // Typed with a leading zero on purpose: after normalising, variety 05 of group 03 is stored as
    // "03 5", the group followed by the number right-aligned in two positions.
    row.variety = "05";
    normaliseEntryRow(row);
    ASSERT_TRUE(saveNew(row));
    EXPECT_EQ(rows(2, {"KOOI", "SUBSHOWCD", "RASCD", "SUBRASCD", "KLEURCD", "KLASCD", "MERK", "KOOP", "INZCD", "NUMMER"}),
              std::vector<std::string>{"      |10|03  12|03 5|03  12|03 5|NL-123         |N|    1|!!!\""});
    // The number the save gave is in the caller's row as well as in the record. Numbers count up
    // by character in the last position: this entry ends in a double quote and the next one in #,
    // the character that follows it.
    EXPECT_EQ(row.number, "!!!\"");
    EXPECT_EQ(field(2, 1, "CHECK"), STAMP(app()));
    EXPECT_EQ(inz(1, "AANTAL"), "   1");
    EXPECT_EQ(inz(1, "INVOER3"), "   1");
    EXPECT_EQ(inz(1, "JAAR0"), "J");
    EXPECT_EQ(inz(1, "CHECK"), STAMP(app()));

    EntryRow second = goodRow();
    ASSERT_TRUE(saveNew(second));
    EXPECT_EQ(second.number, "!!!#");
    EXPECT_EQ(inz(1, "AANTAL"), "   2");
    EXPECT_EQ(inz(1, "INVOER3"), "   2");
}

// An exhibitor who already entered this year is counted but not stamped again.
TEST_F(EntrySaveTest, LaterEntriesOnlyRaiseTheCounters) {
    EntryRow row = goodRow("    2");
    ASSERT_TRUE(saveNew(row));
    EXPECT_EQ(inz(2, "AANTAL"), "   1");
    // The stamp field stays blank although AANTAL went up, so a counter can change without the
    // exhibitor's record being stamped.
    EXPECT_EQ(inz(2, "CHECK"), "    ");
}

// The first save counts one in INVOER2. The change from 02 to 01 takes that one off and adds it to
// INVOER1, while AANTAL stays 1 because no entry was added.
TEST_F(EntrySaveTest, ChangedAnimalGroupMovesOneCount) {
    EntryRow row = goodRow();
    row.animalGroup = "02";
    row.breed = "1";
    row.colour = "7";
    row.klass = "1";
    ASSERT_TRUE(saveNew(row));
    row.animalGroup = "01";
    ASSERT_TRUE(saveChanged(row, 1, "02"));
    EXPECT_EQ(field(2, 1, "RASCD"), "01   1");
    EXPECT_EQ(inz(1, "AANTAL"), "   1");
    EXPECT_EQ(inz(1, "INVOER1"), "   1");
    EXPECT_EQ(inz(1, "INVOER2"), "   0");

    const std::string stamp = inz(1, "CHECK");
    row.mark = "OTHER";
    // Old and new group are now both 01, so the counters must stand still: INVOER1 remains 1 and
    // only the mark changes.
    ASSERT_TRUE(saveChanged(row, 1, "01"));
    EXPECT_EQ(inz(1, "INVOER1"), "   1");
    EXPECT_EQ(field(2, 1, "MERK"), "OTHER          ");
}

TEST_F(EntrySaveTest, MissingExhibitorSavesNothing) {
    EntryRow row = goodRow("   77");
    // The message waits for a key, and a script that runs out of keys ends the test with an
    // exception, so each expected message needs its Enter queued beforehand.
    one().keys({Key::Enter});
    EXPECT_FALSE(saveNew(row));
    EXPECT_TRUE(con().showed("Inzender 77 niet gevonden."));
    EXPECT_TRUE(rows(2, {"NUMMER"}).empty());
}

// Two workstations give one cage number: the second save finds it taken under the lock.
TEST_F(EntrySaveTest, CageNumberIsCheckedAgainUnderTheLock) {
    auto two = secondStation();
    EntryRow mine = goodRow();
    // The two stations write the number differently, "12" here and "  12" there, and still
    // collide: both become "   12 ", five positions for the number and one for a letter.
    mine.kooi = "12";
    EntryRow theirs = goodRow("    2");
    theirs.kooi = "  12";
    EntrySales none;
    ASSERT_TRUE(saveEntry(two->app, theirs, none, EntrySave{EntryMode::invoeren}));
    one().keys({Key::Enter});  // "Kooinummer al in gebruik!"
    EXPECT_FALSE(saveNew(mine));
    EXPECT_EQ(rows(2, {"KOOI", "INZCD"}), std::vector<std::string>{"   12 |    2"});
    // Blank, not "   0": the refused save never touched the counter. A count that was raised and
    // lowered again would read as a zero.
    EXPECT_EQ(inz(1, "AANTAL"), "    ");

    // The entry that has the number may be saved with it again.
    EntryRow same = entryFromRecord([&]() -> WorkArea& { (void)app().db.area(2).goTo(1); return app().db.area(2); }());
    same.mark = "CHANGED";
    // Record 1 holds number 12 itself, so the check has to leave out the record being changed.
    // Otherwise an entry with a cage number could never be changed.
    EXPECT_TRUE(saveChanged(same, 1, same.animalGroup));
}

// The cage number is looked up in the cage order or not at all: a table opened without it (an
// order name the open lacks) is no answer, and the save refuses, saying what it could not
// check, instead of storing a second entry with the number.
TEST_F(EntrySaveTest, ACageNumberThatCannotBeCheckedIsNotStored) {
    EntryRow first = goodRow("    2");
    first.kooi = "12";
    ASSERT_TRUE(saveNew(first));
    // The orders are replaced only after the first entry is stored, since from here on a save with
    // a cage number is refused.
    ASSERT_TRUE(setShowOrders(app(), kCatArea, {kCatByExhibitor, kCatByBreed, kCatByJudge}).ok());
    EntryRow second = goodRow();
    second.kooi = "12";
    one().keys({Key::Enter});  // the refusal
    EXPECT_FALSE(saveNew(second));
    EXPECT_TRUE(con().showed("nagegaan of kooinummer 12 al in"));
    EXPECT_TRUE(con().showed("dit is een fout"));
    EXPECT_EQ(rows(kCatArea, {"KOOI", "INZCD"}), std::vector<std::string>{"   12 |    2"});
    EXPECT_EQ(inz(1, "AANTAL"), "    ");
    // No key left over shows that the refusal really waited for its Enter.
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Another program changed an entry's cage number and was stopped before it wrote the keys:
// the cage index no longer vouches for itself, so the save reads the entries and finds the
// number taken, where the index does not know it.
TEST_F(EntrySaveTest, ACageNumberIsFoundTakenWhereTheIndexMayBeWrong) {
    // Saved without a cage number, so the cage index holds this entry under a blank key before the
    // record is changed behind it.
    EntryRow first = goodRow("    2");
    ASSERT_TRUE(saveNew(first));
    testsupport::changeBehindIndex(DBFBESTAND(app(), kCatArea), 1, "KOOI", "   12", DBFBESTAND(app(), kCatArea, 3));
    // A seek that fails counts as true here and stops the test. Only a real "not found" proves
    // that the index misses the number, which the rest of the test depends on.
    ASSERT_FALSE(app().db.area(kCatArea).trySeekIn(kCatByCage, "   12 ").valueOr(true)) << "the index knows it";
    EntryRow second = goodRow();
    second.kooi = "12";
    one().keys({Key::Enter});  // "Kooinummer al in gebruik!"
    EXPECT_FALSE(saveNew(second));
    EXPECT_TRUE(con().showed("Kooinummer al in gebruik!"));
    EXPECT_EQ(rows(kCatArea, {"KOOI", "INZCD"}), std::vector<std::string>{"   12 |    2"});
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Another workstation holds the entries table: the save gives up, says so and changes nothing.
TEST_F(EntrySaveTest, RefusedLockStoresNothing) {
    auto two = secondStation();
    ASSERT_TRUE(two->app.db.area(kCatArea).lockFile().ok());
    EntryRow row = goodRow();
    one().keys({Key::Enter});
    EXPECT_FALSE(saveNew(row));
    EXPECT_TRUE(con().showed("Inschrijvingen is in gebruik bij een andere gebruiker"));
    // No record at all, not even a blank one: the lock must be had before anything is appended.
    EXPECT_EQ(app().db.area(kCatArea).lastRec(), 0u);
    EXPECT_EQ(inz(1, "AANTAL"), "    ");
    // A save that gives up must not keep the sales table locked, or it would block the other
    // workstations.
    EXPECT_FALSE(app().db.area(kVrkArea).fileLocked());
}

// An entry sold alone is a coupling of one: its own number stands in both SAMEN and SAMEN1, and
// SAMEN2 stays empty.
TEST_F(EntrySaveTest, EntryForSaleOnItsOwnGetsItsSalesRecord) {
    EntryRow row = goodRow();
    row.forSale = "J";
    row.price = Money::euros(25);
    ASSERT_TRUE(saveNew(row));
    EXPECT_EQ(field(2, 1, "PRYS"), "  25.00");
    EXPECT_EQ(rows(10, {"SAMEN", "SAMEN1", "SAMEN2", "INZCD"}), std::vector<std::string>{"!!!\"|!!!\"|    |    1"});

    // Not for sale any more: the sales record goes, the price becomes 0.
    row.forSale = "N";
    normaliseEntryRow(row);
    EntrySales sales;
    // The row now says N, so the earlier J has to be handed over here for the save to know that
    // there was a sale before this change.
    sales.oud.forSale = "J";
    ASSERT_TRUE(saveChanged(row, 1, row.animalGroup, sales));
    EXPECT_TRUE(rows(10, {"SAMEN"}).empty());
    EXPECT_EQ(field(2, 1, "PRYS"), "   0.00");
}

TEST_F(EntrySaveTest, NextRowKeepsTheCodesAndTheMarkPrefixOfRabbits) {
    EntryRow row = goodRow();
    row.animalGroup = "02";
    row.mark = "NL-AB-12";
    row.forSale = "J";
    row.kooi = "  123";
    row.collection = "X";
    prepareNextRow(row);
    // The prefix runs to the first hyphen only: "NL-AB-12" leaves "NL-", not "NL-AB-". For group
    // 03 below, the whole mark is blanked.
    EXPECT_EQ(row.mark, PADRIGHT("NL-", 15));
    EXPECT_EQ(row.forSale, "N");
    EXPECT_EQ(row.kooi, "     ");
    EXPECT_EQ(row.collection, " ");
    EXPECT_EQ(row.breed, "12");
    row.animalGroup = "03";
    row.mark = "NL-12";
    prepareNextRow(row);
    EXPECT_EQ(row.mark, std::string(15, ' '));
}

struct CheckCase {
    const char* name;
    std::function<void(EntryRow&, App&)> change;
    std::string message;  // the last finding; "" when the row passes without findings
    // True when the finding stops the save, false for a warning. It is not looked at when the
    // message is empty.
    bool refuses;
};

class EntryChecks : public EntryTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EntryChecks, RowGetsItsFinding) {
    const CheckCase& c = GetParam();
    app().show.mm_ViertalInKlasse = "4";
    app().show.mm_MerkInCatalogus = "X01,";
    EntryRow row = goodRow();
    c.change(row, app());
    // Normalised after the change, so the checks see the codes in their stored form. That is why
    // class "05" is found as class 5.
    normaliseEntryRow(row);
    const std::vector<EntryFinding> findings = entryFindings(app(), row);
    if (c.message.empty()) {
        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(findings.empty()) << c.name << ": " << findings.front().message;
        return;
    }
    // Must stop the test rather than go on, because back() on an empty list is undefined.
    ASSERT_FALSE(findings.empty()) << c.name;
    // Only the last finding is compared; a row may have earlier ones that go unnoticed here.
    EXPECT_EQ(findings.back().message, c.message) << c.name;
    EXPECT_EQ(findings.back().refuses, c.refuses) << c.name;
}

// A complete quartet that passes the checks by itself. It returns the row so that a case can spoil
// one field in the same expression and get the finding for that field alone. Class 4 must match
// the mm_ViertalInKlasse set in the test.
EntryRow& rabbitQuartet(EntryRow& r) {
    r.animalGroup = "02";
    r.breed = "1";
    r.colour = "7";
    r.klass = "4";
    r.showGroup = "30";
    r.quartet = "1";
    r.mark = "NL-12 A10";
    return r;
}

// The price cases sit on both sides of the limit: 9000 euros passes and 900001 cents, one cent
// more, is refused. Messages with an accented letter carry _cp because they are compared byte for
// byte with text in code page 850.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryChecks,
    ::testing::Values(
        CheckCase{"good row", [](EntryRow&, App&) {}, "", false},
        CheckCase{"for sale without price", [](EntryRow& r, App&) { r.forSale = "J"; }, "Svp de verkoopprijs nog invullen!", true},
        CheckCase{"price 9000 passes", [](EntryRow& r, App&) { r.forSale = "J"; r.price = Money::euros(9000); }, "", false},
        CheckCase{"price above 9000", [](EntryRow& r, App&) { r.forSale = "J"; r.price = Money::cents(900001); },
                  "De verkoopprijs mag maximaal " + VALUTA(1) + " 9.000 zijn!", true},
        CheckCase{"coupled but not for sale", [](EntryRow& r, App&) { r.coupling = "!!!\""; },
                  "U moet eerst de verkoop ontkoppelen met ALT-V !", true},
        CheckCase{"no class", [](EntryRow& r, App&) { r.klass = "  "; }, "Niet alle codes zijn ingevoerd!", true},
        CheckCase{"unknown show group", [](EntryRow& r, App&) { r.showGroup = "5"; }, "Showgroep onbekend", true},
        CheckCase{"breed typed as letters", [](EntryRow& r, App&) { r.breed = "BAR"; }, "Ras onbekend", true},
        CheckCase{"unknown variety", [](EntryRow& r, App&) { r.variety = "7"; }, "Variëteit onbekend"_cp, true},
        CheckCase{"breed that needs a variety", [](EntryRow& r, App&) { r.breed = "13"; },
                  "Bij dit ras moet verplicht een variëteit worden ingevuld"_cp, true},
        CheckCase{"colour typed as letters", [](EntryRow& r, App&) { r.colour = "PATR"; }, "Kleur niet correct!", true},
        CheckCase{"unknown colour", [](EntryRow& r, App&) { r.colour = "99"; }, "Kleur onbekend", true},
        CheckCase{"class typed with leading zero stays found", [](EntryRow& r, App&) { r.klass = "05"; }, "", false},
        CheckCase{"unknown class", [](EntryRow& r, App&) { r.klass = "9"; }, "Klasse onbekend", true},
        CheckCase{"quartet complete", [](EntryRow& r, App&) { rabbitQuartet(r); }, "", false},
        CheckCase{"quartet without number", [](EntryRow& r, App&) { rabbitQuartet(r).quartet = " "; },
                  "Geen volgnummer viertal opgegeven (F11)", true},
        CheckCase{"quartet mark without class code", [](EntryRow& r, App&) { rabbitQuartet(r).mark = "NL-12"; },
                  "Klascode A10 / A01 / J10 / J01 achter merk invullen!", true},
        CheckCase{"quartet without mark", [](EntryRow& r, App&) { rabbitQuartet(r).mark = ""; },
                  "Merk invullen en klascode A10 / A01 / J10 / J01 achter merk invullen!", true},
        CheckCase{"group 1 in the European class", [](EntryRow& r, App&) {
                      // Breed, colour and class change along with the group because codes are
                      // looked up per animal group. Show group 30 is refused for group 01, while a
                      // group 02 rabbit outside it only gets a warning.
                      r.animalGroup = "01"; r.breed = "1"; r.colour = "7"; r.klass = "1"; r.showGroup = "30"; },
                  "Bij diergroep 1 geen Europese klasse toegestaan. Gebruik diergroep 2 EE Konijnen.", true},
        CheckCase{"European rabbit in class 10 is warned",
                  [](EntryRow& r, App&) { rabbitQuartet(r).showGroup = "10"; },
                  "U hebt een konijn EE (diergroep 2) in de gewone tentoonstellingsklasse (10) zitten. Moet dat niet "
                  "Europese klasse (30) zijn?",
                  false},
        CheckCase{"missing mark in the catalogue is warned", [](EntryRow& r, App&) {
                      r.animalGroup = "01"; r.breed = "1"; r.colour = "7"; r.klass = "1"; r.mark = ""; },
                  "Geen oormerk ingevuld!", false},
        CheckCase{"unfinished mark is warned", [](EntryRow& r, App&) {
                      // A mark that stops at the hyphen counts as unfinished, and differs from the
                      // empty mark above in its message. Neither refuses the row.
                      r.animalGroup = "01"; r.breed = "1"; r.colour = "7"; r.klass = "1"; r.mark = "NL-"; },
                  "Merk niet volledig ingevuld oa -teken", false}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "price 9000 passes" becomes
        // "price_9000_passes". Case names must still differ after this. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
}  // namespace zandor::showtest
