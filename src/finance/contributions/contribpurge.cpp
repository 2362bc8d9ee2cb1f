// "Verwijderen oude contributiegegevens": the contribution and the other charges of every
// member set to 0, deleted members included, so that a calculation starts from a clean slate.
#include "finance/contributions/contribruns.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

void GRBabea(App& app) {
    BEELDSCHERM(app, "Opschonen oude gegevens", "Contributies");
    Screen& screen = app.con.screen();
    screen.say(5, 5, "Bij het automatisch berekenen van één vereniging blijven de ex-leden"_cp);
    screen.say(6, 5, "buiten schot. Deze regels vervuilen daarmee het bestand. Om dit te");
    screen.say(7, 5, "voorkomen, is het noodzakelijk is de oude contributiegegevens in het");
    screen.say(8, 5, "gehele bestand te verwijderen.");
    screen.say(10, 5, "Daarmee begint u met een schone lei!");
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Beginnen met verwijderen oude gegevens", 2)) return;
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (!contributionAdministrator(app)) return;
    const MemberRun run{.title = "Verwijderen oude contributiegegevens",
                        .work = "verwijderen",
                        .notStored = "de oude contributiegegevens zijn niet verwijderd",
                        .order = kInzByCode,
                        .deletedToo = true,
                        .tables = {kInzArea},
                        .changed = kInzArea,
                        // What was emptied stays so: choosing it again empties the rest.
                        .brokenOff = doneForTheFirst("inzenders/leden (ook de verwijderde)",
                                                     "zijn de oude contributiegegevens verwijderd")};
    const MemberRunEnd end = runOverMembers(app, run, [&app](WorkArea& inz) {
        Status st = inz.putMoney("CONTRIB1", Money());
        if (st.ok()) st = inz.putMoney("CONTRIB2", Money());
        if (st.ok()) st = stampRecord(app, inz);
        return st;
    });
    closeRun(app);  // the box after it tells what the run did
    if (end == MemberRunEnd::ended) MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
}

}  // namespace zandor
