#include "platform/zandor/tablekit/tablefaults.hpp"

#include <algorithm>

#include "platform/console/screen.hpp"
#include "platform/forms/field.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

std::string describe(const FieldDef& f) {
    return Upper(f.name) + " " + f.type + std::to_string(f.length) + (f.decimals ? "." + std::to_string(f.decimals) : "");
}

// The schema writes field names in lower case; the table holds them in capitals.
bool sameField(const FieldDef& a, const FieldDef& b) {
    return Upper(a.name) == Upper(b.name) && a.type == b.type && a.length == b.length && a.decimals == b.decimals;
}

}  // namespace

Status checkShowTableStructure(const WorkArea& area, int n) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr || !area.used()) return {};
    const auto& found = area.structure();
    const auto& expected = table->fields;
    for (std::size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
        if (i < found.size() && i < expected.size() && sameField(found[i], expected[i])) continue;
        const std::string where =
            i >= expected.size() ? "veld " + std::to_string(i + 1) + " (" + describe(found[i]) + ") is er te veel"
            : i >= found.size()  ? "veld " + describe(expected[i]) + " ontbreekt"
                                 : "veld " + std::to_string(i + 1) + " is " + describe(found[i]) + " in plaats van " +
                                      describe(expected[i]);
        return tableFault(TableErrc::badStructure, {.file = area.fileName(), .table = area.fileName(),
                                                    .tableName = area.caption(), .where = where},
                          "andere opbouw dan verwacht: " + area.fileName() + ", " + where);
    }
    return {};
}

namespace {
// The name of table n, or of the table in `area`, for the user.
std::string captionOf(int n) {
    const SchemaTable* table = showTable(n);
    return table ? table->caption : std::string();
}
std::string captionOf(const WorkArea& area) { return area.used() ? tableCaption(area.number()) : std::string(); }

// The failure of the table in `area` names it (for the log's path), unless it names another.
Status ofAreaTable(const WorkArea& area, const Status& failure) {
    return area.used() ? failure.ofTable(area.fileName(), captionOf(area)) : failure;
}
}  // namespace

void reportShowTableFailure(App& app, int n, const Status& failure) {
    tellFault(app, failure, Situation::opening(captionOf(n)));
}

void reportNotStored(App& app, const WorkArea& area, const std::string& what, const Status& cause, Named named) {
    tellFault(app, ofAreaTable(area, cause), Situation::saving(what, captionOf(area), named));
}

void reportKeyNotChecked(App& app, const WorkArea& area, const std::string& code, const Status& cause,
                         LeftUndone undone) {
    tellFault(app, ofAreaTable(area, cause), Situation::checkingKey(code, captionOf(area), undone));
}

void tellStampNotWritten(App& app, const std::string& stored, const Status& failure) {
    tellFault(app, failure, Situation::doing(stored));
}

void reportReadFailure(App& app, const Status& failure) { tellFault(app, failure, Situation::reading()); }

Status recordsPastCount(WorkArea& area) {
    const Status past = area.nothingPastCount();
    const bool met = past.code() == TableErrc::countBehind || past.code() == TableErrc::runBrokenOff;
    return met ? past : Status();
}

bool isTableDamage(const Status& met) {
    return met.code() == TableErrc::damaged || met.code() == TableErrc::countBehind ||
           met.code() == TableErrc::runBrokenOff;
}

bool tellTableDamage(App& app, const WorkArea& area, const Status& met) {
    if (met.ok()) return false;
    if (!isTableDamage(met)) {
        reportReadFailure(app, ofAreaTable(area, met));
        return true;
    }
    // A damaged index or a short count stays so until it is mended, records of a run broken
    // off until the next opening: one box for the table and its opening (the menu's opening
    // and the form's next free code are one choice of the clerk), then the status line.
    if (!app.damageTold.insert({area.opening(), met.code()}).second) return false;
    // A run broken off is no fault of the table: a word of attention, as its undoing is.
    const bool brokenOff = met.code() == TableErrc::runBrokenOff;
    tellFault(app, ofAreaTable(area, met), Situation::doing({}), brokenOff ? "Attentie" : "Fout");
    return true;
}

Status passBrokenOffRun(App& app, const WorkArea& area, const Status& met) {
    if (met.code() != TableErrc::runBrokenOff) return met;
    tellTableDamage(app, area, met);
    return {};
}

std::string damageLine(const App& app, const WorkArea& area, const Status& met) {
    const std::string words = faultText(app, ofAreaTable(area, met), Situation::doing({})).box;
    // Within the status line: a refusal too long for it would be shown in a box of its own,
    // at every step that meets the damage again.
    return startUpToAWord(words.substr(0, words.find(Session::cLineFeed)), Screen::Cols);
}

bool tellDamageMet(App& app, const WorkArea& area, const Status& met) {
    if (met.ok()) return false;
    // A box must not keep another workstation waiting.
    if (!app.db.locksHeld().empty() || !app.heldForPrint.empty()) return true;
    const bool boxed = tellTableDamage(app, area, met);
    if (!isTableDamage(met)) return true;
    app.db.forgetDamageOf(met.table());  // told here
    const std::string line = damageLine(app, area, met);
    if (Field* field = Field::checking()) {
        field->refuseFor(line);  // the refusal's line says it, whatever the check says of the code
    } else if (!boxed) {
        Screen& screen = app.con.screen();
        screen.say(23, 0, PADRIGHT(line, screen.maxCol() + 1));
    }
    return true;
}

void tellDamageTheTablesMet(App& app) {
    if (!app.db.locksHeld().empty() || !app.heldForPrint.empty()) return;  // kept for a later call
    for (const Database::DamageMet& met : app.db.takeDamageMet()) {
        const WorkArea& area = app.db.area(met.area);
        if (area.opening() == met.opening) tellDamageMet(app, area, met.status);
    }
}

bool useShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount, const std::string& alias) {
    const Status opened = openShowTable(app, n, exclusive, waitSeconds, indexCount, alias);
    reportShowTableFailure(app, n, opened);
    // Told only while nothing is held: the box must not keep another workstation waiting.
    if (opened.ok() && app.db.locksHeld().empty() && app.heldForPrint.empty()) {
        WorkArea& area = app.db.area(n);
        tellTableDamage(app, area, recordsPastCount(area));
    }
    return opened.ok();
}

}  // namespace zandor
