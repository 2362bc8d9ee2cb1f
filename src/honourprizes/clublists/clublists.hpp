#pragma once
// The lists of awarded prizes per donating club, printed or mailed to every club.
namespace zandor {

class App;

}  // namespace zandor
