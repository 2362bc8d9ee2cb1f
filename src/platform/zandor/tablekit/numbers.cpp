/*
 * Turns counter values into fixed-width base-94 text and back, and draws the next entry number
 * from CATCODE. The counter is split over two records, so drawing a number joins the halves, adds
 * one and writes both back before a single commit. A number is handed out only when every step
 * succeeded.
 */
#include "platform/zandor/tablekit/numbers.hpp"

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

// Digits are filled from the right, and whatever does not fit in `width` drops out: 95 in width 3
// gives digits 0, 1, 1.
std::string numberDigits(std::uint64_t value, int width) {
    std::string digits(static_cast<std::size_t>(width), kNumberZero);
    for (int i = width - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>(kNumberZero + value % kNumberRadix);
        value /= kNumberRadix;
    }
    return digits;
}

std::uint64_t numberValue(const std::string& digits) {
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = static_cast<unsigned char>(c) - kNumberZero;
        value = value * kNumberRadix + static_cast<std::uint64_t>(d >= 0 && d < kNumberRadix ? d : 0);
    }
    return value;
}

std::string INVOERNUMMERCAT(App& app, int /*nSoort*/) {
    WorkArea& code = app.db.area(kCatCodeTable);
    if (!code.used() || code.lastRec() < 2) return {};
    const std::uint32_t back = code.recNo();

    constexpr std::uint64_t kLowRange = kNumberRadix * kNumberRadix * kNumberRadix;
    if (!code.goTo(1).ok()) return {};
    const std::string low = code.text("NUMMER");
    if (!code.goTo(2).ok()) return {};
    const std::string high = code.text("NUMMER");
    // With record 2 at 1 and record 1 at 2, this is 1 * 830584 + 2 + 1 = 830587.
    const std::uint64_t next = numberValue(high) * kLowRange + numberValue(low) + 1;

    // Record 2 first: should the write of record 1 fail, the counter is only ever too high.
    Status s = code.putText("NUMMER", numberDigits(next / kLowRange, 3));
    if (s.ok()) s = code.goTo(1);
    if (s.ok()) s = code.putText("NUMMER", numberDigits(next % kLowRange, 3));
    if (s.ok()) s = code.commit();
    code.goToOrEnd(back);  // the number is taken or not either way; s tells
    // The fourth digit is the lowest one of record 2: 830587 gives digits 1, 0, 0, 3.
    return s.ok() ? numberDigits(next, 4) : std::string();
}

}  // namespace zandor
