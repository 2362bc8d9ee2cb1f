/*
 * Derives a program's working folders from one base by joining text; the disk is not touched, so
 * no folder is made or checked.
 */
#include "platform/zandor/app/folders.hpp"

namespace zandor {

namespace {
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

// cMapDataShow stays empty here; showFolder gives the spelling for a letter, "/z/" and 'A' giving
// "/z/showA/".
Folders Folders::below(std::string programFolder) {
    Folders f;
    f.cMapMain = withSeparator(std::move(programFolder));
    f.cMapTemp = f.cMapMain + "tempmap/";
    f.cMapImportData = f.cMapMain + "DATA/";
    f.cMapImportExcel = f.cMapMain + "excel/";
    f.cMapImportAO = f.cMapMain + "animaloffice/";
    f.cMapIncasso = f.cMapMain + "incasso/";
    f.cMapBackup = f.cMapMain + "backup/";
    return f;
}

std::string Folders::showFolder(char letter) const {
    return cMapMain + "show" + std::string(1, letter) + "/";
}

}  // namespace zandor
