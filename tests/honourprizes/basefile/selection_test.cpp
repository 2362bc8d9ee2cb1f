// The special selection: the automatic selection, every mark at once, and marking by hand.
#include "honourprizes/honourprizes_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::prizetest {
namespace {

class Selection : public PrizeTest {
protected:
    // A prize with its group, kind, club and mark.
    void markedPrize(const std::string& epcd, const std::string& group, const std::string& kind,
                     const std::string& club, const std::string& mark) {
        testsupport::appendRecord(app(), kEpvArea, {{"EPCD", epcd}, {"NAAM", "Prijs"}, {"GROEPCD", group},
                                                    {"EPSOORT", kind}, {"SPECCD", club}, {"AFDRUK", mark}});
    }
    // D: group 1, action T; Esc back to the choice. V: club 12, action V.
    void groupOneThenClubTwelve() {
        one().enter("D");
        one().enter("1");
        one().enter("T");
        one().keys({Key::Esc});
        one().enter("V");
        one().enter("12");
        one().enter("V");
    }
    // The marks of the prizes in code order.
    std::string marks() {
        std::string result;
        WorkArea& epv = app().db.area(kEpvArea);
        (void)epv.setOrder(kEpvByCode);
        for (Status st = epv.goTop(); st.ok() && !epv.eof(); st = epv.skip(1)) result += epv.text("AFDRUK");
        return result;
    }
};

// Group 1 "T" and club 12 "V": the club's prizes end unmarked, whatever their group, the others
// of group 01 marked; a prize without a group compares as "00" and keeps its mark.
TEST_F(Selection, AutomaticSelectionLastMatchingCriterionDecides) {
    testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}});
    markedPrize("    1 ", "01", "02", "  12", "J");
    markedPrize("    2 ", "01", "02", "    ", "N");
    markedPrize("    3 ", "03", "02", "  12", "J");
    markedPrize("    4 ", "  ", "02", "    ", "N");
    // Then Esc, B, three "Ja", the password.
    groupOneThenClubTwelve();
    one().keys({Key::Esc});
    one().enter("B");
    one().keys({'J', 'J', 'J'});
    password();
    EPaCB(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(marks(), "NJNN");
    EXPECT_FALSE(app().db.area(kEpvArea).fileLocked());
}

// Regression: a group or club name beside its code ran on over the start of the next row
// ("   rgroep....", an empty "Vereniging" label). Names are cut where the row ends.
TEST_F(Selection, AutomaticSelectionKeepsTheLabelsOfTheNextRows) {
    app().show.aDiergroep[0] = "Grote hoenders, dwerghoenders, sierduiven en watervogels";
    testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden Noord- en Zuid-Holland"}});
    groupOneThenClubTwelve();
    EXPECT_THROW(EPaCB(app()), ScriptExhausted);  // at the second club
    EXPECT_TRUE(testsupport::matchesPicture(one().con.shown().back(), "honourprizes/basefile/pictures/automatic_selection"));
}

// Every mark to "N" at once, by the administrator after two questions.
TEST_F(Selection, WholeSelectionIsSetAtOnce) {
    markedPrize("    1 ", "01", "02", "    ", "J");
    markedPrize("    2 ", "01", "02", "    ", "N");
    markedPrize("    3 ", "01", "02", "    ", "J");
    one().enter("N");
    one().keys({Key::PgDn, 'J', 'J'});
    password();
    EPacc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(marks(), "NNN");
}

// Another user fills in and confirms, and is then refused; nothing changes.
TEST_F(Selection, OnlyTheAdministratorSetsTheWholeSelection) {
    markedPrize("    1 ", "01", "02", "    ", "J");
    app().session.cUserNummer = "3";
    app().session.nUserNummer = 3;
    one().enter("N");
    one().keys({Key::PgDn, 'J', 'J', Key::Enter});
    EPacc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(marks(), "J");
}

// Marking by hand: ENTER reverses the mark under the cursor, N clears it.
TEST_F(Selection, MarkingByHand) {
    markedPrize("    1 ", "01", "02", "    ", "N");
    markedPrize("    2 ", "01", "02", "    ", "J");
    // Item 1, order 1, search from the first prize; ENTER on 1, N on 2; Esc out of everything.
    one().keys({'1', '1'});
    one().enter("");
    one().keys({Key::Enter, Key::Enter, 'N', Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    EPaC(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(marks(), "JN");
}

}  // namespace
}  // namespace zandor::prizetest
