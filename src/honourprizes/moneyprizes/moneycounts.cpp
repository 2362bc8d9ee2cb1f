// "Aantallen en totaalbedrag per geldprijs": one line per prize code, animal group and amount of
// the money prizes the show pays, with the number awarded and their total, and a grand total.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/moneyprizes/payments.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The rows of one line: the same code, animal group and amount.
std::string moneyLineKey(const WorkArea& epi) {
    return epi.text("EPCD") + epi.text("GROEPCD") + epi.money("BEDRAG").str(7, 2);
}

std::string moneyCountsPageHeader(App& app, const std::string& groups) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string selection = showNameWithYear(app.show) + " " + DTOC(app.clock.today());
    if (!groups.empty()) selection += " / Selectie Groep(en) " + groups;
    return pageHeader(
               paragraphFormat({.tabs = {leftTab(850), leftTab(2267), leftTab(7650), leftTab(10767), rightTab(14167)}}) +
               paragraphOf(p, r.r_koplijsten, "Overzicht door TT-organisatie uit te betalen geldprijzen") +
               paragraphOf(p, r.r_TekstSmall, selection) + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
               tabbed(p, {"Code", "Soort/groep", "Omschrijving", "Prijs", "Geld/bedrag", "Uitreiken door TT"}) +
               p.rtf_eind + paragraphFormat({.tabs = {leftTab(850), rightTab(12608), rightTab(14167)}}) + p.rtf_begin +
               RTFOPMAAK(r.r_TekstSmall + "JNJN") +
               tabbed(p, {"", "(als vermeld bij eerst voorkomende regel van deze EPcode)", "Aantal", "Bedrag"}) +
               p.rtf_eind) +
           paragraphFormat({.tabs = {leftTab(850), leftTab(1700), leftTab(2267), leftTab(7650), leftTab(10767),
                                     rightTab(11758), rightTab(12608), rightTab(14167)}}) +
           p.rtf_regel;
}

// The heading of an animal group in the order by group.
std::string moneyGroupHeading(App& app, const WorkArea& epi) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "JNJN") +
           RTFCONVERT(AllTrim(GROEP(app, epi.text("GROEPCD"), 3))) + p.rtf_eind;
}

// The line of a run of rows up to its count, from its first row.
std::string moneyLineStart(App& app, const WorkArea& epi) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) +
           tabbed(p, {AllTrim(epi.text("EPCD")), AllTrim(EPCODE(app, epi.text("EPSOORT"), 3)),
                      AllTrim(GROEP(app, epi.text("GROEPCD"), 4)), AllTrim(epi.text("NAAM")),
                      AllTrim(epi.text("WAARDE")), epi.text("GELD") == Session::ja ? "G" : "-",
                      AllTrim(ESTR(epi.money("BEDRAG"), 9, 2))});
}

// The document from the first row of EPI in its order on; false when it could not be finished
// (broken off, or a write or read failed: told by the close).
bool writeMoneyCounts(App& app, RtfRun& run, bool byGroup, const std::string& groups) {
    WorkArea& epi = app.db.area(kEpiArea);
    const RtfPieces& p = app.rtf;
    const std::string page = pageSetupString({.landscape = true, .marginLeft = 1130, .marginRight = 1130,
                                              .footnotes = false});
    if (!run.RTFWRITE(documentHeader(p, app.user.r, page, true)) || !run.RTFWRITE(moneyCountsPageHeader(app, groups)))
        return false;
    Status read = epi.goTop();
    std::string group = "^";  // no group code is this
    long count = 0;
    Money total;
    RunProgress progress(app, "overzicht aantallen geldprijzen");
    while (read.ok() && !epi.eof()) {
        if (progress.stopRequested()) {
            finishBrokenOff(app, run, "de geldprijzen");  // ended whole, and told
            return false;
        }
        progress.line([&epi] { return AllTrim(epi.text("EPCD")) + " " + epi.text("NAAM"); });
        if (byGroup && epi.text("GROEPCD") != group) {
            group = epi.text("GROEPCD");
            if (!run.RTFWRITE(moneyGroupHeading(app, epi))) return false;
        }
        const std::string line = moneyLineStart(app, epi);
        const std::string key = moneyLineKey(epi);
        long lineCount = 0;
        Money lineAmount;
        while (read.ok() && !epi.eof() && moneyLineKey(epi) == key) {
            ++lineCount;
            lineAmount += epi.money("BEDRAG");
            read = epi.skip(1);
        }
        count += lineCount;
        total += lineAmount;
        if (!run.RTFWRITE(line + p.rtf_tab + AllTrim(ESTR(static_cast<double>(lineCount), 7, 0)) + p.rtf_tab +
                          AllTrim(ESTR(lineAmount, 12, 2)) + p.rtf_eind))
            return false;
    }
    if (!read.ok()) {
        reportReadFailure(app, read);
        return false;
    }
    return run.RTFWRITE(paragraphFormat({.tabs = {rightTab(12608), rightTab(14167)}}) + p.rtf_regel + p.rtf_begin +
                        RTFOPMAAK(app.user.r.r_TekstSmall + "JNNN") +
                        tabbed(p, {"Totaal ", AllTrim(ESTR(static_cast<double>(count), 12, 0)),
                                   AllTrim(ESTR(total, 12, 2))}) +
                        p.rtf_eind + p.rtf_enddoc);
}

}  // namespace

Filter payableFilter(const std::optional<std::string>& groups) {
    AwardedSelection selection;
    selection.groups = groups;
    const Filter awarded = selectionFilter(selection);
    return {awarded.text + " .and. EPI->geld=\"J\" .and. EPI->uitkeren=\"J\"",
            [awarded](const WorkArea& a) { return awarded.predicate(a) && isToBePaid(a); }};
}

void EPebc(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Toegewezen aantallen", "Verwerken toegekende prijzen");
    screen.explain(5, {{9, "In volgorde van:"}});
    screen.prompt(10, 5, "(C)ode ereprijs of (E)P-diergroep en code ereprijs", 55);
    screen.prompt(11, 5, "(A)lle diergroepen of (E)nkele", 55);
    screen.prompt(13, 5, "Enkele diergroepen (L=leeg):");
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(10, 63, std::string("C"), "@!", oneOf("CE"));
    Field& which = screen.field(11, 63, std::string("A"), "@!", oneOf("AE"));
    Field& groups = animalGroupListField(screen, 14, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.form().confirm = [&app, &which] { return confirmedListChoice(app, which.text() == "E"); };
    if (!screen.form().run()) return;

    const std::string list = which.text() == "E" ? cleanedGroupList(groups) : std::string();
    RtfRun run;
    run.cBestand = "EP Lijst geldprijzen";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const bool byGroup = order.text() == "E";
    const Status s = useTemporaryEpiOrder(app, byGroup ? kEpiTempByGroupCodeMoney : kEpiTempByCodeGroupMoney);
    if (s.ok()) {
        app.db.area(kEpiArea).setFilter(payableFilter(which.text() == "E" ? std::optional<std::string>(list) : std::nullopt));
        if (writeMoneyCounts(app, run, byGroup, list)) finishDocument(app, run);  // a failure is told there
    } else {
        reportShowTableFailure(app, kEpiArea, s);
    }
    EPeClose(app, run);
}

}  // namespace zandor
