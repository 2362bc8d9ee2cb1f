// A collection file whose items were marked and which had not yet taken its name when its
// workstation died waits, finished, under its temporary name: it is named when its items carry
// its kind, and removed when they do not (the run was put back).
#include <optional>

#include "finance/sepa/sepafile.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Whether the whole file is there and every item of it carries the file's kind in FIN; nothing
// when FIN could not be read (the file then waits for the next time).
std::optional<bool> itemsProcessedFor(WorkArea& fin, const std::string& xml) {
    if (xml.find("</Document>") == std::string::npos) return false;
    const std::vector<std::string> sequence = sepaXmlValues(xml, "SeqTp");
    if (sequence.size() != 1) return false;
    const DebitStatus kind = sequence[0] == "FRST"   ? DebitStatus::First
                             : sequence[0] == "RCUR" ? DebitStatus::Recurring
                                                     : DebitStatus::OneOff;
    const std::vector<std::string> items = sepaXmlValues(xml, "EndToEndId");
    if (items.empty()) return false;
    for (const std::string& id : items) {
        if (!id.starts_with("Incasso ")) return false;
        const Result<bool> found = fin.trySeek(id.substr(8));
        if (!found.ok()) return std::nullopt;
        if (!found.value() || debitStatusOf(fin.text("INCSTATUS")) != kind) return false;
    }
    return true;
}

}  // namespace

void settleLeftCollectionFiles(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    if (!fin.used()) return;
    const std::string& folder = app.folders.cMapIncasso;
    const std::vector<std::string> left = leftSepaFiles(folder, "Incasso");
    if (left.empty() || fin.fileLocked() || !fin.lockFile(0).ok()) return;  // a writer at work: its own files
    {
        KeepView view(fin);
        // Nobody waits on this tidying: what fails goes to the error log, and a file left in
        // place is settled the next time. A log that cannot be written has nowhere to go.
        if (const Status ordered = fin.setOrder(kFinByExhibitor); !ordered.ok()) {
            logError(app, "Incassobestanden " + folder + ": " + ordered.message());
        } else {
            for (const std::string& name : left) {
                const Status done = settleLeftSepaFile(folder, name, app.db.io(),
                                                       [&fin](const std::string& xml) { return itemsProcessedFor(fin, xml); });
                if (!done.ok())
                    logError(app, "Incassobestand " + folder + sepaSettledName(name, "Incasso") + ": " + done.message());
            }
        }
    }
    fin.release();  // only read
}

}  // namespace zandor
