#pragma once
// A framed box in the middle of the screen for the library's messages, questions and
// password prompts: open while the object lives; on closing, the screen, the colours and the
// cursor are as before. Inside it, row 0 and column 0 are the first cell within the frame.
#include <string_view>

#include "platform/console/console.hpp"

namespace zandor {

class App;

class ModalBox {
public:
    // `colour` is the number of the aKleur colour of the box. The box stands in the middle of
    // the screen, or from row `top` down when it is given (and the box fits there).
    ModalBox(App& app, int innerWidth, int innerHeight, int colour, std::string_view title, int top = -1);
    ~ModalBox();
    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;
    Screen& screen() { return screen_; }

private:
    Screen& screen_;
    ColorSet colours_;
    CursorShape cursor_ = CursorShape::Normal;
    int handle_ = 0;
};

}  // namespace zandor
