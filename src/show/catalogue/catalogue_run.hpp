#pragma once
// The state of one catalogue run, shared by the run (catalogue_document.cpp), the headings
// (catalogue_headings.cpp) and the entry lines (catalogue_lines.cpp).
//
// The run walks the selected entries in catalogue order. A key holds the code of the last
// heading written at its level; "^" is no code, so a key set to "^" brings that heading again
// at the next entry. Each heading and entry routine gives the text to write (one write per
// routine); an empty text writes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "show/catalogue/catalogue.hpp"

namespace zandor {

class App;
class WorkArea;

inline const std::string kNoCode = "^";

// What a catalogue model prints, and where.
struct CatalogueModel {
    // The columns of the entry line.
    enum class Columns {
        scoresThenCageAndName,  // points and predicate (in the show's order), then cage and name
        cageScoresName,         // cage, points and predicate, name
        wide,                   // cage, points and predicate, name in one wide column; a line of its own for a sale
        cageAndName,
        cageClassPointsName,    // cage, class in the second language, points, name
    };
    // The tab stops of the entry lines.
    enum class Tabs { scoresFirst, cageFirst, wide, proof };
    // What of a high score is printed emphasised.
    enum class Emphasis { byGroup, none, highPoints };
    enum class BreedLine { afterTab, afterThreeTabs, ownParagraph };
    // The paragraph format the colour heading begins with.
    enum class ColourParagraph { none, rightTabStop, leftTabStop };
    enum class ColourLine {
        classAfterTabs,       // colour and class, the class on its own line at a class change
        classAfterRightTab,   // the same with the class at the right
        colourOnly,           // no class headings
        withClassAfterTab,    // colour and class on one line, written again at every class
        withClassAfterComma,  // "colour, class", written again at every class
        wide,                 // colour and class three tabs in, written again at every class
    };
    enum class JudgeLine { afterTab, atStart, afterThreeTabs, nameOnly };
    // The totals line of a group of four.
    enum class GroupOfFour { none, starsFirst, totalFirst, wide, totAfterStars };

    bool oneColumn = false;           // the page in one column, not two
    bool pageNumbers = false;         // the page's number in the footer
    Columns columns;
    Tabs tabs;
    bool collectionMark = false;      // the collection's letter before the scores
    bool exhibitorCodeFirst = false;  // the exhibitor's code (and the youth mark) before each line
    Emphasis emphasis;
    bool plainAfterColumns = false;   // plain text after the columns of a line without a mark
    bool marksOfEveryGroup = false;   // the mark of every entry, not only of the groups chosen
    bool pairSignInMark = false;      // hyphens in the mark as non-breaking hyphens
    bool plainAfterMark = false;
    int priceWidth = 9;               // places of the price on the entry line
    bool saleLinePointsTab = true;    // the sale line begins with the points' tab where the group has points
    bool plainAfterSaleLine = false;
    int saleLineTabs = 2;             // then so many tabs
    bool headingPointsTab = true;     // the breed (and colour) heading begins with the points' tab
    BreedLine breedLine;
    bool secondLanguage = false;      // the breed, a second colour and class in the second language too
    ColourParagraph colourParagraph = ColourParagraph::none;
    ColourLine colourLine;
    JudgeLine judgeLine;
    GroupOfFour groupOfFour;

    // The colour and class stand on one line that a class change writes again.
    bool colourAndClassTogether() const {
        return colourLine == ColourLine::withClassAfterTab || colourLine == ColourLine::withClassAfterComma ||
               colourLine == ColourLine::wide;
    }
};
// Model 1 to 9.
const CatalogueModel& catalogueModel(int model);

struct CatalogueRun {
    CatalogueRun(App& app, int model, const CatalogueSelection& selection);

    App& app;
    const RtfPieces& rtf;
    const RtfSettings& r;
    const CatalogueSelection& selection;
    WorkArea& cat;
    int model;   // 1 to 9
    const CatalogueModel& prints;  // what the model prints
    bool a4;
    PageSetup page;   // by the paper and the model
    int columnWidth;  // twips of text in one column of the page set-up

    std::string cShowGroep = kNoCode;
    std::string cGroep = kNoCode;
    int nGroep = 0;
    std::string cRasCd = kNoCode;
    std::string cKleurCd = kNoCode;
    std::string cKlasCd = kNoCode;
    std::string cKeurmCd = kNoCode;
    std::string cTab;  // indent and tab stops of the entry lines of the animal group
    bool lNieuwShowGroep = true;
    bool lNieuwDierGroep = true;
    bool lNieuwRas = true;
    bool lLegeRegelKopShow = false;
    bool lKleurVoorKlasseModel4 = true;  // the class already stands on the colour line
    // The group of four being counted.
    std::string cEEViertalEigenschap = kNoCode;
    int nEEAantal = 0;
    double nEEPuntenTotaal = 0;
    // The catalogue's text style, and that of a high score, made once for the run's lines.
    std::string textStyle;
    std::string highScoreStyle;
    // The catalogue's blank lines: one no-break space in the catalogue text style.
    std::string rtf_regel;
    std::string rtf_regelkp;

    // The animal group of the heading shows points in the catalogue.
    bool groupHasPoints() const;
    // rtf_tab when the animal group shows points.
    std::string pointsTab() const;
    // The blank line before a heading: rtf_regelkp right after the heading one level up.
    const std::string& blankLineAfter(bool directlyAfterHigherHeading) const {
        return directlyAfterHigherHeading ? rtf_regelkp : rtf_regel;
    }
    // A field of the current entry, and of a related table on its record.
    std::string field(const char* name) const;
    std::string related(int area, const char* name) const;
    // The exhibitor's name in reading order ("Vries, J. de" as "J. de Vries"), and the same
    // trimmed and converted.
    const std::string& readingName() const;
    const std::string& exhibitorName() const;

private:
    // The name of the exhibitor last asked for, as INZ holds it, in both forms: an exhibitor's
    // entries mostly follow one another, and the name is turned once for them.
    void nameExhibitor() const;
    mutable bool named_ = false;
    mutable std::string namedFrom_;
    mutable std::string readingName_;
    mutable std::string exhibitorName_;
};

// A style's last flag asks for capitals.
bool inCapitals(std::string_view style);
// The text of a data field for a heading: in capitals when the style asks, then converted.
std::string headingText(std::string_view style, std::string_view text);

// The headings; each updates the run's keys and flags as its level asks.
std::string animalGroupHeading(CatalogueRun& run);
std::string breedHeading(CatalogueRun& run);
std::string colourHeading(CatalogueRun& run);
// At a class change: the class heading of the model, or the colour line again where the
// class stands on it; "" when nothing is written.
std::string classHeading(CatalogueRun& run);

// The entry's line (and its sale line) in the model.
std::string entryLine(CatalogueRun& run);

// Writes the catalogue of the run's model over the entries CAT holds, in its controlling order
// and filter: the header, the entries with their headings, the end. The document is left open.
struct CatalogueWritten {
    bool complete = false;
    bool brokenOff = false;  // the user stopped the run
    Status readError;        // reading the entries failed
};
CatalogueWritten writeCatalogue(CatalogueRun& run, RtfRun& out);
// A document run that did not finish leaves no broken document behind: one the user broke off
// is ended properly (it opens, with what was written), one whose writing or reading failed
// does not appear (an earlier document of the name stays). The user is told which, `what`
// naming the document ("De catalogus"), the run's lines gone first (closeRun).
void endUnfinished(App& app, RtfRun& out, const CatalogueWritten& written, const std::string& what);

// The scores of a points text: "95" -> {95}; a pair "95/96" -> {95, 96}. The digits and full
// stops of each part, as a number; a part without digits is 0.
std::vector<double> scoresOf(std::string_view punten);

}  // namespace zandor
