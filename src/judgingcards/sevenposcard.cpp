// One seven-position card: the frame (head and animal lines) and the body of its kind, laid
// out with paragraph tab stops that end at the card's right edge: dot leaders for the lines
// to write on, underline leaders for rules, bar tabs for the lines of the boxes.
#include <utility>

#include "judgingcards/runcards.hpp"
#include "judgingcards/sevenpos.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The free-class kinds with printed positions: the sizes of their texts, the dotted lines
// after each position, and the position after which the first half is written.
struct FreeClassLayout {
    const char* headingStyle;
    const char* positionStyle;
    // Its size is also the number of positions printed, so a ninth number needs a ninth fixed
    // text. Labels and dotted lines together come to 28 rows in each layout: 8 + 20 for VK1 and
    // VK2, 9 + 19 for VK3. Keep that sum when moving lines between positions, or the card changes
    // height.
    std::vector<int> extraLines;  // one per position
    // Has to lie between 1 and the number of positions for the body to be split.
    int firstWriteAfter;
    const char* model;            // the kind on the model line
};

// The layouts are static, so the pointer stays valid. Null means a kind without printed positions,
// such as "VKLEEG", and sends pieces() to the empty body.
const FreeClassLayout* freeClassLayout(const std::string& kind) {
    static const FreeClassLayout kRabbits{"15NJNN", "15NNNN", {1, 0, 3, 4, 3, 3, 4, 2}, 5, "/ konijnen"};
    static const FreeClassLayout kFowl{"14NJNN", "14NNNN", {2, 3, 3, 3, 2, 2, 4, 1}, 4, "/ hoenders en dwerghoenders"};
    static const FreeClassLayout kDucks{"14NJNN", "14NNNN", {1, 4, 2, 3, 3, 2, 1, 2, 1}, 4, "/ eenden (gedomesticeerd)"};
    if (kind == "VK1") return &kRabbits;
    if (kind == "VK2") return &kFowl;
    if (kind == "VK3") return &kDucks;
    return nullptr;
}

// Builds strings only and writes nothing itself. A paragraph format stays in force for the rows
// after it until the next format string, so the order in which the methods append formats and rows
// matters: a row's tabs land on the stops of the last format before it.
class SevenPosBuilder {
public:
    // The right edge arrives as text; Val turns it into a number and the cast drops any fraction.
    // Every right-hand stop is derived from this K_, in twips.
    SevenPosBuilder(const RtfPieces& p, const SevenPosCard& card, const FixedTexts& t)
        : p_(p), card_(card), face_(card.face), t_(t), K_(static_cast<int>(Val(card.face.rightTab))) {}

    std::vector<std::string> pieces() const {
        std::vector<std::string> out{head(), animalLines()};
        const std::string& kind = face_.kind;
        if (kind == "konijn") rabbitBody(out);
        else if (kind == "eekonijn") europeanBody(out);
        else if (kind == "serama") seramaBody(out);
        else if (const FreeClassLayout* layout = freeClassLayout(kind)) freeClassBody(out, *layout);
        else emptyFreeClassBody(out);
        // The break goes last and is set at 2 point, so that the line carrying it takes hardly any
        // height at the foot of the column.
        out.push_back(RTFOPMAAK("04") + p_.rtf_kolom);
        return out;
    }

private:
    bool blank() const { return face_.blank; }
    bool twoAcross() const { return face_.twoAcross(); }
    bool freeClass() const { return face_.kind.starts_with("VK"); }
    // Twips: about 2.5 cm with two cards across, 2 cm otherwise.
    int logoIndent() const { return twoAcross() ? 1416 : 1134; }
    // The fixed texts are converted here and nowhere else in the builder, so callers add the
    // result as it is; converting it again would escape the escapes. Entries count from 1, and n
    // is not checked against the 21 entries.
    std::string text(int n) const { return RTFCONVERT(t_[n]); }

    // The text goes in as RTF, unescaped, which lets callers pass tabs inside it. Data from the
    // tables has to go through RTFCONVERT first.
    std::string line(const char* style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
    }
    static std::string format(TabStops tabs) { return paragraphFormat({.widowControl = true, .tabs = std::move(tabs)}); }

    // --- the frame ---------------------------------------------------------------------------
    std::string head() const {
        std::string s;
        if (!face_.logo.empty()) {
            // Tab stops are measured from the column edge and not from the indent, so K_ remains
            // the right edge although the text starts beside the logo.
            s = paragraphFormat({.leftIndent = logoIndent(),
                                 .widowControl = true,
                                 .tabs = {leftTab(0), leftTab(logoIndent()), rightTab(K_)}});
        } else {
            s = format({leftTab(0), rightTab(K_)});
        }
        const CardEntry& e = card_.entry;
        const std::string code = face_.exhibitorCode && !blank() ? "Code: " + RTFCONVERT(AllTrim(e.exhibitorCode)) : "";
        // The tab follows even when there is no exhibitor code; it is what carries the cage label
        // to the right edge.
        s += p_.rtf_begin + RTFOPMAAK("17NNNN") + code + p_.rtf_tab +
             (face_.kind == "eekonijn" ? RTFCONVERT("Käfig: "_cp) : std::string("Kooi: "));
        // An entry without a cage number gets the same dotted space as a blank card, so that the
        // number can be filled in by hand.
        if (blank() || AllTrim(e.cage).empty()) {
            s += std::string(twoAcross() ? 20 : 14, '.');
        } else {
            s += p_.rtf_normal + RTFOPMAAK("28JNNN") + RTFCONVERT(AllTrim(e.cage));
        }
        s += p_.rtf_eind;
        // Centred; beside the logo where the card has one, so that no line runs under it.
        s += paragraphFormat({.align = Align::centre,
                              .leftIndent = face_.logo.empty() ? 0 : logoIndent(),
                              .widowControl = true,
                              .tabs = leftTabs({0, 850})});
        s += line("22JNNN", kindOfShow());
        s += line("19JJNN", RTFCONVERT(AllTrim(face_.showName)));
        s += line("17JNNN", RTFCONVERT(AllTrim(face_.place)) + ", " + RTFCONVERT(AllTrim(face_.date)));
        return s;
    }

    std::string kindOfShow() const {
        // Tested before the show letter: a free-class card carries this title at whatever kind of
        // show it is used.
        if (freeClass()) return "Spiegel der Fokkerij ";
        static const std::pair<const char*, const char*> kKinds[] = {
            {"J", "JONGEDIERENDAG"}, {"W", "WEDSTRIJD"},    {"T", "TENTOONSTELLING"},          {"K", "KEURING"},
            {"O", "OPEN KEURING"},   {"S", "Rassebezogene Europaschau"}, {"E", "Europaklasse"},
        };
        for (const auto& [letter, name] : kKinds) {
            if (face_.showKind == letter) return name;
        }
        // An unknown or empty letter still yields a space, so the title line is never without
        // text.
        return " ";
    }

    // A line of the animal: the label, at the tab the value, then what follows it.
    std::string animal(const std::string& label, const std::string& value, const std::string& after = {},
                       const char* valueStyle = nullptr) const {
        // An explicit style wins; otherwise a blank card uses the larger 10 point and a filled one
        // 8.5 point.
        const char* style = valueStyle != nullptr ? valueStyle : blank() ? "20JNNN" : "17JNNN";
        return p_.rtf_begin + RTFOPMAAK("17NNNN") + label + p_.rtf_normal + RTFOPMAAK(style) + p_.rtf_tab + value +
               after + p_.rtf_eind;
    }
    // Fixed text `n` at the right edge, in `style`.
    std::string tail(const char* style, int n) const { return p_.rtf_normal + RTFOPMAAK(style) + p_.rtf_tab + text(n); }
    // Opens a paragraph that the caller must close with rtf_eind after adding the value and the
    // tail.
    std::string markLabel(const char* label) const { return p_.rtf_begin + RTFOPMAAK("17NNJN") + label; }

    std::string animalLines() const {
        const CardEntry& e = card_.entry;
        const auto value = [](const std::string& v) { return RTFCONVERT(AllTrim(v)); };
        const std::string variety = RTFCONVERT("Variëteit:"_cp);
        const std::string& kind = face_.kind;
        std::string s = format({leftTab(0), leftTab(850), rightTab(K_)});
        // Used for the serama mark line only. The extra stop changes where the tabs land: the one
        // after the label goes to 850, the one in tail() to 2833, and the last one to the right
        // edge.
        const std::string weightLine = format({leftTab(0), leftTab(850), leftTab(2833), rightTab(K_)});
        // Blank cards take their own branch because they print choices or empty room where an
        // entry has values. The animal group still appears: from the entry for "eekonijn", from
        // fixed text 9 for "konijn" and "serama".
        if (blank()) {
            if (kind == "eekonijn") {
                s += animal("Art:", value(e.group), {}, "17JNNN") + animal("Rasse:", " ") + animal("Farbe:", " ") +
                     animal("Geslecht:", "", tail("14NJNN", 12)) + markLabel("Kennzeichen:") + p_.rtf_tab + p_.rtf_eind;
            } else if (kind == "konijn") {
                s += animal("Soort:", text(9)) + animal("Ras:", " ") + animal(variety, " ") +
                     animal("Kleur:", " " + p_.rtf_tab + " ") + animal("Gesl/lft:", "", tail("14NJNN", 12)) +
                     markLabel("Merk:") + p_.rtf_tab + " " + tail("14NJJN", 11) + p_.rtf_eind;
            } else if (kind == "serama") {
                s += animal("Soort:", text(9)) + animal("Ras:", "Glad-  /  Zijde-  /  Krulvederig") +
                     animal("Klasse:", "Jeugd  /  A  /  B  /  C") + animal("Gesl/lft:", "Haan  /  Hen") + weightLine +
                     markLabel("Merk: ") + p_.rtf_tab + " " + tail("17NNJN", 11) + p_.rtf_tab + p_.rtf_eind;
            } else {
                s += p_.rtf_begin + RTFOPMAAK("17NNNN") + "Rasbenaming:" + p_.rtf_normal + RTFOPMAAK("20JNNN") + " " +
                     p_.rtf_eind + animal(variety, " ") + animal("Kleur:", " ") + animal("Gesl/lft:", " ") +
                     markLabel("Merk:") + p_.rtf_tab + " " + p_.rtf_normal + RTFOPMAAK("14NJJN") + p_.rtf_tab +
                     p_.rtf_eind;
            }
            return s;
        }
        if (kind == "eekonijn") {
            s += animal("Art:", value(e.group)) + animal("Rasse:", value(e.breed));
            // The variety line is left out when the entry has no variety code, so such a card is
            // one line shorter above its body.
            if (card_.hasVariety) s += animal(RTFCONVERT("Varietät"_cp), value(e.variety));
            s += animal("Farbe:", value(e.colour)) + animal("Geslecht:", value(e.sexAndAge), p_.rtf_normal) +
                 markLabel("Kennzeichen: ") + value(e.mark) + p_.rtf_tab + p_.rtf_eind;
        } else if (kind == "serama") {
            s += animal("Soort:", value(e.group)) + animal("Ras:", value(e.breed));
            if (card_.hasVariety) s += animal(variety, value(e.variety));
            // For seramas the class is read from the entry's colour field. The format with the
            // extra stop must come directly before the mark line, since the lines above it use the
            // two-stop layout.
            s += animal("Klasse:", value(e.colour)) + weightLine + markLabel("Merk:") + p_.rtf_tab + " " +
                 tail("17NNJN", 11) + p_.rtf_tab + p_.rtf_eind;
        } else {
            if (kind == "konijn") {
                s += animal("Soort:", value(e.group)) + animal("Ras:", value(e.breed));
            } else {
                // The breed right after the label, which is too wide for the tab stop.
                s += p_.rtf_begin + RTFOPMAAK("17NNNN") + "Rasbenaming:" + p_.rtf_normal + RTFOPMAAK("17JNNN") + " " +
                     value(e.breed) + p_.rtf_eind;
            }
            if (card_.hasVariety) s += animal(variety, value(e.variety));
            s += animal("Kleur:", value(e.colour)) + animal("Gesl/lft:", value(e.sexAndAge), tail("14NJNN", 12)) +
                 markLabel("Merk:") + p_.rtf_tab + value(e.mark) + tail("14NJJN", 11) + p_.rtf_eind;
        }
        return s;
    }

    // --- the pieces of the bodies ------------------------------------------------------------
    std::string opening() const { return format({leftTab(0), rightTab(K_)}); }
    std::string labelFormat() const { return format({leftTab(0), leftTab(K_, TabLeader::dots)}); }
    // Two stops after the start: the dots end at `dotsTo`, and the tab of the points field then
    // runs on to the right edge without a leader.
    std::string pointsFormat(int dotsTo) const {
        return format({leftTab(0), leftTab(dotsTo, TabLeader::dots), leftTab(K_)});
    }
    std::string ruleFormat() const { return format({leftTab(0), leftTab(K_, TabLeader::underline)}); }
    // A thin rule across the card: an underlined tab at 2.5 point.
    std::string rule() const { return line("05", p_.rtf_tab); }
    static std::string scaleFormat() { return paragraphFormat({.tabs = leftTabs({0, 1191})}); }

    // A full stop and dots to the tab: a line to write on.
    std::string dots() const { return RTFOPMAAK("24NNNN") + "." + p_.rtf_tab; }
    std::string remarkLines(int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += p_.rtf_begin + dots() + p_.rtf_eind;
        return s;
    }
    // The points field at the end of a line: "Pt" and room to the right edge.
    std::string pointsField() const {
        return p_.rtf_normal + RTFOPMAAK("11JNJN") + "Pt" + RTFOPMAAK("24JNJN") + p_.rtf_tab;
    }
    std::string pointsRow() const { return p_.rtf_begin + dots() + pointsField() + p_.rtf_eind; }
    // A position's label ("2. " and its text), then dots to the edge; with the points field
    // when `withPoints`.
    std::string labelRow(const char* style, const std::string& label, bool withPoints = false) const {
        return p_.rtf_begin + RTFOPMAAK(style) + label + p_.rtf_normal + dots() + (withPoints ? pointsField() : "") +
               p_.rtf_eind;
    }
    static std::string number(int n) { return std::to_string(n) + ". "; }
    // A position: its label line, remark lines, then the line with its points field.
    std::string position(int n, int remarks, int pointsAt, const std::string& label, const char* style = "15NNNN") const {
        return labelFormat() + labelRow(style, number(n) + label) + remarkLines(remarks) + pointsFormat(pointsAt) +
               pointsRow();
    }
    // Where the dots of a points line stop: the points field is 992 twips wide, 1275 with two
    // cards across.
    int pointsMark() const { return K_ - 992 - (twoAcross() ? 283 : 0); }

    static std::string filled(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

    void rabbitBody(std::vector<std::string>& out) const {
        const std::string groep = AllTrim(card_.points.groep);
        const bool special = groep == "7" || card_.hair == "konijnbh";
        // A blank card chooses by hair type, an entry by its points group. An entry whose breed
        // has no points group also gets the single fur row, since there is no group to choose the
        // four items by.
        const bool oneFurRow = blank() ? special : groep == "7" || groep.empty();
        const bool group160 = !blank() && AllTrim(card_.points.groepcd) == "160";
        const int N = pointsMark();
        std::string s = opening() + line("15NJNN", "Beoordeling");
        // Position 1 has its points field on the label row and so takes one row instead of going
        // through position().
        s += pointsFormat(N) + labelRow("15NNNN", number(1) + text(1), true);
        s += position(2, 3, N, text(2));
        if (oneFurRow) {
            s += position(3, 1, N, blank() ? RTFCONVERT("Pels: structuur en conditie (20Pt)") : text(3));
        } else {
            // Four fur items share one points field, on the last row. The format changes just
            // before that row, so the first three have dots up to the edge.
            s += labelFormat() + labelRow("14NNNN", number(3) + text(13)) + labelRow("14NNNN", text(14)) +
                 labelRow("14NNNN", text(15)) + pointsFormat(N) + labelRow("14NNNN", text(16), true);
        }
        s += position(4, group160 ? 2 : 3, N, text(4));
        out.push_back(std::move(s));
        s = position(5, 3, N, text(5));
        // Evens out the rows above. Group 160 gave up a line at position 4 and gets it back here.
        // Special hair gets one more because its single fur block takes three rows where the four
        // items take four.
        s += position(6, (group160 ? 3 : 2) + (special ? 1 : 0), N, text(6));
        s += position(7, 0, N, text(7));
        out.push_back(std::move(s));
        const int bar = twoAcross() ? 5525 : 3969;
        s = ruleFormat() + rule();
        // A bar tab draws a vertical line but does not stop a tab. Tabs in the box rows therefore
        // go to 1275, to bar + 142 and to the right edge, and a row must contain enough tabs to
        // reach the cell it wants to fill.
        s += format({leftTab(0), barTab(1191), leftTab(1275), barTab(bar), leftTab(bar + 142), leftTab(K_)});
        s += line("14NNNN", p_.rtf_tab + "Keurmeester:" + p_.rtf_tab + "Punten:");
        s += line("15NNNN", "Bekr:" + filled('.', 16) + "e" + p_.rtf_tab +
                                (blank() ? std::string() : RTFCONVERT(AllTrim(card_.entry.judge))) + p_.rtf_tab) +
             p_.rtf_regel;
        s += line("15NNJN", "Pred:" + filled('.', 17) + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab);
        // The new format also drops the bar tabs, which ends the vertical lines of the boxes above
        // the scale line.
        s += scaleFormat() + line("14NJNN", "Model Zandor / U=100-98  F=97,5-95  ZG=94,5-92  G=91,5-89  V=88,5-86");
        out.push_back(std::move(s));
    }

    void europeanBody(std::vector<std::string>& out) const {
        const int N = pointsMark();
        std::string s = opening() + line("15NJNN", "Bewertung");
        s += position(1, 3, N, text(1));
        s += labelRow("15NNNN", number(2) + text(2), true);  // in the points line's format of position 1
        // Both branches take three rows, so the blank and the filled card keep the same height
        // here.
        if (blank()) {
            s += labelFormat() + labelRow("14NNNN", number(3) + text(3)) + remarkLines(1) + pointsFormat(N) +
                 p_.rtf_begin + RTFOPMAAK("14NNNN") + "." + p_.rtf_normal + dots() + pointsField() + p_.rtf_eind;
        } else {
            s += position(3, 1, N, text(3));
        }
        s += position(4, 3, N, text(4));
        out.push_back(std::move(s));
        s = position(5, 3, N, text(5)) + position(6, 3, N, text(6)) + position(7, 0, N, text(7));
        out.push_back(std::move(s));
        const int bar = twoAcross() ? 5525 : 3969;
        s = ruleFormat() + rule();
        // One bar only, so this box has two cells, and the first tab after the label already lands
        // in the points cell.
        s += format({leftTab(0), barTab(bar), leftTab(bar + 142), leftTab(K_)});
        s += line("14NNNN", "Gesamturteil:" + p_.rtf_tab + "Punkte:") + p_.rtf_regel + p_.rtf_regel;
        s += blank() ? line("15NNJN", "Preisrichter" + p_.rtf_tab + p_.rtf_tab)
                     : line("15NNJN", "Preisrichter: " + RTFCONVERT(AllTrim(card_.entry.judge)) + p_.rtf_tab + p_.rtf_tab);
        s += scaleFormat() + line("14NJNN", "Model Zandor / v=100-97 hv=96,5 sg=96-94 g=93,5-92 b=91,5-90 nb=90-0");
        out.push_back(std::move(s));
    }

    void seramaBody(std::vector<std::string>& out) const {
        std::string s = opening() + line("15NJNN", "Beoordeling");
        // Position 6 has two remark lines, the others one: 22 rows in all. The points fields are
        // narrower here, 567 twips, while the total below keeps 992.
        for (int n = 1; n <= 7; ++n) s += position(n, n == 6 ? 2 : 1, K_ - 567, text(n));
        s += p_.rtf_regel;
        s += pointsFormat(K_ - 992) + p_.rtf_begin + RTFOPMAAK("15JNNN") + "TOTAAL van alle punten" + p_.rtf_tab +
             pointsField() + p_.rtf_eind;
        out.push_back(std::move(s));
        s = ruleFormat() + rule();
        s += format({leftTab(0), barTab(1191), leftTab(1275), barTab(2267), leftTab(2408), leftTab(K_)});
        s += line("16NNNN", p_.rtf_tab + p_.rtf_tab + "Keurmeester:");
        s += line("16NNNN", "Bekr:" + filled('.', 15) + "e" + p_.rtf_tab + "PuntenPred:" + p_.rtf_tab + " ");
        s += p_.rtf_regel;
        s += line("16NNNN", "Pred:" + filled('.', 16) + p_.rtf_tab + filled('.', 15) + p_.rtf_tab);
        // Closes the boxes at the bottom. With the text stops gone, a single tab runs from the
        // left to the right edge and draws the underline, while the bars continue through the row.
        s += format({leftTab(0), barTab(1191), barTab(2267), leftTab(K_, TabLeader::underline)});
        s += p_.rtf_begin + p_.rtf_tab + p_.rtf_eind;
        s += scaleFormat() + line("14NJNN", "Model Zandor  /  O=0-61 / V90=62-64 / G91=65-68 / G92=69-72") +
             line("14NJNN", "ZG93=73-76 / ZG94= 77-80 / ZG95= 81-84 / F96=85-96 / U97=97-100");
        out.push_back(std::move(s));
    }

    void freeClassBody(std::vector<std::string>& out, const FreeClassLayout& layout) const {
        // One labelFormat serves the whole body, because free-class positions have no points rows
        // that would change the format.
        std::string s = opening() + line(layout.headingStyle, "Beoordeling") + labelFormat();
        const int positions = static_cast<int>(layout.extraLines.size());
        for (int n = 1; n <= positions; ++n) {
            s += labelRow(layout.positionStyle, number(n) + text(n)) + remarkLines(layout.extraLines[n - 1]);
            // Hands over the first half and leaves `s` empty for the rest. For VK1 positions 1 to
            // 5 go out with the heading, 6 to 8 as the next piece.
            if (n == layout.firstWriteAfter) out.push_back(std::exchange(s, {}));
        }
        out.push_back(std::move(s));
        out.push_back(freeClassFooter(layout.model));
    }

    void emptyFreeClassBody(std::vector<std::string>& out) const {
        // Line spacing counts in 240ths of a line, so 270 is 1.125 lines. The three headings and
        // 21 dotted lines below make 24 rows, as high as 27 single-spaced ones.
        std::string s = paragraphFormat({.lineSpacing = 270,
                                         .lineSpacingInLines = true,
                                         .widowControl = true,
                                         .tabs = {leftTab(0), leftTab(K_, TabLeader::dots)}});
        s += line("15NJNN", "Beoordeling");
        const std::pair<const char*, int> kHeadings[] = {
            {"Originaliteit:", 2}, {"Overige punten:", 17}, {"Gezondheid en verzorging:", 2}};
        for (const auto& [heading, lines] : kHeadings) s += labelRow("14NNNN", heading) + remarkLines(lines);
        out.push_back(std::move(s));
        out.push_back(freeClassFooter(""));
    }

    std::string freeClassFooter(const std::string& model) const {
        const int bar = twoAcross() ? 5525 : 3969;
        std::string s = ruleFormat() + rule();
        s += format({leftTab(0), barTab(1191), leftTab(1275), barTab(bar), leftTab(bar + 142), leftTab(K_)});
        s += line("14NNNN", p_.rtf_tab + "Beoordeeld door:" + p_.rtf_tab + "Punten:");
        // A blank card keeps the row, with tabs only and at a smaller size, so the box still has
        // its place for the judge's name.
        s += blank() ? line("10NNNN", p_.rtf_tab + p_.rtf_tab + p_.rtf_tab)
                     : line("14NNNN", p_.rtf_tab + RTFCONVERT(AllTrim(card_.entry.judge)) + p_.rtf_tab);
        s += line("14NNJN", "Bekr:" + filled('.', 16) + "e" + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab);
        s += scaleFormat() + line("14NJNN", "Model Zandor " + model + " / schaal puntenwaardering: 0 - 10");
        return s;
    }

    // References to the caller's objects: a builder must not outlive the card and the texts it was
    // given.
    const RtfPieces& p_;
    const SevenPosCard& card_;
    const CardFace& face_;
    const FixedTexts& t_;
    const int K_;
};

}  // namespace

std::vector<std::string> sevenPosCardPieces(const RtfPieces& p, const SevenPosCard& card, const FixedTexts& texts) {
    // The builder lives for this one expression; the pieces it returns are strings of their own.
    return SevenPosBuilder(p, card, texts).pieces();
}

bool TTdc7PosKaart(CardRun& run) {
    const SevenPosCard card = sevenPosCardOf(run);
    // Has to run before the pieces are built, with the same card. The array belongs to the run and
    // carries over from card to card, so without this step a card would show the previous card's
    // texts.
    TTdcbPrepTeksten(run.aVasteTekst, card);
    for (const std::string& piece : sevenPosCardPieces(run.app.rtf, card, run.aVasteTekst)) {
        if (!run.write(piece)) return false;
    }
    return true;
}

}  // namespace zandor
