/*
 * Builds the short texts that documents and mails take from the show's data, trimming the fields
 * it joins and leaving out the words and punctuation that belong to a blank one. The functions
 * hold no state and return new strings; warnOfEmptyShowData alone writes to the screen. Both texts
 * that end in the place go through withPlace, and secretaryLines takes its address line from
 * secretaryPostcodeAndPlace, so a change to either helper reaches the callers too.
 */
#include "platform/zandor/documents/showline.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

namespace {

std::string withPlace(std::string name, const ShowSettings& show) {
    if (!AllTrim(show.mm_cShowPlaats).empty()) name += " te " + AllTrim(show.mm_cShowPlaats);
    return name;
}

}  // namespace

std::string showNameAndPlace(const ShowSettings& show) { return withPlace(showNameWithYear(show), show); }

std::string accountHolder(const ShowSettings& show) { return AllTrim(show.mm_cShowNaam); }

std::string accountHolderAndPlace(const ShowSettings& show) { return withPlace(accountHolder(show), show); }

std::string placeAndDate(const ShowSettings& show, const std::string& date) {
    const std::string place = AllTrim(show.mm_cShowPlaats);
    return place.empty() ? date : place + ", " + date;
}

std::string countryInBrackets(const ShowSettings& show, const std::string& land) {
    const std::string code = Upper(AllTrim(land));
    const std::string own = Upper(AllTrim(show.mm_cShowLand));
    // Compared without case or outer blanks, and a show without a country counts as "NL": "nl "
    // then gives nothing, while "d" gives " (d)", as typed.
    if (code.empty() || code == (own.empty() ? std::string("NL") : own)) return {};
    return " (" + AllTrim(land) + ")";
}

std::string secretaryPostcodeAndPlace(const ShowSettings& show) {
    const std::string place = AllTrim(show.mm_cShowPlaatsSecretaris);
    if (place.empty()) return {};
    const std::string postcode = AllTrim(show.mm_cShowPostcode);
    return postcode.empty() ? place : postcode + " " + place;
}

void warnOfEmptyShowData(App& app, const std::vector<std::string>& missing) {
    if (missing.empty()) return;
    std::string list;
    // The line feed goes before each item, so the first one also starts below the opening
    // sentence.
    for (const std::string& item : missing) list += Session::cLineFeed + "- " + item;
    MEDEDELING(app, Comes::sometimes,
               "Bij de gegevens van de show ontbreken:" + list + Session::cLineFeed +
                   "Invullen bij: Beheer en instellingen / Showinstellingen / Overige showinstellingen / Gegevens "
                   "van de show, secretaris en incasso.",
               "Waarschuwing");  // a warning
}

std::string greeting(const std::string& name) {
    const std::string trimmed = AllTrim(name);
    return trimmed.empty() ? std::string("Beste,") : "Beste " + trimmed + ",";
}

std::string secretaryLines(const ShowSettings& show, const std::string& lineFeed, bool withAddress) {
    std::string lines;
    const auto add = [&](const std::string& text) {
        // The line feed is added only when a line already stands, so a missing secretary's name
        // leaves no blank line at the top.
        if (!AllTrim(text).empty()) lines += (lines.empty() ? "" : lineFeed) + AllTrim(text);
    };
    add(show.mm_cShowSecretaris);
    if (withAddress) {
        add(show.mm_cShowAdres);
        add(secretaryPostcodeAndPlace(show));
    }
    // Tested here because the label would make a blank number look filled to add().
    if (!AllTrim(show.mm_cShowTelefoon).empty()) add("Telefoon " + show.mm_cShowTelefoon);
    return lines;
}

}  // namespace zandor
