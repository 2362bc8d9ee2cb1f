#pragma once
// The document runs of the screens: the docs layer's RtfRun and exports with the App around
// them. The file name is offered in a small window, the user's text folder and the active
// show's letter name the file, and every failure is told to the user in one clear message.
//
//   RtfRun run;
//   run.cBestand = "CAT Lijst keurmeesters";
//   if (!PREPAIRPRINTTOFILE(app, run)) return;            // cancelled or not made: told
//   if (!run.RTFWRITE(documentHeader(app.rtf, app.user.r, setup))) { FCLOSE(app, run); return; }
//   RunProgress progress(app, "aanmaken overzicht");        // progress.hpp
//   for each record:
//       if (progress.stopRequested()) return finishBrokenOff(app, run, "de inzenders");
//       progress.line([&] { return ...; });
//       ... one RTFWRITE per record, each result tested ...
//   run.RTFWRITE(app.rtf.rtf_enddoc);
//   finishDocument(app, run);                              // closes, opens it or says where
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/export_workbook.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/docs/rtf_run.hpp"

namespace zandor {

class App;

// The window that offers a document's file name: the folder it goes to, and the name to
// accept with Enter or to change. Esc gives nothing (the run is cancelled); a name that
// holds no usable file name is refused in the window itself. A name that is not a plain file
// name of at most kMaxDocumentName characters (a folder in it, too long) is not taken as
// typed: the user is told the name the document gets (typedDocumentName), which the window
// then offers.
OfferFileName offerFileNameWindow(App& app, const std::string& folder, std::string_view extension);

// Opens m_map_tekst + show letter + "_" + run.cBestand + ".rtf", the name first offered to
// accept or change. With an extension and a folder: that file in that folder (the CSV of the
// collection run: ".csv" in cMapIncasso). False when the user cancelled (no message) or the
// file cannot be made (a message says why).
bool PREPAIRPRINTTOFILE(App& app, RtfRun& run);
bool PREPAIRPRINTTOFILE(App& app, RtfRun& run, std::string_view extension, const std::string& folder);
// As PREPAIRPRINTTOFILE(app, run), for a document that must not replace another unasked (the
// batch report of a SEPA file, the record of what the bank received): a name under which a
// document is in the folder is taken only when the user answers that it may be replaced;
// otherwise the window offers it again to change. Nothing is told here: ok when the document is
// open, cancelled when the user declined the name, otherwise why it cannot be made (a folder
// that is not there said in full), for the caller to tell in the words of what went before.
DocStatus prepareDocumentReplacingAsked(App& app, RtfRun& run);
// Opens the file at `fullPath` without offering the name; false with a message.
bool PREPAIRPRINTFILE(App& app, RtfRun& run, const std::string& fullPath);
// Opens run.cBestand (a full path) anew: a mail attachment; false with a message.
bool PREPAIRRTFBESTAND(App& app, RtfRun& run);
// Opens run.cBestand (a full path) as an XML file. Every document of these calls is written
// through the tables' disk door (app.db.io()) and appears whole at FCLOSE, or not at all.
bool PREPAIRXMLBESTAND(App& app, RtfRun& run);
// The same, telling nothing: ok, or why the file cannot be opened, for the caller to tell once
// it holds no table (tellFault).
DocStatus prepareXmlFile(App& app, RtfRun& run);

// Closes the document and puts it in place. When a write or the close failed the document is
// not made (an earlier one of that name stays as it was) and the user is told so. Runs that
// break off close through here as well: their document holds what was written.
//
// The boxes of these calls that tell how a document ended (made, broken off, not made) close
// the run that made it: its banner and hint go first (closeRun, progress.hpp).
bool FCLOSE(App& app, RtfRun& run);
// The same, telling nothing: ok, or why the document was not made (as tellNotMade words it),
// for the caller to tell.
DocStatus closeDocument(RtfRun& run);
// Tells that the run's document was not made (after a failed write or close), and that an
// earlier document of that name is unchanged: the document by its name, the cause in the
// user's words (faultwords.hpp: the folder's rights, a read-only stick, a disk or network
// error), on a full disk the room to free (`room`: what the document and the work that follows
// it need; at least 1 MB) beside what is free; the path and the system's words go to the error
// log.
void tellNotMade(App& app, const RtfRun& run, std::uint64_t room = 0);
// Ends a document that the user broke off: closed with its closing piece (rtf_enddoc), so that
// it opens, and the user told that it holds `what` only up to the break-off, naming the file.
// When that end cannot be written the document is not made, and the user is told so.
void finishBrokenOff(App& app, RtfRun& run, std::string_view what);
// The box of finishBrokenOff alone, for a run that closed the document whole itself (and let go
// of its tables first): "Afgebroken: het bestand <name> bevat <what> tot het moment van
// afbreken.".
void tellDocumentBrokenOff(App& app, const RtfRun& run, std::string_view what);
// The box of a document the user broke off that was dropped whole (RtfRun::abandon): no
// document appears, and choosing it again makes it.
void tellBrokenOffNoDocument(App& app);
// Closes a finished document and shows it to the user: opened in the user's own program
// where one is found in `searchPath`, otherwise a message naming the file.
bool finishDocument(App& app, RtfRun& run, std::string_view searchPath = environmentPath());
// "Het bestand staat in de map <folder>" and, on the next line, "onder de naam <name>": where a
// file made for the user lies (a long folder shown by its end).
std::string whereFileIs(const std::string& path);
// Opens a finished file for the user, or says where it is.
void showFinishedFile(App& app, const std::string& path,
                      std::string_view searchPath = environmentPath());

// The full path of an export file: `folder` (m_map_tekst when empty) + letter + "_" + title +
// extension, or + `name` when one is given, the name offered first. Nothing when cancelled or
// not possible (then with a message).
std::optional<std::string> PREPAIREXPORTBESTAND(App& app, std::string_view extension,
                                                std::string_view title,
                                                const std::string& folder = {}, std::string_view name = {});
// The workbook of the closed export table at `table`; the user is shown where it went (or it
// is opened). Nothing, after a message, when it could not be made.
std::optional<std::string> EXCELBESTANDAANMAKEN(App& app, const std::string& table, int nColumns,
                                                const std::vector<ExportTitle>& titles = {},
                                                std::string_view searchPath = environmentPath());

}  // namespace zandor
