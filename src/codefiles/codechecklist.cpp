// The check list of breeds whose points-card group is missing, unknown or not expected for
// their animal group.
#include "codefiles/codefiles.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

Check skipGroupsCheck();  // codemenu.cpp: the same list of groups, the same check

namespace {

// The texts go through RTFCONVERT, the RTF pieces around them do not. The two tabs land on the
// stops that checkListHead sets for the body.
std::string checkListLine(App& app, const std::string& number, const std::string& name, const std::string& finding) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst) + RTFCONVERT(number) + p.rtf_tab + RTFCONVERT(name) + p.rtf_tab +
           RTFCONVERT(finding) + p.rtf_eind;
}

// The tab stops appear twice: inside the page header for its column titles, and once more after it
// for the lines of the list.
std::string checkListHead(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string tabs = paragraphFormat({.tabs = {leftTab(1133), leftTab(5100)}});
    return pageHeader(tabs +
                      p.rtf_begin + RTFOPMAAK(r.r_kop) + RTFCONVERT("Controlelijst groepscodes voor de puntenkaart d.d. ") +
                      RTFCONVERTKOPPELTEKEN(RTFCONVERT(DTOC(app.clock.today()))) + p.rtf_eind +  // the date whole
                      paragraphOf(p, r.r_tekst + "NJNN", showNameAndPlace(app.show)) +
                      p.rtf_regelkp + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
                      tabbed(p, {"Rascode", "Ras", "Groep puntenkaart"}) + p.rtf_eind + p.rtf_regel) +
           tabs;
}

// The document over the breeds in code order; false when it could not be finished (a
// break-off ends it as far as it came, and says so).
bool writeCheckList(App& app, RtfRun& run, const GroupList& checked) {
    WorkArea& ras = app.db.area(kRasArea);
    WorkArea& groep = app.db.area(kGroepArea);
    const std::string page = pageSetupString({.marginLeft = 850, .marginRight = 567, .marginTop = 1134,
                                              .marginBottom = 1134, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(app.rtf, app.user.r, page)) || !run.RTFWRITE(checkListHead(app))) return false;
    RunProgress progress(app, "aanmaken controlelijst");
    // One character never equals the two-character group of a code, so the first breed always gets
    // a group heading.
    std::string group = "\x01";
    // Holds the outcome of the latest read. The loop ends at the end of the table or on a failure,
    // and the test after it tells the two apart.
    Status read = ras.goTop();
    while (read.ok() && !ras.eof()) {
        if (progress.stopRequested()) {
            finishBrokenOff(app, run, "de rassen");  // ended whole, and told
            return false;
        }
        const std::string code = ras.text("RASCD");
        const std::string name = AllTrim(ras.text("RAS"));
        const std::string cardGroup = ras.text("GROEPCD");
        // Relies on code order: a group's breeds must follow each other, or its heading would be
        // repeated. The heading comes before the breed is judged, so a group without findings
        // still shows its name.
        if (Left(code, 2) != group) {
            group = Left(code, 2);
            const RtfPieces& p = app.rtf;
            if (!run.RTFWRITE(p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "JNNN") +
                              RTFCONVERT(AllTrim(GROEP(app, group, 3))) + p.rtf_eindkp + p.rtf_regelkp))
                return false;
        }
        // The chosen groups matter only for an empty points-card group. With "01," a breed of
        // group 02 without one is passed over, a breed of group 01 is listed; a filled one is
        // checked whatever the animal group. A name starting with * is left out altogether.
        const bool passed = (Empty(cardGroup) && !checked.contains(Left(code, 2))) || Left(name, 1) == "*";
        if (!passed) {
            progress.line([&] { return AllTrim(SubStr(code, 3, 4)) + " " + name; });
            const std::string number = AllTrim(SubStr(code, 3, 4));
            // A breed can collect two findings, each on its own line: in animal group 05 an
            // unknown card group gives both "(onbekend)" and "ten onrechte ingevuld?". Without
            // findings nothing is written for it.
            std::vector<std::string> findings;
            if (Empty(cardGroup)) {
                findings.push_back("niet ingevuld");
            } else {
                const Result<bool> known = groep.trySeek(cardGroup);
                if (!known.ok()) {
                    // Hands the failed seek to the report after the loop, so it is told the same
                    // way as a failed read of the breeds.
                    read = known.status();
                    break;
                }
                if (!known.value()) findings.push_back(AllTrim(cardGroup) + " (onbekend)");
            }
            // Only animal groups 01 and 02 are expected to have a points-card group; from 03 on a
            // filled one is questioned.
            if (Val(Left(code, 2)) > 2 && !Empty(cardGroup)) findings.push_back("ten onrechte ingevuld?");
            for (const std::string& finding : findings)
                if (!run.RTFWRITE(checkListLine(app, number, name, finding))) return false;
        }
        read = ras.skip(1);
    }
    if (!read.ok()) {
        reportReadFailure(app, read);
        return false;
    }
    return run.RTFWRITE(app.rtf.rtf_enddoc);
}

}  // namespace

// Asks everything first and only then makes the document: tables, form, print file, hold, writing.
// Leaving before the hold needs no unlocking.
void OhUpdateLijst(App& app) {
    BEELDSCHERM(app, "Controlelijst", tableCaption(kRasArea));
    // Both tables must be open before writeCheckList takes their work areas: the breeds to walk
    // through, the card groups to look up.
    if (!useShowTable(app, kRasArea, false, 5, 1)) return;
    if (!useShowTable(app, kGroepArea, false, 5, 1)) return;
    InputScreen screen(app, "Controlelijst", tableCaption(kRasArea));
    screen.explain(5, {{7, "Dit is een controlelijst waarop de rassen worden vermeld, waarvan"},
                       {8, "de groepcodes voor de puntenkeuring niet meer aanwezig zijn."}});
    screen.prompt(11, 5, "Welke diergroepen controleren (normaal: 01)", 58);
    // Eleven positions have room for four groups with commas, as in 01,02,03,04.
    Field& groups = screen.field(11, 65, PADRIGHT("01,", 11), "@K " + std::string(11, 'X'), skipGroupsCheck());
    screen.status(Session::cTekstAfbreken);
    // Leaving the form ends the whole run; answering no brings the form back with what was typed.
    for (;;) {
        if (!screen.read()) return;
        if (ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;  // follows his PgDn
    }
    RtfRun run;
    run.cBestand = "Stamgegevens controlelijst rassen met foute groepcode";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kRasArea), 3)) return;  // asked all; the document goes with `run`
    // False stands for a failed write, a failed read and a break-off by the user alike; each of
    // them closes the file here instead of going on to finishDocument.
    if (!writeCheckList(app, run, GroupList::parse(groups.text()))) {
        FCLOSE(app, run);  // a read error was told; the close tells that the document was not made
        DBUNLOCKALL(app);
        return;
    }
    finishDocument(app, run);  // tells when the document was not made
    // Matches the hold taken before writing, as the failure branch does; any further return added
    // after holdForPrint has to unlock too.
    DBUNLOCKALL(app);
}

}  // namespace zandor
