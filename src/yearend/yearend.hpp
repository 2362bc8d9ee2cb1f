#pragma once
// The year-end closing: the change of the show year, emptying the show files without a new
// year, and the full closing that carries the show, its exhibitors and its books into the new
// year.
//
//   SYSd(app);   // "Jaarafsluiting" of the management menu
#include <functional>
#include <string>

#include "platform/tables/status.hpp"
#include "platform/text/date.hpp"

namespace zandor {

class App;
class WorkArea;

void SYSd(App& app);    // the year-end menu
void SYSda(App& app);   // the change of the show year
void SYSdb(App& app);   // the menu in front of emptying the show files
void SYSdbb(App& app);  // emptying the show files without a new year
void SYSdc(App& app);   // the menu in front of the full closing
void SYSdcc(App& app);  // the full closing: warnings, options, confirmations, then the run

// ---- The full closing -------------------------------------------------------------------

// The answers of the closing's options form.
struct ClosingOptions {
    std::string newYear;         // four digits: the new show year, also the new book year
    bool removeCarriers = true;  // every exhibitor's carrier code emptied
    Date openingDate;            // the date of the ledger's opening balance
    char voucher = 'O';          // catalogue vouchers: 'J' one, 'N' none, 'O' left as they are
    bool privacyToNo = true;     // every exhibitor's privacy consent set to no
    bool emptyNotes = false;     // every exhibitor's note emptied
};

// How a year-end run ended: done (or refused with its own message); stopped with the show as
// it was (nothing changed, or every change put back); stopped with the show put back only
// when it is next opened (the put-back itself failed). The user has been told why.
enum class YearEndResult { done = 0, unchanged = 1, putBackLater = 2 };
using ClosingEnd = YearEndResult;  // as the full closing names it

// The run of the closing on the active show, after every question was answered: it checks
// the administrator itself, holds every table of the show and the settings lock, and takes a
// snapshot of the show before its first change, which is put back when it stops half-way (and
// when the show is next opened after a kill).
YearEndResult SYSdccSub(App& app, const ClosingOptions& options);

// An exhibitor's entry history as the closing reads and writes it: jaar0 (this year) to jaar5,
// the entries in this show (aantal) and the questionnaire selection (selectvp).
struct ExhibitorHistory {
    std::string years[6];
    int entries = 0;
    std::string selectvp;
    bool operator==(const ExhibitorHistory&) const = default;
};
// The history carried into the new year: an exhibitor of this year (jaar0 yes, or entries in
// this show) is selected for the questionnaire and counts as exhibitor of the year; then the
// years move on by one, the oldest is dropped and the entries start again at 0.
ExhibitorHistory historyOfNewYear(const ExhibitorHistory& now);

// The closing of the books on the ledger accounts `rek` (open exclusively in account-number
// order) and the emptied mutations `mut`: previous-year amounts and budgets moved on, the
// result accounts cleared into equity 0800, the accounts 0800, 1110 and 1940 made when
// missing, the opening balance written, and 1100 moved to 1110 and the VAT accounts 1941 to
// 1946 to 1940. `report` gets the report lines. The first failed write is returned.
Status closeBooks(App& app, WorkArea& rek, WorkArea& mut, const ClosingOptions& options,
                  const std::function<void(const std::string&)>& report);

}  // namespace zandor
