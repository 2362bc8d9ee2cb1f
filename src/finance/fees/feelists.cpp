// "Overzichten van inschrijfgelden": the menu of the three fee overviews, and the document run
// they share.
#include <utility>

#include "finance/fees/feelist_run.hpp"
#include "finance/fees/feescreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaac(App& app) {
    runMenu(app, "Overzichten", "Inschrijfgelden", [&app] {
        Menu menu;
        menu.add("Lijst inschrijfgeld met specificatie",
                 "Lijst met specificatie met tussentotalen per eerste letter achternaam", [&app] { GRBaaca(app); });
        menu.add("Totaalbedragen inschrijfgeld", "Overzicht totalen van de diverse \"kolommen\"",
                 [&app] { GRBaacb(app); });
        menu.add("Lijst van één kolom (schenkers van EP etc.)"_cp, "Selectie op één kolom en op minimumbedrag"_cp,
                 [&app] { GRBaace(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

std::string feeAmount(Money amount, int width) { return AllTrim(ESTR(amount, width, 2)); }

namespace {

// The exhibitor on the progress line: his code with the blanks moved to the end, and his name.
std::string feeProgressText(const App& app) {
    return JUSTLEFT(app.db.area(kFinArea).text("INZCD")) + " " + app.db.area(kInzArea).text("NAAM");
}

}  // namespace

FeeList::FeeList(App& app, std::string document) : app_(app), lines_(app) { run_.cBestand = std::move(document); }

bool FeeList::open(int lockWait) {
    if (!PREPAIRPRINTTOFILE(app_, run_)) return false;
    if (holdForPrint(app_, app_.db.area(kFinArea), lockWait)) return true;  // asked first, then held
    run_.abandon();
    return false;
}

bool FeeList::write(std::string_view text) {
    if (run_.RTFWRITE(text)) return true;
    FCLOSE(app_, run_);  // the document is dropped, and the user told
    return false;
}

bool FeeList::walk(std::string_view work, const std::function<bool()>& each, const std::function<void()>& paint) {
    WorkArea& fin = app_.db.area(kFinArea);
    const WorkArea& inz = app_.db.area(kInzArea);
    lines_.hint(Session::cTekstAfbreken);
    RunProgress progress(app_, std::string(work));
    Status read = fin.goTop();
    while (read.ok() && !fin.eof()) {
        if (progress.stopRequested()) {
            run_.abandon();
            tellBrokenOffNoDocument(app_);
            return false;
        }
        if (!inz.lastError().ok()) {  // the exhibitor of the fee record could not be read
            read = inz.lastError();
            break;
        }
        if (!each()) return false;
        progress.show([&] {
            if (paint) paint();
            lines_.line(feeProgressText(app_));
        });
        read = fin.skip(1);
    }
    if (read.ok()) return true;
    run_.abandon();
    reportReadFailure(app_, read);
    return false;
}

bool FeeList::finish() {
    if (!write(app_.rtf.rtf_enddoc)) return false;
    return finishDocument(app_, run_);
}

}  // namespace zandor
