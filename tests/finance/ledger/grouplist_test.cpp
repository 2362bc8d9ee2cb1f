// The account groups list: every live group in number order with its trimmed name, under the
// page header with the show; a document only after Ja, and none after Esc.
#include <filesystem>

#include "groups_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace group_list {

class GroupList : public GroupsTest {
protected:
    void SetUp() override {
        GroupsTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        app().show.mm_cShowNaam = "Kleindiershow";
        app().show.mm_cShowJaar = "2026";
        app().show.mm_cShowPlaats = "Ede";
    }
    std::vector<std::string> documents() {
        std::vector<std::string> out;
        for (const auto& f : std::filesystem::directory_iterator(tekst)) out.push_back(f.path().string());
        return out;
    }
    std::string tekst;
};

TEST_F(GroupList, EveryLiveGroupInNumberOrder) {
    groups({{"170", "Kortlopende schulden"}, {"010", "Eigen vermogen"}, {"100", "-Vervallen"}, {"020", "Voorzieningen"}});
    con().keys({'3', Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter, '0'});  // the name, where it went, Einde
    con().keysOnlyForWaits();
    GRBfb(app());
    const auto files = documents();
    ASSERT_EQ(files.size(), 1u);
    auto docs = testsupport::readDocuments({files[0]});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    for (const char* expected : {"Overzicht rubrieken", "Kleindiershow 2026 te Ede", "Nummer", "Rubriek"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    const auto at = [&text](const char* s) { return text.find(s); };
    // The name at the tab stop 2 cm right of the number.
    const auto leftOf = [&docs](const std::string& start) {
        for (const auto& line : docs[0].lines[0])
            if (line.text.rfind(start, 0) == 0) return line.area.left;
        ADD_FAILURE() << "no text " << start;
        return -100.0;
    };
    EXPECT_NEAR(leftOf("Eigen vermogen") - leftOf("010"), 20.0, 1.0) << text;
    EXPECT_LT(at("010"), at("020"));
    EXPECT_LT(at("020"), at("Voorzieningen"));
    EXPECT_LT(at("Voorzieningen"), at("170"));
    EXPECT_LT(at("170"), at("Kortlopende schulden"));
    EXPECT_EQ(at("Vervallen"), std::string::npos);
}

TEST_F(GroupList, EscOrNeeMakesNoDocument) {
    groups({{"010", "Eigen vermogen"}});
    con().keys({'3', Key::Esc});  // the form left
    con().keys({'3', 'N', Key::PgDn});
    con().type("J");  // printing answered N
    con().keys({'0'});
    GRBfb(app());
    EXPECT_TRUE(documents().empty());
}

}  // namespace group_list
}  // namespace zandor::testing
