// The menu "Overzichten/etiketten", the member selection its lists share, and the address list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

class MemberListsTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
    }
    std::string addressList() { return tekst + "T_VP Adressenlijst normaal.rtf"; }
};

TEST_F(MemberListsTest, TheSelectionTakesByLetterAndByWholeClubSlot) {
    person("1", {{"SPC1", "0012"}, {"AFDRUK", " "}, {"SELECTVP", "J"}});
    person("2", {{"SPC3", "  12"}, {"AFDRUK", "J"}, {"SELECTVP", "N"}});
    person("3", {{"SPC1", " 120"}, {"SPC2", "1200"}, {"AFDRUK", "N"}});
    person("4", {{"AFDRUK", "J"}});  // four blank club slots
    person("5", {{"AFDRUK", "N"}, {"JAAR0", "N"}, {"AANTAL", 2.0}, {"SPC4", "  12"}});
    person("6", {{"AFDRUK", "N"}, {"JAAR0", "J"}, {"SPC2", "   7"}});
    const struct {
        const char* letter;
        const char* club;  // as typed; empty: all clubs
        bool entriesCount;
        bool blankPrintFlag;
        const char* taken;  // persons 1 to 6
    } cases[] = {
        {"A", "", false, false, "111111"},
        {"A", "12", false, false, "110010"},    // 0012 and "  12" both club 12; not 120 or 1200
        {"A", "0012", false, false, "110010"},
        {"A", "120", false, false, "001000"},
        {"A", "7", false, false, "000001"},
        {"S", "", false, false, "010100"},      // a blank print flag is not yes...
        {"S", "", false, true, "110100"},       // ...except where S takes all but "nee"
        {"N", "", false, false, "101011"},
        {"V", "", false, false, "100000"},
        {"G", "", false, false, "011111"},
        {"I", "", false, false, "000001"},
        {"I", "", true, false, "000011"},       // entries in this show count too
        {"S", "12", false, false, "010000"},
    };
    for (const auto& c : cases) {
        MemberSelection selection;
        selection.letter = c.letter;
        selection.clubChoice = *c.club ? "E" : "A";
        selection.club = PadR(c.club, 4);
        selection.entriesCount = c.entriesCount;
        selection.blankPrintFlag = c.blankPrintFlag;
        std::string taken;
        for (int i = 1; i <= 6; ++i) taken += selection.takes(st->find(std::to_string(i))) ? "1" : "0";
        EXPECT_EQ(taken, c.taken) << c.letter << " club '" << c.club << "'";
    }
}

TEST_F(MemberListsTest, AClubCodeWithLeadingZerosIsNormalisedOnce) {
    MemberSelection selection;
    for (const auto& [typed, normal] : {std::pair{"0012", "  12"}, {"12  ", "  12"}, {"1200", "1200"}, {"0007", "   7"}}) {
        selection.club = typed;
        EXPECT_EQ(selection.clubCode(), normal) << typed;
    }
}

TEST_F(MemberListsTest, TheAddressListShowsTypedTextAsTypedOnLandscapePages) {
    person("1", {{"ADRES", "Ca\x89nstraat 3"}, {"AANTEK", "{a}\\b"}, {"EMAIL", "een@x.nl"}, {"TELEFOON", "0318-1234"}});
    person("2", {{"POSTCD", "6711 AB"}, {"JEUGD", "J"}});
    con().keysOnlyForWaits();
    // First with the number column, every J/N answer as proposed but the note; then without.
    for (const char* number : {"J", "N"}) {
        con().keys({Key::Enter, Key::Enter, Key::Enter});  // order, selection, all clubs
        con().type(number);
        con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // number, phones, e-mail, breeders
        con().type("J");
        con().keys({Key::Enter, Key::PgDn});  // the note
        con().type("J");                      // the data are right
        con().keys({Key::Enter, Key::Enter}); // the file name; where the document went
        VPda(app());
        done(kInzByName);
        std::filesystem::rename(addressList(), tekst + "list" + number + ".rtf");
    }
    const auto docs = testsupport::readDocuments({tekst + "listJ.rtf", tekst + "listN.rtf"});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Landscape())) << doc.pageSizes[0];
        EXPECT_THAT(doc.text, ::testing::HasSubstr("Adressenlijst (selectie: alles)"));
        EXPECT_THAT(doc.text, ::testing::HasSubstr("Caënstraat 3, Ede"));
        EXPECT_THAT(doc.text, ::testing::HasSubstr("{a}\\b"));
        EXPECT_THAT(doc.text, ::testing::HasSubstr("een@x.nl"));
        EXPECT_THAT(doc.text, ::testing::ContainsRegex("Dorpsstraat 1, 6711 AB, Ede +Jeugd +-"));
        EXPECT_THAT(doc.text, ::testing::ContainsRegex("Telefoon +Mobiel +Jeugd +AVG"));
    }
    EXPECT_THAT(docs[0].text, ::testing::ContainsRegex("Nr +Naam +Adres en woonplaats"));
    EXPECT_THAT(docs[0].text, ::testing::ContainsRegex("1 +Lid 1 +Caënstraat"));
    EXPECT_THAT(docs[1].text, ::testing::Not(::testing::HasSubstr("Nr ")));
    EXPECT_THAT(docs[1].text, ::testing::ContainsRegex("Naam +Adres en woonplaats"));
}

TEST_F(MemberListsTest, OneClubNeedsAClubOfTheTableAndNamesItInTheTitle) {
    st->append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Pluimvee Ede"}});
    person("1", {{"SPC2", "0012"}, {"AFDRUK", "N"}});
    person("2", {{"SPC1", " 120"}, {"AFDRUK", "N"}});
    person("3", {{"SPC1", "  12"}, {"AFDRUK", "J"}});
    con().keysOnlyForWaits();
    con().keys({Key::Enter});
    con().type("N");
    con().keys({Key::Enter});
    con().type("E");
    con().keys({Key::Enter});
    for (int i = 0; i < 8; ++i) con().keys({Key::Enter});  // the J/N answers as proposed
    con().keys({Key::Enter});          // an empty code is refused
    con().type("99");
    con().keys({Key::Enter});          // not a club of the table: refused
    con().keys({Key::Home});
    con().type("0012");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPda(app());
    EXPECT_TRUE(con().showed("Pluimvee Ede"));  // beside the code on the form
    done(kInzByName);
    const std::string doc = testsupport::fileText(addressList());
    EXPECT_NE(doc.find("Adressenlijst (selectie: afdrukselectie is nee) (Pluimvee Ede)"), std::string::npos);
    EXPECT_NE(doc.find("Lid 1"), std::string::npos);
    EXPECT_EQ(doc.find("Lid 2"), std::string::npos);
    EXPECT_EQ(doc.find("Lid 3"), std::string::npos);
}

TEST_F(MemberListsTest, EscOnTheFormWritesNothingAndABreakOffClosesTheListWhole) {
    for (const char* code : {"1", "2", "3"}) person(code, {});
    con().keys({Key::Enter, Key::Esc});
    VPda(app());
    EXPECT_FALSE(std::filesystem::exists(addressList()));

    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // the file name
    con().type("x");           // passed over before the first person
    con().keys({Key::Esc});    // before the second
    con().type("J");           // stop
    con().keys({Key::Enter, Key::Enter});
    VPda(app());
    EXPECT_TRUE(con().showed("Het overzicht is afgebroken;"));
    const std::string doc = testsupport::fileText(addressList());
    EXPECT_NE(doc.find("Lid 1"), std::string::npos);
    EXPECT_EQ(doc.find("Lid 2"), std::string::npos);
    EXPECT_TRUE(doc.ends_with("Het overzicht is afgebroken." + app().rtf.rtf_eind + app().rtf.rtf_enddoc)) << doc;
}

// The list's progress line named the last member under "Bestand aangemaakt": it goes first.
TEST_F(MemberListsTest, NoMemberStandsUnderTheBoxThatNamesTheFile) {
    for (const char* code : {"1", "2"}) person(code, {});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, testsupport::RecordingBackend::kWhenWaiting, Key::Enter});  // name; "Bestand aangemaakt"
    VPda(app());
    ASSERT_TRUE(con().showed("Bestand aangemaakt"));
    EXPECT_TRUE(con().showed("Lid 1"));  // the progress line of the run
    EXPECT_FALSE(con().showedTogether("Bestand aangemaakt", "Lid 2"));
}

TEST_F(MemberListsTest, TheMenuRunsTheAddressListAndLeavesInzInCodeOrderUnlocked) {
    app().user.m_LockBestand = "J";
    person("1", {});
    con().keysOnlyForWaits();
    con().type("1");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    con().type("5");   // the contribution cards: read the information, leave the form
    con().keys({Key::Enter, Key::Esc});
    con().keys({Key::Esc});
    VPd(app());
    EXPECT_TRUE(std::filesystem::exists(addressList()));
    EXPECT_TRUE(con().showed("Overzichten/etiketten"));
    EXPECT_TRUE(con().showed("De contributiekaart kunt u nog verfraaien door:"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    done(kInzByCode);
}

}  // namespace
}  // namespace zandor::memberstest
