// The print selection of a code table (Ohc): marking codes for the lists, labels and mailings
// one by one in a selection browse (OHcAfdrukSel) or all at once (OHcJaNee).
#include "basedata/basedata.hpp"
#include "basedata/codetables.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/selectionmark.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// Alt+W: the record under the cursor changed in the record edit window (breeds, colours,
// judges, clubs and staff), the cursor kept on it in the chosen order.
void OHcWijzig(App& app, Browser& browser) {
    WorkArea& area = browser.area();
    const int table = area.number();
    if (area.eof()) return;
    OHcKopBalk(app, table, false);
    if (table == kRasArea || table == kKleurArea || table == kKeurmArea || table == kSpcArea ||
        table == kMeewArea) {
        KeepView keep(area);
        area.useOrder(kCodeOrder);
        OHinVenster(app, area, editwindow::codeTableWindows, false);
        browser.nRet = 2;
    }
    OHcKopBalk(app, table, true);
}

// Ins: a new code through the code form, which opens on a new, empty record and closes after
// its save (also on an empty table).
void OHcInsert(App& app, Browser& browser) {
    WorkArea& area = browser.area();
    const OrderName order = area.orderName();
    const auto recno = area.recNo();
    const bool saved = OHaEdit(app, area, CodeFormMode::nieuw);
    area.useOrder(order);
    // After a save the browse stands on the new code; otherwise on the row it came from.
    if (!saved) area.goToOrEnd(recno);
    browser.nRet = 2;
}

void OHcAfdrukSel(App& app, Browser& browser) {
    WorkArea& area = browser.area();
    const int table = area.number();
    const std::string caption = tableCaption(table);
    // The header bar holds the change hint "Wijzigen" at column 15: the title goes to the right,
    // before the table's name, so that the two do not run together.
    BEELDSCHERM(app, "", "Afdrukselectie " + AllTrim(caption));
    browser.cBrowseProcedure = [&app, &browser] { SelectieAfdrukkenJN(app, browser); };
    browser.cBrowseJaNee = browser.cBrowseProcedure;
    browser.enterMovesDown = false;
    useSharedBrowseHooks(app, browser, "Selectiescherm");
    browser.cBrowseWijzig = [&app, &browser] { OHcWijzig(app, browser); };
    browser.cBrowseInsert = [&app, &browser] { OHcInsert(app, browser); };
    setSelectionLayout(app, browser);
    browser.search = [&app, &browser, table] {
        OHcKopBalk(app, table, false);
        return OHbZoekGet(app, browser);
    };
    browser.paintHints = [&app, &browser, table, caption] {
        OHcKopBalk(app, table, true);
        Screen& screen = app.con.screen();
        // 80 columns in full, "F10=Schermtype (1)" included.
        screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken + "  /zoeken  ENTER=(Niet-)Selecteren  J=Ja  N=nee  F10=Schermtype " +
                                       (browser.nBrowseScrType == 2 ? "(1)" : "(2)"), 80));
        screen.say(24, 0, PADRIGHT("DEL=Verwijderen   Insert=Toevoegen nieuwe " + caption +
                                       (hasMailAddress(table) ? "  F12=E-mail" : ""), 80));
    };
    headerTitle(app, 15, "Wijzigen");  // the browse's title in place of the menu's
    (void)area.goTop();  // a failed read leaves end of file, which the browse shows as empty
    reportReadFailure(app, browser.run());
    OHcKopBalk(app, table, false);
    // Every choice of the browse was committed and checked as it was made.
    VEILIG(app);
    area.useOrder(kCodeOrder);
}

// Sets the mark of every code to the answer J or N, after two questions.
void OHcJaNee(App& app, WorkArea& area) {
    const std::string caption = tableCaption(area.number());
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Selectie Ja/Nee", caption);
    screen.say(4, 5, "U kunt de selectie van alle " + Trim(caption));
    screen.say(5, 5, "op Ja of Nee laten zetten.");
    screen.say(7, 5, "Wees attent, herstel is niet mogelijk!");
    screen.say(12, 5, PADRIGHT("Alles op (J)a of op (N)ee zetten", 60, '.') + ":");
    Form form(app.con);
    Field& answer = form.add(12, 70, Session::ja, "!", yesNo());
    for (;;) {
        screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken + "  PgDn=Klaar", 80));
        screen.setCursor(CursorShape::Normal);
        const bool read = form.read();
        screen.setCursor(CursorShape::Off);
        if (!read) return;
        const bool yes = answer.text() == Session::ja;
        const std::string question = std::string("Wilt U alles door ") + (yes ? "Ja" : "Nee") + " vervangen";
        if (!ANTWOORDJANEE(app, Comes::everyTime, question, 2)) continue;  // follows his PgDn
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Wilt alles werkelijk vervangen", 2)) continue;  // cannot be undone
        break;
    }
    if (!LOCKFILE(app, area, 3)) return;
    KLEUR(app, 7);
    screen.say(21, 0, CENTREER("*** Bezig met selecteren " + AllTrim(caption) + " ***", 80));
    KLEUR(app, 1);
    area.useOrder(kRecordOrder);
    screen.clearRect(23, 0, 23, 79);
    screen.setPos(23, 0);
    const std::string value = answer.text();
    RunProgress progress(app);
    Status st = area.eval([&](WorkArea& a) {
        progress.show();
        return a.putText("AFDRUK", value);
    });
    if (st.ok()) st = area.commit();
    if (Status released = area.unlock(); st.ok()) st = released;
    if (st.ok()) st = commitWrites(app);
    area.useOrder(kCodeOrder);
    if (!st.ok()) reportNotStored(app, area, "De selectie", st);
}

}  // namespace

std::string OHcKopBalk(App& app, int area, bool p1) {
    Screen& screen = app.con.screen();
    if (screen.maxRow() > 23) {
        const bool works = area == 1 || area == 3 || area == 4 || area == 6 || area == 9 || area == 12 || area == 13;
        KLEUR(app, p1 && works ? 3 : 8);
        screen.say(1, 15, "W");
        KLEUR(app, 1);
    }
    return {};
}

void Ohc(App& app, WorkArea& area) {
    Browser browser(app.con, area);
    browser.nBrowseVeldNummer = 1;
    area.useOrder(kCodeOrder);
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        const std::string caption = tableCaption(area.number());
        const std::string help = AllTrim(caption) + " selecteren voor afdrukken";
        Menu menu;
        menu.add("Selecteren in volgorde van code van " + caption, help, {}, 28);
        menu.add("Selecteren in volgorde van naam van " + caption, help, {}, 28);
        menu.add("Selectie van alle " + AllTrim(caption) + " op Ja/Nee zetten",
                 "Alle " + Trim(caption) + " (niet) selecteren voor afdrukken", {}, 14);
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Afdrukselectie", caption, true);
        GETMENU(app, menu, nMenuKeus, {.col = 5, .width = 60});
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        if (nMenuKeus == 3) {
            OHcJaNee(app, area);
        } else {
            area.useOrder(nMenuKeus == 2 ? kNameOrder : kCodeOrder);
            (void)area.goTop();  // a failed read leaves end of file, which the browse shows as empty
            OHcAfdrukSel(app, browser);
        }
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
