#pragma once
// What the lists and exports of the collections share: the points of an entry, the fields of
// their forms (show group, animal groups, club) and the exhibitors a form lets through.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/field.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

class App;
class InputScreen;
class RunLines;
class WorkArea;

// ---- points ----
// Points are counted in tenths (pointsTenths), so that totals and minimums compare exactly.
// The points text of an entry: a single score, or the two scores of a pair judged in one cage
// ("93/95"; the first animal's score before the "/").
struct EntryPoints {
    bool pair = false;
    long first = 0;   // the single's score, or the first animal's
    long second = 0;  // the second animal's (a pair only)
    long both() const { return first + second; }
};
EntryPoints entryPoints(std::string_view punten);
// Tenths as a number with one decimal: 3725 is "372.5", 1880 "188.0".
std::string pointsText(long tenths);
double pointsNumber(long tenths);

// ---- the forms ----
// The animal groups of a form: whole codes of 01 to 18 separated by commas ("1,3" is 01 and
// 03). Anything else ("0103" typed without commas, a group 25) is refused, saying so.
Check groupListCheck();
// A show group as typed ("5", "05") in the form CAT holds it (" 5"); two blanks for none.
std::string typedShowGroup(std::string_view typed);
// A club code as typed ("77", "077") in the form the clubs and the exhibitors hold it ("  77").
std::string typedClub(std::string_view typed);
// The show-group field (blank for all); the name of a show group found is shown at `nameCol`
// of its row.
Field& showGroupField(App& app, InputScreen& screen, int row, int col, int nameCol);
// The club-code field; the club's name is shown at row `nameRow`, column 50. F4 and F6 pick a
// club by name or by code.
Field& clubField(App& app, InputScreen& screen, int row, int col, int nameRow);

// ---- the exhibitors ----
struct ExhibitorChoice {
    bool youthOnly = false;  // only exhibitors whose `jeugd` is "J"
    std::string club;        // only the members of this club (code form); blank: every club
    bool everyone() const;
};
// Is the exhibitor on INZ's record a member of `club` (any of its four clubs; "0077" and
// "  77" are one code)?
bool memberOfClub(const WorkArea& inz, std::string_view club);
// The codes of the exhibitors of INZ that the choice lets through, INZ read once from its
// top; nothing after a failed read (told). INZ is left at its end.
std::optional<std::set<std::string>> chosenExhibitors(App& app, const ExhibitorChoice& choice);

// ---- the order of CAT ----
// CAT ordered by temporary index `type` as its order 5 after its own index files, on its
// first entry. False when the order could not be made (told; CAT has its own index files).
bool orderCatBy(App& app, int type);

// A field of the record a relation of CAT put the table of `area` on; empty when there is none.
std::string catRelated(App& app, int area, const char* field);

// ---- the items of the collections menu ----
void TTgjc(App& app);  // "Overzicht tellen per diergroep/inzenders  (alles!)"
void TTgjd(App& app);  // "Alleen overzicht van gemarkeerde collecties"
void TTgje(App& app);  // "Export collecties naar Excel"
void TTgjeb(App& app); // "Export verkort overzicht collecties"

// ---- the lists of point totals ----
// The two lists of point totals per exhibitor: of all numbers (or of one collection mark), and
// of the collections marked at entry.
enum class TotalsList { allNumbers, markedCollections };

// The answers of their forms.
struct TotalsAnswers {
    std::string showGroup = "  ";  // code form; blank: every show group
    long minimum = 0;              // the least total printed, in tenths
    std::string mark = " ";        // one collection mark; blank: every mark (all numbers)
    int maximum = 999;             // numbers counted per exhibitor and animal group; 999: all
    bool perAnimal = true;     // a line per number under each total
    GroupList groups;
    ExhibitorChoice exhibitors;
};

// The form of the list, until its answers are confirmed; nothing after Esc.
std::optional<TotalsAnswers> askTotals(App& app, TotalsList list);

// The document of a list and the order of CAT it walks.
struct TotalsDocument {
    std::string name;               // the document's title, which names its file
    std::string header;             // the page header's paragraphs
    std::vector<int> leftStops;     // the tab stops of header and body
    std::vector<int> rightStops;
    int orderType = 0;              // the type of the temporary order CAT is walked in
};
// The start of a list after its form: the exhibitors the answers choose (`exhibitors`, nothing
// for all), the document opened (the name offered first), then the lock of CAT when the
// personal setting asks for it, the document's start, A4 portrait, and its page header, and CAT in the list's
// order on its first entry. False when a read failed, the lock was refused, the user cancelled
// or a write failed (told; no document appears and CAT is as it was). The run's hint is shown
// as long as `lines`.
bool beginTotals(App& app, const TotalsAnswers& a, RtfRun& out, const TotalsDocument& document,
                 std::optional<std::set<std::string>>& exhibitors, RunLines& lines);
// The end of a list: a list written to its end is closed and shown, one broken off by the user
// (`brokenOff`) closed with what it holds, and the user told so; after a failed write no
// document appears and the user is told. CAT gets its own orders back, without filter or locks.
// `read` is how the reading of CAT went: after a failed read no document appears either.
void finishTotalsDocument(App& app, RtfRun& out, bool written, const Status& read, bool brokenOff);

// The walk of a list of point totals over CAT in the list's order, into its document.
class TotalsWalk {
public:
    // `exhibitors`: the exhibitors chosen, nothing for all; `work` names the work in the
    // question after Esc.
    TotalsWalk(App& app, RtfRun& out, const TotalsAnswers& a, std::optional<std::set<std::string>> exhibitors,
               std::string work = {});
    virtual ~TotalsWalk() = default;
    TotalsWalk(const TotalsWalk&) = delete;
    TotalsWalk& operator=(const TotalsWalk&) = delete;

    // Every block from CAT's first entry; false when a write failed.
    virtual bool walk() = 0;
    // How the reading of CAT went.
    const Status& read() const { return read_; }
    // The user broke the walk off.
    bool brokenOff() const { return progress_.stopped(); }

protected:
    bool more() const { return read_.ok() && !cat_.eof(); }
    void next() { read_ = cat_.skip(1); }
    std::string field(const char* name) const;
    // The exhibitor of the current entry is one of those chosen.
    bool exhibitorChosen() const;
    // The columns of the current entry's line from its breed on: breed and colour, class, cage,
    // points and predicate, separated by tabs.
    std::string entryColumns() const;

    App& app_;
    WorkArea& cat_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const TotalsAnswers& a_;
    RunProgress progress_;
    RtfRun& out_;
    Status read_;

private:
    std::optional<std::set<std::string>> exhibitors_;
};

// The exhibitor of the current entry as the lists name it: the name in reading order,
// " (jeugdlid)" for a youth member and the code in brackets, ready for the document.
std::string exhibitorCaption(App& app);
// The breed of the current entry, with "/" and the colour when it has one, ready for the
// document.
std::string breedAndColour(App& app);

}  // namespace zandor
