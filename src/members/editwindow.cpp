// The call point of the record edit window for the exhibitor form's Alt+V and Alt+M.
#include "members/exhibitorform.hpp"
#include "platform/zandor/messages.hpp"

namespace zandor {

void addInRecordEditWindow(App& app) {
    // The record edit window (adding a club or a carrier on the spot) is not part of the
    // program yet; the user adds the code in the base data and picks it with F4 or F6.
    notYetAvailable(app);
}

}  // namespace zandor
