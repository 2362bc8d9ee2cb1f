#pragma once
// The table engine: DBF tables (the show's ".dat" files) with NTX index files, reached through
// numbered work areas with aliases; orders, filters, relations, record and file locks.
//
//   Database db;                                         // one per workstation (App)
//   db.use(1, dir + "/inz.dat", "INZ", {.exclusive = false, .waitSeconds = 2});
//   WorkArea& inz = db.area("INZ");
//   inz.setOrderList({{dir + "/inz1.i", "inzcd", [](const WorkArea& a) { return a.text("INZCD"); }, 5}});
//   if (inz.seek("00012") && inz.lockRecord(inz.recNo(), 2)) inz.putText("NAAM", "Jansen");
//   db.unlockAll();
//
// Every call that can fail returns a Status (or Result<T>) from the closed set in status.hpp.
// Reading a field never fails: an unknown field or a work area without a table reads as an
// empty value of the asked type, as a record past the end of file does. A move reads no more
// of the record it lands on than the deleted switch and the filter need: the record is read
// when a field of it is first asked for, and when that read fails its fields read empty and
// lastError() tells why (writing to it is then refused).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/journal.hpp"
#include "platform/tables/status.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"
#include "platform/text/value.hpp"

namespace zandor {

class Database;
class WorkArea;
class DbfFile;
class RunJournal;
struct IndexEntry;
class IndexSorter;
class NtxIndex;

// One field of a table structure. Types: 'C' text, 'N' number, 'D' date, 'L' logical,
// 'M' memo (read only). Names: at most 10 characters of [A-Za-z0-9_], kept in capitals.
struct FieldDef {
    std::string name;
    char type = 'C';
    int length = 1;
    int decimals = 0;
    bool operator==(const FieldDef&) const = default;
};

// Computes the key bytes of the current record of an area; may read related areas through
// area.database(). The result is cut or padded with blanks to the index's key length.
using KeyFunction = std::function<std::string(const WorkArea&)>;

// An index (order) of a table. `keyText` is stored in the index header; the key itself comes
// from `key`. An index file whose header does not match (key text, key length, unique, or a
// descending order or FOR condition of another program) is rebuilt when it is opened, and the
// rebuild told (Database::notice).
struct IndexDef {
    std::string fileName;
    std::string keyText;
    KeyFunction key;
    int keyLength = 10;
    bool unique = false;  // only the first record with a key is indexed
    int decimals = 0;     // decimals of a numeric key, kept in the header
    // The fields of the record that `key` reads, where that is all it reads that a write can
    // change (no other record, no other table): a change of the record that leaves them as
    // they were leaves the key as it was, so the key is not computed for it. Empty: not
    // known, and the key is computed before and after every change of a record.
    std::vector<std::string> keyFields;
};

// An order named by the key of its index, as the open named it, instead of by its place in the
// order list: setOrder and useOrder look it up in the area's own orders, so that a table
// opened with fewer or other index files cannot be moved into an order it lacks. A name
// without a key is an order every table of a kind has at one place (the code order of the
// code tables), which must be one of the index files the table was opened with; the name
// without key and place is record order. `place` is where the order stands when the table
// is opened with all its index files; only a name without a key is found by it. The area
// gives the names of its own orders too (orderName), to put it back in the order it had.
struct OrderName {
    std::string_view key;
    int place = 0;
    constexpr bool isRecordOrder() const { return key.empty() && place == 0; }
};

// A filter: the predicate decides, the text is what DBFILTER() gives back and what a screen
// re-establishes a filter from.
struct Filter {
    std::string text;
    std::function<bool(const WorkArea&)> predicate;
};

// The answer to "is this key taken?" (WorkArea::keyTaken): free, taken by record n, or could
// not tell, with the reason. A code is free only when isFree(); a save refuses on unknown().
class [[nodiscard]] KeyTaken {
public:
    static KeyTaken free() { return KeyTaken(0, {}); }
    static KeyTaken by(std::uint32_t recno) { return KeyTaken(recno, {}); }
    static KeyTaken notKnown(Status why) { return KeyTaken(0, std::move(why)); }
    bool isFree() const { return why_.ok() && recno_ == 0; }
    bool isTaken() const { return why_.ok() && recno_ != 0; }
    bool unknown() const { return !why_.ok(); }
    std::uint32_t recno() const { return recno_; }  // the record that holds the key when taken
    const Status& why() const { return why_; }      // why it could not be told

private:
    KeyTaken(std::uint32_t recno, Status why) : recno_(recno), why_(std::move(why)) {}
    std::uint32_t recno_ = 0;
    Status why_;
};

// An index the engine rebuilt on its own, or left as it was, and why.
struct IndexNotice {
    std::string index;    // its path
    std::string reason;   // what was wrong with it ("bevatte sleutels die niet met de tabel overeenkwamen")
    bool rebuilt = true;  // false: left as it was, as another program may be updating it
    // Left because whether another program has the table open could not be told (the system
    // does not show it to this user, or its list of locks would not settle): no later open
    // can be sure either, and only the re-index rebuilds it.
    bool othersUnknown = false;
};
// The indexes of one table that the engine rebuilt or left in one call (Database::notice).
struct TableNotice {
    std::string table;    // its path
    std::string caption;  // the open's caption ("Inzenders"); empty when it had none
    std::vector<IndexNotice> indexes;
};
// The sentence of one index, naming the index and the table by their paths: for the error
// log, and what the notices without a handler of their own hold.
std::string noticeText(const TableNotice& table, const IndexNotice& index);

struct OpenOptions {
    bool exclusive = false;  // keep every other workstation out
    int waitSeconds = 0;     // retry a refused open until this many seconds have passed
    bool readOnly = false;
    // The name the user knows the table by ("Inzenders"), in the messages that reach him
    // without a file (an order it was not opened with); its file name when empty.
    std::string caption;
};

// What copyTo() writes.
enum class CopyScope {
    allRecords,    // every record in record order, deleted ones with their mark
    visibleInOrder // the records a walk shows (deleted switch, filter) in the controlling order
};

class WorkArea {
public:
    WorkArea(Database& db, int number);
    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // ---- the area ----
    int number() const { return number_; }
    const std::string& alias() const { return alias_; }
    bool used() const;                 // a table is open here
    bool exclusive() const;            // opened exclusively
    const std::string& fileName() const;
    // The open's caption (OpenOptions), else the file name; empty when not used.
    const std::string& caption() const;
    // Which opening of a table the area holds: another number after every open, in this
    // process; 0 while none is open. What was found of the table once is known for as long as
    // the number stays.
    std::uint64_t opening() const { return table_ ? opening_ : 0; }
    const Database& database() const { return db_; }
    Database& database() { return db_; }
    // The last error of a call that returns nothing (field reads) or of a walk; cleared by
    // every successful move.
    const Status& lastError() const { return lastError_; }

    // ---- structure ----
    int fieldCount() const;                            // FCOUNT
    int fieldPos(std::string_view name) const;         // FIELDPOS, 1-based; 0 when absent
    std::string fieldName(int pos) const;              // FIELDNAME; "" when absent
    const std::vector<FieldDef>& structure() const;    // empty when not used

    // ---- reading the current record (empty values past the end or for unknown fields) ----
    std::string text(std::string_view field) const;    // as stored: code page 850, padded
    std::string text(int pos) const;
    double number(std::string_view field) const;       // N field; 0 when blank
    double number(int pos) const;
    Money money(std::string_view field) const;         // exactly from the field's text
    Money money(int pos) const;
    Date date(std::string_view field) const;
    Date date(int pos) const;
    bool logical(std::string_view field) const;        // "T"/"Y" true
    bool logical(int pos) const;
    std::string memo(std::string_view field) const;    // text of an M field from the .dbt file
    Value get(std::string_view field) const;           // by type: C,M text; N double; D Date; L bool
    Value get(int pos) const;

    // ---- writing the current record ----
    // All return ok, or notOpen, noRecord (end of file), noSuchField, wrongType, tooWide
    // (number too wide for the field), notLocked (shared table without the record or file
    // lock), handleFailed. Text is cut to the field width. Numbers are rounded half away from
    // zero to the field's decimals. The record reaches the disk, and the indexes follow, when
    // the area moves, commits or unlocks.
    Status putText(std::string_view field, std::string_view value);
    Status putNumber(std::string_view field, double value);
    Status putMoney(std::string_view field, Money value);
    Status putDate(std::string_view field, Date value);
    Status putLogical(std::string_view field, bool value);
    Status put(std::string_view field, const Value& value);
    Status put(int pos, const Value& value);
    Status deleteRecord();   // DBDELETE: the mark "*"
    Status recall();         // DBRECALL
    bool deleted() const;    // DELETED()

    // Appends a blank record, makes it current and (shared) locks it. For a shared table the
    // record and the header's record count are written at once, so other workstations see
    // it; an exclusive table writes both at commit or close. Errors: notOpen, locked (another
    // holds the file lock), ioFailed, handleFailed.
    Status appendBlank();
    // Writes the pending changes of the current record and keeps the indexes in step; for an
    // exclusive table also the records and index pages it holds in memory. `sync` also asks
    // the system to put them on the disk (fsync). Errors: ioFailed, handleFailed, damaged (an
    // index page).
    Status commit(bool sync = false);

    // ---- navigation; each returns the outcome of writing pending changes and of reading ----
    // Hidden records (deleted while the switch is on, or failing the filter) are skipped by
    // goTop, goBottom, skip and seek; goTo goes to any record.
    Status goTop();
    Status goBottom();
    Status goTo(std::uint32_t recno);   // beyond the last record: end of file
    // goTo where a failed read needs no word of its own: it leaves end of file, which the
    // caller's next test of eof() or next read sees (putting a record back, going back to
    // where a look-up found the table).
    void goToOrEnd(std::uint32_t recno);
    Status skip(long n = 1);
    // Seeks in the controlling order: soft seek is off, a key shorter than the index key
    // matches on its own length; a failed seek leaves end of file and found() false. Without
    // a controlling order the key is a record number in text ("12"). Returns found(); when
    // reading failed it is false too and lastError() tells why (use trySeek to tell the two
    // apart at once). In an order whose key the record's own fields make (every order of the
    // show's tables), a record is found only where it holds the key sought, as trySeekCode
    // says: an entry naming another key's record, or one past the file, is the index's
    // damage (lastError() damaged), and a record another workstation is changing is passed
    // over. So no seek lands on one record as another's, to show it or to write it.
    bool seek(std::string_view key);
    // Seek that keeps "not found" (false) apart from "could not read" (the error): a code
    // is free only when the answer is false. Errors: damaged, ioFailed, notOpen.
    Result<bool> trySeek(std::string_view key);
    // setOrder(order) and trySeek(key) in one: a refused order is the error (noSuchOrder, not
    // told), so that a code is never called free or taken by a look in another order.
    Result<bool> trySeekIn(OrderName order, std::string_view key);
    // trySeek for a look-up by code, which takes the record found as that code's record, also
    // in an order whose key reads more than the record's fields: found only when the record
    // holds the key under its own fields (its key in the controlling
    // order, made as a rebuild makes it, begins with `key`). An entry that names a record of
    // another key is the index's damage (damaged, naming the index, the record and both
    // keys), and so is one that names a record past the file (as seek); either is kept for
    // noKeysPastTheFile. A record another workstation or program holds locked is being changed
    // (its record written, its keys still to come): it holds no key yet and is passed over, as
    // an append on its way is. Another key's record that nobody holds is looked at again, with
    // the header read anew, before the index is called damaged: a change that ended since the
    // entry was read moved its entry meanwhile. Errors: those of trySeek, damaged.
    Result<bool> trySeekCode(std::string_view key);
    Result<bool> trySeekCodeIn(OrderName order, std::string_view key);
    // goBottom for the highest code: the last record of the controlling order, taken only when
    // it holds the key of its entry, as trySeekCode takes a record. Errors: those of goBottom,
    // damaged.
    Status goBottomCode();
    // Whether a record other than `except` holds `key` in the named order, the one answer of
    // every check that keeps a code from being given twice. The key matches on its own length
    // (as seek); a deleted record holds it only while deleted records are shown; the filter
    // hides none. A record the index names holds the key only where its own key begins with
    // it: an entry of another key's record, or of one past the file, is damaged (as
    // trySeekCode tells it), never a key taken by that record. The index is asked unless it is
    // known to be wrong or may be (its header does
    // not carry this program's checks, as after an index left unrebuilt while another program
    // had the table open, or after another program changed it; or it is being held or
    // changed by a run): then the table is read, record by record, comparing the key of
    // each. The area stays where it was. Could not tell: noSuchOrder (an order the open
    // lacks, also the record order), or what reading failed on.
    KeyTaken keyTaken(OrderName order, std::string_view key, std::uint32_t except = 0);
    bool found() const { return found_; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    std::uint32_t recNo() const;      // RECNO: lastRec() + 1 at end of file
    std::uint32_t lastRec() const;    // LASTREC: deleted records counted
    // The whole records the file holds by its size: more than lastRec() while an append has
    // written its record and not yet the count, or when a write of another program was cut
    // short after its records. Errors: notOpen, ioFailed.
    Result<std::uint32_t> recordsInFile();

    // Sequential search from the top (LOCATE) and onward from the next record (CONTINUE).
    // `whileCond`, when given, ends the search at the first record where it is false.
    bool locate(const std::function<bool(const WorkArea&)>& forCond,
                const std::function<bool(const WorkArea&)>& whileCond = {});
    bool continueLocate();
    // DBEVAL: from the current record (or the top when `fromTop`), for every shown record
    // while `whileCond` holds, runs `action` where `forCond` holds. The walk stops at the
    // first error the action returns, and returns it.
    Status eval(const std::function<Status(WorkArea&)>& action,
                const std::function<bool(const WorkArea&)>& forCond = {},
                const std::function<bool(const WorkArea&)>& whileCond = {}, bool fromTop = true);

    // ---- orders ----
    // ORDLISTCLEAR + ORDLISTADD: opens (builds when missing, rebuilds when its header does not
    // match or it was left half written; checks one another program wrote last against the
    // table, key by key, once) every index and makes the first controlling.
    // Errors: badStructure, ioFailed, damaged, locked.
    Status setOrderList(const std::vector<IndexDef>& indexes);
    // ORDLISTADD of one index after the others; the controlling order does not change.
    // A temporary index is always built anew over all records and its file is removed when
    // it leaves the order list or the area closes. Returns the name of the new order.
    Result<OrderName> addOrder(const IndexDef& index, bool temporary = false);
    Status clearOrders();
    // ORDSETFOCUS by name. A name the area lacks is an error naming the table and the order
    // (noSuchOrder): setOrder returns it, useOrder tells it and has it logged
    // (Database::fault) and returns false; the order stays as it was, but until an order is
    // set again every seek fails with that refusal (it would look in the wrong order).
    Status setOrder(OrderName name);
    bool useOrder(OrderName name);
    // The name of the controlling order (of record order when none controls), to put the area
    // back in it afterwards; it holds as long as the program runs, also after the order list
    // was opened anew.
    OrderName orderName() const;
    // The named order controls the area.
    bool inOrder(OrderName name) const;
    // The name of the first order of the list, the one setOrderList makes controlling (of
    // record order when the list is empty).
    OrderName leadingOrder() const;
    // The place of the named order in the order list, 0 for record order; -1 when it lacks it.
    int orderNumber(OrderName name) const;
    // ORDSETFOCUS by place (0 = record order) and the place of the controlling order: for the
    // engine itself and its tests; the program names its orders. Errors: noSuchOrder (no
    // such order).
    Status setOrderAt(int place);
    int order() const { return order_; }
    int orderCount() const;
    std::string indexKey(int order = 0) const;  // INDEXKEY; 0 = the controlling order
    std::string currentKey() const;             // the controlling key of the current record
    // Rebuilds every index of the order list. Errors: ioFailed, locked.
    Status reindex();
    // A run that changes one key of many records of a table it holds whole (file lock, or
    // opened exclusively): the named orders are left out of the writes until
    // rebuildHeldOrders() builds them anew from the records, so that each changed record is
    // written once and each index page once (invariant 13 of locks.hpp). Meanwhile a held
    // order must not control the area; other workstations see its keys from before the run.
    // Errors: notOpen, notLocked (the table is not held whole), noSuchOrder, badStructure (the
    // controlling one), ioFailed, handleFailed.
    Status holdOrders(const std::vector<OrderName>& orders);
    // holdOrders of every order of the area, which stands in record order.
    Status holdAllOrders();
    // holdOrders by place, for the engine itself and its tests.
    Status holdOrdersAt(const std::vector<int>& places);
    // Builds the held orders anew from the records as they are on the disk (also after a
    // failed write) and keeps them in step with the writes again. Errors: ioFailed, damaged.
    Status rebuildHeldOrders();

    // ---- filters ----
    void setFilter(Filter filter);   // DBSETFILTER; the area is not moved
    void clearFilter();              // DBCLEARFILTER
    const std::string& filterText() const { return filter_.text; }  // DBFILTER
    const Filter& filter() const { return filter_; }

    // ---- relations ----
    // DBSETRELATION: after every move of this area the child seeks `key` in its controlling
    // order (a record number when it has none). A relation from this area into a child that
    // already has one from it replaces it. Errors: notOpen, badStructure (the child is this
    // area or an ancestor of it).
    Status setRelation(int childArea, KeyFunction key, std::string keyText);
    Status setRelation(std::string_view childAlias, KeyFunction key, std::string keyText);
    void clearRelations();                            // DBCLEARRELATION
    // Runs `run` with the relations set aside: the children stay where they are while the
    // run moves this area (a temporary index over every record, whose keys look up in the
    // related tables what they need themselves). Afterwards the relations hold again and the
    // children follow the current record. Returns the run's outcome, else that of the follow.
    Status withoutRelations(const std::function<Status()>& run);
    int relationCount() const { return static_cast<int>(relations_.size()); }
    std::string relationText(int n) const;            // 1-based; "" when absent

    // ---- locks (see the lock scheme in locks.hpp) ----
    // Each waits up to waitSeconds (0: one try). A record lock of the same workstation on the
    // same table does not stop its file lock; re-locking an own lock succeeds.
    // Errors: notOpen, locked, ioFailed.
    Status lockRecord(std::uint32_t recno, int waitSeconds = 0);
    Status lockFile(int waitSeconds = 0);
    bool isLocked(std::uint32_t recno) const;   // by this area (record or file lock)
    bool fileLocked() const;
    // What this area holds locked, named for the tests' look at the boxes (DbfFile::locksHeld):
    // "INZ (record 12)"; empty when nothing.
    std::string locksHeld() const;
    // DBUNLOCK: writes pending changes, then releases every lock of this area. After a file
    // lock the change stamp goes first (invariant 11): stampNotWritten when only it failed,
    // every change written.
    Status unlock();
    // unlock for an area that wrote nothing under its locks (it only read, or its failed write
    // was told already): there is nothing pending to store, so nothing to report.
    void release();

    // A number this area's open of the table holds for a while, which the other workstations
    // see as somebody's (invariant 16 of locks.hpp: the code a form proposes for a new record).
    // One try; re-reserving a number of its own succeeds. It stops no read, write or lock.
    // Errors: notOpen, locked (another workstation holds it), ioFailed.
    Status reserve(std::uint32_t number);
    // Lets it go; nothing when this open does not hold it (the table was closed meanwhile).
    void releaseReservation(std::uint32_t number);

    // Turns exclusive use into shared use without letting go of the table, so that no other
    // workstation can open it between the two (a gate that admits one workstation: open
    // exclusively as the test, then share). Pending changes are committed first. The area
    // must hold no orders (open them afterwards). Errors: notOpen, badStructure (orders are
    // open), ioFailed, handleFailed.
    Status share();

    // ---- whole-table operations ----
    // Drops the deleted records; needs exclusive use. In a run every record moved or cut off
    // is journaled, so that a rollback puts them back (journal.hpp, J8). Whole records
    // another program left past the count (killed between its records and its header) are
    // never cut off: countBehind before anything changed (nothingPastCount).
    // Errors: notExclusive, countBehind, badStructure (a table the run cut before), ioFailed
    Status pack();
    Status zap();    // removes all records; as pack
    // Drops the deleted records at the end of the table, in a run too (as pack), when the
    // table is this area's alone (exclusive, or no other workstation has it open): false, and
    // nothing dropped, while another has it open. The indexes are built anew. Errors: those
    // of pack, locked.
    Result<bool> dropDeletedTail();
    // Whether the file holds past the count nothing that a cut, or a rewrite of the table from
    // the records counted, would lose (DbfFile::nothingPastCount, invariant 6 of locks.hpp):
    // ok when what lies there holds no record (an end-of-file mark, a record not written
    // whole, blanks, zero bytes); whole records another program left there are countBehind,
    // or locked while its append is under way. Records there that a run of this program
    // appended and left when it stopped before it was done (its journal names them,
    // runJournalNames) are runBrokenOff: its rollback takes them away when the tables are next
    // opened. Records no journal names are looked at once more before they are countBehind
    // (the count read again, the file, the journals): that rollback may have ended meanwhile.
    // Errors: notOpen, countBehind, runBrokenOff, locked, ioFailed.
    Status nothingPastCount();
    // Whether an index of the area knows a record past the header's count that the file does
    // not hold and no append is writing (the last records cut off the file, an entry pointing
    // past it): a record appended now would take such a number, and that entry would name it
    // under a key that is not its own. Only an index whose header says it was told of a
    // record past the count is walked; of the others, the entries a step of this area met
    // naming a record under a key not its own (past the file, or another key's record:
    // seeks, walks, trySeekCode, keyTaken) are looked up one by one, and those still in the
    // index so are damaged. An entry the index no longer holds (rebuilt meanwhile), or whose
    // record holds its key now, is forgotten. An entry no step met is left to the look-up's
    // own check of the record it finds. An entry of a run broken off between its keys and its
    // record (beyondCount) names a number the next append takes too: runBrokenOff, until its
    // rollback takes the entry away. Errors: notOpen, damaged (naming the index and the
    // record), countBehind, runBrokenOff, ioFailed.
    Status noKeysPastTheFile();
    // What the file holds past the header's count (an append of another program cut short
    // between its records and its count): the whole records, deletion byte first, and how
    // many bytes of a record not written whole follow them (the end-of-file mark not
    // counted). Needs exclusive use. Errors: notOpen, notExclusive, ioFailed.
    struct PastCount {
        std::vector<std::string> records;
        std::uint64_t partBytes = 0;
    };
    Result<PastCount> pastCount();
    // Needs exclusive use and an area without orders (they are built afterwards): the header
    // counts every whole record the file holds (takeInPastCount), less those numbered in
    // `leftOut`, whose places the records after them take; or the file is cut back to the
    // count (leaveOutPastCount). The bytes of a record not written whole go in either case.
    // Errors: notOpen, notExclusive, badStructure (orders open), damaged, ioFailed,
    // handleFailed.
    Status takeInPastCount(const std::set<std::uint32_t>& leftOut = {});
    Status leaveOutPastCount();
    // Creates `path` with this table's structure and copies records into it.
    Status copyTo(const std::string& path, CopyScope scope);
    // Appends the records of the table at `path`, fields matched by name (missing fields
    // stay empty, over-long text is cut); deleted source records are skipped while the
    // deleted switch is on. Errors: notFound, damaged, ioFailed, tooWide, inUse.
    Status appendFrom(const std::string& path);
    // APPEND FROM ... DELIMITED: one record per line, the values in field order separated by
    // `separator` (a comma when 0), text values optionally between double quotes, dates as
    // yyyymmdd, logicals T/F; over-long text is cut, missing values stay empty.
    // Errors: notFound, ioFailed, tooWide (naming the line).
    Status appendDelimited(const std::string& path, char separator = ',');

    // ---- used by Database ----
    Status open(const std::string& path, std::string alias, const OpenOptions& options);
    Status close();

private:
    friend class Database;
    friend class RunJournal;
    friend class RunRollback;
    struct Order;
    struct Relation {
        WorkArea* child = nullptr;
        KeyFunction key;
        std::string text;
    };

    // workarea.cpp: fields, writing, appending, locks
    const FieldDef* fieldAt(int pos) const;
    int fieldIndex(std::string_view name) const;
    int scanFields(std::string_view name) const;
    std::string_view rawField(int index) const;
    Status putEncoded(int index, const Result<std::string>& encoded);
    // Reads the current record when it was not read since the move (the error is also kept
    // in lastError(); the fields then read empty).
    Status ensureRecord() const;
    Status beforeChange();
    Status flush();
    Status refreshCurrent();
    Status fail(Status status) const;
    // navigation.cpp: moving and the walk
    Status refreshCount();
    Result<bool> pastEnd(std::uint32_t recno);
    Status moveTo(std::uint32_t recno);
    Status placeAt(std::uint32_t recno);  // moveTo a record known to exist
    // Stands after the last record; the children follow (a failure is a failed write of a
    // child's change, see followRelations).
    Status positionAtEof();
    // positionAtEof after a failure the caller is given: that failure is the one reported, not
    // a child's that the move to end of file may meet.
    void endAfterFailure();
    Result<bool> deletedMark() const;
    Result<bool> visible() const;
    // Moves to `entry` (or `recno` without an order), stepping on past hidden records;
    // `entry` is used up. A walk in an order of the record's own fields steps on past a
    // record its entry names under another key (underItsOwnKey); a seek leaves that to the
    // look at the key sought (reachOwnKey).
    enum class Landing { walk, seek };
    Status land(std::optional<IndexEntry>& entry, std::uint32_t recno, int direction, bool& landed, Landing walking);
    // Whether the record `entry` landed on holds the entry's key: false while another
    // program changes it (its keys follow) or where the entry went since the walk read it;
    // the index's damage (misnamedEntry) where the entry stays and names another key.
    Result<bool> underItsOwnKey(Order& order, const IndexEntry& entry);
    Status toEnd(int direction);
    Status step(int direction, bool& landed);
    IndexEntry currentEntry() const;
    Status search(bool fromNext);
    // What the record the area landed on through the controlling order holds: the key it was
    // reached by (its own key begins with `key`); or another key, while another workstation
    // or program changes the record (it holds the record's lock: its keys follow), or while
    // nobody does.
    enum class Holding { itsKey, beingChanged, anotherKey };
    Result<Holding> holdingHere(std::string_view key);
    // `reach` (a seek, goBottom), and the record it landed on taken as trySeekCode takes it:
    // holding `sought`, or the key of its entry where `sought` is empty; a record being changed
    // passed over in `direction`.
    Result<bool> reachOwnKey(const std::string& sought, int direction, const std::function<Result<bool>()>& reach);
    // One record on in `direction` in the controlling order, found while its key begins with
    // `sought` (any key where it is empty); end of file otherwise.
    Result<bool> passOver(const std::string& sought, int direction);
    // The seek of the first shown record whose entry begins with `key`, its record taken as
    // the entry names it (seek takes it only where it holds the key); and the same keeping
    // "not found" apart from "could not read", as trySeek.
    bool seekEntry(std::string_view key);
    Result<bool> trySeekEntry(std::string_view key);
    // relations.cpp
    // Moves every child to this area's record; a child's change not yet written is written
    // first, and a failed write of it is returned (the move that caused it reports it).
    Status followRelations();
    Status positionAsChild(const std::string& key);
    // Where positionAsChild last sought its parent's key, and what it came to. While nothing
    // was written since and the table's header shows no change (looked at as a seek looks at
    // it, once in an engine call), the same seek finds the same in the records and index
    // pages held, so a child that stands there still stays.
    struct Sought {
        bool made = false;
        std::uint64_t writes = 0;        // of the process (DbfFile::writesInProcess)
        std::uint64_t tableChanges = 0;  // seen in the table's header (its latch's count)
        std::string key;
        const DbfFile* table = nullptr;
        const Order* order = nullptr;
        std::uint32_t recno = 0;
        bool eof = false;
        bool found = false;
        bool deletedHidden = false;
    };
    void rememberSought(const std::string& key);
    bool standsWhereSought(const std::string& key);
    bool reaches(const WorkArea* area) const;
    // orders.cpp
    Order* controlling() const {  // here, for the walk asks at every step
        if (order_ < 1 || order_ > static_cast<int>(orders_.size())) return nullptr;
        return orders_[static_cast<std::size_t>(order_ - 1)].get();
    }
    Status openOrder(const IndexDef& def, bool temporary);
    Result<bool> orderUsable(const IndexDef& def, std::unique_ptr<NtxIndex>& index);
    Result<std::string> foreignDifference(const IndexDef& def, NtxIndex& index, std::uint32_t& covered);
    // At the close: where an index was seen without this program's checks (another program
    // changed it while the table was open here) and the table can be held alone, each such index is
    // checked key by key and taken over when it agrees with the table, so that the next key
    // checks ask it; one that disagrees is left to the next open, which rebuilds it. Nothing
    // else changes: a look that fails leaves the index as it was.
    void adoptSoundOrders();
    void noticeRebuilt(const IndexDef& def, const std::string& reason);
    // Whether another program may be changing the table's indexes now, so that no index may
    // be rebuilt under it: no; yes, it has the table open, or may have (other workstations of
    // this program have it open too, which hides it) while `otherWrote` (another program
    // changed the index last); or it cannot be told, which counts as yes.
    enum class OtherUpdater { none, mayBe, cannotTell };
    Result<OtherUpdater> anotherProgramMayUpdate(bool otherWrote);
    // The index was left as it is (`reason`: what is wrong with it), and is checked again at
    // the next open; told, with `why` it was left.
    void noticeLeft(const IndexDef& def, const std::string& reason, OtherUpdater why);
    // What record `recno`, which `index` knows of (its entry `entry`, where the caller has
    // one), is when it may lie past the header's count (invariant 6 of locks.hpp): counted
    // (the count, read again when it seemed to leave it out, takes it in); on its way (another
    // holds its lock, or the file lock, which covers it: an append under way whose keys came
    // before its record or its count, as a run's do under its file lock); broken off (nobody
    // holds its lock, and a run's journal names it: an append of a run that stopped before it
    // was done, which its rollback takes away, whether the file holds the record or the run
    // stopped between its keys and its record; or one such rollback took away meanwhile); or
    // not in the file. countBehind when the file holds it, nobody holds its lock, no journal
    // names it, and a second look after the journals were listed (the count read again, the
    // file's size, the journals) still leaves it out: a write of another program broken off
    // after its records. On its way and broken off, it is no record of the table yet: a walk
    // passes over it. Errors: countBehind, ioFailed, damaged.
    enum class BeyondCount { counted, onItsWay, brokenOff, notInFile };
    Result<BeyondCount> beyondCount(std::uint32_t recno, NtxIndex& index, const IndexEntry* entry = nullptr);
    // Whether records `from` to `to`, past the count, are appends of a run of this program
    // that stopped before it was done, and whether its journal undoes or completes them
    // (runJournalNames).
    LeftByRun leftByBrokenOffRun(std::uint32_t from, std::uint32_t to);
    // runBrokenOff when an index entry of a run broken off (`indexPath`) names record
    // `recno`, which the file does not hold: the run stopped between its keys and its record.
    // Ok when the file holds it. Errors: ioFailed.
    Status unwrittenAppend(std::uint32_t recno, const std::string& indexPath);
    // The index of order i failed to take the current record's key (`why`): rebuilt at once
    // and told; left as it is and told while another program may be updating it; or, in a
    // run or when the rebuild fails, an error naming the index and table.
    Status repairMissed(std::size_t i, const Status& why);
    // An entry of `order` that names a record under a key not its own: past the file, or
    // another key's record (`held`: the key that record holds). Kept for noKeysPastTheFile (a
    // few of them), and damaged, naming the index and the record.
    Status misnamedEntry(Order& order, const IndexEntry& entry, std::string_view held = {});
    // Whether an entry kept of `order` still names its record under a key not its own: damaged
    // for the first that does; the others forgotten, but one whose record an append is still
    // writing.
    Status misnamedStill(Order& order);
    // The key of `order` that record `recno` holds, made as a rebuild makes it, and whether the
    // record is marked deleted; `fresh`: the record read from the disk. The area stays where
    // it was.
    struct HeldKey {
        std::string key;
        bool deleted = false;
    };
    Result<HeldKey> keyOfRecord(const Order& order, std::uint32_t recno, bool fresh);
    // keytaken.cpp: keyTaken of an open table.
    KeyTaken lookForKey(OrderName name, std::string_view key, std::uint32_t except);
    // keyTaken by the index of order i, or by reading the table. The index answers (`sure`),
    // or leaves it to the table (a unique index keeps one record of a key), or met another
    // key's record that nobody changes: looked at `again`, the header read anew, before its
    // entry is called damaged.
    enum class IndexAnswer { sure, readTheTable, lookAgain };
    Result<bool> indexMayBeAsked(std::size_t i);
    KeyTaken keyInIndex(std::size_t i, std::string_view key, std::uint32_t except, bool again, IndexAnswer& answer);
    KeyTaken keyInTable(std::size_t i, std::string_view key, std::uint32_t except);
    // Record `recno` in record_ for a key function, as a walk over every record reads it: moved
    // to (the related areas following) when `follow`, else read in record order.
    Status loadForKeys(std::uint32_t recno, bool follow);
    // Builds the indexes of `builds` anew from the records, in one pass over them; `built`
    // says how many of them, from the first, were built (all of them when it returns ok).
    struct OrderBuild;
    Status buildOrders(const std::vector<OrderBuild>& builds, std::size_t& built);
    Status buildOrder(const IndexDef& def, std::unique_ptr<NtxIndex>& index, bool shared);
    Status entriesFor(const std::vector<OrderBuild>& builds, std::vector<std::unique_ptr<IndexSorter>>& sorters);
    std::string keyOf(const IndexDef& def) const;
    // Whether the change of the current record left every field the key of `order` reads as
    // it was (its key fields known): its key is then the one the index holds.
    bool keyFieldsKept(const Order& order) const;
    // The key of `def` of the current record as it was before its change (recordBefore_).
    std::string keyBeforeChange(const IndexDef& def);
    Status writeWithKeys(const std::function<Status()>& writeRecord, bool appending);
    Status closeOrders();
    // journal.cpp: a rollback puts record `recno` back as `image` (its keys following in every
    // open index); `changed` tells whether it differed. The caller holds its lock.
    Status restoreRecord(std::uint32_t recno, const std::string& image, bool& changed);
    // Drops the change of the current record that is not yet written.
    void discardChanges();
    // Keeps the first `count` records and rebuilds the indexes, when the table is this area's
    // alone (exclusive, or no other workstation has it open); false otherwise. Records past
    // the count up to `ownUpTo` go with them (a rollback's own appends, DbfFile::truncateTo);
    // whole records another program left past them are countBehind, nothing cut.
    Result<bool> cutTo(std::uint32_t count, std::uint32_t ownUpTo = 0);

    Database& db_;
    int number_;
    std::string alias_;
    std::string caption_;
    std::unique_ptr<DbfFile> table_;
    std::vector<std::unique_ptr<Order>> orders_;
    int order_ = 0;
    Filter filter_;
    std::vector<Relation> relations_;
    mutable std::string record_;          // current record, deletion byte first
    mutable bool recordLoaded_ = false;   // record_ holds it (read, or blank at end of file)
    std::uint32_t recno_ = 0;             // lastRec() + 1 at end of file
    std::string posKey_;                  // key of the current record in the controlling order
    bool posKeyKnown_ = false;
    std::vector<std::string> keysBefore_; // index keys of the record before its first change
    // The record as it was before its first change: an order whose key fields are known has
    // its key from before computed from it, and only when the change reached those fields.
    std::string recordBefore_;
    std::vector<std::string> keysAfter_;  // writeWithKeys: the new keys (kept for their buffers)
    std::vector<std::size_t> changing_;   // writeWithKeys: the orders whose key changes
    bool keysKnown_ = false;
    bool dirty_ = false;
    bool appended_ = false;               // exclusive: the new record is not yet on disk
    bool keysPending_ = false;            // shared: the new record is on disk, its keys not yet
    bool eof_ = true;
    bool bof_ = true;
    bool found_ = false;
    bool followingRelations_ = false;
    Sought sought_;
    std::uint64_t checkedInCall_ = 0;     // the engine call that last checked the shared table
    std::function<bool(const WorkArea&)> locateFor_;
    std::function<bool(const WorkArea&)> locateWhile_;
    mutable Status lastError_;
    std::uint64_t opening_ = 0;           // opening(): set by open()
    // The refusal of the last order asked for by name, until an order is set again: a seek
    // meanwhile would look for its key in the order the area kept, so it is refused too.
    Status refusedOrder_;
    // fieldIndex's memory of the names it was asked for, by where the name's characters lie:
    // the program names fields by literals, so the same few names come again at every record.
    // A slot is only trusted when the characters there are still the name it was kept for
    // (`first` and `last` hold them, see fieldIndex); the slots go when the table closes.
    struct FieldSlot {
        const char* name = nullptr;
        std::size_t size = 0;
        int index = -1;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };
    mutable std::array<FieldSlot, 64> fieldSlots_{};
};

class Database {
public:
    // The engine on the real disk, or on the given door (which must outlive the Database).
    Database();
    explicit Database(FileIo& io);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static constexpr int kAreas = 99;

    // Creates (or replaces) a table file with the given structure, no records.
    // Errors: badStructure (names, types, lengths), ioFailed.
    Status create(const std::string& path, const std::vector<FieldDef>& fields);

    // USE / NETUSE: opens `path` in work area `area` (1..99, closing what it held) under
    // `alias` (the file name without extension, in capitals, when empty) and selects it.
    // Errors: notFound, damaged, inUse (after the wait), aliasInUse, ioFailed.
    Status use(int area, const std::string& path, std::string alias = {},
               const OpenOptions& options = {});
    // use() that leaves the selected area as it was: for code that names the area it works on,
    // so that opening a table of its own does not change the caller's selected table.
    Status open(int area, const std::string& path, std::string alias = {}, const OpenOptions& options = {});
    // The lowest work area that holds no table (SELECT 0); 0 when all are in use.
    int freeArea() const;

    // Work area by number (1..99) or alias (case-insensitive). An unknown one gives an
    // unused area that reads empty values and refuses writes.
    WorkArea& area(int n);
    const WorkArea& area(int n) const;
    WorkArea& area(std::string_view alias);
    const WorkArea& area(std::string_view alias) const;
    bool hasAlias(std::string_view alias) const;

    // DBSELECTAREA. Errors: notOpen for an unknown alias (a free number is always selectable).
    Status select(int n);
    Status select(std::string_view alias);
    int selected() const { return selected_; }

    Status closeArea(int n);   // DBCLOSEAREA of that area
    Status closeAll();         // DBCLOSEALL
    // closeArea and closeAll where a failure needs no word: the areas only read, or wrote
    // nothing since their last commit, or their failure was told already.
    void closeQuietly(int n);
    void closeAllQuietly();
    Status commitAll(bool sync = false);  // DBCOMMITALL
    Status unlockAll();        // DBUNLOCKALL: every lock of every area
    // The record and file locks the areas hold, named ("INZ (record 12), VRK (het hele
    // bestand)"); empty when none. No box waits for the user while one is held: the tests fail
    // a box shown meanwhile (tests/support/boxguard.hpp).
    std::string locksHeld() const;

    // SET DELETED: deleted records hidden from walks and seeks (on when the engine starts).
    void setDeletedHidden(bool hidden) { deletedHidden_ = hidden; }
    bool deletedHidden() const { return deletedHidden_; }

    FileIo& io() const { return *io_; }

    // The index files of a table by its path, for rollbacks of runs (journal.hpp). Without
    // one a rollback opens tables without indexes.
    void setIndexCatalogue(IndexCatalogue catalogue) { catalogue_ = std::move(catalogue); }
    const IndexCatalogue& indexCatalogue() const { return catalogue_; }
    // The journal of the run going on in this Database (journal.hpp); null outside a run.
    RunJournal* runJournal() const { return run_; }

    // The clock whose "today" dates the header of every table this Database writes (the
    // system's date until one is set). It must outlive the Database.
    void setClock(const Clock& clock) { clock_ = &clock; }
    const Clock* clock() const { return clock_; }

    // What the engine did on its own that the user is told (a run left half done that it
    // rolled back), in one Dutch sentence. Without a handler it waits in takeNotices().
    void setNoticeHandler(std::function<void(const std::string&)> handler) { noticeHandler_ = std::move(handler); }
    void notice(const std::string& text);
    // The indexes the engine rebuilt or left on its own (IndexNotice: another program wrote
    // them, their definition, order or keys differ from the program's) are told once per table
    // and engine call: the handler is called at the end of the call in which they were found
    // (opening a table's indexes finds all of them), with every index of the table found in it.
    // Without a handler each index is told as its noticeText to the notice handler above.
    void setIndexNoticeHandler(std::function<void(const TableNotice&)> handler) {
        indexNoticeHandler_ = std::move(handler);
    }
    void notice(const TableNotice& notice);
    // A fault of the program itself (an order the table was not opened with: noSuchOrder) to
    // tell the user and log; without a handler it is kept with the notices.
    void setFaultHandler(std::function<void(const Status&)> handler) { faultHandler_ = std::move(handler); }
    void fault(const Status& failure);
    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }
    // An index entry that a step met naming a record under a key not its own (one of another
    // key, one past the file): the index's damage, which the step returns (damaged) or, where
    // it has no failure to return (a relation's child put at end of file, a seek whose caller
    // only asks found()), leaves to be told where the clerk meets it. The last one met of each
    // work area and opening is kept until taken.
    struct DamageMet {
        int area = 0;
        std::uint64_t opening = 0;  // WorkArea::opening() when it was met
        Status status;
    };
    void noteDamage(DamageMet met);
    std::vector<DamageMet> takeDamageMet() { return std::exchange(damageMet_, {}); }
    // The damage met of the table at `path`, told by the step that met it, is forgotten.
    void forgetDamageOf(const std::string& path);

    // One engine call of a work area (a move, building an order). The calls it makes into
    // other areas through key functions and relations are part of it: each shared table is
    // checked at most once in it (invariant 11 of locks.hpp), so that an order built over all
    // records reads each related table's header once, not once per record.
    class Call {
    public:
        explicit Call(Database& db) : db_(db) {
            if (db_.callDepth_++ == 0) db_.beginOuterCall();
        }
        ~Call() {
            if (--db_.callDepth_ == 0 && !db_.pendingNotices_.empty()) db_.deliverNotices();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Database& db_;
    };
    std::uint64_t outerCall() const { return outerCalls_; }

    // A long read (a document, a list, a run over many records) while it lasts: the engine
    // calls count as one for kLongReadSpan, so each shared table's header is read again at
    // most that often, and at the next move after any table of this process was written,
    // instead of at every move (a walk over 100,000 records with nine related tables reads
    // 900,000 headers less). What other workstations change is seen that much later.
    static constexpr std::chrono::milliseconds kLongReadSpan{50};
    class LongRead {
    public:
        explicit LongRead(Database& db) : db_(db) {
            if (db_.longReads_++ == 0) db_.spanOpen_ = false;
        }
        ~LongRead() { --db_.longReads_; }
        LongRead(const LongRead&) = delete;
        LongRead& operator=(const LongRead&) = delete;

    private:
        Database& db_;
    };

private:
    friend class TableRun;
    friend class RunRollback;
    // TableRun: every open table of the journal's folder takes part (null: the run ended).
    void setRunJournal(RunJournal* journal);
    // use() and open(): `selectIt` tells whether the area becomes the selected one.
    Status openArea(int n, const std::string& path, std::string alias, const OpenOptions& options, bool selectIt);

    std::unique_ptr<FileIo> ownIo_;
    FileIo* io_;
    IndexCatalogue catalogue_;
    RunJournal* run_ = nullptr;
    const Clock* clock_ = nullptr;
    std::function<void(const std::string&)> noticeHandler_;
    std::function<void(const TableNotice&)> indexNoticeHandler_;
    std::function<void(const Status&)> faultHandler_;
    std::vector<std::string> notices_;
    std::vector<TableNotice> pendingNotices_;  // found in the engine call going on
    std::vector<DamageMet> damageMet_;
    void deliverNotices();
    std::vector<std::unique_ptr<WorkArea>> areas_;  // [0] is the unused stand-in
    int selected_ = 1;
    bool deletedHidden_ = true;
    int callDepth_ = 0;
    std::uint64_t outerCalls_ = 0;
    void beginOuterCall();
    int longReads_ = 0;
    bool spanOpen_ = false;  // a span of a long read began
    std::chrono::steady_clock::time_point spanStart_{};
    std::uint64_t writesAtSpanStart_ = 0;
};

}  // namespace zandor
