// "Controlelijst aantal toegewezen prijzen": one line per prize code (per group of rows) of the
// show's prizes with the rows the show hands out or not and the rows the judges award, alone,
// in consultation or not, and a line with the totals of the list.
#include <array>

#include "honourprizes/lists/preparationlists.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The five counts of a line, under "Uitreiken TT" (Ja, Nee) and "Toekennen KM" (Ja, Overleg,
// Nee). A flag that is neither "J" nor "N" counts in no column that tests it.
struct Counts {
    std::array<int, 5> n{};

    void count(const WorkArea& epi) {
        const std::string handOut = epi.text("UITKEREN");
        const std::string award = epi.text("TOEKEN");
        const std::string consult = epi.text("OVERLEG");
        const std::string& ja = Session::ja;
        const std::string& nee = Session::nee;
        n[0] += handOut == ja && award == ja;
        n[1] += handOut == nee || (handOut == ja && award == nee);
        n[2] += award == ja;
        n[3] += award == nee && consult == ja;
        n[4] += award == nee && consult == nee;
    }
    Counts& operator+=(const Counts& other) {
        for (std::size_t i = 0; i < n.size(); ++i) n[i] += other.n[i];
        return *this;
    }
    // The five columns, each after a tab; a zero as `zero`.
    std::string columns(const RtfPieces& p, const std::string& zero) const {
        std::string text;
        for (int c : n) text += p.rtf_tab + (c > 0 ? std::to_string(c) : zero);
        return text;
    }
};

// The rows of one line: by code "epcd + groepcd", by kind "epsoort + epcd + groepcd + geld".
std::string groupKey(const WorkArea& epi, bool byKind) {
    const std::string codeAndGroup = epi.text("EPCD") + epi.text("GROEPCD");
    return byKind ? epi.text("EPSOORT") + codeAndGroup + epi.text("GELD") : codeAndGroup;
}

std::string countsPageHeader(App& app, const std::string& groups) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string selection = showNameWithYear(app.show) + " " + DTOC(app.clock.today());
    if (!groups.empty()) selection += " / diergroepen " + groups;
    const std::string bold = r.r_TekstSmall + "JNNN";
    const std::string boldItalic = r.r_TekstSmall + "JNJN";
    return pageHeader(
               paragraphFormat({.tabs = {leftTab(850), leftTab(2267), leftTab(7650), leftTab(10767), rightTab(13033),
                                         leftTab(13600), leftTab(15300)}}) +
               paragraphOf(p, r.r_koplijsten, "Overzicht van aantallen toegewezen ereprijzen") +
               paragraphOf(p, r.r_TekstSmall, selection) + p.rtf_begin + RTFOPMAAK(bold) +
               tabbed(p, {"Code", "Soort/groep", "Omschrijving", "Prijs", "Geld", "Uitreiken TT", "Toekennen KM"}) +
               p.rtf_eind +
               paragraphFormat({.tabs = {leftTab(2267), rightTab(12467), rightTab(13033), rightTab(13742),
                                         rightTab(14592), rightTab(15300)}}) +
               p.rtf_begin + RTFOPMAAK(boldItalic) +
               tabbed(p, {"", "(als vermeld bij eerst voorkomende regel van deze EPcode)", "Ja", "Nee", "Ja", "Overleg",
                          "Nee"}) +
               p.rtf_eind) +
           paragraphFormat({.tabs = {leftTab(850), leftTab(1700), leftTab(2267), leftTab(7650), leftTab(10767),
                                     rightTab(11758), rightTab(12467), rightTab(13033), rightTab(13742), rightTab(14592),
                                     rightTab(15300)}});
}

// The line of a group, up to its counts, from its first row.
std::string lineStart(App& app, const WorkArea& epi) {
    const RtfPieces& p = app.rtf;
    const bool money = epi.text("GELD") == Session::ja;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) + RTFCONVERT(AllTrim(epi.text("EPCD"))) + p.rtf_tab +
           RTFCONVERT(AllTrim(EPCODE(app, epi.text("EPSOORT"), 3))) + p.rtf_tab +
           RTFCONVERT(AllTrim(GROEP(app, epi.text("GROEPCD"), 4))) + p.rtf_tab + RTFCONVERT(AllTrim(epi.text("NAAM"))) +
           p.rtf_tab + RTFCONVERT(AllTrim(epi.text("WAARDE"))) + p.rtf_tab + (money ? "Ja" : "-") + p.rtf_tab +
           (money ? epi.money("BEDRAG").toString(2) : "-");
}

std::string totalsLine(App& app, const Counts& total) {
    const RtfPieces& p = app.rtf;
    return paragraphFormat({.tabs = {rightTab(12467), rightTab(13033), rightTab(13883), rightTab(14592),
                                     rightTab(15300)}}) +
           p.rtf_regel +
           p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall + "JNNN") + "Totaal   (" +
           std::to_string(total.n[0] + total.n[1]) + " stuks EP)" + total.columns(p, "0") + p.rtf_eind +
           p.rtf_enddoc;
}

// The document from the first row of EPI in its order on; false when it could not be
// finished (broken off, or a write or read failed: told by the close).
bool writeCounts(App& app, RtfRun& run, bool byKind, const std::string& groups) {
    WorkArea& epi = app.db.area(kEpiArea);
    const std::string page = pageSetupString({.landscape = true, .marginRight = 850, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(app.rtf, app.user.r, page, true)) || !run.RTFWRITE(countsPageHeader(app, groups)))
        return false;
    Status read = epi.goTop();
    Counts total;
    RunProgress progress(app, "overzicht aantallen EP");
    while (read.ok() && !epi.eof()) {
        if (progress.stopRequested()) {
            finishBrokenOff(app, run, "de ereprijzen");  // ended whole, and told
            return false;
        }
        progress.line([&epi] { return AllTrim(epi.text("EPCD")) + " " + epi.text("NAAM"); });
        std::string line = lineStart(app, epi);
        const std::string key = groupKey(epi, byKind);
        Counts group;
        while (read.ok() && !epi.eof() && groupKey(epi, byKind) == key) {
            group.count(epi);
            read = epi.skip(1);
        }
        total += group;
        if (!run.RTFWRITE(line + group.columns(app.rtf, "-") + app.rtf.rtf_eind)) return false;
    }
    if (!read.ok()) {
        reportReadFailure(app, read);
        return false;
    }
    return run.RTFWRITE(totalsLine(app, total));
}

}  // namespace

void EPbF(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Toegewezen aantallen", "Voorbereiding keurdag");
    screen.explain(5, {{8, "In volgorde van:"}});
    screen.prompt(9, 5, "(C)ode ereprijs of (S)oort en code ereprijs", 55);
    screen.prompt(10, 5, "(A)lle diergroepen of (E)nkele", 55);
    screen.prompt(12, 5, "Enkele diergroepen (L=leeg)", 55);
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(9, 63, std::string("C"), "@!", oneOf("CS"));
    Field& which = screen.field(10, 63, std::string("A"), "@!", oneOf("AE"));
    Field& groups = animalGroupListField(screen, 13, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    const std::string list = which.text() == "E" ? cleanedGroupList(groups) : std::string();
    RtfRun run;
    run.cBestand = "EP Lijst toegewezen aantallen voorbereiding";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const bool byKind = order.text() == "S";
    const Status s = useTemporaryEpiOrder(app, byKind ? 60 : 19);
    if (s.ok()) {
        if (which.text() == "E") app.db.area(kEpiArea).setFilter(animalGroupFilter(list));
        if (writeCounts(app, run, byKind, list)) finishDocument(app, run);  // a failure is told there
    } else {
        reportShowTableFailure(app, kEpiArea, s);
    }
    EPeClose(app, run);
}

}  // namespace zandor
