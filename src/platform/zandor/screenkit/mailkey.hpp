#pragma once
// The mail key (F12) of the forms: a new message in the user's own mail program.
#include <string_view>

namespace zandor {

class App;

// A new message to `address` in the user's mail program, with his cc and bcc; where there is
// none, a message shows the address. Nothing happens when `address` is empty.
void mailAddress(App& app, std::string_view address);

}  // namespace zandor
