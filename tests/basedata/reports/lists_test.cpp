// The lists of the code tables: the selection form, the code lists per animal group and the
// lists of judges, clubs, countries and staff.
#include "reports_fixture.hpp"

namespace zandor::basedatatest {
namespace {

class ReportListsTest : public ReportsTest {
protected:
    // Group 02 gets one breed with AFDRUK "J" and one with "N", group 11 only a "J". A test can so
    // tell selection by group from selection by print mark.
    void breeds() {
        open(kRasArea);
        append(kRasArea, {{"RASCD", "020010"}, {"RAS", "Vlaamse Reus"}, {"KOOIMAAT", "K1"}, {"AFDRUK", "J"}});
        append(kRasArea, {{"RASCD", "020020"}, {"RAS", "Brabançonne ë & Co"_cp}, {"AFDRUK", "N"}});
        append(kRasArea, {{"RASCD", "110010"}, {"RAS", "Sierduif"}, {"AFDRUK", "J"}});
    }
};

TEST_F(ReportListsTest, OneAnimalGroupListsOnlyItsCodesUnderItsName) {
    breeds();
    // The last two answers go together: "E" asks for one group and "02" is its code.
    answers({"C", "C", "A", "E", "02"});
    confirmAndSave();
    OHda(app(), app().db.area(kRasArea));
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string rtf = text("Stamgegevens Rassen overzicht");
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
    EXPECT_NE(rtf.find("\\landscape \\sectd \\cols2\\linebetcol\\colsx425\\endnhere"), std::string::npos);
    // Layout is checked in the raw RTF, but names with special letters are compared in the text as
    // a reader opens it, where their RTF notation no longer matters.
    const auto docs = testsupport::readDocuments({file("Stamgegevens Rassen overzicht")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& doc = docs[0].text;
    EXPECT_NE(doc.find("Diergroep: Konijnen"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Vlaamse Reus"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Brabançonne ë & Co"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Sierduif"), std::string::npos) << doc;
    // The filter is gone afterwards, the order of the list stays.
    EXPECT_TRUE(app().db.area(kRasArea).filterText().empty());
    EXPECT_TRUE(app().db.area(kRasArea).inOrder(kCodeOrder));
}

TEST_F(ReportListsTest, ThePrintSelectionKeepsEveryGroupHeading) {
    breeds();
    // No group code follows here, so both groups are listed, by name because of the "N".
    answers({"N", "C", "S", "A"});
    confirmAndSave();
    OHda(app(), app().db.area(kRasArea));
    const std::string rtf = text("Stamgegevens Rassen overzicht");
    EXPECT_NE(rtf.find("Vlaamse Reus"), std::string::npos);
    // The search text stops before the "ç", which RTF may write in another form; with the full
    // name this check could pass although the breed was printed.
    EXPECT_EQ(rtf.find("Braban"), std::string::npos);  // not in the print selection
    EXPECT_NE(rtf.find("Diergroep: Sierduiven"), std::string::npos);
    EXPECT_TRUE(app().db.area(kRasArea).inOrder(kNameOrder));
}

TEST_F(ReportListsTest, AGroupCodeNotOfTheShowIsRefused) {
    breeds();
    // The fixture blanks all group names and then fills only indexes 1 and 10, that is groups 02
    // and 11, so index 6 for group 07 stays empty.
    answers({"C", "C", "A", "E", "07"});  // group 7 has no name in this show
    con().keys({Key::Esc});
    OHda(app(), app().db.area(kRasArea));
    EXPECT_TRUE(con().showed("de code van een diergroep van de show"));
    // Leaving the refused form with Esc must not leave a document behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(file("Stamgegevens Rassen overzicht")));
}

TEST_F(ReportListsTest, QualificationsStandInTheirGroupsColumns) {
    open(kKeurmArea);
    // BEVOEGD1 and BEVOEGD3 belong to the abbreviations at indexes 0 and 2, "Grt" and "Dw".
    append(kKeurmArea, {{"KEURMCD", "1005"}, {"NAAM", "Vries, J. de"}, {"BEVOEGD1", "A"}, {"BEVOEGD3", "C"}});
    answers({"C", "B", "A"});
    confirmAndSave();
    OHda(app(), app().db.area(kKeurmArea));
    const std::string rtf = text("Stamgegevens Keurmeesters overzicht");
    EXPECT_NE(rtf.find("Overzicht van Keurmeesters (bevoegdheden)"), std::string::npos);
    // The group without an abbreviation keeps its own tab, otherwise "Dw" would move one column to
    // the left.
    EXPECT_NE(rtf.find("\\tab Grt\\tab \\tab Dw\\tab "), std::string::npos) << rtf;
    // Of the two spaces after a tab, the first ends the control word and the second is the blank
    // value. The empty BEVOEGD2 so still holds its column between "A" and "C".
    EXPECT_NE(rtf.find("1005\\tab Vries, J. de\\tab \\tab \\tab A\\tab  \\tab C\\tab  \\tab "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\tx4816\\tx6460"), std::string::npos);  // the groups' stops of the lines
    EXPECT_NE(rtf.find("\\landscape"), std::string::npos);
}

TEST_F(ReportListsTest, TheStaffPhoneListPutsTheAddressOnALineOfItsOwn) {
    open(kMeewArea);
    append(kMeewArea, {{"RELACD", "   1"}, {"NAAM", "Aa"}, {"EMAIL", "aa@x.nl"}});
    append(kMeewArea, {{"RELACD", "   2"}, {"NAAM", "Bb"}});
    // SetUp fills in a place, so it is cleared here to get the heading without one.
    app().show.mm_cShowPlaats = "";
    answers({"C", "T", "A"});
    confirmAndSave();
    OHda(app(), app().db.area(kMeewArea));
    const std::string rtf = text("Stamgegevens Medewerkers overzicht");
    EXPECT_NE(rtf.find("Kleindierenshow / afgedrukt op"), std::string::npos) << rtf;  // no "te" without a place
    EXPECT_EQ(testsupport::occurrences(rtf, "\\tab \\tab aa@x.nl\\par}"), 1) << rtf;
    // Bb has no address, so the single "@" in the document is that of Aa.
    EXPECT_EQ(testsupport::occurrences(rtf, "@"), 1);
}

TEST_F(ReportListsTest, ABreakOffEndsTheDocumentWholeAndSaysWhichFileHoldsIt) {
    open(kSubshowArea);
    // Each code is two characters wide with a leading space, which also separates the words of the
    // name: "Groep" + " 1" gives the "Groep 1" searched for below.
    for (const char* code : {" 1", " 2", " 3"})
        append(kSubshowArea, {{"SUBSHOWCD", code}, {"NAAM", std::string("Groep") + code}, {"AFKORTING", "G"}});
    app().user.m_LockBestand = Session::ja;  // the table is locked while the list is made
    con().keysOnlyForWaits(false);          // the run looks for Esc before each group
    answers({"C", "C", "A"});
    // The confirmation is typed out here instead of through confirmAndSave, because the keys for
    // breaking off must come right after the file name.
    con().type("J");
    con().keys({Key::Enter});  // the file name
    con().type("x");           // passed over before the first group
    con().keys({Key::Esc});    // before the second
    con().type("J");           // stop
    con().keys({Key::Enter, Key::Enter});
    OHda(app(), app().db.area(kSubshowArea));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Het afdrukken is afgebroken; het document"));
    const std::string rtf = text("Stamgegevens Showgroepen overzicht");
    EXPECT_NE(rtf.find("Groep 1"), std::string::npos);
    EXPECT_EQ(rtf.find("Groep 2"), std::string::npos);
    // The notice must be followed by the normal closing parts of the document, so that a list
    // broken off halfway still opens as complete RTF.
    EXPECT_TRUE(rtf.ends_with("Het overzicht is afgebroken." + app().rtf.rtf_eind + app().rtf.rtf_enddoc)) << rtf;
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
    // The lock taken for the list has to be released on this way out too, or the table would stay
    // locked after the report.
    EXPECT_FALSE(app().db.area(kSubshowArea).fileLocked());
}

}  // namespace
}  // namespace zandor::basedatatest
