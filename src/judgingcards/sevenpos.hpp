#pragma once
// The seven-position judging cards: the point cards of fur animals, on which the judge gives
// points for named positions. Card kinds (CardMenuState::cKaartTypeKaart):
//
//   "konijn"    rabbits of the Dutch class, positions from the breed's points group
//   "eekonijn"  rabbits of the European class, German texts
//   "serama"    seramas, each position with its own scale
//   "VK1", "VK2", "VK3"  the free class ("Spiegel der Fokkerij"): rabbits, fowl and bantams,
//               domestic ducks and geese; remarks only, one total at the foot
//   "VKLEEG"    the free class without position texts
//
// A card is one column of a landscape page of two or three columns: the frame (the head with
// cage, kind of show, show name, place and date, then the animal lines), the body of its
// kind, and a column break. The runs (TTdcba, TTdcbb, TTdcgb) go through the card run of
// every judging card (cardruns.hpp), which writes the card through TTdcaBeoordelingsKaart.
#include <array>
#include <string>
#include <vector>

#include "judgingcards/cardrun.hpp"
#include "judgingcards/standardcard.hpp"

namespace zandor {

// Is `kind` one of the seven-position card kinds above?
bool sevenPositionKind(const std::string& kind);

// The points group (GROEP) of a breed, as far as the cards read it.
struct PointsGroup {
    std::string groepcd;                // its code, "160"
    std::string groep;                  // judging group "1" to "7"; "7" special hair structure
    std::array<std::string, 7> names;   // nmpos1 .. nmpos7: position names
    std::array<std::string, 7> points;  // ptpos1 .. ptpos7: maximum points
};

// The fixed texts of the card being written (aVasteTekst), entries 1 to 20: positions 1 to 9,
// 11 the mark-line text, 12 the group line, 13 to 16 the fur items. Each card sets the
// entries its kind uses; the others keep what they had.
using FixedTexts = std::array<std::string, 21>;

// Everything one seven-position card shows, read before it is written.
struct SevenPosCard {
    CardFace face;                  // kind, blank, right edge, show texts, settings
    std::string hair = "konijnnh";  // cKaartNhBh: "konijnnh" normal hair, "konijnbh" special
    CardEntry entry;                // the entry (a blank card shows only its animal group)
    bool hasVariety = false;        // the entry has a variety code
    PointsGroup points;             // the points group of the entry's breed; empty: none
    std::string rabbitsName;        // the names of animal groups 1 and 13, trimmed
    std::string seramasName;
};

// The card of the entry the entries table stands on (or a blank card), as the run leaves it.
SevenPosCard sevenPosCardOf(const CardRun& run);

// Fills the texts the card's kind uses (TTdcbPrepTeksten); texts are kept in code page 850
// and escaped when they are written.
void TTdcbPrepTeksten(FixedTexts& texts, const SevenPosCard& card);

// The card's RTF in the pieces it is written in: the head, the animal lines, the body in two
// or three pieces, and the column break. The texts are those TTdcbPrepTeksten prepared.
std::vector<std::string> sevenPosCardPieces(const RtfPieces& p, const SevenPosCard& card, const FixedTexts& texts);

// Writes the card of the current entry, or a blank card while menu.lLegeKaart is true, into
// the open part. False as soon as a write fails (the run then ends with abandon()).
[[nodiscard]] bool TTdc7PosKaart(CardRun& run);

// The runs: the cards of the selected entries judge by judge (TTdcba), and the blank cards
// (TTdcbb with the texts of every kind, TTdcgb for the European class).
void TTdcba(App& app, CardMenuState& menu);
void TTdcbb(App& app, CardMenuState& menu);
void TTdcgb(App& app, CardMenuState& menu);

}  // namespace zandor
