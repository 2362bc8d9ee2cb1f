// "Contributielijst": the members with their contribution, other charges and total, in name or
// code order, all of them, those with contribution data or those of the special selection, of
// every club or of one; the totals at the end. A4 landscape.
#include "finance/contributions/contribruns.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Which members the list holds.
struct ListChoice {
    // Chooses the table order only; which members are listed depends on the other two fields.
    bool byName = true;
    char members = 'C';  // A all, C with contribution data, S the special selection
    // Holds the width-four form that clubKey makes, so "12" typed is kept as "  12", which is what
    // memberOfClub compares with.
    std::string club;    // as stored; empty: every club
};

// The three amounts of a line: contribution, other charges, their sum.
struct ListAmounts {
    Money contribution;
    Money other;
    Money total;
    // Adds field by field, so total stays the sum of the other two as long as that holds on both
    // sides.
    ListAmounts& operator+=(const ListAmounts& a) {
        contribution += a.contribution;
        other += a.other;
        total += a.total;
        return *this;
    }
};

// Nine stops serve ten columns, because the first column starts at the margin. The three right
// stops line up the amounts on their last digit.
ParagraphFormat memberLineTabs() {
    ParagraphFormat format;
    for (int at : {708, 3967, 7083, 8642, 10058, 11333}) format.tabs.push_back(leftTab(at));
    for (int at : {13317, 14308, 15300}) format.tabs.push_back(rightTab(at));
    return format;
}

// The same three right stops as in memberLineTabs, so the totals fall under their columns; a
// change there must be made here too.
ParagraphFormat totalLineTabs() {
    ParagraphFormat format;
    for (int at : {13317, 14308, 15300}) format.tabs.push_back(rightTab(at));
    return format;
}


// The padding to 14 positions is trimmed off again because the right tab stop does the aligning.
std::string listAmount(Money amount) { return AllTrim(ESTR(amount, 14, 2)); }

// Builds the page header with the column headings. The second line sums up the selection: for
// members 'C' and club "  12" it gains " / alleen met contributiegegevens / lid van vereniging
// 12".
std::string contributionListHeader(App& app, const ListChoice& choice) {
    const RtfPieces& p = app.rtf;
    std::string title = "Contributielijst";
    std::string show = showNameWithYear(app.show);
    if (choice.members == 'C') show += " / alleen met contributiegegevens";
    if (choice.members == 'S') show += " / alleen speciale afdrukselectie";
    if (choice.club.empty()) {
        show += " / alles";
    } else {
        show += " / lid van vereniging " + AllTrim(choice.club);
        // A club whose name is not found leaves the title without the part in brackets; its code
        // still shows in the second line.
        const std::string name = ZOEKVELDINDBF(app, kSpcArea, 2, choice.club, kCodeOrder);
        if (!name.empty()) title += " (" + AllTrim(name) + ")";
    }
    // The tab stops are set twice: inside the header for the headings, and after it for the body,
    // since memberLine sets none itself.
    return pageHeader(paragraphFormat(memberLineTabs()) + paragraphOf(p, app.user.r.r_kop, title) +
                      paragraphOf(p, "18", show) + p.rtf_begin + RTFOPMAAK("18JJNN") +
                      tabbed(p, {"Nr", "Naam", "Plaats", "Telefoon", "Mobiel", breederHeading(1), breederHeading(2),
                                 "Contributie", "Overig", "Totaal"}) +
                      p.rtf_eind + p.rtf_regel) +
           paragraphFormat(memberLineTabs());
}

// Whether the current member belongs in the list.
bool listed(const WorkArea& inz, const ListChoice& choice, const ListAmounts& amounts) {
    // Only the stored value Session::nee keeps a member out here; a field holding anything else
    // passes.
    if (choice.members == 'S' && inz.text("AFDRUK") == Session::nee) return false;
    if (!choice.club.empty() && !memberOfClub(inz, choice.club)) return false;
    // The two amounts are tested apart, not their sum: 25.00 and -25.00 give a total of 0.00, yet
    // the member stays in the list.
    return !(choice.members == 'C' && amounts.contribution.isZero() && amounts.other.isZero());
}

std::string memberLine(App& app, const WorkArea& inz, const ListAmounts& a) {
    const RtfPieces& p = app.rtf;
    // A youth member's code gets Session::ja directly in front of it, without a space.
    const std::string code = (inz.text("JEUGD") == Session::ja ? Session::ja : "") + AllTrim(inz.text("INZCD"));
    return p.rtf_begin + RTFOPMAAK("18") +
           tabbed(p, {code, AllTrim(inz.text("NAAM")), AllTrim(inz.text("PLAATS")), AllTrim(inz.text("TELEFOON")),
                      AllTrim(inz.text("MOBIEL")), AllTrim(inz.text("BONDSNR1")), AllTrim(inz.text("BONDSNR2")),
                      listAmount(a.contribution), listAmount(a.other), listAmount(a.total)}) +
           p.rtf_eind;
}

// Sets its own stops first, because those of the member lines are still in force and their left
// stops would catch the amounts.
std::string totalLine(App& app, const ListAmounts& t) {
    const RtfPieces& p = app.rtf;
    return paragraphFormat(totalLineTabs()) + p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JNNN") + "Totaal" + p.rtf_tab +
           listAmount(t.contribution) + p.rtf_tab + listAmount(t.other) + p.rtf_tab + listAmount(t.total) + p.rtf_eind;
}

// The form; nothing when left with Esc.
std::optional<ListChoice> askListChoice(App& app) {
    InputScreen screen(app, "Contributielijst", "Contributie");
    screen.prompt(7, 5, "In volgorde van: (N)aam  of (I)inzenderscode", 60);
    screen.prompt(8, 5, "(A)lles of alleen met (C)ontributiegegevens");
    screen.prompt(9, 5, "of speciale afdruk(s)electie", 60);
    screen.prompt(10, 5, "(A)lle verenigingen of (E)en vereniging", 60);
    screen.prompt(12, 5, "Code van de vereniging", 60);
    screen.prompt(13, 5, "Naam van de vereniging", 30);
    screen.status(Session::cTekstZoek);
    Field& order = screen.field(7, 70, std::string("N"), "!", oneOf("NI"));
    Field& members = screen.field(9, 70, std::string("C"), "!", oneOf("ACS"));
    Field& clubs = screen.field(10, 70, std::string("E"), "!", oneOf("AE"));
    Field& code = addClubCodeField(app, screen.form(), 12, 70, 13, 38);
    code.readOnlyWhen([&clubs] { return clubs.text() == "E"; });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return std::nullopt;
    // With "A" the club stays empty whatever the code field holds, and listed then skips the club
    // test.
    return ListChoice{.byName = order.text() == "N",
                      .members = members.text()[0],
                      .club = clubs.text() == "E" ? clubKey(code) : std::string()};
}

}  // namespace

// Asks for the selection, opens the document, holds the members table and writes header, member
// lines and totals in one walk. Every exit after the hold goes through done; a failure or
// break-off leaves no document.
void GRBabd(App& app) {
    const std::optional<ListChoice> choice = askListChoice(app);
    if (!choice) return;
    WorkArea& inz = app.db.area(kInzArea);
    const bool lock = app.user.m_LockBestand == Session::ja;
    RtfRun run;
    run.cBestand = "FIN Overzicht contributies";
    // Releases locks only for a user whose m_LockBestand is on. It must run on each way out once
    // holdForPrint has succeeded.
    const auto done = [&] {
        if (lock) DBUNLOCKALL(app);
    };
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    // Asked all: told by the lock, naming the table; the document goes with `run`.
    if (!holdForPrint(app, inz, 5)) return;
    const std::string page = pageSetupString(
        {.landscape = true, .marginLeft = 567, .marginRight = 708, .marginTop = 567, .marginBottom = 425, .footnotes = false});
    // On false the document is already closed and the user told, so a caller has only to call done
    // and return, without abandoning or reporting again.
    const auto write = [&](std::string_view text) {
        if (run.RTFWRITE(text)) return true;
        FCLOSE(app, run);  // the document is dropped, and the user told
        return false;
    };
    // This order stays on the table after the list; contributionItem in the menu puts the code
    // order back, which the relation from the fee records needs.
    Status st = inz.setOrder(choice->byName ? kInzByName : kInzByCode);
    if (!st.ok()) {
        run.abandon();
        reportShowTableFailure(app, kInzArea, st);
        return done();
    }
    if (!write(documentHeader(app.rtf, app.user.r, page, true)) || !write(contributionListHeader(app, *choice)))
        return done();
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    ListAmounts totals;
    RunProgress progress(app, "aanmaken contributielijst");
    for (st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1)) {
        if (progress.stopRequested()) {
            run.abandon();
            // The release comes before the message, so no lock is held while the box waits for the
            // user.
            done();
            return tellBrokenOffNoDocument(app);
        }
        ListAmounts amounts{inz.money("CONTRIB1"), inz.money("CONTRIB2"), {}};
        amounts.total = amounts.contribution + amounts.other;
        // Checked before the amounts are used: a failed read could otherwise pass for a member
        // without contribution data and be skipped silently. The break leaves st ok, and the check
        // after the loop picks the error up.
        if (!inz.lastError().ok()) break;
        if (!listed(inz, *choice, amounts)) continue;
        // Added only after the selection, so the totals match the printed lines: 10.00 + 2.50 and
        // 20.00 + 0.00 give 30.00, 2.50 and 32.50.
        totals += amounts;
        if (!write(memberLine(app, inz, amounts))) return done();
        progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
    }
    // The loop can end with st ok while a field read failed, so the table's last error is taken
    // over before the list counts as complete.
    if (st.ok()) st = inz.lastError();
    if (!st.ok()) {
        run.abandon();
        reportReadFailure(app, st);
        return done();
    }
    // A write or a close that fails is told where it happens, and the document is not made.
    if (write(totalLine(app, totals) + app.rtf.rtf_enddoc)) finishDocument(app, run);
    done();
}

}  // namespace zandor
