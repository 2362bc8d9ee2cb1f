// The show line that heads the finance documents.
#include "finance/settings/financesettings.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

std::string financeShowLine(const ShowSettings& s, bool withYear) {
    std::string line = s.mm_cShowNaam;
    if (withYear) line += " " + s.mm_cShowJaar;
    const std::string place = AllTrim(s.mm_cShowPlaats);
    return place.empty() ? line : line + " te " + place;
}

}  // namespace zandor
