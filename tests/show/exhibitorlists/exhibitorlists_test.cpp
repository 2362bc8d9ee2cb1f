// The exhibitor lists of the catalogue: models 1 and 2 per animal group, per federation and in
// one list, and the privacy-proof list; read back as RTF and as LibreOffice shows them.
#include <gmock/gmock.h>

#include "../catalogue/catalogue_fixture.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Group 05 (pigeons) belongs to federation 2, group 06 (fowl) to federation 1. Jansen (1)
// gave his consent and shows in both groups; Vriës (12), a youth member, did not and shows
// fowl only; Pietersen (7) has no breeder number and shows fowl.
struct ExhibitorLists : CatalogueTest {
    void SetUp() override {
        CatalogueTest::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so the check here
        // keeps the rest from working on a half-made show.
        if (HasFatalFailure()) return;
        // The first argument is a record number, not an exhibitor number: record 2 below is Vriës,
        // exhibitor 12. INVOER5 and INVOER6 hold the entry counts for groups 05 and 06.
        setExhibitor(1, {{"AVG_TT", "J"}, {"BONDSNR1", "K-100"}, {"BONDSNR2", "N-200"}, {"INVOER5", "1"},
                         {"INVOER6", "2"}});
        setExhibitor(2, {{"BONDSNR1", "K-120"}, {"INVOER6", "1"}});
        exhibitor("7", "Pietersen, Q.", {{"ADRES", "Laan 7"}, {"PLAATS", "Putten"}, {"INVOER6", "1"}});
        // Cages 1 and 2 are fowl of Jansen and cage 3 is his pigeon, in step with his counts of 2
        // and 1. The model lists take their exhibitors from the entries, the privacy-proof list
        // looks at the counts, so a change to one needs the other.
        add("1");
        add("2");
        add("3", {{"RASCD", "05   1"}, {"KLEURCD", "05   1"}});
        add("4", {{"INZCD", "12"}});
        add("5", {{"INZCD", "7"}});
    }
    void setExhibitor(std::uint32_t recno, const FieldValues& values) {
        WorkArea& a = inz();
        ASSERT_TRUE(a.goTo(recno).ok());
        ASSERT_TRUE(a.lockRecord(recno).ok());
        for (const auto& [field, value] : values) {
            // fieldPos counts from 1 and the structure from 0, hence the - 1. A numeric field gets
            // its text converted by Val, since the values all arrive as strings.
            const Value v = a.structure()[a.fieldPos(field) - 1].type == 'N' ? Value(Val(value)) : Value(value);
            ASSERT_TRUE(a.put(field, v).ok()) << field;
        }
        ASSERT_TRUE(a.unlock().ok());
    }
    // Runs model `model` from the exhibitor-list menu: the warning, the selection with the
    // list division `division`, the document.
    std::string runModel(int model, char division) {
        // Item 1 of the menu is the privacy-proof list, so model 1 is key '2' and model 2 is key
        // '3'. The Enter answers the warning, and five times Down reaches the field of the list
        // division.
        con().keys({'1' + model, Key::Enter, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, division});
        con().keys({Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgc(app());
        return readDocument("T_CAT Catalogus Inzenderslijst model " + std::to_string(model) + ".rtf");
    }
    // Builds the exact RTF paragraph a row must have. An empty column keeps its tab, so {"K-100",
    // "", "Jansen"} has two tabs in a row; names must be passed in already escaped.
    std::string line(const std::string& style, const std::vector<std::string>& columns) {
        std::string text = p().rtf_begin + RTFOPMAAK(style);
        for (std::size_t i = 0; i < columns.size(); ++i) text += (i > 0 ? p().rtf_tab : "") + columns[i];
        return text + p().rtf_eind;
    }
    // A run may add an order, a filter and temporary files for its selection; all must be gone
    // afterwards, also after an empty or broken-off list, or the next use of the catalogue would
    // see only part of it.
    void expectRunClosed() {
        EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
        EXPECT_TRUE(cat().filterText().empty());
        EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
    }
};

TEST_F(ExhibitorLists, PerAnimalGroupKeepsAddressesOfConsentOnlyAndNamesEveryoneInEachGroup) {
    const std::string doc = runModel(1, 'D');
    const std::string body = r().r_TekstCatalogus;
    // Sections in catalogue order (05 before 06), each exhibitor once per section.
    const std::size_t pigeons = doc.find("Inzenderslijst sierduiven");
    const std::size_t fowl = doc.find("Inzenderslijst hoenders");
    ASSERT_NE(pigeons, std::string::npos);
    ASSERT_NE(fowl, std::string::npos);
    EXPECT_LT(pigeons, fowl);
    // The number follows the section: under pigeons, of federation 2, Jansen has BONDSNR2, and
    // under fowl, of federation 1, BONDSNR1.
    const std::string jansenNbs = line(body, {"N-200", "", "Jansen, P., Dorp 1, 1234 AB Ede"});
    const std::string jansenKln = line(body, {"K-100", "", "Jansen, P., Dorp 1, 1234 AB Ede"});
    EXPECT_THAT(doc.substr(pigeons, fowl - pigeons), HasSubstr(jansenNbs));
    const std::string fowlPart = doc.substr(fowl);
    EXPECT_THAT(fowlPart, HasSubstr(jansenKln));
    EXPECT_EQ(fowlPart.find(jansenKln), fowlPart.rfind(jansenKln)) << "one row for two entries";
    // No consent: number, youth mark and name only; no number known: the column stays empty.
    EXPECT_THAT(fowlPart, HasSubstr(line(body, {"K-120", "J", "Vri\\'ebs \\{Jan\\}, A\\\\B"})));
    EXPECT_THAT(fowlPart, HasSubstr(line(body, {"", "", "Pietersen, Q."})));
    // Checked in the raw RTF here and in the displayed text below, so an address that is in the
    // file without being shown is found too.
    EXPECT_THAT(doc, Not(HasSubstr("Gent")));
    EXPECT_THAT(doc, Not(HasSubstr("Putten")));
    EXPECT_THAT(doc, HasSubstr("(Bondsnummer, jeugdlid, naam, adres, postcode en woonplaats)"));
    // The two indents cancel out: -2551 + 2551 = 0, so a row starts at the margin and its wrapped
    // lines hang at 2551 twips, the last tab stop.
    EXPECT_THAT(doc, HasSubstr("\\fi-2551\\li2551\\sl0\\tx0\\tx1191\\tx1475\\tx2551"));
    EXPECT_EQ(openGroups(doc), 0);
    expectRunClosed();

    const auto docs = testsupport::readDocuments({tekst + "T_CAT Catalogus Inzenderslijst model 1.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_NE(text.find("Inzenderslijst sierduiven"), std::string::npos);
    EXPECT_NE(text.find("Jansen, P., Dorp 1, 1234 AB Ede"), std::string::npos);
    EXPECT_NE(text.find("Vri\u00ebs {Jan}, A\\B"), std::string::npos);
    EXPECT_EQ(text.find("Gent"), std::string::npos);
    EXPECT_EQ(text.find("Putten"), std::string::npos);
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
}

TEST_F(ExhibitorLists, PerFederationInModelTwoGivesTheCodeAfterTheYouthMark) {
    // Set before the run, because runModel steps past the paper field without typing in it.
    app().user.r.r_PapierFormaat = "5";
    const std::string doc = runModel(2, 'B');
    const std::string body = r().r_TekstSmall;
    const std::size_t kln = doc.find("Inzenderslijst KLEINDIERLIEFHEBBERS NL");
    const std::size_t nbs = doc.find("Inzenderslijst SIERDUIVENBOND");
    ASSERT_NE(kln, std::string::npos);
    ASSERT_NE(nbs, std::string::npos);
    // Federation 1 comes first, so fowl now stands before pigeons, the reverse of the division per
    // animal group.
    EXPECT_LT(kln, nbs);
    EXPECT_THAT(doc, HasSubstr("Van inzenders van konijnen, cavia's, kleine knagers, (dwerg)hoenders, parkvogels, "
                               "kleine siervogels, oorsprokelijke duiven, watervogels en serama's"));
    EXPECT_THAT(doc, HasSubstr("Van inzenders van sierduiven"));
    EXPECT_THAT(doc, HasSubstr("(Bondsnummer, jeugdlid, code, naam, adres, postcode en woonplaats)"));
    // Youth mark and exhibitor number share one column: J and 12 give "J12", while Jansen, without
    // the mark, has just "1".
    EXPECT_THAT(doc.substr(kln, nbs - kln), HasSubstr(line(body, {"K-120", "J12", "Vri\\'ebs \\{Jan\\}, A\\\\B"})));
    EXPECT_THAT(doc.substr(nbs), HasSubstr(line(body, {"N-200", "1", "Jansen, P., Dorp 1, 1234 AB Ede"})));
    // The A5 page in twips, 14.8 by 21 cm.
    EXPECT_THAT(doc, HasSubstr("\\paperw8381\\paperh11907\\margl708\\margr708\\margt849\\margb849"));
    EXPECT_THAT(doc, HasSubstr("\\fi-3685\\li3685\\sl0\\tx0\\tx992\\tx1984\\tx2693\\tx3685"));
    // The first section heading has no blank line before it, the second has.
    const std::string blankThenFrame = p().rtf_regel + p().rtf_omlijningkop;
    EXPECT_EQ(doc.find(blankThenFrame), doc.rfind(blankThenFrame));
    EXPECT_LT(kln, doc.find(blankThenFrame));
    EXPECT_EQ(openGroups(doc), 0);
    expectRunClosed();
}

TEST_F(ExhibitorLists, OneListHasBothNumbersAndAStarForAnUnknownOne) {
    // Vriës shows fowl only but counts pigeons too; Pietersen has no known number.
    setExhibitor(2, {{"INVOER5", "1"}});
    exhibitor("9", "Zonder, Z.", {});
    add("6", {{"INZCD", "9"}});
    const std::string doc = runModel(2, 'A');
    const std::string body = r().r_TekstCatalogus;
    // A star needs a count without a number. Vriës counts a pigeon but has no BONDSNR2, so his
    // second column is a star; Pietersen counts only fowl, so his first is a star and his second
    // stays empty.
    EXPECT_THAT(doc, HasSubstr(line(body, {"K-100", "N-200", "1", "Jansen, P., Dorp 1, 1234 AB Ede"})));
    EXPECT_THAT(doc, HasSubstr(line(body, {"K-120", "*", "J12", "Vri\\'ebs \\{Jan\\}, A\\\\B"})));
    EXPECT_THAT(doc, HasSubstr(line(body, {"*", "", "7", "Pietersen, Q."})));
    EXPECT_THAT(doc, HasSubstr(line(body, {"", "", "9", "Zonder, Z."}))) << "no counts: still a row";
    // Jansen has three entries in two groups and still gets a single row.
    EXPECT_EQ(doc.find("Jansen"), doc.rfind("Jansen"));
    EXPECT_THAT(doc, HasSubstr("Bondsnummer KLN, Bondsnummer NBS, inzendersnummer, naam, adres, postcode en woonplaats"));
    EXPECT_THAT(doc, HasSubstr("* bij bondsnummer betekent dat dit niet bekend is bij de organisatie of het betreft "
                               "een buitenlandse inzender."));
    EXPECT_EQ(openGroups(doc), 0);
    expectRunClosed();
}

TEST_F(ExhibitorLists, PrivacyProofListReadsNoAddressAndSkipsExhibitorsWithoutCounts) {
    exhibitor("9", "Zonder, Z.", {{"ADRES", "Hof 9"}, {"PLAATS", "Zeist"}});
    add("6", {{"INZCD", "9"}});
    // No Enter for a warning here, unlike runModel: the form opens at once.
    con().keys({'1', Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgc(app());
    const std::string doc = readDocument("T_Cat Overzicht inzenders AVG proof.rtf");
    const std::string small = r().r_TekstVerrySmall;
    // The federation name has a style of its own. rtf_normal ends a style, so the small one has to
    // be set again before the exhibitor's name, and the expected text must follow that exact
    // order.
    const auto federationLine = [&](const std::string& number, const std::string& youth, const std::string& federation,
                                    const std::string& name) {
        return p().rtf_begin + RTFOPMAAK(small) + number + p().rtf_tab + youth + p().rtf_tab + p().rtf_normal +
               RTFOPMAAK("12NNNN") + federation + p().rtf_normal + RTFOPMAAK(small) + p().rtf_tab + name + p().rtf_eind;
    };
    // Two lines for two federations, KLN first.
    EXPECT_THAT(doc, HasSubstr(federationLine("K-100", "", "Kleindierliefhebbers NL", "Jansen, P.") +
                               federationLine("N-200", "", "Sierduivenbond", "Jansen, P.")));
    EXPECT_THAT(doc, HasSubstr(federationLine("K-120", "J", "Kleindierliefhebbers NL", "Vri\\'ebs \\{Jan\\}, A\\\\B")));
    // Pietersen counts fowl only, so he has one line, and his unknown number is a star here where
    // the list per animal group leaves it empty.
    EXPECT_THAT(doc, HasSubstr(federationLine("*", "", "Kleindierliefhebbers NL", "Pietersen, Q.")));
    // Jansen's address is among these although he gave consent: this list prints no address for
    // anyone. Zonder has an entry but no counts and so is missing altogether.
    for (const char* hidden : {"Zonder", "Dorp", "Ede", "Gent", "Laan", "Putten", "1234"})
        EXPECT_THAT(doc, Not(HasSubstr(hidden))) << hidden;
    EXPECT_THAT(doc, HasSubstr("\\paperw8381\\paperh11907"));
    EXPECT_THAT(doc, Not(HasSubstr("\\cols")));  // one column: a line per exhibitor and federation
    EXPECT_EQ(openGroups(doc), 0);
    expectRunClosed();

    const auto docs = testsupport::readDocuments({tekst + "T_Cat Overzicht inzenders AVG proof.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    for (const char* hidden : {"Dorp", "Ede", "Gent", "Laan", "Putten", "Zonder"})
        EXPECT_EQ(docs[0].text.find(hidden), std::string::npos) << hidden;
    EXPECT_NE(docs[0].text.find("Pietersen, Q."), std::string::npos);
}

TEST_F(ExhibitorLists, AnEmptySelectionGivesTheFrameOfTheListOnly) {
    app().user.m_DefaultGroepen = "01,02";  // groups without entries
    struct Case {
        char division;
        bool titled;  // the one list has its title and closing note without any exhibitor
    };
    // Under D and B a heading belongs to a section, and without entries there is no section; A
    // writes its title and note around the rows, even if there are none.
    for (const Case c : {Case{'D', false}, Case{'B', false}, Case{'A', true}}) {
        SCOPED_TRACE(c.division);
        const std::string doc = runModel(1, c.division);
        EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
        EXPECT_EQ(doc.find("Inzenderslijst") != std::string::npos, c.titled);
        EXPECT_EQ(doc.find("* bij bondsnummer") != std::string::npos, c.titled);
        EXPECT_EQ(openGroups(doc), 0);
        expectRunClosed();
    }
}

TEST_F(ExhibitorLists, BreakOffKeepsWhatWasWrittenAndClosesTheRun) {
    // Esc while the rows are written, and Ja to stop.
    con().keys({'2', Key::Enter, Key::PgDn, 'J', 'J', Key::Enter, Key::Esc, 'J', kLater, Key::Enter, Key::Esc});
    TTgc(app());
    const std::string doc = readDocument("T_CAT Catalogus Inzenderslijst model 1.rtf");
    EXPECT_THAT(doc, HasSubstr("Inzenderslijst"));
    // The closing note follows the last row, so its absence shows that the list really stopped
    // early, while the RTF groups must still be closed.
    EXPECT_THAT(doc, Not(HasSubstr("* bij bondsnummer")));
    EXPECT_TRUE(con().showed("Het overzicht is afgebroken."));
    EXPECT_EQ(openGroups(doc), 0);
    expectRunClosed();
}

}  // namespace
}  // namespace zandor::showtest
