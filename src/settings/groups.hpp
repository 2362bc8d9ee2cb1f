#pragma once
// What the show-settings screens know of animal groups and predicate rows.
#include <string>

#include "platform/text/text.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor::settings {

// The two digits of animal group g (1-18): "01".."18".
inline std::string groupCode(int g) { return StrZero(g, 2); }

// The number of predicate rows of this program: seven for a Belgian organiser, else six.
inline int predicateRows(const App& app) { return app.session.cLandOrganisatie == "B" ? 7 : 6; }

}  // namespace zandor::settings
