// The selections menu (Vpc), the schedule selection menu (Vpca), its order menu (VPcaa), the
// whole selection to yes or no (VPcad) and counting a selection (VPcag).
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Order 1 is the order by code, kInzByCode. The menus and the count below set it before they
// start, because a browse may have left INZ in another order.
void toInzInOrder1(App& app) {
    app.db.area(kInzArea).useOrder(kInzByCode);
}

}  // namespace

// Wraps a menu item so that it starts on an empty work area: rows 2 to 21 are cleared over the
// full 80 columns and the cursor goes to row 2, while the rows above and below stay. The returned
// function owns `run`, which is moved into it, but holds `app` by reference, so `app` must outlive
// it.
std::function<void()> onClearedScreen(App& app, std::function<void()> run) {
    return [&app, run = std::move(run)] {
        app.con.screen().clearRect(2, 0, 21, 79);
        app.con.screen().setPos(2, 0);
        run();
    };
}

// Sets no order on INZ itself; the submenus it opens do that in their own builders.
void Vpc(App& app) {
    runMenu(app, "Selectie's", "", [&app] {
        Menu menu;
        menu.add("Selectie vraagrogramma", "Potentiële inzenders (automatisch) selecteren voor het vraagprogramma"_cp,
                 [&app] { Vpca(app); }, 10);
        menu.add("Speciale afdrukselectie inzenders",
                 "Een selectie aanmaken onafhankelijk van het vraagprogramma/inschrijvingen",
                 [&app] { Vpcb(app); }, 10);
        menu.add("Wijzigen status wel/niet jeugdlid", "Aanpassen status jeugdlid", [&app] { VPcc(app); });
        menu.add("Selectie catalogusbon", "Handmatig/automatisch catalogusbon op ja/nee zetten",
                 [&app] { TTdd(app); }, 10);
        menu.add("Selecteren doorloopkaart/principieel/mailen afhaalkaart",
                 "Handmatige selectie doorLoopkaart/principiële inzender/Afhaalkaart mailen"_cp,
                 [&app] { TTdf(app); });
        menu.add("Catalogusbon voor iedereen op Ja of Nee", "Alle inzenders een of geen catalogusbon geven (voor het inschrijven)",
                 [&app] { vpcd(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// The counterpart of Vpcb for the schedule: the same routines, but with `true` or 1, so that they
// work on SELECTVP.
void Vpca(App& app) {
    runMenu(app, "Selectie vraagprogramma", "Inzenders", [&app] {
        toInzInOrder1(app);
        // Clears the work area before each routine of this menu. The wrapped function holds its
        // own copy of what it runs, so it stays usable after `item` itself has gone with the
        // builder.
        auto item = [&app](std::function<void()> run) { return onClearedScreen(app, std::move(run)); };
        Menu menu;
        menu.add("Handmatige selectie voor het vraagprogramma", "(Potentiële) inzenders selecteren voor toezending vraagprogramma"_cp,
                 item([&app] { VPcaa(app); }));
        menu.add("Automatische selectie voor het vraagprogramma", "Voorselectie op basis van inzendhistorie of verenigingen",
                 item([&app] { vpcac(app); }), 14);
        menu.add("Automatisch verwijderen uit de selectie", "Leden van bepaalde verenigingen verwijderen uit de selectie",
                 item([&app] { vpcacd(app, true); }), 13);
        menu.add("Gehele selectie op Ja of Nee zetten", "Alles op of \"Ja\" of op \"Nee\" zetten",
                 item([&app] { VPcad(app, true); }));
        menu.add("Afdrukken lijst met vermelding selectie", "Overzicht met vermelding van selectie en inzendhistorie",
                 item([&app] { vpcae_f(app, 1); }), 11);
        menu.add("Tellen van geselecteerde aantallen op het scherm", "Aantallen van geselecteerde en niet-geselecteerde personen",
                 item([&app] { VPcag(app, 1); }));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// `screens` is captured by reference right down into the items, so it must live until runMenu
// returns.
void selectionOrderMenu(App& app, SelectionKind kind, bool clubOrder, const SelectionOrderScreens& screens) {
    runMenu(app, screens.menuTitle, screens.subtitle, [&app, kind, clubOrder, &screens] {
        toInzInOrder1(app);
        Menu menu;
        const char* tails[] = {"code", "naam", "postcode", "vereniging en naam"};
        // Choices count from 1 and `tails` from 0: choice 3 shows tails[2], "postcode". The club
        // order has to stay last, because leaving it out is done by stopping at 3.
        for (int choice = 1; choice <= (clubOrder ? 4 : 3); ++choice) {
            // `choice` is captured by value: the item runs after the loop has ended, when a
            // reference to the loop variable would no longer be valid.
            menu.add(std::string("Selecteren in volgorde van ") + tails[choice - 1], screens.help, [&app, kind, choice, &screens] {
                app.con.screen().clearRect(2, 0, 21, 79);
                // The order by club and name is not one of those inzOrderOf gives;
                // VPbVolgordeVereniging has to prepare it first, and when it returns false the
                // browse is skipped.
                if (choice == 4) {
                    if (!VPbVolgordeVereniging(app)) return;
                } else {
                    app.db.area(kInzArea).useOrder(inzOrderOf(choice));
                }
                BEELDSCHERM(app, screens.browseTitle, screens.subtitle);
                VPcaaBrowse(app, kind, screens.rowRoutine);
                if (choice == 4) {
                    // Only the club order replaces the permanent orders, so only choice 4 restores
                    // them, and only after the browse that uses it has ended. The text on row 23
                    // asks for patience meanwhile.
                    app.con.screen().say(23, 0, PADRIGHT(Session::cTekstMoment, 80));
                    restorePermanentOrders(app);
                }
            }, 28);
        }
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// The short form: one title serves both the menu and the browse, and the members not named here
// keep their defaults. The braced temporary lasts until the call returns, which is long enough for
// the references the items hold.
void selectionOrderMenu(App& app, const std::string& title, const std::string& help, SelectionKind kind,
                        bool clubOrder) {
    selectionOrderMenu(app, kind, clubOrder, {.menuTitle = title, .browseTitle = title, .help = help});
}

void VPcaa(App& app) {
    selectionOrderMenu(app, "Selectie vraagprogramma", "(Potentiële) inzenders selecteren voor toezending vraagprogramma"_cp,
                       SelectionKind::vraagprogramma, true);
}

// Writes one value into one field of every record of INZ, under a file lock. It asks nothing:
// questions and any administrator gate are the caller's. False means that the lock was refused or
// that a step of the write failed.
bool setWholeTable(App& app, const char* field, const std::string& value) {
    WorkArea& inz = app.db.area(kInzArea);
    if (!LOCKFILE(app, inz, 3)) return false;
    // In record order the walk follows no index key, so a value written on the way cannot shift a
    // record's place in it.
    inz.useOrder(kRecordOrder);
    RunProgress progress(app);
    Status st = inz.eval([&](WorkArea& a) {
        progress.show();
        return a.putText(field, value);
    });
    if (st.ok()) st = inz.commit();
    // The unlock is done even after a failed write, or the file would stay locked. Its own status
    // counts only when all went well before, so the first failure is the one reported: if commit
    // and unlock both fail, the message is about the commit.
    if (Status released = inz.unlock(); st.ok()) st = released;
    if (st.ok()) st = commitWrites(app);
    // Set back before the fault is told, so callers find INZ by code after success and failure
    // alike.
    inz.useOrder(kInzByCode);
    if (!st.ok())
        tellFault(app, st, Situation::doing("Niet alle inzenders zijn omgezet; het bestand " +
                                            DBFBESTANDNAAM(app, true, true, kInzArea) + " kon niet worden bijgewerkt."));
    return st.ok();
}

// The `schedule` flag chooses the texts, the field and whether the administrator gate is asked;
// the gate comes after the form and before the first write.
void VPcad(App& app, bool schedule) {
    BEELDSCHERM(app, "Selectie Ja/Nee", "Inzenders");
    Screen& screen = app.con.screen();
    screen.say(4, 5, std::string("U kunt de selectie van alle inzenders voor ") +
                         (schedule ? "het vraagprogramma" : "de speciale selectie"));
    screen.say(5, 5, "op Ja of Nee laten zetten.");
    screen.say(7, 5, "Wees attent, herstel is niet mogelijk!");
    Form form(app.con);
    form.label(12, 5, "Alles op (J)a of op (N)ee zetten", 60);
    form.hint(PADRIGHT(Session::cTekstAfbreken + "  PgDn=Klaar", 80));
    // Starts at "Nee", so a form confirmed without typing clears the selection rather than
    // selecting everybody.
    Field& answer = form.add(12, 70, Session::nee, "!", yesNo());
    // The form is accepted only after two times yes; a "Nee" to the first skips the second. The
    // first question repeats the choice in words, "Ja" or "Nee".
    form.confirm = [&] {
        const std::string all = answer.trimmed() == Session::ja ? "Ja" : "Nee";
        // Follows his PgDn.
        return ANTWOORDJANEE(app, Comes::everyTime, "Wilt U alles door " + all + " vervangen", 2) &&
               ANTWOORDJANEE(app, Comes::lastChance, "Wilt alles werkelijk vervangen", 2);  // cannot be undone
    };
    if (!form.run() || !answer.validate()) return;
    if (schedule && !administratorGate(app, Gate::Short, {"U bent niet bevoegd!", "Fout wachtwoord. U bent niet bevoegd!", "Attentie"}))
        return;
    KLEUR(app, 7);
    screen.say(21, 0, CENTREER(std::string("*** Bezig met selecteren ") + (schedule ? "vraagprogramma" : "speciale selectie") + " ***", 80));
    KLEUR(app, 1);
    screen.clearRect(23, 0, 23, 79);
    setWholeTable(app, schedule ? "SELECTVP" : "AFDRUK", answer.trimmed());  // tells a failure itself
}

// Counts only and writes nothing, so it takes no lock and asks for no administrator. Type 1 counts
// SELECTVP, any other number AFDRUK.
void VPcag(App& app, int nType) {
    toInzInOrder1(app);
    WorkArea& inz = app.db.area(kInzArea);
    BEELDSCHERM(app, "Tellen selectie", "Inzenders");
    Screen& screen = app.con.screen();
    const std::string word = nType == 1 ? "vraagprogramma" : "speciale selectie";
    int selected = 0;
    int other = 0;
    // Holds the counters by reference, so each call prints their present values: zeros before the
    // start, then the running counts. Both labels begin with 18 characters, which keeps the two
    // counts in the same column.
    auto show = [&] {
        screen.say(11, 10, "Geselecteerd voor " + word + ": " + ESTR(selected, 6) + " inzenders");
        screen.say(13, 10, "Niet geselecteerd " + word + ": " + ESTR(other, 6) + " inzenders");
    };
    show();
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Beginnen met tellen", 1)) return;  // follows the menu choice
    RunLines lines(app);
    lines.hint(Session::cTekstAfbreken);
    const char* field = nType == 1 ? "SELECTVP" : "AFDRUK";
    RunProgress progress(app, "tellen selectie");
    for (Status st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1)) {
        // The stop is looked at before the current person is counted, so selected + other is
        // exactly the number of persons done: stopped on reaching the 101st, it is 100.
        if (progress.stopRequested()) {
            show();  // the counts as far as it came
            const WalkStop stop = walkStoppedAt(inz, selected + other);
            return tellBrokenOff(app, "De aantallen op het scherm tellen alleen de eerste " + stop.count() +
                                          " inzenders. Kies het opnieuw om alle inzenders te tellen.");
        }
        // Whatever is not Session::ja, a blank field included, counts as not selected, so each
        // person passed lands in exactly one of the two counts.
        ++(inz.text(field) == Session::ja ? selected : other);
        progress.show(show);
    }
    show();  // the counts of the whole table
    lines.end();
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the count he started
}

}  // namespace zandor
