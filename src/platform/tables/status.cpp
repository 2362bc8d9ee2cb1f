/*
 * Turns table engine failures into Dutch text and builds the values that carry them. A failure
 * starts in a constructor, tableError or tableFault, which fix its code, parts and log line. The
 * methods that add to it then return changed copies, so a failure can be enriched as it passes up
 * the layers while earlier copies stay as they were. A success has no parts, and those methods
 * hand it back unchanged.
 */
#include "platform/tables/status.hpp"

#include <cerrno>
#include <ostream>

namespace zandor {

const char* tableErrcText(TableErrc code) {
    switch (code) {
    case TableErrc::ok: return "gelukt";
    case TableErrc::notFound: return "bestand niet gevonden";
    case TableErrc::ioFailed: return "lezen of schrijven mislukt";
    case TableErrc::diskFull: return "de schijf is vol";
    case TableErrc::readOnly: return "alleen lezen (schrijfbeveiligd)";
    case TableErrc::damaged: return "beschadigd bestand";
    case TableErrc::locked: return "vergrendeld door een ander werkstation";
    case TableErrc::inUse: return "bestand in gebruik";
    case TableErrc::notExclusive: return "bestand niet exclusief geopend";
    case TableErrc::notLocked: return "record niet vergrendeld";
    case TableErrc::noSuchField: return "onbekend veld";
    case TableErrc::wrongType: return "waarde past niet bij het veldtype";
    case TableErrc::tooWide: return "getal te breed voor het veld";
    case TableErrc::noRecord: return "geen huidig record";
    case TableErrc::badStructure: return "ongeldige structuur";
    case TableErrc::notOpen: return "geen bestand geopend in dit werkgebied";
    case TableErrc::handleFailed: return "bestand geweigerd na een eerdere schrijffout";
    case TableErrc::aliasInUse: return "alias al in gebruik";
    case TableErrc::noSuchOrder: return "onbekende volgorde";
    case TableErrc::countBehind: return "de kop van de tabel telt minder records dan het bestand bevat";
    case TableErrc::stampNotWritten: return "wijzigingen geschreven, het teken voor de andere werkstations niet";
    case TableErrc::runBrokenOff: return "records na de telling van een afgebroken bewerking, nog terug te draaien";
    }
    // Reached only by a value outside the enumeration, such as an integer cast to it, so the
    // caller still gets a usable string and not null.
    return "onbekende fout";
}

const char* tableErrcText(TableErrc code, int systemError) {
    // Another readOnly cause, such as EROFS, falls through to the general text, as does a
    // systemError of 0.
    if (code == TableErrc::readOnly && (systemError == EACCES || systemError == EPERM))
        return "geen rechten (toegang geweigerd)";
    // The disk has room: the user's share of it is spent.
    if (code == TableErrc::diskFull && systemError == EDQUOT) return "uw deel van de schijf is op (quotum)";
    return tableErrcText(code);
}

// ---- the log line -------------------------------------------------------------------------

namespace {
LogLine joined(std::string text) { return LogLine(std::move(text)); }
}  // namespace

// A LogLine does not convert to std::string outside its own class, so joining needs these
// overloads for both operand orders. Each goes through logText() and wraps the result again.
LogLine operator+(const LogLine& a, const LogLine& b) { return joined(a.logText() + b.logText()); }
LogLine operator+(const LogLine& a, std::string b) { return joined(a.logText() + b); }
LogLine operator+(const LogLine& a, const char* b) { return joined(a.logText() + b); }
LogLine operator+(const LogLine& a, char b) { return joined(a.logText() + b); }
LogLine operator+(std::string a, const LogLine& b) { return joined(std::move(a) + b.logText()); }
LogLine operator+(const char* a, const LogLine& b) { return joined(a + b.logText()); }
LogLine operator+(char a, const LogLine& b) { return joined(a + b.logText()); }

std::ostream& operator<<(std::ostream& out, const LogLine& line) { return out << line.logText(); }

// ---- the failure and its parts ------------------------------------------------------------

Status::Status(TableErrc code, std::string message) : Status(code, TableErrc::ok, Parts{{}, LogLine(std::move(message))}) {}

Status::Status(TableErrc code, std::string message, TableErrc cause)
    : Status(code, cause, Parts{{}, LogLine(std::move(message))}) {}

// Every other constructor of a failure ends here. Parts given with code ok are dropped, which
// keeps parts_ null on success. Copies of a Status share one const Parts, so a change has to build
// a new one.
Status::Status(TableErrc code, TableErrc cause, Parts parts)
    : code_(code), cause_(cause),
      parts_(code == TableErrc::ok ? nullptr : std::make_shared<const Parts>(std::move(parts))) {}

// The returned reference lives in the shared parts: it is valid only while some Status still holds
// them. The static empty line serves a success.
const LogLine& Status::message() const {
    static const LogLine none;
    return parts_ ? parts_->message : none;
}

const FaultParts& Status::parts() const {
    static const FaultParts none;
    return parts_ ? parts_->fault : none;
}

Status Status::inFile(const std::string& path) const {
    return changed([&](Parts& p) {
        // The innermost file is kept, but the log line gains a prefix on each call: ioFailed with
        // line "x" becomes "lezen of schrijven mislukt: a.dbf, x".
        if (p.fault.file.empty()) p.fault.file = path;
        p.message = LogLine(tableErrcText(code_, p.fault.systemError) + std::string(": ") + path + ", " + p.message.logText());
    });
}

Status Status::ofTable(const std::string& path, const std::string& name) const {
    const bool another = !table().empty() && table() != path;
    // With a table already known, the work goes on only for the same path, and only to fill in a
    // missing name. A different table leaves the failure untouched, its name included.
    if (another || (!table().empty() && (name.empty() || !tableName().empty()))) return *this;
    return changed([&](Parts& p) {
        p.fault.table = path;
        if (p.fault.tableName.empty()) p.fault.tableName = name;
    });
}

Status Status::named(const std::string& name) const {
    // Replaces a name already there, unlike ofTable.
    return changed([&](Parts& p) { p.fault.tableName = name; });
}

Status Status::within(const std::string& words) const {
    // Outer layers add their words later yet are read first: "B" added to context "A" gives "B", a
    // newline, then "A".
    return changed([&](Parts& p) { p.fault.context = p.fault.context.empty() ? words : words + "\n" + p.fault.context; });
}

Status Status::withOutcome(const std::string& words) const {
    return changed([&](Parts& p) { p.fault.outcome = words; });
}

Status Status::needing(std::uint64_t bytes) const {
    return changed([&](Parts& p) { p.fault.room = bytes; });
}

Status tableError(TableErrc code, const std::string& file, const std::string& where) {
    return tableFault(code, {.file = file, .where = where});
}

Status tableFault(TableErrc code, FaultParts parts, std::string message) {
    if (message.empty()) {
        message = tableErrcText(code, parts.systemError);
        const std::string& file = parts.file;
        if (!file.empty()) message += ": " + file;
        // The separator depends on the file: damaged with a.dbf and record 12 reads "beschadigd
        // bestand: a.dbf, record 12", without a file "beschadigd bestand: record 12".
        if (!parts.where.empty()) message += (file.empty() ? ": " : ", ") + parts.where;
        if (!parts.table.empty() && parts.table != file) message += " (tabel " + parts.table + ")";
    }
    // The parts are moved only now, after the line has been composed from them.
    return Status(code, TableErrc::ok, Status::Parts{std::move(parts), LogLine(std::move(message))});
}

}  // namespace zandor
