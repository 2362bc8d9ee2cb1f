// The rules of daybooks and booking lines: the effect of a line on its exhibitor's fee record,
// the memorial rule, voucher texts, the daybook counters read on opening, and the save, deletion
// and undeletion of one line keeping FIN `onverwerk` and the counters with the lines.
#include "bookingrules_fixture.hpp"
#include "support/damagedindex.hpp"

namespace zandor::testing {
namespace {

using booking::BookingLine;

// The effect is the line's amount, with its sign turned for daybooks 8 and 9, and it is zero
// unless the line is on account 1100 and names an exhibitor. The exhibitor comes back empty
// whenever the effect is zero for one of those reasons, so a caller can tell that no fee record is
// involved.
TEST(BookingRuleTables, ALineOnTheReceivablesRaisesTheUnpostedPaymentsByTheDaybooksSign) {
    struct Case {
        const char* journaal;
        const char* reknr;
        const char* inzcd;
        std::int64_t cents;
        std::int64_t effect;
        const char* exhibitor;
    };
    const Case cases[] = {
        {"3", "1100", "  123", 2500, 2500, "  123"},   // a receipt in a cash or bank daybook
        {"9", "1100", "  123", -2500, 2500, "  123"},  // a credit in a memorial daybook
        {"8", "1100", "  123", 2500, -2500, "  123"},
        {"7", "1100", "123", 100, 100, "  123"},       // the code as stored
        {"1", "1100", "     ", 2500, 0, ""},            // no exhibitor
        {"1", "0800", "  123", 2500, 0, ""},            // not on the receivables
        {"1", "1110", "  123", 2500, 0, ""},
    };
    // Amount and exhibitor are checked apart, because a save needs both: how much to add to
    // `onverwerk`, and which fee record to add it to.
    for (const Case& c : cases) {
        BookingLine l;
        l.journaal = c.journaal;
        l.reknr = c.reknr;
        l.inzcd = c.inzcd;
        l.bedrag = Money::cents(c.cents);
        EXPECT_EQ(booking::onverwerkEffect(l), Money::cents(c.effect)) << c.journaal << " " << c.reknr << " " << c.cents;
        EXPECT_EQ(booking::effectExhibitor(l), c.exhibitor) << c.journaal << " " << c.reknr;
    }
}

// These are pure functions, tested without tables. The account lists probe the edges of each rule:
// 1946 is still without VAT and 1947 is not, 1000 and 1090 are contra accounts while 1001 is not,
// and 800 counts the same as 0800.
TEST(BookingRuleTables, DaybookKindsAccountsVouchersAndTheMemorialRule) {
    EXPECT_FALSE(booking::isMemorial("7"));
    EXPECT_TRUE(booking::isMemorial("8"));
    EXPECT_TRUE(booking::isMemorial(9));
    EXPECT_EQ(booking::signHint(0), "+ = Ontvangst  - = Uitgave");
    EXPECT_EQ(booking::signHint(8), "+ = Debet  - = Credit");
    EXPECT_EQ(booking::missingContraText(9), "Grootboekrekening 1090 is niet aanwezig. Deze eerst aanmaken!");
    for (const char* a : {"1940", "1946", "1100", "1000", "1090", "0800", "800"})
        EXPECT_TRUE(booking::accountWithoutVat(a)) << a;
    for (const char* a : {"1947", "1110", "1001", "4000", "0801"}) EXPECT_FALSE(booking::accountWithoutVat(a)) << a;
    // A voucher number is padded with zeros to three places, but the highest voucher is padded
    // with spaces, so the two texts cannot be exchanged.
    EXPECT_EQ(booking::voucherText(7), "007");
    EXPECT_EQ(booking::highestVoucherText(47), " 47");
    EXPECT_EQ(booking::highestVoucherText(0), "  0");
    // The two amounts must add up to exactly zero: 100.00 and -100.00 balance, while one cent left
    // over on either side does not.
    EXPECT_TRUE(booking::memorialBalanced(Money::cents(10000), Money::cents(-10000)));
    EXPECT_FALSE(booking::memorialBalanced(Money::cents(1), Money()));
    EXPECT_FALSE(booking::memorialBalanced(Money(), Money::cents(-1)));
    booking::DaybookCounters cash{.daybook = 2, .beginBalance = Money::cents(5), .mutations = Money()};
    EXPECT_TRUE(cash.balanced());  // the rule holds only for memorial daybooks
    booking::DaybookCounters memorial{.daybook = 9, .beginBalance = Money::cents(5), .mutations = Money()};
    EXPECT_FALSE(memorial.balanced());
}

class BookingRules : public BookingRulesTest {};

// The highest voucher is the larger of the daybook's own lines and the MUT records with the same
// JOURNAAL. For daybook 3 that is 47 from its lines against 45 from MUT; the 90 and 99 in MUT
// belong to other daybooks and must not count.
TEST_F(BookingRules, OpeningReadsBeginBalanceMutationTotalAndHighestVoucherFromMutAndDaybook) {
    fill(kMutArea, {{{"JOURNAAL", "3"}, {"STUKNR", "045"}},
                    {{"JOURNAAL", "4"}, {"STUKNR", "090"}},
                    {{"JOURNAAL", "2"}, {"STUKNR", "099"}}});
    fill(booking::daybookArea(3), {{{"DATUM", "20261105"}, {"BEDRAG", "10.50"}, {"STUKNR", "047"}, {"JOURNAAL", "3"}},
                                   {{"DATUM", "20261101"}, {"BEDRAG", "-2.25"}, {"STUKNR", "012"}, {"JOURNAAL", "3"}}});
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
    WorkArea& rek = app().db.area(kRekArea);
    ASSERT_TRUE(rek.seek("1030"));
    ASSERT_TRUE(rek.lockRecord(rek.recNo()).ok());
    ASSERT_TRUE(rek.putMoney("BEDRAGLJ", Money::cents(10000)).ok());
    ASSERT_TRUE(rek.unlock().ok());
    // The account table is closed again because openDaybook starts with OpenGRBb, which opens the
    // menu's tables itself.
    ASSERT_TRUE(app().db.closeArea(kRekArea).ok());
    openDaybook(3);
    EXPECT_EQ(session.counters.beginBalance, Money::cents(10000));
    // 10.50 - 2.25 = 8.25, which with the begin balance of 100.00 makes the new balance 108.25.
    EXPECT_EQ(session.counters.mutations, Money::cents(825));
    EXPECT_EQ(session.counters.highestVoucher, 47);
    EXPECT_EQ(session.counters.newBalance(), Money::cents(10825));
    EXPECT_EQ(session.area, &app().db.area(booking::daybookArea(3)));
    // Record 1 is dated 5 November and record 2 is dated 1 November, so the last line by date is
    // the one entered first.
    EXPECT_EQ(session.area->recNo(), 1u);  // on the last line by date
    // Closing the session leaves the menu's tables open, so daybook 4 can be opened without
    // another OpenGRBb.
    booking::closeDaybookSession(app(), session);
    // A daybook without lines: its highest voucher from MUT alone.
    ASSERT_TRUE(booking::openDaybookSession(app(), 4, session));
    EXPECT_EQ(session.counters.mutations, Money());
    EXPECT_EQ(session.counters.highestVoucher, 90);
}

// Account 1090 is the contra account of daybook 9. Its record is marked as deleted before the menu
// opens, and the refusal must leave no daybook table open behind it.
TEST_F(BookingRules, ADaybookWithoutItsContraAccountIsNotOpened) {
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
    WorkArea& rek = app().db.area(kRekArea);
    ASSERT_TRUE(rek.seek("1090"));
    ASSERT_TRUE(rek.lockRecord(rek.recNo()).ok());
    ASSERT_TRUE(rek.deleteRecord().ok());
    ASSERT_TRUE(rek.unlock().ok());
    ASSERT_TRUE(app().db.closeArea(kRekArea).ok());
    ASSERT_TRUE(OpenGRBb(app()));
    con().keys({Key::Enter});
    EXPECT_FALSE(booking::openDaybookSession(app(), 9, session));
    EXPECT_TRUE(con().showed("Grootboekrekening 1090 is niet aanwezig. Deze eerst aanmaken!"));
    EXPECT_FALSE(app().db.area(booking::daybookArea(9)).used());
}

// The other session holds daybook 2 exclusively. The opening has to fail after its message, with
// the session's area still null, so that nothing goes on to work with a daybook that is not open.
TEST_F(BookingRules, ADaybookInUseElsewhereIsNotOpened) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, booking::daybookArea(2), true, 0).ok());
    ASSERT_TRUE(OpenGRBb(app()));
    con().keysOnlyForWaits();
    con().keys({Key::Enter});
    EXPECT_FALSE(booking::openDaybookSession(app(), 2, session));
    EXPECT_EQ(session.area, nullptr);
}

// One daybook goes through a new line, a changed amount, a changed exhibitor and a line on another
// account. After each save the fee records and the mutation total must agree with the lines as
// they then stand.
TEST_F(BookingRules, SavingAndChangingLinesKeepsTheFeeRecordsAndTheCounters) {
    openDaybook(1);
    exhibitor("  123", "Jansen-Vermeer");
    exhibitor("  456", "Bos");
    feeRecord("  456", "5.00");
    // A receipt from 123, who has no fee record yet: one is appended with his name's first six.
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(1, "1100", "  123", 4000)));
    EXPECT_EQ(fee("  123"), "40.00|Jansen");
    EXPECT_EQ(session.counters.mutations, Money::cents(4000));
    // The save leaves the daybook on the line it wrote, so its record number can be kept here for
    // the changes that follow.
    const std::uint32_t first = session.area->recNo();
    EXPECT_TRUE(session.area->used());
    // Changed to 35.00: 40.00 out, 35.00 in.
    const BookingLine stored = BookingLine::read(*session.area);
    BookingLine changed = stored;
    changed.bedrag = Money::cents(3500);
    // A change passes the record number and the line as it was stored. The old line is needed to
    // take its effect out before the new one goes in; without it 123 would end at 75.00 instead of
    // 35.00.
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, changed, first, stored));
    EXPECT_EQ(fee("  123"), "35.00|Jansen");
    EXPECT_EQ(session.counters.mutations, Money::cents(3500));
    // The exhibitor changed: the amount moves to 456.
    BookingLine moved = changed;
    moved.inzcd = "  456";
    // The old line is now `changed`, not `stored`: it has to be what the record holds at this
    // moment, or 40.00 would be taken from 123 instead of 35.00.
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, moved, first, changed));
    EXPECT_EQ(fee("  123"), "0.00|Jansen");
    // 456 had 5.00 and receives 35.00. The name stays empty because this fee record was made
    // without one, and the save does not fill it in on an existing record.
    EXPECT_EQ(fee("  456"), "40.00|");
    // A line on another account leaves the fee records alone and raises the voucher number.
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(1, "4000", "", -1250, "012")));
    EXPECT_EQ(fee("  456"), "40.00|");
    // 35.00 - 12.50 = 22.50: the line on account 4000 counts in the mutations although it leaves
    // the fee records alone.
    EXPECT_EQ(session.counters.mutations, Money::cents(2250));
    EXPECT_EQ(session.counters.highestVoucher, 12);
    // Two records for four saves: both changes rewrote record 1 in place.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|456|35.00|001", "4000||-12.50|012"}));
}

// The sign is turned for the fee record but not for the counters: -40.00 raises `onverwerk` to
// 40.00 while the mutations become -40.00. With a begin balance of zero the daybook is then out of
// balance.
TEST_F(BookingRules, AMemorialCreditOnTheReceivablesRaisesTheUnpostedPayments) {
    openDaybook(8);
    feeRecord("  123");
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(8, "1100", "  123", -4000)));
    EXPECT_EQ(fee("  123"), "40.00|");
    EXPECT_EQ(session.counters.mutations, Money::cents(-4000));
    EXPECT_FALSE(session.counters.balanced());
}

// The fee record starts at 10.00 rather than zero, so that taking back the 25.00 can be told from
// clearing the field: 35.00, back to 10.00, and 35.00 again.
TEST_F(BookingRules, DeletingAndUndeletingALineTakeItsEffectBackAndApplyItAgain) {
    openDaybook(2);
    feeRecord("  123", "10.00");
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(2, "1100", "  123", 2500)));
    ASSERT_EQ(fee("  123"), "35.00|");
    ASSERT_TRUE(booking::deleteBookingLine(app(), *session.area, session.counters));
    EXPECT_EQ(fee("  123"), "10.00|");
    EXPECT_EQ(session.counters.mutations, Money());
    // A deleted line keeps its place and contents and merely carries the mark, which is what makes
    // the undeletion possible.
    EXPECT_EQ(lines(), (std::vector<std::string>{"*1100|123|25.00|001"}));
    // The undeletion works on the current record, so the daybook is placed on the deleted line
    // first.
    ASSERT_TRUE(session.area->goTo(1).ok());
    ASSERT_TRUE(booking::undeleteBookingLine(app(), *session.area, session.counters));
    EXPECT_EQ(fee("  123"), "35.00|");
    EXPECT_EQ(session.counters.mutations, Money::cents(2500));
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|123|25.00|001"}));
}

// The line's effect can no longer be taken back once the fee record is deleted, so the deletion is
// refused as a whole: the line stays live and the mutations stay at 25.00.
TEST_F(BookingRules, ALineWhoseFeeRecordIsGoneIsNotDeleted) {
    openDaybook(2);
    const std::uint32_t f = feeRecord("  123");
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(2, "1100", "  123", 2500)));
    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(f).ok());
    ASSERT_TRUE(fin.lockRecord(f).ok());
    ASSERT_TRUE(fin.deleteRecord().ok());
    ASSERT_TRUE(fin.unlock().ok());
    ASSERT_TRUE(session.area->goTo(1).ok());
    con().keys({Key::Enter});
    EXPECT_FALSE(booking::deleteBookingLine(app(), *session.area, session.counters));
    EXPECT_TRUE(con().showed("Inzender   123 niet gevonden in inschrijfgelden!"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|123|25.00|001"}));
    EXPECT_EQ(session.counters.mutations, Money::cents(2500));
}

// Regression: a line whose fee record's index entry names another exhibitor's fee record was
// told in a read-failure box at every Del. It is the index's damage with its re-index, in a box
// once and then on the status line, the deletion and the undeletion alike; nothing is written.
TEST_F(BookingRules, ALineOnAFeeIndexNamingAnotherRecordIsToldOnceAndNothingIsWritten) {
    openDaybook(2);
    const std::uint32_t own = feeRecord("  123");
    const std::uint32_t others = feeRecord("  456", "7.00");
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(2, "1100", "  123", 2500)));
    // The second line is deleted straight away, so the daybook holds a live record 1 for the
    // deletions and a deleted record 2 for the undeletion.
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(2, "1100", "  123", 500, "002")));
    ASSERT_TRUE(session.area->goTo(2).ok());
    ASSERT_TRUE(booking::deleteBookingLine(app(), *session.area, session.counters));
    // Session and tables are closed before the index file is altered on disk, and the daybook is
    // opened afresh afterwards, so that the damaged entry is what the new session reads.
    booking::closeDaybookSession(app(), session);
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kFinArea, kFinByExhibitor.place), "  123", own, others);
    openDaybook(2);
    // The contents are taken after the reopening and before the first attempt, so that the
    // comparison at the end covers just the three refused actions.
    const auto before = testsupport::showRecords(app());
    const Money mutations = session.counters.mutations;
    con().forget();
    con().keys({Key::Enter});  // the box
    for (const std::uint32_t r : {1u, 1u, 2u}) {  // Del, Del again, the deleted line put back
        ASSERT_TRUE(session.area->goTo(r).ok());
        const bool done = r == 1 ? booking::deleteBookingLine(app(), *session.area, session.counters)
                                 : booking::undeleteBookingLine(app(), *session.area, session.counters);
        EXPECT_FALSE(done) << r;
    }
    const std::string damaged = "Een index van het bestand " + tableCaption(kFinArea) + " is beschadigd.";
    // The screen as it stands now is added to those already shown, so that a message still on the
    // status line is searched as well.
    std::vector<std::string> screens = con().shown();
    screens.push_back(con().screen().snapshotUtf8());
    EXPECT_EQ(testsupport::boxesTelling(screens, damaged), 1) << con().snapshot();
    EXPECT_TRUE(testsupport::toldOnTheLine(screens, damaged)) << con().snapshot();
    // One Enter was queued for three attempts and none is left, which fits a single box that had
    // to be answered.
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(session.counters.mutations, mutations);
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::showRecords(app())), std::vector<std::string>{});
}

// The whole fee table is locked by another session, so the effect cannot be written. The save must
// then append no line and leave the counters alone, because a line without its effect would break
// their agreement.
TEST_F(BookingRules, AFeeTableHeldElsewhereStoresNothingAndIsTold) {
    openDaybook(1);
    feeRecord("  123");
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kFinArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kFinArea).lockFile().ok());
    con().keysOnlyForWaits();
    con().keys({Key::Enter});
    EXPECT_FALSE(booking::saveBookingLine(app(), *session.area, session.counters, line(1, "1100", "  123", 4000)));
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    ASSERT_TRUE(other->app.db.area(kFinArea).unlock().ok());
    EXPECT_EQ(lines(), std::vector<std::string>{});
    EXPECT_EQ(fee("  123"), "0.00|");
    EXPECT_EQ(session.counters.mutations, Money());
}

// Here just the one fee record is locked, and the action is a deletion. The line must stay
// unmarked, since its 40.00 is still in `onverwerk` and in the mutations.
TEST_F(BookingRules, AFeeRecordLockedElsewhereKeepsTheLineAndIsTold) {
    openDaybook(1);
    const std::uint32_t f = feeRecord("  123");
    ASSERT_TRUE(booking::saveBookingLine(app(), *session.area, session.counters, line(1, "1100", "  123", 4000)));
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kFinArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kFinArea).lockRecord(f).ok());
    ASSERT_TRUE(session.area->goTo(1).ok());
    con().keysOnlyForWaits();
    con().keys({Key::Enter});
    EXPECT_FALSE(booking::deleteBookingLine(app(), *session.area, session.counters));
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    // The lock is released before the line and its fee record are compared with their state from
    // before the attempt.
    ASSERT_TRUE(other->app.db.area(kFinArea).unlock().ok());
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|123|40.00|001"}));
    EXPECT_EQ(fee("  123"), "40.00|");
    EXPECT_EQ(session.counters.mutations, Money::cents(4000));
}

// Each name gets the position, counted from 1, of its first letter that no earlier daybook has
// taken. The E is kept out because the closing entry Einde uses it as its key.
TEST_F(BookingRules, DaybookMenuHotLettersAreTheFirstFreeLettersButNeverTheE) {
    ShowSettings& show = app().show;
    const char* names[] = {"Kas", "Kas 2", "Bank", "Kabak", "Eend", "", "", "", "Memoriaal", "Memo"};
    for (int d = 0; d < 10; ++d) {
        show.aJournaalNaam[static_cast<std::size_t>(d)] = PADRIGHT(names[d], 25);
        show.aJournaalAfkorting[static_cast<std::size_t>(d)] = d == 0 ? "KS" : "";
    }
    const auto entries = booking::daybookMenuEntries(app());
    EXPECT_EQ(entries[0].text, "Kas (KS  )");
    // Kas takes K, so Kas 2 falls to its A at position 2, and Bank takes B. Eend skips both E's
    // and gets N at 3; Memo finds M taken and E barred and gets O at 4. Empty names stay at 1.
    const int expected[] = {1, 2, 1, 1, 3, 1, 1, 1, 1, 4};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(entries[static_cast<std::size_t>(d)].hotLetter, expected[d]) << names[d];
    // "Kabak": K, A and B are taken, so its hot letter stays the first position.
    const Menu menu = booking::daybookMenu(app(), [](int d) { return "Dagboek " + std::to_string(d); });
    // Ten daybooks, each under its own digit as key, and Einde as the eleventh entry at index 10.
    ASSERT_EQ(menu.size(), 11);
    EXPECT_EQ(menu.items[3].key, "3");
    EXPECT_EQ(menu.items[10].text, "Einde");
    EXPECT_EQ(menu.items[10].key, "E");
    EXPECT_EQ(menu.items[10].help, "Terug naar het vorig menu");
}

}  // namespace
}  // namespace zandor::testing
