#pragma once
// Reading an RTF document back in tests: its text as written, and whether its groups close.
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace zandor::testsupport
