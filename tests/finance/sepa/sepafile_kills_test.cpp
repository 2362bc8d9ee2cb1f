// The collection file against a disk that dies or fails: killed at any call, the folder holds
// (once the menu is entered again) no collection file while the items are selected, and the file
// whenever they are processed; a
// write that fails leaves every item selected and is told, naming the table.
#include <filesystem>

#include "finance/sepa/sepascreens.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillSelectedItems(App& app) {
    for (int n : {kInzArea, kFinArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (const char* code : {"    1", "    2", "    3"}) {
        appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid, A."}, {"INCMACHT", "E"}, {"BGNR", "NL91ABNA0417164300"},
                                     {"BIC", "ABNANL2A"}, {"MANDAAT", "M1"}, {"INCDATUM", "20240301"}});
        appendRecord(app, kFinArea, {{"INZCD", code}, {"TOTAAL", "8.00"}, {"INCBEDRAG", "8.00"}, {"INCSTATUS", "S"}});
    }
}

void openForTheFile(App& app) {
    ShowSettings& show = app.show;
    show.mm_cShowNaam = "Kleindiervereniging";
    show.mm_cShowPlaats = "Zandvoort";
    show.mm_cShowBank = "NL91ABNA0417164300";
    show.mm_cShowBic = "ABNANL2A";
    show.mm_cShowIncVergunning = "NL69ZZZ123456780000";
    show.mm_nShowIncMaxBedrag = 1000;
    show.mm_nShowIncMaxPosten = 100;
    show.mm_nShowIncMaxPerPost = 1000;
    std::filesystem::create_directories(app.folders.cMapIncasso);
    std::filesystem::create_directories(app.user.m_map_tekst);
    ASSERT_TRUE(GRBaOpenDbf(app));
}

const RunCase kSepaRunCases[] = {
    {"OneOffFile",
     {kFinArea},
     fillSelectedItems,
     openForTheFile,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::PgDn});
         con.type("JJ");
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         GRBacia(app, DebitStatus::OneOff);
     },
     "Incassobestand aanmaken is afgebroken; de incassoposten zijn niet gewijzigd in het bestand Inschrijfgelden"},
};

class SepaFileRuns : public testsupport::RunTrial {
protected:
    void SetUp() override {
        RunTrial::SetUp();
        Station ws(folder, disk);
        incasso = ws.app.folders.cMapIncasso;
    }
    void beforeEachRun() override { std::filesystem::remove_all(incasso); }
    // The treasurer back in the menu finds the file exactly when the items are processed.
    void afterDeath(bool processed) override {
        {
            Station ws(folder, disk);
            openForTheFile(ws.app);
            ws.con.keys({Key::Esc});
            GRBaci(ws.app);
        }
        EXPECT_EQ(collectionFiles(), processed ? 1 : 0);
    }
    // The collection files of the folder under their own names (a temporary file left by a
    // run that died begins with ".").
    int collectionFiles() const {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(incasso))
            n += f.path().extension() == ".xml" && !f.path().filename().string().starts_with(".");
        return n;
    }
    std::string incasso;
};

TEST_P(SepaFileRuns, KilledAtAnyCallTheFileIsThereExactlyWhenTheItemsAreProcessed) { killedAtEveryCall(); }
TEST_P(SepaFileRuns, AFailedWriteLeavesEveryItemSelectedAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(SepaFileRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, SepaFileRuns, ::testing::ValuesIn(kSepaRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
