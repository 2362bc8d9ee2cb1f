// The ledger links stored on a show without them, against a dying disk: KOP holds all fourteen
// links or none, never a few records appended and the rest missing or bytes past its records.
// (The screen holds KOP exclusively: what a failed write left is put back when KOP is next
// opened, as the user is told, so there is no trial of a failed write that the run puts back
// itself.)
#include "finance/settings/financesettings.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

// Regression: the fourteen records were appended and written without a journal, so a killed
// program left some links appended and the others missing, or bytes past the record count.
const RunCase kLinkSaves[] = {
    {"LinksOfANewShow",
     {kKopArea},
     [](App& app) {
         ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
         ASSERT_TRUE(openShowTable(app, kRekArea, false, 0).ok());
         for (const auto& [number, kind] : {std::pair{"0800", "B"}, std::pair{"0820", "B"}, std::pair{"8000", "R"},
                                            std::pair{"8900", "R"}})
             testsupport::appendRecord(app, kRekArea, {{"REKNR", number}, {"NAAM", "Rekening"}, {"BR", kind}});
     },
     [](App&) {},
     [](App& app, RecordingConsole& con) {
         for (int i = 1; i <= 11; ++i) {
             con.type("8000");
             con.keys({Key::Enter});
         }
         for (const char* typed : {"800", "8900", "820", "geheim"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.type("J");
         SYSc_bec(app);
     },
     "De koppeling van de rekeningnummers is niet opgeslagen in het bestand"},
};

class LinkSaveRuns : public testsupport::RunTrial {};

TEST_P(LinkSaveRuns, KilledAtAnyCallTheLinksAreWholeOrAbsent) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Saves, LinkSaveRuns, ::testing::ValuesIn(kLinkSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
