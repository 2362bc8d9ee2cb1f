#pragma once
// The reports after the judging, items of the score menu: the check list of entries without
// points and predicate, the statistics of points and of predicates, and the results mailed to
// each exhibitor with a document of his own.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/docs/rtf_run.hpp"
#include "platform/forms/field.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/zandor/documents/mailrun.hpp"

namespace zandor {

class App;
class RunProgress;
class WorkArea;

// The field of animal groups typed as "01,03,11": at least two digits, each piece between
// commas an animal group 1 to 18 (so "0103" is refused rather than read as groups 01, 03 and
// 10).
Check scoreGroupsCheck();

// ---- the check list of missing scores ------------------------------------------------------

// An entry still lacks its judging result: points and predicate both empty.
bool lacksScore(const WorkArea& cat);

// One line of the check list.
struct MissingScoreLine {
    enum class Kind { judge, group, run, judgeTotal };
    Kind kind = Kind::run;
    std::string text;   // judge: the name in reading order; group: its name; run: the breed
    std::string first;  // run: the first and last cage, as stored
    std::string last;
    int count = 0;      // run: its entries; judgeTotal: the judge's entries
};

// Walks CAT from its current entry to its end in the order of judge and cage, folding the
// entries without a result into runs of consecutive cages of one breed and variety, and
// hands each line to `sink` (false from the sink ends the walk). `stop` is asked before every
// entry (true ends the walk); `shown` is told each entry of a run. The number of entries
// listed, or nothing when the walk ended early or a read failed (told).
std::optional<int> walkMissingScores(App& app, const std::function<bool(const MissingScoreLine&)>& sink,
                                     const std::function<bool()>& stop = {},
                                     const std::function<void()>& shown = {});

// "Controlelijst niet-ingevulde punten/predikaten".
void TTfe(App& app);

// ---- statistics of points and predicates --------------------------------------------------

enum class ScoreStatistic { points, predicates };

// The row titles of a statistic: 86.0 ... 100.0, DIS, VK, NTB, NE, ABS, Overig, Totaal; or
// U, F, ZG, G, V, O, DIS, VK, NTB, NE, ABS, Overig, Totaal.
std::vector<std::string> statisticRows(ScoreStatistic kind);
// The row (from 0) in which an entry of animal group `group` (1-18) with these points and
// predicate counts; nothing when it counts in "Totaal" only.
std::optional<int> statisticRow(ScoreStatistic kind, int group, const std::string& punten, const std::string& pred);

// The counts per row and animal group (the last row: every counted entry of the group).
struct ScoreCounts {
    std::vector<std::array<int, 18>> rows;
};
// Counts the entries of CAT from its top in its controlling order; `sale` A (all), V (for
// sale only) or G (not for sale). Nothing when the user broke off or a read failed (told).
std::optional<ScoreCounts> countScores(App& app, ScoreStatistic kind, char sale, RunProgress& progress);

// "Statistiek van de punten" and "Statistiek van de predikaten".
void TTff(App& app);
void TTfg(App& app);

// ---- the results mail ---------------------------------------------------------------------

// The results document of one exhibitor: what the mail run's form gave it.
struct ResultsChoice {
    bool judges = true;                    // the judge above his entries
    std::array<std::string, 3> messages;   // trimmed
};

// Writes the results document of the exhibitor on whose first entry CAT stands (CAT in
// exhibitor order, filtered to the run's entries) into `out`, already opened; CAT is left
// on the next exhibitor's first entry or at its end. The outcome: written, or why not.
enum class ResultsOutcome { written, failed, stopped };
ResultsOutcome writeResultsDocument(App& app, RtfRun& out, const ResultsChoice& choice, RunProgress& progress);

// How the mail run sends and waits (a test passes its own).
struct ResultsMailHooks {
    MailRun::Sleep sleep;
    std::string sendmail = kSystemSendmail;
};

// "Uitslagen mailen naar inzenders".
void TTfm(App& app, const ResultsMailHooks& hooks = {});

}  // namespace zandor
