// The document run of the open-items lists, the reminder letters and the reminder labels.
#include "finance/receivables/receivablesrun.hpp"

#include <filesystem>

#include "finance/fees/fees.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

Money openAmount(const WorkArea& fin) { return FeeAmounts::read(fin).open(); }

const WorkArea& exhibitorOf(const WorkArea& fin) { return fin.database().area(kInzArea); }

std::string accountOnPaper(const std::string& account) {
    if (Len(AllTrim(account)) <= 18) return AllTrim(Transform(account, "@R XXXX XXXX XXXX XXXX XX"));
    return AllTrim(Left(account, 22));
}

bool owesAtLeast(Money open, Money minimum) { return !open.isNegative() && !open.isZero() && open >= minimum; }

FinDocument::FinDocument(App& app, std::string title) : app_(app), lines_(app) { run_.cBestand = std::move(title); }

bool FinDocument::open(int lockWait) {
    if (!PREPAIRPRINTTOFILE(app_, run_)) return false;
    if (holdForPrint(app_, app_.db.area(kFinArea), lockWait)) return true;  // asked first, then held
    run_.abandon();
    return false;
}

bool FinDocument::write(std::string_view text) { return run_.RTFWRITE(text); }

FinWalk FinDocument::walk(std::string_view work, const std::function<bool(const WorkArea& fin)>& each) {
    WorkArea& fin = app_.db.area(kFinArea);
    lines_.hint(Session::cTekstAfbreken);
    RunProgress progress(app_, std::string(work));
    Status read;
    for (read = fin.goTop(); read.ok() && !fin.eof(); read = fin.skip(1)) {
        if (progress.stopRequested()) return FinWalk::stopped;
        // The exhibitor the relation could not read (a damaged index, a failed read): no
        // letter, label or line goes out without his name and address.
        if (Status exhibitor = exhibitorOf(fin).lastError(); !exhibitor.ok()) {
            read = std::move(exhibitor);
            break;
        }
        progress.line([&fin] { return JUSTLEFT(fin.text("INZCD")) + " " + exhibitorOf(fin).text("NAAM"); });
        if (!each(fin)) return FinWalk::failed;
    }
    if (read.ok()) return FinWalk::done;
    readFailed(read);
    return FinWalk::failed;
}

bool FinDocument::readFailed(const Status& failure) {
    reportReadFailure(app_, failure);
    readFailed_ = true;
    return false;
}

bool FinDocument::finish(FinWalk walked, const std::function<bool(bool stopped)>& end) {
    if (readFailed_) {
        run_.abandon();  // what was read is not all there is: no document
        return false;
    }
    const bool stopped = walked == FinWalk::stopped;
    if (walked == FinWalk::failed || !end(stopped)) {
        FCLOSE(app_, run_);  // tells that the document was not made
        return false;
    }
    if (!finishDocument(app_, run_)) return false;
    if (!stopped) return true;
    const std::string file = utf8ToCp850(std::filesystem::path(run_.path()).filename().string());
    // Follows his J to stop.
    MEDEDELING(app_, Comes::everyTime,
               "Het aanmaken is afgebroken. Het document " + file + Session::cLineFeed +
                   "bevat wat tot daar is gemaakt.",
               "Attentie");
    return true;
}

}  // namespace zandor
