// "Berekening verschuldigd BTWbedrag" (GRBga): the VAT due over a range of months, added up from
// the mutations on the six VAT accounts 1941 to 1946 (input VAT of codes 1 to 3, output VAT of
// codes 4 to 6), each account found by one seek. The document gives the amount to pay or to be
// refunded and a breakdown per account of the VAT that came with coded bookings and of the
// amounts booked on the account directly.
#include <array>

#include "finance/vat/vat.hpp"
#include "finance/vat/vatreports.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using vatreports::VatPeriod;

namespace {

// Per VAT code 1 to 6 the period's amounts on account "194" + code: booked without a VAT code
// (directly on the account) and with one (the VAT part of a coded booking).
struct VatAccountTotals {
    std::array<Money, 7> uncoded{};  // [code]; [0] unused
    std::array<Money, 7> coded{};

    Money total(int code) const { return uncoded[code] + coded[code]; }
    // The output VAT (codes 4 to 6) and the input VAT (1 to 3), each rounded to whole units
    // after adding up its six totals.
    Money output() const { return wholeUnits(total(4) + total(5) + total(6)); }
    Money input() const { return wholeUnits(total(1) + total(2) + total(3)); }

    static Money wholeUnits(Money m) { return m.roundToStepHalfAway(Money::euros(1)); }
};

std::string vatAccount(int code) { return "194" + std::to_string(code); }

enum class ReadOutcome { read, brokenOff, unreadable };

// Every mutation of the six accounts is read; the period decides which count.
ReadOutcome readVatAccounts(App& app, const VatPeriod& period, VatAccountTotals& totals) {
    WorkArea& mut = app.db.area(kMutArea);
    RunProgress progress(app, "overzicht btwaangifte");
    for (int code = 1; code <= 6; ++code) {
        const std::string account = vatAccount(code);
        const Result<bool> found = mut.trySeek(account);
        if (!found.ok()) {
            reportReadFailure(app, found.status());
            return ReadOutcome::unreadable;
        }
        Status st;
        while (st.ok() && !mut.eof() && mut.text("REKNR") == account) {
            if (progress.stopRequested()) return ReadOutcome::brokenOff;
            progress.line([&] { return account; });
            if (period.holds(mut.date("DATUM"))) {
                Money& total = AllTrim(mut.text("BTWCD")).empty() ? totals.uncoded[code] : totals.coded[code];
                total += mut.money("BEDRAG");
            }
            st = mut.skip(1);
        }
        if (!st.ok()) {
            reportReadFailure(app, st);
            return ReadOutcome::unreadable;
        }
    }
    return ReadOutcome::read;
}

class VatReturnDocument {
public:
    VatReturnDocument(App& app, const VatPeriod& period, const VatAccountTotals& totals)
        : app_(app), p_(app.rtf), r_(app.user.r), period_(period), t_(totals) {}

    // The document in its four writes; false when one failed.
    bool write(RtfRun& run) const {
        return run.RTFWRITE(documentHeader(p_, r_, pageSetup())) && run.RTFWRITE(calculation()) &&
               run.RTFWRITE(outputBreakdown()) && run.RTFWRITE(inputBreakdown() + p_.rtf_enddoc);
    }

private:
    static std::string pageSetup() {
        return pageSetupString({.marginLeft = 1134, .marginRight = 1134, .marginTop = 1134, .marginBottom = 1134});
    }

    std::string line(std::string_view style, const std::vector<std::string>& cells) const {
        return p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, cells) + p_.rtf_eind;
    }
    std::string bold() const { return r_.r_tekst + "JNNN"; }
    std::string italic() const { return r_.r_tekst + "NJNN"; }
    static std::string whole(Money m) { return vatreports::wholeAmount(m); }
    static std::string cents(Money m) { return AllTrim(ESTR(m, 16, 2)); }

    std::string calculation() const {
        const Money output = t_.output();
        const Money input = t_.input();
        const Money balance = output + input;  // output VAT is a credit: negative when due
        return paragraphFormat({.tabs = {rightTab(5667), rightTab(7650), rightTab(9633)}}) +
               paragraphOf(p_, r_.r_kop, "Berekening afdracht BTW periode " + period_.text("/", " t/m ", false)) +
               paragraphOf(p_, r_.r_TekstVerrySmall + "NJNN", vatreports::showLine(app_)) + p_.rtf_regel +
               paragraphOf(p_, r_.r_TekstVerrySmall,
                           "Afgedrukt op " + DTOC(app_.clock.today()) + " " + app_.clock.time()) +
               p_.rtf_regel + p_.rtf_regel + paragraphOf(p_, bold(), "Berekening afdracht:") +
               line("", {"Geboekte BTW over de opbrengsten", whole(-output)}) +
               line("", {"Geboekte BTW voorheffing", whole(input)}) + p_.rtf_regel +
               line(bold(), {balance.isNegative() || balance.isZero() ? "Te betalen" : "Teruggave", whole(-balance)});
    }

    std::string columns() const {
        return line(italic(), {"Grootboekrekening", "Met BTWcode", "Zonder BTWcode", "Totaal"});
    }

    // The lines of codes `first` to first + 2; `sign` -1 turns the output VAT (a credit) round.
    std::string accountLines(int first, int sign) const {
        std::string text;
        Money coded, uncoded;
        for (int code = first; code < first + 3; ++code) {
            const Money c = t_.coded[code] * sign;
            const Money u = t_.uncoded[code] * sign;
            text += line("", {vatAccount(code) + " " + BTWCODETEKST(app_, std::to_string(code)), cents(c), cents(u),
                              cents(c + u)});
            coded += c;
            uncoded += u;
        }
        return text + p_.rtf_regel + line(bold(), {"", cents(coded), cents(uncoded), cents(coded + uncoded)});
    }

    std::string outputBreakdown() const {
        return p_.rtf_regel + p_.rtf_regel + paragraphOf(p_, bold(), "Specificatie van de BTW over de opbrengsten:") +
               columns() + accountLines(4, -1);
    }

    std::string inputBreakdown() const {
        return p_.rtf_regel + p_.rtf_regel + paragraphOf(p_, bold(), "Specificatie van de BTW voorheffing:") +
               columns() + accountLines(1, 1);
    }

    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const VatPeriod& period_;
    const VatAccountTotals& t_;
};

}  // namespace

void GRBga(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    // By account, in MUT as in the copy of "Na boeken".
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    const std::optional<VatPeriod> period =
        vatreports::askPeriod(app, {.title = "Berekening BTWbedrag", .intro = {},
                                    .status = Session::cTekstAfbreken + "  PgDn=Klaar"});
    if (!period) return;
    RtfRun run;
    run.cBestand = "BTW Overzicht voor BTW-aangifte periode " + period->text("-", " tm ", false);
    if (!PREPAIRPRINTTOFILE(app, run)) return;  // cancelled or not made: told
    // Asked all: the mutations held while they are read. Every way out below that makes no
    // overview drops the document with `run`.
    if (!vatreports::lockWhenAsked(app, mut)) return;
    VatAccountTotals totals;
    switch (readVatAccounts(app, *period, totals)) {
        case ReadOutcome::read: break;
        case ReadOutcome::unreadable: return;  // told
        case ReadOutcome::brokenOff:
            MEDEDELING(app, Comes::everyTime, "Afgebroken: er is geen overzicht voor de BTW-aangifte gemaakt.",
                       "Attentie");  // follows his J to stop
            return;
    }
    if (VatReturnDocument(app, *period, totals).write(run)) finishDocument(app, run);
    else FCLOSE(app, run);  // not made: told
}

}  // namespace zandor
