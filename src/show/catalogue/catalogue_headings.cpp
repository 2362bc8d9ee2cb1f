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
    bool points, predicate, halfPoints, pairs;
};
struct TabRow {
    const char* models;
    bool points;
    bool (*holds)(const GroupSettings&);
    int indent;
    const char* tabs;
};

bool always(const GroupSettings&) { return true; }
bool predicateAndPairs(const GroupSettings& g) { return g.predicate && g.pairs; }
bool predicateOnly(const GroupSettings& g) { return g.predicate; }
bool predicateOrPairs(const GroupSettings& g) { return g.predicate || g.pairs; }
bool predicateWholePoints(const GroupSettings& g) { return g.predicate && !g.halfPoints; }
bool neitherPredicateNorHalf(const GroupSettings& g) { return !g.predicate && !g.halfPoints; }

constexpr TabRow kTabsA4[] = {
    {"127", true, predicateAndPairs, 1417, "\\tqr\\tx1275\\tx1417\\wrapdefault\\faauto\\rin0\\lin1417\\tqr\\tx4761"},
    {"127", true, predicateOnly, 1092, "\\tqr\\tx975\\tx1092\\wrapdefault\\faauto\\rin0\\lin1092\\tqr\\tx4761"},
    {"127", true, always, 880, "\\tqr\\tx800\\tx880\\wrapdefault\\faauto\\rin0\\lin880\\tqr\\tx4761"},
    {"3459", true, predicateOrPairs, 1983,
     "\\tx708\\tqr\\tx1842\\tx1983\\wrapdefault\\faauto\\rin0\\lin1983\\tqr\\tx4817"},
    {"3459", true, always, 1559, "\\tx708\\tqr\\tx1417\\tx1559\\wrapdefault\\faauto\\rin0\\lin1559\\tqr\\tx4817"},
    {"6", true, always, 3400, "\\tqr\\tx1133\\tx2266\\tx3400\\wrapdefault\\faauto\\rin0\\lin3400\\tqr\\tx9349"},
    {"8", true, always, 794, "\\tx794\\wrapdefault\\faauto\\rin0\\lin794\\tqr\\tx4761"},
    {"1278", false, always, 794, "\\tx794\\wrapdefault\\faauto\\rin0\\lin794\\tqr\\tx4761"},
    {"3459", false, always, 1308, "\\tqr\\tx1150\\tx1308\\wrapdefault\\faauto\\rin0\\lin1308\\tqr\\tx4538"},
    {"6", false, always, 3400, "\\tx1133\\tx2266\\tx3400\\wrapdefault\\faauto\\rin0\\lin3400\\tqr\\tx9349"},
};

constexpr TabRow kTabsA5[] = {
    {"127", true, predicateAndPairs, 1193, "\\tqr\\tx1000\\tx1193\\wrapdefault\\faauto\\rin0\\lin1193\\tqr\\tx3315"},
    {"127", true, predicateWholePoints, 893, "\\tqr\\tx700\\tx893\\wrapdefault\\faauto\\rin0\\lin893\\tqr\\tx3315"},
    {"127", true, always, 993, "\\tqr\\tx800\\tx993\\wrapdefault\\faauto\\rin0\\lin993\\tqr\\tx3315"},
    {"3459", true, neitherPredicateNorHalf, 1275,
     "\\tx567\\tqr\\tx1134\\tx1275\\wrapdefault\\faauto\\rin0\\lin1275\\tqr\\tx3315"},
    {"3459", true, always, 1418, "\\tx567\\tqr\\tx1246\\tx1418\\wrapdefault\\faauto\\rin0\\lin1418\\tqr\\tx3315"},
    {"6", true, always, 2125, "\\tx708\\tx1418\\tx2125\\wrapdefault\\faauto\\rin0\\lin2125\\tqr\\tx6517"},
    {"8", true, always, 567, "\\tx567\\wrapdefault\\faauto\\rin0\\lin567\\tqr\\tx3315"},
    {"1278", false, always, 567, "\\tx567\\wrapdefault\\faauto\\rin0\\lin567\\tqr\\tx3315"},
    {"3459", false, always, 992, "\\tqr\\tx850\\tx992\\wrapdefault\\faauto\\rin0\\lin992\\tqr\\tx3315"},
    {"6", false, always, 2125, "\\tx708\\tx1418\\tx2125\\wrapdefault\\faauto\\rin0\\lin2125\\tqr\\tx6517"},
};

std::string entryTabs(const CatalogueRun& run, const GroupSettings& g) {
    const auto pick = [&](const auto& table) -> std::string {
        for (const TabRow& row : table) {
            if (run.isModel(row.models) && row.points == g.points && row.holds(g))
                return RTFINSPRINGEN(row.indent) + row.tabs;
        }
        return {};
    };
    return run.a4 ? pick(kTabsA4) : pick(kTabsA5);
}

std::string styled(std::string_view style, const std::string& text) { return RTFOPMAAK(style) + text; }

// The names of the current entry's breed, colour and class as the headings print them.
std::string breedText(const CatalogueRun& run, bool second) {
    return headingText(run.r.r_ras, second ? RASNAAM2(run.app) : RASNAAM(run.app));
}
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
    return RTFCONVERT(CHARREPL(" ", AllTrim(name), "\xFF"));
}
bool hasColour(const CatalogueRun& run, const char* field = "KLEUR") {
    return !Empty(run.related(kKleurArea, field));
}

// The second-language breed style: two half points smaller.
std::string secondBreedStyle(const std::string& style) {
    const int size = static_cast<int>(Val(Left(style, 2))) - 2;
    return PADLEFT(std::to_string(size), 2) + SubStr(style, 3);
}

// Models 3, 4, 9: the paragraph reset, then the blank line as the judges' answer asks.
std::string colourOpening(const CatalogueRun& run) {
    const bool noJudges = run.selection[9] == Session::nee;
    const std::string blank = noJudges ? (run.lNieuwRas ? std::string() : run.rtf_regel)
                                       : run.blankLineAfter(run.lNieuwRas);
    if (run.isModel("349"))
        return std::string(run.a4 ? "\\pard\\sl0\\tqr\\tx4817\\adjustright" : "\\pard\\sl0\\tqr\\tx3315\\adjustright") +
               blank;
    if (run.isModel("5")) return noJudges ? blank : blank + "\\pard\\sl0\\tx0";
    return run.blankLineAfter(run.lNieuwRas);
}

// The colour-and-class line of models 2 and 8, 5 and 6 (also written at every class change).
std::string colourAndClassLine(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    const RtfSettings& r = run.r;
    std::string text = colourOpening(run);
    if (run.isModel("28")) {
        const std::string pointsTab = run.isModel("8") ? std::string() : run.pointsTab();
        if (hasColour(run)) {
            const bool bothSpaced = SubStr(r.r_Kleur, 5, 1) == Session::ja && SubStr(r.r_klas, 5, 1) == Session::ja;
            text += p.rtf_begin + pointsTab + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", "")) +
                    (bothSpaced ? " " : "") + RTFPLAIN() + (bothSpaced ? "" : " ") +
                    styled(r.r_klas, classText(run, "KLAS", true)) + p.rtf_eindkp;
        } else {
            text += p.rtf_begin + pointsTab + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        }
    } else if (run.isModel("5")) {
        if (hasColour(run))
            text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR", ", ")) + RTFPLAIN() +
                    styled(r.r_klas, classText(run, "KLAS", true)) + p.rtf_eindkp;
        else
            text += p.rtf_begin + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        text += run.cTab;
    } else {  // model 6
        text += p.rtf_begin + p.rtf_tab + p.rtf_tab + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) +
                RTFPLAIN() + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
    }
    run.cKlasCd = run.field("KLASCD");
    run.lKleurVoorKlasseModel4 = true;
    return text;
}

}  // namespace

bool inCapitals(std::string_view style) { return !style.empty() && std::string(1, style.back()) == Session::ja; }

std::string headingText(std::string_view style, std::string_view text) {
    return RTFCONVERT(inCapitals(style) ? Upper(text) : std::string(text));
}

namespace {

// The width of a character in ems, reckoned generously: bold in the widest serif font a word
// processor may stand in for the one the document names.
double emsOf(unsigned char c) {
    if (c == 'M' || c == 'W') return 1.12;
    if (c == 'm' || c == 'w') return 1.0;
    if (std::isupper(c) || c >= 0x80) return 0.85;  // a letter with an accent as a capital
    if (std::islower(c)) return 0.66;
    if (std::isdigit(c)) return 0.7;
    return c == ' ' ? 0.35 : 0.5;
}

}  // namespace

std::string fittedStyle(std::string_view style, std::string_view shown, int width) {
    const bool sized = style.size() >= 2 && std::isdigit(static_cast<unsigned char>(style[0])) &&
                       std::isdigit(static_cast<unsigned char>(style[1]));
    const std::string flags(sized ? style.substr(2) : style);
    const int size = sized ? (style[0] - '0') * 10 + (style[1] - '0') : 24;  // half points; 12 pt unless given
    const std::string text = flags.size() >= 4 && flags[3] == 'J' ? Upper(shown) : std::string(shown);
    const double bold = !flags.empty() && flags[0] == 'J' ? 1.0 : 0.93;
    double widest = 0;  // ems of the widest word
    double word = 0;
    for (const char c : text + " ") {
        if (c == ' ') {
            widest = std::max(widest, word);
            word = 0;
        } else {
            word += emsOf(static_cast<unsigned char>(c)) * bold;
        }
    }
    const auto twips = [widest](int halfPoints) { return widest * halfPoints * 10; };
    if (twips(size) <= width) return RTFOPMAAK(style);
    // Smaller type down to 8 points, then narrower letters.
    const int fitted = std::max(std::min(size, 16), static_cast<int>(width / twips(1)));
    const int scale = std::clamp(static_cast<int>(100 * width / twips(fitted)), 20, 100);
    return RTFOPMAAK((fitted < 10 ? "0" : "") + std::to_string(fitted) + flags) +
           (scale < 100 ? "\\charscalex" + std::to_string(scale) + " " : std::string());
}

std::string framedHeading(const RtfPieces& rtf, std::string_view style, std::string_view shown, int width) {
    // The framed heading opens its own paragraph group, closed by rtf_eindkp and rtf_enddoc. Its
    // border and the space inside it take some 150 twips of the column on either side.
    return rtf.rtf_omlijningkop + fittedStyle(style, shown, width - 300) + RTFCONVERT(shown) + rtf.rtf_eindkp +
           rtf.rtf_enddoc;
}

std::string animalGroupHeading(CatalogueRun& run) {
    run.cGroep = Left(run.field("RASCD"), 2);
    run.nGroep = static_cast<int>(Val(run.cGroep));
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
    run.cRasCd = run.field("RASCD") + run.field("SUBRASCD");
    run.cKleurCd = run.cKlasCd = run.cKeurmCd = kNoCode;
    std::string text = run.blankLineAfter(run.lNieuwDierGroep);
    const std::string breed = styled(style, breedText(run, false));
    if (run.isModel("17")) return text + p.rtf_begin + run.pointsTab() + p.rtf_tab + breed + p.rtf_eindkp;
    if (run.isModel("28"))
        return text + p.rtf_begin + (run.isModel("8") ? std::string() : run.pointsTab()) + p.rtf_tab + breed +
               p.rtf_eindkp;
    if (run.isModel("6")) return text + p.rtf_begin + p.rtf_tab + p.rtf_tab + p.rtf_tab + breed + p.rtf_eindkp;
    text += "\\pard\\sl0\\tx0" + p.rtf_begin + breed + p.rtf_eindkp;
    if (run.isModel("4") && !Empty(RASNAAM2(run.app)))
        text += "\\pard\\sl0\\tx0" + p.rtf_begin + styled(secondBreedStyle(style), breedText(run, true)) + p.rtf_eindkp;
    return text + run.cTab;
}

std::string colourHeading(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    const RtfSettings& r = run.r;
    run.cKleurCd = run.field("KLEURCD");
    if (run.isModel("2568")) return colourAndClassLine(run);
    run.cKlasCd = kNoCode;
    std::string text = colourOpening(run);
    if (run.isModel("17")) {
        run.lKleurVoorKlasseModel4 = true;
        if (hasColour(run))
            return text + p.rtf_begin + run.pointsTab() + p.rtf_tab + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) +
                   RTFPLAIN() + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
        return text + p.rtf_begin + run.pointsTab() + p.rtf_tab + p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) +
               p.rtf_eindkp;
    }
    run.lKleurVoorKlasseModel4 = false;
    // Models 3, 9 and 4: the colour, then (not in model 9) the class after a right tab.
    const std::string afterColour = run.a4 ? p.rtf_normal : RTFPLAIN();
    if (hasColour(run)) {
        text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR", " ")) + afterColour;
        if (run.isModel("9")) {
            text += p.rtf_eindkp;
        } else {
            text += p.rtf_tab + styled(r.r_klas, classText(run, "KLAS")) + p.rtf_eindkp;
            run.lKleurVoorKlasseModel4 = true;
        }
    }
    if (run.isModel("4") && hasColour(run, "KLEUR2"))
        text += p.rtf_begin + styled(r.r_Kleur, colourText(run, "KLEUR2", " ")) + afterColour + p.rtf_tab +
                styled(r.r_klas, classText(run, "KLAS2")) + p.rtf_eindkp;
    return text + run.cTab;
}

std::string classHeading(CatalogueRun& run) {
    const RtfPieces& p = run.rtf;
    if (run.isModel("9")) {
        run.cKlasCd = run.field("KLASCD");
        return {};
    }
    if (run.isModel("2568")) return colourAndClassLine(run);
    run.cKlasCd = run.field("KLASCD");
    if (run.lKleurVoorKlasseModel4) {
        run.lKleurVoorKlasseModel4 = false;
        return {};
    }
    std::string text = p.rtf_begin + run.pointsTab() + p.rtf_tab + p.rtf_tab;
    if (run.isModel("34")) text += p.rtf_tab;
    text += styled(run.r.r_klas, classText(run, "KLAS"));
    if (run.isModel("4") && !Empty(run.related(kKlasArea, "KLAS2")))
        text += RTFCONVERT(" / ") + classText(run, "KLAS2");
    return text + p.rtf_eindkp;
}

}  // namespace zandor
