#pragma once
// The financial settings of a show: the menu "Instellingen financieel" and its eight screens.
// Any user may open a screen and look at its values; the right is tested when its changes are
// about to be stored (the fee screens: users 8 and 9 with their own password; the others: the
// administrator with his password).
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"

namespace zandor {

// The menu "Instellingen financieel", called from "Instellingen show" and from the
// bookkeeping menu "Vaste gegevens".
void SYSc_be(App& app);

void SYSc_bea1(App& app);  // entry fee per number per animal group
void SYSc_bea2(App& app);  // titles and amounts of fee columns 2 to 9
void SYSc_bea3(App& app);  // extra fees for pairs, couples, trios, tomen and aviaries
void SYSc_bea4(App& app);  // quantity discount
void SYSc_beb(App& app);   // daybook abbreviations
void SYSc_bec(App& app);   // ledger accounts linked to the fee columns and the report (KOP)
void SYSc_bed(App& app);   // VAT rates
void SYSc_bef(App& app);   // direct-debit data asked at entry

namespace editwindow {
// The layouts of the record edit window for the ledger accounts and their groups.
std::optional<Layout> ledgerWindows(App& app, int area);
}  // namespace editwindow

// The VAT contained in the VAT-inclusive `amount` for VAT code "1" to "6" (1 and 4 at mm_btw1,
// 2 and 5 at mm_btw2, 3 and 6 at mm_btw3): amount * r / (100 + r), rounded half away from
// zero to the cent. Zero for a blank or other code, a zero amount or a zero rate.
Money BtwBerekenen(const App& app, std::string_view code, Money amount);

}  // namespace zandor
