// The list for the website: a colour line per colour with its count under "Aantal" or
// "Totaal", the breed and animal-group totals, the numbers for sale per class, and the
// animal groups chosen as whole codes in all three runs.
#include <gmock/gmock.h>

#include "manual_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"

namespace zandor::manualtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

class WebsiteList : public ManualSales {
protected:
    void SetUp() override {
        ManualSales::SetUp();
        // A second Sebright, of a colour without a name: the breed has two colours.
        entry("2", "03   2", cage("13"), {{"SUBSHOWCD", " 1"}, {"KLEURCD", "03   9"}, {"KLASCD", "  10"}, {"KOOP", "N"}});
    }
    // The groups typed, confirmed, the question about cage numbers answered, the file name
    // accepted and the message where the document went.
    void runList(const std::string& groups, char cagesGiven = 'N') {
        con().type(groups);
        con().keys({Key::PgDn, 'J', cagesGiven, Key::Enter, kLater, Key::Enter});
        TThc(app());
    }
    std::string line(const std::string& text) { return "{" + RTFOPMAAK(app().user.r.r_tekst) + text + "\\par}"; }
};

TEST_F(WebsiteList, CountsPerColourBreedAndGroupWithTheNumbersForSale) {
    runList("01,03");
    const std::string doc = readDocument(kWebsiteDocument);
    const std::string t = tab();
    // One colour: its count under "Totaal", no breed total; three for sale in class OH.
    EXPECT_THAT(doc, HasSubstr(line(t + "Wit" + t + t + "3" + t + "3 oh")));
    // Two colours: counts under "Aantal", then the breed total. The Sebright for sale in
    // class 0 is counted but not in the sale text.
    EXPECT_THAT(doc, HasSubstr(line(t + "Zwart" + t + "1" + t + t)));
    EXPECT_THAT(doc, HasSubstr(line(t + "<Geen kleur>" + t + "1" + t + t) + line(t + t + t + "2")));
    EXPECT_THAT(doc, HasSubstr("Totaal Grote hoenders" + t + t + "3"));
    EXPECT_THAT(doc, HasSubstr("Totaal Dwerghoenders" + t + t + "2"));
    // The rabbit of group 10 is not chosen: not in the grand total.
    EXPECT_THAT(doc, HasSubstr("Totaal          " + t + t + "5\\par}"));
    EXPECT_THAT(doc, Not(HasSubstr("Hollander")));
    EXPECT_EQ(occurrences(doc, "HOOFDSHOW"), 1);
    EXPECT_EQ(testsupport::openGroups(doc), 0);

    auto docs = testsupport::readDocuments({tekst + kWebsiteDocument});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(docs[0].text, HasSubstr("Ras/kleur"));
    EXPECT_THAT(docs[0].text, HasSubstr("Diergroep: grote hoenders"));
    EXPECT_THAT(docs[0].text, HasSubstr("<Geen kleur>"));
}

// The same lists of animal groups in the three runs: whole codes, with or without their
// leading zero; digits typed without commas are refused with what is accepted.
TEST_F(WebsiteList, AGroupListSelectsWholeCodesInEveryRun) {
    struct Case {
        const char* typed;
        bool group01, group03;  // chosen; neither: refused
    };
    const Case cases[] = {{"01", true, false}, {"01,03", true, true}, {"1,3", true, true}, {"0103", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool refused = !c.group01 && !c.group03;
        const auto answer = [&] {
            con().type(c.typed);
            if (refused) con().keys({Key::PgDn, kLater, Key::Esc});
            else con().keys({Key::PgDn, 'J'});
        };
        // The sale forms.
        std::filesystem::remove(tekst + kFormsDocument);
        con().keys({Key::Enter});
        answer();
        if (!refused) con().keys({Key::Enter, kLater, Key::Enter});
        prepare();
        TThaa(app());
        // The labels.
        std::filesystem::remove(tekst + labelsDocument("te koop"));
        con().keys({'1'});
        answer();
        if (!refused) con().keys({Key::Enter, kLater, Key::Enter});
        con().keys({kLater, Key::Esc});
        prepare();
        TThab(app());
        // The website list.
        std::filesystem::remove(tekst + kWebsiteDocument);
        answer();
        if (!refused) con().keys({'N', Key::Enter, kLater, Key::Enter});
        TThc(app());

        if (refused) {
            EXPECT_TRUE(con().showed("zoals 01,03"));
            EXPECT_FALSE(exists(kFormsDocument));
            EXPECT_FALSE(exists(labelsDocument("te koop")));
            EXPECT_FALSE(exists(kWebsiteDocument));
            continue;
        }
        const std::string forms = readDocument(kFormsDocument);
        const std::string labels = readDocument(labelsDocument("te koop"));
        const std::string list = readDocument(kWebsiteDocument);
        EXPECT_EQ(forms.find("Kooi: 20") != std::string::npos, c.group01);
        EXPECT_EQ(forms.find("Kooi: 12") != std::string::npos, c.group03);
        EXPECT_EQ(labels.find("kooi: 20}") != std::string::npos, c.group01);
        EXPECT_EQ(labels.find("kooi: 12}") != std::string::npos, c.group03);
        EXPECT_EQ(list.find("Wyandotte") != std::string::npos, c.group01);
        EXPECT_EQ(list.find("Sebright") != std::string::npos, c.group03);
        // Group 10 never: "01" holds a 1 and a 0, "1,3" no 10.
        EXPECT_EQ(forms.find("Kooi: 30"), std::string::npos);
        EXPECT_EQ(list.find("Hollander"), std::string::npos);
    }
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_FALSE(cat().fileLocked());
}

TEST_F(WebsiteList, ANumberWithoutShowGroupOpensAnUnknownShowHeading) {
    entry("1", "01   1", cage("40"), {{"KLEURCD", "01   7"}});  // no show group, the first breed
    app().user.m_LockBestand = Session::ja;
    runList("01,03");
    const std::string doc = readDocument(kWebsiteDocument);
    EXPECT_LT(doc.find("ONBEKENDE SHOW"), doc.find("HOOFDSHOW"));
    EXPECT_FALSE(cat().fileLocked());  // the run's lock released
}

// Esc during the run: no grand total, the document ends with its closing piece, the user is
// told, the entries are free. The list holds the entries, so Esc stops it at once.
TEST_F(WebsiteList, ABreakOffEndsTheDocumentWithoutTheGrandTotal) {
    app().user.m_LockBestand = Session::ja;
    con().keysOnlyForWaits(false);
    con().keys({Key::PgDn, 'J', 'N', Key::Enter, Key::Esc, Key::Enter});
    TThc(app());
    EXPECT_FALSE(con().showed("Wilt u stoppen met afdrukken aantallen"));
    EXPECT_TRUE(con().showed("afgebroken"));
    const std::string doc = readDocument(kWebsiteDocument);
    EXPECT_THAT(doc, Not(HasSubstr("Totaal          ")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_FALSE(cat().fileLocked());
}

}  // namespace
}  // namespace zandor::manualtest
