#pragma once
// What the best groups share: the points of an entry, the wanted classes of an animal group,
// the class slots of one exhibitor's quartet, the quartet forms and the end of a document run.
//
// A quartet: per exhibitor (within one show group and one breed and variety, one breed,
// variety and colour, or one animal group) the best-scored entry of every wanted class of its
// animal group; the total of those entries decides whether it is printed or exported. An
// X-tal: per exhibitor the X best-scored entries, counted in the order of the points.
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text/grouplist.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

class App;
class RtfRun;
class WorkArea;
struct PageSetup;
class InputScreen;
class Field;

// ---- points ----

// A pair judged in one cage holds its two scores with "/" between them: it is never counted.
bool isPairEntry(std::string_view punten);
// A total in tenths as the lists print it: "376.0".
std::string tenthsText(long tenths);

// ---- wanted classes ----

// The wanted classes of one animal group, typed as two-digit class numbers separated by
// commas ("01,02,03,04"); blank: the animal group takes no part. Compared as whole codes.
class WantedClasses {
public:
    // Blank, or two-digit class numbers 01 to 99 separated by commas.
    static bool accepted(std::string_view typed);
    static WantedClasses parse(std::string_view typed);
    bool empty() const { return classes_.none(); }
    bool contains(int classNumber) const { return classNumber > 0 && classNumber < 100 && classes_[classNumber]; }
    int count() const { return static_cast<int>(classes_.count()); }

private:
    std::bitset<100> classes_;
};
inline constexpr const char* kWantedClassesAccepts =
    "klassen van twee cijfers gescheiden door komma's, zoals 01,02,03,04 (leeg = niet)";
// The animal-group lists of the forms: groups of one or two digits separated by commas.
bool groupListAccepted(std::string_view typed);
inline constexpr const char* kGroupListAccepts =
    "diergroepen van 1 of 2 cijfers gescheiden door komma's, zoals 01,03";

// ---- the quartet selection ----

// A range of breeds (codes of six) that a list is limited to.
struct BreedRange {
    bool some = false;
    std::string from, to;
};

struct QuartetChoice {
    std::string showGroup = "  ";  // in code form (" 5"); blank: every show group
    bool perGroup = false;          // a quartet per animal group, not per breed
    long minimumTenths = 0;
    GroupList groups;
    std::array<WantedClasses, kAnimalGroups + 1> wanted;  // by animal-group number
    BreedRange breeds;              // one animal group's breeds from ... to

    bool takesShowGroup(std::string_view subshowcd) const { return showGroup == "  " || subshowcd == showGroup; }
    // The animal group is listed and has wanted classes.
    bool takesGroup(std::string_view group) const;
    // The class an entry counts in: 0 when it takes no part (a pair, below one point, a
    // class that is not wanted for its animal group).
    int classOf(const WorkArea& cat) const;
    bool reachesMinimum(long totalTenths) const { return totalTenths >= minimumTenths; }
};

// The best entry of each class of one exhibitor's quartet.
template <class Line>
class ClassSlots {
public:
    void clear() {
        for (int c = 1; c < 100; ++c) slots_[c] = {};
        total_ = 0;
    }
    // The entry takes its class's slot when it scored more than the entry holding it: of equal
    // points the first stays.
    template <class MakeLine>
    void offer(int classNumber, long tenths, MakeLine make) {
        Slot& s = slots_[classNumber];
        if (tenths <= s.tenths) return;
        total_ += tenths - s.tenths;
        s.tenths = tenths;
        s.line = make();
    }
    long total() const { return total_; }
    // Each filled slot in the order of the classes.
    void forEach(const std::function<void(const Line&)>& each) const {
        for (int c = 1; c < 100; ++c)
            if (slots_[c].tenths > 0) each(slots_[c].line);
    }
    int filled() const {
        int n = 0;
        for (int c = 1; c < 100; ++c) n += slots_[c].tenths > 0;
        return n;
    }

private:
    struct Slot {
        long tenths = 0;
        Line line{};
    };
    std::array<Slot, 100> slots_{};
    long total_ = 0;
};

// The three quartet forms.
enum class QuartetForm {
    list,        // "Overzicht beste kwartet": per breed or per animal group
    colourList,  // "Overzicht beste kwartet per ras en één kleur"
    exportRows,  // "Export Excel beste kwartet"
};
// Reads the form until the user confirms it ("Zijn deze gegevens juist"); false after Esc.
bool readConfirmed(App& app, InputScreen& screen);

// The range of breeds of one animal group on a form: "(A)lle rassen of (E)nkele rassen",
// "Vanaf ras" and "T/m ras" on rows `row` to `row` + 2, asked only while `groups` names one
// animal group; F4/F6 offer its breeds.
struct BreedRangeFields {
    Field* some = nullptr;
    Field* from = nullptr;
    Field* to = nullptr;
    Field* groups = nullptr;
    // The range answered ("E" with one animal group), or none.
    BreedRange range() const;
};
struct BreedRangePlace {
    int row, labelCol, someWidth, rangeWidth, someCol, rangeCol;
};
BreedRangeFields addBreedRange(App& app, InputScreen& screen, Field& groups, const BreedRangePlace& place);

// Asks what to select; false after Esc.
bool askQuartet(App& app, QuartetForm form, QuartetChoice& choice);

// ---- document runs ----

// The exhibitor of the current entry as the lists print it: the name in reading order, then
// " (jeugdlid)" for a youth member, then the code in brackets; converted for RTF.
std::string exhibitorText(App& app);
// The heading of animal group `group`, bold, underlined, in capitals, in the size of `sizeStyle`.
std::string animalGroupHeading(App& app, const std::string& group, const std::string& sizeStyle);
// The framed heading of the current entry's show group ("ONBEKENDE SHOW" without one);
// nothing for a show group without a name.
std::string showGroupHeading(App& app);
// The show's line under a list's title, on a paragraph of its own (with the title a long name
// and place would wrap); nothing for a show without a name.
std::string listShowLine(App& app);

// The end of every run over CAT: its filter lifted, its own orders back (the temporary order
// and its file go), the locks released.
struct CatRunEnd {
    explicit CatRunEnd(App& a) : app(a) {}
    App& app;
    CatRunEnd(const CatRunEnd&) = delete;
    CatRunEnd& operator=(const CatRunEnd&) = delete;
    ~CatRunEnd();
};

// The pass of a list: on to the end, broken off by the user, or failed (a write, a read).
enum class Pass { complete, brokenOff, failed };

// Begins a list run over CAT: the document `title` (its name asked), the lock when the
// personal setting asks for it (waiting `lockWait`), the temporary order `type` in control, the breeds of
// `range` only, and the document head on `page` with the common footer, then the run's hint
// (`lines`). False when one of them was refused or failed (told; a document opened is
// dropped). CatRunEnd undoes the rest.
bool beginListRun(App& app, RunLines& lines, RtfRun& out, const std::string& title, int type,
                  const BreedRange& range, const PageSetup& page);
// Ends a list run: a complete pass gets `closingNotes` and the document is shown; otherwise as
// endListRun.
void finishListRun(App& app, RtfRun& out, Pass pass, const std::string& closingNotes, const std::string& what);

// Ends a list run that did not complete, its lines gone first (closeRun): a break-off ends the
// document with its closing piece and says so; a failed write or read leaves no document and
// says why. `what` names the list.
void endListRun(App& app, RtfRun& out, Pass pass, const std::string& what);

// The items of the menus.
void TTgka(App& app);  // the best quartet per breed or animal group
void TTgkb(App& app);  // per breed and colour
void TTgkc(App& app);  // the export
void TTgta(App& app, bool perColour);  // the best X-tal per breed, or per colour of a breed
void TTgtd(App& app);                  // the best X-tal per animal group

}  // namespace zandor
