#pragma once
// Backup and restore: backups of one or all shows on a removable drive, the restore of the
// active show, and copies of the essential files and the text folder.
#include <string>
#include <vector>

#include "platform/tables/status.hpp"
#include "platform/text/date.hpp"

namespace zandor {

class App;

void backup(App& app);   // the menu "Backup/restore" of the main menu
void Backupa(App& app);  // a backup of the current show or of all shows

// At the start: empties the restore's working folder when a restore that was killed half-way
// left the unpacked backup there (and no workstation is restoring now).
void clearInterruptedRestore(App& app);

// The day the active show's last backup was written into the backup folder of the personal
// settings (m_BackupDrive); the empty date when that folder holds none.
Date lastShowBackupDay(const App& app);

// Every table of a show's folder opened exclusively, each in a free work area, for as long
// as the hold lives: no workstation changes the show meanwhile.
class ShowHold {
public:
    // Tries every table in turn (waiting up to 5 seconds for each); stops at the first that
    // does not open, letting go of those it held.
    ShowHold(App& app, const std::string& showFolder);
    ~ShowHold();
    ShowHold(const ShowHold&) = delete;
    ShowHold& operator=(const ShowHold&) = delete;

    bool held() const { return refusal_.ok(); }
    // Whether the refusal was another workstation's use (else a fault of the file).
    bool inUse() const { return refusal_.code() == TableErrc::inUse || refusal_.code() == TableErrc::locked; }
    // The table that did not open ("Inzenders"), and why, naming it (for tellFault).
    const std::string& refusedTable() const { return refusal_.tableName(); }
    const Status& refusal() const { return refusal_; }
    void release();

private:
    App& app_;
    std::vector<int> areas_;
    Status refusal_;
};

}  // namespace zandor
