#pragma once
// Whole-screen pictures: a test compares all 25 x 80 characters of a screen with a picture
// stored beside the tests, so that text running over a frame, cut short or left standing
// shows up in review as a change of the picture.
//
//   EXPECT_TRUE(testsupport::matchesPicture(con.screen(), "startup/pictures/main_menu"));
//
// The picture is the file tests/<name>.screen: the 25 rows as UTF-8, each closed by a '|' so
// that trailing blanks stay visible. Run the test with ZANDOR_WRITE_PICTURES=1 to write (or
// rewrite) its pictures from what the screen shows, then review the change of the files:
//
//   ZANDOR_WRITE_PICTURES=1 build/test/tests_startup --gtest_filter='MainMenu.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/screen.hpp"
#include "platform/text/cp850.hpp"
#include "support/paths.hpp"
#include "support/scratch.hpp"

namespace zandor::testsupport {

namespace picture_detail {

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The picture text of a screen: every row with its closing '|'.
inline std::string pictureOf(const std::string& snapshotUtf8) {
    std::string picture;
    for (const auto& row : lines(snapshotUtf8)) picture += row + "|\n";
    return picture;
}

}  // namespace picture_detail

// Compares a screen (as Screen::snapshotUtf8 gives it) with the picture `name`. On a
// difference the message shows each differing row from the picture and from the screen.
inline ::testing::AssertionResult matchesPicture(const std::string& snapshotUtf8, const std::string& name) {
    namespace d = picture_detail;
    const std::filesystem::path file = std::filesystem::path(sourceDir()) / "tests" / (name + ".screen");
    const std::string shown = d::pictureOf(snapshotUtf8);
    const char* write = std::getenv("ZANDOR_WRITE_PICTURES");
    if (write != nullptr && *write != '\0' && *write != '0') {
        std::filesystem::create_directories(file.parent_path());
        writeFile(file.string(), shown);
        return ::testing::AssertionSuccess() << "wrote " << file.string();
    }
    if (!std::filesystem::exists(file)) {
        return ::testing::AssertionFailure()
               << "no picture " << file.string() << "; run the test with ZANDOR_WRITE_PICTURES=1 to write it. "
               << "The screen:\n" << shown;
    }
    const std::string stored = readFile(file.string());
    if (stored == shown) return ::testing::AssertionSuccess();
    const auto want = d::lines(stored);
    const auto got = d::lines(shown);
    auto failure = ::testing::AssertionFailure();
    failure << "the screen differs from " << file.string() << ":\n";
    for (std::size_t r = 0; r < std::max(want.size(), got.size()); ++r) {
        const std::string a = r < want.size() ? want[r] : "(no row)";
        const std::string b = r < got.size() ? got[r] : "(no row)";
        if (a == b) continue;
        failure << "row " << r << "\n  picture: " << a << "\n  screen:  " << b << "\n";
    }
    return failure << "The screen:\n" << shown
                   << "(ZANDOR_WRITE_PICTURES=1 rewrites the picture from the screen.)";
}

inline ::testing::AssertionResult matchesPicture(const Screen& screen, const std::string& name) {
    return matchesPicture(screen.snapshotUtf8(), name);
}

// The first of the screens shown (RecordingConsole::shown) that holds `text`, so that a test
// can picture a form at a question it asked on the way; `before` 1 takes the screen shown just
// before that one (the form as it stood when the message came over it). Empty when none held it.
inline std::string firstScreenWith(const std::vector<std::string>& shown, const std::string& text, std::size_t before = 0) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].find(text) != std::string::npos) return i >= before ? shown[i - before] : std::string();
    return {};
}

// `width` columns of row `row` of a screen as Screen::snapshotUtf8 gives it, from column `col`,
// trimmed: a value as a field shows it.
inline std::string cellsOf(const std::string& snapshotUtf8, int row, int col, int width) {
    const std::vector<std::string> rows = picture_detail::lines(snapshotUtf8);
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    const std::string cells = utf8ToCp850(rows[static_cast<std::size_t>(row)]);
    if (col >= static_cast<int>(cells.size())) return {};
    std::string value = cp850ToUtf8(cells.substr(static_cast<std::size_t>(col), static_cast<std::size_t>(width)));
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

}  // namespace zandor::testsupport
