// The predicate of points and rank, the rank read back, and the points as typed.
#include "show/scores/scorerules.hpp"

#include <cmath>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/session.hpp"
#include "settings/settings.hpp"

namespace zandor {

namespace {

// TTfaPredikaat pads each of its results to this width, so callers that compare or store the bare
// text trim it first.
constexpr int kPredicateTextWidth = 5;
// The characters that make up the automatic letters of a stored predicate.
constexpr std::string_view kPredicateLetters = "UFZGVMOvhvsgnbVHVNB";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool settingYes(const std::string& setting) { return setting == Session::ja; }

// A number at one decimal, as the predicate table compares it.
long tenths(double n) { return std::lround(n * 10); }

// The points boundary of the read-back: the maximum rank of the layout setting, the number
// that tells a rank apart from points.
double pointsBoundary(const App& app) { return Val(SubStr(app.show.mm_PuntenOpmaak, 3, 2)); }

}  // namespace

// The first two characters of the breed code choose the group, and the four catalogue settings are
// then read by number for that group.
GroupScoring groupScoring(const App& app, std::string_view rascd) {
    GroupScoring s;
    s.group = animalGroupNumber(Left(rascd, 2));
    // Without an animal group there are no settings to look up, so every flag stays false; callers
    // use group 0 to recognise this case.
    if (s.group == 0) return s;
    s.points = settingYes(CATINSTELLINGPUNTENPRED(app, 1, s.group));
    s.predicates = settingYes(CATINSTELLINGPUNTENPRED(app, 2, s.group));
    s.halfPoints = settingYes(CATINSTELLINGPUNTENPRED(app, 3, s.group));
    s.pairs = settingYes(CATINSTELLINGPUNTENPRED(app, 4, s.group));
    return s;
}

// Pairs are tested first, so a group with both pairs and half points gets 5 ("93/94"); half points
// alone need 4 ("93.5").
int pointsWidth(const GroupScoring& scoring) {
    if (scoring.pairs) return 5;
    return scoring.halfPoints ? 4 : 2;
}

int rankWidth(const GroupScoring& scoring, bool wideRankFor02) {
    if (scoring.pairs) return 5;
    return wideRankFor02 && scoring.halfPoints && scoring.group == 2 ? 5 : 4;
}

std::string TTfaPredikaat(const App& app, std::string_view rascd, std::string_view cPunten, std::string_view cRang) {
    const std::string rank = AllTrim(cRang);
    const std::string rankAlone = PADRIGHT(rank, kPredicateTextWidth);
    const int group = animalGroupNumber(Left(rascd, 2));
    // This also guards the table look-up below: group 0 would give index -1.
    if (Empty(cPunten) || cPunten.find('/') != std::string_view::npos || group == 0) return rankAlone;
    // Whole tenths are compared, so 93.5 becomes 935 and floating-point noise cannot tip points
    // that lie exactly on a minimum.
    const long points = tenths(Val(CHARONLY("0123456789.", cPunten)));
    const auto& minimum = app.show.aDiergroepPuntenPred[static_cast<std::size_t>(group - 1)];
    const auto& letters = app.show.aDiergroepLetterPred[static_cast<std::size_t>(group - 1)];
    // The first row reached wins, so the minimums must run from high to low. With minimums 96 and
    // 93, points 95.5 (955) skip 960 and take the letters at 930. A row with minimum 0 catches
    // whatever is left.
    for (int r = 0; r < settings::predicateRows(app); ++r) {
        const auto row = static_cast<std::size_t>(r);
        if (points < tenths(minimum[row])) continue;
        const std::string letter = AllTrim(letters[row]);
        const bool rankFirst = SubStr(app.show.mm_PuntenOpmaak, 2, 1) == "V";
        return PADRIGHT(rankFirst ? rank + letter : letter + rank, kPredicateTextWidth);
    }
    return rankAlone;
}

// The group is used as an index unchecked, so callers must rule out 0 first.
bool predicateTableNeverSet(const App& app, int group) {
    static const ShowSettings installed = ShowSettings::defaults();
    const auto g = static_cast<std::size_t>(group - 1);
    for (int r = 0; r < settings::predicateRows(app); ++r) {
        const auto row = static_cast<std::size_t>(r);
        // Compared in tenths and trimmed, so padding or rounding does not count as a change by the
        // user.
        if (tenths(app.show.aDiergroepPuntenPred[g][row]) != tenths(installed.aDiergroepPuntenPred[g][row]) ||
            AllTrim(app.show.aDiergroepLetterPred[g][row]) != AllTrim(installed.aDiergroepLetterPred[g][row]))
            return false;
    }
    return true;
}

std::string predicateTableNeverSetMessage(const App& app, int group) {
    const auto g = static_cast<std::size_t>(group - 1);
    std::string table;
    for (int r = 0; r < settings::predicateRows(app); ++r) {
        const auto row = static_cast<std::size_t>(r);
        const double minimum = app.show.aDiergroepPuntenPred[g][row];
        // Rows with minimum 0 are left out of the text.
        if (tenths(minimum) == 0) continue;
        const long t = tenths(minimum);
        // Tenths are written with a decimal comma and no trailing zero: 935 gives "93,5", 930
        // gives "93".
        table += (table.empty() ? "" : ", ") + AllTrim(app.show.aDiergroepLetterPred[g][row]) + " " +
                 std::to_string(t / 10) + (t % 10 == 0 ? std::string() : "," + std::to_string(t % 10));
    }
    return "Voor de diergroep " + AllTrim(app.show.aDiergroep[g]) +
           " is nog geen eigen predikaattabel ingesteld; de predikaten volgen de standaardtabel (" + table + ")." +
           Session::cLineFeed +
           "Instellen via Beheer en instellingen, Showinstellingen, Instellingen punten (predikaat), "
           "Predikaat/puntentabellen per groep.";
}

// The order of the tests matters: whole words and pairs are returned before letters are stripped.
std::string rankFromStored(const App& app, std::string_view rascd, std::string_view punten, std::string_view pred) {
    const std::string stored = AllTrim(pred);
    const std::string word = Upper(stored);
    const bool group02 = animalGroupNumber(Left(rascd, 2)) == 2;
    if (Empty(punten)) return stored;
    if (Empty(stored)) return {};
    // Stripping would damage these words: "NE" would lose its N and come back as "E".
    if (isOneOf(word, {"DIS", "NE", "ABS", "LEER", "FEHLT"})) return stored;
    if (word == "NB") return group02 ? std::string() : stored;
    if (stored.find('/') != std::string::npos) return stored;
    // Only points above the boundary carry automatic letters; at or below it the number is itself
    // a rank.
    if (Val(punten) > pointsBoundary(app)) {
        const std::string rest = CHARREM(kPredicateLetters, stored);
        // A lone E left over belongs to the rank, so "1eZG" gives "1e"; otherwise only the digits
        // are kept, "1ZG" giving "1".
        return CHARONLY(kCapitals, Upper(rest)) == "E" ? rest : CHARONLY(kDigits, stored);
    }
    // Digits are ignored here, so "1O" gives a blank just as "O" does.
    return CHARONLY(kCapitals, word) == "O" ? std::string() : stored;
}

std::string withDecimalPoint(std::string_view points) { return CHARREPL(",", points, "."); }

// Commas must already have been made points, since a comma is refused. Only the characters are
// tested, not their order or number.
bool pointsCharactersAllowed(const GroupScoring& scoring, std::string_view points) {
    std::string allowed(kDigits);
    if (scoring.pairs) allowed += '/';
    if (scoring.halfPoints) allowed += '.';
    const std::string typed = AllTrim(points);
    return CHARREM(allowed, typed).empty();
}

// Follows the same two flags as pointsCharactersAllowed; the two must change together.
std::string pointsAccepted(const GroupScoring& scoring) {
    std::string text = "Alleen cijfers";
    if (scoring.halfPoints && scoring.pairs) text += ", de punt en /";
    else if (scoring.halfPoints) text += " en de punt";
    else if (scoring.pairs) text += " en /";
    return text + " zijn toegestaan";
}

bool allZero(std::string_view points) {
    const std::string typed = AllTrim(points);
    // Taking out zeros and points must leave nothing: "0.0" passes, "05" leaves "5" and fails, and
    // ".0" fails on its first character.
    return !typed.empty() && typed.front() != '.' && CHARREM("0.", typed).empty() &&
           typed.find('0') != std::string::npos;
}

// Only the text is put in capitals, so the words must be given in capitals to match.
bool isOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string word = Upper(AllTrim(text));
    if (word.empty()) return false;
    for (std::string_view w : words) {
        if (word == w) return true;
    }
    return false;
}

}  // namespace zandor
