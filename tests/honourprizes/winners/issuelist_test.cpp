// The prize issue list: a section per exhibitor in his language, his prizes the show hands out,
// his money total and the account it is paid to, and with cash payment the closing page.
#include <filesystem>

#include "platform/zandor/tablekit/schema.hpp"
#include "support/libreoffice.hpp"
#include "support/screen_picture.hpp"
#include "winners_fixture.hpp"

namespace zandor::prizetest {
namespace {

const std::string kIssueTitle = "EP Uitgiftelijst inzenders";

class IssueList : public WinnersTest {
protected:
    void SetUp() override {
        WinnersTest::SetUp();
        countries();
        app().show.mm_EpPerKasUitbetalen = "N";
        exhibitor("   12", "Schulz, Hans", "D", {{"BGNR", "NL91ABNA0417164300"}});
        exhibitor("   13", "Smith, John", "GB", {{"BGNR", "DE89370400440532013000"}});
        exhibitor("   14", "Jansen, Piet", "NL");
        exhibitor("   15", "Vries, Anna de", "NL", {{"ADRES", ""}});  // no street
        prize("    1 ", "   12", "   101", {{"GELD", "J"}, {"BEDRAG", "12.50"}, {"WAARDE", "Geldprijs"}});
        prize("    2 ", "   13", "   102", {{"GELD", "J"}, {"BEDRAG", "5.00"}});
        prize("    3 ", "   14", "   103");
        prize("    4 ", "   15", "   104", {{"GELD", "J"}, {"BEDRAG", "7.25"}});
        // Not on the list: not handed out by the show, not awarded, not won.
        prize("    5 ", "   14", "   105", {{"UITKEREN", "N"}, {"NAAM", "Niet uitgereikt"}});
        prize("    6 ", "   14", "NT    ", {{"NAAM", "Niet toegekend"}});
        prize("    7 ", "   14", "   106", {{"TOEKEN", "N"}, {"NAAM", "Overleg"}});
        related();
    }
    // The form: the order and the exhibitor typed ("" keeps the proposal), then the run.
    std::string run(const std::string& order, const std::string& one = "") {
        con().keys({Key::Enter});
        enter(order);
        con().keys({Key::Enter});
        if (one.empty()) {
            con().keys({Key::PgDn});
        } else {
            enter("E");
            con().keys({Key::Enter, Key::Enter});
            enter(one);
        }
        acceptAndFinish();
        EPeba(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kEpiArea).used());
        EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
        EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
        return document(kIssueTitle);
    }
    // The sections of the document, one per exhibitor.
    std::vector<std::string> sections(const std::string& doc) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at; (at = doc.find(sectionBreak(false), from)) != std::string::npos; from = at + 1)
            parts.push_back(doc.substr(from, at - from));
        parts.push_back(doc.substr(from));
        return parts;
    }
    std::string total(const std::string& amount, const std::string& note = "") {
        return "* Totaal geldprijzen: \\'80 " + amount + note + p().rtf_eind;
    }
    std::string byBank(const std::string& where) { return " (geldprijzen worden per bank uitbetaald op: " + where + ")"; }
};

TEST_F(IssueList, EachSectionInItsLanguageWithTheMoneyTotalInDutch) {
    const std::string doc = run("I");
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    const auto parts = sections(doc);
    ASSERT_EQ(parts.size(), 4u) << doc;
    EXPECT_THAT(parts[0], HasSubstr("Preisenaufgabe Kleindiershow 2026" + p().rtf_tab + "Kode: 12"));
    EXPECT_THAT(parts[0], HasSubstr("K\\'e4fig"));
    EXPECT_THAT(parts[0], HasSubstr("*\\'80 12.50 (Geldprijs)"));
    EXPECT_THAT(parts[0], HasSubstr(total("12.50", byBank("NL91 ABNA 0417 1643 00"))));
    EXPECT_THAT(parts[1], HasSubstr("Prizelist Kleindiershow 2026"));
    EXPECT_THAT(parts[1], HasSubstr("To recieve"));
    // A longer account is printed whole.
    EXPECT_THAT(parts[1], HasSubstr(total("5.00", byBank("DE89 3704 0044 0532 0130 00"))));
    EXPECT_THAT(parts[2], HasSubstr("Uitgiftelijst prijzen Kleindiershow 2026" + p().rtf_tab + "Code: 14"));
    EXPECT_THAT(parts[2], HasSubstr("Te ontvangen"));
    EXPECT_THAT(parts[2], HasSubstr(total("0.00")));
    EXPECT_THAT(parts[3], HasSubstr(total("7.25", byBank("nog opgeven aan de organisatie van de show!"))));
    for (const char* absent : {"Niet uitgereikt", "Niet toegekend", "Overleg", " (totaal)", "Afgedrukt op"})
        EXPECT_THAT(doc, Not(HasSubstr(absent))) << absent;
}

// By name the sections follow the names; the prizes of an exhibitor stand by animal group and
// kind, each heading once, whatever order they were awarded in.
TEST_F(IssueList, PrizesOfOneKindShareOneHeading) {
    app().show.aEpSoort[2] = {"Fokkersprijs", "FP"};
    prize("    8 ", "   14", "   107", {{"EPSOORT", "03"}, {"NAAM", "Beste fok"}});
    prize("    9 ", "   14", "   108", {{"NAAM", "Beste jong"}});
    const std::string doc = run("N");
    const auto parts = sections(doc);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_THAT(parts[0], HasSubstr("Code: 14"));  // Jansen, Schulz, Smith, Vries
    EXPECT_THAT(parts[3], HasSubstr("Code: 15"));
    EXPECT_EQ(occurrences(parts[0], "Bondsprijs grote hoenders:"), 1);
    EXPECT_EQ(occurrences(parts[0], "Fokkersprijs grote hoenders:"), 1);
    EXPECT_LT(parts[0].find("Beste jong"), parts[0].find("Fokkersprijs grote hoenders:"));
}

TEST_F(IssueList, OneExhibitorIsCountedInTotalAndHasNoClosingPage) {
    app().show.mm_EpPerKasUitbetalen = "J";
    const std::string doc = run("N", "013");
    EXPECT_THAT(doc, HasSubstr("Total entries: " + p().rtf_tab + "0 (totaal)"));
    EXPECT_THAT(doc, HasSubstr(total("5.00")));  // cash: no bank note
    EXPECT_THAT(doc, Not(HasSubstr("Code: 12")));
    EXPECT_THAT(doc, Not(HasSubstr("Afgedrukt op")));
}

TEST_F(IssueList, CashPaymentForAllEndsWithTheClosingPage) {
    app().show.mm_EpPerKasUitbetalen = "J";
    const std::string doc = run("I");
    EXPECT_THAT(doc, Not(HasSubstr("Mededelingen:")));  // the first notice starts blank
    EXPECT_THAT(doc, Not(HasSubstr("per bank")));
    // a section of its own, with an empty header: not under the last exhibitor's
    const std::size_t closing = doc.rfind(sectionBreak(false) + pageHeader(""));
    ASSERT_NE(closing, std::string::npos);
    EXPECT_THAT(doc.substr(closing), Not(HasSubstr("Code: ")));
    EXPECT_THAT(doc.substr(closing), HasSubstr("Alle diergroepen en bonden"));
    EXPECT_THAT(doc.substr(closing), HasSubstr("Totaal geldprijzen: \\'80 24.75"));
    EXPECT_THAT(doc.substr(closing), HasSubstr("Afgedrukt op: 16-12-26 10:00:00"));
}

// Without the countries table the list is still made, every section in Dutch, and the user is
// told which table could not be opened.
TEST_F(IssueList, MissingCountriesAreToldAndTheSectionsAreInDutch) {
    ASSERT_TRUE(std::filesystem::remove(DBFBESTAND(app(), kLandArea)));
    con().keys({Key::Enter});
    enter("I");
    con().keys({Key::Enter, Key::PgDn});
    acceptAndFinish();
    con().keys({Key::Enter});  // the message about the countries
    EPeba(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string doc = document(kIssueTitle);
    EXPECT_NE(testsupport::firstScreenWith(con().shown(), "kan niet worden geopend"), std::string());
    const auto parts = sections(doc);
    ASSERT_EQ(parts.size(), 4u) << doc;
    for (const std::string& part : parts) EXPECT_THAT(part, HasSubstr("Uitgiftelijst prijzen Kleindiershow 2026"));
}

TEST_F(IssueList, OpensInAWordProcessorAsTyped) {
    run("I");
    const auto docs = testsupport::readDocuments({tekst + "T_" + kIssueTitle + ".rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 4u) << docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape())) << docs[0].pageSizes[0];
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Käfig"));
    EXPECT_THAT(docs[0].pages[0], HasSubstr("€ 12.50"));
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Geldprijzen worden na afloop van de show per bank overgemaakt."));
    // No empty line for the street not filled in.
    EXPECT_THAT(docs[0].text, HasSubstr("Vries, Anna de\n1234 AB Ede\n"));
}

}  // namespace
}  // namespace zandor::prizetest
