// The youth status by date of birth, the catalogue voucher status for everybody, and the
// printed selection list as a word processor shows it.
#include "selectionruns_fixture.hpp"

#include <filesystem>
#include <string>

#include "members/selectionruns.hpp"
#include "support/rtf_text.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::memberstest {
namespace {

using StatusRunTest = SelectionRunFixture;

class YouthStatus : public StatusRunTest {
protected:
    void SetUp() override {
        StatusRunTest::SetUp();
        st->clock.set(Date::fromYmd(2025, 6, 1));
        person("1", {{"DATUMGEB", Date::fromYmd(2009, 1, 1)}, {"JEUGD", "N"}});
        person("2", {{"DATUMGEB", Date::fromYmd(2008, 12, 31)}, {"JEUGD", "J"}});
        person("3", {{"JEUGD", "J"}});
        person("4", {{"DATUMGEB", Date::fromYmd(2011, 3, 4)}, {"JEUGD", "J"}});
    }
};

TEST_F(YouthStatus, BornOnOrAfterTheProposedDateStayOrBecomeYouthOthersNot) {
    con().keys({Key::PgDn});
    con().type("Jgeheim");
    con().keys({Key::Enter});
    Vpccb(app());
    EXPECT_EQ(row(10).substr(0, 68),
              PADRIGHT("     Jeugd geboren op/na 01-01-2009 op Ja zetten (j/n)", 65, '.') + ": J");
    EXPECT_EQ(row(12).substr(5, 72), PADRIGHT("Geboren op of na", 60, '.') + ": 01-01-2009");
    // 1 January of 2025 less 16 years: born on that day youth again, born the day before not.
    EXPECT_EQ(marks("JEUGD", 4), "JNNJ");
    EXPECT_EQ(stamps(4), "oooo");
    done();

    // N: every youth mark off, the date not asked.
    con().type("N");
    con().keys({Key::Enter});
    con().type("Jgeheim");
    con().keys({Key::Enter});
    Vpccb(app());
    EXPECT_EQ(marks("JEUGD", 4), "NNNN");
    done();
}

TEST_F(YouthStatus, ADateLongAgoIsAskedAboutAndADateFromTodayOnRefused) {
    con().keys({Key::Enter});
    con().type("01062025");  // today: refused
    con().keys({Key::Enter});
    con().type("01011990");
    con().keys({Key::Enter});
    con().keys({Key::Enter});  // the warning
    con().type("Jgeheim");
    con().keys({Key::Enter});
    Vpccb(app());
    EXPECT_TRUE(con().showed("Een geboortedatum voor vandaag invullen s.v.p."));
    EXPECT_TRUE(con().showed("Is de juiste datum ingevuld?"));
    EXPECT_EQ(marks("JEUGD", 4), "JJNJ");
    done();
}

// The warning came for dates 6,570 days back: up to five days too soon. It comes for a date
// more than eighteen years back.
TEST_F(YouthStatus, TheWarningComesForADateMoreThanEighteenYearsBack) {
    con().keys({Key::Enter});
    con().type("01062007");  // eighteen years back: no warning
    con().keys({Key::Enter});
    con().type("N");  // "Zijn de ingevoerde gegevens juist"
    con().keys({Key::Esc});
    Vpccb(app());
    EXPECT_FALSE(con().showed("Is de juiste datum ingevuld?"));
    con().keys({Key::Enter});
    con().type("31052007");
    con().keys({Key::Enter, Key::Enter});  // the warning
    con().type("N");
    con().keys({Key::Esc});
    Vpccb(app());
    EXPECT_TRUE(con().showed("Is de juiste datum ingevuld?"));
    EXPECT_EQ(marks("JEUGD", 4), "NJJJ");  // nothing changed
    done();
}

TEST_F(YouthStatus, AStopKeepsTheRecordsBeforeItAndSaysHowFar) {
    con().keys({Key::PgDn});
    con().type("Jgeheim");
    con().keys({Key::Enter});
    con().type("x");             // passed over by the first record's look at the keyboard
    con().keys({Key::Esc});      // at the second record: the run holds the members, it stops at once
    con().keys({Key::Enter});    // how far it came
    Vpccb(app());
    EXPECT_TRUE(con().showedReading("Het omzetten van de status jeugdlid is gedaan voor de eerste 1 van de 4 "));
    EXPECT_TRUE(con().showedReading("Kies het opnieuw om het af te maken."));
    EXPECT_FALSE(con().showed("Klaar!"));
    done();
    // What the first record got is on the disk, for another workstation too.
    Station other(folder);
    other.openTables();
    EXPECT_EQ(other.find("1").text("JEUGD"), "J");
    EXPECT_EQ(other.find("2").text("JEUGD"), "J");
    EXPECT_EQ(other.find("3").text("JEUGD"), "J");
}

TEST_F(StatusRunTest, VouchersForEverybodyWithoutStampsForTheAdministratorOnly) {
    person("1", {{"CATBON", "3"}});
    person("2", {{"CATBON", "0"}});
    con().keys({Key::PgDn});
    con().type("Jgeheim");
    con().keys({Key::Enter, Key::Enter});  // the password, "Klaar!"
    VPcdb(app());
    EXPECT_EQ(marks("CATBON", 2), "11");
    EXPECT_EQ(stamps(2), "oo");
    EXPECT_TRUE(con().showed("Klaar!"));
    done();

    app().session.cUserNummer = "8";
    app().session.nUserNummer = 8;
    con().type("N");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});
    VPcdb(app());
    EXPECT_TRUE(con().showedTogether("U bent niet bevoegd!", "Attentie"));
    EXPECT_EQ(marks("CATBON", 2), "11");
    done();
}

TEST_F(StatusRunTest, TheSelectionListShowsSixYearsAndTheScheduleColumnBesideOtherSelections) {
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    app().show.mm_cShowNaam = "Kleindiershow";
    app().show.mm_cShowJaar = "2023";
    person("1", {{"SELECTVP", "J"}, {"AFDRUK", "N"}, {"JAAR5", "J"}, {"JEUGD", "J"}});
    person("2", {{"SELECTVP", "N"}, {"AFDRUK", "J"}, {"JAAR0", "J"}});
    person("3", {{"SELECTVP", "N"}, {"AFDRUK", "N"}});
    con().keysOnlyForWaits();  // the pass looks at the keyboard: nobody touches it
    for (int kind : {1, 2}) {
        con().type(kind == 1 ? "I" : "N");
        con().keys({Key::Enter});
        con().type(kind == 1 ? "A" : "S");
        con().keys({Key::Enter});
        con().type("J");
        con().keys({Key::Enter, Key::Enter});  // the file name, where the document went
        vpcae_f(app(), kind);
        done(kind == 1 ? kInzByCode : kInzByName);  // the order chosen
    }
    const auto docs = testsupport::readDocuments({tekst + "T_Selectie inzenders voor vraagprogramma.rtf",
                                                  tekst + "T_Selectie inzenders voor speciale afdrukselectie.rtf"});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Landscape())) << doc.pageSizes[0];
        EXPECT_THAT(doc.text, ::testing::ContainsRegex("Inzender 2023 +2022 +2021 +2020 +2019 +2018"));
        EXPECT_THAT(doc.text, ::testing::HasSubstr("Overzicht van leden/inzenders met selectie/historie"));
    }
    const auto& [schedule, special] = std::tie(docs[0], docs[1]);
    EXPECT_THAT(schedule.text, ::testing::HasSubstr("Selectie vraagprogramma / afgedrukt alle regels"));
    EXPECT_THAT(schedule.text, ::testing::Not(::testing::ContainsRegex("2018 +VP")));
    EXPECT_THAT(schedule.text, ::testing::ContainsRegex("Geselecteerd: 1 inzenders/leden"));
    EXPECT_THAT(schedule.text, ::testing::ContainsRegex("Niet geselecteerd: 2 inzenders"));
    EXPECT_THAT(schedule.text, ::testing::HasSubstr("Lid 3"));
    EXPECT_THAT(special.text, ::testing::HasSubstr("Speciale afdrukselectie / afgedrukt alleen geselecteerde regels"));
    EXPECT_THAT(special.text, ::testing::ContainsRegex("2018 +VP"));
    EXPECT_THAT(special.text, ::testing::HasSubstr("Lid 2"));
    EXPECT_THAT(special.text, ::testing::Not(::testing::HasSubstr("Lid 3")));  // counted, not listed
    EXPECT_THAT(special.text, ::testing::ContainsRegex("Niet geselecteerd: 2 inzenders"));
}

TEST_F(StatusRunTest, ASelectionListBrokenOffIsClosedWholeAndSaysSo) {
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    for (const char* code : {"1", "2", "3"}) person(code, {{"SELECTVP", "J"}});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});      // the file name
    con().type("x");               // passed over by the look at the keyboard before the first person
    con().keys({Key::Esc});        // before the second
    con().type("J");               // stop
    con().keys({Key::Enter, Key::Enter});  // where the document went; that it was broken off
    vpcae_f(app(), 1);
    EXPECT_TRUE(con().showed("Het overzicht is afgebroken;"));
    const std::string doc = testsupport::fileText(tekst + "T_Selectie inzenders voor vraagprogramma.rtf");
    EXPECT_NE(doc.find("Lid 1"), std::string::npos);
    EXPECT_EQ(doc.find("Lid 2"), std::string::npos);
    EXPECT_EQ(doc.find("Geselecteerd:"), std::string::npos);
    EXPECT_TRUE(doc.ends_with("Het overzicht is afgebroken." + app().rtf.rtf_eind + app().rtf.rtf_enddoc)) << doc;
    done(kInzByName);
}

}  // namespace
}  // namespace zandor::memberstest
