#pragma once
// An index entry that names a record its key does not belong to, as another program, or a
// crash outside this program's journal, can leave an index file: the entry of `key` for record
// `recno` names record `to` instead, a record of another key or one past the file. The
// index's update counter stays, so that nothing but the look-up itself can find the fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/wrongindex.hpp"

namespace zandor::testsupport {

inline void repointEntry(const std::string& indexFile, const std::string& key, std::uint32_t recno, std::uint32_t to) {
    using namespace wrongindex;
    // An entry of an index page: the page below it, the record number, the key.
    const auto number = [](std::uint32_t n) {
        std::string bytes(4, '\0');
        for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(n >> (8 * i) & 0xFF);
        return bytes;
    };
    std::string index = fileBytes(indexFile);
    const std::string entry = number(recno) + key;
    const std::size_t at = index.find(entry);
    ASSERT_NE(at, std::string::npos) << "no entry \"" << key << "\" of record " << recno << " in " << indexFile;
    ASSERT_EQ(index.find(entry, at + 1), std::string::npos) << "two entries \"" << key << "\" in " << indexFile;
    index.replace(at, 4, number(to));
    writeBytes(indexFile, index);
}

}  // namespace zandor::testsupport
