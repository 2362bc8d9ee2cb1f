// The collection file menu refuses each item whose work makes no sense with the debit statuses
// found in the fee table, and reads the statuses anew each time it shows itself.
#include "sepafile_fixture.hpp"

namespace zandor::testing {
namespace {

using SepaMenu = SepaFileTest;

// Each case fills the fee table with the statuses given, then enters the menu once for each of the
// five items and compares the warnings shown with the one expected.
TEST_F(SepaMenu, ItemsAreRefusedByTheStatusesOfTheFeeRecords) {
    const std::string ownKind = "Er zijn verwerkte xml-incasso's van dit type aanwezig.";
    const std::string noneSelected = "Er zijn geen geselecteerde incassoposten aanwezig.";
    const std::string noRemainder = "Er zijn geen (restant) af te werken incassoposten aanwezig.";
    const std::string noneProcessed = "Er zijn geen verwerkte incassoposten aanwezig.";
    struct Case {
        std::vector<const char*> statuses;
        std::array<std::string, 5> refusal;  // of items 1 to 5; empty: the item runs
    };
    // In the row V1, Ve nothing is selected, yet items 1 and 2 expect the own-kind warning: it
    // goes before the one about selected items. Item 3, whose own status is Vd, gets the latter. D
    // counts as processed for item 5 but blocks none of the three kinds.
    const std::vector<Case> cases = {
        {{}, {noneSelected, noneSelected, noneSelected, noRemainder, noneProcessed}},
        {{"", "XX"}, {noneSelected, noneSelected, noneSelected, noRemainder, noneProcessed}},
        {{"S", "V1", "S"}, {"", ownKind, "", "", ""}},
        {{"V1", "Ve"}, {ownKind, ownKind, noneSelected, noRemainder, ""}},
        {{"Vd", "S"}, {"", "", ownKind, "", ""}},
        {{"D"}, {noneSelected, noneSelected, noneSelected, noRemainder, ""}},  // older data
    };
    std::vector<std::uint32_t> earlier;
    for (const Case& c : cases) {
        // Without this the S records of the third row would still count in the fourth, which
        // expects none selected.
        for (std::uint32_t r : earlier) markDeleted(kFinArea, r);
        earlier.clear();
        for (const char* s : c.statuses) earlier.push_back(feeRecord({{"INZCD", "    1"}, {"INCSTATUS", s}}));
        for (int item = 1; item <= 5; ++item) {
            const std::string& refusal = c.refusal[static_cast<std::size_t>(item - 1)];
            SCOPED_TRACE(std::to_string(c.statuses.size()) + " statuses, item " + std::to_string(item));
            // A warning left from the previous item would otherwise satisfy or spoil the checks
            // below.
            con().forget();
            con().type(std::to_string(item));
            con().keys({refusal.empty() ? Key::Esc : Key::Enter});  // the item left, or the refusal read
            con().type("0");
            GRBaci(app());
            // All four texts are tested, so a wrong or second warning fails too, and an item that
            // runs must show none.
            for (const std::string& r : {ownKind, noneSelected, noRemainder, noneProcessed})
                EXPECT_EQ(con().showedTogether(r, "Waarschuwing"), r == refusal) << r;
            // Refused or run, the menu must leave the fee table open in exhibitor order, without
            // relations or lock.
            EXPECT_TRUE(app().db.area(kFinArea).used());
            EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
            EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
            EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
        }
    }
}

TEST_F(SepaMenu, AFileJustWrittenRefusesItsKindUntilBookedWhileTheOtherKindsStayOffered) {
    const std::uint32_t oneOff = selected("12", "E", 0, "12.50");
    // Keeps an item selected for the first collection after the one-off file is made; without it
    // item 2 would be refused.
    selected("21", "D", 0, "5.00");
    con().type("1");
    acceptForm();
    acceptReport();
    con().type("1");
    con().keys({Key::Enter});  // refused now
    con().type("2");
    con().keys({Key::Esc});    // offered: its form
    con().keys({Key::Esc});
    // One visit handles all the keys, so the second choice of item 1 is judged by the status
    // written during that visit.
    GRBaci(app());
    EXPECT_EQ(status(oneOff), "Ve");
    EXPECT_TRUE(con().showedTogether("Er zijn verwerkte xml-incasso's van dit type aanwezig.", "Waarschuwing"));
    EXPECT_TRUE(con().showed("U gaat nu een doorlopende incasso / 1e keer aanmaken."));
}

}  // namespace
}  // namespace zandor::testing
