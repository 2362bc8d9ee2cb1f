// "Inboeken te ontvangen inschrijfgeld": the entry fees the exhibitors owe become one booking in
// daybook 9. Only what changed since the previous run is booked: per fee column the difference
// between the column's total in FIN and the total KOP keeps from that run, credited on the
// column's account, and the sum of the differences debited on 1100. No line carries an
// exhibitor.
//
// One journaled run: the lines and KOP's new totals are stored together, or nothing is, so a run
// that fails leaves no lines behind that a next run would book a second time.
#include <array>

#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "finance/fees/fees.hpp"
#include "finance/settings/financesettings.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kFeeDaybook = 9;
constexpr int kReceivablesSide = kFeeColumns + 1;  // entry 12 of the totals
constexpr int kLeastLinkRecords = 13;
const std::string kFeeDaybookBrowse = "\"Boeken/bladeren dagboek 9\"";
const std::string kLinksMissing = "Financiële instellingen van deze show (rekeningnummers) eerst invullen svp."_cp;
const std::string kLinksWrong = "Financiële instellingen van deze show (rekeningnummers) eerst juist invullen svp."_cp;

// What the run found in FIN and KOP: per entry 1..11 a fee column, entry 12 the receivables.
struct FeeBookingTotals {
    std::array<Money, kReceivablesSide + 1> current{};  // [i]: column i's total in FIN
    std::array<Money, kReceivablesSide + 1> booked{};   // [i]: KOP record i's `bedrag`
    std::array<std::string, kReceivablesSide + 1> account{};
    int highestVoucher = 0;

    Money difference(int i) const { return current[static_cast<std::size_t>(i)] - booked[static_cast<std::size_t>(i)]; }
};

void feeBookingProgress(App& app, const std::string& text) {
    sayInColour(app, 7, 21, 0, CENTREER(text, 80));
}

// Opens FIN, KOP, REK, MUT and daybook 9 exclusively; false (told) when one does not open.
bool openFeeBookingTables(App& app) {
    struct Opening {
        int area;
        int indexes;
        const char* alias;
    };
    static const Opening kTables[] = {{kFinArea, 2, ""}, {kKopArea, 0, ""}, {kRekArea, 1, ""}, {kMutArea, 0, ""},
                                      {booking::daybookArea(kFeeDaybook), booking::kDaybookIndexes, "DAGBOEK"}};
    for (const Opening& t : kTables)
        if (!useShowTable(app, t.area, true, 5, t.indexes, t.alias)) return false;  // told, naming the table
    if (const Status st = setShowOrders(app, kMutArea, std::vector<OrderName>{kMutByDaybook}); !st.ok()) {
        reportShowTableFailure(app, kMutArea, st);
        return false;
    }
    return true;
}

// Whether `account` is in REK (order 1); REK stands on it when it is.
Result<bool> feeBookingAccountKnown(WorkArea& rek, const std::string& account) {
    if (AllTrim(account).empty()) return false;
    return rek.trySeek(account);
}

// Reads KOP, FIN, MUT and daybook 9. nullopt when a link is missing (told) or a read failed
// (told).
std::optional<FeeBookingTotals> prepareFeeBooking(App& app) {
    FeeBookingTotals totals;
    WorkArea& kop = app.db.area(kKopArea);
    WorkArea& rek = app.db.area(kRekArea);
    WorkArea& fin = app.db.area(kFinArea);
    const auto failed = [&app](const Status& st) {
        reportReadFailure(app, st);
        return std::nullopt;
    };
    Money unposted;  // not needed here
    Status st = booking::readLinesAndVouchers(app, kFeeDaybook, app.db.area(booking::daybookArea(kFeeDaybook)),
                                              unposted, totals.highestVoucher);
    if (!st.ok()) return failed(st);
    if (kop.lastRec() < kLeastLinkRecords) {
        MEDEDELING(app, Comes::sometimes, kLinksMissing, "Attentie");  // a check that failed
        return std::nullopt;
    }
    for (int i = 1; i <= kFeeColumns; ++i) {
        if (!(st = kop.goTo(static_cast<std::uint32_t>(i))).ok()) return failed(st);
        totals.account[static_cast<std::size_t>(i)] = kop.text("REKNR");
        totals.booked[static_cast<std::size_t>(i)] = kop.money("BEDRAG");
        totals.booked[kReceivablesSide] += kop.money("BEDRAG");
    }
    totals.account[kReceivablesSide] = booking::kReceivablesAccount;
    const Result<bool> receivables = feeBookingAccountKnown(rek, booking::kReceivablesAccount);
    if (!receivables) return failed(receivables.status());
    if (!receivables.value()) {
        MEDEDELING(app, Comes::sometimes, kLinksWrong, "Attentie");  // a check that failed
        return std::nullopt;
    }
    // Deleted fee records are hidden: they do not count.
    st = fin.setOrder(kRecordOrder);
    for (st = st.ok() ? fin.goTop() : st; st.ok() && !fin.eof(); st = fin.skip()) {
        for (int i = 1; i <= kFeeColumns; ++i) {
            const Money amount = fin.money(feeColumnField(i));
            totals.current[static_cast<std::size_t>(i)] += amount;
            totals.current[kReceivablesSide] += amount;
        }
    }
    if (!st.ok()) return failed(st);
    // A column without an account is one the club does not charge: it may stay so while it
    // has nothing to book.
    for (int i = 1; i <= kFeeColumns; ++i) {
        const std::string& account = totals.account[static_cast<std::size_t>(i)];
        if (AllTrim(account).empty() && totals.difference(i).isZero()) continue;
        const Result<bool> known = feeBookingAccountKnown(rek, account);
        if (!known) return failed(known.status());
        if (!known.value()) {
            MEDEDELING(app, Comes::sometimes, kLinksWrong, "Attentie");  // a check that failed
            return std::nullopt;
        }
    }
    return totals;
}

void paintFeeBookingExplanation(App& app) {
    BEELDSCHERM(app, "Inboeken inschrijfgeld", AllTrim(app.show.aJournaalNaam[kFeeDaybook]));
    Screen& screen = app.con.screen();
    const std::pair<int, std::string> lines[] = {
        {3, "Het inboeken van het te ontvangen inschrijfgeld houdt alleen het"},
        {4, "aanmaken van een boeking in dagboek 9 in. Het totaalbedrag wordt"},
        {5, "geboekt op 1100 (inzenders) en tegengeboekt op de rekeningen die"},
        {6, "u bij financiële instellingen heeft opgegeven."_cp},
        {8, "Deze boeking kunt u ook zelf doen met behulp van de overzichten"},
        {9, "van het inschrijfgeld met specificatie. In dat geval mag u bij de"},
        {10, "boeking op 1100 geen inzenderscode opgeven!"},
        {12, "U kunt het inboeken onbeperkt uitvoeren. Bij de 2e en volgende"},
        {13, "maal wordt alleen de wijziging t.o.v. de vorige keer geboekt."},
        {14, "De totalen worden daarom door het programma bewaard."},
        {16, "Het duurt even een paar tellen voordat alles is gecontroleerd"},
        {17, "en berekend. Op het volgend scherm ziet u de totalen, die u evt."},
        {18, "kunt wijzigen bij " + kFeeDaybookBrowse + "."},
    };
    for (const auto& [row, text] : lines) screen.say(row, 5, text);
}

// The name of `account` at row `row` from column 54.
void sayFeeBookingAccountName(App& app, int row, const std::string& account) {
    WorkArea& rek = app.db.area(kRekArea);
    const Result<bool> found = rek.trySeek(account);
    if (found && found.value()) app.con.screen().say(row, 54, rek.text("NAAM"));
}

void paintFeeBookingTable(App& app, const FeeBookingTotals& totals) {
    Screen& screen = app.con.screen();
    screen.say(6, 0, "Bedragen etc. kunt u aanpassen in " + kFeeDaybookBrowse + ".");
    screen.say(7, 0, Session::cStreep);
    screen.say(8, 0, "Kolom/omschrijving" + PADLEFT("Totaal", 16) + PADLEFT("Nog te boeken", 14) + " Grootboekrekening");
    for (int i = 1; i <= kFeeColumns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        screen.say(8 + i, 0,
                   PADRIGHT(std::to_string(i), 3) + PADRIGHT(FINOMSCHRIJVINGKOLOM(app, i), 17) +
                       ESTR(totals.current[k], 14, 2) + ESTR(totals.difference(i), 14, 2) + " " + totals.account[k]);
        sayFeeBookingAccountName(app, 8 + i, totals.account[k]);
    }
    screen.say(20, 21, Replicate("-", 13) + " " + Replicate("-", 13));
    screen.say(21, 7,
               PADRIGHT("Totaal", 13) + ESTR(totals.current[kReceivablesSide], 14, 2) +
                   ESTR(totals.difference(kReceivablesSide), 14, 2) + " " + booking::kReceivablesAccount);
    sayFeeBookingAccountName(app, 21, booking::kReceivablesAccount);
}

struct FeeBookingHead {
    std::string voucher;  // "001".."999"
    Date date;
    std::string description;
};

// The voucher number, date and description, confirmed twice; nullopt after Esc.
std::optional<FeeBookingHead> askFeeBookingHead(App& app, const FeeBookingTotals& totals) {
    InputScreen screen(app, "Inboeken inschrijfgeld", AllTrim(app.show.aJournaalNaam[kFeeDaybook]));
    screen.prompt(3, 0, "Boekingstuknummer", 47);
    screen.prompt(4, 0, "Datum", 47);
    screen.prompt(5, 0, "Omschrijving", 47);
    screen.alsoPaint([&app, &totals] { paintFeeBookingTable(app, totals); });
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    const int proposal = std::min(totals.highestVoucher + 1, booking::kLastVoucher);
    Field& voucher = screen.field(3, 52, booking::voucherText(proposal), "@K 999", between(1, booking::kLastVoucher));
    const Date today = app.clock.today();
    Field& date = screen.field(4, 52, Date::fromYmd(today.year(), today.month(), 1), "@D", notEmpty());
    date.century();
    Field& description = screen.field(5, 52, PADRIGHT("Inschrijfgeld aut.boeking", 25), "@K !" + Replicate("X", 24), notEmpty());
    screen.form().confirm = [&app] {
        return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 2) && confirmed(app, Comes::everyTime, "Inschrijfgeld inboeken", 2);
    };
    if (!screen.form().run()) return std::nullopt;
    return FeeBookingHead{booking::voucherText(static_cast<int>(Val(voucher.text()))), date.date(), description.text()};
}

// Appends the lines and stores the new totals in KOP, as one run. True when stored (the failure
// was told otherwise).
bool writeFeeBooking(App& app, const FeeBookingTotals& totals, const FeeBookingHead& head,
                     const std::array<Money, kReceivablesSide + 1>& amounts) {
    WorkArea& daybook = app.db.area(booking::daybookArea(kFeeDaybook));
    WorkArea& rek = app.db.area(kRekArea);
    WorkArea& kop = app.db.area(kKopArea);
    const std::string what = "De boeking van het inschrijfgeld";
    ShowRun run(app, "Inboeken te ontvangen inschrijfgeld");
    if (!run.began().ok()) {
        reportNotStored(app, daybook, what, run.began());
        return false;
    }
    Status st;
    for (int i = 1; st.ok() && i <= kReceivablesSide; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i < kReceivablesSide && amounts[k].isZero()) continue;
        booking::BookingLine line;
        line.datum = head.date;
        line.reknr = totals.account[k];
        line.omschr = head.description;
        line.bedrag = amounts[k];
        line.journaal = booking::daybookText(kFeeDaybook);
        line.stuknr = head.voucher;
        const Result<bool> found = rek.trySeek(line.reknr);
        if (!found) {
            st = found.status();
            break;
        }
        line.btwcd = found.value() ? rek.text("BTWCD") : std::string();
        if (AllTrim(line.btwcd).empty()) line.btwcd = " ";
        else line.btwbedrag = BtwBerekenen(app, line.btwcd, line.bedrag);
        st = appendRecord(app, daybook, 3);
        if (st.ok()) st = line.write(daybook);
        if (st.ok()) st = daybook.putText("CHECK", STAMP(app));
    }
    for (int i = 1; st.ok() && i <= kFeeColumns; ++i) {
        st = kop.goTo(static_cast<std::uint32_t>(i));
        if (st.ok()) st = kop.putMoney("BEDRAG", totals.current[static_cast<std::size_t>(i)]);
    }
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    if (!st.ok()) reportNotStored(app, daybook, what, st);
    return st.ok();
}

}  // namespace

void GRBbd(App& app) {
    if (!openFeeBookingTables(app)) return;
    paintFeeBookingExplanation(app);
    RunLines preparing(app);
    preparing.line(Session::cTekstMoment);
    preparing.banner("*** Bezig met voorbereiden ***");
    const std::optional<FeeBookingTotals> totals = prepareFeeBooking(app);
    preparing.end();  // the preparation is over: its lines go before the box that says so
    if (!totals) return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar met voorbereiding.");  // ends the preparation he started
    const std::optional<FeeBookingHead> head = askFeeBookingHead(app, *totals);
    if (!head) return;
    std::array<Money, kReceivablesSide + 1> amounts{};
    Money columns;
    for (int i = 1; i <= kFeeColumns; ++i) {
        amounts[static_cast<std::size_t>(i)] = -totals->difference(i);
        columns += amounts[static_cast<std::size_t>(i)];
    }
    amounts[kReceivablesSide] = totals->difference(kReceivablesSide);
    bool allZero = true;
    for (int i = 1; i <= kFeeColumns; ++i) allZero = allZero && amounts[static_cast<std::size_t>(i)].isZero();
    if (allZero) {
        MEDEDELING(app, Comes::sometimes,
                   "Alle bedragen zijn " + VALUTA(1) + " 0,00. Er wordt GEEN boeking aangemaakt.",
                   "Attentie");  // nothing to book
        return;
    }
    if (!(columns + amounts[kReceivablesSide]).isZero() &&
        // A warning.
        !MEDEDELINGMETESC(app, Comes::sometimes, "Verschil in telling met totaalbedrag. Doorgaan?"))
        return;
    feeBookingProgress(app, "*** Bezig met aanmaken boeking ***");
    writeFeeBooking(app, *totals, *head, amounts);  // a failure is told there
}

}  // namespace zandor
