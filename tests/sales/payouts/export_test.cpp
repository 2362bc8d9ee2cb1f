// The export of the sale details: one row of 35 columns per sales record, as a spreadsheet
// shows them.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::payouttest {
namespace {

TEST_F(PayoutTest, ExportHasARowPerSalesRecordWithItsSaleAndSeller) {
    sold(forty, "20261212");
    paid(forty, "20261213", "35.00");
    store(group, {{"KOOI2", "  21  "}});  // a cage stored with blanks around it
    store(single, {{"TEKOOPGEZ", "N"}});
    con().keysOnlyForWaits();
    con().keys({Key::Enter, testsupport::RecordingBackend::kWhenWaiting, Key::Enter});  // the name; where it went
    TThvex(app());
    const auto books = testsupport::readWorkbooks({tekst + "T_Verkoop Export.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& rows = books[0].cells;
    ASSERT_EQ(rows.size(), 8u);  // the titles and seven sales records
    ASSERT_EQ(rows[0].size(), 35u);
    EXPECT_EQ(rows[0][1], "inzender");
    EXPECT_EQ(rows[0][23], "KLNnummer");
    EXPECT_EQ(rows[0][31], "Vari\u00ebteit");
    // In exhibitor order: exhibitor 1 first, its numbers in the order of the sales table.
    const auto find = [&rows](const std::string& cage) -> const std::vector<std::string>& {
        for (const auto& r : rows)
            if (r[4] == cage) return r;
        static const std::vector<std::string> none(35);
        return none;
    };
    const auto& unsold = find("12");
    EXPECT_EQ(unsold[1], "Jansen, P.");
    EXPECT_EQ(unsold[2], "20.00");  // prices filled though not sold
    EXPECT_EQ(unsold[3], "18.00");
    EXPECT_EQ(unsold[7], "Nee");
    EXPECT_EQ(unsold[10], "Nee");
    EXPECT_EQ(unsold[12], "0.00");
    EXPECT_EQ(unsold[13], "NVT");
    EXPECT_EQ(unsold[16], "P. Jansen");
    EXPECT_EQ(unsold[29], "Grote hoenders");
    EXPECT_EQ(unsold[30], "Wyandotte");
    EXPECT_EQ(find("20")[5], "21");  // without its blanks
    const auto& paidOut = find("40");
    EXPECT_EQ(paidOut[0], "2");
    EXPECT_EQ(paidOut[10], "Ja");
    EXPECT_EQ(paidOut[12], "4.00");
    EXPECT_EQ(paidOut[13], "Ja");
    EXPECT_EQ(paidOut[15], "35.00");  // as registered
    EXPECT_EQ(paidOut[34], "NL-40");
    const auto& putUpAtShow = find("43");
    EXPECT_EQ(putUpAtShow[7], "Ja");
    EXPECT_EQ(putUpAtShow[9], "1.00");
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_TRUE(vrk().used());
}

}  // namespace
}  // namespace zandor::payouttest
