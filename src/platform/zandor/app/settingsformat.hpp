#pragma once
// The text format of the settings stores: one setting per line, "key = value".
//
//   # comment lines and blank lines are ignored
//   mm_cShowNaam = "Kleindiershow Zandvoort"     texts between double quotes
//   mm_btw1 = 21                                  numbers and amounts bare
//   aDiergroep[1] = "Konijnen"                    array entries by 1-based index
//   aBond[2].afkorting = "NBS"                    parts of an entry after a dot
//   aDiergroepPuntenPred[5][3] = 94               tables by row and column
//
// Inside quotes a backslash escapes: \\ \" \n \r \t and \xHH for any other byte below 32 or
// equal to 127; all other bytes (code page 850) stand as they are. A key the program does not
// know is ignored; a setting missing from the file keeps its default. So the store stays
// readable across versions.
//
// Every line is written with its line end, the last one too. A line that cannot be read (no
// "key = value", a quoted text without its closing quote) marks the store damaged, and so does
// a last line without its line end: the store was cut inside it. Neither is ever a setting, so
// that a value cut short ("= 1" of "= 12", an IBAN without its end) is never taken.
//
// The first line, the heading, counts the settings that follow ("# Zandor showinstellingen:
// 636 instellingen"), so that a store cut short after a whole line is never taken for a whole
// one. A store written before the heading counted (no count in it) is checked by the keys
// that every store of its kind has held.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zandor/app/personalsettings.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

// Each value already encoded for the file (texts quoted, numbers bare).
using SettingsMap = std::map<std::string, std::string>;

std::string quoteSettingText(std::string_view text);
// The text of a stored value: a quoted text unescaped, a bare value as it stands.
std::string unquoteSettingText(std::string_view value);
// The settings of a store's text that can be read: readSettingsText(...).settings.
SettingsMap parseSettings(std::string_view fileText);
// The heading with the count of the settings, then every setting, in the order of their keys.
std::string formatSettings(const SettingsMap& settings, std::string_view heading);

// A store's text as read: its settings, and why it cannot be taken for whole.
struct SettingsText {
    SettingsMap settings;
    // "" when whole; else how it is damaged, to follow the file's name ("is afgebroken na
    // regel 600: er staan 599 van de 636 instellingen in").
    std::string damage;
    bool whole() const { return damage.empty(); }
};
// Reads a store's text and checks that it is whole: every line ends, is a comment or
// "key = value" with its quotes closed, and as many settings follow as the heading counts; a
// store without a count holds every key of `keysOfUncountedStores`. The settings are those of
// the whole, readable lines, also when the store is not whole.
SettingsText readSettingsText(std::string_view fileText, const std::vector<std::string>& keysOfUncountedStores = {});

// The keys that every show store and every personal store has held, also those written before
// the heading counted (the settings added since are left out).
const std::vector<std::string>& keysOfEveryShowStore();
const std::vector<std::string>& keysOfEveryPersonalStore();

SettingsMap toSettingsMap(const ShowSettings& s);
// Starts from `base` and takes every known key of the map; derived arrays are rebuilt.
ShowSettings showSettingsFromMap(const SettingsMap& map, ShowSettings base = ShowSettings::defaults());

SettingsMap toSettingsMap(const PersonalSettings& s);
PersonalSettings personalSettingsFromMap(const SettingsMap& map, PersonalSettings base);

// The keys whose values differ between `before` and `after` (present in either).
// `merged` = `onto` with every such key taken from `after`.
SettingsMap applyChanges(const SettingsMap& before, const SettingsMap& after, SettingsMap onto);

}  // namespace zandor
