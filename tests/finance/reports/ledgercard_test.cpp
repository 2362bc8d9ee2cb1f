// The ledger card on screen: the pages of fifteen lines, the balance carried from page to page,
// paging back and forth, the three kinds, and an account without mutations.
#include <gtest/gtest.h>

#include "platform/text/chartools.hpp"
#include "reports_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class LedgerCard : public LedgerReportsTest {
protected:
    // Account 1000 with 20 receipts of 10.00 and 12 payments of 5.00, one a day.
    void thirtyTwoLines() {
        std::vector<testsupport::FieldValues> rows;
        for (int i = 1; i <= 32; ++i) {
            const std::string day = StrZero(i <= 30 ? i : i - 30, 2);
            const std::string month = i <= 30 ? "10" : "11";
            rows.push_back(mutation("1000", i <= 20 ? "10.00" : "-5.00",
                                    {{"DATUM", "2026" + month + day}, {"OMSCHR", "Regel " + std::to_string(i)}}));
        }
        mutations(rows);
    }
    // The card of `account` of kind `kind` from the menu, `keys` in the card, then Esc out of
    // the card and out of the form.
    void card(const std::string& account, const std::string& kind, std::initializer_list<int> keys) {
        con().keys({'1'});
        con().type(account);
        con().keys({Key::Enter});
        con().type(kind);
        con().keys({Key::Enter});
        con().keys(keys);
        con().keys({Key::Esc, Key::Esc});
        menu({});
    }
    // The screens shown with the card's page `page`.
    std::vector<std::string> pagesNumbered(int page) {
        std::vector<std::string> out;
        for (const std::string& s : con().shown())
            if (rowOf(s, 2).starts_with("Rekening:") && rowOf(s, 2).ends_with(PADLEFT(std::to_string(page), 4)))
                out.push_back(s);
        return out;
    }
};

TEST_F(LedgerCard, CarriesTheBalanceOverPagesOfFifteenLinesAndPagesBackWithoutCountingTwice) {
    thirtyTwoLines();
    card("1000", "S", {Key::PgDn, Key::PgDn, Key::PgUp, Key::PgUp, Key::PgDn, Key::PgDn});
    const auto first = pagesNumbered(1), second = pagesNumbered(2), third = pagesNumbered(3);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(third.empty());
    EXPECT_EQ(rowOf(first[0], 2), PADRIGHT("Rekening: 1000 Dagboek 0", 69) + "Pagina:   1");
    EXPECT_EQ(rowOf(first[0], 3), "Dagboek Stuknr  Datum  Omschrijving                        Debet          Credit");
    EXPECT_NE(rowOf(first[0], 19).find("Regel 15"), std::string::npos);
    EXPECT_EQ(rowOf(first[0], 21).substr(0, 39), "Transport saldo:         150.00 Debet  ");
    EXPECT_EQ(rowOf(first[0], 21).substr(40), Space(8) + "          150.00            0.00");
    // Page 2: lines 16 to 30; its foot carries the balance of the first thirty lines.
    EXPECT_NE(rowOf(second[0], 5).find("Regel 16"), std::string::npos);
    EXPECT_NE(rowOf(second[0], 19).find("Regel 30"), std::string::npos);
    EXPECT_NE(rowOf(second[0], 19).find("5.00"), std::string::npos);
    EXPECT_EQ(rowOf(second[0], 21).substr(0, 39), "Transport saldo:         150.00 Debet  ");
    EXPECT_EQ(rowOf(second[0], 21).substr(40), Space(8) + "          200.00           50.00");
    EXPECT_TRUE(testsupport::matchesPicture(second[0], "finance/reports/pictures/ledgercard_page2"));
    // Page 3: two lines and the final foot, the same every time it is shown.
    EXPECT_NE(rowOf(third[0], 6).find("Regel 32"), std::string::npos);
    EXPECT_TRUE(rowOf(third[0], 7).find_first_not_of(' ') == std::string::npos);
    for (const std::string& s : third) {
        EXPECT_EQ(rowOf(s, 21), "Saldo:                   140.00 Debet   Totalen:          200.00           60.00");
    }
    // After paging back to the first page and on again, the last card screen is page 3.
    std::string last;
    for (const std::string& s : con().shown())
        if (rowOf(s, 2).starts_with("Rekening:")) last = s;
    EXPECT_EQ(last, third.back());
    EXPECT_TRUE(con().showed("Pagina 1"));
}

TEST_F(LedgerCard, FifteenLinesMakeOnePageAndACreditBalanceShowsPositive) {
    std::vector<testsupport::FieldValues> rows;
    for (int i = 1; i <= 15; ++i) rows.push_back(mutation("8000", "-2.00"));
    rows.push_back(mutation("8000", "0.00", {{"OMSCHR", "Nul"}}));
    rows.push_back(mutation("9000", "1.00"));
    mutations(rows);
    card("8000", "S", {Key::PgDn, Key::PgDn});
    const auto first = pagesNumbered(1), second = pagesNumbered(2);
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(pagesNumbered(3).empty());
    EXPECT_EQ(rowOf(first[0], 21).substr(0, 39), "Transport saldo:          30.00 Credit ");
    // A line of 0.00 stands under Debet.
    EXPECT_EQ(rowOf(second[0], 5).substr(48), "            0.00" + Space(16));
    EXPECT_EQ(rowOf(second[0], 21), "Saldo:                    30.00 Credit  Totalen:            0.00           30.00");
}

TEST_F(LedgerCard, TheExhibitorAndVatCardsShowTheirColumns) {
    mutations({mutation("1100", "25.00", {{"INZCD", "   12"}, {"OMSCHR", "Inschrijfgeld"}}),
               mutation("1100", "-40.00", {{"INZCD", "12345"}}), mutation("1100", "3.00"),
               mutation("8000", "-121.00", {{"BTWCD", "2"}, {"BTWBEDRAG", "-21.00"}})});
    card("1100", "I", {});
    const auto exhibitor = pagesNumbered(1);
    ASSERT_FALSE(exhibitor.empty());
    EXPECT_EQ(rowOf(exhibitor[0], 3), PADRIGHT("Dagb Stuknr Datum Omschrijving                     Bedrag Inzender", 80));
    EXPECT_EQ(rowOf(exhibitor[0], 5).substr(18), PADRIGHT("Inschrijfgeld", 25) + "         25.00 " + PADRIGHT("12 Jansen, J.", 22));
    EXPECT_EQ(rowOf(exhibitor[0], 6).substr(58), "12345 Pietersen, P.   ");
    EXPECT_EQ(rowOf(exhibitor[0], 7).substr(57), Space(23));
    EXPECT_EQ(rowOf(exhibitor[0], 21), PADRIGHT("Saldo:", 39) + "             12.00 Credit " + Space(15));
    con().forget();
    card("8000", "B", {});
    const auto vat = pagesNumbered(1);
    ASSERT_FALSE(vat.empty());
    EXPECT_EQ(rowOf(vat[0], 3), PADRIGHT("Dagb Stuknr Datum Omschrijving              Bedrag Btwcode  Bedrag Btwinfo", 80));
    EXPECT_EQ(rowOf(vat[0], 5).substr(36, 31), "       -121.00 2        -21.00 ");
    // A credit balance with its sign, and the VAT total.
    EXPECT_EQ(rowOf(vat[0], 21), PADRIGHT("Saldo ", 22) + "(Credit):            -121.00          -21.00" + Space(14));
}

TEST_F(LedgerCard, AnAccountWithoutMutationsIsSaidAndATypedNumberIsZeroFilled) {
    mutations({mutation("4000", "80.00")});
    card("8000", "S", {});
    EXPECT_TRUE(con().showed("Er zijn geen boekingen aanwezig"));
    EXPECT_TRUE(pagesNumbered(1).empty());
    con().forget();
    mutations({mutation("0012", "1.00")});  // an account the chart lacks: refused by the form
    con().keys({'1'});
    con().type("12");
    con().keys({Key::Enter, Key::Esc});
    menu({});
    EXPECT_TRUE(con().showed("Grootboekrekening 0012 staat niet in de tabel"));
}

}  // namespace
}  // namespace zandor::testing
