// The names of the daybooks: the names of their accounts 1000 to 1090, known as soon as the
// show is loaded.
#include <gtest/gtest.h>

#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "zandor/tablekit/showtables_fixture.hpp"

namespace zandor::testing {
namespace {

constexpr int kRek = 15;

class DaybookNamesTest : public ShowTest {};

// The menus, the posting list and the report titles said "Onbekend" after every start, until
// the user had opened and left the ledger-accounts menu, the only place that named the
// daybooks. Loading the show names them from the chart of accounts.
TEST_F(DaybookNamesTest, LoadingTheShowNamesTheDaybooksAfterTheirAccounts) {
    open(kRek);
    append(kRek, {{"REKNR", std::string("1020")}, {"NAAM", std::string("Kas clubhuis")}});
    append(kRek, {{"REKNR", std::string("1080")}, {"NAAM", std::string("Memoriaal")}});
    append(kRek, {{"REKNR", std::string("1021")}, {"NAAM", std::string("Geen dagboek")}});
    ASSERT_TRUE(app().db.closeAll().ok());

    activateShow(app(), 'T');
    EXPECT_EQ(app().show.aJournaalNaam[2], PadR("Kas clubhuis", 25));
    EXPECT_EQ(app().show.aJournaalNaam[8], PadR("Memoriaal", 25));
    EXPECT_EQ(app().show.aJournaalNaam[0], PadR("Onbekend", 25));  // no account 1000
    EXPECT_EQ(app().show.aJournaalNaam[1], PadR("Onbekend", 25));
    EXPECT_FALSE(app().db.area(kRek).used()) << "loading the show leaves no table open";
}

}  // namespace
}  // namespace zandor::testing
