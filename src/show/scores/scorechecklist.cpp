// "Controlelijst niet-ingevulde punten/predikaten": per judge and animal group the cages that
// still have neither points nor a predicate, folded into runs of consecutive cages of one
// breed and variety, with a total per judge and a grand total; on screen page by page or as
// a document.
#include <algorithm>

#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorereports.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The temporary order of the list: judge, then cage number.
constexpr int kJudgeCageOrderType = 62;

std::string cageGroupOf(const WorkArea& cat) { return Left(cat.text("RASCD"), 2); }

// The cage `next` still belongs to the run that ended with cage `last`: it is at most the
// number after it with the same letter (an A-number after its plain number, or the next
// plain number after an A-number).
bool continuesCageRun(const std::string& last, const std::string& next) {
    return !(Str(Val(Left(last, 5)) + 1, 5) + Right(last, 1) < next);
}

// Where the list ends, however it ends: no filter, CAT's own orders with the judge order in
// control, no lock.
struct CheckListEnd {
    App& app;
    ~CheckListEnd() {
        app.db.area(kCatArea).clearFilter();
        resetCatOrders(app);
        useCatOrder(app, kCatByJudge);  // a failure is told there
        DBUNLOCKALL(app);
    }
};

// ---- the screen --------------------------------------------------------------------------

// The lines of the list page by page; what a page showed is not shown again.
class CheckListPages {
public:
    CheckListPages(App& app, std::vector<MissingScoreLine> lines, int total)
        : app_(app), lines_(std::move(lines)), total_(total) {}

    bool page(int number) {
        Screen& screen = app_.con.screen();
        screen.say(2, 0, "Groep/ras" + Space(33) + "Kooi   -  Kooi Aantal Totaal Pg:");
        screen.say(2, 76, Str(number, 4));
        screen.say(3, 0, Replicate("-", 80));
        int row = 3;
        while (next_ < lines_.size()) {
            const MissingScoreLine& line = lines_[next_];
            // A judge's total comes right after his last run, on the row below it.
            if (line.kind != MissingScoreLine::Kind::judgeTotal && row >= 20) return true;
            ++next_;
            switch (line.kind) {
            case MissingScoreLine::Kind::judge:
                screen.say(++row, 0, "Keurmeester: " + line.text);
                break;
            case MissingScoreLine::Kind::group:
                screen.say(++row, 0, "Diergroep  : " + line.text);
                break;
            case MissingScoreLine::Kind::run:
                screen.say(++row, 2, PADRIGHT(line.text, 39) + " " + PADRIGHT(JUSTLEFT(line.first), 6) + " - ");
                screen.say(row, 52, PADRIGHT(JUSTLEFT(line.last), 6) + Str(line.count, 6));
                break;
            case MissingScoreLine::Kind::judgeTotal:
                screen.say(++row, 60, Replicate("-", 4) + ESTR(line.count, 6));
                break;
            }
        }
        if (row >= 19) return true;  // the three total lines on a page of their own
        screen.say(++row, 64, Replicate("-", 6));
        screen.say(++row, 0, "Totaal:" + Space(57) + ESTR(total_, 6));
        screen.say(++row, 64, Replicate("=", 6));
        return false;
    }

private:
    App& app_;
    std::vector<MissingScoreLine> lines_;
    int total_;
    std::size_t next_ = 0;
};

// The walk over the entries comes before the first page, as a run: it says so at once and
// stops at Esc (at once when it holds the entries), nothing of the list shown.
void checkListToScreen(App& app) {
    std::vector<MissingScoreLine> lines;
    bool stopped = false;
    std::optional<int> total;
    {
        RunProgress progress(app, "maken van de lijst");
        const WorkArea& cat = app.db.area(kCatArea);
        const WorkArea& keurm = app.db.area(kKeurmArea);
        const auto where = [&] { return keurm.text("NAAM") + " " + cat.text("KOOI"); };
        progress.line(where);
        total = walkMissingScores(
            app, [&lines](const MissingScoreLine& line) {
                lines.push_back(line);
                return true;
            },
            [&] { return stopped = progress.stopRequested(); }, [&] { progress.line(where); });
        progress.takeAway();
    }
    if (stopped) {
        releasePrintHolds(app);
        return tellBrokenOff(app, "Er is geen lijst getoond: het zoeken naar de kooien zonder punten is afgebroken. "
                                  "Kies het opnieuw om de lijst te zien.");
    }
    if (!total) return;
    CheckListPages pages(app, std::move(lines), *total);
    BROWSETOSCREEN(app, [&pages](int page) { return pages.page(page); });
}

// ---- the document ------------------------------------------------------------------------

TabStops checkListTabs() {
    TabStops tabs;
    for (int at : {6658, 7225, 8358, 9350, 10200}) tabs.push_back(rightTab(at));
    return tabs;
}

std::string checkListHead(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string setup = pageSetupString({.marginLeft = 850, .marginRight = 850, .marginTop = 1416, .marginBottom = 567});
    const std::string body = paragraphFormat({.tabs = checkListTabs()});
    const std::string header =
        body + paragraphOf(p, r.r_kop, "Controlelijst lege predikaten/punten") +
        paragraphOf(p, r.r_tekst,
                    showNameWithYear(app.show) + " " + DTOC(app.clock.today()) + " " +
                        Left(app.clock.time(), 5)) +
        p.rtf_begin + RTFOPMAAK(r.r_tekst + "JNJN") + tabbed(p, {"Groep/ras", "Kooi", "tm", "Kooi", "Aantal", "Totaal"}) +
        p.rtf_eind;
    return documentHeader(p, r, setup, true) + pageHeader(header) + body;
}

std::string checkListLine(App& app, const MissingScoreLine& line) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string tabs = Replicate(p.rtf_tab, 5);
    switch (line.kind) {
    case MissingScoreLine::Kind::judge:
        return p.rtf_regel + paragraphOf(p, r.r_tekst + "JNJN", "Keurmeester: " + line.text, true);
    case MissingScoreLine::Kind::group:
        return p.rtf_regelkp + paragraphOf(p, r.r_tekst + "JNNN", "Diergroep: " + line.text, true);
    case MissingScoreLine::Kind::run:
        return p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(PADRIGHT(line.text, 55)) + p.rtf_tab +
               RTFCONVERT(AllTrim(line.first)) + p.rtf_tab + "-" + p.rtf_tab + RTFCONVERT(AllTrim(line.last)) +
               p.rtf_tab + std::to_string(line.count) + p.rtf_eind;
    case MissingScoreLine::Kind::judgeTotal:
        return p.rtf_begin + RTFOPMAAK(r.r_tekst) + tabs + std::to_string(line.count) + p.rtf_eind;
    }
    return {};
}

// The document `out`, opened before the entries were held.
void checkListToDocument(App& app, RtfRun& out) {
    if (!out.RTFWRITE(checkListHead(app))) {
        FCLOSE(app, out);  // not made, and said so
        return;
    }
    RunProgress progress(app, "afdrukken aantallen");
    bool written = true;
    bool stopped = false;
    const WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& keurm = app.db.area(kKeurmArea);
    const std::optional<int> total = walkMissingScores(
        app, [&](const MissingScoreLine& line) { return written = out.RTFWRITE(checkListLine(app, line)); },
        [&] { return stopped = progress.stopRequested(); },
        [&] { progress.line([&] { return keurm.text("NAAM") + " " + cat.text("KOOI"); }); });
    if (!written) {
        FCLOSE(app, out);  // not made, and said so
        return;
    }
    if (!total && !stopped) return out.abandon();  // the read failure was told
    const RtfPieces& p = app.rtf;
    if (total &&
        !out.RTFWRITE(p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "JNNN") + "Totaal" +
                      Replicate(p.rtf_tab, 5) + std::to_string(*total) + p.rtf_eind)) {
        FCLOSE(app, out);  // not made, and said so
        return;
    }
    // A broken-off list is closed as far as it got, and says so.
    if (stopped) return finishBrokenOff(app, out, "de kooien zonder punten");
    if (!out.RTFWRITE(p.rtf_enddoc)) {
        FCLOSE(app, out);  // not made, and said so
        return;
    }
    finishDocument(app, out);
}

}  // namespace

Check scoreGroupsCheck() {
    return {[](Field& f) {
                if (Len(CHARONLY("1234567890", f.text())) < 2) return false;
                const GroupList list = GroupList::parse(f.text());
                const auto known = [](const std::string& code) { return code.size() == 2 && animalGroupNumber(code) != 0; };
                return !list.empty() && std::ranges::all_of(list.codes(), known);
            },
            "diergroepen 01 t/m 18, gescheiden door komma's (01,05,11)"};
}

bool lacksScore(const WorkArea& cat) { return Empty(AllTrim(cat.text("PUNTEN") + cat.text("PRED"))); }

std::optional<int> walkMissingScores(App& app, const std::function<bool(const MissingScoreLine&)>& sink,
                                     const std::function<bool()>& stop, const std::function<void()>& shown) {
    using Kind = MissingScoreLine::Kind;
    WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& keurm = app.db.area(kKeurmArea);
    Status read;
    const auto next = [&] { return (read = cat.skip(1)).ok(); };
    const auto failed = [&app, &read] {
        reportShowTableFailure(app, kCatArea, read);
        return std::nullopt;
    };
    int listed = 0;
    int beforeJudge = 0;
    while (!cat.eof()) {
        if (stop && stop()) return std::nullopt;
        if (!lacksScore(cat)) {
            if (!next()) return failed();
            continue;
        }
        const std::string judge = cat.text("KEURMCD");
        if (!sink({.kind = Kind::judge, .text = AllTrim(NAAMNORMAAL(keurm.eof() ? std::string() : keurm.text("NAAM")))}))
            return std::nullopt;
        std::string group = "^";
        while (!cat.eof() && cat.text("KEURMCD") == judge) {
            if (stop && stop()) return std::nullopt;
            if (!lacksScore(cat)) {
                if (!next()) return failed();
                continue;
            }
            if (cageGroupOf(cat) != group) {
                group = cageGroupOf(cat);
                if (!sink({.kind = Kind::group, .text = AllTrim(GROEP(app, group, 3))})) return std::nullopt;
            }
            const std::string breed = cat.text("RASCD") + cat.text("SUBRASCD");
            MissingScoreLine run{.kind = Kind::run, .text = RASNAAM(app), .first = cat.text("KOOI")};
            while (!cat.eof() && cat.text("KEURMCD") == judge && cat.text("RASCD") + cat.text("SUBRASCD") == breed &&
                   lacksScore(cat)) {
                ++run.count;
                run.last = cat.text("KOOI");
                if (shown) shown();
                if (!next()) return failed();
                if (!cat.eof() && !continuesCageRun(run.last, cat.text("KOOI"))) break;
                if (!cat.eof() && stop && stop()) return std::nullopt;
            }
            listed += run.count;
            if (!sink(run)) return std::nullopt;
        }
        if (!sink({.kind = Kind::judgeTotal, .count = listed - beforeJudge})) return std::nullopt;
        beforeJudge = listed;
    }
    return listed;
}

void TTfe(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (!useCatOrder(app, kCatByJudge)) return;
    InputScreen screen(app, "Controlelijst", "Predikaten");
    screen.prompt(8, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(11, 5, "(S)cherm of naar (W)ordbestand", 60);
    screen.status(Session::cTekstAfbreken);
    Field& groups = screen.field(9, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + Replicate("X", 53),
                                 scoreGroupsCheck());
    Field& output = screen.field(11, 69, std::string("S"), "@!", oneOf("SW"));
    for (;;) {
        if (!screen.read()) return;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
        if (closeRequested(app)) return;
    }
    const CheckListEnd end{app};
    const bool onScreen = output.text() == "S";
    RtfRun out;  // a document's name is asked before the entries are held
    out.cBestand = "Keuring Lijst nummers zonder predikaat";
    if (!onScreen && !PREPAIRPRINTTOFILE(app, out)) return;
    if (!holdForPrint(app, cat, 5)) return;  // the document goes with `out`
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstMoment);
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, cat, kJudgeCageOrderType, file);
    Status s = order.ok() ? cat.setOrder(order.value()) : order.status();
    const GroupList list = GroupList::parse(groups.text());
    cat.setFilter({"Left(CAT->rascd,2) in " + list.text(),
                   [list](const WorkArea& a) { return list.contains(Left(a.text("RASCD"), 2)); }});
    if (s.ok()) s = cat.goTop();
    if (!s.ok()) return reportShowTableFailure(app, kCatArea, s);
    lines.hint(Session::cTekstAfbreken);
    if (cat.eof() || cat.bof()) {
        lines.end();
        MEDEDELING(app, Comes::sometimes, "Er zijn geen inschrijvingen in de diergroepen " + list.text() + ".", "Attentie");  // nothing found
        return;
    }
    if (onScreen)
        checkListToScreen(app);
    else
        checkListToDocument(app, out);
}

}  // namespace zandor
