// The counts per judge: per breed with its cages, and per breed and colour, in the order of
// judge and cage, with the entries without a judge in a block of their own.
#include "judgedoc_fixture.hpp"

namespace zandor::showtest {
namespace {

// Runs both count reports over one small set of entries and reads the resulting documents back as
// plain words.
struct JudgeCountDocuments : JudgeDocsTest {};

TEST_F(JudgeCountDocuments, EveryColourLineCarriesItsCountAndEveryBlockItsJudgeTotal) {
    for (int cage : {101, 102, 103}) judged("1", cage);
    for (int cage : {104, 105}) judged("1", cage, "01   1", "01   2");
    judged("1", 301, "03   1", "03   1");
    judged("2", 110);
    judged("", 401);
    // Both reports read the same eight entries. The keys are queued before the call because the
    // report takes them while it runs: selection confirmed, document name accepted, closing box
    // dismissed.
    for (void (*report)(App&) : {TTedd, TTede}) {
        con().keys({Key::PgDn, 'J', Key::Enter, kWhenWaiting, Key::Enter});
        report(app());
    }
    EXPECT_TRUE(cat().inOrder(kCatByJudge));
    const auto docs = testsupport::readDocuments({document("Keuring Keurmeesters aantallen per ras"),
                                                  document("Keuring Keurmeesters aantallen per ras en kleur")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_TRUE(docs[1].opened) << docs[1].problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    const std::string breeds = words(docs[0].text);
    // The breed report ignores colour, so 101 - 105 is one range of 5 although its cages are Wit
    // and Zwart. The 6 after 301 is judge 1's total, 5 + 1; with judge 2's entry and the one
    // without a judge that makes 8.
    for (const char* line : {"Keurmeester: Niet gekoppeld Diergroep: Grote hoenders Ancona", "401 - 401 1 1",
                             "Keurmeester: J. de Vries (code 1) Diergroep: Grote hoenders Ancona", "101 - 105 5",
                             "Diergroep: Dwerghoenders Hamburger", "301 - 301 1 6", "Keurmeester: H. M\u00fcller (code 2)",
                             "110 - 110 1 1 Totaal 8"})
        EXPECT_NE(breeds.find(line), std::string::npos) << line << "\n" << breeds;
    const std::string colours = words(docs[1].text);
    // Here the same five cages split into Wit 3 and Zwart 2, which add up to 5 again. Judge 1's 6
    // follows only after his last group.
    for (const char* line : {"Niet gekoppeld Diergroep: Grote hoenders Ancona", "Wit 1 1 1 1 1",
                             "J. de Vries (code 1) Diergroep: Grote hoenders Ancona", "Wit 3 Zwart 2 5 5",
                             "Diergroep: Dwerghoenders Hamburger", "Zilverpel 1 1 1 6 6", "H. M\u00fcller (code 2)",
                             "Wit 1 1 1 1 1 Totaal 8"})
        EXPECT_NE(colours.find(line), std::string::npos) << line << "\n" << colours;
}

}  // namespace
}  // namespace zandor::showtest
