#pragma once
// Another xBase tool that appends to a show table it opened exclusively (its flock()), killed
// before it wrote the new count: each record and the end mark written, each record's keys put
// into every index file of the table (or, for a tool that keeps its index pages in memory
// until it closes, into none), the header count left as it was. Written from the file layout
// alone (tables/otherntx.hpp), never through this program's writer.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "tables/otherntx.hpp"

namespace zandor::testing {

using OtherRecord = std::vector<std::pair<std::string, std::string>>;  // field name, text as stored
// A record's key in one index file, as the other tool computes it from the record's bytes.
using OtherKey = std::function<std::string(const std::string&, const XbaseTableLayout&)>;

// The exhibitors' index keys as the other tool computes them from their expressions: INZCD,
// UPPER(NAAM), LAND+POSTCD.
inline std::vector<OtherKey> exhibitorKeys() {
    return {[](const std::string& r, const XbaseTableLayout& l) { return l.field(r, "INZCD"); },
            [](const std::string& r, const XbaseTableLayout& l) { return Upper(l.field(r, "NAAM")); },
            [](const std::string& r, const XbaseTableLayout& l) { return l.field(r, "LAND") + l.field(r, "POSTCD"); }};
}

// The other tool appends `records` to table n of the active show and dies before the count;
// with `partBytes`, while it writes the first bytes of one more record; with
// OtherKeys::notWritten, before it wrote its index pages too (else it puts each record's keys,
// as `keyOf` computes them, into the table's index files in their order). True when every
// write went through.
enum class OtherKeys { written, notWritten };
inline bool otherToolAppendsAndDies(const App& app, int n, const std::vector<OtherRecord>& records,
                                    const std::vector<OtherKey>& keyOf, std::size_t partBytes = 0,
                                    OtherKeys keys = OtherKeys::written) {
    const std::string table = DBFBESTAND(app, n);
    const int fd = open(table.c_str(), O_RDWR);
    if (fd < 0) return false;
    bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
    XbaseTableLayout layout;
    unsigned char head[8] = {};
    ok = ok && layout.read(fd) && pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    const unsigned count = XbaseTableLayout::number(head + 4, 4);
    const auto defs = schemaIndexDefs(app, n, app.folders.cMapDataShow);
    for (std::size_t i = 0; ok && i < records.size(); ++i) {
        std::string record(layout.recordLength, ' ');
        for (const auto& [name, text] : records[i]) layout.put(record, name, text);
        const unsigned recno = count + 1 + static_cast<unsigned>(i);
        const std::string bytes = record + (i + 1 == records.size() && partBytes == 0 ? "\x1A" : "");
        ok = pwrite(fd, bytes.data(), bytes.size(), layout.at(recno)) == static_cast<ssize_t>(bytes.size());
        for (std::size_t k = 0; ok && keys == OtherKeys::written && k < defs.size() && k < keyOf.size(); ++k) {
            const int index = open(defs[k].fileName.c_str(), O_RDWR);
            ok = index >= 0 && OtherNtx(index).insert(keyOf[k](record, layout), recno);
            if (index >= 0) close(index);
        }
    }
    if (ok && partBytes > 0) {
        const std::string part(std::min<std::size_t>(partBytes, layout.recordLength - 1), ' ');
        ok = pwrite(fd, part.data(), part.size(), layout.at(count + 1 + static_cast<unsigned>(records.size()))) ==
             static_cast<ssize_t>(part.size());
    }
    close(fd);  // killed: the count never written
    return ok;
}

// The same for the exhibitors, whose keys it computes from their index expressions.
inline bool otherToolAppendsExhibitorsAndDies(const App& app, const std::vector<OtherRecord>& records,
                                              std::size_t partBytes = 0, OtherKeys keys = OtherKeys::written) {
    return otherToolAppendsAndDies(app, 1, records, exhibitorKeys(), partBytes, keys);
}

}  // namespace zandor::testing
