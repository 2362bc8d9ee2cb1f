#pragma once
// Scratch folders and files of the document tests.
#include <filesystem>
#include <string>

#include "support/scratch.hpp"

namespace zandor::testing {

inline std::string scratchFolder() { return testsupport::uniqueFolder("docs"); }

using testsupport::readFile;
using testsupport::writeFile;

// Makes an executable shell script (a stand-in for an outside program).
inline void writeScript(const std::string& path, const std::string& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec);
}

}  // namespace zandor::testing
