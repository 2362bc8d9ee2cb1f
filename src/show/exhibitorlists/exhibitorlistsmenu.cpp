// The exhibitor lists, the judges lists and the exports of the catalogue branch.
#include "platform/zandor/zandor.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"

namespace zandor {

void TTgc(App& app) { notYetAvailable(app); }
void TTgd(App& app) { notYetAvailable(app); }
void TTgx(App& app) { notYetAvailable(app); }

}  // namespace zandor
