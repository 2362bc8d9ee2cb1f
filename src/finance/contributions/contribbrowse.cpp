// The member contribution browse (GRBaba): the menu of orders, then the members with their
// contribution, mandate, bank and fee data in five column sets (screen type 1) or a list with
// the member's details beside it (screen type 2). Enter opens the contribution and mandate
// form, Alt+W the member screen, Insert adds a member. Order 4 puts the members of one club
// first through a temporary index, removed again after the browse.
#include "basedata/basedata.hpp"
#include "finance/contributions/contribruns.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "finance/fees/fees.hpp"
#include "members/members.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// The menu's choice of the club-first order, the temporary order VPbVolgordeVereniging makes
// and gives the focus; the choices before it are INZ's own orders.
constexpr int kClubChoice = 4;

// Reads the fee area at whatever record it stands on. Nothing here moves it, so the fee columns
// are right only while that area follows the member being shown.
const WorkArea& feeOf(const WorkArea& inz) { return inz.database().area(kFinArea); }

std::string codeShown(const WorkArea& inz) { return JUSTLEFT(inz.text("INZCD")); }

// Code and name, the start of every column set.
std::string lineStart(const WorkArea& inz) { return codeShown(inz) + " " + inz.text("NAAM"); }

// An IBAN in groups of four; one longer than a Dutch IBAN whole, without gaps.
std::string ibanShown(const std::string& iban) {
    // Both branches give 22 characters: the picture holds 18 places and 4 spaces, so
    // NL00BANK0123456789 becomes "NL00 BANK 0123 4567 89". The BIC behind it in the second column
    // set therefore starts at the same place on every row.
    return AllTrim(iban).size() <= 18 ? Transform(iban, "@R XXXX XXXX XXXX XXXX XX") : PADRIGHT(iban, 22);
}


// Fills two parallel lists: the row builders in aVeld and their headings in aVeldNaam. Position
// ties them together, so a column set added, moved or removed in one must be changed likewise in
// the other.
void layoutType1(App& app, Browser& browser) {
    // Wraps a row builder so that every row starts with the code and is exactly 80 wide. The
    // builder is captured by value because the wrapper lives on in the browser after this function
    // has returned.
    const auto column = [](std::function<std::string(const WorkArea&)> part) {
        return [part](const WorkArea& inz) { return PADRIGHT(codeShown(inz) + " " + part(inz), 80); };
    };
    browser.aVeld = {
        column([](const WorkArea& inz) {
            const std::string kind = inz.text("INCMACHT");
            // All three marks are two characters wide, which keeps the amounts behind them
            // aligned. With CONTRIB1 at 25.00 and CONTRIB2 at 5.50 the row ends in 30.50, 25.00
            // and 5.50: the total comes first, as in the heading.
            const std::string mark = kind == "D" ? "Ja" : kind == "E" ? " E" : " -";
            const Money c1 = inz.money("CONTRIB1");
            const Money c2 = inz.money("CONTRIB2");
            return inz.text("NAAM") + Space(6) + mark + ESTR(c1 + c2, 11, 2) + ESTR(c1, 12, 2) + ESTR(c2, 11, 2);
        }),
        column([](const WorkArea& inz) {
            return inz.text("NAAM") + "  " + ibanShown(inz.text("BGNR")) + " " + JUSTLEFT(inz.text("BIC"));
        }),
        column([](const WorkArea& inz) {
            // The fee amounts are read once per row, so the four figures belong to the same
            // record. What stands in onverwerk is counted as paid in the third figure.
            const FeeAmounts a = FeeAmounts::read(feeOf(inz));
            return inz.text("NAAM") + " " + ESTR(a.withoutContribution(), 9, 2) + ESTR(a.column(kContributionColumn), 9, 2) +
                   ESTR(a.betaald + a.onverwerk, 9, 2) + ESTR(a.open(), 9, 2);
        }),
        column([&app](const WorkArea& inz) {
            // FOKKERSKAART gets only the app and not this row's area, so it has to find the member
            // through the app's own state.
            const std::string count = AllTrim(inz.text("AANTAL"));
            return inz.text("NAAM") + " " + FOKKERSKAART(app, 1, 10) + FOKKERSKAART(app, 2, 10) +
                   (inz.text("JEUGD") == Session::ja ? "Ja" : "- ") + Space(4) + (count.empty() ? "" : PADRIGHT(count, 3));
        }),
        column([](const WorkArea& inz) { return PADRIGHT(inz.text("NAAM"), 23) + " " + inz.text("AANTEK"); }),
    };
    // Spacing here is matched by hand to the builders above. "Bank" is padded to 23, for example,
    // because an IBAN is shown 22 wide with one space after it.
    const std::string start = "Code  Naam";
    browser.aVeldNaam = {
        start + Space(24) + "Machtiging     Totaal Contributie   Diversen",
        start + Space(28) + PADRIGHT("Bank", 23) + "BIC",
        start + Space(23) + "Inschrijfgeld Contribu. Betaald    Saldo",
        start + Space(27) + PADRIGHT(breederHeading(1), 10) + PADRIGHT(breederHeading(2), 10) + "Jeugd Dieren",
        start + Space(20) + "Notitie",
    };
}

// At 39 wide the list stays clear of column 45, where GRBabaSreen2 starts the member's details.
void layoutType2(Browser& browser) {
    browser.aVeld = {[](const WorkArea& inz) { return PADRIGHT(lineStart(inz), 39); }};
}

// Works for both screen types: the details are painted only in type 2, while the deletion mark at
// the bottom is kept up to date in either.
void GRBabaSreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& inz = app.db.area(kInzArea);
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        // The padding to 34 wipes columns 45 to 78, so nothing of a longer text from the previous
        // member remains. This is why empty fields are written too.
        auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        line(3, AllTrim(inz.text("NAAM")) + (inz.text("JEUGD") == Session::ja ? " (Jeugd)" : ""));
        line(4, inz.text("ADRES"));
        line(5, inz.text("POSTCD") + " " + inz.text("PLAATS"));
        line(6, inz.text("TELEFOON"));
        line(7, inz.text("MOBIEL"));
        line(9, FKNRNAAM(1) + " " + FKNRNAAM(2));
        line(10, FOKKERSKAART(app, 1, 10) + FOKKERSKAART(app, 2, 10));
        line(12, PADRIGHT("Contributie", 18, '.') + "'" + ESTR(inz.money("CONTRIB1"), 9, 2));
        line(13, PADRIGHT("Diversen", 18) + "'" + ESTR(inz.money("CONTRIB2"), 9, 2));
        const std::string kind = inz.text("INCMACHT");
        // Any kind other than D or E, blank included, shows "Geen", even when the member has a
        // bank account on record.
        line(15, kind == "D"   ? "Machtiging bank " + ibanShown(inz.text("BGNR"))
                 : kind == "E" ? "Eenmalig bank " + ibanShown(inz.text("BGNR"))
                               : "Geen");
        const std::string stamp = inz.text("CHECK");
        // Past the end of the table or without a stamp the line is blanked, so no date or time is
        // decoded from an empty stamp.
        line(17, inz.eof() || isEmptyStamp(stamp) ? std::string()
                                                  : DTOC(CODETODATUM(stamp)) + " " + Left(CODETOTIJD(stamp), 5) +
                                                        "/ingebracht " + DTOC(CODETODATUM(inz.text("CHECKIN"))));
    }
    KLEUR(app, 1);
    // The ten spaces are exactly as long as "Verwijderd" and erase it when the next member is not
    // deleted.
    screen.say(24, 69, !inz.eof() && inz.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

// Insert: the member screen on a new member with the next free code; the members are in the
// browse's order afterwards. Without a current member nothing opens.
void GRBabaInsert(App& app, Browser& browser) {
    WorkArea& inz = app.db.area(kInzArea);
    if (inz.eof()) return;
    // The order is noted before the member screen opens and set again whether or not a member was
    // added.
    const OrderName order = inz.orderName();
    if (VPcaaInsert(app)) browser.nRet = 2;
    inz.useOrder(order);
}

// Sets up the browser afresh for each menu choice and runs it. The handlers hold app and browser
// by reference, so both must outlive them; GRBaba keeps one browser for its whole loop.
void GRBabaBrowse(App& app, Browser& browser) {
    WorkArea& inz = browser.area();
    reportReadFailure(app, inz.goTop());
    browser.cBrowseProcedure = [&app, &browser] { onBrowsedRecord(app, browser, [&app] { GRBabaContributie(app); }); };
    browser.cBrowseWijzig = [&app, &browser] {
        onBrowsedRecord(app, browser, [&app] { VPaEdit(app, ExhibitorFormMode::wijzigen); });
    };
    browser.cBrowseInsert = [&app, &browser] { GRBabaInsert(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { GRBabaSreen2(app, browser); };
    browser.cBrowseDelete = {};
    browser.cBrowseJaNee = {};
    setUpBrowser(app, browser, "Inzenders");
    browser.lBrowseChange = true;
    // Each number is the row just below a group of lines in GRBabaSreen2: rows 3 to 7 close at 8,
    // 9 and 10 at 11, 12 and 13 at 14. Moving a detail line means changing this list too.
    browser.detailBoxes = {{"Inzender", 8}, {"Fokkersnummer", 11}, {"Contributie", 14}, {"Machtiging", 16}, {"Mutatie-dd", 18}};
    browser.layoutType1 = [&app, &browser] { layoutType1(app, browser); };
    browser.layoutType2 = [&browser] { layoutType2(browser); };
    browser.search = [&app, &browser] { return memberBrowseSearch(app, browser); };
    // Evaluated at each painting, because the F10 hint names the screen type it would switch to,
    // not the current one.
    browser.paintHints = [&app, &browser] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken " + PADRIGHT("ENTER=Wijzigen/invoeren", 42) + "F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, "Insert=Toevoegen nieuw lid");
        OHcKopBalk(app, browser.area().number(), true);
    };
    sayInColour(app, 8, 1, 15, "Wijzigen lid");
    KLEUR(app, 1);
    reportReadFailure(app, browser.run());
    // Undoes the call with true made in paintHints, also when the run ended in a read failure.
    OHcKopBalk(app, kInzArea, false);
}

// The position of an entry is its meaning: GRBaba hands 1 to 3 to schemaOrderChoice, compares 4
// with kClubChoice and treats the last entry as the way out. A new order shifts these numbers.
Menu orderMenu() {
    Menu menu;
    const std::string inOrder = "In volgorde van ";
    const std::string help = "Bladeren leden op volgorde van ";
    menu.add(inOrder + "code van het lid", help + "code", {}, 17);
    menu.add(inOrder + "naam van het lid", help + "naam", {}, 17);
    menu.add(inOrder + "postcode van het lid", help + "postcode", {}, 17);
    menu.add(inOrder + "vereniging en naam van het lid", help + "vereniging met tijdelijke index", {}, 17);
    menu.add("Einde", "Terug naar vorig menu");
    return menu;
}

}  // namespace

void GRBaba(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kInzByCode);
    Browser browser(app.con, inz);
    browser.nBrowseVeldNummer = 1;  // the column set chosen stays while the user stays here
    const Menu menu = orderMenu();
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren", "Contributie", true);
        // The choice is updated in place and kept outside the loop, so the menu comes back on the
        // entry last used.
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Bladeren", "Leden");
        const bool clubOrder = choice == kClubChoice;
        // When the temporary order could not be made, the user returns to the menu without a
        // browse.
        if (clubOrder && !VPbVolgordeVereniging(app)) continue;
        if (!clubOrder) {
            // A permanent order that cannot be set ends the whole screen instead of returning to
            // the menu.
            if (const Status st = inz.setOrder(schemaOrderChoice(kInzArea, choice)); !st.ok()) {
                reportReadFailure(app, st);
                break;
            }
        }
        GRBabaBrowse(app, browser);
        if (clubOrder) {
            app.con.screen().say(23, 0, PADRIGHT(Session::cTekstMoment, 80));
            // Must follow the browse, which still walks the temporary order until it returns.
            restorePermanentOrders(app);
        }
    }
    // Every way out of the loop passes here, so the member table is left in code order.
    inz.useOrder(kInzByCode);
}

}  // namespace zandor
