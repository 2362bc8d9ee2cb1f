// The walk of the printed count lists.
#include "show/countlists/countlists_run.hpp"

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

std::string showLine(App& app) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "NJNN") +
           RTFCONVERT(app.show.mm_cShowNaam + " " + app.show.mm_cShowJaar + " te " + app.show.mm_cShowPlaats) +
           p.rtf_eind;
}

CountListWalk::CountListWalk(App& app, RtfRun& out)
    : app(app), cat(app.db.area(kCatArea)), p(app.rtf), r(app.user.r), progress(app, "afdrukken aantallen"),
      out_(out) {}

bool CountListWalk::start() {
    statusLine(app, PADRIGHT(Session::cTekstAfbreken, 25));
    read_ = cat.goTop();
    return read_.ok();
}

bool CountListWalk::next() {
    read_ = cat.skip(1);
    return read_.ok();
}

std::string CountListWalk::related(int area, const char* name) const {
    const WorkArea& child = app.db.area(area);
    return child.eof() ? std::string() : child.text(name);
}

bool CountListWalk::stop() {
    brokenOff_ = brokenOff_ || progress.stopRequested();
    return brokenOff_;
}

void CountListWalk::finish(bool complete) {
    if (!read_.ok()) {
        out_.abandon();  // an earlier document of the name stays as it was
        reportReadFailure(app, read_);
        return;
    }
    if ((complete || brokenOff_) && out_.RTFWRITE(p.rtf_enddoc)) {
        (void)finishDocument(app, out_);  // a failed close is told there
        return;
    }
    (void)FCLOSE(app, out_);  // the failed write is told there; nothing is made
}

}  // namespace zandor
