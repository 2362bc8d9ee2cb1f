// The budgets and previous-year amounts: an account is changed only under its lock, a saved
// change shows in the totals at once, a balance account keeps no budgets, and leaving warns
// when last year's balance does not match its income and expenditure.
#include <gtest/gtest.h>

#include "balance_fixture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

constexpr std::uint32_t kRecordOf4000 = 12;  // the daybooks' ten accounts and 1100 come first

class Budgets : public BalanceTest {
protected:
    // The budgets browse searched on `number`, Enter, the values typed in the form and the
    // answer to its question, then Esc to the search and Esc out of it; `after` answers what
    // leaving asks.
    void edit(const std::string& number, std::initializer_list<const char*> typedValues, const char* confirm,
              std::initializer_list<int> after = {}) {
        con().keys({'4'});
        con().type(number);
        con().keys({Key::Enter, Key::Enter});
        for (const char* v : typedValues) {
            con().type(v);
            con().keys({Key::Enter});
        }
        if (confirm != nullptr) con().type(confirm);
        con().keys({Key::Esc, Key::Esc});
        con().keys(after);
        balanceMenu({});
    }
    // A field of an account as stored.
    std::string stored(const std::string& number, const char* field) {
        EXPECT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
        WorkArea& rek = app().db.area(kRekArea);
        EXPECT_TRUE(rek.seek(number));
        const std::string value = AllTrim(rek.text(field));
        EXPECT_TRUE(app().db.closeArea(kRekArea).ok());
        return value;
    }
};

TEST_F(Budgets, ASavedChangeOfAResultAccountShowsInTheTotalsAtOnce) {
    edit("4000", {"300", "950", "80"}, "J", {Key::Enter});
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_TRUE(con().showed("Baten/schulden negatief invoeren!"));
    EXPECT_EQ(stored("4000", "BUDGETKJ"), "300");
    EXPECT_EQ(stored("4000", "BUDGETLJ"), "950");
    EXPECT_EQ(stored("4000", "BEDRAGVJ"), "80.00");
    const std::string screen = lastScreenWith("ENTER=Wijzigen budget/vorig jaar");
    // Income 1200 next year, costs now 300 and 950, last year's costs 80: negated as results.
    EXPECT_EQ(rowOf(screen, 21), "Baten/lasten    " + ESTR(Money::euros(-1500), 16, 2) + ESTR(Money::euros(-950), 16, 2) +
                                     ESTR(Money(), 16, 2) + ESTR(Money::euros(-80), 16, 2));
    // Last year's costs of 80 with nothing beside them: the warning on leaving.
    EXPECT_TRUE(con().showedTogether("Bij het boekjaar 2025", "reultaat van de balans niet gelijk"));
}

TEST_F(Budgets, ABalanceAccountStoresNoBudgetsAndABalancedLastYearLeavesQuietly) {
    account("1100", "BUDGETKJ", "500");
    account("8000", "BEDRAGVJ", "-40.00");
    edit("1100", {"40"}, "J");
    EXPECT_TRUE(con().showed("nvt"));
    EXPECT_EQ(stored("1100", "BUDGETKJ"), "0");
    EXPECT_EQ(stored("1100", "BEDRAGVJ"), "40.00");
    EXPECT_NE(stored("1100", "CHECK"), "");
    const std::string screen = lastScreenWith("ENTER=Wijzigen budget/vorig jaar");
    EXPECT_EQ(rowOf(screen, 20).substr(48), ESTR(Money(), 16, 2) + ESTR(Money::euros(40), 16, 2));
    EXPECT_FALSE(con().showed("Bij het boekjaar"));
}

// The form held the account's lock while it waited for the clerk: another workstation that
// posted to the account waited. Now the form holds nothing; its save tells that the account is
// held elsewhere, and stores nothing.
TEST_F(Budgets, AnAccountInUseElsewhereIsToldAtTheSaveAndEscChangesNothingAfterF2) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRekArea, false, 0).ok());
    WorkArea& elsewhere = other->app.db.area(kRekArea);
    const std::string typedBefore = stored("4000", "BUDGETKJ");
    ASSERT_TRUE(elsewhere.lockRecord(kRecordOf4000, 0).ok());
    con().keys({'4'});
    con().type("4000");
    con().keys({Key::Enter, Key::Enter});
    con().type("300");
    con().keys({Key::Enter, Key::Enter, Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});  // the message; the form, the search, the screen
    balanceMenu({});
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_TRUE(con().showed("in gebruik"));
    EXPECT_TRUE(con().showed("De budgetten van grootboekrekening 4000 zijn niet opgeslagen"));
    ASSERT_TRUE(elsewhere.unlock().ok());
    EXPECT_EQ(stored("4000", "BUDGETKJ"), typedBefore);

    // Esc in the form: nothing written and the account free again for the other workstation.
    const std::string before = stored("4000", "BUDGETKJ");
    con().forget();
    con().keys({'4'});
    con().type("4000");
    con().keys({Key::Enter, Key::Enter, Key::F2, Key::Enter});  // F2: the card, but no mutations
    con().type("777");
    con().keys({Key::Esc, Key::Esc, Key::Esc});
    balanceMenu({});
    EXPECT_TRUE(con().showed("Baten/schulden negatief invoeren!"));
    EXPECT_TRUE(con().showed("Geen mutaties gevonden."));
    EXPECT_EQ(stored("4000", "BUDGETKJ"), before);
    EXPECT_TRUE(elsewhere.lockRecord(kRecordOf4000, 0).ok());
}

TEST_F(Budgets, TheFormOverTheAccountScreen) {
    account("8000", "BEDRAGLJ", "-360.25");
    con().keys({'4'});
    con().type("8000");
    con().keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    balanceMenu({});
    const std::string form = lastScreenWith("Baten/schulden negatief invoeren!");
    ASSERT_FALSE(form.empty());
    EXPECT_TRUE(testsupport::matchesPicture(form, "finance/balance/pictures/budget_form"));
}

}  // namespace
}  // namespace zandor::testing
