/*
 * Saves the colours and the cursor, opens a window over the screen and draws its frame and title;
 * the destructor closes the window and puts both back when the box's scope ends.
 */
#include "platform/zandor/app/modalbox.hpp"

#include <algorithm>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

ModalBox::ModalBox(App& app, int innerWidth, int innerHeight, int colour, std::string_view title, int topRow)
    : screen_(app.con.screen()), colours_(screen_.colors()), cursor_(screen_.cursor()) {
    int width = std::min(innerWidth + 2, Screen::Cols);
    int height = std::min(innerHeight + 2, Screen::Rows);
    // A `topRow` that is negative, or from which the box would run off the bottom, gives way to
    // the middle.
    int top = topRow >= 0 && topRow + height <= Screen::Rows ? topRow : (Screen::Rows - height) / 2;
    int left = (Screen::Cols - width) / 2;
    screen_.setColor(app.show.aKleur[static_cast<std::size_t>(colour - 1)]);
    handle_ = screen_.wopen(top, left, top + height - 1, left + width - 1, true);
    screen_.wbox(FrameDouble);
    std::string head = AllTrim(title);
    if (!head.empty()) screen_.say(-1, std::max(0, (width - 4 - static_cast<int>(Len(head))) / 2), " " + head + " ");
    screen_.setCursor(CursorShape::Off);
}

ModalBox::~ModalBox() {
    screen_.wclose(handle_);
    screen_.setColors(colours_);
    screen_.setCursor(cursor_);
}

}  // namespace zandor
