// Every string or character literal in src/ with a character outside ASCII must carry the
// converting suffix _cp, so that it becomes code page 850 and not UTF-8 bytes on the screen
// and in the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/paths.hpp"

namespace {

struct Finding {
    int line;
    std::string literal;
};

bool isIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isEncodingPrefix(std::string_view id) {
    return id == "u8" || id == "u" || id == "U" || id == "L";
}

// A small C++ lexer: it skips comments, steps over numbers (so that the digit separator in
// 1'000 is not taken for a character literal), and finds string and character literals,
// raw strings included. A literal with a byte outside ASCII that is not followed directly by
// the suffix _cp is a finding.
std::vector<Finding> unconvertedLiterals(std::string_view src) {
    std::vector<Finding> found;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = src.size();
    auto advance = [&](std::size_t to) {
        for (; i < to && i < n; ++i) {
            if (src[i] == '\n') ++line;
        }
    };
    auto check = [&](std::size_t from, std::size_t end, int startLine, bool isString) {
        // [from, end) is the whole literal including its quotes; i stands at end.
        const std::string_view text = src.substr(from, end - from);
        const bool nonAscii = std::any_of(text.begin(), text.end(),
                                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (!nonAscii) return;
        const bool suffixed = isString && src.substr(end, 3) == "_cp" &&
                              (end + 3 >= n || !isIdentChar(src[end + 3]));
        if (!suffixed) found.push_back({startLine, std::string(text)});
    };
    // An ordinary literal closed by `quote`; it ends at the line's end if the quote is missing.
    auto quoted = [&](std::size_t from, char quote) {
        const int startLine = line;
        std::size_t j = i + 1;
        while (j < n && src[j] != quote && src[j] != '\n') {
            j += src[j] == '\\' && j + 1 < n ? 2 : 1;
        }
        if (j < n && src[j] == quote) ++j;
        advance(j);
        check(from, j, startLine, quote == '"');
    };
    auto raw = [&](std::size_t from) {
        // i stands at the opening quote of R"delim( ... )delim".
        const int startLine = line;
        const std::size_t open = src.find('(', i);
        if (open == std::string_view::npos) {
            advance(n);
            return;
        }
        std::string close(1, ')');
        close += src.substr(i + 1, open - i - 1);
        close += '"';
        const std::size_t end = src.find(close, open);
        const std::size_t stop = end == std::string_view::npos ? n : end + close.size();
        advance(stop);
        check(from, stop, startLine, true);
    };

    while (i < n) {
        const char c = src[i];
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            const std::size_t eol = src.find('\n', i);
            advance(eol == std::string_view::npos ? n : eol);
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            const std::size_t end = src.find("*/", i + 2);
            advance(end == std::string_view::npos ? n : end + 2);
        } else if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < n && src[i + 1] >= '0' && src[i + 1] <= '9')) {
            // A number: digits, letters, points, digit separators, and a sign after an exponent.
            ++i;
            while (i < n) {
                const char d = src[i];
                if ((d == '+' || d == '-') && (src[i - 1] == 'e' || src[i - 1] == 'E' ||
                                               src[i - 1] == 'p' || src[i - 1] == 'P')) {
                    ++i;
                } else if (isIdentChar(d) || d == '.' ||
                           (d == '\'' && i + 1 < n && isIdentChar(src[i + 1]))) {
                    ++i;
                } else {
                    break;
                }
            }
        } else if (isIdentChar(c)) {
            const std::size_t from = i;
            while (i < n && isIdentChar(src[i])) ++i;
            const std::string_view id = src.substr(from, i - from);
            if (i < n && src[i] == '"' && !id.empty() && id.back() == 'R' &&
                (id.size() == 1 || isEncodingPrefix(id.substr(0, id.size() - 1)))) {
                raw(from);
            } else if (i < n && (src[i] == '"' || src[i] == '\'') && isEncodingPrefix(id)) {
                quoted(from, src[i]);
            }
        } else if (c == '"' || c == '\'') {
            quoted(i, c);
        } else {
            advance(i + 1);
        }
    }
    return found;
}

std::string describe(const std::vector<Finding>& found) {
    std::ostringstream out;
    for (const auto& f : found) out << "line " << f.line << ": " << f.literal << "\n";
    return out.str();
}

}  // namespace

TEST(LiteralScan, FindsWhatItShould) {
    const struct {
        const char* source;
        std::vector<int> lines;  // lines of the findings
    } cases[] = {
        {"auto a = \"Financi\u00EBle\";", {1}},
        {"auto a = \"Financi\u00EBle\"_cp;", {}},
        {"auto a = \"Financi\u00EBle\"_cpx;", {1}},
        {"auto a = \"Financi\u00EBle\" \"x\"_cp;", {1}},
        {"auto a = \"\\x89\";", {}},
        {"char c = '\u00EB';", {1}},
        {"auto a = u8\"\u00EB\";", {1}},
        {"auto a = L\"\u00EB\"_cp;", {}},
        {"// \"\u00EB\"\nauto a = 1;", {}},
        {"/* \"\u00EB\"\n \"\u00EB\" */ auto b = \"\u00EB\";", {2}},
        {"auto a = \"a\\\"\u00EB\";", {1}},
        {"auto a = \"\\\\\"; auto b = \"\u00EB\";", {1}},
        {"int n = 1'000; auto s = \"\u00EB\";", {1}},
        {"int n = 0x1'F0; char c = 'x';\nauto s = \"\u00EB\"_cp;", {}},
        {"auto r = R\"(\n\u00EB )\" \")\";", {1}},
        {"auto r = R\"x(a)\" \u00EB)x\"_cp;", {}},
        {"auto r = u8R\"(\u00EB)\";\nauto q = \"\u00EB\";", {1, 2}},
        {"double d = 1.5e-3; auto s = \"\u00EB\";", {1}},
        {"\n\nauto a = \"ok\";\nauto b = \"\u00EB\";", {4}},
        {"auto id = LR; auto s = \"\u00EB\"_cp;", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> lines;
        for (const auto& f : unconvertedLiterals(c.source)) lines.push_back(f.line);
        EXPECT_EQ(lines, c.lines) << "source: " << c.source;
    }
}

TEST(LiteralScan, SourcesHaveNoNonAsciiLiteralWithoutSuffix) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(zandor::testsupport::sourceDir()) / "src";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const auto found = unconvertedLiterals(content.str());
        EXPECT_TRUE(found.empty()) << fs::relative(file, zandor::testsupport::sourceDir()).string()
                                   << " has non-ASCII literals without _cp:\n"
                                   << describe(found);
    }
}
