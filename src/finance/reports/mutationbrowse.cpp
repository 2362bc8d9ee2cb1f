// "Bladeren grootboekmutaties" (GRBda): the posted mutations on screen, read-only, in one of
// four orders (account, date, daybook and booking number, exhibitor). A search window before
// the browse, and again after Esc in it, puts the browse on a start line; F10 switches between
// the full-width column sets and the narrow list with the detail panes of the line.
#include "finance/bookings/bookings.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/screenkit/searchquestion.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The place of an entry is its meaning: GRBda hands the chosen number 1 to 4 to schemaOrderChoice,
// so these arrays must keep the sequence of MUT's orders in the schema. The loop bound of 4 goes
// with the length of all three arrays.
Menu mutationOrderMenu() {
    Menu menu;
    const char* shown[] = {"grootboekrekening", "datum", "dagboek en boekingstuknnummer", "inzenderscode"};
    const char* help[] = {"rekeningnummer", "boekingsdatum", "dagboek en boekingstuknummer", "code van de inzender"};
    // Counted from 1, position 17 is the first letter after "In volgorde van ". The daybook entry
    // uses 20, the b of "dagboek", because the d is already that of "datum".
    const int letter[] = {17, 17, 20, 17};
    for (int i = 0; i < 4; ++i)
        menu.add(std::string("In volgorde van ") + shown[i], std::string("Bladeren boekingen in volgorde van ") + help[i],
                 {}, letter[i], std::to_string(i + 1));
    // Has to stay the last entry: GRBda leaves when the choice equals menu.size(), as well as on
    // 0.
    menu.add("Einde", "Terug naar vorig menu", {}, 1, "0");
    return menu;
}

// Booking number, date, account and description: the start of the column sets.
std::string mutationFront(const WorkArea& m, int descriptionWidth = 0) {
    // A width of 0 keeps the description at its full field width. Set 3 asks for 15 to make room
    // for a second amount, and its heading has ten spaces fewer before "Bedrag" to match.
    const std::string description = descriptionWidth > 0 ? PADRIGHT(m.text("OMSCHR"), descriptionWidth) : m.text("OMSCHR");
    return m.text("STUKNR") + " " + DTOC(m.date("DATUM")) + " " + m.text("REKNR") + " " + description;
}

// One line of column set 1 to 5, padded to the 80 columns of the screen. Any other number falls to
// the default, the account's name, which is how set 1 is made. A change of width here needs the
// same change in mutationColumnHeading.
std::string mutationColumnSet(App& app, const WorkArea& m, int set) {
    const std::string amount = ESTR(m.money("BEDRAG"), 14, 2);
    switch (set) {
        case 2:
            return PADRIGHT(mutationFront(m) + amount + " " + JUSTLEFT(m.text("INZCD")) +
                                ledgerreports::exhibitorName(app, m),
                            80);
        case 3:
            return PADRIGHT(mutationFront(m, 15) + amount + ESTR(m.money("BTWBEDRAG"), 14, 2) + " " + m.text("BTWCD") +
                                " " + BTWCODETEKST(app, m.text("BTWCD")),
                            80);
        case 4: {
            const std::string journaal = m.text("JOURNAAL");
            // The first character of the daybook becomes an index: "4" gives 4. An empty, blank or
            // non-digit daybook gives -1, and the name is then left out instead of indexing the
            // array with it.
            const int d = !journaal.empty() && IsDigit(journaal[0]) ? journaal[0] - '0' : -1;
            return PADRIGHT(mutationFront(m) + amount + " " +
                                (d >= 0 ? app.show.aJournaalNaam[static_cast<std::size_t>(d)] : std::string()),
                            80);
        }
        case 5:
            return PADRIGHT(mutationFront(m) + amount + " " + m.text("JOURNAAL") + " " + FINJOURNAAL(app, m.text("JOURNAAL")) +
                                "  " + m.text("VERWNR"),
                            80);
        default: return PADRIGHT(mutationFront(m) + amount + " " + ledgerreports::accountName(app, m), 80);
    }
}

// The set numbers must stay in step with those of mutationColumnSet, since layoutType1 pairs the
// two by the same number.
std::string mutationColumnHeading(int set) {
    const std::string start = "Stuknr Datum Reknr Omschrijving";
    switch (set) {
        case 2: return PADRIGHT(start + Space(20) + "Bedrag Inzender", 80);
        case 3: return PADRIGHT(start + Space(10) + "Bedrag     Btwbedrag Btwinfo", 80);
        case 4: return PADRIGHT(start + Space(20) + "Bedrag Dagboek", 80);
        case 5: return PADRIGHT(start + Space(20) + "Bedrag Dagboek Verwerkingsnr", 80);
        default: return PADRIGHT(start + Space(20) + "Bedrag Grootboekrekening", 80);
    }
}

// The search window of the browse, by MUT's order; false on Esc. Puts MUT on the line sought,
// or on the line before the place where it would stand.
bool GRBdaZoekGet(App& app, Browser& browser) {
    WorkArea& mut = app.db.area(kMutArea);
    // What is asked, by MUT's order.
    enum class Asked { account, date, daybook, exhibitor };
    // Account is the fallback when none of the other three orders is active.
    const Asked order = mut.inOrder(kMutByDate)        ? Asked::date
                        : mut.inOrder(kMutByDaybook)   ? Asked::daybook
                        : mut.inOrder(kMutByExhibitor) ? Asked::exhibitor
                                                       : Asked::account;
    // Past either end of the table there is no line to take defaults from. The fields then start
    // as blanks of the same width, so the input keeps its size.
    const bool onLine = !mut.eof() && !mut.bof();
    const auto current = [&](const char* field) { return onLine ? mut.text(field) : Space(mut.text(field).size()); };
    // The daybook order asks for two values, so its window ends on row 14 instead of 13.
    const int rows = order == Asked::daybook ? 2 : 1;
    statusLine(app, Session::cTekstAfbreken);
    SearchWindow window(app, 10, 12, 12 + rows, 68, order == Asked::date ? "" : "F4/F6=Zoeken");
    Form form(app.con);
    Field* first = nullptr;
    Field* second = nullptr;
    switch (order) {
        case Asked::date: first = &searchQuestion(app, form, 0, "Datum", BOM(app.clock.today()), "@D"); break;
        case Asked::daybook:
            first = &searchQuestion(app, form, 0, "Dagboek", PADRIGHT(current("JOURNAAL"), 1), "@K 9");
            second = &searchQuestion(app, form, 1, "Boekingstuknummer", PADRIGHT(current("STUKNR"), 3), "@K 999");
            // The lambda copies the pointer, so `first` has to be assigned before this point. The
            // field changes only when the look-up succeeds; otherwise what was typed stays.
            form.onSearch(1, [&app, first](SearchBy) {
                std::string target = first->trimmed();
                if (ZOEKOPINARRAY(app, "aJournaalNaam", "", "", target)) first->value() = PADRIGHT(target, 1);
            });
            break;
        case Asked::exhibitor:
            first = &searchQuestion(app, form, 0, "Inzender", PADRIGHT(current("INZCD"), 5), "@K 99999");
            form.onSearch(1, [&app, first](SearchBy pick) {
                std::string target = first->text();
                // The code found is right-aligned in five places, the form in which
                // exhibitorSeekKey searches: "12" becomes three blanks and "12".
                if (ZOEKOPINDBF(app, kInzArea, "", pick, target)) first->value() = PADLEFT(AllTrim(target), 5);
            });
            break;
        case Asked::account:
            first = &searchQuestion(app, form, 0, "Rekeningnummer", PADRIGHT(current("REKNR"), 4), "@K 9999");
            form.onSearch(1, [&app, first](SearchBy pick) {
                std::string target = first->text();
                if (ZOEKOPINDBF(app, kRekArea, "", pick, target)) first->value() = target;
            });
            break;
    }
    const bool read = readSearchWindow(app, window, form);
    // Esc leaves before any key is built, so no seek is done on MUT.
    if (!read) return false;

    std::string key;
    // Only the daybook order fills this text; the other orders pass it on as it is.
    std::string notFound;
    switch (order) {
        case Asked::date: key = DTOS(std::get<Date>(first->value())); break;
        case Asked::daybook:
            key = ledgerreports::daybookSeekKey(first->text(), second->text());
            notFound = "Boekingstuknummer " + AllTrim(second->text()) + " van dagboek " + AllTrim(first->text()) +
                       " is niet gevonden.";
            browser.nBrowseVeldNummer = 4;
            break;
        case Asked::exhibitor:
            key = ledgerreports::exhibitorSeekKey(first->text());
            browser.nBrowseVeldNummer = 1;
            break;
        case Asked::account: key = ledgerreports::accountSeekKey(first->text()); break;
    }
    // The key must have the layout of the order that is active now, which is why it was built from
    // the same `order` as the questions.
    seekOrOneBefore(app, mut, key, notFound);
    return true;
}

// Runs one browse over MUT in the order GRBda has set. The callbacks hold references to the local
// browser, so they are valid only while this function runs; run() at the end is where they are
// used.
void GRBdaBrowse(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    reportReadFailure(app, mut.goTop());
    Browser browser(app.con, mut);
    browser.enterMovesDown = true;
    setUpBrowser(app, browser, "Grootboek");
    browser.detailBoxes = {{"Dagboek", 4},  {"Grootboekrekening", 6}, {"Boeking", 10},
                           {"Btwinfo", 12}, {"Inzender", 17},         {"Mutatie-dd", 19}};
    browser.cBrowseScreen2 = [&app, &browser] { GRBbbScreen2(app, browser); };
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = 1;
    // The narrow list: one column of 39 characters, with the amount shown without decimals. Its
    // headings are cleared, because those of the five full-width sets would otherwise remain after
    // a switch.
    browser.layoutType2 = [&browser] {
        browser.aVeld = {[](const WorkArea& m) {
            return PADRIGHT(DTOC(m.date("DATUM")) + " " + m.text("REKNR") + ESTR(m.money("BEDRAG"), 10, 0) + " " +
                                m.text("OMSCHR"),
                            39);
        }};
        browser.aVeldNaam.clear();
    };
    // Both lists are emptied first, since a layout can be set up again after F10 and the sets
    // would otherwise pile up. Fields and headings are added in pairs and must stay equally long.
    browser.layoutType1 = [&app, &browser] {
        browser.aVeld.clear();
        browser.aVeldNaam.clear();
        for (int set = 1; set <= 5; ++set) {
            // `set` is captured by value: the lambda is called long after the loop has ended.
            browser.aVeld.push_back([&app, set](const WorkArea& m) { return mutationColumnSet(app, m, set); });
            browser.aVeldNaam.push_back(mutationColumnHeading(set));
        }
    };
    // The switch test comes first, so that F10 does not open the search window. Otherwise the
    // result is that of the window, false on Esc.
    browser.search = [&app, &browser] {
        if (screenTypeJustSwitched(browser)) return true;  // F10: the same line, the other type
        return GRBdaZoekGet(app, browser);
    };
    browser.paintHints = [&app, &browser] {
        // The hint names the type F10 goes to, not the current one: in type 2 it shows (1).
        statusLine(app, Session::cTekstAfbreken + "/zoeken  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, Space(80));
    };
    reportReadFailure(app, browser.run());
}

}  // namespace

// Shows the order menu again after each browse, until "Einde", 0 or a close request. MUT has to be
// open already, and is left in its account order on every way out.
void GRBda(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    const Menu menu = mutationOrderMenu();
    // Lives outside the loop, so the menu comes back with the last choice still in it.
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren", "Grootboek", true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Bladeren", "Grootboek", true);
        // When the order cannot be set, the failure is told and the menu ends, so no browse runs
        // in an order other than the one chosen.
        if (const Status st = mut.setOrder(schemaOrderChoice(kMutArea, choice)); !st.ok()) {
            reportReadFailure(app, st);
            break;
        }
        GRBdaBrowse(app);
        // Back to the account order before the menu shows again, so the chosen order lasts for one
        // browse only.
        mut.useOrder(kMutByAccount);
    }
    // Needed besides the reset in the loop: the breaks, among them the one after a failed
    // setOrder, skip that one.
    mut.useOrder(kMutByAccount);
}

}  // namespace zandor
