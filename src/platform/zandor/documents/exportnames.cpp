// The field names of the export tables.
#include "platform/zandor/documents/exportnames.hpp"

#include <algorithm>
#include <set>

namespace zandor {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string upperName(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

}  // namespace

std::string exportFieldName(std::string_view text, std::size_t length) {
    length = std::clamp<std::size_t>(length, 1, kExportFieldNameLength);
    std::string name;
    for (char c : text)
        if (isNameCharacter(c)) name += c;
    if (name.empty() || !((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        name.insert(0, "F");
    return name.substr(0, length);
}

std::vector<std::string> exportFieldNames(const std::vector<std::string>& texts, std::size_t length) {
    length = std::clamp<std::size_t>(length, 1, kExportFieldNameLength);
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const std::string& text : texts) {
        const std::string wanted = exportFieldName(text, length);
        std::string name = wanted;
        for (int n = 2; taken.count(upperName(name)) > 0; ++n) {
            const std::string number = std::to_string(n);
            name = wanted.substr(0, std::min(wanted.size(), length > number.size() ? length - number.size() : 1)) +
                   number;
        }
        taken.insert(upperName(name));
        names.push_back(name);
    }
    return names;
}

}  // namespace zandor
