// The checks of a finished row, before it is saved. A refusal shows its message and reads the
// same row again with the values as typed; a warning only tells.
#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorescreen.hpp"

namespace zandor {

namespace {

const std::string kBackslash = "Typefout, voor de koppels etc. dit teken gebruiken: /).";
const std::string kAboveHundred = "Aantal punten kan niet hoger dan 100 zijn.";

bool holds(const Field& f, char c) { return f.text().find(c) != std::string::npos; }

}  // namespace

void ScoreScreen::refuse(const std::string& message, const char* title) {
    MEDEDELING(app_, Comes::sometimes, message, title);  // a refusal
}

void ScoreScreen::warn(const std::string& message) {
    MEDEDELING(app_, Comes::sometimes, message, "Attentie");  // a warning
}

bool ScoreScreen::rowAccepted() {
    // Whatever key ended the row: only the entry loaded into the row, with the cage the row shows, is ever written.
    if (!loaded_ || cageKey() != loadedKooi_) {
        nStart_ = 1;
        refuse("Opnieuw invoeren aub.", "");
        return false;
    }
    if (withoutPoints(rank_.text()) && !Empty(points_.text())) {
        if (layout_.letters) {
            refuse("Bij DIS, NE, NB, ABS etc. het veld punten svp. leeg laten.");
        } else {
            nStart_ = 3;
            refuse("Bij DIS, NE, NB, ABS het veld punten svp. leeg laten");
        }
        return false;
    }
    if (!layout_.letters) {
        const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
        const std::string rankAllows = scoring.halfPoints ? "0123456789/." : "0123456789/";
        if (!Empty(rank_.text()) && !CHARREM(rankAllows, rank_.trimmed()).empty() &&
            !isOneOf(rank_.text(), {"DIS", "ABS", "AFW", "NA", "NE", "NB"}))
            warn("Juiste afkorting gebruikt bij de rangorde?");
    }
    if (holds(points_, '\\') || holds(rank_, '\\')) {
        refuse(kBackslash);
        return false;
    }
    if (!layout_.letters) {
        if (Val(points_.trimmed()) > 100) {
            refuse(kAboveHundred);
            return false;
        }
        makeZeroPoints();
        return pointsLevelAccepted("evt.");
    }
    return holds(points_, '/') && holds(rank_, '/') ? pairAccepted() : singleAccepted();
}

// A pair: two values joined by "/" in both fields; only the characters of the points are
// checked.
bool ScoreScreen::pairAccepted() {
    if (CHARREM("/1234567890.", points_.trimmed()).empty()) return true;
    refuse("Typefout bij de punten. Alleen cijfers en de punt zijn toegestaan. Met eventueel / voor de koppels "
           "(ook bij pred een / gebruiken).");
    return false;
}

bool ScoreScreen::singleAccepted() {
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    const std::string digits = scoring.halfPoints ? "0123456789." : "0123456789";
    if (!CHARREM(digits, points_.trimmed()).empty()) {
        refuse(std::string("Typefout bij de punten. Alleen cijfers ") + (scoring.halfPoints ? "en de punt " : "") +
               "zijn toegestaan. Koppels bij punten een / EN bij pred een / gebruiken!");
        return false;
    }
    if (!Empty(points_.text())) {
        makeZeroPoints();
        const std::string typed = points_.trimmed();
        if (scoring.halfPoints && typed.find(".5") == std::string::npos && typed.find(".0") == std::string::npos) {
            if (typed.size() != 2) {
                refuse("SVP halve punten (.5 of .0) invoeren!");
                return false;
            }
            points_.value() = PADRIGHT(typed + ".0", points_.width());
            showRow();
        }
    }
    if (!Empty(rank_.text()) && !CHARREM(digits, rank_.trimmed()).empty() &&
        !isOneOf(rank_.text(), {"DIS", "ABS", "NE", "NB", "LEER", "FEHLT"}))
        warn("Juiste afkorting gebruikt?");
    const std::string typed = points_.trimmed();
    if (typed.find('.') != std::string::npos && Right(typed, 2) != ".5" && Right(typed, 2) != ".0") {
        refuse("Alleen halve punten (.5 of .0) zijn toegestaan.");
        return false;
    }
    if (Val(typed) > 100) {
        refuse(kAboveHundred);
        return false;
    }
    if (!pointsLevelAccepted("eventueel")) return false;
    const std::string maxRank = SubStr(app_.show.mm_PuntenOpmaak, 3, 2);
    if (Val(rank_.trimmed()) > Val(maxRank))
        warn("Let op: te hoge rangvolgorde ingevoerd? Max is " + maxRank +
             ". Als dit niet juist is, dit opnieuw invoeren (met pijltje omhoog).");
    return true;
}

// Points below the minimum of the layout setting are refused; no points or zero points pass.
bool ScoreScreen::pointsLevelAccepted(const std::string& lowText) {
    const std::string minimum = SubStr(app_.show.mm_PuntenOpmaak, 5, 2);
    const double points = Val(points_.trimmed());
    if (points == 0 || points >= Val(minimum)) return true;
    refuse("Te laag aantal punten! Minimum is " + minimum + ". Pas dit " + lowText +
           " aan bij Beheer/instellingen/show/catalogus/(opmaak) punten.");
    return false;
}

// Zero points are stored as "00"; points such as "05" keep their value.
void ScoreScreen::makeZeroPoints() {
    if (!allZero(points_.text())) return;
    points_.value() = PADRIGHT("00", points_.width());
    showRow();
}

// At the first points entered for a group whose predicate table was never set, the user is
// told once per session which table the predicates follow and where the group's own is set.
void ScoreScreen::warnPredicateTableNeverSet() {
    if (!layout_.letters || Empty(points_.text()) || holds(points_, '/')) return;
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    if (scoring.group == 0 || !scoring.predicates || !predicateTableNeverSet(app_, scoring.group)) return;
    std::vector<std::string>& warned = app_.session.predicateTablesWarned;
    const std::string key = app_.session.cActiveShowLetter + Left(cat_.text("RASCD"), 2);
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.push_back(key);
    warn(predicateTableNeverSetMessage(app_, scoring.group));
}

}  // namespace zandor
