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

// Shows `text` (title "Fout") and writes it to the error log. A failure of a table is told
// with tellFault (faultwords.hpp): a status's message is the log's line, which no box shows.
void reportFault(App& app, std::string_view text);
void reportFault(App& app, const LogLine& text) = delete;

}  // namespace zandor
