// The export table of the spreadsheet exports (runExport).
#include "platform/zandor/documents/exporttable.hpp"

#include "platform/docs/file_names.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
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

namespace {

std::optional<ExportTable> openExportTableFor(App& app, ExportTable table, const std::vector<FieldDef>& fields) {
    const std::string& path = table.path;
    if (const DocStatus made = table.output->begin(); !made) {
        closeRun(app);  // the export began: the box tells how far it came
        tellFault(app, made, Situation::doing({}));
        return std::nullopt;
    }
    Status st = app.db.create(table.output->tempPath(), fields);
    if (st.ok()) st = app.db.open(kExportArea, table.output->tempPath(), "EXPORT", {.exclusive = true, .waitSeconds = 5});
    if (!st.ok()) {
        app.db.closeQuietly(kExportArea);  // nothing was opened, or nothing is left to close
        closeRun(app);  // the export began: the box tells how far it came
        // The export's own file is named: its table has a temporary name.
        tellFault(app, st.named(fileNameOf(path)),
                  Situation::doing("Het exportbestand " + shownFileName(path) + " kan niet worden aangemaakt."),
                  "Attentie");
        return std::nullopt;
    }
    return table;
}

}  // namespace

std::optional<ExportTable> openExportTable(App& app, std::string_view title, const std::vector<FieldDef>& fields,
                                           const std::string& folder, const std::string& fileName) {
    Screen& screen = app.con.screen();
    screen.clearRect(23, 0, 24, 79);
    const std::optional<std::string> workbook = PREPAIREXPORTBESTAND(app, ".xlsx", title, folder, fileName);
    if (!workbook) return std::nullopt;
    screen.say(23, 0, "Bezig met voorbereidingen. " + Session::cTekstMoment);
    std::string table = *workbook;
    table.replace(table.size() - 5, 5, ".dbf");  // never placed: only its temporary name is used
    return openExportTableFor(app, {*workbook, std::make_unique<AtomicOutput>(table, app.db.io()), true}, fields);
}

std::optional<ExportTable> openExportTableAt(App& app, const std::string& path, const std::vector<FieldDef>& fields) {
    return openExportTableFor(app, {path, std::make_unique<AtomicOutput>(path, app.db.io())}, fields);
}

std::optional<std::string> EXCELBESTANDAANMAKEN(App& app, ExportTable& table, int nColumns,
                                                const std::vector<ExportTitle>& titles) {
    DocResult<std::string> book = EXCELBESTANDAANMAKEN(table.output->tempPath(), nColumns, titles, table.path);
    table.output->abandon();
    if (!book) {
        closeRun(app);
        tellFault(app, book.status(), Situation::doing({}), "Attentie");
        return std::nullopt;
    }
    showFinishedFile(app, book.value());
    return book.value();
}

void dropExportTable(App& app, ExportTable& table) {
    app.db.closeQuietly(kExportArea);  // dropped: nothing of it is kept
    table.output->abandon();           // nothing of it appears
}

bool closeExportTable(App& app, ExportTable& table, Status filled, std::string_view title) {
    if (filled.ok()) filled = app.db.area(kExportArea).commit();
    const Status closed = app.db.closeArea(kExportArea);
    if (filled.ok()) filled = closed;
    if (!filled.ok()) {
        table.output->abandon();
        closeRun(app);
        // Named by its own file: the work area of the export is closed by now.
        tellFault(app, filled.named(fileNameOf(table.path)),
                  Situation::doing("De export " + std::string(title) + " is niet opgeslagen in het bestand " +
                                   shownFileName(table.path) + "."));
        return false;
    }
    // The table of a workbook is made into the workbook where it stands, once it is on the disk.
    if (const DocStatus placed = table.intoWorkbook ? table.output->finish() : table.output->commit(); !placed) {
        closeRun(app);
        tellFault(app, placed, Situation::doing({}));
        return false;
    }
    return true;
}

void tellExportBrokenOff(App& app) {
    tellBrokenOff(app, "Er is geen exportbestand gemaakt. Kies het opnieuw om het te maken.");
}

std::optional<std::string> runExport(App& app, const ExportRun& run, WorkArea& source,
                                     const std::function<std::string(const WorkArea&)>& rowText) {
    std::vector<FieldDef> fields;
    for (const ExportColumn& c : run.columns) fields.push_back(c.field);
    std::optional<ExportTable> table = openExportTable(app, run.title, fields, run.folder, run.fileName);
    if (!table) return std::nullopt;
    if (run.hold && !run.hold()) {  // refused, told: no file is made
        dropExportTable(app, *table);
        return std::nullopt;
    }
    Status st;
    WorkArea& out = app.db.area(kExportArea);
    RunLines lines(app);
    lines.banner(run.progress);
    lines.hint(Session::cTekstAfbreken);
    bool brokenOff = false;
    RunProgress progress(app, run.breakOff);
    for (Status walk = source.goTop(); st.ok() && walk.ok() && !source.eof(); walk = source.skip(1)) {
        if (progress.stopRequested()) {
            brokenOff = true;
            break;
        }
        progress.line([&] { return rowText(source); });
        if (run.takes && !run.takes(source)) continue;
        // A row that cannot be added ends the export: the table is dropped and the user told.
        st = out.appendBlank();
        if (st.ok()) st = fillRow(out, run, source);
    }
    if (brokenOff) {
        dropExportTable(app, *table);
        DBUNLOCKALL(app);
        tellExportBrokenOff(app);
        return std::nullopt;
    }
    const bool made = closeExportTable(app, *table, st, run.title);
    DBUNLOCKALL(app);
    if (!made) return std::nullopt;
    std::vector<ExportTitle> titles;
    for (const ExportColumn& c : run.columns) titles.emplace_back(c.title);
    return EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(run.columns.size()), titles);
}

}  // namespace zandor
