#pragma once
// The administrator's bulk work on the exhibitors: selecting and removing, recoding, replacing
// a field from a workbook, and the export and import of the exchange layout.
namespace zandor {

class App;

}  // namespace zandor
