#pragma once
// Lists of animal groups typed as "01,03,11". Split on commas and compared as whole two-digit
// codes: the platform's substring test let "0103" select group 10, so no screen may use it.
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

class GroupList {
public:
    GroupList() = default;
    // Every piece between commas, blanks dropped, made two digits ("1" -> "01"); empty pieces
    // are skipped. Pieces that are not a number 1..99 are kept as typed (and match nothing).
    static GroupList parse(std::string_view typed);
    // The groups of a show setting of marked groups: "X" followed by the two-digit codes, each
    // closed by a comma ("X01,05,"). A text without the leading "X" reads the same.
    static GroupList parseMarks(std::string_view marks);
    bool empty() const { return codes_.empty(); }
    // Does the list hold this group? The group may be given as "01", " 1" or "1".
    bool contains(std::string_view group) const;
    bool contains(int group) const;
    const std::vector<std::string>& codes() const { return codes_; }
    std::string text() const;  // "01,03,11"

private:
    std::vector<std::string> codes_;
};

}  // namespace zandor
