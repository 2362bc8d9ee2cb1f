#pragma once
// The automatic selections of the schedule and the special print selection, the removal of the
// members of chosen clubs, the printed selection list, the youth status and the catalogue
// voucher status. Every run that marks many persons goes through runMarks: the administrator
// gate is the caller's, the journal, the lock of INZ, the one pass and the commit are its own.
#include <functional>
#include <optional>
#include <string>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

// "Selectie vraagprogramma/automatisch": by entry history, by club, by breeder number, each
// on `selectvp`.
void vpcac(App& app);
// The selections themselves; `schedule` true marks `selectvp`, false `afdruk`.
void Vpcaca(App& app, bool schedule);   // by entry history
void Vpcacb(App& app, bool schedule);   // by club membership
void Vpcacc(App& app, bool schedule);   // by breeder number
void vpcacd(App& app, bool schedule);   // members of chosen clubs out of the selection
// "Speciale selectie/automatisch" and its selection of former exhibitors.
void Vpcbc(App& app);
void vpcbcd(App& app);
// Every youth mark off, and on again for those born on or after a date.
void Vpccb(App& app);
// "Catalogusbon": the vouchers by hand, or one or none for everybody (VPcdb).
void vpcd(App& app);
void VPcdb(App& app);

// The administrator gate of the selections ("U bent niet bevoegd!", title "Attentie").
bool selectionGate(App& app);

// MarkRun, runMarks and the printed list of a selection (vpcae_f) are in the face (members.hpp).

// The second question a selection form asks for some of its choices, and how it comes: never
// every time, as the form's fields bring it.
struct SecondQuestion {
    std::string text;
    QuestionComes comes;
};
// The form part of every automatic selection: read, confirmed with "Zijn de ingevoerde
// gegevens juist" (coming as `confirmation` says: after his PgDn every time, or as the last
// chance before a run that cannot be undone), a second question when `second` gives one (empty:
// none). False after Esc.
class InputScreen;
bool readSelectionForm(App& app, InputScreen& screen, QuestionComes confirmation,
                       const std::function<std::optional<SecondQuestion>()>& second);

// A club code as the selections compare it: right-aligned in four, leading blanks "0"
// ("  12" and "12" -> "0012", blank -> "0000").
std::string zeroFilledClub(const std::string& code);

}  // namespace zandor
