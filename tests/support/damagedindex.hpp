#pragma once
// A show whose index names a record under a key it does not hold, as another program, or a
// crash outside this program's journal, can leave an index file, what a screen told of it, and
// the bytes of the show's folder, to see that nothing was written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor::testsupport {

// The entry of `key` (as the index stores it) for record `recno` in the index file `indexFile`
// names record `to` instead, a record of another key or one past the file (900, say). The
// index's update counter stays, so that nothing but the look-up itself can find the fault; the
// index is not open meanwhile.
inline void repointEntry(const std::string& indexFile, const std::string& key, std::uint32_t recno, std::uint32_t to) {
    // An entry of an index page: the page below it, the record number, the key.
    const auto number = [](std::uint32_t n) {
        std::string bytes(4, '\0');
        for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(n >> (8 * i) & 0xFF);
        return bytes;
    };
    std::string index = INLEZENFILE(indexFile);
    const std::string entry = number(recno) + key;
    const std::size_t at = index.find(entry);
    ASSERT_NE(at, std::string::npos) << "no entry \"" << key << "\" of record " << recno << " in " << indexFile;
    ASSERT_EQ(index.find(entry, at + 1), std::string::npos) << "two entries \"" << key << "\" in " << indexFile;
    index.replace(at, 4, number(to));
    ASSERT_TRUE(SCHRIJFFILE(indexFile, index)) << indexFile;
}

// The words that advise the re-index, which the box of a damaged index holds.
inline constexpr const char* kReindexAdvice = "Herindexeer de bestanden";

// How often a box with `line` and the re-index came up in `screens`; a box that stays over
// several screens counts once.
inline int boxesTelling(const std::vector<std::string>& screens, const std::string& line) {
    int boxes = 0;
    bool before = false;
    for (const std::string& screen : screens) {
        const bool box = screen.find(line) != std::string::npos && screen.find(kReindexAdvice) != std::string::npos;
        boxes += box && !before;
        before = box;
    }
    return boxes;
}

// Whether a screen of `screens` shows `line` without the box: on the status line.
inline bool toldOnTheLine(const std::vector<std::string>& screens, const std::string& line) {
    for (const std::string& screen : screens)
        if (screen.find(line) != std::string::npos && screen.find(kReindexAdvice) == std::string::npos) return true;
    return false;
}

// Every file of the show's folder by its name, with its bytes, for a comparison byte for byte.
inline std::map<std::string, std::string> showFiles(const App& app) {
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
    for (const auto& [name, bytes] : showFiles(app))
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

}  // namespace zandor::testsupport
