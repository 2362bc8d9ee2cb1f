// The two settings screens of every card run, "Scherm 1 van 2" (which entries) and "Scherm 2
// van 2" (how the cards are printed): their fields by card kind and orientation, their checks
// and their keys.
#include "judgingcards/cardsettings.hpp"

#include "judgingcards/sevenpos.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kLabelCol = 5;
constexpr int kAnswerCol = 68;
constexpr int kScreen1 = 1;
constexpr int kScreen2 = 2;
constexpr int kLogoWidth = 200;  // room for the program folder's path and the file name

bool isOneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds) {
        if (kind == k) return true;
    }
    return false;
}

std::string defaultGroups(const std::string& kind) {
    if (kind == "konijn") return "01";
    if (kind == "eekonijn") return "02";
    if (kind == "sierduif") return "05";
    if (kind == "serama") return "13";
    if (oneGroupKind(kind)) return "14";
    return PADRIGHT("03,04,06,07,08,09,10,11,12", 53);
}

// Kind of show: row 5, row 6 and the letters accepted.
struct ShowKindQuestion {
    std::string row5, row6, letters, start;
};
ShowKindQuestion showKindQuestion(const std::string& kind) {
    if (kind == "liefhebbers") return {"", "(O)pen klasse (liefhebbers)", "K", "K"};
    if (kind == "eekonijn") return {"", "Rasgebonden Europa(S)how of (E)uropese klasse", "SE", "E"};
    if (sevenPositionKind(kind))  // the other seven-position cards
        return {"(T)entoonstelling, (J)ongedierendag, (W)edstrijd", "of (O)pen keuring", "TJWO", "T"};
    return {"(T)entoonstelling, (J)ongedierendag, (W)edstrijd, (O)pen",
            "keuring, rasgebonden Europa(S)how of (E)uropese keuring", "TJWOSE", "T"};
}

// The logo file offered, and the federation logos a show card must use.
struct LogoQuestion {
    std::string file;
    std::vector<std::string> showLogos;
};
LogoQuestion logoQuestion(const std::string& kind) {
    if (kind == "sierduif") return {"logonbs.jpg", {"LOGONBS"}};
    if (kind == "liefhebbers") return {"logozandor.jpg", {"LOGOZANDOR"}};
    return {"logokln.jpg", {"LOGOKLN", "LOGONBS"}};
}

std::string spacingStart(const std::string& kind) {
    if (kind == "konijn") return "A";
    if (kind == "sierduif") return "B";
    return "C";
}

bool fileExists(const std::string& cp850Name) { return FILEEXISTS(cp850ToUtf8(AllTrim(cp850Name))); }

}  // namespace

bool oneGroupKind(const std::string& kind) {
    return isOneOf(kind, {"konijn", "eekonijn", "sierduif", "serama", "VK1", "VK2", "VK3", "VKLEEG"});
}

std::string cardCode(const std::string& typed, int width) {
    return PADLEFT(AllTrim(REPLLEFT(AllTrim(typed), ' ', '0')), width);
}

bool readCardSettings(CardRun& run, bool blankCards, bool twoAcrossOnly) {
    App& app = run.app;
    const std::string& kind = run.menu.cKaartTypeKaart;
    const bool portrait = run.menu.lPortrait;
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&app](int page) {
        BEELDSCHERM(app, page == kScreen1 ? "Scherm 1 van 2" : "Scherm 2 van 2", "Beoordelingskaarten");
    };
    const auto label = [&form](int row, std::string_view text, int width, int page) {
        form.label(row, kLabelCol, text, width, page);
    };

    // --- screen 1: which entries -----------------------------------------------------------
    label(4, "Showgroep (leeg = alles)", 30, kScreen1);
    label(6, "Overzicht van de volgende diergroepen (zie F1)", 60, kScreen1);
    label(9, "Vanaf kooinummer", 60, kScreen1);
    label(10, "Tot en met kooinummer", 60, kScreen1);
    label(12, "(A)lle keurmeesters of alleen (E)én keurmeester"_cp, 60, kScreen1);
    label(13, "De code van één keurmeester"_cp, 35, kScreen1);
    label(15, "Naam keuring", 35, kScreen1);
    label(16, "Datum", 35, kScreen1);
    label(17, "Plaats", 35, kScreen1);
    label(19, "Koppels bij watervogels (klasse " + app.show.mm_KoppelInKlasse + ") 2* afdrukken", 60, kScreen1);

    Field& showGroup = form.add(4, 38, std::string("  "), "@K 99", Check([&app](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, cardCode(f.text(), 2), kCodeOrder, 4, 42, 4) ||
               f.refuse("geen bestaande showgroep (leeg = alle showgroepen, F4/F6=Zoeken)");
    }).onEveryLeave(), kScreen1);  // shows the group's name
    const bool oneGroup = oneGroupKind(kind);
    Field& animalGroups = form.add(oneGroup ? 6 : 7, oneGroup ? kAnswerCol : kLabelCol, defaultGroups(kind),
             oneGroup ? "@K 99" : "@K " + std::string(53, 'X'), {[](Field& f) {
                 return !GroupList::parse(f.text()).empty() ||
                        f.refuse("geef een of meer diergroepen, bijvoorbeeld 03,06,07");
             }}, kScreen1);
    Field& firstCage = form.add(9, kAnswerCol, std::string("    1"), "@K 99999", notEmpty(), kScreen1);
    Field& lastCage = form.add(10, kAnswerCol, std::string("99999"), "@K 99999", {[&firstCage](Field& f) {
        return Val(f.text()) >= Val(firstCage.text()) || f.refuse("niet lager dan het eerste kooinummer");
    }}, kScreen1);
    Field& judges = form.add(12, kAnswerCol, std::string("A"), "!", oneOf("AE"), kScreen1);
    Field& judge = form.add(13, 42, std::string(4, ' '), "@K 9999", Check([&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kKeurmArea, 2, cardCode(f.text(), 4), kCodeOrder, 13, 50, 4)) ||
               f.refuse("geen bestaande keurmeester (F4/F6=Zoeken)");
    }).onEveryLeave(), kScreen1);  // shows the judge's name
    judge.readOnlyWhen([&judges] { return judges.text() == "E"; });
    Field& showName = form.add(15, 42, run.menu.cBeoordelingsKaartShowNaam, "@K !" + std::string(30, 'X'), notEmpty(), kScreen1);
    Field& showDate = form.add(16, 42, run.menu.cBeoordelingsKaartDatum, "@K " + std::string(25, 'X'), notEmpty(), kScreen1);
    Field& showPlace = form.add(17, 42, run.menu.cBeoordelingsKaartPlaats, "@K !" + std::string(25, 'X'), notEmpty(), kScreen1);
    Field& pairsTwice = form.add(19, kAnswerCol, Session::nee, "@! A", yesNo(), kScreen1);

    // --- screen 2: how the cards are printed -----------------------------------------------
    const ShowKindQuestion show = showKindQuestion(kind);
    const LogoQuestion logo = logoQuestion(kind);
    label(3, "Code van de inzender afdrukken (j/n)", 60, kScreen2);
    if (!show.row5.empty()) form.text(5, kLabelCol, show.row5, kScreen2);
    label(6, show.row6, 60, kScreen2);
    form.text(8, kLabelCol, "Naam van het jpg-bestand (naam en pad aub volledig / leeg", kScreen2);
    form.text(9, kLabelCol, "is geen afbeelding afdrukken:", kScreen2);
    label(11,
          portrait        ? "Extra regels (bij regelafstand 1)"
          : twoAcrossOnly ? "Aantal kolommen (hier alleen 2)"
                          : "Aantal kolommen (2 of 3)",
          60, kScreen2);
    form.text(13, kLabelCol,
              kind == "konijn" ? "Regelafstand (wordt hier niet gebruikt)"
                               : "Regelafstand beoordeling (A)=1 (B)=1,13 (C)=1,25",
              kScreen2);
    label(14, kind == "konijn" ? "Vul in: A" : "(D)=1,38 (E)=1,5", 60, kScreen2);
    label(16, "Document opsplitsen in delen van .. pagina's (max=150)", 60, kScreen2);
    label(17, "Iets bredere kaart bij 3 stuks speciaal voor laserprinters", 60, kScreen2);
    label(18, "Afwijkend voor inkjetprinters met brede onderrand", 60, kScreen2);
    label(19, blankCards ? "Aantal blanco kaarten (max. 100)" : "Aantal blanco kaarten (is hier n.v.t.)", 60,
          kScreen2);
    form.text(20, kLabelCol, "Naam wordbestand:", kScreen2);

    Field& exhibitorCode = form.add(3, kAnswerCol, std::string("N"), "@K !", yesNo(), kScreen2);
    Field& showKind = form.add(6, kAnswerCol, show.start, "@K !", oneOf(show.letters), kScreen2);
    // The picture's full path, scrolling in 44 columns; as typed (a file name is not put in
    // capitals: the file system tells the letters apart).
    Field& logoFile = form.add(9, 35, PADRIGHT(utf8ToCp850(HUIDIGPAD(app)) + logo.file, kLogoWidth),
             "@KS44 " + std::string(kLogoWidth, 'X'),
             {[&showKind, logo](Field& f) {
                 if (Empty(f.text())) return true;
                 if (!fileExists(f.text())) return f.refuse("dit bestand bestaat niet (leeg = geen afbeelding)");
                 if (showKind.text() != "T") return true;
                 const std::string name = Upper(f.text());
                 for (const std::string& required : logo.showLogos) {
                     if (name.find(required) != std::string::npos) return true;
                 }
                 return f.refuse("bij een tentoonstelling het logo " + Lower(logo.showLogos.front()) + ".jpg");
             }},
             kScreen2);
    Field& columns = portrait        ? form.add(11, kAnswerCol, std::string("9 "), "@K 99", between(0, 15), kScreen2)
                     : twoAcrossOnly ? form.add(11, kAnswerCol, std::string("2"), "9", oneOf("2"), kScreen2)
                                     : form.add(11, kAnswerCol, std::string("3"), "9", oneOf("23"), kScreen2);
    Field& spacing = form.add(14, kAnswerCol, spacingStart(kind), "@K! X", oneOf("ABCDE"), kScreen2);
    Field& pagesPerPart = form.add(16, kAnswerCol, 150.0, "@K 999", between(25, 150), kScreen2);
    Field& widerForLaser = form.add(17, kAnswerCol, Session::ja, "@K! X", yesNo(), kScreen2);
    Field& inkjet = form.add(18, kAnswerCol, Session::nee, "@K! X", yesNo(), kScreen2);
    Field& blankCount = form.add(19, kAnswerCol, 25.0, "@K 999", between(1, 100), kScreen2);
    Field& documentName = form.add(20, 24, PADRIGHT("Kaart", 50), "@K !" + std::string(49, 'X'), {[](Field& f) {
        if (f.trimmed().empty()) return false;
        return isPlainDocumentName(f.text()) ||
               f.refuse("alleen een naam, zonder map, zonder / of \\ en zonder ..");
    }, "een naam voor de documenten"}, kScreen2);

    form.onSearch(form.numberOf(showGroup), [&app, &showGroup](SearchBy order) {
        std::string code = showGroup.trimmed();
        if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) showGroup.value() = code;
    });
    form.onSearch(form.numberOf(judge), [&app, &judge](SearchBy order) {
        std::string code = judge.trimmed();
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, code)) judge.value() = code;
    });
    form.hint(Session::cTekstAfbreken + "   F4/F6=Zoeken   PgDn=Volgend scherm", kScreen1);
    form.hint(Session::cTekstAfbreken + "  F4/F6=Zoeken   PgUp=Vorig scherm  PgDn=Klaar met invoeren", kScreen2);
    // The end of screen 2: a warning when the name was left as it was, then the confirmation;
    // "Nee" reads screen 2 again.
    form.checkScreen = [&app, &documentName](int page) {
        if (page != kScreen2) return true;
        if (documentName.trimmed() == "Kaart") {
            MEDEDELING(app, Comes::sometimes,
                       "De naam van het Wordbestand \"Kaart\" is niet gewijzigd en eventuele bestaande bestanden "
                       "worden overschreven.",
                       "Attentie");  // a warning
        }
        // Follows the form's PgDn, or the key that closed the warning, every time.
        return ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1);
    };
    if (!form.run() || closeRequested(app)) return false;

    const auto yes = [](const Field& f) { return f.text() == Session::ja; };
    CardSettings& s = run.settings;
    s.showGroup = showGroup.text();
    s.animalGroups = animalGroups.text();
    s.firstCage = firstCage.text();
    s.lastCage = lastCage.text();
    s.oneJudge = judges.text() == "E";
    s.judge = judge.text();
    s.showName = showName.text();
    s.showDate = showDate.text();
    s.showPlace = showPlace.text();
    s.pairsTwice = yes(pairsTwice);
    s.exhibitorCode = yes(exhibitorCode);
    s.showKind = showKind.text();
    s.logo = logoFile.text();
    s.columns = columns.text();
    s.spacing = spacing.text();
    s.pagesPerPart = static_cast<int>(pagesPerPart.number());
    s.widerForLaser = yes(widerForLaser);
    s.inkjet = yes(inkjet);
    s.blankCards = static_cast<int>(blankCount.number());
    s.documentName = documentName.text();
    return true;
}

}  // namespace zandor
