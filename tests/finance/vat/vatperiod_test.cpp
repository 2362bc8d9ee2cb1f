// The period of the VAT reports: months taken as one key with their year, the form's refusals,
// and VAT computed exactly against the limit of the control list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "finance/vat/vatreports.hpp"
#include "vat_fixture.hpp"

namespace zandor::testing {
namespace {

using vatreports::ComputedVat;
using vatreports::VatPeriod;

TEST(VatPeriodMonths, AMonthCountsWhenItsYearAndMonthLieBetweenTheEnds) {
    const VatPeriod overYearEnd{11, 2024, 2, 2025};
    const VatPeriod oneYear{3, 2024, 6, 2024};
    struct Case {
        const VatPeriod& period;
        Date date;
        bool holds;
    };
    const Case cases[] = {
        {overYearEnd, Date::fromYmd(2024, 10, 31), false}, {overYearEnd, Date::fromYmd(2024, 11, 1), true},
        {overYearEnd, Date::fromYmd(2024, 12, 31), true},  {overYearEnd, Date::fromYmd(2025, 1, 15), true},
        {overYearEnd, Date::fromYmd(2025, 2, 28), true},   {overYearEnd, Date::fromYmd(2025, 3, 1), false},
        {oneYear, Date::fromYmd(2023, 4, 1), false},       {oneYear, Date::fromYmd(2024, 6, 30), true},
        {oneYear, Date::fromYmd(2025, 4, 1), false},       {oneYear, Date(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.period.holds(c.date), c.holds) << DTOC(c.date);
    EXPECT_EQ(overYearEnd.text("/", " t/m ", true), "11/2024 t/m  2/2025");
    EXPECT_EQ(overYearEnd.text("-", " tm ", false), "11-2024 tm 2-2025");
}

TEST(VatComputed, TheLimitOfTwoIsExactAndTheSumIsRoundedOnce) {
    const Rate r21 = Rate::whole(21);
    const Rate r65 = *Rate::parse("6.5");
    struct Case {
        Money base;
        Rate rate;
        Money booked;
        bool differs;
    };
    const Case cases[] = {
        {Money::euros(500), r21, Money::cents(10500), false},  // 105.00 computed
        {Money::euros(500), r21, Money::cents(10300), false},  // 2.00 apart
        {Money::euros(500), r21, Money::cents(10299), true},   // 2.01 apart
        {Money::euros(1000), r21, Money::cents(20800), false},
        {Money::euros(1000), r21, Money::cents(20799), true},
        {Money::cents(3076), r65, Money::cents(0), false},     // 1.9994 computed
        {Money::cents(3077), r65, Money::cents(0), true},      // 2.00005: more than 2, though 2.00 in cents
        {Money::euros(40), r65, Money::cents(60), false},      // 2.60 against 0.60
        {Money::euros(100), Rate::whole(0), Money::cents(201), true},
        {Money::euros(-500), r21, Money::cents(-10500), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputedVat(c.base, c.rate).differsMoreThan(c.booked, Money::euros(2)), c.differs)
            << c.base.toString() << " at " << c.rate.text() << " against " << c.booked.toString();
    // 0.40 + 0.40 + 0.40 from the unrounded parts is 1, not three times 0.
    const ComputedVat part(Money::cents(190), r21);  // 0.399
    EXPECT_EQ(part.wholeText(), "0");
    EXPECT_EQ((part + part + part).wholeText(), "1");
    EXPECT_EQ(ComputedVat(Money::euros(-10), r65).wholeText(), "-1");  // -0.65
    EXPECT_EQ(ComputedVat(Money::cents(1000), r65).wholeText(), "1");
}

class VatPeriodForm : public VatReportsTest {};

TEST_F(VatPeriodForm, RefusesMonthsYearsAndPeriodsItCannotCount) {
    struct Case {
        const char* m1;
        const char* y1;
        const char* m2;
        const char* y2;
        const char* told;
    };
    const Case cases[] = {
        {"0", "", "", "", "1 - 12"},
        {"13", "", "", "", "1 - 12"},
        {"1", "24", "", "", "een jaartal van vier cijfers"},
        {"3", "2025", "1", "2025", "de periode eindigt voor zij begint"},
    };
    for (const char item : {'1', '2', '3', '4'}) {
        for (const Case& c : cases) {
            con().forget();
            con().keys({item});
            for (const char* value : {c.m1, c.y1, c.m2, c.y2}) {
                if (*value == '\0') break;
                con().type(value);
                con().keys({Key::Enter});
            }
            con().keys({Key::Esc});  // the refused field is read again: leave the form
            menu();
            EXPECT_TRUE(con().showed(c.told)) << item << ": " << c.m1 << "-" << c.y1 << " " << c.m2 << "-" << c.y2;
            EXPECT_FALSE(con().showed("Zijn deze gegevens juist")) << item;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(app().user.m_map_tekst));
}

// After "de periode eindigt voor zij begint" the cursor was held on the to-year, and Up did not
// leave it, so the month that made the period wrong could not be mended. Up leaves the refused
// year; with the month mended the year passes and the period is asked to be confirmed.
TEST_F(VatPeriodForm, ARefusedPeriodIsMendedInTheFieldBefore) {
    con().keys({'1'});
    for (const char* value : {"3", "2025", "1", "2025"}) {
        con().type(value);
        con().keys({Key::Enter});
    }
    con().keys({Key::Up});  // back to the to-month
    con().type("4");
    con().keys({Key::Enter, Key::Enter});  // the to-year passes now
    con().keys({Key::Esc, Key::Esc});      // "Zijn deze gegevens juist": no, and leave the form
    menu();
    EXPECT_TRUE(con().showed("de periode eindigt voor zij begint"));
    EXPECT_TRUE(con().showed("Zijn deze gegevens juist"));
}

}  // namespace
}  // namespace zandor::testing
