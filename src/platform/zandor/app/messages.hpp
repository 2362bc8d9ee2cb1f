#pragma once
// Messages and questions: modal boxes in the middle of the screen. Each puts back the screen
// (and the colours) as they were; LASTKEY afterwards is the key that closed the box. Keys the
// user typed ahead before a box that came unasked are dropped: they answer nothing, and they do
// not land in the field read after the box. Nor do keys typed blind while it stands, at any pace
// (BoxAnswer): a message goes on only with a deliberate Enter, Esc or space, a question takes
// only its own keys. A box the clerk's own key brings every time takes its answer at once: a
// question its J, a message its Enter.
#include <source_location>
#include <string>
#include <string_view>

#include "platform/console/boxanswer.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

class App;
class Field;

// How a question comes, said at every call with its reason beside it (Comes): a constant of
// the call, never left out. `Comes()` and `{}` do not compile, and neither does a kind worked out
// while the program runs: a call that shows a box in one case as one kind and in another as
// another says both, `yes ? QuestionComes(Comes::lastChance) : QuestionComes(Comes::everyTime)`.
// A question after a warning the clerk closed follows the key that closed it, every time. The
// kind keeps where it was decided: the call that shows the box, for the tests' look at the boxes
// that come.
class QuestionComes {
public:
    consteval QuestionComes(Comes comes, std::source_location where = std::source_location::current())
        : comes_(comes), where_(where) {
        if (comes != Comes::everyTime && comes != Comes::sometimes && comes != Comes::lastChance)
            aBoxSaysHowItComes();
    }
    constexpr Comes comes() const { return comes_; }
    constexpr const std::source_location& where() const { return where_; }

private:
    static void aBoxSaysHowItComes() {}  // not constexpr: a call of it does not compile
    Comes comes_;
    std::source_location where_;
};

// How a message comes, said at every call with its reason beside it, as a question's (Comes):
// Comes::everyTime for the message the clerk's key brings every time ("Klaar!" at the end of a
// run he started, where the document he asked for went, the notice a menu choice always shows),
// whose Enter, Esc or space counts as he types it; Comes::sometimes for one that comes only in
// some cases (a refusal, a fault, a warning, nothing found, a clash), which no key typed on at any
// pace answers. A message only goes on: it stands before no step that cannot be undone, so a call
// that says Comes::lastChance does not compile, nor one that says no kind. A message that ends a
// run every time but carries a warning only sometimes comes sometimes when it carries it:
// `warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime)`. Either way it tells
// what the run did, and is read as such (Keyboard::tellsWhatARunDid).
class MessageComes {
public:
    consteval MessageComes(Comes comes, std::source_location where = std::source_location::current())
        : comes_(comes), where_(where) {
        if (comes == Comes::lastChance) aMessageHasNoLastChance();
        if (comes != Comes::everyTime && comes != Comes::sometimes) aBoxSaysHowItComes();
    }
    constexpr Comes comes() const { return comes_; }
    constexpr const std::source_location& where() const { return where_; }

private:
    static void aMessageHasNoLastChance() {}  // not constexpr: a call of it does not compile
    static void aBoxSaysHowItComes() {}
    Comes comes_;
    std::source_location where_;
};

// Shows `text` (cLineFeed breaks lines; long lines are wrapped) under an optional title and
// waits for a key; it takes the key as `comes` says.
void MEDEDELING(App& app, MessageComes comes, std::string_view text, std::string_view title = {});
// The same from row `top` down (when the box fits there): below figures on the screen that the
// message is about.
void MEDEDELING(App& app, MessageComes comes, std::string_view text, std::string_view title, int top);
// The same, as a question to go on (Enter, space) or not (Esc); false when the box was left
// with Esc or the close request. It comes as ANTWOORDJANEE says: after the clerk's key every
// time (Comes::everyTime: "Overzicht starten" after the menu choice), its Enter, space or Esc
// counts at once; a warning (Comes::sometimes) takes no key typed on.
bool MEDEDELINGMETESC(App& app, QuestionComes comes, std::string_view text, std::string_view title = {});

// A field's check that refuses with the program's own message for it: `text` in a box under
// `title` (as MEDEDELING, as a refusal that comes only sometimes), then kept on the status line
// while the field holds the value.
// Returns false, so that a check can `return refuseWithMessage(...)`.
bool refuseWithMessage(App& app, Field& field, std::string_view text, std::string_view title = {});

// A Ja/Nee question; `proposal` 1 proposes "Ja", 2 "Nee". J or N answer at once, Left and
// Right (or Tab) move between the two, Enter takes the one proposed; Esc means "Nee".
// True for "Ja". The box stands in the middle of the screen, or from row `top` down when it
// is given (below a window whose contents the question is about). The question is shown with a
// question mark after it, unless it ends with question marks of its own.
// How it comes decides how it takes its answer (BoxAnswer), and every call says it with its
// reason: Comes::everyTime for the question the clerk's key brings every time (the save's
// "Zijn de ingevoerde gegevens juist" after PgDn, the question of a menu choice or of a run
// form's PgDn), whose J, N or Esc counts as he types it, and his Enter for the proposal once it
// comes after a pause no clerk typing on makes; Comes::sometimes for one that comes
// only sometimes (a warning, a clash, a record found twice), which no key typed on answers;
// Comes::lastChance for the question before a step that cannot be undone ("Zeker weten").
bool ANTWOORDJANEE(App& app, QuestionComes comes, std::string_view question, int proposal = 1, int top = -1);

// Asked after Esc during a long run: true = stop the run, false = go on with it. The second
// argument is accepted for the callers' sake.
bool EXITPROGRAMMA(App& app, std::string_view what, int flag = 2);

// A status's message is the error log's line, with the paths of the files: no box shows it,
// nor a question. A failure of a table is told with tellFault (faultwords.hpp), which names
// the table and writes the line to the log.
void MEDEDELING(App& app, MessageComes comes, const LogLine& text, std::string_view title = {}) = delete;
void MEDEDELING(App& app, MessageComes comes, const LogLine& text, std::string_view title, int top) = delete;
bool MEDEDELINGMETESC(App& app, QuestionComes comes, const LogLine& text, std::string_view title = {}) = delete;
bool refuseWithMessage(App& app, Field& field, const LogLine& text, std::string_view title = {}) = delete;
bool ANTWOORDJANEE(App& app, QuestionComes comes, const LogLine& question, int proposal = 1, int top = -1) = delete;

// The one message for a table or file that another workstation holds (a refused open or
// file lock in interactive use). `what` names the table or file as the user knows it.
void MELDINGINGEBRUIK(App& app, std::string_view what);
// Its text: "Het bestand Inzenders is in gebruik bij een andere gebruiker." and "Probeer het
// later opnieuw." on a line of its own.
std::string inUseText(std::string_view what);

// The message of a menu item whose part of the program is not built yet: it follows the menu
// choice every time.
void notYetAvailable(App& app);

}  // namespace zandor
