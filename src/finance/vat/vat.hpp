#pragma once
// The VAT reports: the VAT return of a range of months and the control lists.
namespace zandor {

class App;

// "BTW-overzichten": opens INZ, REK and MUT shared, relates every mutation to its account and
// exhibitor, and offers the VAT return and the three control lists; closes every table when
// left.
void GRBg(App& app);

// "Berekening verschuldigd BTWbedrag": the VAT return of a range of months over the MUT that is
// open in work area 17 (the posted mutations, or the copy of "Na boeken" in which every line
// not yet posted is posted), its first order by account and date. Leaves MUT in that order.
void GRBga(App& app);

// The control lists; each needs MUT related to REK as GRBg sets it.
void GRBgb(App& app);  // "Controle 1: lijst BTW opbrengstboekingen"
void GRBgc(App& app);  // "Controle 2: herkomst BTWvoorheffing"
void GRBgd(App& app);  // "Controle 3: BTWvoorheffing bij opbrengsten"

}  // namespace zandor
