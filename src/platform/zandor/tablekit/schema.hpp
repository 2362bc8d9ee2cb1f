#pragma once
// The one definition of every table of a show: number (= work area), alias, file name,
// caption, fields in their stored order, and the permanent index files with their keys.
// Creating a show, re-indexing, reorganising, the backup and the tests all read it from here.
//
// File names (bare, without folder; the folder is the active show's):
//
//   data file    <base>.dat       the code tables keep the names the code files and the
//                                 Animal Office delivery use: "ras.dat", "subras.dat", ...
//   index file k <base><k>.i      "ras1.i", "ras2.i"; daybook 3 (table 21): "dagboek31.i"
//   companion 9  showinf.inf      the further file of table 32 (see schema_tables.cpp)
//
// so that every data file matches "*.d??" and every index file "*.i".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// The key of a permanent index. Some keys read show settings (the catalogue order of the
// animal groups), so the function gets the App the table is opened for.
using SchemaKeyFunction = std::string (*)(const App& app, const WorkArea& area);

struct SchemaIndex {
    std::string keyText;      // stored in the index header
    SchemaKeyFunction key;
    int keyLength;
    // Every field of the record the key reads (IndexDef::keyFields); the keys read no other
    // table, only the show's settings besides.
    std::vector<std::string> keyFields;
};

struct SchemaTable {
    int number = 0;                 // table number = work area, 1..32
    std::string alias;              // "INZ", "CAT", ..., "DAGBOEK" for every daybook
    std::string baseName;           // "inz", "ras", "dagboek3", ...
    std::string caption;            // DBFBESTANDNAAM
    std::vector<FieldDef> fields;   // in their stored order
    std::vector<SchemaIndex> indexes;  // index files 1..k, opened in this order
};

// Tables 1..32 in number order; the lowest and highest number.
constexpr int kFirstShowTable = 1;
constexpr int kLastShowTable = 32;
constexpr int kCatCodeTable = 31;
constexpr int kDeliveredArea = 80;   // the Animal Office delivery is read in work area 80

// The orders of the tables, named by the keys of their index files; the place is the number
// the index file has in the order list above (setShowOrders opens them in this order).
// setOrder and useOrder find a name by its key in the orders the table was opened with, so a
// table opened with fewer index files, or a copy opened with some of them, is never moved
// into another order. Record order is order 0 of every table.
constexpr OrderName kRecordOrder{};
// Every code table (RAS, KLEUR, KLAS, KEURM, SPC, LAND, MEEW, SUBSHOW, VARIETEIT, GROEP) has
// its code order first and (but GROEP) its name order second.
constexpr OrderName kCodeOrder{{}, 1};
constexpr OrderName kNameOrder{{}, 2};
// INZ: exhibitor code, name, country and postcode.
constexpr OrderName kInzByCode{"INZCD", 1};
constexpr OrderName kInzByName{"UPPER(NAAM)", 2};
constexpr OrderName kInzByPostcode{"LAND+POSTCD", 3};
// CAT: exhibitor and breed, catalogue group and breed, cage, judge and breed.
constexpr OrderName kCatByExhibitor{"INZCD+RASCD", 1};
constexpr OrderName kCatByBreed{"DIERGROEPVOLGORDECAT(LEFT(RASCD,2))+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD", 2};
constexpr OrderName kCatByCage{"KOOI", 3};
constexpr OrderName kCatByJudge{
    "KEURMCD+DIERGROEPVOLGORDECAT(LEFT(RASCD,2))+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+RIGHT(KLASCD,2)+KOOI", 4};
// EPV: prize code, group and code, kind and code.
constexpr OrderName kEpvByCode{"EPCD", 1};
constexpr OrderName kEpvByGroup{"GROEPCD+EPCD", 2};
constexpr OrderName kEpvByKind{"EPSOORT+EPCD", 3};
// EPI: prize code, judge and code, exhibitor, cage.
constexpr OrderName kEpiByCode{"EPCD", 1};
constexpr OrderName kEpiByJudge{"KEURMCD+EPCD", 2};
constexpr OrderName kEpiByExhibitor{"INZCD", 3};
constexpr OrderName kEpiByCage{"KOOI", 4};
// VRK: exhibitor, sale coupling number, cage.
constexpr OrderName kVrkByExhibitor{"INZCD", 1};
constexpr OrderName kVrkByCoupling{"SAMEN", 2};
constexpr OrderName kVrkByCage{"KOOI", 3};
// FIN: exhibitor code, name.
constexpr OrderName kFinByExhibitor{"INZCD", 1};
constexpr OrderName kFinByName{"UPPER(NAAM)", 2};
// REK: account number, name, group and number.
constexpr OrderName kRekByNumber{"REKNR", 1};
constexpr OrderName kRekByName{"NAAM", 2};
constexpr OrderName kRekByGroup{"RUBRIEK+REKNR", 3};
// RUB: group code, its one order.
constexpr OrderName kRubByCode{"RUBRIEK", 1};
// MUT: account and date, date, daybook and booking number, exhibitor.
constexpr OrderName kMutByAccount{"REKNR+DTOS(DATUM)", 1};
constexpr OrderName kMutByDate{"DTOS(DATUM)", 2};
constexpr OrderName kMutByDaybook{"JOURNAAL+STUKNR", 3};
constexpr OrderName kMutByExhibitor{"INZCD", 4};
// Every daybook (DAGBOEK 0..9): date, account, booking number, exhibitor.
constexpr OrderName kDaybookByDate{"DTOS(DATUM)", 1};
constexpr OrderName kDaybookByAccount{"REKNR", 2};
constexpr OrderName kDaybookByVoucher{"STUKNR", 3};
constexpr OrderName kDaybookByExhibitor{"INZCD", 4};
// GROEP: its code order alone (kCodeOrder).

// The named orders of table n (the code tables: kCodeOrder and, but GROEP, kNameOrder), in
// the order of its index files; empty for a table without indexes or an unknown number.
std::vector<OrderName> schemaOrderNames(int n);
// The order that choice `choice` (1..) names of a menu that lists the orders of table n as
// schemaOrderNames gives them; beyond them a name no table has, which setOrder refuses.
OrderName schemaOrderChoice(int n, int choice);

const std::vector<SchemaTable>& showTables();
// The table of number n; nullptr when n is not 1..32.
const SchemaTable* showTable(int n);

// The index definitions of table n for the engine, in the given folder, with their key
// functions bound to `app`. Empty for a table without indexes or an unknown number.
std::vector<IndexDef> schemaIndexDefs(const App& app, int n, const std::string& folder);
// The index definition of the named order of table n, found by its key (a name without a key,
// a code table's, by its place); nothing when table n has no index file for it.
std::optional<IndexDef> schemaIndexDef(const App& app, int n, OrderName order, const std::string& folder);

// ---- File names ----

// The bare file names: data file (k = 0), index file k (1..4), companion file 9 of table 32.
// "" for a number or k the show does not have.
std::string schemaFileName(int n, int k = 0);

// DBFBESTAND(n[, k[, lFolder]]): the file of table n (k = 0), its index file k or the
// companion file 9 of table 32; with the folder of the active show (the folder of
// cActiveShowLetter) unless lFolder is false. "" for an unknown table or index.
std::string DBFBESTAND(const App& app, int n, int k = 0, bool lFolder = true);

// DBFBESTANDNAAM(true, true, n): the caption of table n ("Rassen", "Dagboek 3"), one text that
// serves menu items, sentences, titles and subtitles alike (the flags are accepted for the
// callers' sake; tableCaption(n) is the same).
std::string DBFBESTANDNAAM(const App& app, bool lTitle, bool lByNumber, int n);
// The caption of table n, for code that names the table it works on: "Rassen", "Dagboek 3";
// work area 80 is the Animal Office delivery.
std::string tableCaption(int n);

}  // namespace zandor
