// Opening the entry tables: the repair of the entry-number table and a table that cannot be
// opened; the entries menu leaves no table open.
#include <fcntl.h>
#include <unistd.h>

#include "show/show.hpp"
#include "show/show_fixture.hpp"
#include "tables/otherntx.hpp"

namespace zandor::showtest {
namespace {

struct CatCodeCase {
    const char* name;
    std::vector<std::string> before;  // `nummer` of the records present before
    std::vector<std::string> after;   // of every record afterwards
};

class CatCodeRepair : public ShowTest, public ::testing::WithParamInterface<CatCodeCase> {};

TEST_P(CatCodeRepair, KeepsTwoRecordsNeverBelowTheStart) {
    const CatCodeCase& c = GetParam();
    ASSERT_TRUE(openShowTable(app(), kCatCodeArea, false, 0, 0, "CATCODE").ok());
    for (const std::string& n : c.before) one().append(kCatCodeArea, {{"NUMMER", n}});
    ASSERT_TRUE(app().db.closeAll().ok());

    openTables();
    EXPECT_TRUE(app().db.area(kCatArea).used());
    WorkArea& catcode = app().db.area(kCatCodeArea);
    EXPECT_FALSE(catcode.exclusive());
    ASSERT_EQ(catcode.lastRec(), c.after.size());
    for (std::uint32_t r = 1; r <= c.after.size(); ++r)
        EXPECT_EQ(fieldAt(catcode, r, "NUMMER"), c.after[r - 1]) << "record " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatCodeRepair,
    ::testing::Values(CatCodeCase{"empty", {}, {"!!!", "!!!"}},
                      CatCodeCase{"oneBlank", {""}, {"!!!", "!!!"}},
                      CatCodeCase{"oneCounted", {"!#a"}, {"!#a", "!!!"}},
                      CatCodeCase{"belowStart", {"  x", "!!!"}, {"!!!", "!!!"}},
                      CatCodeCase{"thirdUntouched", {"!!\"", "!!!", "   "}, {"!!\"", "!!!", "   "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowTest, OrdersAfterOpening) {
    openTables();
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(vrk().inOrder(kVrkByCoupling));
    EXPECT_EQ(app().db.area(kSubshowArea).alias(), "SUBSHOW");
    EXPECT_EQ(cat().relationCount(), 0);
}

TEST_F(ShowTest, SecondWorkstationIsRefusedWhileTheFirstWorksWithEntries) {
    openTables();
    auto other = another();
    // A message naming the entry-number table, back to the show menu, nothing open.
    other->con.keys({Key::Enter});
    TTb(other->app);
    EXPECT_TRUE(other->con.showed("Invoernummers"));
    for (int n = 1; n <= kCatCodeArea; ++n) EXPECT_FALSE(other->app.db.area(n).used()) << n;
}

// Regression: two workstations choosing the entries menu at one moment both got in: the
// exclusive open of the entry-number table, the test, was closed before the table was opened
// shared, and the other's test passed in between. Here the other tries before each table the
// opening opens (between engine calls, as another workstation would act): never are both in.
TEST_F(ShowTest, TwoWorkstationsNeverBothPassTheEntriesGate) {
    testsupport::DoorStation<RecordingConsole> first(folder), second(folder);
    testsupport::workOnShowT(first.app);
    testsupport::workOnShowT(second.app);
    for (int n = 1;; ++n) {
        bool tried = false, secondIn = false;
        int opens = 0;
        first.io.onCall([&](std::string_view call, const std::string& path) {
            if (tried || call != "open" || !path.ends_with(".dat") || ++opens != n) return;
            tried = true;
            secondIn = openEntryTables(second.app).ok();
        });
        const bool firstIn = openEntryTables(first.app).ok();
        EXPECT_FALSE(firstIn && secondIn) << "both passed the gate before table " << n;
        first.io.onCall({});
        ASSERT_TRUE(first.app.db.closeAll().ok());
        ASSERT_TRUE(second.app.db.closeAll().ok());
        if (!tried) break;  // the opening opened fewer tables: every moment was tried
    }
}

// A table another workstation held for itself (a run over the whole show) kept the clerk who
// chose the entries waiting without a word. The status line now says at once what he waits for;
// once the table is free he gets in, and the line is as it was.
TEST_F(ShowTest, AWaitForATableHeldElsewhereIsShownAtOnce) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kInzArea, true, 0).ok());
    testsupport::DoorStation<RecordingConsole> clerk(folder);  // its waits pass at once
    testsupport::workOnShowT(clerk.app);
    clerk.app.con.screen().say(23, 0, "Invoeren en bladeren van inschrijvingen");
    std::string seenWhileWaiting;
    clerk.io.onCall([&](std::string_view, const std::string& path) {
        if (!seenWhileWaiting.empty() || path != DBFBESTAND(clerk.app, kInzArea)) return;
        const std::string screen = clerk.con.screen().snapshotUtf8();
        if (screen.find("Wachten op") == std::string::npos) return;
        seenWhileWaiting = screen;
        other->app.db.closeQuietly(kInzArea);  // the run elsewhere is done
    });
    EXPECT_TRUE(openEntryTables(clerk.app).ok());
    EXPECT_NE(seenWhileWaiting.find("Wachten op Inzenders (elders in gebruik) ..."), std::string::npos) << seenWhileWaiting;
    EXPECT_TRUE(clerk.con.showed("Wachten op Inzenders"));
    EXPECT_NE(clerk.con.screen().snapshotUtf8().find("Invoeren en bladeren van inschrijvingen"), std::string::npos);
    ASSERT_TRUE(clerk.app.db.closeAll().ok());
}

TEST_F(ShowTest, MissingTableStopsTheOpeningThere) {
    std::filesystem::remove(DBFBESTAND(app(), kKleurArea));
    int failedArea = 0;
    EXPECT_FALSE(openEntryTables(app(), &failedArea).ok());
    EXPECT_EQ(failedArea, kKleurArea);
    EXPECT_TRUE(app().db.area(kRasArea).used());
    EXPECT_FALSE(app().db.area(kKlasArea).used());

    one().keys({Key::Enter});
    TTb(app());
    for (int n = 1; n <= kCatCodeArea; ++n) EXPECT_FALSE(app().db.area(n).used()) << n;
}

// Regression: two entry numbers another xBase tool wrote past the count of the entry-number
// table (a count of 0, the first record's deletion byte left as the end mark it found there,
// the end mark after the second) shut the entries menu with "de schijf of het netwerk gaf een
// fout". The table is told as the half-written table it is, with the repair of its count, and
// nothing is written over those records.
TEST_F(ShowTest, EntryNumbersAnotherToolLeftPastTheCountAreToldAsAHalfWrittenTable) {
    const std::string path = DBFBESTAND(app(), kCatCodeArea);
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    testing::XbaseTableLayout layout;
    ASSERT_TRUE(layout.read(fd));
    unsigned char head[8] = {};
    ASSERT_EQ(::pread(fd, head, sizeof head, 0), static_cast<ssize_t>(sizeof head));
    ASSERT_EQ(testing::XbaseTableLayout::number(head + 4, 4), 0u);
    std::string record(layout.recordLength, ' ');
    layout.put(record, "NUMMER", "!#a");
    const std::string first = record.substr(1);  // the data only: the end mark stays before it
    ASSERT_EQ(::pwrite(fd, first.data(), first.size(), layout.at(1) + 1), static_cast<ssize_t>(first.size()));
    layout.put(record, "NUMMER", "!#b");
    const std::string second = record + "\x1A";
    ASSERT_EQ(::pwrite(fd, second.data(), second.size(), layout.at(2)), static_cast<ssize_t>(second.size()));
    ::close(fd);
    const std::string written = INLEZENFILE(path);

    one().keys({Key::Enter});
    TTb(app());
    EXPECT_TRUE(con().showed("Het bestand Invoernummers kan niet worden geopend."));
    EXPECT_TRUE(con().showed("De kop van het bestand Invoernummers telt minder records dan het bestand"));
    EXPECT_TRUE(con().showed("Hulpprogramma's, Telling in de kop herstellen)."));
    EXPECT_FALSE(con().showed("de schijf of het netwerk gaf een fout"));
    EXPECT_EQ(INLEZENFILE(path), written);
    for (int n = 1; n <= kCatCodeArea; ++n) EXPECT_FALSE(app().db.area(n).used()) << n;
}

TEST_F(ShowTest, EntriesMenuClosesItsTablesAndReleasesLocks) {
    one().keys({Key::Esc});
    TTb(app());
    EXPECT_FALSE(cat().used());
    EXPECT_FALSE(app().db.area(kCatCodeArea).used());
    // Another workstation can enter now.
    auto other = another();
    EXPECT_TRUE(openEntryTables(other->app).ok());
}

}  // namespace
}  // namespace zandor::showtest
