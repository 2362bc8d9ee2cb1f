#pragma once
// The score entry screen, one class for its two kinds: with letter predicates (the letters
// follow from the points and are stored with the rank) and without (the rank is stored as
// typed). Read in this order: scorescreen.cpp (the row loop, the cage look-up, the save and the
// move to the next entry), scorechecks.cpp (the checks of a finished row), scorepanel.cpp
// (the frame, the list of typed rows and the entry panel).
//
// A row holds one entry: the cage number (the late-entry letter is typed after F10), the
// points and the rank or special predicate. The row is saved only into the entry that was
// loaded into it (at the start, by the cage look-up, or by moving on), and only when the
// points and predicate stored there are still those that were loaded, or the user agrees to
// overwrite what another workstation stored meanwhile.
#include <cstdint>
#include <string>

#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "show/scores/scorerules.hpp"

namespace zandor {

class App;

struct ScoreLayout {
    bool letters;           // letter predicates derived from the points
    const char* subtitle;
    int cageCol, letterCol, pointsCol, rankCol;
};

class ScoreScreen {
public:
    ScoreScreen(App& app, const ScoreLayout& layout, bool capitals);
    ScoreScreen(const ScoreScreen&) = delete;
    ScoreScreen& operator=(const ScoreScreen&) = delete;

    void run();

private:
    // scorescreen.cpp
    void startRow();
    bool readRow();
    void loadEntry();
    bool lookUpCage(Field& cage);
    bool refuseCage(Field& cage, const std::string& reason);
    bool belongsHere(const GroupScoring& scoring, const char* which, const char* choices);
    bool save();
    bool overwriteOtherWorkstation(const std::string& punten, const std::string& pred);
    void moveOn();
    void warnOtherJudge();
    bool warnOtherScreen(const GroupScoring& scoring);
    Next typeLetter();
    Next editEntry();
    std::string cageKey() const;
    void setPictures();

    // scorechecks.cpp
    bool rowAccepted();
    bool pairAccepted();
    bool singleAccepted();
    bool pointsLevelAccepted(const std::string& lowText);
    void warnPredicateTableNeverSet();
    void makeZeroPoints();
    void refuse(const std::string& message, const char* title = "Attentie");
    void warn(const std::string& message);

    // scorepanel.cpp
    void paintFrame();
    void lineAt(int row, char junction);
    void advanceRowList();
    void showRow();
    void showPredicateColumn();
    void showEntry();  // TTfaDisplay
    void markEditKey(bool active);  // TTfaKopBalk

    App& app_;
    WorkArea& cat_;
    const ScoreLayout& layout_;
    bool capitals_;
    Form form_;
    Field& cage_;
    Field& points_;
    Field& rank_;
    Value letter_ = std::string(" ");
    std::string judge_;              // the judge of the entry last loaded

    std::uint32_t nOudRecno_ = 0;    // the entry of the row: the row is saved there
    bool loaded_ = false;            // an entry of this screen's groups is in the row
    std::string loadedKooi_;
    std::string loadedPunten_;       // as stored when loaded (trimmed)
    std::string loadedPred_;
    int nRow_ = 4;
    int nStart_ = 0;                 // 0 or 1: the row begins at the cage number, 3: at the points
    bool lNieuweInvoerRegel_ = false;
};

}  // namespace zandor
