#pragma once
// Where the words of a list stand on its page, as LibreOffice laid it out: a heading and the
// values of a row, found by their text, each a run of its own (two runs that the word processor
// printed against each other read as one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/libreoffice.hpp"

namespace zandor::testsupport {

inline std::string trimmedRun(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first run on the page whose text is `text`.
inline std::optional<TextLine> runOf(const std::vector<TextLine>& page,
                                                  const std::string& text) {
    for (const auto& line : page)
        if (trimmedRun(line.text) == text) return line;
    return std::nullopt;
}

// The runs of the row that starts with the run `first`, from left to right.
inline std::vector<TextLine> rowOf(const std::vector<TextLine>& page, const std::string& first) {
    std::vector<TextLine> row;
    const auto start = runOf(page, first);
    if (!start) return row;
    for (const auto& line : page)
        if (std::fabs(line.area.top - start->area.top) < 1.0 && !trimmedRun(line.text).empty()) row.push_back(line);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.area.left < b.area.left; });
    return row;
}

// The texts of a row, as a reader reads it.
inline std::vector<std::string> rowTexts(const std::vector<TextLine>& row) {
    std::vector<std::string> texts;
    for (const auto& run : row) texts.push_back(trimmedRun(run.text));
    return texts;
}

// The run of `row` with `text`; a failure names what is missing.
inline TextLine cellOf(const std::vector<TextLine>& row, const std::string& text) {
    for (const auto& run : row)
        if (trimmedRun(run.text) == text) return run;
    ADD_FAILURE() << "no run \"" << text << "\" in the row";
    return {};
}

// A value under its heading: the right edges (figures) or the left edges (texts) within 1 mm.
inline void expectUnder(const std::vector<TextLine>& page, const std::string& heading,
                        const TextLine& value, bool rightAligned) {
    const auto head = runOf(page, heading);
    ASSERT_TRUE(head) << "the heading \"" << heading << "\" is not a run of its own";
    if (rightAligned)
        EXPECT_NEAR(value.area.right(), head->area.right(), 1.0) << value.text << " under " << heading;
    else
        EXPECT_NEAR(value.area.left, head->area.left, 1.0) << value.text << " under " << heading;
}

// Two runs apart on their line, at least `gap` mm between them.
inline void expectApart(const TextLine& left, const TextLine& right, double gap = 1.5) {
    EXPECT_GE(right.area.left - left.area.right(), gap) << "\"" << left.text << "\" against \"" << right.text << "\"";
}

}  // namespace zandor::testsupport
