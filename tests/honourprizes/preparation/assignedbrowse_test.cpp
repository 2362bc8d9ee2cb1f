// The browse of the prizes given to the judges: its search in each order, and deleting a
// prize that a cage already won.
#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/honourprizes_fixture.hpp"
#include "platform/text/xbase.hpp"
#include "startup/startup.hpp"
#include "support/screen_picture.hpp"

namespace zandor::prizetest {
namespace {

class AssignedTest : public PrizeTest {
protected:
    // A prize given to a judge, won by an exhibitor's cage (or not yet judged).
    std::uint32_t given(const std::string& epcd, const std::string& judge, const std::string& inzcd = "",
                        const std::string& kooi = "") {
        return testsupport::appendRecord(app(), kEpiArea,
                                         {{"EPCD", epcd}, {"NAAM", "Prijs " + AllTrim(epcd)}, {"TOEKEN", "J"},
                                          {"OVERLEG", "N"}, {"EPSOORT", "02"}, {"KEURMCD", judge}, {"INZCD", inzcd}, {"KOOI", kooi},
                                          {"CHECK", kNeverStamped}});
    }
    bool deletedAt(std::uint32_t recno) {
        app().db.setDeletedHidden(false);
        WorkArea& epi = app().db.area(kEpiArea);
        EXPECT_TRUE(epi.goTo(recno).ok());
        const bool deleted = epi.deleted();
        app().db.setDeletedHidden(true);
        return deleted;
    }
};

// The search finds the row of the key in the browse's order; a key that no row holds leaves
// the browse on the last row of the order.
TEST_F(AssignedTest, SearchFindsTheKeyOfEachOrder) {
    const auto a = given("   10 ", "   2", "  301", "    7 ");
    const auto b = given("   10A", "   1", "  305", "   12A");
    const auto c = given("   20 ", "   3", "  302", "    3 ");
    struct Case {
        OrderName order;
        std::vector<std::string> typed;  // each field, left with Enter
        std::uint32_t want;
    };
    const Case cases[] = {
        {kEpiByCode, {"10", "A"}, b},
        {kEpiByCode, {"010", " "}, a},  // typed zeros are no part of the code
        {kEpiByCode, {"99", " "}, c},   // above every code: the last row
        {kEpiByJudge, {"1"}, b},
        {kEpiByExhibitor, {"302"}, c},
        {kEpiByCage, {"12", "A"}, b},
        {kEpiByCage, {"7", " "}, a},
    };
    WorkArea& epi = app().db.area(kEpiArea);
    for (const Case& k : cases) {
        ASSERT_TRUE(epi.setOrder(k.order).ok());
        ASSERT_TRUE(epi.goTop().ok());
        for (const auto& text : k.typed) {
            one().enter(text);
        }
        EXPECT_TRUE(EPbbZoekGet(app())) << "order " << k.order.key << " " << k.typed[0];
        EXPECT_EQ(epi.recNo(), k.want) << "order " << k.order.key << " " << k.typed[0];
        EXPECT_EQ(one().con.pendingKeys(), 0u);
    }
    one().keys({Key::Esc});
    const std::uint32_t before = epi.recNo();
    EXPECT_FALSE(EPbbZoekGet(app()));
    EXPECT_EQ(epi.recNo(), before);
}

// Deleting from the browse: a prize not yet judged goes after the question; a prize a cage
// won asks again and needs the administrator's password; a wrong password deletes nothing.
TEST_F(AssignedTest, AwardedPrizeIsDeletedOnlyByTheAdministratorAfterAWarning) {
    struct Case {
        std::string kooi;
        std::vector<std::string> answers;  // after Del
        bool deleted;
    };
    const Case cases[] = {
        {"", {"J"}, true},
        {"", {"N"}, false},
        {"   15 ", {"J", "N"}, false},
        {"   15 ", {"J", "J", "geheim\r"}, true},
        {"   15 ", {"J", "J", "fout\r", "\r"}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto rec = given("    5 ", "   1", "  301", c.kooi);
        one().keys({'1'});                       // the order of the prize codes
        one().keys({Key::Enter, Key::Enter});    // the search on the current row
        one().keys({Key::Del});
        for (const auto& answer : c.answers) one().con.type(answer);
        one().keys({Key::Esc, Key::Esc, Key::Esc});  // the browser, the search, the order menu
        EPbb(app());
        EXPECT_EQ(deletedAt(rec), c.deleted) << "kooi '" << c.kooi << "' " << c.answers.size();
        EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    }
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// F2 over the assignment form ("3 2 1" from the main menu) looks the prizes given so far up:
// Enter moves down and Del deletes nothing there, so its line names neither.
TEST_F(AssignedTest, TheLookUpFromTheAssignmentFormNamesNeitherEnterNorDel) {
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Aarts"}});
    prize("    5 ", "Beste haan");
    const auto rec = given("    5 ", "   1", "  301", "   15 ");
    one().con.type("321");
    one().keys({Key::Enter});  // the notice at the start
    one().enter("1");          // the judge
    one().keys({'J'});
    one().con.then([this] { one().con.forget(); });
    one().keys({Key::F2, '1', Key::PgDn});  // the order of the prize codes, the search on the current row
    one().keys({Key::Del, Key::CtrlQ});
    mainMenu(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    const std::string browse = testsupport::firstScreenWith(one().con.shown(), "/zoeken  ");
    ASSERT_FALSE(browse.empty()) << one().con.snapshot();
    EXPECT_NE(browse.find("Esc=Afbreken/zoeken  F10=Schermtype ("), std::string::npos) << browse;
    EXPECT_EQ(browse.find("DEL="), std::string::npos) << browse;
    EXPECT_EQ(browse.find("ENTER="), std::string::npos) << browse;
    one().openPrizeTables();  // the program closed them as it ended
    EXPECT_FALSE(deletedAt(rec));
}

// ENTER in the browse changes the row in the assignment form; the winner the row holds is
// kept as it is.
TEST_F(AssignedTest, RowChangedFromTheBrowseKeepsItsWinner) {
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Aarts"}});
    prize("    5 ", "Beste haan");
    const auto rec = given("    5 ", "   1", "  301", "   15 ");
    EPRelatie(app(), 2);
    one().keys({'2', Key::Enter});  // the judges' order, the search on the current row
    one().keys({Key::Enter});       // change the row
    one().enter("Beste hen");
    one().keys({Key::PgDn, 'J'});
    one().keys({Key::Esc, Key::Esc, Key::Esc});
    EPbb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.goTo(rec).ok());
    EXPECT_EQ(AllTrim(epi.text("NAAM")), "Beste hen");
    EXPECT_EQ(epi.text("KOOI"), "   15 ");
    EXPECT_EQ(epi.text("INZCD"), "  301");
    EXPECT_EQ(epi.lastRec(), 1u);
}

}  // namespace
}  // namespace zandor::prizetest
