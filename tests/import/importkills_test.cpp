// The import against a disk that dies or fails: killed at any call, the show holds its code
// tables, exhibitors, fee records, entries and sales as before the import or as imported,
// never a mix, every index agreeing with its table; a write that fails puts everything back
// at once and says so, naming the table.
#include <cstdint>
#include <iterator>

#include "importrun_fixture.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillShowAndDelivery(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    testsupport::fillShowTable(app, kInzArea, {{{"INZCD", "   99"}, {"NAAM", "Eigen lid"}, {"AANTAL", "1"}},
                                               {{"INZCD", "  101"}, {"NAAM", "Jansen oud"}, {"INCMACHT", "D"}}});
    testsupport::fillShowTable(app, kCatArea, {{{"INZCD", "   99"}, {"RASCD", "060001"}, {"NUMMER", "!!!\""}, {"KOOI", "     1"}},
                                               {{"INZCD", "  101"}, {"RASCD", "060001"}, {"NUMMER", "!!!#"}, {"KOOI", "     2"}}});
    testsupport::fillShowTable(app, kVrkArea, {{{"INZCD", "   99"}, {"SAMEN", "!!!\""}}});
    testsupport::fillShowTable(app, kFinArea, {{{"INZCD", "   99"}, {"BEDRAG10", "15.00"}, {"BEDRAG3", "4.00"}, {"TOTAAL", "19.00"}},
                                               {{"INZCD", "   98"}, {"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}}});
    testsupport::fillShowTable(app, kSubshowArea, {{{"SUBSHOWCD", "05"}, {"NAAM", "Oude groep"}}});
    testsupport::fillShowTable(app, kRasArea, {{{"RASCD", "999999"}, {"RAS", "Oud ras"}}, {{"RASCD", "999998"}, {"RAS", "Ouder ras"}}});
    testsupport::fillShowTable(app, kSpcArea, {{{"SPECCD", "1500"}, {"NAAM", "Oude club"}}});
    testsupport::fillShowTable(app, kEpvArea, {{{"EPCD", "00500A"}, {"NAAM", "Oude prijs"}}});
    importtest::Delivery d = checked(importtest::smallDelivery());
    ASSERT_EQ(importtest::writeDelivery(app, d), "");
}

void startImport(App& app, RecordingConsole& con) {
    app.session.cUserNummer = "9";
    app.session.nUserNummer = 9;
    for (char c : std::string("JJJJJJN")) {
        con.type(std::string(1, c));
        con.keys({Key::Enter});
    }
    con.type("JJgeheim");
    con.keys({Key::Enter, Key::Enter});
    IMPortAOc(app);
}

const RunCase kImport = {
    "Import",
     {kSubshowArea, kVarieteitArea, kGroepArea, kKlasArea, kLandArea, kKleurArea, kRasArea, kInzArea, kFinArea,
      kCatArea, kVrkArea, kCatCodeArea, kKeurmArea, kEpvArea, kSpcArea},
     fillShowAndDelivery,
     [](App&) {},
     startImport,
     "Importeren van uit Animal Office "};

class ImportKills : public testsupport::RunTrial {};

TEST_P(ImportKills, KilledAtAnyCallTheShowIsAsBeforeOrAsImported) { killedAtEveryCall(); }
TEST_P(ImportKills, AFailedWritePutsEverythingBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

// The message of a failed import names the table whose write failed, also for the tables the
// entries step goes on to after its own: the entry counter, the sales, the exhibitors' counts.
TEST_P(ImportKills, AFailedWriteNamesTheTableItWasWriting) {
    const int tables[] = {kSubshowArea, kCatCodeArea, kVrkArea, kCatArea, kSpcArea};
    for (std::uint64_t t = 0; t < std::size(tables); ++t) {
        if (!ours(t)) continue;
        const int n = tables[t];
        SCOPED_TRACE(tableCaption(n));
        restoreShow();
        FaultyIo io;
        io.skipSyncs();
        bool started = false, failed = false;
        const std::string file = "/" + schemaFileName(n);
        io.onCall([&](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();  // one write fails
            if (started && !failed && call == "write" && path.ends_with(file)) {
                failed = true;
                io.failAt(io.calls() + 1);
            }
        });
        const std::size_t logged = testsupport::readFile(errorLog).size();
        (void)runOn(io, [&started] { started = true; });
        ASSERT_TRUE(failed);
        const std::string told = testsupport::readFile(errorLog).substr(logged);
        EXPECT_NE(told.find("Animal Office " + tableCaption(n) + "is mislukt"), std::string::npos) << told;
    }
}

// The import's trials, spread over four suites: a minute on one core, a quarter of it on four.
#define IMPORT_KILLS_SHARE(n)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Runs##n, ImportKills, ::testing::Values(testsupport::shareOf(kImport, n - 1, 4)), \
                             [](const auto& info) { return std::string(info.param.name); })
IMPORT_KILLS_SHARE(1);
IMPORT_KILLS_SHARE(2);
IMPORT_KILLS_SHARE(3);
IMPORT_KILLS_SHARE(4);
#undef IMPORT_KILLS_SHARE

}  // namespace
}  // namespace zandor::testing
