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
    EXPECT_NE(pages[3].find("Kode: 2 (2)"), std::string::npos);  // the summary: the German's second page
    EXPECT_EQ(occurrences(docs[0].text, "Totaal aantal te keuren dieren:"), 1);
    EXPECT_NE(pages[1].find("Totaal aantal te keuren dieren: 3"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("Gesamtanzahl zu beurteilen Tiere: 1"), std::string::npos);
    EXPECT_NE(pages[3].find("Aantal keurmeesters: 2"), std::string::npos) << pages[3];
    EXPECT_NE(pages[3].find("Aantal dieren: 4"), std::string::npos);
    const std::string text = rtf("Keuring Keurmeesters keurlijsten");
    EXPECT_EQ(testsupport::openGroups(text), 0);
    EXPECT_EQ(text.find("pgnnStarts"), std::string::npos);
}

}  // namespace
}  // namespace zandor::showtest
