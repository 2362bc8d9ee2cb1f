#pragma once
// The folders of a running program. Every folder ends in a separator, so that a file name
// can be appended directly.
#include <string>

namespace zandor {

struct Folders {
    std::string cMapMain;         // the program folder (HUIDIGPAD)
    std::string cMapDataShow;     // the active show's folder, "show" + letter below cMapMain
    std::string cMapTemp;         // temporary files
    std::string cMapImportData;   // new code files: the folder "DATA"
    std::string cMapImportExcel;  // workbooks to import
    std::string cMapImportAO;     // the Animal Office delivery
    std::string cMapIncasso;      // collection files (SEPA XML, CSV)
    std::string cMapBackup;       // backup working folder

    // All folders below `programFolder` (a separator is added when missing).
    static Folders below(std::string programFolder);
    // The folder of show `letter`: cMapMain + "show" + the letter + separator. The one
    // spelling of a show folder everywhere.
    std::string showFolder(char letter) const;
};

}  // namespace zandor
