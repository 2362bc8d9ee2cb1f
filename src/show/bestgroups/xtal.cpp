// The best X-tal lists: per exhibitor the X best-scored animals of one breed and variety, of
// one colour of it, or of one animal group (X from 4 to 99), printed when their total reaches
// the minimum. Per animal group an exhibitor with more animals forms further X-tals of the
// next ones.
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups_run.hpp"

namespace zandor {

namespace {

// The kind decides how much of an entry's codes the run key holds, and whether an exhibitor can
// get more than one X-tal.
enum class XtalKind { perBreed, perColour, perGroup };

struct XtalChoice {
    // Two blanks mean all show groups; walk compares with exactly this value, so an empty string
    // would not do.
    std::string showGroup = "  ";
    // In tenths of a point, the unit in which oneRun adds up.
    long minimumTenths = 0;
    int x = 4;
    GroupList groups;
    BreedRange breeds;
};

const std::string kNotGroupsOfFour = "Dit zijn geen 4tallen zoals bij de rasgebonden EE-shows van konijnen!";
const std::string kPairsNotCounted = "Koppels met één kooinummer worden niet meegeteld!"_cp;

// Returns false when the screen is not confirmed, and then leaves the choice as it was.
bool askXtal(App& app, XtalKind kind, XtalChoice& choice) {
    const std::string title = kind == XtalKind::perGroup    ? "Beste Xtal/diergroep"
                              : kind == XtalKind::perColour ? "Beste Xtal/ras+kleur"
                                                            : "Beste Xtal/ras";
    InputScreen screen(app, title, "Catalogus");
    const bool groupFirst = kind == XtalKind::perGroup;
    // The same two warnings appear for every kind; only their order differs.
    screen.alsoPaint([&app, groupFirst] {
        Screen& s = app.con.screen();
        s.say(2, 5, groupFirst ? kPairsNotCounted : kNotGroupsOfFour);
        s.say(3, 5, groupFirst ? kNotGroupsOfFour : kPairsNotCounted);
    });
    screen.prompt(7, 5, "Showgroep (leeg = alles)", 30);
    screen.prompt(8, 5, "Minimum totaal aantal punten voor afdrukken", 60);
    screen.prompt(9, 5, "Aantal te tellen (minimaal 4)", 60);
    screen.prompt(10, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.status(Session::cTekstZoek);
    // The tests run from left to right: an empty field passes at once, an existing code passes
    // after the lookup, and only then does the refusal give the answer.
    Field& showGroup = screen.field(7, 38, std::string("  "), "@K 99", {[&app](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, numberForm(f.text(), 2), kCodeOrder, 7, 42, 4) ||
               f.refuse("geen bestaande showgroep (leeg = alle showgroepen)");
    }});
    showGroup.checkOnEveryLeave();  // shows the group's name
    Field& minimum = screen.field(8, 68, 376.0, "9999", between(1, 9999));
    Field& x = screen.field(9, 68, 4.0, "@K 99", between(4, 99));
    // The default is padded to 53 characters, the width of the picture.
    Field& groups = screen.field(11, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 {[](Field& f) { return groupListAccepted(f.text()); }, kGroupListAccepts});
    const BreedRangeFields range = addBreedRange(app, screen, groups, {13, 5, 60, 23, 68, 30});
    if (!readConfirmed(app, screen)) return false;
    choice = {};
    // Brought to the same two-character form that the field check looked up, because walk compares
    // it directly with SUBSHOWCD.
    choice.showGroup = Empty(showGroup.text()) ? std::string("  ") : numberForm(showGroup.text(), 2);
    // The field takes whole points: the default of 376 becomes 3760 tenths.
    choice.minimumTenths = static_cast<long>(minimum.number()) * 10;
    choice.x = static_cast<int>(x.number());
    choice.groups = GroupList::parse(groups.text());
    // A range of breeds of one animal group limits every list, the list per animal group too.
    choice.breeds = range.range();
    return true;
}

// Walk chooses the rows and writes the show group headings, while oneRun reads an exhibitor's rows
// and writes the X-tal. Both move the same CAT position and share one read status. The choice is
// held by reference and must outlive the writer.
class XtalWriter {
public:
    XtalWriter(App& app, RtfRun& out, const XtalChoice& choice, XtalKind kind)
        : app_(app), out_(out), choice_(choice), kind_(kind), p_(app.rtf), r_(app.user.r), cat_(app.db.area(kCatArea)),
          progress_(app, "afdrukken Xtal"), style_(RTFOPMAAK(r_.r_TekstVerrySmall)) {}

    // The rows of one run key must come next to each other, and within it the highest points
    // first, because oneRun simply takes the first animals that count.
    Pass walk() {
        if (!out_.RTFWRITE(pageHead())) return Pass::failed;
        Status moved = cat_.goTop();
        bool inShow = false;
        std::string show;
        while (moved.ok() && !cat_.eof()) {
            if (progress_.stopRequested()) return Pass::brokenOff;
            const std::string subshowcd = cat_.text("SUBSHOWCD");
            if (choice_.showGroup != "  " && subshowcd != choice_.showGroup) {
                // Each row that is passed over needs its own skip, since the loop itself does not
                // move CAT.
                moved = cat_.skip(1);
                continue;
            }
            if (!inShow || subshowcd != show) {
                inShow = true;
                show = subshowcd;
                // Makes the animal group heading due again, even if the new show group starts with
                // the same animal group.
                group_.clear();
                if (!out_.RTFWRITE(showGroupHeading(app_))) return Pass::failed;
            }
            const std::string group = Left(cat_.text("RASCD"), 2);
            if (!choice_.groups.contains(group)) {
                moved = cat_.skip(1);
                continue;
            }
            if (group != group_) {
                group_ = group;
                // The heading waits until oneRun has an X-tal to print, so a group in which nobody
                // reaches the minimum gets none.
                groupDue_ = true;
            }
            // No skip follows, because oneRun leaves CAT on the first row it has not used. It
            // moves at least one row unless it is stopped: the key comes from the current row and
            // the count starts at 0, below the minimum X of 4. Without that the loop would not
            // end.
            const Pass pass = oneRun(moved);
            if (pass != Pass::complete) return pass;
        }
        // Also catches a read failure inside oneRun, which passes it back through the shared
        // status.
        if (!moved.ok()) {
            reportReadFailure(app_, moved);
            return Pass::failed;
        }
        return Pass::complete;
    }

    std::string closingNotes() const {
        const std::string small = RTFOPMAAK(r_.r_TekstSmall);
        // Closes the document with rtf_enddoc, so this has to be the last text written.
        return p_.rtf_regel + p_.rtf_begin + small +
               RTFCONVERT("NB: Het 1e dier dat het hoogst aantal punten heeft, is afgedrukt. Er kunnen dus nog meer "
                          "dieren zijn met hetzelfde aantal punten.") +
               p_.rtf_eind + p_.rtf_regel + p_.rtf_begin + small +
               RTFCONVERT("Koppels in één kooinummer zijn NIET meegenomen. Watervogels met export Excel nalopen!"_cp) +
               p_.rtf_eind + p_.rtf_enddoc;
    }

private:
    std::string related(int area, const char* field) const { return relatedText(app_, area, field); }

    std::string pageHead() const {
        const std::string count = std::to_string(choice_.x);
        // The number is put directly before this text: with X at 4 the heading reads "Overzicht
        // beste 4tallen per ras".
        const std::string heading = kind_ == XtalKind::perGroup    ? "tallen per diergroep"
                                    : kind_ == XtalKind::perColour ? "tallen per ras /kleur"
                                                                   : "tallen per ras";
        const std::string& tab = p_.rtf_tab;
        // The format is written within the page header and again for the body, which keeps the
        // animals under their column heads.
        const ParagraphFormat format{.tabs = {leftTab(709), leftTab(1134), rightTab(6800), rightTab(7933),
                                              rightTab(9067), rightTab(10200)}};
        return pageHeader(paragraphFormat(format) + p_.rtf_begin + RTFOPMAAK(r_.r_kop) +
                          RTFCONVERT("Overzicht beste " + count + heading) + p_.rtf_eind + listShowLine(app_) +
                          p_.rtf_begin + RTFOPMAAK(Left(r_.r_TekstSmall, 2) + "NJNN") + "Punten" + tab +
                          "Inzender/Ras en kleur" + tab + "Kooi" + tab + "Klasse" + tab + "Punten" + tab +
                          "Predikaat" + p_.rtf_eind + p_.rtf_regel) +
               paragraphFormat(format);
    }

    // The key of a run: one exhibitor within a show group and a breed and variety (and
    // colour), or an animal group.
    std::string runKey() const {
        // Reads all parts from the current row, so it can be compared after each skip. The colour
        // takes part only in the list per colour; in the list per breed, animals of different
        // colours count together.
        std::string key = cat_.text("SUBSHOWCD") + Left(cat_.text("RASCD"), 2);
        if (kind_ != XtalKind::perGroup) key += cat_.text("RASCD") + cat_.text("SUBRASCD");
        if (kind_ == XtalKind::perColour) key += cat_.text("KLEURCD");
        return key + cat_.text("INZCD");
    }

    std::string animalLine() const {
        const std::string& tab = p_.rtf_tab;
        std::string name = AllTrim(RASNAAM(app_));
        const std::string colour = AllTrim(related(kKleurArea, "KLEUR"));
        // The backslash is added only with a colour, so a name without one does not end in a loose
        // separator.
        if (!colour.empty()) name += "\\" + colour;
        return p_.rtf_begin + style_ + tab + tab + RTFCONVERT(AllTrim(PADRIGHT(name, 60))) + tab +
               RTFCONVERT(AllTrim(cat_.text("KOOI"))) + tab + RTFCONVERT(AllTrim(related(kKlasArea, "KLASKORT"))) +
               tab + RTFCONVERT(AllTrim(cat_.text("PUNTEN"))) + tab + RTFCONVERT(AllTrim(cat_.text("PRED"))) +
               p_.rtf_eind;
    }

    // One exhibitor's candidate X-tal from the current row: up to X counted animals; per
    // breed (and colour) the rest of the exhibitor's animals there are passed over.
    Pass oneRun(Status& moved) {
        const std::string key = runKey();
        // Fetched before the loop, because CAT already stands on a later row when the X-tal is
        // printed.
        const std::string exhibitor = exhibitorText(app_);
        long total = 0;
        int counted = 0;
        std::string lines;
        // The status and end of table are tested before runKey reads the row. Reaching X ends the
        // loop with CAT on the next animal, which may still be the same exhibitor's.
        while (moved.ok() && !cat_.eof() && counted < choice_.x && runKey() == key) {
            progress_.line([this] { return related(kRasArea, "RAS") + "  " + related(kInzArea, "NAAM"); });
            // A stop here drops the animals gathered so far, as nothing of this X-tal has been
            // written yet.
            if (progress_.stopRequested()) return Pass::brokenOff;
            const std::string punten = cat_.text("PUNTEN");
            const long tenths = pointsTenths(punten);
            // An entry below one point (10 tenths) or a pair entry is passed over: it neither adds
            // to the total nor uses up one of the X places.
            if (tenths >= 10 && !isPairEntry(punten)) {
                total += tenths;
                ++counted;
                // Has to be built before the skip, since animalLine reads the current row.
                lines += animalLine();
            }
            moved = cat_.skip(1);
        }
        // Take X at 4 and an exhibitor with 10 counted animals. Per breed the other 6 are skipped
        // here, so there is one X-tal. Per animal group they stay, and the next calls form runs of
        // 4 and 2; two animals of 95 points make 1900 tenths and fall short of a minimum of 3760.
        if (kind_ != XtalKind::perGroup) {
            while (moved.ok() && !cat_.eof() && runKey() == key) moved = cat_.skip(1);
        }
        // The result is complete although the X-tal is not printed: the failed status ends the
        // loop in walk, which then reports it once.
        if (!moved.ok()) return Pass::complete;  // the walk reports the read failure
        // The number of animals is not tested, only the total. With X at 4 and a minimum of 200
        // points, three animals of 97 points make 2910 tenths and are printed.
        if (total == 0 || total < choice_.minimumTenths) return Pass::complete;
        if (groupDue_) {
            if (!out_.RTFWRITE(animalGroupHeading(app_, group_, r_.r_TekstVerrySmall))) return Pass::failed;
            // Cleared only after the heading has been written, and then not set again until the
            // animal group or show group changes.
            groupDue_ = false;
        }
        // The total and exhibitor come first although they are known last, which is why the animal
        // lines were kept in a string until now.
        return out_.RTFWRITE(p_.rtf_begin + style_ + tenthsText(total) + p_.rtf_tab + exhibitor + p_.rtf_eindkp + lines)
                   ? Pass::complete
                   : Pass::failed;
    }

    App& app_;
    RtfRun& out_;
    const XtalChoice& choice_;
    XtalKind kind_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    RunProgress progress_;
    // Built from r_ in the constructor, so it must stay declared after r_.
    std::string style_;
    // The animal group of the current rows, the first two characters of RASCD; empty at the start
    // of a show group.
    std::string group_;
    bool groupDue_ = false;
};

void runXtal(App& app, XtalKind kind) {
    XtalChoice choice;
    // Asked before the run objects exist, so a cancelled screen leaves without starting or ending
    // a run.
    if (!askXtal(app, kind, choice)) return;
    CatRunEnd end{app};
    const std::string count = std::to_string(choice.x);
    // With X at 4 this gives "Catalogus 4tal per ras".
    const std::string title = "Catalogus " + count +
                              (kind == XtalKind::perGroup    ? "tal per diergroep"
                               : kind == XtalKind::perColour ? "tal per ras en kleur"
                                                             : "tal per ras");
    const int type = kind == XtalKind::perGroup ? 53 : kind == XtalKind::perColour ? 46 : 45;
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    RtfRun out;
    // When the run cannot begin, the function returns without calling finishListRun.
    if (!beginListRun(app, lines, out, title, type, choice.breeds,
                      {.marginLeft = 850, .marginRight = 850, .marginTop = 1416, .marginBottom = 1416}))
        return;
    XtalWriter writer(app, out, choice, kind);
    const Pass pass = writer.walk();
    // Every outcome is passed on, but the notes and the end of the document they contain go only
    // to a complete list.
    finishListRun(app, out, pass, pass == Pass::complete ? writer.closingNotes() : std::string(),
                  "Het overzicht beste " + count + "tallen");
}

}  // namespace

// The flag chooses only between breed and colour; the list per animal group has its own entry
// below.
void TTgta(App& app, bool perColour) { runXtal(app, perColour ? XtalKind::perColour : XtalKind::perBreed); }
void TTgtd(App& app) { runXtal(app, XtalKind::perGroup); }

}  // namespace zandor
