// The debit management menu "Beheerfuncties": the undo of the selection (every selected item
// back to not selected, its amount 0) and the undo of a run (the items written to a SEPA file
// of the ticked kinds back to selected, with their amounts), each one journaled run over the
// fee records under a lock of the whole table.
#include <algorithm>
#include <vector>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitmanage_shared.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// One journaled pass over the fee records that gives every item `operation` whose status is
// one of `from`, with the change stamp; "Klaar!" when it was stored. A break-off keeps the
// items taken back: choosing it again takes back the rest.
void undoDebitItems(App& app, const MemberRun& run, DebitOperation operation, const std::vector<DebitStatus>& from) {
    const MemberRunEnd end = runOverMembers(app, run, [&](WorkArea& fin) {
        const DebitStatus status = debitStatusOf(fin.text("INCSTATUS"));
        if (std::find(from.begin(), from.end(), status) == from.end()) return Status();
        Status st = writeDebitItem(fin, operation);
        if (st.ok()) st = stampRecord(app, fin);
        return st;
    });
    closeRun(app);  // the box after it tells what the run did
    if (end == MemberRunEnd::ended) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

void debitUndoSelection(App& app) {
    BEELDSCHERM(app, "Selectie verwijderen", "Incasso");
    Screen& screen = app.con.screen();
    screen.say(8, 5, "De status van alle geselecteerde posten zal naar niet-geselecteerd");
    screen.say(9, 5, "worden terugezet en het te incasseren bedrag wordt op 0 gezet.");
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u doorgaan", 2) ||  // follows the menu choice
        !ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2))      // cannot be undone
        return;
    if (!debitManagementGate(app)) return;
    undoDebitItems(app,
                   {.title = "Selectie verwijderen",
                    .work = "terugdraaien selectie",
                    .notStored = "de selectie is niet teruggedraaid",
                    .walked = kFinArea,
                    .order = kFinByExhibitor,
                    .tables = {kFinArea},
                    .changed = kFinArea,
                    .brokenOff = doneForTheFirst("inschrijfgelden", "is de selectie teruggedraaid")},
                   DebitOperation::UndoSelection, {DebitStatus::Selected});
}

void debitUndoRun(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        BEELDSCHERM(app, "Betalingsrun ongedaan maken", "Incasso");
        Screen& screen = app.con.screen();
        screen.say(3, 5, "De status van verwerkte posten kan per soort naar geselecteerd");
        screen.say(4, 5, "worden terugezet zodat opnieuw een incasso kan worden gedraaid.");
        screen.say(5, 5, "Vergeet niet de foute bestanden/uitdraaien weg te gooien!");
        screen.say(7, 5, "De volgende soorten terugdraaien:");
    };
    struct Kind {
        int row;
        const char* label;
        DebitStatus status;
    };
    const Kind kinds[] = {{9, "Eenmalige incasso (j/n)", DebitStatus::OneOff},
                          {10, "1e incasso van doorlopende incasso (j/n)", DebitStatus::First},
                          {11, "Incasso doorlopende posten (j/n)", DebitStatus::Recurring}};
    std::vector<Field*> ticks;
    for (const Kind& kind : kinds) {
        form.label(kind.row, 5, kind.label, 60);
        ticks.push_back(&form.add(kind.row, 70, Session::nee, "!", oneOf("JN")));
    }
    form.hint(Session::cTekstAfbreken);
    // Its Ja takes the items of the kinds ticked out of the file they went into: no way back.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::lastChance, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return;
    std::vector<DebitStatus> undone;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i]->text() == Session::ja) undone.push_back(kinds[i].status);
    if (!debitManagementGate(app)) return;
    undoDebitItems(app,
                   {.title = "Betalingsrun ongedaan maken",
                    .work = "terugdraaien incassorun",
                    .notStored = "de incassorun is niet teruggedraaid",
                    .walked = kFinArea,
                    .order = kFinByExhibitor,
                    .tables = {kFinArea},
                    .changed = kFinArea,
                    .brokenOff = doneForTheFirst("inschrijfgelden", "is de incassorun teruggedraaid")},
                   DebitOperation::UndoRun, undone);
}

}  // namespace

void GRBacd(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    const auto item = [&app, &fin](void (*run)(App&)) { return managementItem(app, fin, run); };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Beheerfuncties", "Incasso", [&] {
        Menu m;
        m.add("Terugdraaien selecteren incasso-opdrachten",
              "Alles met status \"geselecteerd\" op \"Niet geselecteerd\" zetten + bedrag weghalen",
              item(debitUndoSelection), 14);
        m.add("Terugdraaien incassorun",
              "Nogmaals een bestand maken; verwerkte posten worden teruggezet naar geselecteerd", item(debitUndoRun),
              14);
        m.add("Eenmalige zaken overgang SEPA", "Export en import banknummers, verwijderen oude incassogegevens",
              item(GRBacdc), 11);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
