// The calculation of the contributions for all members or the members of one club, the purge of
// the old amounts, and what both refuse: bad input with its message, a user other than the
// administrator, a lock held elsewhere.
#include "contribruns_fixture.hpp"

namespace zandor::testing {
namespace {

class ContribCalc : public ContribRunTest {
protected:
    void SetUp() override {
        ContribRunTest::SetUp();
        testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
        member({{"INZCD", "    1"}, {"NAAM", "Aalbers"}, {"SPC3", "  12"}, {"CONTRIB1", "1.00"}});
        member({{"INZCD", "    2"}, {"NAAM", "Berg"}, {"JEUGD", "J"}, {"SPC1", "  12"}});
        member({{"INZCD", "    3"}, {"NAAM", "Cornelis"}, {"JEUGD", "N"}, {"SPC1", "  13"}, {"CONTRIB1", "4.00"},
                {"CONTRIB2", "0.50"}});
        member({{"INZCD", "    4"}, {"NAAM", "Dirksen"}, {"JEUGD", "J"}, {"CONTRIB2", "3.00"}});
        gone = member({{"INZCD", "    5"}, {"NAAM", "Evers"}, {"SPC1", "  12"}, {"CONTRIB1", "8.00"}});
        markDeleted(kInzArea, gone);
    }
    // The amounts of every member in record order, deleted ones with their mark.
    std::vector<std::string> amounts() {
        std::vector<std::string> all;
        for (std::uint32_t r = 1; r <= app().db.area(kInzArea).lastRec(); ++r)
            all.push_back(record(kInzArea, r, {"CONTRIB1", "CONTRIB2"}));
        return all;
    }
    // The form filled in and confirmed, the password, the closing message.
    void calculate(std::initializer_list<std::string_view> values) {
        fields(values);
        con().type("J");
        password();
        con().keys({Key::Enter});
        GRBabeb(app());
    }
    std::uint32_t gone = 0;
};

TEST_F(ContribCalc, AllMembersGetTheSeniorOrJuniorAmountsAndTheTotalsAreOfWhatWasWritten) {
    calculate({"A", "10.00", "5.00", "2.00", "1.50"});
    EXPECT_EQ(amounts(), (std::vector<std::string>{"10.00|2.00", "5.00|1.50", "10.00|2.00", "5.00|1.50", "*8.00|0.00"}));
    EXPECT_EQ(con().row(14).substr(63, 12), "       30.00");
    EXPECT_EQ(con().row(15).substr(63, 12), "        7.00");
    EXPECT_EQ(con().row(21).substr(63, 12), "       37.00");
    EXPECT_TRUE(con().showed("Klaar."));
    EXPECT_NE(record(kInzArea, 3, {"CHECK"}), "");
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(ContribCalc, OneClubReachesOnlyTheMembersCarryingItInAnyClubField) {
    // Typed left-aligned, the code selects the members whose club field holds it right-aligned;
    // zero amounts clear what the members of the club had.
    calculate({"E", "12", "0", "0", "0", "0"});
    EXPECT_EQ(amounts(), (std::vector<std::string>{"0.00|0.00", "0.00|0.00", "4.00|0.50", "0.00|3.00", "*8.00|0.00"}));
    EXPECT_TRUE(con().showed("De Hoenders"));
}

TEST_F(ContribCalc, BadInputIsRefusedWithWhatTheFieldAcceptsAndNothingIsWritten) {
    struct Case {
        std::vector<std::string> typed;  // the last one is refused
        const char* told;
    };
    const Case cases[] = {
        {{"X"}, "A of E"},
        {{"E", ""}, "Vul de code van de vereniging in"},
        {{"E", "77"}, "77 staat niet in de tabel"},
        {{"A", "-1"}, "0 of meer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        for (const std::string& t : c.typed) fields({t});
        con().keys({Key::Esc});
        GRBabeb(app());
        EXPECT_TRUE(con().showed(c.told));
        EXPECT_EQ(record(kInzArea, 1, {"CONTRIB1", "CONTRIB2"}), "1.00|0.00");
    }
}

TEST_F(ContribCalc, AUserOtherThanTheAdministratorIsRefusedOnlyAfterConfirming) {
    becomeUser(8);
    fields({"A", "10.00", "5.00", "2.00", "1.50"});
    con().type("J");
    con().keys({Key::Enter});
    GRBabeb(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(record(kInzArea, 1, {"CONTRIB1", "CONTRIB2"}), "1.00|0.00");
}

TEST_F(ContribCalc, ALockHeldElsewhereIsToldAndNothingIsWritten) {
    auto other = holding(kInzArea);
    fields({"A", "10.00", "5.00", "2.00", "1.50"});
    con().type("J");
    password();
    con().keys({Key::Enter});
    GRBabeb(app());
    EXPECT_TRUE(con().showed("Inzenders"));
    EXPECT_EQ(record(kInzArea, 1, {"CONTRIB1", "CONTRIB2"}), "1.00|0.00");
}

TEST_F(ContribCalc, ThePurgeClearsEveryMemberDeletedOnesIncludedAndLeavesTheFeeRecords) {
    feeRecord({{"INZCD", "    1"}, {"BEDRAG10", "1.00"}, {"TOTAAL", "1.00"}});
    con().type("JJ");
    password();
    con().keys({Key::Enter});
    GRBabea(app());
    EXPECT_EQ(amounts(), (std::vector<std::string>{"0.00|0.00", "0.00|0.00", "0.00|0.00", "0.00|0.00", "*0.00|0.00"}));
    EXPECT_NE(record(kInzArea, gone, {"CHECK"}), "");
    EXPECT_EQ(record(kFinArea, 1, {"BEDRAG10", "TOTAAL"}), "1.00|1.00");
    EXPECT_TRUE(con().showed("Klaar."));
}

TEST_F(ContribCalc, ThePurgeRefusesAUserOtherThanTheAdministratorAfterBothQuestions) {
    becomeUser(8);
    con().type("JJ");
    con().keys({Key::Enter});
    GRBabea(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(record(kInzArea, 1, {"CONTRIB1", "CONTRIB2"}), "1.00|0.00");
}

}  // namespace
}  // namespace zandor::testing
