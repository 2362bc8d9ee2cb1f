// The exchange of old bank numbers with the IBAN conversion service: the CSV export, and the
// import of the answer: which members get the IBAN and BIC, which rows are passed over and how
// the work table marks each row, the refusal of a file with a row that would write a bad IBAN
// or BIC, and the file name.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "debits_fixture.hpp"
#include "support/scratch.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace {

const std::string kConversionIban = "NL20INGB0001234567";

class DebitConversion : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
    }
    void answer(const std::string& text, const std::string& name = "Import.csv") {
        std::ofstream(tekst + name, std::ios::binary) << text;
    }
    // The import with the proposed file name, every question answered yes.
    void import() {
        con().keys({Key::Enter});  // the proposed name
        con().type("JJ");           // "Is dit juist ingevoerd", "Wilt u doorgaan"
        password();
        con().keys({Key::Enter, Key::Enter});  // the work table's name as offered, "Klaar!"
        GRBacdcb(app());
    }
    // The rows of the work table the import leaves, "code|old|IBAN|BIC|mark" each.
    std::vector<std::string> workTable() {
        std::vector<std::string> rows;
        EXPECT_TRUE(app().db.use(90, tekst + "A_import.dbf", "WERK").ok());
        WorkArea& area = app().db.area(90);
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip(1)) {
            std::string row;
            for (const char* f : {"INZCD", "BGNROUD", "BGNR", "BIC", "VERWERKT"})
                row += (row.empty() ? "" : "|") + AllTrim(area.text(f));
            rows.push_back(row);
        }
        EXPECT_TRUE(app().db.closeArea(90).ok());
        return rows;
    }
    // The text of the message box that showed `start`, its lines joined (a long path wraps).
    std::string messageText(const std::string& start) {
        for (const std::string& screen : con().shown()) {
            if (screen.find(start) == std::string::npos) continue;
            std::string text;
            std::istringstream lines(screen);
            for (std::string line; std::getline(lines, line);) {
                const std::size_t open = line.find("\u2551 "), close = line.rfind(" \u2551");
                if (open == std::string::npos || close == std::string::npos || close <= open) continue;
                std::string inner = line.substr(open + 4, close - open - 4);
                inner.erase(inner.find_last_not_of(' ') + 1);
                text += inner;
            }
            return text;
        }
        return {};
    }
    std::string account(std::uint32_t recno) { return record(kInzArea, recno, {"BGNR", "BIC"}); }
    std::string tekst;
};

TEST_F(DebitConversion, TheExportListsEveryLiveMemberWithABankNumber) {
    member({{"INZCD", "   12"}, {"NAAM", "B"}, {"BGNR", " 3456789"}});
    member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", kGoodIban}});
    member({{"INZCD", "    2"}, {"NAAM", "Zonder"}});
    markDeleted(kInzArea, member({{"INZCD", "    3"}, {"NAAM", "Weg"}, {"BGNR", "123456789"}}));
    std::filesystem::create_directories(app().folders.cMapIncasso);
    con().type("J");
    password();
    con().keys({Key::Enter, Key::Enter});  // the file name as proposed, "Klaar!"
    GRBacdca(app());
    EXPECT_EQ(testsupport::readFile(app().folders.cMapIncasso + "A_INC lijst voor conversie SEPA-incasso.csv"),
              "1;" + kGoodIban + "\r\n12;3456789\r\n");
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(DebitConversion, TheImportPutsIbanAndBicOnMembersWhoseNumberIsStillTheOldOne) {
    const auto matching = member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", "123456789"}, {"BIC", "OUD"}});
    const auto changed = member({{"INZCD", "    2"}, {"NAAM", "B"}, {"BGNR", "555"}});
    const auto none = member({{"INZCD", "    3"}, {"NAAM", "C"}});
    const auto already = member({{"INZCD", "    4"}, {"NAAM", "D"}, {"BGNR", kGoodIban}});
    const auto zeros = member({{"INZCD", "    5"}, {"NAAM", "E"}, {"BGNR", "777"}});
    const auto twice = member({{"INZCD", "    6"}, {"NAAM", "F"}, {"BGNR", "888"}});
    const auto gone = member({{"INZCD", "    7"}, {"NAAM", "G"}, {"BGNR", "999"}});
    markDeleted(kInzArea, gone);
    answer("inzcd;bgnroud;bgnr;bic\r\n"
           "1;123456789;" + kConversionIban + ";ingbnl2a\r\n"
           "2;444;" + kConversionIban + ";INGBNL2A\r\n"
           "3;;" + kConversionIban + ";INGBNL2A\r\n"
           "\r\n"
           "4;" + kGoodIban + ";" + kGoodIban + ";ABNANL2A\r\n"
           "00005;777;" + kConversionIban + ";INGBNL2A\r\n"
           "\"6\",\"888\",\"" + kGoodIban + "\",\"ABNANL2A\"\r\n"
           "6;888;" + kConversionIban + ";INGBNL2A\r\n"
           "7;999;" + kConversionIban + ";INGBNL2A\n");
    import();
    EXPECT_EQ(account(matching), kConversionIban + "|INGBNL2A");
    EXPECT_EQ(account(changed), "555|");
    EXPECT_EQ(account(none), "");
    EXPECT_EQ(account(already), kGoodIban + "|ABNANL2A");
    EXPECT_EQ(account(zeros), "777|");
    EXPECT_EQ(account(twice), kGoodIban + "|ABNANL2A");
    EXPECT_EQ(record(kInzArea, gone, {"BGNR"}), "*999");
    EXPECT_NE(record(kInzArea, matching, {"CHECK"}), "");
    // Every answer row is in the work table: "Ja" where it was put on the member, "Nee" where
    // the member's number is another, as read where no member with a bank number has its
    // code, or an earlier row of that code was used.
    EXPECT_EQ(workTable(), (std::vector<std::string>{
                               "inzcd|bgnroud|bgnr|bic|",
                               "1|123456789|" + kConversionIban + "|ingbnl2a|Ja",
                               "2|444|" + kConversionIban + "|INGBNL2A|Nee",
                               "3||" + kConversionIban + "|INGBNL2A|",
                               "4|" + kGoodIban + "|" + kGoodIban + "|ABNANL2A|Ja",
                               "00005|777|" + kConversionIban + "|INGBNL2A|",
                               "6|888|" + kGoodIban + "|ABNANL2A|Ja",
                               "6|888|" + kConversionIban + "|INGBNL2A|",
                               "7|999|" + kConversionIban + "|INGBNL2A|",
                           }));
    EXPECT_TRUE(con().showed("Er wordt ook een bestand import.dbf aangemaakt."));
    EXPECT_NE(messageText("Klaar! De verwerkte regels ziet u in:").find(tekst + "A_import.dbf"), std::string::npos);
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(DebitConversion, ARowThatWouldWriteABadIbanOrBicRefusesTheWholeFile) {
    struct Case {
        std::string row;    // the answer row of member 2
        const char* fault;  // what the refusal says about it
    };
    const Case cases[] = {
        {"2;222;NL00INGB0001234567;INGBNL2A", "controlegetal klopt niet"},
        {"2;222;123456789;INGBNL2A", "is geen IBAN-nummer"},
        {"2;222;;INGBNL2A", "is geen IBAN-nummer"},
        {"2;222;" + kConversionIban + ";ING-NL", "De BIC is onjuist"},
    };
    const auto first = member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", "111"}});
    const auto second = member({{"INZCD", "    2"}, {"NAAM", "B"}, {"BGNR", "222"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        con().forget();
        answer("1;111;" + kGoodIban + ";ABNANL2A\n" + c.row + "\n");
        con().keys({Key::Enter});
        con().type("JJ");
        password();
        con().keys({Key::Enter});  // the refusal
        GRBacdcb(app());
        EXPECT_TRUE(con().showedTogether("Regel 2 (inzender 2)", "Fout"));
        EXPECT_TRUE(con().showed(c.fault));
        EXPECT_TRUE(con().showed("Er is niets ingelezen."));
        EXPECT_EQ(account(first), "111|");
        EXPECT_EQ(account(second), "222|");
    }
}

TEST_F(DebitConversion, TheFileNameIsAPlainNameOfAFileInTheDocumentFolder) {
    member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", "111"}});
    std::filesystem::create_directories(folder + "/elders");
    std::ofstream(folder + "/elders/x.csv") << "1;111;" + kGoodIban + ";ABNANL2A\n";
    struct Case {
        const char* typed;  // twelve characters: over the whole proposed name
        const char* refusal;
    };
    const Case cases[] = {
        {"../elders/x.", "zonder map"},
        {"..Import.csv", "zonder map en zonder \"..\""},
        {"Geenbestand1", "Bestand is niet aanwezig."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        con().forget();
        con().type(c.typed);
        con().keys({Key::Enter, Key::Esc});
        GRBacdcb(app());
        EXPECT_TRUE(con().showed(c.refusal));
        EXPECT_EQ(account(1), "111|");
    }
}

TEST_F(DebitConversion, ARefusedLockOnTheMembersIsToldByNameAndNothingIsWrittenOrChanged) {
    member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", "111"}});
    std::filesystem::create_directories(app().folders.cMapIncasso);
    answer("1;111;" + kGoodIban + ";ABNANL2A\n");
    auto other = holding(kInzArea);
    con().type("J");
    password();
    con().keys({Key::Enter, Key::Enter});  // the file's name, asked first; the refusal
    GRBacdca(app());
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapIncasso));
    con().keys({Key::Enter});
    con().type("JJ");
    password();
    con().keys({Key::Enter, Key::Enter});  // the work table's name, the refusal
    GRBacdcb(app());
    EXPECT_TRUE(con().showedTogether("Het bestand Inzenders is in gebruik", "Attentie"));
    EXPECT_FALSE(con().showed("Klaar!"));
    EXPECT_EQ(account(1), "111|");
    EXPECT_EQ(workTable(), std::vector<std::string>{"1|111|" + kGoodIban + "|ABNANL2A|"});  // no marks
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(DebitConversion, TheImportReadsNoFileOnceEveryNumberIsAnIban) {
    member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", kGoodIban}});
    member({{"INZCD", "    2"}, {"NAAM", "B"}});
    markDeleted(kInzArea, member({{"INZCD", "    3"}, {"NAAM", "Weg"}, {"BGNR", "123"}}));
    con().keys({Key::Enter});
    GRBacdcb(app());
    EXPECT_TRUE(con().showedTogether("Alle banknummers zijn al SEPA-nummers (18 tekens)", "Attentie"));
}

}  // namespace
}  // namespace zandor::testing
