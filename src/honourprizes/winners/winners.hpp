#pragma once
// The honour prizes per winner: the prize issue list per exhibitor, the winners' labels and
// address export, and the export of the show's prizes.
#include <functional>
#include <string>
#include <string_view>

namespace zandor {

class App;
class WorkArea;

// "Inzenders / uitgifte ereprijzen": the reminder about the predicate prizes, then the menu of
// the issue list, the money-prize counts (`moneyPrizeCounts`; empty: not available yet), the
// winners' labels and their address export. EPI is related before anything is offered.
void EPeb(App& app, const std::function<void(App&)>& moneyPrizeCounts);

// "Lijsten voor inzenders / uitgifte EP": a section per exhibitor, in the exhibitor's
// language, with his handed-out prizes, his money total and the account it is paid to; with
// cash payment a closing page of the run's money total.
void EPeba(App& app);

// "Adresetiketten van winnaars EP": a label sheet of the exhibitors who won a handed-out
// prize.
void EPebf(App& app);
// "Export adressen van winnaars naar Excel": the same exhibitors in a workbook.
void EPebx(App& app);

// "Export naar Excel": the honour prizes of the show in a workbook of 48 columns, the awarded
// ones, those not (yet) awarded, or all.
void EPef(App& app);

// A bank account as the issue list prints it: whole, without blanks, in groups of four.
std::string accountInGroups(std::string_view account);

}  // namespace zandor
