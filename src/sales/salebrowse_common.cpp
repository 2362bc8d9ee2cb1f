// What the browses of the sales table share: the search window, the frame and list of screen
// type 2, and the detail pane of a sales record.
#include "platform/forms/browser.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The pane takes columns 45 to 78 (45 + 34 - 1), to the right of the 39-character list. A wider
// list row or an earlier column makes the two overlap.
constexpr int kSaleDetailCol = 45;
constexpr int kSaleDetailWidth = 34;
// Column of the key field in the search window, past the 25 given to its label.
constexpr int kSaleFieldCol = 28;

// Reads the record on which the area stands now and seeks nothing itself. An area that is not open
// or stands at its end gives an empty text, so a sales record without a related record shows
// blanks.
std::string related(App& app, int area, const char* field) {
    const WorkArea& a = app.db.area(area);
    return a.used() && !a.eof() ? a.text(field) : std::string();
}

// Ten blanks stand in for an empty date, as wide as a date with its century.
std::string saleDateText(const Date& d) { return d.empty() ? Space(10) : DTOC(d, true); }

}  // namespace

// The qualification is needed: inside the member the bare name finds the member itself, which
// hides the function with three parameters.
std::string SaleRow::related(int area, const char* field) const { return zandor::related(app, area, field); }
std::string SaleRow::cage() const { return JUSTLEFT(vrk.text("KOOI")); }
// At the end of CAT no breed name is asked for. The result is still `width` blanks, so the columns
// behind it stay in place.
std::string SaleRow::breed(int width) const {
    return PADRIGHT(app.db.area(kCatArea).eof() ? std::string() : RASNAAM(app), width);
}
std::string SaleRow::colour(int width) const { return PADRIGHT(related(kKleurArea, "KLEUR"), width); }
std::string SaleRow::classShort() const { return related(kKlasArea, "KLASKORT"); }
std::string SaleRow::exhibitor(int width) const { return PADRIGHT(related(kInzArea, "NAAM"), width); }
// Also false when CAT stands at its end, because the text is then empty.
bool SaleRow::forSale() const { return related(kCatArea, "KOOP") == Session::ja; }
// Reads PRYS without looking whether CAT stands at its end, so ask forSale() first, as the column
// sets do.
std::string SaleRow::gross() const {
    return VERKOOPPRIJS(app, 4, app.db.area(kCatArea).money("PRYS")).str(8);
}
std::string SaleRow::sold() const { return vrk.text("VERKOCHT") == Session::ja ? "Ja" : " -"; }
std::string SaleRow::date(const char* field) const {
    const Date d = vrk.date(field);
    return d.empty() ? Space(8) : DTOC(d, false);
}
std::string SaleRow::coupled(const char* separator) const { return ZOEKSAMENVANUITVERKOOP(app, separator); }

// The window must be a named local: it has to exist during form.read() and ends with the function.
// An unnamed one would be gone before the read began.
bool readInSearchWindow(App& app, Form& form, const char* hint) {
    SearchWindow window(app, 11, 22, 14, 58, hint);
    return form.read();
}

// The order of VRK decides what is asked, so the caller must have set the order by exhibitor or by
// cage beforehand.
bool TThvcbZoekGet(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    const bool byExhibitor = vrk.inOrder(kVrkByExhibitor);
    statusLine(app, Session::cTekstAfbreken);
    Form form(app.con);
    form.label(0, 0, byExhibitor ? "Code van de inzender" : "Nummer van de kooi", 25);
    // KOOI holds five positions for the number and one for the letter. Left(.., 5) drops the
    // letter, which the digits-only picture has no place for: "   45A" is offered as "45".
    Field& key = form.add(0, kSaleFieldCol, JUSTLEFT(byExhibitor ? vrk.text("INZCD") : Left(vrk.text("KOOI"), 5)), "@K 99999");
    if (byExhibitor) {
        // The search works on a copy of the code, and the field changes only when the search
        // reports a choice. Giving it up leaves what was typed.
        form.onSearch(1, [&](SearchBy) {
            std::string code = key.trimmed();
            if (ZOEKOPINDBF(app, kInzArea, "", kInzByName, code)) key.value() = code;
        });
    }
    if (!readInSearchWindow(app, form, byExhibitor ? "F4/F6=Zoeken" : "(Geen A-nummer)")) return false;
    // The keys hold the number right-justified in five positions, so "45" is sought as "   45".
    seekOrOneBefore(app, vrk, PADLEFT(key.trimmed(), 5));
    return true;
}

// The callbacks hold `setup`, `browser` and `vrk` by reference. That holds because browser.run()
// ends before this function returns; a callback must not be kept longer.
void runSaleBrowse(App& app, const SaleBrowseSetup& setup) {
    WorkArea& vrk = app.db.area(kVrkArea);
    // Remembered now, since both the search and the end of the browse go back to this order.
    const OrderName order = vrk.orderName();
    const bool byExhibitor = vrk.inOrder(kVrkByExhibitor);
    Browser browser(app.con, vrk);
    setUpBrowser(app, browser, "Inschrijvingen");
    browser.detailBoxes = {{"Kooi/predikaat", 4}, {"Inschrijving", 10}, {"Inzender", 15}, {"Verkoop", 19}, {"Mutatie-dd", 21}};
    browser.cBrowseScreen2 = [&app, &browser] { TThvcbScreen2(app, browser); };
    // Only a filled function is hooked in, because calling an empty std::function throws. The
    // wrapper hands it the browser, which the hook itself does not pass.
    if (setup.enter) browser.cBrowseProcedure = [&setup, &browser] { setup.enter(browser); };
    if (setup.insert) browser.cBrowseInsert = [&setup, &browser] { setup.insert(browser); };
    if (setup.jaNee) browser.cBrowseJaNee = [&setup, &browser] { setup.jaNee(browser); };
    // Counts from 1: 4 is the fourth layout in setup.layouts.
    browser.nBrowseVeldNummer = setup.firstSet;
    browser.layoutType2 = [&app, &browser, &setup, byExhibitor] {
        // The mark is part of the 39 characters: a longer mark cuts the end of the breed and never
        // pushes the row into the pane.
        browser.aVeld = {[&app, &setup, byExhibitor](const WorkArea& area) {
            const std::string ras = related(app, kRasArea, "RAS");
            const std::string mark = setup.rowMark ? setup.rowMark(area) : std::string();
            if (byExhibitor) return PADRIGHT(mark + RTrim(related(app, kInzArea, "NAAM")) + " / " + ras, 39);
            return PADRIGHT(mark + JUSTLEFT(area.text("KOOI")) + "  " + ras, 39);
        }};
    };
    browser.layoutType1 = [&app, &browser, &setup] {
        // Heading and line are added in the same pass, so that both lists keep the same numbering.
        for (const SaleLayout* layout : setup.layouts) {
            browser.aVeldNaam.push_back(layout->heading);
            // The line function is copied into the callback, as `layout` is gone once the loop
            // ends. The SaleRow holds references only and is made anew for each row.
            browser.aVeld.push_back([&app, line = layout->line](const WorkArea& area) {
                return PADRIGHT(line(SaleRow{app, area}), 80);
            });
        }
    };
    browser.search = [&app, &browser, &vrk, order] {
        const bool typeChanged = screenTypeJustSwitched(browser);
        // Changing the screen type also comes through here; the browse then goes on without asking
        // for a key.
        if (typeChanged) return true;
        // The order comes first, because TThvcbZoekGet derives the kind of key from it.
        if (const Status s = vrk.setOrder(order); !s.ok()) reportShowTableFailure(app, kVrkArea, s);
        return TThvcbZoekGet(app);
    };
    browser.paintHints = [&app, &browser, &setup] {
        // The hint names the type F10 leads to, not the present one.
        statusLine(app, Session::cTekstAfbreken + "/zoeken   " + setup.keys + "F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        if (!setup.footHint.empty()) app.con.screen().say(24, 0, PADRIGHT(setup.footHint, 80));
    };
    reportReadFailure(app, browser.run());
    // Done after a failed read as well, so that the caller finds its order again.
    if (const Status s = vrk.setOrder(order); !s.ok()) reportShowTableFailure(app, kVrkArea, s);
}

void TThvcbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& vrk = app.db.area(kVrkArea);
    if (browser.nBrowseScrType == 2) {
        // Padding to the full width wipes the rest of a longer text from the record before. For
        // the same reason rows without data are written as an empty text and not skipped.
        const auto show = [&](int row, const std::string& text) { screen.say(row, kSaleDetailCol, PADRIGHT(text, kSaleDetailWidth)); };
        const WorkArea& cat = app.db.area(kCatArea);
        const WorkArea& inz = app.db.area(kInzArea);
        KLEUR(app, 4);
        show(3, JUSTLEFT(vrk.text("KOOI")) + Space(5) + AllTrim(related(app, kCatArea, "PRED")));
        show(5, GROEP(app, Left(related(app, kCatArea, "RASCD"), 2), 3));
        show(6, related(app, kRasArea, "RAS"));
        show(7, related(app, kKleurArea, "KLEUR"));
        show(8, related(app, kKlasArea, "KLAS"));
        show(9, related(app, kCatArea, "MERK"));
        // Tested once here, because the rows below read INZ directly and not through related().
        const bool exhibitor = inz.used() && !inz.eof();
        // A J follows the code when JEUGD is yes: code 123 gives "(123J)".
        show(11, exhibitor ? RTrim(inz.text("NAAM")) + "  (" + AllTrim(vrk.text("INZCD")) +
                                 (inz.text("JEUGD") == Session::ja ? "J" : "") + ")"
                           : std::string());
        show(12, related(app, kInzArea, "ADRES"));
        show(13, exhibitor ? inz.text("POSTCD") + " " + inz.text("PLAATS") + JUSTRIGHT(inz.text("LAND")) : std::string());
        show(14, exhibitor ? inz.text("TELEFOON") + PADLEFT(catalogueVouchers(inz), 22) : std::string());
        std::string sale;
        if (!cat.eof() && cat.text("KOOP") == Session::ja) {
            sale = VALUTA(1) + VERKOOPPRIJS(app, 4, cat.money("PRYS")).str(8);
            // The coupled cages are looked up only when the sales record names a second or third
            // cage.
            if (!Empty(vrk.text("KOOI2")) || !Empty(vrk.text("KOOI3"))) sale += " met " + ZOEKSAMENVANUITVERKOOP(app, "/");
        }
        show(16, sale);
        show(17, vrk.text("VERKOCHT") == Session::ja ? "Verkocht kassa " + vrk.text("KASSA") + " op " + saleDateText(vrk.date("DATUM"))
                                                      : std::string());
        show(18, vrk.text("TEKOOPGEZ") == Session::ja ? "Te koop gezet op " + saleDateText(vrk.date("TEKDATUM")) : std::string());
        show(20, entryStampText(vrk));
    }
    // From here on it holds for both screen types: the deletion mark is also drawn when there is
    // no pane.
    KLEUR(app, 1);
    deletedMark(app, vrk.deleted());
    browser.lBeeldHerschrijven = false;
}

}  // namespace zandor
