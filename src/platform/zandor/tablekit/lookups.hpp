#pragma once
// Look-ups of codes in the show's tables and in the setting arrays, as the validations of the
// forms call them, and the pick lists behind F4 and F6.
//
// A table look-up seeks in the given order of the table in a work area; the table is left on
// the found record (at end of file when not found), its controlling order is the one it had,
// and the selected work area is not touched. An order the table was not opened with finds
// nothing and is told and logged (Database::fault).
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;
enum class SearchBy;  // platform/forms/form.hpp

// The text of `field` of the record whose `keyField` holds `key` in work area n: the current
// record when it already is that one (as a relation leaves it), else sought in order
// `keyOrder`, which leaves the area on the found record. "" when not found or not open.
std::string relatedFieldText(const App& app, int n, OrderName keyOrder, std::string_view keyField,
                             std::string_view key, std::string_view field);

// The text of `field` of the record a relation put work area n on; "" when the relation found
// none (end of file).
std::string relatedText(const App& app, int n, std::string_view field);

// True when the table in work area n holds no record that counts (none, or only deleted
// ones); its position is kept. A look-up field on such a table says so (emptyTableText).
bool tableIsEmpty(App& app, int n);
// "Er zijn nog geen <what>: vul ze eerst in bij <where>." for a look-up on an empty table.
std::string emptyTableText(std::string_view what, std::string_view where);
// Where the codes of the table in work area n are added, as the menus name it ("Rassen,
// kleuren, klassen, verenigingen etc., Rassen"); "" for a table that is no code table.
std::string whereCodesAreAdded(int n);
// Tells (MEDEDELING) that the table in work area n is empty, or holds no codes of the group
// asked for (`ofTheGroup`), and where its codes are added.
void tellNoCodes(App& app, int n, bool ofTheGroup = false);
// The refusal of a code that the table in work area n does not hold: "<what> <code> staat
// niet in de tabel <caption>.", or "De tabel <caption> is nog leeg." while it is.
std::string unknownCodeText(App& app, int n, std::string_view what, std::string_view code);

// ZOEKINDBF(nArea, nField, cKey, nOrder): true when cKey is found in order nOrder of the
// table in work area nArea (a key shorter than the index key matches on its own length).
bool ZOEKINDBF(App& app, int nArea, int nField, std::string_view cKey, OrderName nOrder);
// ZOEKINDBF(..., nRow, nCol, nColour[, nWidth]): the same, and shows field nField of the
// found record at row/column in colour pair nColour, filled or cut to nWidth (the field's
// width when 0). When the key is not found, that place is blanked.
bool ZOEKINDBF(App& app, int nArea, int nField, std::string_view cKey, OrderName nOrder, int nRow,
               int nCol, int nColour, int nWidth = 0);

// ZOEKVELDINDBF(nArea, nField, cKey, nOrder): the text of field nField of the record found,
// as stored; "" when not found.
std::string ZOEKVELDINDBF(App& app, int nArea, int nField, std::string_view cKey, OrderName nOrder);

// The entries of a setting array that look-ups and pick lists know, by name (case does not
// matter): "aDiergroep" (codes "01".."18"), "aEpSoort" ("01".."18"), "aBond" ("1", "2"),
// "aBtw" ("1".."6"), "aJournaalNaam" (the daybooks "0".."9") and "aLand" (the countries of
// LAND as LOADLAND last read them). Entries without text are left out.
struct ArrayEntry {
    std::string code;
    std::string text;
};
std::vector<ArrayEntry> settingsArray(App& app, std::string_view arrayName);

// ZOEKINARRAY(cArrayName, cCode, nRow, nCol, nColour): true when cCode names an entry of the
// array, and then shows its text at row/column in the colour. The code is read as the
// entry's number ("01", " 1" and "1" are entry 1) for the numbered arrays; "aJournaalNaam"
// entry n is daybook n - 1; "aLand" compares the country code in capitals. An empty code
// passes for "aBtw" (no VAT code) and shows nothing. The text is padded to the longest text
// of the array, and the place is blanked when the code names no entry, so no tail of an
// earlier, longer text stays beside the field.
bool ZOEKINARRAY(App& app, std::string_view cArrayName, std::string_view cCode, int nRow, int nCol,
                 int nColour);

// ZOEKOPINDBF: a pick list of the table in work area nArea, in order nOrder, with the title
// cTitle (the table's caption when empty). The chosen record's code goes into `target`
// (LASTKEY 13); after Esc `target` is unchanged and the table is back on its record. The
// table's order and the selected work area are as before. A list without lines is not shown:
// the user is told the table is empty (or holds no codes of the group) and where codes are
// added.
//
// The list and what goes into the target, by nMode (the seventh argument) and cGroups:
//
//   nMode            cGroups          list                         into target
//   kPickPlain (-1)  -                every record                 the code as stored (*)
//   0                colour group     colours of that group        the colour number, left-aligned
//   1                -                every record                 the code as stored (*)
//   1                groups list      records of those groups      the code as stored
//   2                animal group     breeds of that group         the code as stored
//   3                animal group     breeds of that group         the number without group,
//                                                                  left-aligned
//   4                animal group     breeds, varieties, classes   the number without group:
//                    (areas 3/30/5)   of that group                left-aligned; a class as
//                                                                  stored (right-aligned)
//   4                - (area 2)       the entries by cage          the cage number (5) into
//                                                                  target, its letter into
//                                                                  `second`
//
//   (*) for CAT (area 2) the cage number without its letter.
// A groups list is "01,03,11", or group numbers written together ("010311"). The code of a
// record is its first field; records whose second field begins with "*" are left out. The
// value is filled to the width `target` had when it was not empty.
constexpr int kPickPlain = -1;
bool ZOEKOPINDBF(App& app, int nArea, std::string_view cTitle, OrderName nOrder, std::string& target,
                 int nMode = kPickPlain, std::string_view cGroups = {}, std::string* second = nullptr);

// ZOEKOPINDBF in the order a search key asks for (Form::onSearch): the first order of the
// table in work area nArea for SearchBy::code, the second for SearchBy::name.
bool ZOEKOPINDBF(App& app, int nArea, std::string_view cTitle, SearchBy by, std::string& target,
                 int nMode = kPickPlain, std::string_view cGroups = {}, std::string* second = nullptr);
// The order that search key names in the table of work area n: the table's first or second
// order as the schema opens it; for another table, the code or name order of a code table.
OrderName searchOrder(int n, SearchBy by);

// ZOEKOPINARRAY(cArrayName, cTitle, cStart, target): a pick list of a setting array (see
// settingsArray); it starts on the entry whose code is cStart (or target's value when cStart
// is empty). The chosen code goes into `target`; after Esc it is unchanged.
bool ZOEKOPINARRAY(App& app, std::string_view cArrayName, std::string_view cTitle,
                   std::string_view cStart, std::string& target);

// LOADLAND: reads the country list (app.session.aLand) again from the countries table open in
// `land`, in code order; the table keeps its order and record.
void LOADLAND(App& app, WorkArea& land);
// The country list of the active show, read from its countries table (an empty list when the
// table cannot be opened). Loading a show calls it.
void loadShowCountries(App& app);

// The names of the daybooks 0 to 9 (aJournaalNaam) from their accounts 1000 to 1090 in the chart
// of accounts `rek` (any order; its order, filter and record are kept); a daybook whose account
// is missing is "Onbekend". A failed read is returned and leaves the names as they were.
Status nameDaybooksAfterAccounts(App& app, WorkArea& rek);
// The same from the active show's chart of accounts, opened for the moment (nothing changes
// when it cannot be opened). Loading a show calls it.
void loadDaybookNames(App& app);

}  // namespace zandor
