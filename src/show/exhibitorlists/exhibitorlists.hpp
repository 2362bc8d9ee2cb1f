#pragma once
// The exhibitor and judge lists of the catalogue branch, and its exports: the exhibitor lists
// (models 1 and 2, one list, the privacy-proof list), the judges lists, and the catalogue and
// exhibitor exports to a workbook. Each runs with the catalogue tables open (TTgOpenDbf).
namespace zandor {

class App;

void TTgc(App& app);  // "Inzenderslijst aanmaken als Wordbestand"
void TTgd(App& app);  // "Rassenlijsten keurmeesters"
void TTgx(App& app);  // "Export catalogus naar Excel"

}  // namespace zandor
