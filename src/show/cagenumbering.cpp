// The cage-numbering runs: reading the entries in the run's order, working out the numbers,
// refusing numbers that are taken or too high, and writing them.
#include "show/cagenumbering.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/recordwriter.hpp"
#include "show/tablelocks.hpp"

namespace zandor {

namespace {

// An entry as the run read it.
struct CageEntry {
    std::uint32_t recno = 0;
    std::string showGroup;  // `subshowcd`
    std::string rascd;
    std::string kooi;
    std::string key;        // the run's order
    bool forSale = false;

    std::string group() const { return Left(rascd, 2); }
    char letter() const { return PADRIGHT(kooi, 6)[5]; }  // blank, or the letter of an A-number
};

// The order key of the entry on which CAT stands.
using OrderKey = std::function<std::string(App&, const WorkArea&)>;

// Catalogue order; within a class the entries of one exhibitor together, or by a random key
// of 1 to 254 (one character) that each entry draws.
OrderKey classOrder(CageOrder order) {
    if (order == CageOrder::random) {
        return [](App& app, const WorkArea& a) {
            const char drawn = static_cast<char>(app.random() % 254 + 1);
            return catalogueOrderKey(app, a) + std::string(1, drawn) + a.text("INZCD");
        };
    }
    return [](App& app, const WorkArea& a) { return catalogueOrderKey(app, a) + a.text("INZCD"); };
}

// Catalogue order; within a class the numbered entries by cage, then those without a number.
std::string lateOrder(App& app, const WorkArea& a) {
    const std::string kooi = a.text("KOOI");
    return catalogueOrderKey(app, a) + (Empty(kooi) ? "1" : "0") + kooi;
}

std::string nothingWritten(const std::string& why) { return why + Session::cLineFeed + "Er is niets genummerd."; }

// One run: its journal, the locks, the entries in order, the numbers it will write, and the
// writing.
class CageNumbering {
public:
    CageNumbering(App& app, std::string_view title) : app_(app), cat_(app.db.area(kCatArea)), run_(app, title), locks_(app) {}
    ~CageNumbering() {
        // The order and filter the run found: the order exists, so only a read of its
        // record could fail here, and the next move of the screen reports that.
        (void)cat_.setOrder(order_);
        if (filter_.predicate) cat_.setFilter(filter_);
    }
    CageNumbering(const CageNumbering&) = delete;
    CageNumbering& operator=(const CageNumbering&) = delete;

    // Locks CAT and VRK and reads every live entry in the order of `key`.
    Status begin(const OrderKey& key) {
        if (!run_.began().ok()) return run_.began();
        if (Status s = locks_.lock(kCatArea); !s.ok()) return s;
        if (Status s = locks_.lock(kVrkArea); !s.ok()) return s;
        if (Status s = app_.db.select(kCatArea); !s.ok()) return s;
        order_ = cat_.order();
        filter_ = cat_.filter();
        cat_.clearFilter();
        Status s = cat_.setOrder(0);
        for (s = s.ok() ? cat_.goTop() : s; s.ok() && !cat_.eof(); s = cat_.skip(1)) {
            entries_.push_back({cat_.recNo(), cat_.text("SUBSHOWCD"), cat_.text("RASCD"), cat_.text("KOOI"),
                                key(app_, cat_), cat_.text("KOOP") == Session::ja});
        }
        if (!s.ok()) return s;
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const CageEntry& a, const CageEntry& b) { return a.key < b.key; });
        return Status();
    }

    const std::vector<CageEntry>& entries() const { return entries_; }

    // Entry i (in the run's order) is to get `kooi`.
    void give(std::size_t i, std::string kooi) { writes_.emplace_back(i, std::move(kooi)); }

    // Refuses a number that another entry holds (or that two entries would get); otherwise
    // writes every number in the run's order.
    Result<CageRun> finish(CageRun run) {
        if (run.refused.empty()) run.refused = clash();
        if (!run.refused.empty()) return run;
        if (Status s = write(run); !s.ok()) return s;
        return run;
    }

private:
    std::string clash() const {
        std::vector<bool> renumbered(entries_.size(), false);
        for (const auto& [i, kooi] : writes_) renumbered[i] = true;
        std::unordered_set<std::string> taken;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!renumbered[i] && !Empty(entries_[i].kooi)) taken.insert(entries_[i].kooi);
        for (const auto& [i, kooi] : writes_) {
            if (!taken.insert(kooi).second)
                return nothingWritten("Kooinummer " + AllTrim(kooi) + " is al van een andere inschrijving.");
        }
        return {};
    }

    // The whole run is one journaled run: a write that fails puts every entry back.
    Status write(CageRun& run) {
        std::vector<std::uint32_t> changing;
        for (const auto& [i, kooi] : writes_) changing.push_back(entries_[i].recno);
        Status outcome = run_.preserve(cat_, changing);
        const std::string stamp = STAMP(app_);
        Screen& screen = app_.con.screen();
        for (auto w = writes_.begin(); outcome.ok() && w != writes_.end(); ++w) {
            const CageEntry& e = entries_[w->first];
            outcome = cat_.goTo(e.recno);
            if (outcome.ok()) outcome = RecordWriter(cat_).text("KOOI", w->second).text("CHECK", stamp).status();
            if (!outcome.ok()) break;
            ++run.numbered;
            const std::string breed = relatedFieldText(app_, kRasArea, 1, "RASCD", e.rascd, "RAS");
            screen.say(24, 0, PADRIGHT(GROEP(app_, e.group(), 3) + w->second + " " + breed, 80));
            if (!e.forSale) continue;
            if (Status s = TTbcVerkoopNummeren(app_); !s.ok() && run.salesNotFollowed++ == 0) run.salesFailure = s;
        }
        if (outcome.ok()) outcome = cat_.commit();
        if (outcome.ok()) outcome = commitWrites(app_);
        outcome = run_.finish(outcome);
        if (!outcome.ok()) run.numbered = 0;
        return outcome;
    }

    App& app_;
    WorkArea& cat_;
    ShowRun run_;        // begun before the locks, ended before they go
    TableLocks locks_;
    int order_ = 0;
    Filter filter_;
    std::vector<CageEntry> entries_;
    std::vector<std::pair<std::size_t, std::string>> writes_;
};

std::string tooHigh() { return nothingWritten("Het kooinummer zou hoger worden dan 99999."); }

long nextHundred(long n) { return (n / 100 + 1) * 100; }

}  // namespace

std::string cageText(long number, char letter) { return PADLEFT(std::to_string(number), 5) + letter; }

Result<CageRun> numberAllEntries(App& app, const WholeNumbering& how) {
    CageNumbering run(app, how.order == CageOrder::random ? "Nummeren willekeurig" : "Nummeren standaard");
    if (Status s = run.begin(classOrder(how.order)); !s.ok()) return s;
    CageRun result;
    long n = how.first - 1;
    std::string block;  // show group and animal group of the entries being numbered
    const auto& entries = run.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CageEntry& e = entries[i];
        if (!how.groups.contains(e.group()) || (!Empty(how.showGroup) && e.showGroup != how.showGroup)) continue;
        const std::string thisBlock = Left(e.key, 4);
        if (how.hundreds && !block.empty() && thisBlock != block) n = nextHundred(n);
        block = thisBlock;
        if (++n > kHighestCage) return CageRun{.refused = tooHigh()};
        run.give(i, cageText(n));
    }
    result.last = n;
    result.next = (how.hundreds && !block.empty() ? nextHundred(n) : n) + 1;
    return run.finish(std::move(result));
}

Result<CageRun> numberLateEntries(App& app, const GroupList& groups) {
    CageNumbering run(app, "Nummeren na-inschrijvingen");
    if (Status s = run.begin(lateOrder); !s.ok()) return s;
    CageRun result;
    std::string before;  // the cage of the entry before, as this run leaves it
    const auto& entries = run.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CageEntry& e = entries[i];
        if (!Empty(e.kooi)) {
            before = e.kooi;
            continue;
        }
        if (!groups.contains(e.group())) continue;
        if (before.empty()) {
            ++result.withoutNumberBefore;
            continue;
        }
        const char last = PADRIGHT(before, 6)[5];
        const char letter = last == ' ' ? 'A' : static_cast<char>(last + 1);
        if (letter < 'A' || letter > 'Z') {
            ++result.pastZ;
            continue;
        }
        before = Left(before, 5) + letter;
        run.give(i, before);
    }
    return run.finish(std::move(result));
}

Result<CageRun> renumberBreed(App& app, const BreedNumbering& how) {
    CageNumbering run(app, how.order == CageOrder::random ? "Nummeren willekeurig/één ras"_cp : "Nummeren standaard/één ras"_cp);
    if (Status s = run.begin(classOrder(how.order)); !s.ok()) return s;
    const auto& entries = run.entries();
    const auto inBreed = [&how](const CageEntry& e) { return e.showGroup == how.showGroup && e.rascd == how.rascd; };
    const auto first = std::find_if(entries.begin(), entries.end(), inBreed);
    CageRun result;
    long n = 0;         // the number last dealt
    char carried = ' ';  // the letter of the cage last dealt
    if (first != entries.begin() && first != entries.end()) {
        const CageEntry& before = *(first - 1);
        if (Empty(before.kooi)) return CageRun{.refused = "Eerst aan alle inschrijvingen een kooinummer toekennen!"};
        n = static_cast<long>(Val(Left(before.kooi, 5)));
        carried = before.letter();
    }
    for (auto e = first; e != entries.end() && inBreed(*e); ++e) {
        char letter = ' ';
        if (e->letter() != ' ' && n > 0) {
            letter = carried == ' ' ? 'A' : static_cast<char>(carried + 1);
            if (letter > 'Z')
                return CageRun{.refused = nothingWritten("Er zijn meer dan 26 A-nummers achter kooinummer " +
                                                         std::to_string(n) + ".")};
        } else if (++n > kHighestCage) {
            return CageRun{.refused = tooHigh()};
        }
        carried = letter;
        run.give(static_cast<std::size_t>(e - entries.begin()), cageText(n, letter));
    }
    result.last = n;
    return run.finish(std::move(result));
}

}  // namespace zandor
