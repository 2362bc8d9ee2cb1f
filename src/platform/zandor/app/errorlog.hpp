#pragma once
// The error log (system file 7, "Foutmeldingen.txt") and the telling of a fault: the message
// is shown and also written to the log, so that the administrator can see afterwards what went
// wrong where.
//
// One line per message, appended:  dd-mm-yyyy hh:mm:ss gebruiker <n>: <text>
// Line breaks in the text become " / ". The text is code page 850, as everywhere.
#include <string>
#include <string_view>

#include "platform/tables/status.hpp"

namespace zandor {

class App;

// Appends `text` to the error log; false when the log cannot be written.
bool logError(const App& app, std::string_view text);
// The same for a failure's log line (status.hpp), with the paths it names.
inline bool logError(const App& app, const LogLine& text) { return logError(app, text.logText()); }

// Shows `text` (title "Fout") and writes it to the error log. A failure of a table is told
// with tellFault (faultwords.hpp): a status's message is the log's line, which no box shows.
void reportFault(App& app, std::string_view text);
void reportFault(App& app, const LogLine& text) = delete;
// The same for a text that names a file by the name the user knows it by ("Showinstellingen.sys",
// "De lijst met shows"): the log gets `path`, where it lies, after the text.
void reportFault(App& app, std::string_view text, std::string_view path);

}  // namespace zandor
