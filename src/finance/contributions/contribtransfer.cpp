// "Doorboeken contributie naar inschrijfgeld": every member's contribution (contrib1 +
// contrib2) into the contribution column (bedrag10) of the member's fee record, its total
// recomputed; a member without contribution any more has an earlier transfer cleared.
#include "finance/contributions/contribruns.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "finance/fees/fees.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

struct TransferCounts {
    Money newTotal;    // the bedrag10 values written
    Money oldTotal;    // those they replaced
    int cleared = 0;   // earlier transfers cleared: the member has no contribution any more
    int tooHigh = 0;   // left as they were: the fee total would pass its maximum
    bool any = false;  // a fee record was written
};

// bedrag10 := contribution, totaal := the sum of the columns, the short name and the stamp.
// A total the fee record cannot hold leaves it as it was (counted).
Status writeContribution(App& app, WorkArea& fin, const WorkArea& inz, Money contribution, TransferCounts& counts) {
    FeeAmounts amounts = FeeAmounts::read(fin);
    const Money old = amounts.column(kContributionColumn);
    amounts.column(kContributionColumn) = contribution;
    const Money total = amounts.columnSum();
    if (total > kMaxFeeTotal || total < -kMaxFeeTotal) {
        ++counts.tooHigh;
        return Status();
    }
    counts.newTotal += contribution;
    counts.oldTotal += old;
    counts.any = true;
    Status st = fin.putMoney(feeColumnField(kContributionColumn), contribution);
    if (st.ok()) st = fin.putText("NAAM", Left(inz.text("NAAM"), 6));
    if (st.ok()) st = stampRecord(app, fin);
    if (st.ok()) st = fin.putMoney("TOTAAL", total);
    return st;
}

// A deleted fee record taken back: every column and the debit fields start empty.
Status recallFeeRecord(WorkArea& fin) {
    Status st = fin.recall();
    for (int i = 1; i <= kFeeColumns && st.ok(); ++i) st = fin.putMoney(feeColumnField(i), Money());
    if (st.ok()) st = fin.putMoney("TOTAAL", Money());
    if (st.ok()) st = fin.putMoney("INCBEDRAG", Money());
    for (const char* field : {"INCSTATUS", "OLDINCSTA"})
        if (st.ok()) st = fin.putText(field, "");
    return st;
}

Status transferMember(App& app, const WorkArea& inz, TransferCounts& counts) {
    WorkArea& fin = app.db.area(kFinArea);
    const Money contribution = inz.money("CONTRIB1") + inz.money("CONTRIB2");
    if (!inz.lastError().ok()) return inz.lastError();
    const std::string code = inz.text("INZCD");
    const FeeLookup found = lookupFeeRecord(app, code);
    if (!found.ok()) return found.failure;
    if (contribution.isZero()) {
        // An earlier transfer of a contribution the member no longer has is cleared.
        if (found.live == 0 || fin.money(feeColumnField(kContributionColumn)).isZero()) return Status();
        const int before = counts.tooHigh;
        Status st = writeContribution(app, fin, inz, Money(), counts);
        if (st.ok() && counts.tooHigh == before) ++counts.cleared;
        return st;
    }
    if (found.live == 0) {
        Status st;
        if (found.deleted != 0) {
            st = recallFeeRecord(fin);
        } else {
            st = appendRecord(app, fin, 3);
            if (st.ok()) st = fin.putText("INZCD", code);
        }
        if (!st.ok()) return st;
    }
    return writeContribution(app, fin, inz, contribution, counts);
}

void paintTransferExplanation(App& app) {
    BEELDSCHERM(app, "Doorboeken FA", "Contributies");
    Screen& screen = app.con.screen();
    screen.say(4, 5, "Na het doorboeken kunnen staat de contributie in een");
    screen.say(5, 5, "speciale kolom bij de inschrijfgelden.");
    screen.say(7, 5, "Dan kan de vordering worden geïncasseerd met automatische"_cp);
    screen.say(8, 5, "incasso, acceptgiro's etc.");
}

void paintTransferTotals(App& app, const TransferCounts& counts) {
    if (!counts.any) return;
    Screen& screen = app.con.screen();
    screen.say(10, 5, "Nieuw bedrag: " + ESTR(counts.newTotal, 12, 2));
    screen.say(11, 5, "Oud bedrag  : " + ESTR(counts.oldTotal, 12, 2));
    screen.say(12, 5, "Verschil    : " + ESTR(counts.newTotal - counts.oldTotal, 12, 2));
}

}  // namespace

void GRBabf(App& app) {
    paintTransferExplanation(app);
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Contributies doorboeken", 2)) return;  // follows the menu choice
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    // Finance kept to users 8 and 9 keeps the transfer to them too; and whoever works gives his
    // own password, every time, whatever was asked before it.
    const std::string& user = app.session.cUserNummer;
    if (financeRightsActive(app) && user != "8" && user != "9") {
        MEDEDELING(app, Comes::sometimes, "U bent niet bevoegd!", "Attentie");  // a refusal
        return;
    }
    switch (askPassword(app, app.session.nUserNummer)) {
        case PasswordAnswer::correct: break;
        case PasswordAnswer::cancelled: return;
        case PasswordAnswer::wrong:
            MEDEDELING(app, Comes::sometimes, "Fout wachtwoord. U bent niet bevoegd!", "Attentie");  // a refusal
            return;
    }

    // The run's line goes with it: its row is put back before the closing box.
    Screen& screen = app.con.screen();
    const SavedRegion beneathTheLine = screen.saveOnScreen(21, 0, 21, Screen::Cols - 1);
    KLEUR(app, 7);
    screen.say(21, 0, CENTREER("*** Bezig met doorboeken contributie ***", 80));
    KLEUR(app, 1);
    TransferCounts counts;
    const MemberRun run{.title = "Doorboeken contributie",
                        .work = "doorboeken",
                        .notStored = "de contributies zijn niet doorgeboekt",
                        .order = kInzByName,
                        .tables = {kInzArea, kFinArea},
                        .changed = kFinArea,
                        // What was transferred stays: choosing it again transfers every member,
                        // those already done to the same amount.
                        .brokenOff = doneForTheFirst("inzenders/leden (op naam)", "is de contributie doorgeboekt")};
    const MemberRunEnd end = runOverMembers(
        app, run, [&](WorkArea& inz) { return transferMember(app, inz, counts); },
        [&] { paintTransferTotals(app, counts); });
    screen.restore(beneathTheLine);
    // INZ back in code order, as the callers expect after the transfer.
    if (const Status st = app.db.area(kInzArea).setOrder(kInzByCode); !st.ok()) reportShowTableFailure(app, kInzArea, st);
    if (end != MemberRunEnd::ended) return;  // told
    const std::string& lf = Session::cLineFeed;
    std::string text = "Klaar!";
    if (counts.cleared > 0)
        text += lf + lf + "Contributie gewist bij " + std::to_string(counts.cleared) + " leden zonder contributie.";
    if (counts.tooHigh > 0)
        text += lf + lf + "Niet doorgeboekt bij " + std::to_string(counts.tooHigh) +
                " leden: het totale inschrijfgeld zou hoger worden dan 9.999,99.";
    // Ends the run he started; with members left out it warns, and takes no key typed ahead.
    const MessageComes comes = counts.tooHigh > 0 ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime);
    MEDEDELING(app, comes, text, {}, 14);  // below the totals of rows 10 to 12
}

}  // namespace zandor
