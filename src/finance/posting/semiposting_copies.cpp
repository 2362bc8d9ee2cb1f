// The copies of FIN, REK and MUT that "Na boeken" semi-posts into: made under temporary names,
// held while they are used, opened in the show tables' own work areas, removed at the end.
#include "finance/posting/semiposting.hpp"

#include "platform/tables/heldfile.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::semipost {

namespace {

// The extension of each file, in the order of CopyFile.
constexpr std::array<const char*, kCopyFiles> kCopyExtensions = {"dat", "i", "i", "dat", "i", "dat", "i", "i"};

std::string copyCaption(int n) {
    const SchemaTable* table = showTable(n);
    return table ? table->caption : "tabel " + std::to_string(n);
}

// The index `indexFile` (1..) of show table n, built into `file` of the copy.
IndexDef copyIndex(const App& app, int n, OrderName order, const std::string& file) {
    IndexDef def = schemaIndexDef(app, n, order, "").value();  // the schema's own orders of the table
    def.fileName = file;
    return def;
}

void copyFault(App& app, int n, const std::string& what, const Status& cause) {
    tellFault(app, cause.named("Duplikaat " + copyCaption(n)).withOutcome("Er is niets gewijzigd in de bestanden van de show."),
              Situation::doing("Het duplikaat van het bestand " + copyCaption(n) + " kan niet worden " + what + "."));
}

}  // namespace

LedgerCopies::LedgerCopies(App& app) : app_(app) {}

LedgerCopies::~LedgerCopies() { close(); }

void LedgerCopies::close() {
    // Nothing of the show is written here: the copies are thrown away, whatever they hold.
    app_.db.closeAllQuietly();
    FileIo& io = app_.db.io();
    for (std::string& file : files_) {
        // Removed while still held, so that no clean-up elsewhere meets a half-removed set.
        if (!file.empty() && io.exists(file)) (void)io.remove(file);  // a left-over goes at the next start
        file.clear();
    }
    for (FileHandle h : held_) io.close(h);
    held_.clear();
    DBUNLOCKALL(app_);
}

bool LedgerCopies::takeNames() {
    FileIo& io = app_.db.io();
    for (int f = 0; f < kCopyFiles; ++f) {
        std::string name = TEMPFILE(app_.folders.cMapTemp, kCopyExtensions[static_cast<std::size_t>(f)]);
        Result<FileHandle> held = name.empty() ? Result<FileHandle>(tableError(TableErrc::ioFailed, app_.folders.cMapTemp))
                                               : createHeldFile(io, name);
        if (!held.ok()) {
            if (!name.empty()) (void)io.remove(name);  // the failure to make it is what is told
            tellFault(app_, held.status().withOutcome("Er is niets gewijzigd in de bestanden van de show."),
                      Situation::doing("In de map voor tijdelijke bestanden kunnen de kopiebestanden niet worden "
                                       "aangemaakt."));
            return false;
        }
        files_[static_cast<std::size_t>(f)] = std::move(name);
        held_.push_back(held.value());
    }
    return true;
}

bool LedgerCopies::copyTable(int n, CopyFile to, int row, const char* done) {
    RunProgress progress(app_, "semiverwerking");
    if (progress.stopRequested()) {
        tellSemiPostBrokenOff(app_);  // between two tables: none is held
        return false;
    }
    if (!useShowTable(app_, n, false, 5, 1)) return false;  // told, naming the table
    WorkArea& source = app_.db.area(n);
    (void)source.lockFile(0);  // the copy is made with or without the lock: a snapshot for reports
    Status copied;
    {
        ShowDeleted hidden(app_.db, false);
        copied = source.copyTo(file(to), CopyScope::visibleInOrder);
    }
    source.release();
    app_.db.closeQuietly(n);  // only read
    if (!copied.ok()) {
        copyFault(app_, n, "aangemaakt", copied);
        return false;
    }
    app_.con.screen().say(row, 3, PADRIGHT(done, 77));
    return true;
}

bool LedgerCopies::openCopies() {
    // The copies: exclusively, under the show tables' aliases, with their indexes built anew.
    const auto openCopy = [&](int n, CopyFile table, const std::vector<IndexDef>& orders) {
        Status st = app_.db.use(n, file(table), showTable(n)->alias, {.exclusive = true, .waitSeconds = 5});
        if (st.ok()) st = app_.db.area(n).setOrderList(orders);
        if (!st.ok()) copyFault(app_, n, "geopend", st);
        return st.ok();
    };
    if (!useShowTable(app_, kInzArea, false, 5, 1)) return false;
    if (!openCopy(kFinArea, finCopy,
                  {copyIndex(app_, kFinArea, zandor::kFinByExhibitor, file(finCodeIndex)),
                   copyIndex(app_, kFinArea, zandor::kFinByName, file(finNameIndex))}))
        return false;
    if (!useShowTable(app_, kRubArea, false, 5, 1)) return false;
    // MUT's index files by account and by exhibitor, found by their names on the copy.
    if (!openCopy(kMutArea, mutCopy,
                  {copyIndex(app_, kMutArea, zandor::kMutByAccount, file(mutAccountIndex)),
                   copyIndex(app_, kMutArea, zandor::kMutByExhibitor, file(mutExhibitorIndex))}))
        return false;
    // REK's index file by number alone: the copy's order 1 is the schema's kRekByNumber.
    return openCopy(kRekArea, rekCopy, {copyIndex(app_, kRekArea, zandor::kRekByNumber, file(rekNumberIndex))});
}

Status LedgerCopies::restoreAccountOrders() {
    return app_.db.area(kRekArea).setOrderList({copyIndex(app_, kRekArea, zandor::kRekByNumber, file(rekNumberIndex))});
}

bool LedgerCopies::make() {
    close();  // a second make starts from nothing
    if (!takeNames()) return false;
    if (!copyTable(kFinArea, finCopy, 5, "Bestand duplikaat inschrijfgeld aangemaakt")) return false;
    if (!copyTable(kRekArea, rekCopy, 6, "Bestand duplikaat rekeningschema aangemaakt")) return false;
    if (!copyTable(kMutArea, mutCopy, 7, "Bestand duplikaat grootboekmutaties aangemaakt")) return false;
    return openCopies();
}

}  // namespace zandor::semipost
