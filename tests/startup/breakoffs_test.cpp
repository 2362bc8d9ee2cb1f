// Runs broken off part way from the main menu, as a clerk stops them: Esc while the run goes
// through the records (it holds its table, so it stops at once). Once the run has let go of its
// table, a box says how far it came and that choosing it again finishes it, never "Klaar". It is
// read before a key closes it: a second Esc 0.1 s after the first, or an Enter typed with it,
// goes with a beep, told on the status line, and his Enter once it had its moment to be read
// closes it. So it is with "Klaar" after an Esc pressed as the run ends. The choice made again
// leaves the table as a run that was never broken off leaves it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;

// Menu digits and answers, each character a key typed by a clerk who read the screen, and keys
// by their codes.
std::vector<int> way(std::initializer_list<std::string_view> typed) {
    std::vector<int> keys;
    for (std::string_view t : typed) {
        if (t == "\r") keys.push_back(Key::Enter);
        else
            for (unsigned char c : utf8ToCp850(t)) keys.push_back(c);
    }
    return keys;
}

// A text as RecordingConsole::reading reads a box: without blanks.
std::string withoutBlanks(std::string_view text) {
    std::string words;
    for (char c : text)
        if (c != ' ') words += c;
    return words;
}

struct BrokenOffRun {
    const char* name;
    std::vector<int> keys;  // from the main menu to the run
    int table;              // the table the run changes
    std::function<void(App&)> fill;
    const char* told;       // what the box says, as it reads
};

void members(App& app) {
    testsupport::fillShowTable(app, kSpcArea, {{{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}}});
    std::vector<testsupport::FieldValues> people;
    for (int n = 1; n <= 6; ++n)
        people.push_back({{"INZCD", PADLEFT(std::to_string(n), 5)}, {"NAAM", "Lid " + std::to_string(n)},
                          {"SPC1", n % 2 == 0 ? "  12" : "   7"}, {"SPC3", "  12"}, {"JEUGD", n == 3 ? "J" : "N"}});
    testsupport::fillShowTable(app, kInzArea, people);
}

void salesRecords(App& app) {
    std::vector<testsupport::FieldValues> sales;
    for (int n = 1; n <= 6; ++n) {
        const std::string key = PADLEFT(std::to_string(n), 4);
        sales.push_back({{"SAMEN", key}, {"SAMEN1", key}, {"STATUSAFD", "J"}});
    }
    testsupport::fillShowTable(app, kVrkArea, sales);
}

const BrokenOffRun kRuns[] = {
    {"SaleCardsToPrintAgain", way({"27313", "J", "J"}), kVrkArea, salesRecords,
     "2 van de 6 nummers staan op opnieuw afdrukken; de rest niet. Kies het opnieuw om het af te maken."},
    {"ClubCodeRemoved", way({"15", "12", "\r", "geheim", "\r", "J", "J"}), kInzArea, members,
     "Bij de eerste 2 van de 6 inzenders/leden is de verenigingscode verwijderd (3 keer); bij de rest niet. Kies "
     "het opnieuw om het af te maken."},
    {"ContributionsCalculated",
     way({"41222", "A", "\r", "10.00", "\r", "5.00", "\r", "2.00", "\r", "1.00", "\r", "J", "geheim", "\r"}), kInzArea,
     members,
     "Van de eerste 2 van de 6 inzenders/leden is de contributie berekend; van de rest niet. Kies het opnieuw om "
     "het af te maken."},
};

// A failing case shows its name.
void PrintTo(const BrokenOffRun& run, std::ostream* out) { *out << run.name; }

class BrokenOffRuns : public ::testing::TestWithParam<BrokenOffRun> {
protected:
    // A program folder with show A, its tables filled as the run needs.
    std::string showA() {
        const std::string folder = scratchFolder();
        testsupport::BasicStation<RecordingConsole> station(folder);
        showAWithoutGates(station.app);
        GetParam().fill(station.app);
        DBCLOSEALL(station.app);
        return folder;
    }
    // The clerk takes the run's way from the main menu; Esc at the run's `escAt`th look for a
    // key (none: 0), his presses at its closing box, each so many ms after the one before (the
    // first after the Esc, or the run's last look), then the close request. What the screens
    // showed, and the changed table as it then holds.
    struct Press {
        int afterMs;
        const char* key;
    };
    struct Chosen {
        std::vector<std::string> shown;
        std::size_t pendingKeys;
        int looks;
        int beeps;
        std::vector<std::string> table;
    };
    Chosen choose(const std::string& folder, int escAt, const std::vector<Press>& presses) {
        testsupport::BasicStation<RecordingConsole> station(folder);
        App& app = station.app;
        activateShow(app, 'A');
        RecordingConsole& con = station.con;
        con.keysOnlyForWaits();
        for (int key : GetParam().keys) con.keys({key});
        con.escAtLook(escAt);
        for (const Press& press : presses) con.typeBlind(press.afterMs, {press.key});
        con.keys({Key::CtrlQ});
        EXPECT_NO_THROW(mainMenu(app));
        Chosen chosen{con.shown(), con.pendingKeys(), con.looks(), con.beeps(), {}};
        DBCLOSEALL(app);
        EXPECT_TRUE(openShowTable(app, GetParam().table, false, 0).ok());
        chosen.table = testsupport::tableImage(app.db.area(GetParam().table));
        DBCLOSEALL(app);
        return chosen;
    }
};

// Whether a screen showed a box holding `text` with the status line saying a key came too soon,
// and the last screen (where the close request was read) holds it no more.
::testing::AssertionResult readBeforeItWent(const std::vector<std::string>& shown, std::string_view text) {
    bool refused = false;
    for (const std::string& screen : shown)
        refused = refused || (RecordingConsole::reading(screen).find(withoutBlanks(text)) != std::string::npos &&
                              screen.find("Te snel, telt niet: lees en wacht 0,5 seconde, dan Enter, Esc of spatie") !=
                                  std::string::npos);
    if (!refused) return ::testing::AssertionFailure() << "no key at it was told as too soon";
    if (RecordingConsole::reading(shown.back()).find(withoutBlanks(text)) != std::string::npos)
        return ::testing::AssertionFailure() << "it still stood:\n" << shown.back();
    return ::testing::AssertionSuccess();
}

TEST_P(BrokenOffRuns, TellHowFarTheyCameAndChosenAgainEndAsAWholeRun) {
    const Chosen whole = choose(showA(), 0, {{450, "\r"}});
    // The run looks once a record, before it: the third look finds the Esc after two records.
    const int looksBeforeTheRun = whole.looks - 6;
    const struct {
        const char* name;
        std::vector<Press> presses;
        bool refused;  // the first press, as too soon
    } closings[] = {
        {"Enter 450 ms after the Esc", {{450, "\r"}}, false},
        {"Enter 1.2 s after the Esc", {{1200, "\r"}}, false},
        {"a second Esc 0.1 s after the first, Enter 0.5 s later", {{100, "\x1b"}, {500, "\r"}}, true},
        {"Enter typed with the Esc, again 0.5 s later", {{0, "\r"}, {500, "\r"}}, true},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.name);
        const std::string folder = showA();
        const Chosen stopped = choose(folder, looksBeforeTheRun + 3, closing.presses);
        EXPECT_EQ(stopped.pendingKeys, 0u) << "the box did not take the Enter";
        EXPECT_EQ(stopped.beeps, closing.refused ? 1 : 0);
        bool told = false, klaar = false;
        for (const std::string& screen : stopped.shown) {
            told = told || RecordingConsole::reading(screen).find(withoutBlanks(GetParam().told)) != std::string::npos;
            klaar = klaar || screen.find("Klaar!") != std::string::npos || screen.find("Klaar.") != std::string::npos;
        }
        EXPECT_TRUE(told) << stopped.shown.back();
        EXPECT_FALSE(klaar);
        if (closing.refused) EXPECT_TRUE(readBeforeItWent(stopped.shown, GetParam().told));
        else EXPECT_EQ(RecordingConsole::reading(stopped.shown.back()).find(withoutBlanks(GetParam().told)), std::string::npos);
        EXPECT_NE(stopped.table, whole.table);
        EXPECT_EQ(choose(folder, 0, {{450, "\r"}}).table, whole.table);
    }
}

// An Esc pressed as the run ends, after its last look for a key, comes at the box that says it
// is done: "Klaar" stands until his Enter after its moment to be read.
TEST_P(BrokenOffRuns, KlaarStandsAfterAnEscPressedAsTheRunEnds) {
    for (int escMs : {0, 50}) {
        SCOPED_TRACE("Esc " + std::to_string(escMs) + " ms after the run's last look");
        const Chosen whole = choose(showA(), 0, {{escMs, "\x1b"}, {500, "\r"}});
        EXPECT_EQ(whole.pendingKeys, 0u);
        EXPECT_EQ(whole.beeps, 1);
        bool klaar = false;
        for (const std::string& screen : whole.shown)
            klaar = klaar || (screen.find("Klaar") != std::string::npos &&
                              screen.find("Te snel, telt niet") != std::string::npos);
        EXPECT_TRUE(klaar) << whole.shown.back();
        EXPECT_EQ(whole.shown.back().find("Klaar"), std::string::npos) << "it still stood:\n" << whole.shown.back();
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheMainMenu, BrokenOffRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// With "Bestanden blokkeren tijdens printen" on, a paged screen list holds its table while it
// makes every page before the first is shown: the judge counts ("2 3 3") over entries of three
// pages. The list says so on the first screen after the clerk's answer, before a page is made,
// and Esc while it is made stops it: the entries let go of before the box says that nothing
// was shown, and the menu back.
class HeldList : public ShowASuite {
protected:
    static void SetUpTestSuite() {
        makeShowA([](App& app) {
            std::vector<testsupport::FieldValues> entries;
            for (int n = 1; n <= 40; ++n)  // each cage a run of its own: a line each
                entries.push_back({{"INZCD", PADLEFT("1", 5)}, {"RASCD", "01   1"}, {"KEURMCD", PADLEFT("1", 4)},
                                   {"KOOI", PADLEFT(std::to_string(2 * n), 5) + " "}});
            testsupport::fillShowTable(app, kCatArea, entries);
        });
    }
    struct Chosen {
        std::vector<std::string> shown;
        std::optional<bool> heldAtTheBox;  // the entries at the first wait after the answer
        std::string atTheBox;
    };
    // The clerk asks for the counts of all judges of group 01 and answers J; Esc at the `escAt`th
    // look for a key after it (none: 0), then Esc and the close request at the waits.
    Chosen choose(int escAt) {
        testsupport::BasicStation<RecordingConsole> station(*folder_);
        App& app = station.app;
        activateShow(app, 'A');
        app.user.m_LockBestand = Session::ja;
        RecordingConsole& con = station.con;
        con.keysOnlyForWaits();
        for (int key : way({"233", "01", "\r", "\r", "J"})) con.keys({key});
        con.then([&con, escAt] { con.escAtLook(escAt); });
        Chosen chosen;
        bool first = true;
        con.whenOutOfKeys([&] {
            if (!std::exchange(first, false)) return false;
            chosen.heldAtTheBox = app.db.area(kCatArea).used() && app.db.area(kCatArea).fileLocked();
            chosen.atTheBox = con.snapshot();
            con.keys({Key::Esc, Key::CtrlQ});
            return true;
        });
        EXPECT_NO_THROW(mainMenu(app));
        chosen.shown = con.shown();
        return chosen;
    }
    static std::optional<std::size_t> firstWith(const std::vector<std::string>& shown, std::string_view text,
                                                std::size_t from = 0) {
        for (std::size_t i = from; i < shown.size(); ++i)
            if (shown[i].find(text) != std::string::npos) return i;
        return std::nullopt;
    }
};

constexpr std::string_view kMaking = "Bezig met maken van de lijst: pagina 1";
constexpr std::string_view kQuestion = "Zijn deze gegevens juist";
constexpr std::string_view kHeading = "Kooi  -  Kooi  Aantal  Totaal Pg:";

TEST_F(HeldList, SaysAtOnceThatItIsMadeAndShowsTheFirstPageLetGoOf) {
    const Chosen whole = choose(0);
    const auto question = firstWith(whole.shown, kQuestion);
    ASSERT_TRUE(question);
    std::size_t answered = *question;  // the last screen the question stood on
    while (answered + 1 < whole.shown.size() && whole.shown[answered + 1].find(kQuestion) != std::string::npos)
        ++answered;
    ASSERT_LT(answered + 1, whole.shown.size());
    const std::string& next = whole.shown[answered + 1];
    EXPECT_NE(next.find(kMaking), std::string::npos) << next;
    EXPECT_NE(next.find(Session::cTekstAfbreken), std::string::npos) << next;
    EXPECT_EQ(next.find(kHeading), std::string::npos) << next;
    EXPECT_EQ(whole.heldAtTheBox, false);  // the first page stands with the entries let go of
    EXPECT_NE(whole.atTheBox.find(kHeading), std::string::npos) << whole.atTheBox;
    EXPECT_NE(whole.atTheBox.find("Pagina 1"), std::string::npos) << whole.atTheBox;
    EXPECT_EQ(whole.atTheBox.find("Bezig met maken"), std::string::npos) << whole.atTheBox;
}

TEST_F(HeldList, StopsAtEscWhileItIsMadeAndSaysNothingWasShown) {
    for (const auto& [escAt, made] : {std::pair{1, "er was nog geen pagina gemaakt"},
                                      std::pair{2, "1 pagina was gemaakt, de rest niet"},
                                      std::pair{3, "2 pagina's waren gemaakt, de rest niet"}}) {
        SCOPED_TRACE("Esc at look " + std::to_string(escAt));
        const Chosen stopped = choose(escAt);
        EXPECT_TRUE(firstWith(stopped.shown, kMaking));
        EXPECT_FALSE(firstWith(stopped.shown, kHeading)) << "a page was shown";
        EXPECT_EQ(stopped.heldAtTheBox, false);
        EXPECT_NE(RecordingConsole::reading(stopped.atTheBox)
                      .find(withoutBlanks(std::string("Er is geen lijst getoond: ") + made +
                                                       ". Kies het opnieuw om de lijst te zien.")),
                  std::string::npos)
            << stopped.atTheBox;
        EXPECT_NE(stopped.atTheBox.find("Afgebroken"), std::string::npos);
    }
}

}  // namespace
}  // namespace zandor::testing
