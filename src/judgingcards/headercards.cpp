// The logo shape, the instruction card and the judge header card.
#include "judgingcards/headercards.hpp"

#include "judgingcards/standardcard.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

bool isSafeLogoPath(std::string_view path) { return path.find_first_of("\"{}") == std::string_view::npos; }

namespace {

// The field that includes the picture by its path, linked (\d) rather than stored.
std::string pictureField(const std::string& path) {
    return "{\\field\\fldedit{\\*\\fldinst { INCLUDEPICTURE \"" + path + "\" \\\\* MERGEFORMAT \\\\d }}"
           "{\\fldrslt {\\lang1024 }}}";
}

std::string piece(const RtfPieces& p, const char* style, std::string_view text) {
    return p.rtf_begin + RTFOPMAAK(style) + std::string(text) + p.rtf_eind;
}

}  // namespace

std::string TTdcaLogo(const CardFace& face) {
    const std::string path = AllTrim(face.logo);
    std::string frame;
    if (face.twoAcross()) {
        frame = "{\\*\\shpinst\\shpleft1\\shptop11\\shpright1842\\shpbottom1644\\shpfhdr0";
    } else if (face.portrait) {
        frame = "{\\*\\shpinst\\shpleft-50\\shptop11\\shpright1680\\shpbottom1701\\shpfhdr0";
    } else {
        frame = "{\\*\\shpinst\\shpleft-50\\shptop11\\shpright1190\\shpbottom1190\\shpfhdr0";
    }
    return "{\\lang1024\\cgrid{\\shp" + frame +
           "\\shpbxcolumn\\shpbymargin\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0\\shplid1026"
           "{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}}"
           "{\\sp{\\sn lTxid}{\\sv 0}}{\\sp{\\sn hspNext}{\\sv 1026}}{\\sp{\\sn fFitShapeToText}{\\sv 0}}"
           "{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn fBehindDocument}{\\sv 1}}"
           "{\\shptxt \\pard\\plain \\nowidctlpar\\adjustright \\f16\\fs20\\lang1043 " +
           pictureField(path) + "{\\par }}}" +
           "{\\shprslt{\\*\\do\\dobxcolumn\\dobymargin\\dodhgt1700\\dptxbx"
           "{\\dptxbxtext\\pard\\plain \\nowidctlpar\\adjustright \\f16\\fs20\\lang1043 " +
           pictureField(path) + "{\\par}}" +
           "\\dpx5335\\dpy11\\dpxsize1190\\dpysize1190\\dpfillfgcr255\\dpfillfgcg255\\dpfillfgcb255"
           "\\dpfillbgcr255\\dpfillbgcg255\\dpfillbgcb255\\dpfillpat1\\dplinehollow}}}}";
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
