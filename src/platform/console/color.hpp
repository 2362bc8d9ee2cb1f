#pragma once
// Colours in the console's notation. A colour string holds up to five pairs separated by
// commas, in this order: standard (ordinary text), enhanced (the field being read, the
// highlighted choice), border, background, unselected (fields not being read). A pair is
// foreground "/" background, each one of N B G BG R RB GR W, "+" for bright and "*" for
// blinking; "U" is underlined, "I" inverse (black on white), "X" blank (nothing shown).
// "W+/B", "N/W", "GR+/B*", "B/W,GR+/R,,,RB/W". An empty place leaves that pair unchanged;
// a pair that cannot be read is left unchanged too.
#include <cstdint>
#include <string>
#include <string_view>

namespace zandor {

// The colours 0..7 of the notation (N B G BG R RB GR W); +8 is the bright variant.
enum class Color : std::uint8_t {
    Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, White = 7,
};

struct Attr {
    std::uint8_t fg = 7;  // 0..15, 8..15 bright
    std::uint8_t bg = 0;  // 0..15, 8..15 a bright background (approximated on a terminal)
    bool blink = false;
    bool underline = false;
    bool hidden = false;  // "X": the characters are not shown

    bool operator==(const Attr&) const = default;
};

// The five pairs of one colour setting.
struct ColorSet {
    Attr standard;
    Attr enhanced{0, 7};
    Attr border;
    Attr background;
    Attr unselected;

    // The pairs of `text` over `base`: places that are empty or unreadable keep base's pair.
    static ColorSet parse(std::string_view text, const ColorSet& base);
    static ColorSet parse(std::string_view text);  // over the default pairs
    bool operator==(const ColorSet&) const = default;
};

// One pair ("W+/B", "U", "X"); false when it cannot be read (then `out` is unchanged).
bool parseColorPair(std::string_view pair, Attr& out);

}  // namespace zandor
