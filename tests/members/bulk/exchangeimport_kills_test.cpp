// The import of the exchange layout against a disk that dies or fails at its first, a middle
// and its last write: the exhibitors are as before the import (or, killed at the very end, as
// imported), never a part of the rows; a write that fails puts every member back at once and
// says so, naming the table.
#include "members/bulk/bulk.hpp"
#include "members/bulk/exchange.hpp"
#include "platform/docs/workbook_writer.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

void fillForExchangeImport(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok());
    testsupport::appendRecord(app, kInzArea, {{"INZCD", "  500"}, {"NAAM", "Bestaand"}});
    WorkbookWriter book;
    const char* names[] = {"Een", "Twee", "Drie", "Vier"};
    for (int r = 0; r < 4; ++r) {
        book.number(r + 2, 1, r + 1);
        book.text(r + 2, 2, names[r]);
        book.text(r + 2, 34, "NL91ABNA0417164300");
    }
    std::filesystem::create_directories(app.folders.cMapImportExcel);
    ASSERT_TRUE(book.save(app.folders.cMapImportExcel + "leden.xlsx"));
}

void startExchangeImport(App& app, testsupport::RecordingConsole& con) {
    con.keysOnlyForWaits();
    for (const char* typed : {"leden.xlsx", "500", "N", "N", "N"}) {
        con.type(typed);
        con.keys({Key::Enter});
    }
    con.type("JJgeheim");
    con.keys({Key::Enter, Key::Enter, Key::Enter});
    SYSe_da(app);
}

const testsupport::RunCase kExchangeImportRun[] = {{
    "Import",
    {kInzArea},
    fillForExchangeImport,
    [](App&) {},
    startExchangeImport,
    "De import van leden/inzenders is niet opgeslagen in het bestand Inzenders",
}};

class ExchangeImportKills : public testsupport::RunTrial {
protected:
    // The run on `io` with its k-th write failing (every call after it too, unless `once`).
    void failWrite(FaultyIo& io, std::uint64_t k, bool once = false) {
        std::uint64_t writes = 0;
        bool started = false;
        io.onCall([&](std::string_view call, const std::string&) {
            if (once && io.failing()) io.disarm();
            if (started && call == "write" && ++writes == k) io.failAt(io.calls() + 1);
        });
        (void)runOn(io, [&started] { started = true; }, [&](Station& ws) {
            told = ws.con.showed("De import van leden/inzenders") && ws.con.showed("teruggedraaid");
        });
    }
    bool told = false;
};

// Killed at the first, a middle and the last write (the program dead, the system keeping its
// writes): the exhibitors are those from before, or all of those after.
TEST_P(ExchangeImportKills, KilledAtTheFirstMiddleOrLastWriteTheExhibitorsAreAsBefore) {
    const Ends e = ends();
    for (const std::uint64_t k : {std::uint64_t{1}, e.writes / 2, e.writes}) {
        SCOPED_TRACE("killed at write " + std::to_string(k) + " of " + std::to_string(e.writes));
        restoreShow();
        {
            testsupport::CrashIo io;
            failWrite(io, k);
            io.survive();
        }
        const Image actual = reopened();
        if (k < e.writes) EXPECT_EQ(actual, e.before);
        else EXPECT_TRUE(actual == e.before || actual == e.after);
        EXPECT_FALSE(journalLeft());
    }
}

// A file imported half would be imported whole when read again: a break-off puts back every
// member added, says so, and the import chosen again adds each once.
TEST_P(ExchangeImportKills, BrokenOffItPutsEveryMemberBackAndChosenAgainImportsEachOnce) {
    brokenOffAndChosenAgainEndsAsAWholeRun();
}

// A write in the middle that fails once: every member is put back at once, and the user told.
TEST_P(ExchangeImportKills, AFailedWritePutsEveryMemberBackAndSaysSo) {
    const Ends e = ends();
    restoreShow();
    {
        FaultyIo io;
        io.skipSyncs();
        failWrite(io, e.writes / 2, true);
    }
    EXPECT_TRUE(told);
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(reopened(), e.before);
}

INSTANTIATE_TEST_SUITE_P(Members, ExchangeImportKills, ::testing::ValuesIn(kExchangeImportRun),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
