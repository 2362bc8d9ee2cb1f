#pragma once
// What the documents of the open items and reminders share: the lock of FIN that the user's
// setting asks for, the document, the walk over FIN with its progress line and
// break-off, and the end. A walk broken off with Esc ends the document with its closing piece
// and says so, naming the file; a failed write leaves no document and is told.
//
//   FinDocument doc(app, "FIN Openstaande posten");
//   if (!doc.open(5)) return;
//   if (!doc.write(head)) {
//       doc.finish(FinWalk::failed, {});
//       return;
//   }
//   const FinWalk walked = doc.walk("open posten", [&](const WorkArea& fin) { return doc.write(line); });
//   doc.finish(walked, [&](bool stopped) { return doc.write(stopped ? brokenOff : totals); });
#include <functional>
#include <string>
#include <string_view>

#include "platform/docs/rtf_run.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

// What the open amount of a fee record is: totaal - betaald - onverwerk.
Money openAmount(const WorkArea& fin);
// The exhibitor of the fee record (INZ, related to FIN on the exhibitor code; at its end when
// the exhibitor has no record, so every field reads empty).
const WorkArea& exhibitorOf(const WorkArea& fin);
// A bank account on paper: in groups of four when it has at most 18 characters, otherwise its
// first 22 characters as they are; without blanks around it.
std::string accountOnPaper(const std::string& account);
// Whether a reminder goes to a fee record: something is owed (more than zero) and at least
// the minimum.
bool owesAtLeast(Money open, Money minimum);

enum class FinWalk { done, stopped, failed };

class FinDocument {
public:
    FinDocument(App& app, std::string title);
    FinDocument(const FinDocument&) = delete;
    FinDocument& operator=(const FinDocument&) = delete;

    // Opens the document, its name offered first, then locks FIN as a whole when the user's
    // setting asks for it (waiting `lockWait` seconds): ask first, then hold. False when the
    // user cancelled, the document could not be made (told) or the lock was refused (told;
    // the document dropped).
    bool open(int lockWait);
    // Appends `text`; false when the write failed.
    bool write(std::string_view text);
    // Walks FIN from its first record in its current order and calls `each` for every record
    // (false from it: a write failed). Row 24 shows the exhibitor; Esc asks whether to stop
    // `work`. A failed read is told and counts as failed, and so is an exhibitor the relation
    // of FIN could not read (its index damaged), which every walker sets.
    FinWalk walk(std::string_view work, const std::function<bool(const WorkArea& fin)>& each);
    // Ends the document: after a walk done or broken off `end(stopped)` writes the end, the
    // document is closed and shown, and a walk broken off is told, naming the file. After a
    // failure (or when `end` fails) the document is not made and the user is told. True when
    // the document was made.
    bool finish(FinWalk walked, const std::function<bool(bool stopped)>& end);

    // A read of `each` that failed: told; the walk is to end (false) and no document is made.
    bool readFailed(const Status& failure);

    RtfRun& run() { return run_; }

private:
    App& app_;
    RtfRun run_;
    RunLines lines_;  // the walk's hint, until the box that ends the run
    bool readFailed_ = false;
};

}  // namespace zandor
