// Look-ups in tables and setting arrays, and the pick lists behind F4 and F6.
#include <gtest/gtest.h>

#include <functional>

#include "platform/console/keys.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "showtables_fixture.hpp"

namespace zandor {
namespace {

using testing::ShowTest;

class LookupTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        open(3);
        for (auto [code, name] : {std::pair{"03  12", "Vlaamse reus"}, {"01   5", "Hollander"},
                                  {"03   2", "*Oud ras"}, {"03   7", "Alaska"}})
            append(3, {{"RASCD", std::string(code)}, {"RAS", std::string(name)}});
        open(2);
        append(2, {{"KOOI", std::string("   12A")}, {"INZCD", std::string("    1")}});
        append(2, {{"KOOI", std::string("    4 ")}, {"INZCD", std::string("    2")}});
    }
    ScriptedConsole& con() { return ws->con; }
};

TEST_F(LookupTest, ZoekInDbfFindsShowsAndKeepsTheCallersState) {
    WorkArea& ras = app().db.area(3);
    ASSERT_TRUE(ras.setOrder(kNameOrder).ok());
    EXPECT_TRUE(ZOEKINDBF(app(), 3, 2, "01   5", kCodeOrder, 5, 10, 4, 20));
    EXPECT_TRUE(app().db.area(2).used());
    EXPECT_TRUE(ras.inOrder(kNameOrder));
    EXPECT_EQ(Trim(ras.text("RAS")), "Hollander");                 // left on the found record
    EXPECT_EQ(con().row(5).substr(10, 21), "Hollander            ");

    EXPECT_FALSE(ZOEKINDBF(app(), 3, 2, "18   1", kCodeOrder, 5, 10, 4, 20));
    EXPECT_EQ(con().row(5).substr(10, 21), std::string(21, ' '));  // the old name is gone
    EXPECT_TRUE(ras.eof());
    EXPECT_FALSE(ZOEKINDBF(app(), 3, 2, "", kCodeOrder));           // an empty key finds nothing
    EXPECT_FALSE(ZOEKINDBF(app(), 12, 2, "   1", kCodeOrder));     // a closed area
    EXPECT_EQ(Trim(ZOEKVELDINDBF(app(), 3, 2, "03   7", kCodeOrder)), "Alaska");
    EXPECT_EQ(ZOEKVELDINDBF(app(), 3, 2, "09   9", kCodeOrder), "");
}

// A look-up in an order the open lacks is a fault of the program: it finds nothing, is told
// and logged naming the table and the order, and never seeks in the order the table has.
TEST_F(LookupTest, AnOrderTheOpenLacksIsToldAndLoggedNotSoughtIn) {
    open(kInzArea);
    append(kInzArea, {{"INZCD", std::string("    7")}, {"NAAM", std::string("JANSEN")}});
    ASSERT_TRUE(app().db.closeAll().ok());
    // A workstation whose boxes are kept, with the table open on its code index alone.
    testsupport::BasicStation<testsupport::RecordingConsole> ws2(folder);
    testsupport::workOnShowT(ws2.app);
    ASSERT_TRUE(openShowTable(ws2.app, kInzArea, false, 0, 1).ok());
    App& app = ws2.app;
    testsupport::RecordingConsole& con = ws2.con;
    WorkArea& inz = app.db.area(kInzArea);
    const std::string log = SYSTEMFILE(app, 7);
    std::string picked;
    const struct {
        const char* helper;
        std::function<bool()> found;
    } cases[] = {
        {"ZOEKINDBF", [&] { return ZOEKINDBF(app, kInzArea, 2, "JANSEN", kInzByName); }},
        {"ZOEKVELDINDBF", [&] { return !ZOEKVELDINDBF(app, kInzArea, 1, "JANSEN", kInzByName).empty(); }},
        {"relatedFieldText",
         [&] { return !relatedFieldText(app, kInzArea, kInzByName, "NAAM", "JANSEN", "INZCD").empty(); }},
        {"ZOEKOPINDBF", [&] { return ZOEKOPINDBF(app, kInzArea, "", kInzByName, picked); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helper);
        ASSERT_TRUE(inz.goTo(inz.lastRec() + 1).ok());  // on no record: each of them seeks
        const std::size_t logged = testsupport::readFile(log).size();
        con.forget();
        con.keys({Key::Enter});  // the message that tells it
        EXPECT_FALSE(c.found());
        // The box: the table by its name, not by the place of its file; the log: the order.
        EXPECT_TRUE(con.showed("Het bestand Inzenders kan niet in de gevraagde volgorde"));
        EXPECT_TRUE(con.showed("fout in het programma"));
        EXPECT_FALSE(con.showed("inz.dat"));
        const std::string told = testsupport::readFile(log).substr(logged);
        EXPECT_NE(told.find("onbekende volgorde: Inzenders, geen volgorde op UPPER(NAAM)"), std::string::npos) << told;
        EXPECT_TRUE(inz.inOrder(kInzByCode));
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
}

// Breed 03 7's entry in the breeds' code index names the record of breed 01 5, as another
// program can leave it. No look-up shows the Hollander as 03 7: the name is left empty, the
// damage told in a box once and then on the status line; a field whose check looks the code
// up is refused with the damage's words, not with what it accepts.
TEST_F(LookupTest, ACodeWhoseEntryNamesAnotherRecordShowsNothingAndTellsTheDamage) {
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string index = DBFBESTAND(app(), 3, 1);
    std::string bytes = testsupport::readFile(index);
    const std::size_t at = bytes.find(std::string("\x04\0\0\0", 4) + "03   7");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = '\x02';  // record 2, the Hollander
    testsupport::writeFile(index, bytes);
    testsupport::BasicStation<testsupport::RecordingConsole> ws2(folder);
    testsupport::workOnShowT(ws2.app);
    App& app = ws2.app;
    testsupport::RecordingConsole& con = ws2.con;
    ASSERT_TRUE(openShowTable(app, 3, false, 0).ok());
    const std::string damaged = "Een index van het bestand Rassen is beschadigd.";

    con.keys({Key::Enter});  // the box, the first time
    EXPECT_FALSE(ZOEKINDBF(app, 3, 2, "03   7", kCodeOrder, 5, 10, 4, 20));
    EXPECT_EQ(con.screen().rowText(5).substr(10, 21), std::string(21, ' '));
    EXPECT_TRUE(con.showed(damaged));
    EXPECT_TRUE(con.showed("Herindexeer"));
    EXPECT_EQ(con.pendingKeys(), 0u);
    con.forget();
    EXPECT_EQ(ZOEKVELDINDBF(app, 3, 2, "03   7", kCodeOrder), "");
    EXPECT_FALSE(con.showed("Herindexeer")) << "told in a box again";
    EXPECT_EQ(Trim(con.screen().rowText(23)), damaged);
    EXPECT_EQ(relatedFieldText(app, 3, kCodeOrder, "RASCD", "03   7", "RAS"), "");

    // The check of a code field: refused with the damage's words, also where the check then
    // says the code is unknown.
    std::string code = "03   7";
    zandor::Form form(con);
    zandor::Field& field = form.add(2, 2, &code, "@K XXXXXX", zandor::Check([&](zandor::Field& f) {
                                return ZOEKINDBF(app, 3, 2, code, kCodeOrder, 2, 10, 4, 20) ||
                                       f.refuse("Ras " + code + " staat niet in de tabel Rassen.");
                            }, "een ras"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.refusal(), damaged);
    EXPECT_EQ(Trim(ZOEKVELDINDBF(app, 3, 2, "01   5", kCodeOrder)), "Hollander") << "a sound entry as before";
}

TEST_F(LookupTest, ZoekInArrayReadsCodesAsTheFormsPassThem) {
    struct Case {
        const char* array;
        const char* code;
        bool known;
        const char* shown;
    } cases[] = {
        {"aDiergroep", "01", true, "Konijnen"},
        {"aDiergroep", " 1", true, "Konijnen"},
        {"aDiergroep", "3", true, "Cavia's"},
        {"aDiergroep", "19", false, ""},
        {"aDiergroep", "", false, ""},
        {"aDiergroep", "0103", false, ""},
        {"aBtw", "", true, ""},                       // no VAT code passes
        {"aBtw", "7", false, ""},
        {"aJournaalNaam", " 1", true, "Onbekend"},    // entry 1 is daybook 0
        {"aJournaalNaam", "11", false, ""},
        {"aEpSoort", "02", true, "Bondsprijs"},
    };
    for (const auto& c : cases) {
        app().con.screen().say(7, 0, std::string(40, ' '));
        EXPECT_EQ(ZOEKINARRAY(app(), c.array, c.code, 7, 0, 4), c.known) << c.array << " \"" << c.code << '"';
        EXPECT_EQ(Trim(app().con.screen().text(7, 0, 40)), c.shown) << c.array << " \"" << c.code << '"';
    }
}

// A group changed beside its field left the tail of the longer name before it ("Konijnenen",
// "Sierduiveniertallen"). The place is cleared to the longest name, also for an unknown code.
TEST_F(LookupTest, AShorterNameClearsTheLongerOneBeforeIt) {
    Screen& screen = app().con.screen();
    screen.say(7, 30, "#");
    for (const char* code : {"11", "01", "11", "19"}) {
        ASSERT_TRUE(ZOEKINARRAY(app(), "aDiergroep", "11", 7, 0, 4));
        const bool known = ZOEKINARRAY(app(), "aDiergroep", code, 7, 0, 4);
        const std::string expected = !known ? "" : std::string(code) == "01" ? "Konijnen" : "Oorspronkelijke watervogels";
        EXPECT_EQ(Trim(screen.text(7, 0, 30)), expected) << code;
    }
    EXPECT_EQ(screen.text(7, 30, 1), "#") << "nothing beyond the longest name is touched";
}

TEST_F(LookupTest, PickListPutsTheChosenCodeInItsForm) {
    std::string target = "      ";
    con().keys({Key::Down, Key::Enter});                // in code order: 01 5, 03 7, 03 12
    EXPECT_TRUE(ZOEKOPINDBF(app(), 3, "", kCodeOrder, target));
    EXPECT_EQ(target, "03   7");
    EXPECT_TRUE(app().db.area(2).used());
    EXPECT_EQ(app().con.keyboard().lastKey(), 13);

    std::string number = "    ";
    con().keys({Key::Down, Key::Enter});                // group 03 only, the number alone
    EXPECT_TRUE(ZOEKOPINDBF(app(), 3, "", kCodeOrder, number, 3, "03"));
    EXPECT_EQ(number, "12  ");

    std::string kept = "01   5";
    con().keys({Key::Down, Key::Esc});
    EXPECT_FALSE(ZOEKOPINDBF(app(), 3, "", kCodeOrder, kept));
    EXPECT_EQ(kept, "01   5");

    std::string cage, letter;                           // entries by cage: number and letter apart
    con().keys({Key::Down, Key::Enter});
    EXPECT_TRUE(ZOEKOPINDBF(app(), 2, "", kCatByCage, cage, 4, "", &letter));
    EXPECT_EQ(cage, "   12");
    EXPECT_EQ(letter, "A");
    EXPECT_EQ(app().db.area(2).recNo(), 1u);            // CAT on the chosen entry

    open(4);                                            // colours of the colour group of 07
    for (const char* code : {"06   1", "06   2", "07   1"})
        append(4, {{"KLEURCD", std::string(code)}, {"KLEUR", std::string("Kleur ") + code}});
    std::string colour(8, ' ');
    con().keys({Key::Down, Key::Down, Key::Enter});     // only two lines: the last is 06 2
    EXPECT_TRUE(ZOEKOPINDBF(app(), 4, "", kCodeOrder, colour, 0, KLEURCODEGROEP(app(), "07")));
    EXPECT_EQ(colour, "2       ");

    std::string group = "  ";
    con().keys({Key::Down, Key::Down, Key::Enter});
    EXPECT_TRUE(ZOEKOPINARRAY(app(), "aDiergroep", "", "", group));
    EXPECT_EQ(group, "03");

    // No animal group named yet: the pick list tells where they are named instead of nothing.
    for (std::string& name : app().show.aDiergroep) name.clear();
    std::string shown;
    try {
        (void)ZOEKOPINARRAY(app(), "aDiergroep", "", "", group);
        ADD_FAILURE() << "no message waited for a key";
    } catch (const ScriptExhausted& e) {
        shown = e.what();
    }
    EXPECT_NE(shown.find("Er zijn nog geen diergroepen"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Attentie"), std::string::npos);
    EXPECT_EQ(group, "03");
}

}  // namespace
}  // namespace zandor
