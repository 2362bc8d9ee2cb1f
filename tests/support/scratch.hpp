#pragma once
// Scratch files for the tests: a fresh, empty folder per call below the scratch root the build
// gives ctest (ZANDOR_TEST_TMP: in memory where the machine has a tmpfs; a test program started
// by hand uses the build's folder testtmp), and whole-file reads and writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/paths.hpp"

namespace zandor::testsupport {

// The root of all scratch folders.
inline std::filesystem::path scratchRoot() {
    const char* env = std::getenv("ZANDOR_TEST_TMP");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path(binaryDir()) / "testtmp";
}

// A new empty folder "<prefix>_<suite>_<test>_<process>_<count>/" below the scratch root; the
// count makes every call its own folder, the process id keeps parallel test runs apart.
// The result ends with '/'.
inline std::string uniqueFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "_" + info->name() : "x";
    for (char& c : test) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path folder =
        scratchRoot() / (prefix + "_" + test + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// The whole file, byte for byte ("" when it cannot be read). Read in blocks: the kill and
// fault trials compare whole show folders at every call, and a read byte by byte through a
// stream iterator costs them more than the runs they check.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Replaces the file with these bytes.
inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace zandor::testsupport
