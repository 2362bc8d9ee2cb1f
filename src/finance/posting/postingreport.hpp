#pragma once
// The report of a daybook's lines as they reach the ledger: the processing report printed
// before a daybook is posted ("GRB Verwerkingsverslag dagboek <d> <nnn>", numbered so that no
// earlier report is overwritten, with the processing number), and the test report of the
// booking menu ("GRB Boekingsverslag dagboek <d> ").
#include <string>

#include "finance/posting/postingcore.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::posting {

enum class ReportResult { written, notMade, brokenOff };

// Writes the report of daybook d (open as DAGBOEK in its work area; REK and INZ open) into
// `out`, opened here through the file-name window: per voucher the rows of every line, a line
// that cannot be posted followed by the reason, the voucher's totals and the running balance,
// and the grand totals. The totals count the lines that will be posted (`check`); the test
// report counts every line. `written`: the whole document is in `out`, still open, for the
// caller to close. `notMade`: cancelled or a failed write (told, but for a full disk:
// out.lastError() says diskFull, for the caller to tell); `brokenOff`: the user broke it off,
// for the caller to tell. Nothing appears either way.
ReportResult GRBcVerwerkingsverslag(App& app, int d, bool lVerwerken, const std::string& verwnr,
                                    const DaybookCheck& check, RtfRun& out);

// The report's title, which names its file: the processing report takes the first number from
// 001 to 999 whose file is not in the text folder (none when all are).
std::string reportTitle(App& app, int d, bool lVerwerken);

}  // namespace zandor::posting
