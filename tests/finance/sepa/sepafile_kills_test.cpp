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
using testsupport::CrashIo;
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
    show.mm_cShowIncVergunning = "NL00ZZZ123456780000";
    show.mm_nShowIncMaxBedrag = 1000;
    show.mm_nShowIncMaxPosten = 100;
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
    // The collection files of the folder under their own names (a temporary file left by a
    // run that died begins with ".").
    static int collectionFiles(const std::string& incasso) {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(incasso))
            n += f.path().extension() == ".xml" && !f.path().filename().string().starts_with(".");
        return n;
    }

    void killedAtEveryCallTheFileGoesWithTheStatuses() {
        std::string incasso;
        const auto where = [&incasso](Station& ws) { incasso = ws.app.folders.cMapIncasso; };
        FaultyIo probe;
        probe.skipSyncs();
        (void)runOn(probe, {}, where);  // only to learn the folder; the show is put back below
        restoreShow();
        std::filesystem::remove_all(incasso);
        const Ends e = ends();
        ASSERT_EQ(collectionFiles(incasso), 1);
        for (std::uint64_t n = 1; n <= e.calls; ++n) {
            const int death = static_cast<int>(n % 3);
            SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(e.calls) + ", death " +
                         std::to_string(death));
            restoreShow();
            std::filesystem::remove_all(incasso);
            {
                CrashIo io;
                (void)runOn(io, [&io, n] { io.failAt(io.calls() + n); });
                if (death == 0) io.survive();
                if (death == 1) io.crash();
                if (death == 2) io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
            }
            const Image actual = reopened();
            {
                Station ws(folder, disk);  // the treasurer back in the menu
                openForTheFile(ws.app);
                ws.con.keys({Key::Esc});
                GRBaci(ws.app);
            }
            const bool processed = actual == e.after;
            if (!processed) {
                EXPECT_TRUE(actual == e.before) << "neither the records from before nor those after";
            }
            EXPECT_EQ(collectionFiles(incasso), processed ? 1 : 0);
            EXPECT_FALSE(journalLeft());
            if (::testing::Test::HasFailure()) return;
        }
    }
};

TEST_P(SepaFileRuns, KilledAtAnyCallTheFileIsThereExactlyWhenTheItemsAreProcessed) {
    killedAtEveryCallTheFileGoesWithTheStatuses();
}
TEST_P(SepaFileRuns, AFailedWriteLeavesEveryItemSelectedAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, SepaFileRuns, ::testing::ValuesIn(kSepaRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
