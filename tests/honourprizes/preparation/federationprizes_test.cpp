// The calculation of the federation prizes as the user runs it: the entries counted per judge
// and animal group, the prizes spread, the export table and the check lines of the summary.
#include <filesystem>
#include <sstream>

#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/honourprizes_fixture.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/text/xbase.hpp"
#include "support/libreoffice.hpp"
#include "support/screen_picture.hpp"
#include "support/textfolder.hpp"

namespace zandor::prizetest {
namespace {

TEST_F(PrizeTest, FederationPrizesPerJudgeAndGroup) {
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    for (int g = 1; g <= 18; ++g) app().show.aDiergroepBond[static_cast<std::size_t>(g - 1)] = g == 5 ? "2" : "1";
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Aarts"}});
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   2"}, {"NAAM", "Bakker"}});
    int entries = 0;
    const auto entry = [&](const std::string& judge, const std::string& rascd, int times) {
        for (int i = 0; i < times; ++i, ++entries)
            testsupport::appendRecord(app(), kCatArea,
                                      {{"KOOI", PADLEFT(std::to_string(entries + 1), 5) + " "}, {"KEURMCD", judge}, {"RASCD", rascd}});
    };
    entry("   1", "010001", 5);
    entry("   1", "020001", 6);
    entry("   1", "030001", 2);
    entry("   2", "050001", 5);
    entry("   2", "", 1);     // no breed: not counted, the judge still has his line
    entry("    ", "010001", 1);  // no judge: not counted

    one().keys({Key::Enter});                          // "Tekst gelezen?"
    one().keys({Key::Enter});                          // the KLN groups as proposed
    one().enter("4");                                  // one KLN prize per 4 entries ...
    one().enter("3");                                  // ... and one more from a remainder of 3
    one().keys({Key::Enter});                          // the NBS group 05
    one().con.type("3");                               // one NBS prize per 3: it brings the threshold 2
    one().keys({Key::PgDn, 'J'});
    one().keys({Key::Enter, Key::Enter});              // the export table's name, the summary's: asked first
    for (int i = 0; i < entries; ++i) one().keys({'x'});  // the break-off test reads a key per entry
    one().keys({'x', 'x', Key::Enter});                // a key per judge, where the summary went
    one().keys({Key::Enter});                          // where the workbook went
    EPbC(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    // The threshold the divisor brought shows when he confirms, and is the one the prizes follow
    // (judge 2's 5 NBS entries: one per 3, one more for the 2 left).
    const std::string asked = testsupport::firstScreenWith(one().con.shown(), "Zijn deze gegevens juist?");
    EXPECT_EQ(testsupport::cellsOf(asked, 15, 63, 2), "2") << asked;

    // The workbook, its columns under their field names; no export table beside it.
    EXPECT_FALSE(std::filesystem::exists(tekst + "T_EP Lijst uitzoeken bondsprijzen.dbf"));
    const DocResult<Sheet> read = readWorkbook(tekst + "T_EP Lijst uitzoeken bondsprijzen.xlsx");
    ASSERT_TRUE(read) << read.status().message();
    const Sheet& sheet = read.value();
    ASSERT_EQ(sheet.lastRow(), 3);
    const auto cell = [&sheet](int row, const std::string& column) -> CellValue {
        for (int c = 1; c <= sheet.lastColumn(); ++c) {
            const CellValue& title = sheet.cell(1, c);
            if (std::holds_alternative<std::string>(title) && Upper(std::get<std::string>(title)) == column)
                return sheet.cell(row, c);
        }
        ADD_FAILURE() << "no column " << column;
        return {};
    };
    const auto number = [&cell](int row, const std::string& column) {
        const CellValue v = cell(row, column);
        return std::holds_alternative<double>(v) ? std::get<double>(v) : -1.0;
    };
    const auto textIn = [&cell](int row, const std::string& column) {
        const CellValue v = cell(row, column);
        return std::holds_alternative<std::string>(v) ? AllTrim(std::get<std::string>(v)) : std::string("<no text>");
    };
    EXPECT_EQ(textIn(2, "NAAM"), "Aarts");
    EXPECT_EQ(number(2, "KLNAANTAL"), 13);
    // 5, 6 and 2 entries: 1 and 1 prize, and group 02 raised to reach 3 for the judge's 13.
    EXPECT_EQ(number(2, "EP01"), 1);
    EXPECT_EQ(number(2, "EP02"), 2);
    EXPECT_EQ(number(2, "EP03"), 0);
    EXPECT_EQ(number(2, "KLNEP"), 3);
    EXPECT_EQ(textIn(3, "KEURMCD"), "2");
    EXPECT_EQ(number(3, "NBSAANTAL"), 5);
    EXPECT_EQ(number(3, "GROEP05"), 5);
    EXPECT_EQ(number(3, "EP05"), 2);
    EXPECT_EQ(number(3, "NBSEP"), 2);
    EXPECT_TRUE(std::filesystem::exists(tekst + "T_EP Lijst uitzoeken bondsprijzen.xlsx"));

    // The summary as its reader sees it: landscape, a line per judge, the totals and the checks.
    const auto docs = testsupport::readDocuments({tekst + "T_EP Lijst uitzoeken bondsprijzen (samenvatting).rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    std::string text;  // the words of the document, one blank between them
    std::istringstream words(docs[0].text);
    for (std::string word; words >> word;) text += word + " ";
    EXPECT_NE(text.find("Berekening bondsprijzen"), std::string::npos);
    EXPECT_NE(text.find("1 Aarts 13 3 0 0 1 2 0 0 0"), std::string::npos) << text;
    EXPECT_NE(text.find("2 Bakker 0 0 5 2 0 0 0 0 2 0"), std::string::npos) << text;
    EXPECT_NE(text.find("KLN: 13 gedeeld door 4 is 3 / verschil 0"), std::string::npos);
    EXPECT_NE(text.find("NBS: 5 gedeeld door 3 is 2 / verschil 0"), std::string::npos);
}

// A list of groups without a group of two digits is refused with the program's message, in
// its box under "Fout"; the cursor stays in the list.
TEST_F(PrizeTest, FederationGroupListWithoutAGroupIsRefusedWithItsMessage) {
    one().keys({Key::Enter});  // "Tekst gelezen?"
    one().enter("1");
    one().keys({Key::Enter});  // the message
    one().keys({Key::Esc});
    EPbC(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showedTogether("Minimaal 1 groep per vraag opgeven!", "Fout"));
}

// The NBS threshold typed over the one its divisor proposed was proposed again after a Nee at
// the question, as the divisor was passed unchanged; another divisor proposes its own.
TEST_F(PrizeTest, FederationThresholdTypedStaysWhenItsDivisorIsPassedUnchanged) {
    one().keys({Key::Enter});  // "Tekst gelezen?"
    for (int i = 0; i < 4; ++i) one().keys({Key::Enter});  // the KLN groups, divisor, threshold, NBS groups
    one().enter("3");  // the NBS divisor: threshold 2 proposed
    one().enter("4");  // the threshold typed
    one().keys({'N'});  // "Zijn deze gegevens juist": the form again
    for (int i = 0; i < 5; ++i) one().keys({Key::Enter});
    EXPECT_THROW(EPbC(app()), ScriptExhausted);  // at the threshold
    EXPECT_EQ(one().con.row(15).substr(63, 2), " 4");
}

}  // namespace
}  // namespace zandor::prizetest
