// The pick-up cards: the card in three languages, the address for the window envelope, the
// animal-group lists, the print run as a word processor shows its document, and the number
// of the post document.
#include <gmock/gmock.h>

#include <filesystem>

#include "pickup_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor::pickuptest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct PickupCards : PickupShow {
    // Three exhibitors: a Dutch one with entries in two groups (one for sale), a German
    // principal exhibitor and an English one with two catalogue vouchers.
    void threeExhibitors() {
        exhibitor("1", "Jansen, P.", {{"LAND", "NL"}, {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"},
                                       {"PLAATS", "Ede"}, {"TELEFOON", "0318-123456"}, {"MOBIEL", "06-1234 {5}"}});
        exhibitor("2", "M\x81ller, H.", {{"LAND", "D"}, {"PRININZ", "J"}, {"PLAATS", "K\x94ln"}});
        exhibitor("3", "Smith, J.", {{"LAND", "GB"}, {"CATBON", "2"}});
        add("1", "101", "01", {{"KOOP", "J"}, {"PRYS", "12.50"}});
        add("1", "301", "03");
        add("2", "102", "01");
        add("3", "103", "01");
        add("3", "104", "10");  // group 10 is not asked
    }
};

TEST_F(PickupCards, EnvelopeOffsetsIndentTheAddress) {
    EXPECT_THAT(envelopeFormat(3.0, 0), HasSubstr("\\fi-1701\\li1701\\ri1"));
    EXPECT_THAT(envelopeFormat(3.0, 0), HasSubstr("\\tx1701"));
    EXPECT_THAT(envelopeFormat(0, 2.0), HasSubstr("\\li1\\ri1134"));
    EXPECT_EQ(envelopeFormat(0, 0), "\\pard\\sl0");
}

TEST_F(PickupCards, AnimalGroupListsAreWholeCodesBetweenCommas) {
    struct Case {
        const char* typed;
        const char* list;  // "" when refused
    } cases[] = {{"0103", ""}, {"1, 3", "01,03"}, {"01,03,05 ", "01,03,05"}, {",,", ""}, {"1", "01"}, {"19", ""},
                 {"1,x", ""}};
    for (const Case& c : cases) {
        const auto list = typedGroupList(c.typed);
        EXPECT_EQ(list ? list->text() : "", c.list) << c.typed;
    }
    exhibitor("1", "Jansen, P.");
    add("1", "1", "01");
    add("1", "2", "03");
    add("1", "3", "10");
    PickupChoice choice;
    choice.groups = *typedGroupList("1, 3");
    ASSERT_TRUE(selectPickupEntries(app(), choice));
    std::vector<std::string> cages;
    for (Status s = cat().goTop(); s.ok() && !cat().eof(); s = cat().skip()) cages.push_back(AllTrim(cat().text("KOOI")));
    EXPECT_EQ(cages, (std::vector<std::string>{"1", "2"}));
    cat().clearFilter();
}

TEST_F(PickupCards, TheGroupListTypedWithoutCommasIsRefusedInTheForm) {
    con().keys({Key::Enter});
    con().type("0103");
    con().keys({Key::Enter, Key::Esc});
    EXPECT_FALSE(askPickupSettings(app(), PickupRunKind::print, messages).has_value());
    EXPECT_TRUE(con().showed("diergroepen gescheiden door komma's, zoals 01,03"));
}

TEST_F(PickupCards, PostDocumentTakesTheFirstNumberFreeForTheShow) {
    for (const std::string& name : {"T_" + postDocumentTitle(1), "T_" + postDocumentTitle(3), "Z_" + postDocumentTitle(2)}) {
        std::ofstream(tekst + name + ".rtf") << "x";
    }
    EXPECT_EQ(firstFreePostDocument(app()), 2);
}

TEST_F(PickupCards, EachCardInTheExhibitorsLanguageOnAPageOfItsOwn) {
    threeExhibitors();
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("J");  // catalogue vouchers
    con().keys({Key::Enter, Key::Enter});
    con().type("J");  // principal exhibitor
    con().keys({Key::PgDn});
    con().type("J");  // the data are right
    con().keys({Key::Enter, Key::Enter});  // the document's name; where it went
    TTdaa(app(), messages);
    const std::string path = tekst + "T_Keuring Afhaalkaarten.rtf";
    const std::string rtf = contentOf(path);
    ASSERT_FALSE(rtf.empty());
    EXPECT_THAT(rtf, HasSubstr("06-1234 \\{5\\}"));  // every data text escaped

    const auto docs = testsupport::readDocuments({path});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& pages = docs[0].pages;
    ASSERT_EQ(pages.size(), 3u) << docs[0].text;
    EXPECT_THAT(pages[0], HasSubstr("Afhaalkaart Kleindierenshow Ede 2027 (Code 1)"));
    EXPECT_THAT(pages[0], HasSubstr("P. Jansen"));
    EXPECT_THAT(pages[0], HasSubstr("Catalogus:"));
    EXPECT_THAT(pages[0], HasSubstr("Principiële inzender:"));
    EXPECT_THAT(pages[0], HasSubstr("(Te koop € 12.50)"));
    EXPECT_THAT(pages[0], HasSubstr("De vermelde verkoopprijzen zijn inclusief provisie!"));
    EXPECT_THAT(pages[0], HasSubstr("0318-123456 / 06-1234 {5}"));
    EXPECT_THAT(pages[0], HasSubstr("Inkooien op: vrijdag 19.00 uur"));
    EXPECT_THAT(pages[1], HasSubstr("Abholschein Kleindierenshow Ede 2027 (Kode 2)"));
    EXPECT_THAT(pages[1], HasSubstr("H. Müller"));
    EXPECT_THAT(pages[1], HasSubstr("Köln (D)"));
    EXPECT_THAT(pages[1], HasSubstr("Nicht auf Sonntag"));
    EXPECT_THAT(pages[1], HasSubstr("Breed 01"));
    EXPECT_THAT(pages[2], HasSubstr("Pick-up card Kleindierenshow Ede 2027 (Code 3)"));
    EXPECT_THAT(pages[2], HasSubstr("Catalog:"));
    EXPECT_THAT(pages[2], HasSubstr("2*"));
    EXPECT_THAT(pages[2], Not(HasSubstr("104")));  // group 10 was not asked
    for (const auto& size : docs[0].pageSizes) EXPECT_TRUE(size.is(testsupport::PageSize::A4Portrait()));
}

// The form as offered, caging-in day not filled in: PgDn ends it, the key after it answers the
// question, and the cards leave the bare "Inkooien op:" out. A Dutch address carries no
// country code in a Dutch show; a German one does.
TEST_F(PickupCards, PgDnEndsTheFormAsOfferedAndTheBareCagingInLineIsLeftOut) {
    messages = PickupMessages{};
    exhibitor("1", "Jansen, P.", {{"LAND", "NL"}, {"POSTCD", "6711 AA"}, {"PLAATS", "Ede"}});
    exhibitor("2", "M\x81ller, H.", {{"LAND", "D"}, {"PLAATS", "K\x94ln"}});
    add("1", "101", "01");
    add("2", "102", "01");
    con().keys({Key::PgDn});
    con().type("J");                       // the data are right
    con().keys({Key::Enter, Key::Enter});  // the document's name; where it went
    TTdaa(app(), messages);
    const std::string path = tekst + "T_Keuring Afhaalkaarten.rtf";
    ASSERT_TRUE(std::filesystem::exists(path)) << con().shown().back();
    const auto docs = testsupport::readDocuments({path});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Inkooien op")));
    EXPECT_THAT(docs[0].text, HasSubstr("Dit formulier meenemen"));
    EXPECT_THAT(docs[0].pages[0], HasSubstr("6711 AA Ede"));
    EXPECT_THAT(docs[0].pages[0], Not(HasSubstr("(NL)")));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("Köln (D)"));
    EXPECT_EQ(messages.cTekstTTda2, "Inkooien op:");
}

}  // namespace
}  // namespace zandor::pickuptest
