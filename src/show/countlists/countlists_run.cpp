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

bool openCountList(App& app, RtfRun& out, const std::string& name) {
    out.cBestand = name;
    if (PREPAIRPRINTTOFILE(app, out)) return true;
    DBUNLOCKALL(app);
    return false;
}

bool startCountList(App& app, RtfRun& out, const PageSetup& page, const std::string& header,
                    const std::string& body) {
    PageSetup portrait = page;
    portrait.footnotes = false;
    return out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(portrait), true)) &&
           out.RTFWRITE(pageHeader(header) + body);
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

std::string CountListWalk::showGroupCaption() const {
    const std::string code = field("SUBSHOWCD");
    return AllTrim(code) + " " + AllTrim(ZOEKVELDINDBF(app, kSubshowArea, 2, code, 1));
}

std::string CountListWalk::heading(const std::string& text) const {
    return p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT(text) + p.rtf_eindkp + p.rtf_regelkp;
}

bool CountListWalk::showGroups(int& total) {
    while (more()) {
        const std::string code = field("SUBSHOWCD");
        const std::string caption = showGroupCaption();
        if (!write(showGroupHeading(caption))) return false;
        int count = 0;
        while (more() && field("SUBSHOWCD") == code) {
            if (!animalGroup(code, count)) return false;
        }
        if (!readOk()) return false;
        total += count;
        if (!write(showGroupTotal(caption, count))) return false;
    }
    return readOk();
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
