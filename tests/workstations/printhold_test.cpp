// "Bestanden blokkeren tijdens printen" on, with real program processes on one program folder:
// a print asks its questions and its file's name first and holds its table from its first
// read to its last line. Beside the file-name window another clerk's save is stored at once;
// while the document is written another workstation finds the entries held in every sample,
// and its points for a cage come after the document. A screen list that makes its pages first
// says so at once and lets go of the entries at Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "clerks.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

// The program folder of prepareFolder, with Bestanden blokkeren on for user 9 and the animal
// group of the entries proposed; the folder of his documents.
std::string foldersWithLockWhilePrinting(const std::string& folder) {
    prepareFolder(folder);
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    EXPECT_TRUE(activateShow(station.app, 'A'));
    EXPECT_TRUE(savePersonalSettings(station.app, [](PersonalSettings& p) {
        p.m_LockBestand = Session::ja;
        p.m_DefaultGroepen = "03";
    }).ok());
    std::filesystem::create_directories(station.app.user.m_map_tekst);
    return station.app.user.m_map_tekst;
}

// A big show, written with its tables opened exclusively, in one go: `exhibitors` exhibitors
// (those of prepareFolder and more) and `count` entries of theirs, Barnevelders, in cages 1
// to `count` (or every `cageStep`th cage from `cageStep` on).
void bigShow(const std::string& folder, int exhibitors, int count, int cageStep = 1) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    ASSERT_TRUE(activateShow(station.app, 'A'));
    ASSERT_TRUE(openShowTable(station.app, kInzArea, true, 0).ok());
    WorkArea& inz = station.app.db.area(kInzArea);
    for (int n = kSeededExhibitors + 1; n <= exhibitors; ++n) {
        ASSERT_TRUE(inz.appendBlank().ok());
        ASSERT_TRUE(inz.putText("INZCD", PadL(std::to_string(n), 5)).ok() &&
                    inz.putText("NAAM", "Groot, " + std::to_string(n)).ok() && inz.putText("PLAATS", "Ede").ok());
    }
    ASSERT_TRUE(inz.commit().ok());
    ASSERT_TRUE(openShowTable(station.app, kCatArea, true, 0).ok());
    WorkArea& cat = station.app.db.area(kCatArea);
    for (int cage = 1; cage <= count; ++cage) {
        ASSERT_TRUE(cat.appendBlank().ok());
        for (const auto& [field, value] : FieldValues{{"INZCD", PadL(std::to_string(1 + cage % exhibitors), 5)},
                                                      {"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"},
                                                      {"KLASCD", "03 5"}, {"KOOI", PadL(std::to_string(cage * cageStep), 5) + " "},
                                                      {"KOOP", "N"}})
            ASSERT_TRUE(cat.putText(field, value).ok());
    }
    ASSERT_TRUE(cat.commit().ok());
    DBCLOSEALL(station.app);
}



bool quit(Clerk& clerk) {
    clerk.terminal().keys("C-q");
    return clerk.terminal().waitForEnd(30) == 0;
}

// The document in place, or the menu back without one (a viewer opened it): the box that
// says where it went is answered.
bool documentTold(Clerk& clerk) {
    std::string screen;
    if (!clerk.terminal().waitUntil([&](const std::string& s) {
            screen = s;
            return s.find("Bestand aangemaakt") != std::string::npos || s.find("Einde") != std::string::npos;
        }, 60))
        return clerk.fail("the document was not told");
    return screen.find("Bestand aangemaakt") == std::string::npos || clerk.dismiss(screen);
}

// While the window that asks the member list's file name stood, the list held the members:
// another clerk saving an exhibitor waited 4.5 s without a word, then read that the exhibitors
// were in use, and nothing was stored. The name is asked before the hold now.
TEST(PrintHold, BesideTheMemberListsFileNameWindowTheExhibitorIsSavedAtOnce) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("printholdnames");
    const std::string tekst = foldersWithLockWhilePrinting(folder);
    Clerk listing(folder, "lijst");
    Clerk saving(folder, "inzender");
    ASSERT_TRUE(listing.start() && listing.menu({{"1", "Invoeren van inzenders"}, {"4", "Ledenlijsten"},
                                                 {"1", "In volgorde van"}}))
        << listing.trouble();
    listing.terminal().keys("PageDown");
    ASSERT_TRUE(listing.expect("juist?") && listing.answerAsked("J") && listing.expect("Het bestand komt in de map"))
        << listing.trouble();

    const TimedSave saved = renameExhibitorOne(saving);
    EXPECT_EQ(saved.result, SaveTry::stored) << saving.trouble();
    EXPECT_LT(saved.afterMs, 3000) << "stored " << saved.afterMs << " ms after PgDn";
    std::printf("the exhibitor beside the file-name window: stored %lld ms after PgDn\n", saved.afterMs);
    EXPECT_NE(listing.terminal().screen().find("Het bestand komt in de map"), std::string::npos)
        << listing.terminal().screen();

    listing.terminal().keys("Enter");  // the name as proposed
    ASSERT_TRUE(documentTold(listing)) << listing.trouble();
    for (Clerk* clerk : {&listing, &saving}) EXPECT_TRUE(quit(*clerk)) << clerk->name() << clerk->terminal().screen();
    EXPECT_NE(testsupport::readFile(tekst + "A_VP Adressenlijst normaal.rtf").find("Nieuw"), std::string::npos);
}

// A print of the entries, from the main menu.
struct EntriesPrint {
    const char* name;
    std::vector<std::pair<std::string, std::string>> menu;  // from the main menu to its form
    std::string document;                                   // its file in the text folder
};

// Sampled from its first entry to the document in place, the print holds the entries whole in
// every sample; another workstation's points for a cage wait for the document and come after
// it. Before, the question about the cage numbers let the hold go and the whole document was
// written unheld (no lock in 42 and 50 samples).
TEST(PrintHold, TheCatalogueTheProofAndTheEntriesListHoldTheEntriesToTheirLastLine) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("printholdentries");
    const std::string tekst = foldersWithLockWhilePrinting(folder);
    constexpr int kEntries = 40000;
    bigShow(folder, 8000, kEntries);
    const std::vector<std::pair<std::string, std::string>> models = {
        {"2", "Inschrijvingen"}, {"6", "Catalogus / inzendingen"}, {"2", "Catalogus model 1"}};
    const EntriesPrint prints[] = {
        {"catalogue model 1", {models[0], models[1], models[2], {"1", "Showgroep (leeg = alles)"}},
         "A_CAT Catalogus model 1.rtf"},
        {"proof catalogue", {models[0], models[1], models[2], {"8", "Showgroep (leeg = alles)"}}, "A_CAT Proefcatalogus.rtf"},
        {"entries list", {models[0], models[1], {"3", "AVG proof"}, {"1", "Showgroep (leeg = alles)"}},
         "A_Cat Overzicht inzenders AVG proof.rtf"},
    };
    for (const EntriesPrint& print : prints) {
        SCOPED_TRACE(print.name);
        Clerk printing(folder, "print");
        ASSERT_TRUE(printing.start() && printing.menu(print.menu)) << printing.trouble();
        ProgramTerminal& t = printing.terminal();
        t.keys("PageDown");
        ASSERT_TRUE(printing.expect("juist?") && printing.answerAsked("J")) << printing.trouble();
        ASSERT_TRUE(printing.expect("kooinummers al toegekend") && printing.answerAsked("J")) << printing.trouble();
        ASSERT_TRUE(printing.expect("Het bestand komt in de map")) << printing.trouble();

        testsupport::Station other(folder);
        ASSERT_TRUE(activateShow(other.app, 'A') && openShowTable(other.app, kCatArea, false, 0).ok());
        WorkArea& cat = other.app.db.area(kCatArea);
        ASSERT_TRUE(cat.goTo(kEntries).ok());
        t.keys("Enter");  // the name as proposed: from here the document is written
        const auto inPlace = [&] { return std::filesystem::exists(tekst + print.document); };
        // Its first entry read: the hint of the run alone on its row.
        ASSERT_TRUE(t.waitUntil([&](const std::string& s) {
            return inPlace() || AllTrim(rowsOf(s)[23]) == Session::cTekstAfbreken;
        }, 60)) << t.screen();
        // Sampled through the writing, to half of it.
        int samples = 0, unheld = 0;
        const auto from = Clock::now();
        while (!inPlace() && samples < 100000 && Clock::now() - from < std::chrono::milliseconds(150)) {
            ++samples;
            if (cat.lockRecord(kEntries).ok()) {
                ++unheld;
                cat.release();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The points for the last cage, saved as a points form saves: the lock waited for.
        const auto asked = Clock::now();
        const bool held = !inPlace();
        ASSERT_TRUE(cat.lockRecord(kEntries, 60).ok());
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
        EXPECT_TRUE(inPlace()) << "the points got the entry " << waited << " ms later, before the document was made";
        ASSERT_TRUE(cat.putText("PUNTEN", "99.5").ok() && cat.commit().ok());
        cat.release();
        DBCLOSEALL(other.app);
        EXPECT_EQ(unheld, 0) << "of " << samples << " samples";
        std::printf("%s: %d samples, %d of them unheld; the points waited %lld ms\n", print.name, samples, unheld,
                    static_cast<long long>(waited));
        EXPECT_TRUE(held) << "the document was made before the points were tried: too few entries to sample";
        ASSERT_TRUE(documentTold(printing)) << printing.trouble();
        EXPECT_TRUE(quit(printing)) << t.screen();
        EXPECT_EQ(testsupport::readFile(tekst + print.document).find("99.5"), std::string::npos);
    }
}

// The judge counts on the screen make every page before the first while they hold the
// entries: the first screen after the clerk's answer says the list is being made, and his Esc
// stops it, the entries let go of before the box says nothing was shown.
TEST(PrintHold, TheJudgeCountsSayTheyAreMadeAndAtEscLetGoOfTheEntries) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("printholdcounts");
    foldersWithLockWhilePrinting(folder);
    constexpr int kEntries = 40000;
    bigShow(folder, 4000, kEntries, 2);  // no cage follows the one before: a line each
    Clerk counting(folder, "aantallen");
    ProgramTerminal& t = counting.terminal();
    ASSERT_TRUE(counting.start() && counting.menu({{"2", "Inschrijvingen"}, {"3", "Aantallen op het scherm"},
                                                   {"3", "(A)lle keurmeesters"}}))
        << counting.trouble();
    t.keys("Enter");  // the animal group proposed
    t.keys("Enter");  // all judges
    ASSERT_TRUE(counting.expect("Zijn deze gegevens juist") && counting.answerAsked("J")) << counting.trouble();
    std::string making;
    ASSERT_TRUE(t.waitUntil([&](const std::string& s) {
        making = s;
        return s.find("Pg:") != std::string::npos || boxShown(s) ||
               rowsOf(s)[24].find("Bezig met maken van de lijst") != std::string::npos;
    }, 30)) << making;
    ASSERT_NE(rowsOf(making)[24].find("Bezig met maken van de lijst"), std::string::npos) << making;
    EXPECT_EQ(AllTrim(rowsOf(making)[23]), Session::cTekstAfbreken) << making;
    EXPECT_EQ(making.find("Pg:"), std::string::npos) << "a page before the word:\n" << making;

    testsupport::Station other(folder);
    ASSERT_TRUE(activateShow(other.app, 'A') && openShowTable(other.app, kCatArea, false, 0).ok());
    WorkArea& cat = other.app.db.area(kCatArea);
    ASSERT_TRUE(cat.goTo(kEntries).ok());
    const bool lockedWhileMade = cat.lockRecord(kEntries).ok();
    if (lockedWhileMade) cat.release();
    const bool stillMade = rowsOf(t.screen())[24].find("Bezig met maken van de lijst") != std::string::npos;
    t.keys("Escape");
    std::string told;
    ASSERT_TRUE(t.waitUntil([&](const std::string& s) {
        told = s;
        return boxShown(s) || s.find("Pg:") != std::string::npos;
    }, 30)) << told;
    ASSERT_TRUE(boxShown(told)) << "the list was made before the Esc was looked for:\n" << told;
    EXPECT_NE(told.find("Afgebroken"), std::string::npos) << told;
    const std::string words = boxWords(told);
    EXPECT_EQ(words.rfind("Er is geen lijst getoond: ", 0), 0u) << words;
    EXPECT_NE(words.find(". Kies het opnieuw om de lijst te zien."), std::string::npos) << words;
    EXPECT_TRUE(cat.lockRecord(kEntries).ok()) << "the entries still held beside the box";
    cat.release();
    std::printf("the judge counts: %s; the entries %s while the list was made\n", words.c_str(),
                !stillMade ? "not tried" : lockedWhileMade ? "not held" : "held");
    if (stillMade) {
        EXPECT_FALSE(lockedWhileMade) << "the entries were not held while the list was made";
    }
    DBCLOSEALL(other.app);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // he reads it
    t.keys("Enter");
    EXPECT_TRUE(counting.expect("Aantallen op het scherm", 5)) << counting.trouble();
    EXPECT_TRUE(quit(counting)) << t.screen();
}

}  // namespace
}  // namespace zandor::workstationstest
