// Renumbering prizes from a browse (EPaFD): the order menu, the browse whose ENTER gives the
// prize under the cursor a new code (EPafdEdit), and DEL and the detail pane of the base-file
// browse.
//
// Only the administrator renumbers, as only he makes a gap in the numbering. The new code is
// tested free and written under the lock of the whole of EPV, so no two prizes get one code.
#include <map>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Whether a live prize holds `code`; the area keeps its order and record.
KeyTaken heldByAPrize(WorkArea& epv, const std::string& code) { return epv.keyTaken(kEpvByCode, code); }

std::string takenMessage(const std::string& code) {
    return "Deze code (" + AllTrim(code) + ") is al gebruikt. Voer een andere code in.";
}

// Reads the new code of the current prize in a window; "" after Esc. A code that another
// prize holds is not taken: the window asks again.
std::string askNewCode(App& app, WorkArea& epv) {
    Screen& screen = app.con.screen();
    statusLine(app, Session::cTekstAfbreken);
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    const int window = screen.wopen(7, 4, 16, 75, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 0, EXPAND("Hernummeren", 1, '\xC4'));
    screen.say(3, 0, std::string(70, '\xC4'));
    screen.say(6, 0, std::string(70, '\xC4'));
    screen.say(7, 0, Session::cTekstAfbreken + "  PgDn=Klaar");
    const auto label = [&screen](int row, const std::string& text) { screen.say(row, 0, PADRIGHT(text, 15) + ":"); };
    label(0, "Omschrijving");
    label(1, "Prijs");
    label(2, "Huidig nummer");
    label(4, "Nieuw nummer");
    label(5, "A-nummer");
    const std::string current = epv.text("EPCD");
    screen.say(0, 18, epv.text("NAAM"));
    screen.say(1, 18, epv.text("WAARDE"));
    screen.say(2, 18, JUSTLEFT(current));
    Form form(app.con);
    Field& number = form.add(4, 18, prizeNumber(current), "@K! 99999");
    Field& letter = form.add(5, 18, Right(current, 1), "@!");
    const auto code = [&] { return prizeCode(number.text(), letter.text()); };
    // A code another prize holds, or none, sends the cursor back to the number, saying why.
    form.checkScreen = [&](int) {
        const std::string wanted = code();
        if (letter.trimmed().empty() && Val(number.text()) == 0) number.refuseValue("Geef het nieuwe nummer op.");
        else if (wanted == current) number.refuseValue("Dit is het huidige nummer.");
        else if (const KeyTaken taken = heldByAPrize(epv, wanted); taken.isTaken()) number.refuseValue(takenMessage(wanted));
        else if (taken.unknown()) {
            // A fault, told and logged as one; the number waits for another try or Esc.
            reportKeyNotChecked(app, epv, "ereprijscode " + AllTrim(wanted), taken.why());
            number.refuseValue("Er kon niet worden nagegaan of deze code al gebruikt is.");
        } else return true;
        return false;
    };
    // Follows the number typed.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Is dit nieuwe nummer juist", 2); };
    const std::string result = form.run() ? code() : std::string();
    screen.wclose(window);
    screen.setColors(colours);
    return result;
}

// ENTER of the browse: the prize under the cursor gets a new code. The browse then stands on
// the prize that followed it.
void EPafdEdit(App& app, Browser& browser) {
    WorkArea& epv = app.db.area(kEpvArea);
    if (epv.eof()) return;
    const std::uint32_t prize = epv.recNo();
    const OrderName order = epv.orderName();
    Status moved = epv.skip(1);
    if (moved.ok() && epv.eof()) moved = epv.goTop();
    const std::uint32_t following = epv.recNo();
    if (moved.ok()) moved = epv.goTo(prize);
    if (!moved.ok()) return reportReadFailure(app, moved);
    const std::string oldCode = epv.text("EPCD");
    const std::string newCode = askNewCode(app, epv);
    if (newCode.empty()) return;

    if (!LOCKFILE(app, epv, 5)) return;
    const KeyTaken taken = heldByAPrize(epv, newCode);
    Status st;
    bool written = false;
    if (taken.unknown()) {
        epv.release();
        reportKeyNotChecked(app, epv, "ereprijscode " + AllTrim(newCode), taken.why());
    } else if (taken.isTaken()) {
        epv.release();
        MEDEDELING(app, Comes::sometimes, takenMessage(newCode), "Attentie");  // a clash
    } else if (!epv.eof() && !epv.deleted() && epv.text("EPCD") == oldCode) {
        st = epv.putText("EPCD", newCode);
        if (st.ok()) st = epv.putText("CHECK", STAMP(app));
        if (st.ok()) st = epv.commit();
        epv.release();  // also after a failed write: nothing more can be done under the lock
        written = VEILIG(app) && st.ok();
        if (!written) reportNotStored(app, epv, "Het nieuwe nummer van ereprijs " + AllTrim(oldCode), st);
    } else {
        epv.release();  // another workstation changed or deleted the prize meanwhile
    }
    setPrizeTableOrder(app, kEpvArea, order);
    reportReadFailure(app, epv.goTo(following));
    browser.nRet = 2;
    if (written) offerNewCodesToShowPrizes(app, {{oldCode, newCode}});
}

void renumberBrowse(App& app, Browser& browser) {
    useBaseFileBrowse(app, browser, "Bladerscherm");
    setBaseFileLayouts(app, browser);
    browser.enterMovesDown = false;
    browser.cBrowseProcedure = [&app, &browser] { EPafdEdit(app, browser); };
    browser.paintHints = [&app, &browser] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken  ENTER=Hernummeren  DEL=Verwijderen  F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    runBaseFileBrowse(app, browser);
}

}  // namespace

void EPaFD(App& app) {
    if (!administratorGate(app, Gate::Short,
                           {"U bent niet bevoegd! Alleen toegestaan aan de beheerder.",
                            "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing"}))
        return;
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    Browser browser(app.con, app.db.area(kEpvArea));
    browser.nBrowseVeldNummer = 1;
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        const Menu menu = orderMenu("vorig menu");
        BEELDSCHERM(app, "Hernummeren prijzen", "Onderhoud basisbestand", true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Hernummeren prijzen", "Onderhoud basisbestand", true);
        if (setPrizeTableOrder(app, kEpvArea, schemaOrderChoice(kEpvArea, nMenuKeus))) renumberBrowse(app, browser);
    }
}

}  // namespace zandor
