#pragma once
// The fixed work area of each show table: the table's number (DBFBESTAND), one list for every
// screen.
namespace zandor {

enum ShowTableArea : int {
    kInzArea = 1,
    kCatArea = 2,
    kRasArea = 3,
    kKleurArea = 4,
    kKlasArea = 5,
    kKeurmArea = 6,
    kEpvArea = 7,
    kEpiArea = 8,
    kSpcArea = 9,
    kVrkArea = 10,
    kLandArea = 11,
    kMeewArea = 12,
    kFinArea = 13,
    kKopArea = 14,
    kRekArea = 15,
    kRubArea = 16,
    kMutArea = 17,
    kGroepArea = 28,
    kSubshowArea = 29,
    kVarieteitArea = 30,
    kCatCodeArea = 31,
    kExportArea = 91,  // the export tables
};

}  // namespace zandor
