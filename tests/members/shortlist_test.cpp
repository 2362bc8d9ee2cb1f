// The short list in three newspaper columns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class ShortListTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        con().keysOnlyForWaits();
    }
};

TEST_F(ShortListTest, BlocksFlowThroughThreeColumnsWithALineForEachBreederNumber) {
    person("1", {{"BONDSNR1", "K123"}, {"BONDSNR2", "N456"}, {"JEUGD", "J"}, {"AFDRUK", " "}});
    person("2", {{"BONDSNR1", "K789"}, {"AFDRUK", "J"}});
    person("3", {{"AFDRUK", "N"}});  // the print selection leaves out "nee" only
    for (int i = 4; i <= 60; ++i) person(std::to_string(i), {{"AFDRUK", "J"}});
    con().keys({Key::Enter});
    con().type("S");
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("J");  // the breeder numbers
    con().keys({Key::Enter, Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPdb(app());
    done(kInzByName);
    const std::string path = tekst + "T_VP ledenlijst in kolommen.rtf";
    const std::string doc = testsupport::fileText(path);
    const std::string kln = AllTrim(FKNRNAAM(1)) + ": K123 ";
    const std::string nbs = AllTrim(FKNRNAAM(2)) + ": N456 ";
    ASSERT_NE(doc.find(kln), std::string::npos) << doc;
    EXPECT_LT(doc.find(kln), doc.find(nbs));
    EXPECT_LT(doc.find(nbs), doc.find("Jeugdlid"));
    EXPECT_LT(doc.find("Jeugdlid"), doc.find("Lidnr: 1"));  // by name: the number after the youth line
    EXPECT_NE(doc.find("Lid 2"), std::string::npos);
    EXPECT_EQ(doc.find("Lid 3\\"), std::string::npos);
    const auto docs = testsupport::readDocuments({path});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    // Three columns side by side: one line of the first page holds three blocks' texts.
    EXPECT_THAT(docs[0].pages[0], ::testing::ContainsRegex("Dorpsstraat 1 +Dorpsstraat 1 +Dorpsstraat 1"));
}

}  // namespace
}  // namespace zandor::memberstest
