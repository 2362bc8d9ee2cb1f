#pragma once
// A fresh scratch folder per test below the build's test folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zandor::testing {

inline std::string scratchFolder() {
    const char* env = std::getenv("ZANDOR_TEST_TMP");
    std::filesystem::path root = env != nullptr ? env : ZANDOR_BINARY_DIR "/testtmp";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("docs_") + info->test_suite_name() + "_" + info->name() +
                       "_" + std::to_string(::getpid());
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::filesystem::path folder = root / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Makes an executable shell script (a stand-in for an outside program).
inline void writeScript(const std::string& path, const std::string& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec);
}

}  // namespace zandor::testing
