// The removal run, which marks the selected exhibitors as deleted, and the undo of the last
// removal. The removal mark tells the last run's exhibitors apart: the run first takes it off
// every exhibitor already deleted, so the deleted ones that still carry "ja" are this run's.
#include <algorithm>
#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "members/bulk/removal.hpp"
#include "members/members.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

struct RemovalCounts {
    long removed = 0;
    long kept = 0;       // selected, but still named by a live record elsewhere
    long recalled = 0;
};

// The percentage of the table done, three positions.
std::string percentOf(const WorkArea& inz, std::uint32_t count) {
    const long done = count == 0 ? 100 : static_cast<long>(inz.recNo()) * 100 / count;
    return PADLEFT(std::to_string(done > 100 ? 100 : done), 3) + "%";
}

// Both passes of the removal over INZ (opened alone), under the journal of `run`.
Status removalPasses(App& app, WorkArea& inz, RunLines& lines, RemovalCounts& counts) {
    Screen& screen = app.con.screen();
    const std::uint32_t count = inz.lastRec();
    {
        ShowDeleted all(app.db);
        lines.banner("*** Bezig met voorbereiden verwijderen ***");
        Status walk = inz.goTop();
        for (; walk.ok() && !inz.eof(); walk = inz.skip(1)) {
            lines.line("Inzenders verwerkt: " + percentOf(inz, count));
            const bool selected = inz.text("VERWYDER") == Session::ja;
            const bool protectedNow = Val(inz.text("AANTAL")) > 0 || inz.text("JAAR0") == Session::ja;
            if (selected && (inz.deleted() || protectedNow)) {
                if (Status st = inz.putText("VERWYDER", Session::nee); !st.ok()) return st;
            }
        }
        if (!walk.ok()) return walk;
    }
    screen.clearRect(24, 0, 24, 79);
    lines.banner("*** Bezig met verwijderen ***");
    // The tables that may name an exhibitor are opened and locked by the first scan and kept so
    // for the whole pass: no reference can be added meanwhile, and no scan opens them again.
    ReferenceScan held;
    const auto keep = [](std::vector<int>& into, const std::vector<int>& tables) {
        for (int n : tables)
            if (std::find(into.begin(), into.end(), n) == into.end()) into.push_back(n);
    };
    Status walk = inz.goTop();
    for (; walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        if (inz.text("VERWYDER") == Session::ja) {
            const ReferenceScan scan = scanExhibitorReferences(app, inz.text("INZCD"), true);
            keep(held.opened, scan.opened);
            keep(held.locked, scan.locked);
            const bool free = scan.heldBy == 0 && scan.blockedBy == 0;
            Status st = free ? inz.deleteRecord() : inz.putText("VERWYDER", Session::nee);
            if (!st.ok()) {
                releaseReferenceLocks(app, held);
                return st;
            }
            ++(free ? counts.removed : counts.kept);
        }
        screen.say(18, 3, "Inzenders verwerkt: " + percentOf(inz, count));
        screen.say(19, 3, "Verwijderd        : " + PADRIGHT(std::to_string(counts.removed), 6) + " inzenders");
    }
    releaseReferenceLocks(app, held);
    return walk;
}

// The undo's pass: every deleted exhibitor that carries the mark is recalled.
Status undoPass(App& app, WorkArea& inz, RemovalCounts& counts) {
    Screen& screen = app.con.screen();
    const std::uint32_t count = inz.lastRec();
    ShowDeleted all(app.db);
    Status walk = inz.goTop();
    for (; walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        if (inz.deleted() && inz.text("VERWYDER") == Session::ja) {
            if (Status st = inz.recall(); !st.ok()) return st;
            ++counts.recalled;
        }
        screen.say(15, 3, "Inzenders verwerkt:" + percentOf(inz, count));
        screen.say(16, 3, "Ongedaan gemaakt  : " + PADRIGHT(std::to_string(counts.recalled), 6));
    }
    return walk;
}

// Asked twice and for the administrator; then the pass over INZ, held alone, in one journalled
// run: it is stored whole or not at all. False when nothing was done (the user was told). The
// run's lines (`busy` centred on row 21, and what the pass writes) go when it ends.
bool runOverExhibitors(App& app, const std::string& question, const std::string& title, const std::string& busy,
                       const std::function<Status(WorkArea&, RunLines&)>& pass) {
    if (!ANTWOORDJANEE(app, Comes::everyTime, question, 2) ||        // follows the menu choice
        !ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2))  // cannot be undone
        return false;
    if (!administratorGate(app, Gate::Short)) return false;  // "U bent niet bevoegd!", title "Waarschuwing"
    if (!openExhibitorsAlone(app)) return false;
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kRecordOrder);
    RunLines lines(app);
    if (!busy.empty()) lines.banner(busy);
    Status st;
    {
        ShowRun run(app, title);
        st = run.began();
        if (st.ok()) {
            ShowDeleted all(app.db);
            st = run.preserveAll(inz);
        }
        if (st.ok()) st = pass(inz, lines);
        if (st.ok()) st = inz.commit();
        if (st.ok()) st = commitWrites(app);
        st = run.finish(st);
    }
    lines.end();
    if (!st.ok()) reportNotStored(app, inz, title, st);
    DBCLOSEALL(app);
    return st.ok();
}

}  // namespace

void SYSe_ae(App& app) {
    BEELDSCHERM(app, "Uitvoeren verwijderen", "Verwijderen");
    Screen& screen = app.con.screen();
    screen.say(5, 3, "Alle voor verwijderen geselecteerde inzenders zullen worden verwijderd.");
    screen.say(7, 3, "Met behulp van \"Ongedaan maken van verwijderingen\" kan het verwijderen");
    screen.say(8, 3, "van de laatst verwijderde inzenders in zijn totaliteit weer ongedaan");
    screen.say(9, 3, "worden gemaakt, voorzover de inzenderscode niet opnieuw is gebruikt.");
    screen.say(11, 3, "Bij \"Vraagprogramma/Systeemfuncties\" en bij \"Tentoonstelling/Inzenders\"");
    screen.say(12, 3, "kan het ongedaan maken van verwijderen van enkele inzenders worden");
    screen.say(13, 3, "uitgevoerd.");
    screen.say(15, 3, "Eerst bij een volledige jaarafsluiting of bij het leegmaken van");
    screen.say(16, 3, "Bestanden worden de inzenders definitief uit het bestand verwijderd.");
    RemovalCounts counts;
    if (!runOverExhibitors(app, "Wilt U ALLE geselecteerde inzenders verwijderen", "Verwijderen uitvoeren", "",
                           [&](WorkArea& inz, RunLines& lines) { return removalPasses(app, inz, lines, counts); })) {
        return;
    }
    closeRun(app);  // the box after it tells what the run did
    if (counts.kept == 0) return MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
    // Ends the run too, but carries a warning that only some runs bring.
    MEDEDELING(app, Comes::sometimes,
               "Klaar! " + std::to_string(counts.kept) +
                   " geselecteerde inzenders zijn niet verwijderd: zij komen nog voor in andere bestanden"
                   " (inschrijvingen, inschrijfgelden, verkopen, prijzen, mutaties of dagboeken)."
                   " Hun selectie staat op Nee.");
}

void SYSe_af(App& app) {
    BEELDSCHERM(app, "Ongedaan maken", "Verwijderen");
    Screen& screen = app.con.screen();
    screen.say(6, 3, "De gezamenlijke verwijdering van inzenders, die bij de laatste");
    screen.say(7, 3, "verwijdering waren geselecteerd, kan hier ongedaan worden gemaakt.");
    screen.say(9, 3, "Dit is alleen mogelijk wanneer in de tussenliggende tijd geen");
    screen.say(10, 3, "jaarafsluiting of leegmaken van bestanden is uitgevoerd en de");
    screen.say(11, 3, "code van de inzender niet opnieuw is gebruikt.");
    RemovalCounts counts;
    if (runOverExhibitors(app, "Wilt U de verwijdering ongedaan maken", "Laatste verwijdering ongedaan maken",
                          "*** Bezig met ongedaan maken van verwijderen ***",
                          [&](WorkArea& inz, RunLines&) { return undoPass(app, inz, counts); })) {
        closeRun(app);  // the box after it tells what the run did
        MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
    }
}

}  // namespace zandor
