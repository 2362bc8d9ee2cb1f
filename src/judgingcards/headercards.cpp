// The logo shape, the instruction card and the judge header card.
#include "judgingcards/headercards.hpp"

#include "judgingcards/cardrun.hpp"
#include "judgingcards/sevenpos.hpp"
#include "judgingcards/standardcard.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

std::string piece(const RtfPieces& p, const char* style, std::string_view text) {
    return p.rtf_begin + RTFOPMAAK(style) + std::string(text) + p.rtf_eind;
}

}  // namespace

PageBox logoPlace(const CardFace& face, const RtfPicture& logo) {
    // Beside the head, whose lines begin at 1416 (two cards across) or 1134 twips, with 1 mm
    // to spare, and above the entry data: the head of a blank card is some 1170 twips high,
    // that of a seven-position card some 860.
    const int height = sevenPositionKind(face.kind) ? 830 : 1080;
    if (face.twoAcross()) return fittedBox(logo, {1, 11, 1358, height});
    return fittedBox(logo, {-50, 11, 1127, height});
}

std::string TTdcaLogo(const CardFace& face, const RtfPicture& logo, const CardPageSetup& setup, unsigned columns) {
    const PageBox place = logoPlace(face, logo);
    std::string shapes;
    int id = 0;
    unsigned bit = 1;
    for (const int column : setup.columnLefts) {
        const bool used = (columns & bit) != 0;
        bit <<= 1;
        if (!used) continue;
        shapes += headerPictureShape(logo, {column + place.left, setup.marginTop + place.top, place.width, place.height},
                                     ++id);
    }
    const RtfPieces p;
    return pageHeader(paragraphFormat({}) + p.rtf_begin + RTFOPMAAK("02") + shapes + p.rtf_eind);
}

std::string logoClearance(const CardFace& face, const RtfPicture& logo) {
    // The paragraph that holds the column or page break before the card is ended first: in
    // it, the room would be taken before the break.
    const PageBox place = logoPlace(face, logo);
    const RtfPieces p;
    return p.rtf_begin + RTFOPMAAK("04") + p.rtf_eind + p.rtf_begin +
           paragraphFormat({.lineSpacing = -(place.top + place.height + 113)}) + p.rtf_eind;
}

std::string instructionCard(const RtfPieces& p) {
    return piece(p, "22JNNN", "Instructies voor correct afdrukken van de kaarten met logo:") + p.rtf_regel +
           piece(p, "22NNNN",
                 "Kies \"Bestand\" en dan \"Afdrukken...\" (LET OP DE PUNTJES! of druk op Control-P), klik op "
                 "\"opties\" en zet het \"printen op de achtergrond\" uit!") +
           piece(p, "22NNNN",
                 "In de nieuwe Word zit dit onder het grote ronde logo (linkerbovenhoek van Word), dan onderin "
                 "opties en dan onder geavanceerd.") +
           piece(p, "22NNNN",
                 "Doet u dit niet, dan wordt de grafische afbeelding (FB-embleem/uw eigen embleem of foto) niet "
                 "afgedrukt!") +
           p.rtf_regel +
           piece(p, "22NNNN",
                 "Op de vraag \"herstellen\" of \"marges aanpassen\" met \"ja\" beantwoorden aub.  Verder geen "
                 "wijzigingen aanbrengen en het document in zijn geheel afdrukken.") +
           p.rtf_regel +
           piece(p, "22NNNN",
                 "Let op alles moet lettertype Arial zijn. Zo niet dan Control-A en lettertype Arial selecteren.") +
           p.rtf_regel + piece(p, "22JNNN", "Ditzelfde geldt ook voor de resterende documenten!");
}

// The name is put in capitals first and then converted, so that a brace or backslash in it
// cannot break the document.
std::string judgeCard(const RtfPieces& p, std::string_view naam) {
    std::string s = p.rtf_regel + p.rtf_regel + p.rtf_regel;
    s += piece(p, "30JNNN", "Keurmeester:") + p.rtf_regel + p.rtf_regel;
    s += piece(p, "30JNNN", RTFCONVERT(Upper(AllTrim(naam))));
    s += p.rtf_regel + p.rtf_regel + p.rtf_regel + p.rtf_regel;
    s += piece(p, "20NJNN", "Bijgevoegd:");
    for (const char* line : {"-   3 lege beoordelingskaarten", "-   uw gewone beoordelingskaarten (enkelvoud)",
                             "-   de kaarten voor het afscheuren svp op de",
                             "    scheurrand naar boven en beneden omvouwen"})
        s += piece(p, "20NNNN", line);
    return s;
}

}  // namespace zandor
