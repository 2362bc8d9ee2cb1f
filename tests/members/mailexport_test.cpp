// The export of the e-mail addresses to a document or a workbook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class MailExportTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        con().keysOnlyForWaits();
    }
    // The form with the entries letter and the output typed, all clubs; confirmed.
    void form(const char* letter, const char* entries, const char* output) {
        for (const char* typed : {letter, entries, output}) {
            con().type(typed);
            con().keys({Key::Enter});
        }
        con().keys({Key::Enter});  // all clubs: the form ends
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name; where it went
    }
};

TEST_F(MailExportTest, TheDocumentHoldsEveryAddressTakenInCodeOrderEachFollowedBySemicolon) {
    st->exhibitor("2", "Aa", {{"EMAIL", "b@y.nl"}, {"AANTAL", 1.0}});
    st->exhibitor("1", "Zz", {{"EMAIL", "  a@x.nl"}, {"AANTAL", 2.0}});
    st->exhibitor("3", "Mm", {{"EMAIL", "geen adres {}"}});  // no entries; exported as typed
    st->exhibitor("4", "Bb", {{"AANTAL", 3.0}});             // no address: never
    form("A", "M", "W");
    VPdg(app());
    done(kInzByCode);
    const std::string doc = testsupport::fileText(tekst + "T_VP export E-mail.rtf");
    EXPECT_TRUE(doc.ends_with("\\sectd a@x.nl; b@y.nl; " + app().rtf.rtf_enddoc)) << doc;

    form("A", "Z", "W");
    VPdg(app());
    EXPECT_TRUE(testsupport::fileText(tekst + "T_VP export E-mail.rtf").ends_with("geen adres \\{\\}; }"));
}

TEST_F(MailExportTest, TheWorkbookListsEveryPersonWithAnAddressInNameOrder) {
    for (int i = 1; i <= 200; ++i)
        st->exhibitor(std::to_string(i), "Lid " + std::to_string(1000 - i), {{"EMAIL", "lid" + std::to_string(i) + "@x.nl"}});
    st->exhibitor("201", "Lid 000", {});
    form("A", "A", "E");
    VPdg(app());
    done(kInzByCode);
    const auto books = testsupport::readWorkbooks({tekst + "T_VP export E-mail.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 201u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Code", "Naam", "E-mail"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"200", "Lid 800", "lid200@x.nl"}));
    EXPECT_EQ(cells[200], (std::vector<std::string>{"1", "Lid 999", "lid1@x.nl"}));
}

}  // namespace
}  // namespace zandor::memberstest
