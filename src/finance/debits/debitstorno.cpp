// "Stornoposten corrigeren": in a browse of the processed debit items the user marks the items
// the bank returned with N ("XX", the status before kept in `oldincsta`) and takes a mark back
// with J. Leaving the screen and answering Ja makes the marks final: each marked item leaves the
// run with amount 0, its fee staying open for a later run; Nee puts the items back as processed.
// Marks left by a visit that did not end so are put back at the next entry.
//
// The marks live in the shared fee table, so one workstation at a time works here. The entry's
// clean-up, making the marks final and putting them back are journaled runs over the fee
// records: each finishes or leaves nothing. Every status change is stamped.
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The one workstation marking returned debits: it holds the file "Storno.lck" of the show's
// folder exclusively while it is in the screen.
class StornoTurn {
public:
    explicit StornoTurn(App& app) : app_(app), handle_(NETFOPEN(app, app.folders.cMapDataShow + "Storno.lck", true)) {}
    ~StornoTurn() { FCLOSE(app_, handle_); }
    StornoTurn(const StornoTurn&) = delete;
    StornoTurn& operator=(const StornoTurn&) = delete;
    bool held() const { return handle_ >= 0; }

private:
    App& app_;
    int handle_;
};

bool marked(const WorkArea& fin) { return debitStatusOf(fin.text("INCSTATUS")) == DebitStatus::Returned; }

// `operation` on the current fee record when it applies to the item's status, stamped; `changed`
// tells whether it did.
Status applyToItem(App& app, WorkArea& fin, DebitOperation operation, bool& changed) {
    changed = debitTransition(operation, fin.text("INCSTATUS")).has_value();
    if (!changed) return {};
    Status st = writeDebitItem(fin, operation);
    if (st.ok()) st = stampRecord(app, fin);
    return st;
}

// A journaled run over every fee record, under the lock of the fee table. The steps of the
// screen go whole: none can be broken off, as the marks of a final step broken off would be put
// back at the next entry, and the user's marks lost.
bool overAllItems(App& app, const std::string& title, const std::string& notStored,
                  const std::function<Status(WorkArea&)>& each) {
    app.db.area(kFinArea).clearFilter();
    const MemberRun run{.title = title,
                        .work = Lower(title),
                        .notStored = notStored,
                        .walked = kFinArea,
                        .order = kFinByExhibitor,
                        .tables = {kFinArea},
                        .changed = kFinArea};
    return runOverMembers(app, run, each) == MemberRunEnd::ended;
}

// Marks an earlier visit left are put back, and every saved status is emptied.
bool putBackLeftMarks(App& app) {
    return overAllItems(app, "Storneringen herstellen", "de stornomarkeringen zijn niet hersteld", [&app](WorkArea& fin) {
        bool changed = false;
        Status st = applyToItem(app, fin, DebitOperation::StornoRestore, changed);
        if (st.ok() && !Empty(fin.text("OLDINCSTA"))) {
            st = fin.putText("OLDINCSTA", "");
            if (st.ok() && !changed) st = stampRecord(app, fin);
        }
        return st;
    });
}

// Leaving with Nee: every marked item processed again.
void undoMarks(App& app) {
    overAllItems(app, "Storneringen terugzetten", "de stornomarkeringen zijn niet teruggezet", [&app](WorkArea& fin) {
        bool changed = false;
        return applyToItem(app, fin, DebitOperation::StornoRestore, changed);
    });
}

// Leaving with Ja: every marked item leaves the run; the number and total are told.
void makeMarksFinal(App& app) {
    int count = 0;
    Money total;
    const bool done = overAllItems(app, "Storneringen verwerken", "de storneringen zijn niet verwerkt", [&](WorkArea& fin) {
        const Money amount = fin.money("INCBEDRAG");
        bool changed = false;
        const Status st = applyToItem(app, fin, DebitOperation::StornoFinal, changed);
        if (st.ok() && changed) {
            ++count;
            total += amount;
        }
        return st;
    });
    if (!done) {
        MEDEDELING(app, Comes::sometimes, "De correcties zijn NIET definitief gemaakt. Ga opnieuw het bladerscherm in.",
                   "Attentie");  // a fault
        return;
    }
    if (count > 0 || total > Money())
        MEDEDELING(app, Comes::sometimes,
                   "Aantal verwerkte storno's: " + std::to_string(count) + Session::cLineFeed +
                       "Totaal bedrag             : " + total.toString(2),
                   "Gecorrigeerd");  // only when some were corrected
}

// "Verwerkt " or "STORNO-- " (or the short "Verw " and "STOR "), the code and the whole name.
std::string stornoFront(const WorkArea& fin, bool shortWord) {
    const char* word = marked(fin) ? (shortWord ? "STOR " : "STORNO-- ") : (shortWord ? "Verw " : "Verwerkt ");
    return word + JUSTLEFT(fin.text("INZCD")) + " " + memberOf(fin).text("NAAM");
}

std::string debitKindText(const WorkArea& fin) {
    switch (debitStatusOf(fin.text("INCSTATUS"))) {
        case DebitStatus::OneOff: return "Eenmalig";
        case DebitStatus::First: return "1e keer";
        case DebitStatus::Recurring: return "Doorlopend";
        default: return {};
    }
}

void stornoLayoutType1(Browser& browser) {
    const auto line = [](bool shortWord, std::string (*rest)(const WorkArea&)) {
        return [shortWord, rest](const WorkArea& fin) { return PADRIGHT(stornoFront(fin, shortWord) + rest(fin), 80); };
    };
    browser.aVeld = {
        line(false, [](const WorkArea& fin) {
            return ESTR(fin.money("INCBEDRAG"), 10, 2) + " " + PADRIGHT(debitKindText(fin), 8) + " " +
                   Transform(memberOf(fin).text("BGNR"), "@R XXXX XXXX XXXX XXXX XX");
        }),
        [](const WorkArea& fin) { return GRBacabRegelInBrowse(fin, 14); },
        line(false, [](const WorkArea& fin) {
            const WorkArea& inz = memberOf(fin);
            return " " + inz.text("ADRES") + " " + inz.text("PLAATS") + inz.text("LAND");
        }),
        line(true, [](const WorkArea& fin) {
            const WorkArea& inz = memberOf(fin);
            return " " + inz.text("POSTCD") + " " + inz.text("PLAATS") + " " + inz.text("TELEFOON");
        }),
        line(false, [](const WorkArea& fin) { return " " + memberOf(fin).text("AANTEK"); }),
    };
    browser.aVeldNaam = {
        "Verwerkt Code  Naam" + Space(20) + "Incasso Machtiging Banknummer",
        "Verwerkt Code Naam" + Space(12) + "Machtiging Datum Banknummer" + Space(13) + "BIC",
        "Verwerkt Code  Naam" + Space(20) + "Adres" + Space(16) + "Plaats en land",
        "Verwerkt Code Naam" + Space(17) + "Postcode en plaats" + Space(14) + "Telefoon",
        "Verwerkt Code  Naam" + Space(20) + "Notitie",
    };
}

// The J/N key on the highlighted item, under its record lock: N marks a processed item as
// returned, J takes the mark back. The highlight then moves to the next item.
void GRBacgSel(App& app, Browser& browser) {
    const int key = app.con.keyboard().lastKey();
    WorkArea& fin = browser.area();
    const std::string what = "De stornering van " + AllTrim(fin.text("INZCD"));
    const bool mark = key == 'N' || key == 'n';
    if (mark || key == 'J' || key == 'j') {
        if (const Status locked = fin.lockRecord(fin.recNo(), 3); !locked.ok()) {
            reportNotStored(app, fin, what, locked);
        } else {
            const DebitOperation operation = mark ? DebitOperation::StornoMark : DebitOperation::StornoUnmark;
            if (debitTransition(operation, fin.text("INCSTATUS"))) {
                stampAndCommit(app, fin, writeDebitItem(fin, operation), what);  // a failure is told
            } else if (const Status released = fin.unlock(); !released.ok()) {
                reportReadFailure(app, released);
            }
        }
    }
    app.con.keyboard().clearStuffed();
    app.con.keyboard().stuff(Key::Down);
    browser.nRet = 2;
}

void GRBacgBrowse(App& app, Browser& browser) {
    WorkArea& fin = browser.area();
    fin.setFilter({"AllTrim(incstatus) $ \"Ve|Vd|V1|XX\"", [](const WorkArea& a) {
                       const DebitStatus s = debitStatusOf(a.text("INCSTATUS"));
                       return isProcessed(s) || s == DebitStatus::Returned;
                   }});
    reportReadFailure(app, fin.goTop());
    browser.cBrowseProcedure = {};
    browser.enterMovesDown = true;
    browser.cBrowseJaNee = [&app, &browser] { GRBacgSel(app, browser); };
    browser.cBrowseWijzig = {};
    browser.cBrowseInsert = {};
    browser.cBrowseDelete = {};
    browser.lBrowseChange = true;
    debitBrowseFrame(app, browser);
    browser.layoutType1 = [&browser] { stornoLayoutType1(browser); };
    browser.layoutType2 = [&browser] {
        browser.aVeld = {[](const WorkArea& a) { return PADRIGHT(stornoFront(a, false), 39); }};
    };
    browser.search = [&app, &browser] { return memberBrowseSearch(app, browser); };
    browser.paintHints = [&app, &browser] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken" + Space(43) + "F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, "J=Verwerkt  N=Niet verwerkt (storno)");
    };
    reportReadFailure(app, browser.run());
}

void explainStorno(App& app) {
    BEELDSCHERM(app, "Storneringen", "Incasso");
    Screen& screen = app.con.screen();
    screen.say(7, 3, "U kunt hier de storneringen (teruggeboekte incasso's) verwerken.");
    screen.say(8, 3, "Op het moment dat u het bladerscherm verlaat en weer in het vorig menu");
    screen.say(9, 3, "terugkomt, worden de correcties DEFINITIEF verwerkt.");
    screen.say(11, 3, "Het hier verwerken van de storneringen zorgt ervoor dat het incasso-");
    screen.say(12, 3, "bedrag open blijft staan voor een volgende incassorun en niet wordt");
    screen.say(13, 3, "doorgeboekt naar de financiële administratie. U begint dan van voor"_cp);
    screen.say(14, 3, "af aan met het automatisch/handmatig selecteren van de incasso's en");
    screen.say(15, 3, "eventueel aanpassen van het te incasseren bedrag.");
}

// The order menu and the browses; true when the user left through the menu (Einde or Esc).
bool browseInChosenOrder(App& app, WorkArea& fin) {
    Browser browser(app.con, fin);
    browser.nBrowseVeldNummer = 1;
    openInChosenScreenType(app, browser);
    const Menu menu = debitOrderMenu("lid");
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Storneringen", "Incasso", true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) return true;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Stornering", "Incasso");
        if (const Status st = fin.setOrder(schemaOrderChoice(kFinArea, choice)); !st.ok()) {
            reportReadFailure(app, st);
            return true;
        }
        GRBacgBrowse(app, browser);
        fin.useOrder(kFinByExhibitor);
    }
    return false;
}

}  // namespace

void GRBacg(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    StornoTurn turn(app);
    if (!turn.held()) {
        MEDEDELING(app, Comes::sometimes,
                   "De stornoposten worden op een ander werkstation gecorrigeerd." + Session::cLineFeed +
                       "Probeer het later opnieuw.",
                   "Attentie");  // a clash
        return;
    }
    Status st = fin.setOrder(kFinByExhibitor);
    if (st.ok()) st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
    if (!st.ok()) return reportReadFailure(app, st);
    const auto leave = [&app, &fin] {
        fin.clearFilter();
        fin.useOrder(kFinByExhibitor);
        fin.clearRelations();
    };
    if (!putBackLeftMarks(app)) return leave();
    explainStorno(app);
    // Follows the menu choice.
    if (!MEDEDELINGMETESC(app, Comes::everyTime, Session::cTekstDrukToetsOk)) return leave();
    const bool left = browseInChosenOrder(app, fin);
    fin.clearFilter();
    // Its Ja makes the marked items leave the run for good, their amounts gone.
    if (left && ANTWOORDJANEE(app, Comes::lastChance, "Geselecteerde posten storneren", 1)) makeMarksFinal(app);
    else if (!closeRequested(app)) undoMarks(app);  // else the next entry puts them back
    leave();
}

}  // namespace zandor
