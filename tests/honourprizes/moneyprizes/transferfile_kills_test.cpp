// The credit-transfer file against a disk that dies or fails: killed at any call, the text
// folder holds (once the payment menu is entered again) the file exactly when its prizes are
// marked paid; a write that fails leaves every mark as it was and is told, naming the table.
#include <filesystem>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillPayablePrizes(App& app) {
    ASSERT_TRUE(EpOpenDbf(app));
    appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Bakker, P."}, {"BGNR", "NL20INGB0001234567"}});
    appendRecord(app, kInzArea,
                 {{"INZCD", "    2"}, {"NAAM", "Schulz, K."}, {"BGNR", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}});
    for (const auto& [code, winner] : {std::pair{"    1 ", "    1"}, std::pair{"    2 ", "    2"}})
        appendRecord(app, kEpiArea, {{"EPCD", code}, {"TOEKEN", "J"}, {"UITKEREN", "J"}, {"GELD", "J"},
                                     {"BEDRAG", "10.00"}, {"KOOI", "   101"}, {"INZCD", winner}, {"SYSSELECT", "J"}});
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
}

std::string transferTextFolder(App& app) { return app.folders.cMapMain + "tekst/"; }

void openTransferTables(App& app) {
    ShowSettings& show = app.show;
    show.mm_cShowNaam = "Kleindiershow";
    show.mm_cShowBank = "NL91ABNA0417164300";
    show.mm_cShowBic = "ABNANL2A";
    app.user.m_map_tekst = transferTextFolder(app);
    std::filesystem::create_directories(app.user.m_map_tekst);
    ASSERT_TRUE(EpOpenDbf(app));
    EPRelatie(app, 2);
}

const RunCase kTransferRunCases[] = {
    {"TransferFile",
     {kEpiArea},
     fillPayablePrizes,
     openTransferTables,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.type("geheim");
         con.keys({Key::Enter, Key::PgDn});
         con.type("JJ");
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         EPecd(app);
     },
     "de betaalmarkering van de geldprijzen is niet opgeslagen in het bestand"},
};

class TransferFileRuns : public testsupport::RunTrial {
protected:
    void SetUp() override {
        RunTrial::SetUp();
        Station ws(folder, disk);
        tekst = transferTextFolder(ws.app);
    }
    void beforeEachRun() override { std::filesystem::remove_all(tekst); }
    // The treasurer back in the payment menu finds the file exactly when the prizes are marked.
    void afterDeath(bool marked) override {
        {
            Station ws(folder, disk);
            openTransferTables(ws.app);
            // A run put back is told when the tables open; then the menu is left.
            ws.con.keys({Key::Esc, Key::Esc, Key::Esc, Key::Esc});
            EPec(ws.app);
        }
        EXPECT_EQ(transferFiles(), marked ? 1 : 0);
    }
    // The files under their own names (a temporary file left by a run that died begins with ".").
    int transferFiles() const {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(tekst))
            n += f.path().extension() == ".xml" && !f.path().filename().string().starts_with(".");
        return n;
    }
    std::string tekst;
};

TEST_P(TransferFileRuns, KilledAtAnyCallTheFileIsThereExactlyWhenThePrizesAreMarked) { killedAtEveryCall(); }
TEST_P(TransferFileRuns, AFailedWriteLeavesEveryMarkAsItWasAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(TransferFileRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, TransferFileRuns, ::testing::ValuesIn(kTransferRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::prizetest
