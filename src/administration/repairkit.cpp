#include "administration/repairkit.hpp"

#include <algorithm>

#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Tells why a table of the repair could not be had; nothing has changed yet.
void tellNotOpened(App& app, const std::string& what, int table, const Status& why) {
    DBCLOSEALL(app);
    if (why.code() == TableErrc::inUse || why.code() == TableErrc::locked) {
        MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, table));
        return;
    }
    tellFault(app, why, Situation::doing(what + " is niet uitgevoerd: " + DBFBESTANDNAAM(app, true, true, table) +
                                         " kan niet worden geopend."));
}

}  // namespace

bool runRepair(App& app, const std::string& what, const std::vector<RepairTable>& tables,
               const std::function<Status()>& work, Remedy remedy) {
    for (const RepairTable& t : tables) {
        const Status opened = openShowTable(app, t.table, true, 5, t.indexCount);
        if (!opened.ok()) {
            tellNotOpened(app, what, t.table, opened);
            return false;
        }
    }
    for (const SchemaTable& table : showTables()) {
        const bool own = std::any_of(tables.begin(), tables.end(),
                                     [&](const RepairTable& t) { return t.table == table.number; });
        const std::string file = DBFBESTAND(app, table.number);
        if (own || !FILEEXISTS(file)) continue;
        const int area = app.db.freeArea();
        const Status held = area == 0 ? tableError(TableErrc::notOpen, file, "geen vrij werkgebied")
                                      : app.db.use(area, file, "ADMHELD" + std::to_string(table.number),
                                                   {.exclusive = true, .waitSeconds = 5});
        if (!held.ok()) {
            tellNotOpened(app, what, table.number, held);
            return false;
        }
    }
    ShowSnapshot snapshot(app);
    // Named, so that a workstation that finds it left by a killed program says which repair it undid.
    const Status taken = snapshot.take(what + " (gebruiker " + app.session.cUserNummer + ")");
    if (!taken.ok()) {
        DBCLOSEALL(app);
        tellFault(app, taken, Situation::doing(what + " is niet uitgevoerd."));
        return false;
    }
    const Status done = work();
    const Status closed = app.db.closeAll();
    if (done.ok() && closed.ok()) {
        if (const Status kept = snapshot.keep(); !kept.ok()) logFault(app, kept, Situation::doing(what + "."));
        return true;
    }
    app.db.closeAllQuietly();  // after a failure: the snapshot puts every file back
    const Status back = snapshot.putBack();
    closeRun(app);  // the work began: the box tells how far it came
    tellFault(app, afterPutBack(app, done.ok() ? closed : done, back), Situation::mending(what + " is mislukt.", remedy));
    return false;
}

}  // namespace zandor
