// The stacked card runs: the run's cards listed in run order, laid out column by column over
// the pages (stackedorder.hpp), then printed page by page.
#include <cmath>
#include <optional>
#include <vector>

#include "judgingcards/cardruns.hpp"
#include "judgingcards/runcards.hpp"
#include "judgingcards/stackedorder.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Every card of the run in run order: the instruction card, per judge the header card and
// three blank cards, the entries' cards (a pair of waterfowl twice when the rules allow).
// Nothing when the user stopped (`stopped`) or an entry could not be read (told).
std::optional<std::vector<CardPlace>> cardsInRunOrder(CardRun& run, const RunRules& rules, bool& stopped) {
    App& app = run.app;
    WorkArea& cat = app.db.area(kCatArea);
    std::vector<CardPlace> cards{{cardkind::instructions, cat.recNo()}};
    run.cKeurmCd = "~";
    RunProgress progress(app, "stapelen beoordelingskaarten");
    while (!cat.eof()) {
        progress.line([&] { return cardProgressLine(app, cat); });
        if ((stopped = progress.stopRequested())) return std::nullopt;
        const std::uint32_t recno = cat.recNo();
        if (const std::string judge = cat.text("KEURMCD"); judge != run.cKeurmCd) {
            cards.push_back({cardkind::judge, recno});
            cards.insert(cards.end(), 3, {cardkind::blank, recno});
            run.cKeurmCd = judge;
        }
        if (rules.pairsTwice && printedTwice(run, cat)) cards.push_back({cardkind::entry, recno});
        cards.push_back({cardkind::entry, recno});
        if (const Status moved = cat.skip(); !moved.ok()) {
            reportReadFailure(app, moved);
            return std::nullopt;
        }
    }
    return cards;
}

bool onEntry(CardRun& run, std::uint32_t recno) {
    if (const Status moved = run.app.db.area(kCatArea).goTo(recno); !moved.ok()) {
        reportReadFailure(run.app, moved);
        return false;
    }
    return true;
}

bool writeStacked(CardRun& run, const CardPlace& card) {
    switch (card.kind) {
    case cardkind::instructions: return TTdcaHelp(run);
    case cardkind::judge: return onEntry(run, card.recno) && TTdcaKeurmeester(run);
    case cardkind::blank: return writeBlankCard(run);
    case cardkind::entry: return onEntry(run, card.recno) && TTdcaBeoordelingsKaart(run);
    default: return run.emptyColumn();  // an empty position
    }
}

}  // namespace

void writeStackedCards(CardRun& run, const RunRules& rules) {
    App& app = run.app;
    run.lines.hint("Bezig met voorbereiding (fase 1 van 2). " + Session::cTekstMoment);
    bool stopped = false;
    const auto cards = cardsInRunOrder(run, rules, stopped);
    if (stopped) {
        // Before the first card: no part is made, and those of an earlier run stay.
        run.abandon();
        TTdcClose(run);
        return tellBrokenOff(app, "Er zijn geen kaarten gemaakt; de kaarten van een eerdere run zijn niet veranderd. "
                                  "Kies het opnieuw om de kaarten te maken.");
    }
    if (!cards) {
        run.finish();
        return TTdcClose(run);
    }
    run.lines.hint("Bezig met voorbereiding (fase 2 van 2). " + Session::cTekstAfbreken);
    run.nKaartGestapeld = static_cast<int>(cards->size());
    StackingTable table(run.nKaartGestapeld, run.nKaartAantalNaastElkaar);
    run.nKaartStapelenAantalRecords = table.pages();
    for (const CardPlace& card : *cards) {
        if (!table.place(card)) break;  // cannot happen: the table has room for every card
    }

    run.lines.hint(Session::cTekstAfbreken);
    RunProgress printing(app, "printen beoordelingskaarten");
    for (int page = 1; page <= table.pages(); ++page) {
        printing.line([&] {
            const long percent = std::lround(page * 100.0 / table.pages());
            return "Percentage verwerkt: " + PADLEFT(std::to_string(percent), 3) + "%";
        });
        for (int column = 1; column <= table.across(); ++column) {
            if (printing.stopRequested()) {
                run.finishBrokenOff();
                return TTdcClose(run);
            }
            if (!writeStacked(run, table.at(page, column))) return TTdcClose(run);
            ++run.nTellerKaarten;
        }
        if (run.partFull() && !run.nextPart()) return TTdcClose(run);
    }
    run.finish();
    TTdcClose(run);
}

}  // namespace zandor
