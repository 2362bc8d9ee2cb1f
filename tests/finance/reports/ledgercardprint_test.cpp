// The printed ledger cards as a word processor shows them: the totals and balance of each card,
// the exhibitors on account 1100, the VAT layout, one card a page, the grand total, and the
// cards of "Na boeken" reached from the finance menu.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "finance/finance.hpp"
#include "reports_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PrintedCards : public LedgerReportsTest {
protected:
    // The text with every run of blanks and line ends as one blank: the columns of a line read
    // as one text.
    static std::string flat(const std::string& text) {
        std::istringstream words(text);
        std::string out;
        for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
        return out;
    }
    void SetUp() override {
        LedgerReportsTest::SetUp();
        mutations({mutation("1000", "100.00", {{"OMSCHR", "Kasstorting"}}),
                   mutation("1000", "-30.50", {{"OMSCHR", "Huur"}, {"DATUM", "20261104"}}),
                   mutation("1100", "25.00", {{"INZCD", "   12"}, {"OMSCHR", "Inschrijfgeld"}}),
                   mutation("1100", "-40.00", {{"INZCD", "12345"}, {"OMSCHR", "Betaling"}}),
                   mutation("4000", "30.50", {{"OMSCHR", "Huur zaal"}}),
                   mutation("8000", "-121.00", {{"OMSCHR", "Entree"}, {"BTWCD", "2"}, {"BTWBEDRAG", "-21.00"}})});
    }
    // The form answered: the range, exhibitor names, a page per card, the kind; then the
    // confirmation, the file name as offered and the message where the document went.
    void print(const std::string& from, const std::string& to, const std::string& names, const std::string& pages,
               const std::string& kind) {
        con().keys({'2'});
        for (const std::string& value : {from, to}) {
            con().type(value);
            con().keys({Key::Enter});
        }
        for (const std::string& value : {names, pages, kind}) {
            con().type(value);
            con().keys({Key::Enter});
        }
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
        menu({});
    }
};

TEST_F(PrintedCards, TotalsAndBalancesPerCardAndTheGrandTotalOverTheCards) {
    print("1000", "8000", "J", "J", "S");
    EXPECT_FALSE(con().showed("Afgebroken"));
    const auto docs = testsupport::readDocuments({rtf("GRB Grootboekkaarten")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& doc = docs[0];
    EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    for (const char* text : {"Grootboekkaarten", "Rekeningen:", "1000 t/m 8000", "Rekening: 1000 Dagboek 0", "Kasstorting",
                             "Totaal", "100.00", "30.50", "Saldo rek. 1000 Dagboek 0", "69.50",
                             "Rekening: 1100 Te ontvangen inschrijfgel", "Inzender", "Jansen, J.", "Pietersen, P.",
                             "Saldo rek. 1100 Te ontvangen inschrijfgel", "-15.00",
                             "Rekening: 8000 Entreegelden", "Saldo rek. 8000 Entreegelden", "121.00",
                             "Totaal generaal", "155.50", "191.50"})
        EXPECT_THAT(flat(doc.text), HasSubstr(text)) << text;
    EXPECT_THAT(doc.pages[0], HasSubstr("Grootboekkaarten Nieuwe show 2026\n"));  // no "te" without a place
    EXPECT_THAT(doc.text, Not(HasSubstr("na boeken")));
    EXPECT_THAT(doc.text, Not(HasSubstr("nog niet verwerkte")));
    // One card a page, the grand total on a page of its own.
    ASSERT_EQ(doc.pages.size(), 5u);
    EXPECT_THAT(doc.pages[0], HasSubstr("Rekening: 1000"));
    EXPECT_THAT(doc.pages[1], HasSubstr("Rekening: 1100"));
    EXPECT_THAT(doc.pages[2], HasSubstr("Rekening: 4000"));
    EXPECT_THAT(doc.pages[3], HasSubstr("Rekening: 8000"));
    EXPECT_THAT(doc.pages[4], HasSubstr("Totaal generaal"));
}

TEST_F(PrintedCards, TheVatLayoutAndARangeWithoutMutations) {
    print("", "", "N", "N", "B");
    con().forget();
    print("8000", "4000", "J", "N", "S");
    const auto docs = testsupport::readDocuments({rtf("GRB Grootboekkaarten met BTW-info"), rtf("GRB Grootboekkaarten")});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;
    EXPECT_THAT(docs[0].text, HasSubstr("BTWcode"));
    EXPECT_THAT(docs[0].text, HasSubstr("-21.00"));
    EXPECT_THAT(flat(docs[0].text), HasSubstr("Saldo rek. 8000 Entreegelden"));
    // Without exhibitor names 1100 has the VAT layout too: no exhibitor's name.
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Jansen")));
    // The grand total of the VAT cards is the single net amount.
    EXPECT_THAT(docs[0].text, HasSubstr("Totaal generaal"));
    EXPECT_THAT(docs[0].text, HasSubstr("-36.00"));
    // A range without mutations: the heading and a grand total of zeros.
    EXPECT_THAT(docs[1].text, Not(HasSubstr("Rekening:")));
    EXPECT_THAT(docs[1].text, HasSubstr("Totaal generaal"));
    EXPECT_THAT(docs[1].text, HasSubstr("0.00"));
}

TEST_F(PrintedCards, NaBoekenPrintsTheCopiesWithTheUnpostedLinesAndCanOpenTheCards) {
    line(0, "8000", "10.00", {{"OMSCHR", "Nog te verwerken"}});
    // "Overzichten na boeken": the message, the printed cards over the copies.
    con().keys({'3', Key::Enter, '2', Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    // The trial balance: the ledger card of 8000 and its VAT card.
    con().keys({'1'});
    con().type("8000");
    con().keys({Key::Enter, Key::Enter, Key::Esc, Key::F9, Key::Esc, Key::Esc, Key::Esc});
    con().keys({'0', '0'});
    GRB(app());
    EXPECT_TRUE(con().showed("Rekening: 8000 Entreegelden"));
    EXPECT_TRUE(con().showed("(Credit):"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    const auto docs = testsupport::readDocuments({rtf("GRB Grootboekkaarten na boeken")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(docs[0].text, HasSubstr("Dit overzicht bevat nog niet verwerkte mutaties!"));
    EXPECT_THAT(docs[0].text, HasSubstr("* Nog te verwerken"));
    EXPECT_FALSE(std::filesystem::exists(rtf("GRB Grootboekkaarten")));
}

}  // namespace
}  // namespace zandor::testing
