#pragma once
// The screens of the backup menu and what they share: the backup folder (a stick or an
// external disk, mounted as a folder) with the backup of each show, the information file that
// says when the last backup was made, and the copies of the text folder and the essential
// files.
//
// On the backup folder:
//   "Backup_Zandor_" + show letter + ".zip"   the data files of one show, bare names
//   "Backup_Zandor_info.txt"                  "dd-mm-yy hh:mm:ss": the end of the last backup
//                                             of any kind, 17 characters, no line end
//   "ZD-Systeem/"                             the essential files of the program folder
//   "Tekst/"                                  the text folder with its subfolders
#include <cstdint>
#include <string>
#include <vector>

#include "backup/backup.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void Backupb(App& app);  // the restore of the active show
void Backupc(App& app);  // when the last backup was made on a stick
void Backupd(App& app);  // copy of the text folder
void Backupe(App& app);  // copy of the essential files of the program folder

inline constexpr const char* kBackupInfoName = "Backup_Zandor_info.txt";

// The backup folder the user confirmed on a backup screen: the folder of this program run
// (app.user.m_BackupDrive), and kept in the user's personal settings, so that the next backup
// proposes it and the year-end closing looks for the backup there. Not kept is told (the
// backup itself goes on).
void chooseBackupFolder(App& app, const std::string& folder);

// The backup folder with a closing separator.
std::string backupFolder(const std::string& drive);
std::string backupInfoFile(const std::string& drive);
std::string backupZipFile(const std::string& drive, char showLetter);

// The information line of now: the date as "dd-mm-yy", a blank, the time "hh:mm:ss".
std::string backupInfoLine(const App& app);
// The name of the backup folder itself ("stick" of "/media/stick"), for a box.
std::string backupFolderName(const std::string& drive);
// Writes the information line on the stick; false after telling the user it was not written,
// after `made`, what the backup made ("De backup is gemaakt: ...").
bool stampBackupInfo(App& app, const std::string& drive, const std::string& made);
// The date and the time an information text holds: the 8 characters that begin 17 before its
// end, and its last 8 (fewer for a shorter text).
std::string backupInfoDate(const std::string& info);
std::string backupInfoTime(const std::string& info);
// "Deze stick is eerder gebruikt voor:" with the information text (rows 5 and 6) when the
// stick holds one.
void showEarlierUse(App& app, const std::string& drive);

// The check of a backup folder field: a folder name beginning with "/"; with `writable` also
// one that exists and takes files: a folder that refuses them is told with the cause and what
// to do, and logged with its path and the system's words. The refusal names what is accepted.
Check backupFolderCheck(App& app, bool writable);
// The picture of a backup folder field: 15 columns wide, scrolling over kBackupFolderWidth.
inline constexpr int kBackupFolderWidth = 250;
std::string backupFolderPicture();


// The data files of the show in `showFolder` that its backup holds: the tables ("*.d??") and
// the further file of the last table, full paths, sorted.
std::vector<std::string> showDataFiles(const std::string& showFolder);

}  // namespace zandor

