#pragma once
// What the management functions of the debit runs share: the gate before every change they
// make, and the address of the IBAN conversion service the bank-number exchange works with.
#include <string_view>

#include "platform/zandor/app/passwords.hpp"

namespace zandor {

// Users 8 and 9 only, each time with the administrator's password; the refusal is told.
inline bool debitManagementGate(App& app) {
    return administratorGate(app, Gate::Management,
                             {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"});
}

inline constexpr std::string_view kIbanConversionService = "www.ibanbicservice.nl";

}  // namespace zandor
