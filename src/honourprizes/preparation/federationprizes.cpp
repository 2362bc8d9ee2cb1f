// The calculation of the federation prizes (EPbC): how many KLN prizes and NBS R-prizes each
// judge may award per animal group, as advice. The entries (CAT) are counted per judge and
// animal group under the lock of the tables read; each judge's prizes are spread over his
// groups (distributeFederationPrizes); the result becomes an export table "EP Lijst uitzoeken
// bondsprijzen" with its workbook, and a landscape summary "Berekening bondsprijzen".
//
// The workbook is made only from a complete export table: a row that cannot be written
// leaves no workbook behind that would look complete. Nothing is written to the show's
// tables.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const std::string kExportTitle = "EP Lijst uitzoeken bondsprijzen";
const std::string kBreakOff = "bondsprijzen";
constexpr std::size_t kGroups = 18;

struct Federation {
    GroupList groups;
    FederationRule rule;
};

struct Settings {
    Federation kln;
    Federation nbs;
};

// One judge's line: his entries per animal group and per federation, and his prizes.
struct JudgeAdvice {
    std::string keurmcd;
    std::string naam;
    GroupCounts entries{};
    int klnAantal = 0;
    int nbsAantal = 0;
    GroupCounts prizes{};
    int klnEp = 0;
    int nbsEp = 0;
};

std::string groupField(const char* prefix, std::size_t g) { return prefix + PADLEFT(std::to_string(g), 2, '0'); }

void notice(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Bondsprijzen", "Voorbereiding keurdag");
    sayInColour(app, 4, 2, 5, "Eerst moeten alle kooien zijn genummerd. Ook moeten alle kooien aan");
    sayInColour(app, 4, 3, 5, "een keurmeester toegewezen zijn.");
    const TextLines lines = {
        {5, "Het aantal bondsprijzen wordt per diergroep verdeeld."},
        {6, "Bij KLN mag de keurmeester de KLN-400 prijs willekeurig over"},
        {7, "alle groepen verdelen. Het is dus een advieslijst."},
        {9, "Er wordt een dBase bestand " + app.session.cActiveShowLetter + "_EP Bondsprijzen.dbf aangemaakt"},
        {10, "waarin de berekening en verdeling staat. Dit bestand kunt u in"},
        {11, "Excel openen. Er wordt geen Wordbestand aangemaakt omdat 18"},
        {12, "diergroepen niet in Word past."},
        {13, "Let op: Bij de NBS is de R-prijs voor de bondsshow en prov. kampioen-"},
        {14, "schappen per 20 en bij alle overige shows per 15. Het totaal aantal"},
        {15, "toe te kennen R-prijzen is totaal duiven : 20 of 15 (afgerond naar"},
        {16, "naar beneden. Voorbeeld 179:15=11,9 = 11 prijzen. De afrondingsfactor"},
        {17, "per keurmeester is dan ook per show verschillend! Dit is even uittesten."},
    };
    for (const auto& [row, text] : lines) screen.say(row, 5, text);
    MEDEDELING(app, Comes::everyTime, "Tekst gelezen?");  // the menu choice always shows it
}

// The form of the two federations. Nothing when left with Esc.
std::optional<Settings> askSettings(App& app) {
    InputScreen screen(app, "Bondsprijzen", "Voorbereiding keurdag");
    std::string kln = Session::cDiergroepnummers;
    for (std::size_t at = kln.find("05"); at != std::string::npos; at = kln.find("05")) kln.erase(at, 2);
    screen.prompt(8, 5, "Groepen voor KLN:");
    screen.prompt(10, 5, "1 prijs per (normaal 20) nummers", 55);
    screen.prompt(11, 5, "Per diergroep 1 EP bij minimaal .. nummers", 55);
    screen.prompt(13, 5, "Groepen voor NBS sierduiven", 55);
    screen.prompt(14, 5, "1 prijs per .. nummers", 55);
    screen.prompt(15, 5, "Afronden (per keurmeester) naar boven bij .. of meer", 55);
    screen.status(Session::cTekstAfbreken + " F4/F6=Zoeken PgDn=Klaar");
    // A list of animal groups: at least one group of two digits, else the program's message.
    const auto listCheck = [&app](std::size_t least) {
        return Check([&app, least](Field& f) {
            const std::string text = f.trimmed();
            if (text.size() >= least && std::count_if(text.begin(), text.end(), IsDigit) >= 2) return true;
            return refuseWithMessage(app, f, "Minimaal 1 groep per vraag opgeven! Ook wanneer u die groep niet gebruikt.", "Fout");
        }, "diergroepnummers, gescheiden door komma's");
    };
    Field& klnGroups = screen.field(9, 5, kln, "@K " + std::string(53, 'X'), listCheck(3));
    Field& klnDivisor = screen.field(10, 63, 20.0, "@K 99", between(1, 99));
    Field& klnThreshold = screen.field(11, 63, 11.0, "@K 99", between(2, 99));
    Field& nbsGroups = screen.field(13, 63, std::string("05"), "@K " + std::string(9, 'X'), listCheck(2));
    Field& nbsDivisor = screen.field(14, 63, 15.0, "@K 99", between(1, 99));
    Field& nbsThreshold = screen.field(15, 63, 10.0, "@K 99", between(1, 99));
    // The NBS threshold is proposed from its divisor as the divisor is first left and whenever
    // another divisor is typed; passed unchanged, the divisor leaves the threshold he typed.
    nbsDivisor.bringsAlong([&](Field&) {
        nbsThreshold.value() = Round(nbsDivisor.number() * 0.6667, 0);
        screen.form().paintValues();
    });
    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        const auto whole = [](const Field& f) { return static_cast<int>(f.number()); };
        return Settings{{GroupList::parse(klnGroups.text()), {whole(klnDivisor), whole(klnThreshold)}},
                        {GroupList::parse(nbsGroups.text()), {whole(nbsDivisor), whole(nbsThreshold)}}};
    }
    return std::nullopt;
}

// The tables the calculation reads, held so that the counts hold together (holdForReading),
// once every name is asked. False when a lock was refused (the user was told which table).
bool lockTablesRead(App& app) {
    for (int area : {kCatArea, kKeurmArea}) {
        if (!holdForReading(app, app.db.area(area), 5)) return false;
    }
    return true;
}

// Every judge with entries, in code order, with his entries per group and federation.
// Nothing when the user broke off or CAT could not be read (told).
std::optional<std::vector<JudgeAdvice>> countEntries(App& app, RunLines& lines) {
    lines.banner("***  Bezig met export aantallen ***");
    lines.hint(Session::cTekstAfbreken);
    lines.line("Bezig met tellen van nummers");
    std::map<std::string, JudgeAdvice> judges;
    WorkArea& cat = app.db.area(kCatArea);
    Status st = cat.goTop();
    RunProgress progress(app, kBreakOff);
    for (; st.ok() && !cat.eof(); st = cat.skip(1)) {
        if (progress.stopRequested()) {
            // Before anything was made: the entries were only read.
            releaseAll(app);
            tellBrokenOff(app, "Er is niets berekend en er is geen bestand gemaakt. Kies het opnieuw om de bondsprijzen "
                               "te berekenen.");
            return std::nullopt;
        }
        progress.show();
        const std::string judge = cat.text("KEURMCD");
        if (Empty(judge)) continue;
        JudgeAdvice& advice = judges[judge];
        advice.keurmcd = judge;
        const std::string group = Left(cat.text("RASCD"), 2);
        const int g = animalGroupNumber(group);
        if (Empty(group) || g < 1 || g > static_cast<int>(kGroups)) continue;
        ++advice.entries[static_cast<std::size_t>(g)];
        const std::string federation = BONDCODE(app, group);
        if (federation == "1") ++advice.klnAantal;
        if (federation == "2") ++advice.nbsAantal;
    }
    if (!st.ok()) {
        reportReadFailure(app, st);
        return std::nullopt;
    }
    std::vector<JudgeAdvice> result;
    for (auto& [code, advice] : judges) {
        advice.naam = Left(ZOEKVELDINDBF(app, kKeurmArea, 2, code, kCodeOrder), 23);
        result.push_back(std::move(advice));
    }
    return result;
}

// The prizes of one federation for one judge; an NBS group listed for KLN as well keeps the
// NBS prizes, while both sums count them.
void distribute(JudgeAdvice& advice, const Federation& federation, int federationCount, int& sum) {
    GroupCounts counts{};
    std::array<bool, 19> listed{};
    for (std::size_t g = 1; g <= kGroups; ++g) {
        listed[g] = federation.groups.contains(static_cast<int>(g));
        if (listed[g]) counts[g] = advice.entries[g];
    }
    const FederationPrizes prizes = distributeFederationPrizes(counts, listed, federationCount, federation.rule);
    for (std::size_t g = 1; g <= kGroups; ++g)
        if (listed[g] && prizes.prizes[g] != 0) advice.prizes[g] = prizes.prizes[g];
    sum = prizes.total;
}

std::vector<FieldDef> exportFields() {
    std::vector<FieldDef> fields = {{"KEURMCD", 'C', 4}, {"NAAM", 'C', 23}, {"KLNAANTAL", 'N', 10}, {"NBSAANTAL", 'N', 10}};
    for (std::size_t g = 1; g <= kGroups; ++g) {
        fields.push_back({groupField("GROEP", g), 'N', 10});
        fields.push_back({groupField("EP", g), 'N', 10});
    }
    fields.push_back({"KLNEP", 'N', 10});
    fields.push_back({"NBSEP", 'N', 10});
    return fields;
}

Status putAdvice(WorkArea& out, const JudgeAdvice& a) {
    Status st = out.appendBlank();
    if (st.ok()) st = out.putText("KEURMCD", a.keurmcd);
    if (st.ok()) st = out.putText("NAAM", a.naam);
    if (st.ok()) st = out.putNumber("KLNAANTAL", a.klnAantal);
    if (st.ok()) st = out.putNumber("NBSAANTAL", a.nbsAantal);
    for (std::size_t g = 1; g <= kGroups && st.ok(); ++g) {
        st = out.putNumber(groupField("GROEP", g), a.entries[g]);
        if (st.ok()) st = out.putNumber(groupField("EP", g), a.prizes[g]);
    }
    if (st.ok()) st = out.putNumber("KLNEP", a.klnEp);
    if (st.ok()) st = out.putNumber("NBSEP", a.nbsEp);
    return st;
}

// The export table opened (openExportTable) with every judge's line, complete and closed;
// false when not complete (told).
bool writeExport(App& app, ExportTable& table, const std::vector<JudgeAdvice>& advice) {
    WorkArea& out = app.db.area(kExportArea);
    Status st;
    for (const JudgeAdvice& a : advice) {
        if (st.ok()) st = putAdvice(out, a);
    }
    return closeExportTable(app, table, st, kExportTitle);
}

// --- the summary ----------------------------------------------------------------------------

TabStops tabStops() {
    TabStops stops;
    for (int at : {4533, 5100, 5667, 6234}) stops.push_back(rightTab(at));
    for (int at = 6801; at <= 15471; at += 510) stops.push_back(rightTab(at));
    return stops;
}

std::string federationPageHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string groups;
    for (std::size_t g = 0; g < kGroups; ++g) groups += p.rtf_tab + RTFCONVERT(app.show.aDiergroepAfkorting[g]);
    TabStops bodyStops = tabStops();
    bodyStops.insert(bodyStops.begin(), leftTab(567));
    return pageHeader(paragraphOf(p, r.r_kop, "Berekening bondsprijzen") +
                      paragraphOf(p, r.r_tekst, showNameAndPlace(app.show)) + p.rtf_regel +
                      paragraphFormat({.tabs = tabStops()}) + p.rtf_begin + RTFOPMAAK(r.r_TekstVerrySmall) + p.rtf_tab +
                      tabbed(p, {"KLN", "", "NBS", "", "Diergroep"}) + p.rtf_eind + p.rtf_begin +
                      RTFOPMAAK(r.r_TekstVerrySmall) + p.rtf_tab + tabbed(p, {"Nrs", "EP", "Nrs", "EP"}) + groups +
                      p.rtf_eind) +
           paragraphFormat({.tabs = bodyStops});
}

// The 22 numbers of a line: the four federation numbers, then the prizes of the 18 groups.
std::array<int, 22> numbersOf(const JudgeAdvice& a) {
    std::array<int, 22> n{a.klnAantal, a.klnEp, a.nbsAantal, a.nbsEp};
    for (std::size_t g = 1; g <= kGroups; ++g) n[3 + g] = a.prizes[g];
    return n;
}

std::string numbersText(const std::array<int, 22>& numbers, const std::string& tab) {
    std::string text;
    for (int n : numbers) text += tab + std::to_string(n);
    return text;
}

// "KLN: 179 gedeeld door 20 is 9 / verschil 0": the show's total by the rule against the
// sum of the judges' prizes.
std::string checkLine(App& app, const char* name, int total, const FederationRule& rule, int prizes) {
    const int earned = rule.earned(total);
    return app.rtf.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) + name + ": " + std::to_string(total) +
           " gedeeld door " + std::to_string(rule.divisor) + " is " + std::to_string(earned) + " / verschil " +
           std::to_string(earned - prizes) + app.rtf.rtf_eind;
}

// The summary; false when it was not finished (cancelled, broken off or a write failed). A
// summary broken off ends with what it holds, and says so.
bool writeSummary(App& app, RunLines& lines, RtfRun& run, const std::vector<JudgeAdvice>& advice,
                  const Settings& settings, const std::string& workbook) {
    const RtfPieces& p = app.rtf;
    const std::string small = RTFOPMAAK(app.user.r.r_TekstSmall);
    const std::string page = pageSetupString({.landscape = true, .marginLeft = 425, .marginRight = 425,
                                              .marginBottom = 425, .footnotes = false});
    lines.line("Bezig met aanmaken bestand");
    if (!run.RTFWRITE(documentHeader(p, app.user.r, page, true))) return false;
    if (!advice.empty()) {
        if (!run.RTFWRITE(federationPageHeader(app))) return false;
        std::array<int, 22> totals{};
        RunProgress progress(app, kBreakOff);
        for (const JudgeAdvice& a : advice) {
            if (progress.stopRequested()) {
                finishBrokenOff(app, run, "de keurmeesters");
                return false;
            }
            progress.show();
            const std::array<int, 22> numbers = numbersOf(a);
            for (std::size_t i = 0; i < totals.size(); ++i) totals[i] += numbers[i];
            if (!run.RTFWRITE(p.rtf_begin + small + AllTrim(a.keurmcd) + p.rtf_tab + RTFCONVERT(a.naam) +
                              numbersText(numbers, p.rtf_tab) + p.rtf_eind))
                return false;
        }
        if (!run.RTFWRITE(p.rtf_regel + p.rtf_begin + small + p.rtf_tab + numbersText(totals, p.rtf_tab) + p.rtf_eind +
                          p.rtf_regel + checkLine(app, "KLN", totals[0], settings.kln.rule, totals[1]) +
                          checkLine(app, "NBS", totals[2], settings.nbs.rule, totals[3]) + p.rtf_regel + p.rtf_begin +
                          small + RTFCONVERT("De specificatie staat in het bestand: " + workbook) +
                          p.rtf_eind))
            return false;
    }
    return run.RTFWRITE(p.rtf_enddoc);
}

// The run between the form and the clean-up: the names of the workbook and of its summary
// asked first (a summary declined leaves the workbook), then the tables held and counted.
// Its lines go at the box of the summary, or of the workbook when there is no summary.
void calculate(App& app, const Settings& settings) {
    std::optional<ExportTable> table = openExportTable(app, kExportTitle, exportFields());
    if (!table) return;
    RtfRun run;
    run.cBestand = kExportTitle + " (samenvatting)";
    const bool summary = PREPAIRPRINTTOFILE(app, run);
    if (!lockTablesRead(app)) return dropExportTable(app, *table);  // the summary goes with `run`
    RunLines lines(app);
    std::optional<std::vector<JudgeAdvice>> advice = countEntries(app, lines);
    if (!advice) return dropExportTable(app, *table);
    for (JudgeAdvice& a : *advice) {
        lines.line("Bezig met berekenen prijzen " + a.keurmcd + " " + a.naam);
        distribute(a, settings.kln, a.klnAantal, a.klnEp);
        distribute(a, settings.nbs, a.nbsAantal, a.nbsEp);
    }
    if (!writeExport(app, *table, *advice)) return;
    if (summary) {
        if (writeSummary(app, lines, run, *advice, settings, table->path)) finishDocument(app, run);
        EPbClose(app, run);
    }
    EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(exportFields().size()));
}

}  // namespace

void EPbC(App& app) {
    notice(app);
    if (const std::optional<Settings> settings = askSettings(app)) calculate(app, *settings);
    DBUNLOCKALL(app);
    EPRelatie(app, 2);  // EPI is open all the time the honour-prize menu runs
}

}  // namespace zandor
