// The run journal (journal.hpp): the journal file, the rollback of a run and the run itself.
#include "platform/tables/journal.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/tables/bytes.hpp"
#include "platform/tables/dbffile.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"
#include "platform/tables/runjournal.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

namespace {

// The header and entry layouts of journal.hpp.
constexpr char kMagic[8] = {'Z', 'N', 'D', 'J', 'R', 'N', 'L', '1'};
constexpr std::size_t kNonceAt = 8;
constexpr std::size_t kNameLengthAt = 16;
constexpr std::size_t kNameAt = 18;
constexpr std::size_t kMaxName = 1000;
constexpr std::size_t kSumSize = 8;
constexpr std::size_t kEntryHead = 5;  // kind and payload length
constexpr std::size_t kMaxPayload = 1u << 20;
const std::string kLive = ".jnl";
const std::string kMaking = ".jnn";
// A rollback waits this long for a table that another workstation holds for a moment.
constexpr int kRollbackWait = 5;

// FNV-1a over the nonce's bytes, then the bytes.
std::uint64_t checksum(std::uint64_t nonce, const char* bytes, std::size_t size) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(nonce >> (8 * i)));
    for (std::size_t i = 0; i < size; ++i) mix(static_cast<unsigned char>(bytes[i]));
    return h;
}

// Little-endian numbers appended, in one append each.
template <int Bytes>
void appendLittleEndian(std::string& out, std::uint64_t v) {
    char bytes[Bytes];
    for (int i = 0; i < Bytes; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(bytes, Bytes);
}
void append16(std::string& out, std::uint32_t v) { appendLittleEndian<2>(out, v); }
void append32(std::string& out, std::uint32_t v) { appendLittleEndian<4>(out, v); }
void append64(std::string& out, std::uint64_t v) { appendLittleEndian<8>(out, v); }
const unsigned char* bytesAt(const std::string& s, std::size_t at) {
    return reinterpret_cast<const unsigned char*>(s.data() + at);
}
std::uint64_t read64(const std::string& s, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | bytesAt(s, at)[i];
    return v;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The folder as one spelling: absolute, normal, without a separator at the end.
std::string normalFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
    if (ec) p = folder;
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name of a file in the journal's folder, never one elsewhere (the file is untrusted).
bool plainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::uint64_t drawNonce() {
    std::random_device device;
    std::uint64_t nonce = 0;
    while (nonce == 0) nonce = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return nonce;
}

std::string hex16(std::uint64_t v) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) text[static_cast<std::size_t>(i)] = digits[v & 0xF];
    return text;
}

Status damagedJournal(const std::string& path, const std::string& where) {
    return tableError(TableErrc::damaged, path, where);
}

}  // namespace

// ---- the journal file ------------------------------------------------------------------------

Result<std::unique_ptr<RunJournal>> RunJournal::create(FileIo& io, const std::string& folder, const std::string& name,
                                                       bool lean) {
    if (lean) {
        // J9: made under its own name; when another workstation took it for one left behind
        // while it was still empty (and removed it), another name is drawn.
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto made = createLean(io, folder, name);
            if (!made.ok() || made.value()) return made;
        }
        return tableError(TableErrc::ioFailed, normalFolder(folder), "journaal maken");
    }
    const std::string dir = normalFolder(folder);
    const std::uint64_t nonce = drawNonce();
    const std::string stem = dir + "/" + hex16(nonce);
    std::unique_ptr<RunJournal> journal(new RunJournal(io, stem + kLive));
    journal->folder_ = dir;
    journal->name_ = name.substr(0, kMaxName);
    journal->nonce_ = nonce;

    // J1: made under the name nobody rolls back, locked, given its header and synced, renamed.
    const std::string making = stem + kMaking;
    auto opened = io.open(making, true, true);
    if (!opened) return opened.status();
    journal->handle_ = opened.value();
    std::string header(kMagic, sizeof kMagic);
    append64(header, nonce);
    append16(header, static_cast<std::uint32_t>(journal->name_.size()));
    header += journal->name_;
    append64(header, checksum(nonce, header.data(), header.size()));
    Status s;
    if (io.lock(journal->handle_, 0, 0, LockKind::write, false) != LockOutcome::granted)
        s = tableError(TableErrc::ioFailed, making, "vergrendelen");
    if (s) s = io.write(journal->handle_, 0, header.data(), header.size());
    if (s) s = io.sync(journal->handle_);
    if (s) s = io.rename(making, journal->path_);
    if (!s) {
        journal->close();
        io.removeLeftOver(making);  // nothing refers to it
        return s.inFile(making);
    }
    journal->end_ = header.size();
    journal->runningImages_ = true;
    return journal;
}

Result<std::unique_ptr<RunJournal>> RunJournal::createLean(FileIo& io, const std::string& folder, const std::string& name) {
    const std::string dir = normalFolder(folder);
    const std::uint64_t nonce = drawNonce();
    std::unique_ptr<RunJournal> journal(new RunJournal(io, dir + "/" + hex16(nonce) + kLive));
    journal->folder_ = dir;
    journal->name_ = name.substr(0, kMaxName);
    journal->nonce_ = nonce;
    journal->lean_ = true;
    auto opened = io.open(journal->path_, true, true);
    if (!opened) return opened.status();
    journal->handle_ = opened.value();
    switch (io.lock(journal->handle_, 0, 0, LockKind::write, false)) {
    case LockOutcome::granted: break;
    case LockOutcome::busy: return std::unique_ptr<RunJournal>();  // taken for one left behind
    case LockOutcome::failed: return tableError(TableErrc::ioFailed, journal->path_, "vergrendelen");
    }
    if (!io.sameFile(journal->handle_, journal->path_)) return std::unique_ptr<RunJournal>();  // removed so
    std::string header(kMagic, sizeof kMagic);
    append64(header, nonce);
    append16(header, static_cast<std::uint32_t>(journal->name_.size()));
    header += journal->name_;
    append64(header, checksum(nonce, header.data(), header.size()));
    if (Status s = io.write(journal->handle_, 0, header.data(), header.size()); !s) {
        journal->close();
        io.removeLeftOver(journal->path_);  // nothing refers to it
        return s.inFile(journal->path_);
    }
    journal->end_ = header.size();
    journal->runningImages_ = true;
    return journal;
}

Result<std::unique_ptr<RunJournal>> RunJournal::openLeft(FileIo& io, const std::string& path, bool writable) {
    auto opened = io.open(path, writable, false);
    if (!opened) {
        if (opened.status().code() == TableErrc::notFound) return std::unique_ptr<RunJournal>();  // finished meanwhile
        return opened.status();
    }
    std::unique_ptr<RunJournal> journal(new RunJournal(io, path));
    journal->handle_ = opened.value();
    journal->folder_ = normalFolder(parentOf(path));
    return journal;
}

Result<std::unique_ptr<RunJournal>> RunJournal::claim(FileIo& io, const std::string& path) {
    std::unique_ptr<RunJournal> none;
    auto opened = openLeft(io, path, true);
    if (!opened || !opened.value()) return opened;
    std::unique_ptr<RunJournal> journal = std::move(opened.value());
    // J2: a running run holds the lock; a journal removed or replaced meanwhile is not ours.
    switch (io.lock(journal->handle_, 0, 0, LockKind::write, false)) {
    case LockOutcome::granted: break;
    case LockOutcome::busy: return none;
    case LockOutcome::failed: return tableError(TableErrc::ioFailed, path, "vergrendelen");
    }
    if (!io.sameFile(journal->handle_, path)) return none;
    if (Status s = journal->readWhole(); !s) return s;
    if (journal->end_ == 0) {
        // J6: a cleared or incomplete header: the run finished, or never changed a table.
        if (Status s = io.remove(path); !s) return s;
        return none;
    }
    return journal;
}

Result<std::unique_ptr<RunJournal>> RunJournal::look(FileIo& io, const std::string& path) {
    auto opened = openLeft(io, path, false);
    if (!opened || !opened.value()) return opened;
    std::unique_ptr<RunJournal> journal = std::move(opened.value());
    if (Status s = journal->readWhole(); !s) return s;
    if (journal->end_ == 0) return std::unique_ptr<RunJournal>();  // J6: finished, or never changed a table
    return journal;
}

Status RunJournal::readWhole() {
    auto size = io_.size(handle_);
    if (!size) return size.status();
    if (size.value() > (std::uint64_t{1} << 34)) return damagedJournal(path_, "te groot");
    std::string bytes(static_cast<std::size_t>(size.value()), '\0');
    auto got = io_.read(handle_, 0, bytes.data(), bytes.size());
    if (!got) return got.status();
    bytes.resize(got.value());
    return parse(bytes);
}

Status RunJournal::parse(const std::string& bytes) {
    end_ = 0;  // not hot until the header passes
    if (bytes.size() < kNameAt + kSumSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return {};
    nonce_ = read64(bytes, kNonceAt);
    const std::size_t nameLength = le16(bytesAt(bytes, kNameLengthAt));
    const std::size_t headerEnd = kNameAt + nameLength;
    if (nameLength > kMaxName || headerEnd + kSumSize > bytes.size()) return {};
    if (read64(bytes, headerEnd) != checksum(nonce_, bytes.data(), headerEnd)) return {};
    name_ = bytes.substr(kNameAt, nameLength);

    std::size_t at = headerEnd + kSumSize;
    // J4: the entries up to the first that did not reach the disk whole.
    while (at + kEntryHead + kSumSize <= bytes.size()) {
        const char kind = bytes[at];
        const std::size_t length = le32(bytesAt(bytes, at + 1));
        if (length > kMaxPayload || at + kEntryHead + length + kSumSize > bytes.size()) break;
        if (read64(bytes, at + kEntryHead + length) != checksum(nonce_, bytes.data() + at, kEntryHead + length)) break;
        const std::size_t p = at + kEntryHead;
        const std::string where = "journaal, byte " + std::to_string(at);
        if (length < 2) return damagedJournal(path_, where + ": te kort");
        const std::size_t number = le16(bytesAt(bytes, p));
        if (kind == 'W') {
            // J10: the number of tables, then each table's number and the count its commit
            // gives it.
            if (length != 2 + 6 * number) return damagedJournal(path_, where + ": lengte");
            for (std::size_t k = 0; k < number; ++k) {
                const std::size_t table = le16(bytesAt(bytes, p + 2 + 6 * k));
                if (table < 1 || table > tables_.size()) return damagedJournal(path_, where + ": tabelnummer");
                tables_[table - 1].finalCount = le32(bytesAt(bytes, p + 4 + 6 * k));
            }
            completes_ = true;
            at += kEntryHead + length + kSumSize;
            continue;
        }
        if (kind == 'T') {
            const std::string name = bytes.substr(p + 4, length >= 4 ? length - 4 : 0);
            if (length < 5 || number != tables_.size() + 1 || le16(bytesAt(bytes, p + 2)) < 2 || !plainFileName(name))
                return damagedJournal(path_, where + ": tabel");
            Table table;
            table.name = name;
            table.recordLength = le16(bytesAt(bytes, p + 2));
            tables_.push_back(std::move(table));
        } else {
            if (number < 1 || number > tables_.size()) return damagedJournal(path_, where + ": tabelnummer");
            Table& table = tables_[number - 1];
            if (kind == 'D') {
                table.done = true;
            } else if (kind == 'C') {
                if (length != 6) return damagedJournal(path_, where + ": lengte");
                table.cutFrom = std::max(table.cutFrom, le32(bytesAt(bytes, p + 2)));
            } else if (kind == 'I' || kind == 'A') {
                if (length < 6) return damagedJournal(path_, where + ": te kort");
                const std::uint32_t recno = le32(bytesAt(bytes, p + 2));
                if (recno < 1) return damagedJournal(path_, where + ": recordnummer");
                if (kind == 'A') {
                    if (length != 6) return damagedJournal(path_, where + ": lengte");
                    if (table.appendedSet.insert(recno).second) table.appended.push_back(recno);
                } else {
                    if (length != 6u + table.recordLength) return damagedJournal(path_, where + ": recordlengte");
                    if (table.markImaged(recno))
                        table.keepImage(recno, std::string_view(bytes).substr(p + 6, table.recordLength));
                }
            } else {
                return damagedJournal(path_, where + ": soort");
            }
        }
        at += kEntryHead + length + kSumSize;
    }
    end_ = at;
    return {};
}

RunJournal::~RunJournal() { close(); }

void RunJournal::close() {
    if (handle_ >= 0) io_.close(handle_);  // releases the lock (J2)
    handle_ = -1;
}

bool RunJournal::covers(const std::string& tablePath) const { return normalFolder(parentOf(tablePath)) == folder_; }

void RunJournal::attach(DbfFile& file) {
    file.setJournal(this);
    attached_.push_back(&file);
    for (Table& table : tables_) {  // a table closed and opened again during the run
        if (table.file == nullptr && table.name == fileNameOf(file.path())) table.file = &file;
    }
}

void RunJournal::detach(DbfFile& file, const Status& synced) {
    file.setJournal(nullptr);
    std::erase(attached_, &file);
    for (Table& table : tables_) {
        if (table.file != &file) continue;
        table.file = nullptr;
        table.unlockWanted = false;  // the close let its locks go
        if (!synced.ok() && spoiled_.ok()) spoiled_ = synced;
    }
}

void RunJournal::detachAll() {
    for (DbfFile* file : attached_) file->setJournal(nullptr);
    attached_.clear();
}

Status RunJournal::releaseLocks() {
    Status outcome;
    for (Table& table : tables_) {
        if (table.file && table.unlockWanted) {
            if (Status s = table.file->unlockAll(); outcome.ok() && !s.ok()) outcome = s;
        }
        table.unlockWanted = false;
    }
    return outcome;
}

void RunJournal::refuseWrites() {
    for (Table& table : tables_)
        if (table.file) table.file->refuseWrites();
}

bool RunJournal::touched(const DbfFile& file) const {
    return std::any_of(tables_.begin(), tables_.end(), [&file](const Table& t) { return t.file == &file; });
}

bool RunJournal::keepLocks(DbfFile& file) {
    for (Table& table : tables_) {
        if (table.file != &file) continue;
        table.unlockWanted = true;
        return true;
    }
    return false;
}

std::size_t RunJournal::beginEntry(char kind, std::size_t payloadSize) {
    const std::size_t start = waiting_.size();
    waiting_ += kind;
    append32(waiting_, static_cast<std::uint32_t>(payloadSize));
    return start;
}

void RunJournal::endEntry(std::size_t start) {
    append64(waiting_, checksum(nonce_, waiting_.data() + start, waiting_.size() - start));
}

void RunJournal::addEntry(char kind, const std::string& payload) {
    const std::size_t start = beginEntry(kind, payload.size());
    waiting_ += payload;
    endEntry(start);
}

RunJournal::Table* RunJournal::tableOf(DbfFile& file, Status& status) {
    // A table joins the run with its T entry on the disk: its index pages are written as its
    // keys change, without waiting for the journal, and a rollback builds the indexes of
    // every table the journal names anew (J3, J7).
    const auto named = [this, &status](Table& table) -> Table* {
        if (table.named) return &table;
        if (Status s = writeEntries(); !s) {
            status = s;
            return nullptr;
        }
        table.named = true;
        return &table;
    };
    for (Table& table : tables_)
        if (table.file == &file) return named(table);
    if (tables_.size() >= 65535 || file.recordLength() > 65535 || file.recordLength() + 6 > static_cast<int>(kMaxPayload)) {
        status = tableError(TableErrc::badStructure, file.path(), "te veel tabellen of te lange records voor het journaal");
        return nullptr;
    }
    Table table;
    table.name = fileNameOf(file.path());
    table.recordLength = static_cast<std::uint16_t>(file.recordLength());
    table.file = &file;
    tables_.push_back(std::move(table));
    std::string payload;
    append16(payload, static_cast<std::uint32_t>(tables_.size()));
    append16(payload, tables_.back().recordLength);
    payload += tables_.back().name;
    addEntry('T', payload);
    tables_.back().waiting = true;
    return named(tables_.back());
}

Status RunJournal::beforeChange(DbfFile& file, std::uint32_t recno) {
    Status status;
    Table* table = tableOf(file, status);
    if (!table) return status;
    if (table->isImaged(recno) || table->appendedSet.count(recno)) return {};
    if (Status s = file.read(recno, image_); !s) return s;
    table->markImaged(recno);
    table->keepImage(recno, image_);
    // The entry made in place among the waiting ones: table, record, image.
    const std::size_t start = beginEntry('I', 6 + image_.size());
    append16(waiting_, static_cast<std::uint32_t>(table - tables_.data() + 1));
    append32(waiting_, recno);
    waiting_ += image_;
    endEntry(start);
    table->waiting = true;
    return {};
}

namespace {
// The entries a run that preserves many records holds in memory before they are written.
constexpr std::size_t kSpillBytes = 1u << 20;
}  // namespace

void RunJournal::expectImages(DbfFile& file, std::size_t n) {
    Status status;  // a table the journal cannot take refuses its first change, which says why
    if (Table* table = tableOf(file, status)) {
        // Room for what waits until the entries spill (spillEntries), not for all of them.
        const std::size_t bytes = n * static_cast<std::size_t>(table->recordLength);
        table->images.reserve(table->images.size() + std::min(bytes, kSpillBytes + table->recordLength));
    }
}

Status RunJournal::beforeCut(DbfFile& file, std::uint32_t count) {
    Status status;
    Table* table = tableOf(file, status);
    if (!table) return status;
    const std::uint32_t before = file.count();
    // A rollback puts the records cut off back behind the count as it finds it, those from
    // before the run from their images (and nothing is appended after a cut, below).
    for (std::uint32_t recno = count + 1; recno <= before; ++recno) {
        if (Status s = beforeChange(file, recno); !s) return s;  // an appended record needs none
        if (Status s = spillEntries(); !s) return s;
    }
    if (before > table->cutFrom) {
        table->cutFrom = before;
        std::string payload;
        append16(payload, static_cast<std::uint32_t>(table - tables_.data() + 1));
        append32(payload, before);
        addEntry('C', payload);
    }
    table->waiting = true;
    return writeEntries();
}

Status RunJournal::beforeAppend(DbfFile& file, std::uint32_t recno) {
    Status status;
    Table* table = tableOf(file, status);
    if (!table) return status;
    if (table->cutFrom != 0)
        return tableError(TableErrc::badStructure, file.path(), "toevoegen na inkorten tijdens een lopende bewerking");
    if (!table->appendedSet.insert(recno).second) return {};
    table->appended.push_back(recno);
    std::string payload;
    append16(payload, static_cast<std::uint32_t>(table - tables_.data() + 1));
    append32(payload, recno);
    addEntry('A', payload);
    table->waiting = true;
    return {};
}

Status RunJournal::beforeWrite(const DbfFile& file) {
    if (unsynced_) return writeEntries();
    const bool waits = std::any_of(tables_.begin(), tables_.end(),
                                   [&file](const Table& t) { return t.file == &file && t.waiting; });
    return waits ? writeEntries() : Status();
}

Status RunJournal::writeEntries() {
    if (handle_ < 0) return tableError(TableErrc::handleFailed, path_);
    if (!waiting_.empty()) {
        // A write cut short is written again at the same place.
        if (Status s = io_.write(handle_, end_, waiting_.data(), waiting_.size()); !s)
            return s.inFile(path_);
        end_ += waiting_.size();
        waiting_.clear();
        for (Table& table : tables_) table.waiting = false;
        letWrittenImagesGo();
        unsynced_ = true;
    }
    if (unsynced_ && !lean_) {
        if (Status s = io_.sync(handle_); !s) return s.inFile(path_);
    }
    unsynced_ = false;  // J9: a lean journal is written, not synced
    return {};
}

Status RunJournal::spillEntries() {
    if (waiting_.size() < kSpillBytes) return {};
    if (handle_ < 0) return tableError(TableErrc::handleFailed, path_);
    if (Status s = io_.write(handle_, end_, waiting_.data(), waiting_.size()); !s)
        return s.inFile(path_);
    end_ += waiting_.size();
    waiting_.clear();
    for (Table& table : tables_) table.waiting = false;  // unsynced_ has every write wait for the sync
    letWrittenImagesGo();
    unsynced_ = true;
    return {};
}

void RunJournal::letWrittenImagesGo() {
    if (!runningImages_) return;  // a rollback needs every image it holds
    for (Table& table : tables_) {
        if (table.imageRecnos.empty()) continue;
        table.imagesOnFile = true;
        table.imageRecnos.clear();
        table.images.clear();  // its room serves the images that come next
    }
}

Status RunJournal::recallImages() {
    runningImages_ = false;
    if (std::none_of(tables_.begin(), tables_.end(), [](const Table& t) { return t.imagesOnFile; })) return {};
    if (handle_ < 0) return tableError(TableErrc::handleFailed, path_);
    std::string bytes(static_cast<std::size_t>(end_), '\0');
    auto got = io_.read(handle_, 0, bytes.data(), bytes.size());
    if (!got) return got.status().inFile(path_);
    bytes.resize(got.value());
    // A commit that failed after it cleared the header (J6) leaves the entries as they were.
    if (bytes.size() >= sizeof kMagic) std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    RunJournal written(io_, path_);
    if (Status s = written.parse(bytes); !s) return s;
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        Table& table = tables_[i];
        if (!table.imagesOnFile) continue;
        if (i >= written.tables_.size() || written.tables_[i].recordLength != table.recordLength)
            return damagedJournal(path_, "de geschreven beelden passen niet bij de tabel");
        Table& past = written.tables_[i];
        past.imageRecnos.insert(past.imageRecnos.end(), table.imageRecnos.begin(), table.imageRecnos.end());
        past.images += table.images;
        table.imageRecnos = std::move(past.imageRecnos);
        table.images = std::move(past.images);
        table.imagesOnFile = false;
    }
    return {};
}

Status RunJournal::markWritten(const std::vector<std::pair<const DbfFile*, std::uint32_t>>& counts) {
    std::string payload;
    append16(payload, static_cast<std::uint32_t>(counts.size()));
    for (const auto& [file, count] : counts) {
        const auto table = std::find_if(tables_.begin(), tables_.end(), [&](const Table& t) { return t.file == file; });
        if (table == tables_.end()) return tableError(TableErrc::badStructure, path_, "een tabel buiten het journaal");
        table->finalCount = count;
        append16(payload, static_cast<std::uint32_t>(table - tables_.begin() + 1));
        append32(payload, count);
    }
    addEntry('W', payload);
    // Written, if not synced, it is read as the run's end by whoever claims the journal.
    const std::uint64_t before = end_;
    const Status written = writeEntries();
    completes_ = end_ > before;
    return written;
}

Status RunJournal::markDone(std::size_t i) {
    tables_[i].done = true;
    std::string payload;
    append16(payload, static_cast<std::uint32_t>(i + 1));
    addEntry('D', payload);
    return writeEntries();
}

Status RunJournal::discard() {
    if (handle_ < 0) return tableError(TableErrc::handleFailed, path_);
    waiting_.clear();
    const Status removed = io_.remove(path_);
    close();
    return removed;
}

Status RunJournal::finish() {
    if (handle_ < 0) return tableError(TableErrc::handleFailed, path_);
    waiting_.clear();
    // J6: the cleared header is the moment the run is done; the file then goes.
    const char zeros[sizeof kMagic] = {};
    if (Status s = io_.write(handle_, 0, zeros, sizeof zeros); !s) return s.inFile(path_);
    if (!lean_) {
        if (Status s = io_.sync(handle_); !s) return s.inFile(path_);
    }
    io_.removeLeftOver(path_);  // a cleared journal is harmless
    close();
    return {};
}

// ---- the rollback --------------------------------------------------------------------------

// Puts the tables of a journal back (J7), through the work areas that have them or through
// a work area of its own.
class RunRollback {
public:
    static DbfFile* tableOf(WorkArea& area) { return area.table_.get(); }
    static Status flush(WorkArea& area) { return area.flush(); }
    static void setRun(Database& db, RunJournal* journal) { db.setRunJournal(journal); }

    static WorkArea* areaOf(Database& db, const DbfFile* file) {
        if (file == nullptr) return nullptr;
        for (int n = 1; n <= Database::kAreas; ++n)
            if (db.area(n).table_.get() == file) return &db.area(n);
        return nullptr;
    }

    // Every table of `journal` not yet done; with `ownAreas` those the run still has open
    // are put back through its own work areas (it holds their locks, J5). A journal with its
    // W entry is completed instead (J10).
    static Status rollBack(Database& db, RunJournal& journal, UndoneRun& report, bool ownAreas) {
        if (journal.completes()) return complete(db, journal, report, ownAreas);
        Status unmarked;  // a D entry that a full disk did not take
        for (std::size_t i = 0; i < journal.tables().size(); ++i) {
            RunJournal::Table& table = journal.tables()[i];
            if (table.done) continue;
            UndoneTable undone{journal.folder() + "/" + table.name};
            WorkArea* own = ownAreas ? areaOf(db, table.file) : nullptr;
            Status s;
            if (own) {
                s = restoreOwn(*own, table, undone);
            } else {
                s = restoreAlone(db, undone.path, table, undone);
            }
            if (!s) return s;
            if (Status marked = journal.markDone(i); !marked) {
                if (!ownAreas || marked.code() != TableErrc::diskFull) return marked;
                unmarked = marked;
            }
            report.tables.push_back(std::move(undone));
        }
        if (unmarked.ok()) {
            const Status finished = journal.finish();
            if (finished.ok() || !ownAreas || finished.code() != TableErrc::diskFull) return finished;
        }
        // A running run on a full disk: every table is back and synced, but the journal takes
        // no more bytes to say so. It goes whole, as a cleared journal would (J7).
        return journal.discard();
    }

private:
    // J10: every table the W entry names takes the count it names: with `ownAreas` through
    // the running run's own work area, which holds its locks (a handle that refused a write
    // takes writes again: shared use wrote everything at once); else in a work area of its own
    // (exclusively when nobody else has it open, else shared under the file lock). The other
    // tables' changes are on the disk already. Each is marked done, then the journal cleared.
    static Status complete(Database& db, RunJournal& journal, UndoneRun& report, bool ownAreas) {
        report.completed = true;
        for (std::size_t i = 0; i < journal.tables().size(); ++i) {
            RunJournal::Table& table = journal.tables()[i];
            if (table.done) continue;
            UndoneTable done{journal.folder() + "/" + table.name};
            WorkArea* own = ownAreas ? areaOf(db, table.file) : nullptr;
            Status s;
            if (table.finalCount > 0 && own) {
                if (own->table_->refused() && !own->table_->recover())
                    return tableError(TableErrc::handleFailed, own->table_->path());
                s = countUpTo(*own, table.finalCount, done);
                if (s) s = own->commit(true);
            } else if (table.finalCount > 0) {
                s = withTableAlone(db, done.path, [&](WorkArea& area) { return countUpTo(area, table.finalCount, done); });
            }
            if (!s) return s;
            if (Status s = journal.markDone(i); !s) return s;
            report.tables.push_back(std::move(done));
        }
        return journal.finish();
    }

    static Status countUpTo(WorkArea& area, std::uint32_t count, UndoneTable& done) {
        DbfFile& file = *area.table_;
        if (Status s = file.refreshCount(); !s) return s;
        const std::uint32_t before = file.count();
        if (Status s = file.countUpTo(count); !s) return s;
        done.counted = file.count() - before;
        return area.positionAtEof();
    }

    // Table `path` opened in a Database of its own, exclusively when nobody else has it open,
    // else shared under the file lock, for `work`; then committed, synced and closed. Nothing
    // to do when the table is gone.
    static Status withTableAlone(Database& db, const std::string& path, const std::function<Status(WorkArea&)>& work) {
        Database own(db.io());
        if (db.clock()) own.setClock(*db.clock());
        own.setNoticeHandler([&db](const std::string& text) { db.notice(text); });
        own.setIndexNoticeHandler([&db](const TableNotice& notice) { db.notice(notice); });
        Status s = own.use(1, path, "ZNDUNDO", {.exclusive = true});
        if (s.code() == TableErrc::notFound) return {};
        if (s.code() == TableErrc::inUse) {
            s = own.use(1, path, "ZNDUNDO", {.waitSeconds = kRollbackWait});
            if (s) s = own.area(1).lockFile(kRollbackWait);
        }
        if (s) s = work(own.area(1));
        if (s) s = own.area(1).commit(true);
        const Status closed = own.closeAll();
        return s.ok() ? closed : s;
    }

    // Through the run's own work area, which holds the table's locks: every open index
    // follows the keys, and the orders the run left out of its writes (invariant 13 of
    // locks.hpp) are built from the records as they are back. After a write that failed, what
    // the table and its index pages hold on the disk is not known: the handles take writes
    // again (shared use only: an exclusive table lost what it held in memory), the records go
    // back with every order left out, and every order is built anew. So too when records
    // the run held in memory under its file lock went unwritten: their keys may be in the
    // indexes.
    static Status restoreOwn(WorkArea& area, RunJournal::Table& table, UndoneTable& undone) {
        DbfFile& file = *area.table_;
        bool failed = file.refused();
        for (const auto& order : area.orders_) failed = failed || order->index->refused();
        // Records put back behind the count of a table the run cut take their keys anew too.
        const bool rebuild = file.lostHeldWrites() || failed || table.cutFrom != 0;
        const int controlling = area.order();
        if (failed && !file.recover()) return tableError(TableErrc::handleFailed, file.path());
        if (rebuild) {
            if (Status s = area.setOrderAt(0); !s) return s;
            for (const auto& order : area.orders_) {
                if (failed) order->index->recover();
                order->held = true;
            }
        }
        Status s = restore(area, table, undone);
        if (s) s = area.rebuildHeldOrders();
        if (s) s = area.commit(true);
        if (s && rebuild) s = area.setOrderAt(controlling);
        return s;
    }

    // Opens the table in a Database of its own, exclusively when nobody else has it open,
    // else shared under the file lock, puts its records back, and builds the indexes the
    // catalogue gives for it anew (J7: after a power cut the index pages on the disk may be
    // older or newer than the records, so no key in them is trusted).
    static Status restoreAlone(Database& db, const std::string& path, RunJournal::Table& table, UndoneTable& undone) {
        // A table that is gone has nothing to put back.
        return withTableAlone(db, path, [&](WorkArea& area) {
            Status s = restore(area, table, undone);
            if (s && db.indexCatalogue()) {
                const std::vector<IndexDef> defs = db.indexCatalogue()(path);
                if (!defs.empty()) s = area.setOrderList(defs);
                if (s && !defs.empty()) s = area.reindex();
            }
            return s;
        });
    }

    // The records a cut of the run took off (a C entry) appended again up to the count before
    // the cut: those from before the run from their images, those the run had appended
    // emptied and marked deleted (they go with the run's other appends). The loop of
    // restore() then finds them as they were.
    static Status restoreCut(DbfFile& file, const RunJournal::Table& table, UndoneTable& undone) {
        const std::uint32_t count = file.count();
        if (table.cutFrom <= count) return {};
        const std::size_t none = table.imageRecnos.size();
        std::vector<std::size_t> at(table.cutFrom - count, none);
        for (std::size_t i = 0; i < table.imageRecnos.size(); ++i) {
            const std::uint32_t recno = table.imageRecnos[i];
            if (recno > count && recno <= table.cutFrom) at[recno - count - 1] = i;
        }
        std::string emptied(static_cast<std::size_t>(table.recordLength), ' ');
        emptied[0] = '*';
        for (std::size_t k = 0; k < at.size(); ++k) {
            const std::uint32_t recno = count + 1 + static_cast<std::uint32_t>(k);
            const bool own = at[k] == none && table.appendedSet.count(recno) > 0;
            if (at[k] == none && !own)
                return tableError(TableErrc::damaged, file.path(),
                                  "het journaal mist record " + std::to_string(recno) + " dat werd ingekort");
            // Over what the cut left in the file, when it was killed before the truncation.
            auto appended = file.append(own ? emptied : table.images.substr(at[k] * table.recordLength, table.recordLength),
                                        table.cutFrom);
            if (!appended) return appended.status();
            if (!own) ++undone.restored;
        }
        return file.flushWrites();
    }

    static Status restore(WorkArea& area, RunJournal::Table& table, UndoneTable& undone) {
        DbfFile& file = *area.table_;
        if (file.recordLength() != table.recordLength)
            return tableError(TableErrc::damaged, file.path(), "het journaal van de bewerking past niet bij de tabel");
        area.discardChanges();
        if (Status s = file.refreshCount(); !s) return s;
        if (Status s = restoreCut(file, table, undone); !s) return s;
        const std::uint32_t count = file.count();
        std::string image;
        for (std::size_t i = 0; i < table.imageRecnos.size(); ++i) {
            const std::uint32_t recno = table.imageRecnos[i];
            if (recno > count) continue;  // the change never reached the table
            image.assign(table.images, i * table.recordLength, table.recordLength);
            bool changed = false;
            if (Status s = area.restoreRecord(recno, image, changed); !s) return s;
            if (changed) ++undone.restored;
        }
        std::vector<std::uint32_t> appended;
        for (std::uint32_t recno : table.appended)
            if (recno <= count) appended.push_back(recno);
        std::sort(appended.begin(), appended.end());
        // The records of the run's appends whose count never reached the header are its own
        // too; what another program left past them stays (invariant 6 of locks.hpp).
        const std::uint32_t ownUpTo =
            table.appended.empty() ? 0 : *std::max_element(table.appended.begin(), table.appended.end());
        // The run's records at the end of the table go with the count when the table is the
        // rollback's alone; the others, or all when it is not, are emptied and marked deleted.
        std::uint32_t keep = count;
        std::size_t tail = appended.size();
        while (tail > 0 && appended[tail - 1] == keep) {
            --tail;
            --keep;
        }
        std::string emptied(static_cast<std::size_t>(table.recordLength), ' ');
        emptied[0] = '*';
        const auto empty = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                bool changed = false;
                if (Status s = area.restoreRecord(appended[i], emptied, changed); !s) return s;
                ++undone.removed;
            }
            return Status();
        };
        if (Status s = empty(0, tail); !s) return s;
        if (keep == count) {
            // Records the run appended whose count never reached the header (a kill or a
            // failed write between the records and the count) lie past the last record: cut
            // off where no other workstation can be appending, so that other xBase tools see
            // a clean file.
            if (table.appended.empty()) return {};
            // They were written all the same: undone, they count as removed.
            std::uint32_t written = 0;
            if (const Result<std::uint32_t> bySize = file.recordsBySize(); bySize && bySize.value() > count)
                written = static_cast<std::uint32_t>(std::count_if(table.appended.begin(), table.appended.end(),
                                                                   [&](std::uint32_t r) { return r > count && r <= bySize.value(); }));
            const Result<bool> trimmed = file.trimPastRecords(ownUpTo);
            if (!trimmed) return trimmed.status();
            if (trimmed.value()) undone.removed += written;
            return {};
        }
        // Records another program left past the count keep the run's where they are: emptied
        // and marked deleted, as while another has the table open.
        auto cut = area.cutTo(keep, ownUpTo);
        const bool othersPast = !cut && (cut.status().code() == TableErrc::countBehind ||
                                         cut.status().code() == TableErrc::locked);
        if (!cut && !othersPast) return cut.status();
        if (cut && cut.value()) {
            undone.removed += count - keep;
            return {};
        }
        return empty(tail, appended.size());
    }
};

// ---- the work area's part ------------------------------------------------------------------

Status WorkArea::restoreRecord(std::uint32_t recno, const std::string& image, bool& changed) {
    changed = false;
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = moveTo(recno); !s) return s;
    if (eof_) return fail(tableError(TableErrc::noRecord, table_->path(), "record " + std::to_string(recno)));
    // Compared with the record as the disk holds it: a move reads no record.
    if (Status s = ensureRecord(); !s) return s;
    if (record_ == image) return {};
    if (Status s = beforeChange(); !s) return s;
    record_ = image;
    dirty_ = true;
    changed = true;
    return flush();
}

void WorkArea::discardChanges() {
    if (!table_) return;
    const bool lostAppend = appended_;
    dirty_ = appended_ = keysPending_ = keysKnown_ = false;
    if (lostAppend) endAfterFailure();  // the changes are given up: nothing is written
}

Result<bool> WorkArea::cutTo(std::uint32_t count, std::uint32_t ownUpTo) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    auto alone = table_->holdAlone();
    if (!alone) return fail(alone.status());
    if (!alone.value()) return false;
    Status s = table_->truncateTo(count, ownUpTo);
    if (s) s = reindex();
    const Status shared = table_->releaseAlone();  // a failed step down is the cut's failure
    if (!s) return fail(s);
    if (!shared) return fail(shared);
    if (Status atEnd = positionAtEof(); !atEnd) return atEnd;
    return true;
}

void Database::setRunJournal(RunJournal* journal) {
    run_ = journal;
    if (!journal) return;
    for (auto& area : areas_)
        if (area->used() && journal->covers(area->fileName())) journal->attach(*area->table_);
}

// ---- rolling back what others left ---------------------------------------------------------

namespace {

// A journal still under its making name whose lock is free: its run never began (J1).
void removeUnmade(FileIo& io, const std::string& path) {
    auto opened = io.open(path, true, false);
    if (!opened) return;  // gone, or not ours to judge now; the next look tries again
    if (io.lock(opened.value(), 0, 0, LockKind::write, false) == LockOutcome::granted && io.sameFile(opened.value(), path))
        io.removeLeftOver(path);
    io.close(opened.value());
}

}  // namespace

bool isRunJournal(const std::string& name) { return endsWith(name, kLive) || endsWith(name, kMaking); }

LeftByRun runJournalNames(FileIo& io, const std::string& tablePath, std::uint32_t from, std::uint32_t to) {
    const std::string dir = normalFolder(parentOf(tablePath));
    const std::string table = fileNameOf(tablePath);
    auto names = io.list(dir);
    if (!names) return LeftByRun::none;
    for (const std::string& name : names.value()) {
        if (!endsWith(name, kLive)) continue;
        // One that cannot be read says nothing here: the records stay another program's.
        auto looked = RunJournal::look(io, dir + "/" + name);
        if (!looked || !looked.value()) continue;
        const RunJournal& journal = *looked.value();
        for (const RunJournal::Table& t : looked.value()->tables()) {
            if (t.done || t.name != table) continue;
            // The records it cut off come back with its rollback, over what the cut left.
            const auto named = [&](std::uint32_t r) { return r >= from && r <= to; };
            if (t.cutFrom >= from || std::any_of(t.appended.begin(), t.appended.end(), named))
                return journal.completes() ? LeftByRun::toCount : LeftByRun::toUndo;
        }
    }
    return LeftByRun::none;
}

RunRollbacks rollBackRuns(Database& db, const std::string& folder) {
    RunRollbacks result;
    FileIo& io = db.io();
    const std::string dir = normalFolder(folder);
    auto names = io.list(dir);
    if (!names) {
        if (names.status().code() != TableErrc::notFound) result.failure = names.status();
        return result;  // no folder: no journals
    }
    std::sort(names.value().begin(), names.value().end());
    for (const std::string& name : names.value()) {
        const std::string path = dir + "/" + name;
        if (endsWith(name, kMaking)) removeUnmade(io, path);
        if (!endsWith(name, kLive)) continue;
        auto claimed = RunJournal::claim(io, path);
        Status s = claimed.status();
        if (s && !claimed.value()) continue;  // held by its run, finished, or never hot
        UndoneRun run;
        if (s) {
            RunJournal& journal = *claimed.value();
            run = UndoneRun{journal.name(), journal.path(), {}};
            s = RunRollback::rollBack(db, journal, run, false);
            if (!s) {
                for (const auto& table : journal.tables()) result.pendingTables.push_back(dir + "/" + table.name);
            }
        }
        if (!s) {
            if (result.failure.ok()) {
                result.failure = s;
                result.failedRun = run.name.empty() ? path : run.name;
            }
            continue;
        }
        result.undone.push_back(std::move(run));
    }
    return result;
}

std::string undoneText(const UndoneRun& run, const std::function<std::string(const std::string&)>& caption) {
    if (run.completed) {
        std::string text = "De bewerking \"" + run.name +
                           "\" was bijna klaar toen het programma dat haar deed, stopte, en is afgemaakt.";
        for (const UndoneTable& table : run.tables)
            if (table.counted > 0)
                text += "\n" + (caption ? caption(table.path) : fileNameOf(table.path)) + ": " +
                        std::to_string(table.counted) + (table.counted == 1 ? " record" : " records") + " meegeteld.";
        return text;
    }
    std::string text = "De bewerking \"" + run.name +
                       "\" is niet afgemaakt en is teruggedraaid: het programma dat haar deed, is gestopt voordat "
                       "zij klaar was.";
    bool any = false;
    for (const UndoneTable& table : run.tables) {
        if (table.restored == 0 && table.removed == 0) continue;
        any = true;
        text += "\n" + (caption ? caption(table.path) : fileNameOf(table.path)) + ": ";
        if (table.restored > 0) text += std::to_string(table.restored) + (table.restored == 1 ? " record" : " records") + " hersteld";
        if (table.restored > 0 && table.removed > 0) text += ", ";
        if (table.removed > 0)
            text += std::to_string(table.removed) + (table.removed == 1 ? " toegevoegd record" : " toegevoegde records") +
                    " verwijderd";
        text += ".";
    }
    if (!any) text += "\nZij had nog niets gewijzigd.";
    return text;
}

// ---- the run -------------------------------------------------------------------------------

TableRun::TableRun(Database& db, const std::string& folder, std::string name, Durability durability, Counts counts)
    : db_(db), name_(std::move(name)), lean_(durability == Durability::killedProgram) {
    if (db.runJournal()) return;  // joins the run going on
    RunRollbacks left = rollBackRuns(db, folder);
    for (const UndoneRun& run : left.undone)
        if (run.wroteAny()) db.notice(undoneText(run));
    if (!left.failure.ok()) {
        began_ = Status(left.failure.code(), "De afgebroken bewerking \"" + left.failedRun +
                                                 "\" kon niet worden teruggedraaid: " + left.failure.message());
        return;
    }
    auto made = RunJournal::create(db.io(), folder, name_, lean_);
    if (!made) {
        began_ = made.status();
        return;
    }
    journal_ = std::move(made.value());
    if (counts == Counts::last) journal_->holdCountsBack();
    RunRollback::setRun(db, journal_.get());
}

TableRun::~TableRun() {
    // An end without finish(): a return on an error or an exception. The caller is told by
    // the failure it returns; the rollback's own outcome shows when the tables are next opened.
    if (!finished_ && journal_) (void)rollback();  // its outcome shows when the tables are next opened
}

Status TableRun::preserve(WorkArea& area, const std::vector<std::uint32_t>& recnos) {
    if (!began_.ok()) return began_;
    RunJournal* journal = db_.runJournal();
    DbfFile* file = RunRollback::tableOf(area);
    if (!file) return tableError(TableErrc::notOpen, {});
    if (!journal || file->journal() != journal) return {};  // not a table of the run (J8)
    journal->expectImages(*file, recnos.size());
    // In record order, so that the table is read in blocks.
    std::vector<std::uint32_t> ordered(recnos);
    std::sort(ordered.begin(), ordered.end());
    for (std::uint32_t recno : ordered) {
        if (!file->isLocked(recno)) return tableError(TableErrc::notLocked, file->path(), "record " + std::to_string(recno));
        if (Status s = journal->beforeChange(*file, recno); !s) return s;
        if (Status s = journal->spillEntries(); !s) return s;
    }
    return journal->writeEntries();
}

Status TableRun::finish(const Status& outcome) {
    if (finished_ || !journal_) {
        finished_ = true;
        return outcome;
    }
    finished_ = true;
    Status cause = outcome;
    if (cause.ok()) cause = journal_->spoiled();
    // J6: every changed table and its indexes on the disk, then the journal cleared. A change
    // still waiting in a work area belongs to the run.
    for (int n = 1; cause.ok() && n <= Database::kAreas; ++n) {
        WorkArea& area = db_.area(n);
        DbfFile* file = RunRollback::tableOf(area);
        if (!file || file->journal() != journal_.get()) continue;
        cause = RunRollback::flush(area);
        if (cause.ok() && journal_->touched(*file)) cause = area.commit(!lean_);
    }
    // J10: the counts held back follow the W entry; once it is on the file the run is whole
    // however it ends.
    bool written = false;
    if (cause.ok()) cause = writeCountsLast(written);
    if (cause.ok()) cause = journal_->finish();
    if (cause.ok() || written) {
        RunRollback::setRun(db_, nullptr);
        journal_->detachAll();
        // J10: a count or the clearing not written after the W entry: completed from the
        // journal through its own work areas, as another workstation would complete it.
        if (!cause.ok()) {
            UndoneRun report{name_, journal_->path(), {}};
            if (RunRollback::rollBack(db_, *journal_, report, true).ok()) cause = {};
        }
        // The run is done; a change stamp that could not be written is told all the same.
        const Status released = journal_->releaseLocks();
        journal_.reset();  // a journal left is completed at the next opening (J2)
        if (!cause.ok())
            return cause.withOutcome("De wijzigingen worden opgeslagen zodra de tabellen weer worden geopend.");
        return released;
    }
    const Status undo = rollback();
    if (undo.ok()) return cause.withOutcome("De wijzigingen zijn teruggedraaid.");
    FaultParts parts = cause.parts();
    parts.outcome = "De wijzigingen konden nu niet worden teruggedraaid; dat gebeurt zodra de tabellen weer worden geopend.";
    return tableFault(cause.code(), std::move(parts), (cause.message() + "\nterugdraaien mislukt: " + undo.message()).logText());
}

Status TableRun::writeCountsLast(bool& onFile) {
    onFile = false;
    if (!journal_->countsLast()) return {};
    std::vector<DbfFile*> owed;
    std::vector<std::pair<const DbfFile*, std::uint32_t>> counts;
    for (int n = 1; n <= Database::kAreas; ++n) {
        DbfFile* file = RunRollback::tableOf(db_.area(n));
        if (!file || file->journal() != journal_.get() || !file->countOwed()) continue;
        owed.push_back(file);
        counts.emplace_back(file, file->count());
    }
    if (owed.empty()) return {};  // nothing appended: nothing held back
    Status s = journal_->markWritten(counts);
    onFile = journal_->completes();
    for (std::size_t i = 0; s.ok() && i < owed.size(); ++i) {
        s = owed[i]->writeOwedCount();
        if (s.ok() && !lean_) s = owed[i]->sync();
    }
    return s;
}

Status TableRun::rollback() {
    RunJournal& journal = *journal_;
    RunRollback::setRun(db_, nullptr);
    journal.detachAll();
    UndoneRun report{name_, journal.path(), {}};
    Status s = journal.recallImages();
    if (s) s = RunRollback::rollBack(db_, journal, report, true);
    undone_ = s.ok();
    // J3: what the tables still hold in memory was not journaled: nothing more of it is written.
    if (!s) journal.refuseWrites();
    const Status released = journal.releaseLocks();
    journal_.reset();  // a journal left is hot now (J2)
    return s.ok() ? released : s;
}

}  // namespace zandor
