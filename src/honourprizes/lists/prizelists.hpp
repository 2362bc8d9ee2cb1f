#pragma once
// What the list runs of the honour prizes share: the close routines of the runs (EPeClose over
// the show's prizes; the close of the base-file lists and of the judging-day preparation's runs
// builds on closeListRun), their temporary order on EPI, the field and filter of an animal-group
// list ("L,01,03"), and the fields that hold the code of a show group, judge or club.
//
// A run over EPI builds a temporary order, may filter EPI and may lock it; from the moment the
// output is open every way out goes through EPeClose, which puts EPI back as the menus expect.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/preparationlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/field.hpp"
#include "platform/tables/status.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"

namespace zandor {

class App;
class InputScreen;
class RtfRun;
struct Filter;

// The end of a list run over EPI, normally or broken off: the document closed (the user told
// when it is incomplete), EPI without filter, every lock released, EPI back on its own
// four orders (the temporary order leaves and its file is removed) in order 1, on its first
// record. The relations of EPI stay.
void EPeClose(App& app, RtfRun& run);

// The end of a list run over the table in work area `area`: the document closed (the user told
// when it is incomplete), the table without filter, every lock released.
void closeListRun(App& app, RtfRun& run, int area);

// Builds the temporary order `type` (INDEXTIJDELIJK) on EPI, after its own four orders, and
// makes it the controlling order.
[[nodiscard]] Status useTemporaryEpiOrder(App& app, int type, const TempIndexOptions& options = {});

// The temporary orders of EPI the lists and runs build, by their INDEXTIJDELIJK type.
constexpr int kEpiTempByExhibitorName = 14;     // exhibitor's name (INZ), exhibitor code, prize code
constexpr int kEpiTempByClubGroupCode = 18;     // club, animal group, prize code
constexpr int kEpiTempByCodeGroupMoney = 19;    // prize code, animal group, money
constexpr int kEpiTempByGroupCodeMoney = 44;    // animal group, prize code, money

// The field of an animal-group list at row, col: 55 characters, in capitals as a whole,
// starting as "L," and the user's default groups. Accepted: "L" (the prizes without a group)
// and group numbers of one or two digits, separated by commas, at least one of them; a list
// without commas ("0110") is refused, never read as several groups.
Field& animalGroupListField(InputScreen& screen, int row, int col);
// Whether a typed list is such a list (the check of that field).
bool groupListWellFormed(std::string_view typed);
// The list as the runs use it: only "L", digits and commas, without surrounding blanks.
std::string cleanedGroupList(const Field& field);
// The filter that passes the prizes of a cleaned list (EPDierGroepCheck).
Filter animalGroupFilter(const std::string& cleaned);

// The check of a field that holds the code of a record of the table in work area `area` (a
// show group, a judge, a club): the code as stored is sought in its code order and the
// record's name shown at row, col. Empty passes only when `blankAllowed`. `one` and `many`
// name a record of the table and its records ("keurmeester", "keurmeesters").
Check knownCode(App& app, int area, int row, int col, bool blankAllowed, const std::string& one,
                const std::string& many);
// F4 (by name) and F6 (by code) on `field` offer the records of that table; the chosen code
// goes into the field.
void searchCodeIn(InputScreen& screen, Field& field, int area);

// A code typed in a field of four or two digits as stored: leading zeros become blanks and
// the number is right-justified ("05" -> " 5").
std::string storedCode(const std::string& typed);

// ---- The lists of awarded prizes ----------------------------------------------------------
//
// "Lijsten voor de catalogus" (EPea) with its standard list (EPeaa), the list by exhibitor
// (EPeab), by cage number (EPeac) and by exhibitor with headings (EPead); the photographers'
// list (EPee) and the control list of entered prizes (EPeg). Each asks its selection, then
// writes one document through an AwardedListRun.
void EPea(App& app);
void EPeaa(App& app);
void EPeab(App& app);
void EPeac(App& app);
void EPead(App& app);
void EPee(App& app);
void EPeg(App& app);

// What a list of awarded prizes selects: the awarded prizes only (isAwarded) or every row, of
// one show group (as stored, blank: all), of some animal groups (a cleaned list), donated by
// one club (`speccd` as stored, blank: every club).
struct AwardedSelection {
    bool awardedOnly = true;
    std::string showGroup;
    std::optional<std::string> groups;
    std::string club;
};
Filter selectionFilter(const AwardedSelection& selection);

// Whether the winner of the current prize (the INZ record its relation found) is a member of
// the club with code `club` (four characters as stored): one of his four club codes is that
// code. A prize whose winner has no record is no member's.
bool winnerIsMember(const App& app, const std::string& club);

// The fields the forms of these lists share. The show group: the prompt "Showgroep (leeg =
// alles)" at labelCol filled to labelWidth, the input at inputCol, its name shown from column
// 42; F4/F6 offer the show groups when `search`.
Field& showGroupField(InputScreen& screen, int row, int labelCol = 5, int labelWidth = 30, int inputCol = 38,
                      bool search = true);
// "(A)lle diergroepen of (E)nkele" at row, "A" or "E".
Field& allOrSomeGroupsField(InputScreen& screen, int row, int labelWidth = 60, int inputCol = 68);
// The paper: "4" (A4) or "5" (A5), proposed as the user's r_PapierFormaat.
Field& paperField(InputScreen& screen, int row, std::string_view prompt);
// The animal to be shown: "G" (nothing), "R" (breed), "RK" (and colour), "RKL" (and class);
// a value that begins with "K" or "L" is refused, asking for every letter.
Field& animalInfoField(InputScreen& screen, int row);
// The confirmation of a list's form, "Zijn deze gegevens juist", after its PgDn. With only
// some animal groups asked (`someGroups`) it first warns that prizes without an animal group
// may belong to them too; the question then follows the key that closed the warning.
bool confirmedListChoice(App& app, bool someGroups);

// The text sizes of the catalogue lists: title, show-group heading, text and small text.
struct CatalogueStyles {
    std::string kop, subkop, tekst, tekstSmall;
};
CatalogueStyles catalogueStyles(std::string_view paper);  // "5" A5, anything else A4

// The columns of a list: each column's width makes the tab stop where the next begins, and
// its title goes in the row of column titles. The last column may have no width.
class TabColumns {
public:
    void add(int width, std::string title) {
        total_ += width;
        stops_.push_back(leftTab(total_));
        titles_.push_back(std::move(title));
    }
    void last(std::string title) { titles_.push_back(std::move(title)); }
    int total() const { return total_; }
    const TabStops& stops() const { return stops_; }
    // The titles separated by tabs, escaped.
    std::string titles(const RtfPieces& p) const { return tabbed(p, titles_); }
    // The paragraph format of the lines: the stops, with a hanging indent at `indent` (0: none)
    // so that a long last column wraps under its own start.
    std::string format(int indent = 0) const;

private:
    int total_ = 0;
    TabStops stops_;
    std::vector<std::string> titles_;
};

// The head of a list of the page set-up `page`: the document's header and the framed title
// across the width of the page, the page's columns (when it has more than one) below it.
std::string listHead(const App& app, const PageSetup& page, std::string_view style, std::string_view title);
// The heading of a show group in a catalogue list: the name of the current prize's show group
// (through its relation), "ONBEKENDE SHOW" for a prize without one.
std::string showGroupName(const App& app);
// The closing note of the catalogue lists.
inline constexpr const char* kNotListedNote =
    "Niet vermelde prijzen zijn niet toegekend of worden later bekend gemaakt.";
// The number of a prize in a list: its code, with the animal group's short name in front when
// the show asks for it (mm_EpAfkortingAan); escaped.
std::string prizeNumber(const App& app, const WorkArea& epi);

// The run of a list over EPI: the lock while printing (m_LockBestand), the document, the
// temporary order and the filter; the writes, the break-off test and the progress line; the
// walk's reads. Whatever way the run ends, EPI is put back by EPeClose:
//
//   AwardedListRun run(app, "EP Lijst ...");
//   if (!run.open(58, selectionFilter(asked))) return;     // refused, cancelled, or told
//   if (!run.write(head)) return;                           // the destructor closes
//   while (!run.atEnd()) {
//       if (run.stopRequested("aanmaken ...")) return;      // document ended, user told
//       if (!run.write(line)) return;
//       if (!run.next()) return;                            // a read error, told
//   }
//   run.finish(closingNote);                               // shown, or its failure told
//
// A write that fails ends the run: the document is not made and the user is told so. A
// break-off ends the document with its closing piece; the user is told it holds the prizes
// up to the break-off.
class AwardedListRun {
public:
    AwardedListRun(App& app, std::string title);
    ~AwardedListRun();
    AwardedListRun(const AwardedListRun&) = delete;
    AwardedListRun& operator=(const AwardedListRun&) = delete;

    // The document (its file-name window), then the lock, the temporary order `orderType` (0:
    // EPI's order 1) and the filter; EPI on its first row. False when there is no run: the
    // document or the lock refused (told where they are refused), or the order not built
    // (told, closed).
    bool open(int orderType, const Filter& filter, const TempIndexOptions& options = {});
    App& app() { return app_; }
    WorkArea& epi();
    const RtfPieces& p() const;
    // EPI read in its own order `order` instead, from its first row (the filter stays).
    bool reorder(OrderName order);

    bool write(std::string_view text);
    // Esc typed: the user is asked whether to stop `work`; when he does, the document ends.
    bool stopRequested(std::string_view work);
    void progress(const std::function<std::string()>& text) { progress_.line(text); }
    // The end of EPI, or a read failed.
    bool atEnd();
    // The next row; false when the read failed (told; the document is not made).
    bool next();
    // The normal end: `last` written, the document closed and shown.
    void finish(std::string_view last);
    // True when the selection holds no row: the document is dropped (an earlier one of its
    // name stays as it was) and the user told `nothing`. Called right after open().
    bool nothingToList(std::string_view nothing);

private:
    void close();

    App& app_;
    RtfRun run_;
    RunLines lines_;  // the hint on row 23, until the box that ends the run
    RunProgress progress_;
    Status read_;
    bool open_ = false;
    bool brokenOff_ = false;
};

// The lists menu of the base file, its list, the list of the special selection and the export.
void EPaD(App& app);
void EPaDA(App& app);
void EPaCD(App& app);
void EPaDD(App& app);
// The lists of the base file walk EPV in its order from the top: for every prize `text` gives
// what to write (nothing: the prize is left out). False when the list was broken off or a
// write or read failed (a read error was told).
bool walkBaseFile(App& app, RtfRun& run, std::string_view what,
                  const std::function<std::optional<std::string>(const WorkArea&)>& text);
// The order of EPV a list of the base file asks by letter: "C" code, "E" animal group and
// code, "S" kind and code.
OrderName baseFileOrder(std::string_view letter);
// The heading a list of the base file writes before a prize: in EPV's order by animal group
// the name of its group, by kind the name of its kind, when that differs from the prize
// before; nothing in code order.
class BaseFileHeadings {
public:
    std::optional<std::string> next(const App& app, const WorkArea& epv);

private:
    std::string last_ = "^";  // no field holds it
};
// The end of a list of the base file: the document closed (told when incomplete), EPV
// without filter, every lock released.
void EPadaClose(App& app, RtfRun& run);

}  // namespace zandor
