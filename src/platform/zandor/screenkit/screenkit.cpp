/*
 * Builds an input screen from two stores: prompts and fields go into the form, while every other
 * text or line becomes a closure in `pieces_`. The constructor hangs a paint routine on the form
 * that draws the frame and then runs those closures in the order they were added, so read() and
 * paint() show pieces added at any time before them. The free functions beneath serve screens and
 * browses alike: colours, the status line, questions and the saving of settings. Painting relies
 * on colour 1 being the current colour between pieces.
 */
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/screenkit/allorone.hpp"

#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

// Record number and order are noted before `routine` runs, because it may move the table or change
// its order. `nRet` is set before the table is put back, so it holds even when that fails; if the
// order cannot be set, the failure is reported and the record is not sought.
void onBrowsedRecord(App& app, Browser& browser, const std::function<void()>& routine) {
    WorkArea& browsed = browser.area();
    const std::uint32_t recno = browsed.recNo();
    const OrderName order = browsed.orderName();
    routine();
    browser.nRet = 2;
    if (const Status ordered = browsed.setOrder(order); !ordered.ok()) return reportReadFailure(app, ordered);
    reportReadFailure(app, browsed.goTo(recno));
}

InputScreen::InputScreen(App& app, std::string title, std::string subtitle)
    : app_(app), title_(std::move(title)), subtitle_(std::move(subtitle)), form_(app.con) {
    useScreenColours(app, form_);
    // The closure keeps `this`, which stays valid because an InputScreen cannot be copied.
    form_.paintScreen = [this](int) {
        BEELDSCHERM(app_, title_, subtitle_);
        KLEUR(app_, 1);
        for (const auto& piece : pieces_) piece();
    };
}

// The lines are copied into the closure: painting comes later, when a list written in the call
// itself is gone.
void InputScreen::explain(int col, const TextLines& lines, int colour) {
    pieces_.push_back([this, col, lines, colour] {
        for (const auto& [row, text] : lines) sayInColour(app_, colour, row, col, text);
    });
}

void InputScreen::verticalLine(int col, int top, int bottom) {
    // The qualification is needed, since the member of the same name hides the free function.
    pieces_.push_back([this, col, top, bottom] { zandor::verticalLine(app_, col, top, bottom); });
}

void InputScreen::prompt(int row, int col, std::string_view text, int width) {
    form_.label(row, col, text, width);
}

void InputScreen::status(std::string_view text, int col) {
    // The text is copied to a string because the caller's view may not live until the screen is
    // painted.
    pieces_.push_back([this, t = std::string(text), col] { statusLine(app_, t, col); });
}

void InputScreen::alsoPaint(std::function<void()> paint) { pieces_.push_back(std::move(paint)); }

Field& InputScreen::field(int row, int col, Value initial, std::string_view picture, Check check) {
    return form_.add(row, col, std::move(initial), picture, std::move(check));
}

void InputScreen::paint() { form_.paint(); }

// The comma expression adds the prompt first and then yields the field for `choice_`; the answer
// starts as "A".
AllOrOne::AllOrOne(InputScreen& screen, int row, int col, std::string_view question, int width, int fieldCol)
    : screen_(screen), col_(col), choice_((screen.prompt(row, col, question, width),
                                           screen.field(row, fieldCol, std::string("A"), "!", oneOf("AE")))) {}

// Here the starting answer is whatever `*answer` holds, and that variable must outlive the screen.
AllOrOne::AllOrOne(InputScreen& screen, int row, int col, std::string_view question, int width, int fieldCol,
                   std::string* answer)
    : screen_(screen), col_(col), choice_((screen.prompt(row, col, question, width),
                                           screen.field(row, fieldCol, answer, "!", oneOf("AE")))) {}

Field& AllOrOne::one(Field& code, std::string_view prompt, int width, std::string_view namePrompt, int nameWidth) const {
    screen_.prompt(code.row(), col_, prompt, width);
    screen_.prompt(code.row() + 1, col_, namePrompt, nameWidth);
    return code.readOnlyWhen([&choice = choice_] { return choice.text() == "E"; });
}

bool InputScreen::read() {
    form_.paint();
    // Inputs are numbered from 1, so this range covers every field.
    return form_.readFields(1, form_.fieldCount());
}

void useScreenColours(App& app, Form& form) {
    // Colours are numbered from 1 but `aKleur` from 0: colour 1 is element 0, colour 4 element 3.
    form.labelColor = app.show.aKleur[0];
    form.valueColor = app.show.aKleur[3];
}

void verticalLine(App& app, int col, int top, int bottom) {
    app.con.screen().box(top, col, bottom, col, FrameSingle);
}

// Colour 1 is set afterwards, not the colour in use before, so a caller painting in another colour
// must set it again.
void sayInColour(App& app, int colour, int row, int col, std::string_view text) {
    KLEUR(app, colour);
    app.con.screen().say(row, col, text);
    KLEUR(app, 1);
}

void statusLine(App& app, std::string_view text, int col) {
    Screen& screen = app.con.screen();
    // The padding wipes what an earlier, longer text left on the row. With a `maxCol()` of 79,
    // column 0 gives 80 characters and column 10 gives 70.
    screen.say(23, col, PADRIGHT(text, screen.maxCol() + 1 - col));
}

bool confirmed(App& app, QuestionComes comes, std::string_view question, int proposal, int top) {
    // The close request is looked at after the answer, so a Ja given while the program is being
    // closed counts as no.
    return ANTWOORDJANEE(app, comes, question, proposal, top) && !closeRequested(app);
}

bool adminGate(App& app, const std::string& wrongPassword) {
    return administratorGate(app, Gate::Short, {"U bent niet bevoegd!", wrongPassword, "Waarschuwing"});
}

bool financeGate(App& app, const std::string& wrongPassword) {
    return administratorGate(app, Gate::Financial, {"U bent niet bevoegd!", wrongPassword, "Waarschuwing"});
}

bool storeShowSettings(App& app, const std::function<void(ShowSettings&)>& change, const std::string& failure) {
    const SettingsSaved saved = saveShowSettings(app, change);
    // The user is told here, so a caller that gets false need not tell it again.
    if (!saved) tellNotSaved(app, failure, saved);
    return saved.ok();
}

bool storePersonalSettings(App& app, const std::function<void(PersonalSettings&)>& change,
                           const std::string& failure) {
    const SettingsSaved saved = savePersonalSettings(app, change);
    if (!saved) tellNotSaved(app, failure, saved);
    return saved.ok();
}

bool closeRequested(const App& app) {
    return app.session.quitRequested || app.con.keyboard().closeRequested();
}

}  // namespace zandor
