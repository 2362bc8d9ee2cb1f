// The member contribution browse reached from the contributions menu: its search window in
// each order, the five column sets and the narrow list with the member's details, and Enter
// opening the contribution form.
#include "../fees/feebrowse_fixture.hpp"
#include "finance/contributions/contributions.hpp"
#include "members/members.hpp"
#include "platform/zandor/app/stamps.hpp"
#include <filesystem>

#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class ContributionBrowse : public FeeBrowseTest {
protected:
    void SetUp() override {
        FeeBrowseTest::SetUp();
        app().db.area(kFinArea).clearRelations();  // as the finance menu leaves FIN
        exhibitor("3", "Aarts, A.", {{"ADRES", "Kerkweg 2"}, {"POSTCD", "3901AB"}, {"PLAATS", "Veenendaal"},
                                     {"TELEFOON", "0318-123456"}, {"AANTEK", "Betaalt contant"}});
        exhibitor("12", "Jansen, J.", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711AA"}, {"PLAATS", "Ede"},
                                       {"MOBIEL", "06-12345678"}, {"JEUGD", "J"}, {"BONDSNR1", "A12-345"},
                                       {"INCMACHT", "D"}, {"BGNR", "NL91ABNA0417164300"}, {"BIC", "ABNANL2A"},
                                       {"CONTRIB1", "25.00"}, {"CONTRIB2", "2.50"}, {"AANTAL", "14"},
                                       {"CHECK", STAMP(app())}, {"CHECKIN", DATUMTOCODE(app())}});
        fee("12", {{"BEDRAG1", "10.00"}, {"BEDRAG10", "15.00"}, {"TOTAAL", "25.00"}, {"BETAALD", "5.00"},
                   {"ONVERWERK", "1.50"}});
    }
    void untilKeysRunOut(const std::function<void()>& screen) {
        try {
            screen();
            ADD_FAILURE() << "the screen ended before its keys ran out";
        } catch (const ScriptExhausted&) {
        }
    }
    std::string memberCode() { return AllTrim(app().db.area(kInzArea).text("INZCD")); }
};

TEST_F(ContributionBrowse, ColumnSetsAndTheDetailPaneShowTheMember) {
    // Item 1, code order, member 12 sought, the five column sets, then the other screen type.
    con().keys({'1', '1'});
    con().type("12");
    con().keys({Key::Enter, Key::Right, Key::Right, Key::Right, Key::Right, Key::F10});
    untilKeysRunOut([&] { GRBab(app()); });
    const std::string start = "12    Jansen, J.                    ";
    for (const std::string& line : std::vector<std::string>{
             "Code  Naam                        Machtiging     Totaal Contributie   Diversen",
             start + "      Ja      27.50       25.00       2.50",
             start + "  NL91 ABNA 0417 1643 00 ABNANL2A",
             start + "     10.00    15.00     6.50    18.50",
             start + " A12-345             Ja    14",
             "3     Aarts, A.               Betaalt contant",
         }) {
        EXPECT_TRUE(con().showed(line)) << line;
    }
    EXPECT_TRUE(con().showed("Esc=Afbreken/zoeken ENTER=Wijzigen/invoeren"));
    EXPECT_EQ(memberCode(), "12");
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "finance/contributions/pictures/contribution_browse_type2"));
}

// The search window in each order proposes from the member at the top and leaves the browse
// on the member sought; Esc in it goes back to the order menu, "Einde" to the contributions menu.
TEST_F(ContributionBrowse, SearchWindowInEachOrder) {
    con().keys({'1', '2'});
    con().type("JANSEN");
    con().keys({Key::Enter, Key::Esc, Key::Esc});  // the browse, then the search window again
    con().keys({'3'});
    con().type("   ");
    con().keys({Key::Enter});
    con().type("3901AB");
    con().keys({Key::Enter, Key::Esc, Key::Esc, '0', '0'});
    GRBab(app());
    EXPECT_TRUE(con().showed("Eerste letters naam : AARTS"));
    EXPECT_TRUE(con().showed("Land                : "));
    EXPECT_TRUE(con().showed("Postcode            : "));
    EXPECT_TRUE(con().showed("12    Jansen, J."));
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
}

// Order 4: the members of the club chosen come first; the search window seeks among them
// ("J") or among the others ("N"); afterwards the member table has its own orders again.
TEST_F(ContributionBrowse, ClubOrderPutsTheClubsMembersFirst) {
    testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "   7"}, {"NAAM", "Kleindier Ede"}});
    WorkArea& inz = app().db.area(kInzArea);
    ASSERT_TRUE(inz.goTo(2).ok() && inz.lockRecord(2, 0).ok() && inz.putText("SPC1", "   7").ok() && inz.unlock().ok());
    ASSERT_TRUE(inz.goTo(1).ok());
    std::filesystem::create_directories(app().folders.cMapTemp);
    con().keys({'1', '4'});
    con().type("7");
    con().keys({Key::Enter});
    con().type("J");  // "Is dit de juiste vereniging"
    // The name proposed and "J": a member of the club; then "N": the first of the others.
    con().keys({Key::Enter, Key::Enter, Key::Esc, Key::Enter});
    con().type("N");
    con().keys({Key::Enter, Key::Esc, Key::Esc, '0', '0'});
    GRBab(app());
    EXPECT_TRUE(con().showed("Eerste letters naam : JANSEN"));  // the club's member at the top
    EXPECT_TRUE(con().showed("Eerste letters naam : AARTS"));   // found among the others
    EXPECT_TRUE(inz.inOrder(kInzByCode));
    EXPECT_FALSE(inz.setOrder(clubFirstOrder()).ok());  // the club order is gone
}

// Enter opens the contribution form on the member under the cursor; the browse shows what was
// stored.
TEST_F(ContributionBrowse, EnterOpensTheContributionForm) {
    con().keys({'1', '1'});
    con().type("12");
    con().keys({Key::Enter, Key::Enter});
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // kind .. identifier
    con().type("30");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Esc, Key::Esc, '0', '0'});
    GRBab(app());
    EXPECT_TRUE(con().showed("Zijn deze gegevens juist"));
    EXPECT_TRUE(con().showed("12    Jansen, J.                          Ja      32.50       30.00       2.50"));
    EXPECT_EQ(app().db.area(kInzArea).money("CONTRIB1"), Money::euros(30));
}

}  // namespace
}  // namespace zandor::testing
