// The reports menu of a code table: its entries per table, and the labels refused for the
// points-card groups.
#include "reports_fixture.hpp"

namespace zandor::basedatatest {
namespace {

struct ReportsMenuCase {
    const char* name;
    int table;
    bool mail;  // "Export E-mailadressen" as entry 4, "Einde" as 5
};

class ReportsMenuEntries : public ReportsTest, public ::testing::WithParamInterface<ReportsMenuCase> {};

TEST_P(ReportsMenuEntries, EntriesFollowTheTable) {
    const ReportsMenuCase& c = GetParam();
    open(c.table);
    con().keysOnlyForWaits(false);  // the menu looks for keys before it waits
    con().keys({Key::Esc});
    Ohd(app(), app().db.area(c.table));
    const std::string screen = con().snapshot();
    EXPECT_NE(screen.find("Submenu overzichten"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Overzichten van " + tableCaption(c.table)), std::string::npos) << screen;
    EXPECT_NE(screen.find("Export naar Excel"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Export E-mailadressen") != std::string::npos, c.mail) << screen;
    // "Einde" is chosen with 0, after four or five entries.
    con().keys({'0'});
    Ohd(app(), app().db.area(c.table));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(app().db.area(c.table).used());
    // Entry 4 of the tables with addresses is the e-mail export (left with Esc).
    if (c.mail) {
        con().keys({'4', Key::Esc, '0'});
        Ohd(app(), app().db.area(c.table));
        EXPECT_TRUE(con().showed("Export van E-mailadressen voor Outlook etc."));
        EXPECT_TRUE(app().db.area(c.table).used());
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ReportsMenuEntries,
                         ::testing::Values(ReportsMenuCase{"judges", kKeurmArea, true}, ReportsMenuCase{"clubs", kSpcArea, true},
                                           ReportsMenuCase{"staff", kMeewArea, true}, ReportsMenuCase{"breeds", kRasArea, false},
                                           ReportsMenuCase{"countries", kLandArea, false},
                                           ReportsMenuCase{"card_groups", kGroepArea, false}),
                         CaseName{});

TEST_F(ReportsTest, LabelsAreRefusedForTheCardGroupsAndTheMenuComesBack) {
    open(kGroepArea);
    con().keysOnlyForWaits(false);
    con().keys({'2', Key::Enter, Key::Esc});
    Ohd(app(), app().db.area(kGroepArea));
    EXPECT_TRUE(con().showed("Deze keuze is niet beschikbaar voor groepen."));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(app().db.area(kGroepArea).used());
}

}  // namespace
}  // namespace zandor::basedatatest
