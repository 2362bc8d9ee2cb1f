// A code file or number file rebuilt from a workbook (spreadsheets.hpp): every row checked
// first, then the new file written under a temporary name, stamped, and put in place.
#include <memory>

#include "codefiles/codefiles.hpp"
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "codefiles/spreadsheets/workbookmembers.hpp"
#include "platform/docs/atomic_output.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Closes the work area of the new file when the rebuild ends, however it ends.
struct WorkbookArea {
    App& app;
    int number = 0;
    ~WorkbookArea() {
        if (number > 0) app.db.closeQuietly(number);
    }
};

std::vector<FieldDef> workbookStructure(const WorkbookMember& member) {
    if (member.table == 0) return member.numberFileFields;
    return showTable(member.table)->fields;
}

}  // namespace

std::string workbookTarget(const App& app, WorkbookFile which) {
    const WorkbookMember& member = workbookMember(which);
    return member.table > 0 ? codeFilePath(app, member.table) : app.folders.cMapImportData + member.fileName;
}

WorkbookRebuild rebuildFromWorkbook(App& app, WorkbookFile which, const std::string& workbook) {
    const WorkbookMember& member = workbookMember(which);
    WorkbookRebuild out;
    out.target = workbookTarget(app, which);
    const std::vector<FieldDef> structure = workbookStructure(member);

    DocResult<Sheet> sheet = readWorkbook(workbook);
    if (!sheet) {
        out.failure = "Het werkboek " + fileNameOf(workbook) + " is niet ingelezen.";
        out.fileCause = sheet.status();
        return out;
    }

    // Every row from row 2 up to the first with an empty cell A, checked before anything is
    // written.
    std::vector<std::vector<std::pair<int, Value>>> records;
    const std::string last = columnLetters(member.lastColumn);
    for (int row = 2;; ++row) {
        const std::string r = std::to_string(row);
        const auto cells = GETCELLDATAARRAY(sheet.value(), "A" + r + ":" + last + r);
        if (cells.empty() || cells[0].empty() || workbookCellEmpty(cells[0][0])) break;
        RowFields fields = rowFields(member, cells[0], row, structure);
        if (!fields.faults.empty()) {
            out.badRows.insert(out.badRows.end(), fields.faults.begin(), fields.faults.end());
            continue;
        }
        records.push_back(std::move(fields.values));
    }
    if (!out.badRows.empty()) {
        out.failure = "Het werkboek " + fileNameOf(workbook) + " is niet ingelezen: niet elke regel is juist." +
                      Session::cLineFeed + "Het bestand " + fileNameOf(out.target) + " is niet gewijzigd.";
        return out;
    }

    // The new file beside the old one; the old one stays until the new one is complete.
    const std::string oldKept = "Het oude bestand in de map DATA is niet gewijzigd.";
    const auto failed = [&out, &oldKept](const std::string& step, const std::string& cause) {
        out.failure = "Het bestand " + fileNameOf(out.target) + " is niet vervangen (" + step + "): " + cause +
                      Session::cLineFeed + oldKept;
        return out;
    };
    // A failure of the new file itself, as the file services found it.
    const auto failedFile = [&out, &oldKept](const std::string& step, const DocStatus& cause) {
        out.failure = "Het bestand " + fileNameOf(out.target) + " is niet vervangen (" + step + ").";
        out.fileCause = cause.withOutcome(oldKept);
        return out;
    };
    AtomicOutput output(out.target, app.db.io());
    // A failure of the new table, named as the file it is to become.
    const auto failedOn = [&](const std::string& step, const Status& cause) {
        out.failure = "Het bestand " + fileNameOf(out.target) + " is niet vervangen (" + step + ").";
        out.cause = cause.named(fileNameOf(out.target)).withOutcome(oldKept);
        return out;
    };
    if (const DocStatus begun = output.begin(); !begun) return failedFile("aanmaken", begun);
    WorkbookArea area{app, 0};
    const int number = app.db.freeArea();
    if (number == 0) return failed("aanmaken", "geen werkgebied vrij");
    Status s = app.db.create(output.tempPath(), structure);
    if (s) s = app.db.use(number, output.tempPath(), "WERKBOEK", {.exclusive = true});
    if (!s) return failedOn("aanmaken", s);
    area.number = number;
    WorkArea& file = app.db.area(number);

    RunProgress shown(app);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        s = file.appendBlank();
        for (const auto& [pos, value] : records[i]) {
            if (!s) break;
            s = file.put(pos, value);
        }
        if (!s) return failedOn("regel " + std::to_string(row), s);
        shown.line([&] { return "Bezig met regel " + ESTR(row + (member.progressShowsNext ? 1 : 0), 5, 0); }, 23);
    }
    // The stamp pass: every record, after all rows are in.
    if (member.stamped) {
        s = file.eval([&app](WorkArea& a) { return a.putText("CHECK", STAMP(app)); });
        if (!s) return failedOn("stempel", s);
    }
    if (s = file.commit(true); !s) return failedOn("opslaan", s);
    if (file.lastRec() != records.size())
        return failed("telling", std::to_string(file.lastRec()) + " records in plaats van " +
                                     std::to_string(records.size()));
    area.number = 0;
    if (s = app.db.closeArea(number); !s) return failedOn("opslaan", s);
    if (const DocStatus placed = output.commit(); !placed) return failedFile("vervangen", placed);
    out.done = true;
    out.records = records.size();
    return out;
}

}  // namespace zandor
