// The standard judging card, the logo, the instruction card and the judge header card as
// RTF text.
#include <gtest/gtest.h>

#include <string>

#include "judgingcards/cardrun.hpp"
#include "judgingcards/headercards.hpp"
#include "judgingcards/standardcard.hpp"
#include "platform/text/cp850.hpp"
#include "support/rtf_text.hpp"

namespace zandor {
namespace {

using testsupport::occurrences;
using testsupport::openGroups;

// Checks the RTF text of the judging cards, the logo and the header cards by building small faces
// and entries and searching the result for exact fragments. A face and an entry go through
// standardCardPieces, whose pieces are either joined into one card or picked apart for the judging
// area. Many expected fragments are put together from the same kPieces that the card functions
// receive, so they follow a change of an RTF piece, while the control words spelled out here pin
// the output itself. Brace counts over a finished text show that each group opened is closed
// again.
const RtfPieces kPieces;

// The codes keep the padding of their fields, so the card tests also see it trimmed: "   17" has
// to print as 17 and "  123 " as 123.
CardEntry wyandotte() {
    return {.exhibitorCode = "   17", .cage = "  123 ", .group = "Hoenders", .breed = "Wyandotte",
            .variety = "krielvorm", .colour = "Wit", .sexAndAge = "oude haan", .mark = "NL 12-34",
            .judge = "J. de Vries"};
}

std::string whole(const CardFace& face, const CardEntry& entry = wyandotte()) {
    std::string s;
    for (const std::string& piece : standardCardPieces(kPieces, face, entry)) s += piece;
    return s;
}

// The judging area: the piece before the foot.
std::string judgingArea(const CardFace& face) {
    // The area is found by its place from the end, so there must be at least two pieces, with the
    // foot as the last. A piece added after the foot would shift this index.
    const auto pieces = standardCardPieces(kPieces, face, wyandotte());
    return pieces[pieces.size() - 2];
}

// In portrait the columns answer is a number of extra lines, not of columns: "0" keeps 21 lines
// and "15" gives 21 + 15 = 36. With spacing C the sum is divided by 1.25, so "3" gives 21 + 3 = 24
// and then 19. The result goes to the nearest whole line: landscape C has 21 / 1.25 = 16.8 and
// expects 17, where 19.2 goes down to 19.
TEST(JudgingLines, PlainCardByLineSpacingAndExtraLines) {
    struct Case {
        const char* spacing;
        bool portrait;
        const char* columns;
        int lines;
    } cases[] = {
        {"A", false, "3", 21}, {"B", false, "3", 19}, {"C", false, "3", 17}, {"D", false, "3", 15},
        {"E", false, "3", 14}, {"C", true, "3", 19},  // 24 / 1.25 = 19.2
        {"A", true, "0", 21},  {"A", true, "15", 36},
    };
    for (const Case& c : cases) {
        const CardFace face{.portrait = c.portrait, .showKind = "T", .columns = c.columns, .spacing = c.spacing};
        EXPECT_EQ(plainJudgingLines(face), c.lines) << c.spacing << " " << c.columns;
        // The judging lines, the single-spaced line and the rule.
        const std::string area = judgingArea(face);
        // Two more paragraphs than judging lines have this same form, so landscape with spacing A
        // expects 21 + 2 = 23 matches.
        EXPECT_EQ(occurrences(area, kPieces.rtf_begin + kPieces.rtf_tab + kPieces.rtf_eind), c.lines + 2) << c.spacing;
    }
}

// The portrait rows share the base {7, 7, 3} of spacing C and deal the extra lines out in turn,
// the first section first. With 5 extra that is 7 + 2, 7 + 2 and 3 + 1, so {9, 9, 4}.
TEST(JudgingLines, SectionedCardBySpacingLogoAndExtraLines) {
    struct Case {
        const char* kind;
        const char* show;
        bool portrait;
        const char* columns;
        const char* spacing;
        bool logo;
        SectionLines lines;
    } cases[] = {
        {"normaal", "S", false, "3", "A", false, {9, 9, 6}},
        {"normaal", "E", false, "3", "A", true, {9, 8, 5}},
        {"normaal", "S", false, "3", "B", false, {9, 9, 4}},
        {"normaal", "S", false, "3", "C", true, {7, 7, 3}},
        {"normaal", "S", false, "3", "D", false, {7, 7, 3}},
        {"normaal", "S", false, "3", "E", false, {7, 6, 3}},
        {"sierduif", "T", true, "4", "C", true, {9, 8, 4}},    // 4 extra: 2, 1, 1
        {"sierduif", "T", true, "5", "C", true, {9, 9, 4}},    // 5 extra: 2, 2, 1
        {"liefhebbers", "K", true, "6", "C", true, {9, 9, 5}}, // 6 extra: 2, 2, 2
        {"sierduif", "T", false, "3", "E", false, {7, 9, 4}},  // landscape pigeon show: fixed
    };
    for (const Case& c : cases) {
        // The logo is given as a path in the face alone; no picture is handed to sectionLines or
        // standardCardPieces in this test.
        const CardFace face{.kind = c.kind, .portrait = c.portrait, .showKind = c.show,
                            .logo = c.logo ? "/zandor/logokln.jpg" : "", .columns = c.columns, .spacing = c.spacing};
        EXPECT_EQ(sectionLines(face), c.lines) << c.kind << " " << c.show << " " << c.spacing << " " << c.columns;
        const std::string area = judgingArea(face);
        // One line in each of the three sections carries rtf_u and so has its own form. The other
        // lines are counted next, which is why 3 is taken off the sum: {9, 9, 6} makes 24 lines, 3
        // of this form and 21 plain ones.
        EXPECT_EQ(occurrences(area, kPieces.rtf_begin + kPieces.rtf_u + kPieces.rtf_tab + kPieces.rtf_eind), 3);
        EXPECT_EQ(occurrences(area, kPieces.rtf_begin + kPieces.rtf_tab + kPieces.rtf_eind),
                  c.lines.positive + c.lines.wishes + c.lines.faults - 3);
    }
}

TEST(JudgingLines, FixedSectionedPigeonCardIgnoresSpacingAndMarksTheFaultInBrackets) {
    const CardFace show{.kind = "sierduif", .showKind = "T", .columns = "3", .spacing = "E"};
    const std::string area = judgingArea(show);
    EXPECT_EQ(area.rfind("\\pard\\sl270\\slmult1\\widctlpar\\tx0\\tldot\\tx5100", 0), 0u);
    EXPECT_NE(area.find("verzorging" + kPieces.rtf_tab + "(O)"), std::string::npos);

    const CardFace europe{.kind = "sierduif", .showKind = "S", .columns = "3", .spacing = "E"};
    const std::string sectioned = judgingArea(europe);
    EXPECT_EQ(sectioned.rfind("\\pard\\sl360\\slmult1", 0), 0u);
    // The closing rtf_eind right after the O matters: it shows that no bracket or other text
    // follows the fault mark on this card.
    EXPECT_NE(sectioned.find("verzorging" + kPieces.rtf_tab + "O" + kPieces.rtf_eind), std::string::npos);
}

TEST(StandardCard, EntryCardShowsTheEntryAndTheJudge) {
    CardEntry entry = wyandotte();
    // The letter has to come out as \'eb, its Windows code, and the braces have to be escaped,
    // since a bare brace would open or close an RTF group.
    entry.breed = "Vri\x89s {x}";  // code page 850: e with diaeresis
    const std::string card = whole({.showName = "Noordshow", .place = "Ede", .date = "1 t/m 3 januari 2026",
                                    .exhibitorCode = true, .showKind = "J", .columns = "2"},
                                   entry);
    EXPECT_NE(card.find("Code: 17" + kPieces.rtf_tab + "Kooi: " + kPieces.rtf_normal + RTFOPMAAK("28JNNN") + "123"),
              std::string::npos);
    EXPECT_NE(card.find("JONGEDIERENDAG"), std::string::npos);
    EXPECT_NE(card.find("Ede, 1 t/m 3 januari 2026"), std::string::npos);
    EXPECT_NE(card.find("Vri\\'ebs \\{x\\}"), std::string::npos);
    EXPECT_NE(card.find("Vari\\'ebteit: "), std::string::npos);
    EXPECT_NE(card.find("NL 12-34"), std::string::npos);
    EXPECT_NE(card.find("Punten:" + kPieces.rtf_tab + "J. de Vries"), std::string::npos);
    EXPECT_NE(card.find("Model Zandor" + kPieces.rtf_eind), std::string::npos);
    // The count is taken over the joined card, because a group may open in one piece and close in
    // another.
    EXPECT_EQ(openGroups(card), 0);
    EXPECT_TRUE(card.ends_with(RTFOPMAAK("04") + kPieces.rtf_kolom));
}

// A blank face wins over a full entry: the cage, breed and judge of the entry stay off the card,
// and so does the exhibitor code even where the face asks for it. The last case is the reverse, a
// card that is not blank but has an entry without a cage; it prints its code and leaves just the
// cage open.
TEST(StandardCard, BlankAndUnnumberedCardsLeaveTheirLinesOpen) {
    struct Case {
        CardFace face;
        CardEntry entry;
        const char* cageField;
        const char* kind;
    } cases[] = {
        {{.blank = true, .exhibitorCode = true, .columns = "2"}, wyandotte(), "Kooi: ....................", " "},
        {{.kind = "sierduif", .blank = true, .columns = "3"}, wyandotte(), "Kooi: ..............", "Sierduiven"},
        {{.portrait = true, .blank = true, .columns = "2"}, wyandotte(), "Kooi: ..............", " "},
        {{.exhibitorCode = true, .columns = "3"}, CardEntry{.exhibitorCode = "  17"},
         "Code: 17\\tab Kooi: ..............", nullptr},
    };
    for (const Case& c : cases) {
        const std::string card = whole(c.face, c.entry);
        EXPECT_NE(card.find(c.cageField), std::string::npos) << c.cageField;
        // The case that is not blank stops here, as its kind is a null pointer and may not be
        // joined to a string below.
        if (!c.face.blank) continue;
        EXPECT_EQ(card.find("Code: "), std::string::npos);
        EXPECT_EQ(card.find("Wyandotte"), std::string::npos);
        EXPECT_EQ(card.find("J. de Vries"), std::string::npos);
        EXPECT_NE(card.find("Soort: " + kPieces.rtf_normal + RTFOPMAAK("20JNNN") + kPieces.rtf_tab + c.kind),
                  std::string::npos);
        EXPECT_EQ(openGroups(card), 0);
    }
}

TEST(StandardCard, FanciersCardNamesItsClassItsScaleAndWhoJudged) {
    const std::string card = whole({.kind = "liefhebbers", .showKind = "K", .columns = "3"});
    EXPECT_NE(card.find("Liefhebbersklasse"), std::string::npos);
    EXPECT_NE(card.find("Beoordeeld door:"), std::string::npos);
    EXPECT_EQ(card.find("Keurmeester:"), std::string::npos);
    EXPECT_NE(card.find("Model Zandor / Puntenschaal 0 t/m 10 punten"), std::string::npos);
}

// In portrait the "0" stands for no extra lines, so one size serves that layout; in landscape the
// size depends on the number of columns, 27 for two and 20 for three.
TEST(StandardCard, EuropeanKindLineSizeFollowsTheLayout) {
    struct Case {
        bool portrait;
        const char* columns;
        const char* size;
    } cases[] = {{true, "0", "23"}, {false, "2", "27"}, {false, "3", "20"}};
    for (const Case& c : cases) {
        const std::string card = whole({.portrait = c.portrait, .showKind = "E", .columns = c.columns});
        EXPECT_NE(card.find(RTFOPMAAK(std::string(c.size) + "JNNN") + "Europese keuring"), std::string::npos)
            << c.size;
    }
}

// The logo stands once per card column in the part's page header, stored in the document,
// beside the head of every card; the cards themselves carry no picture.
TEST(Logo, StoredInThePartHeaderAtTheCornerOfEveryColumn) {
    // The picture is twice as wide as high, and the expected boxes keep that shape: 1358 by 679,
    // and 1127 by 563, where the half of 563.5 is dropped. The bytes are written as hex digits, so
    // the marker to look for is ffd84c4f474f.
    const RtfPicture logo{.widthPx = 200, .heightPx = 100, .bytes = "\xff\xd8LOGO"};
    struct Case {
        bool portrait;
        const char* columns;
        bool inkjet;
        PageBox firstLogo;  // on the page
        int columnCount;
        const char* indent;
    } cases[] = {
        {false, "2", false, {568, 578, 1358, 679}, 2, "1416"},
        {true, "0", false, {517, 861, 1127, 563}, 2, "1134"},
        {false, "3", false, {230, 578, 1127, 563}, 3, "1134"},
        {false, "3", true, {230, 578, 1127, 563}, 3, "1134"},  // columns widened to the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        CardSettings settings;
        settings.columns = c.columns;
        settings.inkjet = c.inkjet;
        const CardPageSetup setup = cardPageSetup(c.portrait, settings);
        // A wrong number of columns ends the test here, before the checks that count one logo for
        // each column.
        ASSERT_EQ(setup.columnLefts.size(), static_cast<std::size_t>(c.columnCount));
        const CardFace face{.portrait = c.portrait, .logo = "logokln.jpg", .columns = c.columns};
        const std::string header = TTdcaLogo(face, logo, setup);
        EXPECT_EQ(header.rfind("{\\header", 0), 0u);
        EXPECT_EQ(occurrences(header, "\\shpfhdr1"), c.columnCount);
        EXPECT_EQ(occurrences(header, "ffd84c4f474f"), c.columnCount);  // the picture's bytes
        const PageBox& b = c.firstLogo;
        // The shape is given by its edges, not by its size: a box at 568, 578 of 1358 by 679 runs
        // to 568 + 1358 = 1926 and 578 + 679 = 1257.
        EXPECT_NE(header.find("\\shpleft" + std::to_string(b.left) + "\\shptop" + std::to_string(b.top) + "\\shpright" +
                              std::to_string(b.left + b.width) + "\\shpbottom" + std::to_string(b.top + b.height)),
                  std::string::npos);
        EXPECT_NE(header.find("\\picwgoal" + std::to_string(b.width) + "\\pichgoal" + std::to_string(b.height)),
                  std::string::npos);
        // INCLUDEPICTURE would be a field that links to a file on disk; without it the document
        // can be opened on a computer that does not have the logo.
        EXPECT_EQ(header.find("INCLUDEPICTURE"), std::string::npos);
        EXPECT_EQ(openGroups(header), 0);
        // The head, centred lines too, stands beside the logo; no card holds a picture.
        const std::string card = whole(face);
        // The indent is a little larger than the logo's width, 1416 against 1358 and 1134 against
        // 1127, so the text starts to the right of the picture.
        EXPECT_EQ(card.rfind(std::string("\\pard\\li") + c.indent, 0), 0u);
        EXPECT_NE(card.find(std::string("\\pard\\qc\\li") + c.indent), std::string::npos);
        EXPECT_EQ(card.find("\\pict"), std::string::npos);
        // The instruction and judge header cards begin below it.
        EXPECT_NE(logoClearance(face, logo).find("\\sl-" + std::to_string(11 + b.height + 113)), std::string::npos);
    }
    // A tall logo keeps above the entry data, whatever the layout.
    const RtfPicture tall{.widthPx = 100, .heightPx = 300};
    // Here the height is the limit: 100 by 300 pixels becomes 360 by 1080, still one to three.
    EXPECT_EQ(logoPlace(CardFace{.portrait = true, .logo = "x"}, tall), (PageBox{-50, 11, 360, 1080}));
}

TEST(HeaderCards, InstructionAndJudgeCards) {
    const std::string help = instructionCard(kPieces);
    EXPECT_EQ(help.rfind(kPieces.rtf_begin + RTFOPMAAK("22JNNN") +
                             "Instructies voor correct afdrukken van de kaarten met logo:" + kPieces.rtf_eind +
                             kPieces.rtf_regel,
                         0),
              0u);
    EXPECT_NE(help.find("aub.  Verder"), std::string::npos);
    EXPECT_EQ(openGroups(help), 0);

    // The name is printed in capitals, and that includes the accented letter: the small one typed
    // as \x89 comes out as \'cb, the capital. The RTF escapes themselves must stay as they are, so
    // capitals come before escaping.
    const std::string judge = judgeCard(kPieces, "Vri\x89s {Jan}, A.");
    EXPECT_NE(judge.find(RTFOPMAAK("30JNNN") + "VRI\\'cbS \\{JAN\\}, A." + kPieces.rtf_eind), std::string::npos);
    EXPECT_NE(judge.find("Bijgevoegd:" + kPieces.rtf_eind + kPieces.rtf_begin + RTFOPMAAK("20NNNN") +
                         "-   3 lege beoordelingskaarten"),
              std::string::npos);
    EXPECT_NE(judge.find("    scheurrand naar boven en beneden omvouwen"), std::string::npos);
    EXPECT_EQ(openGroups(judge), 0);
    // An empty name still gives its formatted line, closed at once, so the lines below it keep
    // their place.
    EXPECT_NE(judgeCard(kPieces, "").find(RTFOPMAAK("30JNNN") + kPieces.rtf_eind), std::string::npos);
}

}  // namespace
}  // namespace zandor
