// The removal selection of exhibitors whose breeder numbers have lapsed ("Verwijder" in place
// of the number) and who hold no valid number for the other federation.
#include <cctype>
#include <string>

#include "members/bulk/bulk.hpp"
#include "members/bulk/removal.hpp"
#include "members/members.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// A club code with leading blanks and zeros alike, right-aligned in four ("  12", "0012" -> "0012").
std::string lapsedClubKey(const std::string& code) {
    std::string digits = AllTrim(code);
    while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
    return PADLEFT(digits, 4, '0');
}

bool saysVerwijder(const std::string& number) { return Upper(AllTrim(number)) == "VERWIJDER"; }

// Whether the exhibitor is selected: a lapsed number and at most three digits in both numbers
// together, not a member of the club (answer E) or of any club (answer A), no entries.
bool lapsedAndFree(const WorkArea& inz, char answer, const std::string& club) {
    int digits = 0;
    for (char c : inz.text("BONDSNR1") + inz.text("BONDSNR2"))
        if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    if (digits > 3) return false;
    if (!saysVerwijder(inz.text("BONDSNR1")) && !saysVerwijder(inz.text("BONDSNR2"))) return false;
    for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"}) {
        const std::string member = inz.text(field);
        if (answer == 'A' && !AllTrim(member).empty()) return false;
        if (answer == 'E' && !AllTrim(member).empty() && lapsedClubKey(member) == club) return false;
    }
    return Val(inz.text("AANTAL")) < 1;
}

}  // namespace

void SYSe_av(App& app) {
    if (!openShowTable(app, kSpcArea, false, 5).ok()) {
        MEDEDELING(app, Comes::sometimes,
                   "Het bestand " + DBFBESTANDNAAM(app, true, true, kSpcArea) + " is niet te openen.",
                   "Attentie");  // a fault
        DBCLOSEALL(app);
        return;
    }
    InputScreen screen(app, "Automatische selectie", "Verwijderen");
    screen.explain(3, {{4, "Bij het omzetten van de fokkersnummers naar de nieuwe regionummers zullen"},
                       {5, "vele niet meer in de ledenadministratie van de bonden aanwezig zijnde"},
                       {6, "fokkersnummers gemarkeert worden met \"Verwijder\" bij de fokkersnummers."},
                       {8, "Wanneer bij een bond \"Verwijder\" staat en bij de andere bond een geldig"},
                       {9, "fokkersnummer staat, wordt die inzender NIET verwijderd."},
                       {11, "Leden van een vereniging OVERSLAAN [N]vt of"},
                       {12, "Leden van [A]lle verenigingen OVERSLAAN of"}});
    screen.prompt(13, 3, "Leden van [E]en verenigingen OVERSLAAN", 60);
    screen.prompt(15, 3, "Code van de vereniging", 59);
    screen.prompt(16, 3, "Naam van de vereniging", 42);
    screen.status(Session::cTekstZoek);
    Field& answer = screen.field(13, 67, std::string("N"), "!", oneOf("NAE"));
    Field& club = screen.field(15, 67, Space(4), "@K 9999", Check([&app](Field& f) {
        return !f.trimmed().empty() && ZOEKINDBF(app, kSpcArea, 2, PADLEFT(AllTrim(f.text()), 4), kCodeOrder, 16, 50, 4);
    }, "een bestaande vereniging (F4/F6: zoeken)").onEveryLeave());  // shows the club's name
    club.readOnlyWhen([&answer] { return answer.text() == "E"; });
    screen.form().onSearch(screen.form().numberOf(club), [&app, &club](SearchBy order) {
        std::string target = club.text();
        if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) club.value() = PadR(target, 4);
    });
    for (;;) {
        if (!screen.read()) return DBCLOSEALL(app);
        if (ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;  // follows his PgDn
    }
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2) ||  // cannot be undone
        !administratorGate(app, Gate::Short))
        return DBCLOSEALL(app);
    const char letter = answer.text().front();
    const std::string clubKey = lapsedClubKey(club.text());
    if (!openExhibitorsAlone(app)) return;

    long selected = 0;
    MarkRun run;
    run.title = "Selecteren niet meer actieve fokkerskaarten";
    run.what = "De selectie voor verwijderen";
    run.busy = "*** Bezig met selecteren ***";
    run.change = [&](WorkArea& inz) -> Status {
        const bool chosen = lapsedAndFree(inz, letter, clubKey);
        if (chosen) ++selected;
        const std::string wanted = chosen ? Session::ja : Session::nee;
        return inz.text("VERWYDER") == wanted ? Status() : inz.putText("VERWYDER", wanted);
    };
    const MarkRunEnd end = runMarks(app, run);
    if (end == MarkRunEnd::done) {
        app.con.screen().say(19, 3, "Geselecteerd      : " + PADRIGHT(std::to_string(selected), 6) + "inzenders");
    }
    DBCLOSEALL(app);
    closeRun(app);  // the box after it tells what the run did
    if (end == MarkRunEnd::done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
