// The labels of a code table on ready-cut sheets.
#include "reports_fixture.hpp"

namespace zandor::basedatatest {
namespace {

// The console runs on queued keys, so each test queues its whole form before calling OHdw and
// reads the saved document afterwards.
class ReportLabelsTest : public ReportsTest {
protected:
    // The form: order and selection as typed, then labels across, the margin and (tables by
    // animal group) the groups; confirmed and saved.
    void form(const char* order, const char* across, const char* margin, const char* groups = nullptr) {
        answers({order, "A", across, margin});
        // Tables without animal groups pass nullptr and skip this step; keys queued for a field
        // that isn't asked would land in the confirmation instead.
        if (groups) {
            con().keys({Key::CtrlY});
            answers({groups});
        }
        confirmAndSave();
    }
    static int cells(const std::string& doc) {
        // "\cellx" also contains "\cell", so the first count includes the cell boundaries and the
        // second takes them off again. A row of two cells has two of each: 4 - 2 = 2.
        return testsupport::occurrences(doc, "\\cell") - testsupport::occurrences(doc, "\\cellx");
    }
};

TEST_F(ReportLabelsTest, SevenClubsTwoAcrossFillFourRowsTheLastWithOneEmptyCell) {
    open(kSpcArea);
    for (int i = 1; i <= 7; ++i)
        append(kSpcArea, {{"SPECCD", "   " + std::to_string(i)}, {"NAAM", "Club " + std::to_string(i)},
                          {"POSTCD", "1234 AB"}, {"PLAATS", "zandoord"}, {"SECRET", i == 1 ? "Vries, J. de" : ""}});
    form("C", "2", "7");
    OHdw(app(), app().db.area(kSpcArea));
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string doc = text("Stamgegevens Verenigingen etiketten");
    // The margin is typed in millimetres and written in twips: 7 / 25.4 * 1440 = 396.9, rounded to
    // 397.
    EXPECT_NE(doc.find("\\margt397\\"), std::string::npos) << doc;
    EXPECT_EQ(testsupport::occurrences(doc, "\\trowd"), 4) << doc;
    EXPECT_EQ(cells(doc), 8);  // seven labels, one empty
    // SECRET is stored with the surname first and printed with it last. Only club 1 has one.
    EXPECT_NE(doc.find("{\\fs20\\i J. de Vries}\\line "), std::string::npos);
    // The place was stored in lower case, so the capitals come from the label.
    EXPECT_NE(doc.find("1234 AB  ZANDOORD\\cell "), std::string::npos) << doc;
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(app().db.area(kSpcArea).inOrder(kCodeOrder));
}

TEST_F(ReportLabelsTest, AnimalGroupsAreWholeCodesSeparatedByCommas) {
    open(kRasArea);
    append(kRasArea, {{"RASCD", "020010"}, {"RAS", "Vlaamse Reus"}});
    append(kRasArea, {{"RASCD", "110010"}, {"RAS", "Sierduif"}});
    append(kRasArea, {{"RASCD", "210010"}, {"RAS", "Groep eenentwintig"}});
    append(kRasArea, {{"RASCD", "020020"}, {"RAS", "*Verborgen"}});
    answers({"C", "A", "3", "4"});
    con().keys({Key::CtrlY});
    answers({"0211"});  // refused: never groups 02, 21 and 11
    con().keys({Key::CtrlY});
    answers({"2,11"});
    confirmAndSave();
    OHdw(app(), app().db.area(kRasArea));
    EXPECT_TRUE(con().showed("diergroepen van twee cijfers, gescheiden door komma's"));
    const std::string doc = text("Stamgegevens Rassen etiketten");
    // The single digit 2 selects group 02, whose name is at index 1. The label prints the code
    // without its group digits: 020010 becomes 0010.
    EXPECT_NE(doc.find("{\\fs18\\i Konijnen}\\line {\\fs18\\i 0010}\\line Vlaamse Reus\\cell "), std::string::npos)
        << doc;
    EXPECT_NE(doc.find("Sierduif"), std::string::npos);
    EXPECT_EQ(doc.find("eenentwintig"), std::string::npos);
    // This breed is in the chosen group 02, so only the asterisk before its name can keep it out.
    EXPECT_EQ(doc.find("Verborgen"), std::string::npos);
}

}  // namespace
}  // namespace zandor::basedatatest
