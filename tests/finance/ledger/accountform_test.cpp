// The ledger account form: accounts entered and changed, numbers in their four-digit form, a
// deleted record taken over, balance-sheet accounts without budgets, and every bad input told
// with nothing stored.
#include "finance/ledger/accountscreens.hpp"
#include "ledger_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace account_form {

std::vector<int> typed(std::string_view text) {
    std::vector<int> keys(text.begin(), text.end());
    keys.push_back(Key::Enter);
    return keys;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<int> kEnter = {Key::Enter};
const std::vector<int> kEsc = {Key::Esc};
const std::vector<int> kYes = {'J'};

const std::initializer_list<const char*> kShown = {"REKNR", "NAAM", "BR", "RUBRIEK", "DC", "BTWCD",
                                                   "BUDGETKJ", "BUDGETLJ", "BEDRAGVJ", "BEDRAGLJ"};

class AccountForm : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        smallChart();
        openChart();
    }
    void enter(const std::vector<int>& keys) {
        for (int k : keys) con().keys({k});
        GRBfaa(app());
    }
    std::string account(const std::string& number) {
        for (const std::string& row : accountRows(kShown))
            if (row.starts_with(number + "|")) return row;
        return "";
    }
};

TEST_F(AccountForm, ANewAccountTypedShortIsStoredWithLeadingZerosAndTheFormEmptiesForTheNext) {
    // 800, a balance-sheet account: from the VAT code straight to the amount of last year.
    enter(typed("800") + typed("Eigen vermogen") + typed("B") + typed("10") + typed("C") + kEnter +
          typed("-1250.50") + kYes + kEsc);
    EXPECT_TRUE(con().showed("Zijn de ingevoerde gegevens juist"));
    EXPECT_EQ(account("0800"), "0800|Eigen vermogen           |B|010|C| |        0|        0|     -1250.50|             ");
    EXPECT_EQ(con().row(5).substr(37, 4), "    ");  // the form is empty again
    EXPECT_EQ(con().row(7).substr(37, 1), "B");      // the kind of account stays
}

TEST_F(AccountForm, AnExistingNumberLoadsTheAccountAndItsSaveChangesIt) {
    enter(typed("4000") + typed("Zaalhuur") + kEnter + kEnter + kEnter + typed("4") + typed("2000") + kEnter +
          kEnter + kYes + kEsc);
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(account("4000"), "4000|Zaalhuur                 |R|400|D|4|     2000|     1500|         0.00|             ");
    EXPECT_EQ(accountRows({"REKNR"}).size(), 4u);
}

TEST_F(AccountForm, ABalanceSheetAccountIsStoredWithoutBudgets) {
    // 4000 holds a budget; made a balance-sheet account the budgets are passed by and stored 0.
    enter(typed("4000") + kEnter + typed("B") + kEnter + kEnter + kEnter + kEnter + kYes + kEsc);
    EXPECT_TRUE(con().showed("(N.v.t.)"));
    EXPECT_EQ(account("4000"), "4000|Huur zaal                |B|400|D| |        0|        0|         0.00|             ");
}

TEST_F(AccountForm, TheAmountOfTheCurrentYearIsNeverWritten) {
    changeAccount(4, [](WorkArea& rek) { return rek.putMoney("BEDRAGLJ", Money::cents(98765)); });
    enter(typed("4100") + typed("Drukwerk en porti") + kEnter + kEnter + kEnter + kEnter + kEnter + kEnter + kEnter +
          kYes + kEsc);
    EXPECT_EQ(account("4100"), "4100|Drukwerk en porti        |R|400|D| |        0|        0|         0.00|       987.65");
}

TEST_F(AccountForm, ADeletedAccountWithTheNumberIsTakenOverAndTheFileDoesNotGrow) {
    ledgerAccounts({{{"REKNR", "4500"}, {"NAAM", "Oud"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}}});
    openChart();
    deleteAccount(5);
    enter(typed("4500") + typed("Nieuw") + typed("R") + typed("400") + typed("D") + kEnter + kEnter + kEnter + kEnter +
          kYes + kEsc);
    EXPECT_EQ(app().db.area(kRekArea).lastRec(), 5u);
    EXPECT_EQ(account("4500"), "4500|Nieuw                    |R|400|D| |        0|        0|         0.00|             ");
}

TEST_F(AccountForm, BadInputIsToldWithWhatIsAcceptedAndNothingIsStored) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // then Esc leaves the form
        const char* message;
    } cases[] = {
        {"an empty number", kEnter, "Een grootboekrekening is een nummer van 4 cijfers"},
        {"an empty name", typed("4200") + kEnter, "Vul de naam van de grootboekrekening in"},
        {"neither B nor R", typed("4200") + typed("Porti") + typed("X"), "B (balansrekening) of R (resultaatrekening)"},
        {"a group that does not exist", typed("4200") + typed("Porti") + typed("R") + typed("999"),
         "Rubriek 999 staat niet in de tabel"},
        {"an empty group", typed("4200") + typed("Porti") + typed("R") + kEnter, "Een rubriek is een nummer van 3 cijfers"},
        {"neither D nor C", typed("4200") + typed("Porti") + typed("R") + typed("400") + typed("X"),
         "D (debetrekening) of C (creditrekening)"},
        {"a VAT code outside aBtw", typed("4200") + typed("Porti") + typed("R") + typed("400") + typed("D") + typed("9"),
         "De BTW-code is leeg of een van de codes 1, 2, 3, 4, 5, 6"},
        {"a name emptied and PgDn", typed("4000") + std::vector<int>{Key::CtrlY, Key::PgDn},
         "Vul de naam van de grootboekrekening in"},
    };
    const auto before = accountRows(kShown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con().forget();
        enter(c.keys + kEsc);
        EXPECT_TRUE(con().showed(c.message));
        EXPECT_EQ(accountRows(kShown), before);
    }
}

TEST_F(AccountForm, AltRAddsAGroupAndTheGroupFieldIsReadAgain) {
    enter(typed("4200") + typed("Porti") + typed("R") + std::vector<int>{Key::AltR} + typed("500") +
          typed("Opbrengsten") + kYes + typed("500") + typed("D") + kEnter + kEnter + kEnter + kEnter + kYes + kEsc);
    EXPECT_EQ(testsupport::rows(app(), kRubArea, {"RUBRIEK", "NAAM"}).back(), "500|Opbrengsten                   ");
    EXPECT_EQ(account("4200"), "4200|Porti                    |R|500|D| |        0|        0|         0.00|             ");
}

// The number is sought again under the lock: stored meanwhile (here through F2 and Insert in
// the browser over the form), the form's account is not stored beside it.
TEST_F(AccountForm, ANumberStoredMeanwhileIsToldAndNotStoredTwice) {
    const std::vector<int> rest = typed("R") + typed("400") + typed("D") + kEnter + kEnter + kEnter + kEnter + kYes;
    enter(typed("4200") + typed("Porti") + typed("R") + typed("400") + std::vector<int>{Key::F2, '1', Key::Enter, Key::Ins} +
          typed("4200") + typed("Porto") + rest + std::vector<int>{Key::Esc, Key::Esc} + typed("D") + kEnter + kEnter +
          kEnter + kEnter + kYes + kEnter + kEsc);
    EXPECT_TRUE(con().showed("Grootboekrekening 4200 is zojuist door een ander ingevoerd."));
    EXPECT_EQ(account("4200"), "4200|Porto                    |R|400|D| |        0|        0|         0.00|             ");
    EXPECT_EQ(accountRows({"REKNR"}).size(), 5u);
}

// The group is looked up again under the lock: an account whose group is gone (deleted by
// another workstation after the account was loaded) is not stored until a group is given.
TEST_F(AccountForm, AGroupThatIsGoneAtTheSaveIsToldAndNothingStored) {
    ledgerAccounts({{{"REKNR", "4300"}, {"NAAM", "Bankkosten"}, {"BR", "R"}, {"RUBRIEK", "999"}, {"DC", "D"}}});
    openChart();
    const auto before = accountRows({"REKNR", "NAAM", "RUBRIEK", "CHECK"});
    enter(typed("4300") + std::vector<int>{Key::PgDn} + kYes + kEnter + kEsc);
    EXPECT_TRUE(con().showed("Rubriek 999 staat niet in de tabel"));
    EXPECT_TRUE(con().showed("Er is niets bewaard."));
    EXPECT_EQ(accountRows({"REKNR", "NAAM", "RUBRIEK", "CHECK"}), before);
}

TEST_F(AccountForm, TheScreenOfAnAccount) {
    enter(typed("4000") + kEsc);
    std::string loaded;
    for (const std::string& screen : con().shown())
        if (screen.find("Huur zaal") != std::string::npos) loaded = screen;
    EXPECT_TRUE(testsupport::matchesPicture(loaded, "finance/ledger/pictures/account_form"));
}

// F2 while entering: the browser over the form, Enter opening no form, and back on the form.
TEST_F(AccountForm, F2LooksUpAnAccountWithoutChangingIt) {
    enter(std::vector<int>{Key::F2, '1', Key::Enter, Key::Enter, Key::Esc, Key::Esc} + typed("4100") + kEsc);
    EXPECT_TRUE(con().showed("DEL=Verwijderen"));
    EXPECT_FALSE(con().showed("ENTER=Wijzigen"));
    EXPECT_FALSE(con().showed("Zijn de"));
    EXPECT_EQ(con().row(6).substr(37, 8), "Drukwerk");  // the number typed after it loaded 4100
}

}  // namespace account_form
}  // namespace zandor::testing
