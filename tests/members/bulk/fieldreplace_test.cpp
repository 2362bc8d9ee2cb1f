// The replacement of one field from a workbook: what each row does to the exhibitor, and the
// outcomes in a new workbook beside the one read, which stays as it was.
#include "exchange_fixture.hpp"

#include <fstream>
#include <iterator>

#include "platform/zandor/app/stamps.hpp"
#include "support/blindtyping.hpp"
#include "support/boxdelays.hpp"
#include "support/damagedindex.hpp"

namespace zandor::memberstest {
namespace {

class FieldReplaceTest : public ExchangeFixture {
protected:
    // The form (file, choice, skip empty values), confirmed, "Wilt u doorgaan", the backup,
    // the password, the preview's question, the closing message.
    void replaceKeys(const std::string& name, const std::string& choice, const std::string& skip) {
        for (const std::string& typed : {name, choice, skip}) {
            con().type(typed);
            con().keys({Key::Enter});
        }
        con().type("JJJgeheim");
        con().keys({Key::Enter});
        con().type("J");
        con().keys({Key::Enter});
    }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Mobile numbers with empty values skipped, then bank accounts with empty values emptying the
// field: every row's outcome in column C of the new workbook, the workbooks read unchanged.
TEST_F(FieldReplaceTest, TheOutcomeOfEveryRowGoesIntoANewWorkbookBesideTheOneRead) {
    person("1", {{"MOBIEL", "06-00000000"}});
    person("3", {{"MOBIEL", "06-33333333"}});
    st->exhibitor("4", "Weg", {}, true);
    person("5", {{"MOBIEL", "06-55555555"}});
    workbook("mobiel.xlsx", {{"Code", "Mobiel"},
                             {"1", "06-11111111"},
                             {"2", ""},                     // skipped, though nobody has code 2
                             {"99", "06-22222222"},         // no such exhibitor
                             {"3", "06-123456789012"},      // 15 characters: too long
                             {"4", "06-44444444"},          // deleted
                             {"", "06-99999999"},           // the end of the rows
                             {"5", "06-66666666"}});
    const std::string mobile = bytesOf(excel + "mobiel.xlsx");
    replaceKeys("mobiel.xlsx", "2", "J");
    SYSe_db(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Inhoud 1e importregel: 06-11111111"));
    EXPECT_TRUE(con().showed("De niet verwerkte regels ziet u in:"));

    person("6", {{"BGNR", "NL91ABNA0417164300"}, {"INCMACHT", "D"}, {"INCAANTAL", 3.0}, {"MANDAAT", "6-20200101"}});
    person("7", {{"BGNR", "NL91ABNA0417164300"}, {"INCMACHT", "D"}, {"INCAANTAL", 3.0}, {"MANDAAT", "7-20200101"}});
    person("8", {{"BGNR", "NL91ABNA0417164300"}, {"INCMACHT", "E"}, {"INCAANTAL", 1.0}, {"MANDAAT", "8-20200101"}});
    workbook("iban.xlsx", {{"Code", "Iban"},
                           {"6", "NL44RABO0123456789"},     // a new account: a new mandate
                           {"7", "NL91ABNA0417164300"},     // the same account: the mandate stays
                           {"8", ""},                       // emptied, with the mandate
                           {"1", "NL91ABNA0417164301"}});   // check digits wrong
    const std::string iban = bytesOf(excel + "iban.xlsx");
    replaceKeys("iban.xlsx", "4", "N");
    SYSe_db(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(app().db.area(kInzArea).used());

    EXPECT_EQ(bytesOf(excel + "mobiel.xlsx"), mobile);
    EXPECT_EQ(bytesOf(excel + "iban.xlsx"), iban);
    const auto books = testsupport::readWorkbooks({excel + "mobiel verwerkt.xlsx", excel + "iban verwerkt.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    ASSERT_TRUE(books[1].opened) << books[1].problem;
    std::vector<std::string> outcomes;
    for (const auto& book : books)
        for (const auto& cells : book.cells) outcomes.push_back(cells.size() > 2 ? cells[2] : "");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"Resultaat", "Verwerkt", "Overgeslagen", "Nee", "Nee", "Nee", "", "",
                                                  "Resultaat", "Verwerkt", "Verwerkt", "Verwerkt", "Nee, IBAN onjuist"}));
    EXPECT_EQ(books[0].cells[1][0], "1");
    EXPECT_EQ(books[0].cells[1][1], "06-11111111");

    st->openTables();
    EXPECT_EQ(AllTrim(st->find("1").text("MOBIEL")), "06-11111111");
    EXPECT_EQ(st->find("1").text("CHECK"), STAMP(app()));
    EXPECT_EQ(AllTrim(st->find("3").text("MOBIEL")), "06-33333333");
    EXPECT_EQ(AllTrim(st->find("5").text("MOBIEL")), "06-55555555");
    EXPECT_EQ(AllTrim(st->find("1").text("BGNR")), "");
    const struct {
        const char* code;
        const char* bgnr;
        const char* mandaat;
        double collections;
    } accounts[] = {
        {"6", "NL44RABO0123456789", "6-20261216", 0},
        {"7", "NL91ABNA0417164300", "7-20200101", 3},
        {"8", "", "", 0},
    };
    for (const auto& a : accounts) {
        WorkArea& inz = st->find(a.code);
        EXPECT_EQ(AllTrim(inz.text("BGNR")), a.bgnr) << a.code;
        EXPECT_EQ(AllTrim(inz.text("MANDAAT")), a.mandaat) << a.code;
        EXPECT_EQ(inz.number("INCAANTAL"), a.collections) << a.code;
    }
    EXPECT_EQ(st->find("8").text("INCMACHT"), "E");
}

// The longest values each field takes: 13 characters of a telephone, 40 of an e-mail address;
// with empty values not skipped, an empty cell empties the field.
TEST_F(FieldReplaceTest, AValueLongerThanItsFieldIsNotStored) {
    const std::string mail40 = std::string(32, 'a') + "@club.nl";
    person("1", {{"TELEFOON", "0318-000000"}, {"EMAIL", "oud@club.nl"}});
    person("2", {{"TELEFOON", "0318-000000"}, {"EMAIL", "oud@club.nl"}});
    person("3", {{"TELEFOON", "0318-000000"}, {"EMAIL", "oud@club.nl"}});
    const struct {
        const char* choice;
        std::vector<std::string> values;   // for exhibitors 1, 2 and 3
        std::vector<std::string> outcomes;
        const char* field;
        std::vector<std::string> stored;
    } cases[] = {
        {"1", {"0318-12345678", "0318-123456789", ""}, {"Verwerkt", "Nee", "Verwerkt"}, "TELEFOON",
         {"0318-12345678", "0318-000000", ""}},
        {"3", {mail40 + "a", mail40, ""}, {"Nee", "Verwerkt", "Verwerkt"}, "EMAIL",
         {"oud@club.nl", mail40, ""}},
    };
    for (const auto& c : cases) {
        workbook("lengte.xlsx", {{"Code", "Waarde"}, {"1", c.values[0]}, {"2", c.values[1]}, {"3", c.values[2]}});
        replaceKeys("lengte.xlsx", c.choice, "N");
        SYSe_db(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << c.choice;
        auto book = readWorkbook(excel + "lengte verwerkt.xlsx");
        ASSERT_TRUE(book.ok()) << book.status().message();
        st->openTables();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cellText(book.value().cell(i + 2, 3)), c.outcomes[static_cast<std::size_t>(i)]) << c.choice << i;
            EXPECT_EQ(AllTrim(st->find(std::to_string(i + 1)).text(c.field)), c.stored[static_cast<std::size_t>(i)])
                << c.choice << i;
        }
        DBCLOSEALL(app());
    }
}

// A clerk who types the whole replacement on without reading the questions, the form, its
// confirmation and "JJJ", the password and the J for the first row, at any pace up to a second
// a key: every field stays as it was, and the first question past the form waits for him.
TEST_F(FieldReplaceTest, KeysTypedOnPastTheFormReplaceNothing) {
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE(std::to_string(pace) + " ms a key");
        SetUp();
        person("1", {{"MOBIEL", "06-00000000"}});
        workbook("mobiel.xlsx", {{"Code", "Mobiel"}, {"1", "06-11111111"}});
        con().typeBlind(pace, {"mobiel.xlsx\r2\rJ\rJJJgeheim\rJ\r"});
        EXPECT_EQ(testsupport::fateOfBox(con(), "Wilt u doorgaan", [&] { SYSe_db(app()); }),
                  testsupport::BoxFate::stood)
            << con().shown().back();
        EXPECT_FALSE(std::filesystem::exists(excel + "mobiel verwerkt.xlsx"));
        st->openTables();
        EXPECT_EQ(AllTrim(st->find("1").text("MOBIEL")), "06-00000000");
        DBCLOSEALL(app());
    }
}

// A row whose code's index entry names another exhibitor's record (another program left the
// index so) stops the run on the damage, told with its re-index: the rows before it are undone,
// the other exhibitor keeps what he had, and no outcomes are written.
TEST_F(FieldReplaceTest, ACodeWhoseIndexEntryNamesAnotherExhibitorStopsTheRunAndChangesNobody) {
    person("1", {{"MOBIEL", "06-00000000"}});
    person("7", {{"MOBIEL", "06-00000007"}});
    person("8", {{"MOBIEL", "06-00000008"}});
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), "    7", 2, 3);
    const std::string exhibitors = bytesOf(DBFBESTAND(app(), kInzArea));
    workbook("mobiel.xlsx", {{"Code", "Mobiel"}, {"1", "06-11111111"}, {"7", "06-77777777"}});
    replaceKeys("mobiel.xlsx", "2", "J");  // its last Enter closes the box that tells the damage
    SYSe_db(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Een index van het bestand " + tableCaption(kInzArea) + " is beschadigd.")) << con().shown().back();
    EXPECT_TRUE(con().showed("Herindexeer de bestanden"));
    EXPECT_FALSE(std::filesystem::exists(excel + "mobiel verwerkt.xlsx"));
    EXPECT_EQ(bytesOf(DBFBESTAND(app(), kInzArea)), exhibitors);
}

TEST_F(FieldReplaceTest, NoAtThePreviewChangesNothing) {
    person("1", {{"MOBIEL", "06-00000000"}});
    workbook("mobiel.xlsx", {{"Code", "Mobiel"}, {"1", "06-11111111"}});
    for (const std::string& typed : {std::string("mobiel.xlsx"), std::string("2"), std::string("J")}) {
        con().type(typed);
        con().keys({Key::Enter});
    }
    con().type("JJJgeheim");
    con().keys({Key::Enter});
    con().type("N");  // not the right choice
    SYSe_db(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(std::filesystem::exists(excel + "mobiel verwerkt.xlsx"));
    st->openTables();
    EXPECT_EQ(AllTrim(st->find("1").text("MOBIEL")), "06-00000000");
}

}  // namespace
}  // namespace zandor::memberstest
