// The menu "Backup/restore".
#include "backup/backup.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void backup(App& app) { notYetAvailable(app); }
void Backupa(App& app) { notYetAvailable(app); }

}  // namespace zandor
