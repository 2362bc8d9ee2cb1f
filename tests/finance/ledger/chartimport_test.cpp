// Reading a new chart of accounts: the accounts and groups replaced by the chosen chart, the
// mutations and daybooks emptied, the links set to their default accounts and the kind
// recorded; a chart that is missing or not sound, or a table in use, changes nothing.
#include "chartimport_fixture.hpp"
#include "groups_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace chart_import {

class ChartImport : public GroupsTest {
protected:
    void SetUp() override {
        GroupsTest::SetUp();
        becomeUser(9);
        fillOldChart(app());
        kindBefore_ = stored().mm_SoortRekeningschema;
    }
    void readChart(int item) {
        readChartKeys(con(), item, kAdminPassword);
        GRBfd(app());
    }
    std::vector<std::string> accountNumbers() { return liveRecords(app(), kRekArea, {"REKNR"}); }
    // The old chart is as it was: accounts, group, bookings and links.
    void expectOldChart() {
        EXPECT_EQ(accountNumbers(), (std::vector<std::string>{"4000", "1000"}));
        EXPECT_EQ(liveRecords(app(), kRubArea, {"RUBRIEK"}), std::vector<std::string>{"400"});
        EXPECT_EQ(liveRecords(app(), kMutArea, {"REKNR"}).size(), 3u);
        EXPECT_EQ(liveRecords(app(), kMutArea + 1, {"REKNR"}).size(), 2u);
        EXPECT_EQ(liveRecords(app(), kKopArea, {"REKNR"}), std::vector<std::string>(14, "4000"));
        EXPECT_EQ(stored().mm_SoortRekeningschema, kindBefore_);
    }
    std::string kindBefore_;
};

// Each kind: its own accounts (all the accounts the program gives a role among them), the
// groups of its kind, no bookings left, the fourteen default links, the kind recorded.
TEST_F(ChartImport, EachKindReplacesTheChartAndResetsTheLinks) {
    const std::vector<std::tuple<int, std::string, std::string, std::size_t>> kinds = {
        {1, "T", "8020", 12}, {2, "V", "8100", 12}, {3, "Z", "8010", 14}};
    for (const auto& [item, letter, ownAccount, groupCount] : kinds) {
        SCOPED_TRACE(letter);
        readChart(item);
        const auto numbers = accountNumbers();
        for (const std::string& n : std::vector<std::string>{"0800", "0820", "1000", "1090", "1100", "1940", "1946", "9999", ownAccount})
            EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << n;
        EXPECT_EQ(liveRecords(app(), kRubArea, {"RUBRIEK"}).size(), groupCount);
        for (int n = kMutArea; n <= kMutArea + 10; ++n) EXPECT_TRUE(liveRecords(app(), n, {"REKNR"}).empty()) << n;
        // Links the links screen accepts: the balance accounts 0800 and 0820; the fee columns and
        // the result link, which need result accounts of the club's own choice, not yet set (they
        // used to point to 9999, a balance account the screen refuses for the result link).
        std::vector<std::string> links(14, "0.00");
        links[11] = "0800|0.00";
        links[13] = "0820|0.00";
        EXPECT_EQ(liveRecords(app(), kKopArea, {"REKNR", "BEDRAG"}), links);
        for (const char* link : {"0800", "0820", "9999"})
            EXPECT_NE(std::find(numbers.begin(), numbers.end(), link), numbers.end()) << link;
        EXPECT_EQ(stored().mm_SoortRekeningschema, letter);
        // The daybooks are named after the new accounts 1000 to 1090 at once, and so stored.
        for (const std::size_t daybook : {0u, 9u}) {
            EXPECT_NE(AllTrim(app().show.aJournaalNaam[daybook]), "Onbekend") << daybook;
            EXPECT_EQ(stored().aJournaalNaam[daybook], app().show.aJournaalNaam[daybook]) << daybook;
        }
        EXPECT_TRUE(con().showed("Klaar. SVP bij Fin. instellingen ook koppeling"));
    }
    // Read again, the accounts' indexes find them.
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
    EXPECT_TRUE(app().db.area(kRekArea).seek("1940"));
}

TEST_F(ChartImport, TheFirstScreenNamesTheCurrentKindAndWarnsOfBookings) {
    app().show.mm_SoortRekeningschema = "V";
    readChart(2);
    EXPECT_TRUE(con().showed("Het type van uw huidig rekeningschema is: plaatselijke verenigingen"));
    EXPECT_TRUE(con().showed("Er zijn financi\u00eble mutaties in de huidige administratie aangetroffen."));
    EXPECT_TRUE(con().showed("Uw keuze: rekeningschema voor verenigingen"));
}

// The information of the DATA folder was cut at the screen's edge: a long line is broken at a
// word, and the folder is shown whole.
TEST_F(ChartImport, TheInformationAboutTheNewChartIsShownWhole) {
    ASSERT_TRUE(SCHRIJFFILE(app().folders.cMapImportData + "data.inf",
                            "Rekeningschema's van de vereniging, met de systeemrekeningen van het programma en "
                            "de eigen rekeningen van de club\r\nTweede regel\r\n"));
    readChart(2);
    const std::string shown = testsupport::firstScreenWith(con().shown(), "Informatie over het nieuwe rekeningschema:");
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t end = std::min(shown.find('\n', at), shown.size());
        rows.push_back(AllTrim(shown.substr(at, end - at)));
        at = end + 1;
    }
    ASSERT_GE(rows.size(), 13u);
    // The question's box stands over the middle of these rows.
    EXPECT_TRUE(rows[10].starts_with("Rekeningschem") && rows[10].ends_with(" van het")) << rows[10];
    EXPECT_TRUE(rows[11].starts_with("programma en ")) << rows[11];
    EXPECT_TRUE(rows[12].starts_with("Tweede regel")) << rows[12];
    // The folder by its end: the names nearest the files.
    const std::string& folder = app().folders.cMapImportData;
    EXPECT_EQ(rows[7], "Het nieuwe bestand staat in de map:");
    EXPECT_TRUE(rows[8].ends_with(folder.substr(folder.size() - 40))) << rows[8];
}

// A template that is missing or not sound is refused before anything changes, naming the file.
TEST_F(ChartImport, ABrokenOrMissingChartChangesNothing) {
    const std::string accounts = app().folders.cMapImportData + "Tgrbrek.dat";
    const auto writeAccounts = [&](const std::vector<std::string>& numbers) {
        std::filesystem::remove(accounts);
        ASSERT_TRUE(app().db.create(accounts, {{"REKNR", 'C', 4, 0}, {"NAAM", 'C', 25, 0}}).ok());
        ASSERT_TRUE(app().db.use(90, accounts, "T", {.exclusive = true}).ok());
        WorkArea& t = app().db.area(90);
        for (const std::string& n : numbers) {
            ASSERT_TRUE(t.appendBlank().ok());
            ASSERT_TRUE(t.putText("REKNR", n).ok());
            ASSERT_TRUE(t.putText("NAAM", "Rekening").ok());
        }
        ASSERT_TRUE(app().db.closeArea(90).ok());
    };
    struct Case {
        std::vector<std::string> numbers;  // empty: no file
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"0800", "0820", "9999", "0800"}, "nummer 0800 komt twee keer voor."},
        {{"0800", "0820", "9999", "800"}, "nummer \"800\" is geen nummer van 4 cijfers."},
        {{"0800", "0820", "99x9"}, "nummer \"99x9\" is geen nummer van 4 cijfers."},
        {{"0800", "9999"}, "rekening 0820 ontbreekt."},
        {{}, "Bestand Tgrbrek.dat is niet gevonden in de map DATA van het programma."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        con().forget();
        if (c.numbers.empty()) std::filesystem::remove(accounts);
        else writeAccounts(c.numbers);
        readChart(1);
        EXPECT_TRUE(con().showed(c.message));
        if (!c.numbers.empty()) {
            EXPECT_TRUE(con().showed("Tgrbrek.dat"));
        }
        expectOldChart();
    }
}

// A table that another workstation has open: told, naming the table; nothing changes. The
// bookings are counted first; the chart's own tables are opened after the password.
TEST_F(ChartImport, ATableInUseElsewhereChangesNothing) {
    for (int table : {kMutArea + 5, int(kKopArea)}) {
        SCOPED_TRACE(table);
        con().forget();
        auto other = another();
        ASSERT_TRUE(openShowTable(other->app, table, false, 0).ok());
        con().type("J");
        con().keys({'1'});
        if (table != kMutArea + 5) {
            con().type("JJ");
            con().type(kAdminPassword);
            con().keys({Key::Enter});
        }
        con().keys({Key::Enter, '0'});
        GRBfd(app());
        EXPECT_TRUE(con().showed(DBFBESTANDNAAM(app(), true, true, table)));
        other.reset();
        expectOldChart();
    }
}

TEST_F(ChartImport, OnlyTheAdministratorWithHisPasswordReadsAChart) {
    becomeUser(3);
    con().type("J");
    con().keys({'1'});
    con().type("JJ");
    con().keys({Key::Enter, '0'});
    GRBfd(app());
    EXPECT_TRUE(con().showedTogether("U bent niet bevoegd!", "Waarschuwing"));
    expectOldChart();
}

TEST_F(ChartImport, WithoutTheDataFolderEvenEindeIsTold) {
    app().folders.cMapImportData = app().folders.cMapMain + "elders/";
    con().type("J");
    con().keys({'0', Key::Enter});
    GRBfd(app());
    EXPECT_TRUE(con().showedTogether("Map DATA niet aanwezig en dus ook niet de benodigde bestanden!", "Fout"));
}

}  // namespace chart_import
}  // namespace zandor::testing
