#include "platform/zandor/documents/showline.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

std::string showNameAndPlace(const ShowSettings& show, bool withYear) {
    std::string line = show.mm_cShowNaam;
    if (withYear) line += " " + show.mm_cShowJaar;
    if (!AllTrim(show.mm_cShowPlaats).empty()) line += " te " + AllTrim(show.mm_cShowPlaats);
    return line;
}

std::string placeAndDate(const ShowSettings& show, const std::string& date) {
    const std::string place = AllTrim(show.mm_cShowPlaats);
    return place.empty() ? date : place + ", " + date;
}

std::string countryInBrackets(const ShowSettings& show, const std::string& land) {
    const std::string code = Upper(AllTrim(land));
    const std::string own = Upper(AllTrim(show.mm_cShowLand));
    if (code.empty() || code == (own.empty() ? std::string("NL") : own)) return {};
    return " (" + AllTrim(land) + ")";
}

std::string greeting(const std::string& name) {
    const std::string trimmed = AllTrim(name);
    return trimmed.empty() ? std::string("Beste,") : "Beste " + trimmed + ",";
}

std::string secretaryLines(const ShowSettings& show, const std::string& lineFeed, bool withAddress) {
    std::string lines;
    const auto add = [&](const std::string& text) {
        if (!AllTrim(text).empty()) lines += (lines.empty() ? "" : lineFeed) + AllTrim(text);
    };
    add(show.mm_cShowSecretaris);
    if (withAddress) {
        add(show.mm_cShowAdres);
        add(AllTrim(show.mm_cShowPostcode) + " " + AllTrim(show.mm_cShowPlaatsSecretaris));
    }
    if (!AllTrim(show.mm_cShowTelefoon).empty()) add("Telefoon " + show.mm_cShowTelefoon);
    return lines;
}

}  // namespace zandor
