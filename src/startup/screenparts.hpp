#pragma once
// Pieces the screens of the management menu share: the explanation beside a vertical line,
// the framed pick-list window with its spread title, and the pick list that ends on the close
// request.
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

// Lines of explanation at a column, each with its row.
using Explanation = std::vector<std::pair<int, std::string>>;
// The explanation and the vertical single line in column 40 from row 2 to row 21.
void paintExplanation(App& app, int col, const Explanation& lines);

// A window in colour pair 2 with the double frame, its title spread with the horizontal line
// character over the top border; closed (and the screen beneath put back) when it goes.
class PickWindow {
public:
    PickWindow(App& app, int top, int left, int bottom, int right, const std::string& title, int titleCol);
    ~PickWindow();
    PickWindow(const PickWindow&) = delete;
    PickWindow& operator=(const PickWindow&) = delete;
    void close();

private:
    App& app_;
    ColorSet colours_;
    int handle_;
};

// ACHOICE in the current window with the library's handler (none when `libraryHandler` is
// false: Enter chooses, Esc leaves); the close request (Ctrl+Q) leaves the list as Esc does
// and asks the program to end. 0 when left.
int pickLine(App& app, int top, int left, int bottom, int right, const std::vector<std::string>& lines,
             const std::vector<bool>& selectable = {}, int start = 1, bool libraryHandler = true);

}  // namespace zandor
