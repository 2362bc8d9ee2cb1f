// The menus of the selections other than the schedule: the special print selection (Vpcb),
// the youth status (VPcc), the catalogue vouchers (TTdd) and the pick-up card selections
// (TTdf), with the items that mark persons by hand and set or count a whole selection.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// Puts INZ in order by code. The four menus below call it first in the builder they hand to
// runMenu, so their items start from a known order; TTdd and TTdf call it once more after their
// menu ends.
void toInz(App& app) {
    app.db.area(kInzArea).useOrder(kInzByCode);
}

// "Gehele selectie ... op ..." of the pick-up card selections: what it says, asks and writes.
struct WholeReset {
    // The first three members are the screen: lines[i] is written on row rows[i], column 5, so
    // both arrays are filled in step.
    std::string subtitle;
    int rows[3];
    std::string lines[3];
    std::string questions[2];
    std::string progress;
    // The field of INZ to overwrite and the text put in it. Even a number of cards is given as
    // text, since setWholeTable writes with putText.
    const char* field;
    std::string value;
    // When false, resetForAll returns straight after the write: no box comes, and the progress
    // line on row 21 is not cleared here.
    bool done;  // "Klaar." at the end
};

// The reset of one field of every exhibitor: explained, asked twice, for the administrator
// only; answering "Nee" changes nothing.
void resetForAll(App& app, const WholeReset& reset) {
    // Nothing is written until setWholeTable near the end; the explanation, both questions and the
    // administrator gate come before it, and each of them can still end the item with the table
    // untouched.
    BEELDSCHERM(app, "Selectie Nee", reset.subtitle);
    Screen& screen = app.con.screen();
    for (int i = 0; i < 3; ++i) screen.say(reset.rows[i], 5, reset.lines[i]);
    // The `||` makes the second question depend on the first: after "Nee" to the first, the second
    // is not asked and the method returns.
    if (!ANTWOORDJANEE(app, Comes::everyTime, reset.questions[0], 2) ||  // follows the menu choice
        !ANTWOORDJANEE(app, Comes::lastChance, reset.questions[1], 2))  // "Wilt werkelijk alles ...": cannot be undone
        return;
    if (!administratorGate(app, Gate::Short, {"U bent niet bevoegd!", "Fout wachtwoord. U bent niet bevoegd!", "Attentie"})) {
        return;
    }
    // Colour 7 is for the progress line only. Colour 1 is set again directly after it, so that
    // what is written later doesn't take over the colour of this line.
    KLEUR(app, 7);
    screen.say(21, 0, CENTREER(reset.progress, 80));
    KLEUR(app, 1);
    screen.clearRect(23, 0, 23, 79);
    // A failed write needs no message here, because setWholeTable tells its own faults; the return
    // only keeps "Klaar." from following a run that did not succeed.
    if (!setWholeTable(app, reset.field, reset.value) || !reset.done) return;
    screen.clearRect(21, 0, 21, 79);
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
}

// DOORLOOP holds a number of cards, not a yes or no, so the reset writes the text " 0", with its
// leading blank, where the two resets below write Session::nee. This is the only one of the three
// that ends with "Klaar.".
WholeReset passCardsReset() {
    return {"DoorLoopkaart", {8, 10, 12},
            {"U kunt de aantallen van alle inzenders voor de doorLoopkaart", "op 0 kaarten laten zetten.",
             "Wees attent, herstel is niet mogelijk!"},
            {"Wilt U alle doorLoopkaarten op 0 kaarten zetten", "Wilt werkelijk alles op 0 kaarten zetten"},
            "*** Bezig met selectie voor doorLoopkaart op nee te zetten ***", "DOORLOOP", " 0", true};
}

// The texts with an "ë" carry the _cp suffix and the plain ones do not; keep that when a text is
// changed. PRININZ is a yes/no mark, so "off" is Session::nee.
WholeReset principalReset() {
    return {"Principiële inzenders"_cp, {8, 10, 12},
            {"U kunt de selectie van alle principiële inzenders"_cp, "op Nee laten zetten.",
             "Wees attent, herstel is niet mogelijk!"},
            {"Wilt u alles op NIET principieel zetten", "Wilt werkelijk alles op NEE zetten"},
            "*** Bezig met selectie voor principiële inzenders op nee te zetten ***"_cp, "PRININZ", Session::nee,
            false};
}

// Rows 8, 9 and 11 instead of 8, 10 and 12: the first two lines are one sentence that runs on, and
// the warning stands apart below a blank row.
WholeReset mailReset() {
    return {"Mailen afhaalkaart", {8, 9, 11},
            {"U kunt voor alle inzenders de keuze voor mailen afhaalkaart ", "op Nee laten zetten.",
             "Wees attent, herstel is niet mogelijk!"},
            {"Wilt u alles op Nee zetten", "Wilt werkelijk alles op NEE zetten"},
            "*** Bezig met selectie voor keuze mailen afhaalkaart op nee te zetten ***", "MAILJN", Session::nee, false};
}

}  // namespace

// Every item here must work on the mark AFDRUK, but the routines are told so in different ways:
// `false` for those with a `schedule` parameter, 2 for vpcae_f and VPcag, and
// SelectionKind::afdruk for the browse by hand. Passing `true` or 1 would change or count the
// schedule selection, SELECTVP, instead.
void Vpcb(App& app) {
    runMenu(app, "Speciale selectie", "Inzenders", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren voor speciale selectie",
                 "Inzenders handmatig selecteren voor \"speciale selectie\"", [&app] {
            // The last argument adds the order by club and name, so this menu offers four orders;
            // the other menus by hand in this file pass false and offer three.
            selectionOrderMenu(app, "Speciale selectie", "Inzenders selecteren voor \"speciale selectie\"",
                               SelectionKind::afdruk, true);
        });
        menu.add("Automatische selectie voor speciale selectie", "Voorselectie op basis van inzendhistorie of verenigingen",
                 [&app] { Vpcbc(app); }, 14);
        menu.add("Automatisch verwijderen uit de selectie", "Leden van bepaalde verenigingen verwijderen uit de selectie",
                 [&app] { vpcacd(app, false); }, 13);
        menu.add("Gehele selectie op Ja of Nee zetten", "Alles op of \"Ja\" of op \"Nee\" zetten", [&app] { VPcad(app, false); });
        menu.add("Afdrukken lijst met vermelding selectie", "Overzicht met vermelding van selectie",
                 [&app] { vpcae_f(app, 2); }, 11);
        menu.add("Tellen van geselecteerde aantallen op het scherm",
                 "Aantallen van geselecteerde en niet-geselecteerde personen", [&app] { VPcag(app, 2); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// The youth status can be changed person by person in a browse, or for everybody in one run by
// Vpccb, which can put the mark back on from a date of birth.
void VPcc(App& app) {
    runMenu(app, "Status jeugdlid", "Inzenders", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig status wel/niet jeugd wijzigen", "In een bladerscherm nalopen", [&app] {
            selectionOrderMenu(app, "Status jeugdlid", "Status wel/niet jeugdlid wijzigen", SelectionKind::jeugd, false);
        });
        menu.add("Automatisch op geen jeugdlid zetten", "Alles op geen jeugdlid zetten met optie selectie datum",
                 [&app] { Vpccb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void TTdd(App& app) {
    runMenu(app, "Catalogusbon", "Kaarten/labels/bonnen", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren voor catalogusbon", "Handmatig het aantal catalogusbonnen invullen", [&app] {
            selectionOrderMenu(app, "Catalogusbon", "Handmatig selecteren voor catalogusbon", SelectionKind::catbon, false);
        });
        menu.add("Automatisch selecteren voor catalogusbon",
                 "Alle inzenders van " + app.show.mm_cShowJaar + "een catalogusbon toekennen en andere niet",
                 [&app] { TTddb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
    // On the way out, the locks are released first and INZ then goes back to its order by code, so
    // the menu above doesn't inherit a lock or an order from these items.
    DBUNLOCKALL(app);
    toInz(app);
}

// Three pairs of items: one marks persons by hand, the next sets the same field for everybody. The
// layout is wider because of the long item texts; "Gehele selectie doorloopkaart aantal op 0
// kaarten zetten" alone takes 56 of the 60 columns.
void TTdf(App& app) {
    runMenu(app, "Selecties", "Kaarten/labels/bonnen", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren doorloopkaart", "Inzenders handmatig selecteren voor de doorloopkaart", [&app] {
            selectionOrderMenu(app, "Selectie doorLoopkaart", "Inzenders selecteren voor de doorLoopkaart",
                               SelectionKind::doorloop, false);
        });
        // The WholeReset is built only when the item is chosen. It is a temporary bound to a const
        // reference, which lives until resetForAll returns, so nothing in it may be kept beyond
        // that call.
        menu.add("Gehele selectie doorloopkaart aantal op 0 kaarten zetten",
                 "Alles op 0 kaarten zetten / eerdere selectie ongedaan maken",
                 [&app] { resetForAll(app, passCardsReset()); });
        menu.add("Handmatig selecteren principiële inzender"_cp,
                 "Inzenders handmatig selecteren voor principiële inzenders"_cp,
                 [&app] {
                     selectionOrderMenu(app, "Selectie princ.inzenders", "Principiële inzenders selecteren"_cp,
                                        SelectionKind::prininz, false);
                 },
                 2);
        menu.add("Gehele selectie principiële inzender op Nee zetten"_cp,
                 "Alles op \"Nee\" zetten / eerdere selectie ongedaan maken", [&app] { resetForAll(app, principalReset()); },
                 17);
        menu.add("Handmatig selecteren mailen afhaalkaart", "Inzenders handmatig selecteren voor mailen afhaalkaart",
                 [&app] {
                     selectionOrderMenu(app, "Selectie mailen afhaalkaart",
                                        "Inzenders selecteren voor keuze mailen afhaalkaart", SelectionKind::mailjn, false);
                 },
                 22);
        menu.add("Gehele selectie EP mailen afhaalkaart op Nee zetten",
                 "Alles op \"Nee\" zetten / eerdere selectie ongedaan maken", [&app] { resetForAll(app, mailReset()); }, 8);
        menu.add("Einde", "Terug vorig menu");
        return menu;
    }, {.layout = {.col = 5, .width = 60}});
    toInz(app);
}

}  // namespace zandor
