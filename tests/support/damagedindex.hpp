#pragma once
// A show whose index names a record under a key it does not hold, as another program, or a
// crash outside this program's journal, can leave an index file, and what a screen told of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/wrongindex.hpp"

namespace zandor::testsupport {

// The entry of `key` for record `recno` names record `to` instead, a record of another key or
// one past the file. The index's update counter stays, so that nothing but the look-up itself
// can find the fault.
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

// Every file of `folder`, by its name, for a comparison byte for byte.
inline std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = wrongindex::fileBytes(entry.path().string());
    return files;
}

}  // namespace zandor::testsupport
