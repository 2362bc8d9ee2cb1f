// The check of the delivered entries and breeds: an empty or unknown exhibitor refuses the
// entry, other faults are only reported; rabbits' ear marks; sale data corrected; the breeds
// without cage size or card group; the class widths; and no table of the show changed.
#include "check_fixture.hpp"

namespace zandor::testing {
namespace {

using importtest::entryRow;

// The helpers give the two sides of the comparisons below: the group text a report line ends in,
// and the mark the check left on each delivered entry.
class CheckEntries : public ImportTest {
protected:
    // GROEP gives CP850 text while the expected lines are UTF-8, so it is converted before it is
    // appended. The breed lines pass kind 3 instead of 4.
    std::string group(const char* g, int kind = 4) { return " (" + cp850ToUtf8(GROEP(app(), g, kind)) + ")"; }
    // One value per entry, in the order the rows were delivered: "2" is a refused entry, "0" an
    // accepted one.
    std::vector<std::string> entryMarks() { return delivered(Delivered::cat, {"sysselect"}); }
};

TEST_F(CheckEntries, OnlyAnEmptyOrUnknownExhibitorRefusesTheEntry) {
    importtest::Delivery d = importtest::smallDelivery();
    importtest::DeliveredRow noExhibitor = entryRow("", "999999", "999999", "9999");
    noExhibitor["koop"] = std::string("J");  // its sale data are not looked at
    importtest::DeliveredRow unknownExhibitor = entryRow("  999");
    unknownExhibitor["prys"] = Money::cents(1000);
    // The first two digits of these codes are the animal group, and the report names only the
    // rest: 061234 comes back as breed 1234 of group 06, 0699 as class 99, 0698 as variety 98.
    importtest::DeliveredRow unknownCodes = entryRow("  101", "061234", "069999", "0699");
    unknownCodes["subshowcd"] = std::string("77");
    unknownCodes["subrascd"] = std::string("0698");
    importtest::DeliveredRow knownVariety = entryRow("  102");
    knownVariety["subrascd"] = std::string("0101");
    d.rows[Delivered::cat] = {noExhibitor, unknownExhibitor, unknownCodes, entryRow("  101"), knownVariety};
    deliver(d);
    runCheck();
    EXPECT_EQ(entryMarks(), (std::vector<std::string>{"2", "2", "0", "0", "0"}));
    // Both refused entries keep sale data that would be corrected on an accepted one: "J" without
    // a price here, and a price of 10.00 with "N" on the next line.
    EXPECT_EQ(delivered(Delivered::cat, {"koop", "prys"})[0], "J|   0.00");
    EXPECT_EQ(delivered(Delivered::cat, {"koop", "prys"})[1], "N|  10.00");
    EXPECT_TRUE(reported("Inzender ?? Er is een inschrijving zonder inzenderscode. Deze wordt NIET geïmporteerd."));
    EXPECT_TRUE(reported("Inzender code 999 is niet gevonden bij inzenders. Deze wordt NIET geïmporteerd."));
    // Two lines for the refused entries and five for the unknown codes of exhibitor 101.
    EXPECT_EQ(timesReported("Verbeteren in Animal Office"), 2 + 5);  // also "... (voorkeur) of Zandor."
    const std::string at = "Bij inzender code 101 ";
    EXPECT_TRUE(reported(at + "is een inschrijving met onbekende of lege showgroep: 77" + group("06")));
    EXPECT_TRUE(reported(at + "is een inschrijving met onbekende of lege rascode: 1234"));
    EXPECT_TRUE(reported(at + "is een inschrijving met onbekende of lege kleurcode: 9999" + group("06")));
    EXPECT_TRUE(reported(at + "is een inschrijving met onbekende of lege klasse: 99" + group("06")));
    EXPECT_TRUE(reported(at + "is een inschrijving met onbekende variëteit: 98" + group("06")));
    EXPECT_EQ(timesReported("Verbeteren in Animal Office (voorkeur) of Zandor."), 5);
    // A variety that is filled in is no fault in itself: the entry with 0101 gets no line at all.
    EXPECT_FALSE(reported("Bij inzender code 102"));
}

TEST_F(CheckEntries, RabbitsNeedAnEarMarkWithADash) {
    importtest::Delivery d = importtest::smallDelivery();
    // Colour and class stay the same in every row, so only the breed and the ear mark differ
    // between the cases.
    const auto entry = [](const char* rascd, const char* merk) {
        importtest::DeliveredRow r = entryRow("  103", rascd, "010001", "0101");
        r["merk"] = std::string(merk);
        return r;
    };
    // An empty mark and one without a dash in group 01, a mark without a dash on an unknown breed
    // in group 02, and an empty mark in group 03, where none is asked for.
    d.rows[Delivered::cat] = {entry("010001", ""), entry("010001", "4kl123"), entry("020077", "12 345"),
                              entry("030001", "")};
    deliver(d);
    runCheck();
    // Faults in the ear mark are reported but never refuse the entry.
    EXPECT_EQ(entryMarks(), (std::vector<std::string>{"0", "0", "0", "0"}));
    const std::string at = "Bij inzender code 103 ";
    EXPECT_TRUE(reported(at + "is een inschrijving van een konijn zonder oormerk" + group("01")));
    EXPECT_TRUE(reported("VlaamseReus merk: "));
    EXPECT_TRUE(reported(at + "is een konijn zonder scheidingsteken \"-\" in het oormerk" + group("02")));
    // The breed is not among the delivered ones, so its code 0077 stands in place of a name; the
    // mark "12 345" is printed without its space.
    EXPECT_TRUE(reported("Onbekend ras code: 0077 merk: 12345"));
    // A missing dash alone does not bring a line: this mark has none either and is not reported.
    EXPECT_FALSE(reported("merk: 4kl123"));
    EXPECT_EQ(timesReported("zonder oormerk"), 1);  // not the entry of group 03
}

TEST_F(CheckEntries, SaleWithoutPriceAndPriceWithoutSaleAreUndone) {
    importtest::Delivery d = importtest::smallDelivery();
    const auto entry = [](const char* koop, std::int64_t cents) {
        importtest::DeliveredRow r = entryRow("  101");
        r["koop"] = std::string(koop);
        r["prys"] = Money::cents(cents);
        return r;
    };
    // "J" with 0 becomes "N"; "N" with 2500 cents loses its price; "J" with 25.00 is consistent
    // and must come through unchanged.
    d.rows[Delivered::cat] = {entry("J", 0), entry("N", 2500), entry("J", 2500)};
    deliver(d);
    runCheck();
    EXPECT_EQ(delivered(Delivered::cat, {"koop", "prys", "sysselect"}),
              (std::vector<std::string>{"N|   0.00|0", "N|   0.00|0", "J|  25.00|0"}));
    const std::string at = "Bij inzender code 101 ";
    EXPECT_TRUE(reported(at + "is een inschrijving te koop zonder prijs / ras 0001 en klasse 01" + group("06")));
    EXPECT_TRUE(reported(at + "is een inschrijving met een prijs zonder te koop = ja / ras 0001en klasse 01" +
                         group("06")));
    EXPECT_EQ(timesReported("Verkoop wordt ongedaan gemaakt."), 2);
    // Checked again: nothing left to undo.
    runCheck();
    // This also shows that each check starts a new report: with the lines of the first run still
    // in it the count would be 2.
    EXPECT_EQ(timesReported("Verkoop wordt ongedaan gemaakt."), 0);
}

// The marks are written anew: an entry refused for its unknown exhibitor is accepted once
// the exhibitor is delivered.
TEST_F(CheckEntries, ASecondCheckMarksEveryEntryAnew) {
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::cat] = {entryRow("  104"), entryRow("  101")};
    deliver(d);
    runCheck();
    EXPECT_EQ(entryMarks(), (std::vector<std::string>{"2", "0"}));
    // The row is added to d only so that the block below can copy its fields; d itself is not
    // delivered a second time, so the entries keep the marks of the first check.
    d.rows[Delivered::inz].push_back(importtest::exhibitorRow("  104", "Later L."));
    {   // only the exhibitors delivered again
        Database db;
        const std::string inz = path(Delivered::inz);
        ASSERT_TRUE(db.use(1, inz, "AO", {.exclusive = true}).ok());
        ASSERT_TRUE(db.area(1).appendBlank().ok());
        for (const auto& [field, value] : d.rows[Delivered::inz].back()) ASSERT_TRUE(db.area(1).put(field, value).ok());
        // The table was opened exclusively, so it has to be closed before the check can use it.
        ASSERT_TRUE(db.closeArea(1).ok());
    }
    runCheck();
    // The first entry still carried "2" when this check began, so the "0" proves that old marks
    // are overwritten and not merely added to.
    EXPECT_EQ(entryMarks(), (std::vector<std::string>{"0", "0"}));
}

TEST_F(CheckEntries, BreedsWithoutCageSizeOrCardGroupAreListed) {
    importtest::Delivery d = importtest::smallDelivery();
    // Hollander has neither a cage size nor a card group and must give both lines. Rex, in group
    // 02, has only a cage size and must give none, so the missing card group is not reported
    // there.
    d.rows[Delivered::ras].push_back({{"rascd", std::string("010002")}, {"ras", std::string("Hollander")}});
    d.rows[Delivered::ras].push_back({{"rascd", std::string("020002")}, {"ras", std::string("Rex")},
                                      {"kooimaat", std::string("Klein")}});
    deliver(d);
    runCheck();
    const std::string cage = "Ras Hollander heeft geen kooimaat." + group("01", 3);
    const std::string card = "Ras Hollander heeft geen \"groep voor puntenkeuring pelsdieren\" voor de "
                             "beoordelingskaart." + group("01", 3);
    // Both lines must be present before their order is compared: a missing card line would give
    // npos, which is larger than any position and would let the comparison pass.
    ASSERT_TRUE(reported(cage));
    ASSERT_TRUE(reported(card));
    // report() holds the raw RTF, so the expected text needs the same code page and escaping
    // before it can be found.
    EXPECT_LT(report().find(RTFCONVERT(utf8ToCp850(cage))), report().find(RTFCONVERT(utf8ToCp850(card))));
    EXPECT_FALSE(reported("Ras Rex"));
    EXPECT_FALSE(reported("Ras Barnevelder"));  // of group 06, with a cage size
}

TEST_F(CheckEntries, AClassFileOfOtherWidthsIsReportedAndCheckedAllTheSame) {
    importtest::Delivery d = importtest::smallDelivery();
    d.widths[Delivered::klas] = {{"klas", 30}};
    // Class 99 is unknown, which shows that the classes are still looked up after the warning
    // about the widths.
    d.rows[Delivered::cat].push_back(entryRow("  101", "060001", "060001", "0699"));
    deliver(d);
    runCheck();
    const std::string rtf = report();
    const auto heading = rtf.find("Catalogusbestand");
    const auto warning = rtf.find("De velden in het klassenbestand hebben niet de juiste lengte en kunnen onjuiste "
                                  "waarden bevatten!");
    // Without this stop a missing warning, being npos, would count as standing after the heading.
    ASSERT_NE(warning, std::string::npos);
    EXPECT_LT(heading, warning);
    EXPECT_TRUE(reported("Contact opnemen met Animal Office!"));
    EXPECT_TRUE(reported("Bij inzender code 101 is een inschrijving met onbekende of lege klasse: 99" + group("06")));
}

// The check writes into the delivered files and its report only: the show's show groups and
// every other table of the show stay byte for byte as they were.
TEST_F(CheckEntries, NoTableOfTheShowChanges) {
    // The show gets a show group of its own, so that a check which replaced the show's groups by
    // the delivered ones would be noticed.
    fill(29, {{{"SUBSHOWCD", "05"}, {"NAAM", "Eigen groep"}}});
    const std::string folder = app().folders.showFolder('A');
    // File name to full contents, taken before the delivery is written, so that the delivery is
    // covered as well as the check.
    std::map<std::string, std::string> before;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        before[f.path().filename().string()] = testsupport::fileText(f.path().string());
    deliver(importtest::smallDelivery());
    runCheck();
    std::map<std::string, std::string> after;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        after[f.path().filename().string()] = testsupport::fileText(f.path().string());
    // Comparing whole maps also fails when a file has been added to or removed from the show's
    // folder, not only when one has changed.
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zandor::testing
