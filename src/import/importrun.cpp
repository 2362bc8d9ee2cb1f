// The import run of a checked Animal Office delivery: the delivered files present and
// readable, the show's tables free, the answers and the administrator; then every step in one
// journaled run, so that the show holds the whole delivery or stays as it was, also when the
// program is killed; at last, when asked, the delivered files removed.
#include "import/importrun.hpp"

#include <algorithm>
#include <filesystem>

#include "import/importsteps.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr const char* kImportRunTitle = "Import uit Animal Office";

// Every file the import reads is there; otherwise the missing ones are all named in one
// message.
bool deliveryPresent(App& app) {
    const std::vector<std::string> missing = missingDeliveredFiles(app, [](const DeliveredFile& f) { return f.requiredByImport; });
    if (missing.empty()) return true;
    tellMissingFiles(app, missing, Situation::doing("Er ontbreken vereiste bestanden, import wordt afgebroken"));
    return false;
}

// No table of the show is in use on another workstation.
bool showTablesFree(App& app) {
    for (int n = kFirstShowTable; n <= kLastShowTable; ++n) {
        const Status opened = openShowTable(app, n, true, 5, 0);
        if (opened.code() == TableErrc::inUse || opened.code() == TableErrc::locked) {
            DBCLOSEALL(app);
            MEDEDELING(app, Comes::sometimes, "Importeren wordt afgebroken omdat bestanden in gebruik zijn.",
                       "Attentie");  // a clash
            return false;
        }
        if (!opened.ok()) {
            DBCLOSEALL(app);
            reportShowTableFailure(app, n, opened);
            return false;
        }
        app.db.closeQuietly(n);  // opened only to test it
    }
    app.con.screen().clearRect(23, 0, 23, 79);
    return true;
}

// The failure of the import: every table closed, the table it failed on named, and why.
void FoutImpAO(App& app, int failed, const Status& why) {
    DBCLOSEALL(app);
    tellFault(app, why, Situation::doing("Importeren van uit Animal Office " + tableCaption(failed) +
                                         "is mislukt wordt afgebroken"));
}

// A run whose tables could not be put back while it held them (a write to a table it has to
// itself failed) is rolled back now that they are closed, so that the show is as it was before
// the user goes on; otherwise that happens when its tables are next opened, as `done` says.
Status undoneNow(App& app, const Status& done) {
    // The tables refuse what they still hold after the failure: closing them writes nothing.
    app.db.closeAllQuietly();
    const RunRollbacks now = rollBackRuns(app.db, app.folders.cMapDataShow);
    if (!now.failure.ok() || now.undone.empty()) return done;
    // What the run said would become of its changes has happened now.
    return done.withOutcome("De wijzigingen zijn teruggedraaid.");
}

// The tables the steps change, each once.
std::vector<int> changedTables(const std::vector<ImportStep>& plan) {
    std::vector<int> tables;
    const auto add = [&tables](int n) {
        if (std::find(tables.begin(), tables.end(), n) == tables.end()) tables.push_back(n);
    };
    for (ImportStep step : plan) {
        add(stepTable(step));
        if (step == ImportStep::entries) {
            for (int n : {kVrkArea, kCatCodeArea, kInzArea, kKleurArea}) add(n);
        }
    }
    return tables;
}

// The step at work, on the run's line.
void stepStatus(App& app, RunLines& lines, int table) {
    lines.line("Bezig met " + tableCaption(table));
    app.con.refresh();
}

// The tables a step replaces whole, or whose removed records go (the honour prizes): they hold
// no deleted record after the import. The clubs keep their replaced records, marked deleted.
bool packedAfterImport(ImportStep step) {
    switch (step) {
        case ImportStep::showGroups: case ImportStep::varieties: case ImportStep::cardGroups:
        case ImportStep::classes: case ImportStep::countries: case ImportStep::colours:
        case ImportStep::breeds: case ImportStep::judges: case ImportStep::honourPrizes:
            return true;
        default:
            return false;
    }
}

// Drops the deleted records of the tables replaced, as the last step of the run (a pack in a
// run journals what it moves and cuts off, so a failure or a kill leaves the show as it was).
// `atWork` becomes the table packed, which a failure names.
Status packReplacedTables(App& app, const std::vector<ImportStep>& plan, int& atWork) {
    for (ImportStep step : plan) {
        if (!packedAfterImport(step)) continue;
        atWork = stepTable(step);
        if (Status packed = app.db.area(atWork).pack(); !packed.ok()) return packed;
    }
    return {};
}

// Every step in one run: true when the show holds the delivery.
bool importDelivery(App& app, RunLines& lines, const Delivery& delivery, const ImportOptions& options) {
    const std::vector<ImportStep> plan = importPlan(options);
    const std::vector<int> tables = changedTables(plan);
    // The table the import is at: the one a failure is told for.
    int atWork = 0;
    for (int n : tables) {
        atWork = n;
        const Status opened = openShowTable(app, n, true, 5);
        if (!opened.ok()) {
            FoutImpAO(app, atWork, opened.withOutcome("Er is niets gewijzigd."));
            return false;
        }
    }
    ShowRun run(app, kImportRunTitle);
    if (!run.began().ok()) {
        FoutImpAO(app, atWork, run.began());
        return false;
    }
    Status st;
    for (int n : tables)
        if (st.ok()) st = run.preserveAll(app.db.area(n));
    for (ImportStep step : plan) {
        if (!st.ok()) break;
        stepStatus(app, lines, stepTable(step));
        st = runImportStep(app, step, delivery, options, atWork);
    }
    if (st.ok()) st = packReplacedTables(app, plan, atWork);
    if (st.ok()) st = commitWrites(app);
    const Status done = run.finish(st);
    if (!done.ok()) {
        FoutImpAO(app, atWork, run.undone() ? done : undoneNow(app, done));
        return false;
    }
    DBCLOSEALL(app);
    return true;
}

// The delivered files of the Animal Office folder removed; the code files stay. False when one
// could not be removed (told).
bool removeDelivered(App& app, RunLines& lines) {
    lines.line("Bezig met verwijderen importbestanden AO");
    app.con.refresh();
    bool removed = true;
    for (const DeliveredFile& file : deliveredFiles()) {
        if (!file.requiredByImport || !file.removedAfterImport) continue;
        const std::string path = deliveredPath(app, file.which);
        std::error_code error;
        std::filesystem::remove(path, error);
        if (!error) continue;
        removed = false;
        tellFault(app, DocStatus::ofStep(DocErrc::writeFailed, path, "verwijderen", error.value()),
                  Situation::doing("Het bestand " + fileNameOf(path) + " kan niet worden verwijderd."));
    }
    return removed;
}

}  // namespace

std::vector<ImportStep> importPlan(const ImportOptions& options) {
    std::vector<ImportStep> plan = {ImportStep::showGroups, ImportStep::varieties, ImportStep::cardGroups,
                                    ImportStep::classes,    ImportStep::countries, ImportStep::colours,
                                    ImportStep::breeds,     ImportStep::exhibitors, ImportStep::fees,
                                    ImportStep::entries};
    if (options.codeFiles) plan.insert(plan.end(), {ImportStep::judges, ImportStep::honourPrizes, ImportStep::clubs});
    return plan;
}

int stepTable(ImportStep step) {
    switch (step) {
        case ImportStep::showGroups: return kSubshowArea;
        case ImportStep::varieties: return kVarieteitArea;
        case ImportStep::cardGroups: return kGroepArea;
        case ImportStep::classes: return kKlasArea;
        case ImportStep::countries: return kLandArea;
        case ImportStep::colours: return kKleurArea;
        case ImportStep::breeds: return kRasArea;
        case ImportStep::exhibitors: return kInzArea;
        case ImportStep::fees: return kFinArea;
        case ImportStep::entries: return kCatArea;
        case ImportStep::judges: return kKeurmArea;
        case ImportStep::honourPrizes: return kEpvArea;
        case ImportStep::clubs: return kSpcArea;
    }
    return 0;
}

void IMPortAOc(App& app) {
    BEELDSCHERM(app, "Import gegevens", "Animal Office");
    statusLine(app, PADRIGHT(Session::cTekstMoment, 80));
    if (!deliveryPresent(app) || !showTablesFree(app)) return;
    const Result<Delivery> delivery = readDelivery(app);
    if (!delivery.ok()) {
        tellFault(app, delivery.status().withOutcome("Er is niets geïmporteerd."_cp), Situation::doing({}), "Attentie");
        return;
    }
    if (!deliveryChecked(delivery.value())) {
        MEDEDELING(app, Comes::sometimes,
                   "Geen enkele inzender of inschrijving in de bestanden van Animal Office is goedgekeurd." +
                       Session::cLineFeed + "Voer eerst de controle van de bestanden uit (keuze 2); er is niets "
                       "geïmporteerd."_cp,
                   "Attentie");  // a refusal
        return;
    }
    ImportOptions options;
    if (!askImportOptions(app, options)) return;
    if (!administratorGate(app, Gate::Short, {"U bent niet bevoegd!", kWrongPasswordB, "Attentie"})) return;
    // The step at work is the run's line: a box a step shows tells what the run did, as its
    // end does.
    RunLines lines(app);
    if (!importDelivery(app, lines, delivery.value(), options)) return;
    const bool removed = !options.deleteDelivered || removeDelivered(app, lines);
    app.con.screen().clearRect(23, 0, 23, 79);
    closeRun(app);  // the box after it tells what the run did
    // Ends the import he started; after a file that could not be removed it follows that fault.
    MEDEDELING(app, removed ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes), "Klaar met importeren");
}

}  // namespace zandor
