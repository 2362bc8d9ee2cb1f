#pragma once
// The texts around the judging cards of a run: the logo in the top corner of a card, the
// instruction card that opens every run and the judge header card that opens each judge's
// cards. Each card ends with one column break, so the next card starts in the next column.
#include <string>
#include <string_view>

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_picture.hpp"

namespace zandor {

struct CardFace;
struct CardPageSetup;

// Where the logo stands in a card: its offset from the left edge of the card's column and
// from the top margin, and its size, all in twips. The logo keeps its proportions within the
// room beside the card's head, which the head's text leaves free for it.
PageBox logoPlace(const CardFace& face, const RtfPicture& logo);

// The logo of a part: the page header, holding the picture at the top corner of every card
// column (of the columns in `columns`, one bit each from the first, where a page holds fewer
// cards than it has columns). The picture is stored in the document (a word processor shows
// it without the file), once per column in each section of a part rather than once per card.
std::string TTdcaLogo(const CardFace& face, const RtfPicture& logo, const CardPageSetup& setup, unsigned columns = ~0u);

// The empty paragraph that keeps the text of an instruction or judge header card clear of
// the logo above it.
std::string logoClearance(const CardFace& face, const RtfPicture& logo);

// The instruction card: how to print cards with a logo from the word processor.
std::string instructionCard(const RtfPieces& p);
// The judge header card of the judge `naam` (as stored: surname first).
std::string judgeCard(const RtfPieces& p, std::string_view naam);

}  // namespace zandor
