#pragma once
// The check of an Animal Office delivery: the delivered exhibitors and entries corrected in
// place and marked for the import, and the report "Controle importbestanden AO" of what was
// found. The check writes only into the delivered files and its report: no table of the show.
//
// The run: every file the check needs present, a table and with the fields it names; no table
// of the show in use; the report opened; the exhibitors section (checkexhibitors.cpp); the
// entries and breeds sections (checkentries.cpp); the report closed whole. A failure ends the
// run with a message naming the file and the cause; the report is then not made.
#include <string>
#include <string_view>

#include "import/deliveryfiles.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

void IMPortAOb(App& app);  // "Controle van de bestanden van Animal Office"
// The same, the finished report opened with a program found in `searchPath`.
void checkDelivery(App& app, std::string_view searchPath);

// The state of one check run, which the sections share.
class DeliveryCheck {
public:
    explicit DeliveryCheck(App& app) : app_(app), lines_(app), progress_(app) {}
    App& app() { return app_; }

    // The report: opened (its name offered first), written, closed.
    bool openReport();
    // Appends to the report; false when the write failed (the run then ends through fail).
    bool write(std::string_view text);
    // A report line of data text, the same indented to the first tab stop, and a heading.
    std::string line(std::string_view text) const;
    std::string tabLine(std::string_view text) const;
    std::string heading(std::string_view text) const;

    // Opens a delivered file exclusively in the work area of its show table, under that
    // table's alias. False after the run was ended (fail) naming the file and the cause.
    bool open(Delivered which);
    // Builds the temporary order `type` as the only order of the file's area; false after fail.
    bool order(Delivered which, int type);
    // The work area of an opened delivered file.
    WorkArea& area(Delivered which);

    // Ends the run after a failure: the tables closed (their temporary orders go with them),
    // the report dropped, and "Controleren van <what> is mislukt. Controleren wordt
    // afgebroken." with the cause shown and logged. Returns false for the caller to pass on.
    bool fail(const std::string& what, const Status& cause);
    // The failure of a report write: the report dropped (the user told it was not made).
    bool failReport();
    // Ends the run that reached its end: the report closed and shown, the success message.
    void succeed(std::string_view searchPath);

    // The count of checked records, shown on `row` (the screen shown a few times a second).
    void count(int row, const std::string& label, int n);
    // The file being checked, named on row 23 ("Bezig met controleren inzendersbestand") until
    // the run ends.
    void step(std::string_view text) { lines_.line(text, 23); }

private:
    App& app_;
    RtfRun report_;
    RunLines lines_;
    RunProgress progress_;
};

// The sections: false when the run ended (already told).
bool checkExhibitors(DeliveryCheck& check);
bool checkEntries(DeliveryCheck& check);

}  // namespace zandor
