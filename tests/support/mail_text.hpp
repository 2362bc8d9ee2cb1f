#pragma once
// Reading a mail back in tests: the text of its base64 parts (the body, an attachment).
#include <string>
#include <string_view>

namespace zandor::testsupport {

inline std::string decodedBase64(std::string_view text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (const char c : text) {
        const std::size_t at = alphabet.find(c);
        if (at == std::string::npos) continue;
        value = (value << 6) | static_cast<unsigned>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

// The decoded base64 part of a mail whose headers follow the first `after` (an attachment's
// name, or the body's "Content-Transfer-Encoding: base64"); empty when there is none.
inline std::string mailPartAfter(const std::string& mail, std::string_view after) {
    const std::size_t named = mail.find(after);
    if (named == std::string::npos) return {};
    const std::size_t start = mail.find("\r\n\r\n", named);
    if (start == std::string::npos) return {};
    const std::size_t end = mail.find("\r\n--", start);
    return decodedBase64(std::string_view(mail).substr(start + 4, end == std::string::npos ? end : end - start - 4));
}

}  // namespace zandor::testsupport
