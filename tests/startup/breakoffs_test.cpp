// Runs broken off part way from the main menu, as a clerk stops them: Esc while the run goes
// through the records (it holds its table, so it stops at once). Once the run has let go of its
// table, a box says how far it came and that choosing it again finishes it, never "Klaar"; the
// box follows his Esc every time, so his Enter closes it at any delay after it. The choice made
// again leaves the table as a run that was never broken off leaves it.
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
    // key (none: 0), the Enter for its closing box `delay` ms after it, then the close request.
    // What the screens showed, and the changed table as it then holds.
    struct Chosen {
        std::vector<std::string> shown;
        std::size_t pendingKeys;
        int looks;
        std::vector<std::string> table;
    };
    Chosen choose(const std::string& folder, int escAt, int delay = 0) {
        testsupport::BasicStation<RecordingConsole> station(folder);
        App& app = station.app;
        activateShow(app, 'A');
        RecordingConsole& con = station.con;
        con.keysOnlyForWaits();
        for (int key : GetParam().keys) con.keys({key});
        con.escAtLook(escAt);
        con.typeBlind(delay, {"\r"});
        con.keys({Key::CtrlQ});
        EXPECT_NO_THROW(mainMenu(app));
        Chosen chosen{con.shown(), con.pendingKeys(), con.looks(), {}};
        DBCLOSEALL(app);
        EXPECT_TRUE(openShowTable(app, GetParam().table, false, 0).ok());
        chosen.table = testsupport::tableImage(app.db.area(GetParam().table));
        DBCLOSEALL(app);
        return chosen;
    }
};

TEST_P(BrokenOffRuns, TellHowFarTheyCameAndChosenAgainEndAsAWholeRun) {
    const Chosen whole = choose(showA(), 0);
    // The run looks once a record, before it: the third look finds the Esc after two records.
    const int looksBeforeTheRun = whole.looks - 6;
    for (int delay : {0, 450, 1200}) {
        SCOPED_TRACE("Enter " + std::to_string(delay) + " ms after the Esc");
        const std::string folder = showA();
        const Chosen stopped = choose(folder, looksBeforeTheRun + 3, delay);
        EXPECT_EQ(stopped.pendingKeys, 0u) << "the box did not take the Enter";
        const std::string words = withoutBlanks(GetParam().told);  // the box's text as it reads
        bool told = false, klaar = false;
        for (const std::string& screen : stopped.shown) {
            told = told || RecordingConsole::reading(screen).find(words) != std::string::npos;
            klaar = klaar || screen.find("Klaar!") != std::string::npos || screen.find("Klaar.") != std::string::npos;
        }
        EXPECT_TRUE(told) << stopped.shown.back();
        EXPECT_FALSE(klaar);
        EXPECT_NE(stopped.table, whole.table);
        EXPECT_EQ(choose(folder, 0).table, whole.table);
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
