// The questions a menu choice or a run form brings every time, after the clerk's own key: the
// menu's digit, the form's PgDn and J, the J to the question before, or the Enter that closed a
// warning he read. He knows each comes, and its answer counts as he types it: typed with that
// key or at any delay after it, at once, without a beep. Each is reached through its menu path
// from the main menu, as a clerk goes there, and answered N (or Esc, for a question to go on)
// 0, 450 and 1200 ms after the key that asks; the answer counts when the screen after the
// question comes before the close request the clerk types next. So are the messages that follow his key every time ("Klaar!"
// at the end of the run he started, the notice a menu choice always shows), answered Enter;
// and a message that comes only sometimes (nothing found, a refusal) takes no Enter typed
// blind at those delays: it still stands when the close request comes.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"

namespace zandor::testing {
namespace {

// The keys on the way to a question, each typed by a clerk who reads the screen first: menu
// digits and letters, texts typed into fields, and keys by their codes. The last is the key
// that asks.
struct Way {
    std::vector<int> keys;
    Way& text(const std::string& typed) {
        for (unsigned char c : utf8ToCp850(typed)) keys.push_back(c);
        return *this;
    }
    Way& key(int code) {
        keys.push_back(code);
        return *this;
    }
};

// A menu path ("8 4 2"), the first keys of a way.
Way menu(const std::string& path) {
    Way way;
    for (char c : path)
        if (c != ' ') way.keys.push_back(static_cast<unsigned char>(c));
    return way;
}

struct RunQuestion {
    const char* name;      // of the test
    const char* question;  // as the box shows it
    Way way;
    const char* answer = "N";
};

const RunQuestion kQuestions[] = {
    {"ExhibitorsOnly", "Wilt u een selectie van alleen inzenders?", menu("1 2 1")},
    {"CountTheSelection", "Beginnen met tellen?", menu("1 3 1 6")},
    {"PassCardsToNought", "Wilt U alle doorLoopkaarten op 0 kaarten zetten?", menu("1 3 5 2")},
    {"PickUpMailToNo", "Wilt u alles op Nee zetten?", menu("1 3 5 6")},
    {"SaleCardsToPrintAgain", "Alle kaarten op opnieuw afdrukken zetten?", menu("2 7 3 1 3")},
    {"PrizeListsReady", "Heeft u de Ep-lijsten voor de catalogus al klaar?", menu("3 3 4"), "\x1b"},
    {"PredicatePrizesGiven", "Heeft u de predikaatprijzen al toegekend?", menu("3 3 5 2"), "\x1b"},
    {"CalculateFees", "Inschrijfgelden berekenen?", menu("4 1 1 1")},
    {"PrintFeeTotals", "Starten met afdrukken totalen?", menu("4 1 1 4 2")},
    {"RemoveOldContributions", "Beginnen met verwijderen oude gegevens?", menu("4 1 2 2 1")},
    {"TransferContributions", "Contributies doorboeken?", menu("4 1 2 4")},
    {"UndoDebitSelection", "Wilt u doorgaan?", menu("4 1 3 5 1")},
    {"ExportBankNumbers", "Wilt u doorgaan?", menu("4 1 3 5 3 1")},
    {"RemoveOldDebitData", "Wilt u doorgaan?", menu("4 1 3 5 3 3")},
    {"PostTheBookings", "Heeft u al een backup gemaakt?", menu("4 4"), "\x1b"},
    {"NewChartOfAccounts", "Dit is akkoord?", menu("4 8 4")},
    {"EmptyTheFiles", "Doorgaan?", menu("8 3 2 2"), "\x1b"},
    {"CloseTheYear", "Heeft u de show al gedupliceerd?", menu("8 3 3 3"), "\x1b"},
    {"Reorganise", "Heeft U een backup gemaakt?", menu("8 4 2")},
    {"NothingToRemove", "Wilt U alles op NIET verwijderen zetten?", menu("8 6 1 1")},
    {"RemoveTheSelected", "Wilt U ALLE geselecteerde inzenders verwijderen?", menu("8 6 1 6")},
    {"UndoTheRemoval", "Wilt U de verwijdering ongedaan maken?", menu("8 6 1 7")},
    // "Overige acties" says first to go on only after consultation.
    {"CountsPerAnimalGroup", "Wilt U de conversie uitvoeren?", menu("8 8 1 2").key(Key::Enter).text("1")},
    {"Anonymise", "Wilt U de gegevens van inzenders anonimiseren?", menu("8 8 1 2").key(Key::Enter).text("3")},
    {"AlignClubCodes", "Wilt u het veld rechts uitlijnen?", menu("8 8 1 2").key(Key::Enter).text("4")},
    // After the run form's PgDn and the J to its "Zijn deze gegevens juist".
    {"CageNumbersForTheCounts", "Heeft U de kooinummers toegekend?", menu("2 1 4 1").key(Key::PgDn).key('J')},
    {"CageNumbersForTheCatalogue", "Heeft u de kooinummers al toegekend?", menu("2 2 2").key(Key::PgDn).key('J')},
    {"CageNumbersForTheShortExport", "Zijn de kooinummers al toegekend?", menu("2 6 7 5 3").key(Key::PgDn).key('J')},
    {"CageNumbersForTheWebsite", "Heeft U de kooinummers toegekend?", menu("2 7 2").key(Key::PgDn).key('J')},
    {"StartNumbering", "Beginnen met nummeren (lees waarschuwing)?",
     menu("2 1 3 1").key(Key::Enter).key(Key::PgDn).key(Key::Enter).key('J')},
    {"StartFeeCalculation", "Beginnen met berekenen inschrijfgelden?",
     menu("4 1 1 1").key('J').text("geheim").key(Key::Enter).key(Key::PgDn).key(Key::PgDn).key(Key::PgDn).key(Key::PgDn).key(Key::PgDn)
         .key(Key::PgDn).key(Key::PgDn).key(Key::PgDn).key('J')},
    {"StartRecoding", "Wilt U beginnen met hercoderen?", menu("8 6 2").key(Key::Enter)},
    {"PrizesAllYesOrNo", "Wilt u alles door Ja vervangen?", menu("3 1 3 3").key(Key::PgDn)},
    {"MembersAllYesOrNo", "Wilt U alles door Nee vervangen?", menu("1 3 1 4").key(Key::PgDn)},
    {"VoucherSelection", "Oude selectie vervangen door bovenstaande selectie?", menu("1 3 4 2").key(Key::PgDn)},
    {"PrizeAutoSelection", "Wilt u beginnen met automatisch selecteren?",
     menu("3 1 3 2").text("B").key(Key::Enter).key('J')},
    {"StartRegions", "Omzetten starten?", menu("1 6").text("geheim").key(Key::Enter)},
    {"ChartChosen", "Wilt u een nieuw rekeningschema inlezen?", menu("4 8 4").key('J').text("1")},
    {"NewUser", "Gebruiker 1 aanmaken?", menu("8 2 2").text("geheim").key(Key::Enter).key(Key::Enter)},
    {"Reindex", "herindexeren?", menu("8 4 1").key(Key::Enter)},
    {"DemoFiles", "U wilt demonstratiebestanden aanmaken?", menu("8 7 1").text("J").key(Key::Enter)},
    {"BackupBeforeTheCodeImport", "Heeft u al een back-up gemaakt?", menu("6 9 1").text("geheim").key(Key::Enter).key(Key::PgDn).key('J')},
    // After the key that closed a warning the fields brought, or the J to the question they
    // brought: those take only a key the clerk typed after reading them, which brings this one.
    {"CodesAfterTheWarningOfTheClasses", "Zijn deze gegevens juist?",
     menu("6 9 1").text("geheim").key(Key::Enter).key(Key::Enter).key(Key::Enter).key(Key::Enter).key(Key::Enter)
         .text("J").key(Key::PgDn).key(Key::Enter)},
    {"CodesAfterRemovingOwnShowGroups", "Zijn deze gegevens juist?",
     menu("6 9 1").text("geheim").key(Key::Enter).text("J").key(Key::PgDn).key('J')},
    {"AlmanacAfterTheWarningOfTheGroups", "Zijn de ingevoerde gegevens juist?",
     menu("6 9 4").text("J").key(Key::PgDn).key(Key::Enter)},
    {"CatalogueOrder", "Is deze volgorde juist?", menu("8 1 2 1").text("geheim").key(Key::Enter).key(Key::PgDn)},
    {"MarksOnTheLists", "Juiste diergroepen op Ja of Nee gezet?", menu("8 1 2 2").text("geheim").key(Key::Enter).key(Key::Enter).key(Key::PgDn)},
    {"PointGroups", "Juiste groepen op Ja of Nee gezet?", menu("8 1 3 1").key(Key::Enter).key(Key::PgDn).text("geheim").key(Key::Enter)},
    {"PrizeSettings", "Is dit juist ingevoerd?", menu("8 1 4 2").text("geheim").key(Key::Enter).key(Key::PgDn)},
    {"SalesCommission", "Is deze keuze juist?", menu("8 1 7 2").text("geheim").key(Key::Enter).text("K").key(Key::PgDn)},
    {"ShowGroupTotals", "Overzicht starten", menu("2 1 4 6"), "\x1b"},
    {"ClubFirst", "Is dit de juiste vereniging?", menu("1 2 4").text("1").key(Key::Enter)},
    {"JudgeOfTheCages", "Is dit de juiste keurmeester?", menu("2 3 1").key(Key::Enter).text("1").key(Key::Enter)},
    {"ShiftTheCodes", "Wilt u 50 stuks opschuiven?", menu("6 2 5 2").text("03").key(Key::Enter).text("12").key(Key::PgDn).key('J')},
    {"ExtraBackupBeforeTheRestore", "Heeft U een extra backup gemaakt?",
     menu("9 2").text("/media/stick").key(Key::PgDn).key('J')},
    {"RestoreABackup", "Wilt U een backup terugzetten?", menu("9 2").text("/media/stick").key(Key::PgDn).key('J').key('J')},
    // After the Enter that closed a warning the fields or the show brought: the warning takes
    // only the key of a clerk who read it, and that key brings the question every time.
    {"CommissionOfTheSeller", "Is deze keuze juist?",
     menu("8 1 7 2").text("geheim").key(Key::Enter).text("V").key(Key::PgDn).key(Key::Enter)},
    {"SalesNumberingBeforeTheCages", "Wilt U de nummering voor verkoop optimaliseren?",
     menu("8 8 1 2").key(Key::Enter).text("2").key(Key::Enter)},
    {"BackupOfTheCurrentShowOnly", "Zijn deze instellingen juist?",
     menu("9 1").text("/tmp").key(Key::Enter).text("H").key(Key::PgDn).key(Key::Enter)},
};

// The keys of a clerk on his way to a question, typed without looking at his pace, a key
// every 300 ms, and a key to a box that came on the way typed after reading it, 1.2 s after it
// came. Each text is typed as the terminal sends it: a text that begins with Esc is one key
// ("\x1b[6~" is PgDn), any other one key per character.
struct PacedWay {
    static constexpr int kPaceMs = 300;
    static constexpr int kReadMs = 1200;
    std::vector<std::pair<int, std::string>> keys;  // the time after the key before, and the key
    PacedWay& typed(std::initializer_list<const char*> texts) {
        for (const char* t : texts) keys.emplace_back(kPaceMs, t);
        return *this;
    }
    PacedWay& read(const char* text) {
        keys.emplace_back(kReadMs, text);
        return *this;
    }
};
PacedWay paced(std::initializer_list<const char*> texts) { return PacedWay().typed(texts); }

constexpr const char* kPgDn = "\x1b[6~";

// The questions a key typed with the clerk's key must not answer: each comes only in some cases
// (what the fields, the data or the show hold decide), or before a step that cannot be undone.
// Typed at once or 0.45 s after the key that asked, his N goes and the question still stands
// when the close request comes; the N he types after reading it counts: 1.2 s after it, or,
// where he read a box on the way and his pace is not known, once the keyboard was still for
// the full 1.5 s.
struct GuardedQuestion {
    const char* name;  // of the test
    const char* question;
    PacedWay way;
    bool afterABox = false;  // a box came on the way
    int readMs() const { return afterABox ? 1600 : 1200; }
};

const GuardedQuestion kGuardedQuestions[] = {
    // The show's own groups, which the code file does not hold, go for good.
    {"RemoveOwnShowGroups", "Wilt u uw eigen showgroepen verwijderen?",
     paced({"6", "9", "1", "geheim", "\r", "J", kPgDn})},
    // The names and addresses go for good.
    {"AnonymiseAfterABackup", "Heeft u een back-up gemaakt?", paced({"8", "8", "1", "2", "\r", "3", "J"})},
    // The user's settings go for good.
    {"RemoveAUser", "Gebruiker 8 verwijderen?", paced({"8", "2", "4", "\r", "geheim", "\r"})},
    // Every exhibitor gets his federation number as his code.
    {"RecodeInOrder", "Is deze volgorde juist?", paced({"8", "6", "3", kPgDn})},
    // Every breeder number is converted.
    {"BackupBeforeTheRegions", "Is er een backup gemaakt?", paced({"1", "6", "geheim", "\r", "J"})},
    // The code file is emptied and filled from the workbook.
    {"ReplaceTheBreedsFromAWorkbook", "Is dit juist ingevoerd?", paced({"8", "8", "1", "1", "\r", "1", kPgDn})},
    // Country code NL goes from every exhibitor, judge, club and member of staff.
    {"RemoveCountryCodeNL", "Zijn deze gegevens juist?", paced({"8", "8", "2", "J", kPgDn})},
    // The show's settings go back to their defaults.
    {"SettingsToTheirDefaults", "Is dit juist ingevoerd?", paced({"8", "8", "4", "J", kPgDn})},
};

// The code files read in (6 9 1) with the proposals, where the folder DATA holds no file of the
// breeds, the varieties nor the colours: each told and closed, up to the message that ends the run.
Way codesReadInWithFilesMissing() {
    return menu("6 9 1").text("geheim").key(Key::Enter).key(Key::PgDn).key('J').key('J').key(Key::Enter).key(Key::Enter)
        .key(Key::Enter);
}

// A message as its box shows it: its text above the box's "Druk op een toets".
struct RunMessage {
    const char* name;     // of the test
    Comes comes;
    const char* message;  // a part of its text
    Way way;
    bool endsARun = false;  // it tells what a run did: read before a key closes it
};

// The messages the key of their way brings every time, then a few that come only sometimes.
const RunMessage kMessages[] = {
    {"ImportFromWorkbooks", Comes::everyTime, "Deze programmaonderdelen alleen uitvoeren na overleg", menu("8 8 1 1")},
    {"OtherActions", Comes::everyTime, "Deze programma-onderdelen alleen uitvoeren na overleg", menu("8 8 1 2")},
    {"ClubCodesAligned", Comes::everyTime, "Klaar.",
     menu("8 8 1 2").key(Key::Enter).text("4").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"Reindexed", Comes::everyTime, "is opnieuw ge", menu("8 4 1").key(Key::Enter).key('J'), true},
    {"NothingToRemoveDone", Comes::everyTime, "Klaar!",
     menu("8 6 1 1").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"SelectedRemoved", Comes::everyTime, "Klaar!", menu("8 6 1 6").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"RemovalUndone", Comes::everyTime, "Klaar!", menu("8 6 1 7").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"SelectionCounted", Comes::everyTime, "Klaar!", menu("1 3 1 6").key('J'), true},
    {"PassCardsToNought", Comes::everyTime, "Klaar", menu("1 3 5 2").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"OldContributionsRemoved", Comes::everyTime, "Klaar.",
     menu("4 1 2 2 1").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"DebitSelectionUndone", Comes::everyTime, "Klaar!",
     menu("4 1 3 5 1").key('J').key('J').text("geheim").key(Key::Enter), true},
    {"SaleCardsToPrintAgain", Comes::everyTime, "Klaar!", menu("2 7 3 1 3").key('J').key('J'), true},
    {"NumberingWarning", Comes::everyTime, "Wees attent", menu("2 1 3 1")},
    {"SearchNoticeOfTheJudges", Comes::everyTime, "De algemene zoekfunctie kan geen A-nummers", menu("2 3 1")},
    {"MailingTheJudges", Comes::everyTime, "1.9 Mailen vanuit Zandor", menu("2 3 5")},
    {"MailingTheResults", Comes::everyTime, "1.9 Mailen vanuit Zandor", menu("2 5 4")},
    {"NamesOfTheAnimalGroups", Comes::everyTime, "Met deze menukeuze kunt u aan de diergroepen een eigen",
     menu("8 1 1 1")},
    {"MarksInTheCatalogue", Comes::everyTime, "Info gelezen?", menu("8 1 2 2").text("geheim").key(Key::Enter)},
    {"PointsInTheCatalogue", Comes::everyTime, "Met deze menukeuze kunt u per diergroep", menu("8 1 3 1")},
    {"CodesRead", Comes::everyTime, "Klaar",
     menu("6 9 1").text("geheim").key(Key::Enter).key(Key::Enter).text("N").key(Key::Enter).text("N").key(Key::Enter)
         .text("N").key(Key::PgDn).key('J').key('J'),
     true},
    {"NoEntriesToRecode", Comes::sometimes, "Er zijn geen inschrijvingen aanwezig!", menu("2 1 6 1")},
    {"CodesNotAllRead", Comes::sometimes, "Klaar, maar niet alles is ingelezen", codesReadInWithFilesMissing(), true},
    {"NoScoresWithoutEntries", Comes::sometimes, "Er zijn nog geen inschrijvingen ingevoerd", menu("2 5 1 1")},
};

// A program folder with show A and its tables, user 9 with his password and the finance open
// to every user, so that no gate stands between a menu choice and its question.
class ShowAFolder : public ShowASuite {
protected:
    static void SetUpTestSuite() {
        makeShowA([](App& app) {
            ASSERT_TRUE(saveShowSettings(app, withACreditor));  // the creditor the debit menus ask for
            std::filesystem::create_directories(app.folders.cMapTemp);
            // User 8, whom the administrator may remove; a workbook of breeds to read.
            app.session.cUserNummer = "8";
            app.session.nUserNummer = 8;
            ASSERT_TRUE(INSTELLINGENUSERBEWAREN(app));
            app.session.cUserNummer = "9";
            app.session.nUserNummer = 9;
            std::filesystem::create_directories(app.folders.cMapImportExcel);
            ASSERT_TRUE(SCHRIJFFILE(app.folders.cMapImportExcel + "Rassen.xlsx", "PK"));
            testsupport::fillShowTable(app, kSpcArea, {{{"SPECCD", "   1"}, {"NAAM", "Kleindiervereniging Ede"}}});
            testsupport::fillShowTable(app, kRasArea, {{{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}}});
            testsupport::fillShowTable(app, kKeurmArea, {{{"KEURMCD", "   1"}, {"NAAM", "Keurder, K."}}});
            // A show group of its own: the code file of the show groups holds none.
            testsupport::fillShowTable(app, kSubshowArea, {{{"SUBSHOWCD", "55"}, {"NAAM", "Eigen groep"}}});
            std::filesystem::create_directories(app.folders.cMapImportData);
            ASSERT_TRUE(SHOWCREATEDBF(app, kSubshowArea, false, app.folders.cMapImportData).ok());
        });
    }
};

// The questions, each at each delay.
class RunQuestions : public ShowAFolder, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The same program folder, for the questions that wait for a clerk who read them, each answered
// each way.
class GuardedQuestions : public ShowAFolder,
                         public ::testing::WithParamInterface<std::tuple<int, testsupport::Answered>> {};

// The same program folder, for the messages.
class RunMessages : public RunQuestions {};

// A clerk at show A, who types his way (`onTheWay`), then `answer` blind `delay` ms after its last
// key, and the close request.
ClerkRun clerkAnswering(const std::string& folder, const std::function<void(testsupport::RecordingConsole&)>& onTheWay,
                        int delay, const char* answer) {
    return clerkAtShowA(folder, [&](testsupport::RecordingConsole& con) {
        onTheWay(con);
        con.typeBlind(delay, {answer});
    });
}
// The way typed by a clerk who reads the screen.
ClerkRun takeTheWay(const std::string& folder, const Way& way, int delay, const char* answer) {
    return clerkAnswering(folder, [&way](testsupport::RecordingConsole& con) {
        for (int key : way.keys) con.keys({key});
    }, delay, answer);
}
// The way typed at the clerk's pace.
ClerkRun takeThePacedWay(const std::string& folder, const PacedWay& way, int delay, const char* answer) {
    return clerkAnswering(folder, [&way](testsupport::RecordingConsole& con) {
        for (const auto& [pace, key] : way.keys) con.typeBlind(pace, {key});
    }, delay, answer);
}

// The last screen that showed every one of `parts`; shown.size() when none did.
std::size_t lastShowing(const std::vector<std::string>& shown, std::initializer_list<std::string_view> parts) {
    std::size_t last = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (std::all_of(parts.begin(), parts.end(), [&](std::string_view p) { return shown[i].find(p) != std::string::npos; }))
            last = i;
    return last;
}

TEST_P(RunQuestions, TakeTheAnswerTypedWithTheirKeyOrAtAnyDelay) {
    const auto [which, delay] = GetParam();
    const RunQuestion& q = kQuestions[which];
    SCOPED_TRACE(std::string(q.question) + ", " + q.answer + " " + std::to_string(delay) + " ms after the key that asks");
    const ClerkRun run = takeTheWay(*folder_, q.way, delay, q.answer);
    EXPECT_EQ(run.pendingKeys, 0u);
    EXPECT_EQ(run.beeps, 0) << "a key refused";
    // The question came, and the screen after it came before the close request was read.
    const std::size_t last = lastShowing(run.shown, {q.question});
    ASSERT_LT(last, run.shown.size()) << "the question did not come; the screen:\n"
                                      << (run.shown.empty() ? "" : run.shown.back());
    EXPECT_LT(last + 1, run.shown.size()) << "the question still stood:\n" << run.shown[last];
}

TEST_P(RunMessages, GoOnWithTheEnterTypedWithTheirKeyOnlyWhenTheKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const RunMessage& m = kMessages[which];
    SCOPED_TRACE(std::string(m.message) + ", Enter " + std::to_string(delay) + " ms after the key that brought it");
    const ClerkRun run = takeTheWay(*folder_, m.way, delay, "\r");
    EXPECT_EQ(run.pendingKeys, 0u);
    const bool everyTime = m.comes == Comes::everyTime;
    // A message that came only sometimes drops the Enter typed with its key as typed ahead, and
    // refuses one typed after it with a beep. One that tells what a run did, however it came,
    // refuses the Enter before its time to be read, with a beep, and stands.
    const bool goes = m.endsARun ? testsupport::answerCountsAtARunsEnd(delay) : everyTime;
    EXPECT_EQ(run.beeps, goes || (!everyTime && !m.endsARun && delay == 0) ? 0 : 1);
    // The message came; the screen after it came before the close request was read, or the
    // message still stood when it came.
    const std::size_t last = lastShowing(run.shown, {m.message, Session::cTekstDrukToets});
    ASSERT_LT(last, run.shown.size()) << "the message did not come; the screen:\n"
                                      << (run.shown.empty() ? "" : run.shown.back());
    if (goes) EXPECT_LT(last + 1, run.shown.size()) << "the message still stood:\n" << run.shown[last];
    else EXPECT_EQ(last + 1, run.shown.size()) << "the message went; the screen after it:\n" << run.shown.back();
}

TEST_P(GuardedQuestions, TakeOnlyTheAnswerOfAClerkWhoReadThem) {
    const auto [which, answered] = GetParam();
    const GuardedQuestion& q = kGuardedQuestions[which];
    const int delay = testsupport::answerDelay(answered, q.readMs());
    SCOPED_TRACE(std::string(q.question) + ", N " + std::to_string(delay) + " ms after the key that asks");
    const ClerkRun run = takeThePacedWay(*folder_, q.way, delay, "N");
    EXPECT_EQ(run.pendingKeys, 0u);
    // Typed with the key that asks, the N went as typed ahead; 0.45 s after it, with a beep.
    EXPECT_EQ(run.beeps, answered == testsupport::Answered::halfASecondLater ? 1 : 0);
    const std::size_t last = lastShowing(run.shown, {q.question});
    ASSERT_LT(last, run.shown.size()) << "the question did not come; the screen:\n"
                                      << (run.shown.empty() ? "" : run.shown.back());
    if (answered == testsupport::Answered::read)
        EXPECT_LT(last + 1, run.shown.size()) << "the question still stood:\n" << run.shown[last];
    else
        EXPECT_EQ(last + 1, run.shown.size()) << "the N answered it; the screen after it:\n" << run.shown.back();
}

// The code files read in where files are missing: each table whose file the run misses is told
// as the run meets it ("De variëteiten zijn niet ingelezen", while the run goes on with the next),
// and "Klaar, maar niet alles is ingelezen" ends it. Every one of those boxes tells what the run
// did: his Enter 0.45, 0.6 or 1 s after each stood closes it at once, however he typed his way
// there, read or blind at any pace; an Esc pressed as the end came goes with a beep, told as too
// soon, and the box stands.
class CodeFilesReadIn : public ShowAFolder {};

// The boxes of the code files read in, in their order, where the DATA folder holds none of the
// files of the breeds, the varieties and the colours, which the form proposes.
constexpr const char* kCodeFilesMissing[] = {"De rassen zijn niet ingelezen.", "De variëteiten zijn niet ingelezen.",
                                             "De kleuren zijn niet ingelezen.", "Klaar, maar niet alles is ingelezen"};

TEST_F(CodeFilesReadIn, EveryBoxTakesHisEnterOnceItStoodAndNoKeyAsItCame) {
    // The way from the main menu to the run's first box, up to the J to "Heeft u al een back-up
    // gemaakt": read (0), or blind at a pace.
    for (int pace : {0, 120, 250, 450, 800}) {
        for (int afterMs : {450, 600, 1000}) {
            SCOPED_TRACE("the way " + (pace == 0 ? std::string("read") : std::to_string(pace) + " ms a key") + ", Enter " +
                         std::to_string(afterMs) + " ms after each box stood");
            const ClerkRun run = clerkAtShowA(*folder_, [&](testsupport::RecordingConsole& con) {
                if (pace == 0) {
                    const Way way = menu("6 9 1").text("geheim").key(Key::Enter).key(Key::PgDn).key('J').key('J');
                    for (int key : way.keys) con.keys({key});
                } else {
                    con.typeBlind(pace, {"6", "9", "1", "geheim", "\r", kPgDn, "J", "J"});
                }
                for (std::size_t box = 0; box < std::size(kCodeFilesMissing); ++box) con.typeBlind(afterMs, {"\r"});
            });
            EXPECT_EQ(run.pendingKeys, 0u);
            EXPECT_EQ(run.beeps, 0) << "a key refused";
            for (const char* box : kCodeFilesMissing) {
                const std::size_t last = lastShowing(run.shown, {box, "Druk op een toets"});
                ASSERT_LT(last, run.shown.size()) << box << " did not come; the screen:\n" << run.shown.back();
                EXPECT_LT(last + 1, run.shown.size()) << box << " still stood:\n" << run.shown[last];
            }
        }
    }
    const ClerkRun run = takeTheWay(*folder_, codesReadInWithFilesMissing(), 0, "\x1b");
    EXPECT_EQ(run.pendingKeys, 0u);
    EXPECT_EQ(run.beeps, 1);
    EXPECT_EQ(lastShowing(run.shown, {"Klaar, maar niet alles is ingelezen"}) + 1, run.shown.size()) << run.shown.back();
    EXPECT_NE(run.shown.back().find("Te snel, telt niet"), std::string::npos) << run.shown.back();
}

// "Zeker weten?" before the transfer of the contributions into the fees (4 1 2 4, after its
// "Contributies doorboeken?") is read in a second: a J a second or more after it counts once it
// cannot be the next key of the stream the clerk typed his way there with (after keys 0.6 s
// apart, more than five thirds of that), and a J sooner goes with a beep, the question standing
// until the close request.
class LastChance : public ShowAFolder {};

TEST_F(LastChance, TheTransferOfTheContributionsTakesTheJASecondAfterItsQuestion) {
    struct Case {
        int pace;  // of the way and its first J; 0: read first, each key two seconds after the one before
        int after;  // the J, after the first J
        bool taken;
    } cases[] = {{600, 1001, true}, {600, 1100, true}, {0, 1000, true}, {0, 1300, true}, {600, 1000, false}, {0, 950, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("the way " + (c.pace == 0 ? std::string("read") : std::to_string(c.pace) + " ms a key") + ", J " +
                     std::to_string(c.after) + " ms after the first");
        testsupport::BasicStation<testsupport::RecordingConsole> station(*folder_);
        App& app = station.app;
        activateShow(app, 'A');
        testsupport::RecordingConsole& con = station.con;
        con.keysOnlyForWaits();
        if (c.pace == 0) con.keys({'4', '1', '2', '4', 'J'});
        else con.typeBlind(c.pace, {"4124J"});
        con.typeBlind(c.after, {"J"});
        con.keys({Key::CtrlQ});
        EXPECT_NO_THROW(mainMenu(app));
        EXPECT_EQ(con.pendingKeys(), 0u);
        EXPECT_EQ(con.beeps(), c.taken ? 0 : 1);
        const std::size_t last = lastShowing(con.shown(), {"Zeker weten?"});
        ASSERT_LT(last, con.shown().size()) << "the question did not come";
        EXPECT_EQ(last + 1 < con.shown().size(), c.taken) << "the screen after the question:\n" << con.shown().back();
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, RunQuestions, testsupport::everyRowAtEachDelay(kQuestions),
                         testsupport::namedByRowAndDelay(kQuestions));
INSTANTIATE_TEST_SUITE_P(Delays, GuardedQuestions, testsupport::everyRowAnsweredEachWay(kGuardedQuestions),
                         testsupport::namedByRowAndWay(kGuardedQuestions));
INSTANTIATE_TEST_SUITE_P(Delays, RunMessages, testsupport::everyRowAtEachDelay(kMessages),
                         testsupport::namedByRowAndDelay(kMessages));

}  // namespace
}  // namespace zandor::testing
