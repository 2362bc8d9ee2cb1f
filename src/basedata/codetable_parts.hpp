#pragma once
// What the files of the code tables (codetable_<table>.cpp) share: the pieces of their form
// pictures and check texts, and of the lines of their browse columns.
#include <cstddef>
#include <string>

#include "basedata/codeform.hpp"
#include "basedata/codetable.hpp"
#include "basedata/codetables.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor::codetableparts {

// n template positions "X" of a text picture.
inline std::string xs(int n) { return std::string(static_cast<std::size_t>(n), 'X'); }
// What a look-up field accepts ends in the key that searches.
inline const std::string kSearchable = ", F4 = zoeken";
inline const std::string kAnyCode = "een code (niet leeg)" + kSearchable;
inline const std::string kAnimalGroup = "een diergroep 01 - 18" + kSearchable;

using Text = std::string;
inline Text f(const WorkArea& a, const char* field) { return a.text(field); }
inline const Text kBar = Chr(179);
// The print mark of the selection lines: "Ja" or "- ", then a bar.
inline Text mark(const WorkArea& a) { return (a.text("AFDRUK") == Session::ja ? "Ja" : "- ") + kBar; }
// The animal group of a split code: its two-digit code, a blank and its short name.
inline Text groupShort(const App& app, const Text& code) { return Left(code, 2) + " " + GROEP(app, Left(code, 2), 4); }

// The list column of a one-field code: the code, `gap` blanks and the name.
inline Column codeAndName(std::string key, int gap) {
    return [key, gap](const WorkArea& a) { return JUSTLEFT(a.text(key)) + Space(gap) + a.text("NAAM"); };
}

}  // namespace zandor::codetableparts
