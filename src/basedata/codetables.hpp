#pragma once
// The ten code tables of a show as the base-data screens see them: which table a work area
// holds, how its codes are typed and stored, and which other tables hold its codes; read from
// each table's description (codetable.hpp, which the screens of a whole table read). KLEUR is stored under the colour group of the
// animal group (KLEURCODEGROEP), not the animal group itself.
#include <string>
#include <string_view>
#include <vector>

#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

// One of the ten code tables.
bool isCodeTable(int table);
// RAS, KLEUR, KLAS, VARIETEIT: the code is an animal group followed by a number.
bool isSplitCodeTable(int table);
// Width of the number part of a split code (4 for breeds and colours, 2 for classes and
// varieties); the width of the whole code for the other tables.
int codeNumberWidth(int table);
// The name of the key field ("RASCD") and of the name field ("RAS", "NAAM", "LAND").
std::string keyFieldOf(int table);
std::string nameFieldOf(int table);
// The table has an e-mail address (judges, clubs, staff).
bool hasMailAddress(int table);

// The stored code of a one-field code as typed: countries left-justified in capitals,
// every other table in the number form of its width.
std::string storedCode(int table, std::string_view typed);
// The stored code of a split code from its group (already the colour group for colours)
// and its typed number.
std::string storedSplitCode(int table, std::string_view group, std::string_view number);

// A field of another table that holds codes of a code table.
struct CodeReference {
    int table;                        // the table that holds the code
    std::vector<std::string> fields;  // any of these fields holding the code is a use
};
// Every table that holds codes of `table`, in the order the use check scans them. Countries
// are held by exhibitors, judges, clubs and staff; clubs by exhibitors and honour prizes.
const std::vector<CodeReference>& referencesTo(int table);

// "Deze code is gebruikt in het ...bestand. Verwijderen is niet toegestaan!" and the
// progress text of the scan, per scanned table.
std::string inUseMessage(int scannedTable);
std::string scanProgressText(int scannedTable);

}  // namespace zandor
