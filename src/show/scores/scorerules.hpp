#pragma once
// The rules of score entry that both score screens share: the predicate stored with the
// points and rank, the rank read back from a stored predicate, the points as typed, and the
// widths of the two score fields of an entry's animal group.
//
// The stored predicate (CAT `pred`, five characters) is the rank and the letter predicate
// joined in the order of the layout setting (rank 1 and letters ZG: "1ZG" or "ZG1"), the rank
// alone, the letters alone, or a special predicate ("DIS", "ABS", ...). Points (CAT `punten`)
// are digits, "." before a half point, "/" between the two values of a pair.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zandor {

class App;

// What the catalogue settings of an entry's animal group ask of its scores.
struct GroupScoring {
    int group = 0;  // 1..18; 0 when the breed code begins with no animal group
    bool points = false;
    bool predicates = false;  // letter predicates derived from the points
    bool halfPoints = false;
    bool pairs = false;       // two values joined by "/"
};
GroupScoring groupScoring(const App& app, std::string_view rascd);

// Widths of the points field (pairs 5, half points 4, else 2) and of the rank field (pairs 5,
// else 4; 5 for half points of animal group 02 where `wideRankFor02`).
int pointsWidth(const GroupScoring& scoring);
int rankWidth(const GroupScoring& scoring, bool wideRankFor02);

// TTfaPredikaat: the predicate to store for the points and the rank or special predicate,
// five characters. Points of a pair, empty points or an entry without animal group give the
// rank alone; otherwise the letters of the first row of the group's predicate table whose
// minimum the points reach (at one decimal) are joined to the rank.
std::string TTfaPredikaat(const App& app, std::string_view rascd, std::string_view cPunten, std::string_view cRang);

// The predicate table of animal group `group` (1..18) was never set: in the rows this program
// uses it still holds the installed table, the same for every group. A table the user set to
// exactly the installed one counts as never set too; stored settings need no mark of their own.
bool predicateTableNeverSet(const App& app, int group);
// The warning at the first points entered for such a group: the table the predicates follow
// and where the group's own table is set.
std::string predicateTableNeverSetMessage(const App& app, int group);

// The rank or special predicate shown in the row for a stored entry, with the automatic
// letters taken off again ("1ZG" with points 93 gives "1", "1eZG" gives "1e", "ZG" alone and
// "O" with points 0 give blanks).
std::string rankFromStored(const App& app, std::string_view rascd, std::string_view punten, std::string_view pred);

// The points as typed with a decimal comma made a point.
std::string withDecimalPoint(std::string_view points);
// Only digits, "/" for a group with pairs and "." for a group with half points; empty passes.
bool pointsCharactersAllowed(const GroupScoring& scoring, std::string_view points);
// What the points field accepts, for the status line.
std::string pointsAccepted(const GroupScoring& scoring);

// Points that are zero and nothing else ("0", "00", "0.0"); "05" and "09.5" are not.
bool allZero(std::string_view points);

// The text, trimmed and in capitals, is one of the words (never the empty text): "E" is not
// "NE".
bool isOneOf(std::string_view text, std::initializer_list<std::string_view> words);

// The rank is a special predicate of an animal without points (DIS, NE, NA, NB, ABS, AFW).
inline bool withoutPoints(std::string_view rank) { return isOneOf(rank, {"DIS", "NE", "NA", "NB", "ABS", "AFW"}); }

}  // namespace zandor
