#pragma once
// The pick list of texts (ACHOICE): texts in a screen area, one flag per text saying whether
// it can be chosen; the list ends at the first empty text. Up, Down, PgUp, PgDn, Home and
// End move over the choosable lines and scroll; every other key goes to the handler, which
// says whether it chooses the line, leaves the list or goes on. Returns the number (1-based)
// of the chosen line, or 0 when left (LASTKEY 27 after Esc, 17 after the close request). When no line can be chosen the
// list still waits for a key, then returns 0.
#include <functional>
#include <string>
#include <vector>

#include "platform/console/console.hpp"

namespace zandor {

enum class AChoiceAnswer { Abort, Select, Continue };

// Called with the key and the current line number.
using AChoiceHandler = std::function<AChoiceAnswer(int key, int item)>;

// The library's pick-list handler: Enter chooses, Esc leaves, other keys are ignored. It is
// also what ACHOICE does without a handler.
AChoiceAnswer BrowseInAchoice(int key, int item);

// `selectable` empty: every line can be chosen. `start` is the line to begin on.
int ACHOICE(Console& con, int top, int left, int bottom, int right,
            const std::vector<std::string>& texts, const std::vector<bool>& selectable = {},
            const AChoiceHandler& handler = {}, int start = 1);

}  // namespace zandor
