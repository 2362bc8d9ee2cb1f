// The recodings of every exhibitor: in a random order from a start number, or by the breeder
// number of a federation.
#include "members/bulk/bulk.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void SYSe_b(App& app) { notYetAvailable(app); }
void syse_c(App& app) { notYetAvailable(app); }

}  // namespace zandor
