// The real program in a terminal judges a key at a box by the rhythm the clerk typed just before
// it: a reader who went through the menus at nearly a second a key, looked at the entry panel
// and typed a code and PgDn quickly is heard 0.7 s after "Is dit de juiste inzender?"; at the
// year-end closing an arrow refused as too soon leaves Enter taking nothing until he has chosen
// again, and the status line says so; at the change of the show year a J refused as too soon,
// pressed again the wait the status line names after it, or 0.08 s sooner, is heard, and a PgDn
// pressed at "Is dit jaartal juist?" is told; at the show data a PgDn pressed at their question
// is told and his J after it heard at once; the box that says how far a run broken off came
// stands through a second Esc; the end of the code files read in with files missing takes his
// Enter 0.45 s after it stood.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "clerks.hpp"

namespace zandor::workstationstest {
namespace {

// Keys sent each so many milliseconds after the keys before, whatever the screen shows.
class Pacer {
public:
    explicit Pacer(ProgramTerminal& t) : t_(t) {}
    void after(int ms, const std::string& names) {
        std::this_thread::sleep_until(last_ + std::chrono::milliseconds(ms));
        last_ = Clock::now();
        t_.keys(names);
    }
    void now() { last_ = Clock::now(); }  // the box just came: the next wait counts from here

private:
    ProgramTerminal& t_;
    Clock::time_point last_ = Clock::now();
};

constexpr const char* kRefusedArrow = "Pijltje telde niet, Enter telt niet";

TEST(BoxRhythm, TheEntryPanelHearsAReaderWhoseRhythmChanged) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("panelrhythm");
    prepareFolder(folder);
    Clerk clerk(folder, "panel");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start()) << clerk.trouble();
    Pacer keys(t);
    keys.now();
    // Menus at 0.95 s a key, a look of 1.2 s at the panel, the code, Enter and PgDn at 60 ms.
    for (const char* digit : {"2", "1", "1"}) keys.after(950, digit);
    ASSERT_TRUE(clerk.expect("Code van de inzender", 2)) << clerk.trouble();
    keys.after(1200, "1");
    keys.after(60, "Enter");
    keys.after(60, "PageDown");
    ASSERT_TRUE(clerk.expect("Is dit de juiste inzender?", 2)) << clerk.trouble();
    keys.after(700, "Enter");
    EXPECT_TRUE(clerk.expect("(1)", 3)) << clerk.trouble();
    // An Esc 1 s after, the panel again at 0.95 s, the code and its Enter at 60 ms, a look of
    // 1.2 s before PgDn: his Enter 0.6 s after the question.
    keys.after(1000, "Escape");
    keys.after(950, "1");
    ASSERT_TRUE(clerk.expect("Code van de inzender", 2)) << clerk.trouble();
    ASSERT_EQ(t.screen().find("(1)"), std::string::npos);
    keys.after(1200, "1");
    keys.after(60, "Enter");
    keys.after(1200, "PageDown");
    ASSERT_TRUE(clerk.expect("Is dit de juiste inzender?", 2)) << clerk.trouble();
    keys.after(600, "Enter");
    EXPECT_TRUE(clerk.expect("(1)", 3)) << clerk.trouble();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(), 0);
}

TEST(BoxRhythm, AtTheYearEndAnEnterAfterARefusedArrowTakesNothing) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("closingarrows");
    prepareFolder(folder);
    {  // a backup of today, where user 9 makes his backups
        testsupport::Station station(folder);
        App& app = station.app;
        ASSERT_TRUE(activateShow(app, 'A'));
        app.session.cUserNummer = "9";
        app.session.nUserNummer = 9;
        app.user.m_BackupDrive = folder + "stick/";
        std::filesystem::create_directories(app.user.m_BackupDrive);
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(app));
        ASSERT_TRUE(SCHRIJFFILE(app.user.m_BackupDrive + "Backup_Zandor_A.zip", "zip"));
    }
    Clerk clerk(folder, "closing");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start() && clerk.menu({{"8", "Jaarafsluiting"}, {"3", "Volledige jaarafsluiting"},
                                             {"3", "afsluiten en omzetten"}, {"3", "Heeft u de show al gedupliceerd?"}}))
        << clerk.trouble();
    for (const char* shows : {"Backup gemaakt?", "ESC=Afbreken", "Het nieuwe jaar wordt"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        t.keys("Enter");
        ASSERT_TRUE(clerk.expect(shows, 3)) << clerk.trouble();
    }
    const auto stands = [&](const std::string& question) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string screen = t.screen();
        return screen.find(question) != std::string::npos && screen.find(kRefusedArrow) != std::string::npos;
    };
    Pacer keys(t);
    keys.now();
    // The arrow `arrowMs` after the question, Enter `enterMs` after it and `againMs` after that.
    const auto refusedArrowThenEnters = [&](const char* arrow, int arrowMs, int enterMs, int againMs) {
        keys.after(arrowMs, arrow);
        keys.after(enterMs, "Enter");
        keys.after(againMs, "Enter");
    };
    // Fifteen keys at 150 ms, the last PgDn; Right 0.25 s after the question, Enter 0.5 s later
    // and again 0.5 s after that.
    for (int k = 0; k < 7; ++k) {
        keys.after(150, "Down");
        keys.after(150, "Up");
    }
    keys.after(150, "PageDown");
    refusedArrowThenEnters("Right", 250, 500, 500);
    EXPECT_TRUE(stands("Zijn de ingevoerde gegevens juist?")) << t.screen();
    // The arrow again 1.6 s later counts: Nee, and the form again.
    keys.after(1600, "Right");
    keys.after(150, "Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(t.screen().find("Zijn de ingevoerde gegevens juist?"), std::string::npos) << t.screen();
    // A refused Right, Enter 0.3 s later and again 1.6 s after that; then J.
    keys.after(1000, "PageDown");
    refusedArrowThenEnters("Right", 300, 300, 1600);
    EXPECT_TRUE(stands("Zijn de ingevoerde gegevens juist?")) << t.screen();
    keys.after(1600, "J");
    ASSERT_TRUE(clerk.expect("AVG toestemming", 3)) << clerk.trouble();
    keys.after(1600, "J");
    ASSERT_TRUE(clerk.expect("Afsluiten is niet herstelbaar! Doorgaan?", 3)) << clerk.trouble();
    // Left 0.3 s after it stands, Enter 0.3 s later and again 1.6 s after that: nothing taken.
    keys.now();
    refusedArrowThenEnters("Left", 300, 300, 1600);
    EXPECT_TRUE(stands("Afsluiten is niet herstelbaar! Doorgaan?")) << t.screen();
    EXPECT_EQ(t.screen().find("Zeker weten?"), std::string::npos) << t.screen();
    // Esc, as always: back at the submenu, nothing closed.
    keys.after(1600, "Escape");
    EXPECT_TRUE(clerk.expect("afsluiten en omzetten", 3)) << clerk.trouble();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(), 0);
}

// The wait the status line names ("wacht 1,5 seconde"), in milliseconds; 0 when it names none.
int waitNamed(const std::string& screen) {
    const std::size_t at = screen.find("wacht ");
    if (at == std::string::npos) return 0;
    const std::string seconds = screen.substr(at + 6, screen.find(' ', at + 6) - at - 6);
    return seconds == "0,5" ? 500 : seconds == "1" ? 1000 : seconds == "1,5" ? 1500 : 0;
}

TEST(BoxRhythm, AtTheChangeOfTheShowYearHeWhoWaitsWhatTheStatusLineNamesIsHeard) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    for (const int shortMs : {0, 80}) {
        SCOPED_TRACE("pressed again " + std::to_string(shortMs) + " ms short of the wait named");
        const std::string folder = testsupport::uniqueFolder("showyear");
        prepareFolder(folder);
        Clerk clerk(folder, "year" + std::to_string(shortMs));
        ProgramTerminal& t = clerk.terminal();
        ASSERT_TRUE(clerk.start()) << clerk.trouble();
        ASSERT_TRUE(clerk.expect("Beheer en instellingen", 3)) << clerk.trouble();
        Pacer keys(t);
        keys.now();
        // The menus and the year as proposed at 0.3 s a key.
        for (const char* key : {"8", "3", "1", "Enter"}) keys.after(300, key);
        ASSERT_TRUE(clerk.expect("Is dit jaartal juist?", 3)) << clerk.trouble();
        keys.now();
        keys.after(1200, "PageDown");
        EXPECT_TRUE(clerk.expect("Toegestaan: J, N, Enter, Esc of pijltjes", 2)) << clerk.trouble();
        keys.after(1600, "J");
        ASSERT_TRUE(clerk.expect("Zeker weten?", 3)) << clerk.trouble();
        keys.now();
        keys.after(800, "J");
        ASSERT_TRUE(clerk.expect("Te snel, telt niet", 2)) << clerk.trouble();
        const int named = waitNamed(t.screen());
        ASSERT_GT(named, 0) << t.screen();
        keys.after(named - shortMs, "J");
        EXPECT_TRUE(clerk.expect("Wachtwoord gebruiker", 3)) << clerk.trouble();
        t.keys("C-q");
        EXPECT_EQ(t.waitForEnd(), 0);
    }
}

// The show data (8 1 7 1) left with Enter at 0.3 s a key; PgDn 0.9 s after "Zijn de gewijzigde
// gegevens juist?", as the clerk ends every form: told on the status line; his J 0.6 s after it
// answers the question at once, and the form is done.
TEST(BoxRhythm, AtTheShowDataHisJAfterAPgDnToldAtTheQuestionIsHeard) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("showdata");
    prepareFolder(folder);
    {  // the show data filled in, so that Enter passes every field
        testsupport::Station station(folder);
        ASSERT_TRUE(activateShow(station.app, 'A'));
        ASSERT_TRUE(saveShowSettings(station.app, [](ShowSettings& s) {
            s.mm_cShowNaam = "Kleindierenshow";
            s.mm_cShowNaamKort = "Klein";
            s.mm_cShowPlaats = "Ede";
            s.mm_cShowSecretaris = "Jansen, P.";
            s.mm_cShowAdres = "Dorpsstraat 1";
            s.mm_cShowPostcode = "6711 AA";
            s.mm_cShowPlaatsSecretaris = "Ede";
            s.mm_cShowBank = "NL91ABNA0417164300";
            s.mm_cShowBic = "ABNANL2A";
        }));
    }
    Clerk clerk(folder, "showdata");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start() && clerk.menu({{"8", "Showinstellingen"}, {"1", "Overige showinstellingen"},
                                             {"7", "Gegevens van de show, secretaris en incasso"}, {"1", "password"}}) &&
                clerk.expect("Naam van de tentoonstelling"))
        << clerk.trouble();
    Pacer keys(t);
    keys.now();
    keys.after(1200, "Enter");
    for (int field = 1; field < 16; ++field) keys.after(300, "Enter");
    ASSERT_TRUE(clerk.expect("Zijn de gewijzigde gegevens juist?", 3)) << clerk.trouble();
    keys.now();
    keys.after(900, "PageDown");
    EXPECT_TRUE(clerk.expect("Toegestaan: J, N, Enter, Esc of pijltjes", 2)) << clerk.trouble();
    keys.after(600, "J");
    EXPECT_TRUE(t.waitUntil([](const std::string& s) { return s.find("Zijn de gewijzigde gegevens juist?") == std::string::npos; }, 3))
        << t.screen();
    EXPECT_TRUE(clerk.expect("Gegevens van de show, secretaris en incasso", 3)) << clerk.trouble();
    EXPECT_EQ(t.screen().find("telt niet"), std::string::npos) << t.screen();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(), 0);
}

// The code files read in (6 9 1) with the proposals, the way there typed at 0.6 s a key, on a
// folder DATA that holds only the file of the show groups: each code file missing is told, and
// read 1.6 s before his Enter; then "Klaar, maar niet alles is ingelezen", which his Enter 0.45 s
// after it stood closes at once.
TEST(BoxRhythm, TheEndOfTheCodeFilesReadInWithFilesMissingTakesHisEnterOnceItStood) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("codesread");
    prepareFolder(folder);
    {
        testsupport::Station station(folder);
        ASSERT_TRUE(activateShow(station.app, 'A'));
        std::filesystem::create_directories(station.app.folders.cMapImportData);
        ASSERT_TRUE(SHOWCREATEDBF(station.app, kSubshowArea, false, station.app.folders.cMapImportData).ok());
    }
    Clerk clerk(folder, "codesread");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start()) << clerk.trouble();
    Pacer keys(t);
    keys.now();
    for (const char* key : {"6", "9", "1"}) keys.after(600, key);
    ASSERT_TRUE(clerk.expect("Wachtwoord gebruiker 9", 3)) << clerk.trouble();
    for (const char letter : std::string(kPassword)) keys.after(600, std::string(1, letter));
    keys.after(600, "Enter");
    ASSERT_TRUE(clerk.expect("Eerst een back-up maken!", 3)) << clerk.trouble();
    keys.after(600, "PageDown");
    ASSERT_TRUE(clerk.expect("Zijn deze gegevens juist?") && clerk.answerAsked("J") &&
                clerk.expect("Heeft u al een back-up gemaakt?") && clerk.answerAsked("J"))
        << clerk.trouble();
    const std::string end = "Klaar, maar niet alles is ingelezen";
    for (int told = 0;; ++told) {
        std::string screen;
        ASSERT_TRUE(t.waitUntil([&](const std::string& s) { screen = s; return boxShown(s); }, 30)) << t.screen();
        if (boxWords(screen).find(end) != std::string::npos) break;
        ASSERT_LT(told, 8) << screen;
        keys.now();
        keys.after(1600, "Enter");
        ASSERT_TRUE(t.waitUntil([&](const std::string& s) { return boxText(s) != boxText(screen); }, 3)) << t.screen();
    }
    keys.now();
    keys.after(450, "Enter");
    EXPECT_TRUE(t.waitUntil([&](const std::string& s) { return s.find(end) == std::string::npos; }, 1)) << t.screen();
    EXPECT_EQ(t.screen().find("telt niet"), std::string::npos) << t.screen();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(), 0);
}

// `count` numbers for sale of show A, each with its card printed, written in one go.
void printedSaleCards(const std::string& folder, int count) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    ASSERT_TRUE(activateShow(station.app, 'A'));
    ASSERT_TRUE(openShowTable(station.app, kVrkArea, true, 0).ok());
    WorkArea& vrk = station.app.db.area(kVrkArea);
    for (int n = 1; n <= count; ++n) {
        const std::string key = PadL(std::to_string(n % 10000), 4);
        ASSERT_TRUE(vrk.appendBlank().ok());
        ASSERT_TRUE(vrk.putText("SAMEN", key).ok() && vrk.putText("SAMEN1", key).ok() &&
                    vrk.putText("STATUSAFD", "J").ok());
    }
    ASSERT_TRUE(vrk.commit().ok());
    DBCLOSEALL(station.app);
}

// A clerk who stops a run with Esc and presses Esc again 0.1 s later, as many do to get out,
// reads how far it came: the box stands, the status line tells him the second Esc came too
// soon, and his Enter the 0.5 s it names later closes it. (The box stands once the run has
// counted the numbers it did not reach: over a table of 60,000 numbers that takes the
// optimised program some 65 ms after the second Esc, the sanitizer build of the tests a third
// of a second, so that an Enter 0.5 s after that Esc would come within the box's time to be
// read here: the Enter is timed from the box.)
TEST(BoxRhythm, ARunBrokenOffTellsHowFarItCameBeforeASecondEscClosesIt) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    constexpr int kCards = 20000;
    const std::string folder = testsupport::uniqueFolder("brokenoff");
    prepareFolder(folder);
    printedSaleCards(folder, kCards);
    Clerk clerk(folder, "brokenoff");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start() && clerk.menu({{"2", "Inschrijvingen"}, {"7", "Verkoop volgsysteem"},
                                             {"3", "Afdrukken verkoopkaarten (van de inschrijving)"},
                                             {"1", "Alle nummers op opnieuw afdrukken zetten"},
                                             {"3", "Alle kaarten op opnieuw afdrukken zetten"}}) &&
                clerk.answerAsked("J") && clerk.expect("Zeker weten") && clerk.answerLastChance("J"))
        << clerk.trouble();
    // The run under way: its hint alone on its row.
    ASSERT_TRUE(t.waitUntil([](const std::string& s) { return AllTrim(rowsOf(s)[23]) == Session::cTekstAfbreken; }, 30))
        << t.screen();
    Pacer keys(t);
    keys.now();
    keys.after(0, "Escape");
    keys.after(100, "Escape");
    std::string told;
    ASSERT_TRUE(t.waitUntil([&](const std::string& s) {
        told = s;
        return boxShown(s) && s.find("Afgebroken") != std::string::npos &&
               rowsOf(s)[24].find("Te snel, telt niet: lees en wacht 0,5 seconde, dan Enter, Esc of spatie") !=
                   std::string::npos;
    }, 30)) << "the box with the second Esc told as too soon:\n" << told;
    keys.now();  // he reads the box and what the status line says, and waits as it says
    const std::string words = boxWords(told);
    const std::size_t of = words.find(" van de " + std::to_string(kCards) + " nummers staan op opnieuw afdrukken; de rest niet. "
                                      "Kies het opnieuw om het af te maken.");
    ASSERT_NE(of, std::string::npos) << words;
    const int came = std::atoi(words.substr(words.rfind(' ', of - 1) + 1).c_str());
    EXPECT_GT(came, 0) << words;
    EXPECT_LT(came, kCards) << words;
    keys.after(500, "Enter");
    EXPECT_TRUE(t.waitUntil([](const std::string& s) { return s.find("Afgebroken") == std::string::npos; }, 3))
        << t.screen();
    EXPECT_EQ(t.screen().find("Klaar"), std::string::npos) << t.screen();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(30), 0);
}

}  // namespace
}  // namespace zandor::workstationstest
