// The account browser: each deletion guard with its message, deleting and bringing back an
// account, Insert on an empty table, and the two screen types.
#include "ledger_fixture.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace account_browse {

class AccountBrowse : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        app().user.m_BladerschermType = 2;
    }
    // From the accounts menu's browser, in number order, on the account `number`; `keys` in the
    // browse, then Esc out of the browse, the search and the order menu.
    void onAccount(const std::string& number, std::initializer_list<int> keys) {
        con().keys({'1'});
        con().type(number);
        con().keys({Key::Enter});
        con().keys(keys);
        con().keys({Key::Esc, Key::Esc, Key::Esc});
        GRBfab(app());
    }
    bool deleted(std::uint32_t recno) {
        WorkArea& rek = app().db.area(kRekArea);
        ShowDeleted all(app().db);
        EXPECT_TRUE(rek.goTo(recno).ok());
        return rek.deleted();
    }
};

TEST_F(AccountBrowse, EachGuardRefusesTheDeletionWithItsMessage) {
    smallChart();
    ledgerAccounts({{{"REKNR", "4200"}, {"NAAM", "Porti"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}},
                    {{"REKNR", "4300"}, {"NAAM", "Bankkosten"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}}});
    lineOn(ledger::daybookTable(9), "4100");
    lineOn(kMutArea, "4100");
    lineOn(kMutArea, "4200");
    openChart();
    // 1940 carries an amount too: the system guard comes first.
    changeAccount(2, [](WorkArea& rek) { return rek.putMoney("BEDRAGLJ", Money::euros(5)); });
    struct Case {
        const char* number;
        std::uint32_t recno;
        const char* message;
    } cases[] = {
        {"1940", 2, "Dit is een systeemrekening en mag daarom niet worden verwijderd!"},
        {"4000", 3, "Deze rekening bevat bedragen en mag daarom niet worden verwijderd!"},
        {"4100", 4, "Deze rekening is gebruikt bij een onverwerkt dagboek en mag daarom niet worden verwijderd!"},
        {"4200", 5, "Deze rekening is gebruikt in grootboekmutaties en mag daarom niet worden verwijderd!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        con().forget();
        onAccount(c.number, {Key::Del, 'J', Key::Enter});
        // The box breaks a long message over two lines.
        EXPECT_TRUE(con().showedTogether(std::string(c.message).substr(0, 60), "Niet toegestaan"));
        EXPECT_FALSE(deleted(c.recno));
    }
}

TEST_F(AccountBrowse, AnUnusedAccountIsDeletedOnJaAndBroughtBackAgain) {
    smallChart();
    openChart();
    onAccount("4100", {Key::Del, Key::Enter});  // Nee, proposed
    EXPECT_TRUE(con().showed("Wilt U deze echt verwijderen"));
    EXPECT_FALSE(deleted(4));
    con().forget();
    onAccount("4100", {Key::Del, 'J'});
    EXPECT_TRUE(deleted(4));
    WorkArea& rek = app().db.area(kRekArea);
    EXPECT_FALSE(isEmptyStamp(rek.text("CHECK")));
    // With deleted records shown the browse marks it, and Del asks to bring it back.
    app().db.setDeletedHidden(false);
    onAccount("4100", {Key::Del, Key::Enter});
    EXPECT_TRUE(con().showed("Verwijderd"));
    EXPECT_TRUE(con().showed("Verwijdering ongedaan maken"));
    EXPECT_FALSE(deleted(4));
}

TEST_F(AccountBrowse, ALockHeldElsewhereIsToldAndTheAccountStays) {
    smallChart();
    openChart();
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRekArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kRekArea).lockRecord(4, 0).ok());
    onAccount("4100", {Key::Del, 'J', Key::Enter});
    EXPECT_TRUE(con().showedTogether("De verwijdering van grootboekrekening 4100 is niet opgeslagen",
                                     "bestand Grootboekrekeningen"));
    EXPECT_FALSE(deleted(4));
}

TEST_F(AccountBrowse, ADeletedAccountIsNotBroughtBackBesideALiveOneWithItsNumber) {
    smallChart();
    ledgerAccounts({{{"REKNR", "4100"}, {"NAAM", "Drukwerk nieuw"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}}});
    openChart();
    deleteAccount(4);
    app().db.setDeletedHidden(false);
    // In name order the deleted "Drukwerk" comes before "Drukwerk nieuw".
    con().keys({'2'});
    con().type("Drukwerk");
    con().keys({Key::Enter, Key::Del, Key::Enter, Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    GRBfab(app());
    EXPECT_TRUE(con().showed("Er is al een grootboekrekening 4100. Herstellen is niet mogelijk."));
    EXPECT_TRUE(deleted(4));
}

TEST_F(AccountBrowse, InsertOnAnEmptyTableOpensTheFormOnce) {
    groups({{"400", "Algemene kosten"}});
    openChart();
    con().keys({'1', Key::Enter, Key::Ins});
    for (const char* value : {"4000", "Huur", "R", "400", "D", "", "", "", ""}) {
        con().type(value);
        con().keys({Key::Enter});
    }
    con().keys({'J', Key::Esc, Key::Esc, Key::Esc});
    GRBfab(app());
    EXPECT_EQ(accountRows({"REKNR", "NAAM"}), std::vector<std::string>{"4000|Huur                     "});
}

TEST_F(AccountBrowse, F10ShowsTheOtherScreenTypeWithoutTheSearch) {
    smallChart();
    openChart();
    con().keys({'1', Key::Enter});
    con().keys({Key::F10, Key::Esc, Key::Esc, Key::Esc});
    GRBfab(app());
    EXPECT_TRUE(con().showed("F10=Schermtype (1)"));
    EXPECT_TRUE(con().showed("F10=Schermtype (2)"));
    EXPECT_TRUE(con().showed("Balans/Resultaat Debet/Credit"));
}

TEST_F(AccountBrowse, TheListWithTheDetailsOfAnAccount) {
    smallChart();
    openChart();
    onAccount("4000", {});
    std::string browsed;
    for (const std::string& screen : con().shown())
        if (screen.find("Budget 2027:") != std::string::npos) browsed = screen;
    EXPECT_TRUE(testsupport::matchesPicture(browsed, "finance/ledger/pictures/account_browse_type2"));
}

// A name that fills its 25 places ran into the group's number ("zaal400"): a blank between.
TEST_F(AccountBrowse, ALongNameStandsApartFromItsGroupInTheWideList) {
    app().user.m_BladerschermType = 1;
    groups({{"400", "Huisvestingskosten"}});
    ledgerAccounts({{{"REKNR", "4000"}, {"NAAM", "Huur tentoonstellingszaal"}, {"BR", "R"}, {"RUBRIEK", "400"},
                     {"DC", "D"}, {"BTWCD", "4"}}});
    openChart();
    con().keys({'1', Key::Enter});
    con().keys({Key::Esc, Key::Esc, Key::Esc});
    GRBfab(app());
    EXPECT_TRUE(con().showed("4000 Huur tentoonstellingszaal 400 Huisvestingskosten"));
    std::string wide;
    for (const std::string& screen : con().shown())
        if (screen.find("Huisvestingskosten") != std::string::npos && screen.find("Rekeningnummer...") == std::string::npos)
            wide = screen;  // the list itself, the search window closed
    EXPECT_TRUE(testsupport::matchesPicture(wide, "finance/ledger/pictures/account_browse_type1"));
}

}  // namespace account_browse
}  // namespace zandor::testing
