#pragma once
// What the ledger reports share among themselves: the look-ups of a mutation's account and
// exhibitor, and the seek keys of the mutation browse. The report menu opens MUT with its four
// index files, so its orders are the schema's (kMutByAccount, ...).
#include <string>
#include <string_view>

#include "finance/reports/reports.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

class App;

namespace ledgerreports {

// The name of the account and of the exhibitor of the mutation on which `mut` stands; "" when
// the line has none, or REK / INZ does not hold it.
std::string accountName(const App& app, const WorkArea& mut);
std::string exhibitorName(const App& app, const WorkArea& mut);

// A debit and a credit side: an amount of 0 or more is a debit, a negative one a credit (held
// as a positive number).
struct DebitCredit {
    Money debit;
    Money credit;
    void add(Money amount) {
        if (amount.isNegative()) credit -= amount;
        else debit += amount;
    }
    Money balance() const { return debit - credit; }
};

// The seek key of the mutation browse for what was typed in its search window, by MUT's order:
// the account right-aligned and zero-filled ("12" -> "0012"), the date as yyyymmdd, the
// daybook followed by the booking number zero-filled ("4", "12" -> "4012"), the exhibitor
// right-aligned in five places (empty: five blanks).
std::string accountSeekKey(std::string_view typed);
std::string daybookSeekKey(std::string_view daybook, std::string_view voucher);
std::string exhibitorSeekKey(std::string_view typed);

}  // namespace ledgerreports

void GRBda(App& app);  // "Bladeren grootboekmutaties"
void GRBdb(App& app);  // "Grootboekkaart op scherm"
void GRBdd(App& app);  // "Historisch journaal"

}  // namespace zandor
