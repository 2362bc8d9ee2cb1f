#pragma once
// An index that does not agree with its table, as another xBase program leaves one when it
// changed a record and was stopped before it wrote the record's keys: the field changes in the
// table file, the index keeps the old key, and its update counter has moved on (another
// program wrote it last, so this program's checks no longer vouch for it).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace zandor::testsupport {

namespace wrongindex {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline unsigned le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

}  // namespace wrongindex

// Field `field` of record `recno` of the table at `table` becomes `value` (padded with blanks
// to the field's width) on the disk behind the back of the index at `indexFile`.
inline void changeBehindIndex(const std::string& table, std::uint32_t recno, const std::string& field,
                              const std::string& value, const std::string& indexFile) {
    using namespace wrongindex;
    std::string t = fileBytes(table);
    ASSERT_GE(t.size(), 32u) << table;
    const unsigned headerLength = le16(t, 8), recordLength = le16(t, 10);
    std::size_t offset = 1;  // after the deletion byte
    bool found = false;
    std::size_t width = 0;
    for (std::size_t d = 32; d + 32 <= headerLength && t[d] != '\x0D'; d += 32) {
        const std::string name = t.substr(d, 11).c_str();
        width = static_cast<unsigned char>(t[d + 16]);
        if (t[d + 11] == 'C') width |= static_cast<std::size_t>(static_cast<unsigned char>(t[d + 17])) << 8;
        if (name == field) {
            found = true;
            break;
        }
        offset += width;
    }
    ASSERT_TRUE(found) << field << " in " << table;
    std::string padded = value;
    padded.resize(width, ' ');
    const std::size_t at = headerLength + static_cast<std::size_t>(recno - 1) * recordLength + offset;
    ASSERT_LE(at + width, t.size()) << "record " << recno << " of " << table;
    t.replace(at, width, padded);
    writeBytes(table, t);

    std::string index = fileBytes(indexFile);
    ASSERT_GE(index.size(), 1024u) << indexFile;
    const unsigned counter = le16(index, 2) + 1;
    index[2] = static_cast<char>(counter & 0xFF);
    index[3] = static_cast<char>(counter >> 8 & 0xFF);
    writeBytes(indexFile, index);
}

}  // namespace zandor::testsupport
