// The winners' labels and address export: one label or row per exhibitor who won a prize the
// show hands out, and the marks on the exhibitors.
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "winners_fixture.hpp"

namespace zandor::prizetest {
namespace {

const std::string kLabelsTitle = "EP Etiketten van EP-winnaars";

class WinnerLabels : public WinnersTest {
protected:
    void SetUp() override {
        WinnersTest::SetUp();
        exhibitor("   12", "Aap, Anton");
        exhibitor("   13", "Beer, Bert", "B", {{"SYSSELECT", "J"}});
        exhibitor("   14", "Cor, Carla");
        exhibitor("   15", "Dam, Dirk");
        exhibitor("   16", "Eik, Eva", "NL", {{"SYSSELECT", "J"}});
        prize("    1 ", "   12", "   101");
        prize("    2 ", "   12", "   102");  // a second prize: still one label
        prize("    3 ", "   13", "   103");
        prize("    4 ", "   14", "   104");
        prize("    5 ", "   15", "   105", {{"GELD", "J"}, {"BEDRAG", "10.00"}});
        // No winner for these: not handed out, not awarded, not won, no exhibitor, no record.
        prize("    6 ", "   16", "   106", {{"UITKEREN", "N"}});
        prize("    7 ", "   16", "NT    ");
        prize("    8 ", "   16", "      ");
        prize("    9 ", "   16", "   107", {{"TOEKEN", "N"}});
        prize("   10 ", "     ", "   108");
        prize("   11 ", "   99", "   109");
        related();
    }
    // The form: the number across and the margins typed (the last one is taken), the rest as
    // proposed.
    void labelForm(testsupport::RecordingConsole& on, const char* across, std::initializer_list<const char*> margins) {
        on.keys({Key::Enter, Key::Enter});
        on.type(across);
        on.keys({Key::Enter});
        for (const char* margin : margins) {
            on.type(margin);
            on.keys({Key::Enter});
        }
        on.keys({'J', Key::Enter, Key::Enter});  // confirmed; the file name; where it went
    }
    std::string labels() { return document(kLabelsTitle); }
    // The cells of the sheet, not the widths of its rows ("\\cellx").
    static int cells(const std::string& doc) { return occurrences(doc, "\\cell") - occurrences(doc, "\\cellx"); }
    std::vector<std::string> marks() { return testsupport::rows(app(), kInzArea, {"INZCD", "SYSSELECT"}); }
    void backInPlace() {
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kEpiArea).used());
        EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
        EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
        EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
    }
};

TEST_F(WinnerLabels, OneLabelPerWinnerAndTheLastRowCompleted) {
    struct Case {
        const char* across;
        int cells;  // four labels and the empty cells of the last row
    };
    for (const Case c : {Case{"3", 6}, Case{"2", 4}}) {
        labelForm(con(), c.across, {" 4"});
        EPebf(app());
        backInPlace();
        const std::string doc = labels();
        EXPECT_EQ(testsupport::openGroups(doc), 0);
        EXPECT_EQ(cells(doc), c.cells) << c.across;
        for (const char* code : {"Code 12\\line ", "Code 13\\line ", "Code 14\\line ", "Code 15\\line "})
            EXPECT_EQ(occurrences(doc, code), 1) << code;
        EXPECT_THAT(doc, Not(HasSubstr("Code 16")));
        EXPECT_THAT(doc, HasSubstr("{\\b Beer, Bert}\\line Dorpsstraat 1\\line 1234 AB  Ede (B)\\cell "));
        EXPECT_THAT(doc, HasSubstr("\\margt227\\"));
        EXPECT_LT(doc.find("Code 12"), doc.find("Code 15"));  // by name
    }
    EXPECT_THAT(marks(), ::testing::ElementsAre("   12|J", "   13|J", "   14|J", "   15|J", "   16|N"));
}

TEST_F(WinnerLabels, TheMarginTakesTwoToTwentyMillimetres) {
    labelForm(con(), "3", {"1", "21", "20"});
    EPebf(app());
    backInPlace();
    EXPECT_TRUE(con().showed("Toegestaan: 2 - 20"));
    EXPECT_THAT(labels(), HasSubstr("\\margt1133\\"));
    labelForm(con(), "3", {"2"});
    EPebf(app());
    EXPECT_THAT(labels(), HasSubstr("\\margt113\\"));
}

// Another workstation marks its own winners while this run asks for the document's name: the
// name is asked before this run reads the prizes, so the marks and the labels are those of
// this run's winners.
TEST_F(WinnerLabels, AnotherRunWhileTheNameIsAskedLeavesThisRunsWinners) {
    testsupport::DoorStation<testsupport::RecordingConsole> first(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(first.app);
    first.app.user.m_map_tekst = tekst;
    first.app.user.m_DefaultGroepen = "";
    ASSERT_TRUE(EpOpenDbf(first.app));
    EPRelatie(first.app, 2);
    first.con.keysOnlyForWaits();
    const std::string otherFolder = folder + "/tekst2/";
    std::filesystem::create_directories(otherFolder);
    app().user.m_map_tekst = otherFolder;
    bool done = false;
    first.io.onCall([&](std::string_view call, const std::string& path) {
        if (done || call != "open" || path.find("Etiketten") == std::string::npos) return;
        done = true;
        // Only the prizes without an animal group: no winner at all.
        con().keys({Key::Enter});
        enter("E");
        con().keys({Key::Enter, Key::Enter});
        con().type("L");
        con().keys({Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter});
        EPebf(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
    });
    labelForm(first.con, "3", {" 4"});
    EPebf(first.app);
    EXPECT_TRUE(done);
    EXPECT_EQ(first.con.pendingKeys(), 0u);
    EXPECT_THAT(marks(), ::testing::ElementsAre("   12|J", "   13|J", "   14|J", "   15|J", "   16|N"));
    const std::string doc = labels();
    for (const char* code : {"Code 12\\line ", "Code 13\\line ", "Code 14\\line ", "Code 15\\line "})
        EXPECT_EQ(occurrences(doc, code), 1) << code;
}

TEST_F(WinnerLabels, SevenRowsToThePage) {
    for (int i = 20; i < 42; ++i) {
        const std::string code = "   " + std::to_string(i);
        exhibitor(code, "Winnaar " + std::to_string(i));
        prize("  " + std::to_string(100 + i) + " ", code, "   " + std::to_string(200 + i));
    }
    labelForm(con(), "3", {" 4"});
    EPebf(app());
    const auto docs = testsupport::readDocuments({tekst + "T_" + kLabelsTitle + ".rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;  // 26 labels: 21 on the first page
    EXPECT_EQ(occurrences(docs[0].pages[0], "1234 AB"), 21);
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait())) << docs[0].pageSizes[0];
}

TEST_F(WinnerLabels, TheAddressExportHasARowPerWinner) {
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
    EPebx(app());
    backInPlace();
    const auto books = testsupport::readWorkbooks({tekst + "T_EP Export winnaars.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 5u);  // the field names and four winners
    EXPECT_THAT(cells[0], ::testing::ElementsAre("Code", "Naam", "Naamalfa", "Adres", "Postcode", "Plaats", "Land"));
    EXPECT_THAT(cells[1], ::testing::ElementsAre("12", "Anton Aap", "Aap, Anton", "Dorpsstraat 1", "1234 AB", "Ede", "NL"));
    EXPECT_EQ(cells[2][0], "13");
    EXPECT_EQ(cells[4][0], "15");
    EXPECT_THAT(marks(), ::testing::ElementsAre("   12|J", "   13|J", "   14|J", "   15|J", "   16|N"));
}

// A write of the marks that fails: every mark stays as it was, the user is told which table,
// and no labels are made.
TEST_F(WinnerLabels, AFailedMarkLeavesTheMarksAsTheyWere) {
    const std::vector<std::string> before = marks();
    for (const int failing : {1, 2}) {
        SCOPED_TRACE("failing write " + std::to_string(failing));
        testsupport::DoorStation<testsupport::RecordingConsole> door(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(door.app);
        door.app.user.m_map_tekst = tekst;
        door.app.user.m_DefaultGroepen = "";
        ASSERT_TRUE(EpOpenDbf(door.app));
        EPRelatie(door.app, 2);
        door.con.keysOnlyForWaits();
        testsupport::failNthWrite(door.io, testsupport::pathEndsWith("/inz.dat"), failing);
        labelForm(door.con, "3", {" 4"});
        EPebf(door.app);
        EXPECT_TRUE(door.con.showed("De markering van de winnaars is niet opgeslagen"));
        EXPECT_FALSE(documentMade(kLabelsTitle));
        EXPECT_TRUE(door.app.db.area(kEpiArea).used());
        EXPECT_FALSE(door.app.db.area(kInzArea).fileLocked());
        EXPECT_EQ(marks(), before);
    }
}

}  // namespace
}  // namespace zandor::prizetest
