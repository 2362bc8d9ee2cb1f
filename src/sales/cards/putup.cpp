// Putting a number up for sale during the show: the cage number is looked up in the catalogue
// and shown with its exhibitor, and after the confirmation the entry screen opens on it with
// its for-sale field on J. Saving there gives the number its sales record, marked as put up
// during the show with today's date and the sale-card fee.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"
#include "show/entries/entries.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kPutUpPanelCol = 45;
constexpr int kPutUpPanelWidth = 34;

// The six boxes of the panel on the right, with their titles.
void drawPutUpPanel(App& app) {
    Screen& screen = app.con.screen();
    struct PanelBox {
        int top, bottom;
        const char* title;
    };
    static constexpr PanelBox kBoxes[] = {{2, 4, "Kooi"},      {4, 10, "Inschrijving"}, {10, 12, ""},
                                          {12, 17, "Inzender"}, {17, 19, "Verkoop"},     {19, 21, "Mutatie-dd"}};
    bool first = true;
    for (const PanelBox& b : kBoxes) {
        screen.box(b.top, 44, b.bottom, 79, first ? Session::cFrames : Session::cFramesb);
        first = false;
        if (*b.title) screen.say(b.top, 46, EXPAND(b.title, 1, static_cast<char>(196)));
    }
}

// The entry on which CAT stands, with its exhibitor and sale, in the panel.
void showPutUpEntry(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const auto related = [&app](int area, const char* field) {
        const WorkArea& a = app.db.area(area);
        return a.eof() ? std::string() : a.text(field);
    };
    Screen& screen = app.con.screen();
    const auto show = [&screen](int row, const std::string& text) {
        screen.say(row, kPutUpPanelCol, PADRIGHT(text, kPutUpPanelWidth));
    };
    KLEUR(app, 4);
    show(3, JUSTLEFT(cat.text("KOOI")) + "  Pred: " + AllTrim(cat.text("PRED")) + " " + AllTrim(cat.text("PUNTEN")));
    show(5, GROEP(app, Left(cat.text("RASCD"), 2), 3));
    show(6, related(kRasArea, "RAS"));
    show(7, related(kKleurArea, "KLEUR"));
    show(8, related(kKlasArea, "KLAS"));
    show(9, cat.text("MERK"));
    show(11, "");
    showExhibitorSaleAndStamp(app, show);
    KLEUR(app, 1);
}

// CAT in cage order, related to its exhibitor and code tables. False after telling why.
bool entriesByCage(App& app) {
    if (!useCatOrder(app, kCatByCage)) return false;
    TThRelatie(app, 2);
    return true;
}

// The entry numbering (CATCODE), shared while the screen runs: the entry screen saves under its
// lock, and the sales menu leaves it closed so that the cash desks work side by side.
class EntryNumberingOpen {
public:
    explicit EntryNumberingOpen(App& app) : app_(app) {
        if (app.db.area(kCatCodeArea).used()) return;
        const Status s = openShowTable(app, kCatCodeArea, false, 5, 0, "CATCODE");
        opened_ = s.ok();
        if (!opened_) reportShowTableFailure(app, kCatCodeArea, s);
    }
    ~EntryNumberingOpen() {
        if (opened_) app_.db.closeQuietly(kCatCodeArea);  // every save committed and told its own result
    }
    EntryNumberingOpen(const EntryNumberingOpen&) = delete;
    EntryNumberingOpen& operator=(const EntryNumberingOpen&) = delete;
    bool ok() const { return opened_ || app_.db.area(kCatCodeArea).used(); }

private:
    App& app_;
    bool opened_ = false;
};

}  // namespace

void TThvba(App& app) {
    const EntryNumberingOpen numbering(app);
    if (!numbering.ok() || !entriesByCage(app)) return;
    WorkArea& cat = app.db.area(kCatArea);
    InputScreen screen(app, "Te koop zetten", "Verkoopregistratie");
    screen.explain(5, {{3, "Kosten verkoopkaart: " + VALUTA(1, true) + " " +
                               AllTrim(ESTR(app.show.mm_VerkoopKosten, 9, 2))}});
    screen.prompt(7, 5, "Kooinummer", 27);
    screen.prompt(8, 5, "Eventueel A-nummer (A-Z)", 27);
    screen.status(Session::cTekstAfbreken);
    screen.alsoPaint([&app] { drawPutUpPanel(app); });
    Field& number = screen.field(7, 35, Space(5), "@K 99999", notEmpty());
    Field& letter = screen.field(8, 35, std::string(" "), "!", oneOf(Session::cLetters));
    while (screen.read()) {
        // Typed as 123 or as 00123: the number right-justified in five places, then the letter.
        const std::string cage = numberForm(number.text(), 5) + letter.text();
        // The entry only where its record holds the cage: an index entry naming another cage's
        // entry, or none the file holds, is the index's damage, told in a box the first time
        // and then with the number read again, and nothing is opened.
        const Result<bool> found = cat.trySeek(cage);
        if (!found.ok()) {
            tellDamageMet(app, cat, found.status());
            if (!isTableDamage(found.status())) return;  // a read that failed, told
            number.refuseValue(damageLine(app, cat, found.status()));
            continue;
        }
        drawPutUpPanel(app);
        if (!found.value()) {
            letter.value() = std::string(" ");
            MEDEDELING(app, Comes::sometimes, "Kooinummer is onbekend in de catalogus", "Attentie");  // nothing found
            continue;
        }
        showPutUpEntry(app);
        const bool alreadyForSale = cat.text("KOOP") == Session::ja;
        if (alreadyForSale) MEDEDELING(app, Comes::sometimes, "Dit nummer staat al te koop!", "Attentie");  // a warning
        // Follows his PgDn, or the key that closed the warning, every time.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", alreadyForSale ? 2 : 1))
            continue;
        // A number for sale since its entry keeps its sales record as it is: it was not put up
        // during the show and is charged no card fee.
        TTbaEdit(app, EntryMode::wijzigen, !alreadyForSale);
        if (!entriesByCage(app)) return;
        number.value() = Space(5);
        letter.value() = std::string(" ");
    }
}

}  // namespace zandor
