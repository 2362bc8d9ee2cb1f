// The card runs in run order and the blank-card run: the instruction card, then per judge a
// new page (or part), the judge header card and three blank cards, then the judge's entries.
#include "judgingcards/cardruns.hpp"
#include "judgingcards/runcards.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The run state reset, the entries in their judge order, the settings screens: true when the
// entries are selected and part 001 is open.
bool runStarted(CardRun& run, std::string_view blankMode) {
    return entriesInJudgeOrder(run) && TTdcMenu(run, "~", "~", blankMode);
}

// A judge's first cards: on a new page, or in a new part when the judge header card and the
// three blank cards would no longer fit; then those four cards.
bool startJudge(CardRun& run, const std::string& judge) {
    if (run.nTellerKaarten + 6 > run.nKaartMaxInBestand) {
        if (!run.nextPart()) return false;
    } else if (!run.newPage()) {
        return false;
    }
    if (!TTdcaKeurmeester(run)) return false;
    run.cKeurmCd = judge;
    ++run.nTellerKaarten;
    for (int blank = 0; blank < 3; ++blank) {
        if (!writeBlankCard(run)) return false;
        ++run.nTellerKaarten;
    }
    return true;
}

}  // namespace

void writeCardsInRunOrder(CardRun& run, const RunRules& rules) {
    App& app = run.app;
    WorkArea& cat = app.db.area(kCatArea);
    if (!TTdcaHelp(run)) return run.abandon();
    if (rules.countFromZero) run.nTellerKaarten = 0;
    run.nKaartTellerKoppel = 1;
    RunProgress progress(app, std::string(rules.breakOffWork));
    while (!cat.eof()) {
        if (const std::string judge = cat.text("KEURMCD"); judge != run.cKeurmCd && !startJudge(run, judge))
            return run.abandon();
        while (!cat.eof() && cat.text("KEURMCD") == run.cKeurmCd) {
            progress.line([&] { return cardProgressLine(app, cat); });
            if (progress.stopRequested()) return run.finishBrokenOff();
            if (!TTdcaBeoordelingsKaart(run)) return run.abandon();
            if (rules.pairsTwice && printedTwice(run, cat) && run.nKaartTellerKoppel < 2) {
                ++run.nKaartTellerKoppel;  // the pair's second card follows
            } else {
                if (const Status moved = cat.skip(); !moved.ok()) {
                    reportReadFailure(app, moved);
                    return run.abandon();
                }
                run.nKaartTellerKoppel = 1;
            }
            ++run.nTellerKaarten;
            if (run.partFull() && !run.nextPart()) return run.abandon();
        }
    }
    run.finish();
    // Ends the run he started; after the warning of an old part left, as a box that came unasked.
    if (!rules.reminder.empty() && run.finished())
        MEDEDELING(app, run.warned() ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
                   std::string(rules.reminder), "Attentie");
}

void writeBlankCards(CardRun& run) {
    if (!TTdcaHelp(run)) return run.abandon();
    RunProgress progress(run.app, "aanmaken beoordelingskaarten");
    for (int left = run.settings.blankCards; left > 0; --left) {
        if (progress.stopRequested()) return run.finishBrokenOff();
        progress.show();
        if (!writeBlankCard(run)) return run.abandon();
    }
    run.finish();
}

namespace {

// A run from its start: the body writes the cards once the settings are made and part 001 is
// open.
template <class Body>
void cardRun(App& app, CardMenuState& menu, std::string_view blankMode, Body body) {
    CardRun run(app, menu);
    if (runStarted(run, blankMode)) body(run);
}

}  // namespace

void TTdcaa(App& app, CardMenuState& menu) {
    cardRun(app, menu, "~", [](CardRun& run) { writeCardsInRunOrder(run, kStandardRules); });
}

void TTdcda(App& app, CardMenuState& menu) {
    cardRun(app, menu, "~", [](CardRun& run) { writeCardsInRunOrder(run, kPigeonRules); });
}

void TTdcac(App& app, CardMenuState& menu) {
    cardRun(app, menu, "leeg", [](CardRun& run) { writeBlankCards(run); });
}

void TTdcab(App& app, CardMenuState& menu) {
    cardRun(app, menu, "~", [](CardRun& run) { writeStackedCards(run, kStandardRules); });
}

void TtDcdb(App& app, CardMenuState& menu) {
    cardRun(app, menu, "~", [](CardRun& run) { writeStackedCards(run, kPigeonRules); });
}

}  // namespace zandor
