#pragma once
// The preparation of the judging day: every prize of the base file (EPV) given to one or more
// judges as rows of the show's prizes (EPI), the browse and search of those rows, and the
// advice of how many federation prizes (KLN, NBS) each judge may award per animal group.
//
// The awarding screens share the search window and the delete routine of the browse.
#include <array>
#include <string>

namespace zandor {

class App;
class Browser;
enum class PrizeMode;

// EPb: the menu "Voorbereiding keurdag" of the honour prizes. EPI is current and related to
// its code tables before every item; every lock an item leaves is released after it.
void EPb(App& app);

// EPba: gives prizes to judges, line after line, until Esc.
void EPba(App& app);
// EPbaEdit: the assignment form. Entering (invoeren) starts with the choice of a judge and
// appends a row per confirmed line; changing (wijzigen) rewrites the current EPI row once.
void EPbaEdit(App& app, PrizeMode mode);

// EPbb: the browse of the assigned prizes from the menu: ENTER changes, DEL deletes.
void EPbb(App& app);
// EPbbBrowse: the order menu and the browse; in entering mode the look-up of the assignment
// form (one browse, ENTER moves down, no deleting).
void EPbbBrowse(App& app, PrizeMode mode);
// EPbbZoekGet: the search window before a browse of EPI by prize code, judge, exhibitor or
// cage. False after Esc (EPI not moved); otherwise EPI stands on the
// row sought, or one row back from where the seek ended.
bool EPbbZoekGet(App& app);
// EPbbDelete: deletes the EPI row under the browser's cursor, or undoes its deletion. A prize
// already awarded (a cage filled in) is deleted or brought back only after a warning and by
// the administrator.
void EPbbDelete(App& app, Browser& browser);

// EPbC: the calculation of the federation prizes per judge and animal group, as a workbook
// "EP Lijst uitzoeken bondsprijzen" and its summary document.
void EPbC(App& app);

// How one federation's prizes are spread over the groups of one judge: one prize per
// `divisor` entries of a group, one more for a remainder of at least `threshold`; then groups
// are raised or lowered by one until the judge's total matches his whole federation count.
struct FederationRule {
    int divisor = 20;
    int threshold = 11;
    // One prize per `divisor` entries, one more for a remainder of at least `threshold`.
    int earned(int entries) const { return entries / divisor + (roundedUp(entries) ? 1 : 0); }
    bool roundedUp(int entries) const { return entries % divisor >= threshold; }
};
// Entries (counts) and prizes per animal group 1..18; element 0 is unused.
using GroupCounts = std::array<int, 19>;
struct FederationPrizes {
    GroupCounts prizes{};
    int total = 0;
};
// `counts` holds the judge's entries of the listed groups (0 for the others); `listed` says
// which groups the rule applies to; `federationCount` is the judge's entries in all groups of
// the federation, listed or not.
FederationPrizes distributeFederationPrizes(const GroupCounts& counts, const std::array<bool, 19>& listed,
                                            int federationCount, const FederationRule& rule);

}  // namespace zandor
