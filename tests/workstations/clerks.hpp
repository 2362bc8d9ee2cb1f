#pragma once
// Clerks at workstations of their own: real program processes on one program folder, each in
// a terminal of its own, typing as volunteers do on the entry days. A clerk reads a box before
// he answers it, and types nothing while one stands that he has not answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/program_terminal.hpp"
#include "support/records.hpp"
#include "support/workstation.hpp"

namespace zandor::workstationstest {

using testsupport::FieldValues;
using testsupport::ProgramTerminal;
using Clock = std::chrono::steady_clock;

inline constexpr const char* kPassword = "geheim";
inline constexpr int kSeededExhibitors = 20;

// A count the environment gives for a longer run (tools/soak), else `fallback`.
inline int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// The rows of a screen.
inline std::vector<std::string> rowsOf(const std::string& screen) {
    std::vector<std::string> rows;
    std::stringstream in(screen);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    rows.resize(25);
    return rows;
}

// A box stands once its bottom edge does. The terminal may take a screen in pieces, row after
// row, and a look between two of them finds the top of a box whose words have not come yet: a
// clerk does not answer that one before he has read it.
inline bool boxShown(const std::string& screen) {
    const std::size_t top = screen.find("\u2554");
    return top != std::string::npos && screen.find("\u255a", top) != std::string::npos;
}

// Whether a message or fault box stands on the screen (a menu's frame is none).
inline bool toldABox(const std::string& screen) {
    const bool titled = screen.find(" Fout ") != std::string::npos || screen.find(" Attentie ") != std::string::npos;
    return titled && boxShown(screen);
}

// The rows of the box on the screen (its frame and what stands in it); empty without one.
inline std::string boxText(const std::string& screen) {
    std::string box;
    for (const std::string& row : rowsOf(screen))
        if (row.find("\u2554") != std::string::npos || row.find("\u2551") != std::string::npos ||
            row.find("\u255a") != std::string::npos)
            box += row + "\n";
    return box;
}

// The words inside the box's frame, its rows joined with a blank as one text (a wrapped
// message reads whole again); empty without a box.
inline std::string boxWords(const std::string& screen) {
    const std::string side = "\u2551";
    std::string words;
    for (const std::string& row : rowsOf(screen)) {
        const std::size_t left = row.find(side), right = row.rfind(side);
        if (left == std::string::npos || right == left) continue;
        std::stringstream in(row.substr(left + side.size(), right - left - side.size()));
        for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

// One clerk: a program process and what went wrong at it.
class Clerk {
public:
    Clerk(const std::string& folder, const std::string& name,
          const testsupport::ProgramCommand& program = testsupport::theProgram())
        : name_(name), terminal_(folder, name, program) {}

    const std::string& name() const { return name_; }
    ProgramTerminal& terminal() { return terminal_; }
    const std::string& trouble() const { return trouble_; }

    // Waits for the text; otherwise notes the trouble with the screen and returns false.
    bool expect(const std::string& text, double seconds = 30) {
        if (terminal_.waitFor(text, seconds)) return true;
        return fail("waited for \"" + text + "\"");
    }
    bool fail(const std::string& what) {
        if (trouble_.empty()) trouble_ = name_ + ": " + what + "; the screen:\n" + terminal_.screen();
        return false;
    }
    // Answers the question his own key brings every time (the save's "... juist?" after the key
    // that ends the record) as a practised clerk does: at once, with the key he types after
    // that one. A refusal fails him: the question takes its answer at once.
    bool answerAsked(const std::string& key) { return pressed(key, 0, false); }
    // Answers a box that came unasked as a practised clerk does: he looks at it and presses the
    // key a moment after it appeared (ProgramTerminal::AnswerMs). The box may refuse that press
    // only when his own pace asked for a longer stillness; told so on the status line, he
    // presses again after a second, and once more after the wait the status line then names.
    // A refusal more than that fails him.
    bool answerBox(const std::string& key) {
        const int stillness = terminal_.stillnessExpectedMs();
        // The program reads his keys a little later than they are sent: a margin for that.
        int allowed = ProgramTerminal::AnswerMs < stillness + kReadLateMs ? 1 : 0;
        if (1000 < stillness + kReadLateMs) ++allowed;
        return pressed(key, allowed, true);
    }
    // Answers a last chance (a step no one can undo) as a clerk does who reads it first: a
    // second and a half after it appeared, longer than such a box asks him to think.
    bool answerLastChance(const std::string& key) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kLastChanceReadMs - ProgramTerminal::AnswerMs));
        return pressed(key, 1, true);
    }
    // Answers a message box with Enter, noting its text.
    bool dismiss(const std::string& screen) {
        seen_.push_back(screen);
        return answerBox("Enter");
    }
    // The questions his keys asked and the boxes that came unasked that he answered, and the
    // presses they refused.
    int askedAnswered() const { return asked_; }
    int unaskedAnswered() const { return unasked_; }
    int refusals() const { return refusals_; }
    const std::vector<std::string>& messages() const { return seen_; }
    // The records he saw confirmed.
    int saves() const { return saves_; }
    void saved() { ++saves_; }

    // The start: user 9 with his password, show A, the main menu.
    bool start() {
        if (!expect("Gebruikersnummer")) return false;
        terminal_.keys("Enter");
        if (!expect("Wachtwoord gebruiker 9")) return false;
        terminal_.type(kPassword);
        terminal_.keys("Enter");
        if (!expect("Selecteren show")) return false;
        terminal_.keys("Enter");
        return expect("Hoofdmenu");
    }
    // Menu items by their digits, each waited for by the text it opens.
    bool menu(const std::vector<std::pair<std::string, std::string>>& steps) {
        for (const auto& [digit, opens] : steps) {
            terminal_.keys(digit);
            if (opens == "password") {
                if (!expect("Wachtwoord gebruiker 9")) return false;
                terminal_.type(kPassword);
                terminal_.keys("Enter");
                continue;
            }
            if (!expect(opens)) return false;
        }
        return true;
    }

private:
    static constexpr int kReadLateMs = 200;
    static constexpr int kLastChanceReadMs = 1500;
    static std::string statusLineOf(const std::string& screen) { return rowsOf(screen)[24]; }
    // The wait the status line names after a second refusal ("wacht 1,5 seconde"); a second,
    // to read it, when it names none.
    static int toldWaitMs(const std::string& statusLine) {
        const std::size_t at = statusLine.find("wacht ");
        if (at == std::string::npos) return 1000;
        std::string seconds = statusLine.substr(at + 6, statusLine.find(' ', at + 6) - (at + 6));
        std::replace(seconds.begin(), seconds.end(), ',', '.');
        return static_cast<int>(std::atof(seconds.c_str()) * 1000);
    }

    // He presses `key` at the box (after a look at it, or at once): the box goes, or the status
    // line says the press came too soon. Refused, he reads the status line and presses again,
    // a second later or after the wait it names; at most `allowed` refusals.
    bool pressed(const std::string& key, int allowed, bool afterALook) {
        ++(afterALook ? unasked_ : asked_);
        // A question without a frame counts by the whole screen.
        const auto look = [](const std::string& s) { return boxShown(s) ? boxText(s) : s; };
        std::string shown = terminal_.screen();
        if (shown.find("\u2554") != std::string::npos && !boxShown(shown))  // the box still coming
            terminal_.waitUntil([&](const std::string& s) { shown = s; return boxShown(s); }, 2);
        const std::string box = look(shown);
        std::string statusLine = statusLineOf(shown);
        if (afterALook) terminal_.answer(key);
        else terminal_.keys(key);
        for (int presses = 1;; ++presses) {
            std::string screen;
            const bool answered = terminal_.waitUntil([&](const std::string& s) {
                screen = s;
                return look(s) != box || (statusLineOf(s) != statusLine && statusLineOf(s).find("telt niet") != std::string::npos);
            }, 10);
            if (!answered) return fail("the box took no " + key);
            if (look(screen) != box) return true;
            ++refusals_;
            if (--allowed < 0) return fail("the box refused " + key + " " + std::to_string(presses) + " times");
            statusLine = statusLineOf(screen);
            std::this_thread::sleep_for(std::chrono::milliseconds(toldWaitMs(statusLine) + 100));
            terminal_.keys(key);
        }
    }

    std::string name_;
    ProgramTerminal terminal_;
    std::string trouble_;
    std::vector<std::string> seen_;
    int saves_ = 0;
    int asked_ = 0;
    int unasked_ = 0;
    int refusals_ = 0;
};

// The program folder as the clerks find it: show A with its tables, the administrator's
// password, the codes an entry needs, exhibitors 1 to 20 and the ledger accounts of the
// daybooks.
inline void prepareFolder(const std::string& folder) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    App& app = station.app;
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    ASSERT_TRUE(activateShow(app, 'A'));
    ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.showFolder('A')).ok());
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, kPassword, PasswordHashCost::minimum()); }));
    std::vector<FieldValues> exhibitors;
    for (int n = 1; n <= kSeededExhibitors; ++n)
        exhibitors.push_back({{"INZCD", PadL(std::to_string(n), 5)}, {"NAAM", "Vast, " + std::to_string(n)},
                              {"ADRES", "Dorpsstraat 1"}, {"PLAATS", "Ede"}});
    testsupport::fillShowTable(app, kInzArea, exhibitors);
    testsupport::fillShowTable(app, kSubshowArea, {{{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}}});
    testsupport::fillShowTable(app, kRasArea, {{{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}}});
    testsupport::fillShowTable(app, kKleurArea, {{{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}}});
    testsupport::fillShowTable(app, kKlasArea, {{{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}, {"KLASKORT", "HJ"}}});
    std::vector<FieldValues> accounts;
    for (const char* daybook : {"1000", "1010", "1020", "1030", "1040", "1050", "1060", "1070", "1080", "1090"})
        accounts.push_back({{"REKNR", daybook}, {"NAAM", "Dagboek"}, {"BR", "B"}});
    accounts.push_back({{"REKNR", "0800"}, {"NAAM", "Eigen vermogen"}, {"BR", "B"}});
    accounts.push_back({{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}});
    accounts.push_back({{"REKNR", "4100"}, {"NAAM", "Drukwerk"}, {"BR", "R"}});
    testsupport::fillShowTable(app, kRekArea, accounts);
    DBCLOSEALL(app);
}

// What a form shows once it is ready for the next record.
using FormTest = std::function<bool(const std::vector<std::string>& rows)>;

// The rows of the exhibitor form's code and name (0 at the top).
inline constexpr int kExhibitorCodeRow = 4;
inline constexpr int kExhibitorNameRow = 5;

// The exhibitor form emptied for the next one.
inline bool exhibitorFormEmpty(const std::vector<std::string>& rows) { return rows[kExhibitorNameRow] == "Naam, voorletters etc....:"; }

// The code the exhibitor form shows, trimmed.
inline std::string exhibitorCodeShown(const std::string& screen) {
    const std::string row = rowsOf(screen)[kExhibitorCodeRow];
    const std::size_t label = row.find("Code van de inzender");
    return label == std::string::npos ? std::string() : AllTrim(row.substr(row.find(':', label) + 1));
}

// The clerk takes the code the exhibitor form proposes and types the exhibitor `name` (the
// street numbered `n`) up to the last field, answering every word about the code first. With
// `unknownCountry` he types a country the table does not hold, and once "Deze landcode is
// onbekend!" came unasked and he answered it, he empties the field.
// The code his form showed when he went on to the name; "" when the name was not reached.
inline std::string typeExhibitor(Clerk& clerk, const std::string& name, int n, bool unknownCountry = false) {
    ProgramTerminal& t = clerk.terminal();
    t.keys("Enter");  // the code proposed
    // On at the name, or a word about the code first (answered, and the code proposed then
    // taken): nothing typed goes astray.
    std::string code;
    for (int word = 0;; ++word) {
        std::string screen;
        const bool moved = t.waitUntil([&](const std::string& s) { screen = s; return boxShown(s) || t.cursorRow() == kExhibitorNameRow; },
                                       word == 0 ? 30 : 3);
        if (moved && !boxShown(screen)) {
            code = exhibitorCodeShown(screen);
            break;
        }
        if (word == 5) return (void)clerk.fail("the name was not reached"), std::string();
        if (moved && !clerk.dismiss(screen)) return {};
        if (!moved && t.cursorRow() == kExhibitorCodeRow) t.keys("Enter");  // back at the code
    }
    t.type(name);
    t.keys("Enter");
    t.type("Dorpsstraat " + std::to_string(n));
    t.keys("Enter");
    t.type("1234AB");
    t.keys("Enter");
    t.type("Ede");
    if (unknownCountry) {
        t.keys("Enter");
        t.type("XX");
        t.keys("Enter");
        std::string screen;
        if (!t.waitUntil([&](const std::string& s) { screen = s; return boxShown(s); }, 30))
            return (void)clerk.fail("no word about the country"), std::string();
        if (!clerk.dismiss(screen)) return {};
        t.keys("C-y");
    }
    return code;
}

// How long a screen may take to reach the terminal whole on a busy machine.
inline constexpr int kSettleMs = 40;

// How the try of a save went: stored; refused (the record still in the form); told a word
// and then the form emptied (not what the clerk counts as confirmed); gone wrong.
enum class SaveTry { stored, refused, toldThenEmptied, trouble };

// One try of the save of the record typed into the form, as a clerk makes it: `finish` (PgDn;
// none where the last field asks by itself), every message before the question answered with
// Enter, J to "... juist?". Stored when the form then came back ready for the next record
// without a word: what the clerk saw confirmed. Refused when a message came after J (answered)
// and the record, not stored, still stands in the form.
// `whileAsked` runs while the question stands, before it is answered (what another clerk does
// meanwhile).
inline SaveTry trySave(Clerk& clerk, const std::string& finish, const FormTest& ready,
                       const std::function<void()>& whileAsked = {}) {
    ProgramTerminal& t = clerk.terminal();
    if (!finish.empty()) t.keys(finish);
    for (;;) {
        std::string screen;
        if (!t.waitUntil([&](const std::string& s) { screen = s; return boxShown(s); }))
            return clerk.fail("no question after " + finish), SaveTry::trouble;
        if (screen.find("juist?") != std::string::npos) break;
        if (!clerk.dismiss(screen)) return SaveTry::trouble;
    }
    if (whileAsked) whileAsked();
    if (!clerk.answerAsked("J")) return SaveTry::trouble;
    bool told = false;
    for (;;) {
        std::string screen;
        // The form ready for the next one, a message, or the record still in the form (after
        // a message) for a moment.
        const bool settled = t.waitUntil([&](const std::string& s) {
            screen = s;
            return boxShown(s) || ready(rowsOf(s));
        }, told ? 2 : 30);
        if (!settled) {
            if (!told) return clerk.fail("the form did not come back after J"), SaveTry::trouble;
            return SaveTry::refused;  // told, and the record is still in the form
        }
        // The form emptied may be the top of a screen whose box has not come yet: a look again
        // a moment later tells.
        if (!boxShown(screen)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
            screen = t.screen();
            if (!boxShown(screen)) return told ? SaveTry::toldThenEmptied : SaveTry::stored;
        }
        told = true;
        if (!clerk.dismiss(screen)) return SaveTry::trouble;
    }
}

// The clerk, started, renames exhibitor 1 "Nieuw, 1" in the exhibitor form and saves him
// while another workstation does what the test has it do: how the save went, and how many
// milliseconds after his PgDn it had gone so.
struct TimedSave {
    SaveTry result = SaveTry::trouble;
    long long afterMs = 0;
};
inline TimedSave renameExhibitorOne(Clerk& clerk) {
    if (!clerk.start() || !clerk.menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}})) return {};
    ProgramTerminal& t = clerk.terminal();
    t.type("1");
    t.keys("Enter");
    if (!clerk.expect("Vast, 1")) return {};
    t.keys("C-y");
    t.type("Nieuw, 1");
    const auto asked = Clock::now();
    const SaveTry result = trySave(clerk, "PageDown", exhibitorFormEmpty);
    return {result, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count()};
}

// Saves the record typed into the form as a clerk does: tries again while it is refused (with
// `finishAgain`, PgDn), at most twenty times. True when it was stored.
inline bool saveRecord(Clerk& clerk, const std::string& finish, const std::string& finishAgain, const FormTest& ready) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        switch (trySave(clerk, attempt == 0 ? finish : finishAgain, ready)) {
        case SaveTry::stored: clerk.saved(); return true;
        case SaveTry::toldThenEmptied:
        case SaveTry::trouble: return false;
        case SaveTry::refused: break;
        }
    }
    return clerk.fail("not stored after twenty tries; the messages before:\n" +
                      (clerk.messages().empty() ? std::string() : clerk.messages().back()));
}

// The clerk, started, adds exhibitors one after another under the codes the form proposes,
// now and then with a country the table does not hold, while `goOn()` says so: each named
// `prefix` and his name and number ("Soak, inz1-7"). Each one he saw confirmed is handed to
// `confirmed`.
inline void addExhibitors(Clerk& clerk, const std::string& prefix, const std::function<bool()>& goOn,
                          const std::function<void(const std::string&)>& confirmed) {
    if (!clerk.start() || !clerk.menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}})) return;
    for (int n = 1; goOn() && clerk.trouble().empty(); ++n) {
        const std::string name = prefix + clerk.name() + "-" + std::to_string(n);
        if (typeExhibitor(clerk, name, n, n % 5 == 0).empty()) return;  // now and then a country unknown
        if (saveRecord(clerk, "PageDown", "PageDown", exhibitorFormEmpty)) confirmed(name);
    }
}

}  // namespace zandor::workstationstest
