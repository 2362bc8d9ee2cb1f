// "Aantallen per inzender": a line per exhibitor with his entries in total, per federation and
// per animal group, in order of name or of exhibitor code, for all exhibitors or the youth
// members, of all clubs or of one; the column totals below.
#include <array>

#include "platform/forms/checks.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Total, federations 1 and 2, animal groups 1 to 18.
constexpr std::size_t kExhibitorColumns = 3 + kAnimalGroups;
using ExhibitorCounts = std::array<int, kExhibitorColumns>;

// A club code as the table keeps it, blanks and leading zeros alike: "   7", "0007", "7" match.
std::string clubKey(const std::string& code) { return CHARREPL(" ", PADLEFT(AllTrim(code), 4), "0"); }

// A line is the sum of the entries the walk meets in a row with one INZCD, so CAT must stand in an
// order that keeps an exhibitor's entries together; otherwise he would get several lines. Entries
// are taken from the current record on, and start() must have put CAT on the first one. The choice
// of youth and club is tested on the exhibitor's first entry only, because it depends on his own
// record and holds for all his entries.
class ExhibitorCountList : public CountListWalk {
public:
    ExhibitorCountList(App& app, RtfRun& out, bool youthOnly, std::string club)
        : CountListWalk(app, out), youthOnly_(youthOnly), club_(std::move(club)),
          counted_(GroupList::parse(Session::cDiergroepnummers)) {}

    bool walk() {
        const std::string& style = r.r_TekstVerrySmall;
        while (more()) {
            // An exhibitor who is not selected is passed entry by entry; this adds nothing to any
            // count and makes no line.
            if (!selected()) {
                if (!next()) return false;
                continue;
            }
            // Code, name and printed code are copied before the inner loop: when that ends, CAT
            // and its relation already stand on the next exhibitor. A youth member with code "12"
            // is printed as "J12".
            const std::string code = field("INZCD");
            const std::string name = AllTrim(related(kInzArea, "NAAM"));
            const std::string printed =
                (related(kInzArea, "JEUGD") == Session::ja ? "J" : "") + AllTrim(code);
            progress.line([&] { return JUSTLEFT(code) + " " + name; });
            ExhibitorCounts counts{};
            while (more() && field("INZCD") == code) {
                if (stop()) return false;
                const std::string federation = BONDCODE(app);
                // Index 1 is federation "1" and index 2 federation "2"; any other code adds to
                // neither column.
                if (federation == "1" || federation == "2") ++counts[federation == "1" ? 1 : 2];
                const std::string group = Left(field("RASCD"), 2);
                if (counted_.contains(group)) {
                    ++counts[0];
                    // Groups start at index 3: a breed code beginning with "12" adds to counts[2 +
                    // 12], index 14, and group 18 to index 20, the last one.
                    ++counts[2 + static_cast<std::size_t>(Val(group))];
                }
                if (!next()) return false;
            }
            if (!readOk()) return false;
            if (counts[0] == 0) continue;  // nothing counted: no line, nothing to the totals
            std::string text = p.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(printed) + p.rtf_tab + RTFCONVERT(name);
            for (std::size_t c = 0; c < counts.size(); ++c) {
                text += p.rtf_tab + countText(counts[c]);
                totals_[c] += counts[c];
            }
            if (!write(text + p.rtf_eind)) return false;
        }
        // more() is false at the end of the table as well as after a failed read, so the totals
        // are written only once the last read is known to be good.
        if (!readOk()) return false;
        // The totals on two lines, each number at its own column's stop: the odd columns
        // (total, federation 2, groups 2, 4, ...) first, then the even ones.
        std::string text = p.rtf_regel + p.rtf_begin + RTFOPMAAK(style + "JNNN") + PADRIGHT("Totaal", 20) + p.rtf_tab;
        // Indexes 0, 2, 4 and so on. Two tabs between the numbers skip the stop of the column that
        // the second line fills.
        for (std::size_t c = 0; c < totals_.size(); c += 2) text += (c == 0 ? "" : p.rtf_tab + p.rtf_tab) + countText(totals_[c]);
        text += p.rtf_eind + p.rtf_begin + RTFOPMAAK(style + "JNNN") + p.rtf_tab;
        // Indexes 1, 3, 5 and so on. The opening tab goes to the stop of the name at 567, and the
        // next two pass 3685 and land at 4195, the column of federation 1.
        for (std::size_t c = 1; c < totals_.size(); c += 2) text += p.rtf_tab + p.rtf_tab + countText(totals_[c]);
        return write(text + p.rtf_eind);
    }

private:
    static std::string countText(int n) { return n == 0 ? std::string("-") : std::to_string(n); }

    // Does the current entry's exhibitor pass the choice of youth members and club?
    bool selected() const {
        if (youthOnly_ && related(kInzArea, "JEUGD") != Session::ja) return false;
        if (club_.empty()) return true;
        // An exhibitor can carry four club codes, and a match on one of them is enough. Both sides
        // go through clubKey, so "7" as well as "   7" is compared as "0007".
        for (const char* spc : {"SPC1", "SPC2", "SPC3", "SPC4"})
            if (clubKey(related(kInzArea, spc)) == clubKey(club_)) return true;
        return false;
    }

    bool youthOnly_;
    // Empty means all clubs.
    std::string club_;
    // The animal groups that count towards the total and the group columns; an entry of another
    // group leaves both alone.
    GroupList counted_;
    // Sums of the printed lines only, in the same column order as the lines.
    ExhibitorCounts totals_{};
};

}  // namespace

void TTbei(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // The walk follows this order when the answer is I; for N a temporary order by name takes over
    // further on. The relation set next lets related(kInzArea, ...) follow the current entry.
    cat.useOrder(kCatByExhibitor);
    relateEntry(app, {kInzArea});
    BEELDSCHERM(app, "Aantallen per inzender", "Inschrijvingen");

    // The form is given the addresses of these variables, so they must live as long as it does.
    // Their first values are the answers offered: by name, everyone, all clubs.
    std::string order = "N", who = "A", clubs = "A", club = Space(4);
    Form form(app.con);
    form.label(9, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    form.add(9, 70, &order, "!", oneOf("NI"));
    form.label(10, 5, "(A)lle inzenders of alleen (J)eugdleden", 60);
    form.add(10, 70, &who, "!", oneOf("AJ"));
    form.label(11, 5, "(A)lles of (E)en vereniging", 60);
    form.add(11, 70, &clubs, "!", oneOf("AE"));
    form.label(13, 5, "Code van de vereniging", 60);
    Field& clubField = form.add(
        13, 70, &club, "@K 9999",
        Check([&app](Field& f) {
                  return !Empty(f.text()) && ZOEKINDBF(app, kSpcArea, 2, PADLEFT(AllTrim(f.text()), 4), kCodeOrder, 14, 50, 4);
              },
              "een bestaande vereniging (F4/F6=Zoeken)")
            .onEveryLeave());  // shows the club's name
    // A code typed "7" is the club the table keeps as "   7".
    clubField.normalise([](const std::string& typed) { return Empty(typed) ? typed : PADLEFT(AllTrim(typed), 4); })
        .readOnlyWhen([&clubs] { return clubs == "E"; });
    form.label(14, 5, "Naam", 41);
    // The search works on a trimmed copy, so club changes only when a record was chosen, and then
    // gets its four positions back.
    form.onSearch(form.numberOf(clubField), [&app, &club](SearchBy searchOrder) {
        std::string code = AllTrim(club);
        if (ZOEKOPINDBF(app, kSpcArea, "", searchOrder, code)) club = PADLEFT(AllTrim(code), 4);
    });
    form.hint(Session::cTekstZoek);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return;

    const bool youthOnly = who == "J";
    // A chosen club is always four characters long, so the empty string is free to mean all clubs.
    // With answer A a code left in the field is ignored.
    const std::string chosenClub = clubs == "E" ? PADLEFT(AllTrim(club), 4) : std::string();
    RtfRun out;
    // When this fails, openCountList has already dropped the document and released the locks, so
    // there is nothing left to undo here. A failed temporary order below does leave an open
    // document, which is why that path abandons it.
    if (!openCountList(app, out, "Inschrijving Aantallen per inzender")) return;
    statusLine(app, PADRIGHT(Session::cTekstMoment, 80));
    if (order == "N" && !useTemporaryOrder(app, 24, "op naam")) return out.abandon();

    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    TabStops stops = {leftTab(0), leftTab(567)};
    // One right-aligned stop per count: the total at 3685, federation 1 at 4195, and group 18,
    // index 20, at 13885. The totals lines in walk() count their tabs by these stops, so a change
    // here affects them too.
    for (std::size_t c = 0; c < kExhibitorColumns; ++c) stops.push_back(rightTab(3685 + 510 * static_cast<int>(c)));
    const std::string tabs = paragraphFormat({.tabs = stops});
    std::string title = "Aantallen per inzender";
    if (youthOnly) title += " (Jeugd)";
    if (!chosenClub.empty()) title += " (Vereniging " + AllTrim(chosenClub) + ")";
    std::string heads = "Code" + p.rtf_tab + "Naam" + p.rtf_tab + "Totaal" + p.rtf_tab + AllTrim(FKNRNAAM(1)) +
                        p.rtf_tab + AllTrim(FKNRNAAM(2));
    // These heads follow the three fixed ones in column order, so the abbreviations must stand in
    // the order of the group numbers.
    for (const std::string& abbreviation : app.show.aDiergroepAfkorting) heads += p.rtf_tab + RTFCONVERT(abbreviation);
    const std::string heading = tabs + paragraphOf(p, r.r_kop, title) + showLine(app) + p.rtf_regel + p.rtf_begin +
                                RTFOPMAAK(r.r_TekstVerrySmall + "JNNN") + heads + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.landscape = true};
    ExhibitorCountList walk(app, out, youthOnly, chosenClub);
    const bool started = startCountList(app, out, page, heading, tabs);
    // The && chain stops at the first step that fails, but finish() runs in every case, since it
    // closes or drops the document and tells the user why.
    walk.finish(started && walk.start() && walk.walk());
    TTbeClose(app);
}

}  // namespace zandor
