#pragma once
// An index of a show's table as another program, or a crash outside this program's journal,
// can leave it: the entry of one key names the record of another key, or a record past the
// file; and the bytes of the show's folder, to see that nothing was written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/zandor/zandor.hpp"

namespace zandor::testing {

// The entry of `key` (as the index holds it) naming record `recno` in index file `k` of show
// table `area` names record `to` from now on; the table itself is left as it is.
inline void repointIndexEntry(const App& app, int area, int k, const std::string& key, std::uint32_t recno,
                              std::uint32_t to) {
    const auto le32 = [](std::uint32_t v) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
        return bytes;
    };
    const std::string index = DBFBESTAND(app, area, k);
    std::string bytes = INLEZENFILE(index);
    const std::string entry = le32(recno) + key;
    const std::size_t at = bytes.find(entry);
    ASSERT_NE(at, std::string::npos) << "no entry \"" << key << "\" of record " << recno << " in " << index;
    ASSERT_EQ(bytes.find(entry, at + 1), std::string::npos) << index;
    bytes.replace(at, 4, le32(to));
    ASSERT_TRUE(SCHRIJFFILE(index, bytes));
}

// Every file of the show's folder by its name, with its bytes.
inline std::map<std::string, std::string> showFolderBytes(const App& app) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(app.folders.cMapDataShow))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = INLEZENFILE(entry.path().string());
    return files;
}

// What the tables of the show's folder hold, by file name: of every table its count, its layout
// and its records, without the header's date and change stamps. A run put back builds the
// indexes of its tables anew and moves their stamps; what it stored shows here.
inline std::map<std::string, std::string> showRecords(const App& app) {
    std::map<std::string, std::string> records;
    for (const auto& [name, bytes] : showFolderBytes(app))
        if (name.ends_with(".dat") && bytes.size() >= 32) records[name] = bytes.substr(4, 8) + bytes.substr(32);
    return records;
}

// The names of the files that differ between two looks at the show's folder (or are in one
// only): what a step wrote.
inline std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                             const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) changed.push_back(name);
    }
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) changed.push_back(name);
    return changed;
}

}  // namespace zandor::testing
