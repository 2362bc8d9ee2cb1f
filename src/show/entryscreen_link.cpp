// The calls into the entry screen (TTbaEdit). Until the entry screen is part of the program,
// both say that this part is not available yet.
#include "show/entryscreen_link.hpp"

#include "platform/zandor/messages.hpp"

namespace zandor {

void enterEntries(App& app) { notYetAvailable(app); }

void changeEntry(App& app, const std::string& /*cInputType*/) { notYetAvailable(app); }

}  // namespace zandor
