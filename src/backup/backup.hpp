#pragma once
// Backup and restore: backups of one or all shows on a removable drive, the restore of the
// active show, and copies of the essential files and the text folder.
namespace zandor {

class App;

void backup(App& app);   // the menu "Backup/restore" of the main menu
void Backupa(App& app);  // a backup of the current show or of all shows

}  // namespace zandor
