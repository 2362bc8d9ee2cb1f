#pragma once
// The standard judging card: the card of the standard family ("normaal": cavies, small
// rodents, poultry, ornamental and water fowl), of ornamental pigeons ("sierduif") and of the
// fanciers' class ("liefhebbers"), for one entry or blank. One card fills one column of a
// page of the card document and ends with a column break.
//
// A card is built in memory and handed to the document in four writes: the head, the entry
// data, the judging area and the foot (runcards.hpp). The logo stands in the page header of
// the part (headercards.hpp); a card with a logo leaves room for it beside its head.
#include <string>
#include <vector>

#include "platform/docs/rtf.hpp"

namespace zandor {

class App;

// What the layout of the cards of a run depends on: the card kind, the paper and the answers
// of the settings screens.
struct CardFace {
    std::string kind = "normaal";  // cKaartTypeKaart
    bool portrait = false;         // lPortrait
    bool blank = false;            // lLegeKaart: no entry data, no cage number
    std::string rightTab = "5100"; // cKaartRechterKantlijn: twips of the right tab stop
    std::string showName;          // printed on the cards (code page 850)
    std::string place;
    std::string date;
    bool exhibitorCode = false;    // print the exhibitor's code
    std::string showKind = "T";    // T, J, W, O, S, E; K on fanciers' cards
    std::string logo;              // the logo's name (settings slot 13); empty: no logo
    std::string columns = "3";     // landscape: cards across; portrait: extra judging lines
    std::string spacing = "C";     // line spacing of the judging lines, A to E

    // Landscape with two cards across: the wide card.
    bool twoAcross() const;
    // The extra judging lines of a portrait card (0 on landscape cards).
    int extraLines() const;
};

// What a card shows of its entry, as stored (code page 850, untrimmed is fine).
struct CardEntry {
    std::string exhibitorCode;  // inzcd
    std::string cage;           // kooi
    std::string group;          // the name of the animal group
    std::string breed;
    std::string variety;
    std::string colour;
    std::string sexAndAge;      // the class
    std::string mark;           // empty where the group's marks are not printed
    std::string judge;          // in reading order ("J. de Vries")
};

// The entry under the entries table (CAT) with its related code tables and judge.
CardEntry cardEntryOfCurrent(const App& app);

// The pieces of one card in the order they are written: the head, the entry data, the
// judging area and the foot with its column break.
std::vector<std::string> standardCardPieces(const RtfPieces& p, const CardFace& face, const CardEntry& entry);

// The judging lines of a plain card (one line each, before the single-spaced line and the
// rule), and of the three sections of a sectioned card: positive points, wishes, faults.
int plainJudgingLines(const CardFace& face);
struct SectionLines {
    int positive = 0;
    int wishes = 0;
    int faults = 0;
    bool operator==(const SectionLines&) const = default;
};
SectionLines sectionLines(const CardFace& face);

}  // namespace zandor
