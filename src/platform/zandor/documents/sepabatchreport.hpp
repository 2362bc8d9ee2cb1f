#pragma once
// The batch report of a SEPA file (the direct-debit file or the credit-transfer file): what the
// file holds, as the treasurer needs it when uploading it to the bank. Both reports begin alike:
// the page header with the title and the show, the summary of the file, then the column heads
// above the lines (on later pages in their header); the lines per item and what follows them
// are each report's own, and the total closes the lines.
//
// The SEPA file is made before its report: a report that is not made is told after the file,
// as made, so its steps tell nothing themselves and hand back why.
//
//   RtfRun run;
//   run.cBestand = "INC Specificatie incasso bij " + sepaBaseName(file.path);
//   if (DocStatus begun = startSepaBatchReport(app, run, report); !begun) return begun;  // the run is closed
//   ... if (!run.RTFWRITE(line)) return closeDocument(run); for each item ...
//   run.RTFWRITE(sepaBatchTotal(app, count, total) + app.rtf.rtf_enddoc);
//   return finishSepaBatchReport(app, run);
//   ...
//   tellSepaFileMade(app, file.path, run title, reported, instead);
#include <cstddef>
#include <string>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class RtfRun;

// A line of the summary: its label and its value.
struct SepaBatchFact {
    std::string label, value;
};

// What a batch report says of its file.
struct SepaBatchReport {
    std::string title;               // the page header's title: "Specificatie incasso-opdrachten"
    TabStops tabs;                   // of the column heads and of the lines per item
    std::vector<std::string> heads;  // the column heads
    std::string summaryTitle;        // "Batchverslag incasso-opdrachten", followed by the run date
    Date runDate;
    std::vector<SepaBatchFact> first;  // lines above the sender's ("Soort incasso")
    Money total;
    std::size_t orders = 0;          // the file's number of orders
    Date processingDate;
    std::string pmtInfId;            // the batch's identifier
    std::string path;                // the file
    std::vector<SepaBatchFact> last;   // lines below the file's name
    std::string linesTitle;          // above the lines per item: "Incassoregels:"
};

// Prepares the document of `run` (its cBestand set) and writes its header (landscape), the page
// header and the summary, which ends in the tabs of the lines per item. The report is the record
// of what the bank received: a document of the name taken is replaced only when the user says
// so. Nothing is told: ok, cancelled when the user declined the name, otherwise why the report
// cannot be made (the run is closed then).
DocStatus startSepaBatchReport(App& app, RtfRun& run, const SepaBatchReport& report);

// Closes the finished report and shows it (opened, or where it is); why it was not made
// otherwise, not told.
DocStatus finishSepaBatchReport(App& app, RtfRun& run);

// The report stopped by the user: dropped, none of it left; cancelled.
DocStatus stopSepaBatchReport(RtfRun& run);

// The end of a run that made the SEPA file at `path`: "Klaar!" and where it is. When its batch
// report titled `title` was not made (`failure`; cancelled when the user declined its name or
// stopped it), told in this order: the file as made, where it is; then the report that is not
// made, by its file name, the cause and what mends it (not to try again: only a new file would
// bring a report),
// and `instead`: what the file holds and where what the report says is found now.
void tellSepaFileMade(App& app, const std::string& path, const std::string& title, const DocStatus& failure,
                      const std::string& instead);

// Whether the SEPA file `fileName` is in `folder`, or the batch report titled `reportTitle` in the
// document folder: then a new file does not take that name.
bool sepaFileNameTaken(App& app, const std::string& folder, const std::string& fileName, const std::string& reportTitle);

// The total below the lines: "Totaal <count> opdrachten € <total>".
std::string sepaBatchTotal(App& app, long count, Money total);

}  // namespace zandor
