// The import of the exchange layout: the export of one show read into another, the codes it
// gives, the rows it refuses and the names it refuses to read.
#include "exchange_fixture.hpp"

#include "platform/text/chartools.hpp"

namespace zandor::memberstest {
namespace {

using RecStation = BasicWorkstation<testsupport::RecordingConsole>;

// The keys of the import on a console: the form (file name, start code and the three J/N
// answers), confirmed, "Wilt u doorgaan", the password; then Enter for each message.
template <class Console>
void importKeys(Console& con, const std::string& name, const std::string& start, const std::string& answers,
                int messages = 1) {
    con.keysOnlyForWaits();
    for (const std::string& typed : {name, start, answers.substr(0, 1), answers.substr(1, 1), answers.substr(2, 1)}) {
        con.type(typed);
        con.keys({Key::Enter});
    }
    con.type("JJgeheim");
    con.keys({Key::Enter});
    for (int i = 0; i < messages; ++i) con.keys({Key::Enter});
}

class ExchangeImportTest : public ExchangeFixture {
protected:
    // The live codes of INZ of a workstation, trimmed, in code order, each with its name.
    static std::vector<std::string> codesAndNames(App& a) {
        EXPECT_TRUE(openShowTable(a, kInzArea, false, 0).ok());
        WorkArea& inz = a.db.area(kInzArea);
        std::vector<std::string> result;
        for (Status s = inz.goTop(); s.ok() && !inz.eof(); s = inz.skip(1))
            result.push_back(AllTrim(inz.text("INZCD")) + " " + AllTrim(inz.text("NAAM")));
        DBCLOSEALL(a);
        return result;
    }
    // Row 1 the titles of the layout, then the rows given (cells from column A).
    void exchangeBook(const std::string& name, std::vector<std::vector<std::string>> rows) {
        std::vector<std::string> titles;
        for (const FieldDef& f : exchangeLayout()) titles.push_back(f.name);
        rows.insert(rows.begin(), titles);
        workbook(name, rows);
    }
    // A row of the layout: the code and name, then the given columns by letter.
    static std::vector<std::string> row(const std::string& code, const std::string& name,
                                        std::vector<std::pair<std::string, std::string>> more = {}) {
        std::vector<std::string> cells(39);
        cells[0] = code;
        cells[1] = name;
        for (const auto& [column, value] : more) cells[static_cast<std::size_t>(columnNumber(column) - 1)] = value;
        return cells;
    }
};

// Exported from show T and read into an empty show of another program folder from 1200:
// every field but the code comes back as it was; the vouchers and the questionnaire follow
// the answers. Read again, the same rows get the codes after those given.
TEST_F(ExchangeImportTest, AnExportReadIntoAnotherShowBringsBackEveryFieldUnderNewCodes) {
    person("12", {{"NAAM", "Vries, J. de"}, {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"PLAATS", "Ede"},
                  {"LAND", "NL"}, {"BONDSNR1", "A12-12345"}, {"TELEFOON", "0318-123456"}, {"MOBIEL", "06-12345678"},
                  {"DATUMGEB", Date::fromYmd(1961, 4, 3)}, {"JEUGD", "N"}, {"EMAIL", "jan@vries.nl"},
                  {"SELECTVP", "N"}, {"CATBON", "3"}, {"DOORLOOP", " 2"}, {"PRININZ", "J"}, {"MAILJN", "J"},
                  {"AVG_TT", "J"}, {"RELACD", "  17"}, {"SPC1", "  12"}, {"SPC4", "1234"}, {"JAAR0", "J"},
                  {"JAAR5", "J"}, {"AANTEK", "Fokt sinds 1980"}, {"INCMACHT", "D"},
                  {"INCDATUM", Date::fromYmd(2020, 2, 29)}, {"BGNR", "NL91ABNA0417164300"}, {"BIC", "ABNANL2A"},
                  {"MANDAAT", "12-20200229"}, {"CONTRIB1", Money::cents(1250)}, {"CONTRIB2", Money::cents(99999)},
                  {"DATUMLID", Date::fromYmd(2001, 1, 1)}});
    person("7", {{"NAAM", "Aa, B."}, {"SELECTVP", "J"}});
    person("9", {{"NAAM", "Bos, C."}});
    exportKeys("A");
    SYSe_dc(app());
    ASSERT_TRUE(std::filesystem::exists(exported()));

    const std::string other = testsupport::uniqueFolder("exchangeother");
    RecStation ws(other);
    ASSERT_TRUE(SHOWCREATEDBF(ws.app, kAllShowTables, true, ws.app.folders.showFolder('T')).ok());
    ws.adminPassword();
    std::filesystem::create_directories(ws.app.folders.cMapImportExcel);
    std::filesystem::copy_file(exported(), ws.app.folders.cMapImportExcel + "leden.xlsx");
    importKeys(ws.con, "leden.xlsx", "1200", "NNN");
    SYSe_da(ws.app);
    EXPECT_EQ(ws.con.pendingKeys(), 0u);
    EXPECT_TRUE(ws.con.showed("Er zijn 3 leden/inzenders"));
    EXPECT_EQ(codesAndNames(ws.app), (std::vector<std::string>{"1200 Aa, B.", "1201 Bos, C.", "1202 Vries, J. de"}));

    // Field for field, as show T holds them.
    ws.openTables();
    st->openTables();
    WorkArea& from = st->find("12");
    WorkArea& to = ws.find("1202");
    for (const FieldDef& f : exchangeLayout()) {
        const std::string name = Upper(f.name);
        if (name == "INZCD" || name == "CATBON") continue;
        EXPECT_EQ(to.text(name), from.text(name)) << name;
    }
    EXPECT_EQ(to.text("CATBON"), "0");
    EXPECT_EQ(ws.find("1200").text("SELECTVP"), "J");
    EXPECT_NE(to.text("CHECKIN"), "  ");
    DBCLOSEALL(ws.app);

    // Again from 1200, and this time with every member in the questionnaire and one voucher.
    importKeys(ws.con, "leden.xlsx", "1200", "JJN");
    SYSe_da(ws.app);
    ws.openTables();
    EXPECT_EQ(AllTrim(ws.find("1205").text("NAAM")), "Vries, J. de");
    EXPECT_EQ(ws.find("1205").text("SELECTVP"), "J");
    EXPECT_EQ(ws.find("1205").text("CATBON"), "1");
}

// A start code whose codes are taken (a deleted member's too) goes on with the first free one;
// dots leave the names when asked, club codes stand right-aligned, the youth mark follows the
// date of birth when the cell is empty; a row with a bad account, BIC, date or amount is not
// imported and is listed; the first row without a code ends the data.
TEST_F(ExchangeImportTest, RowsThatCannotBeStoredAreListedAndTheOthersImported) {
    person("80000", {{"NAAM", "Bestaand"}});
    st->exhibitor("80001", "Weg", {}, true);
    person("80002", {{"NAAM", "Bestaand 2"}});
    exchangeBook("rijen.xlsx", {row("1", "J.A. Jong", {{"K", "16-05-2009"}, {"U", "12"}}),
                                row("2", "Oud, P.", {{"K", "01-01-2009"}}),
                                row("3", "Fout, IBAN", {{"AH", "NL91ABNA0417164301"}}),
                                row("4", "Fout, BIC", {{"AI", "ABN"}}),
                                row("5", "Fout, datum", {{"AM", "31-02-2020"}}),
                                row("6", "Fout, bedrag", {{"AK", "12,345"}}),
                                row("7", "Goed, N.", {{"L", "N"}, {"K", "01-01-2015"}, {"AH", "NL91 ABNA 0417 1643 00"}}),
                                row("", "Zonder code"),
                                row("9", "Na het einde")});
    importKeys(con(), "rijen.xlsx", "80000", "NNJ");
    con().keys({Key::Esc});  // the list of the rows not imported
    SYSe_da(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Er zijn 3 leden/inzenders"));
    EXPECT_TRUE(con().showed("bevat 7 regels"));
    EXPECT_TRUE(con().showed("4 regels zijn niet"));
    for (const char* line : {"    4  Fout, IBAN                      IBAN onjuist",
                             "    5  Fout, BIC                       BIC onjuist",
                             "    6  Fout, datum                     datum onjuist in kolom AM",
                             "    7  Fout, bedrag                    bedrag onjuist in kolom AK"}) {
        EXPECT_TRUE(con().showed(line)) << line;
    }
    EXPECT_EQ(codesAndNames(app()), (std::vector<std::string>{"80000 Bestaand", "80002 Bestaand 2", "80003 JA Jong",
                                                              "80004 Oud, P", "80005 Goed, N"}));
    st->openTables();
    EXPECT_EQ(st->find("80003").text("SPC1"), "  12");
    EXPECT_EQ(st->find("80003").text("JEUGD"), "J");   // turns 17 this year
    EXPECT_EQ(st->find("80004").text("JEUGD"), "N");   // 17 on 1 January
    EXPECT_EQ(st->find("80005").text("JEUGD"), "N");   // as the cell says
}

// The last codes: from 99997 one member is imported and the run ends there; from 99998
// nobody is.
TEST_F(ExchangeImportTest, NoCodeFrom99998OnIsGiven) {
    exchangeBook("laatste.xlsx", {row("1", "Een"), row("2", "Twee")});
    for (const char* start : {"99997", "99998"}) {
        importKeys(con(), "laatste.xlsx", start, "NNN", 2);
        SYSe_da(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << start;
        EXPECT_TRUE(con().showed("Maximale waarde inzenderscode (99.998) is bereikt.")) << start;
    }
    EXPECT_EQ(codesAndNames(app()), (std::vector<std::string>{"99997 Een"}));
}

// The file name is a plain name of an .xlsx or .csv workbook in the spreadsheet folder.
TEST_F(ExchangeImportTest, TheFileNameIsAPlainNameOfAWorkbookInTheSpreadsheetFolder) {
    exchangeBook("goed.xlsx", {row("1", "Een")});
    workbook("oud.xls", {{"x"}});
    const struct {
        const char* typed;
        const char* says;
        bool inBox;  // a reason too long for the status line (it names the folder)
    } cases[] = {
        {"../goed.xlsx", "zonder map", false},
        {"sub/goed.xlsx", "zonder map", false},
        {"oud.xls", "sla het op als .xlsx", false},
        {"goed.txt", "Alleen een .xlsx of .csv bestand", false},
        {"weg.xlsx", "Het bestand staat niet in", true},
    };
    for (const auto& c : cases) {
        con().type(c.typed);
        con().keys({Key::Enter});
        if (c.inBox) con().keys({Key::Enter});
        con().keys({Key::Esc});
        SYSe_da(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << c.typed;
        EXPECT_TRUE(con().showed(c.says)) << c.typed;
    }
    EXPECT_EQ(codesAndNames(app()), std::vector<std::string>{});
}

// While another workstation holds the exhibitors (in the middle of its own import), an import
// waits for them and then stores nothing; one after the other, two imports from one start code
// never give one code twice.
TEST_F(ExchangeImportTest, AnImportHoldsTheExhibitorsSoThatNoCodeIsGivenTwice) {
    exchangeBook("twee.xlsx", {row("1", "Een"), row("2", "Twee")});
    DBCLOSEALL(app());
    testsupport::DoorStation<testsupport::RecordingConsole> door(folder);  // its waits pass at once
    testsupport::workOnShowT(door.app);
    RecStation other(folder);
    ASSERT_TRUE(openShowTable(other.app, kInzArea, false, 0).ok());
    ASSERT_TRUE(other.app.db.area(kInzArea).lockFile(0).ok());
    importKeys(door.con, "twee.xlsx", "1", "NNN");  // the message that INZ is in use
    SYSe_da(door.app);
    EXPECT_EQ(door.con.pendingKeys(), 0u);
    EXPECT_FALSE(door.con.showed("Klaar met importeren"));
    EXPECT_EQ(codesAndNames(app()), std::vector<std::string>{});

    DBCLOSEALL(other.app);
    for (Station* ws : {static_cast<Station*>(st.get()), &other}) {
        importKeys(ws->con, "twee.xlsx", "1", "NNN");
        SYSe_da(ws->app);
        EXPECT_EQ(ws->con.pendingKeys(), 0u);
    }
    EXPECT_EQ(codesAndNames(app()), (std::vector<std::string>{"1 Een", "2 Twee", "3 Een", "4 Twee"}));
}

}  // namespace
}  // namespace zandor::memberstest
