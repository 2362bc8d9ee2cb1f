// The browser of awarded prizes (EPcb, EPcbBrowse): a menu of nine views of the show's prizes
// (EPI), each browsed in two screen types: a full-width list in eight line layouts, or a narrow
// list beside a detail pane. From the menu Enter changes a prize's cage and Del deletes it; as
// the F2 look-up of an entry form it changes nothing.
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

// Shows the prizes of the shared EPI work area in a browser whose rows, order and actions depend
// on the view chosen from a menu. One AwardedBrowse object drives it: run() loops over the menu,
// browseView() puts the order and filter on EPI, and setHooks() and the two layout methods give
// the browser its callbacks. Names of judges, exhibitors, breeds and colours are read from the row
// on which their own areas stand, without a seek here, so the relations from EPI must be in place
// first. EPI is handed back unfiltered and in judge order, because the award form walks the same
// area.
void relateShowPrizes(App& app) {
    EPRelatie(app, 2);
    if (const Status st = app.db.area(kEpiArea).setOrder(kEpiByCode); !st.ok()) reportReadFailure(app, st);
}

namespace {

// Looks for "NT" anywhere in KOOI, and in capitals only; the award form stores the mark as "NT".
bool holdsNT(const WorkArea& a) { return a.text("KOOI").find("NT") != std::string::npos; }
// Blanks alone count as no cage. A prize marked "NT" is therefore not without a cage, and the
// filters below have to test for both.
bool withoutCage(const WorkArea& a) { return AllTrim(a.text("KOOI")).empty(); }
bool fieldYes(const WorkArea& a, const char* field) { return a.text(field) == Session::ja; }

// The views of the menu: text, hot letter, help, order and the rows shown.
struct View {
    const char* text;
    int letter;
    const char* help;
    OrderName order;
    // Empty braces leave the predicate unset, and browseView() then skips its filter step.
    Filter filter;
};

// The place in this table matters: browseView() takes the row at the menu number minus one, and
// layoutType1() treats the first four rows as the unfiltered views. Each filter gives its rule
// twice, as text and as predicate, so change both together. A prize with KOOI "NT" shows in views
// 7 and 8 even when TOEKEN is nee, and not in view 9. A prize with a cage but without UITKEREN =
// ja shows in none of these three.
const View kViews[] = {
    {"Code ereprijzen - alle ereprijzen", 1, "Alles bladeren in volgorde van code ereprijzen", kEpiByCode, {}},
    {"Keurmeester     - alle ereprijzen", 1, "Alles bladeren in volgorde van keurmeester", kEpiByJudge, {}},
    {"Inzender        - alle ereprijzen", 1, "Alles bladeren in volgorde van inzender", kEpiByExhibitor, {}},
    {"Kooinummer      - alle ereprijzen", 2, "Alles bladeren in volgorde van kooinummer", kEpiByCage, {}},
    {"Code ereprijzen - alleen toe te kennen ereprijzen", 3,
     "Niet-toegekende prijzen bladeren op volgorde van code ereprijzen", kEpiByCode,
     {"toeken = ja", [](const WorkArea& a) { return fieldYes(a, "TOEKEN"); }}},
    {"Keurmeester     - alleen toe te kennen ereprijzen", 3,
     "Niet-toegekende prijzen bladeren op volgorde van keurmeester", kEpiByJudge,
     {"toeken = ja", [](const WorkArea& a) { return fieldYes(a, "TOEKEN"); }}},
    {"Code ereprijzen - niet toegekende ereprijzen", 2,
     "Niet-toegekende prijzen bladeren op volgorde van code ereprijzen", kEpiByCode,
     {"(empty(kooi) .and. toeken <> nee) .or. 'NT' $ kooi",
      [](const WorkArea& a) { return (withoutCage(a) && a.text("TOEKEN") != Session::nee) || holdsNT(a); }}},
    {"Keurmeester     - niet toegekende ereprijzen", 4,
     "Niet-toegekende prijzen bladeren op volgorde van keurmeester", kEpiByJudge,
     {"(empty(kooi) .and. toeken <> nee) .or. 'NT' $ kooi",
      [](const WorkArea& a) { return (withoutCage(a) && a.text("TOEKEN") != Session::nee) || holdsNT(a); }}},
    {"Code ereprijzen - ingevulde ereprijzen", 9, "Ingevulde EP bladeren in volgorde van code ereprijzen", kEpiByCode,
     {"!empty(kooi) .and. !'NT' $ kooi .and. uitkeren = ja",
      [](const WorkArea& a) { return !withoutCage(a) && !holdsNT(a) && fieldYes(a, "UITKEREN"); }}},
};
// Must equal the number of rows in kViews. "Einde" is added after them and so is choice 10, which
// run() recognises by being greater than this; a higher count would let browseView() read past the
// table.
constexpr int kViewCount = 9;

Menu viewMenu(bool lookUp) {
    Menu menu;
    for (const View& v : kViews) menu.add(v.text, v.help, {}, v.letter);
    menu.add("Einde", std::string("Terug naar ") + (lookUp ? "invoeren" : "vorig menu"));
    return menu;
}

// The names the rows show through EPI's relations.
std::string relatedJudgeName(const WorkArea& a) { return a.database().area(kKeurmArea).text("NAAM"); }
std::string exhibitorName(const WorkArea& a) { return a.database().area(kInzArea).text("NAAM"); }
// The mark for "no" is two characters wide, like "Ja", so that the columns after it stay in line.
// Columns that want the dash on the right pass " -" instead.
std::string yesMark(bool on, const char* off = "- ") { return on ? "Ja" : off; }

class AwardedBrowse {
public:
    AwardedBrowse(App& app, bool lookUp) : app_(app), lookUp_(lookUp), epi_(app.db.area(kEpiArea)), browser_(app.con, epi_) {}

    // The menu of views until "Einde" or Esc; a look-up runs one view.
    void run();

private:
    std::string kindShort(const WorkArea& a) const { return EPCODE(app_, a.text("EPSOORT"), 3); }
    std::string groupShort(const WorkArea& a) const { return GROEP(app_, a.text("GROEPCD"), 4); }
    // The shared start of most list lines: group, prize code and a closing blank, so callers add
    // the next column without a separator.
    std::string front(const WorkArea& a) const { return groupShort(a) + " " + JUSTLEFT(a.text("EPCD")) + " "; }
    void browseView(int view);
    void setHooks();
    void layoutType1(int view);
    void layoutType2();
    void screen2();
    void change();

    App& app_;
    bool lookUp_;
    WorkArea& epi_;
    // Declared after epi_, which its constructor needs. The hooks it holds capture `this`, so the
    // object must stay in place while the browser can call them.
    Browser browser_;
};

// Fills two lists that run in step: the eighth function in aVeld belongs under the eighth heading
// in aVeldNaam. A column that is added, moved or widened in one must change in the other as well.
void AwardedBrowse::layoutType1(int view) {
    // Views 1 to 4 are not filtered, so their first layout tells per prize whether it may be
    // awarded, as "Ja/" or "- /" before the description. In views 5 to 9 the mark and its word in
    // the heading drop out together, and the description starts three columns earlier.
    const bool toekenMark = view <= 4;
    const auto row = [](std::string text) { return PADRIGHT(text, 80); };
    // The functions run after this method has returned, so row and toekenMark are captured by
    // value; a reference to either would dangle.
    browser_.aVeld = {
        [this, row, toekenMark](const WorkArea& a) {
            return row(kindShort(a) + " " + JUSTLEFT(a.text("EPCD")) + " " + PADRIGHT(relatedJudgeName(a), 23) + " " +
                       JUSTLEFT(a.text("KOOI")) + (toekenMark ? yesMark(fieldYes(a, "TOEKEN")) + "/" : "") + a.text("NAAM"));
        },
        [this, row](const WorkArea& a) {
            // The description can take more than one line; only the first, wrapped at 40
            // characters, is used in this layout.
            return row(front(a) + JUSTLEFT(a.text("KOOI")) + " " + PADRIGHT(exhibitorName(a), 23) + " " +
                       AllTrim(MemoLine(a.text("NAAM"), 40, 1)) + ", " + AllTrim(a.text("WAARDE")));
        },
        [this, row](const WorkArea& a) {
            return row(kindShort(a) + " " + front(a) + JUSTLEFT(a.text("KOOI")) + " " + PADRIGHT(RASNAAM(app_), 25) +
                       " " + PADRIGHT(a.database().area(kKleurArea).text("KLEUR"), 23) + " " +
                       JUSTRIGHT(a.database().area(kKlasArea).text("KLASKORT")));
        },
        [this, row](const WorkArea& a) {
            return row(front(a) + JUSTLEFT(a.text("KOOI")) + PADRIGHT(a.text("NAAM"), 41) + a.text("WAARDE") + " " +
                       yesMark(fieldYes(a, "UITKEREN")));
        },
        [this, row](const WorkArea& a) {
            std::string consulted = "-";
            if (fieldYes(a, "OVERLEG")) {
                consulted = "Ja " + a.text("K1") + " " + a.text("K2") + " " + a.text("K3") + " " + a.text("K4") + " " +
                            a.text("K5");
            }
            return row(PADRIGHT(relatedJudgeName(a), 23) + " " + kindShort(a) + " " + front(a) + yesMark(fieldYes(a, "TOEKEN")) +
                       Space(8) + consulted);
        },
        [this, row](const WorkArea& a) {
            return row(front(a) + kindShort(a) + " " + PADRIGHT(a.text("NAAM"), 40) + " " + a.text("WAARDE"));
        },
        [this, row](const WorkArea& a) {
            return row(front(a) + EPCODE(app_, a.text("EPSOORT"), 2) + " " + a.text("WAARDE") + Space(3) +
                       yesMark(fieldYes(a, "UITKEREN"), " -") + Space(4) + yesMark(fieldYes(a, "GELD"), " -"));
        },
        [this, row](const WorkArea& a) {
            std::string paid;
            // UITBETAALD only decides which text appears; the amount printed is BEDRAG. Without a
            // payment, a blank BGNR of the exhibitor gives "Iban?" set right in ten columns before
            // the dash, and a filled one gives ten blanks and the dash.
            if (a.number("UITBETAALD") != 0) {
                paid = ESTR(a.number("BEDRAG"), 7, 2);
            } else {
                const bool noAccount = AllTrim(a.database().area(kInzArea).text("BGNR")).empty();
                paid = PADLEFT(noAccount ? "Iban?" : "", 10) + " -";
            }
            return row(front(a) + kindShort(a) + JUSTRIGHT(a.text("KOOI")) + " " + PADRIGHT(exhibitorName(a), 35) +
                       yesMark(fieldYes(a, "UITKEREN"), " -") + paid);
        },
    };
    // 24 is the 23 columns of the judge's name plus the blank that follows it in the rows.
    const std::string judgeHeading = PADRIGHT("Keurmeester", 24);
    browser_.aVeldNaam = {
        "Soort Code   " + judgeHeading + (toekenMark ? "Kooi  Toekennen/Omschrijving" : "Kooi  Omschrijving"),
        "Code      Kooi   Inzender" + Space(16) + "Omschrijving en waarde",
        "Soort Code      Kooi   Ras" + Space(23) + "Kleur" + Space(22) + "Klas",
        "Code      Kooi  " + PADRIGHT("Omschrijving", 41) + "Waarde" + Space(8) + "Uitreiken",
        judgeHeading + "Soort Code      Toekennen Overleg met",
        "Code      Soort " + PADRIGHT("Omschrijving", 41) + "Waarde",
        "Code      " + PADRIGHT("Soort", 24) + "Waarde" + Space(10) + "Uitreiken  Geld",
        "Code      Soort  Kooi " + PADRIGHT("Inzender", 28) + "Uitreiken     Betaald",
    };
}

// Reads the order of EPI once, when the layout is made, so the order must be set before the
// browser asks for it. At most one of the three flags is true; in code order none is, and the line
// starts with the prize code.
void AwardedBrowse::layoutType2() {
    const bool byJudge = epi_.inOrder(kEpiByJudge);
    const bool byExhibitor = epi_.inOrder(kEpiByExhibitor);
    const bool byCage = epi_.inOrder(kEpiByCage);
    browser_.aVeld = {[byJudge, byExhibitor, byCage](const WorkArea& a) {
        std::string front = JUSTLEFT(a.text("EPCD")) + " ";
        if (byJudge) front = AllTrim(relatedJudgeName(a)) + "/";
        // Tests the code stored in the prize, not the name found. The award form stores a blank
        // INZCD with "NT", so such a prize starts with "n.t./" in exhibitor order, but with "NT/"
        // in cage order.
        if (byExhibitor) front = (AllTrim(a.text("INZCD")).empty() ? std::string("n.t.") : AllTrim(exhibitorName(a))) + "/";
        if (byCage) front = (withoutCage(a) ? std::string("n.t.") : AllTrim(a.text("KOOI"))) + "/";
        return PADRIGHT(front + a.text("NAAM"), 39);
    }};
}

// EPcbScreen2: the detail pane of screen type 2, and in both types the deletion mark.
void AwardedBrowse::screen2() {
    Screen& screen = app_.con.screen();
    const WorkArea& a = epi_;
    if (browser_.nBrowseScrType == 2) {
        const Database& db = a.database();
        const WorkArea& cat = db.area(kCatArea);
        const std::string kind = a.text("EPSOORT");
        std::string money;
        if (fieldYes(a, "GELD")) money = " Geldprijs " + VALUTA(1) + ESTR(a.number("BEDRAG"), 6, 2);
        const std::string points = AllTrim(cat.text("PUNTEN"));
        const std::string predicate = cat.text("PRED");
        std::string judged;
        // Points "96" with predicate "ZG" give " Pred:96 ZG"; without points the blank between
        // them goes too, and with neither the whole text stays empty.
        if (!AllTrim(points + predicate).empty()) judged = " Pred:" + (points.empty() ? "" : points + " ") + AllTrim(predicate);
        const std::string colour = AllTrim(db.area(kKleurArea).text("KLEUR"));
        const std::string check = a.text("CHECK");
        const bool cage = !withoutCage(a);
        struct Line {
            int row;
            std::string text;
        };
        // The rows left out here (5, 8, 12, 14, 19 and 21) are those given to detailBoxes in
        // setHooks(), so move a line and its box together. Rows 15 to 18 describe the entry in the
        // cage and stay empty without one. On row 17 the colour stands left and the class is
        // padded to fill the rest of the 34 columns.
        const Line lines[] = {
            {3, GROEP(app_, a.text("GROEPCD"), 3)},
            {4, EPCODE(app_, kind, 2) + " " + EPCODE(app_, kind, 3)},
            {6, MemoLine(a.text("NAAM"), 33, 1)},
            {7, AllTrim(MemoLine(a.text("NAAM"), 33, 2))},
            {9, a.text("WAARDE")},
            {10, "Min.pred.: " + a.text("MINPRED") + " " + (fieldYes(a, "TOEKEN") ? "T" : " Niet t") + "oekennen"},
            {11, std::string(fieldYes(a, "UITKEREN") ? "U" : "Niet u") + "itreiken" + money},
            {13, relatedJudgeName(a)},
            {15, cage ? GROEP(app_, Left(a.text("RASCD"), 2), 3) + " Kooi:" + JUSTLEFT(a.text("KOOI")) : ""},
            {16, cage ? AllTrim(db.area(kRasArea).text("RAS")) + judged : ""},
            {17, cage ? colour + PADLEFT(AllTrim(db.area(kKlasArea).text("KLAS")), 34 - static_cast<long>(colour.size()))
                      : ""},
            {18, cage ? AllTrim(exhibitorName(a)) + "  (" + AllTrim(a.text("INZCD")) +
                            (fieldYes(db.area(kInzArea), "JEUGD") ? "J" : "") + ")"
                      : ""},
            {20, check == kNeverStamped || a.eof() ? std::string() : AllTrim(STAMPTEKST(check))},
        };
        KLEUR(app_, 4);
        // Empty lines are painted as well: their 34 blanks wipe what the previous prize left in
        // the pane.
        for (const Line& line : lines) screen.say(line.row, 45, PADRIGHT(line.text, 34));
    }
    KLEUR(app_, 1);
    // An empty view has no current row, so the end of the table is tested before the deletion mark
    // is read.
    deletedMark(app_, !epi_.eof() && epi_.deleted());
    browser_.lBeeldHerschrijven = false;
}

// pEPcbEdit: the award form on the row; the row is read again afterwards.
void AwardedBrowse::change() {
    // The form works on this same EPI area and switches it to judge order and back, so the record
    // number is what brings the list back to its prize.
    const std::uint32_t recno = epi_.recNo();
    EPcaEditOne(app_);  // it told the user whatever it did not store
    if (const Status st = epi_.goTo(recno); !st.ok()) reportReadFailure(app_, st);
    browser_.nRet = 2;
}

void AwardedBrowse::setHooks() {
    using B = Browser::DetailBox;
    // A look-up is opened with F2 from the award form. With change() still attached, Enter would
    // open a second award form over the first, so here Enter moves down and Del has no action.
    if (lookUp_) {
        browser_.cBrowseProcedure = {};
        browser_.enterMovesDown = true;
        browser_.cBrowseDelete = {};
    } else {
        browser_.enterMovesDown = false;
        browser_.cBrowseProcedure = [this] { change(); };
        browser_.cBrowseDelete = [this] { EPbbDelete(app_, browser_); };
    }
    browser_.cBrowseScreen2 = [this] { screen2(); };
    browser_.cBrowseInsert = {};
    browser_.cBrowseJaNee = {};
    setUpBrowser(app_, browser_, "Ereprijzen");
    browser_.lBrowseChange = true;
    browser_.nBrowseVeldNummer = 1;
    browser_.detailBoxes = {B{"Groep/soort", 5},    B{"Omschrijving", 8}, B{"Ereprijs", 12},
                            B{"Keurmeester-EP", 14}, B{"Inschrijving", 19}, B{"Mutatie-dd", 21}};
    // The search comes before every pass, except right after a change of screen type.
    browser_.search = [this] {
        if (screenTypeJustSwitched(browser_)) return true;
        return EPbbZoekGet(app_);
    };
    // A look-up from the award form changes nothing: its line names neither Enter nor Del.
    browser_.paintHints = [this] {
        // Built anew at each painting, because F10 changes the screen type during the browse; the
        // number shown is the type it would switch to, so type 2 shows "(1)".
        statusLine(app_, Session::cTekstAfbreken + "/zoeken  " + (lookUp_ ? "" : "ENTER=Wijzigen  DEL=Verwijderen  ") +
                             "F10=Schermtype " + (browser_.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
}

// One view: its order and rows, then the browse; afterwards EPI in judge order, unfiltered, on
// its first row.
void AwardedBrowse::browseView(int view) {
    // `view` runs from 1 to kViewCount; run() keeps 0 and "Einde" away from here.
    const View& v = kViews[view - 1];
    const std::string title = lookUp_ ? "Invoeren" : "Bladeren";
    Status st = epi_.setOrder(v.order);
    if (st.ok() && v.filter.predicate) {
        BEELDSCHERM(app_, title, "");
        // Written before the filter is set, since goTop() may have to read past many rows before
        // one passes the predicate.
        statusLine(app_, Session::cTekstMoment);
        epi_.setFilter(v.filter);
        st = epi_.goTop();
    }
    if (st.ok()) {
        BEELDSCHERM(app_, title, "");
        MENUKEUSHISTMIN1(app_);
        setHooks();
        // Handed over as callbacks so that the layout can be rebuilt when the screen type changes;
        // `view` is copied because the first layout depends on it.
        browser_.layoutType1 = [this, view] { layoutType1(view); };
        browser_.layoutType2 = [this] { layoutType2(); };
        st = browser_.run();
    }
    // Reached after success as well as after a failed order, filter step or browse, so it relies
    // on an ok status being passed over silently.
    reportReadFailure(app_, st);
    // Done after a failure too. The award form steps through EPI with skip(1) in judge order, so a
    // filter or another order left behind would make it miss prizes. It returns to its own prize
    // by record number, so ending on the first row does it no harm.
    epi_.clearFilter();
    st = epi_.setOrder(kEpiByJudge);
    if (st.ok()) st = epi_.goTop();
    reportReadFailure(app_, st);
}

void AwardedBrowse::run() {
    const std::string title = lookUp_ ? "Invoeren" : "Bladeren";
    // Kept outside the loop, so the menu is offered again with the last choice as its starting
    // value.
    int nMenuKeus = 1;
    while (!closeRequested(app_)) {
        const Menu menu = viewMenu(lookUp_);
        BEELDSCHERM(app_, title, "Toegekende ereprijzen", true);
        GETMENU(app_, menu, nMenuKeus);
        // 0 means the menu was left without a choice; anything above kViewCount is "Einde".
        if (nMenuKeus == 0 || nMenuKeus > kViewCount) break;
        browseView(nMenuKeus);
        if (lookUp_) break;
    }
}

}  // namespace

// When judge order cannot be set, the failure is reported and no menu opens.
void EPcb(App& app) {
    if (const Status st = app.db.area(kEpiArea).setOrder(kEpiByJudge); !st.ok()) {
        reportReadFailure(app, st);
        return;
    }
    AwardedBrowse(app, false).run();
}

// The window covers rows 0 to 24 and all 80 columns, so closing it brings back the form
// underneath. Nothing may return between wopen() and wclose(), or the window would stay open and
// the cursor off. The result keeps the user on the field where the key was pressed; no prize is
// passed back.
Next EPcbBrowse(App& app) {
    Screen& screen = app.con.screen();
    const int window = screen.wopen(0, 0, 24, 79, true);
    screen.setCursor(CursorShape::Off);
    AwardedBrowse(app, true).run();
    screen.wclose(window);
    screen.setCursor(CursorShape::Normal);
    return Next::stay();
}

}  // namespace zandor
