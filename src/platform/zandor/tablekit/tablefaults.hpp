#pragma once
// Telling the user why a show table did not open, and refusing a table of another structure.
//
// A table whose fields (names, types, lengths, decimals, in their order) differ from the
// schema is not the table the program expects (a file of another program or version put in
// its place): it is never browsed or written, as every screen would misread it.
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// badStructure, naming the file and the first field that differs, when `area` does not hold
// table n as the schema defines it; ok otherwise.
Status checkShowTableStructure(const WorkArea& area, int n);

// Tells the user why table n did not open or could not be used: another workstation holding
// it gets the usual "in use" message; a damaged, unreadable or foreign table gets a message
// naming the file and what to do (re-index, restore a backup), which also goes to the error
// log. An order the open lacks (noSuchOrder) is told as a fault of the program, not of the
// file, here and in reportNotStored and reportReadFailure. Nothing for ok.
void reportShowTableFailure(App& app, int n, const Status& failure);

// Tells the user that `what` ("De code 0150") was not stored in the table of `area`, naming
// the table and the cause; the message also goes to the error log. For every failed append,
// write or commit of a save (the screen keeps what was typed). An append refused over records
// another program left past the count (countBehind) names the repair of the count too.
void reportNotStored(App& app, const WorkArea& area, const std::string& what, const Status& cause);

// What to do about a table whose header counts fewer records than the file holds
// (countBehind): have the count repaired, and neither re-index nor put back a backup, which
// would drop the records past the count.
const std::string& countRepairAdvice();

// The cause of a failure as the message of a run or of maintenance that stopped on it tells
// it: its text, and for a table whose header counts fewer records than the file holds
// (countBehind: a pack, an emptying or a rewrite refused, which would drop the records past
// the count) countRepairAdvice() after it.
std::string causeText(const Status& cause);

// Tells the user that nothing was stored because it could not be checked whether `code`
// ("kooinummer 12", "code 0150") is still free in the table of `area` (KeyTaken::unknown, its
// reason `cause`): the table, the cause and what to do; the message also goes to the error log.
void reportKeyNotChecked(App& app, const WorkArea& area, const std::string& code, const Status& cause);

// Tells the user of changes that are stored (`stored`: "De wijzigingen zijn opgeslagen.")
// whose change stamp (stampNotWritten) could not be written: what that means for the other
// workstations, that the work is not to be done again, and on a full disk the room to free
// before working on. The message also goes to the error log.
void tellStampNotWritten(App& app, const std::string& stored, const Status& failure);

// Tells the user that a table could not be read (a browser or a list that stopped on it); the
// cause names the file, the message says what to do and also goes to the error log. Nothing
// for ok.
void reportReadFailure(App& app, const Status& failure);

// openShowTable (tableservices.hpp) for screens: true when open; otherwise the user is told
// (reportShowTableFailure) and false.
bool useShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount = -1,
                  const std::string& alias = {});

}  // namespace zandor
