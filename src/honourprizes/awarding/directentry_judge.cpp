// The judge of the direct entry's lines (EPccNewKeurm): any judge of KEURM, chosen in the
// judge window at the start and again on F8.
#include "honourprizes/awarding/directentry_form.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

// True when a judge was chosen: the lines start again at the top for him, and the next
// prize code accepted takes its data from the base file again. After Esc the judge and the
// line stay as they were.
bool DirectEntry::EPccNewKeurm() {
    const std::string chosen = chooseJudge(app_, judge_, [](const std::string&) { return true; });
    if (!chosen.empty()) {
        judge_ = chosen;
        app_.con.screen().clearRect(kFirstLine, 0, kLastLine, 44);
        nRow = kFirstLine;
        cOudEpCd = "^";
        placeLine();
        EPccDisplay();
    }
    if (const Status order = app_.db.area(kEpiArea).setOrder(kEpiByJudge); !order.ok()) reportReadFailure(app_, order);
    return !chosen.empty();
}

}  // namespace zandor
