// The menu of the importers that rebuild the code files from workbooks.
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void SYSzaa(App& app) { notYetAvailable(app); }

}  // namespace zandor
