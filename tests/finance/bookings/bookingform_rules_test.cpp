// The rules of the booking entry form without its screen: voucher proposals, stored voucher
// numbers, the refusals and warnings of a finished line, the amount taken from the open fee.
#include <gtest/gtest.h>

#include "finance/bookings/bookingform_rules.hpp"

namespace zandor::testing {
namespace bookingform_rules {

// The proposal is the larger of the two numbers plus one, as text padded with blanks on the left
// to three characters. With highest 12 and current 50 it is " 51". At 999 on either side nothing
// that fits is left, so the proposal is three blanks.
TEST(BookingVoucher, ProposesOneAboveTheHigherOfHighestAndCurrent) {
    struct Case {
        int highest, current;
        const char* proposal;
    } cases[] = {{12, 12, " 13"}, {12, 50, " 51"}, {60, 50, " 61"}, {998, 0, "999"},
                 {999, 0, "   "}, {0, 0, "  1"},   {12, 999, "   "}};
    for (const auto& c : cases)
        EXPECT_EQ(proposedVoucher(c.highest, c.current), c.proposal) << c.highest << " " << c.current;
}

// The accepted range is 1 to 999. A leading blank is allowed, so a proposal such as " 45" can go
// in as it stands and comes out as "045", while the blank proposal given after 999 is refused like
// an empty entry.
TEST(BookingVoucher, StoresTypedNumbersZeroFilledAndRefusesOthers) {
    EXPECT_EQ(storedVoucher("7"), "007");
    EXPECT_EQ(storedVoucher(" 45"), "045");
    EXPECT_EQ(storedVoucher("999"), "999");
    // A refusal is a result without a value, not an empty string. Zero is refused in both
    // spellings, and "1000" because it has a fourth digit.
    for (const char* bad : {"", "   ", "0", "000", "1000", "a1", "-1"}) EXPECT_FALSE(storedVoucher(bad)) << bad;
}

// A line that passes lineRefusal in a cash or bank daybook: 121.00 at code 4 holds 21.00 of VAT,
// and the five blanks mean no exhibitor. The values are given by position, so a field added in the
// middle of BookingLine shifts those after it.
booking::BookingLine goodLine() {
    return {Date::fromYmd(2026, 3, 1), "4000", "Zaalhuur", Money::euros(121), "4", Money::euros(21), "     ", "1", "001"};
}

TEST(BookingLineCheck, RefusesWhatCannotBeBookedNamingWhatIsAccepted) {
    struct Case {
        const char* what;
        void (*change)(booking::BookingLine&);
        // Decides the outcome for account 1100 without an exhibitor: refused here with false,
        // accepted in the next test with true.
        bool memorial;
        // The field the refusal points at, where the form reads the line again.
        LineField field;
        const char* message;
    } cases[] = {
        {"1100 without exhibitor in a bank daybook",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.btwbedrag = Money(); }, false,
         LineField::exhibitor, "Er is geen inzenderscode ingevuld!"},
        {"no date", [](booking::BookingLine& l) { l.datum = Date(); }, false, LineField::date,
         "De datum van de boeking invullen s.v.p."},
        {"no account", [](booking::BookingLine& l) { l.reknr = "    "; }, false, LineField::account,
         "Een grootboekrekening uit het rekeningschema invullen s.v.p."},
        {"no description", [](booking::BookingLine& l) { l.omschr = std::string(25, ' '); }, false,
         LineField::description, "De omschrijving van de boeking invullen s.v.p."},
        {"amount 0.00", [](booking::BookingLine& l) { l.bedrag = Money(); }, true, LineField::amount,
         "Een bedrag anders dan 0.00 invullen s.v.p."},
        {"fee above 9999.99",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.inzcd = "  123"; l.bedrag = Money::euros(10000); },
         false, LineField::amount, "Het betaalde inschrijfgeld moet liggen tussen EUR 9.999,99 en EUR -999.99"},
        {"fee below -999.99",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.inzcd = "  123"; l.bedrag = Money::euros(-1000); },
         true, LineField::amount, "Het betaalde inschrijfgeld moet liggen tussen EUR 9.999,99 en EUR -999.99"},
        {"VAT code on a VAT account", [](booking::BookingLine& l) { l.reknr = "1945"; l.btwcd = "2"; }, false,
         LineField::vatCode, "Bij deze grootboekrekening mag u geen BTW-code gebruiken."},
        {"VAT code on the equity account", [](booking::BookingLine& l) { l.reknr = "0800"; }, true, LineField::vatCode,
         "Bij deze grootboekrekening mag u geen BTW-code gebruiken."},
        {"the next line's date typed into the VAT amount",
         [](booking::BookingLine& l) { l.bedrag = Money::euros(10); l.btwbedrag = Money::euros(281226); }, false,
         LineField::vatAmount,
         "Het BTW-bedrag (281 226.00) is groter dan het bedrag van de boeking (10.00), waar het deel van is. "
         "Het BTW-bedrag verbeteren s.v.p."},
        {"a VAT amount beyond a negative amount",
         [](booking::BookingLine& l) { l.bedrag = Money::euros(-10); l.btwbedrag = Money::cents(-1001); }, true,
         LineField::vatAmount,
         "Het BTW-bedrag (-10.01) is groter dan het bedrag van de boeking (-10.00), waar het deel van is. "
         "Het BTW-bedrag verbeteren s.v.p."},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so one case's change cannot cause the refusal expected of the
        // next.
        booking::BookingLine line = goodLine();
        c.change(line);
        const auto note = lineRefusal(line, c.memorial, "EUR");
        // Must be an ASSERT, because the note is dereferenced below; a case without a note ends
        // the test and leaves the later cases unchecked.
        ASSERT_TRUE(note) << c.what;
        // The same kind of note also carries mere warnings, which have this flag false.
        EXPECT_TRUE(note->refused) << c.what;
        EXPECT_EQ(note->field, c.field) << c.what;
        EXPECT_EQ(note->message, c.message) << c.what;
    }
}

// The edges that must stay open: both fee limits are themselves allowed, and 10000.00 passes on
// account 4000 without an exhibitor. VAT is weighed against the amount by size, not sign, so
// 121.00 of VAT on 121.00 passes, and so does -21.00.
TEST(BookingLineCheck, AcceptsTheLimitsAndWhatNeedsNoExhibitor) {
    struct Case {
        const char* what;
        void (*change)(booking::BookingLine&);
        bool memorial;
    } cases[] = {
        {"a plain line", [](booking::BookingLine&) {}, false},
        {"fee of 9999.99",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.inzcd = "  123"; l.bedrag = Money::cents(999999); },
         false},
        {"fee of -999.99",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.inzcd = "  123"; l.bedrag = Money::cents(-99999); },
         true},
        {"10000.00 without exhibitor", [](booking::BookingLine& l) { l.bedrag = Money::euros(10000); }, false},
        {"1100 without exhibitor in a memorial daybook",
         [](booking::BookingLine& l) { l.reknr = "1100"; l.btwcd = " "; l.btwbedrag = Money(); }, true},
        {"a VAT-free account without a code", [](booking::BookingLine& l) { l.reknr = "1940"; l.btwcd = " "; }, false},
        {"a VAT amount as large as the amount", [](booking::BookingLine& l) { l.btwbedrag = l.bedrag; }, false},
        {"a VAT amount of the other sign, within the amount",
         [](booking::BookingLine& l) { l.btwbedrag = Money::euros(-21); }, false},  // warned of, not refused
    };
    for (const auto& c : cases) {
        booking::BookingLine line = goodLine();
        c.change(line);
        EXPECT_FALSE(lineRefusal(line, c.memorial, "EUR")) << c.what;
    }
}

// One line is changed step by step here, so the order of the statements matters: each check relies
// on the amounts left by those before it.
TEST(BookingLineCheck, WarnsWhenTheVatAmountHasNotTheSignOfTheAmount) {
    booking::BookingLine line = goodLine();
    EXPECT_FALSE(vatSignWarning(line));
    line.bedrag = Money::euros(-121);
    ASSERT_TRUE(vatSignWarning(line));
    // The text is compared exactly, including the two blanks before "zijn"; the positive message
    // has one.
    EXPECT_EQ(vatSignWarning(line)->message, "Dit BTW-bedrag moet in een normale situatie negatief  zijn!");
    EXPECT_FALSE(vatSignWarning(line)->refused);
    line.bedrag = Money::euros(121);
    line.btwbedrag = Money::euros(-21);
    EXPECT_EQ(vatSignWarning(line)->message, "Dit BTW-bedrag moet in een normale situatie positief zijn!");
    // VAT of 0.00 has no sign to be wrong, so no warning comes.
    line.btwbedrag = Money();
    EXPECT_FALSE(vatSignWarning(line));
}

TEST(BookingExhibitorAmount, TakesTheOpenFeeWithTheDaybooksSign) {
    const Money typed = Money::euros(3);
    EXPECT_EQ(amountFromOpenFee(Money::euros(15), false, typed), Money::euros(15));
    EXPECT_EQ(amountFromOpenFee(Money::euros(15), true, typed), Money::euros(-15));
    // With nothing open the amount typed stays, and its sign is not turned even in a memorial
    // daybook.
    EXPECT_EQ(amountFromOpenFee(Money(), true, typed), typed);
    // Only zero counts as nothing open; a negative open fee still replaces the 3.00 typed.
    EXPECT_EQ(amountFromOpenFee(Money::euros(-5), false, typed), Money::euros(-5));
}

}  // namespace bookingform_rules
}  // namespace zandor::testing
