// The export table of the spreadsheet exports (runExport).
#include "platform/zandor/documents/exporttable.hpp"

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/frame.hpp"
#include "platform/zandor/screenkit/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

Status fillRow(WorkArea& out, const ExportRun& run, const WorkArea& source) {
    Status st;
    for (const ExportColumn& c : run.columns) {
        Value v = c.value(source);
        if (auto* text = std::get_if<std::string>(&v)) *text = Left(*text, c.field.length);
        if (st.ok()) st = out.put(c.field.name, v);
    }
    return st;
}

}  // namespace

std::optional<std::string> openExportTable(App& app, std::string_view title, const std::vector<FieldDef>& fields) {
    Screen& screen = app.con.screen();
    screen.clearRect(23, 0, 24, 79);
    const std::optional<std::string> table = PREPAIREXPORTBESTAND(app, ".dbf", title);
    if (!table) return std::nullopt;
    screen.say(23, 0, "Bezig met voorbereidingen. " + Session::cTekstMoment);
    const int selected = app.db.selected();
    Status st = app.db.create(*table, fields);
    if (st.ok()) st = app.db.use(kExportArea, *table, "", {.exclusive = true, .waitSeconds = 5});
    (void)app.db.select(selected);
    if (!st.ok()) {
        (void)app.db.closeArea(kExportArea);  // nothing was opened, or nothing is left to close
        MEDEDELING(app, "Het exportbestand " + *table + " kan niet worden aangemaakt." + Session::cLineFeed +
                            st.message());
        return std::nullopt;
    }
    return table;
}

std::optional<std::string> runExport(App& app, const ExportRun& run, WorkArea& source,
                                     const std::function<std::string(const WorkArea&)>& rowText) {
    std::vector<FieldDef> fields;
    for (const ExportColumn& c : run.columns) fields.push_back(c.field);
    const std::optional<std::string> table = openExportTable(app, run.title, fields);
    if (!table) return std::nullopt;
    Status st;
    WorkArea& out = app.db.area(kExportArea);
    sayInColour(app, 7, 21, 0, CENTREER(run.progress, 80));
    statusLine(app, Session::cTekstAfbreken);
    bool brokenOff = false;
    RunProgress progress(app, run.breakOff);
    for (Status walk = source.goTop(); st.ok() && walk.ok() && !source.eof(); walk = source.skip(1)) {
        if (progress.stopRequested()) {
            brokenOff = true;
            break;
        }
        if (!out.appendBlank().ok()) break;  // the rows made so far still become the workbook
        st = fillRow(out, run, source);
        progress.line([&] { return rowText(source); });
    }
    if (st.ok()) st = out.commit();
    const Status closed = app.db.closeArea(kExportArea);
    DBUNLOCKALL(app);
    if (brokenOff) return std::nullopt;
    if (!st.ok() || !closed.ok()) {
        reportNotStored(app, "De export " + run.title, st.ok() ? closed : st);
        return std::nullopt;
    }
    std::vector<ExportTitle> titles;
    for (const ExportColumn& c : run.columns) titles.emplace_back(c.title);
    return EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(run.columns.size()), titles, run.layout);
}

}  // namespace zandor
