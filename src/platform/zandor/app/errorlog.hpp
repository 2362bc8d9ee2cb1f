#pragma once
// The error log (system file 7, "Foutmeldingen.txt") and the one way of telling the user about
// a damaged or unusable file: the message is shown and also written to the log, so that the
// administrator can see afterwards what went wrong where.
//
// One line per message, appended:  dd-mm-yyyy hh:mm:ss gebruiker <n>: <text>
// Line breaks in the text become " / ". The text is code page 850, as everywhere.
#include <string>
#include <string_view>

namespace zandor {

class App;

// Appends `text` to the error log; false when the log cannot be written.
bool logError(const App& app, std::string_view text);

// Shows `text` (title "Fout") and writes it to the error log.
void reportFault(App& app, std::string_view text);

// The message of a fault of the program itself, not of the files (an order the table was not
// opened with): `cause` names the table and the order; the user is told that re-indexing or a
// backup is not needed, and to report it.
std::string programFaultText(std::string_view cause);
// reportFault of programFaultText(cause).
void reportProgramFault(App& app, std::string_view cause);

}  // namespace zandor
