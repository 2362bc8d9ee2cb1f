// The fee browse: its orders, the five column sets and the narrow list with the detail pane,
// Enter in browse and in entry mode.
#include "feebrowse_fixture.hpp"

#include "platform/zandor/app/stamps.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class FeeBrowse : public FeeBrowseTest {
protected:
    void SetUp() override {
        FeeBrowseTest::SetUp();
        exhibitor("3", "Aarts, A.", {{"ADRES", "Kerkweg 2"}, {"POSTCD", "3901AB"}, {"PLAATS", "Veenendaal"},
                                     {"TELEFOON", "0318-123456"}, {"MOBIEL", "06-99999999"}});
        exhibitor("12", "Jansen, J.", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711AA"}, {"PLAATS", "Ede"},
                                       {"MOBIEL", "06-12345678"}, {"JEUGD", "J"}});
        fee("12", {{"BEDRAG1", "10.00"}, {"BEDRAG2", "2.50"}, {"BEDRAG10", "15.00"}, {"BEDRAG11", "-1.00"},
                   {"TOTAAL", "26.50"}, {"BETAALD", "5.00"}, {"ONVERWERK", "1.50"}, {"CHECK", STAMP(app())}});
        fee("3", {{"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}});
    }
    // The menu path of the browse on the bottom row: 4 > 1 > 2, as the menus leave it.
    void enteredThroughTheMenus() {
        const char* levels[][2] = {{"4", "Financiele administratie"}, {"1", "Inschrijfgelden en contributies"},
                                   {"2", "Bladeren"}};
        for (const auto& level : levels) {
            app().session.aMkHistorieNummer.push_back(level[0]);
            app().session.aMkHistorieOmschrijving.push_back(level[1]);
            ++app().session.nMKHistorieAantal;
        }
    }
    // Runs `screen` until the queued keys run out: the screen then stands as the user sees it.
    void untilKeysRunOut(const std::function<void()>& screen) {
        try {
            screen();
            ADD_FAILURE() << "the screen ended before its keys ran out";
        } catch (const ScriptExhausted&) {
        }
    }
    std::string feeCode() { return AllTrim(app().db.area(kFinArea).text("INZCD")); }
};

TEST_F(FeeBrowse, TheColumnSetsAndTheDetailPaneShowTheFeesOfTheExhibitor) {
    // Code order, the proposed code, Jansen, the five column sets, then the other screen type.
    con().keys({'1', Key::Enter, Key::Down, Key::Right, Key::Right, Key::Right, Key::Right, Key::F10});
    untilKeysRunOut([&] { GRBaab(app()); });
    const std::string start = "12    Jansen, J.              ";
    for (const std::string& line : std::vector<std::string>{
             start + "Ede               11.50    15.00     6.50    20.00",
             start + "   10.00    2.50    0.00    0.00    0.00    0.00",
             start + "    0.00    0.00    0.00   15.00   -1.00   26.50",
             start + "Dorpsstraat 1              Ede",
             start + "6711AA   Ede                     06-12345678",  // the mobile number: no telephone
             "3     Aarts, A.               3901AB   Veenendaal              0318-123456",
             "Code  Naam                    Plaats    Inschrijfgeld Contribu. Betaald    Saldo",
             "Code  Naam                    Adres                      Plaats",
         }) {
        EXPECT_TRUE(con().showed(line)) << line;
    }
    EXPECT_TRUE(con().showed("Esc=Afbreken/zoeken ENTER=Wijzigen/invoeren  DEL=Verwijderen  F10=Schermtype (2)"));
    // F10: the narrow list on the same record, without the search window.
    EXPECT_EQ(feeCode(), "12");
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "finance/fees/pictures/fee_browse_type2"));
}

// The browse wrote "Verwijderd" or ten blanks over the end of the menu path on the bottom row:
// the path stays whole beside a live record.
TEST_F(FeeBrowse, TheMenuPathOnTheBottomRowStaysWholeBesideALiveRecord) {
    enteredThroughTheMenus();
    app().user.m_BladerschermType = 2;
    con().keys({'1', Key::Enter});
    untilKeysRunOut([&] { GRBaab(app()); });
    const std::string path = " 4 Financiele administratie > 1 Inschrijfgelden en contributies > 2 Bladeren";
    EXPECT_EQ(con().row(24), path + std::string(80 - path.size(), ' '));
}

// Beside a deleted record "Verwijderd" stood over the end of the path: the path gives up its
// first levels to end before the mark, and comes back whole beside the next live record.
TEST_F(FeeBrowse, TheDeletedMarkLeavesTheMenuPathWhole) {
    enteredThroughTheMenus();
    app().user.m_BladerschermType = 2;
    // Code order, the search as proposed: Aarts, deleted with Del; then the next record.
    con().keys({'1', Key::Enter, Key::Del, 'J', Key::Down});
    untilKeysRunOut([&] { GRBaab(app()); });
    const std::string shortened = " ... > 1 Inschrijfgelden en contributies > 2 Bladeren";
    EXPECT_TRUE(con().showed(shortened + std::string(69 - shortened.size(), ' ') + "Verwijderd "));
    ASSERT_EQ(feeCode(), "12");
    const std::string path = " 4 Financiele administratie > 1 Inschrijfgelden en contributies > 2 Bladeren";
    EXPECT_EQ(con().row(24), path + std::string(80 - path.size(), ' '));
}

TEST_F(FeeBrowse, TheOrderMenuComesBackUntilEndAndTheCodeOrderIsLeft) {
    // Name order: Aarts first; Esc in the browse, Esc in the search window; then code order.
    con().keys({'2', Key::Enter, Key::Esc, Key::Esc, '1', Key::Enter, Key::Down, Key::Esc, Key::Esc, '0'});
    GRBaab(app());
    EXPECT_TRUE(con().showed("In volgorde van naam van de inzender"));
    EXPECT_TRUE(con().showed("Eerste letters van de naam....:  AARTS"));
    EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
    EXPECT_EQ(feeCode(), "12");  // where the browse ended
}

TEST_F(FeeBrowse, EnterOpensTheFeeFormInBrowseModeAndGoesDownInEntryMode) {
    // Jansen's first column changed in the fee form; the browse shows his new amounts.
    con().keys({'1', Key::Enter, Key::Down, Key::Enter, '8', Key::Enter, Key::PgDn, 'J', Key::Esc, Key::Esc, '0'});
    GRBaab(app());
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_TRUE(con().showed("12    Jansen, J.              Ede                9.50    15.00     6.50    18.00"));
    EXPECT_EQ(feeCode(), "12");
    EXPECT_EQ(app().db.area(kFinArea).money("TOTAAL"), Money::cents(2450));

    // Entry mode: one browse, Enter moves down, and the hint has no Enter.
    con().forget();
    con().keys({'1', Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    GRBaabBrowse(app(), FeeInput::invoeren);
    EXPECT_FALSE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_TRUE(con().showed("Esc=Afbreken/zoeken                          DEL=Verwijderen  F10=Schermtype (2)"));
    EXPECT_EQ(feeCode(), "12");
    EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));

    // F2 in the fee form: the look-up browse in name order, then the form again.
    con().forget();
    con().keys({Key::F2, '2', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Eerste letters van de naam....:  AARTS"));
    EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
}

}  // namespace
}  // namespace zandor::testing
