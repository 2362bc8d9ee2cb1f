// The screens of the code files: the menu and its folder test, the selection form with its
// guards and checks, the judges list import that an entry with a judge refuses.
#include <gmock/gmock.h>
#include <utime.h>

#include <ctime>

#include "codefiles_fixture.hpp"
#include "platform/console/console.hpp"
#include "support/boxdelays.hpp"
#include "support/paths.hpp"
#include "support/screen_picture.hpp"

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

// What the breeds bring along into the groups of the points card shows on the screen when the
// clerk confirms, also where he never reached the groups, and the import does as it showed:
// the breeds answered N and the form ended with PgDn show the groups N, and neither is read.
TEST_F(CodeScreensTest, TheGroupsTheBreedsBroughtAlongShowAtTheQuestionAsTheyAreRead) {
    showTable(kRasArea, {{{{"RASCD", "010001"}, {"RAS", "Oud"}}}});
    showTable(kGroepArea, {{{{"GROEPCD", "001"}, {"NAAM", "Oude groep"}}}});
    codeFile(kRasArea, {{{{"RASCD", "010002"}, {"RAS", "Nieuw"}}}});
    codeFile(kGroepArea, {{{{"GROEPCD", "002"}, {"NAAM", "Nieuwe groep"}}}});
    password();
    enter({""});  // the show groups as proposed
    ws->con.type("N");
    ws->con.keys({Key::PgDn});
    ws->con.type("JJ");  // correct, backed up
    screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    const std::string asked = testsupport::firstScreenWith(ws->con.shown(), "Zijn deze gegevens juist?");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(testsupport::cellsOf(asked, 8, 68, 1), "N");   // the breeds
    EXPECT_EQ(testsupport::cellsOf(asked, 14, 68, 1), "N");  // the groups
    EXPECT_THAT(showRecords(kRasArea, {"RASCD"}), ElementsAre("010001"));
    EXPECT_THAT(showRecords(kGroepArea, {"GROEPCD"}), ElementsAre("001"));
}

TEST_F(CodeScreensTest, NeeToRemovingTheOwnShowGroupsIsToldAndLeavesThemOut) {
    showTable(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Oud"}}}, {{{"SUBSHOWCD", "55"}, {"NAAM", "Eigen"}}}});
    codeFile(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Nieuw"}}}});
    password();
    enter({"J", "", "", "", "", "", "", "", ""});
    ws->con.type("N");               // "Wilt u uw eigen showgroepen verwijderen"
    ws->con.keys({Key::Enter});      // the message
    const std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(screen, HasSubstr("Uw eigen showgroepen blijven staan: de showgroepen worden niet ingelezen."));
    EXPECT_THAT(showRecords(kSubshowArea, {"SUBSHOWCD", "NAAM"}), ElementsAre("10|Oud", "55|Eigen"));
}

// The show's own groups are those the code file does not hold: the show added them. A show
// whose groups are all in the code file (a deleted one of its own does not count) is not asked
// whether they may go: it loses none of its codes and gets the code file's groups.
TEST_F(CodeScreensTest, AShowWithoutGroupsOfItsOwnIsNotAskedAboutThem) {
    showTable(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Oud"}}}, {{{"SUBSHOWCD", "56"}, {"NAAM", "Weg"}}, true}});
    codeFile(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Nieuw"}}}, {{{"SUBSHOWCD", "20"}, {"NAAM", "Jeugd"}}}});
    password();
    enter({"J", "N", "N", "N", "", "", "", ""});  // the show groups only
    ws->con.type("JJ");                            // correct, backed up
    ws->con.keys({Key::Enter});                    // "Klaar"
    runToEnd([&] { OHupdateSub(app()); });
    EXPECT_FALSE(ws->con.showed("Wilt u uw eigen showgroepen verwijderen"));
    EXPECT_THAT(showRecords(kSubshowArea, {"SUBSHOWCD", "NAAM"}), ElementsAre("10|Nieuw", "20|Jeugd"));
}

// The countries and the groups of the points card are replaced whole, a code the show added
// included, as the judges' import replaces its ranges: the import of all codes asks the same
// "Zeker weten?" first, a last chance. "PgDn J J" typed at once answers "Zijn deze gegevens
// juist" and no more, and leaves the show's countries as they were; a J read 1.2 s after
// "Zeker weten?" replaces them.
TEST_F(CodeScreensTest, TheCountriesAreReplacedOnlyAfterAJReadAtZekerWeten) {
    showTable(kLandArea, {{{{"LANDCD", "NL "}, {"LAND", "Nederland"}}}, {{{"LANDCD", "XX "}, {"LAND", "Eigen land"}}}});
    codeFile(kLandArea, {{{{"LANDCD", "NL "}, {"LAND", "Nederland"}}}, {{{"LANDCD", "B  "}, {"LAND", "Belgie"}}}});
    const auto typeTheForm = [this] {
        ws->con.forget();
        ws->con.typeBlind(300, {"geheim", "\r"});  // the password
        // The countries only: breeds, varieties and colours N, the countries J.
        ws->con.typeBlind(300, {"\r", "N", "\r", "N", "\r", "N", "\r", "\r", "\r", "J", "\r"});
    };
    typeTheForm();
    ws->con.typeBlind(0, {"\x1b[6~", "J", "J"});
    screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(ws->con.shown().back(), HasSubstr("Zeker weten?"));
    EXPECT_THAT(showRecords(kLandArea, {"LANDCD"}), ElementsAre("NL", "XX"));

    typeTheForm();
    ws->con.typeBlind(0, {"\x1b[6~", "J"});
    ws->con.typeBlind(testsupport::kLookMs, {"J"});  // "Zeker weten?", read
    ws->con.type("J");                               // backed up
    ws->con.keys({Key::Enter});                      // "Klaar"
    runToEnd([&] { OHupdateSub(app()); });
    EXPECT_THAT(showRecords(kLandArea, {"LANDCD"}), ElementsAre("NL", "B"));
}

// "Wilt u uw eigen showgroepen verwijderen" comes only when the field of the show groups is J
// (and the show has groups of its own), and its Ja removes the show's own groups for good: the J the clerk types with his PgDn, meant
// for "Zijn deze gegevens juist", and the two after it for the questions he expects next answer
// nothing; his J a second after the question came, read, is the one that counts.
TEST_F(CodeScreensTest, TheJsTypedWithThePgDnLeaveTheShowsOwnGroups) {
    showTable(kSubshowArea, {{{{"SUBSHOWCD", "55"}, {"NAAM", "Eigen"}}}});
    codeFile(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Nieuw"}}}});
    const auto typeTheForm = [this] {
        ws->con.typeBlind(300, {"geheim", "\r"});  // the password
        ws->con.typeBlind(300, {"J", "\r", "N", "\r", "N", "\r", "N", "\x1b[6~"});  // the groups only
    };
    typeTheForm();
    ws->con.typeBlind(0, {"JJJ"});
    std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(ws->con.shown().back(), HasSubstr("Wilt u uw eigen showgroepen verwijderen?"));
    EXPECT_THAT(showRecords(kSubshowArea, {"SUBSHOWCD"}), ElementsAre("55"));

    ws->con.forget();
    typeTheForm();
    ws->con.typeBlind(1200, {"J"});
    ws->con.type("JJ");  // correct, backed up
    screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_THAT(screen, HasSubstr("Klaar"));
    EXPECT_THAT(showRecords(kSubshowArea, {"SUBSHOWCD"}), ElementsAre("10"));
}

// PgDn brings "Zijn deze gegevens juist?" every time, but "Wilt u uw eigen showgroepen
// verwijderen?" before it only when the show groups are to be read and the show has groups of
// its own: the J the clerk types with
// his PgDn, meant for the one, answers it where it comes first, and goes where the show groups'
// question comes in its place, which still stands, unanswered.
TEST_F(CodeScreensTest, TheJTypedWithThePgDnAnswersOnlyTheQuestionEveryPgDnBrings) {
    struct Case {
        const char* showGroups;
        const char* standing;  // the question the screen shows when the keys run out
    } cases[] = {{"N", "Heeft u al een back-up gemaakt?"}, {"J", "Wilt u uw eigen showgroepen verwijderen?"}};
    showTable(kSubshowArea, {{{{"SUBSHOWCD", "55"}, {"NAAM", "Eigen"}}}});  // a group of its own
    codeFile(kSubshowArea, {{{{"SUBSHOWCD", "10"}, {"NAAM", "Nieuw"}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("show groups ") + c.showGroups);
        ws->con.forget();
        password();
        ws->con.type(c.showGroups);
        ws->con.typeBlind(0, {"\x1b[6~", "J"});  // PgDn and J typed together
        screenWhenKeysRunOut([&] { OHupdateSub(app()); });
        EXPECT_THAT(ws->con.shown().back(), HasSubstr(c.standing));
        EXPECT_EQ(ws->con.beeps(), 0);
    }
}

// A warning the fields bring takes only a key after the stillness the clerk's pace asks, so
// the key that closes it is his answer to what he read, and the question after it follows that
// key every time: his J typed with it answers "Zijn ... gegevens juist" (it went, and he had to
// read the question too), and the question after that stands.
TEST_F(CodeScreensTest, TheQuestionAfterAWarningTakesTheJTypedWithTheKeyThatClosedIt) {
    struct Case {
        const char* what;
        std::function<void()> form;  // typed up to the PgDn that brings the warning
        std::function<void()> routine;
        const char* next;  // the question after "Zijn ... gegevens juist"
    };
    const Case cases[] = {
        {"the classes' warning of the selection form",
         [this] {
             ws->con.typeBlind(300, {"geheim", "\r"});  // the password
             ws->con.typeBlind(300, {"\r", "N", "\r", "N", "\r", "N", "\r", "J", "\r", "\x1b[6~"});  // classes J
         },
         [this] { OHupdateSub(app()); }, "Heeft u al een back-up gemaakt?"},
        {"the almanac's warning of the animal groups removed",
         [this] { ws->con.typeBlind(300, {"J", "\x1b[6~"}); }, [this] { OHUpdateAlmanak(app()); },
         "Huidige prijzen 400 - 9.900 verwijderen?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ws->con.forget();
        c.form();
        ws->con.typeBlind(1600, {"\r"});  // the warning, read: longer than any stillness it asks
        ws->con.typeBlind(0, {"J"});
        screenWhenKeysRunOut(c.routine);
        EXPECT_THAT(ws->con.shown().back(), HasSubstr(c.next));
    }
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
    ws->con.type("JJJ");              // correct, sure (the groups of the points card), backed up
    ws->con.keys({Key::Enter});       // "Niet aanwezig in de map DATA: kleur.dat"
    const std::string screen = screenWhenKeysRunOut([&] { OHupdateSub(app()); });

    // The code file is named by its name, twice, and never by the machine's path: that goes to
    // the log.
    EXPECT_THAT(screen, HasSubstr("kleuren zijn niet ingelezen: het bestand kleur.dat staat niet in de map"));
    EXPECT_TRUE(ws->con.showed("Niet aanwezig in de map DATA:"));
    EXPECT_FALSE(ws->con.showed(app().folders.cMapImportData.substr(0, 20)));
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app(), 7)), HasSubstr(app().folders.cMapImportData));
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

// The message that ends the judges import tells what the import did, also when it tells of codes
// left out because the show has them itself (which only some imports bring): the Enter he types
// with his password's goes with a beep, his Enter 0.45 s later closes it.
TEST_F(CodeScreensTest, TheEndOfTheJudgesImportIsReadBeforeAKeyClosesItAlsoWhenCodesWereLeftOut) {
    struct Case {
        const char* code;  // of the judge in the code file
        bool leftOut;
    };
    for (const Case& c : {Case{"1600", false}, Case{" 500", true}}) {
        SCOPED_TRACE(c.code);
        showTable(kKeurmArea, {{{{"KEURMCD", " 500"}, {"NAAM", "Eigen"}}}});
        codeFile(kKeurmArea, {{{{"KEURMCD", c.code}, {"NAAM", "Nieuw"}}}});
        ws->con.forget();
        enter({"J"});
        ws->con.type("JJJJ");
        password();
        ws->con.typeBlind(0, {"\r"});
        ws->con.typeBlind(450, {"\r"});
        const int beepsBefore = ws->con.beeps();
        // The import ended: "Klaar!" did not stand when the keys ran out.
        const std::string waiting = testsupport::screenWhereItWaits([&] { OHUpdateKeurmeester(app()); });
        EXPECT_TRUE(ws->con.showed("Klaar!"));
        EXPECT_TRUE(waiting.empty()) << waiting;
        EXPECT_EQ(ws->con.beeps() - beepsBefore, 1);
        EXPECT_EQ(ws->con.showed("niet overgenomen, omdat de show ze zelf heeft: 500"), c.leftOut);
        std::filesystem::remove(codeFilePath(app(), kKeurmArea));
    }
}

// Dates a file as written at noon of the given day.
void writtenOnDay(const std::string& path, int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t t = std::mktime(&noon);
    const ::utimbuf times{t, t};
    ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

// The code screens showed the folder's "data.inf", which describes the charts of accounts, as
// the version of the code files: they name the code files the folder holds and the day the
// newest was written, or say that there is none; the folder's line keeps off the edge.
TEST_F(CodeScreensTest, TheCodeScreensDescribeTheCodeFilesAndNotTheChartsOfAccounts) {
    std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/DATA/data.inf",
                               app().folders.cMapImportData + "data.inf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string charts = "Rekeningschema";  // the first word of the installed data.inf
    ASSERT_THAT(INLEZENFILE(app().folders.cMapImportData + "data.inf", false), HasSubstr(charts));

    EXPECT_THAT(screenWhenKeysRunOut([&] { OHUpdateKeurmeester(app()); }), Not(HasSubstr(charts)));
    EXPECT_EQ(Trim(ws->con.row(4).substr(5)), "keurm.dat staat niet in de map DATA.");
    EXPECT_EQ(ws->con.row(3).back(), ' ') << ws->con.row(3);

    codeFile(kKeurmArea, {{{{"KEURMCD", "1600"}, {"NAAM", "Nieuw"}}}});
    writtenOnDay(codeFilePath(app(), kKeurmArea), 2026, 1, 12);
    ws->con.forget();
    screenWhenKeysRunOut([&] { OHUpdateKeurmeester(app()); });
    EXPECT_EQ(Trim(ws->con.row(4).substr(5)), "Codebestand van 12-01-2026: keurm.dat");

    ws->con.forget();
    screenWhenKeysRunOut([&] { OHUpdateAlmanak(app()); });
    EXPECT_EQ(Trim(ws->con.row(4).substr(5)), "epvast.dat staat niet in de map DATA.");
}

// "Versie nieuwe bestanden:" on the selection form: the code files there, by the day the
// newest was written.
TEST_F(CodeScreensTest, TheSelectionFormGivesTheVersionOfTheCodeFilesThere) {
    std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/DATA/data.inf",
                               app().folders.cMapImportData + "data.inf",
                               std::filesystem::copy_options::overwrite_existing);
    password();
    screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_EQ(Trim(ws->con.row(4).substr(5)), "Er staan geen codebestanden in de map DATA.");

    codeFile(kRasArea, {{{{"RASCD", "010002"}, {"RAS", "Nieuw"}}}});
    codeFile(kKleurArea, {{{{"KLEURCD", "0101"}, {"KLEUR", "Wit"}}}});
    codeFile(kLandArea, {{{{"LANDCD", "NL "}, {"LAND", "Nederland"}}}});
    writtenOnDay(codeFilePath(app(), kRasArea), 2026, 1, 12);
    writtenOnDay(codeFilePath(app(), kKleurArea), 2026, 2, 3);
    writtenOnDay(codeFilePath(app(), kLandArea), 2025, 11, 30);
    ws->con.forget();
    password();
    screenWhenKeysRunOut([&] { OHupdateSub(app()); });
    EXPECT_TRUE(testsupport::matchesPicture(ws->con.shown().back(), "codefiles/pictures/selection_form"));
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
