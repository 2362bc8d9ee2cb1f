// Removing a club code from every person (VPDeleteLidvan), deleted persons included.
#include <optional>

#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// What the removal did: the club fields cleared, and where the user broke it off.
struct Clearing {
    int cleared = 0;
    std::optional<WalkStop> brokenOff;  // the persons walked, of how many
};

// Clears `code` from spc1..spc4 of every record. A failed write ends the run with its Status.
Clearing clearClubEverywhere(App& app, const std::string& code, Status& st) {
    WorkArea& inz = app.db.area(kInzArea);
    Screen& screen = app.con.screen();
    ShowDeleted showDeleted(app.db);
    inz.useOrder(kInzByCode);
    RunLines lines(app);  // it goes with the run, before the box that closes it
    lines.hint(Session::cTekstAfbreken);
    Clearing done;
    long walked = 0;
    const auto shown = [&] { screen.say(24, 0, "Verwijderd: " + std::to_string(done.cleared) + " stuks"); };
    RunProgress progress(app, "verwijderen");
    for (st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1), ++walked) {
        if (progress.stopRequested()) {
            done.brokenOff = walkStoppedAt(inz, walked);
            break;
        }
        for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"}) {
            if (Empty(inz.text(field)) || inz.text(field) != code) continue;
            if (!(st = inz.putText(field, Space(4))).ok() || !(st = inz.putText("CHECK", STAMP(app))).ok()) return done;
            ++done.cleared;
        }
        if (done.cleared > 0) progress.show(shown);
    }
    if (done.cleared > 0) shown();  // the number of the run
    if (st.ok()) st = inz.commit();
    return done;
}

}  // namespace

void VPDeleteLidvan(App& app) {
    BEELDSCHERM(app, "Vereniging verwijderen", "Inzenders");
    Screen& screen = app.con.screen();
    screen.say(5, 5, "Bij alle inzenders/leden (ook de verwijderde) wordt de ingevoerde");
    screen.say(6, 5, "verenigingscode verwijderd. Dit ongeacht in welk van de vier");
    screen.say(7, 5, "beschikbare velden deze verenigingscode staat.");
    screen.say(8, 5, "Eenmaal verwijderd, is dit niet meer terug te draaien. Maak daarom");
    screen.say(9, 5, "eerst een backup!");

    Form form(app.con);
    form.label(14, 5, "Te verwijderen verenigingscode", 60);
    form.label(15, 5, "Naam van de vereniging", 45);
    form.hint(Session::cTekstZoekPgdn);
    Field& code = form.add(14, 68, Space(4), "@K 9999", [&app](Field& f) {
        return !Empty(f.text()) && ZOEKINDBF(app, kSpcArea, 2, numberKey(f.text(), 4), kCodeOrder, 15, 53, 4);
    }).checkOnEveryLeave();  // shows the club's name
    form.onSearch(form.numberOf(code), [&](SearchBy order) {
        std::string target = std::get<std::string>(code.value());
        if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) code.value() = PadR(target, 4);
    });
    for (;;) {
        if (!form.run()) return;
        if (!code.validate()) continue;  // PgDn leaves the field unchecked
        const std::string club = numberKey(code.trimmed(), 4);
        if (!administratorGate(app, Gate::Short,
                               {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"}))
            return;
        // Follows the code and password.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Deze verenigingscode verwijderen", 2)) return;
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Verwijderen (lees waarschuwing)", 2)) continue;  // cannot be undone
        if (!LOCKFILE(app, app.db.area(kInzArea), 5)) continue;
        Status st;
        const Clearing done = clearClubEverywhere(app, club, st);
        if (Status released = app.db.area(kInzArea).unlock(); st.ok()) st = released;
        if (st.ok()) st = commitWrites(app);
        closeRun(app);  // the box after it tells what the run did
        if (!st.ok())
            tellFault(app, st, Situation::doing("Niet alle verenigingscodes zijn verwijderd; het bestand " +
                                                DBFBESTANDNAAM(app, true, true, kInzArea) + " kon niet worden bijgewerkt."));
        else if (done.brokenOff)  // what was removed stays so: choosing it again removes the rest
            tellBrokenOff(app, partlyDone("Bij de eerste " + done.brokenOff->count() +
                                              " inzenders/leden is de verenigingscode verwijderd (" +
                                              std::to_string(done.cleared) + " keer)",
                                          "bij de rest niet"));
        else
            MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
        return;
    }
}

}  // namespace zandor
