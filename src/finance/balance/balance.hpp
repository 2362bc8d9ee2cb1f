#pragma once
// The balance reports: the trial balance, the financial report, the budgets and the export of
// the trial balance.
namespace zandor {

class App;

}  // namespace zandor
