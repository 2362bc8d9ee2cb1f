// The printed best quartets: per breed and variety, per animal group, or per breed, variety
// and colour. Per exhibitor the best entry of every wanted class; a quartet whose total
// reaches the minimum is printed under its show group, animal group and breed.
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/catalogue/catalogue.hpp"

namespace zandor {

namespace {

// The kind settles three things together: which fields make up a block's key, which headings
// appear, and what the text column of an entry line holds.
enum class QuartetKind { perBreed, perGroup, perColour };

// The tab stops of the list: the total, the exhibitor, the breed or colour, then right-aligned
// the cage, class, points and predicate.
TabStops quartetTabs(QuartetKind kind) {
    // The total stands at the margin and has no stop of its own: one tab brings the exhibitor to
    // 709, two tabs bring the breed or colour to 1134. Per animal group the cage stop lies further
    // right, since entryLine prints breed and colour together before it.
    return {leftTab(709), leftTab(1134), rightTab(kind == QuartetKind::perGroup ? 5950 : 5667), rightTab(7933),
            rightTab(9067), rightTab(10200)};
}

// Keeps the first two characters of a style, so that a caller can append four letters of its own,
// as pageHead does with NJNN.
std::string sizeOf(const std::string& style) { return Left(style, 2); }

// Holds one exhibitor block at a time: startBlock opens it, walk offers its entries to the class
// slots, and finishBlock prints or drops it. The app, the output and the choice are kept by
// reference and must outlive the writer.
class QuartetWriter {
public:
    QuartetWriter(App& app, RtfRun& out, const QuartetChoice& choice, QuartetKind kind)
        : app_(app), out_(out), choice_(choice), kind_(kind), p_(app.rtf), r_(app.user.r),
          cat_(app.db.area(kCatArea)), progress_(app, "afdrukken kwartet"),
          lineStyle_(RTFOPMAAK(kind == QuartetKind::perGroup ? r_.r_TekstVerrySmall : r_.r_TekstSmall)) {}

    // Compares each row only with the block that is open, so CAT must deliver the rows of one
    // block key next to each other; a key that came back later would start a second block.
    Pass walk() {
        if (!write(pageHead())) return Pass::failed;
        Status moved = cat_.goTop();
        for (; moved.ok() && !cat_.eof(); moved = cat_.skip(1)) {
            // A stop leaves at once, so the block still being gathered is not printed.
            if (progress_.stopRequested()) {
                return Pass::brokenOff;
            }
            const std::string show = cat_.text("SUBSHOWCD");
            if (!choice_.takesShowGroup(show)) continue;
            // inShow_ makes the first row count as a change whatever its code is, even one equal
            // to the initial empty show_.
            if (!inShow_ || show != show_) {
                // The open block belongs under the old show group, so it must be written before
                // the new heading.
                if (!finishBlock()) return Pass::failed;
                inShow_ = true;
                show_ = show;
                // Forgetting both keys makes the group and breed headings due again under the new
                // show group, even where the codes stay the same.
                groupKey_.clear();
                breedKey_.clear();
                if (!write(showGroupHeading(app_))) return Pass::failed;
            }
            const std::string group = Left(cat_.text("RASCD"), 2);
            if (!choice_.takesGroup(group)) continue;
            if (blockKey() != block_) {
                // Must come before startBlock, which overwrites the exhibitor, the breed name and
                // the slots that the old block still needs for printing.
                if (!finishBlock()) return Pass::failed;
                startBlock(group);
            }
            // A row outside the wanted classes has already opened its block by now; if no other
            // row fills a slot, the total stays 0 and nothing is printed.
            if (const int c = choice_.classOf(cat_); c > 0) {
                // The line is passed as a callable that reads the current CAT row and its related
                // tables, so it has to be called before the next skip.
                slots_.offer(c, pointsTenths(cat_.text("PUNTEN")), [this] { return entryLine(); });
            }
        }
        if (!moved.ok()) {
            reportReadFailure(app_, moved);
            return Pass::failed;
        }
        // No later row closes the last block, so it is finished here.
        return finishBlock() ? Pass::complete : Pass::failed;
    }

    // The two notes that end a complete list.
    std::string closingNotes() const {
        const std::string first =
            kind_ == QuartetKind::perGroup
                ? "NB: Het 1e dier van het 1e ras dat in die klasse het hoogst aantal punten heeft, is afgedrukt. Er "
                  "kunnen dus nog meer dieren zijn met hetzelfde aantal punten. Bijvoorbeeld een 1F in hetzelfde of "
                  "een ander ras."
                : "NB: Het 1e dier in het ras dat in die klasse het hoogst aantal punten heeft, is afgedrukt. Er "
                  "kunnen dus meer dieren zijn met hetzelfde aantal punten. Bijvoorbeeld een dier met 1e F i.p.v. een "
                  "2e F.";
        const std::string small = RTFOPMAAK(r_.r_TekstSmall);
        // The text ends with rtf_enddoc, so nothing may be written to the document after these
        // notes.
        return p_.rtf_regel + p_.rtf_begin + small + RTFCONVERT(first) + p_.rtf_eind +
               (kind_ == QuartetKind::perColour ? p_.rtf_regel : std::string()) + p_.rtf_begin + small +
               RTFCONVERT("Koppels in één kooinummer zijn NIET meegenomen. Watervogels via 4taloverzicht (alles) "_cp
                          "uitzoeken!"_cp) +
               p_.rtf_eind + p_.rtf_enddoc;
    }

private:
    bool write(const std::string& text) { return out_.RTFWRITE(text); }

    std::string pageHead() const {
        const std::string heading = kind_ == QuartetKind::perGroup    ? "Overzicht beste kwartet per diergroep"
                                    : kind_ == QuartetKind::perColour ? "Overzicht beste kwartet per ras en één kleur"_cp
                                                                      : "Overzicht beste kwartet per ras";
        const std::string columnsStyle =
            sizeOf(kind_ == QuartetKind::perGroup ? r_.r_TekstVerrySmall : r_.r_TekstSmall) + "NJNN";
        const std::string& tab = p_.rtf_tab;
        // Used twice below, inside the page header for the column heads and after it for the body,
        // so that both share the same stops.
        const ParagraphFormat format{.tabs = quartetTabs(kind_)};
        return pageHeader(paragraphFormat(format) + p_.rtf_begin + RTFOPMAAK(r_.r_kop) + RTFCONVERT(heading) +
                          p_.rtf_eind + listShowLine(app_) + p_.rtf_begin + RTFOPMAAK(columnsStyle) + "Punten" + tab +
                          "Inzender/Ras en kleur" + tab + "Kooi" + tab + "Klasse" + tab + "Punten" + tab + "Predikaat" +
                          p_.rtf_eind + p_.rtf_regel) +
               paragraphFormat(format);
    }

    std::string related(int area, const char* field) const { return relatedText(app_, area, field); }

    // The key of an exhibitor block: one exhibitor within a show group and a breed and
    // variety (and colour), or an animal group.
    std::string blockKey() const {
        // Uses show_ and not the field, so walk must update show_ first. Show group 01, a RASCD
        // starting with 03 and exhibitor 0045 give 01030045 per animal group; the other kinds put
        // the full breed and variety codes before the exhibitor.
        std::string key = show_ + Left(cat_.text("RASCD"), 2);
        if (kind_ != QuartetKind::perGroup) key += cat_.text("RASCD") + cat_.text("SUBRASCD");
        if (kind_ == QuartetKind::perColour) key += cat_.text("KLEURCD");
        return key + cat_.text("INZCD");
    }

    // Runs while CAT stands on the first row of the block. The texts are fetched now because CAT
    // has moved on by the time finishBlock prints them.
    void startBlock(const std::string& group) {
        block_ = blockKey();
        if (group != groupKey_) {
            groupKey_ = group;
            // Due only means that the heading is still to be printed; it stays so over any number
            // of blocks until one reaches the minimum.
            groupDue_ = true;
            breedKey_.clear();
        }
        if (kind_ != QuartetKind::perGroup) {
            std::string breed = cat_.text("RASCD") + cat_.text("SUBRASCD");
            // With the colour in the key, the same breed name is due again as a heading for each
            // further colour.
            if (kind_ == QuartetKind::perColour) breed += cat_.text("KLEURCD");
            if (breed != breedKey_) {
                breedKey_ = breed;
                breedDue_ = true;
                breedName_ = kind_ == QuartetKind::perColour ? related(kRasArea, "RAS") : RASNAAM(app_);
            }
        }
        const std::string name = related(kInzArea, "NAAM");
        exhibitor_ = exhibitorText(app_);
        // finishBlock leaves the slots filled, so without this the previous exhibitor's entries
        // would count in the new total.
        slots_.clear();
        progress_.line([this, group, name] {
            return (kind_ == QuartetKind::perGroup ? AllTrim(GROEP(app_, group, 3)) : related(kRasArea, "RAS")) +
                   "  " + name;
        });
    }

    // The line of an entry that takes a class slot.
    std::string entryLine() const {
        const std::string& tab = p_.rtf_tab;
        std::string what;
        if (kind_ == QuartetKind::perGroup) {
            std::string name = AllTrim(RASNAAM(app_));
            const std::string colour = AllTrim(related(kKleurArea, "KLEUR"));
            if (!colour.empty()) name += "\\" + colour;
            // The cut comes before the conversion, so 55 counts characters of the name and not RTF
            // codes. A breed name of 50 characters and the backslash leave room for 4 characters
            // of the colour.
            what = RTFCONVERT(AllTrim(Left(name, 55)));
        } else {
            what = RTFCONVERT(AllTrim(related(kKleurArea, "KLEUR")));
        }
        return p_.rtf_begin + lineStyle_ + tab + tab + what + tab + RTFCONVERT(AllTrim(cat_.text("KOOI"))) + tab +
               RTFCONVERT(AllTrim(related(kKlasArea, "KLAS"))) + tab + RTFCONVERT(AllTrim(cat_.text("PUNTEN"))) +
               tab + RTFCONVERT(AllTrim(cat_.text("PRED"))) + p_.rtf_eind;
    }

    // The end of an exhibitor block: its quartet printed, with the headings still due, when
    // its total reaches the minimum.
    bool finishBlock() {
        // An empty key means that no block is open, as before the first entry, so callers need not
        // check.
        if (block_.empty()) return true;
        block_.clear();
        const long total = slots_.total();
        // The total is in tenths of a point: 3760 is 376 points. A block with total 0 is dropped
        // whatever the minimum is.
        if (total == 0 || !choice_.reachesMinimum(total)) return true;
        std::string text;
        const std::string small = sizeOf(r_.r_TekstSmall);
        // Headings are added only once a quartet is certain to follow, so a group or breed without
        // a printed quartet gets none.
        if (groupDue_) {
            text += animalGroupHeading(app_, groupKey_, r_.r_TekstSmall);
            groupDue_ = false;
        }
        if (breedDue_ && kind_ != QuartetKind::perGroup) {
            text += p_.rtf_begin + RTFOPMAAK(small + "JJNN") + RTFCONVERT(AllTrim(breedName_)) + p_.rtf_eindkp;
            breedDue_ = false;
        }
        text += p_.rtf_begin + lineStyle_ + tenthsText(total) + p_.rtf_tab + exhibitor_ + p_.rtf_eind;
        slots_.forEach([&text](const std::string& line) { text += line; });
        return write(text);
    }

    App& app_;
    RtfRun& out_;
    const QuartetChoice& choice_;
    QuartetKind kind_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    RunProgress progress_;
    // Built from r_ in the constructor, so it must stay declared after r_.
    std::string lineStyle_;
    bool inShow_ = false;
    std::string show_;
    std::string groupKey_;
    std::string breedKey_;
    std::string breedName_;
    bool groupDue_ = false;
    bool breedDue_ = false;
    // Key of the block being gathered, empty when none is open.
    std::string block_;
    std::string exhibitor_;
    ClassSlots<std::string> slots_;
};

void runQuartetList(App& app, QuartetKind kind, const QuartetChoice& choice, const std::string& title, int type) {
    // Declared first and so destroyed last, after the output and the lines, on every way out.
    CatRunEnd end{app};
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    RtfRun out;
    const PageSetup page{.marginLeft = 850, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134,
                         .footnotes = false};
    if (!beginListRun(app, lines, out, title, type, choice.breeds, page)) return;
    QuartetWriter writer(app, out, choice, kind);
    const Pass pass = writer.walk();
    // Called for every outcome of the walk, but only a complete list gets the closing notes.
    finishListRun(app, out, pass, pass == Pass::complete ? writer.closingNotes() : std::string(),
                  "Het overzicht beste kwartet");
}

}  // namespace

void TTgka(App& app) {
    QuartetChoice choice;
    if (!askQuartet(app, QuartetForm::list, choice)) return;
    // The answer in the form decides the kind, the title and the type number, which have to change
    // together.
    runQuartetList(app, choice.perGroup ? QuartetKind::perGroup : QuartetKind::perBreed, choice,
                   std::string("Catalogus Kwartet overzicht per ") + (choice.perGroup ? "diergroep" : "ras"),
                   choice.perGroup ? 35 : 34);
}

void TTgkb(App& app) {
    QuartetChoice choice;
    if (!askQuartet(app, QuartetForm::colourList, choice)) return;
    // The kind is fixed here; choice.perGroup is not consulted.
    runQuartetList(app, QuartetKind::perColour, choice, "Catalogus Kwartet overzicht per ras en een kleur", 52);
}

}  // namespace zandor
