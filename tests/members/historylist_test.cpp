// The list with the entry history of six years and the selection marks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class HistoryListTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        app().show.mm_cShowJaar = "2026";
        con().keysOnlyForWaits();
    }
    // The order and the seven J/N options typed (code, phones, e-mail, address, history,
    // principal exhibitor, pick-up card), all persons of all clubs; confirmed.
    void form(const char* order, const std::string& options) {
        con().type(order);
        con().keys({Key::Enter, Key::Enter, Key::Enter});  // order, selection, all clubs
        for (char option : options) {
            con().type(std::string(1, option));
            con().keys({Key::Enter});
        }
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name; where it went
    }
    std::string list() { return testsupport::fileText(file("VP Adressenlijst uitgebreid")); }
};

TEST_F(HistoryListTest, TheDefaultColumnsStandAtTheirRunningTotalsWithSixYearsOfHistory) {
    person("1", {{"JEUGD", "J"}, {"SELECTVP", "J"}, {"JAAR0", "J"}, {"JAAR2", "J"}, {"JAAR5", "N"},
                 {"POSTCD", "6711 AB"}, {"EMAIL", "een@x.nl"}});
    form("N", "JNNJJNN");
    VPdc(app());
    done(kInzByName);  // left in the order of the run; the menu sets the code order again
    const std::string doc = list();
    const std::string tab = app().rtf.rtf_tab;
    const std::string end = app().rtf.rtf_eind;
    EXPECT_NE(doc.find("\\tx709\\tx3542\\tx9775\\tx10342\\tx10909\\tx11476\\tx12043\\tx12610\\tx13177\\tx13744"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("\\landscape"), std::string::npos);
    EXPECT_NE(doc.find("Adressenlijst (selectie: alles)"), std::string::npos);
    EXPECT_NE(doc.find("VP" + tab + "2026" + tab + "2025" + tab + "2024" + tab + "2023" + tab + "2022" + tab + "2021"),
              std::string::npos);
    EXPECT_NE(doc.find("J1" + tab + "Lid 1" + tab + "Dorpsstraat 1, 6711 AB, Ede" + tab + "Ja" + tab + "Ja" + tab +
                       "-" + tab + "Ja" + tab + "-" + tab + "-" + tab + "-" + end),
              std::string::npos);
    EXPECT_EQ(doc.find("een@x.nl"), std::string::npos);  // e-mail not asked
}

TEST_F(HistoryListTest, OnlyTheNameLeavesOneTabStopAndTheEmailLineOnlyWhereThereIsOne) {
    person("1", {{"JEUGD", "J"}, {"EMAIL", "{a}@x.nl"}, {"POSTCD", "9999 ZZ"}});
    person("2", {{"POSTCD", "1111 AA"}});
    form("P", "NNJNNNN");
    VPdc(app());
    const std::string doc = list();
    const std::string begin = app().rtf.rtf_begin + RTFOPMAAK(app().user.r.r_TekstVerrySmall);
    const std::string end = app().rtf.rtf_eind;
    EXPECT_NE(doc.find("\\sl0\\tx2833"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("\\tx3542"), std::string::npos);
    // Postcode order: person 2 first; a youth member without the code column has no mark.
    const auto second = doc.find(begin + "Lid 2" + end);
    const auto first = doc.find(begin + "Lid 1" + end + begin + app().rtf.rtf_tab + "\\{a\\}@x.nl" + end);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(second, first);
    EXPECT_EQ(doc.find("Lid 2" + end + begin + app().rtf.rtf_tab), std::string::npos);  // no address, no line
}

}  // namespace
}  // namespace zandor::memberstest
