// The batch report of a collection file, as its reader sees it in a word processor.
#include "sepafile_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

using SepaReport = SepaFileTest;

TEST_F(SepaReport, TheSummaryAndTheLinesAreThoseOfTheFile) {
    selected("12", "E", 0, "12.50", {{"JEUGD", "J"}, {"NAAM", "Vri\xc3\xabs, J. de"_cp}});
    selected("13", "E", 0, "5.00", {{"PLAATS", "Brouwer & Zn"}});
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
          "Brouwer & Zn", "Totaal 2 opdrachten \u20ac 17.50"},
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
