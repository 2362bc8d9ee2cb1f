// The start and the total of the batch report of a SEPA file (sepabatchreport.hpp).
#include "platform/zandor/documents/sepabatchreport.hpp"

#include "platform/docs/file_names.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"

namespace zandor {

namespace {

const std::string kBatchReportEuro = euroSign() + " ";  // the euro sign of the document's code page, and a blank

// The most characters of the file's name on one line of the summary: its value column holds
// about eighty in the report's font, and a name may run over the whole depth of its folder.
constexpr std::size_t kPathLineWidth = 64;

// The file's name in lines of at most kPathLineWidth characters, each broken after a folder
// separator where one fits, so that a deep folder goes on below instead of wrapping.
std::vector<std::string> pathLines(std::string_view path) {
    std::vector<std::string> lines;
    while (path.size() > kPathLineWidth) {
        const std::size_t separator = path.find_last_of("/\\", kPathLineWidth - 1);
        const std::size_t cut = separator == std::string_view::npos || separator == 0 ? kPathLineWidth : separator + 1;
        lines.emplace_back(path.substr(0, cut));
        path.remove_prefix(cut);
    }
    lines.emplace_back(path);
    return lines;
}

std::string columnHeads(App& app, const SepaBatchReport& report) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK("18JJNN") + tabbed(p, report.heads) + p.rtf_eind;
}

// The title and the show on every page; the column heads above the lines: on the first page
// below the summary of the batch, on the later pages in their header.
std::string batchReportPageHeader(App& app, const SepaBatchReport& report) {
    const RtfPieces& p = app.rtf;
    const std::string title = paragraphFormat({.tabs = report.tabs}) + paragraphOf(p, app.user.r.r_kop, report.title) +
                              paragraphOf(p, "18NJNN", showNameAndPlace(app.show)) + p.rtf_regel;
    return firstPageHeader(title) + pageHeader(title + columnHeads(app, report) + p.rtf_regel);
}

std::string batchReportSummary(App& app, const SepaBatchReport& report) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    const auto line = [&](std::string_view label, std::string_view value, std::string_view raw = {}) {
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {label, ":", value}) + std::string(raw) + p.rtf_eind;
    };
    // A line under the one before, in its value column; none for a value that is not there.
    const auto unlabelled = [&](const std::string& value) {
        if (AllTrim(value).empty()) return std::string();
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {"", "", AllTrim(value)}) + p.rtf_eind;
    };
    const auto fileLines = [&] {
        const std::vector<std::string> lines = pathLines(report.path);
        std::string text = line("Bestand", lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) text += unlabelled(lines[i]);
        return text;
    };
    std::string text = paragraphFormat({.tabs = leftTabs({4533, 4817})}) +
                       paragraphOf(p, "20", report.summaryTitle + " " + DTOC(report.runDate, true));
    for (const SepaBatchFact& fact : report.first) text += line(fact.label, fact.value);
    text += line("Opdrachtgever", s.mm_cShowNaam) + unlabelled(s.mm_cShowAdres) +
            unlabelled(AllTrim(s.mm_cShowPostcode) + "  " + AllTrim(s.mm_cShowPlaats)) +
            line("Rekeningnummer opdrachtgever", sepaAccountOnPaper(s.mm_cShowBank)) +
            line("Totaalbedrag", "", kBatchReportEuro + RTFCONVERT(AllTrim(ESTR(report.total, 13, 2)))) +
            line("Aantal opdrachten", AllTrim(ESTR(static_cast<double>(report.orders), 13, 0))) +
            line("Verwerkingsdatum", DTOC(report.processingDate, true)) + line("Batchkenmerk", report.pmtInfId) +
            fileLines();
    for (const SepaBatchFact& fact : report.last) text += line(fact.label, fact.value);
    return text + p.rtf_regel + paragraphOf(p, "20JJNN", report.linesTitle) + p.rtf_regel +
           paragraphFormat({.tabs = report.tabs}) + columnHeads(app, report);
}

}  // namespace

DocStatus startSepaBatchReport(App& app, RtfRun& run, const SepaBatchReport& report) {
    if (DocStatus opened = prepareDocumentReplacingAsked(app, run); !opened) return opened;
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(app.rtf, app.user.r, page, true)) ||
        !run.RTFWRITE(batchReportPageHeader(app, report)) || !run.RTFWRITE(batchReportSummary(app, report)))
        return closeDocument(run);
    return {};
}

DocStatus finishSepaBatchReport(App& app, RtfRun& run) {
    if (DocStatus closed = closeDocument(run); !closed) return closed;
    showFinishedFile(app, run.path());
    return {};
}

DocStatus stopSepaBatchReport(RtfRun& run) {
    run.abandon();
    return DocStatus(DocErrc::cancelled, "Afgebroken.");
}

void tellSepaFileMade(App& app, const std::string& path, const std::string& title, const DocStatus& failure,
                      const std::string& instead) {
    const std::string& lf = Session::cLineFeed;
    if (failure) {
        MEDEDELING(app, Comes::everyTime, "Klaar!" + lf + whereFileIs(path));  // ends the run he started
        return;
    }
    closeRun(app);
    MEDEDELING(app, Comes::sometimes, "Klaar!" + lf + whereFileIs(path));  // the file is made, its report not
    // The report by its file name, as its folder shows it: the name it was to be written under,
    // or the one it would have had.
    const bool ofItsFile = failure.cause().ok() && !failure.parts().said && !failure.file().empty();
    const std::string name = ofItsFile ? shownFileName(failure.file())
                                       : documentFileName(app.session.cActiveShowLetter, title, ".rtf");
    const std::string notMade = "Het document " + name + " is niet gemaakt.";
    if (failure.code() == DocErrc::cancelled)
        return MEDEDELING(app, Comes::sometimes, notMade + lf + instead, "Attentie");  // after his Esc
    if (!failure.cause().ok())  // a table the report read
        return tellFault(app, failure.cause().withOutcome(instead), Situation::doing(notMade));
    const std::string& before = failure.parts().outcome;  // what became of an earlier document of its name
    tellFault(app, failure.withOutcome(before.empty() ? instead : before + lf + instead), Situation::notRepeatable(notMade));
}

bool sepaFileNameTaken(App& app, const std::string& folder, const std::string& fileName, const std::string& reportTitle) {
    const std::string report = documentFileName(app.session.cActiveShowLetter, reportTitle, ".rtf");
    return FILEEXISTS(folder + fileName) || FILEEXISTS(pathInFolder(app.user.m_map_tekst, report));
}

std::string sepaBatchTotal(App& app, long count, Money total) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK("20JNNN") +
           RTFCONVERT("Totaal " + AllTrim(ESTR(static_cast<double>(count), 13, 0)) + " opdrachten ") +
           kBatchReportEuro + RTFCONVERT(AllTrim(ESTR(total, 13, 2))) + p.rtf_eind;
}

}  // namespace zandor
