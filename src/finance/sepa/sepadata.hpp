#pragma once
// What the runs of the collection file read of the creditor (the club, from the show settings)
// and which selected items a file of a debit kind takes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor {

class App;
struct ShowSettings;

// The first creditor setting that is empty or not usable in a SEPA file, named as the settings
// screen names it ("Banknummer (IBAN)"); nothing when the data are complete.
std::optional<std::string> missingCreditorField(const ShowSettings& show);
// Tells the user (title "Melding") which creditor setting is missing; false then.
bool creditorDataComplete(App& app);

// With FIN on a fee record and INZ on its member: whether a file of `kind` (OneOff, First or
// Recurring) takes the item. It must be selected ("S"); a one-off file takes one-off mandates,
// a first-collection file recurring mandates without collections yet (`incaantal` 0), a
// recurring file those with collections; and the item must be collectable (INCBETAALREGELGOED:
// amount, mandate reference and date, account, BIC) with a debtor name the bank can read.
bool itemForFile(App& app, DebitStatus kind);

}  // namespace zandor
