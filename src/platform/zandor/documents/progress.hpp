#pragma once
// The progress of a long run and its break-off test: one helper for every run that goes over
// many records (documents, exports, numbering, selections, conversions).
//
//   RunProgress progress(app, "aanmaken catalogus");
//   for each record:
//       if (progress.stopRequested()) { ... close what was made ...; return; }
//       progress.line([&] { return JUSTLEFT(cat.text("KOOI")) + " " + breedName(); });
//       ... the record's work ...
//
// Showing the screen costs far more than a record, so the screen is shown at most ten times a
// second, timed by the App's clock: the first time at once, then whenever a tenth of a second
// has passed. The progress line is made for every record (so it always names the latest) and
// written only when it is shown; the line of the last record is shown before the run ends,
// and when the progress ends (finish(), or its scope) the line's row is put back as it was
// before the run; a message or question shown during the run takes the line away first
// (App::beforeBox). The keyboard is looked at for every record, without showing the screen.
// While a run's progress lasts, its reads are a long read of the tables
// (Database::LongRead): the headers of the shared tables are read a few times a second, not
// at every record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <optional>

#include "platform/console/screen.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;

class RunProgress {
public:
    // `work` names the work in the question after Esc ("Wilt u stoppen met aanmaken
    // catalogus").
    explicit RunProgress(App& app, std::string work = {});
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // The least time between two showings of the screen.
    static constexpr std::int64_t kShowEveryMs = 100;

    // The latest record: `text()`; when a showing is due, `row` (column 0 on) holds it,
    // filled to 80 columns, and the screen is shown.
    void line(const std::function<std::string()>& text, int row = 24);
    // The same, and when the showing is due `paint` writes the run's other progress first (its
    // totals).
    void line(const std::function<std::string()>& text, const std::function<void()>& paint, int row = 24);
    // The run is over: the latest line is shown (when it was not yet), then its row is put
    // back as it was before the first line. The scope's end does the same.
    void finish();
    // The line's row put back as it was, without showing the latest line: a box appears over
    // the run (a message, the question after Esc). The next line writes it again.
    void takeAway();
    // When a showing is due: `paint` writes the run's progress into the screen (nothing when
    // empty: what the run wrote itself), and the screen is shown.
    void show(const std::function<void()>& paint = {});
    // The break-off test: a key waiting is read, without showing the screen; when it is Esc
    // the user is asked whether to stop the work. True when the user stops. Other keys are
    // passed over, and only an Esc typed since the last look asks, so a question answered
    // with Esc ("Nee") is not asked again at the next record.
    bool stopRequested() { return stopRequested(work_); }
    // The same, the question naming `work`: a run that asks about two works.
    bool stopRequested(std::string_view work);

private:
    bool due();
    void writeLatest();

    App& app_;
    std::optional<SavedRegion> beneath_;  // the row of the line as it was before the run
    int row_ = 24;
    std::string latest_;
    bool latestShown_ = true;
    Database::LongRead longRead_;
    std::string work_;
    bool everShown_ = false;
    std::int64_t shownAt_ = 0;
    std::function<void()> outerBeforeBox_;  // what App::beforeBox did before this run
};

}  // namespace zandor
