// What the reports of a code table share.
#include "basedata/reports/reportparts.hpp"

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor::basedatareports {

bool groupCoded(int area) {
    return area == kRasArea || area == kKleurArea || area == kKlasArea || area == kVarieteitArea;
}

bool withMail(int area) { return area == kKeurmArea || area == kSpcArea || area == kMeewArea; }

std::string outputTitle(int table, const std::string& kind) {
    const std::string caption = table == kVarieteitArea ? "varieteiten" : AllTrim(tableCaption(table));
    return "Stamgegevens " + caption + " " + kind;
}

std::string showLine(const App& app) {
    return showNameAndPlace(app.show) + " / afgedrukt op " +
           DTOC(app.clock.today(), true);
}

// Three outcomes are kept apart: `read` for the table, `written` for the document and `stopped`
// for the user. A failed read is dealt with first, then a failed write; only when both are good is
// the document finished, broken off or not.
bool walkDocument(App& app, RtfRun& run, WorkArea& area, const DocumentWalk& walk) {
    bool written = walk.head.empty() || run.RTFWRITE(walk.head);
    bool stopped = false;
    RunProgress progress(app, walk.work);
    Status read = area.goTop();
    // The skip also runs after `continue`, so a record that is not taken still moves the walk on,
    // and a failed skip ends it.
    for (; written && read.ok() && !area.eof(); read = area.skip(1)) {
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        // Runs ahead of `takes`, so it also sees records that are then passed over.
        if (walk.before && !(written = walk.before(area))) break;
        if (walk.takes && !walk.takes(area)) continue;
        progress.line([&] { return walk.progress(area); });
        written = walk.record(area);
    }
    if (written && read.ok() && stopped && !walk.brokenOffLine.empty())
        written = run.RTFWRITE(paragraphOf(app.rtf, app.user.r.r_TekstSmall, walk.brokenOffLine));
    // Also written after a break-off, so that the shortened document is still properly closed.
    if (written && read.ok()) written = walk.end();
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
        return false;
    }
    if (!written) {
        FCLOSE(app, run);  // tells that the document was not made
        return false;
    }
    // Kept before the document is finished, for the message below.
    const std::string path = run.path();
    if (!finishDocument(app, run)) return false;
    if (stopped)
        MEDEDELING(app, Comes::everyTime,
                   "Het afdrukken is afgebroken; het document " + path + " bevat wat tot daar gemaakt is.",
                   "Attentie");  // follows his J to stop
    return true;
}

}  // namespace zandor::basedatareports
