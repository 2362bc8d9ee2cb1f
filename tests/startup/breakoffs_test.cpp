// Runs broken off part way from the main menu, as a clerk stops them: Esc while the run goes
// through the records (it holds its table, so it stops at once). Once the run has let go of its
// table, a box says how far it came and that choosing it again finishes it, never "Klaar"; the
// box follows his Esc every time, so his Enter closes it at any delay after it. The choice made
// again leaves the table as a run that was never broken off leaves it.
#include <filesystem>
#include <functional>
#include <string>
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
        std::string words;  // the box's text as it reads, without blanks
        for (char c : std::string_view(GetParam().told))
            if (c != ' ') words += c;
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

}  // namespace
}  // namespace zandor::testing
