// The special operations on codes: a gap in the numbering, deleting a range, renumbering from
// a browse, and undoing deletions.
#include "honourprizes/honourprizes_fixture.hpp"
#include "support/records.hpp"
#include "support/wrongindex.hpp"

namespace zandor::prizetest {
namespace {

// Raising from 150 by 10: 150, 150A, 151 and 200 become 160, 160A, 161 and 210; 149 stays, a
// deleted prize is raised too, `oudcd` equals `epcd` everywhere afterwards, and the show's
// prizes take the new code when the user says so.
TEST_F(PrizeTest, GapRaisesEveryCodeFromTheStart) {
    const std::uint32_t recs[] = {prize("  149 ", "a"), prize("  150 ", "b"), prize("  150A", "c"),
                                  prize("  151 ", "d"), prize("  200 ", "e")};
    markDeleted(recs[3]);
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "  150A"}, {"KEURMCD", "   1"}});
    // Code 0150, the number to add as proposed (10), "Ja", the password, "Klaar", "Ja" for EPI.
    one().enter("0150");
    one().keys({Key::Enter});
    one().keys({'J'});
    password();
    one().keys({Key::Enter, 'J'});
    EPaFA(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    const char* expected[] = {"  149 ", "  160 ", "  160A", "  161 ", "  210 "};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(codeAt(recs[i]), expected[i]) << i;
        EXPECT_EQ(app().db.area(kEpvArea).text("OUDCD"), expected[i]) << i;
    }
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.goTop().ok());
    EXPECT_EQ(epi.text("EPCD"), "  160A");
}

// Only the administrator makes a gap; the others fill in the form and are then refused.
TEST_F(PrizeTest, GapIsRefusedToOtherUsers) {
    const auto rec = prize("  150 ", "b");
    app().session.cUserNummer = "3";
    app().session.nUserNummer = 3;
    one().enter("150");
    one().keys({Key::Enter, 'J', Key::Enter});
    EPaFA(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(codeAt(rec), "  150 ");
}

// 100 to 110: 100 and 110 go, 110A and 115 stay; 100A, in use, is kept when the user answers
// "Nee"; the deleted prizes come back through the undo view.
TEST_F(PrizeTest, RangeDeleteKeepsUsedPrizesOnRequestAndCanBeUndone) {
    prize("  100 ", "a");
    prize("  100A", "b");
    prize("  110 ", "c");
    prize("  110A", "d");
    prize("  115 ", "e");
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "  100A"}, {"KEURMCD", "   1"}});
    one().enter("100");
    one().enter("110");
    one().keys({'J'});
    password();
    one().keys({Key::Enter, 'N', Key::Enter});  // "al gebruikt", keep them, "Klaar! 2 ..."
    EPaFB(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"  100A", "  110A", "  115 "}));

    // Undo view, code order, search 100: DEL and "Ja" brings 100 back.
    one().keys({'1'});
    one().enter("100");
    one().keys({Key::Enter, Key::Del, 'J', Key::Esc, Key::Esc, Key::Esc});
    EPaE(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"  100 ", "  100A", "  110A", "  115 "}));
    EXPECT_TRUE(app().db.deletedHidden());
    EXPECT_TRUE(app().db.area(kEpvArea).filterText().empty());
}

// Regression: when the show's prizes could not be read, every prize of the range counted as
// not used: the question whether to delete the used ones too was skipped and all went. Now
// nothing is deleted, and the refusal names the show's prizes and the reason. It comes unasked:
// an Enter typed on after the password (at once, 450 or 1200 ms after it) does not take it away.
TEST_F(PrizeTest, RangeDeleteDeletesNothingWhenTheShowsUseCannotBeRead) {
    prize("  100 ", "a");
    prize("  100A", "b");
    prize("  110 ", "c");
    damagedShowPrizesHolding("  100A");
    for (const int delay : {0, 450, 1200}) {
        SCOPED_TRACE(std::to_string(delay) + " ms");
        const int beepsBefore = one().con.beeps();
        one().enter("100");
        one().enter("110");
        one().keys({'J'});
        password();
        one().con.typeBlind(delay, {"\r"});
        one().keys({Key::Enter});  // the refusal, read
        EPaFB(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u);
        EXPECT_EQ(one().con.beeps() - beepsBefore, delay > 0 ? 1 : 0);
        EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"  100 ", "  100A", "  110 "}));
    }
    expectUseNotCheckedTold("100");
}

// A deleted prize whose code a live prize holds now is not brought back.
TEST_F(PrizeTest, UndoIsRefusedForACodeInUse) {
    const auto old = prize("    4 ", "Oud");
    markDeleted(old);
    prize("    4 ", "Nieuw");
    one().keys({'1'});
    one().enter("4");
    one().keys({Key::Enter, Key::Del, 'J', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    EPaE(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(prizeCodes(), std::vector<std::string>{"    4 "});
}

// Another program gave prize 5 the code 4 and was stopped before it wrote the keys: the code
// index no longer vouches for itself, so the undo reads the table, finds 4 held by a live
// prize and leaves the deleted one deleted.
TEST_F(PrizeTest, UndoIsRefusedForACodeInUseWhereTheIndexMayBeWrong) {
    const auto old = prize("    4 ", "Oud");
    markDeleted(old);
    const auto other = prize("    5 ", "Nieuw");
    testsupport::changeBehindIndex(DBFBESTAND(app(), kEpvArea), other, "EPCD", "    4 ", DBFBESTAND(app(), kEpvArea, 1));
    one().keys({'1'});
    one().enter("4");
    one().keys({Key::Enter, Key::Del, 'J', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    EPaE(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(testsupport::rows(app(), kEpvArea, {"EPCD", "NAAM"}).size(), 1u);
}

// Prizes 123 and 124; in the renumber browse in code order, prize 123 is given number 124,
// which prize 124 holds (or prize 900, which another program gave the code 124 behind the
// index's back: prizes 200 to 229 fill the browse, which so does not come to its entry).
class Renumber : public PrizeTest {
protected:
    std::uint32_t renumber123To124(bool behindTheIndex = false) {
        if (behindTheIndex) {
            for (int code = 200; code < 230; ++code) prize("  " + std::to_string(code) + " ", "vul");
            const auto other = prize("  900 ", "b");
            testsupport::changeBehindIndex(DBFBESTAND(app(), kEpvArea), other, "EPCD", "  124 ",
                                           DBFBESTAND(app(), kEpvArea, 1));
        }
        const auto rec = prize("  123 ", "a");
        if (!behindTheIndex) prize("  124 ", "b");
        password();
        one().keys({'1'});
        one().enter("123");
        one().keys({Key::Enter, Key::Enter});
        one().enter("124");
        one().keys({Key::Enter});
        return rec;
    }
    // The renumber browse waits at the window that says 124 is taken.
    void expectTakenTold() {
        try {
            EPaFD(app());
            ADD_FAILURE() << "the taken code was accepted";
        } catch (const ScriptExhausted& waiting) {
            EXPECT_NE(std::string(waiting.what()).find("Deze code (124) is al gebruikt. Voer een andere code in."),
                      std::string::npos) << waiting.what();
        }
    }
};

// Renumbering 123 to 0150: stored without the zero; a code another prize holds is refused,
// and the show's prizes take the new code on request.
TEST_F(Renumber, WritesTheNewCodeOnce) {
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "  123 "}, {"KEURMCD", "   1"}});
    const auto rec = renumber123To124();
    // 124 is taken: asked again; then 0150, "Ja"; "Ja" for EPI.
    one().enter("0150");
    one().keys({Key::Enter, 'J', 'J', Key::Esc, Key::Esc, Key::Esc});
    EPaFD(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(codeAt(rec), "  150 ");
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.goTop().ok());
    EXPECT_EQ(epi.text("EPCD"), "  150 ");
}

// The new code another prize holds is refused at once, saying so, with the cursor back on the
// number.
TEST_F(Renumber, ToATakenCodeSaysWhy) {
    renumber123To124();
    expectTakenTold();
}

// The new code 124 that another program gave prize 900 behind the index's back is found
// taken in the table all the same.
TEST_F(Renumber, ToACodeTakenWhereTheIndexMayBeWrongSaysWhy) {
    const auto rec = renumber123To124(true);
    expectTakenTold();
    EXPECT_EQ(codeAt(rec), "  123 ");
}

}  // namespace
}  // namespace zandor::prizetest
