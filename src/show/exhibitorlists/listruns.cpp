// What the exhibitor and judge lists share: the animal-group check of their forms, the head
// of their documents and the end of a run.
#include "show/exhibitorlists/listruns.hpp"

#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

Check animalGroupListCheck() {
    return {[](Field& f) {
                const std::string typed = CHARONLY("1234567890,", f.text());
                std::size_t start = 0;
                bool any = false;
                while (start <= typed.size()) {
                    std::size_t comma = typed.find(',', start);
                    if (comma == std::string::npos) comma = typed.size();
                    const std::string piece = typed.substr(start, comma - start);
                    if (!piece.empty()) {
                        if (piece.size() > 2 || animalGroupNumber(piece) == 0) return false;
                        any = true;
                    }
                    start = comma + 1;
                }
                return any;
            },
            "diergroepen 01 tot 18 gescheiden door komma's, bijvoorbeeld 05,06"};
}

void endListRun(App& app, RtfRun& out, const ListRunEnd& end) {
    closeRun(app);
    if (end.complete) {
        finishDocument(app, out);  // a failed close is told by finishDocument
    } else if (!end.readError.ok()) {
        out.abandon();  // nothing of it appears; an earlier document of the name stays
        reportReadFailure(app, end.readError);
    } else if (end.brokenOff) {
        // It opens, with what was written; a failure is told by FCLOSE.
        if (out.RTFWRITE(app.rtf.rtf_enddoc) && FCLOSE(app, out))
            MEDEDELING(app, Comes::everyTime,
                       "Het overzicht is afgebroken. Het document bevat wat tot dan toe is geschreven:" +
                           Session::cLineFeed + out.path(),
                       "Attentie");  // follows his J to stop
    } else {
        FCLOSE(app, out);  // after a failed write: told that no document was made
    }
    TTgClose(app);
}

Status orderEntries(App& app, RunLines& lines, int type) {
    WorkArea& cat = app.db.area(kCatArea);
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, cat, type, file);
    Status s = order.ok() ? cat.setOrder(order.value()) : order.status();
    if (s.ok()) s = cat.goTop();
    lines.hint(Session::cTekstAfbreken);
    return s;
}

std::string listDocumentHead(App& app, const std::string& paper, int columns) {
    PageSetup page;
    if (paper == "4") {
        page = {.paper = Paper::A4, .marginLeft = 849, .marginRight = 902, .marginTop = 1416,
                .marginBottom = 1416, .hyphenationZone = 673};
    } else {
        page = {.paper = Paper::A5, .marginLeft = 708, .marginRight = 708, .marginTop = 849,
                .marginBottom = 849, .hyphenationZone = 673};
    }
    if (columns > 1) {
        page.columns = columns;
        page.columnSpace = 100;
        page.lineBetweenColumns = true;
    }
    return documentHeader(app.rtf, app.user.r, pageSetupString(page)) + Session::cLineFeed;
}

}  // namespace zandor
