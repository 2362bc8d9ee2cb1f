// The browse of the base file: the search window in its three orders, and deleting a prize
// that the show's prizes hold.
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

bool livePrize(App& app, const std::string& epcd) {
    WorkArea& epv = app.db.area(kEpvArea);
    (void)epv.setOrder(kEpvByCode);
    return epv.seek(epcd);
}

// A prize that EPI holds is deleted only after the warning and a second "Ja", whatever order
// another screen left EPI in; EPI keeps its record.
TEST_F(PrizeTest, PrizeInUseIsDeletedOnlyAfterTheWarning) {
    prize("    5 ", "Beste ram");
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "    5 "}, {"KEURMCD", "   1"}});
    (void)app().db.area(kEpiArea).setOrder(kEpiByJudge);
    // Order 1; search 5; DEL, "Ja", the warning, "Nee"; DEL again, "Ja", the warning, "Ja";
    // Esc leaves the list, the search and the order menu.
    one().keys({'1'});
    one().enter("5");
    one().keys({Key::Enter, Key::Del, 'J', Key::Enter, 'N'});
    one().keys({Key::Del, 'J', Key::Enter, 'J', Key::Esc, Key::Esc, Key::Esc});
    EPab(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_FALSE(livePrize(app(), "    5 "));
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.setOrder(kEpiByCode).ok());
    EXPECT_TRUE(epi.seek("    5 "));
}

// Without the second "Ja" the prize stays; a prize EPI does not hold needs one "Ja".
TEST_F(PrizeTest, DeleteAsksOnceForAPrizeNotInUse) {
    prize("    5 ", "Beste ram");
    prize("    6 ", "Beste ooi");
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "    5 "}, {"KEURMCD", "   1"}});
    one().keys({'1'});
    one().enter("6");
    one().keys({Key::Enter, Key::Del, 'J', Key::Esc, Key::Esc, Key::Esc});
    EPab(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_TRUE(livePrize(app(), "    5 "));
    EXPECT_FALSE(livePrize(app(), "    6 "));
}

// Regression: when the show's prizes could not be read, the check whether they hold the prize
// counted as "not used": the warning and its question were skipped and the prize was deleted
// after one "Ja". Now the deletion is refused, naming the show's prizes and the reason; the
// refusal comes unasked, so the Enter a clerk types on with the "Ja" (at once, 450 or 1200 ms
// after it) does not take it away: it goes, with a beep when it came after the box.
TEST_F(PrizeTest, APrizeOfWhichTheShowsUseCannotBeReadStays) {
    prize("    5 ", "Beste ram");
    damagedShowPrizesHolding("    5 ");
    for (const int delay : {0, 450, 1200}) {
        SCOPED_TRACE(std::to_string(delay) + " ms");
        const int beepsBefore = one().con.beeps();
        one().keys({'1'});
        one().enter("5");
        one().keys({Key::Enter, Key::Del, 'J'});
        one().con.typeBlind(delay, {"\r"});
        one().keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});  // the refusal, read; then out
        EPab(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u);
        EXPECT_EQ(one().con.beeps() - beepsBefore, delay > 0 ? 1 : 0);
        EXPECT_TRUE(livePrize(app(), "    5 "));
    }
    expectUseNotCheckedTold("5");
}

// A prize whose record another workstation holds is not deleted, after the warning or not:
// the user is told what was not stored and in which table.
TEST_F(PrizeTest, APrizeAnotherWorkstationHoldsIsToldAndStays) {
    struct Case {
        const char* epcd;
        bool inShow;  // the show's prizes hold it: the warning and a second "Ja" come first
    };
    const Case cases[] = {{"    5 ", false}, {"    6 ", true}};
    auto two = another();
    for (const Case& c : cases) {
        const std::uint32_t recno = prize(c.epcd, "Beste ram");
        if (c.inShow) testsupport::appendRecord(app(), kEpiArea, {{"EPCD", c.epcd}, {"KEURMCD", "   1"}});
        WorkArea& held = two->app.db.area(kEpvArea);
        ASSERT_TRUE(held.goTo(recno).ok() && held.lockRecord(recno).ok());
        one().con.forget();
        one().keys({'1'});
        one().enter(AllTrim(c.epcd));
        one().keys({Key::Enter, Key::Del, 'J'});
        if (c.inShow) one().keys({Key::Enter, 'J'});
        one().keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});  // the message, then out
        EPab(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << c.epcd;
        EXPECT_TRUE(one().con.showedTogether("Het verwijderen van ereprijs " + AllTrim(c.epcd) + " is niet opgeslagen in het bestand",
                                             tableCaption(kEpvArea)))
            << c.epcd;
        EXPECT_TRUE(livePrize(app(), c.epcd)) << c.epcd;
        held.release();
    }
}

// The search leaves the cursor on the prize sought (and there it stays when the browse is
// left): in the group order a group typed as "1" is sought as "01".
TEST_F(PrizeTest, SearchFindsThePrizeInEveryOrder) {
    prize("    5 ", "Beste ram");
    prize("    8 ", "Beste ooi");
    prize("   12 ", "Beste rammen");
    struct Case {
        int choice;  // of the order menu
        std::vector<std::string> typed;
        const char* found;
    };
    const Case cases[] = {
        {1, {"8", ""}, "    8 "},
        {2, {"1", "8", ""}, "    8 "},
        {3, {"2", "8", ""}, "    8 "},
        {1, {"9", ""}, "   12 "},  // a number no prize has: the last prize
    };
    for (const Case& c : cases) {
        one().keys({'0' + c.choice});
        for (const std::string& text : c.typed) one().enter(text);
        one().keys({Key::Esc, Key::Esc, Key::Esc});
        EPab(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << "choice " << c.choice;
        EXPECT_EQ(app().db.area(kEpvArea).text("EPCD"), c.found) << "choice " << c.choice;
    }
}

}  // namespace
}  // namespace zandor::prizetest
