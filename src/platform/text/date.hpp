#pragma once
// Dates: a day number, or the empty date. Shown as dd-mm-yy, 8 wide (dd-mm-yyyy where a screen
// switches the century display on), stored in DBF as yyyymmdd.
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zandor {

class Date {
public:
    Date() = default;  // the empty date
    // An invalid day, month or year gives the empty date.
    static Date fromYmd(int year, int month, int day);
    bool empty() const { return serial_ == 0; }
    int year() const;   // 0 for the empty date
    int month() const;
    int day() const;
    int dow() const;    // 1 = Sunday ... 7 = Saturday, 0 for the empty date
    // Days since 1-1-0001 plus one; 0 is the empty date.
    std::int64_t serial() const { return serial_; }
    static Date fromSerial(std::int64_t serial);

    Date operator+(long days) const;  // the empty date stays empty
    Date operator-(long days) const;
    long operator-(const Date& other) const;  // days between; 0 when either is empty
    auto operator<=>(const Date&) const = default;

private:
    std::int64_t serial_ = 0;
};

// "dd-mm-yy", or "dd-mm-yyyy" with the century display on; the empty date gives blanks of
// that width.
std::string DTOC(const Date& d, bool century = false);
// Reads "dd-mm-yyyy", "dd-mm-yy", "d-m-yyyy", with "-", "/" or "." between; anything else,
// or an impossible date, is the empty date. A two-digit year is read in the hundred years
// around `pivotYear` (today's year): from 80 years before it to 19 after (in 2026: 1946 to
// 2045); without a pivot year, years below 50 are 20yy and the others 19yy.
Date CTOD(std::string_view text, int pivotYear = 0);
// The year in the hundred years around `pivotYear` (as CTOD) whose last two digits are `yy`.
int yearAround(int yy, int pivotYear);
std::string DTOS(const Date& d);  // "yyyymmdd", eight blanks for the empty date
Date STOD(std::string_view yyyymmdd);
inline int Year(const Date& d) { return d.year(); }
inline int Month(const Date& d) { return d.month(); }
inline int Day(const Date& d) { return d.day(); }
inline int DOW(const Date& d) { return d.dow(); }
std::string CDOW(const Date& d);    // Dutch day name, "maandag"
std::string CMONTH(const Date& d);  // Dutch month name, "januari"
std::string DutchMonthName(int month);
Date BOY(const Date& d);  // first day of the year
Date EOY(const Date& d);  // last day of the year
Date BOM(const Date& d);  // first day of the month
Date EOM(const Date& d);  // last day of the month

// The same day `years` years later (earlier when negative); 29 February gives 1 March in a
// year without it. The empty date, or a year out of range, gives the empty date.
Date addYears(const Date& d, int years);
// The whole years from `from` to `on`: an age on a day, the years of a span. A year is complete
// on its anniversary; one that began on 29 February is complete on 1 March in a year without
// that day. 0 when either date is empty or `on` lies before `from`.
int completedYears(const Date& from, const Date& on);

// "Today" and the time of day. The program asks the App's clock, never the system clock
// directly, so tests can set both.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
    virtual int secondsSinceMidnight() const = 0;
    // Milliseconds from some fixed moment, never going back (not even at midnight): the time
    // between two moments of a run.
    virtual std::int64_t milliseconds() const = 0;
    std::string time() const;  // "hh:mm:ss"

    // The day and the time of day of one moment: never the day before midnight with a time
    // after it, as two separate reads around midnight can give.
    struct Moment {
        Date day;
        int seconds = 0;
    };
    Moment now() const;
};

class SystemClock final : public Clock {
public:
    Date today() const override;
    int secondsSinceMidnight() const override;
    std::int64_t milliseconds() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(Date day = Date::fromYmd(2026, 12, 16), int seconds = 10 * 3600)
        : day_(day), seconds_(seconds) {}
    Date today() const override { return day_; }
    int secondsSinceMidnight() const override { return seconds_; }
    std::int64_t milliseconds() const override { return milliseconds_; }
    void set(Date day, int seconds = 10 * 3600) { day_ = day; seconds_ = seconds; }
    void advance(int seconds);
    // Only the milliseconds go on: a moment later within the same second.
    void advanceMilliseconds(std::int64_t ms) { milliseconds_ += ms; }

private:
    Date day_;
    int seconds_;
    std::int64_t milliseconds_ = 0;
};

}  // namespace zandor
