#pragma once
// The xBase text and number functions, with the edge behaviour of the original platform:
// positions are 1-based, out-of-range arguments give what the platform gave (mostly an empty
// text), lengths of 0 or less give an empty text. All texts are code page 850 bytes.
#include <string>
#include <string_view>

namespace zandor {

std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// SubStr(s, start[, count]); a start below 0 counts from the end, 0 acts as 1.
std::string SubStr(std::string_view s, long start);
std::string SubStr(std::string_view s, long start, long count);
// Position (1-based) of the first / last occurrence of needle, 0 when absent or needle empty.
long At(std::string_view needle, std::string_view haystack);
long RAt(std::string_view needle, std::string_view haystack);
// Replaces `remove` characters at `start` by `insert` (a start below 1 acts as 1, past the
// end it appends).
std::string Stuff(std::string_view s, long start, long remove, std::string_view insert);
std::string Replicate(std::string_view s, long times);
std::string Space(long n);
std::string AllTrim(std::string_view s);
std::string Trim(std::string_view s);   // trailing blanks
std::string RTrim(std::string_view s);  // the same as Trim
std::string LTrim(std::string_view s);  // leading blanks
// PadR/PadL/PadC cut a longer text to its first n characters.
std::string PadR(std::string_view s, long n, char fill = ' ');
std::string PadL(std::string_view s, long n, char fill = ' ');
std::string PadC(std::string_view s, long n, char fill = ' ');
// Capitals and small letters, the accented letters of code page 850 included.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
char UpperChar(char c);
char LowerChar(char c);
bool IsAlpha(char c);  // letters of code page 850, accented ones included
bool IsDigit(char c);
// True for a text of blanks only (also tabs, CR and LF), and for the empty text.
bool Empty(std::string_view s);
inline bool Empty(double n) { return n == 0.0; }
std::string Chr(int code);
int Asc(std::string_view s);  // code of the first byte, 0 for an empty text
long Len(std::string_view s);

// The value of the leading number: "93.5" -> 93.5, "93/95" -> 93, " 94" -> 94, "abc" -> 0.
double Val(std::string_view s);
// Str(n[, width[, decimals]]): right-aligned in width, rounded half away from zero to the
// decimals (0 when a width is given without them); a number too wide for the width gives
// width asterisks. Str(n) shows a whole number in 10 places, other numbers with 2 decimals
// in 13. Rounding reads the number to 15 significant digits first, so 2.675 gives "2.68".
std::string Str(double n);
std::string Str(double n, int width);
std::string Str(double n, int width, int decimals);
// Like Str but with leading zeros ("-" stays in front).
std::string StrZero(double n, int width, int decimals = 0);
// Half away from zero, to `decimals` places (negative decimals round to tens, hundreds, ...).
double Round(double n, int decimals);

// The non-exact text comparison of the platform's "=": compares only as far as the
// right-hand text reaches, so "G  " = "G" and "Ve" = "V"; an empty right-hand text matches
// anything. Code that must compare exactly says so and uses ==.
bool TextEquals(std::string_view left, std::string_view right);

// Word wrap: line `line` (1-based) of the text wrapped at `width` characters, padded with
// blanks to the width; a line after the last gives blanks, a line below 1 the first line.
// A line breaks after its last blank that fits (the blank itself is dropped), a word longer
// than the width is cut; CR LF, LF, CR and the soft break (141, LF) end a line.
std::string MemoLine(std::string_view text, int width, int line);
int MLCount(std::string_view text, int width);  // the number of lines; 0 for an empty text

}  // namespace zandor
