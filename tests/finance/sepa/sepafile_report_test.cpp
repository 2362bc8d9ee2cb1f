// The batch report of a collection file, as its reader sees it in a word processor.
#include "sepafile_fixture.hpp"
#include "support/libreoffice.hpp"

#include <fstream>

namespace zandor::testing {
namespace {

using SepaReport = SepaFileTest;

// "\u00c7elik, D\u00e9sir\u00e9e" as another xBase tool keeps it (byte 128 is the capital C with
// cedilla of code page 850) printed as "\u20acelik, D\u00e9sir\u00e9e" and went to the bank as
// "Desiree elik". The name is printed as it is and spelled "Desiree Celik" in the file; the
// amounts keep their euro sign.
TEST_F(SepaReport, ACapitalCedillaAnotherToolWroteIsPrintedAndSpelledCForTheBank) {
    selected("12", "E", 0, "12.50", {{"NAAM", "Xelik, DXsirXe"}});
    {
        // The name's bytes in the table as the other tool wrote them.
        const std::string path = app().db.area(kInzArea).fileName();
        std::string bytes = testsupport::readFile(path);
        const std::size_t at = bytes.find("Xelik, DXsirXe");
        ASSERT_NE(at, std::string::npos) << path;
        bytes.replace(at, 14, "\x80" "elik, D\x82sir\x82" "e");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    ASSERT_EQ(files().size(), 1u);
    EXPECT_EQ(xmlElements(read(files()[0]), "Nm"),
              (std::vector<std::string>{"Kleindiervereniging", "Kleindiervereniging", "Desiree Celik"}));
    std::vector<std::string> reports;
    for (const auto& f : std::filesystem::directory_iterator(app().user.m_map_tekst))
        if (f.path().extension() == ".rtf") reports.push_back(f.path().string());
    ASSERT_EQ(reports.size(), 1u);
    const auto docs = testsupport::readDocuments(reports);
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    for (const std::string t : {"\u00c7elik, D\u00e9sir\u00e9e", "Totaal 1 opdrachten \u20ac 12.50"})
        EXPECT_NE(docs[0].text.find(t), std::string::npos) << t << "\n" << docs[0].text;
}

TEST_F(SepaReport, TheSummaryAndTheLinesAreThoseOfTheFile) {
    selected("12", "E", 0, "12.50", {{"JEUGD", "J"}, {"NAAM", "Vri\xc3\xabs, J. de"_cp}});
    // A German IBAN is printed whole (it was cut after 18 characters: "DE89 3704 0044 0532 01").
    selected("13", "E", 0, "5.00", {{"PLAATS", "Brouwer & Zn"}, {"BGNR", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}});
    selected("21", "D", 0, "7.25");
    selected("31", "D", 3, "99.00");  // in neither file
    for (DebitStatus kind : {DebitStatus::OneOff, DebitStatus::First}) {
        acceptForm();
        acceptReport();
        GRBacia(app(), kind);
    }
    std::vector<std::string> reports;
    for (const auto& f : std::filesystem::directory_iterator(app().user.m_map_tekst))
        if (f.path().extension() == ".rtf") reports.push_back(f.path().string());
    std::sort(reports.begin(), reports.end());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("INC Specificatie incasso bij Incasso ABNA 2026-12-16 001.xml"), std::string::npos);
    const auto docs = testsupport::readDocuments(reports);
    struct Expected {
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    const Expected expected[] = {
        {{"Specificatie incasso-opdrachten", "Batchverslag incasso-opdrachten 16-12-2026", "Eenmalig",
          "NL91 ABNA 0417 1643 00", "\u20ac 17.50", "Aantal opdrachten", "18-12-2026",
          "NL91ABNA0417164300-20261216100000", "001.xml", "12J", "Vri\u00ebs, J. de",
          "Brouwer & Zn", "DE89 3704 0044 0532 0130 00", "Totaal 2 opdrachten \u20ac 17.50"},
         {"Lid21", "Lid31"}},
        {{"Doorlopend 1e keer", "\u20ac 7.25", "Lid21, A.", "Totaal 1 opdrachten \u20ac 7.25"}, {"Lid12", "Lid31"}},
    };
    for (std::size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(reports[i]);
        ASSERT_TRUE(docs[i].opened) << docs[i].problem;
        EXPECT_TRUE(docs[i].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
        for (const std::string& t : expected[i].texts) EXPECT_NE(docs[i].text.find(t), std::string::npos) << t;
        for (const std::string& t : expected[i].absent) EXPECT_EQ(docs[i].text.find(t), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace zandor::testing
