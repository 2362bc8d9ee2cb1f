#pragma once
// Shared helpers of the table engine tests: a fresh scratch folder per test and the small
// show-like table most tests use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/tables/tables.hpp"
#include "support/paths.hpp"
#include "platform/text/xbase.hpp"

namespace zandor::testing {

inline std::filesystem::path scratchFolder() {
    const char* env = std::getenv("ZANDOR_TEST_TMP");
    std::filesystem::path base = env && *env ? env : std::filesystem::path(testsupport::binaryDir()) / "testtmp";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = base / "tables" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Read in blocks: the kill trials read whole folders at every call.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Little-endian numbers inside file images.
inline void put16(std::string& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
inline void put32(std::string& b, std::size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline unsigned get16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
inline unsigned get32(const std::string& b, std::size_t at) {
    unsigned v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// CODE C6, NAAM C30, BEDRAG N9.2, DATUM D, ACTIEF L.
inline std::vector<FieldDef> showFields() {
    return {{"CODE", 'C', 6, 0}, {"NAAM", 'C', 30, 0}, {"BEDRAG", 'N', 9, 2}, {"DATUM", 'D', 8, 0}, {"ACTIEF", 'L', 1, 0}};
}

inline IndexDef codeIndex(const std::filesystem::path& dir) {
    return {(dir / "code.i").string(), "code", [](const WorkArea& a) { return a.text("CODE"); }, 6};
}
inline IndexDef nameIndex(const std::filesystem::path& dir) {
    return {(dir / "naam.i").string(), "Upper(naam)", [](const WorkArea& a) { return Upper(a.text("NAAM")); }, 30};
}
inline IndexDef dateIndex(const std::filesystem::path& dir) {
    return {(dir / "datum.i").string(), "DtoS(datum)+code",
            [](const WorkArea& a) { return DTOS(a.date("DATUM")) + a.text("CODE"); }, 14};
}

// The number of records a walk from the top shows; -1 when a move fails.
inline int countShown(WorkArea& a) {
    int n = 0;
    if (!a.goTop().ok()) return -1;
    for (; !a.eof(); ++n)
        if (!a.skip(1).ok()) return -1;
    return n;
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override { dir = scratchFolder(); }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    // Creates show.dat with the given codes and names, opened in area 1 with the code order.
    WorkArea& makeTable(Database& db, const std::vector<std::pair<std::string, std::string>>& rows,
                        bool exclusive = true) {
        EXPECT_TRUE(db.create(file("show.dat"), showFields()).ok());
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = exclusive}).ok());
        WorkArea& a = db.area(1);
        EXPECT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        for (const auto& [code, name] : rows) {
            EXPECT_TRUE(a.appendBlank().ok());
            EXPECT_TRUE(a.putText("CODE", code).ok());
            EXPECT_TRUE(a.putText("NAAM", name).ok());
        }
        EXPECT_TRUE(a.commit().ok());
        return a;
    }

    std::filesystem::path dir;
};

}  // namespace zandor::testing
