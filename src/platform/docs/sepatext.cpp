#include "platform/docs/sepatext.hpp"

#include "platform/text/cp850.hpp"

namespace zandor {

std::string sepaCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (kSepaCharacters.find(c) != std::string_view::npos) kept += c;
    return kept;
}

std::string sepaXmlText(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size());
    for (char c : cp850ToUtf8(cp850)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (byte >= 0x20 && byte != 0x7f)
            out += c;
    }
    return out;
}

}  // namespace zandor
