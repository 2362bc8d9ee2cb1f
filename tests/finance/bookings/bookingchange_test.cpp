// The booking lines changed and added from the browse, as a treasurer does it from the main menu:
// "4 Financiële administratie", "2 Boeken", "2 Bladeren en wijzigen boekingen", the daybook,
// "3 Bladeren zonder automatisch zoeken", "3 In volgorde van boekingstuknummer", the voucher.
// Enter on a line opens the entry form on it and writes the line back in place, once, with its
// effect on the exhibitors' fee records; Ins adds a line from the one the browse stands on;
// Esc in the form stores nothing; a memorial daybook is left only once it comes to zero.
#include <string>
#include <tuple>
#include <vector>

#include "bookingform_fixture.hpp"
#include "finance/bookings/bookingbrowse.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "startup/startup.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class BookingChange : public BookingFormTest {
protected:
    void SetUp() override {
        BookingFormTest::SetUp();
        ASSERT_TRUE(setFinanceRights(app(), false));  // no password between the menus
        app().user.m_BladerschermType = 1;            // the browse over the whole width
    }

    // A line in daybook d, dated 10-03-2026; its record number.
    std::uint32_t line(int d, const std::string& account, const std::string& amount, const std::string& voucher,
                       const std::string& code = "", const std::string& description = "Regel") {
        const int n = booking::daybookArea(d);
        EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        const std::uint32_t recno = testsupport::appendRecord(
            app(), n,
            {{"DATUM", "20260310"}, {"REKNR", account}, {"OMSCHR", description}, {"BEDRAG", amount},
             {"INZCD", code}, {"JOURNAAL", std::to_string(d)}, {"STUKNR", voucher}});
        EXPECT_TRUE(app().db.closeArea(n).ok());
        return recno;
    }
    // From the main menu to the browse of daybook d in voucher order, on voucher `voucher`.
    void toTheBrowse(int d, const std::string& voucher) {
        con().type("422" + std::to_string(d) + "33" + voucher);
        con().keys({Key::Enter});
    }
    // A line on `account` with its VAT code and amount in daybook d, voucher 001.
    void vatLine(int d, const std::string& account, const std::string& amount, const std::string& vatCode,
                 const std::string& vat) {
        const int n = booking::daybookArea(d);
        ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        testsupport::appendRecord(app(), n,
                                  {{"DATUM", "20260310"}, {"REKNR", account}, {"OMSCHR", "Regel"}, {"BEDRAG", amount},
                                   {"BTWCD", vatCode}, {"BTWBEDRAG", vat}, {"JOURNAAL", std::to_string(d)},
                                   {"STUKNR", "001"}});
        ASSERT_TRUE(app().db.closeArea(n).ok());
    }
    // Types each text of `keys` ("\r" is Enter, "\x1b" Esc, "UP" the arrow up).
    void typed(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            if (k == "\r") con().keys({Key::Enter});
            else if (k == "\x1b") con().keys({Key::Esc});
            else if (k == "UP") con().keys({Key::Up});
            else con().type(k);
        }
    }
    // Out of the browse and its search window, then the close request ends the program.
    void leave() { con().keys({Key::Esc, Key::Esc, Key::CtrlQ}); }
    void run() {
        mainMenu(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    }

    // Every record of daybook d: account|description|amount|VAT code|VAT amount|exhibitor|voucher,
    // "(verwijderd)" after a deleted one.
    std::vector<std::string> stored(int d) {
        const int n = booking::daybookArea(d);
        EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        std::vector<std::string> out;
        WorkArea& area = app().db.area(n);
        ShowDeleted showDeleted(app().db);
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            EXPECT_TRUE(area.goTo(r).ok());
            out.push_back(area.text("REKNR") + "|" + AllTrim(area.text("OMSCHR")) + "|" + area.money("BEDRAG").toString() +
                          "|" + area.text("BTWCD") + "|" + area.money("BTWBEDRAG").toString() + "|" +
                          AllTrim(area.text("INZCD")) + "|" + area.text("STUKNR") + (area.deleted() ? " (verwijderd)" : ""));
        }
        EXPECT_TRUE(app().db.closeArea(n).ok());
        return out;
    }
    // FIN `onverwerk` of `code` now ("-" without a fee record).
    std::string unpostedNow(const std::string& code) {
        EXPECT_TRUE(openShowTable(app(), kFinArea, false, 0).ok());
        const std::string now = unposted(code);
        EXPECT_TRUE(app().db.closeArea(kFinArea).ok());
        return now;
    }
};

// Enter on a line opens it in the entry form ("Wijzigen"); what he changes is written back into
// the same record, once, in a bank daybook and in a memorial one: an amount, an account (which
// brings its VAT code in the bank daybook), an exhibitor on 1100 (his amount moves from the
// one's fee record to the other's, and his name comes into the description). The browse shows
// the line as changed, and the form the daybook's new total.
struct ChangedLine {
    const char* name;
    int daybook;
    const char* account;
    const char* amount;
    const char* code;
    std::vector<std::string> keys;  // in the form, up to its question
    const char* stored;             // the line as stored afterwards
    const char* shownInBrowse;      // its row in the browse afterwards
    const char* total;              // the daybook's total, with the other line of 5.00
    const char* unposted123;        // exhibitor 123's `onverwerk` afterwards (10.00 before)
    const char* unposted456;
};

const ChangedLine kChangedLines[] = {
    {"AnAmountInABankDaybook", 2, "4100", "12.00", "", {"\r", "\r", "\r", "20", "\r", "\r"},
     "4100|Regel|20.00| |0.00||001", "001 10-03-26 4100 Regel                             20.00 Drukwerk", "25.00",
     "10.00", "-"},
    {"AnAccountInABankDaybook", 2, "4100", "12.00", "", {"\r", "4000", "\r", "\r", "\r", "\r", "\r"},
     "4000|Regel|12.00|4|2.08||001", "001 10-03-26 4000 Regel                             12.00 Zaalhuur", "17.00",
     "10.00", "-"},
    {"AnExhibitorInABankDaybook", 2, "1100", "40.00", "123", {"\r", "\r", "456", "\r", "\r", "\r"},
     "1100|de Vries, A.|40.00| |0.00|456|001", "001 10-03-26 1100 de Vries, A.                      40.00 Inzenders",
     "45.00",
     "-30.00", "40.00"},
    {"AnAccountInAMemorialDaybook", 8, "0800", "-5.00", "", {"\r", "4100", "\r", "\r", "\r", "\r"},
     "4100|Regel|-5.00| |0.00||001", "001 10-03-26 4100 Regel                             -5.00 Drukwerk", "0.00",
     "10.00", "-"},
    {"AnExhibitorInAMemorialDaybook", 8, "1100", "-5.00", "123", {"\r", "\r", "456", "\r", "\r", "\r"},
     "1100|de Vries, A.|-5.00| |0.00|456|001", "001 10-03-26 1100 de Vries, A.                      -5.00 Inzenders",
     "0.00",
     "5.00", "5.00"},
};

void PrintTo(const ChangedLine& c, std::ostream* out) { *out << c.name; }

class BookingLineChanged : public BookingChange, public ::testing::WithParamInterface<ChangedLine> {};

TEST_P(BookingLineChanged, InPlaceOnceWithItsEffectOnTheFeeRecords) {
    const ChangedLine& c = GetParam();
    const std::string code = c.code[0] != '\0' ? PADLEFT(c.code, 5) : std::string();
    line(c.daybook, c.account, c.amount, "001", code);
    line(c.daybook, "0800", "5.00", "002");  // the voucher's other line: the memorial daybook at zero
    toTheBrowse(c.daybook, "1");
    con().keys({Key::Enter});  // the form on the line
    typed(c.keys);
    con().type("J");         // "Zijn de gewijzigde gegevens juist"
    con().keys({Key::Esc});  // the next line, not typed: out of the form
    leave();
    run();
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(stored(c.daybook), (std::vector<std::string>{c.stored, "0800|Regel|5.00| |0.00||002"}));
    EXPECT_TRUE(con().showed(c.shownInBrowse));
    EXPECT_TRUE(con().showed("Mutaties   :    " + ESTR(*Money::parse(c.total), 17, 2)));
    EXPECT_EQ(unpostedNow("  123"), c.unposted123);
    EXPECT_EQ(unpostedNow("  456"), c.unposted456);
}

INSTANTIATE_TEST_SUITE_P(Changes, BookingLineChanged, ::testing::ValuesIn(kChangedLines),
                         [](const ::testing::TestParamInfo<ChangedLine>& info) { return std::string(info.param.name); });

// The VAT of a line changed (Enter) or added (Ins) in the browse, in a cash and in a bank
// daybook: the code typed brings its VAT at the amount, whether the amount or another account
// came before it or after it (the VAT the form worked out from them is its own, not one to
// keep); a VAT amount typed by hand stays when a code is typed after it, and so does a stored
// line's own while only its code changes, or once its account is back on the one it was stored
// on. The VAT field shows at the question what is stored.
struct VatCase {
    const char* name;
    BookingEntry how;
    const char* account;  // the line the browse stands on, voucher 001
    const char* amount;
    const char* vatCode;
    const char* vat;
    std::vector<std::string> keys;  // in the form, up to its question
    const char* stored;             // the line changed or added, as `stored` gives it
};

const VatCase kVatCases[] = {
    {"ChangedAmountThenCode", BookingEntry::change, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "109", "\r", "2", "\r", "\r"}, "4000|Regel|109.00|2|9.00||001"},
    {"ChangedCodeThenAmount", BookingEntry::change, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "\r", "2", "\r", "UP", "UP", "109", "\r", "\r", "\r"}, "4000|Regel|109.00|2|9.00||001"},
    {"ChangedAccountThenCode", BookingEntry::change, "4100", "109.00", " ", "0.00",
     {"\r", "4000", "\r", "\r", "\r", "2", "\r", "\r"}, "4000|Regel|109.00|2|9.00||001"},
    {"ChangedVatTypedThenCode", BookingEntry::change, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "109", "\r", "\r", "10", "UP", "2", "\r", "\r"}, "4000|Regel|109.00|2|10.00||001"},
    {"ChangedAccountAndBack", BookingEntry::change, "4000", "121.00", "4", "21.00",
     {"\r", "4100", "\r", "UP", "4000", "\r", "\r", "\r", "\r", "\r"}, "4000|Regel|121.00|4|21.00||001"},
    {"ChangedCodeAlone", BookingEntry::change, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "\r", "2", "\r", "\r"}, "4000|Regel|121.00|2|21.00||001"},
    {"AddedAmountThenCode", BookingEntry::insert, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "109", "\r", "2", "\r", "\r"}, "4000|Regel|109.00|2|9.00||001"},
    {"AddedCodeThenAmount", BookingEntry::insert, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "121", "\r", "2", "\r", "UP", "UP", "109", "\r", "\r", "\r"},
     "4000|Regel|109.00|2|9.00||001"},
    {"AddedAccountThenCode", BookingEntry::insert, "4100", "109.00", " ", "0.00",
     {"\r", "\r", "\r", "109", "UP", "UP", "4000", "\r", "\r", "\r", "2", "\r", "\r"},
     "4000|Regel|109.00|2|9.00||001"},
    {"AddedVatTypedThenCode", BookingEntry::insert, "4000", "121.00", "4", "21.00",
     {"\r", "\r", "\r", "109", "\r", "\r", "10", "UP", "2", "\r", "\r"}, "4000|Regel|109.00|2|10.00||001"},
};

void PrintTo(const VatCase& c, std::ostream* out) { *out << c.name; }

// The parts of a stored line as `stored` gives it.
std::vector<std::string> partsOf(const std::string& line) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t bar = line.find('|', from);
        parts.push_back(line.substr(from, bar - from));
        if (bar == std::string::npos) return parts;
        from = bar + 1;
    }
}

class BookingLineVat : public BookingChange, public ::testing::WithParamInterface<std::tuple<VatCase, int>> {};

TEST_P(BookingLineVat, IsTheVatOfTheCodeTypedAsShownAtTheQuestion) {
    const auto& [c, d] = GetParam();
    vatLine(d, c.account, c.amount, c.vatCode, c.vat);
    toTheBrowse(d, "1");
    const bool adding = c.how == BookingEntry::insert;
    if (adding) {
        con().keys({Key::Ins, Key::Enter});  // the voucher offered
        con().type("J");                     // "Is dit boekingstuknummer juist"
    } else {
        con().keys({Key::Enter});
    }
    typed(c.keys);
    con().type("J");  // "Zijn de ... gegevens juist"
    con().keys({Key::Esc});
    leave();
    run();
    const std::string before =
        std::string(c.account) + "|Regel|" + c.amount + "|" + c.vatCode + "|" + c.vat + "||001";
    const std::vector<std::string> lines = adding ? std::vector<std::string>{before, c.stored}
                                                  : std::vector<std::string>{c.stored};
    EXPECT_EQ(stored(d), lines);
    const std::vector<std::string> want = partsOf(c.stored);
    const std::string atQuestion = testsupport::firstScreenWith(con().shown(), "gegevens juist");
    EXPECT_EQ(testsupport::cellsOf(atQuestion, 8, 41, 12), want[2]) << atQuestion;
    EXPECT_EQ(testsupport::cellsOf(atQuestion, 8, 63, 1), want[3]) << atQuestion;
    EXPECT_EQ(testsupport::cellsOf(atQuestion, 8, 67, 12), want[4]) << atQuestion;
}

INSTANTIATE_TEST_SUITE_P(Vat, BookingLineVat, ::testing::Combine(::testing::ValuesIn(kVatCases), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<VatCase, int>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 0 ? "InTheCashDaybook" : "InTheBankDaybook");
                         });

// Esc in the form leaves the line as it was, whatever was typed over it.
TEST_F(BookingChange, EscInTheFormLeavesTheLineAsItWas) {
    line(2, "1100", "40.00", "001", "  123");
    toTheBrowse(2, "1");
    con().keys({Key::Enter});
    typed({"\r", "\r", "456", "\r", "\r", "99", "\x1b"});
    leave();
    run();
    EXPECT_EQ(stored(2), std::vector<std::string>{"1100|Regel|40.00| |0.00|123|001"});
    EXPECT_EQ(unpostedNow("  123"), "10.00");
    EXPECT_EQ(unpostedNow("  456"), "-");
}

// Ins adds a line: the voucher of the line the browse stands on is offered, the new line starts
// with its date, account and description, and is stored once as a new record; the browse then
// shows it. Esc at the voucher (the browse is back on the screen), or in the form, adds nothing.
TEST_F(BookingChange, InsAddsALineFromTheOneTheBrowseStandsOn) {
    line(2, "4100", "12.00", "001", "", "Drukwerk");
    toTheBrowse(2, "1");
    con().keys({Key::Ins});
    typed({"2", "\r"});
    con().type("J");  // "Is dit boekingstuknummer juist"
    typed({"\r", "\r", "\r", "7.5", "\r", "\r"});
    con().type("J");  // "Zijn de ingevoerde gegevens juist"
    con().keys({Key::Esc});
    con().keys({Key::Ins, Key::Esc, Key::Down});  // Esc at the voucher: the browse again
    std::string afterEsc;
    con().then([&] { afterEsc = con().snapshot(); });
    con().keys({Key::Ins, Key::Enter});
    con().type("J");
    typed({"\r", "\r", "\r", "3", "\x1b"});  // Esc in the form
    leave();
    run();
    EXPECT_TRUE(con().showed("Boekingstuk: 001"));
    EXPECT_NE(afterEsc.find("Insert=Toevoegen nieuwe boeking"), std::string::npos) << afterEsc;
    EXPECT_EQ(afterEsc.find("Boekingstuk:"), std::string::npos) << afterEsc;
    EXPECT_EQ(stored(2), (std::vector<std::string>{"4100|Drukwerk|12.00| |0.00||001", "4100|Drukwerk|7.50| |0.00||002"}));
    EXPECT_TRUE(con().showed("002 10-03-26 4100 Drukwerk                           7.50 Drukwerk"));
}

// Ins offers the voucher of the line the browse stands on, which the new line joins: Enter there
// brings the question without a word of a voucher in use, in a cash, a bank and a memorial
// daybook, and so does the number of another voucher with lines in the daybook; a number only
// posted already is still told. While the number is asked, the status lines say what is asked
// and that Esc goes back.
class InsVoucher : public BookingChange, public ::testing::WithParamInterface<int> {};

TEST_P(InsVoucher, IsAskedWithoutAWarningOfTheVoucherTheLineJoins) {
    const int d = GetParam();
    line(d, "4100", "12.00", "001");
    line(d, "0800", "-12.00", "002");  // the memorial daybook at zero
    fill(kMutArea, {{{"JOURNAAL", std::to_string(d)}, {"STUKNR", "007"}, {"REKNR", "4100"}, {"BEDRAG", "5.00"}}});
    toTheBrowse(d, "1");
    con().keys({Key::Ins, Key::Enter});  // the voucher offered: 001
    con().type("J");
    con().keys({Key::Esc});    // out of the form: nothing added
    con().keys({Key::Ins});
    con().type("2");           // another voucher of the daybook
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Esc});
    con().keys({Key::Ins});
    con().type("7");           // posted already
    con().keys({Key::Enter, Key::Enter});  // the warning
    con().type("J");
    con().keys({Key::Esc});
    leave();
    run();
    EXPECT_EQ(con().timesShown("Is dit boekingstuknummer juist"), 3);
    const std::string daybook = " is al in gebruik in dagboek " + std::to_string(d) + ".";
    EXPECT_FALSE(con().showed("Boekstuknummer 001" + daybook));
    EXPECT_FALSE(con().showed("Boekstuknummer 002" + daybook));
    EXPECT_TRUE(con().showed("Boekstuknummer 007" + daybook));
    const std::string asked = testsupport::firstScreenWith(con().shown(), "toe te voegen boeking");
    EXPECT_EQ(testsupport::cellsOf(asked, 23, 0, 80), "Boekingstuknummer van de toe te voegen boeking invullen s.v.p.")
        << asked;
    EXPECT_EQ(testsupport::cellsOf(asked, 24, 0, 80), "Enter=Akkoord  Esc=Terug naar bladeren") << asked;
    EXPECT_EQ(testsupport::cellsOf(asked, 8, 11, 4), "4100") << "the line begins as the one it joins:\n" << asked;
    EXPECT_EQ(stored(d).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Daybooks, InsVoucher, ::testing::Values(0, 1, 8), [](const ::testing::TestParamInfo<int>& info) {
    return info.param == 0 ? std::string("Cash") : info.param == 1 ? std::string("Bank") : std::string("Memorial");
});

// While the search window stands over the browse, row 24 names no key of the browse: Ins adds
// nothing there.
TEST_F(BookingChange, TheSearchWindowStandsWithoutTheBrowsesHints) {
    line(2, "4100", "12.00", "001");
    toTheBrowse(2, "1");
    con().then([&] { con().forget(); });  // the browse is drawn next
    con().keys({Key::Esc});                 // the search window again, over the browse
    con().keys({Key::Ins, Key::Esc, Key::CtrlQ});
    run();
    const std::string inTheBrowse = testsupport::firstScreenWith(con().shown(), "Insert=Toevoegen nieuwe boeking");
    ASSERT_FALSE(inTheBrowse.empty());
    const std::string overTheBrowse = testsupport::firstScreenWith(con().shown(), "Boekingstuknummer.....");
    ASSERT_FALSE(overTheBrowse.empty());
    EXPECT_EQ(overTheBrowse.find("Insert="), std::string::npos) << overTheBrowse;
    EXPECT_EQ(overTheBrowse.find("ENTER="), std::string::npos) << overTheBrowse;
    EXPECT_EQ(stored(2).size(), 1u);
}

// A memorial daybook changed so that it no longer comes to zero is not left: Esc at the search
// window tells so and the search window comes back, until a change brings it to zero again.
TEST_F(BookingChange, AMemorialDaybookChangedOffZeroIsNotLeftUntilItIsBack) {
    line(8, "1100", "-40.00", "001", "  123");
    line(8, "0800", "40.00", "002");
    toTheBrowse(8, "2");
    con().keys({Key::Enter});
    typed({"\r", "\r", "\r", "30", "\r", "\r"});
    con().type("J");
    con().keys({Key::Esc, Key::Esc, Key::Esc});  // out of the form, the browse, the search window
    con().keys({Key::Enter});                     // the message
    con().type("2");                              // the search window again: voucher 002
    con().keys({Key::Enter, Key::Enter});
    typed({"\r", "\r", "\r", "40", "\r", "\r"});
    con().type("J");
    con().keys({Key::Esc});
    leave();
    run();
    EXPECT_EQ(con().timesShown("In een memoriaal moet het totaal van de boekingen eerst op nul lopen!"), 1);
    EXPECT_EQ(stored(8), (std::vector<std::string>{"1100|Regel|-40.00| |0.00|123|001", "0800|Regel|40.00| |0.00||002"}));
}

// Where the browse shows deleted lines, Enter on one changes nothing: its amount no longer
// counts, and a change would take it out of the fee record again.
TEST_F(BookingChange, ADeletedLineIsNotChanged) {
    line(2, "1100", "40.00", "001", "  123");
    {
        ASSERT_TRUE(openShowTable(app(), booking::daybookArea(2), false, 0).ok());
        WorkArea& daybook = app().db.area(booking::daybookArea(2));
        ASSERT_TRUE(daybook.goTo(1).ok() && daybook.lockRecord(1).ok() && daybook.deleteRecord().ok() &&
                    daybook.unlock().ok());
        ASSERT_TRUE(app().db.closeArea(booking::daybookArea(2)).ok());
    }
    app().db.setDeletedHidden(false);  // as the system functions show deleted records
    con().type("422");
    con().type("2");
    con().type("33");
    con().type("1");
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // the line, and the refusal's message
    leave();
    run();
    EXPECT_TRUE(con().showed("Deze boeking is verwijderd."));
    EXPECT_FALSE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(stored(2), std::vector<std::string>{"1100|Regel|40.00| |0.00|123|001 (verwijderd)"});
    EXPECT_EQ(unpostedNow("  123"), "10.00");
}

}  // namespace
}  // namespace zandor::testing
