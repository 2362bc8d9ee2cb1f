// The rules of the booking entry form that need no screen.
#include "finance/bookings/bookingform_rules.hpp"

#include <algorithm>
#include <array>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

// The accounts on which a line may not carry a VAT code: the VAT accounts, the exhibitors'
// account, the daybooks' own accounts and the equity account.
constexpr std::array<std::string_view, 19> kAccountsWithoutVat = {
    "1940", "1941", "1942", "1943", "1944", "1945", "1946", "1100", "1000", "1010",
    "1020", "1030", "1040", "1050", "1060", "1070", "1080", "1090", "0800"};

const Money kMostPaidFee = Money::cents(999999);   // 9 999.99
const Money kMostRefundedFee = Money::cents(-99999);  // -999.99

LineNote bookingRefusal(LineField field, std::string message, std::string title = "Attentie") {
    return LineNote{true, field, std::move(message), std::move(title)};
}

}  // namespace

bool isMemorialDaybook(std::string_view digit) { return !digit.empty() && digit[0] > '7'; }

std::string proposedVoucher(int highest, int current) {
    if (highest >= kHighestVoucher) return "   ";
    const int next = std::max(highest, current) + 1;
    if (next > kHighestVoucher) return "   ";
    return PADLEFT(std::to_string(next), 3);
}

std::optional<std::string> storedVoucher(std::string_view typed) {
    const std::string t = AllTrim(typed);
    if (t.empty() || t.size() > 3 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(t);
    if (n < 1 || n > kHighestVoucher) return std::nullopt;
    return REPLLEFT(PADLEFT(std::to_string(n), 3), '0');
}

bool vatCodeForbidden(std::string_view account) {
    return std::find(kAccountsWithoutVat.begin(), kAccountsWithoutVat.end(), account) != kAccountsWithoutVat.end();
}

std::optional<LineNote> lineRefusal(const BookingLineValues& line, bool memorial, std::string_view currency) {
    const bool onExhibitors = line.account == kExhibitorsAccount;
    const bool hasExhibitor = !AllTrim(line.exhibitor).empty();
    if (onExhibitors && !hasExhibitor && !memorial)
        return bookingRefusal(LineField::exhibitor, "Er is geen inzenderscode ingevuld!", "Let op!");
    if (line.date.empty()) return bookingRefusal(LineField::date, "De datum van de boeking invullen s.v.p.");
    if (AllTrim(line.account).empty())
        return bookingRefusal(LineField::account, "Een grootboekrekening uit het rekeningschema invullen s.v.p.");
    if (AllTrim(line.description).empty())
        return bookingRefusal(LineField::description, "De omschrijving van de boeking invullen s.v.p.");
    if (line.amount.isZero())
        return bookingRefusal(LineField::amount, "Een bedrag anders dan 0.00 invullen s.v.p.");
    if (hasExhibitor && (line.amount > kMostPaidFee || line.amount < kMostRefundedFee)) {
        const std::string c(currency);
        return bookingRefusal(LineField::amount, "Het betaalde inschrijfgeld moet liggen tussen " + c + " 9.999,99 en " +
                                                     c + " -999.99");
    }
    if (vatCodeForbidden(line.account) && !AllTrim(line.vatCode).empty())
        return bookingRefusal(LineField::vatCode, "Bij deze grootboekrekening mag u geen BTW-code gebruiken.");
    return std::nullopt;
}

std::optional<LineNote> vatSignWarning(const BookingLineValues& line) {
    if (line.vatAmount.isZero()) return std::nullopt;
    if (line.amount < Money() && !(line.vatAmount < Money()))
        return LineNote{false, LineField::vatAmount, "Dit BTW-bedrag moet in een normale situatie negatief  zijn!",
                        "Attentie"};
    if (line.amount > Money() && !(line.vatAmount > Money()))
        return LineNote{false, LineField::vatAmount, "Dit BTW-bedrag moet in een normale situatie positief zijn!",
                        "Attentie"};
    return std::nullopt;
}

Money amountFromOpenFee(Money open, bool memorial, Money current) {
    if (open.isZero()) return current;
    return memorial ? -open : open;
}

}  // namespace zandor
