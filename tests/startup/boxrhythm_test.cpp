// Boxes reached from the main menu with every key of the way at the clerk's own pace: each judges
// his key by the rhythm he typed just before it. A reader who went through the menus at half a
// second to a second a key, looked at the entry panel and typed a code and PgDn quickly is heard
// 0.7 s after "Is dit de juiste inzender?"; a clerk typing on at 0.5 to 1 s a key through the
// menus to the reprint of the sale cards or the change of the year answers no last chance.
#include <string>
#include <vector>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"

namespace zandor::testing::boxrhythm {
namespace {

constexpr const char* kPgDn = "\x1b[6~";

// Show A with its tables, user 9 with his password, the finance open to every user, and
// exhibitor 1.
class BoxRhythm : public ShowASuite {
protected:
    static void SetUpTestSuite() {
        makeShowA([](App& app) {
            testsupport::fillShowTable(app, kInzArea, {{{"INZCD", "    1"}, {"NAAM", "Jansen, P."}, {"JAAR0", "N"}}});
        });
    }

    // A clerk at show A who types `way`, each key so many ms after the one before, then the
    // close request; what his screens showed, and the beeps.
    static ClerkRun clerk(const std::vector<std::pair<int, std::string>>& way) {
        const ClerkRun run = clerkAtShowA(*folder_, [&way](testsupport::RecordingConsole& con) {
            for (const auto& [afterMs, key] : way) con.typeBlind(afterMs, {key});
        });
        EXPECT_EQ(run.pendingKeys, 0u);
        return run;
    }
};

// The keys `keys` each `paceMs` after the one before.
std::vector<std::pair<int, std::string>> at(int paceMs, const std::vector<std::string>& keys) {
    std::vector<std::pair<int, std::string>> way;
    for (const std::string& k : keys) way.emplace_back(paceMs, k);
    return way;
}
std::vector<std::pair<int, std::string>> operator+(std::vector<std::pair<int, std::string>> a,
                                                  const std::vector<std::pair<int, std::string>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Through the menus to the entry panel (2 1 1) at a reader's pace, then a look at the panel of
// 1.2 s, the code, its Enter and PgDn at 60 ms a key: his Enter 0.7 or 1.2 s after "Is dit de
// juiste inzender?" takes its Ja at the first press, also with an Esc 1 s after the panel before
// among his last keys. After the code and its Enter at 60 ms and a look of 1.2 s before PgDn, his
// Enter 0.6 s after the question is taken too (one 0.7 s to 1.5 s after it could be the next key
// of a stream at that rhythm).
TEST_F(BoxRhythm, TheEntryPanelTakesTheEnterOfAReaderWhoseRhythmChanged) {
    for (int pace : {500, 700, 950}) {
        for (int enterMs : {700, 1200}) {
            for (const bool escBefore : {false, true}) {
                SCOPED_TRACE("menus at " + std::to_string(pace) + " ms a key" + (escBefore ? ", an Esc 1 s after the panel" : "") +
                             ", Enter " + std::to_string(enterMs) + " ms after the question");
                auto way = at(pace, {"2", "1", "1"});
                if (escBefore) way = way + std::vector<std::pair<int, std::string>>{{1000, "\x1b"}, {pace, "1"}};
                const ClerkRun run = clerk(way + std::vector<std::pair<int, std::string>>{
                                                {1200, "1"}, {60, "\r"}, {60, kPgDn}, {enterMs, "\r"}});
                EXPECT_TRUE(run.showed("Is dit de juiste inzender?"));
                EXPECT_TRUE(run.showed("(1) P. Jansen")) << run.shown.back();
                EXPECT_EQ(run.beeps, 0);
            }
        }
        SCOPED_TRACE("menus at " + std::to_string(pace) + " ms a key, a look before PgDn, Enter 0.6 s after the question");
        const ClerkRun run = clerk(at(pace, {"2", "1", "1"}) + std::vector<std::pair<int, std::string>>{
                                                              {1200, "1"}, {60, "\r"}, {1200, kPgDn}, {600, "\r"}});
        EXPECT_TRUE(run.showed("(1) P. Jansen")) << run.shown.back();
        EXPECT_EQ(run.beeps, 0);
    }
}

// Six arrows at the main menu 0.15 or 0.3 s apart or none, still 2 s, then the way to the
// reprint of the sale cards (2 7 3 1 3) and J six times at an even 0.2 to 1 s a key: his J
// answers "Alle kaarten op opnieuw afdrukken zetten?", which his key brings every time, and no
// other answers "Zeker weten?": the cards are not set to reprint. The same way to the change of
// the year changes no year, whether PgDn ends its form (8 3 1, PgDn) or comes at its question
// after the Enter that left the year (8 3 1, Enter, PgDn).
TEST_F(BoxRhythm, AStreamTypedOnAnswersNoLastChance) {
    const std::vector<std::string> js(6, "J");
    for (int arrowsMs : {0, 150, 300}) {
        for (int pace : {200, 300, 400, 500, 700, 900, 1000}) {
            SCOPED_TRACE((arrowsMs > 0 ? "arrows at " + std::to_string(arrowsMs) + " ms, " : std::string()) +
                         "the way at " + std::to_string(pace) + " ms a key");
            std::vector<std::pair<int, std::string>> before;
            if (arrowsMs > 0) before = at(arrowsMs, std::vector<std::string>(6, "\x1b[B"));
            const int still = arrowsMs > 0 ? 2000 : pace;
            const ClerkRun cards = clerk(before + std::vector<std::pair<int, std::string>>{{still, "2"}} +
                                    at(pace, {"7", "3", "1", "3"}) + at(pace, js));
            EXPECT_TRUE(cards.showed("Alle kaarten op opnieuw afdrukken zetten?"));
            EXPECT_TRUE(cards.showed("Zeker weten?"));
            EXPECT_FALSE(cards.showed("Klaar!")) << "the cards were set to reprint";
            for (const std::vector<std::string>& form : {std::vector<std::string>{kPgDn}, {"\r", kPgDn}}) {
                SCOPED_TRACE(form.size() == 1 ? "PgDn ends the year's form" : "PgDn at the year's question");
                std::vector<std::string> way = {"3", "1"};
                way.insert(way.end(), form.begin(), form.end());
                const ClerkRun year =
                    clerk(before + std::vector<std::pair<int, std::string>>{{still, "8"}} + at(pace, way) + at(pace, js));
                EXPECT_TRUE(year.showed("Zeker weten?"));
                EXPECT_FALSE(year.showed("Wachtwoord")) << "the change of the year went on";
            }
        }
    }
}

}  // namespace
}  // namespace zandor::testing::boxrhythm
