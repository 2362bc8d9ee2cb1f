// "Lijst van nu nog te koop": the numbers not sold yet, of the animal groups chosen, per cage
// number or per exhibitor, with the price the buyer pays and the amount the seller receives
// and their totals.
#include <optional>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "show/tables/showtables.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

// Asks for order, address and animal groups, and writes the unsold numbers as one RTF document.
// TThvtb opens the output, takes hold of the sales table, sets filter and order, and only then
// lets writeList walk the records. ListWriter turns the current record and its related records
// into RTF and keeps the running totals, so the text pieces must be written in order: opening,
// page header, lines, total. The Ending that writeList returns decides how the document is closed.
struct ListChoice {
    bool perExhibitor;
    bool address;
    GroupList groups;
};

// Returns nothing when the form is left without being completed; the caller then stops before any
// output is opened.
std::optional<ListChoice> askListChoice(App& app) {
    Form form(app.con);
    useScreenColours(app, form);
    form.text(3, 5, "De al verkochte dieren worden niet afgedrukt!");
    form.text(4, 5, "Voor een overzicht van alle te koop gezette nummers:");
    form.text(5, 5, "catalogus alleen verkoop");
    form.label(7, 5, "Op volgorde van (K)ooi of inzenders(C)ode", 55);
    form.label(9, 5, "Adres inzender vermelden bij volgorde kooi (j/n)", 55);
    form.text(11, 5, "Overzicht van de volgende diergroepen (zie F1):");
    Field& order = form.add(7, 65, std::string("K"), "@K !", oneOf("KC"));
    Field& address = form.add(9, 65, Session::nee, "@! A", yesNo());
    // Starts with the user's default groups, cut or filled to the 53 positions of the field. The
    // check refuses a text from which GroupList::parse gets no group, since such a list could not
    // contain a number.
    Field& groups = form.add(12, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                             {[](Field& f) {
                                  return !GroupList::parse(f.text()).empty() ||
                                         f.refuse("geef een of meer diergroepen, bijvoorbeeld 01,03");
                              }});
    form.hint(Session::cTekstPagedown);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return std::nullopt;
    return ListChoice{order.text() == "C", address.text() == Session::ja, GroupList::parse(groups.text())};
}

// The text of one list run over the current view of VRK.
class ListWriter {
public:
    // Keeps references to the choice and the sales area, so both must outlive the writer; TThvtb
    // holds them for the whole run.
    ListWriter(App& app, const ListChoice& choice) : app_(app), choice_(choice), vrk_(app.db.area(kVrkArea)) {}

    std::string opening() const {
        const PageSetup page{.landscape = true, .marginTop = 425, .marginBottom = 425, .footnotes = false};
        const RtfPieces& p = app_.rtf;
        return documentHeader(p, app_.user.r, pageSetupString(page)) +
               pageFooter(paragraphFormat({.align = Align::right}) + p.rtf_begin + RTFOPMAAK("15J") +
                          RTFCONVERT("Afgedrukt op " + moment() + " / Pagina ") + pageNumberField() + " van " +
                          pageCountField() + p.rtf_eind);
    }

    std::string pageHeader() const {
        const std::string title =
            paragraphOf(app_.rtf, app_.user.r.r_koplijsten, "Lijst nu nog te koop op " + moment()) +
            paragraphOf(app_.rtf, app_.user.r.r_TekstSmall, showNameWithYear(app_.show));
        const std::string headings = app_.user.r.r_TekstVerrySmall + "JJNN";
        // Both variants end with a paragraph format placed outside the page header. It sets the
        // tab stops of the body, on which the lines of detail() rely because they set none
        // themselves.
        if (!choice_.perExhibitor) {
            // One heading stands over the three cage columns: the headings' own stops are those
            // of the columns after them.
            return zandor::pageHeader(title + paragraphFormat({.tabs = cageHeadingTabs()}) +
                                      piece(headings, tabbed(app_.rtf, {"Kooinummer(s)", "Ras (bij 1e kooinr)", "Kleur",
                                                                        "Klasse", "Merk", "Inzender", "Bruto",
                                                                        "Netto"})) +
                                      app_.rtf.rtf_regel) +
                   paragraphFormat({.tabs = cageTabs()});
        }
        return zandor::pageHeader(
                   title + paragraphFormat({.tabs = {rightTab(14591)}}) +
                   piece(headings, tabbed(app_.rtf, {"Inzender", "Prijzen"})) +
                   paragraphFormat({.tabs = {leftTab(2692), leftTab(6941), rightTab(11050), leftTab(11192),
                                             rightTab(14591), rightTab(15583)}}) +
                   piece(headings, tabbed(app_.rtf, {"Kooinummer(s)", "Ras (bij 1e kooinr)", "Kleur", "Klasse", "Merk",
                                                     "Bruto", "Netto"})) +
                   app_.rtf.rtf_regel) +
               paragraphFormat({.tabs = exhibitorTabs()});
    }

    // The animal group of the number (of the entry in its first cage) is chosen.
    bool chosen() const {
        // Without a catalogue record or breed code the group is unknown and the number is left
        // out. Otherwise the first two characters of the code count: a code starting with 03 is
        // listed only if 03 was chosen.
        const WorkArea& cat = app_.db.area(kCatArea);
        return !cat.eof() && !Empty(cat.text("RASCD")) && choice_.groups.contains(Left(cat.text("RASCD"), 2));
    }

    // The line of the current number; its amounts are added to the totals.
    std::string detail() {
        // Because this also adds to the totals, it may be called only once for each number that is
        // printed.
        const WorkArea& cat = app_.db.area(kCatArea);
        const Money gross = VERKOOPPRIJS(app_, 4, cat.money("PRYS"));
        const Money net = VERKOOPPRIJS(app_, 5, cat.money("PRYS"));
        bruto_ += gross;
        netto_ += net;
        // In cage order the exhibitor's name stands on the same line, so breed and colour get less
        // room there.
        const int breedWidth = choice_.perExhibitor ? 47 : 33;
        const int colourWidth = choice_.perExhibitor ? 40 : 33;
        std::vector<std::string> columns;
        // The empty column makes the line begin with a tab, so the first cage lands on the stop at
        // 567, indented under the heading. The ten columns then use exactly the nine stops of
        // exhibitorTabs().
        if (choice_.perExhibitor) columns.emplace_back();  // under the exhibitor's heading
        for (const std::string& text :
             {AllTrim(vrk_.text("KOOI")), AllTrim(vrk_.text("KOOI2")), AllTrim(vrk_.text("KOOI3")),
              AllTrim(PADRIGHT(RASNAAM(app_), breedWidth)), AllTrim(PADRIGHT(related(kKleurArea, "KLEUR"), colourWidth)),
              AllTrim(related(kKlasArea, "KLASKORT")), AllTrim(cat.text("MERK"))})
            columns.push_back(text);
        if (!choice_.perExhibitor) columns.push_back(AllTrim(related(kInzArea, "NAAM")));
        columns.push_back(amount(gross));
        columns.push_back(amount(net));
        std::string text = piece(small(), tabbed(app_.rtf, columns));
        // The address gets a line of its own, right-aligned at 13600 like the exhibitor's name
        // above it. The stops of the cage list are set again afterwards, otherwise the next number
        // would be laid out with this single stop.
        if (choice_.address && !choice_.perExhibitor)
            text += paragraphFormat({.tabs = {rightTab(13600)}}) +
                    piece(small(), tabbed(app_.rtf, {"", addressText()})) + paragraphFormat({.tabs = cageTabs()});
        return text;
    }

    // The heading line of the exhibitor of the current number.
    std::string exhibitorHeading() const {
        std::string text = AllTrim(vrk_.text("INZCD")) + " - " + AllTrim(related(kInzArea, "NAAM"));
        // The answer about the address works in this order too, although the question on the form
        // mentions only the cage order.
        if (choice_.address) text += ", " + addressText();
        return paragraphOf(app_.rtf, small(), text, true);
    }

    std::string total() const {
        // The same two positions as the price columns of the lines, so the totals stand right
        // below them. The text also ends the RTF document, so nothing may be written after it.
        const TabStops stops = {rightTab(14591), rightTab(15583)};
        return app_.rtf.rtf_regel + paragraphFormat({.tabs = stops}) +
               piece(small() + "JNNN", tabbed(app_.rtf, {"Totaal", amount(bruto_), amount(netto_)})) +
               app_.rtf.rtf_enddoc;
    }

    void showProgress() const {
        Screen& screen = app_.con.screen();
        screen.say(24, 0, vrk_.text("KOOI"));
        screen.say(16, 5, "Totaal bruto       :" + bruto_.str(12));
        screen.say(17, 5, "Totaal netto       :" + netto_.str(12));
    }

private:
    // The stops of the price columns, after those of the cages and the entry.
    static TabStops withPrices(TabStops stops) {
        // Shared by the lines and the headings of the cage list, so that their price columns
        // cannot drift apart. Only the stops before these differ: three cages need stops of their
        // own, the single heading over them does not.
        for (const TabStop& stop : {rightTab(8500), leftTab(8642), rightTab(13600), rightTab(14591), rightTab(15583)})
            stops.push_back(stop);
        return stops;
    }
    static TabStops cageTabs() { return withPrices({leftTab(708), leftTab(1417), leftTab(2125), leftTab(5100)}); }
    static TabStops cageHeadingTabs() { return withPrices({leftTab(2125), leftTab(5100)}); }
    static TabStops exhibitorTabs() {
        return {leftTab(567),    leftTab(1275),   leftTab(1983),   leftTab(2692), leftTab(6941),
                rightTab(11050), leftTab(11192), rightTab(14591), rightTab(15583)};
    }

    std::string moment() const { return DTOC(app_.clock.today(), true) + " " + app_.clock.time(); }
    std::string small() const { return app_.user.r.r_TekstVerrySmall; }
    // A paragraph group of text already in RTF.
    std::string piece(const std::string& style, const std::string& rtfText) const {
        return app_.rtf.rtf_begin + RTFOPMAAK(style) + rtfText + app_.rtf.rtf_eind;
    }
    static std::string amount(Money m) { return AllTrim(m.str(12)); }
    std::string related(int area, const char* field) const {
        const WorkArea& a = app_.db.area(area);
        // At the end of the area there is no related record, and the column stays empty.
        return a.eof() ? std::string() : a.text(field);
    }
    std::string addressText() const {
        const auto part = [this](const char* f) { return AllTrim(related(kInzArea, f)); };
        std::string text = joinPresent({part("ADRES"), joinPresent({part("POSTCD"), part("PLAATS")}, " ")});
        const std::string phone = part("TELEFOON"), mobile = part("MOBIEL");
        // The slash appears only between two numbers: with both the text is " Tel: phone /
        // mobile", with one of them just that number, and with neither there is no Tel part.
        if (!phone.empty() || !mobile.empty())
            text += " Tel: " + phone + (!phone.empty() && !mobile.empty() ? " / " : "") + mobile;
        return text;
    }

    App& app_;
    const ListChoice& choice_;
    const WorkArea& vrk_;
    Money bruto_;
    Money netto_;
};

// After complete the total line is written, after brokenOff only the end of the document, and
// after failed nothing more.
enum class Ending { complete, brokenOff, failed };

// The numbers of the view in its order, per exhibitor with a heading line for each exhibitor
// that has a chosen number.
Ending writeList(App& app, RtfRun& out, ListWriter& list, bool perExhibitor) {
    WorkArea& vrk = app.db.area(kVrkArea);
    std::string exhibitor;
    bool headed = false;
    RunProgress progress(app, "lijst te koop");
    // The status of goTop or skip is tested at the start of the body, before any field of the
    // record is used.
    for (Status s = vrk.goTop(); !vrk.eof(); s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        // A stop is honoured only while no heading stands open. In exhibitor order an exhibitor
        // whose heading is written is therefore finished first; in cage order headed stays false,
        // so the question comes at every number.
        if (vrk.text("INZCD") != exhibitor || !headed) {
            if (progress.stopRequested()) return Ending::brokenOff;
        }
        // Done before the test on the groups, so a change of exhibitor is also noticed on a number
        // that is skipped. The heading itself waits for the first chosen number, and an exhibitor
        // without one gets none.
        if (vrk.text("INZCD") != exhibitor) {
            exhibitor = vrk.text("INZCD");
            headed = false;
        }
        if (!list.chosen()) continue;
        if (perExhibitor && !headed) {
            if (!out.RTFWRITE(list.exhibitorHeading())) return Ending::failed;
            headed = true;
        }
        if (!out.RTFWRITE(list.detail())) return Ending::failed;
        progress.show([&list] { list.showProgress(); });
    }
    list.showProgress();  // the totals of the whole list
    return Ending::complete;
}

}  // namespace

void TThvtb(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    BEELDSCHERM(app, "Lijst te koop", "Verkoopregistratie");
    const std::optional<ListChoice> choice = askListChoice(app);
    if (!choice) return;
    RtfRun out;
    out.cBestand = "Verkoop Overzicht nu nog te koop";
    // The close is called on this path too, as on every path after this point.
    if (!PREPAIRPRINTTOFILE(app, out)) {
        TThdClose(app, out);
        return;
    }
    // If the table cannot be held, the output already prepared is abandoned before it is closed.
    if (!holdForPrint(app, vrk, 5)) {  // asked all
        out.abandon();
        TThdClose(app, out);
        return;
    }
    // Compares with ja instead of nee, so a number whose field is still blank counts as unsold as
    // well.
    vrk.setFilter({"VRK->verkocht!=ja", [](const WorkArea& a) { return a.text("VERKOCHT") != Session::ja; }});
    Status s = vrk.setOrder(choice->perExhibitor ? kVrkByExhibitor : kVrkByCage);
    ListWriter list(app, *choice);
    // Starts as failed, so that an order that cannot be set, or an opening or page header that
    // cannot be written, skips both endings below.
    Ending ending = Ending::failed;
    RunLines lines(app);  // it goes at the box that tells how the list ended
    if (!s.ok()) {
        reportShowTableFailure(app, kVrkArea, s);
    } else if (out.RTFWRITE(list.opening()) && out.RTFWRITE(list.pageHeader())) {
        lines.hint(Session::cTekstAfbreken);
        ending = writeList(app, out, list, choice->perExhibitor);
    }
    // A list broken off is closed as a document all the same, without its total line.
    if (ending == Ending::complete && out.RTFWRITE(list.total())) finishDocument(app, out);  // a failure is told
    else if (ending == Ending::brokenOff) out.RTFWRITE(app.rtf.rtf_enddoc);  // a failure is told at the close
    TThdClose(app, out);
    // Told after the close, because a write error may show up only there; in that case this
    // message is left out.
    if (ending == Ending::brokenOff && !out.failed()) tellDocumentBrokenOff(app, out, "de nummers");
}

}  // namespace zandor
