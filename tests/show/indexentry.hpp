#pragma once
// An index entry made to name another record than its own, as another program, or a crash
// outside this program's journal, can leave an index of the show.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor::testsupport {

// The entry of `key` (as the index stores it) that names record `from` in the index file
// `index` names record `recno` instead (900: past the file). The index is not open meanwhile.
inline void pointIndexEntryAt(const std::string& index, const std::string& key, unsigned from, unsigned recno) {
    std::string bytes = INLEZENFILE(index);
    std::string entry = key;
    for (int i = 3; i >= 0; --i) entry.insert(entry.begin(), static_cast<char>(from >> (8 * i) & 0xFF));
    const std::size_t at = bytes.find(entry);
    ASSERT_NE(at, std::string::npos) << index;
    ASSERT_EQ(bytes.find(entry, at + 1), std::string::npos) << index;
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(recno >> (8 * i) & 0xFF);
    ASSERT_TRUE(SCHRIJFFILE(index, bytes));
}

}  // namespace zandor::testsupport
