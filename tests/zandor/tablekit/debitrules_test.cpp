// The debit rules an exhibitor's save applies: identifier, and when a recurring mandate
// starts again at its first collection.
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {
namespace {

// The two dates differ on purpose: passing kToday as the signing date makes a changed mandate
// date, while the default kSigned leaves it unchanged.
const Date kToday = Date::fromYmd(2026, 12, 16);
const Date kSigned = Date::fromYmd(2024, 3, 1);

// The identifier is padded to 35 characters, the width the rules also return, so typed and stored
// values have the same form.
DebitData member(std::string kind, std::string account, std::string mandate, int count, Date signedOn = kSigned) {
    return {std::move(kind), signedOn, std::move(account), PadR(mandate, 35), count};
}

// Blanks on either side of the code are dropped before the day is added as yyyymmdd, and the
// result is padded to the full width.
TEST(DebitRules, DefaultMandateIsCodeWithoutBlanksAndTheDay) {
    EXPECT_EQ(defaultMandate("  124", kToday), PadR("124-20261216", 35));
    EXPECT_EQ(defaultMandate("124  ", kToday), PadR("124-20261216", 35));
}

// Here typed is what the user saves and stored what the record held before; the rules compare the
// two to decide whether the count survives.
struct SaveCase {
    const char* name;
    DebitData typed;
    DebitData stored;
    std::string mandate;  // expected identifier, trimmed
    int count;            // expected incaantal
};

TEST(DebitRules, SaveAdjustsIdentifierAndCount) {
    // An empty DebitData stands for an exhibitor without stored debit details.
    const DebitData nothing;
    const DebitData recurring = member("D", "NL91ABNA0417164300", "57-OWN", 4);
    // For "D" the count falls to 0 when the account, date or kind differs from what was stored.
    // Filling in a missing identifier does not reset it: the count stays 4. For "E" the same
    // filling in does reset it, from 2 to 0.
    const SaveCase cases[] = {
        {"unchanged recurring mandate keeps its count", recurring, recurring, "57-OWN", 4},
        {"changed account restarts", member("D", "NL02RABO0123456789", "57-OWN", 4), recurring, "57-OWN", 0},
        {"account compared without blanks", member("D", "NL91 ABNA 0417 1643 00", "57-OWN", 4), recurring, "57-OWN", 4},
        {"changed date restarts", member("D", "NL91ABNA0417164300", "57-OWN", 4, kToday), recurring, "57-OWN", 0},
        {"one-off turned recurring restarts", recurring, member("E", "NL91ABNA0417164300", "57-OWN", 1), "57-OWN", 0},
        {"nothing stored restarts", member("D", "NL91ABNA0417164300", "57-OWN", 3), nothing, "57-OWN", 0},
        {"kind N empties identifier and count", member("N", "NL91ABNA0417164300", "57-OWN", 4), recurring, "", 0},
        {"blank kind counts as N", member("", "NL91ABNA0417164300", "57-OWN", 4), recurring, "", 0},
        {"empty identifier with D gets the default", member("D", "NL91ABNA0417164300", "", 4), recurring,
         "57-20261216", 4},
        {"empty identifier with E gets the default and restarts", member("E", "NL91ABNA0417164300", "", 2),
         member("E", "NL91ABNA0417164300", "57-OWN", 2), "57-20261216", 0},
        {"one-off with identifier keeps its count", member("E", "NL91ABNA0417164300", "57-OWN", 1),
         member("E", "NL91ABNA0417164300", "57-OWN", 1), "57-OWN", 1},
    };
    for (const SaveCase& c : cases) {
        const DebitData saved = applyDebitRules(c.typed, c.stored, "   57", kToday);
        EXPECT_EQ(AllTrim(saved.mandaat), c.mandate) << c.name;
        // Even an identifier emptied by kind N keeps its 35 characters, as blanks.
        EXPECT_EQ(saved.mandaat.size(), 35u) << c.name;
        EXPECT_EQ(saved.incaantal, c.count) << c.name;
    }
}

TEST(DebitRules, WarningOnlyWhenDetailsChangeButIdentifierDoesNot) {
    const DebitData recurring = member("D", "NL91ABNA0417164300", "57-OWN", 4);
    const DebitData newAccount = member("D", "NL02RABO0123456789", "57-OWN", 4);
    EXPECT_TRUE(mandateNeedsNewIdentifier(newAccount, recurring));
    EXPECT_FALSE(mandateNeedsNewIdentifier(member("D", "NL02RABO0123456789", "57-NEW", 4), recurring));
    EXPECT_FALSE(mandateNeedsNewIdentifier(recurring, recurring));
    // With nothing stored the answer is true as well, although "57-X" differs from the empty
    // identifier.
    EXPECT_TRUE(mandateNeedsNewIdentifier(member("D", "NL91ABNA0417164300", "57-X", 0), DebitData{}));
    EXPECT_TRUE(mandateNeedsNewIdentifier(recurring, member("E", "NL91ABNA0417164300", "57-OWN", 1)));
    // A mandate typed as one-off gives no warning, even with another account under the same
    // identifier.
    EXPECT_FALSE(mandateNeedsNewIdentifier(member("E", "NL02RABO0123456789", "57-OWN", 1), recurring));
}

}  // namespace
}  // namespace zandor
