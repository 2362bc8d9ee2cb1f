// The catalogue for the show's website: cage and points (optionally the predicate) in four to
// six narrow columns under show-group and animal-group headings, breed and colour headings
// when asked; no names of exhibitors.
#include "platform/forms/forms.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"

namespace zandor {

namespace {

// Asks which animal groups and headings are wanted, then walks CAT in cage order and writes one
// piece of RTF for each entry of those groups. TTgbw drives the run; WebsiteWalk remembers the
// last codes written and puts a heading before an entry when a code changes. The paper setting and
// the predicate choice determine the columns, the tab stops and the width to which headings are
// fitted, so these three have to stay in step. The run ends in finishDocument when everything was
// written and in endUnfinished otherwise.
struct WebsiteChoice {
    GroupList groups;
    bool showGroup, breed, colour, predicate;
};

// Gives nullopt when the form is left, and TTgbw then stops before a document is prepared. The J
// and N answers become booleans here, so the rest of the run does not deal with the letters.
std::optional<WebsiteChoice> askWebsiteChoice(App& app) {
    Form form(app.con);
    useScreenColours(app, form);
    form.text(3, 5, "In beginsel is kooi+punten voldoende voor de inzender zelf.");
    form.text(4, 5, "U kunt dit uitbreiden met onderstaande opties.");
    form.text(5, 5, "Bezoekers kunnen dit ook met hun telefoon raadplegen!");
    form.text(6, 5, "Voor de verkoop van catalogi dit dus summier houden.");
    form.text(8, 5, "Overzicht van de volgende diergroepen (zie F1):");
    form.label(11, 5, "Showgroep afdrukken (j/n)", 55);
    form.label(12, 5, "Ras afdrukken (j/n)", 55);
    form.label(13, 5, "Kleur afdrukken (j/n)", 55);
    form.label(14, 5, "Predikaat afdrukken (j/n)", 55);
    Field& groups = form.add(9, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                             {[](Field& f) {
                                  return !GroupList::parse(f.text()).empty() ||
                                         f.refuse("geef een of meer diergroepen, bijvoorbeeld 01,03");
                              }});
    Field& showGroup = form.add(11, 63, Session::ja, "!", yesNo());
    Field& breed = form.add(12, 63, Session::nee, "!", yesNo());
    Field& colour = form.add(13, 63, Session::nee, "!", yesNo());
    Field& predicate = form.add(14, 63, Session::nee, "!", yesNo());
    // F4/F6: an animal group from the show's list, added to the groups typed.
    form.onSearch(form.numberOf(groups), [&app, &groups](SearchBy) {
        std::string group;
        // When nothing is chosen, the groups already typed stay as they are.
        if (!ZOEKOPINARRAY(app, "aDiergroep", "", "", group)) return;
        const std::string typed = groups.trimmed();
        // The found group is added behind a comma, so "01" typed and "03" found give "01,03",
        // padded again to the 53 positions of the field. A group that is already there is not
        // looked for, and choosing it again repeats it.
        groups.value() = PADRIGHT(typed.empty() ? group : typed + "," + group, 53);
    });
    form.hint(Session::cTekstZoek);
    form.checkScreen = [&](int) {
        // A colour heading stands under the heading of its breed; without that heading the reader
        // could not tell which breed the colour belongs to.
        if (colour.text() == Session::ja && breed.text() == Session::nee) {
            MEDEDELING(app, Comes::sometimes, "Kleur kan alleen Ja zijn als Ras ook Ja is.", "Attentie");  // a refusal
            return false;
        }
        return true;
    };
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return std::nullopt;
    return WebsiteChoice{GroupList::parse(groups.text()), showGroup.text() == Session::ja,
                         breed.text() == Session::ja, colour.text() == Session::ja, predicate.text() == Session::ja};
}

// The predicate needs a third tab position and so a wider column: A4 goes from six columns to
// five, A5 from six to four.
int websiteColumns(const App& app, bool predicate) {
    const std::string& paper = app.user.r.r_PapierFormaat;
    return paper == "4" && predicate ? 5 : paper == "5" && predicate ? 4 : 6;
}

// Serves both the page setup string and the column width that TTgbw hands to the walk. Both calls
// must use the same predicate choice, or the headings are fitted to a width that the page does not
// have.
PageSetup websitePage(const App& app, bool predicate) {
    PageSetup page = app.user.r.r_PapierFormaat == "4"
                         ? PageSetup{.marginLeft = 850, .marginRight = 850, .marginTop = 850, .marginBottom = 850}
                         : PageSetup{.paper = Paper::A5};
    page.columns = websiteColumns(app, predicate);
    page.columnSpace = 100;
    page.lineBetweenColumns = true;
    return page;
}

std::string websitePageSetup(const App& app, bool predicate) {
    const bool a4 = app.user.r.r_PapierFormaat == "4";
    // The stops match the line made by entryText: the first for the dash, the second for the
    // points and, when asked, a third for the predicate. On A4 with predicate they are 709, 850
    // and 1417. A part added to the line needs its own stop here.
    TabStops tabs = a4 ? leftTabs({709, 850}) : leftTabs({567, 709});
    if (predicate) tabs.push_back(leftTab(a4 ? 1417 : 1275));
    return pageSetupString(websitePage(app, predicate)) + app.rtf.rtf_voettekst + Session::cLineFeed +
           paragraphFormat({.tabs = tabs});
}

// The headings and the line of the current entry; the last codes written move on.
// The headings fit the narrow columns: a long word is set in smaller type (fittedStyle).
struct WebsiteWalk {
    // The walk holds references, so the choice and the run must outlive it; TTgbw declares both
    // before the walk.
    App& app;
    const WebsiteChoice& choice;
    CatalogueRun& run;
    int width;  // twips of one column
    // kNoCode must differ from every code in CAT, blank included, because a blank show group gets
    // a heading of its own. That difference makes the first entry open with its headings.
    std::string showGroup = kNoCode, group = kNoCode, breed = kNoCode, colour = kNoCode;

    // Reads the entry on which CAT stands and moves the remembered codes on. Call it once for each
    // entry written, in the order of writing; a second call for the same entry would leave out its
    // headings.
    std::string entryText() {
        const RtfPieces& p = app.rtf;
        const RtfSettings& r = app.user.r;
        const auto heading = [&](const std::string& style, const std::string& shown) {
            // The text is fitted before RTFCONVERT, so that RTF codes do not count as characters,
            // and 100 twips of the column are kept free.
            return run.rtf_regelkp + p.rtf_begin + fittedStyle(style, shown, width - 100) + RTFCONVERT(shown) +
                   p.rtf_eindkp;
        };
        std::string text;
        if (choice.showGroup && run.field("SUBSHOWCD") != showGroup) {
            showGroup = run.field("SUBSHOWCD");
            const std::string name = Empty(showGroup) ? std::string("Onbekende showgroep")
                                                      : Upper(AllTrim(run.related(kSubshowArea, "NAAM")));
            text += run.rtf_regelkp + framedHeading(p, r.r_diergroep, name, width);
            group = kNoCode;  // a new show group begins with its animal-group heading
        }
        const std::string entryGroup = Left(run.field("RASCD"), 2);
        if (entryGroup != group) {
            group = entryGroup;
            // The first two characters of RASCD are the animal group, so going from "01  12" to
            // "03  12" writes a new group heading although the breed number is the same.
            text += heading(r.r_diergroep, AllTrim(GROEP(app, group, 3)));
        }
        if (choice.breed && run.field("RASCD") != breed) {
            breed = run.field("RASCD");
            text += heading(r.r_ras, AllTrim(run.related(kRasArea, "RAS")));
            if (Empty(run.related(kKleurArea, "KLEUR"))) text += run.rtf_regelkp;
        }
        if (choice.colour && run.field("KLEURCD") != colour) {
            colour = run.field("KLEURCD");
            const std::string name = AllTrim(run.related(kKleurArea, "KLEUR"));
            // A colour without a name gets no heading, but its code has been remembered, so the
            // following entries with that code are not treated as a change.
            if (!name.empty()) text += heading(r.r_Kleur, name) + run.rtf_regelkp;
        }
        const std::string punten = AllTrim(run.field("PUNTEN"));
        const std::string pred = AllTrim(run.field("PRED"));
        // Without a predicate column, an entry that has no points shows its predicate in the place
        // of the points. With that column the points stay empty, since the predicate follows in
        // its own position.
        const std::string points = !choice.predicate && punten.empty() ? pred : punten;
        text += p.rtf_begin + run.textStyle + RTFCONVERT(AllTrim(run.field("KOOI"))) + p.rtf_tab +
                "-" + p.rtf_tab + RTFCONVERT(points);
        if (choice.predicate) text += p.rtf_tab + RTFCONVERT(pred);
        return text + p.rtf_eind;
    }
};

}  // namespace

// Sets no filter on CAT; the loop itself passes over groups that were not chosen. A failure or
// refusal before the first write ends the run without a document.
void TTgbw(App& app) {
    BEELDSCHERM(app, "Versie website", "Catalogus");
    WorkArea& cat = app.db.area(kCatArea);
    // Headings arise from differences between successive entries, so this order also determines
    // how often a heading returns.
    if (const Status s = cat.setOrder(kCatByCage); !s.ok()) {
        tellFault(app, s, Situation::doing({}));
        return;
    }
    const std::optional<WebsiteChoice> choice = askWebsiteChoice(app);
    if (!choice) return;
    RtfRun out;
    out.cBestand = "CAT Catalogus website";
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    statusLine(app, Session::cTekstMoment);
    if (!holdForPrint(app, cat, 5)) return;  // asked all; the document goes with `out`
    // This version asks its own questions, so the run gets an empty selection.
    CatalogueSelection none;
    CatalogueRun run(app, 1, none);
    WebsiteWalk walk{app, *choice, run, columnWidth(websitePage(app, choice->predicate))};
    CatalogueWritten written;
    // The header and page setup must precede the first entry. If this write fails, writing is
    // false and the loop writes nothing.
    bool writing = out.RTFWRITE(app.rtf.rtf_header1 + app.user.r.fontPiece() + app.rtf.rtf_header2 +
                                websitePageSetup(app, choice->predicate));
    RunLines lines(app);  // it goes at the box that tells how the catalogue ended
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "aanmaken catalogus");
    // The status of each move lands in readError, so a failed read ends the loop just as the end
    // of the table or a failed write does. The continue below still passes through skip.
    for (written.readError = cat.goTop(); writing && written.readError.ok() && !cat.eof();
         written.readError = cat.skip(1)) {
        // Tested before the entry is written, so a stop falls between two entries; brokenOff then
        // keeps the document from being counted as complete.
        if (progress.stopRequested()) {
            written.brokenOff = true;
            break;
        }
        progress.show();
        if (!choice->groups.contains(Left(cat.text("RASCD"), 2))) continue;
        writing = out.RTFWRITE(walk.entryText());
    }
    // The closing piece is written only after everything before it succeeded, and a failure of
    // that write also makes the document incomplete.
    written.complete = writing && written.readError.ok() && !written.brokenOff && out.RTFWRITE(app.rtf.rtf_enddoc);
    if (written.complete) finishDocument(app, out);  // told by finishDocument when it fails
    else endUnfinished(app, out, written, "De catalogus voor de website");
}

}  // namespace zandor
