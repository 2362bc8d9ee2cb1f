// "Betalingsoverzichten": the menu of the pay-out lists, and the two lists of the proceeds paid
// out at the cash desk in a period (by cage, and per exhibitor with subtotals), each sale with
// what was paid and its difference from the net amount computed now.
#include <optional>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payoutparts.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

using payouts::amountText;
using payouts::Ending;
using payouts::piece;
using payouts::relatedText;

// Makes an RTF list of the sales paid out in cash in a period, in cage order or grouped per
// exhibitor. Two screen functions read the period, and one of them also an exhibitor, into a
// CashChoice; cashList then hands the callbacks of a CashList to payouts::runList. walkCashList
// steps through VRK while the CashList turns the record it stands on into text, so the two share
// the position of that work area. saleLine also feeds the running totals that groupTotal, closing
// and showProgress read, which is why the closing text must be made after the walk.
struct CashChoice {
    payouts::Period period;
    std::string exhibitor;  // one exhibitor's code as VRK holds it; empty: all
};

// Three running totals: gross, paid out, and net computed now.
struct CashTotals {
    Money gross;
    Money paid;
    Money net;
    // The gross and net come from today's calculation, `kasbedrag` from the sales record, so paid
    // and net may drift apart when the price of the entry is changed after the pay-out.
    void add(const payouts::SaleAmounts& a, Money kasbedrag) {
        gross += a.gross;
        paid += kasbedrag;
        net += a.net;
    }
    // Positive when less was paid than the net amount now: net 45.00 and paid 40.00 give 5.00,
    // paid 50.00 gives -5.00. saleLine subtracts in the same direction, so the lines add up to the
    // totals.
    Money difference() const { return net - paid; }
};

// The date (with its four-digit year) before the first tab, the cages after it; the three
// amounts in columns as wide as "Uitbetaald".
constexpr int kCashDateWidth = 1000;
// Ten stops for the eleven columns of saleLine, since the date stands before the first. Adding or
// dropping a column there means changing the stops here too.
const TabStops& cashTabs() {
    static const TabStops stops = {leftTab(kCashDateWidth), leftTab(1600),     leftTab(2200),    leftTab(2833),
                                   leftTab(6942),           rightTab(10700),   leftTab(11050),   rightTab(13300),
                                   rightTab(14600),         rightTab(15583)};
    return stops;
}
// The last three stops of cashTabs, so that the totals stand under the amounts of the sale lines;
// keep the two in step.
const TabStops& cashTotalTabs() {
    static const TabStops stops = {rightTab(13300), rightTab(14600), rightTab(15583)};
    return stops;
}

// Makes the texts of one list and keeps its totals. It never moves VRK itself: listed, saleLine
// and exhibitorHeading speak of the record the walk has reached.
class CashList {
public:
    CashList(App& app, const CashChoice& choice, bool perExhibitor)
        : app_(app), choice_(choice), perExhibitor_(perExhibitor), vrk_(app.db.area(kVrkArea)) {}

    std::string opening() const {
        return payouts::documentStart(app_, true, 567, 567, 567, perExhibitor_ ? 567 : 1130);
    }

    // Ends by setting cashTabs outside the header, so that the body starts with the stops of the
    // sale lines, whichever stops the headings used.
    std::string pageHeader() const {
        const RtfSettings& r = app_.user.r;
        // In the cage list the long second heading runs past the stops at 1600, 2200 and 2833. The
        // three empty columns after it then use up those at 6942, 10700 and 11050, which brings
        // "Bruto" to 13300. A much shorter or longer heading would shift the amounts' headings.
        const std::string headings =
            perExhibitor_
                ? piece(app_, r.r_TekstSmall + "JJNN",
                        tabbed(app_.rtf, {"Datum", "Inzender (code) / Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)",
                                          "Bruto", "Uitbetaald", "Verschil"}))
                : piece(app_, r.r_TekstVerrySmall + "JJNN",
                        tabbed(app_.rtf, {"Datum", "Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)", "", "", "",
                                          "Bruto", "Uitbetaald", "Verschil"}));
        const TabStops headTabs =
            perExhibitor_ ? TabStops{leftTab(kCashDateWidth), rightTab(13300), rightTab(14600), rightTab(15583)}
                          : cashTabs();
        return zandor::pageHeader(payouts::tabsFormat(headTabs) +
                                  paragraphOf(app_.rtf, r.r_koplijsten, "Lijst per kas uitbetaalde verkochte nummers") +
                                  paragraphOf(app_.rtf, r.r_TekstSmall, payouts::showLine(app_, choice_.period.pair())) +
                                  payouts::emptyLine(app_, r.r_TekstSmall) + headings + app_.rtf.rtf_regel) +
               payouts::tabsFormat(cashTabs());
    }

    // A sale paid out at the cash desk in the period (of the one exhibitor when chosen).
    bool listed() const {
        // An empty pay-out date fails here too, as Period::holds refuses it.
        if (!choice_.period.holds(vrk_.date("KASDATUM"))) return false;
        if (vrk_.text("KASBET") != Session::ja) return false;
        // An exact comparison of strings, so the chosen code must have the form VRK holds, leading
        // characters included; TThvde passes it through numberForm for that.
        return choice_.exhibitor.empty() || vrk_.text("INZCD") == choice_.exhibitor;
    }

    // The line of the current sale; its amounts go into the totals.
    std::string saleLine() {
        // Call this once per listed sale: a second call for the same record would count its
        // amounts twice. In the exhibitor list exhibitorHeading must come first, because it clears
        // the group totals.
        const payouts::SaleAmounts amounts = payouts::saleAmounts(app_);
        const Money paid = vrk_.money("KASBEDRAG");
        total_.add(amounts, paid);
        group_.add(amounts, paid);
        // The columns follow cashTabs in order. The breed and colour are cut because a text
        // running past the next stop would push the columns after it one stop further.
        std::vector<std::string> columns = {DTOC(vrk_.date("KASDATUM"), true),
                                            AllTrim(vrk_.text("KOOI")),
                                            AllTrim(vrk_.text("KOOI2")),
                                            AllTrim(vrk_.text("KOOI3")),
                                            payouts::breedName(app_, 45),
                                            AllTrim(Left(relatedText(app_, kKleurArea, "KLEUR"), 40)),
                                            AllTrim(relatedText(app_, kKlasArea, "KLASKORT")),
                                            AllTrim(relatedText(app_, kCatArea, "MERK")),
                                            amountText(amounts.gross),
                                            amountText(paid)};
        // Without a difference the column is left out, so that a filled one stands out. Paid 50.00
        // against a net of 45.00 shows as -5.00.
        if (paid != amounts.net) columns.push_back(amountText(amounts.net - paid, 9));
        return piece(app_, app_.user.r.r_TekstVerrySmall, tabbed(app_.rtf, columns));
    }

    // The heading of the current record's exhibitor; its group totals start at 0.
    std::string exhibitorHeading() {
        group_ = {};
        // Kept for groupTotal, which is called when VRK already stands on the next exhibitor or
        // past the last record and the relation no longer gives this name.
        groupName_ = relatedText(app_, kInzArea, "NAAM");
        const auto field = [this](const char* f) { return AllTrim(relatedText(app_, kInzArea, f)); };
        // Postal code and town are joined with a space first, so that they count as one part of
        // the address line.
        std::string text = AllTrim(vrk_.text("INZCD")) + " - " +
                           joinPresent({groupName_, field("ADRES"), joinPresent({field("POSTCD"), field("PLAATS")}, " ")});
        text += payouts::phonesText(app_, " Tel ");
        return paragraphOf(app_.rtf, app_.user.r.r_TekstVerrySmall + "JJNN", text);
    }

    // Switches to the total stops for its own line and back to cashTabs at the end, since another
    // heading and more sale lines may follow.
    std::string groupTotal() const {
        return payouts::tabsFormat(cashTotalTabs()) +
               piece(app_, app_.user.r.r_TekstVerrySmall + "NJNN",
                     tabbed(app_.rtf, {"Totaal " + AllTrim(groupName_), amountText(group_.gross), amountText(group_.paid),
                                       amountText(group_.difference(), 9)})) +
               payouts::emptyLine(app_, app_.user.r.r_TekstSmall) + payouts::tabsFormat(cashTabs());
    }

    // Carries the end of the RTF document, so nothing may be written after it. The stops are not
    // set back for the same reason.
    std::string closing() const {
        const RtfSettings& r = app_.user.r;
        return payouts::emptyLine(app_, r.r_TekstVerrySmall) + payouts::tabsFormat(cashTotalTabs()) +
               piece(app_, (perExhibitor_ ? r.r_TekstSmall : r.r_TekstVerrySmall) + "JNNN",
                     tabbed(app_.rtf, {"Totaal", amountText(total_.gross), amountText(total_.paid),
                                       amountText(total_.difference(), 9)})) +
               app_.rtf.rtf_enddoc;
    }

    // Reads the totals without changing them, so it may be called at any moment of the walk. The
    // cage is padded to 80 characters to wipe what a longer text left on that row.
    void showProgress() const {
        Screen& screen = app_.con.screen();
        screen.say(24, 0, PADRIGHT(vrk_.text("KOOI"), 80));
        screen.say(16, 5, "Totaal bruto   :" + ESTR(total_.gross, 12, 2));
        screen.say(17, 5, "Totaal netto   :" + ESTR(total_.net, 12, 2));
        screen.say(18, 5, "Totaal betaald :" + ESTR(total_.paid, 12, 2));
        screen.say(19, 5, "Verschillen    :" + ESTR(total_.difference(), 12, 2));
    }

private:
    App& app_;
    // A reference, not a copy: the choice must outlive the list. The temporaries that TThvdd and
    // TThvde pass live until their call of cashList has returned.
    const CashChoice& choice_;
    bool perExhibitor_;
    const WorkArea& vrk_;
    CashTotals total_;
    CashTotals group_;
    std::string groupName_;
};

// Needs VRK in exhibitor order when `perExhibitor` is set, because a group ends as soon as the
// code changes. For the records A, A, B it writes heading A, two lines, total A, heading B, one
// line and total B.
Ending walkCashList(App& app, RtfRun& out, CashList& list, bool perExhibitor) {
    WorkArea& vrk = app.db.area(kVrkArea);
    RunProgress progress(app, "kasbetalingen");
    std::string group;  // the exhibitor whose group is open
    bool groupOpen = false;
    for (Status s = vrk.goTop();; s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        // Comes before the test for the end of the table, or the last exhibitor would get no
        // total. It also comes before listed(), so a record that is not listed itself can still
        // close the group.
        if (perExhibitor && groupOpen && (vrk.eof() || vrk.text("INZCD") != group)) {
            if (!out.RTFWRITE(list.groupTotal())) return Ending::failed;
            groupOpen = false;
        }
        if (vrk.eof()) break;
        // Stopping leaves an open group without its total; endList then closes the document
        // without the grand totals.
        if (progress.stopRequested()) return Ending::brokenOff;
        if (!list.listed()) continue;
        // The heading waits for the first listed sale, so an exhibitor with none in the period
        // gets neither a heading nor a total.
        if (perExhibitor && !groupOpen) {
            if (!out.RTFWRITE(list.exhibitorHeading())) return Ending::failed;
            group = vrk.text("INZCD");
            groupOpen = true;
        }
        if (!out.RTFWRITE(list.saleLine())) return Ending::failed;
        progress.show([&list] { list.showProgress(); });
    }
    // Drawn once more directly, so that the screen ends with the totals of the whole walk.
    list.showProgress();
    return Ending::complete;
}

// The callbacks hold `list` by reference and share its totals: the closing made at the end shows
// what the walk has added. This works because runList calls them before it returns.
void cashList(App& app, const CashChoice& choice, bool perExhibitor) {
    CashList list(app, choice, perExhibitor);
    payouts::runList(app, {perExhibitor ? "Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders"
                                        : "Verkoop Lijst per kas uitbetaalde verkochte nummers - info dieren",
                           [&app, perExhibitor](std::string&) {
                               // The order must match the flag given to walkCashList; in cage
                               // order the groups would break up at nearly each change of seller.
                               return payouts::useVrkOrder(app, perExhibitor ? kVrkByExhibitor : kVrkByCage);
                           },
                           [&list] { return list.opening() + list.pageHeader(); },
                           [&](RtfRun& out) { return walkCashList(app, out, list, perExhibitor); },
                           [&list] { return list.closing(); }});
}

}  // namespace

// The empty exhibitor code stands for all exhibitors. After Esc no list is started.
void TThvdd(App& app) {
    InputScreen screen(app, "Lijst kasbetalingen", "Uitbetalen");
    const payouts::PeriodFields period = payouts::periodFields(app, screen, 9, 11);
    screen.status(Session::cTekstPagedown);
    if (!payouts::readConfirmed(app, screen)) return;
    cashList(app, {period.period(), {}}, false);
}

void TThvde(App& app) {
    InputScreen screen(app, "Lijst kasbetalingen", "Betalen");
    const payouts::PeriodFields period = payouts::periodFields(app, screen, 8, 9);
    screen.status(Session::cTekstPagedown);
    // \x82 is the é of the DOS code pages 437 and 850. The escape ends at the n, but a letter from
    // a to f straight after it would be read as part of the number.
    const AllOrOne who(screen, 10, 5, "(A)lle inzenders of alleen (E)\x82n inzender", 55, 65);
    Field& code = who.one(payouts::exhibitorField(app, screen, 12, 65, 13, 45), "De code van \x82\x82n inzender", 55,
                          "Naam van deze inzender", 35);
    if (!payouts::readConfirmed(app, screen)) return;
    cashList(app, {period.period(), who.chosen(numberForm(code.text(), 5))}, true);
}

// The entries are made in a callback given to runMenu, each tied to the function that runs its
// list; "Einde" has no function of its own.
void tthvd(App& app) {
    runMenu(app, "Betalingsoverzichten", "Uitbetalen", [&app] {
        Menu menu;
        menu.add("Lijst per kas uitbetaalde bedragen (dierinfo)",
                 "Lijst van per kas uitbetaalde verkochte nummers op volgorde kooi", [&app] { TThvdd(app); }, 37);
        menu.add("Lijst per kas uitbetaalde bedragen (inzender)",
                 "Lijst van per kas uitbetaalde verkochte nummers op volgorde inzender", [&app] { TThvde(app); }, 37);
        menu.add("Overzicht (ontbrekende) banknummers",
                 "Controlelijst van inzenders met verkoop waarvan bank/giro ontbreekt", [&app] { TThvdf(app); });
        menu.add("Betaallijst niet-afgerekende verkoop", "Overzicht uit te betalen verkoopgelden per inzender",
                 [&app] { tthvdg(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
