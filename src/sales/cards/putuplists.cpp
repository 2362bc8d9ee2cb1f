// The control lists of the numbers put up for sale during the show in a period of put-up dates:
// per cage with the animal and, when asked, the exhibitor under every line (animal-info list),
// or per exhibitor with a subtotal for each (per-exhibitor list). Each line holds the gross and
// net price of the entry at the number's first cage and the card fee charged.
#include <optional>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

// What the two lists differ in.
struct PutUpListKind {
    // Chooses between the two walks, the questions asked and the style of the closing total; the
    // other fields only vary texts and measures.
    bool perExhibitor;
    const char* title;
    const char* document;
    const char* columnTitle;
    int marginBottom;
    int cageTabs[4];    // the three cage columns and the breed's, after the date (four-digit year)
    // The breed name is padded to this width and then trimmed, so the padding itself never reaches
    // the document.
    int breedWidth;     // 45 or 40
    const char* work;   // in the question after Esc
    const char* grossLabel;
    const char* netLabel;
    const char* feeLabel;
};

// The three labels are equally long, so that the amounts behind them line up on the screen; a
// changed label needs the same length as the other two.
constexpr PutUpListKind kAnimalList{false,
                                    "Lijst te koop gezet",
                                    "Verkoop Controlelijst te koop gezette nummers - info dieren",
                                    "Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)",
                                    850,
                                    {1000, 1600, 2200, 2833},
                                    45,
                                    "controlelijst",
                                    "Totaal bruto       :",
                                    "Totaal netto       :",
                                    "Totaal verkoopkaart:"};
constexpr PutUpListKind kExhibitorList{true,
                                       "Lijst kasbetalingen",
                                       "Verkoop Controlelijst te koop gezette nummers - info inzenders",
                                       "Inzender (code) / Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)",
                                       567,
                                       {1000, 1700, 2550, 3400},
                                       40,
                                       "kasbetalingen",
                                       "Totaal bruto   :",
                                       "Totaal netto   :",
                                       "Totaal kosten  :"};

struct PutUpChoice {
    // Both dates belong to the period: a number put up on the first or on the last day is listed.
    Date from;
    Date to;
    bool exhibitorLines = false;  // animal-info list: the exhibitor under every line
    // Kept in the five-place form of numberForm(), because listed() compares it with INZCD as a
    // whole.
    std::string exhibitor;        // per-exhibitor list: the one exhibitor's code, or empty for all
};

// Answers no values when the screen is left without a confirmed choice; runPutUpList() then stops
// before it has touched a table or begun a document.
std::optional<PutUpChoice> askPutUpChoice(App& app, const PutUpListKind& kind) {
    InputScreen screen(app, kind.title, "Verkoopregistratie");
    Form& form = screen.form();
    const Date today = app.clock.today();
    // The per-exhibitor screen has its questions on rows 8, 9 and 10, with the code on 12; the
    // other uses 7, 9 and 11. The last date is on row 9 in both.
    const int firstRow = kind.perExhibitor ? 8 : 7;
    screen.prompt(firstRow, 5, "Vanaf datum", 55);
    screen.prompt(9, 5, "Tot en met datum", 55);
    // The period proposed is the whole current year, from its first day to its last.
    Field& from = screen.field(firstRow, 65, BOY(today), "@D", notEmpty());
    from.century();
    // Compared with what the first date field holds when the check runs. Equal dates pass, which
    // gives a period of one day; an empty date is refused.
    Field& to = screen.field(9, 65, EOY(today), "@D", {[&from](Field& f) {
        return (!f.date().empty() && !(f.date() < from.date())) || f.refuse("niet voor de vanaf-datum");
    }});
    to.century();
    // Only one of the two is filled, depending on the kind of list. The code is set together with
    // `who`, so testing `who` is enough before the code is read below.
    std::optional<std::reference_wrapper<Field>> lines, code;
    std::optional<AllOrOne> who;
    if (!kind.perExhibitor) {
        screen.prompt(11, 5, "Informatie van inzenders afdrukken", 55);
        screen.status(Session::cTekstAfbreken);
        lines = screen.field(11, 65, Session::ja, "@!", oneOf("JN"));
    } else {
        screen.status(Session::cTekstPagedown);
        who.emplace(screen, 10, 5, "(A)lle inzenders of alleen (E)\x82n inzender", 55, 65);
        // An empty code is refused just like an unknown one. A typed code is brought to five
        // places before the lookup, the same form in which the choice is handed over below.
        Field& one = who->one(screen.field(12, 65, Space(5), "@K 99999", Check([&app](Field& f) {
            if (!Empty(f.text()) && ZOEKINDBF(app, kInzArea, 2, numberForm(f.text(), 5), kInzByCode, 13, 45, 4)) return true;
            // A damaged index refused the code with its own words already.
            return !f.refusal().empty() ? false : f.refuse("geen bestaande inzender (F4/F6=Zoeken)");
        }).onEveryLeave()), "De code van \x82\x82n inzender", 55, "Naam van deze inzender", 35);
        // The search starts from what is already typed, and the field changes only when the search
        // reports success.
        form.onSearch(form.numberOf(one), [&app, oneField = &one](SearchBy searchOrder) {
            std::string picked = AllTrim(oneField->text());
            if (ZOEKOPINDBF(app, kInzArea, "", searchOrder, picked)) oneField->value() = picked;
        });
        code = one;
    }
    // Answering no to the confirmation returns to the same screen; only a yes leaves the loop with
    // a choice.
    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        PutUpChoice choice{from.date(), to.date()};
        if (lines) choice.exhibitorLines = lines->get().text() == Session::ja;
        if (who) choice.exhibitor = who->chosen(numberForm(code->get().text(), 5));
        return choice;
    }
    return std::nullopt;
}

// Makes the text of the document and keeps the totals, but writes nothing and moves no record: the
// walks below place VRK and write what is returned. The kind and the choice are held by reference
// and must outlive the object.
class PutUpList {
public:
    PutUpList(App& app, const PutUpListKind& kind, const PutUpChoice& choice)
        : app_(app), kind_(kind), choice_(choice), vrk_(app.db.area(kVrkArea)) {}

    std::string opening() const {
        PageSetup page;
        page.landscape = true;
        page.marginBottom = kind_.marginBottom;
        page.footnotes = false;
        ParagraphFormat head;
        // The three right tabs of the amounts come back in bodyParagraph() and totalsParagraph().
        // Change them in all three places, or headings, amounts and totals no longer stand under
        // each other.
        head.tabs = {leftTab(kind_.cageTabs[0]), rightTab(13883), rightTab(14733), rightTab(15583)};
        const RtfSettings& r = app_.user.r;
        const std::string period = " / Tijdvak: " + DTOC(choice_.from, true) + " t/m " + DTOC(choice_.to, true);
        return documentHeader(app_.rtf, r, pageSetupString(page), true) +
               pageHeader(paragraphFormat(head) +
                          paragraphOf(app_.rtf, r.r_koplijsten, "Controlelijst te koop gezette nummers tijdens de show") +
                          paragraphOf(app_.rtf, r.r_TekstSmall,
                                      showNameWithYear(app_.show) + period) +
                          paragraphOf(app_.rtf, r.r_TekstSmall, " ") +
                          piece(small() + "JJNN", tabbed(app_.rtf, {"Datum", kind_.columnTitle, "Bruto", "Netto", "Kosten"})) +
                          app_.rtf.rtf_regel);
    }

    // The number is put up within the period (of the one exhibitor asked).
    bool listed() const {
        // A sales record without a put-up date was not put up during the show and drops out here,
        // whatever the period.
        const Date put = vrk_.date("TEKDATUM");
        if (put.empty() || put < choice_.from || choice_.to < put) return false;
        return choice_.exhibitor.empty() || vrk_.text("INZCD") == choice_.exhibitor;
    }

    // The tabs that saleLine() counts on. They must be set again after text with tabs of its own,
    // which is why exhibitorLine() and blockHeading() end with this paragraph.
    std::string bodyParagraph() const {
        const int* cages = kind_.cageTabs;
        ParagraphFormat body;
        // Ten tabs part the eleven values of a sale line: after the date come three cages, breed,
        // colour, class, mark and three amounts. A column added there needs a tab here.
        body.tabs = {leftTab(cages[0]), leftTab(cages[1]), leftTab(cages[2]), leftTab(cages[3]),
                     leftTab(6942),     rightTab(10700),   leftTab(11050),    rightTab(13883),
                     rightTab(14733),   rightTab(15583)};
        return paragraphFormat(body);
    }

    // The line of the current number; its amounts go to the totals.
    std::string saleLine() {
        const WorkArea& cat = app_.db.area(kCatArea);
        // Without a catalogue entry the prices are worked out from an amount of zero and the line
        // is still made; the fee comes from the sales record itself and counts all the same.
        const Money prys = cat.eof() ? Money() : cat.money("PRYS");
        const Money gross = VERKOOPPRIJS(app_, 4, prys), net = VERKOOPPRIJS(app_, 5, prys);
        const Money fee = vrk_.money("TEKBEDRAG");
        // Every call adds to both totals, so call this once for each listed number. The animal
        // list fills the block total too, but does not print it.
        for (Totals* t : {&all_, &block_}) {
            t->gross += gross;
            t->net += net;
            t->fee += fee;
        }
        const std::string breed = cat.eof() ? std::string() : RASNAAM(app_);
        return piece(small(), tabbed(app_.rtf, {DTOC(vrk_.date("TEKDATUM"), true), AllTrim(vrk_.text("KOOI")),
                                                AllTrim(vrk_.text("KOOI2")), AllTrim(vrk_.text("KOOI3")),
                                                AllTrim(PADRIGHT(breed, kind_.breedWidth)),
                                                AllTrim(PADRIGHT(related(kKleurArea, "KLEUR"), 40)),
                                                AllTrim(related(kKlasArea, "KLASKORT")), AllTrim(related(kCatArea, "MERK")),
                                                amount(gross), amount(net), amount(fee)}));
    }

    // Animal-info list: the exhibitor under the line, from 3400 twips.
    std::string exhibitorLine() const {
        ParagraphFormat line;
        line.tabs = {leftTab(3400)};
        return paragraphFormat(line) + piece(small(), app_.rtf.rtf_tab + RTFCONVERT(exhibitorText())) + bodyParagraph();
    }

    // Per-exhibitor list: the heading of a block; its totals start at 0.
    std::string blockHeading() {
        // Must come before the first saleLine() of the block; called later, it would wipe amounts
        // already added.
        block_ = {};
        // Kept because blockTotal() is written when VRK already stands on another exhibitor or
        // past the end, where the name can no longer be read.
        blockName_ = related(kInzArea, "NAAM");
        ParagraphFormat heading;
        heading.tabs = {leftTab(3683)};
        return paragraphFormat(heading) + piece(app_.user.r.r_TekstSmall + "JJNN", RTFCONVERT(exhibitorText())) +
               bodyParagraph();
    }

    std::string blockTotal() const {
        return totalsParagraph() + app_.rtf.rtf_begin + RTFOPMAAK(small() + "NJNN") + "Totaal " +
               RTFCONVERT(AllTrim(blockName_)) + app_.rtf.rtf_normal + RTFOPMAAK(small() + "JJNN") + app_.rtf.rtf_tab +
               amounts(block_) + app_.rtf.rtf_eind + piece(small(), " ");
    }

    // Closes the document as well, so nothing may be written after it. A list broken off gets only
    // the closing code.
    std::string ending() const {
        const std::string style = (kind_.perExhibitor ? app_.user.r.r_TekstSmall : small()) + "JNNN";
        return app_.rtf.rtf_regel + totalsParagraph() + piece(style, "Totaal" + app_.rtf.rtf_tab + amounts(all_)) +
               app_.rtf.rtf_enddoc;
    }

    // Called during the walk through the progress and once more after it, however the list ended.
    void showTotals() const {
        Screen& screen = app_.con.screen();
        screen.say(24, 0, vrk_.text("KOOI"));
        screen.say(16, 5, kind_.grossLabel + ESTR(all_.gross, 12, 2));
        screen.say(17, 5, kind_.netLabel + ESTR(all_.net, 12, 2));
        screen.say(18, 5, kind_.feeLabel + ESTR(all_.fee, 12, 2));
    }

private:
    struct Totals {
        Money gross, net, fee;
    };

    std::string small() const { return app_.user.r.r_TekstVerrySmall; }
    std::string piece(const std::string& style, const std::string& rtf) const {
        return app_.rtf.rtf_begin + RTFOPMAAK(style) + rtf + app_.rtf.rtf_eind;
    }
    // Trimmed, since the right tabs do the aligning: an amount of 12.5 becomes "12.50" without
    // leading blanks.
    static std::string amount(Money m) { return AllTrim(ESTR(m, 12, 2)); }
    std::string amounts(const Totals& t) const {
        return amount(t.gross) + app_.rtf.rtf_tab + amount(t.net) + app_.rtf.rtf_tab + amount(t.fee);
    }
    static std::string totalsParagraph() {
        ParagraphFormat totals;
        totals.tabs = {rightTab(13883), rightTab(14733), rightTab(15583)};
        return paragraphFormat(totals);
    }
    // A related table at its end means there is no matching record; the column then stays empty.
    std::string related(int area, const char* field) const {
        const WorkArea& a = app_.db.area(area);
        return a.eof() ? std::string() : a.text(field);
    }
    // "12 - Jansen, P., Dorpsstraat 1, 8161 AB Epe Tel 0578-1 / 06-1".
    std::string exhibitorText() const {
        const auto part = [this](const char* f) { return AllTrim(related(kInzArea, f)); };
        std::string text = AllTrim(vrk_.text("INZCD")) + " - " +
                           joinPresent({part("NAAM"), part("ADRES"), joinPresent({part("POSTCD"), part("PLAATS")}, " ")});
        // With only a mobile number the text ends in " Tel 06-1", without the slash; with neither
        // number " Tel" is left out too.
        const std::string phone = part("TELEFOON"), mobile = part("MOBIEL");
        if (!phone.empty() || !mobile.empty())
            text += " Tel " + phone + (!phone.empty() && !mobile.empty() ? " / " : "") + mobile;
        return text;
    }

    App& app_;
    const PutUpListKind& kind_;
    const PutUpChoice& choice_;
    const WorkArea& vrk_;
    // The first runs over the whole list, the second starts again at each block heading.
    Totals all_, block_;
    std::string blockName_;
};

// Broken off means stopped by the user, which still leaves a usable document; failed means that a
// read or a write went wrong.
enum class PutUpEnding { complete, brokenOff, failed };

// One line per listed number in cage order. A read that fails is reported here; a write that fails
// only ends the walk.
PutUpEnding writeAnimalList(App& app, RtfRun& out, PutUpList& list, bool exhibitorLines, RunProgress& progress) {
    WorkArea& vrk = app.db.area(kVrkArea);
    Status s = vrk.setOrder(kVrkByCage);
    // When the order cannot be set, goTop() is skipped, the loop does not start and the status
    // reaches the report below.
    for (s = s.ok() ? vrk.goTop() : s; s.ok() && !vrk.eof(); s = vrk.skip(1)) {
        // Asked before the filter, so that he can also stop during a long stretch of numbers
        // outside the period.
        if (progress.stopRequested()) return PutUpEnding::brokenOff;
        if (!list.listed()) continue;
        std::string text = list.bodyParagraph() + list.saleLine();
        if (exhibitorLines) text += list.exhibitorLine();
        if (!out.RTFWRITE(text)) return PutUpEnding::failed;
        progress.show([&list] { list.showTotals(); });
    }
    if (!s.ok()) reportShowTableFailure(app, kVrkArea, s);
    return s.ok() ? PutUpEnding::complete : PutUpEnding::failed;
}

// The order brings the numbers of one exhibitor together, and a change of code closes the block.
// The heading waits for the first listed number, so an exhibitor without one does not appear at
// all.
PutUpEnding writeExhibitorList(App& app, RtfRun& out, PutUpList& list, RunProgress& progress) {
    WorkArea& vrk = app.db.area(kVrkArea);
    Status s = vrk.setOrder(kVrkByExhibitor);
    std::string block = "^";  // equals no code
    bool open = false;
    for (s = s.ok() ? vrk.goTop() : s; s.ok() && !vrk.eof(); s = vrk.skip(1)) {
        const std::string code = vrk.text("INZCD");
        // Tested before the filter, on unlisted records too. With a listed number of 12 followed
        // by an unlisted and a listed one of 15, the total of 12 is written at the first record of
        // 15 and the heading of 15 at the second.
        if (open && code != block) {
            if (!out.RTFWRITE(list.blockTotal())) return PutUpEnding::failed;
            open = false;
        }
        if (!list.listed()) continue;
        // Asked before the heading is written, so a break-off leaves no heading without a line.
        // Halfway through a block it does leave that block without its subtotal.
        if (progress.stopRequested()) return PutUpEnding::brokenOff;
        if (!open) {
            block = code;
            open = true;
            if (!out.RTFWRITE(list.blockHeading())) return PutUpEnding::failed;
        }
        if (!out.RTFWRITE(list.saleLine())) return PutUpEnding::failed;
        progress.show([&list] { list.showTotals(); });
    }
    if (!s.ok()) {
        reportShowTableFailure(app, kVrkArea, s);
        return PutUpEnding::failed;
    }
    // The last block has no following record with another code to close it.
    if (open && !out.RTFWRITE(list.blockTotal())) return PutUpEnding::failed;
    return PutUpEnding::complete;
}

// The questions come first, then the order of CAT, the document and the hold on VRK; each step
// that fails ends the run before the next begins.
void runPutUpList(App& app, const PutUpListKind& kind) {
    const std::optional<PutUpChoice> choice = askPutUpChoice(app, kind);
    if (!choice) return;
    WorkArea& vrk = app.db.area(kVrkArea);
    if (Status s = app.db.area(kCatArea).setOrder(kCatByCage); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    RtfRun out;
    out.cBestand = kind.document;
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    if (!holdForPrint(app, vrk, 5)) return;  // asked all; the document goes with `out`
    PutUpList list(app, kind, *choice);
    // Stays so when the opening cannot be written: both branches below are then passed over and
    // only the closing of the document is left.
    PutUpEnding ending = PutUpEnding::failed;
    RunLines lines(app);  // it goes at the box that tells how the list ended
    if (out.RTFWRITE(list.opening())) {
        lines.hint(Session::cTekstAfbreken);
        // Lives only in this block, so it is gone before the final totals are put on the screen.
        RunProgress progress(app, kind.work);
        ending = kind.perExhibitor ? writeExhibitorList(app, out, list, progress)
                                   : writeAnimalList(app, out, list, choice->exhibitorLines, progress);
    }
    list.showTotals();
    // The grand total is written only after a walk that reached the end, so a total in the
    // document covers every listed number.
    if (ending == PutUpEnding::complete && out.RTFWRITE(list.ending())) {
        finishDocument(app, out);  // a failure is told
    } else if (ending == PutUpEnding::brokenOff) {
        // What was written is a whole document all the same, without the total line.
        if (out.RTFWRITE(app.rtf.rtf_enddoc) && FCLOSE(app, out))
            MEDEDELING(app, Comes::everyTime,
                       "De lijst is afgebroken; het bestand bevat de nummers tot dan, zonder totaal.",
                       "Attentie");  // follows his J to stop
    }
    TThdClose(app, out);  // a document not written whole is told there
}

}  // namespace

// Both lists share one run; the constant passed decides the questions, the order and the layout.
void TThvbb(App& app) { runPutUpList(app, kAnimalList); }
void TThvbc(App& app) { runPutUpList(app, kExhibitorList); }

}  // namespace zandor
