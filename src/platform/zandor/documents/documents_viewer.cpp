#include "platform/zandor/documents/documents_viewer.hpp"

#include <algorithm>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

namespace {

constexpr int kTop = 2;
constexpr int kBottom = 22;
constexpr int kHeight = kBottom - kTop + 1;
constexpr int kWidth = Screen::Cols;
constexpr int kSideStep = 20;  // columns the viewer moves sideways per key

class TextScreen {
public:
    TextScreen(App& app, const std::string& text, bool edit) : app_(app), edit_(edit) {
        crlf_ = text.find("\r\n") != std::string::npos;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
            start = end + 1;
        }
        // A final line end does not make an extra empty line.
        if (lines_.size() > 1 && lines_.back().empty() && !text.empty() && text.back() == '\n') lines_.pop_back();
    }

    // Runs until Esc (or the close request).
    void run() {
        Screen& screen = app_.con.screen();
        for (;;) {
            paint();
            if (edit_) {
                screen.setCursor(overwrite_ ? CursorShape::Full : CursorShape::Normal);
                screen.setPos(kTop + line_ - top_, col_ - left_);
            } else {
                screen.setCursor(CursorShape::Off);
            }
            const int key = app_.con.keyboard().waitKey();
            if (key == Key::Esc || key == Key::CtrlQ) return;
            if (edit_) {
                editKey(key);
            } else {
                viewKey(key);
            }
        }
    }

    bool changed() const { return changed_; }
    std::string text() const {
        std::string out;
        const std::string end = crlf_ ? "\r\n" : "\n";
        for (const std::string& line : lines_) out += line + end;
        return out;
    }

private:
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int maxTop() const { return std::max(0, lineCount() - kHeight); }
    int lineLength() const { return static_cast<int>(lines_[static_cast<std::size_t>(line_)].size()); }
    std::string& current() { return lines_[static_cast<std::size_t>(line_)]; }

    void viewKey(int key) {
        switch (key) {
            case Key::Down: top_ = std::min(top_ + 1, maxTop()); break;
            case Key::Up: top_ = std::max(top_ - 1, 0); break;
            case Key::PgDn: top_ = std::min(top_ + kHeight, maxTop()); break;
            case Key::PgUp: top_ = std::max(top_ - kHeight, 0); break;
            case Key::Home: top_ = 0; left_ = 0; break;
            case Key::End: top_ = maxTop(); break;
            case Key::Right: left_ += kSideStep; break;
            case Key::Left: left_ = std::max(0, left_ - kSideStep); break;
            default: break;
        }
        line_ = top_;
    }

    void editKey(int key) {
        switch (key) {
            case Key::Down: line_ = std::min(line_ + 1, lineCount() - 1); break;
            case Key::Up: line_ = std::max(line_ - 1, 0); break;
            case Key::PgDn: line_ = std::min(line_ + kHeight, lineCount() - 1); break;
            case Key::PgUp: line_ = std::max(line_ - kHeight, 0); break;
            case Key::Home: col_ = 0; break;
            case Key::End: col_ = lineLength(); break;
            case Key::Right: col_ = std::min(col_ + 1, lineLength()); break;
            case Key::Left:
                if (col_ > 0) --col_;
                break;
            case Key::Ins: overwrite_ = !overwrite_; break;
            case Key::Enter: splitLine(); break;
            case Key::Backspace: backspace(); break;
            case Key::Del: deleteAtCursor(); break;
            default:
                if (Key::isCharacter(key)) type(static_cast<char>(key));
                break;
        }
        col_ = std::min(col_, lineLength());
        follow();
    }

    void type(char c) {
        const auto at = static_cast<std::size_t>(col_);
        if (overwrite_ && at < current().size()) {
            current()[at] = c;
        } else {
            current().insert(at, 1, c);
        }
        ++col_;
        changed_ = true;
    }
    void splitLine() {
        const auto at = static_cast<std::size_t>(col_);
        std::string rest = current().substr(at);
        current().erase(at);
        lines_.insert(lines_.begin() + line_ + 1, rest);
        ++line_;
        col_ = 0;
        changed_ = true;
    }
    void backspace() {
        if (col_ > 0) {
            current().erase(static_cast<std::size_t>(--col_), 1);
            changed_ = true;
        } else if (line_ > 0) {
            --line_;
            col_ = lineLength();
            joinNext();
        }
    }
    void deleteAtCursor() {
        if (col_ < lineLength()) {
            current().erase(static_cast<std::size_t>(col_), 1);
            changed_ = true;
        } else if (line_ + 1 < lineCount()) {
            joinNext();
        }
    }
    void joinNext() {
        current() += lines_[static_cast<std::size_t>(line_ + 1)];
        lines_.erase(lines_.begin() + line_ + 1);
        changed_ = true;
    }
    // Scrolls so that the cursor is in view.
    void follow() {
        if (line_ < top_) top_ = line_;
        if (line_ >= top_ + kHeight) top_ = line_ - kHeight + 1;
        if (col_ < left_) left_ = std::max(0, col_ - kSideStep);
        if (col_ >= left_ + kWidth) left_ = col_ - kWidth + kSideStep;
    }

    void paint() {
        Screen& screen = app_.con.screen();
        for (int r = 0; r < kHeight; ++r) {
            const int n = top_ + r;
            std::string shown;
            if (n < lineCount()) shown = SubStr(lines_[static_cast<std::size_t>(n)], left_ + 1, kWidth);
            for (char& c : shown) {
                if (static_cast<unsigned char>(c) < 32) c = ' ';  // a tab takes one column
            }
            screen.say(kTop + r, 0, PadR(shown, kWidth));
        }
        screen.clearRect(23, 0, 24, kWidth - 1);
        screen.say(23, 0, edit_ ? "Esc=Klaar (bewaren gevraagd)  Pijltjes/PgUp/PgDn=Bladeren  Ins=Overschrijven"
                                : "Esc=Terug  Pijltjes/PgUp/PgDn/Home/End=Bladeren");
        std::string where = "Regel " + std::to_string(line_ + 1) + " van " + std::to_string(lineCount());
        if (edit_) where += "  Kolom " + std::to_string(col_ + 1) + (changed_ ? "  (gewijzigd)" : "");
        screen.say(24, 0, where);
    }

    App& app_;
    bool edit_;
    bool crlf_ = false;
    bool overwrite_ = false;
    bool changed_ = false;
    std::vector<std::string> lines_;
    int top_ = 0, left_ = 0;   // the first line and column shown
    int line_ = 0, col_ = 0;   // the cursor (editor)
};

}  // namespace

bool ZDEDITORMETBESTAND(App& app, const std::string& file, std::string_view title, std::string_view subtitle,
                        bool lEdit) {
    Screen& screen = app.con.screen();
    const CursorShape cursor = screen.cursor();
    BEELDSCHERM(app, title, subtitle);
    TextScreen text(app, INLEZENFILE(file), lEdit);
    text.run();
    screen.setCursor(cursor);
    if (!lEdit || !text.changed()) return false;
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Wijzigingen bewaren", 1)) return false;  // only when the text changed
    if (SCHRIJFFILE(file, text.text())) return true;
    MEDEDELING(app, Comes::sometimes, "Het bestand is niet bewaard; het oude bestand is ongewijzigd.",
               "Attentie");  // a fault
    return false;
}

}  // namespace zandor
