// The shared pieces of the pay-out lists and the sale overviews.
#include "sales/payouts/payoutparts.hpp"

#include "platform/forms/forms.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor::payouts {

// Supplies the building blocks of the lists over VRK: amounts and related texts of the current
// sale, RTF pieces, form fields, index orders and the frame of a run. The text helpers read the
// work areas where the relations of VRK have put them, so VRK must stand on the wanted record
// first, and a related area at its end counts as "no record". runList ties a run together: it
// prepares the document, locks, sets the order, writes the start, walks and leaves the ending to
// endList. Most helpers that can fail have told the user already and just return false or
// Ending::failed.
SaleAmounts saleAmounts(const App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const Money prys = cat.eof() ? Money() : cat.money("PRYS");
    return {VERKOOPPRIJS(app, 4, prys), VERKOOPPRIJS(app, 5, prys)};
}

// The end-of-table test is how a relation without a match is recognised. The text comes back
// untrimmed, so callers trim it where padding would show.
std::string relatedText(const App& app, int area, const char* field) {
    const WorkArea& a = app.db.area(area);
    return a.eof() ? std::string() : a.text(field);
}

// With both numbers the result is the prefix, the telephone, " / " and the mobile; with one of
// them the slash is left out, and with neither the prefix goes too.
std::string phonesText(const App& app, std::string_view prefix) {
    const std::string phone = AllTrim(relatedText(app, kInzArea, "TELEFOON"));
    const std::string mobile = AllTrim(relatedText(app, kInzArea, "MOBIEL"));
    if (phone.empty() && mobile.empty()) return {};
    return std::string(prefix) + phone + (!phone.empty() && !mobile.empty() ? " / " : "") + mobile;
}

// A breed code 0312 gives group 03. Without an entry the cut works on an empty text and stays
// empty, which soldInChoice relies on.
std::string saleGroup(const App& app) { return Left(relatedText(app, kCatArea, "RASCD"), 2); }

// The entry is tested first, so RASNAAM is not asked for a breed when CAT stands at its end.
std::string breedName(App& app, int width) {
    if (app.db.area(kCatArea).eof()) return {};
    return AllTrim(Left(RASNAAM(app), width));
}

// The padding of ESTR is trimmed off because the right tab stops of the documents do the aligning.
std::string amountText(Money m, int width) { return AllTrim(ESTR(m, width, 2)); }

std::string countText(long n) { return std::to_string(n); }

// `rtfText` goes in as it is: a brace or backslash in plain data would break the document, so pass
// table data through tabbed first. The group brackets keep the style from reaching the next piece.
std::string piece(const App& app, std::string_view style, std::string_view rtfText) {
    return app.rtf.rtf_begin + RTFOPMAAK(style) + std::string(rtfText) + app.rtf.rtf_eind;
}

std::string emptyLine(const App& app, std::string_view style) { return piece(app, style, " "); }

std::string documentStart(const App& app, bool landscape, int marginLeft, int marginRight, int marginTop,
                          int marginBottom) {
    // Designated initialisers must follow the order in which PageSetup declares its members;
    // another order does not compile.
    const PageSetup page{.landscape = landscape,
                         .marginLeft = marginLeft,
                         .marginRight = marginRight,
                         .marginTop = marginTop,
                         .marginBottom = marginBottom,
                         .footnotes = false};
    return documentHeader(app.rtf, app.user.r, pageSetupString(page), true);
}

// Write the result between pieces, not inside one: RTF drops formatting at the end of a group, and
// these stops must last for the paragraphs that follow.
std::string tabsFormat(const TabStops& stops) { return paragraphFormat({.tabs = stops}); }

std::string showLine(const App& app, const std::optional<std::pair<Date, Date>>& period) {
    std::string text = showNameWithYear(app.show);
    if (period) text += " / Tijdvak: " + DTOC(period->first, true) + " t/m " + DTOC(period->second, true);
    return text;
}

// The pointers in the result refer to fields made on `screen`, so use them while that screen
// exists.
PeriodFields periodFields(App& app, InputScreen& screen, int fromRow, int toRow, int col) {
    const Date today = app.clock.today();
    screen.prompt(fromRow, 5, "Vanaf datum", 55);
    screen.prompt(toRow, 5, "Tot en met datum", 55);
    // Made before the last day, whose check compares with this field's date as it is at that
    // moment. The same day in both fields is accepted and gives a period of one day.
    Field& from = screen.field(fromRow, col, BOY(today), "@D", notEmpty());
    from.century();
    Field& to = screen.field(toRow, col, EOY(today), "@D", Check([&from](Field& f) {
        return (!f.date().empty() && f.date() >= from.date()) || f.refuse("een datum, niet voor de vanaf datum");
    }));
    to.century();
    return {&from, &to};
}

Check groupListCheck() {
    return Check([](Field& f) {
        const GroupList groups = GroupList::parse(f.text());
        if (groups.empty()) return f.refuse("een of meer diergroepen, gescheiden door komma's: 01,03");
        // Stops at the first code that is not two characters long or has no group number, and
        // names that code in the message.
        for (const std::string& code : groups.codes())
            if (code.size() != 2 || animalGroupNumber(code) == 0)
                return f.refuse("diergroepen van twee cijfers, gescheiden door komma's: 01,03 (niet " + code + ")");
        return true;
    });
}

Field& exhibitorField(App& app, InputScreen& screen, int row, int col, int nameRow, int nameCol) {
    Field& code = screen.field(row, col, std::string(5, ' '), "@K 99999", Check([&app, nameRow, nameCol](Field& f) {
        // An empty code skips the search and falls through to the refusal below, so this field
        // cannot be passed blank.
        if (!Empty(f.text()) && ZOEKINDBF(app, kInzArea, 2, numberForm(f.text(), 5), kInzByCode, nameRow, nameCol, 4))
            return true;
        // A damaged index refused the code with its own words already.
        return !f.refusal().empty() ? false : f.refuse("de code van een bestaande inzender (F4/F6=Zoeken)");
    }).onEveryLeave());  // shows the exhibitor's name
    Form& form = screen.form();
    form.onSearch(form.numberOf(code), [&app, &code](SearchBy order) {
        // The search starts from what was typed; the field keeps its old value when nothing is
        // picked.
        std::string picked = AllTrim(code.text());
        if (ZOEKOPINDBF(app, kInzArea, "", order, picked)) code.value() = picked;
    });
    return code;
}

std::optional<SoldChoice> askSoldChoice(App& app, std::string_view title, std::string_view orders,
                                        std::string_view orderPrompt) {
    InputScreen screen(app, std::string(title), "Verkoopregistratie");
    screen.prompt(10, 5, orderPrompt, 55);
    Field& order = screen.field(10, 65, std::string("D"), "!", oneOf(orders));
    const PeriodFields period = periodFields(app, screen, 11, 12);
    screen.prompt(14, 5, "Overzicht van de volgende diergroepen (zie F1):");
    // The default is padded to 53, the same width as the mask, so that the user can type over the
    // whole field; change both numbers together.
    Field& groups = screen.field(15, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 groupListCheck());
    screen.status(Session::cTekstPagedown);
    if (!readConfirmed(app, screen)) return std::nullopt;
    // Taking the first character needs a text that is not empty; the order field is one character
    // wide and starts as D.
    return SoldChoice{order.text()[0], period.period(), GroupList::parse(groups.text())};
}

bool soldInChoice(const App& app, const SoldChoice& choice) {
    const WorkArea& vrk = app.db.area(kVrkArea);
    // Tests the sale date DATUM, not the pay-out date KASDATUM that the cash lists use.
    if (vrk.text("VERKOCHT") != Session::ja || !choice.period.holds(vrk.date("DATUM"))) return false;
    const std::string group = saleGroup(app);
    // A sale whose cage has no entry belongs to no group and is left out, whatever groups were
    // chosen.
    return !group.empty() && choice.groups.contains(group);
}

bool useVrkOrder(App& app, OrderName order) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (!vrk.useOrder(order)) return false;  // told and logged
    const Status s = vrk.goTop();
    reportShowTableFailure(app, kVrkArea, s);
    return s.ok();
}

bool useSoldOrder(App& app, int type, std::string& file) {
    // CAT goes into cage order before the index is built: the temporary orders sort on the animal
    // group, which is found through the related entry in CAT.
    if (!useCatOrder(app, kCatByCage)) return false;
    WorkArea& vrk = app.db.area(kVrkArea);
    const Result<OrderName> added = INDEXTIJDELIJK(app, vrk, type, file);
    // The steps pass one status along, so the first failure skips the rest and is reported once
    // below. `file` may then be filled already; the caller still hands it to endList.
    Status s = added.ok() ? vrk.setOrder(added.value()) : added.status();
    if (s.ok()) s = vrk.goTop();
    if (s.ok()) return true;
    reportShowTableFailure(app, kVrkArea, s);
    return false;
}

bool readConfirmed(App& app, InputScreen& screen) {
    // Answering no brings the same screen back with what was typed. The test for a close request
    // keeps the loop from asking again while the program is being closed.
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return true;
        if (closeRequested(app)) return false;
    }
}

void endList(App& app, RtfRun& out, Ending ending, const std::string& closing, const std::string& tempIndex) {
    closeRun(app);
    // A complete run whose closing cannot be written skips both branches, so the document is not
    // finished but is still closed below.
    if (ending == Ending::complete && out.RTFWRITE(closing)) {
        finishDocument(app, out);  // a failure is told
    } else if (ending == Ending::brokenOff) {
        out.RTFWRITE(app.rtf.rtf_enddoc);  // a failure is told at the close
    }
    // Reached for each ending, because the document and the temporary index must be let go after a
    // failure too.
    TThdClose(app, out, tempIndex);
    // Asked after the close, since a write may still fail there; the message that the document
    // holds what was written would then be untrue.
    if (ending == Ending::brokenOff && !out.failed())
        MEDEDELING(app, Comes::everyTime,
                   "Het overzicht is afgebroken. Het document bevat wat tot dan toe is geschreven.",
                   "Attentie");  // follows his J to stop
}

bool lockForList(App& app) {
    return holdForPrint(app, app.db.area(kVrkArea), 5);
}

void runList(App& app, const ListRun& list) {
    RtfRun out;
    out.cBestand = list.title;
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    // Leaves without endList: nothing has been written yet and no temporary index made.
    if (!lockForList(app)) return;  // asked all; the document goes with `out`
    std::string tempIndex;
    // Starts as failed, so that a refused order or a failed start still passes through endList,
    // which gets the temporary index if one was made.
    Ending ending = Ending::failed;
    RunLines lines(app);  // it goes at the box that tells how the list ended
    if (list.order(tempIndex) && out.RTFWRITE(list.start())) {
        lines.hint(Session::cTekstAfbreken);
        ending = list.walk(out);
    }
    // The closing text is made here, after the walk, when the totals are final. It is made for a
    // failed or broken-off run as well, though endList then does not write it, so list.closing
    // must not count on a full walk.
    endList(app, out, ending, list.closing(), tempIndex);
}

}  // namespace zandor::payouts
