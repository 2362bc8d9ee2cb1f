// Opening the show's tables for the entry work, and the repair of the entry-number table.
#include "show/tables/showtables.hpp"

#include <cmath>

#include "platform/forms/field.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// In the order they are opened.
constexpr TableToOpen kEntryTables[] = {
    {kInzArea, "INZ", 3, kInzByCode},          {kCatArea, "CAT", kCatIndexFiles, kCatByExhibitor},
    {kRasArea, "RAS", 2, kCodeOrder},          {kKleurArea, "KLEUR", 2, kCodeOrder},
    {kKlasArea, "KLAS", 2, kCodeOrder},        {kKeurmArea, "KEURM", 2, kCodeOrder},
    {kSpcArea, "SPC", 2, kCodeOrder},          {kVrkArea, "VRK", 3, kVrkByCoupling},
    {kMeewArea, "MEEW", 2, kCodeOrder},        {kFinArea, "FIN", 2, kFinByExhibitor},
    {kGroepArea, "GROEP", 1, kCodeOrder},      {kSubshowArea, "SUBSHOW", 2, kCodeOrder},
    {kVarieteitArea, "VARIETEIT", 2, kCodeOrder},
};

constexpr int kWait = 5;
constexpr int kAppendTries = 3;

// A `nummer` that sorts below "!!!" (empty, blanks) is set to "!!!".
Status startValueAt(WorkArea& catcode, std::uint32_t recno) {
    if (Status s = catcode.goTo(recno); !s.ok()) return s;
    if (PADRIGHT(catcode.text("NUMMER"), 3) >= kCatCodeStart) return {};
    return catcode.putText("NUMMER", kCatCodeStart);
}

// Opens table `t` shared. A table another workstation holds for itself (a run over the whole
// show) is waited for, the status line saying so at once: the clerk sees why nothing happens
// yet. What stood there comes back when the wait is over.
Status openSharedShowingAnyWait(App& app, const TableToOpen& t) {
    const Status atOnce = openShowTable(app, t.area, false, 0, t.indexFiles, t.alias);
    if (atOnce.code() != TableErrc::inUse && atOnce.code() != TableErrc::locked) return atOnce;
    Screen& screen = app.con.screen();
    const SavedRegion under = screen.saveOnScreen(23, 0, 23, Screen::Cols - 1);
    statusLine(app, "Wachten op " + DBFBESTANDNAAM(app, true, true, t.area) + " (elders in gebruik) ...");
    app.con.refresh();
    const Status waited = openShowTable(app, t.area, false, kWait, t.indexFiles, t.alias);
    screen.restore(under);
    return waited;
}

}  // namespace

Status repairCatCode(App& app) {
    WorkArea& catcode = app.db.area(kCatCodeArea);
    int failedAppends = 0;
    while (catcode.lastRec() < kCatCodeRecords) {
        // Another workstation's lock is waited for again; any other failure is told as what it
        // is (records another program left past the count refuse the append).
        if (Status appended = appendRecord(app, catcode, kWait); !appended.ok()) {
            const bool held = appended.code() == TableErrc::locked || appended.code() == TableErrc::inUse;
            if (!held || ++failedAppends == kAppendTries) return appended;
            continue;
        }
        if (Status s = catcode.putText("NUMMER", kCatCodeStart); !s.ok()) return s;
    }
    for (std::uint32_t recno = 1; recno <= kCatCodeRecords; ++recno) {
        if (Status s = startValueAt(catcode, recno); !s.ok()) return s;
    }
    return catcode.commit();
}

Status openTablesShared(App& app, std::span<const TableToOpen> tables, int* failedArea) {
    for (const TableToOpen& t : tables) {
        Status s = openSharedShowingAnyWait(app, t);
        // Opening leaves the order of the first index file in control.
        if (s.ok()) s = app.db.area(t.area).setOrder(t.order);
        if (!s.ok()) {
            if (failedArea != nullptr) *failedArea = t.area;
            return s;
        }
    }
    return {};
}

Status openEntryTables(App& app, int* failedArea) {
    if (Status opened = openTablesShared(app, kEntryTables, failedArea); !opened.ok()) return opened;
    // The exclusive open is the test, and the table is shared without letting go of it: no
    // other workstation gets in between. It is tried once: a workstation in the entries, the
    // sales or the score entry keeps the table open for as long as its clerk works there, and
    // waiting for it would only keep this clerk from being told.
    Status s = openShowTable(app, kCatCodeArea, true, 0, 0, "CATCODE");
    if (s.ok()) s = repairCatCode(app);
    if (s.ok()) s = app.db.area(kCatCodeArea).share();
    if (!s.ok()) {
        app.db.closeQuietly(kCatCodeArea);  // the failure is told; nothing more to keep
        if (failedArea != nullptr) *failedArea = kCatCodeArea;
        return s;
    }
    return {};
}

Status relateEntries(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.clearRelations();
    const auto field = [](const char* name) { return [name](const WorkArea& a) { return a.text(name); }; };
    const std::pair<int, const char*> relations[] = {
        {kInzArea, "INZCD"},     {kSubshowArea, "SUBSHOWCD"}, {kRasArea, "RASCD"},     {kVarieteitArea, "SUBRASCD"},
        {kKleurArea, "KLEURCD"}, {kKlasArea, "KLASCD"},       {kKeurmArea, "KEURMCD"}, {kVrkArea, "SAMEN"},
    };
    for (const auto& [area, name] : relations) {
        if (Status s = cat.setRelation(area, field(name), std::string("CAT->") + name); !s.ok()) return s;
    }
    return cat.goTo(cat.recNo());  // the related records follow the current entry at once
}

void setCatRelations(App& app) {
    if (Status s = relateEntries(app); !s.ok()) reportShowTableFailure(app, kCatArea, s);
}

bool refuseUnread(App& app, Field& field, const WorkArea& area, const Status& met, const std::string& refusal) {
    tellDamageMet(app, area, met);
    if (isTableDamage(met)) return false;  // tellDamageMet refused the value with the damage's words
    return field.refuse(refusal);
}

bool useCatOrder(App& app, OrderName order) {
    return app.db.area(kCatArea).useOrder(order);  // an order CAT lacks is told and logged
}

void resetCatOrders(App& app) {
    const Status s = setShowOrders(app, app.db.area(kCatArea), kCatArea, kCatIndexFiles);
    if (s.ok()) return;
    tellFault(app, s, Situation::doing("De volgorden van " + DBFBESTANDNAAM(app, true, true, kCatArea) + " kunnen niet worden geopend."));
}

bool TTbOpenFiles(App& app) {
    int failedArea = 0;
    const Status s = openEntryTables(app, &failedArea);
    if (s.ok()) return true;
    // A box that comes only sometimes (tellFault): it depends on what another workstation
    // holds, never on the clerk's key alone, so a key he typed on does not answer it.
    tellNotOpened(app, s, failedArea);
    return false;
}

void tellNotOpened(App& app, const Status& s, int failedArea) { reportShowTableFailure(app, failedArea, s); }

long pointsTenths(std::string_view punten) {
    const double value = Val(AllTrim(punten));
    return value > 0 ? std::lround(value * 10) : 0;
}

}  // namespace zandor
