// "Aantallen op het scherm": per judge and animal group the runs of consecutive cages of each
// breed with their number of entries, a total per judge and a grand total.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgechoice.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {


// The state of the list, carried from page to page.
struct JudgeRuns {
    // Starts on a mark no numeric judge code equals, so the first entry prints a judge heading.
    std::string cKeurmCd = "^";
    std::string cGroep = "^";
    int nTeller1 = 0;  // entries listed so far
    int nTeller2 = 0;  // nTeller1 at the end of the previous run
    int nTeller3 = 0;  // nTeller1 at the end of the previous judge
};

std::string groupOf(const WorkArea& cat) { return Left(cat.text("RASCD"), 2); }

// The cage that continues a run after `last`: the next number, with the letter of `next`.
bool continuesRun(const std::string& last, const std::string& next) {
    // Compares as text: the number of `last` plus one, padded to 5, with the letter of `next`.
    // After "   12 " the limit is "   13 ", so cage 13 continues the run and cage 15 ends it. A
    // cage at 12 with another letter also continues it, since only a text above the limit breaks
    // the run.
    return !(Str(Val(Left(last, 5)) + 1, 5) + Right(next, 1) < next);
}

// One page of the list from the current entry on; false once the grand total is on it.
bool TTecToScreen(App& app, JudgeRuns& runs, int page) {
    Screen& screen = app.con.screen();
    WorkArea& cat = app.db.area(kCatArea);
    screen.say(2, 0, "Groep/ras" + Space(34) + "Kooi  -  Kooi  Aantal  Totaal Pg:");
    screen.say(2, 76, Str(page, 4));
    screen.say(3, 0, Replicate("-", 80));
    int row = 3;
    const auto same = [&cat](const char* field, const std::string& code) { return !cat.eof() && cat.text(field) == code; };
    while (!cat.eof() && row < 20) {
        if (cat.text("KEURMCD") != runs.cKeurmCd) {
            screen.say(++row, 0, "Keurmeester: " + AllTrim(NAAMNORMAAL(app.db.area(kKeurmArea).text("NAAM"))));
            runs.cKeurmCd = cat.text("KEURMCD");
            // Reset so the group heading is printed again when the next judge starts in the same
            // group where the previous one ended.
            runs.cGroep = "^";
        }
        while (same("KEURMCD", runs.cKeurmCd) && row < 20) {
            if (groupOf(cat) != runs.cGroep) {
                runs.cGroep = groupOf(cat);
                screen.say(++row, 0, "Diergroep  : " + AllTrim(GROEP(app, runs.cGroep, 3)));
            }
            while (same("KEURMCD", runs.cKeurmCd) && groupOf(cat) == runs.cGroep && row < 20) {
                const std::string breed = cat.text("RASCD");
                screen.say(++row, 5, PADRIGHT(RASNAAM(app), 36) + " " + PADRIGHT(JUSTLEFT(cat.text("KOOI")), 6) + " - ");
                std::string last;
                // No test on the row here: a run takes one screen line however many entries it
                // has, so it is never split over two pages. It ends at another judge, another
                // breed, a gap in the cages or the end of CAT.
                while (same("KEURMCD", runs.cKeurmCd) && cat.text("RASCD") == breed) {
                    ++runs.nTeller1;
                    last = cat.text("KOOI");
                    if (const Status s = cat.skip(1); !s.ok()) {
                        reportShowTableFailure(app, kCatArea, s);
                        return false;
                    }
                    if (!continuesRun(last, cat.text("KOOI"))) break;
                }
                // CAT already stands past the run, so its final cage comes from `last`. The count
                // is a difference of running totals: after runs of 3 and 4 entries nTeller1 is 7
                // and nTeller2 is 3, which prints 4.
                screen.say(row, 52, PADRIGHT(JUSTLEFT(last), 6) + " " + Str(runs.nTeller1 - runs.nTeller2, 5));
                runs.nTeller2 = runs.nTeller1;
            }
        }
        if (cat.eof() || cat.text("KEURMCD") != runs.cKeurmCd) {
            screen.say(++row, 58, Replicate("-", 6) + ESTR(runs.nTeller1 - runs.nTeller3, 8));
            runs.nTeller3 = runs.nTeller1;
        }
    }
    // The grand total needs three lines. When CAT ends at row 19 or lower on the screen, true is
    // returned instead, and the next call skips the loop, starts from row 3 and prints the total
    // on a page without entries.
    if (cat.eof() && row < 19) {
        screen.say(++row, 64, Replicate("-", 8));
        screen.say(++row, 0, "Totaal:" + Space(57) + ESTR(runs.nTeller1, 8));
        screen.say(++row, 64, Replicate("=", 8));
        return false;
    }
    return true;
}

// Counts digits only, wherever the commas stand: "01" passes with two, "1" is refused.
Check judgeGroupsTyped() {
    return {[](Field& f) { return Len(CHARONLY("1234567890", f.text())) >= 2; },
            "een of meer diergroepen van twee cijfers, gescheiden door komma's (01,03)"};
}

}  // namespace

void TTec(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // The list depends on this order: TTecToScreen starts a heading or a total when an entry
    // differs from the one before it, so the entries of one judge must follow each other.
    Status s = cat.setOrder(kCatByJudge);
    if (!s.ok()) {
        reportShowTableFailure(app, kCatArea, s);
        return;
    }
    InputScreen screen(app, "Aantallen", "Keurmeesters");
    screen.explain(5, {{8, "Overzicht van de volgende diergroepen (zie F1):"}});
    screen.prompt(11, 5, "(A)lle keurmeesters of (E)én keurmeester"_cp, 58);
    screen.prompt(13, 5, "Code van de keurmeester", 58);
    screen.prompt(14, 5, "Naam van de keurmeester", 40);
    screen.status(Session::cTekstZoek);
    Field& groups = screen.field(9, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + Replicate("X", 53), judgeGroupsTyped());
    Field& which = screen.field(11, 65, std::string("A"), "@!", oneOf("AE"));
    const Check judgeKnown = knownJudge(app);
    Field& judge = screen.field(13, 65, Space(4), "@K 9999", {[&app, judgeKnown](Field& f) {
        // The check leaves KEURM on the judge it found, which is why the name can be read from the
        // current record right after it.
        if (!judgeKnown.test(f)) return false;
        sayInColour(app, 4, 14, 45, app.db.area(kKeurmArea).text("NAAM"));
        return true;
    }, judgeKnown.accepts});
    judge.checkOnEveryLeave();  // shows the judge's name
    judge.readOnlyWhen([&which] { return which.text() == "E"; });  // with all judges no code is asked
    // 3 is the number of the judge field, the third one added after the groups and the A/E choice;
    // a field put in before it shifts this number.
    screen.form().onSearch(3, [&app, &judge](SearchBy order) {
        std::string target = AllTrim(judge.text());
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) judge.value() = PADRIGHT(AllTrim(target), 4);
    });
    for (;;) {
        if (!screen.read()) return;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
        if (closeRequested(app)) return;
    }
    // The last return before the filter is set; from here on the function must run through to
    // clearFilter.
    if (!holdForPrint(app, cat, 5)) return;

    const GroupList list = GroupList::parse(groups.text());
    const bool oneJudge = which.text() == "E";
    // Right-aligned as knownJudge seeks it, since the filter compares with KEURMCD exactly: "12  "
    // becomes "  12".
    const std::string code = JUSTRIGHT(judge.text());
    statusLine(app, Session::cTekstMoment);
    std::string text = "Left(CAT->rascd,2) in " + list.text();
    if (oneJudge) text += " .and. CAT->keurmcd = \"" + code + "\"";
    cat.setFilter({text, [list, oneJudge, code](const WorkArea& a) {
                       return list.contains(Left(a.text("RASCD"), 2)) && (!oneJudge || a.text("KEURMCD") == code);
                   }});
    s = cat.goTop();
    if (!s.ok()) reportShowTableFailure(app, kCatArea, s);
    if (s.ok() && !cat.eof() && !cat.bof()) {
        statusLine(app, Session::cTekstAfbreken);
        JudgeRuns runs;
        BROWSETOSCREEN(app, [&app, &runs](int page) { return TTecToScreen(app, runs, page); });
    }
    // Also reached when goTop failed or no entry matched, so CAT does not stay filtered.
    cat.clearFilter();
}

}  // namespace zandor
