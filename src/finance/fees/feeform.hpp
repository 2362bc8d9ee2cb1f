#pragma once
// The fee form's screen: where its values stand and the exhibitor panel beside them.
#include <string>
#include <string_view>

#include "finance/fees/feerecord.hpp"

namespace zandor {

class App;

// Rows of the form (column 27 holds the values; fee column i stands at row 5 + i).
constexpr int kFeeStampRow = 2;
constexpr int kFeeCodeRow = 4;
constexpr int kFeeValueCol = 27;
constexpr int kFeeTotalRow = 18;  // then betaald, onverwerk and the open balance
inline int feeColumnRow(int column) { return 5 + column; }

// The exhibitor panel right of column 49: its frame, painted once with the form.
void GRBaaaPanelFrame(App& app);
// The exhibitor whose stored code is `key`, from the current record of INZ; thirteen blank
// lines when INZ does not stand on him (or `key` is blank).
void GRBaaaExhibitor(App& app, const std::string& key);
// The date and time of the record's last change at row 2 (blank when never stamped).
void GRBaaaStamp(App& app, std::string_view check);
// The amounts the form shows but does not read: column 10 (the contribution), the total,
// the paid and unposted amounts and the open balance.
void GRBaaaAmounts(App& app, const FeeAmounts& amounts);

}  // namespace zandor
