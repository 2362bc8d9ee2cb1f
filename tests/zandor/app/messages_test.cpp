#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zandor/documents/progress.hpp"
#include "support/blindtyping.hpp"
#include "support/boxdelays.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Messages : ::testing::Test {
    std::string folder = coretest::scratchFolder("messages");
    coretest::Workstation w{folder};
    App& app = w.app;

    // A clerk types keys into a form blind, each so many milliseconds after the one before, and
    // the form reads them: a box that comes now comes after the last.
    static void typedInTheForm(coretest::Workstation& clerk, const std::vector<int>& gaps) {
        for (int gap : gaps) clerk.con.typeBlind(gap, {"1"});
        for (std::size_t i = 0; i < gaps.size(); ++i) clerk.app.con.keyboard().waitKey();
    }
    void typedInTheForm(const std::vector<int>& gaps) { typedInTheForm(w, gaps); }
    void typedInTheForm(int paceMs) { typedInTheForm(std::vector<int>(8, paceMs)); }

    std::string shownWhileWaiting(const std::function<void()>& step) {
        const std::string shown = testsupport::screenWhereItWaits(step);
        if (shown.empty()) ADD_FAILURE() << "the box did not wait for a key";
        return shown;
    }
};

TEST_F(Messages, MessageShowsLinesAndTitleThenRestoresTheScreen) {
    BEELDSCHERM(app, "Persoonlijke inst.", "Instellingen gebruiker");
    app.con.screen().say(12, 30, "onder de melding");
    const std::string before = w.con.snapshot();
    const ColorSet colours = app.con.screen().colors();

    std::string shown = shownWhileWaiting([&] {
        MEDEDELING(app, Comes::sometimes, "Diergroepen niet goed ingevuld. " + Session::cLineFeed + "Moet zijn twee cijfers + een komma.",
                   "Foute invoer");
    });
    EXPECT_THAT(shown, HasSubstr("Foute invoer"));
    EXPECT_THAT(shown, HasSubstr("Diergroepen niet goed ingevuld."));
    EXPECT_THAT(shown, HasSubstr("Moet zijn twee cijfers + een komma."));
    EXPECT_EQ(w.con.snapshot(), before);  // the box closed when the script ran out

    w.con.keys({Key::Esc});
    MEDEDELING(app, Comes::sometimes, "Klaar");
    EXPECT_EQ(app.con.keyboard().lastKey(), Key::Esc);
    EXPECT_EQ(w.con.snapshot(), before);
    EXPECT_EQ(app.con.screen().colors(), colours);
}

TEST_F(Messages, LongTextIsWrappedInsideTheScreen) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "woord" + std::to_string(i) + " ";
    std::string shown = shownWhileWaiting([&] { MEDEDELING(app, Comes::sometimes, text); });
    EXPECT_THAT(shown, HasSubstr("woord0"));
    EXPECT_THAT(shown, HasSubstr("woord29"));
}

// Regression: a word longer than the room left on a line was broken inside it at the box's
// width, a file's name in a path too (".../Showinstellingen.sy" / "s is ..."). A line breaks at a
// blank; a word longer than a whole line after a folder, else after a "-", "_", "." or "@", and
// only a word without any of them at the width.
TEST_F(Messages, ALineIsBrokenAtAWordAndALongWordAfterAFolder) {
    // The lines of the box on the screen, between its borders.
    const auto boxLines = [](const std::string& screen) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        for (std::size_t end; (end = screen.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string row = screen.substr(at, end - at);
            const std::size_t left = row.find("\u2551"), right = row.rfind("\u2551");
            if (left == std::string::npos || right == left) continue;
            std::string inside = AllTrim(row.substr(left + 3, right - left - 3));
            if (!inside.empty() && inside != "Druk op een toets") lines.push_back(inside);
        }
        return lines;
    };
    const std::string folder = "/media/secretaris/STICK_VAN_DE_CLUB/kleindierenshow_de_kooi_2026/backups/";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a sentence, broken before the word that does not fit",
         "Het instellingenbestand Showinstellingen.sys is midden in regel 634 afgebroken; zet de backup terug.",
         {"Het instellingenbestand Showinstellingen.sys is midden in regel 634", "afgebroken; zet de backup terug."}},
        {"a path longer than a line, broken after a folder",
         "Het document staat in " + folder + "Backup_Zandor_A.zip",
         {"Het document staat in", "/media/secretaris/STICK_VAN_DE_CLUB/kleindierenshow_de_kooi_2026/backups/",
          "Backup_Zandor_A.zip"}},
        {"a folder's name kept whole, though it has places to break it",
         "/home/secretaris/Documenten/Kleindierenshow_de_Kooi_2026_alle_lijsten_en_documenten/A_Lijst.rtf",
         {"/home/secretaris/Documenten/", "Kleindierenshow_de_Kooi_2026_alle_lijsten_en_documenten/A_Lijst.rtf"}},
        {"an address, after its last dot that fits",
         "penningmeester.van.de.kleindierenvereniging.de.kooi.zandvoort.en.omstreken@example.nl",
         {"penningmeester.van.de.kleindierenvereniging.de.kooi.zandvoort.en.", "omstreken@example.nl"}},
        {"a word without any place to break it, at the width", std::string(80, 'x'),
         {std::string(74, 'x'), std::string(6, 'x')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown = shownWhileWaiting([&] { MEDEDELING(app, Comes::sometimes, c.text); });
        EXPECT_EQ(boxLines(shown.substr(shown.find('\n') + 1)), c.lines) << shown;
    }
}

TEST_F(Messages, MessageWithEsc) {
    w.con.keys({Key::Esc});
    EXPECT_FALSE(MEDEDELINGMETESC(app, Comes::sometimes, "Tekst", ""));
    w.con.keys({Key::Enter});
    EXPECT_TRUE(MEDEDELINGMETESC(app, Comes::sometimes, "Tekst"));
}

TEST_F(Messages, YesNoQuestion) {
    struct Case {
        int proposal;
        std::vector<int> keys;
        bool answer;
    } cases[] = {
        {1, {Key::Enter}, true},       {2, {Key::Enter}, false},       {2, {'j'}, true},
        {1, {'N'}, false},             {1, {Key::Esc}, false},         {2, {Key::Right, Key::Enter}, true},
        {1, {'x', Key::Left, Key::Enter}, false}, {2, {Key::Tab, Key::Tab, Key::Enter}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("proposal " + std::to_string(c.proposal) + ", first key " + std::to_string(c.keys.front()));
        for (int k : c.keys) w.con.keys({k});
        EXPECT_EQ(ANTWOORDJANEE(app, Comes::sometimes, "Zijn deze gegevens juist", c.proposal), c.answer);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
    std::string shown = shownWhileWaiting([&] { ANTWOORDJANEE(app, Comes::sometimes, "Is dit kooinummer juist", 2); });
    EXPECT_THAT(shown, HasSubstr("Is dit kooinummer juist?"));
    EXPECT_THAT(shown, HasSubstr(" Ja "));
    EXPECT_THAT(shown, HasSubstr(" Nee "));
    // A question with question marks of its own gets no further one.
    for (const char* asked : {"Zeker weten?", "Verwijderen indien lid van andere verenigingen????"}) {
        shown = shownWhileWaiting([&] { ANTWOORDJANEE(app, Comes::sometimes, asked, 2); });
        EXPECT_THAT(shown, HasSubstr(asked));
        EXPECT_THAT(shown, Not(HasSubstr(std::string(asked) + "?")));
    }

    shown = shownWhileWaiting([&] { EXITPROGRAMMA(app, "afdrukken etiketten"); });
    EXPECT_THAT(shown, HasSubstr("Wilt u stoppen met afdrukken etiketten?"));
    w.con.keys({'j'});
    EXPECT_TRUE(EXITPROGRAMMA(app, "afdrukken etiketten", 2));

    shown = shownWhileWaiting([&] { MELDINGINGEBRUIK(app, "Inschrijvingen"); });
    EXPECT_THAT(shown, HasSubstr("Het bestand Inschrijvingen is in gebruik bij een andere gebruiker."));
}

// Keys typed before a box appeared answer nothing: the box waits for a key typed while it
// stands, and the keys typed ahead do not come after it either.
TEST_F(Messages, KeysTypedBeforeABoxAnswerNothing) {
    struct Case {
        const char* box;
        std::function<int()> show;  // what the box answered, as a number
        int answer;
    } cases[] = {
        {"message", [&] { MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!"); return app.con.keyboard().lastKey(); }, ' '},
        {"message with Esc", [&] { return int(MEDEDELINGMETESC(app, Comes::sometimes, "Tekst")); }, 0},
        {"question", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 1)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        w.con.typeAhead("221226");
        w.con.typeAhead({Key::Enter});
        w.con.keys({c.answer == ' ' ? ' ' : int(Key::Esc)});
        EXPECT_EQ(c.show(), c.answer);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

// A clerk types a date and an account number from a form without looking, at any pace up to a
// second a key, while a box appears after a key of his: no key of it answers the box (each goes
// with a beep), not even the space or the Enter that comes first, nor the J and N at the end;
// he looks up, and the key he then presses deliberately answers it.
TEST_F(Messages, KeysTypedBlindWhileABoxStandsAnswerNothing) {
    struct Case {
        const char* box;
        std::function<int()> show;  // what the box answered, as a number
        int answer;                 // typed deliberately
        int expected;
    } cases[] = {
        {"message", [&] { MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!"); return app.con.keyboard().lastKey(); }, ' ', ' '},
        {"message with Esc", [&] { return int(MEDEDELINGMETESC(app, Comes::sometimes, "Tekst")); }, Key::Esc, 0},
        {"question, Nee proposed", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 2)); }, 'J', 1},
        {"question, Ja proposed", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 1)); }, 'N', 0},
    };
    for (const Case& c : cases) {
        for (int pace : testsupport::kBlindPaces) {
            SCOPED_TRACE(std::string(c.box) + ", a key every " + std::to_string(pace) + " ms");
            w.con.keys({'1'});  // a key in the form, after which the box comes unasked
            app.con.keyboard().waitKey();
            const int beepsBefore = w.con.script().beeps();
            w.con.typeBlind(pace, {c.answer == ' ' ? " 221226\r1100\r jn" : "\r221226\r1100\r jn"});
            w.con.keys({c.answer});
            EXPECT_EQ(c.show(), c.expected);
            EXPECT_EQ(w.con.pendingKeys(), 0u);
            // At once, the keys were there before the box: dropped as typed ahead.
            EXPECT_EQ(w.con.script().beeps() - beepsBefore, pace > 0 ? 16 : 0);
        }
    }
}

// The question the clerk's own key asks every time (the save's, after PgDn) takes its J, N or
// Esc as he types it: typed together with that key or at any delay after it, it answers at once,
// without a beep, and the keys he types after it are for the screen after the question.
TEST_F(Messages, TheQuestionAKeyAsksTakesItsFirstAnswerAtAnyDelay) {
    struct Case {
        int answer;
        bool expected;
    } cases[] = {{'J', true}, {'j', true}, {Key::Esc, false}, {'N', false}};
    for (const Case& c : cases) {
        for (int delay : {0, 5, 20, 100, 250, 399, 400, 450, 1000, 1200, 3000}) {
            SCOPED_TRACE("the answer " + std::to_string(c.answer) + " " + std::to_string(delay) + " ms after PgDn");
            w.con.typeBlind(0, {"\x1b[6~"});  // the key that asks
            ASSERT_EQ(app.con.keyboard().waitKey(), Key::PgDn);
            const int beepsBefore = w.con.script().beeps();
            if (c.answer == Key::Esc) w.con.typeBlind(delay, {"\x1b", "12"});
            else w.con.typeBlind(delay, {std::string(1, static_cast<char>(c.answer)) + "12"});
            EXPECT_EQ(ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1), c.expected);
            EXPECT_EQ(w.con.script().beeps() - beepsBefore, 0);
            // The next record's code, typed on after the answer, is there for its field.
            EXPECT_EQ(app.con.keyboard().waitKey(), '1');
            EXPECT_EQ(app.con.keyboard().waitKey(), '2');
            EXPECT_EQ(w.con.pendingKeys(), 0u);
        }
    }
}

// The message that follows the clerk's own key every time (the notice of a menu choice) goes on
// with his Enter, Esc or space as he types it: typed together with that key or at any
// delay after it, at once and without a beep; the keys he types after it are for the screen after
// the message.
TEST_F(Messages, TheMessageAKeyBringsTakesItsFirstKeyAtAnyDelay) {
    for (const char* answer : {"\r", " ", "\x1b"}) {
        for (int delay : {0, 20, 250, 399, 400, 450, 1000, 1200, 3000}) {
            SCOPED_TRACE("the key " + std::to_string(answer[0]) + " " + std::to_string(delay) + " ms after the key that asked");
            w.con.typeBlind(0, {"J"});  // the key that starts the run
            ASSERT_EQ(app.con.keyboard().waitKey(), 'J');
            const int beepsBefore = w.con.script().beeps();
            w.con.typeBlind(delay, {answer, "12"});
            MEDEDELING(app, Comes::everyTime, "Klaar!");
            EXPECT_EQ(app.con.keyboard().lastKey(), answer[0] == '\r' ? int(Key::Enter) : answer[0] == ' ' ? ' ' : int(Key::Esc));
            EXPECT_EQ(w.con.script().beeps() - beepsBefore, 0);
            EXPECT_EQ(app.con.keyboard().waitKey(), '1');
            EXPECT_EQ(app.con.keyboard().waitKey(), '2');
            EXPECT_EQ(w.con.pendingKeys(), 0u);
        }
    }
}

// The message that tells what a run did ("Klaar!" after it, "Afgebroken" with how far it got) is
// read before a key closes it: his Enter, Esc or space typed with the key that ended the run, or
// within 0.4 s after the box, goes with a beep, the status line saying so, and his key after that
// closes it at once. A stream typed on past it answers nothing. Once he pressed a key at the
// screen after it, a message his key brings takes its key at once again.
TEST_F(Messages, TheMessageThatTellsWhatARunDidIsReadBeforeAKeyClosesIt) {
    const struct {
        const char* name;
        std::function<void()> show;
    } boxes[] = {
        {"Klaar after the run",
         [&] {
             { RunProgress progress(app, "tellen"); }
             MEDEDELING(app, Comes::everyTime, "Klaar!");
         }},
        {"broken off", [&] { tellBrokenOff(app, partlyDone("2 van de 6 nummers staan op opnieuw afdrukken")); }},
    };
    for (const auto& box : boxes) {
        for (const char* key : {" ", "\r", "\x1b"}) {
            for (int first : {0, 100, 399}) {
                SCOPED_TRACE(std::string(box.name) + ", the key " + std::to_string(key[0]) + " " + std::to_string(first) +
                             " ms after the key that ended the run");
                w.con.typeBlind(0, {"J"});  // the key that ends the run
                ASSERT_EQ(app.con.keyboard().waitKey(), 'J');
                const int beepsBefore = w.con.script().beeps();
                w.con.typeBlind(first, {key});
                EXPECT_THAT(shownWhileWaiting(box.show),
                            HasSubstr("Te snel, telt niet: lees en wacht 0,5 seconde, dan Enter, Esc of spatie"));
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, 1);
                w.con.typeBlind(0, {"J"});
                ASSERT_EQ(app.con.keyboard().waitKey(), 'J');
                w.con.typeBlind(first, {key});
                w.con.typeBlind(Keyboard::ReactionMs + 10 - first, {key});  // the terminal's Esc takes a few ms
                w.con.typeBlind(100, {"1"});
                EXPECT_NO_THROW(box.show());
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, 2);
                EXPECT_EQ(app.con.keyboard().waitKey(), '1');  // at the screen after it
                w.con.typeBlind(0, {key});
                EXPECT_NO_THROW(MEDEDELING(app, Comes::everyTime, "Dit onderdeel van het programma is nog niet beschikbaar."));
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, 2);
                EXPECT_EQ(w.con.pendingKeys(), 0u);
            }
        }
        // The next menu choice typed on past it at a brisk pace answers nothing, nor lands
        // after it; his Enter once he looked up closes it.
        SCOPED_TRACE(std::string(box.name) + ", typed on");
        w.con.typeBlind(0, {"J"});
        ASSERT_EQ(app.con.keyboard().waitKey(), 'J');
        const int beepsBefore = w.con.script().beeps();
        w.con.typeBlind(testsupport::kBriskPaceMs, {"4", "\r", "1", " ", "\r"});
        w.con.keys({Key::Enter});
        box.show();
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, 5);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

// A clerk who types on after PgDn without answering, the next record blind at any pace up to
// a second a key, answers the question with none of those keys: neither the Enter of the
// proposed code nor the J of the name; the keys go with beeps and none is left for a field.
// He looks up, and his J answers.
TEST_F(Messages, TheNextRecordTypedOnAfterTheKeyThatAskedAnswersNothing) {
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        w.con.typeBlind(pace, {"\x1b[6~"});  // a key of his stream
        ASSERT_EQ(app.con.keyboard().waitKey(), Key::PgDn);
        const int beepsBefore = w.con.script().beeps();
        w.con.typeBlind(pace, {"\rJansen, A.\rn"});
        w.con.keys({'N'});
        EXPECT_FALSE(ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1));
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        // At once: the first key decides, and the keys typed with it go along.
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, pace > 0 ? 13 : 1);
    }
}

// A key that would answer the box but came too soon goes with a beep, and the status line says
// so in the user's words; a second try too soon says how long to wait; the key after the
// keyboard was still that long answers, and the status line is as it was. The box comes after
// one deliberate key, so the clerk's pace is not known: he waits the longest stillness.
TEST_F(Messages, AnAnswerTooSoonIsToldOnTheStatusLine) {
    struct Case {
        const char* box;
        std::function<int()> show;
        const char* key;
        const char* first;
        const char* again;
        int expected;
    } cases[] = {
        {"message", [&] { MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!"); return app.con.keyboard().lastKey(); }, "\r",
         "Te snel, telt niet: lees en wacht 1,5 seconde, dan Enter, Esc of spatie",
         "Nog te snel, telt niet: wacht 1,5 seconde, dan Enter, Esc of spatie", Key::Enter},
        {"question", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 2)); }, "J",
         "Te snel, telt niet: lees en wacht 1,5 seconde, dan J, N, Enter, Esc of pijltjes",
         "Nog te snel, telt niet: wacht 1,5 seconde, dan J, N, Enter, Esc of pijltjes", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        app.con.screen().say(24, 0, "de statusregel");
        const std::string before = w.con.snapshot();
        for (int tries = 1; tries <= 3; ++tries) {
            w.con.keys({'1'});  // the key in the form before the box
            app.con.keyboard().waitKey();
            const int beepsBefore = w.con.script().beeps();
            w.con.typeBlind(600, {c.key});
            if (tries >= 2) w.con.typeBlind(700, {c.key});
            if (tries == 3) w.con.typeBlind(Keyboard::StillMs, {c.key});
            if (tries < 3) {
                const std::string shown = shownWhileWaiting([&] { c.show(); });
                EXPECT_THAT(shown, HasSubstr(tries == 1 ? c.first : c.again));
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, tries);
            } else {
                EXPECT_EQ(c.show(), c.expected);
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, 2);
                EXPECT_EQ(w.con.snapshot(), before);
            }
        }
    }
}

// The boxes of each kind, as a number: what the box answered.
struct BoxOfAKind {
    const char* name;
    std::function<int()> show;
};

// Every box refuses keys typed on blind at an even pace (each key give or take a quarter), from
// 20 ms to a second a key, typed before it and on through it: it waits as long as twice the
// clerk's pace, and every key comes sooner than that after the one before. None of the keys
// answers it (not the space, Enter, J or N among them), none is left for a field, and the key
// the clerk then presses deliberately answers. So it is when the next row typed on begins with
// the Enter that skips its first field, at a question and at a message that comes only
// sometimes (a message the clerk's key brings every time goes on with his Enter at once): a
// question's Enter counts as the first key after the key that asked only after a pause longer
// than any gap of his.
TEST_F(Messages, KeysTypedOnAtAnEvenPaceAnswerNoBoxWhateverThePace) {
    const std::vector<const char*> nextRecord = {"1", " ", "\r", "j", "J", "n", "\r", " "};
    const std::vector<const char*> nextRow = {"\r", "1", "0", "\r", "j", " ", "J", "n"};  // its first field skipped
    const struct {
        BoxOfAKind box;
        bool enterFirst;  // also the next row typed on
    } boxes[] = {
        {{"message", [&] { return int(MEDEDELINGMETESC(app, Comes::sometimes, "Deze landcode is onbekend!")); }}, true},
        {{"message that comes every time",
          [&] {
              MEDEDELING(app, Comes::everyTime, "Klaar!");
              return int(app.con.keyboard().lastKey() != Key::Esc);
          }},
         false},
        {{"question that comes sometimes", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Doorgaan", 1)); }}, true},
        {{"question that comes every time", [&] { return int(ANTWOORDJANEE(app, Comes::everyTime, "Doorgaan", 1)); }}, true},
        {{"last chance", [&] { return int(ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 1)); }}, false},
    };
    std::vector<std::vector<int>> runs;  // the gaps of 16 keys: 8 before the box, 8 after it
    for (int pace = 20; pace <= 1000; pace += 10) runs.emplace_back(16, pace);
    std::mt19937 random(115);
    for (int pace = 20; pace <= 1000; pace += 20) {
        std::uniform_int_distribution<int> near(pace - pace / 4, pace + pace / 4);
        std::vector<int> gaps;
        for (int k = 0; k < 16; ++k) gaps.push_back(near(random));
        runs.push_back(gaps);
    }
    for (const auto& [box, enterFirst] : boxes) {
        for (const std::vector<const char*>* typedOn : {&nextRecord, &nextRow}) {
            if (typedOn == &nextRow && !enterFirst) continue;
            for (const std::vector<int>& gaps : runs) {
                SCOPED_TRACE(std::string(box.name) + ", keys about " + std::to_string(gaps[0]) + " ms apart, " +
                             (typedOn == &nextRow ? "the next row" : "the next record") + " typed on");
                typedInTheForm({gaps.begin(), gaps.begin() + 8});
                const int beepsBefore = w.con.script().beeps();
                for (std::size_t k = 0; k < 8; ++k) w.con.typeBlind(gaps[8 + k], {(*typedOn)[k]});
                w.con.keys({Key::Esc});  // read: Esc, which neither a space nor Enter nor J would answer
                EXPECT_EQ(box.show(), 0);
                EXPECT_EQ(w.con.pendingKeys(), 0u);
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, 8);
            }
        }
    }
}

// The Enter of a clerk who reads the question his key asked takes its proposal at the first
// press, without a beep, once it cannot be the next key of the stream he typed: its gap after
// the asking key outside three fifths to five thirds of the gap before that key (after keys at
// 300 ms a key, 0.501 s after it; after a gap of 0.8 s, 1.334 s after it, or 0.479 s), at least
// 0.4 s after the box, and 1.5 s when his rhythm is not known. The rhythm is learned at the
// first gap, both ways, and a pause of 1.5 s or more before the asking key leaves it as he typed
// before the pause. A moment sooner, it is an Enter typed on: it goes with a beep, and the
// question waits as one that came unasked for his deliberate key. Each case is a clerk of his
// own, whose rhythm only its keys tell.
TEST_F(Messages, AReadersEnterTakesTheProposalOfTheQuestionHisKeyAsked) {
    struct Case {
        int pace;   // of the keys before the asking key (0: none, his rhythm not known)
        int gap;    // before the asking key
        int after;  // the Enter, after the asking key
        bool taken;
    } cases[] = {
        {300, 300, 501, true},   {300, 300, 500, false},  {800, 800, 1334, true}, {800, 800, 1333, false},
        {800, 800, 479, true},   {800, 800, 480, false},  {120, 120, 400, true},  {120, 120, 399, false},
        {1000, 1000, 1500, true}, {1000, 1000, 1499, false}, {1000, 1000, 599, true},
        // Fast, then a slower gap: a stream at 0.8 s a key goes on 1.2 s after the asking key.
        {100, 800, 1200, false}, {100, 800, 1334, true},
        // Slow, then fast: a code and PgDn at 60 ms a key after a look of 1.2 s.
        {1200, 60, 400, true},
        // A pause to read before the asking key: the rhythm before it stands.
        {300, 3000, 501, true},  {300, 3000, 500, false},
        {0, 0, 1500, true},      {0, 0, 1499, false},
    };
    for (const Case& c : cases) {
        for (int proposal : {1, 2}) {
            SCOPED_TRACE("keys " + std::to_string(c.pace) + " ms apart, the asking key " + std::to_string(c.gap) +
                         " ms after them, Enter " + std::to_string(c.after) + " ms after it, proposed " +
                         (proposal == 1 ? "Ja" : "Nee"));
            coretest::Workstation clerk{folder};
            if (c.pace > 0) typedInTheForm(clerk, std::vector<int>(8, c.pace));
            clerk.con.typeBlind(c.gap, {"\x1b[6~"});  // the key that asks
            ASSERT_EQ(clerk.app.con.keyboard().waitKey(), Key::PgDn);
            clerk.con.typeBlind(c.after, {"\r"});
            if (!c.taken) clerk.con.keys({proposal == 1 ? 'N' : 'J'});  // the other answer, read
            EXPECT_EQ(ANTWOORDJANEE(clerk.app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", proposal),
                      c.taken == (proposal == 1));
            EXPECT_EQ(clerk.con.script().beeps(), c.taken ? 0 : 1);
            EXPECT_EQ(clerk.con.pendingKeys(), 0u);
        }
    }
}

// A box that came unasked asks no longer a stillness than the clerk's own typing gives reason
// for, nor do his presses at it make him wait longer: after keys typed at 20 to 250 ms a key, a
// deliberate answer half a second after the box or later counts at the first press, without a
// beep; a press too soon goes with a beep, and the next one half a second to 1.2 s later counts.
TEST_F(Messages, AClerkWhoReadsAnUnaskedBoxIsHeardAsSoonAsHisPaceAllows) {
    struct Box {
        const char* name;
        std::function<int()> show;
        const char* answer;
        int expected;
    } boxes[] = {
        {"message", [&] { MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!"); return app.con.keyboard().lastKey(); }, "\r",
         Key::Enter},
        {"question", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 2)); }, "J",
         1},
    };
    struct Presses {
        std::vector<int> after;  // each press so many ms after the one before (the first: after the box)
        int refused;
    } presses[] = {
        {{500}, 0},      {{700}, 0},      {{1000}, 0},      {{1400}, 0},
        {{100, 500}, 1}, {{100, 700}, 1}, {{100, 1000}, 1}, {{100, 1200}, 1},
    };
    for (const Box& box : boxes) {
        for (int pace : {20, 60, 120, 250}) {
            for (const Presses& p : presses) {
                std::string when;
                for (int ms : p.after) when += " " + std::to_string(ms);
                SCOPED_TRACE(std::string(box.name) + ", keys " + std::to_string(pace) + " ms apart, pressed after" + when + " ms");
                typedInTheForm(pace);
                const int beepsBefore = w.con.script().beeps();
                for (int ms : p.after) w.con.typeBlind(ms, {box.answer});
                int answered = -1;
                EXPECT_NO_THROW(answered = box.show());
                EXPECT_EQ(answered, box.expected);
                EXPECT_EQ(w.con.script().beeps() - beepsBefore, p.refused);
            }
        }
    }
}

// Told a second time that his key came too soon, the clerk reads how long to wait, in half
// seconds rounded up from the wait with a tenth of a second to spare: a key the wait named after
// his refused press counts, and so does one 0.08 s sooner (what a busy machine or his own
// counting takes off). His presses at the box go on his stream there: the wait is that to the end
// of the band of the gap before his last press (five thirds of it, 1.5 s at most), or the rest of
// the time to read the box (0.4 s, a last chance its second), whichever is longer; a key sooner
// than both that and the wait named less the margin does not count.
TEST_F(Messages, TheStatusLineSaysHowLongToWait) {
    struct Case {
        QuestionComes comes;
        int pace;  // 0: one deliberate key before the box, his rhythm not known
        int first, second;  // his presses too soon, after the box and after the first
        const char* told;
        int wait;   // what the clerk's stream and the time to read ask
        int named;  // the wait told
    } cases[] = {
        {Comes::sometimes, 0, 100, 100, "wacht 0,5 seconde", 200, 500},
        {Comes::sometimes, 250, 300, 270, "wacht 1 seconde", 451, 1000},
        {Comes::sometimes, 250, 300, 300, "wacht 1 seconde", 501, 1000},
        {Comes::sometimes, 1000, 600, 700, "wacht 1,5 seconde", 1167, 1500},
        {Comes::sometimes, 1000, 900, 1000, "wacht 1,5 seconde", 1500, 1500},
        {Comes::lastChance, 60, 100, 100, "wacht 1 seconde", 800, 1000},
        {Comes::lastChance, 600, 300, 500, "wacht 1 seconde", 834, 1000},
        {Comes::lastChance, 1000, 700, 1000, "wacht 1,5 seconde", 1500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.comes.comes() == Comes::lastChance ? "last chance" : "unasked") + ", keys " +
                     std::to_string(c.pace) + " ms apart, pressed after " + std::to_string(c.first) + " and " +
                     std::to_string(c.second) + " ms");
        // The keys before the box, and two presses at it too soon.
        const auto refusedTwice = [&] {
            if (c.pace == 0) {
                w.con.keys({'1'});
                app.con.keyboard().waitKey();
            } else {
                typedInTheForm(c.pace);
            }
            w.con.typeBlind(c.first, {"J"});
            w.con.typeBlind(c.second, {"J"});
        };
        refusedTwice();
        const std::string shown = shownWhileWaiting([&] { ANTWOORDJANEE(app, c.comes, "Doorgaan", 2); });
        const std::string told = "Nog te snel, telt niet: " + std::string(c.told) + ", dan J, N, Enter, Esc of pijltjes";
        EXPECT_THAT(shown, HasSubstr(told));
        EXPECT_LE(told.size(), 80u);
        const int soonest = std::min(c.wait, c.named - BoxAnswer::WaitMarginMs);
        for (int after : {soonest - 1, c.named - 80, c.named}) {
            refusedTwice();
            w.con.typeBlind(after, {"J"});
            w.con.keys({'N'});
            EXPECT_EQ(ANTWOORDJANEE(app, c.comes, "Doorgaan", 2), after >= soonest) << after << " ms after the refusal";
        }
    }
}

// However slowly the clerk typed before a box, a key of his that answers it counts once it comes
// 1.5 s after his previous key: at the first press and after any number of presses refused as
// too soon (a refused press restarts that wait, no longer), at a last chance once its second has
// passed too. The question his key asked takes his J at once, so there his first press is a key
// it does not take (a letter: "Toegestaan: ..."), or an Enter typed on. Each case is a clerk of his
// own: one who typed at a second a key, the slowest whose stream no box takes, or one whose pace
// is not known.
TEST_F(Messages, AKeyOneAndAHalfSecondsAfterHisPreviousOneCountsAtEveryBox) {
    const struct {
        const char* name;
        std::function<int(App&)> show;  // what the box answered, as a number
        const char* first;              // his first press
        const char* again;              // each press after it
        int expected;
    } boxes[] = {
        {"message that comes sometimes",
         [](App& a) { MEDEDELING(a, Comes::sometimes, "Deze landcode is onbekend!"); return a.con.keyboard().lastKey(); },
         "\r", "\r", Key::Enter},
        {"question that comes sometimes", [](App& a) { return int(ANTWOORDJANEE(a, Comes::sometimes, "Doorgaan", 2)); },
         "J", "J", 1},
        {"save question after a key it does not take",
         [](App& a) { return int(ANTWOORDJANEE(a, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2)); },
         "x", "J", 1},
        {"save question, its proposal taken with Enter",
         [](App& a) { return int(ANTWOORDJANEE(a, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)); }, "\r",
         "\r", 1},
        {"last chance", [](App& a) { return int(ANTWOORDJANEE(a, Comes::lastChance, "Zeker weten", 2)); }, "J", "J", 1},
    };
    const std::vector<int> presses[] = {{1500}, {600, 1500}, {600, 1000, 1500}, {600, 1600}, {600, 1000, 1000, 1600}};
    for (const auto& box : boxes) {
        for (const bool paceKnown : {true, false}) {
            for (const std::vector<int>& after : presses) {
                if (after.size() == 1 && std::string_view(box.first) != box.again) continue;  // no answer
                std::string when;
                for (int ms : after) when += " " + std::to_string(ms);
                SCOPED_TRACE(std::string(box.name) + (paceKnown ? ", keys a second apart" : ", his pace not known") +
                             ", pressed after" + when + " ms");
                coretest::Workstation clerk{folder};
                if (paceKnown) typedInTheForm(clerk, std::vector<int>(8, 1000));
                clerk.con.typeBlind(paceKnown ? 1000 : 0, {"1"});  // the key that brings the box
                clerk.app.con.keyboard().waitKey();
                for (std::size_t k = 0; k < after.size(); ++k) clerk.con.typeBlind(after[k], {k == 0 ? box.first : box.again});
                int answered = -1;
                EXPECT_NO_THROW(answered = box.show(clerk.app));
                EXPECT_EQ(answered, box.expected);
                EXPECT_EQ(clerk.con.script().beeps(), static_cast<int>(after.size()) - 1);
                EXPECT_EQ(clerk.con.pendingKeys(), 0u);
            }
        }
    }
}

// An arrow refused as too soon leaves the proposal where it was, though the clerk meant to move
// it: Enter then takes nothing until he has chosen again, half a second later nor 1.6 s later,
// and the status line says that the arrow did not count and what to press. The arrow pressed
// again once it counts moves the proposal, and the Enter after it takes what he chose; so does
// the letter of his choice. So at the closing's last chance, whose proposal is Nee, and at a
// question proposing Ja.
TEST_F(Messages, AnEnterAfterARefusedArrowTakesNothingUntilHeChoseAgain) {
    const struct {
        const char* name;
        std::function<bool()> show;
        const char* arrow;
        int arrowAfterMs;  // after the key that brought the box: too soon
        const char* letter;
        bool chosen;
        const char* wait;  // told at the refused arrow
    } cases[] = {
        {"last chance", [&] { return ANTWOORDJANEE(app, Comes::lastChance, "Afsluiten is niet herstelbaar! Doorgaan", 2); },
         "\x1b[D", 600, "J", true, "1,5"},
        {"question that comes sometimes", [&] { return ANTWOORDJANEE(app, Comes::sometimes, "Doorgaan", 1); }, "\x1b[C",
         200, "N", false, "0,5"},
    };
    for (const auto& c : cases) {
        for (const bool again : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (again ? ", the arrow again" : ", the letter"));
            typedInTheForm(testsupport::kQuickPaceMs);
            const int beepsBefore = w.con.script().beeps();
            w.con.typeBlind(c.arrowAfterMs, {c.arrow});
            EXPECT_THAT(shownWhileWaiting(c.show), HasSubstr("Te snel, pijltje telt niet: lees en wacht " + std::string(c.wait) +
                                                             " seconde, dan J, N, Esc of pijltjes"));
            typedInTheForm(testsupport::kQuickPaceMs);
            w.con.typeBlind(c.arrowAfterMs, {c.arrow});
            w.con.typeBlind(500, {"\r"});
            w.con.typeBlind(1600, {"\r"});
            EXPECT_THAT(shownWhileWaiting(c.show), HasSubstr("Pijltje telde niet, Enter telt niet: kies eerst J, N, Esc of pijltjes"));
            typedInTheForm(testsupport::kQuickPaceMs);
            w.con.typeBlind(c.arrowAfterMs, {c.arrow});
            w.con.typeBlind(500, {"\r"});
            w.con.typeBlind(1600, {"\r"});
            w.con.typeBlind(1600, {again ? c.arrow : c.letter});
            if (again) w.con.typeBlind(150, {"\r"});
            EXPECT_EQ(c.show(), c.chosen);
            EXPECT_EQ(w.con.script().beeps() - beepsBefore, 1 + 3 + 3);
            EXPECT_EQ(w.con.pendingKeys(), 0u);
        }
    }
}

// His presses at a box, refused or not, are no gaps of his typing: a clerk who typed at 250 ms a
// key and pressed twice at a box that came unasked (0.3 s after it, too soon, and 1.3 s after
// that) takes the proposal of the next question his key asks with an Enter 0.45 s after it, as
// his pace before the box allows.
TEST_F(Messages, HisPressesAtABoxAreNoGapsOfHisTyping) {
    typedInTheForm(250);
    w.con.typeBlind(300, {"J"});
    w.con.typeBlind(1300, {"J"});
    EXPECT_TRUE(ANTWOORDJANEE(app, Comes::sometimes, "Doorgaan", 2));
    EXPECT_EQ(w.con.script().beeps(), 1);
    w.con.typeBlind(250, {"1", "\x1b[6~"});  // on in the form, and the key that asks
    for (int k = 0; k < 2; ++k) app.con.keyboard().waitKey();
    w.con.typeBlind(450, {"\r"});
    EXPECT_TRUE(ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1));
    EXPECT_EQ(w.con.script().beeps(), 1);
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

// The question before a step that cannot be undone follows the clerk's key every time, but its
// answer counts only after a moment to read it: a J typed with the key that asked (a second J)
// goes, one half a second later goes with a beep, and one a second and more after the box
// counts once it cannot be the next key of the stream he typed before it (after keys 0.6 s
// apart, 1.001 s after his last); pressed again after a refusal, once read, it counts too.
TEST_F(Messages, TheLastChanceTakesItsAnswerAfterAMomentToReadIt) {
    struct Case {
        int pace;  // of the keys before the key that asks; 0: not known
        int delay;
        int beeps;
    } cases[] = {{120, 0, 0},     {120, 450, 1},     {120, 1200, 0}, {600, 1000, 1}, {600, 1001, 0}, {0, 1000, 0},
                 // A clerk typing on blind a key a second: his next key, a second after the last, is
                 // one of his stream, not an answer; one and a half seconds after it is.
                 {1000, 1000, 1}, {1000, 1250, 1}, {1000, 1500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("J " + std::to_string(c.delay) + " ms after the key that asked, keys " + std::to_string(c.pace) +
                     " ms apart before it");
        coretest::Workstation clerk{folder};
        if (c.pace == 0) {
            clerk.con.keys({'1'});
            clerk.app.con.keyboard().waitKey();
        } else {
            typedInTheForm(clerk, std::vector<int>(8, c.pace));
        }
        clerk.con.typeBlind(0, {"\r"});  // the key that asks
        ASSERT_EQ(clerk.app.con.keyboard().waitKey(), Key::Enter);
        clerk.con.typeBlind(c.delay, {"J"});
        if (c.delay < Keyboard::ThinkMs || c.beeps > 0) clerk.con.typeBlind(2000, {"J"});  // read
        EXPECT_TRUE(ANTWOORDJANEE(clerk.app, Comes::lastChance, "Zeker weten", 2));
        EXPECT_EQ(clerk.con.pendingKeys(), 0u);
        EXPECT_EQ(clerk.con.script().beeps(), c.beeps);
    }
}

// A box judges a key by the rhythm typed just before it, learned at the first gap, both ways; the
// first key after a new window is a gap of his rhythm as any other, and only a gap of 1.5 s or
// more is a pause, which leaves the rhythm before it. He typed at `pace`, a window came, and he
// typed the keys after it, the last the key that asks; his answer comes `answerMs` after it.
TEST_F(Messages, ABoxJudgesAKeyByTheRhythmTypedJustBeforeIt) {
    const struct {
        const char* name;
        int pace;
        std::vector<int> gaps;  // of the keys after the window; the last asks
        int answerMs;
        Comes comes;
        bool taken;
    } cases[] = {
        // A look of 0.8 or 1.2 s at the window, a code and PgDn at 60 ms a key: heard 0.7 s after.
        {"read 0.8 s, then fast", 250, {800, 60, 60}, 700, Comes::everyTime, true},
        {"read 1.2 s, then fast", 250, {1200, 60, 60}, 700, Comes::everyTime, true},
        {"read 1.2 s, then fast, Enter later", 250, {1200, 60, 60}, 1200, Comes::everyTime, true},
        {"Enter typed with PgDn", 250, {1200, 60, 60}, 0, Comes::everyTime, false},
        // A look of 1.2 s before PgDn: a key 0.6 s after it is none of a stream at that rhythm.
        {"a look before PgDn", 250, {60, 60, 1200}, 600, Comes::everyTime, true},
        {"a look before PgDn, Enter at its rhythm", 250, {60, 60, 1200}, 1200, Comes::everyTime, false},
        // Fast, then the first key after the window 0.8 s later: the next key 1.2 s after it can
        // be one of a stream at 0.8 s a key; 1.334 s after it cannot.
        {"fast, then slower after the window", 100, {800}, 1200, Comes::everyTime, false},
        {"fast, then slower after the window, later", 100, {800}, 1334, Comes::everyTime, true},
        {"fast, then slower after the window, at a last chance", 100, {800}, 1200, Comes::lastChance, false},
        // A pause: the rhythm before it stands until he types a gap.
        {"read 3 s before PgDn", 250, {3000}, 700, Comes::everyTime, true},
        {"fast, a pause, a key, a gap of 0.8 s", 100, {3000, 800}, 1230, Comes::everyTime, false},
        {"fast, a pause, a key, a gap of 0.8 s, at a last chance", 100, {3000, 800}, 1230, Comes::lastChance, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typedInTheForm(c.pace);
        app.con.screen().box(5, 10, 15, 60);  // the window, shown as the next key is waited for
        for (std::size_t k = 0; k < c.gaps.size(); ++k) w.con.typeBlind(c.gaps[k], {k + 1 < c.gaps.size() ? "1" : "\x1b[6~"});
        for (std::size_t k = 0; k < c.gaps.size(); ++k) app.con.keyboard().waitKey();
        const int beepsBefore = w.con.script().beeps();
        const bool enter = c.comes == Comes::everyTime;
        w.con.typeBlind(c.answerMs, {enter ? "\r" : "J"});
        if (!c.taken) w.con.keys({'N'});  // read
        const bool answered = enter ? ANTWOORDJANEE(app, Comes::everyTime, "Is dit de juiste inzender", 1)
                                    : ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2);
        EXPECT_EQ(answered, c.taken);
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, c.taken ? 0 : 1);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

// A warning that came unasked, read and closed with Enter, leaves the clerk's pace as he typed
// the row before it: the save question his Enter then brings takes its proposal with his Enter
// 0.7 or 1.2 s after it, at the first press; an Enter typed together with the one that closed the
// warning answers nothing.
TEST_F(Messages, AWarningReadAndClosedLeavesHisPaceAsHeTyped) {
    for (int enterAfter : {0, 700, 1200}) {
        SCOPED_TRACE("Enter " + std::to_string(enterAfter) + " ms after the question");
        typedInTheForm(std::vector<int>(15, 150));
        w.con.typeBlind(testsupport::kWarningReadMs, {"\r"});
        MEDEDELING(app, Comes::sometimes, "Geen oormerk ingevuld!");
        const int beepsBefore = w.con.script().beeps();
        w.con.typeBlind(enterAfter, {"\r"});
        const bool read = enterAfter > 0;
        if (!read) w.con.keys({'N'});
        EXPECT_EQ(ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1), read);
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, read ? 0 : 1);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

// Streams typed on blind, each at a pace of its own from 20 ms to a second a key and each gap
// within a quarter of it, with the box coming after a key of the stream and the stream typed on
// through it: 1,000 streams a cell, a cell a box and a way the stream began (plain; every key
// after a new window; after a pause that followed faster typing, every key after it a new
// window; after a pause that followed slower typing), one to three gaps after the pause. None
// answers the box, not a question's Enter, a last chance nor a box that came unasked; none is
// left for a field, and the key the clerk presses once he has read the box answers it.
TEST_F(Messages, NoStreamTypedOnAnswersABoxHoweverItBegan) {
    const struct {
        BoxOfAKind box;
        std::vector<const char*> typedOn;  // after the box
    } boxes[] = {
        {{"question's Enter", [&] { return int(ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)); }},
         {"\r", "1", "0", "\r", "\r", "2", "\r", "\r"}},
        {{"last chance", [&] { return int(ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 1)); }},
         {"J", "1", "\r", "J", "j", "2", "\r", "J"}},
        {{"question that came unasked", [&] { return int(ANTWOORDJANEE(app, Comes::sometimes, "Doorgaan", 1)); }},
         {"\r", "J", "0", "\r", "j", " ", "J", "\r"}},
    };
    enum class Began { plain, throughWindows, afterFasterAndAPause, afterSlowerAndAPause };
    const std::pair<Began, const char*> ways[] = {{Began::plain, "plain"},
                                                  {Began::throughWindows, "every key after a new window"},
                                                  {Began::afterFasterAndAPause, "after faster typing and a pause"},
                                                  {Began::afterSlowerAndAPause, "after slower typing and a pause"}};
    std::mt19937 random(139);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (const auto& [box, typedOn] : boxes) {
        for (const auto& [began, name] : ways) {
            int answered = 0;
            for (int stream = 0; stream < 1000; ++stream) {
                const int pace = between(20, 1000);
                const auto gap = [&] { return between(pace - pace / 4, pace + pace / 4); };
                const bool windows = began == Began::throughWindows || began == Began::afterFasterAndAPause;
                // The keys before the stream, and the stream's keys up to the one that brings the box.
                std::vector<int> before, gaps;
                if (began == Began::plain || began == Began::throughWindows) {
                    for (int k = 0; k < 6; ++k) gaps.push_back(gap());
                } else {
                    const bool faster = began == Began::afterFasterAndAPause;
                    for (int k = 0; k < 6; ++k) before.push_back(faster ? std::max(1, pace / between(2, 6)) : between(std::min(pace + pace / 2, 1400), 1499));
                    before.push_back(between(Keyboard::StillMs, 4000));  // the pause
                    for (int k = between(1, 3); k > 0; --k) gaps.push_back(gap());
                }
                typedInTheForm(before);
                for (int g : gaps) {
                    if (windows) app.con.screen().box(5, 10, 15, 60);
                    w.con.typeBlind(g, {"1"});
                    app.con.keyboard().waitKey();
                }
                for (const char* key : typedOn) w.con.typeBlind(gap(), {key});
                w.con.keys({Key::Esc});  // read
                if (box.show() != 0 || w.con.pendingKeys() != 0) ++answered;
                while (w.con.pendingKeys() != 0) app.con.keyboard().waitKey();  // what the box left
            }
            EXPECT_EQ(answered, 0) << box.name << ", " << name << ": streams that answered it, of 1,000";
        }
    }
}

// A key that is no answer, typed after a look at the box, goes with a beep; the status line
// says what the box takes, until the box goes.
TEST_F(Messages, ABoxRefusesAKeyThatIsNoAnswerSayingWhatItTakes) {
    struct Case {
        const char* box;
        std::function<void()> show;
        const char* accepted;
    } cases[] = {
        {"message", [&] { MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!"); }, "Toegestaan: Enter, Esc of spatie"},
        {"question", [&] { ANTWOORDJANEE(app, Comes::sometimes, "Is dit boekingstuknummer juist", 1); },
         "Toegestaan: J, N, Enter, Esc of pijltjes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        app.con.screen().say(24, 0, "de statusregel");
        const std::string before = w.con.snapshot();
        const int beepsBefore = w.con.script().beeps();
        w.con.keys({'0'});
        EXPECT_THAT(shownWhileWaiting(c.show), HasSubstr(c.accepted));
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, 1);
        w.con.keys({Key::Enter});
        c.show();
        EXPECT_EQ(w.con.snapshot(), before);
    }
}

TEST_F(Messages, FrameColoursAndCentring) {
    EXPECT_EQ(KLEUR(app, 8), "");
    EXPECT_EQ(app.con.screen().colors().standard, ColorSet::parse("W+/B").standard);
    app.show.aKleur[3] = "GR+/N";
    KLEUR(app, 4);
    EXPECT_EQ(app.con.screen().colors().standard, ColorSet::parse("GR+/N").standard);

    EXPECT_EQ(CENTREER("abc", 9), "   abc   ");
    EXPECT_EQ(CENTREER("  abc  ", 7), "  abc  ");
    EXPECT_EQ(CENTREER("Titel").size(), 80u);

    app.show.mm_cShowNaam = "Kleindiershow";
    app.show.mm_cShowJaar = "2026";
    BEELDSCHERM(app, "Kleurinstellingen", "Universele instellingen");
    EXPECT_THAT(w.con.row(0), HasSubstr("Zandor 2023.5"));
    EXPECT_THAT(w.con.row(0), HasSubstr("Kleindiershow 2026"));
    EXPECT_THAT(w.con.row(0), HasSubstr("16-12-2026 "));
    EXPECT_EQ(w.con.row(1).substr(0, 18), " Kleurinstellingen");
    EXPECT_EQ(w.con.row(1).substr(56), "Universele instellingen ");
    EXPECT_EQ(w.con.row(24), std::string(80, ' '));  // no menu history without the flag

    KOPBALK(app, true);
    EXPECT_THAT(w.con.row(1), HasSubstr("Enter=Kiezen  Esc=Terug"));
    EXPECT_EQ(w.con.screen().at(1, 1).attr, ColorSet::parse(app.show.aKleur[2]).standard);  // lit "Enter"
}

TEST(TerminalSession, TrueOverSsh) {
    const char* saved = std::getenv("SSH_CONNECTION");
    std::string keep = saved ? saved : "";
    ::unsetenv("SSH_CONNECTION");
    const char* tty = std::getenv("SSH_TTY");
    std::string keepTty = tty ? tty : "";
    ::unsetenv("SSH_TTY");
    EXPECT_FALSE(ISTERMINALSESSION());
    ::setenv("SSH_CONNECTION", "10.0.0.2 51000 10.0.0.1 22", 1);
    EXPECT_TRUE(ISTERMINALSESSION());
    if (saved) ::setenv("SSH_CONNECTION", keep.c_str(), 1); else ::unsetenv("SSH_CONNECTION");
    if (tty) ::setenv("SSH_TTY", keepTty.c_str(), 1);
}

}  // namespace
}  // namespace zandor
