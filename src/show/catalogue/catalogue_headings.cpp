// The headings of the catalogue: the framed animal-group heading with the tab stops of its
// entry lines, and the breed, colour and class headings of each model.
#include <algorithm>
#include <cctype>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue_run.hpp"

namespace zandor {

namespace {

// One row of the tab tables: the models it serves, whether the animal group shows points,
// a further test on the group's settings, the indent and the tab stops.
struct GroupSettings {
    // Filled by position in animalGroupHeading, from CATINSTELLINGPUNTENPRED kinds 1 to 4;
    // reordering these fields without reordering that list would silently pick other tab stops.
    bool points, predicate, halfPoints, pairs;
};
using EntryTabSet = CatalogueModel::Tabs;
// Rows are tried from the top and the first that fits is used, so a row with a narrower test must
// stand above the `always` row of the same set and points. In each row the indent equals the last
// left tab, so that wrapped text continues under the column which starts there; change the two
// together.
struct TabRow {
    EntryTabSet set;  // of the models it serves
    bool points;
    bool (*holds)(const GroupSettings&);
    int indent;  // the lines hang: the first begins this much to the left
    TabStops tabs;
};

// The catch-all test that closes the rows of one set and points value.
bool always(const GroupSettings&) { return true; }
bool predicateAndPairs(const GroupSettings& g) { return g.predicate && g.pairs; }
bool predicateOnly(const GroupSettings& g) { return g.predicate; }
bool predicateOrPairs(const GroupSettings& g) { return g.predicate || g.pairs; }
// Used for A5 only: a group with predicate and half points fails it and falls through to the
// `always` row, whose indent is 993 instead of 893.
bool predicateWholePoints(const GroupSettings& g) { return g.predicate && !g.halfPoints; }
bool neitherPredicateNorHalf(const GroupSettings& g) { return !g.predicate && !g.halfPoints; }

// For scoresFirst with points: predicate and pairs give indent 1417, predicate alone 1092, and
// pairs without predicate 880, as only the `always` row is then left.
const TabRow kTabsA4[] = {
    {EntryTabSet::scoresFirst, true, predicateAndPairs, 1417, {rightTab(1275), leftTab(1417), rightTab(4761)}},
    {EntryTabSet::scoresFirst, true, predicateOnly, 1092, {rightTab(975), leftTab(1092), rightTab(4761)}},
    {EntryTabSet::scoresFirst, true, always, 880, {rightTab(800), leftTab(880), rightTab(4761)}},
    {EntryTabSet::cageFirst, true, predicateOrPairs, 1983, {leftTab(708), rightTab(1842), leftTab(1983), rightTab(4817)}},
    {EntryTabSet::cageFirst, true, always, 1559, {leftTab(708), rightTab(1417), leftTab(1559), rightTab(4817)}},
    {EntryTabSet::wide, true, always, 3400, {rightTab(1133), leftTab(2266), leftTab(3400), rightTab(9349)}},
    {EntryTabSet::proof, true, always, 794, {leftTab(794), rightTab(4761)}},
    {EntryTabSet::scoresFirst, false, always, 794, {leftTab(794), rightTab(4761)}},
    {EntryTabSet::proof, false, always, 794, {leftTab(794), rightTab(4761)}},
    {EntryTabSet::cageFirst, false, always, 1308, {rightTab(1150), leftTab(1308), rightTab(4538)}},
    {EntryTabSet::wide, false, always, 3400, {leftTab(1133), leftTab(2266), leftTab(3400), rightTab(9349)}},
};

// Not the A4 table with smaller numbers, for the tests differ too: cageFirst with points looks
// here at predicate and half points, where A4 looks at predicate and pairs. Half points alone give
// indent 1418 here, but 1559, the `always` row, on A4.
const TabRow kTabsA5[] = {
    {EntryTabSet::scoresFirst, true, predicateAndPairs, 1193, {rightTab(1000), leftTab(1193), rightTab(3315)}},
    {EntryTabSet::scoresFirst, true, predicateWholePoints, 893, {rightTab(700), leftTab(893), rightTab(3315)}},
    {EntryTabSet::scoresFirst, true, always, 993, {rightTab(800), leftTab(993), rightTab(3315)}},
    {EntryTabSet::cageFirst, true, neitherPredicateNorHalf, 1275, {leftTab(567), rightTab(1134), leftTab(1275), rightTab(3315)}},
    {EntryTabSet::cageFirst, true, always, 1418, {leftTab(567), rightTab(1246), leftTab(1418), rightTab(3315)}},
    {EntryTabSet::wide, true, always, 2125, {leftTab(708), leftTab(1418), leftTab(2125), rightTab(6517)}},
    {EntryTabSet::proof, true, always, 567, {leftTab(567), rightTab(3315)}},
    {EntryTabSet::scoresFirst, false, always, 567, {leftTab(567), rightTab(3315)}},
    {EntryTabSet::proof, false, always, 567, {leftTab(567), rightTab(3315)}},
    {EntryTabSet::cageFirst, false, always, 992, {rightTab(850), leftTab(992), rightTab(3315)}},
    {EntryTabSet::wide, false, always, 2125, {leftTab(708), leftTab(1418), leftTab(2125), rightTab(6517)}},
};

// The paragraph format for the entry lines of one animal group. The negative first-line indent
// cancels the left indent: with 794 the first line starts at 0 and its continuation lines at 794.
std::string entryTabs(const CatalogueRun& run, const GroupSettings& g) {
    const auto pick = [&](const auto& table) -> std::string {
        for (const TabRow& row : table) {
            if (row.set == run.prints.tabs && row.points == g.points && row.holds(g))
                return paragraphFormat({.firstLineIndent = -row.indent, .leftIndent = row.indent, .tabs = row.tabs});
        }
        // No row fits, so run.cTab becomes empty and the headings that append it add no tab stops.
        return {};
    };
    return run.a4 ? pick(kTabsA4) : pick(kTabsA5);
}

// Only the style codes are added here; `text` must already have been through RTFCONVERT, as the
// results of breedText, colourText and classText have.
std::string styled(std::string_view style, const std::string& text) { return RTFOPMAAK(style) + text; }

// The names of the current entry's breed, colour and class as the headings print them.
std::string breedText(const CatalogueRun& run, bool second) {
    return headingText(run.r.r_ras, second ? RASNAAM2(run.app) : RASNAAM(run.app));
}
// The suffix is joined after trimming, so its trailing space is kept, and before RTFCONVERT, so it
// is converted with the name. With no related colour record the result is the suffix alone;
// callers that must not print a loose suffix test hasColour first.
std::string colourText(const CatalogueRun& run, const char* field, std::string_view suffix) {
    std::string name = AllTrim(run.related(kKleurArea, field));
    if (inCapitals(run.r.r_Kleur)) name = Upper(name);
    return RTFCONVERT(name + std::string(suffix));
}
// The class with no-break spaces between its words; `lower`: in lower case unless the
// class style asks for capitals.
std::string classText(const CatalogueRun& run, const char* field, bool lower = false) {
    std::string name = run.related(kKlasArea, field);
    if (inCapitals(run.r.r_klas)) name = Upper(name);
    else if (lower) name = Lower(name);
    // Trimming comes before the replacement; otherwise padding around the name would turn into
    // no-break spaces that a later trim for plain spaces would leave.
    return RTFCONVERT(CHARREPL(" ", AllTrim(name), "\xFF"));
}
// False both for an empty name and where the relation finds no record, since `related` then gives
// an empty string.
bool hasColour(const CatalogueRun& run, const char* field = "KLEUR") {
    return !Empty(run.related(kKleurArea, field));
}

// The second-language breed style: two half points smaller.
std::string secondBreedStyle(const std::string& style) {
    // The first two characters of a style are its size and the rest its flags, so "24JJJJ" becomes
    // size 22 with "JJJJ" behind it. The size is padded to two positions because the flags are
    // read by position.
    const int size = static_cast<int>(Val(Left(style, 2))) - 2;
    return PADLEFT(std::to_string(size), 2) + SubStr(style, 3);
}

// The paragraph format of the model's colour heading, with the blank line as the judges' answer
// asks.
std::string colourOpening(const CatalogueRun& run) {
    const bool noJudges = run.selection.judgeNames == Session::nee;
    // With the judges' answer `nee` the blank line depends on lNieuwRas alone: none directly under
    // a breed heading, one after an earlier entry line, as the walk clears the flag there.
    const std::string blank = noJudges ? (run.lNieuwRas ? std::string() : run.rtf_regel)
                                       : run.blankLineAfter(run.lNieuwRas);
    switch (run.prints.colourParagraph) {
    case CatalogueModel::ColourParagraph::rightTabStop:
        return paragraphFormat({.tabs = {rightTab(run.a4 ? 4817 : 3315)}}) + blank;
    case CatalogueModel::ColourParagraph::leftTabStop:
        // The blank line goes before the format here, but after it in the right-tab case; without
        // judges this variant writes no format at all.
        return noJudges ? blank : blank + paragraphFormat({.tabs = leftTabs({0})});
    case CatalogueModel::ColourParagraph::none:
        break;
    }
    // Models without a colour paragraph ignore the judges' answer and leave the choice to
    // blankLineAfter.
    return run.blankLineAfter(run.lNieuwRas);
}

// The tab where the group shows points, when the model's headings have it.
std::string headingPointsTab(const CatalogueRun& run) {
    return run.prints.headingPointsTab ? run.pointsTab() : std::string();
}

// The colour-and-class line of the models that write it again at every class change.
std::string colourAndClassLine(CatalogueRun& run) {
    // Reached from colourHeading when the colour changes and from classHeading when only the class
    // does, so the colour is repeated above each new class.
    const RtfPieces& p = run.rtf;
    const RtfSettings& r = run.r;
    std::string text = colourOpening(run);
    const CatalogueModel::ColourLine line = run.prints.colourLine;
    if (line == CatalogueModel::ColourLine::withClassAfterTab) {
        const std::string pointsTab = headingPointsTab(run);
        if (hasColour(run)) {
            // The space between colour and class is written before RTFPLAIN, thus in the colour's
            // style, only if both styles have `ja` in position 5; otherwise it follows RTFPLAIN
            // and stays unstyled.
            const bool bothSpaced = SubStr(r.r_Kleur, 5, 1) == Session::ja && SubStr(r.r_klas, 5, 1) == Session::ja;
            text += p.rtf_begin + pointsTab + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", "")) +
                    (bothSpaced ? " " : "") + RTFPLAIN() + (bothSpaced ? "" : " ") +
                    styled(r.r_klas, classText(run, "KLAS", true)) + p.rtf_eindkp;
        } else {
            text += p.rtf_begin + pointsTab + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        }
    } else if (line == CatalogueModel::ColourLine::withClassAfterComma) {
        if (hasColour(run))
            text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR", ", ")) + RTFPLAIN() +
                    styled(r.r_klas, classText(run, "KLAS", true)) + p.rtf_eindkp;
        else
            text += p.rtf_begin + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        // The opening may have set tab stops of its own; this puts those of the entry lines back.
        text += run.cTab;
    } else {  // wide
        // There is no test for a missing colour here: the tab after it is written regardless,
        // which keeps the class in its own column.
        text += p.rtf_begin + p.rtf_tab + p.rtf_tab + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) +
                RTFPLAIN() + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
    }
    // Records the class as written, so the walk's class level, which runs right after the colour
    // level, finds no change and does not write the line twice.
    run.cKlasCd = run.field("KLASCD");
    run.lKleurVoorKlasseModel4 = true;
    return text;
}

}  // namespace

// The capitals flag is the last character of a style; an empty style is tested first because
// back() on an empty view is undefined.
bool inCapitals(std::string_view style) { return !style.empty() && std::string(1, style.back()) == Session::ja; }

// Capitals are made before the conversion, so that Upper works on the plain text and not on RTF
// codes.
std::string headingText(std::string_view style, std::string_view text) {
    return RTFCONVERT(inCapitals(style) ? Upper(text) : std::string(text));
}

std::string animalGroupHeading(CatalogueRun& run) {
    run.cGroep = Left(run.field("RASCD"), 2);
    // Must be set before the settings are read below, and pointsTab depends on it for the lines
    // that follow: "03" gives 3.
    run.nGroep = static_cast<int>(Val(run.cGroep));
    // Forgetting the lower keys makes the walk write breed, colour and class headings again under
    // the new group, even where a code happens to be the same.
    run.cRasCd = run.cKleurCd = run.cKlasCd = run.cKeurmCd = kNoCode;
    const auto setting = [&run](int kind) { return CATINSTELLINGPUNTENPRED(run.app, kind, run.nGroep) == Session::ja; };
    run.cTab = entryTabs(run, {setting(1), setting(2), setting(3), setting(4)});
    const std::string name = AllTrim(GROEP(run.app, run.cGroep, 3));
    const std::string& style = run.r.r_diergroep;
    return run.blankLineAfter(run.lNieuwShowGroep) +
           framedHeading(run.rtf, style, inCapitals(style) ? Upper(name) : name, run.columnWidth) + run.cTab;
}

std::string breedHeading(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    const std::string& style = run.r.r_ras;
    // Must be joined just as the walk's levelKeys joins it; a different composition would make
    // every entry look like a new breed.
    run.cRasCd = run.field("RASCD") + run.field("SUBRASCD");
    run.cKleurCd = run.cKlasCd = run.cKeurmCd = kNoCode;
    std::string text = run.blankLineAfter(run.lNieuwDierGroep);
    const std::string breed = styled(style, breedText(run, false));
    if (run.prints.breedLine == CatalogueModel::BreedLine::afterTab)
        return text + p.rtf_begin + headingPointsTab(run) + p.rtf_tab + breed + p.rtf_eindkp;
    if (run.prints.breedLine == CatalogueModel::BreedLine::afterThreeTabs)
        return text + p.rtf_begin + p.rtf_tab + p.rtf_tab + p.rtf_tab + breed + p.rtf_eindkp;
    // The two layouts above return without touching the paragraph format. This one sets its own,
    // and therefore ends with run.cTab to restore the entry lines' tab stops. The second-language
    // name is likewise printed in this layout only.
    const std::string breedFormat = paragraphFormat({.tabs = leftTabs({0})});
    text += breedFormat + p.rtf_begin + breed + p.rtf_eindkp;
    if (run.prints.secondLanguage && !Empty(RASNAAM2(run.app)))
        text += breedFormat + p.rtf_begin + styled(secondBreedStyle(style), breedText(run, true)) + p.rtf_eindkp;
    return text + run.cTab;
}

std::string colourHeading(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    const RtfSettings& r = run.r;
    run.cKleurCd = run.field("KLEURCD");
    if (run.prints.colourAndClassTogether()) return colourAndClassLine(run);
    // The class level must still run after this heading, to record the class and, if need be, to
    // print it.
    run.cKlasCd = kNoCode;
    std::string text = colourOpening(run);
    if (run.prints.colourLine == CatalogueModel::ColourLine::classAfterTabs) {
        run.lKleurVoorKlasseModel4 = true;
        if (hasColour(run))
            return text + p.rtf_begin + run.pointsTab() + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) +
                   RTFPLAIN() + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        // Two tabs in place of tab, colour, tab, so the class stays in the same column when there
        // is no colour.
        return text + p.rtf_begin + run.pointsTab() + p.rtf_tab + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) +
               p.rtf_eindkp;
    }
    // Stays false if there is no colour to print, so that classHeading then writes the class on a
    // line of its own.
    run.lKleurVoorKlasseModel4 = false;
    // The colour, then (unless the model has the colour alone) the class after a right tab.
    const std::string afterColour = run.a4 ? p.rtf_normal : RTFPLAIN();
    if (hasColour(run)) {
        text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) + afterColour;
        if (run.prints.colourLine == CatalogueModel::ColourLine::colourOnly) {
            text += p.rtf_eindkp;
        } else {
            text += p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
            run.lKleurVoorKlasseModel4 = true;
        }
    }
    if (run.prints.secondLanguage && hasColour(run, "KLEUR2"))
        text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR2", " ")) + afterColour + p.rtf_tab +
                styled(r.r_klas, classText(run, "KLAS2")) + p.rtf_eindkp;
    return text + run.cTab;
}

std::string classHeading(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    if (run.prints.colourLine == CatalogueModel::ColourLine::colourOnly) {
        // Recorded although nothing is printed; otherwise the walk would see a changed class at
        // each following entry.
        run.cKlasCd = run.field("KLASCD");
        return {};
    }
    if (run.prints.colourAndClassTogether()) return colourAndClassLine(run);
    run.cKlasCd = run.field("KLASCD");
    // The flag suppresses one heading only. For a colour with classes 1 and 2, class 1 already
    // stands on the colour line and is skipped here; class 2 then finds the flag cleared and gets
    // its own line.
    if (run.lKleurVoorKlasseModel4) {
        run.lKleurVoorKlasseModel4 = false;
        return {};
    }
    std::string text = p.rtf_begin + run.pointsTab() + p.rtf_tab + p.rtf_tab;
    // One tab more than classAfterTabs needs, since in this layout the class stands after the
    // right tab.
    if (run.prints.colourLine == CatalogueModel::ColourLine::classAfterRightTab) text += p.rtf_tab;
    text += styled(run.r.r_klas, classText(run, "KLAS"));
    if (run.prints.secondLanguage && !Empty(run.related(kKlasArea, "KLAS2")))
        text += RTFCONVERT(" / ") + classText(run, "KLAS2");
    return text + p.rtf_eindkp;
}

}  // namespace zandor
