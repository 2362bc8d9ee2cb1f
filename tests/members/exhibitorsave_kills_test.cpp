// The exhibitor form's save against a disk that dies or fails: the table holds the whole new or
// changed exhibitor or none of it, never a blank or half-written record or bytes past its
// records; a failed write is told, naming the table, and says the exhibitor is as he was.
#include "members/screens.hpp"
#include "members/members.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void typeAddress(RecordingConsole& con, const char* name) {
    con.type(name);
    con.keys({Key::Enter});
    con.type("Dorpsstraat 1");
    con.keys({Key::Enter, Key::Enter});
    con.type("Ede");
    con.keys({Key::PgDn});
    con.type("J");
}

// Regression: the save was ten small writes without a journal; a kill after the third left a
// blank exhibitor in the table for good, one a write earlier bytes past its record count.
const RunCase kExhibitorSaves[] = {
    {"NewExhibitor",
     {kInzArea},
     [](App& app) {
         ASSERT_TRUE(VPOpenDbf(app));
         testsupport::appendRecord(app, kInzArea, {{"INZCD", " 3000"}, {"NAAM", "Bestaand, B."}});
     },
     [](App& app) { ASSERT_TRUE(VPOpenDbf(app)); },
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter});  // the proposed code 3001
         typeAddress(con, "Eerste, A.");
         con.keys({Key::Esc});
         VPa(app);
     },
     "De gegevens van inzender 3001 Eerste, A. zijn niet bewaard in het bestand"},
    {"ChangedExhibitor",
     {kInzArea},
     [](App& app) {
         ASSERT_TRUE(VPOpenDbf(app));
         testsupport::appendRecord(app, kInzArea, {{"INZCD", " 3000"}, {"NAAM", "Bestaand, B."}});
     },
     [](App& app) {
         ASSERT_TRUE(VPOpenDbf(app));
         ASSERT_TRUE(app.db.area(kInzArea).goTop().ok());
     },
     [](App& app, RecordingConsole& con) {
         typeAddress(con, "Gewijzigd, G.");
         (void)VPaEdit(app, ExhibitorFormMode::wijzigen);
     },
     "De gegevens van inzender 3000 Gewijzigd, G. zijn niet bewaard in het bestand"},
};

class ExhibitorSaveRuns : public testsupport::RunTrial {};

TEST_P(ExhibitorSaveRuns, KilledAtAnyCallTheExhibitorIsWholeOrAbsent) { killedAtEveryCall(); }

// Regression: a save killed half-way was told at the next start as "Inzender bewaren" only: a
// clerk with a pile of forms could not tell which one to type again.
TEST_P(ExhibitorSaveRuns, KilledHalfWayTheNextStartNamesTheExhibitor) {
    const std::string& notStored = GetParam().notStored;
    const std::string who = notStored.substr(notStored.find("inzender "), notStored.find(" zijn ") - notStored.find("inzender "));
    {
        testsupport::CrashIo io;
        io.skipSyncs();
        bool started = false;
        io.onCall([&](std::string_view call, const std::string& path) {
            if (started && !io.failing() && call == "write" && path.ends_with("inz.dat")) io.failAt(io.calls() + 1);
        });
        (void)runOn(io, [&started] { started = true; });
        io.survive();
    }
    const std::size_t logged = testsupport::readFile(errorLog).size();
    Station ws(folder, disk);
    ws.con.keys({Key::Enter});
    ASSERT_TRUE(openShowTable(ws.app, kInzArea, false, 5).ok());
    const std::string told = testsupport::readFile(errorLog).substr(logged);  // as the user saw it, in one line
    EXPECT_NE(told.find("is niet afgemaakt en is teruggedraaid"), std::string::npos) << told;
    EXPECT_NE(told.find(who), std::string::npos) << who << "\n" << told;
}
TEST_P(ExhibitorSaveRuns, AFailedWriteTakesTheExhibitorBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

// Regression: a save killed at one workstation was undone at the next step of another, whose
// clerk was shown a box "Fout" with the other's save, "(gebruiker 9) ... Zij had nog niets
// gewijzigd", also where the record had reached the file before it was undone. He is told, as
// a word of attention, only what the save had written and is now undone; a save killed before
// its first write goes to the error log alone.
TEST_P(ExhibitorSaveRuns, AnotherWorkstationIsToldWhatAKilledSaveHadWrittenAndNothingElse) {
    const struct {
        const char* kill;
        std::uint64_t after;  // the call killed: 1 the first write to the table, 2 the call after it
        const char* told;     // what the other workstation is shown; "" nothing
    } kills[] = {
        {"at its first write", 1, ""},
        {"after its first write", 2, GetParam().name == std::string("NewExhibitor") ? "Inzenders: 1 toegevoegd record verwijderd."
                                                                                      : "Inzenders: 1 record hersteld."},
    };
    for (const auto& k : kills) {
        SCOPED_TRACE(k.kill);
        restoreShow();
        {
            testsupport::CrashIo io;
            io.skipSyncs();
            bool started = false;
            io.onCall([&](std::string_view call, const std::string& path) {
                if (started && !io.failing() && call == "write" && path.ends_with("inz.dat")) io.failAt(io.calls() + k.after);
            });
            (void)runOn(io, [&started] { started = true; });
            io.survive();
        }
        const std::size_t logged = testsupport::readFile(errorLog).size();
        Station ws(folder, disk);
        if (*k.told != '\0') ws.con.keys({Key::Enter});
        ASSERT_TRUE(openShowTable(ws.app, kInzArea, false, 5).ok());
        const std::string log = testsupport::readFile(errorLog).substr(logged);
        EXPECT_NE(log.find("is niet afgemaakt en is teruggedraaid"), std::string::npos) << log;
        EXPECT_FALSE(ws.con.showed(" Fout "));
        EXPECT_EQ(ws.con.showed("teruggedraaid"), *k.told != '\0');
        if (*k.told != '\0') {
            EXPECT_TRUE(ws.con.showed(k.told)) << log;
            EXPECT_TRUE(ws.con.showed(" Attentie "));
        } else {
            EXPECT_NE(log.find("Zij had nog niets gewijzigd."), std::string::npos) << log;
        }
        EXPECT_EQ(ws.con.pendingKeys(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, ExhibitorSaveRuns, ::testing::ValuesIn(kExhibitorSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
