// One seven-position card: the texts of its positions and the layout of its body by card
// kind, width and blank or filled.
#include <gmock/gmock.h>

#include "judgingcards/sevenpos.hpp"
#include "platform/text/cp850.hpp"
#include "sevenpos_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

// A card of `kind`, three across (or two), filled unless `blank`.
SevenPosCard spCard(const std::string& kind, bool blank = false, bool twoAcross = false) {
    // Only the fields the checks look at are set. The two group names matter because text 9 is
    // expected to repeat one of them: "Konijnen" on a blank special-hair card, "Serama's" on a
    // serama.
    SevenPosCard c;
    c.face.kind = kind;
    c.face.blank = blank;
    // Column count and right tab belong together and are both text: "2" goes with 7225, "3" with
    // 5100. A test that changes one by hand has to change the other as well.
    c.face.columns = twoAcross ? "2" : "3";
    c.face.rightTab = twoAcross ? "7225" : "5100";
    c.face.showKind = "T";
    c.entry.cage = "17";
    c.entry.group = "Konijnen";
    c.entry.breed = "Hollander";
    c.entry.colour = "Zwart";
    c.entry.sexAndAge = "oude ram";
    c.entry.judge = "J. de Vries";
    c.rabbitsName = "Konijnen";
    c.seramasName = "Serama's";
    return c;
}

// Slot n of the group holds position n + 1, so names[4] "Kop" becomes text 5. Slots 3, 5 and 6
// stay empty; text 4 is still expected as "(15Pt)", so those 15 points do not come from the group.
PointsGroup spGroup(const std::string& groep, const std::string& code = "101") {
    PointsGroup g;
    g.groepcd = code;
    g.groep = groep;
    g.names[0] = "Gewicht";
    g.points[0] = "10";
    g.names[1] = "Type";
    g.points[1] = "20";
    // The name is padded like a fixed-width table field. The expected "Pels (25Pt)" holds only if
    // the padding is trimmed before the points are added.
    g.names[2] = "Pels                ";
    g.points[2] = "25";
    g.names[4] = "Kop";  // a name without points
    return g;
}

// Every text gets `start` before the card's own texts are filled in. An expected " " therefore
// marks a text that is left alone or is itself a blank, while an expected "" shows that the text
// was overwritten.
FixedTexts spTexts(const SevenPosCard& c, const char* start = " ") {
    FixedTexts t;
    t.fill(start);
    TTdcbPrepTeksten(t, c);
    return t;
}

// Joins the pieces in the order they are returned, so a search can run across the border between
// two pieces.
std::string spJoined(const SevenPosCard& c, const FixedTexts& t) {
    std::string all;
    for (const std::string& piece : sevenPosCardPieces(RtfPieces{}, c, t)) all += piece;
    return all;
}
std::string spCardText(const SevenPosCard& c) { return spJoined(c, spTexts(c)); }

// Each case lists just the positions that set it apart; the others are not checked.
TEST(SevenPosTexts, PositionsFromThePointsGroupOrBuiltIn) {
    struct Case {
        const char* what;
        SevenPosCard card;
        std::vector<std::pair<int, std::string>> texts;
    };
    // The 25 points of the group's third position appear twice: behind the name in text 3, "Pels
    // (25Pt)", and in front of the first fur row in text 13, "(25Pt) Pelslengte".
    SevenPosCard rabbit = spCard("konijn");
    rabbit.points = spGroup("3");
    // Without a group the built-in texts apply: text 13 repeats text 3, and 14 and 16 are made
    // empty because the fur is then one row.
    SevenPosCard noGroup = spCard("konijn");
    SevenPosCard special = spCard("konijn");
    special.points = spGroup("7");
    // This card has no points group, so the hair kind alone must bring up the texts of group 7.
    // The next card covers the other route: no hair kind set, but an entry whose group is 7.
    SevenPosCard blankSpecial = spCard("konijn", true);
    blankSpecial.hair = "konijnbh";
    SevenPosCard blankGroup7 = spCard("konijn", true);
    blankGroup7.points = spGroup("7");
    SevenPosCard european = spCard("eekonijn");
    european.points = spGroup("3");
    // The group is set on purpose: a blank card has to ignore it. Text 3 is then "Fellhaar (20Pt)"
    // and not the group's "Pels (25Pt)".
    SevenPosCard europeanBlank = spCard("eekonijn", true);
    europeanBlank.points = spGroup("3");
    const Case cases[] = {
        {"rabbit of group 3", rabbit,
         {{1, "Gewicht (10Pt)"}, {2, "Type (20Pt)"}, {3, "Pels (25Pt)"}, {4, "(15Pt)"}, {5, "Kop (Pt)"},
          {7, "Lichaamsconditie en verzorging (5Pt)"}, {11, "Groep 3 volgens de standaard"}, {12, "Groep 3"},
          {13, "(25Pt) Pelslengte"}, {14, "Dichtheid"}, {16, "Conditie"}, {9, " "}}},
        {"rabbit without points group", noGroup,
         {{1, "Gewicht (15Pt)"}, {3, "Pels en pelsconditie (20Pt)"}, {11, ""},
          {12, " Groep 1 / 2 / 3 / 4 / 5 / 6 / 7"}, {13, "Pels en pelsconditie (20Pt)"}, {14, ""}, {16, ""}}},
        {"filled card of group 7 keeps its group's texts", special,
         {{3, "Pels (25Pt)"}, {4, "(15Pt)"}, {12, "Groep 7"}}},
        {"blank card for special hair", blankSpecial,
         {{1, "Gewicht (10Pt)"}, {4, "Pels: dichtheid en lengte (15Pt)"}, {9, "Konijnen"},
          {11, "Bijzondere haarstructuur"}, {12, " Groep 7"}, {13, "Pels (20Pt) Pelslengte"}}},
        {"blank card of an entry of group 7", blankGroup7,
         {{2, "Type, bouw en stelling (20Pt)"}, {4, "Pels: dichtheid en lengte (15Pt)"}, {12, " Groep 7"}}},
        {"European class: the group's first two positions swapped", european,
         {{1, "Type (20Pt)"}, {2, "Gewicht (10Pt)"}, {3, "Pels (25Pt)"}, {7, "Pflegezustand (5Pt)"}, {11, " "},
          {12, " "}}},
        {"European blank card: built-in texts", europeanBlank,
         {{1, "Typ, Körperform und Bau (20Pt)"_cp}, {2, "Gewicht (10Pt)"}, {3, "Fellhaar (20Pt)"}, {12, " "}}},
        {"serama", spCard("serama"), {{6, "Type (0-5-10-15-20-25-30pt)"}, {9, "Serama's"}, {11, "Gewicht"}}},
        {"free class, rabbits", spCard("VK1"), {{5, "Pels en pelsconditie"}, {7, " "}, {8, "Gezondheid en verzorging"}}},
        {"free class, ducks", spCard("VK3"), {{8, "Kleur, tekening"}, {9, "Gezondheid en verzorging"}}},
        {"free class without texts", spCard("VKLEEG"), {{1, " "}, {9, " "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FixedTexts t = spTexts(c.card);
        // Printing n names the position that differs, since one case checks several.
        for (const auto& [n, text] : c.texts) EXPECT_EQ(t[n], text) << n;
    }
}

// The rows from the heading to the points line of position 7, by points group and blank.
TEST(SevenPosRabbitCard, RowsFurPositionAndRemarkLinesByPointsGroup) {
    struct Case {
        const char* what;
        std::string groep;
        // An empty code means the card gets no points group at all, which differs from a group
        // with empty fields.
        std::string code;
        bool blank;
        const char* hair;
        int rows;
        bool fourFurRows;
        // Code 160 moves a remark line from position 4 to position 6: 2 + 3 instead of 3 + 2, so
        // the total stays at 27 rows. On a blank card the code has no effect, and special hair
        // there outweighs a group 3.
        int remarksOf4;
        int remarksOf6;
    } cases[] = {
        {"group 3", "3", "101", false, "konijnnh", 27, true, 3, 2},
        {"group 7", "7", "107", false, "konijnnh", 27, false, 3, 3},
        {"no group", "", "", false, "konijnnh", 26, false, 3, 2},
        {"code 160", "3", "160", false, "konijnnh", 27, true, 2, 3},
        {"blank, normal hair", "3", "160", true, "konijnnh", 27, true, 3, 2},
        {"blank, special hair", "3", "101", true, "konijnbh", 27, false, 3, 3},
    };
    const RtfPieces p;
    const std::string dotted = p.rtf_begin + RTFOPMAAK("24NNNN") + "." + p.rtf_tab + p.rtf_eind;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SevenPosCard k = spCard("konijn", c.blank);
        k.hair = c.hair;
        if (!c.code.empty()) k.points = spGroup(c.groep, c.code);
        const std::string s = spCardText(k);
        // The slice starts at the heading and stops before the first "05" format after it.
        // `between` gives an empty text when the heading is absent, so the row count would then be
        // 0 and the check fails.
        const std::string body = between(s, "Beoordeling", RTFOPMAAK("05"));
        EXPECT_EQ(occurrences(body, p.rtf_eind), c.rows);
        EXPECT_EQ(s.find("Pelslengte") != std::string::npos, c.fourFurRows);
        EXPECT_EQ(occurrences(between(s, "4. ", "5. "), dotted), c.remarksOf4);
        EXPECT_EQ(occurrences(between(s, "6. ", "7. "), dotted), c.remarksOf6);
        // This built-in text belongs to blank special-hair cards only. A filled card of group 7
        // also has a single fur row, but takes its wording from the group.
        EXPECT_EQ(s.find("Pels: structuur en conditie (20Pt)") != std::string::npos, c.blank && !c.fourFurRows);
    }
}

// The points field and the bars of the boxes stand at their places for two and three across,
// every stop ending at the card's right edge.
TEST(SevenPosCards, TabStopsByCardsAcross) {
    struct Case {
        const char* kind;
        bool twoAcross;
        // These are fragments of the tab definitions, in twips (1440 to the inch). In RTF \tb
        // draws a vertical bar and \tx sets a stop: the points field starts 142 twips, about 2.5
        // mm, past its bar at both widths (5525 to 5667, 3969 to 4111).
        std::vector<std::string> stops;
    } cases[] = {
        {"konijn", true, {"\\tldot\\tx5950\\tx7225", "\\tb1191\\tx1275\\tb5525\\tx5667\\tx7225", "\\tlul\\tx7225"}},
        {"konijn", false, {"\\tldot\\tx4108\\tx5100", "\\tb1191\\tx1275\\tb3969\\tx4111\\tx5100"}},
        {"eekonijn", true, {"\\tldot\\tx5950\\tx7225", "\\tx0\\tb5525\\tx5667\\tx7225"}},
        {"eekonijn", false, {"\\tldot\\tx4108\\tx5100", "\\tx0\\tb3969\\tx4111\\tx5100"}},
        {"serama", true, {"\\tldot\\tx6658\\tx7225", "\\tldot\\tx6233\\tx7225", "\\tb1191\\tx1275\\tb2267\\tx2408"}},
        {"serama", false, {"\\tldot\\tx4533\\tx5100", "\\tldot\\tx4108\\tx5100", "\\tb1191\\tb2267\\tlul\\tx5100"}},
        {"VK1", true, {"\\tb1191\\tx1275\\tb5525\\tx5667\\tx7225", "\\tldot\\tx7225"}},
        {"VKLEEG", false, {"\\sl270\\slmult1\\widctlpar\\tx0\\tldot\\tx5100", "\\tb1191\\tx1275\\tb3969\\tx4111\\tx5100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.twoAcross ? " two across" : " three across"));
        const std::string s = spCardText(spCard(c.kind, false, c.twoAcross));
        for (const std::string& stop : c.stops) EXPECT_THAT(s, HasSubstr(stop));
        // A card closes with exactly one column break. The next card relies on it to start in its
        // own column, and a second break would leave a column empty.
        EXPECT_TRUE(s.ends_with(RTFOPMAAK("04") + RtfPieces{}.rtf_kolom));
        EXPECT_EQ(occurrences(s, RtfPieces{}.rtf_kolom), 1);
    }
}

// The positions of the free-class cards and the remark lines after each; the model line by kind.
TEST(SevenPosFreeClass, PositionsAndRemarkLines) {
    const RtfPieces p;
    const std::string dotted = p.rtf_begin + RTFOPMAAK("24NNNN") + "." + p.rtf_tab + p.rtf_eind;
    struct Case {
        const char* kind;
        // One number per position, so the length of the list is also the number of positions:
        // eight, eight and nine. Positions and remark lines together make 28 in each case, for
        // example 8 + 20 for VK1 and 9 + 19 for VK3.
        std::vector<int> extra;
        const char* model;
    } cases[] = {
        {"VK1", {1, 0, 3, 4, 3, 3, 4, 2}, "Model Zandor / konijnen / schaal puntenwaardering: 0 - 10"},
        {"VK2", {2, 3, 3, 3, 2, 2, 4, 1}, "Model Zandor / hoenders en dwerghoenders / schaal puntenwaardering: 0 - 10"},
        {"VK3", {1, 4, 2, 3, 3, 2, 1, 2, 1}, "Model Zandor / eenden (gedomesticeerd) / schaal puntenwaardering: 0 - 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string s = spCardText(spCard(c.kind));
        const int positions = static_cast<int>(c.extra.size());
        // No number may follow the last position: a VK1 card must not contain "9. " anywhere.
        EXPECT_EQ(s.find(std::to_string(positions + 1) + ". "), std::string::npos);
        for (int n = 1; n <= positions; ++n) {
            // The last position has no successor, so its remark lines are counted up to the
            // judge's line.
            const std::string next = n < positions ? std::to_string(n + 1) + ". " : "Beoordeeld door:";
            EXPECT_EQ(occurrences(between(s, std::to_string(n) + ". ", next), dotted), c.extra[n - 1]) << n;
        }
        EXPECT_THAT(s, HasSubstr(c.model));
        EXPECT_THAT(s, HasSubstr("Spiegel der Fokkerij "));
        EXPECT_THAT(s, HasSubstr("J. de Vries"));
    }
    const std::string empty = spCardText(spCard("VKLEEG", true));
    // This kind has no animal name for the model line, which leaves two spaces before the slash.
    EXPECT_THAT(empty, HasSubstr("Model Zandor  / schaal puntenwaardering: 0 - 10"));
    EXPECT_EQ(occurrences(between(empty, "Overige punten:", "Gezondheid"), dotted), 17);
    EXPECT_THAT(empty, Not(HasSubstr("J. de Vries")));
    EXPECT_THAT(empty, HasSubstr(RTFOPMAAK("10NNNN") + p.rtf_tab + p.rtf_tab + p.rtf_tab));
}

// What a blank card leaves open, and the texts that are escaped on their way to the document.
TEST(SevenPosCards, FilledAndBlankCards) {
    const RtfPieces p;
    SevenPosCard filled = spCard("eekonijn", false, true);
    filled.entry.judge = "Jo\x89l Vri\x89s";  // "Joël Vriës"
    filled.entry.mark = "AB 12";
    filled.face.exhibitorCode = true;
    filled.face.showKind = "E";
    // The code is padded on the left as in the table, and is expected on the card without the
    // padding: "Code: 42".
    filled.entry.exhibitorCode = "   42";
    const std::string f = spCardText(filled);
    // The name is held in code page 850, where ë is 0x89; RTF gets it as \'eb, the Windows-1252
    // value.
    EXPECT_THAT(f, HasSubstr("Preisrichter: Jo\\'ebl Vri\\'ebs" + p.rtf_tab + p.rtf_tab));
    EXPECT_THAT(f, HasSubstr("Typ, K\\'f6rperform und Bau (20Pt)"));
    EXPECT_THAT(f, HasSubstr("Code: 42" + p.rtf_tab + "K\\'e4fig: " + p.rtf_normal + RTFOPMAAK("28JNNN") + "17"));
    EXPECT_THAT(f, HasSubstr("Kennzeichen: AB 12"));
    EXPECT_THAT(f, HasSubstr("Europaklasse"));

    // A copy of the filled card, so judge, mark and exhibitor code are still in the entry. The
    // checks below thus show that a blank card leaves them out, not that there was nothing to
    // print.
    SevenPosCard blank = filled;
    blank.face.blank = true;
    const std::string b = spCardText(blank);
    EXPECT_THAT(b, HasSubstr("Preisrichter" + p.rtf_tab + p.rtf_tab));
    EXPECT_THAT(b, HasSubstr(p.rtf_tab + "K\\'e4fig: " + std::string(20, '.') + p.rtf_eind));
    EXPECT_THAT(b, Not(HasSubstr("Code:")));
    // The part of the name before the ë is searched for, so the check holds whether or not the
    // letter is escaped.
    EXPECT_THAT(b, Not(HasSubstr("Vri")));
    EXPECT_THAT(b, Not(HasSubstr("AB 12")));

    // Seramas: the same body filled or blank; a blank card offers the choices of feathering,
    // class and sex.
    SevenPosCard serama = spCard("serama");
    SevenPosCard seramaBlank = spCard("serama", true);
    const auto bodyOf = [](const SevenPosCard& c) {
        const std::vector<std::string> pieces = sevenPosCardPieces(RtfPieces{}, c, spTexts(c));
        // Pieces 2 and 3 are compared as the body, so at least four pieces are needed. The earlier
        // ones are left out of the comparison.
        return pieces[2] + pieces[3];
    };
    EXPECT_EQ(bodyOf(serama), bodyOf(seramaBlank));
    EXPECT_THAT(spCardText(seramaBlank), HasSubstr("Glad-  /  Zijde-  /  Krulvederig"));
    EXPECT_THAT(bodyOf(serama), Not(HasSubstr("Vries")));

    // Rabbits: the judge in the award line of a filled card only; 14 dots for the cage three
    // across.
    const std::string rabbit = spCardText(spCard("konijn"));
    EXPECT_THAT(rabbit, HasSubstr("Bekr:................e" + p.rtf_tab + "J. de Vries" + p.rtf_tab));
    // Two tabs in a row are the judge's place left empty; the stops after it keep their position.
    EXPECT_THAT(spCardText(spCard("konijn", true)), HasSubstr("Bekr:................e" + p.rtf_tab + p.rtf_tab));
    EXPECT_THAT(spCardText(spCard("konijn", true)), HasSubstr("Kooi: " + std::string(14, '.') + p.rtf_eind));
}

// The head of a card with a logo leaves room for it beside its lines; without one it has no
// indent.
TEST(SevenPosCards, HeadBesideTheLogo) {
    SevenPosCard withLogo = spCard("konijn", true, true);
    withLogo.face.logo = "logokln.jpg";
    // The left indent and the tab stop carry the same value, so wrapped and tabbed text both clear
    // the logo: 1416 twips, about 2.5 cm, for two across and 1134, 2 cm, for three.
    EXPECT_THAT(spCardText(withLogo), HasSubstr("\\pard\\li1416\\sl0\\widctlpar\\tx0\\tx1416\\tqr\\tx7225"));
    withLogo.face.columns = "3";
    withLogo.face.rightTab = "5100";
    EXPECT_THAT(spCardText(withLogo), HasSubstr("\\pard\\li1134\\sl0\\widctlpar\\tx0\\tx1134\\tqr\\tx5100"));
    EXPECT_THAT(spCardText(spCard("konijn")), HasSubstr("\\pard\\sl0\\widctlpar\\tx0\\tqr\\tx5100"));
    // This searches the whole card, so it also excludes other RTF words that begin with \li, such
    // as \line.
    EXPECT_THAT(spCardText(spCard("konijn")), Not(HasSubstr("\\li")));
}

// An empty subclass gives these tests a suite name of their own while the tables come from
// SevenPosRuns.
struct SevenPosTables : SevenPosRuns {};

// The texts of a run's cards come from the points group of each entry's breed, through the
// breed; the mark only for the animal groups whose marks are printed.
TEST_F(SevenPosTables, TheCardsOfARunReadThePointsGroupOfTheBreed) {
    // The list holds group 01 but not 02. Both a rabbit of 01 and one of 02 get a mark below, so
    // only the list can make the difference.
    app().show.mm_MerkAfdrukkenOverig = "X01,";
    animal("1", "12", "01   2");  // group 3: four fur rows
    animal("2", "12", "01   3");  // group 7: one fur row
    (void)cat().goTo(animal("3", "12", "02   1"));
    ASSERT_TRUE(cat().lockRecord(cat().recNo()).ok());
    ASSERT_TRUE(cat().putText("MERK", "EE 7").ok());
    (void)cat().goTop();
    // The record at the top is the entry of cage 1, as the check for "NL 1" on its card requires.
    // Each record is locked before its mark is written.
    ASSERT_TRUE(cat().lockRecord(cat().recNo()).ok());
    ASSERT_TRUE(cat().putText("MERK", "NL 1").ok());
    ASSERT_TRUE(cat().commit().ok());
    // The locks are released only after the commit, and before the run starts reading the entries.
    DBUNLOCKALL(app());
    // Keys are queued before the run because it reads them itself when the question comes up.
    con().keys({kLater, Key::Enter});  // the reminder
    writeCardsInRunOrder(*started([](CardSettings& s) { s.animalGroups = "01,02"; }), kSevenPositionRules);
    const std::string doc = part(1);
    // The cage format is printed only on filled cards, so the judge's blank cards are passed over.
    // The search matches the start of a number: with a cage 10 ahead of cage 1, "1" would find the
    // wrong card.
    const std::string card1 = between(doc, "Kooi: " + p().rtf_normal + RTFOPMAAK("28JNNN") + "1", p().rtf_kolom);
    const std::string card2 = between(doc, "Kooi: " + p().rtf_normal + RTFOPMAAK("28JNNN") + "2", p().rtf_kolom);
    const std::string card3 = between(doc, "Kooi: " + p().rtf_normal + RTFOPMAAK("28JNNN") + "3", p().rtf_kolom);
    EXPECT_THAT(card1, HasSubstr("2. Type (20Pt)"));
    EXPECT_THAT(card1, HasSubstr("3. (25Pt) Pelslengte"));
    EXPECT_THAT(card1, HasSubstr("Groep 3 volgens de standaard"));
    EXPECT_THAT(card1, HasSubstr("Merk:" + p().rtf_tab + "NL 1"));
    // Group 107 gives its third position as "Rex-pels" with 20 points, and as group 7 it prints in
    // one row, without "Pelslengte".
    EXPECT_THAT(card2, HasSubstr("3. Rex-pels (20Pt)"));
    EXPECT_THAT(card2, Not(HasSubstr("Pelslengte")));
    EXPECT_THAT(card2, HasSubstr("Groep 7"));
    EXPECT_THAT(card3, Not(HasSubstr("EE 7")));
    EXPECT_THAT(doc, HasSubstr("J. de Vries"));
}

}  // namespace
}  // namespace zandor::cardstest
