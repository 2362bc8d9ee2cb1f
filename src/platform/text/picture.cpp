#include "platform/text/picture.hpp"

#include <algorithm>

#include "platform/text/decimal.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

bool isTemplateChar(char m) {
    switch (m) {
        case 'X': case 'x': case '9': case '#': case 'A': case 'a': case '!': case 'N': case 'n':
            return true;
        default:
            return false;
    }
}

// The template of a number: its digit places, the decimal point and the literals.
struct NumberLayout {
    std::size_t point;         // index of the decimal point, or mask.size() when there is none
    std::size_t intSlots = 0;  // digit places before the point
    int decimals = 0;          // digit places after the point
};

NumberLayout layoutOf(const std::string& mask) {
    NumberLayout l{mask.find('.')};
    if (l.point == std::string::npos) l.point = mask.size();
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!isTemplateChar(mask[i])) continue;
        if (i < l.point) {
            ++l.intSlots;
        } else {
            ++l.decimals;
        }
    }
    return l;
}

bool isZero(const DecimalText& d) {
    return d.integer == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
}

}  // namespace

Picture Picture::parse(std::string_view picture) {
    Picture p;
    std::string_view rest = picture;
    if (!rest.empty() && rest[0] == '@') {
        const std::size_t blank = rest.find(' ');
        const std::string_view functions = rest.substr(1, blank == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : blank - 1);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        for (std::size_t i = 0; i < functions.size(); ++i) {
            switch (UpperChar(functions[i])) {
                case 'K': p.clearOnFirstKey = true; break;
                case '!': p.upper = true; break;
                case 'R': p.literalsNotStored = true; break;
                case 'D': p.date = true; break;
                case 'Z': p.blankWhenZero = true; break;
                case 'A': p.lettersOnly = true; break;
                case 'S': {
                    int width = 0;
                    while (i + 1 < functions.size() && IsDigit(functions[i + 1])) {
                        width = width * 10 + (functions[++i] - '0');
                    }
                    p.scrollWidth = width;
                    break;
                }
                default: break;  // functions the program does not use are ignored
            }
        }
    }
    p.mask = std::string(rest);
    return p;
}

bool Picture::isInputPosition(std::size_t i) const {
    return i < mask.size() && isTemplateChar(mask[i]);
}

bool Picture::accepts(char m, char c) {
    switch (m) {
        case 'X': case 'x': case '!':
            return true;
        case '9':
            return IsDigit(c);
        case '#':
            return IsDigit(c) || c == ' ' || c == '+' || c == '-';
        case 'A': case 'a':
            return IsAlpha(c);
        case 'N': case 'n':
            return IsAlpha(c) || IsDigit(c);
        default:
            return false;
    }
}

std::string Transform(std::string_view text, std::string_view picture) {
    const Picture p = Picture::parse(picture);
    if (!p.hasMask()) return p.upper ? Upper(text) : std::string(text);
    std::string out;
    out.reserve(p.mask.size());
    std::size_t next = 0;  // the next character of text
    for (const char m : p.mask) {
        if (isTemplateChar(m)) {
            char c = next < text.size() ? text[next] : ' ';
            ++next;
            if (m == '!' || p.upper) c = UpperChar(c);
            out += c;
        } else {
            out += m;
            // Without @R the literal stands in the place of the text's character there.
            if (!p.literalsNotStored) ++next;
        }
    }
    return out;
}

namespace {

// A number already rounded to the template's decimals, placed in the template.
std::string placeNumber(const Picture& p, const NumberLayout& layout, const DecimalText& d) {
    const std::string& mask = p.mask;
    if (!d.finite) return std::string(mask.size(), '*');
    if (p.blankWhenZero && isZero(d)) return std::string(mask.size(), ' ');

    std::string digits = d.integer;
    if (layout.intSlots == 0 && digits == "0") digits.clear();  // ".99" shows ".50"
    if (digits.size() + (d.negative ? 1 : 0) > layout.intSlots) {
        return std::string(mask.size(), '*');
    }

    std::string out = mask;
    // Whole part, right to left from the point: the digits, then the sign in the place just
    // before the first digit, then blanks. Literals between digits stay; a blank or comma
    // before the number becomes a blank.
    std::size_t left = digits.size();  // digits still to place
    bool signDue = d.negative;
    for (std::size_t i = layout.point; i-- > 0;) {
        const char m = mask[i];
        const bool slot = isTemplateChar(m);
        if (left > 0) {
            if (slot) out[i] = digits[--left];
            continue;
        }
        if (slot || m == ' ' || m == ',') {
            out[i] = signDue ? '-' : ' ';
            signDue = false;
        }
    }
    // Fraction, left to right after the point.
    std::size_t f = 0;
    for (std::size_t i = layout.point + 1; i < mask.size(); ++i) {
        if (isTemplateChar(mask[i])) out[i] = d.fraction[f++];
    }
    return out;
}

}  // namespace

std::string Transform(double number, std::string_view picture) {
    const Picture p = Picture::parse(picture);
    if (!p.hasMask()) {
        const std::string s = Str(number);
        const bool shownAsZero = s.find_first_not_of(" 0.") == std::string::npos;
        return p.blankWhenZero && shownAsZero ? std::string(s.size(), ' ') : s;
    }
    const NumberLayout layout = layoutOf(p.mask);
    return placeNumber(p, layout, roundedDecimal(number, layout.decimals));
}

namespace {

// Exact decimal text ("-12.5") placed in a number mask, padded with zeros to its decimals.
std::string placeExact(const Picture& p, const NumberLayout& layout, const std::string& text) {
    DecimalText d;
    d.negative = !text.empty() && text[0] == '-';
    const std::string unsignedText = d.negative ? text.substr(1) : text;
    const std::size_t point = unsignedText.find('.');
    d.integer = unsignedText.substr(0, point);
    d.fraction = point == std::string::npos ? std::string() : unsignedText.substr(point + 1);
    d.fraction.resize(static_cast<std::size_t>(std::max(0, static_cast<int>(layout.decimals))), '0');
    if (isZero(d)) d.negative = false;
    return placeNumber(p, layout, d);
}

}  // namespace

std::string Transform(Money amount, std::string_view picture) {
    const Picture p = Picture::parse(picture);
    if (!p.hasMask()) return Transform(amount.toString(2), picture);
    const NumberLayout layout = layoutOf(p.mask);
    // toString rounds half away from zero to fewer than two places.
    return placeExact(p, layout, amount.toString(std::clamp(static_cast<int>(layout.decimals), 0, 2)));
}

std::string Transform(Rate rate, std::string_view picture) {
    const Picture p = Picture::parse(picture);
    if (!p.hasMask()) return Transform(rate.text(), picture);
    const NumberLayout layout = layoutOf(p.mask);
    return placeExact(p, layout, rate.toString(std::clamp(static_cast<int>(layout.decimals), 0, 9)));
}

std::string Transform(const Date& date, std::string_view picture, bool century) {
    const Picture p = Picture::parse(picture);
    if (p.date || !p.hasMask()) return DTOC(date, century);
    return Transform(DTOC(date, century), picture);
}

}  // namespace zandor
