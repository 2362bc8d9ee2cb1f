// The card runs in run order, stacked and blank: which cards, in which order, in which part.
#include <gmock/gmock.h>

#include "cardruns_fixture.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;

struct RunOrder : CardRuns {};

// A judge whose cards follow a full page starts on the next page without a page break,
// which would leave that page empty.
TEST_F(RunOrder, EachJudgeOnANewPageWithHeaderAndThreeBlankCards) {
    add("3", "13");
    add("1", "12");
    add("2", "12");
    add("4", "");  // no judge: a group of its own, headed by a card without a name
    writeCardsInRunOrder(*started(), kStandardRules);
    const std::string doc = part(1);
    EXPECT_EQ(cardsOf(doc), "H /K L L L 4 /K L L L 1 2 K L L L 3");
    EXPECT_THAT(doc, HasSubstr("VRIES, J. DE"));
    EXPECT_THAT(doc, HasSubstr("BAKKER, K."));
    EXPECT_TRUE(doc.ends_with(p().rtf_kolom + p().rtf_enddoc));
    EXPECT_FALSE(exists("T_Beoordelingskaart Kaart 002.rtf"));
}

// A pair of waterfowl (class 10 of group 11 or 12) gets two identical cards when the run asks
// it, also as the first entry of the run; the same class in another group gets one.
TEST_F(RunOrder, PairRuleGivesTwoIdenticalCards) {
    struct Case {
        const char* group;
        const char* twice;
        RunRules rules;
        const char* cards;
    } cases[] = {
        {"11", "J", kStandardRules, "H /K L L L 7 7 8"},
        {"12", "J", kStandardRules, "H /K L L L 7 7 8"},
        {"11", "N", kStandardRules, "H /K L L L 7 8"},
        {"01", "J", kStandardRules, "H /K L L L 7 8"},
        {"11", "J", kPigeonRules, "H /K L L L 7 8"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.twice);
        cat().clearFilter();
        (void)cat().goTop();
        while (!cat().eof()) {
            ASSERT_TRUE(cat().lockRecord(cat().recNo()).ok());
            ASSERT_TRUE(cat().deleteRecord().ok());
            (void)cat().skip();
        }
        DBUNLOCKALL(app());
        add("7", "12", c.group, {{"KLASCD", std::string(c.group) + "10"}});
        add("8", "12", c.group, {{"KLASCD", std::string(c.group) + "20"}});
        writeCardsInRunOrder(*started([&](CardSettings& s) {
            s.pairsTwice = c.twice == std::string("J");
            s.documentName = "Kaart" + std::to_string(++run);
        }), c.rules);
        const std::string doc = readDocument("T_Beoordelingskaart Kaart" + std::to_string(run) + " 001.rtf");
        EXPECT_EQ(cardsOf(doc), c.cards);
        const std::string cage7 = "Kooi: " + p().rtf_normal + RTFOPMAAK("28JNNN") + "7";
        const auto first = doc.find(cage7);
        const auto second = doc.find(cage7, first + 1);
        if (second != std::string::npos) {
            const auto cardEnd = doc.find(p().rtf_kolom, first);
            EXPECT_EQ(doc.substr(first, cardEnd - first), doc.substr(second, cardEnd - first));
        }
    }
}

// 25 pages a part, two across: 50 card places. The judge header card counts two, so part 001
// holds the instructions, the judge's four cards and 45 entries; the pigeon cards count from 0
// after the instructions and get one entry more.
TEST_F(RunOrder, PartsEndAtTheirCardPlaces) {
    for (int cage = 1; cage <= 60; ++cage) add(std::to_string(cage), "12");
    struct Case {
        RunRules rules;
        const char* name;
        int inFirstPart;
    } cases[] = {{kStandardRules, "Standaard", 45}, {kPigeonRules, "Duiven", 46}};
    for (const Case& c : cases) {
        (void)cat().goTop();
        writeCardsInRunOrder(*started([&c](CardSettings& s) { s.documentName = c.name; }), c.rules);
        const std::string stem = std::string("T_Beoordelingskaart ") + c.name;
        const std::string first = cardsOf(readDocument(stem + " 001.rtf"));
        const std::string second = cardsOf(readDocument(stem + " 002.rtf"));
        EXPECT_TRUE(first.starts_with("H /K L L L 1 2 ")) << first;
        EXPECT_TRUE(first.ends_with(" " + std::to_string(c.inFirstPart))) << first;
        EXPECT_TRUE(second.starts_with(std::to_string(c.inFirstPart + 1) + " ")) << second;
        EXPECT_TRUE(second.ends_with(" 60")) << second;
        EXPECT_FALSE(exists(stem + " 003.rtf"));
    }
}

TEST_F(RunOrder, StackedCardsOfOneJudgeWithFiveEntries) {
    for (int cage = 1; cage <= 5; ++cage) add(std::to_string(cage), "12");
    writeStackedCards(*started(), kStandardRules);
    // Six pages of two: the left pile H K L L L 1 on the right pile 2 3 4 5.
    EXPECT_EQ(cardsOf(part(1)), "H 2 K 3 L 4 L 5 L . 1 .");
    EXPECT_EQ(cat().filterText(), "");
}

TEST_F(RunOrder, StackedPairTakesTwoPlacesThreeAcross) {
    add("1", "12");
    add("2", "12", "11", {{"KLASCD", "1110"}});
    writeStackedCards(*started([](CardSettings& s) {
        s.pairsTwice = true;
        s.columns = "3";
    }), kStandardRules);
    // 8 places, 3 pages of three: H K L | L L 1 | 2 2 .
    EXPECT_EQ(cardsOf(part(1)), "H L 2 K L 2 L 1 .");
}

// The logo is stored in the page header of every part, once per card column of each section;
// its file name stands nowhere in the documents (a word processor needs no file of this machine
// to show it). A page with fewer cards than columns is a section of its own, with the logo above
// its cards only: part 1 holds the instruction card's page (one logo), full pages (two) and a
// last page of one card (one); part 2 full pages only.
TEST_F(RunOrder, TheLogoIsStoredInEveryPartAndItsFileNameNowhere) {
    for (int cage = 1; cage <= 55; ++cage) add(std::to_string(cage), "12");
    writeCardsInRunOrder(*started({}, "logokln.jpg"), kStandardRules);
    const std::string picture = testsupport::readFile(HUIDIGPAD(app()) + "logokln.jpg");
    char firstBytes[9];
    std::snprintf(firstBytes, sizeof firstBytes, "%02x%02x%02x%02x", static_cast<unsigned char>(picture[0]),
                  static_cast<unsigned char>(picture[1]), static_cast<unsigned char>(picture[2]),
                  static_cast<unsigned char>(picture[3]));
    for (const auto& [n, logos] : {std::pair{1, 4}, std::pair{2, 2}}) {
        const std::string doc = part(n);
        EXPECT_EQ(occurrences(doc, "\\jpegblip"), logos) << n;
        EXPECT_EQ(occurrences(doc, std::string("\n") + firstBytes), logos) << n;
        EXPECT_EQ(doc.find("logokln"), std::string::npos);
        EXPECT_EQ(doc.find("INCLUDEPICTURE"), std::string::npos);
    }
}

TEST_F(RunOrder, BlankCardsGoIntoTheFirstPart) {
    add("1", "12");
    menu.lLegeKaart = true;
    writeBlankCards(*started([](CardSettings& s) {
        s.blankCards = 100;
        s.pagesPerPart = 25;
    }));
    const std::string doc = part(1);
    EXPECT_EQ(occurrences(cardsOf(doc), "L"), 100);
    EXPECT_TRUE(cardsOf(doc).starts_with("H L"));
    EXPECT_FALSE(exists("T_Beoordelingskaart Kaart 002.rtf"));
}

}  // namespace
}  // namespace zandor::cardstest
