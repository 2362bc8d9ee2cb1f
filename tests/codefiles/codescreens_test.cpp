// The screens of the code files: the menu and its folder test, the selection form with its
// guards and checks, the judges list import that an entry with a judge refuses.
#include <gmock/gmock.h>

#include "codefiles_fixture.hpp"
#include "platform/console/console.hpp"
#include "support/paths.hpp"

namespace zandor::codefilestest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class CodeScreensTest : public CodeFilesTest {
protected:
    // Runs `routine` until the queued keys are used up; the screen at that moment.
    std::string screenWhenKeysRunOut(const std::function<void()>& routine) {
        try {
            routine();
        } catch (const ScriptExhausted&) {
            std::string all;
            for (const std::string& shown : ws->con.shown()) all += shown + "\n";
            return all;
        }
        ADD_FAILURE() << "the screen ended before its keys ran out";
        return {};
    }
    void enter(std::initializer_list<std::string> texts) {
        for (const std::string& t : texts) {
            ws->con.type(t);
            ws->con.keys({Key::Enter});
        }
    }
    void password() { enter({"geheim"}); }
};

TEST_F(CodeScreensTest, MenuTestsTheDataFolderWithoutRegardToCase) {
    app().folders.cMapImportData = folder + "/Data/";
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdate(app()); }), HasSubstr("Inlezen nieuwe codebestand keurmeesters"));

    app().folders.cMapImportData = folder + "/codes/";
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdate(app()); }),
                HasSubstr("Map DATA niet aanwezig en dus ook niet de bestanden!"));
}

TEST_F(CodeScreensTest, SelectionFormIsRefusedWhileTheShowHasLiveEntries) {
    showTable(kCatArea, {{{{"KOOI", "     1"}}, true}});  // a deleted entry does not count
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdateSub(app()); }), Not(HasSubstr("inschrijvingen aangetroffen")));

    showTable(kCatArea, {{{{"KOOI", "     2"}}}});
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdateSub(app()); }),
                HasSubstr("Er zijn inschrijvingen aangetroffen. U mag geen nieuw bestand inlezen!"));
}

TEST_F(CodeScreensTest, SelectionFormIsTheAdministratorsOnly) {
    app().session.cUserNummer = "4";
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdateSub(app()); }), HasSubstr("U bent niet bevoegd!"));
}

// The groups of the points card go with the breeds when the code files hold them; without
// "groep.dat" the breeds are read alone.
TEST_F(CodeScreensTest, BreedsAndGroupsMustBeReadTogetherWhenBothAreDelivered) {
    codeFile(kRasArea, {{{{"RASCD", "010002"}, {"RAS", "Nieuw"}}}});
    codeFile(kGroepArea, {{{{"GROEPCD", "001"}, {"NAAM", "Groep"}}}});
    password();
    enter({"", "", "", "", "", "", "", "N", ""});
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdateSub(app()); }),
                HasSubstr("Rassen en groepen moeten beide of op ja of op nee staan!"));

    std::filesystem::remove(codeFilePath(app(), kGroepArea));
    ws->con.forget();
    password();
    enter({"", "", "N", "N", "", "", "", ""});  // the groups N, not asked
    ws->con.type("JJ");
    const std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(screen, Not(HasSubstr("Rassen en groepen")));
    EXPECT_THAT(screen, Not(HasSubstr("groep.dat")));
    EXPECT_THAT(screen, HasSubstr("Klaar"));
    EXPECT_THAT(showRecords(kRasArea, {"RASCD"}), ElementsAre("010002"));
}

TEST_F(CodeScreensTest, NeeToRemovingTheOwnShowGroupsIsToldAndLeavesThemOut) {
    password();
    enter({"J", "", "", "", "", "", "", "", ""});
    ws->con.type("N");               // "Wilt u uw eigen showgroepen verwijderen"
    ws->con.keys({Key::Enter});      // the message
    const std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(screen, HasSubstr("Uw eigen showgroepen blijven staan: de showgroepen worden niet ingelezen."));
}

TEST_F(CodeScreensTest, SkipListWithoutCommasIsRefused) {
    password();
    enter({"", "", "", "", "", "", "", "0102"});  // the groups of the points card not delivered: not asked
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdateSub(app()); }), HasSubstr("gescheiden door komma's"));
}

TEST_F(CodeScreensTest, SelectionRunReadsTheChosenTablesAndNamesTheOneNotRead) {
    showTable(kRasArea, {{{{"RASCD", "010001"}, {"RAS", "Oud"}}}, {{{"RASCD", "130001"}, {"RAS", "Eigen"}}}});
    codeFile(kRasArea, {{{{"RASCD", "010002"}, {"RAS", "Nieuw"}}}});
    codeFile(kVarieteitArea, {{{{"SUBRASCD", "0101"}, {"NAAM", "Var"}}}});
    codeFile(kGroepArea, {{{{"GROEPCD", "001"}, {"NAAM", "Groep"}}}});
    // no code file of the colours
    password();
    enter({"", "", "", "", "", "", "", "", ""});
    ws->con.type("JJ");               // correct, backed up
    ws->con.keys({Key::Enter});       // "kleur.dat niet gevonden"
    const std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });

    EXPECT_THAT(screen, HasSubstr("kleuren zijn niet ingelezen"));
    EXPECT_THAT(showRecords(kRasArea, {"RASCD"}), ElementsAre("130001", "010002"));
    EXPECT_THAT(showRecords(kVarieteitArea, {"SUBRASCD"}), ElementsAre("0101"));
    EXPECT_THAT(showRecords(kGroepArea, {"GROEPCD"}), ElementsAre("001"));
}

TEST_F(CodeScreensTest, JudgesListIsRefusedWhileAnEntryNamesAJudgeAndReadOnceItIsGone) {
    showTable(kKeurmArea, {{{{"KEURMCD", "1500"}, {"NAAM", "Oud"}}}});
    codeFile(kKeurmArea, {{{{"KEURMCD", "1600"}, {"NAAM", "Nieuw"}}}});
    showTable(kCatArea, {{{{"KOOI", "     1"}}}, {{{"KOOI", "     2"}, {"KEURMCD", "1500"}}}});
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHUpdateKeurmeester(app()); }),
                HasSubstr("Er zijn keurmeesters aangetroffen in de catalogus."));
    EXPECT_THAT(showRecords(kKeurmArea, {"KEURMCD"}), ElementsAre("1500"));

    std::filesystem::remove(app().folders.cMapDataShow + DBFBESTAND(app(), kCatArea, 0, false));
    showTable(kCatArea, {{{{"KOOI", "     1"}}}, {{{"KOOI", "     2"}, {"KEURMCD", "1500"}}, true}});
    enter({"J"});
    ws->con.type("JJJJ");
    password();
    const std::string screen = screenWhenKeysRunOut([&] { OHUpdateKeurmeester(app()); });
    EXPECT_THAT(screen, HasSubstr("Klaar!"));
    // The questions as written, each with one question mark.
    EXPECT_THAT(screen, HasSubstr("Huidige keurmeesters 1.000-3.999/9000-9199 verwijderen?"));
    EXPECT_THAT(screen, HasSubstr("Zeker weten?"));
    EXPECT_THAT(screen, HasSubstr("Hebt u al een backup gemaakt?"));
    EXPECT_THAT(screen, Not(HasSubstr("??")));
    EXPECT_THAT(showRecords(kKeurmArea, {"KEURMCD", "NAAM"}), ElementsAre("1600|Nieuw"));
}

// The judges' import showed the information of the installed DATA folder cut after its first
// 70 columns: its first two lines are shown whole, and the folder by its end.
TEST_F(CodeScreensTest, TheJudgesImportShowsTheInformationOfTheInstalledDataWhole) {
    std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/DATA/data.inf",
                               app().folders.cMapImportData + "data.inf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string info = INLEZENFILE(app().folders.cMapImportData + "data.inf", false);
    const std::string first = info.substr(0, info.find('\r'));
    const std::size_t second = info.find('\n') + 1;
    const std::string next = info.substr(second, info.find('\r', second) - second);
    screenWhenKeysRunOut([&] { OHUpdateKeurmeester(app()); });
    EXPECT_EQ(Trim(ws->con.row(4).substr(5)), first);
    EXPECT_EQ(Trim(ws->con.row(5).substr(5)), next);
    EXPECT_EQ(ws->con.row(3).back(), ' ') << ws->con.row(3);  // the folder's line keeps off the edge
}

TEST_F(CodeScreensTest, MenuHintNamesTheMakersSiteOnlyWhenItIsKnown) {
    app().folders.cMapImportData = folder + "/Data/";
    app().show.mm_cWebsiteZandor = "www.zandor.example";
    EXPECT_THAT(screenWhenKeysRunOut([&] { OHupdate(app()); }),
                HasSubstr("de meest recente versie van Zandor gedownload van www.zandor.example?"));
    app().show.mm_cWebsiteZandor = "";
    ws->con.forget();
    const std::string screen = screenWhenKeysRunOut([&] { OHupdate(app()); });
    EXPECT_THAT(screen, HasSubstr("Heeft u al de meest recente versie van Zandor gedownload?"));
    EXPECT_THAT(screen, Not(HasSubstr("gedownload van")));
}

}  // namespace
}  // namespace zandor::codefilestest
