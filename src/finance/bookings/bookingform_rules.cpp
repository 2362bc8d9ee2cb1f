// The rules of the booking entry form that need no screen.
#include "finance/bookings/bookingform_rules.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

// Works on plain values only: the functions get a booking line, voucher numbers or amounts and
// hand back a text, an amount or a note, without reading a table or writing to the screen. The
// refusals are tested one after another and the first that applies is returned, so a later test
// may rely on the earlier ones having passed. The warning on the VAT sign is a separate call,
// since it leaves the line acceptable. These two limits hold for a line that carries an exhibitor
// code, whatever its account.
const Money kMostPaidFee = Money::cents(999999);   // 9 999.99
const Money kMostRefundedFee = Money::cents(-99999);  // -999.99

LineNote bookingRefusal(LineField field, std::string message, std::string title = "Attentie") {
    return LineNote{true, field, std::move(message), std::move(title)};
}

Money magnitude(Money m) { return m < Money() ? -m : m; }

std::string shownAmount(Money m) { return AllTrim(Transform(m, "9 999 999.99")); }

}  // namespace

std::string proposedVoucher(int highest, int current) {
    if (highest >= booking::kLastVoucher) return "   ";
    // With highest 12 and current 15 the proposal is " 16": the current voucher counts although no
    // saved line may carry it yet.
    const int next = std::max(highest, current) + 1;
    if (next > booking::kLastVoucher) return "   ";
    return PADLEFT(std::to_string(next), 3);
}

std::optional<std::string> storedVoucher(std::string_view typed) {
    const std::string t = AllTrim(typed);
    // At most three characters, digits only: stoi then can neither throw nor overflow, and a sign
    // or inner blank is refused. "000" passes here and falls at the range test below.
    if (t.empty() || t.size() > 3 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(t);
    if (n < 1 || n > booking::kLastVoucher) return std::nullopt;
    return booking::voucherText(n);
}

std::optional<LineNote> lineRefusal(const booking::BookingLine& line, bool memorial, std::string_view currency) {
    const bool onExhibitors = line.reknr == booking::kReceivablesAccount;
    const bool hasExhibitor = !AllTrim(line.inzcd).empty();
    if (onExhibitors && !hasExhibitor && !memorial)
        return bookingRefusal(LineField::exhibitor, "Er is geen inzenderscode ingevuld!", "Let op!");
    if (line.datum.empty()) return bookingRefusal(LineField::date, "De datum van de boeking invullen s.v.p.");
    if (AllTrim(line.reknr).empty())
        return bookingRefusal(LineField::account, "Een grootboekrekening uit het rekeningschema invullen s.v.p.");
    if (AllTrim(line.omschr).empty())
        return bookingRefusal(LineField::description, "De omschrijving van de boeking invullen s.v.p.");
    if (line.bedrag.isZero())
        return bookingRefusal(LineField::amount, "Een bedrag anders dan 0.00 invullen s.v.p.");
    // Both limits themselves are accepted: 9999.99 and -999.99 pass, 10000.00 and -1000.00 do not.
    if (hasExhibitor && (line.bedrag > kMostPaidFee || line.bedrag < kMostRefundedFee)) {
        const std::string c(currency);
        return bookingRefusal(LineField::amount, "Het betaalde inschrijfgeld moet liggen tussen " + c + " 9.999,99 en " +
                                                     c + " -999.99");
    }
    if (booking::accountWithoutVat(line.reknr) && !AllTrim(line.btwcd).empty())
        return bookingRefusal(LineField::vatCode, "Bij deze grootboekrekening mag u geen BTW-code gebruiken.");
    // The VAT is part of the amount: a larger VAT amount is a slip (the next line's date typed
    // into it), which would go into the VAT return.
    if (magnitude(line.btwbedrag) > magnitude(line.bedrag))
        return bookingRefusal(LineField::vatAmount, "Het BTW-bedrag (" + shownAmount(line.btwbedrag) +
                                                        ") is groter dan het bedrag van de boeking (" +
                                                        shownAmount(line.bedrag) +
                                                        "), waar het deel van is. Het BTW-bedrag verbeteren s.v.p.");
    return std::nullopt;
}

std::optional<LineNote> vatSignWarning(const booking::BookingLine& line) {
    // A line without VAT has no sign to compare; without this exit both tests below would warn on
    // it.
    if (line.btwbedrag.isZero()) return std::nullopt;
    if (line.bedrag < Money() && !(line.btwbedrag < Money()))
        return LineNote{false, LineField::vatAmount, "Dit BTW-bedrag moet in een normale situatie negatief  zijn!",
                        "Attentie"};
    if (line.bedrag > Money() && !(line.btwbedrag > Money()))
        return LineNote{false, LineField::vatAmount, "Dit BTW-bedrag moet in een normale situatie positief zijn!",
                        "Attentie"};
    return std::nullopt;
}

Money amountFromOpenFee(Money open, bool memorial, Money current) {
    if (open.isZero()) return current;
    // An open fee of 150.00 gives 150.00 in a cash or bank daybook and -150.00 in a memorial one;
    // a negative open fee turns positive there.
    return memorial ? -open : open;
}

}  // namespace zandor
