// The receipts and the address labels of the judges: both mark exactly the judges with
// entries in the chosen groups, and write a document that opens.
#include "judgedoc_fixture.hpp"

namespace zandor::showtest {
namespace {

using testsupport::occurrences;

// Reads the marks back from the judges table, to compare them with what the documents contain.
struct JudgeReceiptsAndLabels : JudgeDocsTest {
    // Seeks by code, so the code order is set first and the code padded to the four positions it
    // is stored in. The call moves the table's current record, and an unknown code fails the test
    // with that code in the message.
    std::string markOf(const std::string& code) {
        WorkArea& keurm = app().db.area(kKeurmArea);
        EXPECT_TRUE(keurm.setOrder(kCodeOrder).ok());
        EXPECT_TRUE(keurm.trySeek(PADLEFT(code, 4)).value()) << code;
        return keurm.text("SYSSELECT");
    }
};

// Three judges cover the three cases: judge 1 has an entry in group 01, judge 2 only in group 03,
// and judge 3 has none but starts with a mark. Only judge 1 may end on "J", so the run has to
// clear old marks as well as set new ones.
TEST_F(JudgeReceiptsAndLabels, ReceiptsMarkExactlyTheJudgesWithEntriesInTheGroups) {
    judge("3", "Smit, K.", {{"SYSSELECT", "J"}});  // marked by an earlier run, no entries now
    judged("1", 101);
    judged("2", 301, "03   1", "03   1");
    // Narrows the run to group 01; with group 03 included, judge 2 would count as well.
    one().type("01");
    con().keys({Key::Enter, Key::PgDn, 'J', Key::Enter, kWhenWaiting, Key::Enter});
    TTedc(app());
    EXPECT_EQ(markOf("1"), "J");
    EXPECT_EQ(markOf("2"), "N");
    EXPECT_EQ(markOf("3"), "N");
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters kwitanties")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;  // the receipt, then the total list
    // The receipt turns the stored "Vries, J. de" round and prints it in capitals, while the total
    // list further down keeps the stored form.
    const std::string receipt = words(docs[0].pages[0]);
    EXPECT_NE(receipt.find("KEURMEESTER: J. DE VRIES"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Kwitantie keurvergoeding en reiskosten 2026 nr: 1"), std::string::npos);
    EXPECT_NE(receipt.find("ONTVANGEN VAN ZANDSHOW"), std::string::npos);
    EXPECT_NE(receipt.find("Keurvergoeding \u20ac"), std::string::npos);
    EXPECT_NE(receipt.find("Ede, 23-12-26"), std::string::npos);
    const std::string list = words(docs[0].pages[1]);
    EXPECT_NE(list.find("Totaallijst kwitanties keurmeesters 23-12-26"), std::string::npos) << list;
    EXPECT_NE(list.find("1 Vries, J. de 1"), std::string::npos);
    EXPECT_EQ(list.find("Smit"), std::string::npos);
}

// Five labels at two across need three rows, which hold six cells, so 6 - 5 = 1 cell stays empty.
TEST_F(JudgeReceiptsAndLabels, FiveJudgesTwoAcrossGiveThreeRowsAndOneFillerCell) {
    judge("3", "Smit, K.");
    judge("4", "Mulder, P.", {{"ADRES", "Kerkweg 4"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Putten"}});
    judge("5", "Jong, A. de");
    judge("6", "Visser, B.");  // no entries: no label
    for (const char* code : {"1", "2", "3", "4", "5"}) judged(code, 100 + std::stoi(code));
    // The first two fields keep their proposed values; the 2 typed next is the number of labels
    // across.
    con().keys({Key::Enter, Key::Enter});
    one().type("2");
    con().keys({Key::PgDn, 'J', Key::Enter, kWhenWaiting, Key::Enter});
    TTedw(app());
    EXPECT_EQ(markOf("5"), "J");
    EXPECT_EQ(markOf("6"), "N");
    // Rows and cells are counted in the raw RTF, since the text read back as words no longer shows
    // them.
    const std::string text = rtf("Keuring Keurmeesters etiketten");
    EXPECT_EQ(occurrences(text, "\\trowd"), 3);
    EXPECT_EQ(occurrences(text, "\\row "), 3);
    EXPECT_EQ(occurrences(text, " \\cell\\row "), 1);  // the one filler cell ends the last row
    // RTF measures in twips, 567 to the centimetre, so 227 is a top margin of about 4 mm.
    EXPECT_NE(text.find("\\margt227"), std::string::npos);
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters etiketten")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string labels = words(docs[0].text);
    for (const char* name : {"J. de Vries", "H. M\u00fcller", "K. Smit", "P. Mulder", "A. de Jong"})
        EXPECT_NE(labels.find(name), std::string::npos) << name << ": " << labels;
    // The place is stored as "Putten" and printed in capitals; judge 2's line also carries his
    // country code in brackets.
    EXPECT_NE(labels.find("1234 AB PUTTEN"), std::string::npos);
    EXPECT_NE(labels.find("47533 KLEVE (D)"), std::string::npos);
    EXPECT_EQ(labels.find("Visser"), std::string::npos);
}

}  // namespace
}  // namespace zandor::showtest
