// The layouts of the code browser: per code table the list column of screen type 2 with its
// detail boxes, and the column sets of screen type 1 with their headings.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/codes.hpp"
#include "platform/zandor/lookups.hpp"

namespace zandor {

namespace {

using Text = std::string;
Text f(const WorkArea& a, const char* field) { return a.text(field); }
const Text kBar = Chr(179);

// The animal group of a split code: its two-digit code, a blank and its short name.
Text groupShort(const App& app, const Text& code) { return Left(code, 2) + " " + GROEP(app, Left(code, 2), 4); }

struct Sets {
    std::vector<Column> columns;
    std::vector<std::string> headings;
    void add(Column c, std::string heading) {
        columns.push_back(std::move(c));
        headings.push_back(std::move(heading));
    }
};

Sets columnSets(const App& app, int table) {
    Sets s;
    const App* p = &app;
    switch (table) {
        case kRasArea: {
            auto start = [p](const WorkArea& a) {
                return groupShort(*p, f(a, "RASCD")) + Space(2) + JUSTLEFT(SubStr(f(a, "RASCD"), 3, 4)) + " " +
                       PADRIGHT(f(a, "RAS"), 30);
            };
            const Text head = "Groep" + Space(2) + "Rascode en naam" + Space(21);
            s.add([start](const WorkArea& a) {
                return start(a) + Space(1) + f(a, "KOOIMAAT") + " " + f(a, "GROEPCD") + Space(3) +
                       (f(a, "VARNODIG") != Session::ja ? "-" : "Ja");
            }, head + "Kooimaat    Groep Variëteit verplicht"_cp);
            s.add([start, p](const WorkArea& a) {
                const Text code = f(a, "GROEPCD");
                return start(a) + " " + code + " " +
                       PADRIGHT(relatedFieldText(*p, kGroepArea, 1, "GROEPCD", code, "NAAM"), 23) + " " +
                       relatedFieldText(*p, kGroepArea, 1, "GROEPCD", code, "GROEP");
            }, head + "7-Positie groep" + Space(13) + "Groep");
            s.add([start](const WorkArea& a) { return start(a) + Space(1) + f(a, "RAS2"); }, head + "2e naam");
            s.add([start](const WorkArea& a) { return start(a) + Space(1) + f(a, "NOTITIE"); }, head + "Notitie");
            break;
        }
        case kKleurArea:
            s.add([p](const WorkArea& a) {
                const Text code = f(a, "KLEURCD");
                return Left(code, 2) + " " + GROEP(*p, Left(code, 2), 3, 23) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) +
                       " " + f(a, "KLEUR");
            }, "Diergroep" + Space(19) + "Kleurcode en naam");
            s.add([p](const WorkArea& a) {
                const Text code = f(a, "KLEURCD");
                return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + " " + PADRIGHT(f(a, "KLEUR"), 30) +
                       " " + f(a, "KLEUR2");
            }, "Groep" + Space(2) + "Kleurcode en naam" + Space(19) + "2e naam");
            break;
        case kKlasArea:
            s.add([p](const WorkArea& a) {
                const Text code = f(a, "KLASCD");
                return Left(code, 2) + " " + GROEP(*p, Left(code, 2), 3, 23) + Space(1) + SubStr(code, 3, 2) + Space(2) +
                       f(a, "KLAS") + Space(1) + f(a, "KLASKORT") + Space(9) + f(a, "AANTAL") + Space(7) +
                       (f(a, "EXTRA") == "K" ? "Ja" : "-");
            }, "Diergroep" + Space(17) + "Code Naam" + Space(16) + " Afkorting Volgnummer Koppel");
            s.add([p](const WorkArea& a) {
                const Text code = f(a, "KLASCD");
                return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + "  " + f(a, "KLAS") + Space(1) +
                       f(a, "KLASKORT") + Space(4) + f(a, "KLAS2") + Space(1) + f(a, "KLASKORT2");
            }, "Groep" + Space(2) + "Code Naam" + Space(16) + "Afkorting  2e naam" + Space(14) + "2e afkorting");
            break;
        case kKeurmArea: {
            auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "KEURMCD")) + Space(1); };
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + PADRIGHT(f(a, "ADRES"), 20) + " " + f(a, "POSTCD") +
                       " " + PADRIGHT(f(a, "PLAATS"), 23);
            }, "Code Naam" + Space(21) + "Adres" + Space(16) + "Postcode en plaats");
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 23) + " " + PADRIGHT(f(a, "PLAATS"), 22) + " " +
                       f(a, "TELEFOON") + "  " + f(a, "MOBIEL");
            }, "Code Naam" + Space(20) + "Plaats" + Space(17) + "Telefoon       Mobiel");
            s.add([code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "NOTE"); },
                  "Code Naam" + Space(27) + "Notitie");
            s.add([code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "EMAIL"); },
                  "Code Naam" + Space(27) + "E-mail");
            Text heading = "Code Naam" + Space(21);
            for (int g = 1; g <= 18; ++g) heading += PADRIGHT(app.show.aDiergroepAfkorting[static_cast<std::size_t>(g - 1)], 3);
            s.add([code](const WorkArea& a) {
                Text t = code(a) + PADRIGHT(f(a, "NAAM"), 24) + " ";
                for (int g = 1; g <= 18; ++g) t += a.text("BEVOEGD" + std::to_string(g)) + Space(1) + kBar;
                return t;
            }, heading);
            break;
        }
        case kSpcArea: {
            auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "SPECCD")) + Space(1); };
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 26) + " " + PADRIGHT(f(a, "ADRES"), 24) + " " +
                       PADRIGHT(f(a, "PLAATS"), 23);
            }, "Code Naam" + Space(23) + "Adres" + Space(20) + "Plaats");
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 22) + " " + PADRIGHT(f(a, "SECRET"), 23) + " " +
                       f(a, "TELEFOON") + " " + f(a, "MOBIEL");
            }, "Code Naam" + Space(19) + "Secretaris" + Space(14) + "Telefoon" + Space(6) + "Mobiel");
            s.add([code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 30) + " " + f(a, "EMAIL"); },
                  "Code Naam" + Space(33) + "E-mail");
            break;
        }
        case kLandArea:
            s.add([p](const WorkArea& a) {
                return f(a, "LANDCD") + Space(3) + f(a, "LAND") + Space(3) + TAALTEKST(*p);
            }, "Afkorting en naam" + Space(15) + "Taal");
            break;
        case kMeewArea: {
            auto code = [](const WorkArea& a) { return JUSTLEFT(f(a, "RELACD")) + Space(1); };
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 28) + " " + PADRIGHT(f(a, "ADRES"), 25) + " " +
                       PADRIGHT(f(a, "PLAATS"), 23);
            }, "Code Naam" + Space(25) + "Adres" + Space(21) + "Plaats");
            s.add([code](const WorkArea& a) {
                return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + PADRIGHT(f(a, "PLAATS"), 22) + " " +
                       f(a, "TELEFOON") + " " + f(a, "MOBIEL");
            }, "Code Naam" + Space(21) + "Plaats" + Space(17) + "Telefoon      Mobiel");
            s.add([code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + f(a, "EMAIL"); },
                  "Code Naam" + Space(21) + "E-mail");
            s.add([code](const WorkArea& a) { return code(a) + PADRIGHT(f(a, "NAAM"), 24) + " " + f(a, "NOTE"); },
                  "Code Naam" + Space(21) + "Opmerking");
            break;
        }
        case kGroepArea: {
            s.add([](const WorkArea& a) {
                return JUSTLEFT(f(a, "GROEPCD")) + " " + PADRIGHT(f(a, "NAAM"), 23) + "  " + JUSTLEFT(f(a, "GROEP")) + " " +
                       Left(f(a, "NMPOS1"), 23) + " " + JUSTLEFT(f(a, "PTPOS1"));
            }, "Code Naam" + Space(16) + "Groep Positie 1" + Space(15) + "Punten 1");
            for (int first = 2; first <= 6; first += 2) {
                const std::string p1 = std::to_string(first), p2 = std::to_string(first + 1);
                s.add([p1, p2](const WorkArea& a) {
                    return JUSTLEFT(f(a, "GROEPCD")) + " " + Left(f(a, "NAAM"), 22) + " " + Left(a.text("NMPOS" + p1), 23) +
                           " " + JUSTRIGHT(a.text("PTPOS" + p1)) + " " + Left(a.text("NMPOS" + p2), 23) + " " +
                           JUSTRIGHT(a.text("PTPOS" + p2));
                }, "Code Naam" + Space(18) + "Positie " + p1 + Space(9) + "Punten " + p1 + " " + "Positie " + p2 +
                       Space(9) + "Punten " + p2);
            }
            break;
        }
        case kSubshowArea:
            s.add([](const WorkArea& a) {
                return JUSTLEFT(f(a, "SUBSHOWCD")) + Space(3) + f(a, "AFKORTING") + Space(1) + f(a, "NAAM");
            }, "Code Afkorting en naam");
            break;
        case kVarieteitArea:
            s.add([p](const WorkArea& a) {
                const Text code = f(a, "SUBRASCD");
                return groupShort(*p, code) + Space(2) + JUSTLEFT(SubStr(code, 3, 4)) + " " + f(a, "NAAM") + "  " +
                       f(a, "NAAM2");
            }, "Groep" + Space(2) + "Code en naam" + Space(23) + "2e naam");
            break;
        default:
            break;
    }
    return s;
}

Column listColumn(const App& app, int table) {
    const App* p = &app;
    switch (table) {
        case kRasArea:
            return [](const WorkArea& a) { return JUSTLEFT(SubStr(f(a, "RASCD"), 3, 4)) + Space(3) + f(a, "RAS"); };
        case kKleurArea:
            return [](const WorkArea& a) { return JUSTLEFT(SubStr(f(a, "KLEURCD"), 3, 4)) + Space(3) + f(a, "KLEUR"); };
        case kKlasArea:
            return [](const WorkArea& a) {
                return JUSTLEFT(SubStr(f(a, "KLASCD"), 3, 2)) + Space(4) + f(a, "KLAS") + Space(2) + f(a, "KLASKORT");
            };
        case kKeurmArea: case kSpcArea: case kMeewArea: {
            const std::string key = keyFieldOf(table);
            return [key](const WorkArea& a) { return JUSTLEFT(a.text(key)) + Space(3) + f(a, "NAAM"); };
        }
        case kLandArea:
            return [p](const WorkArea& a) { return f(a, "LANDCD") + " " + f(a, "LAND") + " " + TAALTEKST(*p); };
        case kGroepArea:
            return [](const WorkArea& a) { return JUSTLEFT(f(a, "GROEPCD")) + Space(3) + f(a, "NAAM"); };
        case kSubshowArea:
            return [](const WorkArea& a) { return JUSTLEFT(f(a, "SUBSHOWCD")) + " " + f(a, "NAAM"); };
        case kVarieteitArea:
            return [p](const WorkArea& a) {
                const Text code = f(a, "SUBRASCD");
                return GROEP(*p, Left(code, 2), 4) + Space(2) + JUSTLEFT(SubStr(code, 3, 2)) + "  " + f(a, "NAAM");
            };
        default:
            return {};
    }
}

}  // namespace

void setDetailBoxes(App& app, Browser& browser) {
    using B = Browser::DetailBox;
    switch (app.db.selected()) {
        case kRasArea:
            browser.detailBoxes = {B{"Diergroep", 4}, B{"Ras", 7}, B{"Kooimaat", 9}, B{"Groep", 12}, B{"Mutatie-dd", 14}};
            break;
        case kKleurArea:
            browser.detailBoxes = {B{"Diergroep", 4}, B{"Kleur", 7}, B{"Mutatie-dd", 9}};
            break;
        case kKlasArea:
            browser.detailBoxes = {B{"Diergroep", 4}, B{"Klasse", 10}, B{"Koppel", 12}, B{"Mutatie-dd", 14}};
            break;
        case kKeurmArea:
            browser.detailBoxes = {B{"Keurmeester", 9}, B{"Bevoegdheid", 19}, B{"Mutatie-dd", 21}};
            break;
        case kSpcArea:
            browser.detailBoxes = {B{"Vereniging", 9}, B{"Secretaris", 11}, B{"Mutatie-dd", 13}};
            break;
        case kLandArea:
            browser.detailBoxes = {B{"Land", 5}, B{"Taal", 7}, B{"Mutatie-dd", 9}};
            break;
        case kMeewArea:
            browser.detailBoxes = {B{"Medewerker", 8}, B{"Email", 11}, B{"Opmerking", 14}, B{"Afdrukselectie", 16},
                                   B{"Mutatie-dd", 18}};
            break;
        case kGroepArea:
            browser.detailBoxes = {B{"Groep", 4}, B{"Volgens-standaard", 6}, B{"Posities", 14}, B{"Afdrukselectie", 16},
                                   B{"Mutatie-dd", 19}};
            break;
        case kSubshowArea:
            browser.detailBoxes = {B{"Showgroep", 5}, B{"Mutatie-dd", 7}};
            break;
        case kVarieteitArea:
            browser.detailBoxes = {B{"Diergroep", 4}, B{"Variëteit"_cp, 7}, B{"Mutatie-dd", 9}};
            break;
        default:
            browser.detailBoxes.clear();
            break;
    }
}

void setCodeBrowseLayout(App& app, Browser& browser) {
    const int table = app.db.selected();
    setDetailBoxes(app, browser);
    browser.layoutType2 = [&app, &browser, table] { browser.aVeld = {listColumn(app, table)}; };
    browser.layoutType1 = [&app, &browser, table] {
        Sets sets = columnSets(app, table);
        browser.aVeld = std::move(sets.columns);
        browser.aVeldNaam = std::move(sets.headings);
    };
}

}  // namespace zandor
