#pragma once
// What the management functions of the debit runs share: the gate before every change they
// make, their menus' items, and the address of the IBAN conversion service the bank-number
// exchange works with.
#include <functional>
#include <string_view>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/passwords.hpp"

namespace zandor {

// Users 8 and 9 only, each time with the administrator's password; the refusal is told.
inline bool debitManagementGate(App& app) {
    return administratorGate(app, Gate::Management,
                             {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"});
}

// A menu item that runs `run` and sets the first order on the table it left selected.
inline std::function<void()> managementItem(App& app, void (*run)(App&)) {
    return [&app, run] {
        run(app);
        (void)app.db.current().setOrder(1);  // an order every table of the branch has
    };
}

inline constexpr std::string_view kIbanConversionService = "www.ibanbicservice.nl";

}  // namespace zandor
