// The address lists per transporter.
#include "cratelabels/cratelabelruns.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTdea(App& app, TransportChoice&) { notYetAvailable(app); }

}  // namespace zandor
