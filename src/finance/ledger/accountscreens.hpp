#pragma once
// The screens of the ledger accounts that call each other: the form and the browser.
#include "finance/ledger/ledgerscreens.hpp"

namespace zandor {

// How the account form runs: entering accounts one after another (from the accounts menu),
// changing the account REK stands on, or adding one account (the browser's Insert).
enum class AccountFormMode { enter, change, addOne };
void GRBfaaEdit(App& app, AccountFormMode mode);

// The account browser: to change accounts (from the accounts menu), or to look one up over
// the account form (F2), where Enter opens no form.
enum class AccountBrowse { change, lookUp };
void GRBfabBrowse(App& app, AccountBrowse mode);

}  // namespace zandor
