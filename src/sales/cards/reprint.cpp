// Setting sale cards back to be printed again: record by record in a browse of the print
// marks (Enter turns the mark over, J sets "to be printed", N "printed"), or every number at
// once after two questions.
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

const char* const kReprintMarks = "De afdrukstatus van de verkoopkaart";

// "Ja" when the next card run prints the number (its card not printed, set back, or written
// by a run that did not finish), "- " when it is printed; then the line and a blank.
std::string reprintMark(const WorkArea& vrk) {
    return std::string(vrk.text("STATUSAFD") == Session::ja ? "- " : "Ja") + Chr(179) + " ";
}

std::string reprintPrice(const SaleRow& r) { return r.forSale() ? r.gross() : Space(8); }
std::string reprintSold(const SaleRow& r) { return r.vrk.text("VERKOCHT") == Session::ja ? "Ja " : " - "; }

const SaleLayout kReprintLayouts[] = {
    {"Afdrukken/kooi/ras" + Space(17) + "Klas Merk" + Space(13) + "Te koop Verkocht",
     [](const SaleRow& r) {
         return reprintMark(r.vrk) + r.cage() + " " + r.breed(23) + " " + r.classShort() + " " +
                r.related(kCatArea, "MERK") + " " + reprintPrice(r) + " " + reprintSold(r) + r.date("DATUM");
     }},
    {"Afdrukken/inzender" + Space(10) + "Kooi   Ras" + Space(22) + "Te koop Verkocht",
     [](const SaleRow& r) {
         return reprintMark(r.vrk) + r.exhibitor(23) + " " + r.cage() + " " + r.breed(23) + " " + reprintPrice(r) + " " +
                reprintSold(r) + r.date("DATUM");
     }},
    {"Afdrukken/kooi/ras" + Space(17) + "Kleur" + Space(16) + "Klasse  Te koop (met)",
     [](const SaleRow& r) {
         return reprintMark(r.vrk) + r.cage() + " " + r.breed(23) + " " + r.colour(23) + " " + r.classShort() + " " +
                (r.forSale() ? AllTrim(r.gross()) : std::string()) + " " + r.coupled("");
     }},
    {"Afdrukken/inzender/kooi Ras" + Space(21) + "Kleur" + Space(19) + "Klas",
     [](const SaleRow& r) {
         return reprintMark(r.vrk) + r.exhibitor(12) + " " + r.cage() + " " + r.breed(23) + " " + r.colour(23) + " " +
                r.classShort();
     }},
};

// TThvabJaNee: the mark of the record under the cursor by the key last read, under the
// record's lock; the cursor then goes to the next row, also when the lock was refused.
void setReprintMark(App& app, Browser& browser) {
    WorkArea& vrk = browser.area();
    const int key = app.con.keyboard().lastKey();
    std::string next;
    if (key == Key::Enter) next = vrk.text("STATUSAFD") == Session::ja ? Session::nee : Session::ja;
    else if (key == 'J' || key == 'j') next = Session::nee;
    else if (key == 'N' || key == 'n') next = Session::ja;
    if (!next.empty() && !vrk.eof() && LOCKRECORD(app, vrk, 3)) {
        Status st = vrk.putText("STATUSAFD", next);
        if (st.ok()) st = vrk.commit();
        if (Status released = vrk.unlock(); st.ok()) st = released;
        if (!st.ok()) reportNotStored(app, vrk, kReprintMarks, st);
        browser.nRet = 2;
    }
    app.con.keyboard().clearStuffed();
    app.con.keyboard().stuff(Key::Down);
}

// TThvabBrowse: the browse of the print marks in VRK's current order.
void browseReprintMarks(App& app) {
    SaleBrowseSetup setup{{},
                          app.db.area(kVrkArea).inOrder(kVrkByExhibitor) ? 3 : 1,
                          "ENTER=(niet-)selecteren   J=Ja  N=Nee   ",
                          [&app](Browser& browser) { setReprintMark(app, browser); },
                          [&app](Browser& browser) {
                              if (TThvtaZoekInSamen(app)) browser.nRet = 2;
                          },
                          [&app](Browser& browser) { setReprintMark(app, browser); },
                          reprintMark,
                          "F9=Zoek kooi in samen met ..."};
    for (const SaleLayout& layout : kReprintLayouts) setup.layouts.push_back(&layout);
    runSaleBrowse(app, setup);
}

}  // namespace

void TThvab(App& app) {
    if (!useCatOrder(app, kCatByCage)) return;
    WorkArea& vrk = app.db.area(kVrkArea);
    Menu menu;
    menu.add("Op volgorde van inzender", "Bladeren op volgorde van inzenderscode", {}, 17);
    menu.add("Op volgorde van kooinummer", "Bladeren op volgorde van kooinummer", {}, 17);
    menu.add("Einde", "Terug naar vorig menu");
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Opnieuw afdrukken", "Verkoopregistratie", true);
        if (GETMENU(app, menu, nMenuKeus) == 0 || nMenuKeus == menu.size()) return;
        Status s = vrk.setOrder(nMenuKeus == 1 ? kVrkByExhibitor : kVrkByCage);
        if (s.ok()) s = vrk.goTop();
        if (s.ok()) {
            BEELDSCHERM(app, "Opnieuw afdrukken", "Verkoopregistratie");
            browseReprintMarks(app);
        } else {
            reportShowTableFailure(app, kVrkArea, s);
        }
        MENUKEUSHISTMIN1(app);
    }
}

void tthvac(App& app) {
    BEELDSCHERM(app, "Opnieuw afdrukken", "Verkoopkaarten");
    Screen& screen = app.con.screen();
    screen.say(6, 5, "De afdrukstatus van ALLE te koop staande nummers, ook de tijdens");
    screen.say(7, 5, "de show te koop gezette nummers, wordt hier op Nee gezet.");
    screen.say(8, 5, "U kunt dan alle verkoopkaarten opnieuw afdrukken.");
    screen.say(10, 5, "Doe dit alleen wanneer het afdrukken is mislukt.");
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Alle kaarten op opnieuw afdrukken zetten", 2)) return;
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    WorkArea& vrk = app.db.area(kVrkArea);
    // One journaled run: the numbers set back stay so, also after a break-off; a failure or a
    // workstation that dies puts every mark back.
    ShowRun run(app, "Alle nummers op opnieuw afdrukken zetten");
    if (!run.began().ok()) return reportNotStored(app, vrk, kReprintMarks, run.began());
    if (!LOCKFILE(app, vrk, 5)) return;
    RunLines lines(app);
    lines.hint(Session::cTekstAfbreken);
    Status st = run.preserveAll(vrk);
    Status walk = st.ok() ? vrk.goTop() : st;
    std::optional<WalkStop> brokenOff;
    long set = 0;
    RunProgress progress(app, "wijzigen status afgedrukt");
    for (; st.ok() && walk.ok() && !vrk.eof(); walk = vrk.skip(1)) {
        if (progress.stopRequested()) {
            brokenOff = walkStoppedAt(vrk, set);
            break;
        }
        progress.show();
        st = vrk.putText("STATUSAFD", Session::nee);
        ++set;
    }
    if (st.ok()) st = walk;
    if (st.ok()) st = vrk.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    DBUNLOCKALL(app);
    lines.end();  // the run is over: its hint goes before the box that closes it
    if (!st.ok()) return reportNotStored(app, vrk, kReprintMarks, st);
    // The numbers set stay so: choosing it again sets the rest.
    if (brokenOff) return tellBrokenOff(app, partlyDone(brokenOff->count() + " nummers staan op opnieuw afdrukken"));
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
