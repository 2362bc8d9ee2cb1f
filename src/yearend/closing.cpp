// The full year-end closing: its warnings, options and confirmations, the run over every table
// of the show and the closing of the books.
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

void SYSdcc(App& app) { notYetAvailable(app); }

}  // namespace zandor
