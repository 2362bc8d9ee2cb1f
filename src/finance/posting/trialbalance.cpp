// The account screen (runAccountScreen): the ledger accounts of REK in account order with their
// budgets and amounts, in two screen types, the detail pane of the account under the cursor,
// and under the list the totals of the balance accounts and of the income and expense
// accounts, gathered once when the screen opens. The trial balance of the balance reports,
// their budgets and "Bladeren saldibalans" of "Na boeken" (GRBvBladerenBalans, over the
// semi-posted copies) all browse on it; Enter and F9 open the ledger card and the VAT card of
// the account under the cursor (accountScreenCard).
#include <array>

#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "finance/posting/semiposting.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The show year + offset as four digits.
std::string trialYear(const App& app, int offset) {
    return PADLEFT(std::to_string(static_cast<int>(Val(app.show.mm_cShowJaar)) + offset), 4, '0');
}

Result<AccountTotals> gatherTrialTotals(WorkArea& rek) {
    AccountTotals totals;
    const Status walked = rek.eval([&totals](WorkArea& a) {
        std::array<Money, 4>& into = a.text("BR") == "B" ? totals.balance : totals.result;
        for (std::size_t i = 0; i < kAccountAmountFields.size(); ++i) into[i] += a.money(kAccountAmountFields[i]);
        return Status{};
    });
    if (!walked.ok()) return walked;
    return totals;
}

// Rows 20 and 21: the totals of the balance and of the income and expenditure.
void paintTrialTotals(App& app, const AccountTotals& totals) {
    Screen& screen = app.con.screen();
    KLEUR(app, 1);
    screen.say(20, 16, Space(13) + "nvt" + Space(13) + "nvt" + ESTR(totals.balance[2], 16, 2) +
                           ESTR(totals.balance[3], 16, 2));
    std::string result;
    for (const Money& m : totals.result) result += ESTR(-m, 16, 2);
    screen.say(21, 16, result);
}

// Rows 19 to 21: the headings of the four amount columns and the two totals rows.
void paintTrialFooter(App& app, const AccountTotals& totals) {
    Screen& screen = app.con.screen();
    KLEUR(app, 1);
    screen.say(19, 0, "--Resultaat----- --Budget " + trialYear(app, 1) + "-- --Budget " + trialYear(app, 0) +
                          "-- --Bedrag " + trialYear(app, 0) + "-- --Bedrag " + trialYear(app, -1) + "--");
    screen.say(20, 0, PADRIGHT("Balans", 16));
    screen.say(21, 0, PADRIGHT("Baten/lasten", 16));
    paintTrialTotals(app, totals);
}

std::string trialGroupName(const App& app, const WorkArea& rek) {
    return relatedFieldText(app, kRubArea, kRubByCode, "RUBRIEK", rek.text("RUBRIEK"), "NAAM");
}

// The detail pane of the account under the cursor (screen type 2) and the totals (both types).
void paintTrialPane(App& app, Browser& browser, const AccountTotals& totals) {
    Screen& screen = app.con.screen();
    const WorkArea& rek = browser.area();
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        const bool on = !rek.eof();
        const auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(on ? text : "", 34)); };
        line(3, rek.text("REKNR"));
        line(4, rek.text("NAAM"));
        line(6, std::string(rek.text("BR") == "B" ? "Balans" : "Resultaat") + "rekening");
        line(7, rek.text("RUBRIEK") + " " + trialGroupName(app, rek));
        line(8, std::string(rek.text("DC") == "D" ? "Debet" : "Credit") + "rekening");
        line(10, "Budget " + trialYear(app, 1) + ": " + ESTR(rek.money("BUDGETKJ"), 10, 0));
        line(11, "Budget " + trialYear(app, 0) + ": " + ESTR(rek.money("BUDGETLJ"), 10, 0));
        line(13, "Bedrag " + trialYear(app, 0) + ": " + ESTR(rek.money("BEDRAGLJ"), 13, 2));
        line(14, "Bedrag " + trialYear(app, -1) + ": " + ESTR(rek.money("BEDRAGVJ"), 13, 2));
        const std::string stamp = rek.text("CHECK");
        line(16, isEmptyStamp(stamp) ? std::string() : DTOC(CODETODATUM(stamp), true) + " " + Left(CODETOTIJD(stamp), 5));
    }
    paintTrialTotals(app, totals);
    KLEUR(app, 1);
    std::string state;
    if (rek.lastRec() == 0) {
        state = Space(8) + "Leeg bestand";
    } else {
        state = std::string(!rek.eof() && rek.deleted() ? "Verwijderd" : Space(10)) + (rek.eof() ? " Einde" : Space(6));
    }
    screen.say(24, 59, state);
    browser.lBeeldHerschrijven = false;
}

void trialLayoutType1(App& app, Browser& browser) {
    app.con.screen().say(18, 0, Session::cStreep);
    const App* a = &app;
    browser.aVeld = {
        [](const WorkArea& rek) {
            return PADRIGHT(rek.text("REKNR") + Space(1) + rek.text("NAAM") + ESTR(rek.money("BUDGETKJ"), 12, 0) +
                                ESTR(rek.money("BUDGETLJ"), 12, 0) + ESTR(rek.money("BEDRAGLJ"), 12, 0) +
                                ESTR(rek.money("BEDRAGVJ"), 12, 0),
                            80);
        },
        [a](const WorkArea& rek) {
            return PADRIGHT(rek.text("REKNR") + Space(1) + rek.text("NAAM") + JUSTLEFT(rek.text("RUBRIEK")) + Space(1) +
                                trialGroupName(*a, rek) + Space(1) + rek.text("BR") + Space(12) + rek.text("DC"),
                            80);
        },
    };
    browser.aVeldNaam = {
        PADRIGHT("Rek  Naam", 31) + "Budget " + trialYear(app, 1) + " Budget " + trialYear(app, 0) + " Bedrag " +
            trialYear(app, 0) + " Bedrag " + trialYear(app, -1),
        PADRIGHT("Rek  Naam", 30) + PADRIGHT("Rubriek", 20) + "Balans/Resultaat Debet/Credit",
    };
}

}  // namespace

void accountScreenCard(App& app, WorkArea& rek, const AccountCard& card, bool vat) {
    if (rek.eof()) return;
    const std::string account = rek.text("REKNR");
    const std::uint32_t recno = rek.recNo();
    Result<bool> found = false;
    {
        KeepView keep(app.db.area(kMutArea));
        WorkArea& mut = app.db.area(kMutArea);
        Status st = mut.setOrder(kMutByAccount);  // the copy's order 1 (by account) too
        found = st.ok() ? mut.trySeek(account) : Result<bool>(st);
    }
    if (!found.ok()) reportReadFailure(app, found.status());
    else if (!found.value())
        MEDEDELING(app, Comes::sometimes, "Geen mutaties gevonden.");  // nothing found
    else if (card) card(app, account, vat);
    else notYetAvailable(app);
    // MUT's relation to REK moved the browse: back to the account it stood on, MUT in its
    // order by account (the copy's order 1 too).
    app.db.area(kMutArea).useOrder(kMutByAccount);
    reportReadFailure(app, rek.goTo(recno));
}

void runAccountScreen(App& app, const AccountScreen& shown) {
    WorkArea& rek = app.db.area(kRekArea);
    if (const Status st = rek.setOrder(kRekByNumber); !st.ok()) return reportReadFailure(app, st);
    BEELDSCHERM(app, shown.title, shown.subtitle);
    statusLine(app, Session::cTekstMoment);
    Result<AccountTotals> gathered = gatherTrialTotals(rek);
    if (!gathered.ok()) return reportReadFailure(app, gathered.status());
    AccountTotals totals = gathered.value();
    statusLine(app, "");
    if (const Status top = rek.goTop(); !top.ok()) return reportReadFailure(app, top);

    Browser browser(app.con, rek);
    const auto routine = [&browser, &totals](const AccountScreen::Routine& r) -> Browser::Routine {
        if (!r) return {};
        return [&browser, &totals, r] { r(browser, totals); };
    };
    browser.cBrowseProcedure = routine(shown.enter);
    browser.cBrowseInsert = routine(shown.f9);
    browser.cBrowseScreen2 = [&app, &browser, &totals] { paintTrialPane(app, browser, totals); };
    setUpBrowser(app, browser, "Grootboekrekening");
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = 1;
    browser.detailBoxes = {{"Omschrijving", 5}, {"Rubriek-en-type", 9}, {"Budget", 12}, {"Saldo", 15}, {"Mutatie-dd", 17}};
    browser.type1Top = 2;
    browser.type1Bottom = 17;
    browser.type2Top = 3;
    browser.type2Bottom = 16;
    browser.type2BoxBottom = 17;
    browser.layoutType1 = [&app, &browser] { trialLayoutType1(app, browser); };
    browser.layoutType2 = [&browser] {
        browser.aVeld = {[](const WorkArea& r) { return PADRIGHT(r.text("REKNR") + " " + r.text("NAAM"), 39); }};
    };
    browser.search = [&app, &browser, &totals, &shown] {
        paintTrialFooter(app, totals);
        if (screenTypeJustSwitched(browser)) return true;  // just switched: no search
        if (GRBfabZoekGet(app, browser.area())) return true;
        if (shown.leaving) shown.leaving(totals);
        return false;
    };
    browser.paintHints = [&app, &browser, &shown] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken" + shown.keyHints + "F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, Space(80));
    };
    reportReadFailure(app, browser.run());
    // REK as it was on the way out; the next screen sets and checks its own order.
    rek.useOrder(kRekByNumber);
}

namespace semipost {

void GRBvBladerenBalans(App& app, const AccountCard& card) {
    AccountScreen screen;
    screen.title = "Bladeren na boeken";
    screen.subtitle = "Saldibalans";
    screen.keyHints = "    ENTER=Grootboekkaart    F9=Btwkaart    ";
    screen.enter = [&app, &card](Browser& b, AccountTotals&) { accountScreenCard(app, b.area(), card, false); };
    screen.f9 = [&app, &card](Browser& b, AccountTotals&) { accountScreenCard(app, b.area(), card, true); };
    runAccountScreen(app, screen);
}

}  // namespace semipost
}  // namespace zandor
