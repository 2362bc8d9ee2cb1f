// The point cards of the groups of four, and every best-groups document as a word processor
// shows it.
#include "bestgroups_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct GroupCard : BestGroupsTest {
    void SetUp() override {
        BestGroupsTest::SetUp();
        app().show.mm_ViertalInKlasse = " 9";
        app().show.mm_cShowNaam = "Kleindierenshow";
        app().show.mm_cShowPlaats = "Ede";
        one().append(kRasArea, {{"RASCD", "02   7"}, {"RAS", "Vlaamse reus"}});
        one().append(kKleurArea, {{"KLEURCD", "02   3"}, {"KLEUR", "Konijngrijs"}});
    }
    // An animal of a group of four of group 02 (class 9) of exhibitor `inzcd`.
    void animal(const std::string& inzcd, const std::string& viertal, const std::string& merk,
                const std::string& punten) {
        ++cage_;
        add(std::to_string(cage_), {{"INZCD", inzcd}, {"RASCD", "02   7"}, {"KLEURCD", "02   3"}, {"KLASCD", "02 9"},
                                    {"VIERTAL", viertal}, {"MERK", merk}, {"PUNTEN", punten}});
    }
    std::string runCards() {
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
        TTGee4talkaart(app());
        return readDocument("T_Beoordelingskaart EE Puntenkaart viertallen.rtf");
    }
};

TEST_F(GroupCard, FourAnimalsACardAndTheirTotal) {
    for (const char* punten : {"95", "94.5", "96", "93", "92"}) animal("12", "1", "NL24-1A10", punten);
    animal("1", "1", "B12", "90");       // another exhibitor: a card of its own
    animal("1", " ", "NL1J01", "91");    // no group number: no card
    add("99", {{"KLASCD", "06 9"}, {"VIERTAL", "1"}, {"PUNTEN", "88"}});  // another animal group
    const std::string doc = runCards();
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr("\\landscape \\sectd \\cols3\\colsx567\\endnhere"));
    EXPECT_THAT(doc, HasSubstr("Gesamt Punkte: 378.5"));  // the first four
    EXPECT_THAT(doc, HasSubstr("Gesamt Punkte: 92.0"));   // the fifth on a card of its own
    EXPECT_THAT(doc, HasSubstr("Gesamt Punkte: 90.0"));
    EXPECT_THAT(doc, Not(HasSubstr("91")));
    EXPECT_THAT(doc, Not(HasSubstr("88")));
    EXPECT_THAT(doc, HasSubstr("1" + tab + "Alt 1,0" + tab + "NL24-1" + tab + "95"));
    EXPECT_THAT(doc, HasSubstr("K\\'e4fig"));
    EXPECT_THAT(doc, HasSubstr("95" + p().rtf_eind + p().rtf_begin + RTFOPMAAK("21NJNN") + tab + "Vries, J. de" +
                               p().rtf_eind));  // the judge under the animal
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_EQ(cat().filterText(), "");
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
}

// The card, a quartet list and an X-tal list open in a word processor as laid out.
TEST_F(GroupCard, DocumentsAsAWordProcessorShowsThem) {
    for (const char* punten : {"95", "94.5", "96"}) animal("12", "1", "NL24-1A10", punten);
    const std::string card = tekst + "T_Beoordelingskaart EE Puntenkaart viertallen.rtf";
    (void)runCards();
    for (int c = 1; c <= 4; ++c) scored("12", c, "95");
    const std::string list = tekst + "T_Catalogus Kwartet overzicht per ras.rtf";
    (void)runQuartetMenu('1', "", "Catalogus Kwartet overzicht per ras");
    con().keys({'1', Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgt(app());
    const std::string xtal = tekst + "T_Catalogus 4tal per diergroep.rtf";
    const auto docs = testsupport::readDocuments({card, list, xtal});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;
    ASSERT_FALSE(docs[0].pageSizes.empty());
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    EXPECT_THAT(docs[0].text, HasSubstr("Vri\u00ebs {Jan}, A\\B"));
    EXPECT_THAT(docs[0].text, HasSubstr("GESAMT PUNKTE: 285.5")  /* the style asks for capitals */);
    EXPECT_TRUE(docs[1].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(docs[1].text, HasSubstr("A\\B Vri\u00ebs {Jan} (jeugdlid) (12)"));
    EXPECT_THAT(docs[1].text, HasSubstr("380.0"));
    EXPECT_THAT(docs[2].text, HasSubstr("Overzicht beste 4tallen per diergroep"));
    EXPECT_THAT(docs[2].text, HasSubstr("380.0"));
}

}  // namespace
}  // namespace zandor::showtest
