// The closing of the books: this year's amounts and budgets moved on, the result booked into
// equity, the fixed accounts made, the opening balance of the new year and the moves of the
// exhibitors' account and the VAT accounts to their collecting accounts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"
#include "yearend/yearendtables.hpp"

namespace zandor {

namespace {

struct BooksMove {
    const char* from;
    const char* to;
    const char* text;
};

// In this order; each text is followed by the closed year and " **".
constexpr BooksMove kBooksMoves[] = {
    {"1100", "1110", "** Inzenders "},
    {"1941", "1940", "** BTW voorheffing "},
    {"1942", "1940", "** BTW voorheffing "},
    {"1943", "1940", "** BTW voorheffing "},
    {"1944", "1940", "** BTW opbrengst "},
    {"1945", "1940", "** BTW opbrengst "},
    {"1946", "1940", "** BTW opbrengst "},
};

bool isBalanceAccount(const WorkArea& rek) { return rek.text("BR") == "B"; }

// The walks of the books go through REK in number order, the order of the opening balance's
// lines. An index entry that names another account's record leads a walk to that record a
// second time, and never to the record it should: the equity would count that account twice
// and its opening line would be written twice. The first walk meets every record once, or
// stops the closing with the index's damage.
class WalkedOnce {
public:
    WalkedOnce(App& app, const WorkArea& rek) : app_(app), rek_(rek), met_(rek.lastRec() + 1, false) {}

    Status meet(std::uint32_t recno) {
        if (recno >= met_.size()) met_.resize(recno + 1, false);
        if (!met_[recno]) {
            met_[recno] = true;
            return {};
        }
        return tableError(TableErrc::damaged, DBFBESTAND(app_, kRekArea, 1),
                          "record " + std::to_string(recno) + " staat onder meer dan een nummer")
            .ofTable(rek_.fileName(), rek_.caption());
    }

private:
    App& app_;
    const WorkArea& rek_;
    std::vector<bool> met_;
};

class BooksJournal {
public:
    BooksJournal(App& app, WorkArea& mut, const ClosingOptions& options)
        : app_(app), mut_(mut), date_(options.openingDate) {}

    // One line of daybook 9, document 001, processing number 00001.
    Status line(std::string_view reknr, const std::string& omschr, Money amount) {
        return appendDaybook9Line(app_, mut_,
                                  {.date = date_, .account = std::string(reknr), .text = omschr, .amount = amount,
                                   .document = "001", .processing = "00001"});
    }

private:
    App& app_;
    WorkArea& mut_;
    Date date_;
};

// Moves the balance of account `move.from` to `move.to` with a pair of lines; nothing when the
// source is missing or holds nothing. An account the index cannot find for sure (an entry that
// names another account's record, or one past the file) is the failure that stops the closing:
// its balance is neither left behind unseen nor moved onto another account.
Status moveBooksBalance(WorkArea& rek, BooksJournal& journal, const BooksMove& move, const std::string& closedYear) {
    const Result<bool> from = rek.trySeek(move.from);
    if (!from.ok()) return from.status();
    if (!from.value()) return {};
    const Money amount = rek.money("BEDRAGLJ");
    if (amount.isZero()) return {};
    Status s = rek.putMoney("BEDRAGLJ", Money());
    if (!s.ok()) return s;
    const Result<bool> to = rek.trySeek(move.to);
    if (!to.ok()) return to.status();
    if (!to.value())
        return saidFailure(TableErrc::notFound, std::string("Rekening ") + move.to + " ontbreekt in het bestand " + rek.caption() + ".",
                           rek.fileName());
    s = rek.putMoney("BEDRAGLJ", rek.money("BEDRAGLJ") + amount);
    const std::string text = move.text + closedYear + " **";
    if (s.ok()) s = journal.line(move.from, text, -amount);
    if (s.ok()) s = journal.line(move.to, text, amount);
    return s;
}

}  // namespace

Status closeBooks(App& app, WorkArea& rek, WorkArea& mut, const ClosingOptions& options,
                  const std::function<void(const std::string&)>& report) {
    Money balanceTotal;
    Status s = rek.goTop();
    if (!s.ok()) return s;
    if (!rek.eof()) {
        WalkedOnce walked(app, rek);
        for (; s.ok() && !rek.eof(); s = rek.skip()) {
            if (s = walked.meet(rek.recNo()); !s.ok()) return s;
            s = rek.putMoney("BEDRAGVJ", rek.money("BEDRAGLJ"));
            if (s.ok()) s = rek.putMoney("BUDGETLJ", rek.money("BUDGETKJ"));
            if (!s.ok()) return s;
        }
        if (s.ok()) s = rek.commit();
        if (!s.ok()) return s;
        report("- Budgetten etc. bijgewerkt");
        for (s = rek.goTop(); s.ok() && !rek.eof(); s = rek.skip()) {
            if (isBalanceAccount(rek)) {
                balanceTotal += rek.money("BEDRAGLJ");
            } else if (s = rek.putMoney("BEDRAGLJ", Money()); !s.ok()) {
                return s;
            }
        }
        if (!s.ok()) return s;
    }
    s = ensureBalanceAccount(app, rek, "0800", "Eigen vermogen");
    if (s.ok()) s = rek.putMoney("BEDRAGLJ", rek.money("BEDRAGLJ") - balanceTotal);
    if (s.ok()) s = ensureBalanceAccount(app, rek, "1110", "Onbekende inzenders");
    if (s.ok()) s = ensureBalanceAccount(app, rek, "1940", "BTW afdracht");
    if (s.ok()) s = rek.commit();
    if (!s.ok()) return s;

    BooksJournal journal(app, mut, options);
    const std::string opening = "** Beginbalans " + options.newYear + " **";
    for (s = rek.goTop(); s.ok() && !rek.eof(); s = rek.skip()) {
        if (!isBalanceAccount(rek) || rek.money("BEDRAGLJ").isZero()) continue;
        if (s = journal.line(rek.text("REKNR"), opening, rek.money("BEDRAGLJ")); !s.ok()) return s;
    }
    if (!s.ok()) return s;
    const std::string closedYear = PADLEFT(std::to_string(static_cast<int>(Val(options.newYear)) - 1), 4, '0');
    for (const BooksMove& move : kBooksMoves)
        if (s = moveBooksBalance(rek, journal, move, closedYear); !s.ok()) return s;
    if (s = rek.commit(); !s.ok()) return s;
    if (s = mut.commit(); !s.ok()) return s;
    report("- Beginbalans aangemaakt");
    return {};
}

}  // namespace zandor
