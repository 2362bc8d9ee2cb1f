#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/forms.hpp"
#include "platform/text/xbase.hpp"
#include "support/scratch.hpp"

namespace zandor {
namespace {

// A table of 30 records, codes "R01".."R30", in code order, browsed on a scripted console.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::uniqueFolder("forms");
        const std::string path = (dir / "codes.dat").string();
        ASSERT_TRUE(db.create(path, {{"CODE", 'C', 3, 0}, {"NAAM", 'C', 20, 0}}).ok());
        ASSERT_TRUE(db.use(1, path, "CODES", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({{(dir / "code.i").string(), "code",
                                     [](const WorkArea& w) { return w.text("CODE"); }, 3}})
                        .ok());
        for (int i = 1; i <= 30; ++i) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", "R" + StrZero(i, 2)).ok());
            ASSERT_TRUE(a.putText("NAAM", "Naam " + std::to_string(i)).ok());
        }
        ASSERT_TRUE(a.commit().ok());
        ASSERT_TRUE(a.goTop().ok());
    }

    WorkArea& area() { return db.area(1); }
    std::string code() { return Trim(area().text("CODE")); }

    // A browser in screen type 2 whose detail hook notes the code of every row it is shown.
    Browser& browser(int type = 2) {
        b = std::make_unique<Browser>(con, area());
        b->nBrowseScrType = type;
        b->layoutType2 = [this] { b->aVeld = {[](const WorkArea& w) { return w.text("CODE") + " " + w.text("NAAM"); }}; };
        b->layoutType1 = [this] {
            b->aVeld = {[](const WorkArea& w) { return w.text("CODE"); }, [](const WorkArea& w) { return w.text("NAAM"); }};
            b->aVeldNaam = {"Code", "Naam"};
        };
        b->cBrowseScreen2 = [this] { details.push_back(code()); };
        b->cBrowseF10 = [this] { BrowseF10Toets(*b); };
        if (type == 2) b->layoutType2();  // for the tests that run a single pass
        return *b;
    }

    std::filesystem::path dir;
    Database db;
    ScriptedConsole con;
    std::unique_ptr<Browser> b;
    std::vector<std::string> details;
};

TEST_F(BrowserTest, MovesThroughTheRowsAndShowsTheDetailsOfEach) {
    Browser& br = browser();
    con.keys({Key::Down, Key::Down, Key::Up, Key::End, Key::Home, Key::PgDn, Key::Esc});
    EXPECT_TRUE(br.run().ok());
    EXPECT_EQ(details, (std::vector<std::string>{"R01", "R02", "R03", "R02", "R30", "R01", "R19"}));
    // A page on from the first row: the rows stay filled, so R19 stands lower down.
    EXPECT_EQ(con.cells(3, 1, 12), "R13 Naam 13 ");
    EXPECT_EQ(con.cells(9, 1, 12), "R19 Naam 19 ");
    EXPECT_EQ(con.cells(20, 1, 12), "R30 Naam 30 ");
    EXPECT_EQ(con.cells(2, 0, 28), "┌─B─l─a─d─e─r─s─c─h─e─r─m───");
    EXPECT_EQ(con.cells(2, 40, 6), "┐     ");
}

TEST_F(BrowserTest, EveryKeyRunsItsHook) {
    Browser& br = browser();
    std::vector<std::string> calls;
    auto note = [&](std::string what) {
        return [&, what] { calls.push_back(what + ":" + code() + "@" + std::to_string(con.screen().row())); };
    };
    br.cBrowseProcedure = note("enter");
    br.cBrowseJaNee = note("jn");
    br.cBrowseDelete = note("del");
    br.cBrowseInsert = note("ins");
    br.cBrowseWijzig = note("wijzig");
    br.mail = note("mail");
    con.keys({Key::Down, Key::Enter, 'J', 'n', Key::Del, Key::Ins, Key::F9, Key::AltW, Key::F12, 'x', '/'});
    EXPECT_EQ(br.runPass(), '/');
    EXPECT_EQ(calls, (std::vector<std::string>{"enter:R02@4", "jn:R02@4", "jn:R02@4", "del:R02@4", "ins:R02@4",
                                               "ins:R02@4", "wijzig:R02@4", "mail:R02@4"}));
    // The details after the move and after every routine.
    EXPECT_EQ(details.size(), 2u + 8u);
}

// xterm's default Alt key sends Alt+W as the division sign: a browse has no field that wants
// it, so it changes the row as Alt+W does.
TEST_F(BrowserTest, AltWSentWithTheEighthBitChangesTheRow) {
    Browser& br = browser();
    std::vector<std::string> calls;
    br.cBrowseWijzig = [&] { calls.push_back(code()); };
    con.keys({Key::Down});
    con.type("\u00F7");
    con.keys({Key::Esc});
    EXPECT_EQ(br.runPass(), Key::Esc);
    EXPECT_EQ(calls, (std::vector<std::string>{"R02"}));
}

TEST_F(BrowserTest, EmptyHooksIgnoreTheirKeysAndDownMovesOn) {
    Browser& br = browser();
    br.enterMovesDown = true;
    con.keys({Key::Del, 'J', Key::Enter, Key::Enter, Key::Esc});
    EXPECT_EQ(br.runPass(), Key::Esc);
    EXPECT_EQ(code(), "R03");
}

// A row deleted by its routine left the list at once, so its detail pane never said
// "Verwijderd" and Del could not bring it back. It stays current on its row until the cursor
// moves off it; a walk through the table then passes it by.
TEST_F(BrowserTest, ADeletedRowStaysCurrentUntilTheCursorMovesOff) {
    Browser& br = browser();
    std::vector<bool> deletedAtDetail;
    br.cBrowseScreen2 = [&] {
        details.push_back(code());
        deletedAtDetail.push_back(area().deleted());
    };
    br.cBrowseDelete = [&] {
        ASSERT_TRUE((area().deleted() ? area().recall() : area().deleteRecord()).ok());
        br.nRet = 2;
    };
    std::vector<std::string> codes;
    br.cBrowseWijzig = [&] { codes.push_back(code()); };
    con.keys({Key::Down, Key::Del, Key::AltW, Key::Del, Key::Del, Key::Down, Key::AltW, Key::Up, Key::AltW, Key::Esc});
    br.runPass();
    // Deleted, brought back, deleted again: R02 stays under the cursor all the while.
    ASSERT_GE(details.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(details.begin() + 1, details.begin() + 6),
              (std::vector<std::string>{"R02", "R02", "R02", "R02", "R02"}));
    EXPECT_EQ(std::vector<bool>(deletedAtDetail.begin() + 1, deletedAtDetail.begin() + 6),
              (std::vector<bool>{false, true, true, false, true}));
    // Then Down goes to R03, and Up passes the deleted R02 by; the rows follow the table.
    EXPECT_EQ(codes, (std::vector<std::string>{"R02", "R03", "R01"}));
    EXPECT_EQ(con.cells(3, 1, 3), "R01") << con.snapshot();
    EXPECT_EQ(con.cells(4, 1, 3), "R03") << con.snapshot();
}

TEST_F(BrowserTest, TheCloseRequestEndsTheBrowseWithoutASearch) {
    Browser& br = browser();
    int searches = 0;
    br.search = [&] { return ++searches < 10; };
    con.keys({Key::Down, Key::CtrlQ});
    EXPECT_TRUE(br.run().ok());
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(con.keyboard().lastKey(), Key::CtrlQ);
}

// A move that cannot read the table ends the browse and says why, instead of showing the
// rows it could not read as the end of the table.
TEST_F(BrowserTest, AReadFailureEndsTheBrowseWithItsCause) {
    ASSERT_TRUE(db.closeArea(1).ok());
    FaultyIo io;
    Database shared(io);
    ASSERT_TRUE(shared.use(1, (dir / "codes.dat").string(), "CODES").ok());
    ASSERT_TRUE(shared.area(1).setOrderList({{(dir / "code.i").string(), "code",
                                              [](const WorkArea& w) { return w.text("CODE"); }, 3}})
                    .ok());
    Browser br(con, shared.area(1));
    br.nBrowseScrType = 2;
    br.layoutType2 = [&br] { br.aVeld = {[](const WorkArea& w) { return w.text("CODE"); }}; };
    br.cBrowseScreen2 = [&io] {
        if (!io.failing()) io.failAt(io.calls() + 1);  // the disk goes after the first paint
    };
    con.keys({Key::PgDn, Key::Esc});
    const Status ended = br.run();
    EXPECT_FALSE(ended.ok());
    EXPECT_FALSE(ended.message().empty());
    EXPECT_EQ(con.pendingKeys(), 1u) << "the browse ended at the failure, not on Esc";
}

TEST_F(BrowserTest, ARoutineThatStuffsDownMovesTheCursor) {
    Browser& br = browser();
    br.cBrowseJaNee = [&] {
        con.keyboard().clearTypeAhead();
        con.keyboard().stuff(Key::Down);
    };
    con.keys({'j', 'j', Key::Esc});
    br.runPass();
    EXPECT_EQ(code(), "R03");
}

TEST_F(BrowserTest, F10SwitchesTheScreenTypeWithoutASearchPrompt) {
    Browser& br = browser(1);
    std::vector<std::string> searches;
    std::vector<int> sets;
    br.search = [&] {
        sets.push_back(br.nBrowseVeldNummer);
        if (br.nBrowseScrTypeOud != br.nBrowseScrType) {
            br.nBrowseScrTypeOud = br.nBrowseScrType;
            searches.push_back("no prompt");
            return true;
        }
        searches.push_back("prompt");
        return con.keyboard().waitKey() != Key::Esc;
    };
    // Type 1, column set 2 (Right), F10 to type 2, F10 back to type 1, Esc, Esc in the prompt.
    con.keys({Key::Enter, Key::Right, Key::F10});  // Enter answers the first prompt
    con.keys({Key::F10});
    con.keys({Key::Esc, Key::Esc});
    EXPECT_TRUE(br.run().ok());
    EXPECT_EQ(searches, (std::vector<std::string>{"prompt", "no prompt", "no prompt", "prompt"}));
    EXPECT_EQ(br.nBrowseScrType, 1);
    // Right showed set 2; type 2 has one column, so the set is 1 there and after.
    EXPECT_EQ(sets, (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(con.cells(2, 0, 5), "Code ");
    EXPECT_EQ(con.cells(3, 0, 3), "───");
    EXPECT_EQ(con.cells(4, 0, 10), "R01       ");
}

TEST_F(BrowserTest, TheFilterDecidesWhichRowsAreShownAndComesBack) {
    area().setFilter({"even", [](const WorkArea& w) { return static_cast<int>(Val(w.text("CODE").substr(1))) % 2 == 0; }});
    Browser& br = browser();
    br.search = [&] {
        area().setFilter({"tot tien", [](const WorkArea& w) { return Val(w.text("CODE").substr(1)) <= 10; }});
        EXPECT_TRUE(area().goTop().ok());
        return con.keyboard().lastKey() != Key::Esc;
    };
    con.keys({Key::Down, Key::End, Key::Esc});
    EXPECT_TRUE(br.run().ok());
    EXPECT_EQ(details, (std::vector<std::string>{"R01", "R02", "R10"}));
    EXPECT_EQ(con.cells(12, 1, 3), "R10");
    EXPECT_EQ(con.cells(13, 1, 3), "   ");
    EXPECT_EQ(area().filterText(), "even");
}

TEST_F(BrowserTest, TheDetailsSeeTheRelatedRecordOfTheRowUnderTheCursor) {
    // A related table with a description per code: painting the rows moves the area over
    // every row, yet the detail pane must see the child of the row under the cursor.
    const std::string path = (dir / "omschr.dat").string();
    ASSERT_TRUE(db.create(path, {{"CODE", 'C', 3, 0}, {"OMSCHR", 'C', 10, 0}}).ok());
    ASSERT_TRUE(db.use(2, path, "OMSCHR", {.exclusive = true}).ok());
    WorkArea& child = db.area(2);
    ASSERT_TRUE(child.setOrderList({{(dir / "omschr.i").string(), "code",
                                     [](const WorkArea& w) { return w.text("CODE"); }, 3}})
                    .ok());
    for (int i = 1; i <= 30; ++i) {
        ASSERT_TRUE(child.appendBlank().ok());
        ASSERT_TRUE(child.putText("CODE", "R" + StrZero(i, 2)).ok());
        ASSERT_TRUE(child.putText("OMSCHR", "Omschr " + std::to_string(i)).ok());
    }
    ASSERT_TRUE(child.commit().ok());
    ASSERT_TRUE(area().setRelation(2, [](const WorkArea& w) { return w.text("CODE"); }, "code").ok());
    ASSERT_TRUE(area().goTop().ok());

    Browser& br = browser();
    std::vector<std::string> seen;
    br.cBrowseScreen2 = [&] { seen.push_back(Trim(child.text("OMSCHR"))); };
    con.keys({Key::Down, Key::PgDn, Key::Esc});
    EXPECT_TRUE(br.run().ok());
    EXPECT_EQ(seen, (std::vector<std::string>{"Omschr 1", "Omschr 2", "Omschr 20"}));
}

TEST_F(BrowserTest, APickListInAWindowEndsOnEnterOnTheChosenRow) {
    const SavedRegion before = con.screen().saveAll();
    con.screen().wopen(2, 16, 21, 79);
    con.screen().wbox(FrameSingle);
    Browser pick(con, area());  // every hook empty: Enter ends the run
    const int last = con.screen().maxRow();
    BrowseView view{0, 0, last, con.screen().maxCol(), [](const WorkArea& w) { return w.text("NAAM"); }, "Rassen",
                    "ESC=Afbreken/Zoeken ENTER=Selecteren"};
    con.keys({Key::Down, Key::Del, 'J', Key::F10, Key::Down, Key::Enter});
    EXPECT_EQ(pick.runPass(view), Key::Enter);
    EXPECT_EQ(code(), "R03");
    EXPECT_EQ(con.cells(3, 17, 7), "Rassen ");
    EXPECT_EQ(con.cells(4, 16, 4), "│───");
    EXPECT_EQ(con.cells(5, 17, 7), "Naam 1 ");
    EXPECT_EQ(con.cells(19, 17, 3), "───");
    EXPECT_EQ(con.cells(20, 17, 20), "ESC=Afbreken/Zoeken ");
    con.screen().wclose();
    EXPECT_EQ(con.screen().save(0, 0, 24, 79).cells, before.cells);
}

}  // namespace
}  // namespace zandor
