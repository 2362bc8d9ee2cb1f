/*
 * Reads comma-separated group codes into a list and answers whether a group is in it. Typed pieces
 * and the group asked for pass through the same normalising step, so a plain comparison of strings
 * is enough. Order and duplicates stay as typed.
 */
#include "platform/text/grouplist.hpp"

#include <algorithm>

namespace zandor {

namespace {

// A group code without its blanks, made two digits when it is a number from 1 to 99; any
// other text comes back as it is (and can match nothing).
std::string normalised(std::string_view piece, bool& isGroup) {
    std::string code;
    for (char c : piece) {
        if (c != ' ') code += c;
    }
    // At most nine digits, so that std::stoi cannot overflow an int and throw.
    isGroup = !code.empty() && code.size() <= 9 &&
              std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isGroup) return code;
    const int n = std::stoi(code);
    isGroup = n >= 1 && n <= 99;
    if (!isGroup) return code;
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

GroupList GroupList::parse(std::string_view typed) {
    GroupList list;
    std::size_t from = 0;
    // The last piece sets `from` to size + 1, which ends the loop; after a closing comma one empty
    // piece is still read and skipped.
    while (from <= typed.size()) {
        std::size_t comma = typed.find(',', from);
        if (comma == std::string_view::npos) comma = typed.size();
        bool isGroup = false;
        std::string code = normalised(typed.substr(from, comma - from), isGroup);
        if (!code.empty()) list.codes_.push_back(std::move(code));
        from = comma + 1;
    }
    return list;
}

GroupList GroupList::parseMarks(std::string_view marks) {
    const std::size_t first = marks.find_first_not_of(' ');
    if (first != std::string_view::npos && marks[first] == 'X') marks.remove_prefix(first + 1);
    return parse(marks);
}

bool GroupList::contains(std::string_view group) const {
    bool isGroup = false;
    const std::string code = normalised(group, isGroup);
    // `isGroup` must be tested too: the list may hold text such as "abc" or "100", which would
    // otherwise match itself.
    return isGroup && std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

bool GroupList::contains(int group) const {
    if (group < 1 || group > 99) return false;
    return contains(std::to_string(group));
}

std::string GroupList::text() const {
    std::string out;
    for (const auto& code : codes_) {
        if (!out.empty()) out += ',';
        out += code;
    }
    return out;
}

}  // namespace zandor
