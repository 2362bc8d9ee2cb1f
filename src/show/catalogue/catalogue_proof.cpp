// The exhibitor overview of the proof catalogue: one line per exhibitor with selected
// entries: code (youth marked), number of entries, name, address and telephone numbers.
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The lines hang on the name: code, number of entries and name, then the address below the name.
std::string overviewFormat() {
    return paragraphFormat({.firstLineIndent = -3687, .leftIndent = 3687, .tabs = leftTabs({0, 1135, 1985, 2552, 3687})});
}

std::string overviewStart(const App& app) {
    return documentHeader(app.rtf, app.user.r,
                          pageSetupString({.marginLeft = 849, .marginRight = 902, .marginTop = 1416,
                                           .marginBottom = 1416, .hyphenationZone = 673}),
                          true) +
           Session::cLineFeed + overviewFormat();
}

std::string overviewHeader(const App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    return pageHeader(overviewFormat() +
                      paragraphOf(p, r.r_kop, "Overzicht inzenders bij de proefcatalogus (alleen voor intern gebruik)") +
                      p.rtf_begin + RTFOPMAAK(r.r_TekstSmall) +
                      tabbed(p, {"Code", "Aantal", "Naam, adres, woonplaats en telefoonnummers"}) + p.rtf_eind);
}

// The line of the exhibitor of the current entry (INZ by CAT's relation).
std::string exhibitorLine(App& app) {
    const RtfPieces& p = app.rtf;
    const WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& inz = app.db.area(kInzArea);
    const bool found = !inz.eof() && inz.text("INZCD") == cat.text("INZCD");
    const auto field = [&](const char* name) { return found ? AllTrim(inz.text(name)) : std::string(); };
    const std::string postcode = field("POSTCD");
    std::string text = field("NAAM") + ", " + field("ADRES") + ", " + postcode + (postcode.empty() ? "" : " ") +
                       field("PLAATS");
    if (!field("TELEFOON").empty()) text += ", " + field("TELEFOON");
    if (!field("MOBIEL").empty()) text += ", " + field("MOBIEL");
    const std::string count = found ? AllTrim(Str(inz.number("AANTAL"), 3, 0)) : "0";
    const std::string code = (field("JEUGD") == Session::ja ? "J" : "") + AllTrim(cat.text("INZCD"));
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) + tabbed(p, {code, count, text}) + p.rtf_eind;
}

}  // namespace

void TTcc(App& app) {
    BEELDSCHERM(app, "Overzicht inzenders", "Proefcatalogus");
    RtfRun out;
    CatalogueSelection selection;
    RunLines lines(app);  // they go at the box that tells how the overview ended
    if (!TTgbMenu(app, "overzicht inzenders bij de proefcatalogus", CatalogueDocument::proofOverview, 8, out,
                  selection, lines)) {
        TTgClose(app);
        return;
    }
    WorkArea& cat = app.db.area(kCatArea);
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, cat, 51, file);
    CatalogueWritten written;
    written.readError = order.ok() ? cat.setOrder(order.value()) : order.status();
    lines.hint(Session::cTekstAfbreken);
    bool writing = written.readError.ok() && out.RTFWRITE(overviewStart(app)) && out.RTFWRITE(overviewHeader(app));
    if (writing) written.readError = cat.goTop();
    RunProgress progress(app, "aanmaken overzicht");
    while (writing && written.readError.ok() && !cat.eof()) {
        if (progress.stopRequested()) {
            written.brokenOff = true;
            break;
        }
        progress.show();
        const std::string line = exhibitorLine(app);
        const std::string code = cat.text("INZCD");
        while (written.readError.ok() && !cat.eof() && cat.text("INZCD") == code) written.readError = cat.skip(1);
        writing = out.RTFWRITE(line);
    }
    written.complete = writing && written.readError.ok() && !written.brokenOff && out.RTFWRITE(app.rtf.rtf_enddoc);
    if (written.complete) finishDocument(app, out);  // told by finishDocument when it fails
    else endUnfinished(app, out, written, "Het overzicht");
    TTgClose(app);
}

}  // namespace zandor
