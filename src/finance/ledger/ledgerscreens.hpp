#pragma once
// The screens of the chart of accounts.
#include "finance/ledger/ledger.hpp"

namespace zandor {

void GRBfa(App& app);   // the ledger-accounts menu
void GRBfaa(App& app);  // the ledger account form, for a new account
void GRBfab(App& app);  // the ledger account browser
void GRBfad(App& app);  // the chart of accounts list
void GRBfb(App& app);   // the account groups menu
void GRBfba(App& app);  // the account group form, for a new group
void GRBfbb(App& app);  // the account group browser
void GRBfbd(App& app);  // the account groups list
void GRBfd(App& app);   // reading a new chart of accounts

}  // namespace zandor
