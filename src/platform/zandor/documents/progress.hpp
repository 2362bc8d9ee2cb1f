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
// has passed. A progress line is made only when it is shown, so the reads it needs are not
// done for every record. The keyboard is looked at for every record, without showing the
// screen. While a run's progress lasts, its reads are a long read of the tables
// (Database::LongRead): the headers of the shared tables are read a few times a second, not
// at every record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

class RunProgress {
public:
    // `work` names the work in the question after Esc ("Wilt u stoppen met aanmaken
    // catalogus").
    explicit RunProgress(App& app, std::string work = {});

    // The least time between two showings of the screen.
    static constexpr std::int64_t kShowEveryMs = 100;

    // When a showing is due: `row` (column 0 on) holds `text()` filled to 80 columns, and the
    // screen is shown.
    void line(const std::function<std::string()>& text, int row = 24);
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

    App& app_;
    Database::LongRead longRead_;
    std::string work_;
    bool everShown_ = false;
    std::int64_t shownAt_ = 0;
};

}  // namespace zandor
