// The Animal Office menu, its short explanation and the menu of things done once before the
// first import.
#include "import/checkrun.hpp"
#include "import/import.hpp"
#include "import/importrun.hpp"
#include "members/bulk/bulk.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/settings.hpp"

namespace zandor {

namespace {

// The short explanation: rows 4 to 17, then a key.
void IMPortAOa(App& app) {
    BEELDSCHERM(app, "Summiere uitleg", "Import uit AO", false);
    // The folder the check and the import read, on the line of its sentence when it fits;
    // otherwise on the line below it, a long folder shown by its end.
    const std::string folder = utf8ToCp850(app.folders.cMapImportAO);
    const std::string sentence = "in Zandor. Deze plaatst u in de map ";
    const bool fits = Len(sentence + folder) <= 80;
    const std::vector<std::string> lines = {
        "",
        "U krijgt een aantal bestanden van Animal Office (AO) voor het importeren",
        fits ? sentence + folder : AllTrim(sentence),
        fits ? std::string() : (Len(folder) <= 80 ? folder : "..." + Right(folder, 77)),
        "U moet eerst deze bestanden controleren. Gaat er iets fout, het foutverslag",
        "nalezen en zonodig naar AO mailen.",
        "",
        "Zijn er geen fouten dan kunt u ze importeren. U kunt meerdere malen importeren",
        "wanneer u dat wilt. De catalogus, rassen, kleuren etc. worden eerst verwijderd,",
        "de inzenders niet.",
        "",
        "Het hernummeren van inzenders moet u doen voordat u de 1e keer bestanden van",
        "AO gaat importeren. Ook moet u aangeven dat u AO gebruikt.",
        "",
        "Graag ook de handleiding lezen!",
    };
    int row = 3;
    for (const std::string& line : lines) app.con.screen().say(row++, 0, line);
    app.con.screen().say(23, 0, Session::cTekstDrukToets);
    app.con.keyboard().waitKey();
}

// The things done once before the first import of a show.
void IMPortAOe(App& app) {
    runMenu(app, "Eenmalige zaken", "Annimal Office", [&] {
        Menu menu;
        menu.add("Hernummeren inzenders", "Inzenderscode vervangen door fokkerskaartnummer",
                 [&] { syse_c(app); });
        const std::string now = app.show.mm_cAnimalOffice == Session::ja ? "Ja" : "Nee";
        menu.add("Gebruikt u Animal Office (nu " + now + ")",
                 "Opgeven of u het inschrijfsysteem Animal Office gebruikt.", [&] { SYSc_bgc(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.layout = {.col = 9, .width = 52}});
}

}  // namespace

void IMPortAO(App& app) {
    runMenu(app, "Submenu", "", [&] {
        Menu menu;
        menu.add("Uitleg (summier)", "Korte uitleg - zie ook de handleiding", [&] { IMPortAOa(app); });
        menu.add("Controle van de bestanden van Animal Office",
                 "Controle vanuit de catalogus of inzenders, rassen, kleuren etc. aanwezig zijn",
                 [&] { IMPortAOb(app); });
        menu.add("Import van gegevens uit Animal Office", "Het importeren zelf", [&] { IMPortAOc(app); });
        menu.add("Eenmalige zaken bij 1e gebruik import uit Animal Office",
                 "Uit te voeren vooraf bij het voor de 1e keer gebruiken van AO", [&] { IMPortAOe(app); }, 11);
        menu.add("Einde", "Terug naar opstartmenu");
        return menu;
    }, {.layout = {.col = 7, .width = 56}});
}

}  // namespace zandor
