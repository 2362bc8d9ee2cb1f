// The debit selection browse (GRBacab): the menu of orders, then the fee records with their
// member, amounts, mandate and bank data in seven column sets (screen type 1) or a list with
// the item's details beside it (screen type 2). J selects an item through the debit item form,
// N takes it out of the run (status empty, amount 0, stamped); Enter opens the item form,
// Alt+W the fee record form. The row texts and the detail pane serve the returned-debit
// browse too.
#include "basedata/basedata.hpp"
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "finance/fees/fees.hpp"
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
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

// One Browser over the fee table serves the whole visit: GRBacab loops from menu to order to
// browse, and GRBacabBrowse hangs the callbacks on that Browser before run() takes over. The row
// and pane functions start from the fee record and reach the member through memberOf, which
// returns the members area as it stands and seeks nothing, so that area has to stand on the fee
// record's member when a row is built. Painting only reads; changes go through GRBacabSelectie,
// deselect and the forms. The callbacks hold references to the app and the Browser, so both must
// outlive the run.
const WorkArea& memberOf(const WorkArea& fin) { return fin.database().area(kInzArea); }

namespace {

// Judged by the first letter alone, so an empty status or one starting with "V" counts as not
// selected.
bool selected(const WorkArea& fin) { return fin.text("INCSTATUS").starts_with("S"); }
std::string code(const WorkArea& fin) { return JUSTLEFT(fin.text("INZCD")); }
std::string amount(const Money& m, int width) { return ESTR(m, width, 2); }

// The mandate kind of the member in the words of a column of `width`.
std::string kindText(const WorkArea& fin, const char* recurring, const char* oneOff, const char* none, int width) {
    // Anything but exactly "D" or "E", an empty field included, falls to the `none` wording.
    const std::string kind = memberOf(fin).text("INCMACHT");
    return PADRIGHT(kind == "D" ? recurring : kind == "E" ? oneOff : none, width);
}

std::string dateText(const WorkArea& fin) {
    const Date date = memberOf(fin).date("INCDATUM");
    // The blanks stand in for a missing date, so that the bank number behind it keeps its column.
    return date.empty() ? Space(8) : DTOC(date);
}

// An IBAN in groups of four; one longer than a Dutch IBAN whole, so that none is cut.
std::string accountText(const WorkArea& fin) {
    const std::string account = memberOf(fin).text("BGNR");
    // The picture shows 18 characters plus 4 blanks, 22 in all, the same width the longer accounts
    // are padded to; the columns after it therefore start at one place for both.
    return AllTrim(account).size() <= 18 ? Transform(account, "@R XXXX XXXX XXXX XXXX XX") : PADRIGHT(account, 22);
}

// "Ja " or "-  ", the code and the whole name: the start of most column sets.
std::string front(const WorkArea& fin) {
    return std::string(selected(fin) ? "Ja " : "-  ") + code(fin) + " " + memberOf(fin).text("NAAM");
}

void layoutType1(Browser& browser) {
    const auto padded = [](std::function<std::string(const WorkArea&)> text) {
        // `text` is captured by value because the row function is called long after layoutType1
        // has returned.
        return [text](const WorkArea& fin) { return PADRIGHT(text(fin), 80); };
    };
    // The sets pair by position with the headings in aVeldNaam: a set added, removed or moved here
    // needs the same change there.
    browser.aVeld = {
        [](const WorkArea& fin) { return GRBacabRegelInBrowse(fin, 3); },
        padded([](const WorkArea& fin) {
            // With a code of five characters the start takes 2 + 1 + 5 + 1 = 9, the name 18 and
            // the amounts of mode 1 take 53, together 80. A wider name would push the mandate off
            // the row.
            return std::string(selected(fin) ? "Ja" : "- ") + " " + code(fin) + " " +
                   PADRIGHT(memberOf(fin).text("NAAM"), 18) + GRBacabRegelInBrowse(fin, 1);
        }),
        padded([](const WorkArea& fin) {
            const FeeAmounts a = FeeAmounts::read(fin);
            return front(fin) + amount(a.totaal, 10) + amount(a.open(), 10) + amount(fin.money("INCBEDRAG"), 10) + "  " +
                   kindText(fin, "Ja", "Eenmalig", "-", 8);
        }),
        [](const WorkArea& fin) { return GRBacabRegelInBrowse(fin, 4); },
        padded([](const WorkArea& fin) {
            const WorkArea& inz = memberOf(fin);
            return front(fin) + " " + inz.text("ADRES") + " " + inz.text("PLAATS") + inz.text("LAND");
        }),
        padded([](const WorkArea& fin) {
            const WorkArea& inz = memberOf(fin);
            return front(fin) + " " + inz.text("POSTCD") + " " + inz.text("PLAATS") + " " + inz.text("TELEFOON");
        }),
        padded([](const WorkArea& fin) { return front(fin) + " " + memberOf(fin).text("AANTEK"); }),
    };
    const std::string start = "Inc Code Naam";
    // The blanks are counted against the row texts. In the first heading 13 + 19 + 7 puts the end
    // of "Incasso" at 39, where the amount of mode 3 ends (9 + 21 + 9).
    browser.aVeldNaam = {
        start + Space(19) + "Incasso Machtiging  Datum Banknummer",
        start + Space(10) + " Inschrijfgeld Contributie  Totaal      Open   Incasso Ma",
        start + Space(17) + "Totaalbedrag      Open   Incasso  Machtiging",
        start + Space(17) + "Machtiging  Datum Banknummer" + Space(13) + "BIC",
        start + Space(20) + "Adres" + Space(16) + "Plaats en land",
        start + Space(20) + "Postcode en plaats" + Space(14) + "Telefoon",
        start + Space(20) + "Notitie",
    };
}

void layoutType2(Browser& browser) {
    // The list stays within 39 columns because the detail pane of GRBacabScreen2 starts at column
    // 45.
    browser.aVeld = {[](const WorkArea& fin) { return PADRIGHT(front(fin), 39); }};
}

// Takes the item out of the run: status empty, amount 0, stamped. The record lock is held.
void deselect(App& app, WorkArea& fin, DebitOperation operation) {
    const std::string what = "De incassostatus van " + AllTrim(fin.text("INZCD"));
    // writeDebitItem runs first, as an argument, and its result goes into stampAndCommit together
    // with the name used for telling a failure.
    stampAndCommit(app, fin, writeDebitItem(fin, operation), what);  // a failure is told
}

// The J/N key: N deselects under the lock of the fee record (a refused lock is told and nothing
// changes); J opens the item form, which holds nothing while it waits for the clerk: its save
// locks the fee table and finds the item as it loaded it. Enter deselects a selected item and
// opens the form of another. The highlight then moves to the next item.
void GRBacabSelectie(App& app, Browser& browser) {
    // The key is taken before a form or message can read other keys and replace it.
    const int key = app.con.keyboard().lastKey();
    WorkArea& fin = browser.area();
    const std::uint32_t recno = fin.recNo();
    // Shared by J and by Enter on an unselected item, so both take the same path through
    // onBrowsedRecord.
    const auto form = [&] { onBrowsedRecord(app, browser, [&app] { GRBacaContributie(app); }); };
    // J is tested before the lock is tried in the next condition; the branches after it run with
    // the fee record locked, and each of them gives the lock up again.
    if (key == 'J' || key == 'j') {
        form();
    } else if (const Status locked = fin.lockRecord(recno, 3); !locked.ok()) {
        reportNotStored(app, fin, "De incassostatus van " + AllTrim(fin.text("INZCD")), locked);
    } else if (key == Key::Enter && !selected(fin)) {
        fin.release();  // nothing was written
        form();
    } else if (key == 'N' || key == 'n' || key == Key::Enter) {
        // N and Enter make the same change here; the operation passed on tells writeDebitItem
        // which of the two keys it was.
        deselect(app, fin, key == Key::Enter ? DebitOperation::BrowseEnter : DebitOperation::BrowseDeselect);
        if (const Status released = fin.unlock(); !released.ok()) reportReadFailure(app, released);
    } else {
        fin.release();
    }
    // Keys still waiting from earlier stuffing are dropped first, so that Down is the next one
    // read. This runs after every branch, a refused lock included.
    app.con.keyboard().clearStuffed();
    app.con.keyboard().stuff(Key::Down);
    browser.nRet = 2;
}

void GRBacabBrowse(App& app, Browser& browser) {
    WorkArea& fin = browser.area();
    reportReadFailure(app, fin.goTop());
    browser.cBrowseProcedure = [&app, &browser] { onBrowsedRecord(app, browser, [&app] { GRBacaContributie(app); }); };
    browser.cBrowseJaNee = [&app, &browser] { GRBacabSelectie(app, browser); };
    browser.cBrowseWijzig = [&app, &browser] { onBrowsedRecord(app, browser, [&app] { GRBaaaEdit(app, FeeInput::wijzigen); }); };
    // Left empty on purpose of the browse's scope: fee records are changed from here, not added or
    // deleted.
    browser.cBrowseInsert = {};
    browser.cBrowseDelete = {};
    openInChosenScreenType(app, browser);
    browser.lBrowseChange = true;
    debitBrowseFrame(app, browser);
    // Both layouts are handed over as functions, so the Browser can fill its columns again when
    // F10 changes the screen type.
    browser.layoutType1 = [&browser] { layoutType1(browser); };
    browser.layoutType2 = [&browser] { layoutType2(browser); };
    browser.search = [&app, &browser] { return memberBrowseSearch(app, browser); };
    browser.paintHints = [&app, &browser] {
        // The type is read at each painting, because F10 can change it during the run; the hint
        // names the type to switch to, so in type 2 it shows "(1)".
        statusLine(app, Session::cTekstAfbreken + "/zoeken   ENTER=Wijzigen incassogegevens" + Space(10) +
                            "F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, "J=Selecteren  N=Niet selecteren+incassobedrag op nul zetten");
        OHcKopBalk(app, browser.area().number(), true);
    };
    sayInColour(app, 8, 1, 15, "Wijzigen inschrijfgeld");
    KLEUR(app, 1);
    reportReadFailure(app, browser.run());
    OHcKopBalk(app, kFinArea, false);
}

}  // namespace

void debitBrowseFrame(App& app, Browser& browser) {
    frameBrowser(browser, "Leden/inzenders");
    // Rows 7, 12, 14, 19 and 21 are the ones GRBacabScreen2 leaves unwritten between its groups of
    // lines. Moving a line in the pane means moving the box row too.
    browser.detailBoxes = {{"Lid/inzender", 7}, {"Vordering", 12}, {"Saldo", 14}, {"Incasso", 19}, {"Mutatie-dd", 21}};
    browser.cBrowseScreen2 = [&app, &browser] { GRBacabScreen2(app, browser); };
}

Menu debitOrderMenu(const std::string& who) {
    Menu menu;
    const std::string inOrder = "In volgorde van ";
    const std::string help = "Bladeren leden op volgorde van ";
    // The position of an entry is its meaning: GRBacab passes choice 1 or 2 to schemaOrderChoice
    // and treats the last entry as the way out, so new orders go before "Einde" and must match the
    // schema's numbering.
    menu.add(inOrder + "code van het " + who, help + "code", {}, 17);
    menu.add(inOrder + "naam van het " + who, help + "naam", {}, 17);
    menu.add("Einde", "Terug naar vorig menu");
    return menu;
}

// Mode 1 gives only the tail of a row, which the caller puts behind its own mark and name; modes
// 3, 4 and 14 give whole rows of 80. An unknown mode gives an empty text.
std::string GRBacabRegelInBrowse(const WorkArea& fin, int mode) {
    const WorkArea& inz = memberOf(fin);
    const std::string mark = std::string(selected(fin) ? "Ja" : "- ") + " " + code(fin) + " ";
    switch (mode) {
        case 1: {
            const FeeAmounts a = FeeAmounts::read(fin);
            const std::string kind = inz.text("INCMACHT");
            // Five amounts of 10 and a mandate of 3 make 53 characters; the three mandate texts
            // are equally wide for that reason.
            return amount(a.withoutContribution(), 10) + amount(a.column(kContributionColumn), 10) +
                   amount(a.totaal, 10) + amount(a.open(), 10) + amount(fin.money("INCBEDRAG"), 10) +
                   (kind == "D" ? "Doo" : kind == "E" ? "  E" : "  -");
        }
        case 3:
            // With a code of five and a date of eight the row is exactly full: 9 + 21 + 9 + 1 + 8
            // + 1 + 8 + 1 + 22 = 80.
            return PADRIGHT(mark + PADRIGHT(inz.text("NAAM"), 21) + amount(fin.money("INCBEDRAG"), 9) + " " +
                                kindText(fin, "Doorlop", "Eenmalig", "-", 8) + " " + dateText(fin) + " " + accountText(fin),
                            80);
        case 4:
            return PADRIGHT(mark + PADRIGHT(inz.text("NAAM"), 20) + " " + kindText(fin, "Doorlop", "Eenmalig", "-", 8) +
                                " " + dateText(fin) + " " + accountText(fin) + " " + inz.text("BIC"),
                            80);
        case 14:
            // Any status not starting with "V" reads "STOR " here, so this mode suits only a
            // caller that has already chosen its records.
            return PADRIGHT(std::string(fin.text("INCSTATUS").starts_with("V") ? "Verw " : "STOR ") + code(fin) + " " +
                                PADRIGHT(inz.text("NAAM"), 20) + " " + kindText(fin, "Door", "Eenm", "-", 5) + " " +
                                dateText(fin) + " " + accountText(fin) + " " + inz.text("BIC"),
                            80);
        default:
            return {};
    }
}

void GRBacabScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& fin = browser.area();
    const WorkArea& inz = memberOf(fin);
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        // Padding to 34 fills columns 45 to 78 and wipes what a longer text of the previous record
        // left there.
        const auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        const auto money = [&](int row, const char* label, const Money& m) {
            line(row, PADRIGHT(label, 18, '.') + ":" + amount(m, 10));
        };
        const auto text = [&](int row, const char* label, const std::string& value) {
            line(row, PADRIGHT(label, 18, '.') + ": " + value);
        };
        const FeeAmounts a = FeeAmounts::read(fin);
        line(3, inz.text("NAAM") + (inz.text("JEUGD") == Session::ja ? " (Jeugd)" : ""));
        line(4, inz.text("ADRES"));
        line(5, inz.text("POSTCD") + " " + inz.text("PLAATS"));
        line(6, inz.text("TELEFOON"));
        money(8, "Inschrijfgeld", a.withoutContribution());
        money(9, "Contributie", a.column(kContributionColumn));
        money(10, "Totaal vordering", a.totaal);
        // Both payment fields count as paid: 60.00 in betaald and 15.00 in onverwerk show as
        // 75.00.
        money(11, "Betaald", a.betaald + a.onverwerk);
        money(13, "Openstaand bedrag", a.open());
        money(15, "Te incasseren", fin.money("INCBEDRAG"));
        text(16, "Machtiging", kindText(fin, "Doorlopend", "Eenmalig", "Nee", 10));
        const Date date = inz.date("INCDATUM");
        text(17, "Datum", date.empty() ? std::string() : DTOC(date));
        text(18, "Banknummer", Transform(inz.text("BGNR"), "@R XXXX XXXX XXXX XXXX XXXX XXX"));
        const std::string stamp = fin.text("CHECK");
        // Without a record or a stamp the row is still written, as blanks, so the previous
        // record's stamp disappears.
        line(20, fin.eof() || isEmptyStamp(stamp) ? std::string()
                                                  : DTOC(CODETODATUM(stamp)) + " " + Left(CODETOTIJD(stamp), 5));
    }
    KLEUR(app, 1);
    // Past the last record there is nothing to be deleted, so the mark is off there. This part
    // also runs in screen type 1, where the pane is skipped.
    deletedMark(app, !fin.eof() && fin.deleted());
    browser.lBeeldHerschrijven = false;
}

void GRBacab(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    fin.useOrder(kFinByExhibitor);
    // Made outside the loop, so that its settings survive a return to the menu.
    Browser browser(app.con, fin);
    browser.nBrowseVeldNummer = 1;  // the column set chosen stays while the user stays here
    const Menu menu = debitOrderMenu("lid/inzender");
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren", "Incasso", true);
        GETMENU(app, menu, choice);
        // 0 is a menu left without a choice, and the last entry is "Einde".
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Bladeren", "Leden");
        if (const Status st = fin.setOrder(schemaOrderChoice(kFinArea, choice)); !st.ok()) {
            reportReadFailure(app, st);
            // Without the chosen order no browse opens; leaving by break still reaches the reset
            // below the loop.
            break;
        }
        GRBacabBrowse(app, browser);
    }
    // The ways out of the loop all come here, so the caller gets the fee table back in the order
    // set on entry.
    fin.useOrder(kFinByExhibitor);
}

}  // namespace zandor
