#pragma once
// The pick-up cards ("afhaalkaarten"): one card per exhibitor with the show's messages and his
// entries, printed into one document or mailed exhibitor by exhibitor. Needs the tables the
// cards menu opens.
namespace zandor {

class App;

void TTda(App& app);  // the pick-up card menu "Afhaalkaarten"

}  // namespace zandor
