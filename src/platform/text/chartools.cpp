/*
 * Pads, justifies, filters and replaces characters in byte strings, and adds a checksum, a counter
 * and a random generator. The text functions take a view and build a new string, so the caller's
 * text stays as it was and nothing carries over between calls. One char counts as one character,
 * which fits a single-byte code page, and a blank means the space character. CHECKSUM reads a
 * table built at compile time. NumCount and Random keep their state in the object, so their
 * results depend on earlier calls.
 */
#include "platform/text/chartools.hpp"

#include <array>

namespace zandor {

namespace {

using Size = std::string_view::size_type;

// A zero or negative length counts as 0; cast directly, -1 would become a huge unsigned size.
Size width(long n) { return n > 0 ? static_cast<Size>(n) : 0; }

// CRC-32 (the polynomial of zip and Ethernet), table built at compile time.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // The low bit goes first, so the polynomial stands here in its bit-reversed form; eight
        // rounds work one whole byte into c.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

}  // namespace

std::string PADRIGHT(std::string_view s, long n, char fill) {
    // substr stops at the end of a short text, so this step can only cut; the resize below does
    // the filling.
    std::string out(s.substr(0, width(n)));
    out.resize(width(n), fill);
    return out;
}

std::string PADLEFT(std::string_view s, long n, char fill) {
    const Size w = width(n);
    // PADLEFT("12345", 3) starts at 5 - 3 = 2 and gives "345". Returning here also keeps w -
    // s.size() below from wrapping round.
    if (s.size() >= w) return std::string(s.substr(s.size() - w));
    return std::string(w - s.size(), fill) + std::string(s);
}

std::string JUSTLEFT(std::string_view s) {
    const Size lead = s.find_first_not_of(' ');
    // An empty text or one of blanks only has nothing to move and comes back unchanged.
    if (lead == std::string_view::npos) return std::string(s);
    return std::string(s.substr(lead)) + std::string(lead, ' ');
}

std::string JUSTRIGHT(std::string_view s) {
    const Size last = s.find_last_not_of(' ');
    if (last == std::string_view::npos) return std::string(s);
    const Size trail = s.size() - last - 1;
    return std::string(trail, ' ') + std::string(s.substr(0, last + 1));
}

std::string REPLLEFT(std::string_view s, char newChar, char oldChar) {
    std::string out(s);
    for (char& c : out) {
        // Only the leading run changes: "0070" with blanks for zeros becomes "  70", its last zero
        // kept.
        if (c != oldChar) break;
        c = newChar;
    }
    return out;
}

std::string joinPresent(std::initializer_list<std::string_view> parts, std::string_view between) {
    std::string out;
    for (std::string_view part : parts) {
        const auto first = part.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        const auto last = part.find_last_not_of(' ');
        // Testing out, not the position of the part, avoids a separator at the front when the
        // first parts are blank.
        if (!out.empty()) out += between;
        out += part.substr(first, last - first + 1);
    }
    return out;
}

std::string EXPAND(std::string_view s, int count, char fill) {
    if (s.empty()) return {};
    const Size between = count > 0 ? static_cast<Size>(count) : 0;
    std::string out(1, s[0]);
    for (Size i = 1; i < s.size(); ++i) {
        out.append(between, fill);
        out += s[i];
    }
    return out;
}

std::string startUpToAWord(std::string_view text, std::size_t width) {
    if (text.size() <= width) return std::string(text);
    constexpr std::string_view more = " ...";
    const std::size_t room = width > more.size() ? width - more.size() : 0;
    // The search starts at room itself, so a word that ends exactly there is kept: "alpha beta
    // gamma" in 14 has room 10, finds the blank at 10 and gives "alpha beta ...".
    const std::size_t cut = text.rfind(' ', room);
    return std::string(text.substr(0, cut == std::string_view::npos || cut == 0 ? room : cut)) + std::string(more);
}

std::string CHARONLY(std::string_view set, std::string_view s) {
    std::string out;
    for (char c : s) {
        if (set.find(c) != std::string_view::npos) out += c;
    }
    return out;
}

std::string CHARREM(std::string_view set, std::string_view s) {
    std::string out;
    for (char c : s) {
        if (set.find(c) == std::string_view::npos) out += c;
    }
    return out;
}

// Each character of s is looked up once (a replaced character is not replaced again).
std::string CHARREPL(std::string_view search, std::string_view s, std::string_view replacement) {
    std::string out(s);
    if (replacement.empty()) return out;
    for (char& c : out) {
        // find returns the first match, so for a character listed twice in search the first
        // position decides.
        const Size at = search.find(c);
        if (at == std::string_view::npos) continue;
        c = replacement[at < replacement.size() ? at : replacement.size() - 1];
    }
    return out;
}

std::string CHARLIST(std::string_view s) {
    std::array<bool, 256> seen{};
    std::string out;
    for (char c : s) {
        // The cast keeps the index within 0 to 255; where char is signed, byte 128 would otherwise
        // index at -128.
        auto& mark = seen[static_cast<unsigned char>(c)];
        if (!mark) out += c;
        mark = true;
    }
    return out;
}

std::string CHARODD(std::string_view s) {
    std::string out;
    // Positions count from 1 and indexes from 0, so the odd positions are indexes 0, 2, 4.
    for (Size i = 0; i < s.size(); i += 2) out += s[i];
    return out;
}

std::string CHARXOR(std::string_view s, char key) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(c ^ key);
    return out;
}

char ADDASCII(char c, int n) {
    // The mask wraps both ways: 255 plus 1 gives 0, and 0 minus 1 gives 255.
    return static_cast<char>((static_cast<unsigned char>(c) + n) & 0xFF);
}

std::string ADDASCII(std::string_view s, int n) {
    std::string out(s);
    if (!out.empty()) out.back() = ADDASCII(out.back(), n);
    return out;
}

std::uint32_t CHECKSUM(std::string_view s) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The low byte of crc picks the table entry for eight bits at once. Start value and final
    // inversion are those of standard CRC-32: "123456789" gives 0xCBF43926 and an empty text 0.
    for (char c : s) crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

long NumCount::operator()(long n, bool set) {
    if (set) {
        value_ = n;
    } else {
        value_ += n;
    }
    return value_;
}

Random::Random(std::uint64_t seed) : state_(seed) {}

// SplitMix64: every seed, zero included, gives a full-period sequence.
std::uint32_t Random::operator()() {
    // The step is odd, so the state passes through all 2^64 values before it repeats; the lines
    // below only mix a copy of it.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Dropping 33 of the 64 bits leaves the top 31, so the result also fits a signed 32-bit
    // integer.
    return static_cast<std::uint32_t>(z >> 33);
}

}  // namespace zandor
