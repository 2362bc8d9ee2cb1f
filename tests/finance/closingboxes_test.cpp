// The box that closes a run stands over the run's screen without the run's banner ("*** Bezig
// met ... ***") and its hint ("Esc=Afbreken"): for the runs that left them standing, each run
// chosen from its menu, the rows under its closing box. The banner's row shows what stood
// there before the run; the hint's row is empty, as the form that started the run is over.
//
// The chart import left "*** Bezig met inlezen ***" under "Klaar."; every run over the members
// left "Esc=Afbreken" under its closing box, the documents and the exports too, each writing
// its lines by hand and showing its box while they stood. The lines are now the run's
// (RunLines), and go before its closing box.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "debits/debits_fixture.hpp"
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debits.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/reports/reports.hpp"
#include "ledger/chartimport_fixture.hpp"
#include "members/members.hpp"
#include "startup/startup.hpp"
#include "support/screen_picture.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace {

struct ClosedRun {
    const char* name;
    // The records the run needs and the keys from its menu's first choice to the menu's end.
    void (*prepare)(App& app, RecordingConsole& con);
    void (*menu)(App& app);
    const char* closing;  // a text of the box that closes the run
    std::vector<std::pair<int, std::string>> rows;  // the rows under that box, blanks at the end left off
};

void typed(RecordingConsole& con, std::initializer_list<std::string_view> values) {
    for (std::string_view v : values) {
        con.type(v);
        con.keys({Key::Enter});
    }
}

void member(App& app, testsupport::FieldValues values) { testsupport::appendRecord(app, kInzArea, values); }

const ClosedRun kClosedRuns[] = {
    {"ChartImport",
     [](App& app, RecordingConsole& con) {
         fillOldChart(app);
         con.type("4");                         // "Importeren nieuw rekeningschema"
         readChartKeys(con, 1, kAdminPassword);  // its questions, the chart, "Klaar.", Einde
         con.keys({Key::Esc});
     },
     GRBf,
     "Klaar. SVP bij Fin. instellingen",
     {{21, ""}, {23, ""}}},
    {"ContributionCalculation",
     [](App& app, RecordingConsole& con) {
         member(app, {{"INZCD", "    1"}, {"NAAM", "Aalbers"}});
         con.type("22");  // "Automatisch berekenen van contributies", twice
         typed(con, {"A", "10.00", "5.00", "2.00", "1.50"});
         con.type("J");
         typed(con, {kAdminPassword});
         con.keys({Key::Enter, Key::Esc, Key::Esc});  // "Klaar.", both menus
     },
     GRBab,
     "Klaar.",
     {{21, "     Totaal........................:                                  12.00"}, {23, ""}}},
    {"BicFill",  // the form's own hint ("Esc=Afbreken   PgDn=Klaar") does not come back either
     [](App& app, RecordingConsole& con) {
         member(app, {{"INZCD", "    1"}, {"NAAM", "Lid"}, {"BGNR", kGoodIban}});
         con.type("16");  // "Voorbereiding", "Invullen BIC"
         typed(con, {"J"});
         con.keys({'J', Key::Enter, Key::Esc, Key::Esc});  // "Zijn deze gegevens juist", the count, both menus
     },
     GRBac,
     "1 inzenders aangepast.",
     {{23, ""}}},
    {"ChartOfAccountsList",
     [](App& app, RecordingConsole& con) {
         testsupport::fillShowTable(app, kRekArea, {{{"REKNR", "1000"}, {"NAAM", "Kas"}, {"BR", "B"}}});
         con.type("13");  // "Grootboekrekeningen / rekeningschema", "Afdrukken grootboekrekeningen"
         con.keys({Key::Enter, 'J', Key::Enter, Key::Enter, Key::Esc, Key::Esc});  // the list, its name, the box
     },
     GRBf,
     "Bestand aangemaakt",
     {{23, ""}}},
    {"MutationExport",
     [](App&, RecordingConsole& con) {
         con.keys({'5', Key::Enter, Key::Enter, '0'});  // the workbook's name as offered, the box, Einde
     },
     GRBd,
     "Bestand aangemaakt",
     {{21, ""}, {23, ""}}},
    {"SelectionCount",
     [](App& app, RecordingConsole& con) {
         member(app, {{"INZCD", "    1"}, {"NAAM", "Lid"}, {"AFDRUK", "J"}});
         // "Selecties en status jeugd", "Speciale afdrukselectie inzenders", "Tellen van
         // geselecteerde aantallen op het scherm", "Beginnen met tellen"
         con.type("326J");
         con.keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc});  // "Klaar!", the three menus
     },
     Vp,
     "Klaar!",
     {{23, ""}}},
    {"DemoShowMade",
     [](App& app, RecordingConsole& con) {
         DBCLOSEALL(app);  // every table of the show is held while it is copied
         con.type("1J");  // "Aanmaken demobestand", "Demonstratiebestanden aanmaken?"
         con.keys({Key::Enter});
         con.type("J");                      // "U wilt demonstratiebestanden aanmaken"
         con.keys({Key::Enter, Key::Esc});  // "Klaar!", the menu
     },
     SYSb,
     "Klaar!",
     {{23, ""}}},
};

void PrintTo(const ClosedRun& run, std::ostream* out) { *out << run.name; }

class ClosingBoxes : public DebitTest, public ::testing::WithParamInterface<ClosedRun> {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        becomeUser(9);
        testsupport::useTextFolder(app(), folder);
        app().user.m_LockBestand = Session::nee;
    }
    // Row n of a screen shown, blanks at its end left off.
    static std::string rowOf(const std::string& screen, int n) {
        std::istringstream rows(screen);
        std::string row;
        for (int i = 0; i <= n && std::getline(rows, row); ++i) {}
        return RTrim(row);
    }
};

TEST_P(ClosingBoxes, TheRunsLinesGoBeforeItsClosingBox) {
    const ClosedRun& run = GetParam();
    run.prepare(app(), con());
    run.menu(app());
    const std::string closing = testsupport::firstScreenWith(con().shown(), run.closing);
    ASSERT_FALSE(closing.empty()) << con().snapshot();
    for (const auto& [row, text] : run.rows) EXPECT_EQ(rowOf(closing, row), text) << "row " << row << ":\n" << closing;
}

INSTANTIATE_TEST_SUITE_P(Runs, ClosingBoxes, ::testing::ValuesIn(kClosedRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
