// The export of the persons' data to a workbook: the 47 columns, their titles and the order of
// the rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class MemberExportTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        app().show.mm_cShowJaar = "2026";
        con().keysOnlyForWaits();
    }
    // The form with the order and selection typed, all clubs; confirmed.
    void form(const char* order, const char* letter) {
        for (const char* typed : {order, letter}) {
            con().type(typed);
            con().keys({Key::Enter});
        }
        con().keys({Key::Enter});  // all clubs: the form ends
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name; where it went
    }
    std::string workbook() { return file("VP Export leden - inzenders", ".xlsx"); }
};

TEST_F(MemberExportTest, TheMandateKindIsWrittenInWords) {
    const struct {
        const char* incmacht;
        int collections;
        const char* text;
    } cases[] = {
        {"N", 0, "N.v.t."},   {"E", 3, "Eenmalig"}, {"D", 0, "Doorlopend 0 keer uitgevoerd"},
        {"D", 1, "Doorlopend 1 keer uitgevoerd"}, {"D", 2, "Doorlopend"}, {"D", 7, "Doorlopend"},
        {"X", 0, ""},         {" ", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(mandateTypeText(c.incmacht, c.collections), c.text) << c.incmacht;
}

TEST_F(MemberExportTest, EachPersonTakenIsOneRowOfFortySevenColumnsUnderDutchTitles) {
    st->append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindier Ede"}});
    person("1", {{"NAAM", "Vries, J. de"}, {"CONTRIB1", Money::cents(1250)}, {"CONTRIB2", Money::cents(500)}, {"JEUGD", "J"},
                 {"AVG_TT", "N"}, {"SPC1", "  12"}, {"INCMACHT", "D"}, {"INCAANTAL", 0.0}, {"SELECTVP", "J"},
                 {"JAAR0", "J"}, {"JAAR3", "N"}, {"POSTCD", "0000 AA"}});
    person("2", {{"NAAM", "Aa, B."}, {"JEUGD", "N"}, {"INCMACHT", "N"}, {"POSTCD", "1111 AA"}});
    person("3", {{"NAAM", "Mm, C."}, {"INCMACHT", "E"}, {"POSTCD", "5555 MM"}});
    form("N", "A");
    VPdx(app());
    done(kInzByCode);
    // One file, the workbook the name box offers: no export table of the members beside it.
    EXPECT_TRUE(con().showed("VP Export leden - inzenders.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(file("VP Export leden - inzenders", ".dbf")));
    form("P", "A");
    const std::string first = tekst + "first.xlsx";
    std::filesystem::rename(workbook(), first);
    VPdx(app());
    const auto books = testsupport::readWorkbooks({first, workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 4u);
    const auto& titles = cells[0];
    ASSERT_EQ(titles.size(), 47u);
    EXPECT_EQ(titles[0], "Code");
    EXPECT_EQ(titles[19], "Principiële inzender");
    const std::vector<std::string> years(titles.begin() + 23, titles.begin() + 29);
    EXPECT_EQ(years, (std::vector<std::string>{"Inzender in 2026", "Inzender in 2025", "Inzender in 2024",
                                               "Inzender in 2023", "Inzender in 2022", "Inzender in 2021"}));
    EXPECT_EQ(titles[46], "Incmachtiging type");
    // Name order: Aa, Mm, Vries.
    EXPECT_EQ(cells[1][2], "Aa, B.");
    EXPECT_EQ(cells[2][2], "Mm, C.");
    const auto& vries = cells[3];
    EXPECT_EQ(vries[0], "1");
    EXPECT_EQ(vries[1], "Vries");
    EXPECT_EQ(vries[2], "Vries, J. de");
    EXPECT_EQ(vries[3], "J. de Vries");
    EXPECT_EQ(vries[13], "Ja");
    EXPECT_EQ(vries[14], "Nee");
    EXPECT_EQ(vries[17], "J");  // flags as stored
    EXPECT_EQ(vries[23], "J");
    EXPECT_EQ(vries[26], "N");
    EXPECT_EQ(vries[30], "  12");
    EXPECT_EQ(vries[31], "Kleindier Ede");
    EXPECT_EQ(vries[32], "");
    EXPECT_EQ(vries[33], "");
    EXPECT_THAT(vries[38], ::testing::StartsWith("17"));
    EXPECT_THAT(vries[38], ::testing::EndsWith("50"));
    EXPECT_EQ(vries[46], "Doorlopend 0 keer uitgevoerd");
    EXPECT_EQ(cells[1][46], "N.v.t.");
    EXPECT_EQ(cells[1][13], "Nee");
    EXPECT_EQ(cells[2][46], "Eenmalig");
    // Postcode order.
    ASSERT_TRUE(books[1].opened) << books[1].problem;
    ASSERT_EQ(books[1].cells.size(), 4u);
    EXPECT_EQ(books[1].cells[1][0] + books[1].cells[2][0] + books[1].cells[3][0], "123");
    // Printed as it is: the 47 columns across a few A4 landscape pages, each with the titles
    // and the code.
    const auto printed = testsupport::readDocuments({first});
    ASSERT_TRUE(printed[0].opened) << printed[0].problem;
    EXPECT_LE(printed[0].pages.size(), 6u);
    for (std::size_t page = 0; page < printed[0].pages.size(); ++page) {
        EXPECT_TRUE(printed[0].pageSizes[page].is(testsupport::PageSize::A4Landscape())) << page;
        EXPECT_THAT(printed[0].pages[page], ::testing::HasSubstr("Code")) << page;
    }
}

}  // namespace
}  // namespace zandor::memberstest
