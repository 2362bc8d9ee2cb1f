// Dates, their texts, Dutch names and the clocks.
#include "platform/text/date.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace zandor;

// Years run from 1 to 9999, and anything outside the calendar gives the empty date instead of
// rolling over to a next month. 1900 and 2000 pin the century rule: only the one divisible by 400
// has a 29 February.
TEST(Date, FromYmdAcceptsOnlyRealDays) {
    const struct {
        int y, m, d;
        bool valid;
    } cases[] = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2023, 4, 31, false}, {2023, 4, 30, true},  {2023, 13, 1, false}, {2023, 0, 1, false},
        {2023, 1, 0, false},  {0, 1, 1, false},     {1, 1, 1, true},      {9999, 12, 31, true},
        {10000, 1, 1, false}, {-5, 1, 1, false},    {2023, 12, 32, false},
    };
    for (const auto& c : cases) {
        const Date d = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(!d.empty(), c.valid) << c.d << "-" << c.m << "-" << c.y;
        // An empty date reads as 0 for year, month and day, so the parts are compared for real
        // days only.
        if (c.valid) {
            EXPECT_EQ(d.year(), c.y);
            EXPECT_EQ(d.month(), c.m);
            EXPECT_EQ(d.day(), c.d);
        }
    }
}

// Serial 1 is 1 January of year 1, and the days of the week run from 1 for Sunday to 7 for
// Saturday. The two are tied together as serial % 7 + 1: 739970 is divisible by 7 and gives 1, a
// Sunday.
TEST(Date, SerialAndDayOfWeek) {
    const struct {
        int y, m, d;
        std::int64_t serial;
        int dow;
        const char* name;
    } cases[] = {
        {1, 1, 1, 1, 2, "maandag"},          {1900, 1, 1, 693596, 2, "maandag"},
        {2000, 1, 1, 730120, 7, "zaterdag"}, {2023, 5, 1, 738641, 2, "maandag"},
        {2026, 12, 16, 739966, 4, "woensdag"}, {2026, 12, 20, 739970, 1, "zondag"},
        {9999, 12, 31, 3652059, 6, "vrijdag"},
    };
    for (const auto& c : cases) {
        const Date d = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(d.serial(), c.serial) << c.d << "-" << c.m << "-" << c.y;
        EXPECT_EQ(DOW(d), c.dow) << c.d << "-" << c.m << "-" << c.y;
        EXPECT_EQ(CDOW(d), c.name) << c.d << "-" << c.m << "-" << c.y;
        EXPECT_EQ(Date::fromSerial(c.serial), d);
    }
    // 0 and below lie before the first day, and 3652060 is one past 31-12-9999; both ends give the
    // empty date.
    EXPECT_TRUE(Date::fromSerial(0).empty());
    EXPECT_TRUE(Date::fromSerial(-3).empty());
    EXPECT_TRUE(Date::fromSerial(3652060).empty());
}

TEST(Date, EveryDayOfTwoCenturiesRoundTrips) {
    Date d = Date::fromYmd(1899, 12, 31);
    int previousDow = d.dow();
    // 73100 steps from 31-12-1899 end on 20-02-2100, so the walk covers 2000 with its leap day and
    // all of 1900 and 2099 without one. The checks are ASSERTs because a single fault could
    // otherwise be reported thousands of times.
    for (int i = 0; i < 73100; ++i) {
        const Date next = d + 1;
        ASSERT_EQ(Date::fromYmd(next.year(), next.month(), next.day()), next) << DTOC(next);
        ASSERT_EQ(STOD(DTOS(next)), next) << DTOS(next);
        // The century has to be shown here: 01-01-00 would be read back as 2000 and not 1900.
        ASSERT_EQ(CTOD(DTOC(next, true)), next) << DTOC(next);
        // The remainder turns 7 into 0, so Saturday is followed by 1, Sunday.
        ASSERT_EQ(next.dow(), previousDow % 7 + 1) << DTOC(next);
        previousDow = next.dow();
        d = next;
    }
}

TEST(Date, Arithmetic) {
    const Date leap = Date::fromYmd(2024, 2, 28);
    EXPECT_EQ(leap + 1, Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(leap + 2, Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(Date::fromYmd(2023, 12, 31) + 1, Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(Date::fromYmd(2024, 1, 1) - 1, Date::fromYmd(2023, 12, 31));
    EXPECT_EQ(leap + -28, Date::fromYmd(2024, 1, 31));
    // The span holds 29 February 2024, hence 366 and not 365.
    EXPECT_EQ(Date::fromYmd(2024, 3, 1) - Date::fromYmd(2023, 3, 1), 366);
    EXPECT_EQ(Date::fromYmd(2023, 3, 1) - Date::fromYmd(2024, 3, 1), -366);
    // An empty date stays empty whatever is added, and a difference with one is 0, not the serial
    // of the other date.
    EXPECT_TRUE((Date() + 7).empty());
    EXPECT_TRUE((Date() - 7).empty());
    EXPECT_EQ(Date() - leap, 0);
    EXPECT_EQ(leap - Date(), 0);
    EXPECT_TRUE((Date::fromYmd(9999, 12, 31) + 1).empty());
    EXPECT_TRUE((Date::fromYmd(1, 1, 1) - 1).empty());
    // The extremes of long must not overflow on the way to the range check. The smallest long has
    // no positive counterpart, so a subtraction done by negating the number would already go wrong
    // there.
    EXPECT_TRUE((leap + std::numeric_limits<long>::max()).empty());
    EXPECT_TRUE((leap - std::numeric_limits<long>::min()).empty());
    EXPECT_TRUE((leap - std::numeric_limits<long>::max()).empty());
    // The empty date sorts before every real day.
    EXPECT_LT(Date(), Date::fromYmd(1, 1, 1));
    EXPECT_LT(leap, leap + 1);
    EXPECT_EQ(Year(Date()), 0);
    EXPECT_EQ(Month(Date()), 0);
    EXPECT_EQ(Day(Date()), 0);
    EXPECT_EQ(DOW(Date()), 0);
}

TEST(Date, Texts) {
    const Date d = Date::fromYmd(2016, 2, 1);
    EXPECT_EQ(DTOC(d), "01-02-16");  // dates are 8 wide unless the century is shown
    EXPECT_EQ(DTOC(d, true), "01-02-2016");
    EXPECT_EQ(DTOC(Date::fromYmd(905, 12, 24), true), "24-12-0905");
    // An empty date gives blanks as wide as the text of a real one, 8 or 10, while the month and
    // day names below give an empty string.
    EXPECT_EQ(DTOC(Date()), "        ");
    EXPECT_EQ(DTOC(Date(), true), "          ");
    EXPECT_EQ(DTOS(d), "20160201");
    EXPECT_EQ(DTOS(Date()), "        ");
    EXPECT_EQ(CMONTH(d), "februari");
    EXPECT_EQ(CMONTH(Date()), "");
    EXPECT_EQ(CDOW(Date()), "");
    const char* months[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                            "juli",    "augustus", "september", "oktober", "november", "december"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(DutchMonthName(m), months[m - 1]) << m;
    EXPECT_EQ(DutchMonthName(0), "");
    EXPECT_EQ(DutchMonthName(13), "");
}

// Day and month may have one or two digits, the year two or four, parted by a dash, slash or dot;
// blanks around the text are ignored. Without a pivot year, 49 is read as 2049 and 50 as 1950.
// Anything else, a year in front included, gives the empty date.
TEST(Date, Ctod) {
    const struct {
        const char* text;
        int y, m, d;  // 0 for the empty date
    } cases[] = {
        {"01-01-1900", 1900, 1, 1}, {"01-01-2016", 2016, 1, 1}, {"1-2-2016", 2016, 2, 1},
        {"01/02/16", 2016, 2, 1},   {"01.02.49", 2049, 2, 1},   {"01-02-50", 1950, 2, 1},
        {"31-12-99", 1999, 12, 31}, {" 01-02-2016 ", 2016, 2, 1}, {"29-02-2024", 2024, 2, 29},
        {"29-02-2023", 0, 0, 0},    {"31-02-2016", 0, 0, 0},    {"", 0, 0, 0},
        {"          ", 0, 0, 0},    {"  -  -    ", 0, 0, 0},    {"01-02-016", 0, 0, 0},
        {"01-02", 0, 0, 0},         {"x1-02-2016", 0, 0, 0},    {"001-02-2016", 0, 0, 0},
        {"01-02-20161", 0, 0, 0},   {"01-02-2016x", 0, 0, 0},   {"01 02 2016", 0, 0, 0},
        {"00-01-2016", 0, 0, 0},    {"2016-02-01", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Year 0 in the table marks a text that must give the empty date.
        const Date want = c.y == 0 ? Date() : Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(CTOD(c.text), want) << "CTOD(\"" << c.text << "\")";
    }
}

// A two-digit year is read in the hundred years around today's year: in 2026 from 1946 to 2045.
TEST(Date, TwoDigitYearsAroundToday) {
    const struct {
        const char* text;
        // The window runs from 80 years before the pivot to 19 after it. For 2099 that is 2019 to
        // 2118, so 18 becomes 2118 and 19 becomes 2019. A year of four digits ignores the pivot.
        int pivot;
        int year;
    } cases[] = {
        {"01-02-45", 2026, 2045}, {"01-02-46", 2026, 1946}, {"01-02-26", 2026, 2026},
        {"01-02-00", 2026, 2000}, {"01-02-99", 2026, 1999}, {"01-02-79", 2099, 2079},
        {"01-02-80", 2099, 2080}, {"01-02-18", 2099, 2118}, {"01-02-19", 2099, 2019},
        {"01-02-2016", 2026, 2016},
    };
    for (const auto& c : cases) EXPECT_EQ(CTOD(c.text, c.pivot), Date::fromYmd(c.year, 2, 1)) << c.text << " in " << c.pivot;
}

TEST(Date, Stod) {
    EXPECT_EQ(STOD("20231231"), Date::fromYmd(2023, 12, 31));
    EXPECT_TRUE(STOD("2023123").empty());
    EXPECT_TRUE(STOD("        ").empty());
    EXPECT_TRUE(STOD("20230230").empty());
    // Eight characters long, so the length alone doesn't turn it down: all of them have to be
    // digits.
    EXPECT_TRUE(STOD("2023-1-1").empty());
    EXPECT_TRUE(STOD("").empty());
}

TEST(Date, Bounds) {
    const Date d = Date::fromYmd(2024, 2, 14);
    EXPECT_EQ(BOY(d), Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(EOY(d), Date::fromYmd(2024, 12, 31));
    EXPECT_EQ(BOM(d), Date::fromYmd(2024, 2, 1));
    EXPECT_EQ(EOM(d), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(EOM(Date::fromYmd(2023, 2, 3)), Date::fromYmd(2023, 2, 28));
    // December is the month whose next month lies in another year.
    EXPECT_EQ(EOM(Date::fromYmd(2023, 12, 3)), Date::fromYmd(2023, 12, 31));
    EXPECT_TRUE(BOY(Date()).empty());
    EXPECT_TRUE(EOY(Date()).empty());
    EXPECT_TRUE(BOM(Date()).empty());
    EXPECT_TRUE(EOM(Date()).empty());
}

// Ages and spans in whole years: complete on the anniversary, a 29 February one on 1 March in
// a year without it; 18 years back is not 6,570 days back.
TEST(Date, CompletedYearsAndYearsLater) {
    const auto d = [](int y, int m, int dd) { return Date::fromYmd(y, m, dd); };
    const struct {
        // When the second date is before the first, or either is empty, the result is 0 and not
        // negative.
        Date from, on;
        int years;
    } spans[] = {
        {d(2009, 1, 1), d(2026, 1, 1), 17},   {d(2009, 1, 2), d(2026, 1, 1), 16},
        {d(2008, 12, 31), d(2026, 1, 1), 17}, {d(2000, 2, 29), d(2001, 2, 28), 0},
        {d(2000, 2, 29), d(2001, 3, 1), 1},   {d(2000, 2, 29), d(2004, 2, 29), 4},
        {d(2026, 3, 16), d(2026, 3, 16), 0},  {d(2026, 3, 17), d(2026, 3, 16), 0},
        {Date(), d(2026, 3, 16), 0},          {d(2001, 2, 28), Date(), 0},
    };
    for (const auto& c : spans) EXPECT_EQ(completedYears(c.from, c.on), c.years) << DTOC(c.from, true) << " " << DTOC(c.on, true);

    EXPECT_EQ(addYears(d(2025, 6, 1), -18), d(2007, 6, 1));
    // 6570 is 18 * 365. The five leap days between 2007 and 2025 make the real span 6575 days, so
    // counting days would land on 6 June 2007.
    EXPECT_NE(addYears(d(2025, 6, 1), -18), d(2025, 6, 1) - 6570L);
    EXPECT_EQ(addYears(d(2000, 2, 29), 1), d(2001, 3, 1));
    EXPECT_EQ(addYears(d(2000, 2, 29), 4), d(2004, 2, 29));
    EXPECT_EQ(addYears(d(2026, 1, 1), -17), d(2009, 1, 1));
    EXPECT_TRUE(addYears(Date(), 3).empty());
    // The year would be 10000, which is out of range, so the result is empty.
    EXPECT_TRUE(addYears(d(9999, 1, 1), 1).empty());
}

// The steps share one clock, and each starts from the moment the step before it left.
TEST(Clock, FixedClockCanBeSetAndAdvanced) {
    FixedClock clock;
    EXPECT_EQ(clock.today(), Date::fromYmd(2026, 12, 16));
    EXPECT_EQ(clock.time(), "10:00:00");
    clock.set(Date::fromYmd(2023, 12, 31), 23 * 3600 + 59 * 60 + 58);
    EXPECT_EQ(clock.time(), "23:59:58");
    clock.advance(2);
    EXPECT_EQ(clock.today(), Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(clock.time(), "00:00:00");
    clock.advance(-1);
    EXPECT_EQ(clock.today(), Date::fromYmd(2023, 12, 31));
    EXPECT_EQ(clock.time(), "23:59:59");
    // From 23:59:59, the 61 seconds pass midnight once more and leave 60, so the day moves on by
    // four and not three.
    clock.advance(3 * 86400 + 61);
    EXPECT_EQ(clock.today(), Date::fromYmd(2024, 1, 4));
    EXPECT_EQ(clock.time(), "00:01:00");
    EXPECT_EQ(clock.time().substr(0, 5), "00:01");
}

// A clock on which midnight passes after its `reads`-th read of the day or the time.
class MidnightClock final : public Clock {
public:
    // With 0 even the first read falls after midnight.
    explicit MidnightClock(int reads) : reads_(reads) {}
    // Day and seconds draw on the same counter, so the order in which a caller reads them decides
    // which side of midnight each one shows. The milliseconds don't count as a read.
    Date today() const override { return passed() ? Date::fromYmd(2026, 12, 29) : Date::fromYmd(2026, 12, 28); }
    int secondsSinceMidnight() const override { return passed() ? 2 : 86399; }
    std::int64_t milliseconds() const override { return 0; }

private:
    // Asking moves the count on, so call this exactly once per read. With reads_ at 1 the first
    // read gives 1 > 1, still before midnight, and the second 2 > 1, after it.
    bool passed() const { return ++read_ > reads_; }
    int reads_;
    // Mutable because the reads are const in Clock yet have to be counted.
    mutable int read_ = 0;
};

// The day read before midnight and the time after it gave a moment a day early
// (2026-12-28 00:00:02); one moment is of one side of midnight.
TEST(Clock, AMomentIsNeverTheDayBeforeMidnightWithATimeAfterIt) {
    // Midnight is put before the first read and after each of the first four, so it falls between
    // whichever reads now() makes there. Each round needs a new clock, as the count is not set
    // back.
    for (int reads = 0; reads <= 4; ++reads) {
        SCOPED_TRACE(reads);
        const MidnightClock clock(reads);
        const Clock::Moment now = clock.now();
        // Either side of midnight will do; only a mix fails. Reading the day once and then the
        // time would, with reads at 1, give 28 December with 2 seconds.
        const bool before = now.day == Date::fromYmd(2026, 12, 28) && now.seconds == 86399;
        const bool after = now.day == Date::fromYmd(2026, 12, 29) && now.seconds == 2;
        EXPECT_TRUE(before || after) << DTOS(now.day) << " " << now.seconds;
    }
}

// The real time differs in every run, so only ranges and the length of HH:MM:SS can be checked.
TEST(Clock, SystemClockGivesARealDay) {
    const SystemClock clock;
    EXPECT_FALSE(clock.today().empty());
    const int s = clock.secondsSinceMidnight();
    EXPECT_GE(s, 0);
    EXPECT_LT(s, 86400 + 1);  // a leap second may show as 60
    EXPECT_EQ(clock.time().size(), 8u);
}
