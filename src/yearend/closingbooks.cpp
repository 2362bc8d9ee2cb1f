// The closing of the books: this year's amounts and budgets moved on, the result booked into
// equity, the fixed accounts made, the opening balance of the new year and the moves of the
// exhibitors' account and the VAT accounts to their collecting accounts.
#include "platform/text/xbase.hpp"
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
// source is missing or holds nothing.
Status moveBooksBalance(WorkArea& rek, BooksJournal& journal, const BooksMove& move, const std::string& closedYear) {
    if (!rek.seek(move.from)) return {};
    const Money amount = rek.money("BEDRAGLJ");
    if (amount.isZero()) return {};
    Status s = rek.putMoney("BEDRAGLJ", Money());
    if (!s.ok()) return s;
    if (!rek.seek(move.to))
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
        for (; s.ok() && !rek.eof(); s = rek.skip()) {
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
