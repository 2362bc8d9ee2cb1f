// The show groups the import gives: youth members to 20, breeds for recognition to 11 (with
// the AOC colour), the introduction class to 12, the free class to 13, and rabbits of animal
// group 02 to the European class 30, each as its answer asks.
#include "importrun_fixture.hpp"

namespace zandor::testing {
namespace {

using importtest::entryRow;
using importtest::exhibitorRow;

class ImportShowGroups : public ImportRunTest {
protected:
    // Exhibitor 101 is a youth member; 102 is not. Breeds and colours with every marker.
    importtest::Delivery delivery() {
        importtest::Delivery d = importtest::smallDelivery();
        d.rows[Delivered::inz] = {exhibitorRow("  101", "Jong J."), exhibitorRow("  102", "Oud O.")};
        d.rows[Delivered::inz][0]["jeugd"] = std::string("J");
        d.rows[Delivered::ras] = {{{"rascd", "060001"}, {"ras", "Gewoon"}},
                                  {{"rascd", "060002"}, {"ras", "Nieuw (TE)"}},
                                  {{"rascd", "060003"}, {"ras", "Kennis (KE)"}},
                                  {{"rascd", "060004"}, {"ras", "Kennis (KE) (Vrije klasse)"}},
                                  {{"rascd", "060005"}, {"ras", "Klein (te)"}},
                                  {{"rascd", "060006"}, {"ras", "Vrij (Vrij"}}};
        d.rows[Delivered::kleur] = {{{"kleurcd", "060010"}, {"kleur", "WIT"}},
                                    {{"kleurcd", "060011"}, {"kleur", "Wit (AOC)"}},
                                    {{"kleurcd", "060020"}, {"kleur", "Blauw (VK)"}},
                                    {{"kleurcd", "060030"}, {"kleur", "(Vr. kl) Rood"}},
                                    {{"kleurcd", "060031"}, {"kleur", "Geel (Vr. klasse)"}},
                                    {{"kleurcd", "060040"}, {"kleur", "Zwart"}}};
        d.rows[Delivered::cat] = {
            entryRow("  101", "060001", "060040"),  // 1 youth
            entryRow("  101", "060002", "060040"),  // 2 youth and recognition
            entryRow("  102", "060002", "060011"),  // 3 recognition in an AOC colour
            entryRow("  102", "060001", "060011"),  // 4 an AOC colour of an unmarked breed
            entryRow("  102", "060003", "060020"),  // 5 introduction in a free-class colour
            entryRow("  102", "060004", "060040"),  // 6 introduction in a free-class breed
            entryRow("  102", "060001", "060020"),  // 7 free-class colour
            entryRow("  102", "060001", "060020"),  // 8 the same colour again
            entryRow("  102", "060005", "060040"),  // 9 a marker in the wrong case
            entryRow("  102", "060006", "060030"),  // 10 "(Vrij" breed, "(Vr." name
            entryRow("  102", "060001", "060031"),  // 11 "(Vr." after the name
        };
        return checked(d);
    }
    std::vector<std::string> groupsAndColours() { return table(kCatArea, {"SUBSHOWCD", "KLEURCD"}); }
};

TEST_F(ImportShowGroups, EveryAnswerJMovesItsEntriesAndLaterPassesWin) {
    deliver(delivery());
    runImport("JJJJJJN");
    EXPECT_EQ(groupsAndColours(), (std::vector<std::string>{
                                      "20|060040", "11|060040", "11|060010", "01|060011", "12|060020", "13|060040",
                                      "13|060020", "13|060020", "01|060040", "13|060030", "13|060031"}));
    // A colour marked for the free class loses its marker once its entries moved; a name
    // that begins with the marker keeps it; colours without entries keep theirs.
    EXPECT_EQ(table(kKleurArea, {"KLEURCD", "KLEUR"}),
              (std::vector<std::string>{"060010|WIT                                     ",
                                        "060011|Wit (AOC)                               ",
                                        "060020|Blauw                                   ",
                                        "060030|(Vr. kl) Rood                           ",
                                        "060031|Geel                                    ",
                                        "060040|Zwart                                   "}));
}

TEST_F(ImportShowGroups, EveryAnswerNLeavesTheDeliveredGroups) {
    deliver(delivery());
    runImport("NNNNNJN");
    for (const std::string& row : groupsAndColours()) EXPECT_EQ(row.substr(0, 2), "01") << row;
    EXPECT_EQ(table(kKleurArea, {"KLEUR"})[2], "Blauw (VK)                              ");
}

// Without youth show the youth member's breed for recognition still goes to 11; without
// recognition it goes to the youth show.
TEST_F(ImportShowGroups, YouthAndRecognitionEachAlone) {
    deliver(delivery());
    runImport("JNNNNJN");
    EXPECT_EQ(groupsAndColours()[1], "20|060040");
    EXPECT_EQ(groupsAndColours()[2], "01|060011");  // no AOC replacement without the pass
}

class ImportEuropeanClass : public ImportRunTest {
protected:
    void SetUp() override {
        ImportRunTest::SetUp();
        app().show.mm_ViertalInKlasse = "09";
        importtest::Delivery d = importtest::smallDelivery();
        d.rows[Delivered::klas].push_back({{"klascd", "0205"}, {"klas", "Jong 10"}, {"klaskort", "J10"}});
        importtest::DeliveredRow quartet = entryRow("  101", "020001", "020001", "0205");
        quartet["merk"] = std::string("4kl123");
        quartet["markcoll"] = std::string("3");
        importtest::DeliveredRow single = quartet;
        single["markcoll"] = std::string();
        importtest::DeliveredRow fowl = entryRow("  101", "010001", "010001", "0101");
        fowl["markcoll"] = std::string("3");
        d.rows[Delivered::cat] = {quartet, single, fowl};
        deliver(checked(d));
    }
    std::vector<std::string> entries() {
        return table(kCatArea, {"SUBSHOWCD", "MERK", "VIERTAL", "MARKCOLL", "KLASCD"});
    }
};

TEST_F(ImportEuropeanClass, RabbitsOfGroupTwoGoToThirtyAQuartetWithItsClassInTheMark) {
    runImport("NJJJJJN");
    EXPECT_EQ(entries(), (std::vector<std::string>{"30|4KL-123 J10    |3| |0209", "30|4KL-123        | | |0205",
                                                   "01|NL23-123       | |3|0101"}));
}

TEST_F(ImportEuropeanClass, WithoutTheAnswerTheEntriesStayAsDelivered) {
    runImport("NJJJNJN");
    EXPECT_EQ(entries(), (std::vector<std::string>{"01|4KL-123        | |3|0205", "01|4KL-123        | | |0205",
                                                   "01|NL23-123       | |3|0101"}));
}

}  // namespace
}  // namespace zandor::testing
