// The documents of the finances, the direct debits, the code tables, the code files and the
// members as they come out of the printer.
#include <string>
#include <vector>

#include "basedata/basedata.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "codefiles/codefiles.hpp"
#include "finance/balance/balance.hpp"
#include "finance/bookings/bookings.hpp"
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debits.hpp"
#include "finance/fees/fees.hpp"
#include "finance/finance.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/reports/reports.hpp"
#include "finance/vat/vat.hpp"
#include "layout_fixture.hpp"
#include "members/members.hpp"
#include "platform/zandor/app/users.hpp"

namespace zandor::layouttest {
namespace {

// The ledger of the show: the daybooks' accounts and accounts with long names and amounts in
// the thousands, two groups, posted mutations of the bank daybook, and lines not yet posted in
// the cash daybook (with an exhibitor and with VAT) and in the memorial daybook.
void fillLedger(LayoutShow& show) {
    App& a = show.app();
    // An ASSERT in a helper leaves just this function; the caller goes on with a ledger that is
    // not filled, and its document then fails the checks.
    ASSERT_TRUE(setFinanceRights(a, false));
    std::filesystem::create_directories(a.folders.cMapTemp);
    // The index is the number of the daybook as it is typed in the menus: 0 for cash, 2 for the
    // bank and 9 for the memorial.
    a.show.aJournaalNaam[0] = "Kas";
    a.show.aJournaalNaam[2] = "ABN AMRO bank";
    a.show.aJournaalNaam[9] = "Memoriaal";
    show.fillTable(kRubArea, {{{"RUBRIEK", "010"}, {"NAAM", "Liquide middelen"}},
                              {{"RUBRIEK", "800"}, {"NAAM", "Opbrengsten tentoonstelling"}}});
    // The amounts are chosen so that the books balance. This year 12345.67 + 2345.50 + 4567.89
    // equals the 19259.06 on the credit side, and last year 1999.99 + 8765.43 equals 10765.42.
    // Change one amount and another has to change with it.
    std::vector<FieldValues> chart;
    for (int d = 0; d < ledger::kDaybooks; ++d)
        chart.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek " + std::to_string(d)}, {"BR", "B"},
                         {"RUBRIEK", "010"}, {"DC", "D"}, {"BEDRAGLJ", d == 0 ? "12345.67" : "0"}});
    chart.push_back({{"REKNR", "1100"}, {"NAAM", "Te ontvangen inschrijfgelden"}, {"BR", "B"}, {"DC", "D"},
                     {"RUBRIEK", "010"}, {"BEDRAGLJ", "2345.50"}, {"BEDRAGVJ", "1999.99"}});
    chart.push_back({{"REKNR", "1942"}, {"NAAM", "Af te dragen btw laag tarief"}, {"BR", "B"}, {"DC", "C"},
                     {"RUBRIEK", "010"}});
    chart.push_back({{"REKNR", "4000"}, {"NAAM", "Huur tentoonstellingszaal"}, {"BR", "R"}, {"DC", "D"},
                     {"RUBRIEK", "800"}, {"BEDRAGLJ", "4567.89"}, {"BUDGETLJ", "9000"}, {"BEDRAGVJ", "8765.43"}});
    chart.push_back({{"REKNR", "8000"}, {"NAAM", "Inschrijfgelden tentoonstelling"}, {"BR", "R"}, {"DC", "C"},
                     {"RUBRIEK", "800"}, {"BEDRAGLJ", "-19259.06"}, {"BUDGETLJ", "-12000"}, {"BEDRAGVJ", "-10765.42"}});
    show.fillTable(kRekArea, chart);
    // A posted mutation: besides the daybook and the voucher it carries VERWNR, the number that
    // the lines of the open daybooks below do not have. Extra fields such as the exhibitor are
    // added at the end.
    const auto mutation = [](const char* account, const char* amount, const char* voucher, FieldValues more = {}) {
        FieldValues v = {{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Huur zaal en tafels"},
                         {"BEDRAG", amount}, {"JOURNAAL", "2"}, {"STUKNR", voucher}, {"VERWNR", "00001"}};
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // A positive amount is a debit and a negative one a credit. Account 1020 gets -4567.89 and
    // 1234.56, which leaves the 3333.33 that the ledger cards must show under Credit. The 2345.50
    // of voucher 003 is the amount looked for under Debet in the historical journal.
    show.fillTable(kMutArea, {mutation("4000", "4567.89", "001"), mutation("1020", "-4567.89", "001"),
                              mutation("8000", "-1234.56", "002", {{"INZCD", "12345"}}),
                              mutation("1020", "1234.56", "002"),
                              mutation("1100", "2345.50", "003", {{"INZCD", "    1"}})});
    const auto line = [](int d, const char* account, const char* amount, const char* voucher, FieldValues more = {}) {
        FieldValues v = {{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Inschrijfgeld en entree"},
                         {"BEDRAG", amount}, {"JOURNAAL", std::to_string(d)}, {"STUKNR", voucher}};
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // In the cash daybook a positive line is money received and is credited to its account. The
    // 1210.00 includes 210.00 VAT, so the reports show 1000.00 and 210.00 under Credit and 1210.00
    // under Debet for the cash itself. The debit total is 1234.56 + 1210.00 = 2444.56.
    show.fillTable(ledger::daybookTable(0), {line(0, "1100", "1234.56", "001", {{"INZCD", "12345"}}),
                                             line(0, "4000", "-2345.67", "001"),
                                             line(0, "8000", "1210.00", "002", {{"BTWCD", "2"}, {"BTWBEDRAG", "210.00"}})});
    // In the memorial daybook the sign works the other way: the positive 1210.00 is split into
    // 1000.00 and 210.00 under Debet. The second line brings the voucher back to zero, as there is
    // no cash account to take the other side.
    show.fillTable(ledger::daybookTable(9), {line(9, "8000", "1210.00", "005", {{"BTWCD", "2"}, {"BTWBEDRAG", "210.00"}}),
                                             line(9, "1100", "-1210.00", "005", {{"INZCD", "12345"}})});
}

// The test report of daybook d from the booking menu.
std::string testReport(LayoutShow& show, const char* daybook) {
    // The ledger must be filled before the menu starts, and the keys must be queued in the order
    // in which the menu and the form ask for them, because GRBb reads them while it runs. The two
    // Esc keys at the end leave the menus again.
    fillLedger(show);
    show.con().type("3");
    show.con().type(daybook);
    show.con().type("J");
    show.con().keys({Key::Enter});
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    // The booking menu gets its report routine as a callback; this one passes the chosen daybook
    // on to GRBcSub with false, whereas the processing report goes through GRBc.
    GRBb(show.app(), [](App& a, int d) { (void)GRBcSub(a, d, false); });
    return show.document(std::string("GRB Boekingsverslag dagboek ") + daybook);
}

// The form of the ledger-reports menu (item `item`) answered with `answers`, each closed with
// Enter, then confirmed, the file name as offered and the message where it went.
std::string ledgerReport(LayoutShow& show, int item, std::initializer_list<const char*> answers, const char* title) {
    fillLedger(show);
    // The item is a character such as '4', passed as a key code and not as the number 4.
    show.con().keys({item});
    // An empty answer types nothing, so its Enter accepts the value that the form proposes. The
    // historical journal uses this for two of its fields.
    for (const char* a : answers) {
        show.con().type(a);
        show.con().keys({Key::Enter});
    }
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, '0'});
    GRBd(show.app());
    return show.document(title);
}

// The printed trial balance, with the budget and last year's amounts when `extended`.
std::string trialBalance(LayoutShow& show, bool extended) {
    fillLedger(show);
    show.con().keys({'2'});
    // The form proposes the extended balance, so PgDn takes it as it stands. The short balance
    // answers three fields, and its document has to come without the Budget and Bedrag2025
    // columns.
    if (extended) {
        show.con().keys({Key::PgDn});
    } else {
        for (const char* a : {"N", "N", "J"}) {
            show.con().type(a);
            show.con().keys({Key::Enter});
        }
    }
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, '0'});
    GRBe(show.app());
    return show.document("GRB Saldibalans");
}

// The overview of code table n: the order, the kind of list and all records, confirmed, the file
// name as offered and the message where it went.
std::string codeList(LayoutShow& show, int n, const char* kind, const char* title, const char* group = nullptr) {
    // The table has to be open before OHda runs, as that works on the area it is given. The show
    // groups are the one table here that is opened with a name of its own, SHOWGROEP.
    EXPECT_TRUE(openShowTable(show.app(), n, false, 0, -1, n == kSubshowArea ? "SHOWGROEP" : "").ok());
    for (const char* a : {"C", kind, "A"}) {
        show.con().type(a);
        show.con().keys({Key::Enter});
    }
    // The group has three meanings. A null pointer means that the form does not ask for one, as
    // with the judges; an empty text answers A; and a code such as "01" answers E followed by that
    // code. The pointer is tested first because an empty text is recognised by its first
    // character.
    if (group != nullptr && *group == '\0') {  // every animal group
        show.con().type("A");
        show.con().keys({Key::Enter});
    } else if (group != nullptr) {  // the animal group of a list of breeds or colours
        for (const char* a : {"E", group}) {
            show.con().type(a);
            show.con().keys({Key::Enter});
        }
    }
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter});
    OHda(show.app(), show.app().db.area(n));
    return show.document(std::string("Stamgegevens ") + title + " overzicht");
}

// The printed list of selection kind 1 (schedule), 2 (special) or 3 (removal), in code order,
// every exhibitor.
std::string selectionList(LayoutShow& show, int kind, const char* title) {
    // The tables are opened here because vpcae_f is called directly and not from its menu. The
    // kind given to it and the title must belong together, since the title is what the document is
    // looked up by.
    EXPECT_TRUE(VPOpenDbf(show.app()));
    for (const char* a : {"I", "A"}) {
        show.con().type(a);
        show.con().keys({Key::Enter});
    }
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter});
    vpcae_f(show.app(), kind);
    return show.document(std::string("Selectie inzenders voor ") + title);
}

// Keys typed ("\n" Enter, "PgDn"), then the routine run: the document of show T under `title`.
std::string typed(LayoutShow& show, std::initializer_list<const char*> keys, void (*routine)(App&), const char* title) {
    // The tokens are compared as strings, since comparing the pointers would not compare the text.
    // Other tokens are typed as they stand, so "11" gives two key presses and an empty token gives
    // none; letterWarning relies on that. The routine is a plain function pointer, which a lambda
    // can stand in for only when it captures nothing.
    for (const char* k : keys) {
        if (std::string(k) == "\n") show.con().keys({Key::Enter});
        else if (std::string(k) == "PgDn") show.con().keys({Key::PgDn});
        else show.con().type(k);
    }
    routine(show.app());
    return show.document(title);
}

// A VAT document of November 2026 from the VAT menu (item `item`).
std::string vatDocument(LayoutShow& show, const char* item, const char* title) {
    fillLedger(show);
    // The rates fit the amounts below: 12100.00 holds 2100.00 VAT, which is 21 percent of
    // 10000.00, and 1090.00 holds 90.00, which is 9 percent of 1000.00. BTWCD 1 and 2 go with the
    // first and the second rate.
    show.app().show.mm_btw1 = Rate::whole(21);
    show.app().show.mm_btw2 = Rate::whole(9);
    show.fillTable(kMutArea, {{{"DATUM", "20261110"}, {"REKNR", "8000"}, {"OMSCHR", "Entree"}, {"BEDRAG", "-12100.00"},
                               {"BTWCD", "1"}, {"BTWBEDRAG", "-2100.00"}, {"JOURNAAL", "0"}, {"STUKNR", "009"},
                               {"VERWNR", "00002"}},
                              {{"DATUM", "20261111"}, {"REKNR", "4000"}, {"OMSCHR", "Huur"}, {"BEDRAG", "1090.00"},
                               {"BTWCD", "2"}, {"BTWBEDRAG", "90.00"}, {"JOURNAAL", "0"}, {"STUKNR", "010"},
                               {"VERWNR", "00002"}}});
    // The period typed runs from month 11 of 2026 to the same month, and both mutations above have
    // a date inside it. The titles in the table repeat this period, so a change here means a
    // change there.
    return typed(show, {item, "11", "\n", "2026", "\n", "11", "\n", "2026", "\n", "J", "\n", "\n", "0"}, GRBg, title);
}

// The fee records of the open items, the tables of the entry-fee branch open, FIN selected.
void openFees(LayoutShow& show) {
    // Three states of a fee. The first is partly paid with an amount not yet processed, and
    // 1234.50 - 34.50 - 100.00 gives the 1100.00 expected under Saldo. The second has no payment
    // at all. The third has paid 10.00 for 7.00 and so is 3.00 over.
    show.fillTable(kFinArea, {{{"INZCD", "    1"}, {"NAAM", "OOSTER"}, {"BEDRAG1", "1234.50"}, {"TOTAAL", "1234.50"},
                               {"BETAALD", "34.50"}, {"ONVERWERK", "100.00"}},
                              {{"INZCD", "    2"}, {"NAAM", "MULLER"}, {"BEDRAG1", "21.40"}, {"TOTAAL", "21.40"}},
                              {{"INZCD", "12345"}, {"NAAM", "VANDEV"}, {"BEDRAG1", "7.00"}, {"TOTAAL", "7.00"},
                               {"BETAALD", "10.00"}}});
    show.app().show.mm_cShowBank = "NL91ABNA0417164300";
    // The records are written first and the tables opened after that, so the branch starts with
    // the fees in place.
    EXPECT_TRUE(GRBaOpenDbf(show.app()));
}

// The open items of the entry fees: fee records of exhibitors with long names and places.
std::string openItems(LayoutShow& show) {
    openFees(show);
    // The answers follow the fields of the form one by one, each closed with Enter; a field added
    // to the form shifts the answers after it.
    return typed(show, {"I", "\n", "O", "\n", "J", "\n", "N", "\n", "J", "\n", "\n", "\n"}, GRBada,
                 "FIN Openstaande posten");
}

// The financial report with its options as proposed: the rounding and reserve accounts linked.
std::string financialReport(LayoutShow& show) {
    fillLedger(show);
    show.fillTable(kRekArea, {{{"REKNR", "0800"}, {"NAAM", "Afronding balans"}, {"BR", "B"}, {"DC", "D"}, {"RUBRIEK", "010"}},
                              {{"REKNR", "0820"}, {"NAAM", "Afronding resultaat"}, {"BR", "R"}, {"DC", "D"}, {"RUBRIEK", "800"}},
                              {{"REKNR", "0900"}, {"NAAM", "Algemene reserve"}, {"BR", "B"}, {"DC", "C"}, {"RUBRIEK", "010"}}});
    // The linked accounts are known by their place in the table and carry no name, so eleven empty
    // records go first and the three accounts become records 12, 13 and 14.
    std::vector<FieldValues> kop(11, FieldValues{{"REKNR", ""}});
    for (const char* account : {"0800", "0820", "0900"}) kop.push_back({{"REKNR", account}});
    show.fillTable(kKopArea, kop);
    return typed(show, {"3", "PgDn", "J", "\n", "\n", "0"}, GRBe, "GRB Financieel verslag");
}

// The processing report of the cash daybook, the daybook posted.
std::string processingReport(LayoutShow& show) {
    fillLedger(show);
    // The fee belongs to the exhibitor of the first cash line and has the same amount, 1234.56, so
    // posting the daybook finds an open fee for that payment.
    show.fillTable(kFinArea, {{{"INZCD", "12345"}, {"NAAM", "VANDEV"}, {"BEDRAG1", "1234.56"}, {"TOTAAL", "1234.56"}}});
    show.con().keys({Key::Enter});  // the backup
    // The menu gets daybook 0, the cash book. Its report must show the same four amounts in the
    // same columns as the test report made before posting.
    show.con().type("0");
    show.con().type("J");
    show.con().keys({Key::Enter});
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, Key::Esc});  // the file name, where it went; the menu left
    GRBc(show.app());
    return show.document("GRB Verwerkingsverslag dagboek 0 001");
}

// Shared by the two booking reports and the processing report, so a change of their heading line
// is made in one place.
const std::vector<std::string> kPostingHeadings = {"Datum", "Grootboekrekening", "Omschrijving", "Debet", "Credit",
                                                   "Inzender/Btwinfo"};

// Each row makes its own document from the show it is given and returns it. A placement names a
// text and the heading under which it has to stand, and its amounts follow from the records filled
// in above. Fields that a row leaves out, such as checks, keep the default of DocumentRow.
const DocumentRow kFinanceDocuments[] = {
    {.name = "Boekingsverslag kas",
     .make = [](LayoutShow& s) { return testReport(s, "0"); },
     .headings = kPostingHeadings,
     .placements = {{"1210.00", "Debet"}, {"1000.00", "Credit"}, {"210.00", "Credit"}, {"2444.56", "Debet"}}},
    {.name = "Verwerkingsverslag kas",
     .make = processingReport,
     .headings = kPostingHeadings,
     .placements = {{"1210.00", "Debet"}, {"1000.00", "Credit"}, {"210.00", "Credit"}, {"2444.56", "Debet"}}},
    {.name = "Boekingsverslag memoriaal",
     .make = [](LayoutShow& s) { return testReport(s, "9"); },
     .headings = kPostingHeadings,
     .placements = {{"1000.00", "Debet"}, {"210.00", "Debet"}}},
    {.name = "Historisch journaal bank",
     .make = [](LayoutShow& s) { return ledgerReport(s, '4', {"2", "", "", "N"}, "GRB Historisch journaal van dagboek 2"); },
     .headings = {"Datum", "Reknr", "Omschrijving", "Debet", "Credit", "Info Btw/inzender"},
     .placements = {{"2345.50", "Debet"}, {"12345 Van de Velde-Vercammen, Jean", "Info Btw/inzender"}}},
    {.name = "Grootboekkaarten",
     .make = [](LayoutShow& s) { return ledgerReport(s, '2', {"1000", "8000", "N", "N", "S"}, "GRB Grootboekkaarten"); },
     .headings = {"Datum", "Dagboek", "Stuknr", "Omschrijving", "Debet", "Credit", "Inz.code"},
     .placements = {{"3333.33", "Credit"}, {"2345.50", "Debet"}, {"12345", "Inz.code"}}},
    {.name = "Saldibalans met budget en vorig jaar",
     .make = [](LayoutShow& s) { return trialBalance(s, true); },
     .headings = {"Reknr", "Naam", "Debet", "Credit", "Saldo", "Budget", "Bedrag2025"},
     .placements = {{"-19259", "Saldo"}, {"-12000", "Budget"}, {"-10765", "Bedrag2025"}}},
    {.name = "Saldibalans",
     .make = [](LayoutShow& s) { return trialBalance(s, false); },
     .headings = {"Reknr", "Naam", "Debet", "Credit", "Saldo"},
     .placements = {{"-19259", "Saldo"}, {"4567.89", "Debet"}}},
    {.name = "Financieel verslag", .make = financialReport},
    {.name = "Rekeningschema",
     .make = [](LayoutShow& s) {
         // Two levels of menu are passed, 1 and then 3, so two zeros are needed at the end to
         // leave them both.
         fillLedger(s);
         return typed(s, {"1", "3", "\n", "J", "\n", "\n", "0", "0"}, GRBf, "GRB Rekeningschema grootboek");
     },
     .headings = {"Reknr", "Naam", "Rubriek", "B/R", "D/C", "Btwcode en omschrijving"}},
    {.name = "Overzicht rubrieken",
     .make = [](LayoutShow& s) {
         fillLedger(s);
         return typed(s, {"2", "3", "PgDn", "J", "\n", "\n", "0", "0"}, GRBf, "GRB Overzicht rubrieken");
     },
     .headings = {"Nummer", "Rubriek"}},
    {.name = "Btw-aangifte",
     .make = [](LayoutShow& s) { return vatDocument(s, "1", "BTW Overzicht voor BTW-aangifte periode 11-2026 tm 11-2026"); },
     .checks = kLetterChecks},
    {.name = "Controle btw-omzet",
     .make = [](LayoutShow& s) { return vatDocument(s, "2", "BTW Controle btw-omzet periode 11-2026 tm 11-2026"); },
     .checks = kLetterChecks},
    {.name = "Aanmaningen",
     .make = [](LayoutShow& s) {
         openFees(s);
         // The menu choice is queued separately because the warning comes after it and before the
         // form: the Enter for the warning has to stand between this key and those that typed
         // adds.
         s.con().type("1");
         // A show without a place or secretary is warned of them first.
         if (AllTrim(s.app().show.mm_cShowPlaats).empty()) s.con().keys({Key::Enter});
         return typed(s, {"I", "\n", "A", "\n", "0.00", "\n", "PgDn", "J", "\n", "\n", "0"}, GRBae,
                      "FIN Aanmaningen");
     },
     .checks = kLetterChecks},
    {.name = "Etiketten met openstaand bedrag",
     .make = [](LayoutShow& s) {
         openFees(s);
         // The form is answered up to a point and PgDn accepts the rest as proposed, so the fields
         // after the 3 follow the defaults of the program.
         return typed(s, {"2", "I", "\n", "0", "\n", "\n", "R", "\n", "3", "\n", "PgDn", "J", "\n", "\n", "0"}, GRBae,
                      "Fin Etiketten met openstaand bedrag");
     },
     .checks = kMargins | kNoOverlap | kNoEmptyLastPage},
    {.name = "Specificatie inschrijfgelden",
     .make = [](LayoutShow& s) {
         openFees(s);
         return typed(s, {"4", "1", "N", "\n", "1", "\n", "J", "\n", "\n", "\n", "0", "0"}, GRBaa,
                      "FIN Specificatie inschrijfgelden");
     }},
    {.name = "Totaallijst inschrijfgeld",
     .make = [](LayoutShow& s) {
         openFees(s);
         return typed(s, {"4", "2", "J", "\n", "\n", "\n", "0", "0"}, GRBaa, "FIN Totaallijst inschrijfgeld");
     }},
    {.name = "Betaalspecificaties inschrijfgeld",
     .make = [](LayoutShow& s) {
         // The payment matches the 34.50 in BETAALD of exhibitor 1, with the sign of a credit on
         // account 1100. It has to be in the table before openFees opens the branch.
         s.fillTable(kMutArea, {{{"INZCD", "    1"}, {"JOURNAAL", "2"}, {"DATUM", "20261101"}, {"BEDRAG", "-34.50"},
                                 {"REKNR", "1100"}}});
         openFees(s);
         // The lambda gives the call the form of the function pointer that typed expects.
         return typed(s, {"I", "\n", "A", "\n", "J", "\n", "\n"}, [](App& a) { GRBadb(a); },
                      "FIN Betaalspecificaties inschrijfgeld");
     },
     // Each payment's way, date and amount stand under the second line of headings, below
     // "Betaald": the check of columns takes one line of headings.
     .checks = kNoWrap | kMargins | kNoOverlap | kNoEmptyLastPage},
    {.name = "Controle btw-voorheffing",
     .make = [](LayoutShow& s) { return vatDocument(s, "3", "BTW Controle btw-voorheffing periode 11-2026 tm 11-2026"); },
     .checks = kLetterChecks},
    {.name = "Controle voorheffing bij omzetrekeningen",
     .make = [](LayoutShow& s) {
         return vatDocument(s, "4", "BTW Controle voorheffing bij omzetrekeningen periode 11-2026 tm 11-2026");
     },
     .checks = kLetterChecks},
    {.name = "Contributielijst",
     .make = [](LayoutShow& s) {
         // No fee records are made for this list. GRBab is entered without the menu above it, so
         // the tables which that menu opens have to be opened here.
         EXPECT_TRUE(GRBaOpenDbf(s.app()));  // the tables of the branch, as its menu opens them
         return typed(s, {"3", "N", "\n", "C", "\n", "A", "\n", "J", "\n", "\n", "0"}, GRBab, "FIN Overzicht contributies");
     },
     .headings = {"Nr", "Naam", "Plaats", "Telefoon", "Mobiel", "KLN", "NBS", "Contributie", "Overig", "Totaal"},
     .placements = {{"123456789", "KLN"}, {"0.00", "Overig"}}},
    {.name = "Openstaande posten",
     .make = openItems,
     .headings = {"Code", "Naam", "Adres", "Woonplaats", "Totaal", "Betaald", "Onverwerkt", "Saldo"},
     .placements = {{"1234.50", "Totaal"}, {"1100.00", "Saldo"}}},
};

TEST(FinanceDocuments, ReadRightAsPrinted) { checkDocumentRows(kFinanceDocuments); }
// The same rows run against a show that lacks some of the data of the fixture show. A row may
// therefore not rely on a field such as the place being filled, and has to answer the warnings
// that come up when it is empty.
TEST(FinanceDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kFinanceDocuments, ShowKind::asItComes); }
// The reports' titles name the show with its new year after the year-end.
TEST(FinanceDocuments, NameTheShowWithItsYearAfterTheYearEnd) {
    // The rows are picked by the text of their name, so a row that is renamed in the table has to
    // be renamed here as well.
    checkDocumentRows(rowsNamed(kFinanceDocuments, {"Verwerkingsverslag kas", "Historisch journaal bank", "Grootboekkaarten",
                                                    "Saldibalans", "Financieel verslag", "Aanmaningen"}),
                      ShowKind::afterTheYearEnd);
}

// Members of long names and places with mandates of both kinds, Dutch, Belgian and a long
// foreign account, and their fee records with debit items in `statuses` (in a file of a kind,
// selected), amounts in the thousands; the club's creditor data complete; the tables of the
// fee branch open, FIN related to INZ in exhibitor order, as the debit menu has them.
void debitItems(LayoutShow& show, std::initializer_list<const char*> statuses) {
    // The creditor's data go in before the debtors and the opening of the tables. The number of
    // statuses decides the number of members, each with one fee record.
    App& a = show.app();
    ShowSettings& s = a.show;
    s.mm_cShowBank = "NL91ABNA0417164300";
    s.mm_cShowBic = "ABNANL2A";
    s.mm_cShowIncVergunning = "NL69ZZZ123456780000";
    s.mm_cShowNaamKort = "KV Ons Genoegen";
    s.mm_nShowIncMaxBedrag = 50000;
    s.mm_nShowIncMaxPosten = 100;
    s.mm_nShowIncMaxPerPost = 20000;
    std::filesystem::create_directories(a.folders.cMapIncasso);
    // The fields are kept as the text that goes into the table. The four debtors differ in bank
    // country, in kind of mandate and in the number of earlier collections, so a list of four or
    // more items shows each of them.
    struct Debtor {
        const char* code;
        std::string name;
        std::string place;
        const char* iban;
        const char* mandate;
        const char* collections;
    };
    const Debtor debtors[] = {
        {"61", "Oosterhuis-van der Wijngaarden", "Zoëterwoude-Rijndijk"_cp, "NL91ABNA0417164300", "E", "0"},
        {"62", "Vandenberghe-De Smet, Marie-Jo", "Sint-Martens-Latem", "BE68539007547034", "D", "0"},
        {"63", "Schröder-Weißenbäcker, W."_cp, "Mönchengladbach-Rheydt"_cp, "GB29NWBK60161331926819", "D", "3"},
        {"64", "Van de Velde-Vercammen, Jean", "Brugge", "DE89370400440532013000", "E", "0"},
    };
    std::vector<FieldValues> members, fees;
    std::size_t i = 0;
    for (const char* status : statuses) {
        // The debtors are used in turn, so the fifth status starts again with the first one. The
        // counter has already moved on when the code is made, hence the i - 1.
        const Debtor& d = debtors[i++ % std::size(debtors)];
        // Each new round adds 10, which keeps the codes apart: the first four items get 61 to 64
        // and the next four 71 to 74. The code is padded on the left to five places and is written
        // the same way in both tables, as the relation below looks members up by it.
        const std::string code = PADLEFT(std::to_string(std::stoi(d.code) + 10 * static_cast<int>((i - 1) / 4)), 5);
        members.push_back({{"INZCD", code}, {"NAAM", d.name}, {"ADRES", "Burgemeester Van Rijnstraat 123"},
                           {"POSTCD", "2381 AB"}, {"PLAATS", d.place}, {"LAND", "NL"}, {"BGNR", d.iban},
                           {"BIC", "ABNANL2A"}, {"INCMACHT", d.mandate}, {"INCAANTAL", d.collections},
                           {"INCDATUM", "20250301"}, {"MANDAAT", "MANDAAT-ONS-GENOEGEN-" + AllTrim(code)}});
        // The open amount is 1234.50 - 34.50 = 1200.00, while 987.65 is to be collected. The two
        // differ on purpose of the check: an amount printed in the wrong one of the columns Saldo
        // and Incasso is then noticed.
        fees.push_back({{"INZCD", code}, {"NAAM", "LID"}, {"BEDRAG1", "1234.50"}, {"TOTAAL", "1234.50"},
                        {"BETAALD", "34.50"}, {"INCSTATUS", status}, {"INCBEDRAG", "987.65"}});
    }
    show.fillTable(kInzArea, members);
    show.fillTable(kFinArea, fees);
    // The order matters from here on: the relation and the index can be set only on tables that
    // are open. Each step is asserted, and a failure leaves the rest undone.
    ASSERT_TRUE(GRBaOpenDbf(a));
    WorkArea& fin = a.db.area(kFinArea);
    // For each fee record the relation finds the member with the same INZCD, which gives the lists
    // the name, the place and the account.
    ASSERT_TRUE(fin.setRelation(kInzArea, [](const WorkArea& w) { return w.text("INZCD"); }, "FIN->INZCD").ok());
    ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok());
}

// The batch report of the one-off collection file of the selected items from the debit menu,
// its form as proposed; the file goes to a deep folder, whose name runs on below in the report.
// A new show gets the place the collection file needs, and keeps its empty address.
std::string batchReport(LayoutShow& show) {
    if (AllTrim(show.app().show.mm_cShowPlaats).empty()) show.app().show.mm_cShowPlaats = "Ede";
    // This is a reference to the folder in the settings of the app, so adding to it moves the
    // place where the collection file is written. The new folder must exist before the menu runs;
    // debitItems, called below, creates it again without harm.
    std::string& folder = show.app().folders.cMapIncasso;
    folder += "Secretariaat Pluimveevereniging De Eendracht/Tentoonstelling 2026/Incassobestanden SEPA/";
    std::filesystem::create_directories(folder);
    debitItems(show, {"S", "S", "S", "S", "S", "S", "S", "S"});
    // One text carries two menu choices, 2 and then 1; the "00" further down leaves the same two
    // menus again.
    show.con().type("21");
    show.con().keys({Key::PgDn});
    show.con().type("JJ");
    show.con().keys({Key::Enter, Key::Enter, Key::Enter});
    show.con().type("00");
    GRBac(show.app());
    // The report is found by the start of its name, as the rest is not fixed here. Without a match
    // the result is an empty path.
    for (const auto& f : std::filesystem::directory_iterator(show.tekst))
        if (f.path().filename().string().starts_with("T_INC Specificatie incasso bij")) return f.path().string();
    return {};
}

// The letters announcing a collection warn first of what the show lacks: a new show, whose
// secretary typed his postcode but not yet his place, answers the warning (Enter; nothing for
// the fixture show, which lacks nothing).
const char* letterWarning(LayoutShow& show) {
    // The call does more than choose a key: for a show without a place it also fills in the
    // postcode. It stands among the keys given to typed, and those are worked out before the
    // routine starts, so the postcode is there in time. The empty text returned for a complete
    // show types nothing.
    if (!AllTrim(show.app().show.mm_cShowPlaats).empty()) return "";
    show.app().show.mm_cShowPostcode = "6711AA";
    return "\n";
}

// The headings of the batch report alone; the other debit lists have columns that differ and spell
// out their own.
const std::vector<std::string> kDebitHeadings = {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging",
                                                 "Datum"};

// The rows share the debtors of debitItems and differ in the statuses they ask for. The batch
// report expects the account of the fourth debtor in groups of four, while the extra specification
// expects that of the third without spaces, so each placement also fixes how the number is
// written.
const DocumentRow kDebitDocuments[] = {
    {.name = "Controlelijst incasso",
     .make = [](LayoutShow& s) {
         // Five items go once round the four debtors and start again, so the list has two members
         // with the same name and different codes.
         debitItems(s, {"S", "S", "S", "S", "S"});
         return typed(s, {"1", "3", "PgDn", "J", "\n", "\n", "0", "0"}, GRBac, "INC controlelijst incasso");
     },
     .headings = {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Machtiging"},
     // The creditor's data and the totals below the items run under the columns.
     .checks = kListChecks & ~kUnderHeadings,
     .accountHolderLines = {"Opdrachtgever: Kleindierenshow De Kooi 2026 te Zoëterwoude-Rijndijk"}},
    {.name = "Batchverslag incasso",
     .make = batchReport,
     .headings = kDebitHeadings,
     .placements = {{"DE89 3704 0044 0532 0130 00", "Bank"}}},  // every IBAN whole
    {.name = "Extra specificatie incasso-posten",
     .make = [](LayoutShow& s) {
         // Three other statuses come twice besides one S. The third item belongs to the debtor
         // with the British account, which is the number looked for under Bank.
         debitItems(s, {"Ve", "V1", "Vd", "Ve", "V1", "Vd", "S"});
         return typed(s, {"2", "5", "1", "J", "\n", "J", "\n", "J", "\n", "J", "\n", "J", "\n", "\n", "\n", "0", "0", "0"},
                      GRBac, "INC Incasso specificatie");
     },
     .headings = {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging/Mandaat", "Datum"},
     .placements = {{"987.65", "Incasso"}, {"1200.00", "Saldo"}, {"GB29NWBK60161331926819", "Bank"}}},
    {.name = "Restant niet-geincasseerd",
     .make = [](LayoutShow& s) {
         // Two of the six items have a status other than S, so the list is made from a mixture and
         // not from one kind.
         debitItems(s, {"S", "Ve", "S", "S", "V1", "S"});
         return typed(s, {"2", "4", "J", "\n", "J", "\n", "\n", "0", "0"}, GRBac, "INC Overzicht restant");
     },
     .headings = {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging", "Datum", "Mandaat"},
     // A long mandate reference goes on under its own column.
     .checks = kListChecks & ~kNoWrap,
     .placements = {{"987.65", "Incasso"}, {"1200.00", "Saldo"}}},
    {.name = "Brief aankondiging incasso",
     .make = [](LayoutShow& s) {
         // A long name with initials and a prefix, to see that the signature of the letter still
         // fits.
         s.app().show.mm_cShowSecretaris = "Wijngaarden-Bakker, K.J.M. van";
         debitItems(s, {"Ve", "V1", "Vd", "S"});
         // The answer to the warning comes after the three menu choices and before the form is
         // accepted; at another place it would close a field instead.
         return typed(s, {"2", "5", "2", letterWarning(s), "PgDn", "J", "\n", "\n", "0", "0", "0"}, GRBac, "INC Brief aankondiging incasso");
     },
     .checks = kLetterChecks},
    {.name = "Brief aankondiging incasso voor het bestand",
     .make = [](LayoutShow& s) {
         s.app().show.mm_cShowSecretaris = "Wijngaarden-Bakker, K.J.M. van";
         debitItems(s, {"S", "S", "S", "S", "S", "S"});
         // The same letter is reached here through 1 and 4, two menus deep, so two zeros leave it,
         // against three for the route through 2, 5 and 2.
         return typed(s, {"1", "4", letterWarning(s), "PgDn", "J", "\n", "\n", "0", "0"}, GRBac, "INC Brief aankondiging incasso");
     },
     .checks = kLetterChecks},
};

TEST(DebitDocuments, ReadRightAsPrinted) { checkDocumentRows(kDebitDocuments); }
// With a new show the batch report fills in a place itself, and the letters answer their warning
// through letterWarning.
TEST(DebitDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kDebitDocuments, ShowKind::asItComes); }
// The control list's creditor is the holder of the account, named as typed.
TEST(DebitDocuments, NameTheShowWithItsYearAfterTheYearEnd) {
    checkDocumentRows(rowsNamed(kDebitDocuments, {"Controlelijst incasso", "Brief aankondiging incasso"}),
                      ShowKind::afterTheYearEnd);
}

// The code lists go through codeList, where the last argument says how the animal group is
// answered: "01" for breeds and colours, an empty text for the classes, and nothing for tables
// without that question. The member lists are reached through the menu of Vp and the keys for it.
const DocumentRow kCodeAndMemberDocuments[] = {
    {.name = "Keurmeesters codelijst",
     .make = [](LayoutShow& s) { return codeList(s, kKeurmArea, "C", "Keurmeesters"); },
     .headings = {"Code", "Naam", "Adres", "Postcode", "Woonplaats"},
     .placements = {{"41236", "Postcode"}, {"2381 AB", "Postcode"}}},
    {.name = "Keurmeesters telefoon/maillijst",
     .make = [](LayoutShow& s) { return codeList(s, kKeurmArea, "T", "Keurmeesters"); },
     .headings = {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Telefoon", "Mobiel"},
     .placements = {{"41236", "Postcode"}, {"071-5801234", "Telefoon"}}},
    {.name = "Keurmeesters bevoegdheden",
     .make = [](LayoutShow& s) { return codeList(s, kKeurmArea, "B", "Keurmeesters"); },
     .headings = {"Code", "Naam", "Telefoon", "Mobiel"}},
    {.name = "Verenigingen codelijst",
     .make = [](LayoutShow& s) { return codeList(s, kSpcArea, "C", "Verenigingen"); },
     .headings = {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Secretaris"},
     .placements = {{"Barneveld", "Woonplaats"}}},
    {.name = "Verenigingen telefoon/maillijst",
     .make = [](LayoutShow& s) { return codeList(s, kSpcArea, "T", "Verenigingen"); },
     .headings = {"Code", "Naam", "Secretaris", "Telefoon", "Mobiel", "E-mail"}},
    {.name = "Medewerkers codelijst",
     .make = [](LayoutShow& s) { return codeList(s, kMeewArea, "C", "Medewerkers"); },
     .headings = {"Code", "Naam", "Adres", "Postcode", "Woonplaats"}},
    {.name = "Rassen overzicht",
     .make = [](LayoutShow& s) { return codeList(s, kRasArea, "C", "Rassen", "01"); },
     .headings = {"Code", "Ras", "Kooimaat"}},
    {.name = "Kleuren overzicht", .make = [](LayoutShow& s) { return codeList(s, kKleurArea, "C", "Kleuren", "01"); }},
    {.name = "Showgroepen overzicht",
     .make = [](LayoutShow& s) { return codeList(s, kSubshowArea, "C", "Showgroepen"); },
     .headings = {"Code", "Afkorting", "Showgroep"}},
    {.name = "Landen overzicht",
     .make = [](LayoutShow& s) { return codeList(s, kLandArea, "C", "Landen"); },
     .headings = {"Afkorting", "Land", "Taal"},
     .placements = {{"Duitsland", "Land"}, {"NL", "Afkorting"}}},
    {.name = "Klassen overzicht",
     .make = [](LayoutShow& s) { return codeList(s, kKlasArea, "C", "Klassen", ""); },
     .headings = {"Code", "Klasse", "Afk.", "Volgnr.", "Koppel"}},
    {.name = "Ledenlijst in kolommen",
     .make = [](LayoutShow& s) {
         // PgDn accepts the form as proposed, J confirms it, the two Enters pass the file name and
         // the message, and the zeros leave the two menus.
         return typed(s, {"4", "2", "PgDn", "J", "\n", "\n", "0", "0"}, Vp, "VP ledenlijst in kolommen");
     },
     .checks = kLetterChecks | kNoWrap},
    {.name = "Contributiekaarten",
     .make = [](LayoutShow& s) {
         return typed(s, {"4", "5", "\n", "PgDn", "J", "\n", "\n", "0", "0"}, Vp, "VP Lidmaatschapskaart");
     },
     .checks = kCardChecks | kNoWrap,
     .cards = {.first = "LIDMAATSCHAPSKAART"}},
    {.name = "Controlelijst groepscodes",
     .make = [](LayoutShow& s) {
         // The routine is called directly and not from a menu, so the keys hold just its own
         // questions and no zeros to leave by.
         s.con().keys({Key::Enter, 'J', Key::Enter, Key::Enter});
         OhUpdateLijst(s.app());
         return s.document("Stamgegevens controlelijst rassen met foute groepcode");
     },
     .headings = {"Rascode", "Ras", "Groep puntenkaart"}},
    {.name = "Selectie verwijderen",
     .make = [](LayoutShow& s) { return selectionList(s, 3, "verwijderen"); },
     .headings = {"Verwijderen", "Code", "Naam", "Adres", "Postcode", "Woonplaats", "Inzender 2026", "2025", "2024",
                  "2023", "2022", "2021", "VP"},
     .placements = {{"12345", "Code"}, {"41236", "Postcode"}}},
    {.name = "Adressenlijst",
     .make = [](LayoutShow& s) {
         return typed(s, {"4", "1", "\n", "\n", "\n", "J", "\n", "\n", "\n", "\n", "J", "\n", "PgDn", "J", "\n", "\n",
                          "0", "0"},
                      Vp, "VP Adressenlijst normaal");
     },
     .headings = {"Nr", "Naam", "Adres en woonplaats", "Telefoon", "Mobiel", "Jeugd", "AVG"}},
    {.name = "Adressenlijst uitgebreid",
     .make = [](LayoutShow& s) {
         // This form is answered field by field, because its layout depends on the choices. The
         // headings below belong to exactly these answers, so changing a J or an N may change the
         // columns expected.
         return typed(s, {"4", "3", "N", "\n", "\n", "\n", "J", "\n", "N", "\n", "N", "\n", "J", "\n", "J", "\n", "N",
                          "\n", "N", "\n", "J", "\n", "\n", "0", "0"},
                      Vp, "VP Adressenlijst uitgebreid");
     },
     .headings = {"Nr", "Naam", "Adres en woonplaats", "VP", "2026", "2025", "2024", "2023", "2022", "2021"}},
    {.name = "Lijst datum lid en geboortedatum",
     .make = [](LayoutShow& s) {
         return typed(s, {"4", "4", "PgDn", "J", "\n", "\n", "0", "0"}, Vp, "VP Lijst met datum lid en geboortedatum");
     },
     .headings = {"Code", "Naam", "Woonplaats", "Lid sinds", "Jaren", "Geboren", "Leeftijd"}},
};

TEST(CodeAndMemberDocuments, ReadRightAsPrinted) { checkDocumentRows(kCodeAndMemberDocuments); }
TEST(CodeAndMemberDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kCodeAndMemberDocuments, ShowKind::asItComes); }
TEST(CodeAndMemberDocuments, NameTheShowWithItsYearAfterTheYearEnd) {
    // Three rows stand for the rest: a code list, the membership cards and the list of group codes
    // are each made by another routine.
    checkDocumentRows(rowsNamed(kCodeAndMemberDocuments, {"Keurmeesters codelijst", "Contributiekaarten", "Controlelijst groepscodes"}),
                      ShowKind::afterTheYearEnd);
}

}  // namespace
}  // namespace zandor::layouttest
