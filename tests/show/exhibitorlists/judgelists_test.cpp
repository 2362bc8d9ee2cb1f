// The judges lists of the catalogue: the breeds per judge with his qualification, and the
// judges per breed and colour.
#include <gmock/gmock.h>

#include "../catalogue/catalogue_fixture.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Judge 12 (J. de Vries, qualified A for fowl, B for pigeons) judges Wyandottes and Kingduiven;
// judge 13 (K. Bakker) Wyandottes and Barnevelders.
struct JudgeLists : CatalogueTest {
    void SetUp() override {
        CatalogueTest::SetUp();
        // As a failed ASSERT in the base SetUp does not stop this function, it has to be asked for
        // before the judge's record is touched.
        if (HasFatalFailure()) return;
        WorkArea& keurm = app().db.area(kKeurmArea);
        ASSERT_TRUE(keurm.goTo(1).ok());
        ASSERT_TRUE(keurm.lockRecord(1).ok());
        // The qualification is kept per animal group, the digit in the field name being the group:
        // the same judge must print (B) under group 05 and (A) under group 06.
        ASSERT_TRUE(keurm.putText("BEVOEGD5", "B").ok());
        ASSERT_TRUE(keurm.unlock().ok());
    }
    std::string heading(const std::string& style, const std::string& text) {
        return p().rtf_begin + RTFOPMAAK(style) + text + p().rtf_eind;
    }
};

TEST_F(JudgeLists, BreedsPerJudgeStandUnderEveryGroupWithTheQualificationForIt) {
    add("1");
    add("2", {{"KEURMCD", "  13"}});
    add("3", {{"KEURMCD", "  13"}, {"RASCD", "06   2"}});
    add("4", {{"KEURMCD", "  12"}, {"RASCD", "05   1"}, {"KLEURCD", "05   1"}});
    // The judge's code is four wide and right-aligned, so four spaces mean that no judge is
    // assigned.
    add("5", {{"KEURMCD", "    "}, {"RASCD", "06   2"}});  // no judge: no paragraph
    // Dispensation heading J, then the confirmation, the file name and the closing message.
    con().keys({'1', Key::Enter, Key::Enter, 'J', Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgd(app());
    const std::string doc = readDocument("T_CAT Lijst keurmeesters.rtf");
    const std::string text = p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus);
    const std::string& tab = p().rtf_tab;
    const std::size_t pigeons = doc.find("Keurmeesters sierduiven");
    const std::size_t fowl = doc.find("Keurmeesters hoenders");
    ASSERT_NE(pigeons, std::string::npos);
    ASSERT_NE(fowl, std::string::npos);
    EXPECT_THAT(doc.substr(pigeons), HasSubstr(text + "J. de Vries" + tab + " (B)" + tab + "Kingduif" + p().rtf_eind));
    EXPECT_THAT(doc.substr(fowl), HasSubstr(text + "J. de Vries" + tab + " (A)" + tab + "Wyandotte" + p().rtf_eind));
    // Bakker has no qualification, so his middle column is empty and two tabs meet. His breeds
    // from cages 2 and 3 are joined in one paragraph.
    EXPECT_THAT(doc.substr(fowl), HasSubstr(text + "K. Bakker" + tab + tab + "Wyandotte, Barnevelder" + p().rtf_eind));
    // The heading takes the first two characters of the usual heading style and its own four
    // flags, and it must be the last text in the document.
    EXPECT_THAT(doc, HasSubstr(heading(Left(r().r_kop, 2) + "JNNN", "Gekeurd met dispensatie") + p().rtf_regel +
                               p().rtf_enddoc));
    EXPECT_THAT(doc, HasSubstr("\\fi-3686\\li3686\\sl0\\tx3119\\tx3686"));
    // An entry without a judge would give a paragraph with two empty columns. Bakker's own line
    // does not match, because "Wyandotte, " stands between the tabs and Barnevelder.
    EXPECT_EQ(doc.find(tab + tab + "Barnevelder" + p().rtf_eind), std::string::npos) << "the entry without judge";
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(JudgeLists, GroupsWithoutCommasAreRefusedWithAMessage) {
    // Two groups without a comma are refused in the form, so the keys end with Esc for the form
    // and Esc for the menu, and no document is made.
    app().user.m_DefaultGroepen = "0506";
    con().keys({'1', Key::Enter, Key::Esc, Key::Esc});
    TTgd(app());
    EXPECT_TRUE(con().showed("diergroepen 01 tot 18 gescheiden door komma's, bijvoorbeeld 05,06"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(JudgeLists, JudgesPerColourLeaveOutEntriesWithoutAJudge) {
    add("1");                                                 // Wyandotte white: judge 12
    add("2", {{"KEURMCD", "  13"}});                          // and judge 13
    add("3", {{"KEURMCD", "  13"}, {"KLEURCD", "06   2"}});   // Wyandotte black: judge 13
    add("4", {{"KEURMCD", "    "}, {"KLEURCD", "06   2"}});   // without judge
    // This is the only Barnevelder and it has no judge, so the breed must not even get a heading.
    add("5", {{"KEURMCD", "    "}, {"RASCD", "06   2"}});     // Barnevelder: no judge at all
    add("6", {{"RASCD", "05   1"}, {"KLEURCD", "05   1"}});
    con().keys({'2', Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgd(app());
    const std::string doc = readDocument("T_Catalogus Keurmeesterslijst opgave per kleur.rtf");
    const std::string text = p().rtf_begin + RTFOPMAAK(r().r_tekst);
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr(heading(r().r_kop, "Keurmeesters hoenders")));
    EXPECT_THAT(doc, HasSubstr(heading(r().r_kop, "Keurmeesters sierduiven")));
    EXPECT_THAT(doc, HasSubstr(p().rtf_regel + heading(r().r_tekst + "JJNN", "Wyandotte")));
    // Cages 1 and 2 share breed and colour, so their judges stand in one row, each with the
    // qualification for this group if there is one.
    EXPECT_THAT(doc, HasSubstr(text + "Wit" + tab + "J. de Vries (A), K. Bakker" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(text + "Zwart" + tab + "K. Bakker" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(text + "Blauw" + tab + "J. de Vries (B)" + p().rtf_eind));
    EXPECT_THAT(doc, Not(HasSubstr("Barnevelder")));
    EXPECT_THAT(doc, HasSubstr("\\fi-3119\\li3119"));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(cat().filterText().empty());

    const auto docs = testsupport::readDocuments({tekst + "T_Catalogus Keurmeesterslijst opgave per kleur.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_NE(docs[0].text.find("J. de Vries (A), K. Bakker"), std::string::npos);
}

TEST_F(JudgeLists, PaperSetsThePageAndTheIndentOfBothLists) {
    add("1");
    struct Case {
        char item;
        const char* paper;
        const char* document;
        const char* page;
        const char* indent;
    };
    // The hanging indent of list 1 equals its last tab stop, 3686 on A4 and 2408 on A5, so a long
    // row of breeds wraps under the breeds. On A5 list 2 also gets narrower margins, while list 1
    // keeps those of A4.
    const Case cases[] = {
        {'1', "4", "T_CAT Lijst keurmeesters.rtf", "\\paperw11907\\paperh16839\\margl849\\margr902\\margt1416\\margb1416",
         "\\fi-3686\\li3686\\sl0\\tx3119\\tx3686"},
        {'1', "5", "T_CAT Lijst keurmeesters.rtf", "\\paperw8381\\paperh11907\\margl849\\margr902\\margt1416\\margb1416",
         "\\fi-2408\\li2408\\sl0\\tx1983\\tx2408"},
        {'2', "4", "T_Catalogus Keurmeesterslijst opgave per kleur.rtf", "\\paperw11907\\paperh16839\\margl849",
         "\\fi-3119\\li3119"},
        {'2', "5", "T_Catalogus Keurmeesterslijst opgave per kleur.rtf",
         "\\paperw8381\\paperh11907\\margl709\\margr709\\margt709\\margb709", "\\fi-1843\\li1843"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.item) + c.paper);
        // Two cases write the same file name, so without this a run that wrote nothing would be
        // judged by the document of the previous paper size.
        std::filesystem::remove(tekst + c.document);
        app().user.r.r_PapierFormaat = c.paper;
        con().keys({c.item, Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgd(app());
        const std::string doc = readDocument(c.document);
        EXPECT_THAT(doc, HasSubstr(c.page));
        EXPECT_THAT(doc, HasSubstr(c.indent));
    }
}

TEST_F(JudgeLists, OneBreedOnlyWithOneGroup) {
    add("1");
    add("2", {{"RASCD", "06   2"}, {"KEURMCD", "  13"}});
    // Groups "06", A4, "E", breed 2.
    app().user.m_DefaultGroepen = "06";
    // The two Enters accept the group and the paper as set. The breed is then typed as a bare 2,
    // which together with the single group 06 means the Barnevelder of cage 2; breed numbers start
    // again in each group.
    con().keys({'2', Key::Enter, Key::Enter, 'E', Key::Enter});
    one().type("2");
    con().keys({Key::PgDn});
    con().keys({'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgd(app());
    const std::string doc = readDocument("T_Catalogus Keurmeesterslijst opgave per kleur.rtf");
    EXPECT_THAT(doc, HasSubstr("Barnevelder"));
    EXPECT_THAT(doc, Not(HasSubstr("Wyandotte")));
}

}  // namespace
}  // namespace zandor::showtest
