// The check list of breeds whose points-card group is missing, unknown or not expected, read
// as its reader sees it.
#include <gmock/gmock.h>

#include "codefiles_fixture.hpp"
#include "platform/console/console.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::codefilestest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(CodeFilesTest, CheckListNamesEachBreedWithAWrongPointsCardGroup) {
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    app().show.aDiergroep[0] = "Konijnen";
    app().show.aDiergroep[2] = "Cavia's";
    showTable(kGroepArea, {{{{"GROEPCD", "001"}, {"NAAM", "Groep een"}}}});
    showTable(kRasArea, {{{{"RASCD", "010001"}, {"RAS", "Zonder groep"}}},
                         {{{"RASCD", "010002"}, {"RAS", "Onbekende groep"}, {"GROEPCD", "999"}}},
                         {{{"RASCD", "010003"}, {"RAS", "Goede groep"}, {"GROEPCD", "001"}}},
                         {{{"RASCD", "020001"}, {"RAS", "Twee zonder"}}},
                         {{{"RASCD", "030001"}, {"RAS", "Cavia met groep"}, {"GROEPCD", "001"}}},
                         {{{"RASCD", "030002"}, {"RAS", "*Verborgen"}, {"GROEPCD", "999"}}}});
    app().user.r.r_kop = "42JNNN";  // a title wider than the line: the date goes whole to the next line
    ws->con.keysOnlyForWaits();
    ws->con.keys({Key::Enter, 'J', Key::Enter, Key::Enter});  // the groups as offered, Ja, the file name, where it went
    runToEnd([&] { OhUpdateLijst(app()); });

    const std::string path = tekst + "T_Stamgegevens controlelijst rassen met foute groepcode.rtf";
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto docs = testsupport::readDocuments({path});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Controlelijst groepscodes voor de puntenkaart"));
    EXPECT_THAT(text, HasSubstr(DTOC(app().clock.today()))) << text;
    EXPECT_THAT(text, HasSubstr("Konijnen"));
    EXPECT_THAT(text, HasSubstr("Zonder groep"));
    EXPECT_THAT(text, HasSubstr("niet ingevuld"));
    EXPECT_THAT(text, HasSubstr("999 (onbekend)"));
    EXPECT_THAT(text, HasSubstr("ten onrechte ingevuld?"));
    EXPECT_THAT(text, Not(HasSubstr("Goede groep")));
    EXPECT_THAT(text, Not(HasSubstr("Twee zonder")));  // group 02 was not asked for
    EXPECT_THAT(text, Not(HasSubstr("Verborgen")));
}

}  // namespace
}  // namespace zandor::codefilestest
