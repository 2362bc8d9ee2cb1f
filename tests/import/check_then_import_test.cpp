// A delivery as it comes from Animal Office, checked and then imported: the import takes what
// the check accepted and nothing it refused.
#include "importrun_fixture.hpp"

namespace zandor::testing {
namespace {

class CheckThenImport : public ImportRunTest {};

TEST_F(CheckThenImport, TheImportTakesWhatTheCheckAccepted) {
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::inz].push_back(importtest::exhibitorRow("10X", "Fout F."));        // invalid code
    d.rows[Delivered::inz].push_back(importtest::exhibitorRow("  102", "Tweede T."));    // duplicate
    d.rows[Delivered::cat].push_back(importtest::entryRow("  888"));                     // unknown exhibitor
    d.rows[Delivered::cat].push_back(importtest::entryRow("  10X"));                     // refused exhibitor's
    deliver(d);
    runCheck();
    EXPECT_EQ(delivered(Delivered::cat, {"sysselect"}),
              (std::vector<std::string>{"0", "0", "0", "0", "0", "2", "2"}));
    EXPECT_TRUE(reported("Inzender code 10X is geweigerd wegens een ongeldige inzenderscode. Deze wordt NIET "
                         "geïmporteerd."));
    runImport();
    EXPECT_EQ(table(1, {"INZCD", "NAAM"}),
              (std::vector<std::string>{"  101|" + PADRIGHT("Jansen J.", 30), "  102|" + PADRIGHT("Pietersen P.", 30),
                                        "  103|" + PADRIGHT("Klaassen K.", 30)}));
    // The five entries of the accepted exhibitors: none of an exhibitor the show lacks.
    EXPECT_EQ(table(2, {"INZCD"}), (std::vector<std::string>{"  101", "  101", "  102", "  103", "  103"}));
}

}  // namespace
}  // namespace zandor::testing
