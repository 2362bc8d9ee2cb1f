// The chart of accounts list: every account in number order with its group and VAT code, as a
// word processor shows it; no document after N, Esc or a refused lock.
#include <filesystem>

#include "ledger_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace account_chart_list {

class ChartList : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        app().user.m_LockBestand = Session::nee;
        app().show.mm_cShowNaam = "Kleindiershow";
        app().show.mm_cShowPlaats = "Ede";
        con().keysOnlyForWaits();
    }
    std::string path() { return tekst + "A_GRB Rekeningschema grootboek.rtf"; }
    void list(std::initializer_list<int> keys) {
        con().keys(keys);
        GRBfad(app());
    }
    std::string tekst;
};

TEST_F(ChartList, EveryAccountInNumberOrderWithItsGroupAndVatCode) {
    smallChart();
    ledgerAccounts({{{"REKNR", "0800"}, {"NAAM", "Eigen vermogen"}, {"BR", "B"}, {"RUBRIEK", "999"}, {"DC", "C"}},
                    {{"REKNR", "8000"}, {"NAAM", "Entreegelden"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "C"},
                     {"BTWCD", "4"}}});
    openChart();
    ASSERT_TRUE(app().db.area(kRekArea).setOrder(kRekByName).ok());
    list({Key::Enter, 'J', Key::Enter, Key::Enter});
    ASSERT_TRUE(std::filesystem::exists(path()));

    const auto docs = testsupport::readDocuments({path()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait())) << docs[0].pageSizes[0];
    for (const char* expected : {"Rekeningschema grootboek", "Kleindiershow 2026 te Ede", "Btwcode en omschrijving",
                                 "Liquide middelen", "Algemene kosten"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // In number order, whatever order the browser left; an unknown group prints no name.
    std::size_t at = 0;
    for (const char* number : {"0800", "1000", "1940", "4000", "4100", "8000"}) {
        const std::size_t found = text.find(number, at);
        EXPECT_NE(found, std::string::npos) << number;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_NE(text.find("Entreegelden"), std::string::npos);
}

TEST_F(ChartList, NoDocumentAfterNeeEscOrARefusedLock) {
    smallChart();
    openChart();
    list({'N', Key::Enter, 'J'});
    EXPECT_FALSE(std::filesystem::exists(path()));
    list({Key::Esc});
    EXPECT_FALSE(std::filesystem::exists(path()));
    // Nee to the question reads the answer again.
    list({Key::Enter, 'N', Key::Esc});
    EXPECT_FALSE(std::filesystem::exists(path()));

    app().user.m_LockBestand = Session::ja;
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRekArea, false, 0).ok());
    ASSERT_TRUE(LOCKFILE(other->app, other->app.db.area(kRekArea), 0));
    con().forget();
    list({Key::Enter, 'J', Key::Enter, Key::Enter});  // the name asked before the lock
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_TRUE(con().showed("Het bestand Grootboekrekeningen is in gebruik bij een andere gebruiker."));
}

// Esc during the run and "Ja" to the question: no document at all, not a part of one.
TEST_F(ChartList, ABrokenOffRunLeavesNoDocument) {
    smallChart();
    openChart();
    con().keysOnlyForWaits(false);
    list({Key::Enter, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});
    EXPECT_TRUE(con().showed("Wilt u stoppen met afdrukken rekeningschema"));
    EXPECT_TRUE(con().showedReading("Er is geen document gemaakt. Kies het opnieuw om het te maken."));
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace account_chart_list
}  // namespace zandor::testing
