// The menu of the predicate prizes (EPcd) and its two runs: by points (EPcda) and by
// predicates (EPcdb).
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/awarding/predicateprizerun.hpp"
#include "honourprizes/awarding/predicateprizes.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"

namespace zandor {

namespace {

// The letters of a stored predicate without its rank: "1ZG", "ZG1" and "1eZG" give "ZG".
std::string letterPredicate(std::string_view pred) {
    std::string letters;
    // Keeps capitals and drops the rest, so the "e" of "1eZG" falls away with the digit. A
    // predicate stored in small letters or left blank gives an empty string.
    for (char c : pred)
        if (c >= 'A' && c <= 'Z') letters += c;
    return letters;
}

}  // namespace

void EPcd(App& app) {
    // When this box gives false, the menu is not opened at all.
    if (!MEDEDELINGMETESC(app, Comes::everyTime,  // follows the menu choice
                          "Heeft u de Ep-lijsten voor de catalogus al klaar?" + Session::cLineFeed +
                              "Zo nee, deze eerst klaarmaken.",
                          "Attentie"))
        return;
    runMenu(app, "Submenu", "Verwerken toegekende prijzen", [&app] {
        // Both runs begin by clearing the relations of EPI (runPredicatePrizes), so relations made
        // here on that table do not outlast the start of a run.
        relateShowPrizes(app);
        Menu menu;
        menu.add("Predikaatprijzen op basis van punten (sierduiven)", "Op basis van punten toekennen",
                 [&app] { EPcda(app); });
        menu.add("Predikaatprijzen op basis van predikaten (rest)", "Op basis van predikaten toekennen",
                 [&app] { EPcdb(app); }, 2);
        menu.add("Einde", "");
        return menu;
    }, {.unlockAfterItem = true});
}

// Describes the run by points and hands it to runPredicatePrizes, which does the reading, locking
// and walking. The screen there keeps a reference to this local description, which holds because
// the call returns after the screen is done.
void EPcda(App& app) {
    PredicatePrizeRun run;
    run.banner = "<<Predikaatprijzen voor punten>>";
    run.infoCol = 3;
    run.info = {{5, "Maak bij voorkeur vooraf een backup. Wanneer er teveel of verkeerde"},
                {6, "prijzen worden ingelezen, kost het handmatig corrigeren namelijk"},
                {7, "erg veel tijd."},
                {9, "Schrijf eerst de te verwerken diergroepen op een papier en streep"},
                {10, "ze door als u ze heeft verwerkt. Dan kan er niets dubbel gaan."},
                {12, "Zorg dat u een fictieve keurmeester in het bestand heeft die"},
                {13, "Predikaatprijs of i.d. heet (invoeren vanuit hoofdmenu en dan"},
                {14, "keurmeesters)."},
                {16, "Een prijs voor F / 96,0 en 96,5 punten moet twee keer ingevoerd"},
                {17, "worden; 1x met 96,0 en 1 x met 96,5 punten!"},
                {19, "Te weinig regels? Dan eerst het eerste blok van 7 regels invoeren"},
                {20, "en daarna telkens het volgende blok van 7 regels."}};
    run.infoClosing = "Tekst gelezen?";
    run.settingRow = 2;
    run.judgeRow = 3;
    run.groupRow = 4;
    run.headingRow = 6;
    run.heading = "Punten              EP-nummer pred.prijs        Aantal verwerkt";
    run.rows = 7;
    // Filled in on the first row; the others start blank. A value without a prize sends the user
    // back to that row, so this one must be blanked when it is not used.
    run.firstValue = "96";
    run.valuePicture = "@K! XXXX";
    // The text must come through the filter unchanged: "96,5" is refused because it would become
    // "965". An empty field passes, and its row is skipped in the walk.
    run.valueCheck = Check([](Field& f) { return f.trimmed() == CHARONLY("1234567890.", f.text()); },
                           "punten in cijfers, met een punt voor de decimalen");
    // Points as a number (the first value of a pair counts); a row of 0 points matches nothing.
    run.matches = [](const std::string& value, const WorkArea& cat) {
        const double points = Val(value);
        const std::string punten = cat.text("PUNTEN");
        // Numbers are compared, not text, so "96" also takes a stored "96.0", while 96.5 needs a
        // row of its own. The walk tries each filled row on an entry, so two rows with equal
        // points can both give it a prize.
        return points != 0 && !AllTrim(punten).empty() && Val(punten) == points;
    };
    runPredicatePrizes(app, run);
}

void EPcdb(App& app) {
    PredicatePrizeRun run;
    run.banner = "<<Predikaatprijzen voor predikaten>>";
    run.infoCol = 10;
    run.info = {{5, "Maak bij voorkeur vooraf een backup. Wanneer er teveel"},
                {6, "of verkeerde prijzen worden ingelezen, kost het handmatig"},
                {7, "corrigeren namelijk erg veel tijd."},
                {9, "Schrijf eerst de te verwerken diergroepen op een papier"},
                {10, "en streep ze door als u ze heeft verwerkt. Dan kan er"},
                {11, "niets dubbel gaan."},
                {13, "Zorg dat u een fictieve keurmeester in het bestand heeft die"},
                {14, "Predikaatprijs of i.d. heet (invoeren vanuit hoofdmenu"},
                {15, "en dan keurmeesters)."}};
    run.infoClosing = Session::cTekstDrukToetsOk;
    run.settingRow = 3;
    run.judgeRow = 5;
    run.groupRow = 7;
    run.headingRow = 10;
    run.heading = "Predikaat           EP-nummer pred.prijs          Aantal verwerkt";
    run.rows = 4;
    run.firstValue = "U";
    run.valueWidth = 2;
    // The picture turns letters into capitals, which the match relies on, as letterPredicate
    // yields nothing else.
    run.valuePicture = "@K! AA";
    // The whole predicate of the entry: "G" does not take "ZG" along.
    run.matches = [](const std::string& value, const WorkArea& cat) {
        // The value is trimmed because a one-letter predicate fills the field of two with a blank:
        // "U " has to equal "U".
        return letterPredicate(cat.text("PRED")) == AllTrim(value);
    };
    runPredicatePrizes(app, run);
}

}  // namespace zandor
