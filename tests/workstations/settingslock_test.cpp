// The settings lock between workstations (real program processes on one program folder): no
// question waits for a clerk while it is held, and a step it stops says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "clerks.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/users.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

namespace fs = std::filesystem;

// Show A's data as the form of the show data asks them, so that its save is one PgDn away.
void completeShowData(const std::string& folder) {
    testsupport::Station station(folder);
    ASSERT_TRUE(activateShow(station.app, 'A'));
    const SettingsSaved saved = saveShowSettings(station.app, [](ShowSettings& s) {
        s.mm_cShowNaamKort = "Nieuw";
        s.mm_cShowPlaats = "Ede";
        s.mm_cShowSecretaris = "Jansen";
        s.mm_cShowAdres = "Dorpsstraat 1";
        s.mm_cShowPostcode = "1234AB";
        s.mm_cShowPlaatsSecretaris = "Ede";
    });
    ASSERT_TRUE(saved.ok()) << saved.failure;
}

bool userMade(const std::string& folder, int n) {
    testsupport::Station station(folder);
    return userCreated(station.app, n);
}

// From the main menu to "Overschakelen naar gebruiker 1?": the first free number chosen and
// its question answered with J.
bool askToSwitchToUserOne(Clerk& clerk) {
    return clerk.menu({{"8", "Gebruikersinstellingen"}, {"2", "Aanmaken van een nieuwe"}, {"2", "password"}}) &&
           clerk.expect("Gebruiker  1") && (clerk.terminal().keys("Enter"), clerk.expect("Gebruiker 1 aanmaken?")) &&
           clerk.answerAsked("J") && clerk.expect("Overschakelen naar gebruiker 1?");
}

// A clerk who made user 1 ("Overschakelen naar gebruiker 1?" standing on another workstation
// held the settings lock) was not told and had no user; another saving his show data was told
// that settings were being saved elsewhere, while nothing was. The question is now asked before
// the lock is taken: both are stored, and the first clerk, answering his question after that,
// is told that user 1 was made meanwhile.
TEST(SettingsLock, WhileAClerkIsAskedWhetherToSwitchToHisNewUserAnotherSavesTheShowDataAndMakesThatUser) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("askedunlocked");
    prepareFolder(folder);
    completeShowData(folder);
    Clerk asked(folder, "gevraagd");
    Clerk other(folder, "ander");
    ASSERT_TRUE(asked.start() && askToSwitchToUserOne(asked)) << asked.trouble();

    ProgramTerminal& t = other.terminal();
    ASSERT_TRUE(other.start() && other.menu({{"8", "Showinstellingen"},
                                             {"1", "Overige showinstellingen"},
                                             {"7", "Gegevens van de show"},
                                             {"1", "password"}}) &&
                other.expect("PgDn=Klaar"))
        << other.trouble();
    t.type("Gewijzigde show");
    t.keys("PageDown");
    ASSERT_TRUE(other.expect("Zijn de gewijzigde gegevens juist?") && other.answerAsked("J")) << other.trouble();
    std::string screen;
    ASSERT_TRUE(t.waitUntil([&](const std::string& s) {
        screen = s;
        return s.find("niet bewaard") != std::string::npos || s.find("Gegevens van de show, secretaris") != std::string::npos;
    })) << t.screen();
    EXPECT_EQ(screen.find("niet bewaard"), std::string::npos) << screen;
    for (int i = 0; i < 3; ++i) t.keys("Escape");
    ASSERT_TRUE(other.expect("Hoofdmenu") && askToSwitchToUserOne(other) && other.answerAsked("N") &&
                other.expect("Aanmaken van een nieuwe"))
        << other.trouble();
    EXPECT_TRUE(userMade(folder, 1));

    ASSERT_TRUE(asked.answerAsked("N") && asked.expect("Gebruiker 1 is intussen op een andere werkplek aangemaakt"))
        << asked.trouble();
    ASSERT_TRUE(asked.dismiss(asked.terminal().screen()) && asked.expect("Aanmaken van een nieuwe")) << asked.trouble();
    for (Clerk* clerk : {&asked, &other}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
    EXPECT_EQ(loadShowSettings(folder + "showA/").mm_cShowNaam, "Gewijzigde show");
}

// A step of the users or the demo show, from the main menu to where it takes the settings lock.
struct LockedStep {
    const char* name;
    std::function<bool(Clerk&)> way;
    const char* told;  // what did not happen
    std::function<bool(const std::string& folder)> unchanged;
};

// Each step that found the settings lock taken returned without a word: the clerk thought the
// user made or removed, the demo show made or removed. Now it says what did not happen and why,
// and changes nothing.
TEST(SettingsLock, EveryStepTheSettingsLockStopsSaysSoAndChangesNothing) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("lockedsteps");
    prepareFolder(folder);
    const std::string demo = folder + "showZ/";
    {
        // User 3 has settings; the demo show holds a file.
        testsupport::Station station(folder);
        SettingsLock lock(station.app);
        station.app.session.nUserNummer = 3;
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(station.app).ok());
        fs::create_directories(demo);
        testsupport::writeFile(demo + "ras.dat", "oud");
    }
    // The J typed into the demo show's question field, and Enter.
    const auto typeJ = [](Clerk& c, const std::string& next) {
        c.terminal().type("J");
        c.terminal().keys("Enter");
        return c.expect(next);
    };
    const LockedStep steps[] = {
        {"the user made",
         [](Clerk& c) { return askToSwitchToUserOne(c) && c.answerAsked("N"); },
         "Gebruiker 1 is niet aangemaakt.",
         [](const std::string& f) { return !userMade(f, 1); }},
        {"the user removed",
         [](Clerk& c) {
             return c.menu({{"8", "Gebruikersinstellingen"}, {"2", "Verwijderen van een"}, {"4", "Gebruiker 3"},
                            {"Enter", "password"}}) &&
                    c.expect("Gebruiker Gebruiker 3 verwijderen?") && c.answerLastChance("J");
         },
         "Gebruiker 3 is niet verwijderd.",
         [](const std::string& f) { return userMade(f, 3); }},
        {"the demo show made",
         [typeJ](Clerk& c) {
             return c.menu({{"8", "Demobestand"}, {"7", "Aanmaken demobestand"}, {"1", "aanmaken?"}}) &&
                    typeJ(c, "U wilt demonstratiebestanden aanmaken?") && c.answerAsked("J") &&
                    c.expect("Er zijn oude demonstratiebestanden aanwezig. Verwijderen?") && c.answerLastChance("J");
         },
         "De demonstratiebestanden zijn niet aangemaakt.",
         [demo](const std::string&) { return testsupport::readFile(demo + "ras.dat") == "oud"; }},
        {"the demo show removed",
         [typeJ](Clerk& c) {
             return c.menu({{"8", "Demobestand"}, {"7", "Verwijderen demobestand"}, {"2", "password"}}) &&
                    c.expect("verwijderen?") && typeJ(c, "U wilt de demonstratiebestanden verwijderen?") &&
                    c.answerAsked("J") && c.expect("Zeker weten?") && c.answerLastChance("J");
         },
         "De demonstratiebestanden zijn niet verwijderd.",
         [demo](const std::string&) { return fs::exists(demo + "ras.dat"); }},
    };

    Clerk clerk(folder, "geweigerd");
    ASSERT_TRUE(clerk.start()) << clerk.trouble();
    // Another workstation (this test's own process) is saving settings all the while.
    testsupport::Station holder(folder);
    SettingsLock held(holder.app);
    ASSERT_TRUE(held);
    for (const LockedStep& step : steps) {
        SCOPED_TRACE(step.name);
        const bool reached = step.way(clerk);
        EXPECT_TRUE(reached) << clerk.trouble();
        std::string screen;
        if (reached) {
            const bool told = clerk.terminal().waitUntil([&](const std::string& s) {
                screen = s;
                return s.find(step.told) != std::string::npos;
            }, 5);
            EXPECT_TRUE(told) << screen;
            if (told) {
                EXPECT_NE(screen.find("op een andere werkplek"), std::string::npos) << screen;
                EXPECT_TRUE(clerk.dismiss(screen)) << clerk.trouble();
            }
        }
        EXPECT_TRUE(step.unchanged(folder));
        // Back to the main menu for the next step.
        for (int i = 0; i < 2; ++i) clerk.terminal().keys("Escape");
        ASSERT_TRUE(clerk.expect("Hoofdmenu", 5)) << clerk.trouble();
    }
    clerk.terminal().keys("C-q");
    EXPECT_EQ(clerk.terminal().waitForEnd(30), 0) << clerk.terminal().screen();
}

}  // namespace
}  // namespace zandor::workstationstest
