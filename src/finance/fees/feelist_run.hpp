#pragma once
// What the three fee overviews share: the lock of FIN that the user's setting asks for, the
// document, the walk over FIN (with INZ on the exhibitor of each fee record) with its progress
// line and break-off, and the close. A document appears whole or not at all: a run broken off
// with Esc, or stopped by a failed read or write, leaves no document (an earlier one of that
// name stays as it was).
//
//   FeeList list(app, "FIN Totaallijst inschrijfgeld ");
//   if (!list.open(5)) return;                                  // refused or cancelled: told
//   if (!list.write(opening)) return;                            // not made: told
//   if (!list.walk("totalen inschrijfgeld", [&] { ...; return list.write(line); })) return;
//   if (!list.write(totals)) return;
//   list.finish();                                               // shown, or told not made
#include <functional>
#include <string>
#include <string_view>

#include "finance/fees/feerecord.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

// The three overviews of the menu "Overzichten van inschrijfgelden".
void GRBaaca(App& app);  // "Lijst inschrijfgeld met specificatie"
void GRBaacb(App& app);  // "Totaalbedragen inschrijfgeld"
void GRBaace(App& app);  // "Lijst van een kolom": one fee column above a minimum

// An amount as the overviews print it: ESTR(amount, width, 2) without the blanks around it.
std::string feeAmount(Money amount, int width);

class FeeList {
public:
    // `document` names the document ("FIN Specificatie inschrijfgelden").
    FeeList(App& app, std::string document);
    FeeList(const FeeList&) = delete;
    FeeList& operator=(const FeeList&) = delete;

    // Opens the document, its name offered first, then locks FIN as a whole when the user's
    // setting asks for it (waiting `lockWait` seconds): ask first, then hold. False when the
    // user cancelled, the document could not be made (told) or the lock was refused (told,
    // naming the table; the document dropped).
    bool open(int lockWait);
    // Appends `text`; false when the write failed, and then the document is dropped and the
    // user told it was not made.
    bool write(std::string_view text);
    // Walks FIN from its first record in its current order and calls `each` for every record
    // (false from it: a write failed, told there). The progress line (row 24) shows the
    // exhibitor; `paint`, when given, paints the run's own progress with it. Esc asks whether
    // to stop `work`. True when every record was done; otherwise the document is dropped
    // (broken off by the user, a failed read told).
    bool walk(std::string_view work, const std::function<bool()>& each,
              const std::function<void()>& paint = {});
    // Ends the document (rtf_enddoc), closes it whole and shows it; false when it could not be
    // made (told).
    bool finish();

private:
    App& app_;
    RtfRun run_;
    RunLines lines_;  // the walk's hint and line, until the box that ends the run
};

}  // namespace zandor
