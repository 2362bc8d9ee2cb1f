// The rules of the daybooks and their booking lines, and the journaled save, deletion and
// undeletion of one line.
#include "finance/bookings/bookingrules.hpp"

#include <algorithm>
#include <cctype>

#include "finance/fees/fees.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::booking {

// Computes what booking lines do to a daybook's totals and to exhibitors' fee records, and stores
// changes of one line as journaled runs. BookingLine carries the fields between record and memory;
// effectExhibitor and onverwerkEffect derive from it which fee record changes and by how much, and
// DaybookCounters follows the totals in memory. A save, deletion or undeletion begins a ShowRun,
// takes its locks, writes and commits FIN, then changes the daybook, and ends in endLineRun. The
// counters follow only after that call succeeds, so they stay in step with the tables. The menu
// functions at the end build their entries from the same daybook numbers.
std::string daybookText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// Looks at the first character only: "8" and "9" lie above '7', while an empty field counts as not
// memorial.
bool isMemorial(std::string_view journaal) { return !journaal.empty() && journaal.front() > '7'; }

std::string signHint(int d) { return isMemorial(d) ? "+ = Debet  - = Credit" : "+ = Ontvangst  - = Uitgave"; }

std::string missingContraText(int d) {
    return "Grootboekrekening " + ledger::daybookAccount(d) + " is niet aanwezig. Deze eerst aanmaken!";
}

// Compares the whole text with the account of each daybook: "1050" matches daybook 5, but "1055"
// matches none. The account must therefore come in the same four-digit form.
bool isContraAccount(std::string_view account) {
    for (int d = 0; d < kDaybooks; ++d)
        if (account == ledger::daybookAccount(d)) return true;
    return false;
}

bool accountWithoutVat(std::string_view account) {
    static const std::string_view kWithoutVat[] = {"1940", "1941", "1942", "1943", "1944", "1945", "1946",
                                                   "1100", "0800"};
    // Both tests use this one key. "1100" is no contra account, since those run from "1000" to
    // "1090", but it stands in the list and so still gives true.
    const std::string key = ledger::accountKey(account);
    return isContraAccount(key) || std::find(std::begin(kWithoutVat), std::end(kWithoutVat), key) != std::end(kWithoutVat);
}

std::string voucherText(int number) { return StrZero(number, 3); }
std::string highestVoucherText(int number) { return Str(number, 3); }

bool memorialBalanced(Money beginBalance, Money mutations) { return (beginBalance + mutations).isZero(); }

// Does not move the area, so the caller must first stand it on the wanted record. CHECK is not
// among the fields read.
BookingLine BookingLine::read(const WorkArea& area) {
    BookingLine l;
    l.datum = area.date("DATUM");
    l.reknr = area.text("REKNR");
    l.omschr = area.text("OMSCHR");
    l.bedrag = area.money("BEDRAG");
    l.btwcd = area.text("BTWCD");
    l.btwbedrag = area.money("BTWBEDRAG");
    l.inzcd = area.text("INZCD");
    l.journaal = area.text("JOURNAAL");
    l.stuknr = area.text("STUKNR");
    return l;
}

// The first field that fails stops the rest and its status is returned. Earlier fields are then
// already changed in the record, so the callers write inside a run that can put them back. They
// also stamp CHECK themselves.
Status BookingLine::write(WorkArea& area) const {
    Status st = area.putDate("DATUM", datum);
    if (st.ok()) st = area.putText("REKNR", reknr);
    if (st.ok()) st = area.putText("OMSCHR", omschr);
    if (st.ok()) st = area.putMoney("BEDRAG", bedrag);
    if (st.ok()) st = area.putText("BTWCD", btwcd);
    if (st.ok()) st = area.putMoney("BTWBEDRAG", btwbedrag);
    if (st.ok()) st = area.putText("INZCD", inzcd);
    if (st.ok()) st = area.putText("JOURNAAL", journaal);
    if (st.ok()) st = area.putText("STUKNR", stuknr);
    return st;
}

// An empty result is the sign for "no fee record involved" that onverwerkEffect and
// markBookingLine test. Both conditions must hold: account 1100 and a code that is not blank. The
// code is returned as the key with which FIN is searched.
std::string effectExhibitor(const BookingLine& line) {
    if (ledger::accountKey(line.reknr) != kReceivablesAccount || AllTrim(line.inzcd).empty()) return {};
    return feeExhibitorKey(line.inzcd);
}

// The sign comes from the line's own daybook number: 40.00 on 1100 gives +40.00 in daybook 2 and
// -40.00 in daybook 8. Callers negate the result to take a line's effect back.
Money onverwerkEffect(const BookingLine& line) {
    if (effectExhibitor(line).empty()) return Money();
    return isMemorial(line.journaal) ? -line.bedrag : line.bedrag;
}

bool DaybookCounters::balanced() const { return !isMemorial(daybook) || memorialBalanced(beginBalance, mutations); }

// The voucher number can only rise here: with 47 as the highest, voucher "012" leaves it at 47 and
// "048" makes it 48.
void DaybookCounters::add(const BookingLine& line) {
    mutations += line.bedrag;
    highestVoucher = std::max(highestVoucher, static_cast<int>(Val(line.stuknr)));
}

// The highest voucher stays as it is, because the line alone does not tell which number comes next
// below it; that would take a new pass through MUT and the daybook.
void DaybookCounters::remove(const BookingLine& line) { mutations -= line.bedrag; }

// Three outcomes must be kept apart: an error status for a failed read, an empty optional for a
// missing contra account, and the filled counters.
Result<std::optional<DaybookCounters>> readDaybookCounters(App& app, int d, WorkArea& daybook) {
    DaybookCounters counters;
    counters.daybook = d;
    {
        WorkArea& rek = app.db.area(kRekArea);
        // The enclosing block ends this KeepView before the lines are read, so REK is back on its
        // own order and record by then.
        KeepView keep(rek);
        Status st = rek.setOrder(kRekByNumber);
        if (!st.ok()) return st;
        const Result<bool> found = rek.trySeek(ledger::daybookAccount(d));
        if (!found) return found.status();
        if (!found.value()) return std::optional<DaybookCounters>();
        counters.beginBalance = rek.money("BEDRAGLJ");
    }
    const Status st = readLinesAndVouchers(app, d, daybook, counters.mutations, counters.highestVoucher);
    if (!st.ok()) return st;
    return std::optional<DaybookCounters>(counters);
}

// Adds to what the caller passes in and does not clear it first, so both values must be set
// beforehand; readDaybookCounters passes fresh zeros.
Status readLinesAndVouchers(App& app, int d, WorkArea& daybook, Money& mutations, int& highestVoucher) {
    const std::string journaal = daybookText(d);
    {
        WorkArea& mut = app.db.area(kMutArea);
        KeepView keep(mut);
        Status st = mut.setOrder(kMutByDaybook);
        if (!st.ok()) return st;
        // Whether the key was found needs no test of its own: the loop checks JOURNAAL before it
        // uses a record, and so takes nothing when the daybook has no posted lines.
        const Result<bool> found = mut.trySeek(journaal);
        if (!found) return found.status();
        // In this order the lines of one daybook stand together, so the first other number ends
        // the walk. Posted amounts are not added; only their voucher numbers count.
        for (; st.ok() && !mut.eof() && mut.text("JOURNAAL") == journaal; st = mut.skip())
            highestVoucher = std::max(highestVoucher, static_cast<int>(Val(mut.text("STUKNR"))));
        if (!st.ok()) return st;
    }
    KeepView keep(daybook);
    Status st = daybook.setOrder(kRecordOrder);
    // A failed setOrder passes through the loop's start and skips the walk. With lines of 40.00
    // and -15.00 on vouchers 014 and 013, and 015 highest in MUT, the mutations rise by 25.00 and
    // the highest voucher becomes 15.
    for (st = st.ok() ? daybook.goTop() : st; st.ok() && !daybook.eof(); st = daybook.skip()) {
        mutations += daybook.money("BEDRAG");
        highestVoucher = std::max(highestVoucher, static_cast<int>(Val(daybook.text("STUKNR"))));
    }
    return st;
}

std::optional<DaybookCounters> daybookCounters(App& app, int d, WorkArea& daybook) {
    const Result<std::optional<DaybookCounters>> read = readDaybookCounters(app, d, daybook);
    if (!read) {
        reportReadFailure(app, read.status());
        return std::nullopt;
    }
    if (!read.value()) MEDEDELING(app, Comes::sometimes, missingContraText(d));  // a check that failed
    return read.value();
}

namespace {

// The fee record of `code` current in FIN (by exhibitor); appended, with the code and the first six
// characters of the exhibitor's name in INZ, when there is none and `appendMissing`. False
// (ok status) when it is missing and may not be appended.
Result<bool> bookingFeeRecord(App& app, WorkArea& fin, const std::string& code, bool appendMissing) {
    // FIN gets no KeepView here: the callers go on with the record this leaves current, and the
    // order by exhibitor stays set.
    Status st = fin.setOrder(kFinByExhibitor);
    if (!st.ok()) return st;
    const Result<bool> found = fin.trySeek(code);
    if (!found) return found.status();
    if (found.value()) return true;
    if (!appendMissing) return false;
    std::string name;
    {
        // INZ is only consulted for the name, so its order and record are restored when this block
        // ends.
        WorkArea& inz = app.db.area(kInzArea);
        KeepView keep(inz);
        st = inz.setOrder(kInzByCode);
        if (!st.ok()) return st;
        const Result<bool> exhibitor = inz.trySeek(code);
        if (!exhibitor) return exhibitor.status();
        // An exhibitor not found in INZ is no failure: the fee record is then appended with a
        // blank name.
        if (exhibitor.value()) name = Left(inz.text("NAAM"), 6);
    }
    st = appendRecord(app, fin, 3);
    if (st.ok()) st = fin.putText("INZCD", code);
    if (st.ok()) st = fin.putText("NAAM", name);
    if (!st.ok()) return st;
    return true;
}

// Adds `change` to `onverwerk` of the fee record of `code`, stamped.
Status changeOnverwerk(App& app, WorkArea& fin, const std::string& code, Money change) {
    const Result<bool> record = bookingFeeRecord(app, fin, code, true);
    if (!record) return record.status();
    // The new amount is built on the value read here: 100.00 with a change of -40.00 becomes
    // 60.00. saveBookingLine therefore holds the lock on FIN before calling, or a change by
    // another workstation between reading and writing could be lost.
    Status st = fin.putMoney("ONVERWERK", fin.money("ONVERWERK") + change);
    if (st.ok()) st = fin.putText("CHECK", STAMP(app));
    return st;
}

// The failure of a lock, naming the table, for reportNotStored.
Status lockRefused(App& app, int area) {
    return tableFault(TableErrc::locked, {.table = app.db.area(area).fileName(), .tableName = DBFBESTANDNAAM(app, true, true, area)},
                      "het bestand " + DBFBESTANDNAAM(app, true, true, area) + " is in gebruik op een ander werkstation");
}

// Ends `run` with `outcome` and the locks of FIN and of the line; tells what was not stored.
bool endLineRun(App& app, ShowRun& run, WorkArea& daybook, Status outcome, const std::string& what) {
    // Pending writes are committed only when every step went well. The run is finished with the
    // outcome before the locks go, so other workstations cannot take these records while the run
    // is still being completed or put back.
    if (outcome.ok()) outcome = commitWrites(app);
    outcome = run.finish(outcome);
    const Status finReleased = app.db.area(kFinArea).unlock();
    const Status lineReleased = daybook.unlock();
    // Both unlocks have been tried by now, whatever the first gave. The first failure is the one
    // told: that of the run, then that of FIN, then that of the daybook.
    if (outcome.ok()) outcome = finReleased.ok() ? lineReleased : finReleased;
    if (!outcome.ok()) reportNotStored(app, daybook, what, outcome);
    return outcome.ok();
}

// The line as a clerk finds it in his pile of vouchers: "boekstuk 002 in dagboek 2 (04-11-26,
// rekening 1100, 40.00)".
std::string lineNamed(const BookingLine& line) {
    return "boekstuk " + AllTrim(line.stuknr) + " in dagboek " + AllTrim(line.journaal) + " (" +
           DTOC(line.datum) + ", rekening " + AllTrim(line.reknr) + ", " + AllTrim(ESTR(line.bedrag, 12, 2)) + ")";
}

}  // namespace

bool saveBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters, const BookingLine& line,
                     std::uint32_t recno, const std::optional<BookingLine>& stored) {
    const std::string what = "De boekingsregel van " + lineNamed(line);
    ShowRun run(app, "Boekingsregel van " + lineNamed(line) + " opslaan", ShowRun::Kind::formSave);
    // Without a begun run nothing could be put back, so no table is touched before this test.
    if (!run.began().ok()) {
        reportNotStored(app, daybook, what, run.began());
        return false;
    }
    WorkArea& fin = app.db.area(kFinArea);
    // The ok status ends the still empty run without a second message; the comma operator then
    // makes the result false all the same.
    if (!LOCKFILE(app, fin, 5))  // told by the lock, naming the table
        return endLineRun(app, run, daybook, Status(), what), false;
    Status st;
    // The fee records first: no line is stored without its effect on them.
    if (stored && !onverwerkEffect(*stored).isZero())
        st = changeOnverwerk(app, fin, effectExhibitor(*stored), -onverwerkEffect(*stored));
    // Old and new effect are two separate changes because they may belong to different exhibitors.
    // For the same one in daybook 2, a line going from 40.00 to 55.00 takes 40.00 off and adds
    // 55.00, so the fee record rises by 15.00.
    if (st.ok() && !onverwerkEffect(line).isZero())
        st = changeOnverwerk(app, fin, effectExhibitor(line), onverwerkEffect(line));
    // On the disk now, through the journal: a change still in memory when a later step fails
    // would be written after the run put the tables back.
    if (st.ok()) st = fin.commit();
    if (st.ok()) st = recno == 0 ? appendRecord(app, daybook, 3) : daybook.goTo(recno);
    // From here each step runs only while the status is ok, so a refused lock leaves the line
    // unwritten and endLineRun has the fee records put back.
    if (st.ok() && recno != 0 && !daybook.lockRecord(recno, 3).ok()) st = lockRefused(app, daybook.number());
    if (st.ok() && daybook.eof())
        st = saidFailure(TableErrc::noRecord, "De boekingsregel is niet meer aanwezig: een ander werkstation heeft hem verwijderd.");
    if (st.ok()) st = line.write(daybook);
    if (st.ok()) st = daybook.putText("CHECK", STAMP(app));
    // Taken before the run ends, because for an appended line the recno argument is 0 and the new
    // number is known only from the area.
    const std::uint32_t saved = daybook.recNo();
    if (!endLineRun(app, run, daybook, st, what)) return false;
    // The line is already stored, so a failure to stand on it again is told but does not turn the
    // result into false.
    reportReadFailure(app, daybook.goTo(saved));
    // The old form goes out before the new one comes in: mutations of 100.00 with a line going
    // from 40.00 to 55.00 become 60.00, then 115.00.
    if (stored) counters.remove(*stored);
    counters.add(line);
    return true;
}

namespace {

// The deletion (`deleting`) or undeletion of the current line as one run.
bool markBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters, bool deleting) {
    const std::string what = deleting ? "De verwijdering van de boekingsregel" : "Het terugzetten van de boekingsregel";
    // With no current line there is nothing to mark; this returns without a message.
    if (daybook.eof()) return false;
    const std::uint32_t recno = daybook.recNo();
    const BookingLine line = BookingLine::read(daybook);
    const std::string code = effectExhibitor(line);
    WorkArea& fin = app.db.area(kFinArea);
    if (!code.empty()) {
        // The fee record looked up before anything is held, so that a damaged index of the fee
        // records is told where the clerk meets it (once, then on the status line). A line
        // whose fee record is gone is not deleted: its amount would be lost.
        const Result<bool> record = bookingFeeRecord(app, fin, code, false);
        if (!record) return tellDamageMet(app, fin, record.status()), false;
        if (deleting && !record.value()) {
            MEDEDELING(app, Comes::sometimes, "Inzender " + code + " niet gevonden in inschrijfgelden!");  // a refusal
            return false;
        }
    }
    ShowRun run(app, deleting ? "Boekingsregel verwijderen" : "Boekingsregel terugzetten", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        reportNotStored(app, daybook, what, run.began());
        return false;
    }
    Status st;
    // The line is locked before its fee record is changed, so a line in use elsewhere stops the
    // work while FIN is still untouched.
    if (!daybook.lockRecord(recno, 3).ok()) st = lockRefused(app, daybook.number());
    if (st.ok() && !code.empty()) {
        // Looked up again inside the run, where an undeletion may append the missing fee record.
        // Only this one record is locked, whereas saveBookingLine, which can touch two, locks the
        // whole of FIN.
        const Result<bool> record = bookingFeeRecord(app, fin, code, !deleting);
        if (!record) st = record.status();
        else if (!fin.lockRecord(fin.recNo(), 3).ok()) st = lockRefused(app, kFinArea);
        const Money effect = onverwerkEffect(line);
        // Deleting a 40.00 line on 1100 in daybook 2 brings 100.00 down to 60.00, and undeleting
        // brings it back to 100.00. In daybook 8 the effect is -40.00, so deleting adds 40.00.
        if (st.ok()) st = fin.putMoney("ONVERWERK", fin.money("ONVERWERK") + (deleting ? -effect : effect));
        if (st.ok()) st = fin.putText("CHECK", STAMP(app));
        if (st.ok()) st = fin.commit();  // through the journal before the line changes
    }
    // The mark is set on or taken from the current record, so the daybook is first stood on the
    // remembered number.
    if (st.ok()) st = daybook.goTo(recno);
    if (st.ok()) st = deleting ? daybook.deleteRecord() : daybook.recall();
    if (st.ok()) st = daybook.putText("CHECK", STAMP(app));
    if (!endLineRun(app, run, daybook, st, what)) return false;
    // Reached only when the run succeeded. A deletion lowers the mutations but leaves the highest
    // voucher, so the number of a deleted line still counts.
    if (deleting) counters.remove(line);
    else counters.add(line);
    return true;
}

}  // namespace

bool deleteBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters) {
    return markBookingLine(app, daybook, counters, true);
}

bool undeleteBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters) {
    return markBookingLine(app, daybook, counters, false);
}

namespace {

// The hot letter of each text: its first letter not yet taken, never the E ("Einde"); position
// 1 when it has none.
std::array<DaybookMenuEntry, kDaybooks> withHotLetters(const std::function<std::string(int d)>& text) {
    // Digits, blanks, brackets and accented letters are not in this list and so never become a hot
    // letter.
    static const std::string kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    std::array<DaybookMenuEntry, kDaybooks> entries;
    std::string used = "E";
    for (int d = 0; d < kDaybooks; ++d) {
        DaybookMenuEntry& e = entries[static_cast<std::size_t>(d)];
        e.text = text(d);
        for (std::size_t i = 0; i < e.text.size(); ++i) {
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char above 127 can have.
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(e.text[i])));
            if (kLetters.find(c) == std::string::npos || used.find(c) != std::string::npos) continue;
            // With "Kas" and then "Kruis", the first takes K at position 1; the second finds K
            // taken and gets R at position 2. The order of the daybooks thus decides who gets a
            // letter.
            used += c;
            e.hotLetter = static_cast<int>(i) + 1;
            break;
        }
    }
    return entries;
}

}  // namespace

std::array<DaybookMenuEntry, kDaybooks> daybookMenuEntries(const App& app) {
    return withHotLetters([&app](int d) {
        return AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(d)]) + " (" + FINJOURNAAL(app, daybookText(d)) + ")";
    });
}

Menu daybookMenu(const std::function<std::string(int d)>& text, const std::function<std::string(int d)>& help,
                 const std::function<void(int d)>& choose) {
    Menu menu;
    const auto entries = withHotLetters(text);
    for (int d = 0; d < kDaybooks; ++d) {
        std::function<void()> action;
        // The action holds its own copy of choose and d, since it is run from the menu after this
        // function has returned. Without choose the action stays empty.
        if (choose) action = [choose, d] { choose(d); };
        menu.add(entries[static_cast<std::size_t>(d)].text, help(d), action,
                 entries[static_cast<std::size_t>(d)].hotLetter, daybookText(d));
    }
    // Its hot letter is the E that withHotLetters keeps free from the start.
    menu.add("Einde", "Terug naar het vorig menu", {}, 1, "E");
    return menu;
}

Menu daybookMenu(const App& app, const std::function<std::string(int d)>& help,
                 const std::function<void(int d)>& choose) {
    const auto entries = daybookMenuEntries(app);
    // The texts are asked for only during this call, so a reference to the local entries is
    // enough. The hot letters are worked out again from the same texts and come out the same.
    return daybookMenu([&entries](int d) { return entries[static_cast<std::size_t>(d)].text; }, help, choose);
}

Menu daybookCountMenu(App& app, const std::function<std::string(int d)>& help) {
    std::array<std::uint32_t, kDaybooks> counts{};
    for (int d = 0; d < kDaybooks; ++d) {
        const int n = daybookArea(d);
        // The tables are opened one at a time, exclusively and without index files, and closed
        // again. A table that does not open keeps the count 0, and its entry stays in the menu
        // without a number.
        if (!openShowTable(app, n, true, 5, 0).ok()) continue;
        // The lines that count: a table emptied by deleting (as reading a new chart does)
        // holds none until it is packed.
        WorkArea& daybook = app.db.area(n);
        // Counted apart and stored only after a complete walk, so a read that breaks off halfway
        // shows no number instead of a partial one.
        std::uint32_t live = 0;
        Status walk = daybook.goTop();
        for (; walk.ok() && !daybook.eof(); walk = daybook.skip(1))
            if (!daybook.deleted()) ++live;
        if (!walk.ok()) reportShowTableFailure(app, n, walk);
        else counts[static_cast<std::size_t>(d)] = live;
        // Also reached after a failed walk, so the table does not stay open exclusively.
        if (const Status closed = app.db.closeArea(n); !closed.ok()) reportShowTableFailure(app, n, closed);
    }
    return daybookMenu(
        [&](int d) {
            std::string text = FINJOURNAAL(app, daybookText(d)) + " - " + AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(d)]);
            // A count of 12 adds " - 12 regels "; a count of 0 adds nothing, whether the table is
            // empty or could not be read.
            if (counts[static_cast<std::size_t>(d)] > 0)
                text += " - " + std::to_string(counts[static_cast<std::size_t>(d)]) + " regels ";
            return text;
        },
        help);
}

}  // namespace zandor::booking
