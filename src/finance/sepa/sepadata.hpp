#pragma once
// What the runs of the collection file read of the creditor (the club, from the show settings)
// and which selected items a file of a debit kind takes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/field.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor {

class App;
struct ShowSettings;

// The first creditor setting that is empty or not usable in a SEPA file, named as the settings
// screen names it ("Banknummer (IBAN)"); nothing when the data are complete.
std::optional<std::string> missingCreditorField(const ShowSettings& show);
// Tells the user (title "Melding") which creditor setting is missing; false then.
bool creditorDataComplete(App& app);

// The collection date proposed for a run made today: two days on which the banks settle after
// today (from a Friday the Tuesday).
Date proposedCollectionDate(const Date& today);
// The check of the collection date requested by a file made on `created`: a day the banks
// settle on, after the file has reached the bank on one of their working days before it (from
// sepaEarliestCollectionDate on). A refused date is told in a message, saying why and which is
// the first accepted.
Check collectionDateCheck(App& app, const Date& created);

// With FIN on a fee record and INZ on its member: whether the item is one a file of `kind`
// (OneOff, First or Recurring) is made for. It must be selected ("S"); a one-off file takes
// one-off mandates, a first-collection file recurring mandates without collections yet
// (`incaantal` 0), a recurring file those with collections.
bool itemOfKind(App& app, DebitStatus kind);
// Whether a file of `kind` takes the item: of its kind, and collectable (INCBETAALREGELGOED:
// none of the faults of the control list, which names every item the file leaves out).
bool itemForFile(App& app, DebitStatus kind);

}  // namespace zandor
