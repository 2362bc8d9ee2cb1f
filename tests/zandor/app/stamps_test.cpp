/*
 * Checks the short text codes for dates and times: two characters each, joined date first into a
 * stamp of four. Comparing codes as strings must give the order in time, and decoding must give
 * back the date and the time to the minute.
 */
#include <gtest/gtest.h>

#include "platform/zandor/app/stamps.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

TEST(Stamps, DateCodesSortInDateOrder) {
    // Keep these ascending: only neighbours are compared, which is enough to prove the order of
    // the whole row.
    const Date days[] = {Date::fromYmd(2000, 1, 1),   Date::fromYmd(2000, 1, 2),  Date::fromYmd(2000, 3, 31),
                         Date::fromYmd(2000, 4, 1),   Date::fromYmd(2023, 12, 31), Date::fromYmd(2024, 1, 1),
                         Date::fromYmd(2026, 12, 16), Date::fromYmd(2054, 10, 5),  Date::fromYmd(2109, 6, 30)};
    for (std::size_t i = 0; i + 1 < std::size(days); ++i) {
        SCOPED_TRACE(DTOC(days[i]) + " < " + DTOC(days[i + 1]));
        EXPECT_LT(DATUMTOCODE(days[i]), DATUMTOCODE(days[i + 1]));
    }
    for (const Date& d : days) {
        SCOPED_TRACE(DTOC(d));
        EXPECT_EQ(DATUMTOCODE(d).size(), 2u);
        EXPECT_EQ(CODETODATUM(DATUMTOCODE(d)), d);
    }
}

TEST(Stamps, TimeCodesRoundTripAndSort) {
    const int seconds[] = {0, 59, 60, 9 * 3600 + 5 * 60, 12 * 3600, 23 * 3600 + 59 * 60 + 59};
    const char* shown[] = {"00:00", "00:00", "00:01", "09:05", "12:00", "23:59"};
    for (std::size_t i = 0; i < std::size(seconds); ++i) {
        SCOPED_TRACE(shown[i]);
        // CODETOTIJD takes the whole stamp, so a date code has to precede the time code.
        std::string stamp = DATUMTOCODE(Date::fromYmd(2026, 5, 1)) + TIJDTOCODE(seconds[i]);
        EXPECT_EQ(CODETOTIJD(stamp), shown[i]);
        if (i > 0) {
            // Not strictly less: 0 and 59 seconds both show as 00:00 and may share a code.
            EXPECT_LE(TIJDTOCODE(seconds[i - 1]), TIJDTOCODE(seconds[i]));
        }
    }
}

TEST(Stamps, NeverStampedIsNoRealStampAndShowsBlank) {
    coretest::Workstation w(coretest::scratchFolder("stamps"));
    std::string stamp = STAMP(w.app);
    EXPECT_EQ(stamp.size(), 4u);
    EXPECT_NE(stamp, kNeverStamped);
    EXPECT_EQ(STAMPTEKST(stamp), "16-12-2026 10:30");
    // The lowest possible stamp still lies above four CHR(1).
    EXPECT_GT(DATUMTOCODE(Date()) + TIJDTOCODE(0), kNeverStamped);
    EXPECT_TRUE(CODETODATUM(kNeverStamped).empty());
    // Sixteen blanks match the width of "16-12-2026 10:30", and the five below that of "10:30", so
    // columns stay aligned.
    EXPECT_EQ(STAMPTEKST(kNeverStamped), std::string(16, ' '));
    EXPECT_EQ(CODETOTIJD("    "), "     ");
}

}  // namespace
}  // namespace zandor
