// The selection browse (VPcaaBrowse) on which a flag of INZ is set row by row, its row
// routines (VPcaaSelVP, VPcaaSelJeugd, ...), its search window (VPcaaZoekGet) and the
// number windows of vouchers and pass cards (VPcaaInvoerBonCat, VPcaaInvoerDoorLoop).
#include "members/exhibitorform.hpp"
#include "members/exhibitorrecord.hpp"
#include "members/layouts.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

const char* flagField(SelectionKind kind) {
    switch (kind) {
        case SelectionKind::vraagprogramma: return "SELECTVP";
        case SelectionKind::afdruk: return "AFDRUK";
        case SelectionKind::verwyder: return "VERWYDER";
        case SelectionKind::jeugd: return "JEUGD";
        case SelectionKind::catbon: return "CATBON";
        case SelectionKind::doorloop: return "DOORLOOP";
        case SelectionKind::prininz: return "PRININZ";
        case SelectionKind::mailjn: return "MAILJN";
    }
    return "";
}

void tellSelectionNotStored(App& app, const Status& st) {
    reportNotStored(app, app.db.area(kInzArea), "De selectie", st);
}

// VPcaaInvoerBonCat / VPcaaInvoerDoorLoop: the number of vouchers or pass cards typed in a
// small window; written under the table lock and stamped. The caller holds the record lock.
void numberWindow(App& app, bool passCards) {
    WorkArea& inz = app.db.area(kInzArea);
    Screen& screen = app.con.screen();
    const char* field = passCards ? "DOORLOOP" : "CATBON";
    const int width = passCards ? 2 : 1;
    const std::string present = inz.text(field);
    Value typed = PADRIGHT(Val(present) < 1 ? "1" : "0", width);

    const int window = passCards ? screen.wopen(7, 19, 16, 60, true) : screen.wopen(7, 18, 16, 61, true);
    KLEUR(app, 2);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Aantal invoeren", 1, '\xC4'));
    const int inside = screen.maxCol() + 1;
    screen.say(4, 0, std::string(static_cast<std::size_t>(inside), '\xC4'));
    screen.say(screen.maxRow() - 1, 0, std::string(static_cast<std::size_t>(inside), '\xC4'));
    screen.say(screen.maxRow(), 0, Session::cTekstPagedown);
    screen.say(0, 0, "Naam      :" + AllTrim(inz.text("NAAM")));
    screen.say(1, 0, "Adres     :" + AllTrim(inz.text("ADRES")));
    screen.say(2, 0, "Plaats    :" + AllTrim(inz.text("PLAATS")));
    screen.say(3, 0, "Oud aantal:" + AllTrim(present));
    screen.say(5, 0, PADRIGHT(passCards ? "DoorLoopkaart (aantal)" : "Catalogusbon (aantal)", 26, '.') + ":");

    Form form(app.con);
    Field& n = form.add(5, 30, typed, passCards ? "@K 99" : "9");
    for (;;) {
        KLEUR(app, 4);
        form.paintValues();
        KLEUR(app, 1);
        app.con.keyboard().setInsertMode(false);
        if (!form.readFields(form.numberOf(n), form.numberOf(n))) break;  // Esc: the record as it was
        if (!LOCKFILE(app, inz, 5)) continue;
        Status st = inz.putText(field, PadL(Trim(n.trimmed()), width));
        if (st.ok()) st = inz.putText("CHECK", STAMP(app));
        if (st.ok()) st = inz.commit();
        if (Status released = inz.unlock(); st.ok()) st = released;
        if (!st.ok()) tellSelectionNotStored(app, st);
        break;
    }
    screen.wclose(window);
}

}  // namespace

// The row routine of a kind: Enter turns the flag over (vouchers and pass cards: the number
// window, which asks first and then holds the table for its write), J and N set it; the
// record is locked for the change only, and the cursor goes to the next row in every case.
void markSelectionRow(App& app, SelectionKind kind) {
    WorkArea& inz = app.db.area(kInzArea);
    Keyboard& keyboard = app.con.keyboard();
    const int key = keyboard.lastKey();
    const char* field = flagField(kind);
    const bool number = kind == SelectionKind::catbon || kind == SelectionKind::doorloop;
    const std::string yesValue = kind == SelectionKind::catbon ? "1" : kind == SelectionKind::doorloop ? " 1" : Session::ja;
    const std::string noValue = kind == SelectionKind::catbon ? "0" : kind == SelectionKind::doorloop ? " 0" : Session::nee;
    if (!inz.eof() && key == Key::Enter && number) {
        inz.goToOrEnd(inz.recNo());  // what another workstation wrote last
        numberWindow(app, kind == SelectionKind::doorloop);
    } else if (!inz.eof() && LOCKRECORD(app, inz, 3)) {
        inz.goToOrEnd(inz.recNo());  // what the last holder of the lock wrote
        Status st;
        if (key == Key::Enter) st = inz.putText(field, inz.text(field) == Session::ja ? Session::nee : Session::ja);
        else if (key == 'J' || key == 'j') st = inz.putText(field, yesValue);
        else if (key == 'N' || key == 'n') st = inz.putText(field, noValue);
        if (st.ok()) st = inz.commit();
        if (Status released = inz.unlock(); st.ok()) st = released;
        if (!st.ok()) tellSelectionNotStored(app, st);
    }
    keyboard.clearStuffed();  // the marks typed ahead for the next rows stay
    keyboard.stuff(Key::Down);
}

namespace {

// The help line of a kind, after cTekstAfbreken.
std::string helpLine(SelectionKind kind) {
    switch (kind) {
        case SelectionKind::jeugd: return "/zoeken   J=jeugd  N=geen jeugd ENTER=Omdraaien  F10=Schermtype ";
        case SelectionKind::catbon:
        case SelectionKind::doorloop: return "/zoeken   ENTER=aantal invullen  J=ja (1)  N=nee (0)  F10=Schermtype ";
        default: return "/zoeken   ENTER=(niet) selecteren   J=Ja  N=Nee   F10=Schermtype ";
    }
}

}  // namespace

void VPcaaBrowse(App& app, SelectionKind kind, std::function<void(Browser&)> routine) {
    WorkArea& inz = app.db.area(kInzArea);
    Browser browser(app.con, inz);
    browser.nBrowseVeldNummer = 1;
    if (kind == SelectionKind::jeugd) browser.nBrowseVeldNummer = 9;
    if (kind >= SelectionKind::catbon) browser.nBrowseVeldNummer = 2;

    const Browser::Routine row = routine ? Browser::Routine([&browser, routine] { routine(browser); })
                                         : Browser::Routine([&app, kind] { markSelectionRow(app, kind); });
    browser.cBrowseProcedure = row;
    browser.cBrowseJaNee = row;
    browser.cBrowseInsert = [&app, &browser] {
        VPcaaInsert(app);
        browser.nRet = 2;
    };
    browser.cBrowseWijzig = [&app, &browser] {
        VPaEdit(app, ExhibitorFormMode::wijzigen);
        browser.nRet = 2;
    };
    usePersonBrowseHooks(app, browser, "Selectiescherm");
    browser.layoutType2 = [&browser, kind] { browser.aVeld = {selectionListColumn(kind)}; };
    browser.layoutType1 = [&app, &browser, kind] { selectionLayouts(app, browser, kind); };
    browser.search = [&app, &browser] {
        const bool go = searchPerson(app, browser, 0);
        if (go) {
            KLEUR(app, 3);
            app.con.screen().say(1, 15, "W");
            KLEUR(app, 1);
        }
        return go;
    };
    browser.paintHints = [&app, &browser, kind] {
        Screen& s = app.con.screen();
        s.clearRect(23, 0, 24, 79);
        s.say(23, 0, Session::cTekstAfbreken + helpLine(kind) + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        s.say(24, 0, std::string(kind == SelectionKind::verwyder ? "DEL=Nu direct verwijderen" : "DEL=Verwijderen") +
                         "  Insert=Toevoegen nieuwe inzender F12=Email");
    };
    headerTitle(app, 15, "Wijzigen");  // the browse's title in place of the menu's
    const OrderName order = inz.orderName();
    reportReadFailure(app, browser.run());
    // Every change of the browse was committed and checked as it was made.
    VEILIG(app);
    inz.useOrder(order);
}

}  // namespace zandor
