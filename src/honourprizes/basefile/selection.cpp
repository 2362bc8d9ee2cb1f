// The special selection of the base file: the menu (EPaC), marking prizes by hand in a browse
// (EPaca, EPaCAA) and setting every mark at once (EPacc). The mark is EPV's `afdruk`.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/checks.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/selectionmark.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

namespace {
const std::string kBaseFileTitle = "Onderhoud basisbestand";
}  // namespace

bool selectionAdministrator(App& app) {
    return administratorGate(app, Gate::Short,
                             {"U bent niet bevoegd!", "Fout wachtwoord. U bent niet bevoegd!", "Attentie"});
}

namespace {

std::string mark(const WorkArea& a) { return a.text("AFDRUK") == Session::ja ? "Ja" : "- "; }

// The layouts of the base-file browse, each row headed by the mark.
void setMarkingLayouts(App& app, Browser& browser) {
    setBaseFileLayouts(app, browser);
    const auto type1 = browser.layoutType1;
    const auto type2 = browser.layoutType2;
    browser.layoutType1 = [&browser, type1] {
        type1();
        for (Column& c : browser.aVeld) c = [c](const WorkArea& a) { return PADRIGHT(mark(a) + "\xB3 " + c(a), 80); };
        for (std::string& heading : browser.aVeldNaam) heading = "Sel " + heading;
    };
    browser.layoutType2 = [&browser, type2] {
        type2();
        for (Column& c : browser.aVeld) c = [c](const WorkArea& a) { return PADRIGHT(mark(a) + "\xB3" + c(a), 39); };
    };
}

// The marking browse in the current order of EPV.
void EPaCAA(App& app) {
    Browser browser(app.con, app.db.area(kEpvArea));
    useBaseFileBrowse(app, browser, "Selectiescherm");
    setMarkingLayouts(app, browser);
    browser.nBrowseVeldNummer = 1;
    browser.enterMovesDown = false;
    browser.cBrowseProcedure = [&app, &browser] { SelectieAfdrukkenJN(app, browser); };
    browser.cBrowseJaNee = browser.cBrowseProcedure;
    browser.paintHints = [&app, &browser] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken   ENTER=(niet-)selecteren   J=Ja  N=Nee   F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, "DEL=Verwijderen");
    };
    runBaseFileBrowse(app, browser);
    VEILIG(app);  // each mark was committed as it was set
}

}  // namespace

void EPaca(App& app) {
    const std::string in = "Selecteren in volgorde van ";
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        Menu menu;
        menu.add(in + "code ereprijs", in + "code ereprijs", {}, 28);
        menu.add(in + "diergroep en code", in + "diergroep ereprijzen en code ereprijs", {}, 31);
        menu.add(in + "EP-soort en code", in + "soort ereprijzen en code", {}, 31);
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Selecteren", kBaseFileTitle, true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Selecteren", kBaseFileTitle, true);
        if (setPrizeTableOrder(app, kEpvArea, schemaOrderChoice(kEpvArea, nMenuKeus))) EPaCAA(app);
    }
}

// Every mark set to "J" or "N" at once; the administrator only.
void EPacc(App& app) {
    InputScreen screen(app, "Selectie Ja/Nee", kBaseFileTitle);
    screen.explain(5, {{4, "U kunt de selectie van alle ereprijzen voor de speciale selectie"},
                       {5, "op Ja of Nee laten zetten."},
                       {7, "Wees attent, herstel is niet mogelijk!"}});
    screen.prompt(12, 5, "Alles op (J)a of op (N)ee zetten", 60);
    screen.status(Session::cTekstPagedown);
    Field& answer = screen.field(12, 70, Session::ja, "!", oneOf("JN"));
    bool confirmedTwice = false;
    while (!confirmedTwice && screen.read()) {
        const std::string value = answer.text() == Session::ja ? "Ja" : "Nee";
        // Follows his PgDn.
        confirmedTwice = ANTWOORDJANEE(app, Comes::everyTime, "Wilt u alles door " + value + " vervangen", 2) &&
                         // Cannot be undone.
                         ANTWOORDJANEE(app, Comes::lastChance, "Wilt alles werkelijk vervangen", 2);
    }
    if (!confirmedTwice || !selectionAdministrator(app)) return;
    WorkArea& epv = app.db.area(kEpvArea);
    // One journaled run, begun before the lock: every mark is set, or none.
    ShowRun run(app, "Selectie Ja/Nee");
    if (!run.began().ok()) return reportNotStored(app, epv, "De speciale selectie", run.began());
    if (!LOCKFILE(app, epv, 3)) return;
    RunLines lines(app);
    lines.banner("*** Bezig met selecteren speciale selectie ***");
    app.con.screen().clearRect(23, 0, 23, 79);
    Status st = run.preserveAll(epv);  // every mark noted first, in one go
    if (st.ok()) st = epv.setOrder(kRecordOrder);
    Status walk = st.ok() ? epv.goTop() : st;
    RunProgress progress(app);
    for (; st.ok() && walk.ok() && !epv.eof(); walk = epv.skip(1)) {
        progress.show();
        st = epv.putText("AFDRUK", answer.text());
    }
    if (st.ok()) st = walk;  // a record that could not be read ends the run, the marks put back
    if (st.ok()) st = epv.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    epv.release();  // the run is over: committed or put back
    setPrizeTableOrder(app, kEpvArea, kEpvByCode);
    lines.end();
    if (!st.ok()) reportNotStored(app, epv, "De speciale selectie", st);
}

}  // namespace zandor
