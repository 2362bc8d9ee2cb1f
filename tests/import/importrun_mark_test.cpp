// Ring and ear marks as the import stores them.
#include <gtest/gtest.h>

#include "import/importsteps.hpp"

namespace zandor::testing {
namespace {

struct MarkCase {
    const char* delivered;
    const char* stored;
};

class ImportMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ImportMark, IsNormalised) { EXPECT_EQ(ImpAoMerk(GetParam().delivered), GetParam().stored); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportMark,
    ::testing::Values(
        // six characters: the dash after the third, nothing cleaned
        MarkCase{"4kl123", "4KL-123"}, MarkCase{"4kl1.3", "4KL-1.3"}, MarkCase{"  4kl1/3 ", "4KL-1/3"},
        // seven: the same, then cleaned
        MarkCase{"4kl 123", "4KL-123"}, MarkCase{"4kl1.34", "4KL-134"},
        // a digit, a blank and two letters: the dash after the fourth, the blank kept
        MarkCase{"4 kl12", "4 KL-12"},
        // any other length with a digit and two letters
        MarkCase{"4kl12345", "4KL-12345"}, MarkCase{"4kl", "4KL-"}, MarkCase{"4k\x82l123", "4K-L123"},
        // a dash already: only cleaned, never a second dash
        MarkCase{"4k - l12", "4K-L12"}, MarkCase{"4kl-123", "4KL-123"}, MarkCase{"ab-1 2.3", "AB-123"},
        // no rule: trimmed and in capitals
        MarkCase{"12345", "12345"}, MarkCase{"ab123", "AB123"}, MarkCase{"4k", "4K"}, MarkCase{"12AB34", "12AB34"},
        MarkCase{" x4kl12 ", "X4KL12"}, MarkCase{"", ""}, MarkCase{"     ", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace zandor::testing
