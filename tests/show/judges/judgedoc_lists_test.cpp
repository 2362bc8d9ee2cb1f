// The judging lists: a section per judge and animal group with its pages numbered from 1, the
// judge's pages in his language, his total once after his last section, and the summary.
#include "judgedoc_fixture.hpp"

namespace zandor::showtest {
namespace {

using testsupport::occurrences;

struct JudgingLists : JudgeDocsTest {
    // The selection screen with its defaults (and `typed` before PgDn), confirmed, the
    // document's name accepted.
    void run(const std::string& kind = "GEWOON") {
        con().keys({Key::PgDn, 'J', Key::Enter, kWhenWaiting, Key::Enter});
        TTeda(app(), kind);
    }
    std::string lists() { return document("Keuring Keurmeesters keurlijsten"); }
    WorkArea& inz() { return app().db.area(kInzArea); }
};

TEST_F(JudgingLists, SectionPerJudgeAndGroupNumberedFromOneTotalOnceAndSummary) {
    judged("1", 101);
    judged("1", 102, "01   1", "01   2");
    judged("1", 301, "03   1", "03   1");
    judged("2", 103);
    run();
    const auto docs = testsupport::readDocuments({lists()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    std::vector<std::string> pages;
    for (const std::string& page : docs[0].pages) pages.push_back(words(page));
    ASSERT_EQ(pages.size(), 4u) << docs[0].text;  // three sections, the summary on a page of its own
    EXPECT_NE(pages[0].find("J. de Vries (1)"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Grote hoenders"), std::string::npos);
    EXPECT_NE(pages[1].find("Dwerghoenders"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("Sparte:"), std::string::npos) << pages[2];   // the German judge
    EXPECT_NE(pages[2].find("H. M\u00fcller (2)"), std::string::npos);
    EXPECT_NE(pages[2].find("K\u00e4fig"), std::string::npos);
    EXPECT_NE(pages[0].find("Code:1 (1)"), std::string::npos);
    EXPECT_NE(pages[1].find("Code:1 (1)"), std::string::npos);  // numbered from 1 again
    EXPECT_NE(pages[2].find("Kode: 2 (1)"), std::string::npos);
    // the summary on a page of its own, without the last judge's header
    for (const char* header : {"Kode:", "Sparte:", "Name:"}) EXPECT_EQ(pages[3].find(header), std::string::npos) << header;
    EXPECT_EQ(occurrences(docs[0].text, "Totaal aantal te keuren dieren:"), 1);
    EXPECT_NE(pages[1].find("Totaal aantal te keuren dieren: 3"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("Gesamtanzahl zu beurteilen Tiere: 1"), std::string::npos);
    EXPECT_NE(pages[3].find("Aantal keurmeesters: 2"), std::string::npos) << pages[3];
    EXPECT_NE(pages[3].find("Aantal dieren: 4"), std::string::npos);
    const std::string text = rtf("Keuring Keurmeesters keurlijsten");
    EXPECT_EQ(testsupport::openGroups(text), 0);
    EXPECT_EQ(text.find("pgnnStarts"), std::string::npos);
}

TEST_F(JudgingLists, BrokenOffRunLeavesADocumentThatOpens) {
    for (int cage = 101; cage <= 110; ++cage) judged("1", cage);
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', kWhenWaiting, Key::Enter});
    TTeda(app(), "GEWOON");
    EXPECT_TRUE(con().showed("aanmaken keurlijsten"));
    EXPECT_TRUE(con().showedReading("bevat de keurlijsten tot het moment van afbreken."));
    const std::string text = rtf("Keuring Keurmeesters keurlijsten");
    EXPECT_EQ(testsupport::openGroups(text), 0);
    EXPECT_EQ(text.find("Aantal dieren"), std::string::npos);  // no summary: the run was stopped
    EXPECT_TRUE(cat().filter().text.empty());  // the run ended through the close routine
}

TEST_F(JudgingLists, JointShowMarksTheMembersClubsAndExplainsTheLetters) {
    one().append(kSpcArea, {{"SPECCD", "  77"}, {"NAAM", "Pluimvee Ede"}});
    one().append(kSpcArea, {{"SPECCD", "  78"}, {"NAAM", "Kleindier Putten"}});
    ASSERT_TRUE(inz().goTop().ok());
    ASSERT_TRUE(inz().lockRecord(inz().recNo()).ok());
    ASSERT_TRUE(inz().putText("SPC3", "  77").ok());
    ASSERT_TRUE(inz().unlock().ok());
    exhibitor("2", "Pieters, A.", {{"JEUGD", "J"}});
    judged("1", 101);
    entry("2", "01   1", "  102 ", {{"KEURMCD", "   1"}, {"KLEURCD", "01   1"}, {"KLASCD", "  10"}});
    con().keys({Key::PgDn});
    for (const char* typed : {"77", "A", "78", "B"}) {
        one().type(typed);
        con().keys({Key::Enter});
    }
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter, kWhenWaiting, Key::Enter});
    TTedf(app());
    EXPECT_TRUE(con().showed("Svp in de gaten houden dat de codering voor VerTT"));
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters keurlijsten GezVerTT")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string text = words(docs[0].text);
    EXPECT_NE(text.find("Pred | punten VerTT"), std::string::npos) << text;
    EXPECT_NE(text.find("101 |______|______|A 101 |______|______|"), std::string::npos) << text;
    EXPECT_NE(text.find("J102 |______|______| J102 |______|______|"), std::string::npos);  // a youth exhibitor
    EXPECT_NE(text.find("Verklaring letters VerTT (achter de (1e) predikaat/puntenkolom): A = Pluimvee Ede B = "
                        "Kleindier Putten"),
              std::string::npos);
}

// A letter used twice is told after PgDn and the letter of the first slot is read again (not
// its club code); Enter at the confirmation (its default Nee) reads the clubs' screen again,
// not the first screen, every value kept.
TEST_F(JudgingLists, JointShowRefusesALetterUsedTwiceAndReadsTheClubsAgain) {
    one().append(kSpcArea, {{"SPECCD", "  77"}, {"NAAM", "Pluimvee Ede"}});
    one().append(kSpcArea, {{"SPECCD", "  78"}, {"NAAM", "Kleindier Putten"}});
    ASSERT_TRUE(inz().goTop().ok());
    ASSERT_TRUE(inz().lockRecord(inz().recNo()).ok());
    ASSERT_TRUE(inz().putText("SPC1", "  77").ok());
    ASSERT_TRUE(inz().putText("SPC2", "  78").ok());
    ASSERT_TRUE(inz().unlock().ok());
    judged("1", 101);
    con().keys({Key::PgDn});
    for (const char* typed : {"77", "A", "77"}) {  // the same club twice is refused at once
        one().type(typed);
        con().keys({Key::Enter});
    }
    one().type("78");
    con().keys({Key::Enter, 'A', Key::PgDn, Key::Enter});  // "Er zijn letters 2* gebruikt!"
    con().keys({'B', Key::PgDn, Key::Enter});              // slot 1's letter; Nee at the question
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter, kWhenWaiting, Key::Enter});
    TTedf(app());
    EXPECT_TRUE(con().showed("Deze vereniging is al gebruikt!"));
    EXPECT_TRUE(con().showedTogether("Er zijn letters 2* gebruikt!", "Attentie"));
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters keurlijsten GezVerTT")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string text = words(docs[0].text);
    EXPECT_NE(text.find("101 |______|______|BA"), std::string::npos) << text;
    EXPECT_NE(text.find("B = Pluimvee Ede A = Kleindier Putten"), std::string::npos) << text;
}

// The clubs' screen read again, after the box of a letter used twice and after Nee at the
// question, shows the names of the clubs typed.
TEST_F(JudgingLists, JointShowKeepsTheClubNamesWhenItsScreenIsReadAgain) {
    one().append(kSpcArea, {{"SPECCD", "  77"}, {"NAAM", "Pluimvee Ede"}});
    one().append(kSpcArea, {{"SPECCD", "  78"}, {"NAAM", "Kleindier Putten"}});
    judged("1", 101);
    struct Case {
        const char* name;
        std::vector<int> keys;  // after the clubs and their letters
    };
    const Case cases[] = {
        {"after the box", {Key::PgDn, Key::Enter}},
        {"after Nee", {Key::PgDn, Key::Enter, 'B', Key::PgDn, Key::Enter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        con().keys({Key::PgDn});
        for (const char* typed : {"77", "A", "78"}) {
            one().type(typed);
            con().keys({Key::Enter});
        }
        one().type("A");
        for (int key : c.keys) con().keys({key});
        EXPECT_THROW(TTedf(app()), ScriptExhausted);
        EXPECT_NE(con().row(4).find("Pluimvee Ede"), std::string::npos) << con().snapshot();
        EXPECT_NE(con().row(5).find("Kleindier Putten"), std::string::npos) << con().snapshot();
    }
}

TEST_F(JudgingLists, ProvincialShowMarksItsAnimalsAndMarksFollowTheChoice) {
    app().show.mm_MerkAfdrukkenOverig = "X01,";
    ASSERT_TRUE(inz().goTop().ok());
    ASSERT_TRUE(inz().lockRecord(inz().recNo()).ok());
    ASSERT_TRUE(inz().putText("BONDSNR1", "G-1234").ok());
    ASSERT_TRUE(inz().unlock().ok());
    entry("1", "01   1", "  101 ", {{"KEURMCD", "   1"}, {"KLEURCD", "01   1"}, {"KLASCD", "  10"}, {"MERK", "k12-3456"}});
    entry("1", "03   1", "  301 ", {{"KEURMCD", "   1"}, {"KLEURCD", "03   1"}, {"KLASCD", "  10"}, {"MERK", "x9-1"}});
    // Groups 01,03; all judges; one part; the mark from its "-"; province G for group 01 only.
    con().keys({Key::Enter, Key::Enter, 'N', Key::Enter, 'N', Key::Enter, 'G', Key::Enter});
    one().type("01");
    con().keys({Key::Enter, 'J', Key::Enter, kWhenWaiting, Key::Enter});
    TTeda(app(), "PT");
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters keurlijsten Prov.TT")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string text = words(docs[0].text);
    EXPECT_NE(text.find("OH 3456 101 |______|______| PT"), std::string::npos) << text;
    EXPECT_NE(text.find("OH 301 |______|______|"), std::string::npos);  // no mark in group 03, not provincial
    EXPECT_EQ(text.find("301 |______|______| PT"), std::string::npos);
    EXPECT_NE(text.find("PT achter de invulkolom betekent"), std::string::npos);
}

}  // namespace
}  // namespace zandor::showtest
