#pragma once
// The rules by which a booking line becomes posted mutations, shared by posting a daybook and by
// the semi-posting into private copies of the ledger:
//
//   - whether a line can be posted, and if not, why (checkLine, lineFaultText);
//   - the two or three mutations of a line, their amounts and signs, and what moves in the
//     exhibitor's fee record (lineMutations);
//   - writing them into the open MUT, REK and FIN work areas (applyLineMutations): the live
//     tables when posting, the copies (opened in the same work areas under the same aliases)
//     when semi-posting;
//   - the VAT accounts a posting needs (ensureVatAccounts);
//   - the processing number of a run (highestProcessingNumber, nextProcessingNumber).
//
// Posted mutations use one convention for every daybook: plus is debit, minus is credit. A line
// with amount A and VAT amount V in daybook d gives, with s = -1 for a cash or bank daybook and
// +1 for a memorial one, g = s*A and t = s*V:
//
//   line mutation    on the line's account  g - t   (btwbedrag t, the line's exhibitor)
//   VAT mutation     on "194" + btwcd       t       (only when t is not zero)
//   contra mutation  on "10" + d + "0"      -g
//
// They always sum to zero. The exhibitor of a line on 1100 has -g moved from `onverwerk` to
// `betaald`: exactly what the line added to `onverwerk` when it was booked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

namespace posting {

// Why a line cannot be posted; the first of these that holds, in this order.
enum class LineFault {
    none,
    accountUnknown,           // the account is empty or not in the chart (REK)
    exhibitorUnknown,         // an exhibitor code that is not in INZ
    feeRecordMissing,         // an exhibitor without a fee record (FIN)
    vatCodeWrong,             // a VAT code other than 1 to 6
    vatWithoutCode,           // a VAT amount without a VAT code
    daybookOrVoucherMissing,  // no daybook number or no voucher number
};

// The reason for the user, naming the line's value ("rekening 8123 staat niet in het
// rekeningschema").
std::string lineFaultText(LineFault fault, const booking::BookingLine& line);

// Where the ledger stands: the work areas of MUT, REK, FIN and INZ. Posting uses the show's
// tables, semi-posting its copies in the same areas.
struct LedgerAreas {
    int mut = kMutArea;
    int rek = kRekArea;
    int fin = kFinArea;
    int inz = kInzArea;
};

// Checks `line` against REK, INZ and FIN (each sought on its order 1, the code; their views are
// put back). A failed read is an error, never a fault of the line.
Result<LineFault> checkLine(App& app, const booking::BookingLine& line, const LedgerAreas& areas = {});

// The live lines of a daybook checked, in record order: the ones that can be posted and the
// ones that cannot, with the reason (lineFaultText).
struct RejectedLine {
    std::uint32_t recno = 0;
    booking::BookingLine line;
    std::string reason;
};
struct DaybookCheck {
    std::vector<std::uint32_t> valid;  // record numbers
    std::vector<RejectedLine> rejected;
};
// Checks every live line of `daybook` (checkLine); its view is put back. A failed read is an
// error.
Result<DaybookCheck> checkDaybookLines(App& app, WorkArea& daybook, const LedgerAreas& areas = {});

// One posted mutation: the nine fields it shares with a booking line, and its processing number.
struct Mutation {
    booking::BookingLine fields;
    std::string verwnr;
    bool operator==(const Mutation&) const = default;
};

// What one line does to the ledger.
struct LineMutations {
    std::vector<Mutation> mutations;  // the line mutation, the VAT mutation (when any), the contra
    std::string exhibitor;            // the fee record that changes (FIN key); blank when none
    Money paid;                       // moved from its `onverwerk` to its `betaald`
};

// The mutations of `line` of daybook d (0..9) under processing number `verwnr`. With
// `markUnposted` each description gets "* " before it (cut to the field's width): the
// mutations of a semi-posting.
LineMutations lineMutations(const booking::BookingLine& line, int d, std::string_view verwnr, bool markUnposted);

// Writes `m`: first every mutation is appended to MUT (wait 3), stamped; only then are the
// balances `bedraglj` in REK raised by each mutation's amount and the exhibitor's fee record
// changed (both stamped). Every account named must be in REK (checkLine, ensureVatAccounts and
// the daybook's contra account see to that); one that is missing is an error naming it. A
// journaled caller preserves REK and FIN before the first line (ShowRun::preserveAll), so that
// on an error its run also drops a change still waiting in their work areas. REK and FIN are
// left on their order 1.
Status applyLineMutations(App& app, const LineMutations& m, const LedgerAreas& areas = {});

// The VAT accounts "1940" ("Btw afdracht") and "1941".."1946" (named after the text of their
// VAT code), group "170", balance sheet, credit: each appended (wait 5, stamped) when missing;
// the ones present are not changed. REK keeps every index it has open.
// Their amounts (budgets and balances) start at zero.
Status ensureVatAccounts(App& app, WorkArea& rek);
// The name ensureVatAccounts gives `account` when it makes it: the processing report, made
// before the posting makes them, names them so. Empty for any other account.
std::string vatAccountName(App& app, std::string_view account);

// The highest processing number `verwnr` in MUT (read as a number; 0 when there is none).
Result<long> highestProcessingNumber(WorkArea& mut);
constexpr long kLastProcessingNumber = 99999;
// The number as stored: five digits, zero-filled ("00042").
std::string processingNumberText(long number);
// The number of the next posting run after `highest`; nullopt when 99999 has been given, so
// that no number is ever given twice.
std::optional<std::string> nextProcessingNumber(long highest);

}  // namespace posting
}  // namespace zandor
