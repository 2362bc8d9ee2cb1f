// Ring and ear marks as the show keeps them.
#include "import/importsteps.hpp"

#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

constexpr std::string_view kMarkCharacters = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM-";

std::string cleanMark(std::string_view mark) {
    std::string clean;
    for (char c : mark)
        if (kMarkCharacters.find(c) != std::string_view::npos) clean += c;
    return clean;
}

// Position `pos` (from 1) of `mark`; 0 beyond its end.
unsigned char markAt(std::string_view mark, std::size_t pos) {
    return pos <= mark.size() ? static_cast<unsigned char>(mark[pos - 1]) : 0;
}
bool markDigit(std::string_view mark, std::size_t pos) {
    const unsigned char c = markAt(mark, pos);
    return c >= '0' && c <= '9';
}
// Above code 64: the capitals, the signs after them and the upper half of the code page.
bool markLetter(std::string_view mark, std::size_t pos) { return markAt(mark, pos) > 64; }

std::string dashBefore(const std::string& mark, std::size_t pos) {
    return mark.substr(0, pos - 1) + "-" + mark.substr(pos - 1);
}

}  // namespace

std::string ImpAoMerk(std::string_view cMerk) {
    const std::string mark = Upper(AllTrim(cMerk));
    if (mark.find('-') != std::string::npos) return cleanMark(mark);
    const bool digitLetterLetter = markDigit(mark, 1) && markLetter(mark, 2) && markLetter(mark, 3);
    if (digitLetterLetter && mark.size() == 6) return dashBefore(mark, 4);
    if (digitLetterLetter && mark.size() == 7) return cleanMark(dashBefore(mark, 4));
    if (markDigit(mark, 1) && markAt(mark, 2) == ' ' && markLetter(mark, 3) && markLetter(mark, 4))
        return dashBefore(mark, 5);
    if (digitLetterLetter) return cleanMark(dashBefore(mark, 4));
    return mark;
}

}  // namespace zandor
