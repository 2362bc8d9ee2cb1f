#pragma once
// Reading an RTF document back in tests: its text as written, whether its groups close, and
// how often a piece stands in it.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace zandor::testsupport {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Groups opened minus groups closed, escaped braces not counted; 0 for a whole document.
inline int openGroups(const std::string& rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') ++i;
        else if (rtf[i] == '{') ++depth;
        else if (rtf[i] == '}') --depth;
    }
    return depth;
}

// How often `part` stands in `text`, counted without overlap.
inline int occurrences(std::string_view text, std::string_view part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace zandor::testsupport
