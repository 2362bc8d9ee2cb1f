#pragma once
// What the management functions of the debit runs share: the gate before every change they
// make, their menus' items, and the address of the IBAN conversion service the bank-number
// exchange works with.
#include <functional>
#include <string_view>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

// Users 8 and 9 only, each time with the administrator's password; the refusal is told.
inline bool debitManagementGate(App& app) {
    return administratorGate(app, Gate::Management,
                             {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"});
}

// A menu item that runs `run` and puts `fees`, the fee records the debit menus work on (FIN),
// back in code order.
inline std::function<void()> managementItem(App& app, WorkArea& fees, void (*run)(App&)) {
    return [&app, &fees, run] {
        run(app);
        fees.useOrder(kFinByExhibitor);
    };
}

inline constexpr std::string_view kIbanConversionService = "www.ibanbicservice.nl";

}  // namespace zandor
