// The pure checks of validators.hpp: nothing here touches the screen or the tables.
#include "platform/zandor/tablekit/validators.hpp"

#include <array>
#include <cctype>

#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

// Written out instead of isalpha, whose answer depends on the locale and which is undefined for
// negative char values. Accented letters do not count.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// An empty text is not a number. breederNumberFault relies on that to refuse "A12-", where nothing
// follows the dash.
bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isAsciiDigit(c)) return false;
    return !s.empty();
}

// Lengths of the IBANs of the countries that use them (the IBAN registry).
struct IbanCountry {
    // Two capitals; the comparison is exact, so the text looked up must be in capitals as well.
    const char* code;
    // The full length, with country letters and check digits counted.
    int length;
};
// The size must match the number of rows. One too large leaves entries with a null code, which
// ibanLength cannot compare. The rows are not fully sorted ("GF" is last), so the search may not
// assume an order.
constexpr std::array<IbanCountry, 88> kIbanCountries{{
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16},
    {"BG", 22}, {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22},
    {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20},
    {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22},
    {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HR", 21}, {"HU", 28},
    {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30},
    {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21},
    {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20}, {"MR", 27},
    {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33},
    {"SA", 24}, {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27},
    {"SO", 23}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29},
    {"VA", 22}, {"VG", 24}, {"XK", 20}, {"GF", 27},
}};

// 0 means that the country is not in the table; no row has that length.
int ibanLength(std::string_view country) {
    for (const auto& c : kIbanCountries)
        if (country == c.code) return c.length;
    return 0;
}

// The IBAN check: the first four characters moved to the end, letters as 10..35, the whole
// as one number modulo 97 must be 1.
bool ibanCheckDigitsRight(std::string_view iban) {
    std::string moved = std::string(iban.substr(4)) + std::string(iban.substr(0, 4));
    // The whole number is far too long for an integer type, so just the remainder is carried
    // along. It stays below 97, so the next step cannot overflow.
    int rest = 0;
    for (char c : moved) {
        int value = isAsciiDigit(c) ? c - '0' : c - 'A' + 10;
        // A letter stands for two digits and moves the number up by 100, a digit by 10. For a text
        // that begins "ABN": A gives 10, B gives 1011 % 97 = 41, N gives 4123 % 97 = 49.
        rest = value >= 10 ? (rest * 100 + value) % 97 : (rest * 10 + value) % 97;
    }
    return rest == 1;
}

// The 11-test of the old Dutch bank accounts: the ten digits (left-padded with zeros)
// weighted 10 down to 1 add up to a multiple of 11.
bool passesElevenTest(std::string_view digits) {
    // Needs at most ten digits, since the unsigned subtraction would wrap for more; the caller
    // passes nine or ten. The zero put in front adds nothing to the sum.
    std::string ten = std::string(10 - digits.size(), '0') + std::string(digits);
    int sum = 0;
    // For 123456789 the sum is 9 + 16 + 21 + 24 + 25 + 24 + 21 + 16 + 9 = 165 = 15 * 11, so it
    // passes.
    for (int i = 0; i < 10; ++i) sum += (ten[i] - '0') * (10 - i);
    return sum % 11 == 0;
}

// The Dutch banks by the bank code of their IBAN (positions 5-8).
constexpr std::array<const char*, 18> aBicId{
    "ABNA", "ASNB", "BICK", "BUNQ", "DEUT", "FVLB", "HAND", "INGB", "KNAB",
    "NNBA", "NWAB", "RABO", "RBRB", "SNSB", "TRIO", "ZWLB", "ADYB", "ARSN",
};
// Runs parallel to aBicId: the entry at an index is the BIC of the bank code at that same index.
// Add, move or remove in both arrays together.
constexpr std::array<const char*, 18> aBic{
    "ABNANL2A", "ASNBNL21", "BICKNL2A", "BUNQNL2A", "DEUTNL2A", "FVLBNL22", "HANDNL2A",
    "INGBNL2A", "KNABNL2H", "NNBANL2G", "NWABNL2G", "RABONL2U", "RBRBNL21", "SNSBNL2A",
    "TRIONL2U", "ZWLBNL21", "ADYBNL2A", "ARSNNL21",
};

}  // namespace

// ---- Bank accounts ----------------------------------------------------------------------

std::string bankNumberCompact(std::string_view account) {
    std::string out;
    // Just the space is dropped. Dots, dashes and tabs stay in and are later refused as bad
    // characters.
    for (char c : account)
        if (c != ' ') out += UpperChar(c);
    return out;
}

// Works on the compact form and goes from coarse to fine, so the user gets the first fault that
// explains the rest. Digits alone mean an old number; anything with a letter must be an IBAN.
std::optional<BankFault> bankNumberFault(std::string_view account) {
    const std::string compact = bankNumberCompact(account);
    if (compact.empty()) return std::nullopt;
    for (char c : compact)
        if (!isAsciiLetter(c) && !isAsciiDigit(c)) return BankFault::badCharacters;

    if (allDigits(compact)) {
        // Eight digits fit neither kind: giro numbers end at seven and bank numbers start at nine.
        if (compact.size() > 10 || compact.size() == 8) return BankFault::badOldNumber;
        // Zeros must be refused here, because their sum of 0 would pass the 11-test.
        if (compact.find_first_not_of('0') == std::string::npos) return BankFault::badOldNumber;
        if (compact.size() <= 7) return std::nullopt;  // Postbank (giro) number
        return passesElevenTest(compact) ? std::nullopt : std::optional(BankFault::badOldNumber);
    }

    // The length test comes first: it guards the four index accesses and the substr calls in
    // ibanCheckDigitsRight. "12A345" ends here, as it does not start with two letters and two
    // digits.
    if (compact.size() < 5 || !isAsciiLetter(compact[0]) || !isAsciiLetter(compact[1]) ||
        !isAsciiDigit(compact[2]) || !isAsciiDigit(compact[3]))
        return BankFault::badCharacters;
    const int length = ibanLength(compact.substr(0, 2));
    if (length == 0) return BankFault::unknownCountry;
    // Tested before the check digits, so a forgotten character is reported as a wrong length and
    // not as a wrong check.
    if (static_cast<int>(compact.size()) != length) return BankFault::wrongLength;
    if (!ibanCheckDigitsRight(compact)) return BankFault::badCheckDigits;
    return std::nullopt;
}

std::string bankFaultText(BankFault fault) {
    switch (fault) {
        case BankFault::badCharacters: return "Het banknummer bevat ongeldige tekens!";
        case BankFault::unknownCountry: return "Onbekende landcode in het IBAN-nummer!";
        case BankFault::wrongLength: return "Het IBAN-nummer heeft niet de juiste lengte!";
        case BankFault::badCheckDigits: return "Het IBAN-nummer is onjuist (controlegetal klopt niet)!";
        case BankFault::badOldNumber: return "Het banknummer is onjuist (11-proef)!";
    }
    // Reached just for a value outside the enum. There is no default in the switch, so a compiler
    // can warn when a new fault has no text.
    return {};
}

std::string BICCODE(std::string_view iban) {
    const std::string compact = bankNumberCompact(iban);
    // Looks at the length and country alone; the check digits are not judged here. The 18 is the
    // length of "NL" in kIbanCountries and also guarantees that the bank code can be cut out.
    if (compact.size() != 18 || compact.compare(0, 2, "NL") != 0) return {};
    const std::string bank = compact.substr(4, 4);
    for (std::size_t i = 0; i < aBicId.size(); ++i)
        if (bank == aBicId[i]) return aBic[i];
    return {};
}

bool bicFormRight(std::string_view bic) {
    const std::string b = AllTrim(bic);
    if (b.size() != 8 && b.size() != 11) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const bool letter = isAsciiLetter(b[i]);
        // The first six characters must be letters, the others letters or digits. In "INGBNL2A"
        // that is INGBNL and then 2A. A blank in the middle is refused, as AllTrim takes off just
        // the outer ones.
        if (i < 6 ? !letter : !letter && !isAsciiDigit(b[i])) return false;
    }
    return true;
}

std::string bicFaultText() {
    return "De BIC is onjuist: 8 of 11 tekens, 4 letters van de bank, 2 letters van het land, "
           "2 letters of cijfers van de plaats en eventueel 3 letters of cijfers van het filiaal "
           "(bijvoorbeeld INGBNL2A)!";
}

// ---- Breeder numbers --------------------------------------------------------------------

std::optional<BreederFault> breederNumberFault(std::string_view number, int kind) {
    // Comes before the test for blank, so a wrong kind is reported even without a number.
    if (kind != 1 && kind != 2) return BreederFault::unknownKind;
    const std::string trimmed = AllTrim(number);
    if (trimmed.empty()) return std::nullopt;
    const std::string upper = Upper(trimmed);
    // Must precede the character check: a foreign number may then hold blanks or slashes. "BTL"
    // counts anywhere in the text and in either case.
    if (upper.find("BTL") != std::string::npos) return std::nullopt;
    // Without this test the word would be reported as a bad member number, since it holds letters
    // and no dash.
    if (upper == "VERWIJDER") return BreederFault::removed;
    for (char c : upper)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '-') return BreederFault::badCharacters;

    const auto dash = upper.find('-');
    std::string member = upper;
    if (dash != std::string::npos) {
        if (upper.find('-', dash + 1) != std::string::npos) return BreederFault::badCharacters;
        // The position of the dash is the length of the club part: 3 in "A12-12345" is accepted, 4
        // in "AB12-1" is not, and 0 means there is no club.
        if (dash == 0 || dash > 3) return BreederFault::badClubPart;
        member = upper.substr(dash + 1);
    }
    if (!allDigits(member) || member.size() > 5) return BreederFault::badMemberNumber;
    return std::nullopt;
}

std::string breederFaultText(BreederFault fault, int kind) {
    // Any kind other than 2 gets the name KLN; the text for an unknown kind does not use it.
    const std::string name = kind == 2 ? "NBS" : "KLN";
    switch (fault) {
        case BreederFault::unknownKind: return "Onbekende soort fokkersnummer.";
        case BreederFault::removed: return name + " nummer bestaat niet meer (Verwijder).";
        case BreederFault::badCharacters: return name + " nummer bevat ongeldige tekens.";
        case BreederFault::badClubPart:
            return name + " nummer: verenigingscode van hoogstens 3 tekens voor het streepje.";
        case BreederFault::badMemberNumber:
            return name + " nummer: na het streepje een nummer van hoogstens 5 cijfers.";
    }
    return {};
}

std::string GOEDFOKKERSNUMMERZM(std::string_view number, int kind) {
    const auto fault = breederNumberFault(number, kind);
    return fault ? breederFaultText(*fault, kind) : std::string();
}

// ---- E-mail addresses -------------------------------------------------------------------

std::optional<MailFault> mailFault(std::string_view address) {
    const std::string a = AllTrim(address);
    if (a.empty()) return std::nullopt;
    for (char c : a) {
        // Plain char may be signed; the cast gives bytes outside ASCII their values from 128 up,
        // which the next test refuses.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127) return MailFault::badCharacters;
    }
    const auto at = a.find('@');
    if (at == std::string::npos || a.find('@', at + 1) != std::string::npos) return MailFault::noAt;
    const std::string local = a.substr(0, at);
    const std::string domain = a.substr(at + 1);
    if (local.empty()) return MailFault::emptyLocalPart;
    // The dot is allowed here and its place is judged further on. Quotes and brackets are missing,
    // so a quoted name before the @ is refused.
    static const std::string localSpecials = ".!#$%&'*+/=?^_`{|}~-";
    for (char c : local)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && localSpecials.find(c) == std::string::npos)
            return MailFault::badCharacters;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos)
        return MailFault::badLocalPart;

    // A bare host name without a dot does not pass.
    if (domain.find('.') == std::string::npos) return MailFault::badDomain;
    std::size_t start = 0;
    std::string label;
    // Walks through the labels between the dots: "a.b.nl" gives "a", "b" and "nl". A dot at the
    // start or end, or two in a row, gives an empty label and is refused. After the loop `label`
    // still holds the last one, which the tests below use.
    while (true) {
        const auto dot = domain.find('.', start);
        label = domain.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The test for empty must stay first, as front and back need at least one character.
        if (label.empty() || label.front() == '-' || label.back() == '-') return MailFault::badDomain;
        for (char c : label)
            if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '-') return MailFault::badDomain;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (label.size() < 2) return MailFault::badTopLevel;
    for (char c : label)
        if (!isAsciiLetter(c)) return MailFault::badTopLevel;
    return std::nullopt;
}

std::string mailFaultText(MailFault fault) {
    switch (fault) {
        case MailFault::noAt: return "Het e-mailadres moet precies een @ bevatten!";
        case MailFault::emptyLocalPart: return "Het e-mailadres heeft geen naam voor de @!";
        case MailFault::badCharacters: return "Het e-mailadres bevat ongeldige tekens!";
        case MailFault::badLocalPart: return "Het e-mailadres heeft een onjuiste punt voor de @!";
        case MailFault::badDomain: return "Het domein van het e-mailadres (na de @) is onjuist!";
        case MailFault::badTopLevel: return "Het e-mailadres eindigt niet op een juiste extensie (.nl, .com)!";
    }
    return {};
}

bool GOODMAILNOMESSAGE(std::string_view address) { return !mailFault(address).has_value(); }

}  // namespace zandor
