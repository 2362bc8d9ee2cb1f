#pragma once
// The show's line under the title of a document: "Kleindierenshow Ede 2026 te Ede".
#include <string>

namespace zandor {

struct ShowSettings;

// The show's name, its year when asked, and " te " and its place; a show without a place
// gives its name (and year) alone, without a "te" that leads nowhere.
std::string showNameAndPlace(const ShowSettings& show, bool withYear = false);

}  // namespace zandor
