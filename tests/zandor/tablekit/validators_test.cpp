// The pure checks behind GoedBankNummer, BICCODE, GoedFokkersNummer and GoodMail.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {
namespace {

// One row of the bank table: the text as typed or as padded in its field, and the fault it must
// give.
struct BankCase {
    const char* account;
    // An empty optional means the account is accepted, so a row pins the exact reason for a
    // refusal and not just that there was one.
    std::optional<BankFault> fault;
};

TEST(BankNumber, IbansOfSeveralCountriesAndOldDutchNumbers) {
    // An IBAN passes when, with its first four characters moved to the end and its letters read as
    // A=10 to Z=35, the number leaves 1 modulo 97; NL91ABNA0417164300 does, and raising its last
    // digit breaks that. NL91-ABNA-0417 is too short as well, yet must report its characters. For
    // old numbers the 11-test weighs nine digits 9 down to 1: 417164300 gives 36+8+49+6+30+16+9 =
    // 154 = 14 x 11, while 417164301 gives 155 and fails.
    const BankCase cases[] = {
        {"", std::nullopt},                                    // empty passes silently
        {"                      ", std::nullopt},
        {"NL91ABNA0417164300", std::nullopt},
        {"nl91 abna 0417 1643 00", std::nullopt},              // as typed, blanks and small letters
        {"NL91ABNA0417164300    ", std::nullopt},              // padded to the field width
        {"DE89370400440532013000", std::nullopt},
        {"BE68539007547034", std::nullopt},
        {"GB29NWBK60161331926819", std::nullopt},
        {"FR1420041010050500013M02606", std::nullopt},         // a letter inside the account part
        {"NO9386011117947", std::nullopt},                     // the shortest IBANs
        {"NL91ABNA0417164301", BankFault::badCheckDigits},
        {"NL19ABNA0417164300", BankFault::badCheckDigits},
        {"DE89370400440532013001", BankFault::badCheckDigits},
        {"NL91ABNA041716430", BankFault::wrongLength},
        {"BE6853900754703400", BankFault::wrongLength},
        {"XX91ABNA0417164300", BankFault::unknownCountry},
        {"NL91-ABNA-0417", BankFault::badCharacters},
        {"NLAB", BankFault::badCharacters},
        {"417164300", std::nullopt},                           // 9 digits, 11-test right
        {"0417164300", std::nullopt},                          // the same with its leading zero
        {"417164301", BankFault::badOldNumber},
        {"1234567", std::nullopt},                             // Postbank number
        {"12", std::nullopt},
        {"0000000", BankFault::badOldNumber},
        {"12345678", BankFault::badOldNumber},                 // 8 digits was never a number
        {"12345678901", BankFault::badOldNumber},
    };
    for (const auto& c : cases) {
        // The quotes make blank or padded input visible when a row fails, and EXPECT lets the
        // remaining rows run.
        EXPECT_EQ(bankNumberFault(c.account), c.fault) << "account \"" << c.account << '"';
    }
}

TEST(BankNumber, BicFromTheDutchBankCode) {
    // The BIC follows from the four letters after the check digits, once blanks and small letters
    // are evened out. The RABO row does not pass the modulo 97 test and still expects its BIC, so
    // this lookup must not come to depend on bankNumberFault. No match gives an empty string, not
    // an error.
    const std::pair<const char*, const char*> cases[] = {
        {"NL91ABNA0417164300", "ABNANL2A"},
        {"nl91 abna 0417 1643 00", "ABNANL2A"},
        {"NL20INGB0001234567", "INGBNL2A"},
        {"NL02RABO0123456789", "RABONL2U"},
        {"NL12ZZZZ0123456789", ""},                            // unknown bank
        {"DE89370400440532013000", ""},                        // not Dutch
        {"417164300", ""},                                     // old number
        {"", ""},
    };
    for (const auto& [iban, bic] : cases) EXPECT_EQ(BICCODE(iban), bic) << iban;
}

// A row of the breeder number table; the same number can be judged under either kind, and a kind
// other than 1 or 2 is a fault in itself.
struct BreederCase {
    const char* number;
    int kind;
    std::optional<BreederFault> fault;
};

TEST(BankNumber, FormOfABic) {
    // Eight or eleven characters pass, the first six of them letters. Trailing blanks are dropped
    // but an inner blank is refused, and empty is false here, whereas bankNumberFault lets an
    // empty account through.
    const std::pair<const char*, bool> cases[] = {
        {"INGBNL2A", true},
        {"DEUTDEFF500", true},
        {"ingbnl2a", true},                                    // small letters as typed
        {"RABONL2U   ", true},                                 // padded to the field width
        {"ABNANL2A000", true},
        {"INGB", false},
        {"ING BNL2A", false},
        {"1NGBNL2A", false},
        {"INGBN12A", false},                                   // a digit in the country
        {"INGBNL2A5", false},                                  // nine characters
        {"INGBNL2A50", false},
        {"DEUTDEFF5-0", false},
        {"", false},
    };
    for (const auto& [bic, right] : cases) EXPECT_EQ(bicFormRight(bic), right) << "BIC \"" << bic << '"';
}

TEST(BreederNumber, ClubPartDashMemberNumber) {
    // The dash decides how the text is split: without one the whole text is the member number, so
    // 12345 passes and A121234 fails on its member part, not its club part. A second dash counts
    // as a bad character. BTL is accepted in either case and inside a longer text, as in xbtl-99.
    const BreederCase cases[] = {
        {"", 1, std::nullopt},
        {"         ", 2, std::nullopt},
        {"A12-1234", 1, std::nullopt},
        {"N07-45678", 2, std::nullopt},
        {"151-12345", 1, std::nullopt},
        {"a12-1234 ", 1, std::nullopt},
        {"A12-123", 1, std::nullopt},       // short, the form warns but the number is valid
        {"12345", 1, std::nullopt},         // member number alone
        {"BTL", 1, std::nullopt},           // foreign exhibitor
        {"xbtl-99", 2, std::nullopt},
        {"Verwijder", 1, BreederFault::removed},
        {"VERWIJDER", 2, BreederFault::removed},
        {"A12-123456", 1, BreederFault::badMemberNumber},
        {"A12-", 1, BreederFault::badMemberNumber},
        {"A12-12A4", 1, BreederFault::badMemberNumber},
        {"A121234", 1, BreederFault::badMemberNumber},
        {"A123-1234", 1, BreederFault::badClubPart},
        {"-1234", 1, BreederFault::badClubPart},
        {"A1-2-34", 1, BreederFault::badCharacters},
        {"A12 1234", 1, BreederFault::badCharacters},
        {"A12-1234", 3, BreederFault::unknownKind},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(breederNumberFault(c.number, c.kind), c.fault)
            << "number \"" << c.number << "\" kind " << c.kind;
        // Ties the message to the fault: a new BreederFault without a text of its own would fail
        // here.
        EXPECT_EQ(GOEDFOKKERSNUMMERZM(c.number, c.kind).empty(), !c.fault.has_value()) << c.number;
    }
    // The loop only checks whether a message is there; this checks that the one for kind 2
    // contains NBS.
    EXPECT_NE(GOEDFOKKERSNUMMERZM("A12-123456", 2).find("NBS"), std::string::npos);
}

struct MailCase {
    const char* address;
    std::optional<MailFault> fault;
};

TEST(MailAddress, AcceptableAddressesAndTheirFaults) {
    // More than one @ gives the same fault as none. An underscore is fine before the @ but after
    // it gives badDomain, not badCharacters. The last label needs at least two letters, so .n and
    // .12 give badTopLevel, while a closing dot is already a badDomain.
    const MailCase cases[] = {
        {"", std::nullopt},
        {"                                        ", std::nullopt},  // a blank form field
        {"jan@voorbeeld.nl", std::nullopt},
        {"jan.de.vries+show@post.voorbeeld.com   ", std::nullopt},
        {"J_O'Brien@mail-server.co.uk", std::nullopt},
        {"janvoorbeeld.nl", MailFault::noAt},
        {"jan@@voorbeeld.nl", MailFault::noAt},
        {"jan@show@voorbeeld.nl", MailFault::noAt},
        {"@voorbeeld.nl", MailFault::emptyLocalPart},
        {"jan de vries@voorbeeld.nl", MailFault::badCharacters},
        {"jan(x)@voorbeeld.nl", MailFault::badCharacters},
        {".jan@voorbeeld.nl", MailFault::badLocalPart},
        {"jan..piet@voorbeeld.nl", MailFault::badLocalPart},
        {"jan@voorbeeld", MailFault::badDomain},
        {"jan@voorbeeld..nl", MailFault::badDomain},
        {"jan@-voorbeeld.nl", MailFault::badDomain},
        {"jan@voorbeeld.nl.", MailFault::badDomain},
        {"jan@voor_beeld.nl", MailFault::badDomain},
        {"jan@voorbeeld.n", MailFault::badTopLevel},
        {"jan@voorbeeld.12", MailFault::badTopLevel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mailFault(c.address), c.fault) << "address \"" << c.address << '"';
        // The yes-or-no form must agree with mailFault on each row, a blank address counting as
        // good.
        EXPECT_EQ(GOODMAILNOMESSAGE(c.address), !c.fault.has_value()) << c.address;
    }
}

}  // namespace
}  // namespace zandor
