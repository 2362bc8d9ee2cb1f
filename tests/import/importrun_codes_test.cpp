// The code tables after an import: the delivered ones with the fixed show groups, two class
// short names and the colour names put right; judges replaced, honour prizes 400 to 9500 and
// clubs 1000 to 2000 replaced when asked.
#include "importrun_fixture.hpp"

namespace zandor::testing {
namespace {

// The tables are filled and the delivery written here, but each test starts the import itself, so
// it can first add records or write another delivery.
class ImportCodes : public ImportRunTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because fill and deliver work on the application it
        // prepares.
        ImportRunTest::SetUp();
        fill(kKeurmArea, {{{"KEURMCD", "0900"}, {"NAAM", "Eigen keurmeester"}}});
        // Codes on both sides of each bound: 400 and 9500 must go, 399 and 9501 stay. A code
        // without a number, ABCDEF, falls outside the range and stays too.
        fill(kEpvArea, {{{"EPCD", "  399A"}, {"NAAM", "Blijft"}},
                        {{"EPCD", "  400A"}, {"NAAM", "Weg"}},
                        {{"EPCD", " 9500A"}, {"NAAM", "Weg"}},
                        {{"EPCD", " 9501A"}, {"NAAM", "Blijft"}},
                        {{"EPCD", "ABCDEF"}, {"NAAM", "Blijft zonder nummer"}}});
        // The same for clubs: 1000 and 2000 are themselves replaced, 999 and 2001 are not.
        fill(kSpcArea, {{{"SPECCD", " 999"}, {"NAAM", "Blijft"}},
                        {{"SPECCD", "1000"}, {"NAAM", "Vervangen"}},
                        {{"SPECCD", "1398"}, {"NAAM", "Vervangen"}},
                        {{"SPECCD", "2000"}, {"NAAM", "Vervangen"}},
                        {{"SPECCD", "2001"}, {"NAAM", "Blijft"}}});
        importtest::Delivery d = importtest::smallDelivery();
        // Assigning the rows drops those smallDelivery had for this table; tables not assigned
        // here, such as the judges, keep theirs. Group 11 comes with its own name, to show that
        // the import does not overwrite it.
        d.rows[Delivered::subshow] = {{{"subshowcd", "11"}, {"naam", "Eigen erkenning"}, {"afkorting", "EE"}}};
        // Two short names to be changed and the same two in other capitals, which must pass
        // untouched.
        d.rows[Delivered::klas] = {{{"klascd", "0601"}, {"klaskort", "2Tal"}},
                                   {{"klascd", "0602"}, {"klaskort", "VOLI"}},
                                   {{"klascd", "0603"}, {"klaskort", "2tal"}},
                                   {{"klascd", "0604"}, {"klaskort", "Voli"}}};
        d.rows[Delivered::kleur] = {{{"kleurcd", "060001"}, {"kleur", "ijzergrauw"}},
                                    {{"kleurcd", "060002"}, {"kleur", "Ijzer"}},
                                    {{"kleurcd", "060003"}, {"kleur", "zwart"}},
                                    {{"kleurcd", "060004"}, {"kleur", "  rasgebonden "}},
                                    {{"kleurcd", "060005"}, {"kleur", "sortengebundene farbe"}},
                                    {{"kleurcd", "060006"}, {"kleur", "Rasgebonden"}}};
        // 399A is also in the show and lies below the replaced range, so after the import it
        // occurs twice.
        d.rows[Delivered::epvast] = {{{"epcd", "  399A"}, {"naam", "Geleverd"}}, {{"epcd", "  500B"}, {"naam", "Geleverd"}}};
        d.rows[Delivered::speccl] = {{{"speccd", "1100"}, {"naam", "Geleverd"}}};
        // Without the marks set by checked the import refuses the whole delivery.
        deliver(checked(d));
    }
};

TEST_F(ImportCodes, TheDeliveredCodeTablesArePutRight) {
    // The sixth of the seven answers, here J, asks for judges, prizes and clubs to be replaced.
    runImport("NJJJJJN");
    EXPECT_EQ(table(kSubshowArea, {"SUBSHOWCD", "NAAM", "AFKORTING"}),
              (std::vector<std::string>{"11|Eigen erkenning               |EE   ",
                                        "12|Kennismakingsklasse           |KENN ",
                                        "13|Spiegel der Fokkerij          |SPIE "}));
    // The match is exact: 2Tal becomes KOPP and VOLI becomes VOL, while 2tal and Voli stay.
    EXPECT_EQ(table(kKlasArea, {"KLASKORT"}), (std::vector<std::string>{"KOPP   ", "VOL    ", "2tal   ", "Voli   "}));
    // A first letter becomes a capital, and a leading "ij" becomes "IJ", but "Ijzer" stays. The
    // two breed-bound names are emptied despite blanks around them; "Rasgebonden" with a capital
    // is not.
    EXPECT_EQ(table(kKleurArea, {"KLEUR"}),
              (std::vector<std::string>{PADRIGHT("IJzergrauw", 40), PADRIGHT("Ijzer", 40), PADRIGHT("Zwart", 40),
                                        std::string(40, ' '), std::string(40, ' '), PADRIGHT("Rasgebonden", 40)}));
    for (const std::string& stamp : table(kKleurArea, {"CHECK"})) EXPECT_EQ(stamp, STAMP(app()));
    EXPECT_EQ(table(kKeurmArea, {"KEURMCD"}), std::vector<std::string>{"0001"});
    // Kept prizes hold their order and the delivered ones follow, both taken over whatever their
    // number.
    EXPECT_EQ(table(kEpvArea, {"EPCD", "NAAM"}),
              (std::vector<std::string>{"  399A|" + PADRIGHT("Blijft", 52), " 9501A|" + PADRIGHT("Blijft", 52),
                                        "ABCDEF|" + PADRIGHT("Blijft zonder nummer", 52),
                                        "  399A|" + PADRIGHT("Geleverd", 52), "  500B|" + PADRIGHT("Geleverd", 52)}));
    EXPECT_EQ(table(kSpcArea, {"SPECCD"}), (std::vector<std::string>{" 999", "2001", "1100"}));
    // The replaced clubs are among the deleted records.
    ASSERT_TRUE(openShowTable(app(), kSpcArea, false, 0, 0).ok());
    // Five filled plus one delivered: the three replaced clubs are only marked deleted and still
    // count in lastRec, though table leaves them out.
    EXPECT_EQ(app().db.area(kSpcArea).lastRec(), 6u);
    ASSERT_TRUE(app().db.area(kSpcArea).goTo(3).ok());
    EXPECT_TRUE(app().db.area(kSpcArea).deleted());
    EXPECT_EQ(app().db.area(kSpcArea).text("SPECCD"), "1398");
    DBCLOSEALL(app());
}

// Fewer prizes after the import than before: the import leaves no deleted copy of a prize
// behind (the table holds exactly its live records), and no deleted judge either.
TEST_F(ImportCodes, ThePrizesAndJudgesReplacedHoldNoDeletedRecords) {
    // Added to the judge from SetUp, so two judges stand against the one delivered.
    fill(kKeurmArea, {{{"KEURMCD", "0901"}, {"NAAM", "Nog een eigen"}}});
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::epvast] = {{{"epcd", " 9501A"}, {"naam", "Geleverd"}}};
    deliver(checked(d));
    runImport("NJJJJJN");
    EXPECT_EQ(table(kEpvArea, {"EPCD", "NAAM"}),
              (std::vector<std::string>{"  399A|" + PADRIGHT("Blijft", 52), " 9501A|" + PADRIGHT("Blijft", 52),
                                        "ABCDEF|" + PADRIGHT("Blijft zonder nummer", 52),
                                        " 9501A|" + PADRIGHT("Geleverd", 52)}));
    // lastRec counts deleted records as well, so it equals the live count only if none are left:
    // five prizes less 400A and 9500A plus one delivered makes 4.
    for (const auto& [n, live] : {std::pair{kEpvArea, 4u}, std::pair{kKeurmArea, 1u}}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(openShowTable(app(), n, false, 0, 0).ok());
        EXPECT_EQ(app().db.area(n).lastRec(), live);
        (void)app().db.closeArea(n);
    }
}

TEST_F(ImportCodes, WithoutTheCodeFilesJudgesPrizesAndClubsStayButTheCardGroupsAreReplaced) {
    // The sixth answer is N here; the card groups come from the delivery whatever that answer is.
    runImport("NJJJJNN");
    EXPECT_EQ(table(kKeurmArea, {"KEURMCD"}), std::vector<std::string>{"0900"});
    EXPECT_EQ(table(kEpvArea, {"EPCD"}).size(), 5u);
    EXPECT_EQ(table(kSpcArea, {"SPECCD"}).size(), 5u);
    EXPECT_EQ(table(kGroepArea, {"GROEPCD"}), std::vector<std::string>{"A  "});
}

}  // namespace
}  // namespace zandor::testing
