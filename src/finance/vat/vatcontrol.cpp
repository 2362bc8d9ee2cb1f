// The run of a VAT control list: the period form, the optional lock of MUT, the document with
// the page header that repeats on every page, the walk over the accounts of the period, the
// totals and the document's end.
#include "finance/vat/vatcontrol.hpp"

#include "platform/text/text.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::vatreports {

std::string controlListOpening(const App& app, const ControlListLayout& layout) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    // The list's name, and its period on a line of its own: the two together are wider than
    // the page in the heading's size.
    const std::size_t period = layout.title.find(" periode ");
    const std::string title = period == std::string::npos
                                  ? paragraphOf(p, r.r_kop, layout.title)
                                  : paragraphOf(p, r.r_kop, layout.title.substr(0, period)) +
                                        paragraphOf(p, r.r_kop, layout.title.substr(period + 1));
    const std::string header =
        paragraphFormat({.tabs = layout.titleTabs}) + title +
        paragraphOf(p, layout.textSize + "NJNN", showLine(app)) + p.rtf_regel + p.rtf_begin +
        RTFOPMAAK(layout.textSize + "JNNN") + tabbed(p, layout.columnTitles) + p.rtf_eind +
        paragraphFormat({.tabs = layout.codeTabs}) + p.rtf_begin + RTFOPMAAK(layout.textSize + "JNNN") +
        tabbed(p, layout.codeCells) + p.rtf_eind + p.rtf_regel;
    return documentHeader(p, r, pageSetupString(layout.page), true) + pageHeader(header) +
           paragraphFormat({.tabs = layout.bodyTabs});
}

std::string codeHeading(int code, const Rate& rate) {
    return "Code " + std::to_string(code) + "/" + rateHeading(rate) + "%";
}

void runControlList(App& app, ControlList& list) {
    WorkArea& mut = app.db.area(kMutArea);
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    const std::optional<VatPeriod> period = askPeriod(app, list.form());
    if (!period) return;
    RtfRun run;
    run.cBestand = list.documentName(*period);
    if (!PREPAIRPRINTTOFILE(app, run)) return;  // cancelled or not made: told
    if (!lockWhenAsked(app, mut)) return;  // the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    Outcome outcome = Outcome::failed;
    if (run.RTFWRITE(list.opening(*period))) {
        RunProgress progress(app, list.work());
        lines.hint(Session::cTekstAfbreken);
        outcome = walkAccounts(
            app, *period, progress, [&list](const WorkArea& m, const WalkAccount& a) { list.count(m, a); },
            [&](const WalkAccount& a) {
                const std::string text = list.accountText(a);
                return text.empty() || run.RTFWRITE(text);
            });
        if (outcome == Outcome::written && !run.RTFWRITE(list.closing())) outcome = Outcome::failed;
    }
    finish(app, run, outcome, list.contents());
}

}  // namespace zandor::vatreports
