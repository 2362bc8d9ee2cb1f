#pragma once
// The batch report of a SEPA file (the direct-debit file or the credit-transfer file): what the
// file holds, as the treasurer needs it when uploading it to the bank. Both reports begin alike:
// the page header with the title and the show, the summary of the file, then the column heads
// above the lines (on later pages in their header); the lines per item and what follows them
// are each report's own, and the total closes the lines.
//
//   RtfRun run;
//   run.cBestand = "INC Specificatie incasso bij " + sepaBaseName(file.path);
//   if (!startSepaBatchReport(app, run, report)) return false;  // told; the run is closed
//   ... run.RTFWRITE(line) for each item ...
//   run.RTFWRITE(sepaBatchTotal(app, count, total) + app.rtf.rtf_enddoc);
#include <cstddef>
#include <string>
#include <vector>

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
// so. False when the user cancelled or a write failed (told; the run is closed then).
bool startSepaBatchReport(App& app, RtfRun& run, const SepaBatchReport& report);

// Whether the SEPA file `fileName` is in `folder`, or the batch report titled `reportTitle` in the
// document folder: then a new file does not take that name.
bool sepaFileNameTaken(App& app, const std::string& folder, const std::string& fileName, const std::string& reportTitle);

// The total below the lines: "Totaal <count> opdrachten € <total>".
std::string sepaBatchTotal(App& app, long count, Money total);

}  // namespace zandor
