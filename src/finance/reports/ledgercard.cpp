// The ledger card on screen ("Kaart op scherm"): every mutation of one account in booking-date
// order, fifteen lines a page, with the balance carried from page to page. Three kinds: the
// standard card (debit and credit columns and their totals), the exhibitor card (the signed
// amount and the exhibitor of each line) and the VAT card (the VAT code, amount and text, and
// the VAT total). The pages are made one at a time as the user pages on; a page shown again
// is the copy kept of it, so nothing is counted twice.
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kCardLinesPerPage = 15;
constexpr int kCardFirstLineRow = 5;
constexpr int kCardFootRow = 21;

// The state of one card while its pages are made.
struct CardRun {
    App& app;
    WorkArea& mut;
    std::string account;
    LedgerCardKind kind;
    ledgerreports::DebitCredit totals;
    Money vat;
    Status read;

    bool onAccount() const { return read.ok() && !mut.eof() && mut.text("REKNR") == account; }
};

std::string cardHeader(LedgerCardKind kind) {
    switch (kind) {
        case LedgerCardKind::exhibitor:
            return "Dagb Stuknr Datum " + PADRIGHT("Omschrijving", 25) + PADLEFT("Bedrag", 14) + " Inzender";
        case LedgerCardKind::vat:
            return "Dagb Stuknr Datum " + PADRIGHT("Omschrijving", 18) + PADLEFT("Bedrag", 14) + " Btwcode  Bedrag Btwinfo";
        case LedgerCardKind::standard: break;
    }
    return "Dagboek Stuknr  Datum  " + PADRIGHT("Omschrijving", 25) + PADLEFT("Debet", 16) + PADLEFT("Credit", 16);
}

std::string cardLine(App& app, const WorkArea& mut, LedgerCardKind kind) {
    const std::string daybook = FINJOURNAAL(app, mut.text("JOURNAAL"));
    const std::string date = DTOC(mut.date("DATUM"));
    const Money amount = mut.money("BEDRAG");
    switch (kind) {
        case LedgerCardKind::exhibitor: {
            const std::string code = AllTrim(mut.text("INZCD"));
            const std::string who = code.empty() ? std::string() : code + " " + ledgerreports::exhibitorName(app, mut);
            return daybook + " " + mut.text("STUKNR") + " " + date + " " + PADRIGHT(mut.text("OMSCHR"), 25) +
                   ESTR(amount, 14, 2) + " " + PADRIGHT(who, 22);
        }
        case LedgerCardKind::vat:
            return daybook + " " + mut.text("STUKNR") + " " + date + " " + PADRIGHT(mut.text("OMSCHR"), 18) +
                   ESTR(amount, 14, 2) + " " + PADRIGHT(mut.text("BTWCD"), 1) + ESTR(mut.money("BTWBEDRAG"), 14, 2) +
                   " " + PADRIGHT(BTWCODETEKST(app, mut.text("BTWCD")), 13);
        case LedgerCardKind::standard: break;
    }
    const std::string side = amount.isNegative() ? Space(16) + ESTR(-amount, 16, 2) : ESTR(amount, 16, 2);
    return daybook + Space(4) + mut.text("STUKNR") + "  " + date + "  " + PADRIGHT(mut.text("OMSCHR"), 25) + side;
}

// The foot of a page: the balance so far ("Transport saldo" while lines follow) and, on the
// standard card, the column totals under their columns.
void cardFoot(const CardRun& run, bool ended) {
    Screen& screen = run.app.con.screen();
    const Money balance = run.totals.balance();
    const bool debit = !balance.isNegative();
    const Money size = debit ? balance : -balance;
    switch (run.kind) {
        case LedgerCardKind::exhibitor:
            screen.say(kCardFootRow, 0, PADRIGHT(ended ? "Saldo:" : "Transport saldo:", 39) + ESTR(size, 18, 2) +
                                            (debit ? " Debet  " : " Credit "));
            return;
        case LedgerCardKind::vat:
            screen.say(kCardFootRow, 0, PADRIGHT(ended ? "Saldo " : "Transport saldo ", 22) +
                                            (debit ? " (Debet): " : "(Credit): ") + ESTR(balance, 18, 2) +
                                            ESTR(run.vat, 16, 2));
            return;
        case LedgerCardKind::standard: break;
    }
    // The balance stands left of the totals, which stand under the debit and credit columns.
    screen.say(kCardFootRow, 0, PADRIGHT(ended ? "Saldo:" : "Transport saldo:", 16) + ESTR(size, 15, 2) +
                                    (debit ? " Debet  " : " Credit "));
    screen.say(kCardFootRow, 40, std::string(ended ? "Totalen:" : Space(8)) + ESTR(run.totals.debit, 16, 2) +
                                     ESTR(run.totals.credit, 16, 2));
}

// Paints page `page` from the mutation on which MUT stands; true when lines follow.
bool cardPage(CardRun& run, int page) {
    Screen& screen = run.app.con.screen();
    const std::string name = ledgerreports::accountName(run.app, run.mut);
    screen.say(2, 0, PADRIGHT("Rekening:", 69) + "Pagina:");
    screen.say(2, 10, run.account + " " + name);
    screen.say(2, 76, PADLEFT(std::to_string(page), 4));
    screen.say(3, 0, cardHeader(run.kind));
    screen.say(4, 0, Replicate("-", 80));
    screen.say(20, 0, Replicate("-", 80));
    bool more = true;
    for (int n = 0; n < kCardLinesPerPage; ++n) {
        if (run.onAccount()) {
            screen.say(kCardFirstLineRow + n, 0, cardLine(run.app, run.mut, run.kind));
            run.totals.add(run.mut.money("BEDRAG"));
            run.vat += run.mut.money("BTWBEDRAG");
            run.read = run.mut.skip(1);
        }
        if (!run.onAccount()) {
            more = false;
            break;
        }
    }
    cardFoot(run, !more);
    return more;
}

}  // namespace

void GRBdbCard(App& app, const std::string& account, LedgerCardKind kind) {
    WorkArea& mut = app.db.area(kMutArea);
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    const Result<bool> found = mut.trySeek(account);
    if (!found.ok()) return reportReadFailure(app, found.status());
    if (!found.value()) {
        MEDEDELING(app, Comes::sometimes, "Er zijn geen boekingen aanwezig", "Attentie");  // nothing found
        return;
    }
    Screen& screen = app.con.screen();
    const SavedRegion before = screen.saveAll();
    CardRun run{app, mut, account, kind, {}, {}, {}};
    BROWSETOSCREEN(app, [&run](int page) { return cardPage(run, page); });
    screen.restore(before);
    reportReadFailure(app, run.read);
}

void GRBdb(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    InputScreen screen(app, "Kaart op scherm", "Grootboek");
    screen.prompt(7, 5, "Nummer van de grootboekrekening", 60);
    screen.prompt(8, 5, "Naam van de grootboekrekening", 35);
    screen.prompt(10, 5, "(S)tandaard, info (I)nzender of (B)twinfo", 60);
    screen.status(Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");
    const auto showName = [&app](const std::string& key) {
        return ZOEKINDBF(app, kRekArea, 2, key, kRekByNumber, 8, 42, 4);
    };
    Field& number = screen.field(7, 67, mut.eof() ? Space(4) : mut.text("REKNR"), "@K 9999", Check([&](Field& f) {
        const std::string typed = AllTrim(f.text());
        if (typed.empty()) return f.refuse("Een grootboekrekening uit het rekeningschema invullen s.v.p.");
        if (auto fault = ledger::accountNumberFault(typed)) return f.refuse(*fault);
        const std::string key = ledgerreports::accountSeekKey(typed);
        if (showName(key)) return true;
        // The look-up refused an account it could not read (a damaged index) with that reason.
        if (!app.db.area(kRekArea).lastError().ok()) return false;
        return f.refuse(unknownCodeText(app, kRekArea, "Grootboekrekening", key));
    }).onEveryLeave());
    Field& kind = screen.field(10, 67, std::string("S"), "!", oneOf("SIB"));
    screen.alsoPaint([&] {
        const std::string typed = AllTrim(number.text());
        if (!typed.empty() && !ledger::accountNumberFault(typed)) showName(ledgerreports::accountSeekKey(typed));
    });
    screen.form().onSearch(screen.form().numberOf(number), [&app, &number](SearchBy) {
        std::string target = number.text();
        if (ZOEKOPINDBF(app, kRekArea, "", kRekByNumber, target)) number.value() = target;
    });
    while (screen.read()) {
        const std::string k = kind.trimmed();
        GRBdbCard(app, ledgerreports::accountSeekKey(number.text()),
                  k == "I" ? LedgerCardKind::exhibitor : k == "B" ? LedgerCardKind::vat : LedgerCardKind::standard);
    }
    mut.useOrder(kMutByAccount);
}

}  // namespace zandor
