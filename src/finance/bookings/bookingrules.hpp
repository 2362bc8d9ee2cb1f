#pragma once
// The rules of the daybooks and their booking lines that every booking screen and run keeps:
// the kinds and signs of the daybooks, the accounts with a fixed role, voucher numbers, the
// daybook counters (begin balance, mutation total, highest voucher), and a line's effect on its
// exhibitor's fee record (FIN `onverwerk`). The save, deletion and undeletion of one line are
// each one journaled run: the line, its fee record and the counters change together or not at
// all.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "finance/ledger/ledger.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;

namespace booking {

// Daybook d (0..9) stands in work area (and is table) ledger::daybookTable(d), alias DAGBOEK,
// opened with all its index files in their schema orders (kDaybookByDate ... in schema.hpp).
constexpr int kDaybooks = ledger::kDaybooks;
constexpr int daybookArea(int d) { return ledger::daybookTable(d); }
inline const std::string kDaybookAlias = "DAGBOEK";
constexpr int kDaybookIndexes = 4;
// The booking menu opens MUT (kMutArea) with one index file, that of kMutByDaybook (daybook
// and voucher), so that the look-up of a daybook's highest voucher is cheap.

// The daybook number as stored in `journaal`: "0".."9".
std::string daybookText(int d);
// Daybooks 8 and 9 are memorial, 0 to 7 cash and bank; on the stored number: above "7".
constexpr bool isMemorial(int d) { return d > 7; }
bool isMemorial(std::string_view journaal);
// The hint of the signs in the entry form.
std::string signHint(int d);

// The receivables from exhibitors: every line on it carries an exhibitor code.
inline const std::string kReceivablesAccount = "1100";
// The contra account of daybook d ("1000".."1090"; ledger::daybookAccount) and what a screen
// says when it is missing: "Grootboekrekening 10d0 is niet aanwezig. Deze eerst aanmaken!".
std::string missingContraText(int d);
// The accounts on which a line carries no VAT code (the VAT accounts, 1100, the contra
// accounts, 0800); `account` as stored (zero-filled).
bool accountWithoutVat(std::string_view account);
// A contra account of any daybook (only a memorial daybook books on one).
bool isContraAccount(std::string_view account);

// Voucher numbers: 1 to 999, stored zero-filled ("007").
constexpr int kLastVoucher = 999;
std::string voucherText(int number);
// The highest voucher number as the entry form holds it: right-aligned in three ("  0", " 47").
std::string highestVoucherText(int number);

// Begin balance + mutation total of a memorial daybook comes to 0.00.
bool memorialBalanced(Money beginBalance, Money mutations);

// The first nine fields of a line, as the daybooks and MUT share them.
struct BookingLine {
    Date datum;
    std::string reknr;     // four digits, zero-filled
    std::string omschr;
    Money bedrag;          // including VAT; signs by the daybook's kind
    std::string btwcd;     // "1".."6" or blank
    Money btwbedrag;
    std::string inzcd;     // right-justified in five; only on 1100
    std::string journaal;  // "0".."9"
    std::string stuknr;    // "001".."999"

    // The line the area stands on.
    static BookingLine read(const WorkArea& area);
    // Writes the nine fields into the current record (not stamped).
    Status write(WorkArea& area) const;
    bool operator==(const BookingLine&) const = default;
};

// What a line adds to its exhibitor's `onverwerk`: + bedrag in a cash or bank daybook,
// - bedrag in a memorial one; nothing for a line not on 1100 or without an exhibitor code.
Money onverwerkEffect(const BookingLine& line);
// The exhibitor whose fee record the line changes; blank when none.
std::string effectExhibitor(const BookingLine& line);

// What the booking screens keep of the open daybook.
struct DaybookCounters {
    int daybook = 0;
    Money beginBalance;     // `bedraglj` of the contra account
    Money mutations;        // sum of `bedrag` over the live lines
    int highestVoucher = 0; // highest `stuknr` in MUT and in the daybook

    Money newBalance() const { return beginBalance + mutations; }
    // The memorial rule for a memorial daybook; always true for cash and bank.
    bool balanced() const;
    void add(const BookingLine& line);     // a line saved or undeleted
    void remove(const BookingLine& line);  // a line deleted, or the old form of a changed line
};

// Reads the counters of daybook d: the contra account in REK (kRekArea, order 1), MUT
// (kMutArea, its voucher order) and the lines of `daybook` (deleted ones hidden). nullopt when
// the contra account is missing (nothing told); a failed read is an error. The areas keep their
// order and record.
Result<std::optional<DaybookCounters>> readDaybookCounters(App& app, int d, WorkArea& daybook);
// The lines of daybook d: adds their amounts to `mutations` and raises `highestVoucher` to the
// highest voucher number among them and among the posted lines of d in MUT.
Status readLinesAndVouchers(App& app, int d, WorkArea& daybook, Money& mutations, int& highestVoucher);
// The same for a screen: tells the missing contra account (missingContraText) or the read
// failure; nullopt then.
std::optional<DaybookCounters> daybookCounters(App& app, int d, WorkArea& daybook);

// How the exhibitor input of the entry form looks an exhibitor up.
enum class SearchMode { feeRecords = 1, exhibitors = 2, none = 3 };

// A daybook open (exclusively, alias DAGBOEK, its four orders, order 1 active, related to REK,
// INZ and FIN on `reknr` and `inzcd`) for the entry form or the browse, with its counters.
struct DaybookSession {
    int daybook = 0;
    WorkArea* area = nullptr;
    DaybookCounters counters;
    SearchMode searchMode = SearchMode::none;
};

// Opens daybook d for the entry form or the browse: exclusively (wait 5) with its four index
// files, its counters read, its relations set, on its last line. False when the
// daybook is in use, its contra account is missing or a read failed (told; nothing left open).
bool openDaybookSession(App& app, int d, DaybookSession& session);
// Closes the daybook of the session (a failure is told).
void closeDaybookSession(App& app, DaybookSession& session);

// The entry form of booking lines on the daybook the daybook choice opened (with the form).
void GRBbaEdit(App& app, DaybookSession& session);

// The journaled changes of one line. Each takes FIN (kFinArea, order 1 on `inzcd`, shared) and
// INZ (kInzArea, order 1) as the booking menu has them open, and the open daybook (exclusive)
// in `daybook`. Each is one run: the line, the fee records it touches and the counters change
// together or not at all; a refused lock or a failed write is told, naming the table, and
// false returned with nothing changed.
//
// Saves `line`: appended when `recno` is 0, else written into record `recno` whose stored form
// was `stored` (its effect on FIN and on the counters is taken back first). FIN is locked as a
// file (wait 5); a missing fee record is appended first (code and the first 6 characters of the
// exhibitor's INZ `naam`). The daybook stands on the saved line afterwards.
bool saveBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters, const BookingLine& line,
                     std::uint32_t recno = 0, const std::optional<BookingLine>& stored = std::nullopt);
// Marks the current line deleted and takes its effect back. A fee record missing for a line
// on 1100 is told ("Inzender <code> niet gevonden in inschrijfgelden!") and the line stays.
bool deleteBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters);
// Takes the mark away from the current (deleted) line and applies its effect again (a missing
// fee record is appended as at a save).
bool undeleteBookingLine(App& app, WorkArea& daybook, DaybookCounters& counters);

// The texts of the daybook menu entries 1..10 and their help texts, for the entry, the browse,
// the test report and posting: text = name (aJournaalNaam, trimmed) + " (" + abbreviation + ")".
struct DaybookMenuEntry {
    std::string text;
    int hotLetter = 1;
};
// The ten daybook entries with their hot letters (the first letter of each text not yet taken,
// never the E, which the last entry "Einde" holds).
std::array<DaybookMenuEntry, kDaybooks> daybookMenuEntries(const App& app);
// The daybook menu: the ten entries (digit "0".."9", help text `help(d)`, action `choose(d)`
// when given) and "Einde" (digit "E", "Terug naar het vorig menu").
Menu daybookMenu(const App& app, const std::function<std::string(int d)>& help,
                 const std::function<void(int d)>& choose = {});
// The same with texts of the caller's own (`text(d)`), the hot letters found in them the same way.
Menu daybookMenu(const std::function<std::string(int d)>& text, const std::function<std::string(int d)>& help,
                 const std::function<void(int d)>& choose = {});
// The daybook menu of the test report and of posting: each entry the daybook's abbreviation,
// " - ", its name and, for a table holding lines, " - " + their number + " regels " (the lines
// not marked deleted; none for a table that does not open or read).
Menu daybookCountMenu(App& app, const std::function<std::string(int d)>& help);

}  // namespace booking
}  // namespace zandor
