#pragma once
// Crate labels, catalogue vouchers and joint transport: the labels for the exhibitors' crates
// and their export for mail merge, the address lists per transporter and the copies of the
// pick-up cards for them. Needs the tables the cards menu opens.
namespace zandor {

class App;

void TTdb(App& app);  // the labels menu "Kistlabels"
void TTde(App& app);  // the joint-transport menu "Gezamenlijk vervoer"

}  // namespace zandor
