#pragma once
// The checks of one debit item on the control list, apart from the screen and the document.
#include <string>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

// What the control list judges of a fee record and its member.
struct DebitControlItem {
    std::string mandateKind;  // INZ `incmacht`
    Date mandateDate;         // INZ `incdatum`
    Money balance;            // FIN `totaal` - `betaald` - `onverwerk`
    Money amount;             // FIN `incbedrag`
    std::string account;      // INZ `bgnr` as stored
    std::string bic;          // INZ `bic`
    std::string mandate;      // INZ `mandaat`
};

// The faults of the item, one text after the other in the order the list reports them; empty
// for a good item. `maxPerItem` is the permit's largest amount of one item (whole euros).
std::string debitControlFaults(const DebitControlItem& item, const Date& today, Money maxPerItem);

}  // namespace zandor
