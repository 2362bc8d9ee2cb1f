// The ledger account browser (GRBfab, and GRBfabBrowse over the account form on F2): the
// accounts in the order of number, name or group, positioned by the search window; Enter
// changes the account, Insert adds one, Del deletes or brings back an account.
//
// The deletion guards are tested with the account locked and read again, so that what another
// workstation wrote meanwhile counts: a system account, an account with amounts or budgets, or
// one with lines in a daybook or in the posted mutations is never deleted. A deleted account
// is brought back only while no live account holds its number, under the lock of REK (the
// account form appends under that lock).
#include <algorithm>
#include <optional>

#include "finance/ledger/accountscreens.hpp"
#include "finance/ledger/ledgerrules.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

std::string groupName(const App& app, const WorkArea& rek) {
    return relatedFieldText(app, kRubArea, kRubByCode, "RUBRIEK", rek.text("RUBRIEK"), "NAAM");
}

std::string bookYear(const App& app, int offset) {
    return std::to_string(static_cast<int>(Val(app.show.mm_cShowJaar)) + offset);
}

void accountLayoutType1(App& app, Browser& browser) {
    const App* a = &app;
    browser.aVeld = {
        [a](const WorkArea& rek) {
            return PADRIGHT(rek.text("REKNR") + " " + rek.text("NAAM") + " " + JUSTLEFT(rek.text("RUBRIEK")) + " " +
                                PADRIGHT(groupName(*a, rek), 29) + " " + rek.text("BR") + Space(12) + rek.text("DC"),
                            80);
        },
        [](const WorkArea& rek) {
            return PADRIGHT(rek.text("REKNR") + " " + rek.text("NAAM") + ESTR(rek.money("BUDGETKJ"), 12, 0) +
                                ESTR(rek.money("BUDGETLJ"), 12, 0) + ESTR(rek.money("BEDRAGLJ"), 12, 0) +
                                ESTR(rek.money("BEDRAGVJ"), 12, 0),
                            80);
        },
        [a](const WorkArea& rek) {
            return PADRIGHT(rek.text("REKNR") + " " + rek.text("NAAM") + " " + JUSTLEFT(rek.text("RUBRIEK")) + " " +
                                PADRIGHT(groupName(*a, rek), 22) + " " + rek.text("BTWCD") + " " +
                                BTWCODETEKST(*a, rek.text("BTWCD")),
                            80);
        },
    };
    browser.aVeldNaam = {
        PADRIGHT("Rek  Naam", 31) + PADRIGHT("Rubriek", 19) + "Balans/Resultaat Debet/Credit",
        PADRIGHT("Rek  Naam", 31) + "Budget " + bookYear(app, 1) + " Budget " + bookYear(app, 0) + " Bedrag " +
            bookYear(app, 0) + " Bedrag " + bookYear(app, -1),
        PADRIGHT("Rek  Naam", 31) + PADRIGHT("Rubriek", 27) + "Btwinfo",
    };
}

void GRBfabScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& rek = browser.area();
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        const auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        const bool on = !rek.eof();
        line(3, on ? rek.text("REKNR") : "");
        line(4, on ? rek.text("NAAM") : "");
        line(6, on ? std::string(rek.text("BR") == "B" ? "Balans" : "Resultaat") + "rekening" : "");
        line(7, on ? rek.text("RUBRIEK") + " " + groupName(app, rek) : "");
        line(8, on ? std::string(rek.text("DC") == "D" ? "Debet" : "Credit") + "rekening" : "");
        line(10, on ? "Budget " + bookYear(app, 1) + ": " + ESTR(rek.money("BUDGETKJ"), 10, 0) : "");
        line(11, on ? "Budget " + bookYear(app, 0) + ": " + ESTR(rek.money("BUDGETLJ"), 10, 0) : "");
        line(12, on ? "Bedrag " + bookYear(app, 0) + ": " + ESTR(rek.money("BEDRAGLJ"), 13, 2) : "");
        line(13, on ? "Bedrag " + bookYear(app, -1) + ": " + ESTR(rek.money("BEDRAGVJ"), 13, 2) : "");
        line(15, on ? rek.text("BTWCD") + " " + BTWCODETEKST(app, rek.text("BTWCD")) : "");
        const std::string stamp = rek.text("CHECK");
        line(17, !on || isEmptyStamp(stamp) ? std::string() : DTOC(CODETODATUM(stamp)) + " " + Left(CODETOTIJD(stamp), 5));
    }
    KLEUR(app, 1);
    screen.say(24, 69, !rek.eof() && rek.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

std::string deletionOf(const std::string& number) { return "De verwijdering van grootboekrekening " + number; }
std::string undoOf(const std::string& number) { return "Het herstel van grootboekrekening " + number; }

// Brings the current account back after the question; true when the rows are to be read again.
bool undeleteAccount(App& app, WorkArea& rek) {
    // Del brings this or "Wilt U deze echt verwijderen", by the record's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return false;
    const std::string number = rek.text("REKNR");
    const UndeleteOutcome outcome = undeleteUnderLock(app, rek, {
        .keyField = "REKNR",
        .what = undoOf(number),
        .tellLocked = [&app, &rek, &number](const Status& locked) { reportNotStored(app, rek, undoOf(number), locked); },
        .refusal = [&app, &rek, &number]() -> std::function<void()> {
            // A live account with the number, whether or not deleted records are shown.
            Result<bool> live = false;
            {
                KeepView keep(rek);
                ShowDeleted hidden(app.db, false);
                const Status st = rek.setOrder(kRekByNumber);
                live = st.ok() ? rek.trySeek(number) : Result<bool>(st);
            }
            if (!live.ok()) return [&app, failure = live.status()] { reportReadFailure(app, failure); };
            if (!live.value()) return {};
            return [&app, &number] {
                MEDEDELING(app, Comes::sometimes,
                           "Er is al een grootboekrekening " + number + ". Herstellen is niet mogelijk.",
                           "Niet toegestaan");  // a refusal
            };
        },
    });
    return outcome != UndeleteOutcome::notRecalled;
}

// Deletes the current account after the question and the guards; true when deleted.
bool deleteAccount(App& app, WorkArea& rek) {
    // Del brings this every time where the browse hides deleted accounts; where it shows them,
    // this or "Verwijdering ongedaan maken", by the record's state.
    const bool showsDeleted = browseShowsDeleted(app);
    if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                       "Wilt U deze echt verwijderen", 2))
        return false;
    const std::string number = rek.text("REKNR");
    const DeleteOutcome outcome = deleteUnderLock(app, rek, {
        .keyField = "REKNR",
        .what = deletionOf(number),
        .goneMeanwhile = "Deze grootboekrekening is zojuist door een ander verwijderd.",
        .tellLocked = [&app, &rek, &number](const Status& locked) { reportNotStored(app, rek, deletionOf(number), locked); },
        .refusal = [&app, &rek]() -> std::function<void()> {
            const Result<ledger::DeleteGuard> guard = ledger::accountDeleteGuard(app, rek);
            if (!guard.ok()) return [&app, failure = guard.status()] { reportReadFailure(app, failure); };
            if (guard.value() == ledger::DeleteGuard::none) return {};
            return [&app, text = ledger::deleteGuardText(guard.value())] {
                MEDEDELING(app, Comes::sometimes, text, "Niet toegestaan");  // a refusal
            };
        },
    });
    return outcome != DeleteOutcome::notDeleted;
}

void GRBfaaDelete(App& app, Browser& browser) {
    WorkArea& rek = browser.area();
    if (rek.eof()) return;
    highlightBrowsedRow(app, browser, rek);
    if (rek.deleted() ? undeleteAccount(app, rek) : deleteAccount(app, rek)) browser.nRet = 2;
}

void GRBfabBrowseSub(App& app, AccountBrowse mode) {
    WorkArea& rek = app.db.area(kRekArea);
    reportReadFailure(app, rek.goTop());
    Browser browser(app.con, rek);
    const bool changing = mode == AccountBrowse::change;
    if (changing) {
        browser.cBrowseProcedure = [&app, &browser] {
            onBrowsedRecord(app, browser, [&app] { GRBfaaEdit(app, AccountFormMode::change); });
        };
    } else {
        browser.enterMovesDown = true;  // a look-up: Enter opens no form
    }
    browser.cBrowseDelete = [&app, &browser] { GRBfaaDelete(app, browser); };
    // One new account; on an empty table too, the form opens once.
    browser.cBrowseInsert = [&app, &browser] {
        onBrowsedRecord(app, browser, [&app] { GRBfaaEdit(app, AccountFormMode::addOne); });
    };
    browser.cBrowseScreen2 = [&app, &browser] { GRBfabScreen2(app, browser); };
    setUpBrowser(app, browser, "Grootboekrekening");
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = 1;
    browser.detailBoxes = {{"Omschrijving", 5}, {"Rubriek-en-type", 9}, {"Budget-en-saldo", 14}, {"Btwinfo", 16},
                           {"Mutatie-dd", 18}};
    browser.layoutType1 = [&app, &browser] { accountLayoutType1(app, browser); };
    browser.layoutType2 = [&browser] {
        browser.aVeld = {[](const WorkArea& rek) { return PADRIGHT(rek.text("REKNR") + " " + rek.text("NAAM"), 39); }};
    };
    browser.search = [&app, &browser] {
        if (screenTypeJustSwitched(browser)) return true;
        return GRBfabZoekGet(app, browser.area());
    };
    browser.paintHints = [&app, &browser, changing] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken  " + (changing ? "ENTER=Wijzigen  " : "") +
                            "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, PADRIGHT("Insert=Toevoegen van een grootboekrekening", 80));
    };
    reportReadFailure(app, browser.run());
    rek.useOrder(kRekByNumber);
}

Menu accountOrderMenu(bool changing) {
    Menu menu;
    const std::string inOrder = "In volgorde van ";
    const std::string help = "Bladeren grootboekrekeningen in volgorde van ";
    menu.add(inOrder + "rekeningnummer", help + "rekeningnummer", {}, 26);
    menu.add(inOrder + "naam van de rekening", help + "naam van de rekening", {}, 17);
    menu.add(inOrder + "rubrieknummer", help + "rubrieknummer van de rekening", {}, 17);
    menu.add("Einde", std::string("Terug naar ") + (changing ? "vorig menu" : "invoeren"));
    return menu;
}

}  // namespace

void GRBfabBrowse(App& app, AccountBrowse mode) {
    const bool changing = mode == AccountBrowse::change;
    Screen& screen = app.con.screen();
    const std::optional<int> window = changing ? std::nullopt : std::optional<int>(screen.wopen(0, 0, 24, 79, true));
    WorkArea& rek = app.db.area(kRekArea);
    const std::string title = changing ? "Bladeren" : "Invoeren";
    const Menu menu = accountOrderMenu(changing);
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, title, "Grootboekrekeningen", true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, title, "Grootboekrekeningen", true);
        if (const Status st = rek.setOrder(schemaOrderChoice(kRekArea, choice)); !st.ok()) {
            reportReadFailure(app, st);
            break;
        }
        GRBfabBrowseSub(app, mode);
        if (!changing) break;
    }
    if (window) screen.wclose(*window);
}

void GRBfab(App& app) {
    app.db.area(kRekArea).useOrder(kRekByNumber);
    GRBfabBrowse(app, AccountBrowse::change);
}

}  // namespace zandor
