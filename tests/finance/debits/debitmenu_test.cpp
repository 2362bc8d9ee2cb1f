// The debit menu's gates from the statuses of the fee records, and the preparation menu leaving
// FIN without its relation to the members.
#include "debits_fixture.hpp"

namespace zandor::testing {
namespace {

using DebitMenu = DebitTest;

TEST_F(DebitMenu, PreparationOnlyWithoutProcessedItemsCorrectionsAndBookingOnlyWithThem) {
    const std::string preparation = "Automatisch selecteren voor incasso";  // the preparation menu's item 1
    struct Case {
        std::vector<const char*> statuses;
        bool processed;
    };
    const Case cases[] = {
        {{}, false},
        {{"", "S", "XX"}, false},
        {{"S", "Ve", "S"}, true},
        {{"D"}, true},  // older data
    };
    std::vector<std::uint32_t> earlier;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statuses.size());
        for (std::uint32_t r : earlier) markDeleted(kFinArea, r);
        earlier.clear();
        for (const char* s : c.statuses) earlier.push_back(feeRecord({{"INZCD", "    1"}, {"INCSTATUS", s}}));
        con().forget();
        con().type("1");
        con().keys({c.processed ? Key::Enter : Key::Esc});
        con().type("3");
        con().keys({c.processed ? Key::Esc : Key::Enter});  // the storno screen's explanation, or the refusal
        con().type("4");
        con().keys({c.processed ? Key::Esc : Key::Enter, Key::Esc});  // the booking date, or the refusal
        GRBac(app());
        EXPECT_EQ(con().showed(preparation), !c.processed);
        EXPECT_EQ(con().showedTogether("Er zijn verwerkte xml-betaalbestand incassoposten", "Waarschuwing"), c.processed);
        EXPECT_EQ(con().showedTogether("Er zijn geen verwerkte incassoposten aanwezig.", "Waarschuwing"), !c.processed);
        EXPECT_EQ(con().showed("Storneringen"), c.processed);
        EXPECT_EQ(con().showed("Doorboeken FA"), c.processed);
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kFinArea).used());
        EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
        EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
    }
}

TEST_F(DebitMenu, ThePreparationMenuRelatesTheFeesToTheMembersAndLeavesWithoutTheRelation) {
    for (int leave : {int('0'), int(Key::Esc)}) {
        con().keys({leave});
        GRBaca(app());
        EXPECT_TRUE(con().showed("Voorbereiding"));
        EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
    }
    // An item that returns finds the menu again, no lock held.
    con().type("3");
    con().keys({Key::Esc, Key::Esc});  // the control list's form left at once, then the menu
    GRBaca(app());
    EXPECT_TRUE(con().showed("Foutlijsten"));
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::testing
