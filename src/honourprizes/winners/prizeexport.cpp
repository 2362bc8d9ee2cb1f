// "Export naar Excel" (EPef): the honour prizes of the show in a workbook, one row per prize
// per judge that may award it, with the winning animal, its exhibitor, the judge, the judges
// consulted and the donating club; the awarded prizes, those not (yet) awarded, or all.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The number in a code: its digits after leading blanks; a blank code gives 0.
Value codeNumber(std::string_view code) { return Value(Val(AllTrim(std::string(code)))); }

// The code of the i-th judge consulted on a prize awarded in consultation, when such a judge
// exists; KEURM stays on the row's own judge.
std::string consultedJudge(App& app, const WorkArea& epi, int i) {
    if (epi.text("OVERLEG") != Session::ja) return {};
    const std::string code = epi.text("K" + std::to_string(i));
    if (Empty(code)) return {};
    WorkArea& keurm = app.db.area(kKeurmArea);
    const std::uint32_t at = keurm.recNo();
    const bool found = ZOEKINDBF(app, kKeurmArea, 2, code, kCodeOrder);
    keurm.goToOrEnd(at);  // the row's own judge again; a failure shows at the next row's read
    return found ? code : std::string();
}

ExportRun prizeExport(App& app, const std::string& title) {
    const auto text = [](const char* field) { return [field](const WorkArea& a) { return Value(a.text(field)); }; };
    // A column of the winner: blank for a prize without a cage.
    const auto won = [](std::function<Value(const WorkArea&)> value) {
        return [value](const WorkArea& epi) { return Empty(epi.text("KOOI")) ? Value(std::string()) : value(epi); };
    };
    const auto related = [&app](int area, const char* field) {
        return [&app, area, field](const WorkArea&) { return Value(app.db.area(area).text(field)); };
    };
    ExportRun run{title, "***  Bezig met export ereprijzen ***", "export ereprijzen"};
    run.column({"EPcode", 'C', 6}, "EPnummer", text("EPCD"));
    run.column({"EPcode2", 'N', 5}, "EPcode zonder a-nummer",
               [](const WorkArea& a) { return codeNumber(Left(a.text("EPCD"), 5)); });
    run.column({"bond", 'C', 10}, "Bond",
               [&app](const WorkArea& a) { return Value(BOND(app, BONDCODE(app, a.text("GROEPCD")))); });
    run.column({"groepcd", 'C', 30}, "Diergroepnummer",
               [&app](const WorkArea& a) { return Value(GROEP(app, a.text("GROEPCD"), 3)); });
    run.column({"epsoort", 'C', 30}, "EPsoort", [&app](const WorkArea& a) { return Value(EPCODE(app, a.text("EPSOORT"), 2)); });
    run.column({"epsoort2", 'C', 4}, "EPsoort afkorting",
               [&app](const WorkArea& a) { return Value(EPCODE(app, a.text("EPSOORT"), 3)); });
    run.column({"Tekst", 'C', 52}, "EP omschrijving", text("NAAM"));
    run.column({"ereprijs", 'C', 20}, "EP waarde", text("WAARDE"));
    run.column({"minpred", 'C', 4}, "Minimumpredicaat", text("MINPRED"));
    run.column({"uitreiken", 'C', 1}, "Uitreiken op TT",
               [](const WorkArea& a) { return Value(std::string(a.text("UITKEREN") == Session::ja ? "J" : "N")); });
    run.column({"kooi", 'C', 6}, "Kooi", won(text("KOOI")));
    run.column({"pred", 'C', 6}, "Predikaat", related(kCatArea, "PRED"));
    run.column({"punten", 'C', 6}, "Punten", related(kCatArea, "PUNTEN"));
    run.column({"show", 'C', 30}, "Show", won(related(kSubshowArea, "NAAM")));
    run.column({"groep", 'C', 30}, "Diergroep",
               won([&app](const WorkArea& a) { return Value(GROEP(app, Left(a.text("RASCD"), 2), 3)); }));
    run.column({"ras", 'C', 40}, "Ras", won(related(kRasArea, "RAS")));
    run.column({"varieteit", 'C', 30}, "Variëteit"_cp, won(related(kVarieteitArea, "NAAM")));
    run.column({"Kleur", 'C', 40}, "Kleur", won(related(kKleurArea, "KLEUR")));
    run.column({"klasse", 'C', 13}, "Klasse", won(related(kKlasArea, "KLAS")));
    run.column({"merk", 'C', 15}, "Merk", won(related(kCatArea, "MERK")));
    run.column({"code_inz", 'C', 5}, "Inzendersnummer", won(text("INZCD")));
    run.column({"inzender", 'C', 30}, "inzender",
               won([&app](const WorkArea&) { return Value(NAAMNORMAAL(app.db.area(kInzArea).text("NAAM"))); }));
    run.column({"alfa_inz", 'C', 30}, "Zoekcode", won(related(kInzArea, "NAAM")));
    run.column({"jeugd", 'C', 1}, "Jeugdlid", won(related(kInzArea, "JEUGD")));
    run.column({"adres", 'C', 30}, "Adres", won(related(kInzArea, "ADRES")));
    run.column({"postcode", 'C', 8}, "Postcode", won(related(kInzArea, "POSTCD")));
    run.column({"plaats", 'C', 30}, "Plaats", won(related(kInzArea, "PLAATS")));
    run.column({"land", 'C', 3}, "Land", won(related(kInzArea, "LAND")));
    // The whole account: an IBAN has up to 22 characters here.
    run.column({"bgnr", 'C', 22}, "Bank", won(related(kInzArea, "BGNR")));
    run.column({"bic", 'C', 11}, "BIC", won(related(kInzArea, "BIC")));
    run.column({"geldprijs", 'C', 1}, "Geldprijs", text("GELD"));
    // As wide as the prize's own amount, so every amount it holds fits.
    run.column({"geldbedra", 'N', 8, 2}, "Bedrag", [](const WorkArea& a) { return Value(a.money("BEDRAG")); });
    run.column({"keurmeest", 'C', 30}, "Keurmeester", related(kKeurmArea, "NAAM"));
    run.column({"toekennen", 'C', 1}, "Toekennen", text("TOEKEN"));
    run.column({"overleg", 'C', 1}, "Overleg", text("OVERLEG"));
    run.column({"epsoortcd", 'C', 2}, "EPsoortcd", text("EPSOORT"));
    run.column({"EPbondcd", 'C', 1}, "EPbondcd",
               [&app](const WorkArea& a) { return Value(BONDCODE(app, Left(a.text("RASCD"), 2))); });
    run.column({"inzcd", 'N', 5}, "Code inzender", [](const WorkArea& a) { return codeNumber(a.text("INZCD")); });
    run.column({"diergroep", 'C', 2}, "Code diergroep", [](const WorkArea& a) { return Value(Left(a.text("RASCD"), 2)); });
    run.column({"rascd", 'N', 4}, "Code ras", [](const WorkArea& a) { return codeNumber(Right(a.text("RASCD"), 4)); });
    run.column({"keurmcd", 'N', 4}, "Code keurmeester", [](const WorkArea& a) { return codeNumber(a.text("KEURMCD")); });
    for (int i = 1; i <= 5; ++i)
        run.column({"met_" + std::to_string(i), 'C', 4}, "Overleg " + std::to_string(i),
                   [&app, i](const WorkArea& a) { return Value(consultedJudge(app, a, i)); });
    run.column({"speccode", 'C', 4}, "Verenigingscode", text("SPECCD"));
    // The club's name as typed: a workbook cell is plain text.
    run.column({"specnaam", 'C', 50}, "Naam vereniging", [&app](const WorkArea&) {
        return Value(AllTrim(app.db.area(kSpcArea).text("NAAM")));
    });
    // A row of a judge who may not award the prize (a judge consulted) is never exported.
    run.takes = [](const WorkArea& a) { return a.text("TOEKEN") != Session::nee; };
    return run;
}

// The rows of choice 2: not (yet) awarded, without a cage or with "NT".
Filter notAwardedFilter() {
    return {"Empty(EPI->kooi) .or. \"NT\" $ EPI->kooi", [](const WorkArea& a) {
                const std::string kooi = a.text("KOOI");
                return Empty(kooi) || kooi.find("NT") != std::string::npos;
            }};
}

void EPefaSub(App& app, int choice) {
    static const char* const kinds[] = {"toegekend", "niet toegekend", "alles"};
    BEELDSCHERM(app, "Export ereprijzen", "Overzichten toegekende prijzen", false);
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Export van ereprijzen");
    KLEUR(app, 1);
    WorkArea& epi = app.db.area(kEpiArea);
    ExportRun run = prizeExport(app, std::string("EP Export gewonnen ereprijzen - ") + kinds[choice - 1]);
    run.hold = [&app, &epi] { return holdForPrint(app, epi, 3); };
    const auto rowText = [](const WorkArea& a) { return JUSTLEFT(a.text("EPCD")) + " " + a.text("NAAM"); };
    runExport(app, run, epi, rowText);  // the export tells its failures and the workbook it made
}

}  // namespace

void EPef(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    EPRelatie(app, 2);
    runMenu(app, "Export ereprijzen", "Overzichten toegekende prijzen", [&app] {
        Menu menu;
        const auto run = [&app](int choice) {
            return [&app, choice] {
                WorkArea& epi = app.db.area(kEpiArea);
                epi.clearFilter();
                if (choice == 1) epi.setFilter(selectionFilter({}));
                if (choice == 2) epi.setFilter(notAwardedFilter());
                EPefaSub(app, choice);
                epi.clearFilter();
                setPrizeTableOrder(app, kEpiArea, kEpiByCode);  // a failure is told
            };
        };
        menu.add("Export van ALLEEN de toegekende ereprijzen",
                 "Verwerking van alleen door de keurmeester toegekende ereprijzen", run(1), 22);
        menu.add("Export van de (nog) NIET-toegekende ereprijzen",
                 "Verwerking van de (nog) niet door de keurmeester toegekende ereprijzen", run(2), 21);
        menu.add("Export van alle ereprijzen", "Verwerking van alle in het bestand aanwezige ereprijzen", run(3), 12);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
