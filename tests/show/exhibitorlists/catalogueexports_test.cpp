// The exports of the catalogue: every entry in cage order, and every exhibitor of this show
// year; read back as the spreadsheet shows the workbook, the only file an export leaves.
#include <gmock/gmock.h>

#include "../catalogue/catalogue_fixture.hpp"
#include "platform/docs/workbook.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "support/libreoffice.hpp"
#include "support/recording_console.hpp"
#include "support/workstation.hpp"

namespace zandor::showtest {
namespace {

// Drives the catalogue exports from queued key presses to the finished workbook and compares its
// cells with the records put in beforehand. The menu tests share the App of the fixture: they add
// their records, queue all keys and only then call TTgx, which reads the keys as it runs. The
// disk-fault test calls the export directly on a second App over the same folder, so that a
// failing disk can be placed under it. After a run the text folder must hold the workbook and
// never the table.
struct CatalogueExports : CatalogueTest {
    // Runs item `item` of the export menu: the file name offered, the message of the workbook.
    void runExportItem(char item) {
        // The second Enter closes the message and Esc leaves the menu; a question more or fewer in
        // the run would hand each later key to the wrong screen.
        con().keys({item, Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgx(app());
    }
    std::string table(const std::string& title) { return tekst + "T_" + title + ".dbf"; }
    std::string workbook(const std::string& title) { return tekst + "T_" + title + ".xlsx"; }
};

TEST_F(CatalogueExports, EntriesInCageOrderWithTheirNumbersReadAsNumbers) {
    // Added out of cage order: the sheet must give "", 2, 10, 10A, so 2 stands before 10, which a
    // plain text comparison would turn round.
    add("10A", {{"PUNTEN", "93.5"}, {"PRED", "ZG2"}});
    // Of the score "90/92" only the part before the slash counts, so the cell must read 90.0.
    add("2", {{"PUNTEN", "90/92"}, {"KEURMCD", "  13"}});
    add("", {{"INZCD", "12"}, {"SUBRASCD", "0601"}});
    add("10", {{"PUNTEN", ""}});
    runExportItem('1');
    const std::string title = "Catalogus Export dieren en predikaten";
    EXPECT_FALSE(std::filesystem::exists(table(title)));

    const auto books = testsupport::readWorkbooks({workbook(title)});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    // One title row and four entries. These are ASSERTs because the fixed row and column numbers
    // below would otherwise index outside the vectors.
    ASSERT_EQ(cells.size(), 5u);
    ASSERT_EQ(cells[0].size(), 46u);
    EXPECT_EQ(cells[0][0], "Kooi");
    EXPECT_EQ(cells[0][8], "Variëteit");
    EXPECT_EQ(cells[0][45], "Code keurmeester");
    struct Row {
        const char* kooi;
        const char* kooi2;
        const char* punten;
        const char* pred2;
        const char* judge;
        const char* exhibitor;
    };
    // The entry without a cage number comes first in cage order.
    const Row rows[] = {
        {"", "0", "0.0", "", "J. de Vries (A)", "A\\B Vriës {Jan}"},
        {"2", "2", "90.0", "", "K. Bakker", "P. Jansen"},
        {"10", "10", "0.0", "", "J. de Vries (A)", "P. Jansen"},
        {"10A", "10", "93.5", "ZG", "J. de Vries (A)", "P. Jansen"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const auto& row = cells[i + 1];
        EXPECT_EQ(row[0], rows[i].kooi);
        // The second cage column holds the number alone: 10A gives 10, and an empty cage gives 0.
        EXPECT_EQ(row[1], rows[i].kooi2);
        EXPECT_EQ(row[2], rows[i].punten);
        EXPECT_EQ(row[4], rows[i].pred2);
        EXPECT_EQ(row[14], rows[i].judge);
        EXPECT_EQ(row[17], rows[i].exhibitor);
    }
    EXPECT_EQ(cells[1][42], "01") << "the variety's digits after the group";
    EXPECT_EQ(cells[2][33], "Pluimvee Ede") << "the name of Jansen's second club";
    EXPECT_EQ(cells[2][39], "06");
    // The rows were exported in cage order, yet the catalogue must be back in its order by
    // exhibitor when the run is over.
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
}

TEST_F(CatalogueExports, AnEmptyCatalogueIsToldAndNothingIsMade) {
    // One Enter fewer than in runExportItem: the empty catalogue is told before any file name is
    // offered.
    con().keys({'1', kLater, Key::Enter, Key::Esc});
    TTgx(app());
    EXPECT_TRUE(con().showed("Catalogus is leeg!"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(CatalogueExports, ExhibitorsOfThisYearWithVouchersKindsAndGroupColumns) {
    App& a = app();
    a.show.aDiergroepAfkorting[0] = "KO";
    a.show.aDiergroep[0] = "Konijnen groot";
    // Two groups share the abbreviation KO, so only the group name keeps their column titles
    // apart.
    a.show.aDiergroepAfkorting[1] = "KO";
    a.show.aDiergroep[1] = "Konijnen klein";
    a.show.aDiergroepAfkorting[2] = "CA";
    a.show.aDiergroep[2] = "Cavia's";
    exhibitor("3", "Derde, D.", {{"JAAR0", "J"}, {"CATBON", "2"}, {"INVOER1", "2"}, {"INVOER6", "1"}, {"JEUGD", "J"},
                                 {"AANTEK", std::string(120, 'x')}});
    exhibitor("4", "Vierde, V.", {{"JAAR0", "J"}, {"CATBON", "0"}, {"INVOER5", "3"}, {"INVOER14", "1"}});
    exhibitor("5", "Vijfde, W.", {{"JAAR0", "J"}});
    exhibitor("6", "Oud, O.", {{"JAAR0", "N"}, {"CATBON", "1"}});
    runExportItem('2');
    const std::string title = "Catalogus Export inzenders";
    EXPECT_FALSE(std::filesystem::exists(table(title)));

    const auto books = testsupport::readWorkbooks({workbook(title)});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 4u) << "exhibitors 3, 4 and 5; not those of other years";
    EXPECT_EQ(cells[0][18], "KO_Konijnen_groot");
    EXPECT_EQ(cells[0][20], "CA_Cavia_s");
    EXPECT_EQ(cells[1][0], "3");
    // The part behind the comma moves to the front: "Derde, D." becomes "D. Derde".
    EXPECT_EQ(cells[1][2], "D. Derde");
    EXPECT_EQ(cells[1][11], "Ja");
    EXPECT_EQ(cells[1][12], "Ja") << "two vouchers";
    EXPECT_EQ(cells[2][12], "Nee") << "voucher count 0";
    EXPECT_EQ(cells[3][12], "Nee") << "no voucher count";
    EXPECT_EQ(cells[3][11], "Nee");
    // The note of 120 characters is cut to 100.
    EXPECT_EQ(cells[1][16], std::string(100, 'x'));
    // Column 18 is the first group: INVOER1 gives 2, and the unset INVOER2 gives 0 in column 19.
    EXPECT_EQ(cells[1][18], "2");
    EXPECT_EQ(cells[1][19], "0");
    // The kinds: fur and feathers for 3, pigeons and other for 4.
    const std::vector<std::string> kinds3(cells[1].begin() + 36, cells[1].begin() + 40);
    const std::vector<std::string> kinds4(cells[2].begin() + 36, cells[2].begin() + 40);
    EXPECT_EQ(kinds3, (std::vector<std::string>{"Ja", "", "Ja", ""}));
    EXPECT_EQ(kinds4, (std::vector<std::string>{"", "Ja", "", "Ja"}));
}

// An export on a disk that fails from a call of the run on: the workbook appears whole, or no
// workbook appears under its name and the user is told, naming the export; never a table.
TEST_F(CatalogueExports, OnAFailingDiskAnExportAppearsWholeOrNotAtAllAndIsTold) {
    add("1");
    add("2");
    add("3");
    const std::string title = "Catalogus Export dieren en predikaten";
    struct Outcome {
        std::uint64_t calls = 0;
        bool told = false;
    };
    const auto exportWith = [&](std::uint64_t failAt) {
        FaultyIo io;
        FixedClock clock(Date::fromYmd(2026, 12, 16), 36000);
        testsupport::RecordingConsole con2;
        App faulty(folder, clock, con2, PasswordHashCost::minimum(), &io);
        testsupport::workOnShowT(faulty);
        faulty.user.m_map_tekst = tekst;
        EXPECT_TRUE(TTgOpenDbf(faulty));
        // Opening the tables has already used calls, so the fault is counted from here: with 40
        // calls made, failAt 10 hits call 50.
        const std::uint64_t before = io.calls();
        if (failAt != 0) io.failAt(before + failAt);
        for (int k = 0; k < 10; ++k) con2.keys({Key::Enter});  // the name offered, the messages
        try {
            TTgxExportCat(faulty);
        } catch (const ScriptExhausted&) {  // a failure asked for a key more: the run is over
        }
        Outcome out{io.calls() - before, con2.showed("niet")};
        // The fault is lifted before the tables are closed, and the calls are counted before that,
        // so closing neither fails nor adds to the count.
        io.disarm();
        DBCLOSEALL(faulty);
        return out;
    };
    // A run without a fault measures the length: 60 calls would put the faults at 20, 30, 40 and
    // 50.
    const std::uint64_t calls = exportWith(0).calls;
    ASSERT_TRUE(std::filesystem::exists(workbook(title)));
    for (const std::uint64_t n : {calls / 3, calls / 2, calls * 2 / 3, calls * 5 / 6}) {
        SCOPED_TRACE(n);
        std::filesystem::remove(table(title));
        // The fault-free run and earlier rounds leave a whole workbook here, which would pass for
        // the result of this round.
        std::filesystem::remove(workbook(title));
        const Outcome failed = exportWith(n);
        EXPECT_FALSE(std::filesystem::exists(table(title)));
        if (std::filesystem::exists(workbook(title))) {
            const DocResult<Sheet> read = readWorkbook(workbook(title));
            ASSERT_TRUE(read) << read.status().message();
            EXPECT_EQ(read.value().lastRow(), 4) << "the titles and the whole export";
        } else {
            EXPECT_TRUE(failed.told);
        }
    }
}

TEST(CatalogueExportTitles, GroupTextsHaveTheirSignsReplaced) {
    EXPECT_EQ(TTgxVertaal("CA_Cavia's"), "CA_Cavia_s");
    // Each sign becomes one underscore, so the eight from @ to ~ give eight; hyphen and brackets
    // stay.
    EXPECT_EQ(TTgxVertaal("A B@#$%|{}~-()"), "A_B________-()");
}

}  // namespace
}  // namespace zandor::showtest
