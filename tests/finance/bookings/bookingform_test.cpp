// The booking entry form: lines typed into a daybook with their VAT, the exhibitor's name and
// open fee on account 1100 and his fee record following, the refusals of bad input (nothing
// stored), and the voucher numbers.
#include <tuple>

#include "bookingform_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/blindtyping.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace booking_form {

TEST_F(BookingFormTest, BooksALineWithItsVatDerivedToTheCent) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter});  // voucher 1 proposed, confirmed
    keys({Key::Enter});              // today's date
    type("4000");                    // brings VAT code 4 along
    type("zaalhuur");
    type("121.00");
    keys({Key::Enter, Key::Enter});  // VAT code, VAT amount
    keys({Key::Enter});              // Ja
    keys({Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|1"}));
    EXPECT_EQ(counters_.mutations, Money::euros(121));
}

// The next line on an account, its date and account kept with Enter, was stored with a blank
// VAT code and VAT 0.00: the account's check, which brings the code along, did not run on the
// account kept. In every cash and bank daybook each line takes the code and the same keys.
TEST_F(BookingFormTest, ALineOnAKeptAccountTakesItsVatCodeInEveryCashAndBankDaybook) {
    for (int d = 0; d < booking::kDaybooks; ++d) {
        if (booking::isMemorial(d)) continue;  // the account brings no VAT code there
        SCOPED_TRACE(d);
        openDaybook(d);
        keys({Key::Enter, Key::Enter, Key::Enter});  // voucher 1 proposed, Ja, today's date
        type("4000");
        type("Zaalhuur");
        type("121");
        keys({Key::Enter, Key::Enter, Key::Enter});  // VAT code, VAT amount, Ja
        keys({Key::Enter, Key::Enter});              // date and account kept
        type("Zaalhuur");
        type("242");
        keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});
        enter();
        const std::string daybookText = booking::daybookText(d);
        EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|" + daybookText,
                                                     "4000|Zaalhuur|242.00|4|42.00||001|" + daybookText}));
        ASSERT_TRUE(app().db.closeAll().ok());
    }
}

// A clerk typing by rote put the next line's date into the VAT amount of the line before, and
// his J stored 281 226.00 of VAT on a line of 10.00. The line is refused, saying why, and read
// again at its VAT amount.
TEST_F(BookingFormTest, RefusesAVatAmountLargerThanTheAmountItIsPartOf) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4000");
    type("Zaalhuur");
    type("10");
    keys({Key::Enter});  // VAT code 4, its VAT amount 1.74 derived
    type("281226");      // the next line's date, typed ahead into the VAT amount: refused, told
    keys({Key::Esc});    // the message; the VAT amount read again
    type("1.74");
    keys({Key::Enter, Key::Esc});  // Ja, leave
    enter();
    EXPECT_TRUE(con().showed("Het BTW-bedrag (281 226.00) is groter dan het bedrag van de boeking"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|10.00|4|1.74||001|1"}));
}

// A line saved with PgDn from its amount, before its VAT code was reached, was stored with a blank
// VAT code and VAT 0.00. The save works the VAT out from the code the account brought, as the
// VAT code's Enter does.
TEST_F(BookingFormTest, ALineSavedWithPgDnFromItsAmountTakesItsVat) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4000");
    type("Zaalhuur");
    con().type("121");
    keys({Key::PgDn, Key::Enter, Key::Esc});  // Ja, leave
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|1"}));
}

// A stored line under change keeps the VAT code it was stored with while its account stays: the
// account's check, which runs again as the clerk passes the account, brings the account's own
// code along only for another account.
TEST_F(BookingFormTest, AChangedLineKeepsItsOwnVatCodeOnItsOwnAccount) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4000");
    type("Zaalhuur");
    type("109");
    type("2");  // the VAT code changed by hand: 9.00 of VAT at 9 %
    keys({Key::Enter, Key::Enter, Key::Esc});  // VAT amount, Ja, leave
    enter();
    ASSERT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|109.00|2|9.00||001|1"}));
    ASSERT_TRUE(daybook().goTo(1).ok());
    keys({Key::Enter, Key::Enter});  // date, account
    type("Zaal");
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Esc});  // amount, VAT code and amount, Ja
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaal|109.00|2|9.00||001|1"}));
}

// A practised user types the date and the account before the voucher question appears: the
// question takes none of it as its answer, and none of it lands in the fields after it.
TEST_F(BookingFormTest, KeysTypedBeforeTheVoucherQuestionAnswerNothing) {
    openDaybook(1);
    keys({Key::Enter});              // voucher 1 proposed
    con().typeAhead("221226\r1120\r");  // typed ahead of the question
    keys({Key::Enter});              // Ja, typed while the question stands
    keys({Key::Enter});              // today's date
    type("4000");
    type("zaalhuur");
    type("121.00");
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|1"}));
}

// A clerk types the booking from a form without looking at the screen, at any pace: the voucher
// number, the date and the account. The voucher question takes none of the keys typed while it
// stands (neither the date's digits nor the Enter after them), and none of them lands in the
// date or the account; he looks up at the beeps, answers, and types the line.
TEST_F(BookingFormTest, KeysTypedBlindAtAnyPaceAnswerNotTheVoucherQuestion) {
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        openDaybook(1);
        con().forget();
        con().typeBlind(pace, {"\r221226\r1100\r"});  // the voucher proposed, the date, the account
        keys({'J'});                                 // "Is dit boekingstuknummer juist", seen
        type("231226");
        type("4000");
        type("zaalhuur");
        type("121.00");
        keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});  // VAT code, VAT amount, Ja
        enter();
        EXPECT_EQ(con().timesShown("Is dit boekingstuknummer juist"), 1);
        EXPECT_FALSE(con().showed("Geen geldige datum")) << "the account typed into the date";
        ASSERT_TRUE(daybook().goBottom().ok());
        EXPECT_EQ(daybook().date("DATUM"), Date::fromYmd(2026, 12, 23));
        EXPECT_EQ(daybook().text("REKNR"), "4000");
    }
    std::vector<std::string> expected;
    for (std::size_t n = 1; n <= testsupport::kBlindPaces.size(); ++n)
        expected.push_back("4000|Zaalhuur|121.00|4|21.00||" + PadL(std::to_string(n), 3, '0') + "|1");
    EXPECT_EQ(lines(), expected);
}

TEST_F(BookingFormTest, AnExhibitorLineTakesHisNameAndOpenFeeAndRaisesHisUnpostedAmount) {
    struct Case {
        int daybook;
        const char* amount;  // taken from the open fee of 15.00
        const char* unposted;
    } cases[] = {{1, "15.00", "25.00"}, {8, "-15.00", "25.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daybook);
        openDaybook(c.daybook);
        keys({Key::Enter, Key::Enter, Key::Enter});  // voucher, Ja, date
        type("1100");
        if (c.daybook == 8) {
            keys({Key::Enter, Key::Enter, Key::Enter});  // no code: told, "Code alsnog invullen" Ja
        }
        type("123");                                 // name and open fee come along
        keys({Key::Enter, Key::Enter, Key::Enter});  // description, amount, Ja
        keys({Key::Esc});
        if (c.daybook == 8) {
            // not balanced: told, and the form goes on with the account; a line on 4100
            // balances it
            keys({Key::Enter});
            type("4100");
            type("Tegenboeking");
            type("15");
            keys({Key::Enter, Key::Enter, Key::Esc});
        }
        enter();
        const auto stored = lines();
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored[0], std::string("1100|Jansen, Pieter Hendrik Wi|") + c.amount + "| |0.00|123|001|" +
                                 std::to_string(c.daybook));
        EXPECT_EQ(unposted("  123"), c.unposted);
        restoreFee();
    }
}

// The exhibitor's name and open fee came along again, over the description and amount typed,
// when the clerk went back over the exhibitor's code with Up and Enter.
TEST_F(BookingFormTest, AnExhibitorPassedUnchangedLeavesTheDescriptionAndAmountTyped) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});  // voucher, Ja, date
    type("1100");
    type("123");  // his name and open fee 15.00
    type("Restant");
    con().type("20");
    keys({Key::Up, Key::Up, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Esc});  // back to the code, on, Ja
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|Restant|20.00| |0.00|123|001|1"}));
    restoreFee();
}

// The names row below the lines shows the names of the line in hand: the next line, without an
// exhibitor, kept the tail of the exhibitor's name of the line before.
TEST_F(BookingFormTest, TheNextLineShowsNoNameOfTheLineBefore) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});  // voucher, Ja, date
    type("1100");
    type("123");                                 // name and open fee come along
    keys({Key::Enter, Key::Enter, Key::Enter});  // description, amount, Ja
    keys({Key::Esc});                            // in the next line's date
    enter();
    ASSERT_EQ(lines().size(), 1u);
    std::string next;
    for (const std::string& screen : con().shown())
        if (screen.find("Grootboekrekening:") != std::string::npos) next = screen;
    ASSERT_FALSE(next.empty());
    std::string names = next;
    for (int row = 0; row < 21; ++row) names = names.substr(names.find('\n') + 1);
    names = names.substr(0, names.find('\n'));
    EXPECT_NE(names.find("Grootboekrekening:"), std::string::npos) << names;
    EXPECT_EQ(names.find("Jansen"), std::string::npos) << names;
    EXPECT_EQ(names.find("Wi"), std::string::npos) << names;
}

TEST_F(BookingFormTest, ABookingOnAnExhibitorWithoutFeeRecordMakesOne) {
    openDaybook(2);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("1100");
    type("456");
    type("Betaling");
    type("40");
    keys({Key::Enter, Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|Betaling|40.00| |0.00|456|001|2"}));
    EXPECT_EQ(unposted("  456"), "40.00");
}

TEST_F(BookingFormTest, RefusesBadInputWithAMessageAndStoresNothing) {
    struct Case {
        const char* what;
        int daybook;
        std::vector<std::string> typed;  // after voucher and date; each ends with Enter
        const char* message;
        bool told = false;  // in a message of its own, closed with a key
    } cases[] = {
        {"an account not in the chart", 1, {"4999"}, "4999"},
        {"an empty account", 1, {""}, "Een grootboekrekening uit het rekeningschema invullen s.v.p."},
        {"a contra account in a bank daybook", 2, {"1030"}, "Alleen vanuit het memoriaal kunt u boeken op 1030", true},
        {"an exhibitor not in the exhibitors", 1, {"1100", "777"}, "777"},
        {"no exhibitor in a bank daybook", 1, {"1100", ""}, "Geen inzenderscode ingevuld!", true},  // too long for the line
        {"an empty description", 1, {"4100", ""}, "De omschrijving van de boeking invullen s.v.p."},
        {"an amount of 0.00", 1, {"4100", "Drukwerk", "0"}, "Een bedrag anders dan 0.00 invullen s.v.p."},
        {"a VAT code outside the codes", 8, {"4100", "Drukwerk", "10", "7"}, "1"},
        {"a fee above 9999.99", 1, {"1100", "123", "", "10000"}, "Het betaalde inschrijfgeld moet liggen tussen",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openDaybook(c.daybook);
        con().forget();
        keys({Key::Enter, Key::Enter, Key::Enter});
        for (const auto& t : c.typed) type(t);
        if (c.told) keys({Key::Esc});
        keys({Key::Esc});
        enter();
        EXPECT_TRUE(lines().empty());
        EXPECT_TRUE(con().showed(c.message)) << con().snapshot();
        ASSERT_TRUE(app().db.closeAll().ok());
    }
}

TEST_F(BookingFormTest, RefusesAVatCodeOnAnAccountWithoutVatAndWarnsOnTheVatSign) {
    openDaybook(8);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("1945");
    type("Btw");
    type("100");
    type("4");                        // VAT code on a VAT account
    keys({Key::Enter});               // VAT amount; told at the end of the line
    keys({Key::Esc});                 // the message
    keys({Key::Esc});                 // leave (the daybook still balances)
    enter();
    EXPECT_TRUE(con().showed("Bij deze grootboekrekening mag u geen BTW-code gebruiken."));
    EXPECT_TRUE(lines().empty());
}

TEST_F(BookingFormTest, StoresTheVoucherNumberZeroFilledAndProposesTheNext) {
    openDaybook(3);
    type("7");
    keys({Key::Enter, Key::Enter});   // Ja, date
    type("4100");
    type("Drukwerk");
    type("-50");
    keys({Key::Enter});               // no VAT code
    keys({Key::Enter});               // Ja
    keys({Key::F8, Key::Enter, Key::Enter});  // the next voucher, 8 proposed
    keys({Key::Enter, Key::Enter, Key::Enter});  // date, account, description kept
    type("-20");
    keys({Key::Enter, Key::Enter, Key::Esc, Key::Enter});  // left with a negative balance: told
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|-50.00| |0.00||007|3",
                                                 "4100|Drukwerk|-20.00| |0.00||008|3"}));
    EXPECT_TRUE(con().showed("U sluit af met een NEGATIEF saldo!"));
}

TEST_F(BookingFormTest, AChangedExhibitorLineMovesItsAmountInTheFeeRecords) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("1100");
    type("123");
    keys({Key::Enter});
    type("40");
    keys({Key::Enter, Key::Esc});
    enter();
    ASSERT_EQ(unposted("  123"), "50.00");
    ASSERT_TRUE(daybook().goTo(1).ok());
    keys({Key::Enter, Key::Enter});   // date, account
    type("456");                      // another exhibitor
    keys({Key::Enter});
    type("35");
    keys({Key::Enter, Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|de Vries, A.|35.00| |0.00|456|001|1"}));
    EXPECT_EQ(unposted("  123"), "10.00");
    EXPECT_EQ(unposted("  456"), "35.00");
    EXPECT_EQ(counters_.mutations, Money::euros(35));
}

TEST_F(BookingFormTest, WarnsOfAVoucherNumberInUseAndProposesOneAboveTheHighest) {
    fill(kMutArea, {{{"JOURNAAL", "3"}, {"STUKNR", "012"}, {"REKNR", "4100"}, {"BEDRAG", "5.00"}}});
    openDaybook(3);
    ASSERT_EQ(counters_.highestVoucher, 12);
    keys({Key::Enter});                        // 13 proposed
    keys({Key::Enter, Key::Enter});            // Ja, date
    type("4100");
    type("Drukwerk");
    type("5");
    keys({Key::Enter, Key::Enter});            // no VAT code, Ja
    keys({Key::F8});
    type("12");                                // posted already
    keys({Key::Enter, Key::Enter});            // the warning, Ja
    keys({Key::F8});
    type("13");                                // in the daybook
    keys({Key::Enter, Key::Enter});
    keys({Key::AltI, Key::Enter});             // no exhibitor on the line: told
    keys({Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|5.00| |0.00||013|3"}));
    EXPECT_TRUE(con().showed("Boekstuknummer 012 is al in gebruik in dagboek 3."));
    EXPECT_TRUE(con().showed("Boekstuknummer 013 is al in gebruik in dagboek 3."));
    EXPECT_TRUE(con().showed("Code van de inzender eerst invoeren s.v.p."));
    EXPECT_EQ(con().row(4).substr(13, 3), "013");
    // While the number is asked, the status lines say so; the line's come back after it.
    const std::string asked = testsupport::firstScreenWith(con().shown(), "Boekingstuknummer van het nieuwe");
    EXPECT_EQ(testsupport::cellsOf(asked, 24, 0, 80), "Enter=Akkoord  Esc=Terug naar de dagboeken") << asked;
    const std::string atF8 = testsupport::firstScreenWith(con().shown(), "Esc=Terug naar de boeking");
    EXPECT_EQ(testsupport::cellsOf(atF8, 23, 0, 80), "Boekingstuknummer van het nieuwe boekingstuk invullen s.v.p.") << atF8;
    EXPECT_EQ(AllTrim(con().row(23)), Session::cTekstZoekPgdn);
    EXPECT_EQ(con().row(24).find("F8=Nieuw invoerscherm+boekingstuknummer"), 0u) << con().row(24);
}

TEST_F(BookingFormTest, AMemorialLineOnTheExhibitorsAccountMayGoWithoutExhibitorWhenTheUserSaysSo) {
    openDaybook(9);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("1100");
    keys({Key::Enter, Key::Enter});     // no code: told
    keys({Key::Right, Key::Enter});     // "Code alsnog invullen": Nee
    type("Correctie");
    type("-5");
    keys({Key::Enter, Key::Enter});     // "Er is geen inzenderscode ingevuld!", Ja
    keys({Key::Enter, Key::Enter});     // date; account 1100 again, no code: told
    keys({Key::Right, Key::Enter});     // Nee
    keys({Key::Enter});                 // description
    type("5");
    keys({Key::Enter, Key::Enter});
    keys({Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"1100|Correctie|-5.00| |0.00||001|9",
                                                 "1100|Correctie|5.00| |0.00||001|9"}));
    EXPECT_TRUE(con().showed("Er is geen inzenderscode ingevuld!"));
    EXPECT_EQ(unposted("  123"), "10.00");
}

TEST_F(BookingFormTest, TheSavedLinesStackAboveTheLineBeingTypedAndScroll) {
    openDaybook(0);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4100");
    type("Drukwerk");
    for (int n = 1; n <= 12; ++n) {
        if (n > 1) keys({Key::Enter, Key::Enter, Key::Enter});  // date, account, description kept
        type(std::to_string(n));
        keys({Key::Enter, Key::Enter});                          // no VAT code, Ja
    }
    keys({Key::Esc});
    enter();
    EXPECT_EQ(lines().size(), 12u);
    EXPECT_NE(con().row(17).find("12.00"), std::string::npos) << con().snapshot();
    EXPECT_EQ(con().cells(18), std::string(80, '\xC4'));
    EXPECT_NE(con().row(16).find("11.00"), std::string::npos) << con().snapshot();
}

TEST_F(BookingFormTest, TheEntryScreen) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4000");
    type("zaalhuur");
    type("121.00");
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // VAT code and amount, Ja, date
    type("1100");
    type("123");
    keys({Key::Esc});  // the form leaves the screen as it stood
    enter();
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "finance/bookings/pictures/entry_form"));
}

TEST_F(BookingFormTest, TheExhibitorSearchOpensOnceByItselfInTheChosenList) {
    struct Case {
        booking::SearchMode search;
        const char* list;  // a line the pick list shows
    } cases[] = {{booking::SearchMode::exhibitors, "de Vries"}, {booking::SearchMode::feeRecords, "123"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.search));
        openDaybook(4);
        con().forget();
        keys({Key::Enter, Key::Enter, Key::Enter});
        type("1100");
        keys({Key::Esc});    // the list opened by itself: left, the field is read
        type("123");
        keys({Key::Enter});  // description
        keys({Key::Enter, Key::Enter, Key::Esc});  // amount (the open fee), Ja, leave
        enter(c.search);
        EXPECT_TRUE(con().showed(c.list));
        EXPECT_EQ(lines(), (std::vector<std::string>{"1100|Jansen, Pieter Hendrik Wi|15.00| |0.00|123|001|4"}));
        ASSERT_TRUE(daybook().zap().ok());
        restoreFee();
    }
}

TEST_F(BookingFormTest, AnInsertedLineAsksItsVoucherAndAddsNothingAfterEsc) {
    openDaybook(5);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4100");
    type("Drukwerk");
    type("30");
    keys({Key::Enter, Key::Enter, Key::Esc});
    enter();
    ASSERT_TRUE(daybook().goTo(1).ok());
    keys({Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::insert);
    EXPECT_EQ(lines().size(), 1u);

    ASSERT_TRUE(daybook().goTo(1).ok());
    type("4");
    keys({Key::Enter});                        // Ja
    keys({Key::Enter, Key::Enter, Key::Enter});  // date, account, description of the line it stood on
    type("-10");
    keys({Key::Enter, Key::Enter, Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::insert);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|30.00| |0.00||001|5",
                                                 "4100|Drukwerk|-10.00| |0.00||004|5"}));
    EXPECT_EQ(counters_.mutations, Money::euros(20));
}

// Changing a stored line, a VAT code typed over its VAT amount leaves that amount (it may have
// been typed by hand); a changed amount, or another account, brings the VAT of the new amount
// at its code, shown at once, and that is stored.
TEST_F(BookingFormTest, AChangedLineKeepsItsVatAmountUntilItsAmountOrAccountChanges) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4000");
    type("Zaalhuur");
    type("121");
    keys({Key::Enter});  // code 4
    type("20");          // the VAT amount typed by hand
    keys({Key::Enter, Key::Esc});  // Ja, leave
    enter();
    ASSERT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|20.00||001|1"}));

    ASSERT_TRUE(daybook().goTo(1).ok());
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // date, account, description, amount
    type("5");                                   // another code over the VAT amount: it stays
    keys({Key::Enter, Key::Enter, Key::Esc});    // the VAT amount, Ja
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|5|20.00||001|1"}));

    ASSERT_TRUE(daybook().goTo(1).ok());
    con().forget();
    keys({Key::Enter, Key::Enter, Key::Enter});  // date, account, description
    type("242");
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});  // the code, the VAT amount, Ja
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_TRUE(con().showedTogether("242.00", "19.98")) << "the VAT of 242.00 at 9 % as he confirms it";
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|242.00|5|19.98||001|1"}));

    ASSERT_TRUE(daybook().goTo(1).ok());
    con().forget();
    keys({Key::Enter});
    type("4000");  // the same account, typed again: nothing new
    keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|242.00|5|19.98||001|1"}));
    EXPECT_EQ(counters_.mutations, Money::euros(242));
}

TEST_F(BookingFormTest, AMemorialDaybookThatDoesNotBalanceIsNotLeftTheFormGoesOnWithTheNextField) {
    openDaybook(8);
    keys({Key::Enter, Key::Enter, Key::Enter});
    type("4100");
    type("Drukwerk");
    type("10");
    keys({Key::Enter, Key::Enter});   // no VAT code, Ja
    keys({Key::Enter, Key::Enter});   // date, account
    type("Tegenboeking");
    keys({Key::Esc, Key::Enter});     // in the amount: refused, told
    keys({Key::Up});                  // from the VAT code, the next field, back to the amount
    type("-10");
    keys({Key::Enter, Key::Enter, Key::Esc});
    enter();
    EXPECT_TRUE(con().showed("In een memoriaal moet het totaal van de boekingen eerst op nul lopen!"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|10.00| |0.00||001|8",
                                                 "4100|Tegenboeking|-10.00| |0.00||001|8"}));
}

TEST_F(BookingFormTest, EscInTheVoucherDialogOfALineUnderChangeAsksAboutTheNumberItHeld) {
    aLineToChangeInDaybook6();
    keys({Key::F8, Key::Esc});        // not an exit: the number held goes to the question
    keys({Key::Enter});               // Ja
    keys({Key::PgDn, Key::Enter, Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_TRUE(con().showed("Is dit boekingstuknummer juist"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|12.00| |0.00||001|6"}));
}

TEST_F(BookingFormTest, F8ChangesTheVoucherNumberOfALineUnderChange) {
    aLineToChangeInDaybook6();
    keys({Key::F8});
    type("5");
    keys({Key::Enter});               // Ja
    keys({Key::PgDn, Key::Enter, Key::Esc});
    enter(booking::SearchMode::none, BookingEntry::change);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4100|Drukwerk|12.00| |0.00||005|6"}));
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(counters_.mutations, Money::euros(12));
}

}  // namespace booking_form
}  // namespace zandor::testing

namespace zandor::testing {
namespace booking_form {

// F2 looks the daybook's lines up over the form, and the form goes on where it was.
TEST_F(BookingFormTest, F2ShowsTheDaybooksLinesOverTheForm) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter});  // voucher 1 proposed, confirmed
    keys({Key::Enter});              // today's date
    type("4000");
    type("zaalhuur");
    type("121.00");
    keys({Key::Enter, Key::Enter});  // VAT code, VAT amount
    keys({Key::Enter});              // Ja
    keys({Key::F2, Key::Esc, Key::Esc});
    enter();
    EXPECT_TRUE(con().showed("Bladeren boekingen in volgorde van"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|1"}));
}

// A warning that came only for this line takes only the Enter of a clerk who read it, and the
// question after it follows that Enter every time: his J counts at the first press, typed with
// it or at any moment after it. So for the voucher number that is in use already, and for the
// save of a memorial line without exhibitor.
class BookingFormAfterAWarning : public BookingFormTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    using BookingFormTest::con;
    using BookingFormTest::fill;
    using BookingFormTest::keys;
    using BookingFormTest::lines;
    using BookingFormTest::openDaybook;
    using BookingFormTest::type;
};

struct AfterAWarning {
    const char* name;
    void (*upToTheWarning)(BookingFormAfterAWarning& t);  // the warning stands after these keys
    bool (*yesDone)(BookingFormAfterAWarning& t);         // what the J did
};

const AfterAWarning kAfterAWarning[] = {
    {"VoucherInUse",
     [](BookingFormAfterAWarning& t) {
         t.fill(kMutArea, {{{"JOURNAAL", "3"}, {"STUKNR", "012"}, {"REKNR", "4100"}, {"BEDRAG", "5.00"}}});
         t.openDaybook(3);
         t.keys({Key::Enter, Key::Enter, Key::F8});  // 13 proposed and taken; another voucher
         t.type("12");                               // posted already
     },
     [](BookingFormAfterAWarning& t) { return t.con().row(4).substr(13, 3) == "012"; }},
    {"MemorialLineWithoutExhibitor",
     [](BookingFormAfterAWarning& t) {
         t.openDaybook(9);
         t.keys({Key::Enter, Key::Enter, Key::Enter});
         t.type("1100");
         t.keys({Key::Enter, Key::Enter});  // no code: told
         t.keys({Key::Right, Key::Enter});  // "Code alsnog invullen": Nee
         t.type("Correctie");
         t.type("-5");                      // "Er is geen inzenderscode ingevuld!"
     },
     [](BookingFormAfterAWarning& t) { return !t.lines().empty(); }},
};

TEST_P(BookingFormAfterAWarning, TheQuestionTakesTheJAfterTheWarningsEnterAtOnce) {
    const auto [which, delay] = GetParam();
    const AfterAWarning& c = kAfterAWarning[which];
    SCOPED_TRACE(std::string(c.name) + ", J " + std::to_string(delay) + " ms after the warning's Enter");
    c.upToTheWarning(*this);
    testsupport::answerAfterABox(con(), "\r", "J", Comes::everyTime, delay, "N");
    // The form reads on when the keys run out.
    (void)testsupport::screenWhereItWaits([&] { GRBbaEdit(app(), daybook(), counters_, booking::SearchMode::none,
                                                          BookingEntry::enter); });
    EXPECT_TRUE(c.yesDone(*this));
    EXPECT_EQ(con().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, BookingFormAfterAWarning, testsupport::everyRowAtEachDelay(kAfterAWarning),
                         testsupport::namedByRowAndDelay(kAfterAWarning, "J", "msAfterTheWarning"));

}  // namespace booking_form
}  // namespace zandor::testing
