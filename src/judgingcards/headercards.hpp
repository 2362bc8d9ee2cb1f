#pragma once
// The texts around the judging cards of a run: the logo in the top corner of a card, the
// instruction card that opens every run and the judge header card that opens each judge's
// cards. Each card ends with one column break, so the next card starts in the next column.
#include <string>
#include <string_view>

#include "platform/docs/rtf.hpp"

namespace zandor {

struct CardFace;

// A logo path may stand in the picture field only when it cannot end the field instruction
// early: no quotation mark and no brace.
bool isSafeLogoPath(std::string_view path);

// The shape that links the run's logo picture (face.logo) into the top corner of a card: a
// text box behind the text holding an INCLUDEPICTURE field, with an old drawing object for
// readers without shapes. The picture is linked, not stored.
std::string TTdcaLogo(const CardFace& face);

// The instruction card: how to print cards with a logo from the word processor.
std::string instructionCard(const RtfPieces& p);
// The judge header card of the judge `naam` (as stored: surname first).
std::string judgeCard(const RtfPieces& p, std::string_view naam);

}  // namespace zandor
