#pragma once
// The progress of a long run and its break-off test: one helper for every run that goes over
// many records (documents, exports, numbering, selections, conversions).
//
//   RunProgress progress(app, "aanmaken catalogus");
//   for each record:
//       if (progress.stopRequested()) { ... close what was made, say how far (tellBrokenOff) ...; return; }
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
// at every record. The run's other lines (its banner and hint) are RunLines, below.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // the user is asked whether to stop the work, unless the run holds a table (a record or
    // file lock of a table it changes, or the hold of a print on the table it reads): then it
    // stops at once, as no question waits while another workstation may wait for the table,
    // and a print that let go of its hold for a question would write the rest unheld. True
    // when it stops. Other keys are
    // passed over, and only an Esc typed since the last look asks, so a question answered
    // with Esc ("Nee") is not asked again at the next record.
    bool stopRequested() { return stopRequested(work_); }
    // The same, the question naming `work`: a run that asks about two works.
    bool stopRequested(std::string_view work);
    // Whether a break-off test said to stop: for a run whose steps each end on it, to tell the
    // break-off once, where it has let go of its tables.
    bool stopped() const { return stopped_; }

private:
    bool due();
    bool holdsTables() const;
    void writeLatest();

    App& app_;
    std::optional<SavedRegion> beneath_;  // the row of the line as it was before the run
    int row_ = 24;
    std::string latest_;
    bool latestShown_ = true;
    Database::LongRead longRead_;
    std::string work_;
    bool stopped_ = false;
    bool everShown_ = false;
    std::int64_t shownAt_ = 0;
    std::function<void()> outerBeforeBox_;  // what App::beforeBox did before this run
};

// The lines a run shows besides its progress line while it works: its banner ("*** Bezig met
// inlezen ***", centred on row 21), its hint ("Esc=Afbreken", on row 23) and the lines of the
// steps it writes itself. They belong to the run: when it ends they go, before the box that
// closes it ("Klaar!", where the document went), so that the screen under the box is the
// run's screen without them.
//
//   RunLines lines(app);
//   lines.banner("*** Bezig met inlezen ***");
//   lines.hint(Session::cTekstAfbreken);
//   ... the run ...
//   lines.end();
//   MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
//
// The run ends at end(), at the scope's end, or at the box that closes it (closeRun: the
// boxes of documents_run.hpp that tell how a document ended call it, and the boxes that end a
// run of their own). The lines stand on the rows of the screen, whatever window is open (as
// the progress line). A row the banner or a line stood on is put back as it was before the
// run. The hint's row (23) is left empty, whatever the run wrote there: before the run it
// named the keys of the form or menu that started the run, which is over, and what comes
// after the box names its own. A message or question during the run leaves the lines
// standing: the run goes on.
class RunLines {
public:
    explicit RunLines(App& app);
    ~RunLines();
    RunLines(const RunLines&) = delete;
    RunLines& operator=(const RunLines&) = delete;

    // The banner: `text` centred on `row` in the colour of work in progress (colour 7), colour 1
    // after it. A second banner (the run's next step) takes the place of the first.
    void banner(std::string_view text, int row = 21);
    // The hint: `text` on row 23, the row filled.
    void hint(std::string_view text);
    // A line of the run's own on `row` (the step it is at: "Bezig met aanmaken bestand"), the
    // row filled.
    void line(std::string_view text, int row = 24);
    // The run is over: its lines go. Nothing when they went already.
    void end();

private:
    void keep(int row);  // the row as it was before the run first wrote on it

    App& app_;
    std::vector<SavedRegion> beneath_;
    std::function<void()> outerBeforeClosingBox_;  // what App::beforeClosingBox did before this run
};

// The box that closes a run comes: the progress line goes (as before every box), then the
// banner, hint and lines of every run under way (RunLines). The message after it tells what
// the run did and is read before a key closes it, whatever its kind and its words
// (Keyboard::tellsWhatARunDid): a run that shows neither RunProgress nor RunLines calls it
// before its last message all the same, and before the box that tells how far it came when it
// fails part way.
void closeRun(App& app);

// The box that ends a run the clerk broke off (his Esc, or his J to the question after it),
// shown once the run has let go of its tables: `text` says what the run did and what it left,
// or that it put back what it did. The run's lines go first (closeRun). It follows the key
// that stopped the run, every time: the message of a run that ended ("Klaar!") never stands
// in its place. Like every message that tells what a run did, it is read before a key closes
// it (Keyboard::tellsWhatARunDid): a second Esc typed on after the first goes with a beep.
void tellBrokenOff(App& app, std::string_view text);
// The words of a run broken off part way whose choice, made again, finishes it: `done` says
// what it did ("13137 van de 150010 nummers staan op opnieuw afdrukken"), and `rest` what it
// left ("de rest niet"): "<done>; <rest>. Kies het opnieuw om het af te maken."
std::string partlyDone(std::string_view done, std::string_view rest = "de rest niet");

}  // namespace zandor
