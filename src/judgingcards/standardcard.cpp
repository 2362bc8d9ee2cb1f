// The standard judging card, piece by piece: head, entry data, judging area, foot.
#include "judgingcards/standardcard.hpp"

#include <cmath>
#include <utility>

#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// The field columns has two meanings: on a landscape card it tells the cards across, on a portrait
// card the extra lines that extraLines reads. A portrait card with "2" is therefore not two across
// but two lines longer.
bool CardFace::twoAcross() const { return !portrait && AllTrim(columns) == "2"; }

int CardFace::extraLines() const { return portrait ? static_cast<int>(Val(columns)) : 0; }

// Reads the current entries record and the records its related tables stand on, so those must be
// in step with the entry before the call.
CardEntry cardEntryOfCurrent(const App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const auto related = [&app](int area, const char* field) {
        const WorkArea& child = app.db.area(area);
        return child.used() && !child.eof() ? AllTrim(child.text(field)) : std::string();
    };
    const std::string group = Left(cat.text("RASCD"), 2);
    CardEntry entry;
    entry.exhibitorCode = AllTrim(cat.text("INZCD"));
    entry.cage = AllTrim(cat.text("KOOI"));
    entry.group = AllTrim(GROEP(app, group, 3));
    entry.breed = related(kRasArea, "RAS");
    entry.variety = related(kVarieteitArea, "NAAM");
    entry.colour = related(kKleurArea, "KLEUR");
    entry.sexAndAge = related(kKlasArea, "KLAS");
    // The mark is taken only for groups listed in the show's setting; for others it stays empty
    // and entryData still prints the "Merk:" label.
    if (GroupList::parseMarks(app.show.mm_MerkAfdrukkenOverig).contains(group)) entry.mark = AllTrim(cat.text("MERK"));
    entry.judge = AllTrim(NAAMNORMAAL(related(kKeurmArea, "NAAM")));
    return entry;
}

namespace {

bool isPigeonOrFancier(const CardFace& face) { return face.kind == "sierduif" || face.kind == "liefhebbers"; }

enum class JudgingLayout { plain, sectioned, fixedSectioned };

// The order of the tests decides: a landscape "sierduif" card is sectioned at a show of kind "S"
// or "E" but fixedSectioned at one of kind "J". Only landscape cards can reach fixedSectioned.
JudgingLayout judgingLayoutOf(const CardFace& face) {
    if (face.showKind == "S" || face.showKind == "E" || (face.portrait && isPigeonOrFancier(face)))
        return JudgingLayout::sectioned;
    if (isPigeonOrFancier(face)) return JudgingLayout::fixedSectioned;
    return JudgingLayout::plain;
}

// Builds the RTF text of one card as strings. A paragraph format in RTF stays in force until the
// next one, so the order of the appended parts matters within each piece. The object keeps
// references to its arguments and must not outlive them.
class CardBuilder {
public:
    CardBuilder(const RtfPieces& p, const CardFace& face, const CardEntry& entry)
        : p_(p), face_(face), entry_(entry), R_(face.rightTab) {}

    std::string head() const {
        std::string s;
        if (!face_.logo.empty()) {
            s = paragraphFormat({.leftIndent = logoIndent(),
                                 .widowControl = true,
                                 .tabs = {leftTab(0), leftTab(logoIndent()), rightTab(right())}});
        } else {
            s = cardFormat({leftTab(0), rightTab(right())}) + spacer("17");
        }
        // An empty code still leaves the tab that follows, so "Kooi:" keeps its place at the right
        // tab stop.
        const std::string code =
            face_.exhibitorCode && !face_.blank ? "Code: " + RTFCONVERT(AllTrim(entry_.exhibitorCode)) : "";
        s += p_.rtf_begin + RTFOPMAAK("17NNNN") + code + p_.rtf_tab + "Kooi: ";
        // Dots to fill in by hand replace the number on a blank card and on an entry without a
        // cage; a card of two across gets 20 of them instead of 14.
        if (face_.blank || AllTrim(entry_.cage).empty()) {
            s += std::string(face_.twoAcross() ? 20 : 14, '.');
        } else {
            s += p_.rtf_normal + RTFOPMAAK("28JNNN") + RTFCONVERT(AllTrim(entry_.cage));
        }
        s += p_.rtf_eind;
        s += p_.rtf_begin + RTFOPMAAK("17") + " " + p_.rtf_eind;
        // Centred beside the logo where the card has one: no line of the head runs under it.
        s += paragraphFormat({.align = Align::centre,
                              .leftIndent = face_.logo.empty() ? 0 : logoIndent(),
                              .widowControl = true,
                              .tabs = leftTabs({0, 850})});
        s += kindLine();
        s += line("19JJNN", RTFCONVERT(AllTrim(face_.showName)));
        s += line("17JNNN", RTFCONVERT(AllTrim(face_.place)) + ", " + RTFCONVERT(AllTrim(face_.date)));
        s += spacer("08");
        return s;
    }

    std::string entryData() const {
        std::string s = cardFormat(leftTabs({0, 850}));
        const std::string label = p_.rtf_begin + RTFOPMAAK("17NNNN");
        if (face_.blank) {
            const std::string open = p_.rtf_normal + RTFOPMAAK("20JNNN") + p_.rtf_tab;
            const std::string kind = face_.kind == "sierduif" ? RTFCONVERT("Sierduiven") : " ";
            s += label + "Soort: " + open + kind + p_.rtf_eind;
            const std::string labels[] = {"Ras: ", "Variëteit: "_cp, "Kleur: ", "Gesl/lft: "};
            for (const std::string& name : labels)
                s += label + RTFCONVERT(name) + open + " " + p_.rtf_eind;
            s += label + "Merk: " + p_.rtf_tab + " " + p_.rtf_eind;
            // rule() writes little more than a tab, so the line it draws comes from the underline
            // leader of the format set just before it; both branches end with one.
            s += cardFormat({leftTab(right(), TabLeader::underline)});
        } else {
            const std::string value = p_.rtf_normal + RTFOPMAAK("17JNNN") + p_.rtf_tab;
            s += label + "Soort: " + value + RTFCONVERT(AllTrim(entry_.group)) + p_.rtf_eind;
            s += label + "Ras: " + RTFOPMAAK("17JNNN") + p_.rtf_tab + RTFCONVERT(AllTrim(entry_.breed)) + p_.rtf_eind;
            s += label + RTFCONVERT("Variëteit: "_cp) + value + RTFCONVERT(AllTrim(entry_.variety)) + p_.rtf_eind;
            s += label + "Kleur: " + value + RTFCONVERT(AllTrim(entry_.colour)) + p_.rtf_eind;
            s += label + "Gesl/lft: " + value + RTFCONVERT(AllTrim(entry_.sexAndAge)) + p_.rtf_eind;
            s += label + "Merk: " + p_.rtf_normal + RTFOPMAAK("17NNNN") + p_.rtf_tab +
                 RTFCONVERT(AllTrim(entry_.mark)) + p_.rtf_eind;
            s += cardFormat({leftTab(0), leftTab(right(), TabLeader::underline)});
        }
        s += rule();
        return s;
    }

    // The lines to write on are 10 point lines at the spacing asked, whatever the text before
    // left: so the card fills its column and no more.
    std::string judgingArea() const {
        const JudgingLayout layout = judgingLayoutOf(face_);
        if (layout == JudgingLayout::plain) return spacingFormat(face_.spacing) + RTFOPMAAK("20") + plainArea();
        const bool fixed = layout == JudgingLayout::fixedSectioned;
        // The fixed layout ignores the card's spacing and takes "B", just as sectionLines gives it
        // fixed counts; a change to one needs a matching change to the other, or the height of the
        // area shifts.
        std::string s = spacingFormat(fixed ? "B" : face_.spacing) + RTFOPMAAK("20");
        const SectionLines n = sectionLines(face_);
        s += section(" Positieve punten:", n.positive) + section(" Wensen:", n.wishes) + section(" Fouten:", n.faults);
        s += cardFormat({rightTab(right())});
        s += line("15NJNN", "Uitsluitingsfout in verband met conditie en/of verzorging" + p_.rtf_tab +
                                (fixed ? "(O)" : "O"));
        // 270 is in 240ths of a line, so a line and an eighth; the dot leader turns the single tab
        // after "Toelichting:" into a dotted line.
        s += paragraphFormat({.lineSpacing = 270,
                              .lineSpacingInLines = true,
                              .widowControl = true,
                              .tabs = {leftTab(0), leftTab(right(), TabLeader::dots)}});
        s += p_.rtf_begin + p_.rtf_u + RTFOPMAAK("14NNNN") + RTFCONVERT("Toelichting:") + p_.rtf_normal + p_.rtf_u +
             RTFOPMAAK("24NNNN") + "." + p_.rtf_tab + p_.rtf_eind;
        return s;
    }

    std::string foot() const {
        std::string s;
        const std::string judge = face_.blank ? std::string() : RTFCONVERT(AllTrim(entry_.judge));
        if (isPigeonOrFancier(face_)) {
            const char* signer = face_.kind == "liefhebbers" ? "Beoordeeld door:" : "Keurmeester:";
            // Bar tabs draw the vertical lines and do not stop a tab character, so the text jumps
            // to the left tabs at 935 and 1785, 85 twips to the right of the bars at 850 and 1700.
            s += cardFormat({leftTab(0), barTab(850), leftTab(935), barTab(1700), leftTab(1785), leftTab(right())});
            s += line("16NNNN", "Bekr:" + p_.rtf_tab + "Punten:" + p_.rtf_tab + signer);
            s += line("16NNNN", p_.rtf_tab + p_.rtf_tab + judge);
            if (face_.portrait) s += line("16NNNN", p_.rtf_tab + p_.rtf_tab);
            s += cardFormat({leftTab(0), barTab(850), barTab(1700), leftTab(right(), TabLeader::underline)});
        } else {
            s += cardFormat({leftTab(0), barTab(1191), leftTab(1275), barTab(2041), leftTab(2140), leftTab(right())});
            s += line("16NNNN", p_.rtf_tab + p_.rtf_tab + "Keurmeester:");
            s += line("16NNNN", "Bekr:...............e" + p_.rtf_tab + "Punten:" + p_.rtf_tab + judge);
            s += p_.rtf_regel;
            s += line("16NNNN", "Pred:................" + p_.rtf_tab + "..............." + p_.rtf_tab);
            s += cardFormat({leftTab(0), barTab(1191), barTab(2041), leftTab(right(), TabLeader::underline)});
        }
        s += rule();
        s += paragraphFormat({.tabs = leftTabs({0, 1191})});
        s += line("14NJNN", std::string("Model Zandor") +
                                (face_.kind == "liefhebbers" ? " / Puntenschaal 0 t/m 10 punten" : ""));
        return s + RTFOPMAAK("04") + p_.rtf_kolom;
    }

private:
    // Where the head's lines begin when the card has a logo: beside it.
    int logoIndent() const { return face_.twoAcross() ? 1416 : 1134; }
    // The right tab stop of the card's column.
    int right() const { return static_cast<int>(Val(R_)); }
    // No paragraph of a card leaves a single line at the end or start of a column.
    static std::string cardFormat(TabStops tabs) {
        return paragraphFormat({.widowControl = true, .tabs = std::move(tabs)});
    }
    // The text goes in as it is because it may hold RTF codes such as a tab; callers pass data
    // fields through RTFCONVERT first.
    std::string line(const char* style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
    }
    std::string spacer(const char* style) const {
        return p_.rtf_begin + p_.rtf_tab + RTFOPMAAK(style) + " " + p_.rtf_eind;
    }
    std::string rule() const { return p_.rtf_begin + RTFOPMAAK("10") + p_.rtf_tab + p_.rtf_eind; }
    std::string tabLine() const { return p_.rtf_begin + p_.rtf_tab + p_.rtf_eind; }

    std::string kindLine() const {
        // Tested before the show kind, so this class keeps its own heading at every show.
        if (face_.kind == "liefhebbers") return line("22JNNN", "Liefhebbersklasse");
        // The European headings are the only ones sized by the shape of the card: 23 in portrait,
        // 27 at two across, 20 otherwise.
        const std::string europeanSize = face_.portrait ? "23" : face_.twoAcross() ? "27" : "20";
        const std::string& k = face_.showKind;
        if (k == "J") return line("24JNNN", "JONGEDIERENDAG");
        if (k == "W") return line("24JNNN", "WEDSTRIJD");
        if (k == "T") return line("24JNNN", "TENTOONSTELLING");
        if (k == "O") return line("24JNNN", "OPEN KEURING");
        if (k == "S") return line((europeanSize + "JNNN").c_str(), "Rasgebonden Europashow");
        if (k == "E") return line((europeanSize + "JNNN").c_str(), "Europese keuring");
        return line("24JNNN", " ");
    }

    std::string spacingFormat(const std::string& spacing) const {
        // In 240ths of a line: single, then a line and an eighth up to a line and a half.
        static constexpr int kLineSpacing[] = {0, 270, 300, 330, 360};
        // Only the first character counts, and a missing or foreign one falls back to single
        // spacing. "C" gives index 2, hence 300, a line and a quarter.
        const std::size_t i = spacing.empty() || spacing[0] < 'A' || spacing[0] > 'E' ? 0 : spacing[0] - 'A';
        return paragraphFormat({.lineSpacing = kLineSpacing[i],
                                .lineSpacingInLines = i > 0,
                                .widowControl = true,
                                .tabs = {leftTab(0), leftTab(right(), TabLeader::dots)}});
    }

    std::string section(const char* heading, int n) const {
        std::string s = line("15NJNN", RTFCONVERT(heading));
        // Starts at 1 because the line after the loop is the last of the n: for n = 7 the loop
        // writes six. Even n = 0 leaves that one line.
        for (int i = 1; i < n; ++i) s += tabLine();
        return s + p_.rtf_begin + p_.rtf_u + p_.rtf_tab + p_.rtf_eind;
    }

    std::string plainArea() const {
        std::string s = line("17NJNN", RTFCONVERT(" Beoordeling:"));
        // These lines use the spacing and dot leader that judgingArea has set before the call. The
        // two lines below come on top of the count from plainJudgingLines.
        for (int i = plainJudgingLines(face_); i > 0; --i) s += tabLine();
        s += cardFormat({leftTab(0), leftTab(right(), TabLeader::dots)}) + tabLine();
        s += cardFormat({leftTab(0), leftTab(right(), TabLeader::underline)}) + tabLine();
        return s;
    }

    const RtfPieces& p_;
    const CardFace& face_;
    const CardEntry& entry_;
    const std::string R_;
};

}  // namespace

// Keeps the height of the area about equal at each spacing by dividing the line count by the
// spacing factor: 21 lines at "C" give 21 / 1.25 = 16.8, rounded to 17. The divisors mirror
// kLineSpacing in spacingFormat (300 / 240 = 1.25), so both tables must change together.
int plainJudgingLines(const CardFace& face) {
    static const double kDivisor[] = {1.0, 1.125, 1.25, 1.375, 1.5};
    int n = 21 + std::max(face.extraLines(), 0);
    const char s = face.spacing.empty() ? 'A' : face.spacing[0];
    if (s >= 'B' && s <= 'E') n = static_cast<int>(std::lround(n / kDivisor[s - 'A']));
    return n;
}

SectionLines sectionLines(const CardFace& face) {
    // Extra lines need no handling here, since this layout is landscape only and extraLines is 0
    // then.
    if (judgingLayoutOf(face) == JudgingLayout::fixedSectioned) return {7, 9, 4};
    // Without a logo the counts marked with L get one line more: "C" gives 8, 8 and 3 instead of
    // 7, 7 and 3.
    const int L = face.logo.empty() ? 1 : 0;
    SectionLines n;
    switch (face.spacing.empty() ? 'A' : face.spacing[0]) {
    case 'B': n = {8 + L, 8 + L, 4}; break;
    case 'C': n = {7 + L, 7 + L, 3}; break;
    case 'D': n = {6 + L, 6 + L, 3}; break;
    case 'E': n = {6 + L, 6, 2 + L}; break;
    default: n = {9, 8 + L, 5 + L}; break;
    }
    const int extra = std::max(face.extraLines(), 0);
    // Shares the extra lines over the sections so that none is lost, the remainder going to the
    // first ones: 5 extra lines add 2, 2 and 1; 4 add 2, 1 and 1.
    n.positive += extra / 3 + (extra % 3 != 0 ? 1 : 0);
    n.wishes += extra / 3 + (extra % 3 == 2 ? 1 : 0);
    n.faults += extra / 3;
    return n;
}

// The pieces follow each other on the card in this order. The builder lives only for this call, so
// its references to the arguments hold; the returned strings do not depend on it.
std::vector<std::string> standardCardPieces(const RtfPieces& p, const CardFace& face, const CardEntry& entry) {
    const CardBuilder card(p, face, entry);
    std::vector<std::string> pieces;
    pieces.push_back(card.head());
    pieces.push_back(card.entryData());
    pieces.push_back(card.judgingArea());
    pieces.push_back(card.foot());
    return pieces;
}

}  // namespace zandor
