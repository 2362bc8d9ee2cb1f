// The account groups list: every group of RUB in number order, with its number and name, as a
// document. The document appears whole or not at all: a run broken off or stopped by a failed
// read or write leaves none (an earlier one of that name stays as it was).
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kGroupNameTab = 1134;

// The form: false when the user left it, or answered N.
bool askGroupList(App& app) {
    InputScreen screen(app, "Overzicht", "Rubrieken");
    screen.prompt(12, 5, "Afdrukken rubrieken", 60);
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    Field& print = screen.field(12, 70, Session::ja, "!", oneOf("JN"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run() && print.trimmed() == Session::ja;
}

std::string groupListHead(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string page = pageSetupString(
        {.marginLeft = 850, .marginRight = 850, .marginTop = 567, .marginBottom = 567, .footnotes = false});
    const ShowSettings& show = app.show;
    return documentHeader(p, r, page, true) +
           pageHeader(paragraphFormat({.tabs = {leftTab(kGroupNameTab)}}) +
                      paragraphOf(p, r.r_kop, "Overzicht rubrieken") +
                      paragraphOf(p, r.r_TekstVerrySmall + "NJNN",
                                  showNameAndPlace(show)) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_TekstVerrySmall + "JNNN") +
                      tabbed(p, {"Nummer", "Rubriek"}) + p.rtf_eind + p.rtf_regel) +
           paragraphFormat({.tabs = {leftTab(kGroupNameTab)}});
}

}  // namespace

void GRBfbd(App& app) {
    if (!askGroupList(app)) return;
    WorkArea& rub = app.db.area(kRubArea);
    RtfRun run;
    run.cBestand = "GRB Overzicht rubrieken";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, rub, 3)) return;  // asked all; the document goes with `run`
    const RtfPieces& p = app.rtf;
    if (!run.RTFWRITE(groupListHead(app))) {
        FCLOSE(app, run);  // not made: told
        return;
    }
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "afdrukken rubrieken ");
    Status read = rub.setOrder(kRubByCode);
    if (read.ok()) read = rub.goTop();
    while (read.ok() && !rub.eof()) {
        if (progress.stopRequested()) {
            run.abandon();
            DBUNLOCKALL(app);
            return tellBrokenOffNoDocument(app);
        }
        progress.line([&rub] { return rub.text("RUBRIEK") + " " + rub.text("NAAM"); });
        if (!run.RTFWRITE(p.rtf_begin + RTFOPMAAK(app.user.r) + tabbed(p, {rub.text("RUBRIEK"), AllTrim(rub.text("NAAM"))}) +
                          p.rtf_eind)) {
            FCLOSE(app, run);  // not made: told
            DBUNLOCKALL(app);
            return;
        }
        read = rub.skip(1);
    }
    if (!read.ok()) {
        run.abandon();
        DBUNLOCKALL(app);
        reportReadFailure(app, read);
        return;
    }
    if (run.RTFWRITE(p.rtf_enddoc)) finishDocument(app, run);
    else FCLOSE(app, run);  // not made: told
    DBUNLOCKALL(app);
}

}  // namespace zandor
