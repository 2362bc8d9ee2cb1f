// The sale labels: the rows of the sheet, the cages of a coupled sale in order, the three
// kinds, the form's checks, and the sheet as the word processor shows it.
#include <gmock/gmock.h>

#include "manual_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/workstation.hpp"

namespace zandor::manualtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

// The cells of a sheet as letters: L label, F filler; '|' a row end.
std::string shape(const std::string& doc) {
    std::string s;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const std::string_view rest(doc.data() + i, doc.size() - i);
        if (rest.starts_with("{\\b TE KOOP") || rest.starts_with("{\\b VERKOCHT") ||
            rest.starts_with("{\\b AFHAALKAART"))
            s += 'L';
        else if (rest.starts_with(" \\cell") && !std::string_view(doc).substr(0, i).ends_with("\\line")) s += 'F';
        else if (rest.starts_with("\\row ")) s += '|';
    }
    return s;
}

class SaleLabels : public ManualSales {
protected:
    // From the label menu: the kind (1 to 3), the form (groups, across, margin), confirmed,
    // the file name accepted, the message where the document went, and the menu left.
    void runLabels(char kind, const std::string& groups, const std::string& across = "2") {
        con().keys({kind});
        con().type(groups);
        con().keys({Key::Enter});
        con().type(across);
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, kLater, Key::Esc});
        prepare();
        TThab(app());
    }
    std::string forSale() { return readDocument(labelsDocument("te koop")); }
};

TEST_F(SaleLabels, ThreeLabelsTwoAcrossFillTheSecondRowWithAnEmptyCell) {
    runLabels('1', "01");
    const std::string doc = forSale();
    EXPECT_EQ(shape(doc), "LL|LF|");
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    // The cages of the coupled sale in their order, each price with the others.
    EXPECT_LT(doc.find("TE KOOP kooi: 20}"), doc.find("TE KOOP kooi: 21}"));
    EXPECT_LT(doc.find("TE KOOP kooi: 21}"), doc.find("TE KOOP kooi: 22}"));
    EXPECT_THAT(doc, HasSubstr("\\ul {\\fs15 Prijs:}" + tab() + "\\'80 40.00 met 21, 22\\tab\\ul0\\line "));
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Verkoper:}" + tab() + "Jansen, P."));
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Ras:}" + tab() + "WYANDOTTE\\line "));
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_TRUE(vrk().inOrder(kVrkByCage));
}

TEST_F(SaleLabels, ThreeAcrossMakeTheWholeLineSmall) {
    runLabels('1', "01,03", "3");
    const std::string doc = forSale();
    EXPECT_EQ(shape(doc), "LLL|LFF|");
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Diergroep:" + tab() + "GROTE HOENDERS}\\line "));
    EXPECT_THAT(doc, HasSubstr("\\ul {\\fs15 Prijs:" + tab() + "\\'80 20.00}\\tab\\ul0\\line "));  // cage 12, alone
}

TEST_F(SaleLabels, TheKindsDifferInTheirLastLines) {
    runLabels('2', "01,03");
    const std::string sold = readDocument(labelsDocument("verkocht"));
    EXPECT_THAT(sold, HasSubstr("{\\b VERKOCHT kooi: 12}"));
    EXPECT_THAT(sold, HasSubstr("{\\fs15 Koper:}" + tab() + "\\line \\cell "));
    EXPECT_THAT(sold, Not(HasSubstr("Verkoper:")));
    runLabels('3', "01,03");
    const std::string pickUp = readDocument(labelsDocument("afhalen"));
    // A single number: its class underlined, no price; a coupled one: the others.
    EXPECT_THAT(pickUp, HasSubstr("{\\b AFHAALKAART kooi: 12}\\line "));
    EXPECT_THAT(pickUp, HasSubstr("\\ul {\\fs15 Klasse:}" + tab() + " \\tab\\ul0\\line "));
    EXPECT_THAT(pickUp, HasSubstr("\\ul {\\fs15 Samen met:} kooi 21, 22\\tab\\ul0\\line "));
    EXPECT_THAT(pickUp, Not(HasSubstr("Prijs:")));
}

TEST_F(SaleLabels, TheFifteenthLabelTwoAcrossOpensTheSecondPage) {
    for (int i = 0; i < 12; ++i) {
        const std::string kooi = std::to_string(100 + i);
        const std::string nummer = "!!" + std::string(1, static_cast<char>('f' + i)) + "!";
        sellable("1", "01   5", kooi, "10.00", {{"NUMMER", nummer}});
        sale("1", nummer, {kooi}, {nummer});
    }
    runLabels('1', "01");  // 3 + 12 labels
    const std::string doc = forSale();
    EXPECT_EQ(occurrences(doc, "{\\b TE KOOP"), 15);
    auto docs = testsupport::readDocuments({tekst + labelsDocument("te koop")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    // Seven rows of two on the first page: cages 20 to 22 and 100 to 110; 111 is the fifteenth.
    EXPECT_THAT(docs[0].pages[0], HasSubstr("TE KOOP kooi: 110"));
    EXPECT_THAT(docs[0].pages[0], Not(HasSubstr("TE KOOP kooi: 111")));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("TE KOOP kooi: 111"));
    EXPECT_THAT(docs[0].pages[0], HasSubstr("€ 40.00 met 21, 22"));
}

TEST_F(SaleLabels, TheMarginMustLieFromTwoToTwenty) {
    for (const char* margin : {"1", "21"}) {
        con().keys({'1'});
        con().keys({Key::Enter, Key::Enter});
        con().type(margin);
        con().keys({Key::PgDn, kLater, Key::Esc, kLater, Key::Esc});
        prepare();
        TThab(app());
        EXPECT_TRUE(con().showed("2 - 20")) << margin;
    }
    EXPECT_FALSE(exists(labelsDocument("te koop")));
    EXPECT_FALSE(vrk().fileLocked());
}

// Esc during the run: the sheet ends with its closing piece, the user is told, the sales table
// is free. The labels hold the sales table, so Esc stops them at once, without a question.
TEST_F(SaleLabels, ABreakOffEndsTheSheetAndFreesTheSalesTable) {
    con().keysOnlyForWaits(false);
    con().keys({'1', Key::PgDn, 'J', Key::Enter, Key::Esc, Key::Enter, Key::Esc});
    prepare();
    TThab(app());
    EXPECT_FALSE(con().showed("Wilt u stoppen met aanmaken etiketten"));
    EXPECT_TRUE(con().showed("afgebroken"));
    const std::string doc = forSale();
    EXPECT_EQ(shape(doc), "");
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_FALSE(vrk().fileLocked());
}

// The disk refuses the sheet after its head: the user is told, there is no document, the
// sales table is free.
TEST_F(SaleLabels, AFailedWriteIsToldLeavesNoDocumentAndFreesTheSalesTable) {
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(full.app);
    full.app.user.m_map_tekst = tekst;
    full.app.user.m_DefaultGroepen = "01,03";
    ASSERT_TRUE(openSalesTables(full.app));
    testsupport::failNthWrite(full.io, testsupport::pathHolds("Etiketten"));
    full.con.keysOnlyForWaits();
    // The kind, the form, the name, the message, out of the menu.
    full.con.keys({'1', Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, kLater, Key::Esc});
    TThRelatie(full.app, 2);
    TThab(full.app);
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "gemaakt"));
    EXPECT_FALSE(exists(labelsDocument("te koop")));
    EXPECT_FALSE(full.app.db.area(kVrkArea).fileLocked());
}

}  // namespace
}  // namespace zandor::manualtest
