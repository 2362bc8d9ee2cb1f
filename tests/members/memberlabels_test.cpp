// The address labels of the persons on ready-cut A4 sheets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class MemberLabelsTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        con().keysOnlyForWaits();
    }
    std::string labels() { return tekst + "T_VP Etiketten leden - inzenders.rtf"; }
    // The form: the code line, the number across and the margin typed, the rest as proposed.
    void form(const char* withCode, const char* across, std::initializer_list<const char*> margins,
              const char* withoutEmailOnly = "N") {
        con().keys({Key::Enter, Key::Enter});
        for (const char* typed : {withCode, across}) {
            con().type(typed);
            con().keys({Key::Enter});
        }
        for (const char* margin : margins) {  // the last one is taken
            con().type(margin);
            con().keys({Key::Enter});
        }
        con().type(withoutEmailOnly);
        con().keys({Key::Enter, Key::PgDn});
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name; where the document went
    }
    // The cells of the table, not the widths of its rows ("\\cellx").
    static int cells(const std::string& doc) { return count(doc, "\\cell") - count(doc, "\\cellx"); }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(MemberLabelsTest, SevenLabelsThreeAcrossFillTwoRowsAndOneWithTwoEmptyCells) {
    for (int i = 1; i <= 7; ++i) person(std::to_string(i), {});
    person("8", {{"EMAIL", "acht@x.nl"}});
    form("J", "3", {"2"}, "J");
    VPdw(app());
    done(kInzByCode);
    const std::string doc = testsupport::fileText(labels());
    EXPECT_NE(doc.find("\\margt113\\"), std::string::npos) << doc;
    EXPECT_EQ(count(doc, "\\trowd"), 3);
    EXPECT_EQ(cells(doc), 9);  // seven labels, two empty
    EXPECT_NE(doc.find("Code: 7}\\line "), std::string::npos);
    EXPECT_EQ(doc.find("Code: 8}"), std::string::npos);  // he has an e-mail address
    EXPECT_TRUE(doc.ends_with("\\cell  \\cell \\cell\\row \\pard\\plain\\fs2\\sl-20 " + app().rtf.rtf_enddoc)) << doc.substr(doc.size() - 80);
}

TEST_F(MemberLabelsTest, TheMarginTakesTwoToTwentyMillimetres) {
    person("1", {});
    form("N", "2", {"1", "21", "20"});
    VPdw(app());
    EXPECT_TRUE(con().showed("Toegestaan: 2 - 20"));
    const std::string doc = testsupport::fileText(labels());
    EXPECT_NE(doc.find("\\margt1133\\"), std::string::npos);
    EXPECT_EQ(doc.find("Code:"), std::string::npos);
    EXPECT_EQ(cells(doc), 2);  // one label, one empty beside it
}

TEST_F(MemberLabelsTest, SevenRowsFillAPageAndTheAddressIsWrittenAsOnAnEnvelope) {
    for (int i = 1; i <= 22; ++i) person(std::to_string(i), {{"POSTCD", "6711 AB"}});
    set("9", {{"LAND", "Bel"}, {"PLAATS", "Gent"}});
    form("N", "3", {"4"});  // in name order "Lid 9" comes last
    VPdw(app());
    const auto docs = testsupport::readDocuments({labels()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;
    EXPECT_EQ(count(docs[0].pages[0], "6711 AB EDE"), 21);
    EXPECT_THAT(docs[0].pages[1], ::testing::HasSubstr("6711 AB GENT (Bel)"));
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait())) << docs[0].pageSizes[0];
}

}  // namespace
}  // namespace zandor::memberstest
