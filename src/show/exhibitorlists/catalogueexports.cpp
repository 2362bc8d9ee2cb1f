// The exports of the catalogue to a workbook: every entry in cage order with its exhibitor,
// codes, judge, sale and clubs; and every exhibitor of this show year with his counts per
// animal group.
#include <optional>

#include "platform/docs/export_workbook.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

using ExportValue = std::function<Value(const WorkArea&)>;

// The box of an export's screen.
void exportScreen(App& app, const std::string& what) {
    BEELDSCHERM(app, "Export catalogus", "Catalogus");
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, what);
    KLEUR(app, 1);
}

// The exhibitors and the entries locked for the export when the personal setting asks for it
// (first INZ, then CAT), once the workbook's name is asked (ExportRun::hold). False when a
// lock was refused (told by LOCKFILE); no lock is kept then.
bool lockForExport(App& app) {
    if (!holdForPrint(app, app.db.area(kInzArea), 3)) return false;
    if (holdForPrint(app, app.db.area(kCatArea), 3)) return true;  // refused, INZ went before the box
    DBUNLOCKALL(app);
    return false;
}

ExportValue textOf(const char* field) {
    return [field](const WorkArea& a) { return Value(a.text(field)); };
}
ExportValue relatedOf(App& app, int area, const char* field) {
    return [&app, area, field](const WorkArea&) { return Value(relatedText(app, area, field)); };
}
// "Ja" when the field holds the yes value, otherwise "Nee".
ExportValue yesNoOf(const char* field) {
    return [field](const WorkArea& a) { return Value(std::string(a.text(field) == Session::ja ? "Ja" : "Nee")); };
}

// The name of the club whose code the exhibitor's field holds; "" for no club.
std::string clubName(App& app, const std::string& code) {
    return Empty(code) ? std::string() : AllTrim(ZOEKVELDINDBF(app, kSpcArea, 2, code, kCodeOrder));
}

// The eight club columns: the code and name of each of the exhibitor's four clubs, read from
// the exported record itself or (`related`) from the exhibitor of the entry.
void clubColumns(App& app, ExportRun& run, bool related) {
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const auto code = [&app, related, field = "SPC" + n](const WorkArea& a) {
            return related ? relatedText(app, kInzArea, field.c_str()) : a.text(field);
        };
        run.column({"VERNR" + n, 'C', 4}, "VerNr " + n, [code](const WorkArea& a) { return Value(code(a)); });
        run.column({"VERNM" + n, 'C', 50}, "Ver.Naam " + n,
                   [&app, code](const WorkArea& a) { return Value(clubName(app, code(a))); });
    }
}

// The value of a points text: its first score (of a pair, the first animal's), read as a
// number from its digits, full stops, commas and blanks; 0 without digits.
double pointsValue(const std::string& punten) {
    const std::string first = punten.substr(0, punten.find('/'));
    return Val(AllTrim(CHARONLY("1234567890., ", first)));
}

// The letters of a predicate, without its ranking digits and signs.
std::string predicateLetters(const std::string& pred) {
    std::string letters;
    for (char c : pred)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters += c;
    return letters;
}

// The club and the first letter of a breeder number that begins with a capital letter.
std::string breederClub(const std::string& number) {
    const std::string n = AllTrim(number);
    return !n.empty() && n[0] >= 'A' && n[0] <= 'Z' ? Left(n, 3) : std::string();
}
std::string breederLetter(const std::string& number) { return Left(breederClub(number), 1); }

}  // namespace

std::string TTgxVertaal(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\'' || std::string_view(" @#$%|{}~").find(c) != std::string_view::npos) c = '_';
    return out;
}

void TTgxExportCat(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    exportScreen(app, "Export van inschrijvingen");
    if (cat.lastRec() == 0) {
        MEDEDELING(app, Comes::sometimes, "Catalogus is leeg!");  // nothing found
        return;
    }
    const auto group = [](const WorkArea& a) { return Left(a.text("RASCD"), 2); };
    ExportRun run{"Catalogus Export dieren en predikaten", "***  Bezig met export catalogus ***", "export catalogus"};
    run.hold = [&app] { return lockForExport(app); };
    run.column({"KOOI", 'C', 6}, "Kooi", [](const WorkArea& a) { return Value(AllTrim(a.text("KOOI"))); });
    run.column({"KOOI2", 'N', 6}, "Kooi zonder A-nummers",
               [](const WorkArea& a) { return Value(Val(Left(a.text("KOOI"), 5))); });
    run.column({"PUNTEN", 'N', 6, 1}, "Punten", [](const WorkArea& a) { return Value(pointsValue(a.text("PUNTEN"))); });
    run.column({"PRED", 'C', 5}, "Predikaat", textOf("PRED"));
    run.column({"PRED2", 'C', 5}, "Predikaat zonder klassering",
               [](const WorkArea& a) { return Value(predicateLetters(a.text("PRED"))); });
    run.column({"SHOW", 'C', 30}, "Showgroep", relatedOf(app, kSubshowArea, "NAAM"));
    run.column({"GROEP", 'C', 30}, "Diergroep", [&app, group](const WorkArea& a) { return Value(GROEP(app, group(a), 3)); });
    run.column({"RAS", 'C', 40}, "Ras", relatedOf(app, kRasArea, "RAS"));
    run.column({"VARIETEIT", 'C', 30}, "Variëteit"_cp, relatedOf(app, kVarieteitArea, "NAAM"));
    run.column({"KLEUR", 'C', 40}, "Kleur", relatedOf(app, kKleurArea, "KLEUR"));
    run.column({"KLASSE", 'C', 20}, "Klasse", relatedOf(app, kKlasArea, "KLAS"));
    run.column({"MERK", 'C', 23}, "Merk", textOf("MERK"));
    run.column({"SAMEN", 'C', 23}, "Te koop samen met", [&app](const WorkArea& a) {
        return Value(Empty(a.text("SAMEN")) ? std::string() : ZOEKVERKOOP(app));
    });
    run.column({"PRIJS", 'C', 10}, "Verkoopprijs",
               [&app](const WorkArea& a) { return Value(ESTR(VERKOOPPRIJS(app, 4, a.money("PRYS")), 10, 2)); });
    run.column({"KEURMEEST", 'C', 33}, "Keurmeester", [&app, group](const WorkArea& a) {
        return Value(AllTrim(NAAMNORMAAL(relatedText(app, kKeurmArea, "NAAM"))) +
                     (relatedText(app, kKeurmArea, "KEURMCD").empty() ? std::string() : KEURBEVOEGDHEID(app, group(a))));
    });
    run.column({"COLLECTIE", 'C', 1}, "Collectie", textOf("MARKCOLL"));
    run.column({"INZCD", 'N', 5}, "Inzenderscode", [](const WorkArea& a) { return Value(Val(a.text("INZCD"))); });
    run.column({"INZENDER", 'C', 30}, "Inzender",
               [&app](const WorkArea&) { return Value(NAAMNORMAAL(relatedText(app, kInzArea, "NAAM"))); });
    run.column({"ALFA_INZ", 'C', 6}, "Zoekcode", relatedOf(app, kInzArea, "NAAM"));
    run.column({"JEUGD", 'C', 1}, "Jeugdlid", relatedOf(app, kInzArea, "JEUGD"));
    run.column({"ADRES", 'C', 30}, "Adres", relatedOf(app, kInzArea, "ADRES"));
    run.column({"POSTCODE", 'C', 8}, "Postcode", relatedOf(app, kInzArea, "POSTCD"));
    run.column({"PLAATS", 'C', 30}, "Woonplaats", relatedOf(app, kInzArea, "PLAATS"));
    run.column({"LAND", 'C', 3}, "Land", relatedOf(app, kInzArea, "LAND"));
    const auto breeder = [&app](int kind) {
        return relatedText(app, kInzArea, "INZCD").empty() ? std::string() : FOKKERSKAART(app, kind);
    };
    run.column({"KLNNR", 'C', 9}, "KLNnummer", [breeder](const WorkArea&) { return Value(breeder(1)); });
    run.column({"NBSNR", 'C', 9}, "NBSnummer", [breeder](const WorkArea&) { return Value(breeder(2)); });
    run.column({"KLNVER", 'C', 9}, "KLNvereniging", [breeder](const WorkArea&) { return Value(breederClub(breeder(1))); });
    run.column({"KLNPA", 'C', 9}, "KLNpa", [breeder](const WorkArea&) { return Value(breederLetter(breeder(1))); });
    run.column({"NBSVER", 'C', 9}, "NBSvereniging", [breeder](const WorkArea&) { return Value(breederClub(breeder(2))); });
    run.column({"NBSPA", 'C', 9}, "NBSpa", [breeder](const WorkArea&) { return Value(breederLetter(breeder(2))); });
    clubColumns(app, run, true);
    run.column({"SHOWCD", 'C', 2}, "Code showgroep", textOf("SUBSHOWCD"));
    run.column({"GROEPCD", 'C', 2}, "Code diergroep", [group](const WorkArea& a) { return Value(group(a)); });
    run.column({"GROEPCAT", 'C', 2}, "Volgorde diergroep catalogus",
               [&app, group](const WorkArea& a) { return Value(DIERGROEPVOLGORDECAT(app, group(a))); });
    run.column({"RASCD", 'N', 4}, "Code ras", [](const WorkArea& a) { return Value(Val(SubStr(a.text("RASCD"), 3, 4))); });
    run.column({"VARCD", 'C', 2}, "Code variëteit"_cp, [](const WorkArea& a) { return Value(SubStr(a.text("SUBRASCD"), 3, 2)); });
    run.column({"KLEURCD", 'N', 4}, "Code kleur", [](const WorkArea& a) { return Value(Val(SubStr(a.text("KLEURCD"), 3, 4))); });
    run.column({"KLASCD", 'N', 2}, "Code klasse", [](const WorkArea& a) { return Value(Val(Right(a.text("KLASCD"), 2))); });
    run.column({"KEURMCD", 'N', 4}, "Code keurmeester", [](const WorkArea& a) { return Value(Val(a.text("KEURMCD"))); });

    if (const Status s = cat.setOrder(kCatByCage); !s.ok()) {
        reportReadFailure(app, s);
        return;
    }
    const auto rowText = [&app, group](const WorkArea& a) {
        return GROEP(app, group(a), 3) + " " + a.text("KOOI") + " " + relatedText(app, kRasArea, "RAS");
    };
    runExport(app, run, cat, rowText);  // the export tells its failures and the workbook it made
    cat.useOrder(kCatByExhibitor);
}

void TTgxExportInz(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    exportScreen(app, "Export van inzenders");
    ExportRun run{"Catalogus Export inzenders", "***  Bezig met export inzenders  ***", "export catalogus"};
    run.hold = [&app] { return lockForExport(app); };
    run.takes = [](const WorkArea& a) { return a.text("JAAR0") == Session::ja; };
    run.column({"CODE", 'N', 5}, "Inzendersnummer", [](const WorkArea& a) { return Value(Val(a.text("INZCD"))); });
    run.column({"ALFA_INZ", 'C', 5}, "Zoekcode", textOf("NAAM"));
    run.column({"NAAM", 'C', 30}, "Naam", [](const WorkArea& a) { return Value(NAAMNORMAAL(a.text("NAAM"))); });
    run.column({"ADRES", 'C', 30}, "Adres", textOf("ADRES"));
    run.column({"POSTCODE", 'C', 8}, "Postcode", textOf("POSTCD"));
    run.column({"PLAATS", 'C', 30}, "Woonplaats", textOf("PLAATS"));
    run.column({"LAND", 'C', 3}, "Land", textOf("LAND"));
    run.column({"KLNNR", 'C', 9}, "KLNnummer", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 1)); });
    run.column({"NBSNR", 'C', 9}, "NBSnummer", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 2)); });
    run.column({"TELEFOON", 'C', 13}, "Telefoon", textOf("TELEFOON"));
    run.column({"MOBIEL", 'C', 13}, "Mobiel", textOf("MOBIEL"));
    run.column({"JEUGD", 'C', 3}, "Jeugdlid", yesNoOf("JEUGD"));
    // The number of catalogue vouchers, "0" to "9": one or more is a yes.
    run.column({"CATALOGUS", 'C', 3}, "Catalogus", [](const WorkArea& a) {
        const std::string vouchers = AllTrim(a.text("CATBON"));
        return Value(std::string(vouchers.size() == 1 && vouchers >= "1" && vouchers <= "9" ? "Ja" : "Nee"));
    });
    run.column({"DOORLOOP", 'N', 3}, "Doorloopkaarten", [](const WorkArea& a) { return Value(Val(a.text("DOORLOOP"))); });
    run.column({"PRININZ", 'C', 3}, "Principiële inzender"_cp, yesNoOf("PRININZ"));
    run.column({"AVG_TT", 'C', 3}, "AVG toestemming", yesNoOf("AVG_TT"));
    run.column({"AANTEK", 'C', 100}, "Aantekening", textOf("AANTEK"));
    run.column({"AANTAL", 'N', 3}, "Aantal", [](const WorkArea& a) { return Value(a.number("AANTAL")); });
    // The animal groups' columns, named from the show settings as they are now.
    ExportFieldNames names(9);
    for (const char* fixed : {"CODE", "ALFA_INZ", "NAAM", "ADRES", "POSTCODE", "PLAATS", "LAND", "KLNNR", "NBSNR",
                              "TELEFOON", "MOBIEL", "JEUGD", "CATALOGUS", "DOORLOOP", "PRININZ", "AVG_TT", "AANTEK",
                              "AANTAL", "PELSDIER", "DUIVEN", "PLUIMVEE", "OVERIG", "VERNR1", "VERNM1", "VERNR2",
                              "VERNM2", "VERNR3", "VERNM3", "VERNR4", "VERNM4"})
        names.reserve(fixed);
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const std::string title =
            TTgxVertaal(app.show.aDiergroepAfkorting[g - 1] + "_" + app.show.aDiergroep[g - 1]);
        const std::string field = "INVOER" + std::to_string(g);
        run.column({names.take(title), 'N', 5}, title, [field](const WorkArea& a) { return Value(a.number(field)); });
    }
    // A yes for each kind of animal the exhibitor entered.
    const auto kind = [](int first, int last) {
        return [first, last](const WorkArea& a) {
            for (int g = first; g <= last; ++g)
                if (a.number("INVOER" + std::to_string(g)) > 0) return Value(std::string("Ja"));
            return Value(std::string());
        };
    };
    run.column({"PELSDIER", 'C', 3}, "Haren ingezonden", kind(1, 4));
    run.column({"DUIVEN", 'C', 3}, "Sierduiven ingezonden", kind(5, 5));
    run.column({"PLUIMVEE", 'C', 3}, "Veren ingezonden", kind(6, 13));
    run.column({"OVERIG", 'C', 3}, "Overig ingezonden", kind(14, 18));
    clubColumns(app, run, false);

    if (const Status s = inz.setOrder(kInzByCode); !s.ok()) {
        reportReadFailure(app, s);
        return;
    }
    runExport(app, run, inz, [](const WorkArea& a) { return a.text("NAAM"); });
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
}

}  // namespace zandor
