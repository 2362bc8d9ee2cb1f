#include "platform/zandor/app/messages.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/console/boxanswer.hpp"
#include "platform/console/boxwatch.hpp"
#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/forms/field.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/modalbox.hpp"

namespace zandor {

namespace {

constexpr int kMaxTextWidth = 74;  // the box then takes 78 of the 80 columns

Attr messageStandardOf(const App& app, int n) {
    return ColorSet::parse(app.show.aKleur[static_cast<std::size_t>(n - 1)]).standard;
}
Attr enhancedOf(const App& app, int n) {
    return ColorSet::parse(app.show.aKleur[static_cast<std::size_t>(n - 1)]).enhanced;
}

// Where a line of at most `width` characters of `text` ends: after its last blank that fits (the
// blank dropped), so that no word is broken; a word longer than the width (a path, an address)
// after its last slash or backslash that fits, so that every folder's name stays whole, else
// after its last "-", "_", "." or "@"; only a word without any of these at the width.
std::size_t lineEnd(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text.size();
    if (const std::size_t blank = text.find_last_of(' ', width); blank != std::string_view::npos && blank > 0)
        return blank;
    for (const std::string_view marks : {std::string_view("/\\"), std::string_view("-_.@")})
        if (const std::size_t mark = text.find_last_of(marks, width - 1); mark != std::string_view::npos) return mark + 1;
    return width;
}

// The lines of a message: broken at every cLineFeed, each part wrapped at the width.
std::vector<std::string> messageLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        std::size_t end = text.find(Session::cLineFeed, pos);
        std::string_view part = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
        do {
            const std::size_t cut = lineEnd(part, kMaxTextWidth);
            lines.push_back(Trim(std::string(part.substr(0, cut))));
            part.remove_prefix(cut);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        } while (!part.empty());
        if (end == std::string_view::npos) break;
        pos = end + Session::cLineFeed.size();
    }
    return lines;
}

// A run's progress line goes before a box appears over the run: it names no record under it.
// And the tables a print holds go: no box waits for the user while another workstation may
// wait for them. A print writes nothing under its hold.
void takeAwayProgressLine(App& app) {
    releasePrintHolds(app);
    if (app.beforeBox) app.beforeBox();
}

// A message that goes on (`asks` false) tells what a run did while the run works and after it,
// until the clerk's next key at a screen, whatever its kind and its words.
int showMessage(App& app, Comes comes, const std::source_location& where, std::string_view text, std::string_view title,
                bool asks, int top = -1) {
    takeAwayProgressLine(app);
    std::vector<std::string> lines = messageLines(text);
    const std::string& hint = Session::cTekstDrukToets;
    int width = std::max<int>(Len(hint), Len(AllTrim(title)) + 4);
    for (const auto& line : lines) width = std::max<int>(width, Len(line));
    int height = static_cast<int>(std::min<std::size_t>(lines.size(), Screen::Rows - 5)) + 2;
    ModalBox box(app, width + 2, height, 11, title, top);
    for (int i = 0; i < height - 2; ++i) box.screen().say(i, 1, lines[static_cast<std::size_t>(i)]);
    box.screen().say(height - 1, 1, PadC(hint, width));
    const bool tellsARun = !asks && app.con.keyboard().tellsWhatARunDid();
    BoxAnswer answer(app.con, BoxAnswer::goOn(), comes,
                     tellsARun ? BoxAnswer::Tells::whatARunDid : BoxAnswer::Tells::asked, where);
    if (BoxWatch* watch = BoxWatch::installed())
        watch->messageShown(text, title, comes, tellsARun, answer.readsWhatARunDid(), where);
    return answer.next();
}

// The keys of a Ja/Nee question: its answers, and the keys that move between them.
BoxAnswer::Keys yesNoKeys() {
    return {[](int key) {
                switch (key) {
                    case 'J': case 'j': case 'N': case 'n': case Key::Enter: case Key::Esc:
                    case Key::Left: case Key::Right: case Key::Tab: case Key::ShiftTab:
                        return true;
                    default:
                        return false;
                }
            },
            "J, N, Enter, Esc of pijltjes",
            [](int key) { return key == 'J' || key == 'j' || key == 'N' || key == 'n' || key == Key::Esc; },
            [](int key) { return key == Key::Enter; },
            [](int key) { return key == Key::Left || key == Key::Right || key == Key::Tab || key == Key::ShiftTab; },
            "J, N, Esc of pijltjes"};
}

}  // namespace

void MEDEDELING(App& app, MessageComes comes, std::string_view text, std::string_view title) {
    showMessage(app, comes.comes(), comes.where(), text, title, false);
}

void MEDEDELING(App& app, MessageComes comes, std::string_view text, std::string_view title, int top) {
    showMessage(app, comes.comes(), comes.where(), text, title, false, top);
}

bool refuseWithMessage(App& app, Field& field, std::string_view text, std::string_view title) {
    showMessage(app, Comes::sometimes, std::source_location::current(), text, title, false);
    return field.refuse(std::string(text));
}

bool MEDEDELINGMETESC(App& app, QuestionComes comes, std::string_view text, std::string_view title) {
    const int key = showMessage(app, comes.comes(), comes.where(), text, title, true);
    return key != Key::Esc && key != Key::CtrlQ;
}

bool ANTWOORDJANEE(App& app, QuestionComes comes, std::string_view question, int proposal, int top) {
    // The question mark closes the question, unless the question already ends with its own.
    takeAwayProgressLine(app);
    std::string asked = AllTrim(question);
    if (asked.empty() || asked.back() != '?') asked += "?";
    std::vector<std::string> lines = messageLines(asked);
    int width = 20;
    for (const auto& line : lines) width = std::max<int>(width, Len(line));
    int height = static_cast<int>(std::min<std::size_t>(lines.size(), Screen::Rows - 5)) + 2;
    ModalBox box(app, width + 2, height, 5, {}, top);
    Screen& screen = box.screen();
    for (int i = 0; i < height - 2; ++i) screen.say(i, 1, lines[static_cast<std::size_t>(i)]);
    bool yes = proposal != 2;
    const int buttons = 1 + (width - 12) / 2;
    BoxAnswer answer(app.con, yesNoKeys(), comes.comes(), BoxAnswer::Tells::asked, comes.where());
    while (true) {
        screen.say(height - 1, buttons, " Ja ", yes ? enhancedOf(app, 5) : messageStandardOf(app, 5));
        screen.say(height - 1, buttons + 6, " Nee ", yes ? messageStandardOf(app, 5) : enhancedOf(app, 5));
        const int key = answer.next(yes ? 1 : 2);
        if (key == 'J' || key == 'j') return true;
        if (key == 'N' || key == 'n' || key == Key::Esc || key == Key::CtrlQ) return false;
        if (key == Key::Enter) return yes;
        if (key == Key::Left || key == Key::Right || key == Key::Tab || key == Key::ShiftTab) yes = !yes;
    }
}

bool EXITPROGRAMMA(App& app, std::string_view what, int) {
    app.con.keyboard().clearTypeAhead();  // keys typed during the run answer nothing
    return ANTWOORDJANEE(app, Comes::everyTime, "Wilt u stoppen met " + AllTrim(what), 2);  // after his Esc
}

std::string inUseText(std::string_view what) {
    return "Het bestand " + AllTrim(what) + " is in gebruik bij een andere gebruiker." + Session::cLineFeed +
           "Probeer het later opnieuw.";
}

void MELDINGINGEBRUIK(App& app, std::string_view what) {
    MEDEDELING(app, Comes::sometimes, inUseText(what), "Attentie");  // a clash
}

void notYetAvailable(App& app) {
    MEDEDELING(app, Comes::everyTime, "Dit onderdeel van het programma is nog niet beschikbaar.",
               "Attentie");  // the menu choice always brings it here
}

}  // namespace zandor
