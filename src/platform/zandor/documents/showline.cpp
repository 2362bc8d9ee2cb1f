#include "platform/zandor/documents/showline.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

std::string showNameAndPlace(const ShowSettings& show, bool withYear) {
    std::string line = show.mm_cShowNaam;
    if (withYear) line += " " + show.mm_cShowJaar;
    if (!AllTrim(show.mm_cShowPlaats).empty()) line += " te " + show.mm_cShowPlaats;
    return line;
}

}  // namespace zandor
