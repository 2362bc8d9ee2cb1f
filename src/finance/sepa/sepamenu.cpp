// The collection file menu. Each time it shows itself it reads the debit status of every fee
// record, and it refuses an item whose work makes no sense with the statuses found: a file of a
// kind whose items still wait to be booked, a file or a remainder list without selected items,
// the overviews without processed items.
#include <set>
#include <string>

#include "finance/sepa/sepafile.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The debit statuses present in FIN, trimmed.
class SepaStatuses {
public:
    void see(std::string_view code) { codes_.insert(AllTrim(code)); }
    bool has(std::string_view code) const { return codes_.count(std::string(code)) > 0; }
    bool anyProcessed() const {
        for (const std::string& c : codes_)
            if (codeCountsAsProcessed(c)) return true;
        return false;
    }

private:
    std::set<std::string> codes_;
};

Status readSepaStatuses(App& app, SepaStatuses& statuses) {
    return readDebitStatusCodes(app, [&statuses](std::string_view code) { statuses.see(code); });
}

// The fee records, which every item works on, without relations and in code order, as the
// callers of the menu expect.
void backOnFeesInOrder(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    fin.clearRelations();
    fin.useOrder(kFinByExhibitor);
}

}  // namespace

void GRBaci(App& app) {
    backOnFeesInOrder(app);
    settleLeftCollectionFiles(app);
    SepaStatuses statuses;
    bool readable = true;
    const auto warn = [&app](std::string_view message) {
        MEDEDELING(app, Comes::sometimes, message, "Waarschuwing");  // a refusal
    };
    const auto file = [&](DebitStatus kind) {
        return [&, kind] {
            if (!readable) return;  // the read failure has been told
            if (statuses.has(kindCode(kind)))
                return warn("Er zijn verwerkte xml-incasso's van dit type aanwezig. U moet deze eerst doorboeken.");
            if (!statuses.has("S"))
                return warn("Er zijn geen geselecteerde incassoposten aanwezig. U moet deze eerst selecteren.");
            GRBacia(app, kind);
            backOnFeesInOrder(app);
        };
    };
    const auto leftover = [&] {
        if (!readable) return;
        if (!statuses.has("S")) return warn("Er zijn geen (restant) af te werken incassoposten aanwezig.");
        GRBacie(app);
        backOnFeesInOrder(app);
    };
    const auto overviews = [&] {
        if (!readable) return;
        if (!statuses.anyProcessed())
            return warn("Er zijn geen verwerkte incassoposten aanwezig. U moet deze eerst selecteren en een "
                        "incassobestand aanmaken.");
        GRBacid(app);
        backOnFeesInOrder(app);
    };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Incasso aanmaken", "Incasso", [&] {
        statuses = SepaStatuses();
        const Status read = readSepaStatuses(app, statuses);
        readable = read.ok();
        if (!readable) reportReadFailure(app, read);
        Menu m;
        m.add("Incasso eenmalige posten", "O.a. inschijfgeld", file(DebitStatus::OneOff), 9);
        m.add("Incasso 1e keer van doorlopend", "O.a. 1e keer van contributie", file(DebitStatus::First), 9);
        m.add("Incasso doorlopende posten ", "O.a. contributie", file(DebitStatus::Recurring), 9);
        m.add("Lijst niet-ge\xc3\xafncasseerd restant"_cp, "Overzicht van de niet-ge\xc3\xafncasseerde posten"_cp, leftover);
        m.add("Overzichten van het incassobestand", "Lijst ge\xc3\xafncasseerd, brief, export etc."_cp, overviews);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
