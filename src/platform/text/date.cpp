/*
 * Turns calendar dates into day numbers and back, reads and writes them as text, and supplies the
 * current date and time. A Date works on one serial number, in which 1-1-0001 is 1, so steps and
 * differences are plain integer arithmetic. Text and year-month-day input goes through
 * Date::fromYmd, which checks the calendar, and then Date::fromSerial, which checks the range;
 * what fails gives the empty date instead of an error. The clocks build on this: Clock::now and
 * Clock::time combine today() and secondsSinceMidnight(), SystemClock takes those from the local
 * time and FixedClock is moved by advance.
 */
#include "platform/text/date.hpp"

#include <array>
#include <chrono>
#include <ctime>

namespace zandor {

namespace {

// Days from 1-1-1970 in the proleptic Gregorian calendar (H. Hinnant's algorithms).
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // The year is taken to start on 1 March, so January and February belong to the year before.
    // That puts a leap day at the very end, where it shifts no other month.
    y -= m <= 2;
    // Integer division rounds towards zero; subtracting 399 first makes it round down for negative
    // years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Counts days from 1 March: (153 * n + 2) / 5 gives the days before the n-th month after
    // March, 31 for April and 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always have 146097 days, and 719468 is the number of days from 1 March of year 0
    // to 1-1-1970.
    return era * 146097 + doe - 719468;
}

struct Ymd {
    int year;
    int month;
    int day;
};

constexpr Ymd civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days so that dividing by 365 gives the right year. On the
    // last day of an era, 146096, this is (146096 - 100 + 4 - 1) / 365 = 399, where 146096 / 365
    // alone gives 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula in daysFromCivil: day 30 gives 152 / 153 = 0, still March,
    // and day 31 gives 157 / 153 = 1, April.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

constexpr std::int64_t kFirstDay = daysFromCivil(1, 1, 1);           // serial 1
// Upper end of the valid serials, 3652059; adding 1 makes the count include the first day.
constexpr std::int64_t kLastSerial = daysFromCivil(9999, 12, 31) - kFirstDay + 1;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, as it indexes the table; fromYmd tests the month before it calls this.
    return m == 2 && isLeap(y) ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

Ymd ymdOf(std::int64_t serial) { return civilFromDays(serial - 1 + kFirstDay); }

// Writes the last `width` decimal digits of n at p (leading zeros).
void putDigits(char* p, int n, int width) {
    // Fills from the right and drops higher digits, so 2024 in width 2 is written as "24". It adds
    // no closing null and expects n not to be negative.
    for (int i = width - 1; i >= 0; --i, n /= 10) p[i] = static_cast<char>('0' + n % 10);
}

// Reads 1 to `maxDigits` digits at `pos`; -1 when there are none.
int readNumber(std::string_view s, std::size_t& pos, std::size_t maxDigits, std::size_t& count) {
    int value = 0;
    count = 0;
    // Stops at maxDigits even if more digits follow, leaving pos on the next one. CTOD then finds
    // a digit where it wants a separator or the end, and refuses the text.
    while (pos < s.size() && count < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    return count == 0 ? -1 : value;
}

bool isDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

constexpr std::array<const char*, 7> kDayNames = {"zondag",   "maandag", "dinsdag", "woensdag",
                                                  "donderdag", "vrijdag", "zaterdag"};
constexpr std::array<const char*, 12> kMonthNames = {
    "januari", "februari", "maart",     "april",   "mei",      "juni",
    "juli",    "augustus", "september", "oktober", "november", "december"};

}  // namespace

Date Date::fromYmd(int year, int month, int day) {
    // The order matters: daysInMonth runs only once the month is known to be in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month)) {
        return {};
    }
    return fromSerial(daysFromCivil(year, month, day) - kFirstDay + 1);
}

Date Date::fromSerial(std::int64_t serial) {
    Date d;
    // An out-of-range serial leaves d as constructed, which is the empty date.
    if (serial >= 1 && serial <= kLastSerial) d.serial_ = serial;
    return d;
}

int Date::year() const { return empty() ? 0 : ymdOf(serial_).year; }
int Date::month() const { return empty() ? 0 : ymdOf(serial_).month; }
int Date::day() const { return empty() ? 0 : ymdOf(serial_).day; }

// Serial 1, 1-1-0001, was a Monday.
int Date::dow() const { return empty() ? 0 : static_cast<int>(serial_ % 7) + 1; }

// A step that leaves the years 1 to 9999 gives the empty date.
Date Date::operator+(long days) const {
    // Testing the size of the step first keeps the addition below from overflowing.
    if (empty() || days > kLastSerial || days < -kLastSerial) return {};
    return fromSerial(serial_ + days);
}

Date Date::operator-(long days) const {
    // The most negative long has no positive counterpart, so it must be refused before the sign is
    // turned. Large positive steps are caught by operator+.
    if (days < -kLastSerial) return {};
    return *this + (-days);
}

long Date::operator-(const Date& other) const {
    // An empty date on either side gives 0, the same as two equal dates; callers who need the
    // difference must test empty() themselves.
    if (empty() || other.empty()) return 0;
    return static_cast<long>(serial_ - other.serial_);
}

std::string DTOC(const Date& d, bool century) {
    // An empty date gives blanks of the full width, so columns stay aligned.
    std::string text(century ? 10 : 8, ' ');
    if (d.empty()) return text;
    const Ymd ymd = ymdOf(d.serial());
    putDigits(&text[0], ymd.day, 2);
    text[2] = '-';
    putDigits(&text[3], ymd.month, 2);
    text[5] = '-';
    putDigits(&text[6], ymd.year, century ? 4 : 2);
    return text;
}

int yearAround(int yy, int pivotYear) {
    if (pivotYear <= 0) return yy + (yy < 50 ? 2000 : 1900);
    const int first = pivotYear - 80;  // the earliest year read
    const int candidate = first - first % 100 + yy;
    // The two digits land in the 100 years that start at first. With pivot year 2024 first is
    // 1944: 44 gives 1944, while 43 gives 1943, which is too early and becomes 2043.
    return candidate < first ? candidate + 100 : candidate;
}

Date CTOD(std::string_view text, int pivotYear) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    const std::size_t to = text.find_last_not_of(' ');
    const std::string_view s = text.substr(from, to - from + 1);

    std::size_t pos = 0;
    std::size_t count = 0;
    const int day = readNumber(s, pos, 2, count);
    // Each separator is tested on its own, so "1-2/2024" is read too.
    if (day < 0 || pos >= s.size() || !isDateSeparator(s[pos])) return {};
    ++pos;
    const int month = readNumber(s, pos, 2, count);
    if (month < 0 || pos >= s.size() || !isDateSeparator(s[pos])) return {};
    ++pos;
    int year = readNumber(s, pos, 4, count);
    // Nothing may follow the year, and one or three digits are refused. count decides about the
    // century, not the value, so "0024" stays the year 24.
    if (year < 0 || pos != s.size() || (count != 2 && count != 4)) return {};
    if (count == 2) year = yearAround(year, pivotYear);
    return Date::fromYmd(year, month, day);
}

std::string DTOS(const Date& d) {
    std::string text(8, ' ');
    if (d.empty()) return text;
    const Ymd ymd = ymdOf(d.serial());
    putDigits(&text[0], ymd.year, 4);
    putDigits(&text[4], ymd.month, 2);
    putDigits(&text[6], ymd.day, 2);
    return text;
}

Date STOD(std::string_view yyyymmdd) {
    // Blanks are not trimmed here, unlike in CTOD: the text must be exactly eight digits, and the
    // eight blanks DTOS writes for an empty date read back as empty.
    if (yyyymmdd.size() != 8) return {};
    int parts[3] = {0, 0, 0};
    const int lengths[3] = {4, 2, 2};
    std::size_t pos = 0;
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i, ++pos) {
            const char c = yyyymmdd[pos];
            if (c < '0' || c > '9') return {};
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    return Date::fromYmd(parts[0], parts[1], parts[2]);
}

std::string CDOW(const Date& d) {
    return d.empty() ? std::string() : kDayNames[static_cast<std::size_t>(d.dow() - 1)];
}

// An empty date has month 0, which DutchMonthName answers with an empty text.
std::string CMONTH(const Date& d) { return DutchMonthName(d.month()); }

std::string DutchMonthName(int month) {
    if (month < 1 || month > 12) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

Date addYears(const Date& d, int years) {
    if (d.empty()) return {};
    const int y = d.year() + years;
    // 29 February moves to 1 March in a year without one; fromYmd would refuse the day and give an
    // empty date.
    if (d.month() == 2 && d.day() == 29 && !isLeap(y)) return Date::fromYmd(y, 3, 1);
    return Date::fromYmd(y, d.month(), d.day());
}

int completedYears(const Date& from, const Date& on) {
    if (from.empty() || on.empty() || on < from) return 0;
    int years = on.year() - from.year();
    const Date anniversary = addYears(from, years);
    // The difference in years is one too high until the anniversary is reached: from 29-2-2000 to
    // 28-2-2001 the anniversary is 1-3-2001, so the result is 0.
    if (anniversary.empty() || on < anniversary) --years;
    return years;
}

Date BOY(const Date& d) { return d.empty() ? Date() : Date::fromYmd(d.year(), 1, 1); }
Date EOY(const Date& d) { return d.empty() ? Date() : Date::fromYmd(d.year(), 12, 31); }
Date BOM(const Date& d) { return d.empty() ? Date() : Date::fromYmd(d.year(), d.month(), 1); }

Date EOM(const Date& d) {
    if (d.empty()) return {};
    return Date::fromYmd(d.year(), d.month(), daysInMonth(d.year(), d.month()));
}

Clock::Moment Clock::now() const {
    // Read before the date, so that a lower count afterwards shows the day changed in between and
    // the pair could mix two days.
    const int before = secondsSinceMidnight();
    Moment moment{today(), secondsSinceMidnight()};
    if (moment.seconds < before) moment = {today(), secondsSinceMidnight()};  // midnight passed between the reads
    return moment;
}

std::string Clock::time() const {
    int s = secondsSinceMidnight() % 86400;
    // The remainder of a negative number is negative in C++, so -1 becomes 86399 and shows as
    // 23:59:59.
    if (s < 0) s += 86400;
    std::string text = "00:00:00";
    putDigits(&text[0], s / 3600, 2);
    putDigits(&text[3], s / 60 % 60, 2);
    putDigits(&text[6], s % 60, 2);
    return text;
}

namespace {
std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes into the caller's struct, where localtime would return shared static
    // storage.
    localtime_r(&now, &local);
    return local;
}
}  // namespace

Date SystemClock::today() const {
    const std::tm t = localNow();
    // tm_year counts from 1900 and tm_mon from 0.
    return Date::fromYmd(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

int SystemClock::secondsSinceMidnight() const {
    const std::tm t = localNow();
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

std::int64_t SystemClock::milliseconds() const {
    // The steady clock does not jump when the system time is changed, but its starting point is
    // arbitrary, so only differences between two readings mean anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FixedClock::advance(int seconds) {
    // The elapsed time follows the signed step as well, so a negative advance also moves
    // milliseconds_ back.
    milliseconds_ += std::int64_t{seconds} * 1000;
    long total = static_cast<long>(seconds_) + seconds;
    long days = total / 86400;
    total %= 86400;
    // Borrows a day for a negative remainder: 10 seconds past midnight minus 20 leaves -10, which
    // becomes 86390 on the previous day.
    if (total < 0) {
        total += 86400;
        --days;
    }
    seconds_ = static_cast<int>(total);
    day_ = day_ + days;
}

}  // namespace zandor
