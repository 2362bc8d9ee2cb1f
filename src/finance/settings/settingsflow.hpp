#pragma once
// What the screens of the financial settings share: their subtitle, the two rights and the
// way a screen goes from its form to the store.
#include <functional>
#include <string>

#include "platform/zandor/screenkit/screenkit.hpp"

namespace zandor::finance {

inline const std::string kSubtitle = "Instellingen financieel";
inline const std::string kQuestion = "Zijn de gewijzigde gegevens juist";

enum class Right {
    feeUsers,       // users 8 and 9, each with his own password
    administrator,  // user 9 with the administrator's password
};

// The gate of the right, with its messages; false (told) when the user may not store.
bool mayStore(App& app, Right right);

// Reads the screen until its values are stored or it is left: after the form the right is
// tested (a user without it ends the screen; a mistyped password, or Esc at it, gives the
// form again with the values as typed), then the screen's own checks (false: the form again),
// then "Zijn de gewijzigde gegevens juist" (Nee: the form again with the values as typed);
// then `copy` sets the settings under the settings lock. A save that fails is told.
void readAndStore(InputScreen& screen, Right right, const std::function<void(ShowSettings&)>& copy,
                  const std::function<bool()>& ownChecks = {});

}  // namespace zandor::finance
