// "Aantallen per ras (kooienlijst 1)": per show group and animal group the runs of entries
// whose breeds need one cage size, each a line with its first and last cage and breed, the
// size and the count; totals per animal group, per show group and of the whole selection.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {


void TTbed(App& app) {
    BEELDSCHERM(app, "Aantallen per ras", "Inschrijvingen");
    if (!TTbeGetMenuShowGroep(app)) {
        DBUNLOCKALL(app);
        return;
    }
    relateEntry(app, {kRasArea, kVarieteitArea});
    RtfRun out;
    if (!openCountList(app, out, "Kooienlijst - Kooienlijst 1 gecomprimeerd")) return;
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string tabs = cageRunTabs();
    const std::string heading =
        tabs + paragraphOf(p, r.r_kop, "Kooienlijst 1 d.d. " + DTOC(app.clock.today())) + showLine(app) + p.rtf_regel +
        p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
        tabbed(p, {"Kooi", "Vanaf ras", "Kooi", "Tot en met ras", "Kooimaat", "Aantal"}) + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 1134, .marginRight = 850, .marginTop = 567, .marginBottom = 567};
    CageRunWalk walk(app, out);
    const bool started = startCountList(app, out, page, heading, tabs);
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace zandor
