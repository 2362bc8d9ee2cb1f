// The cage-numbering runs: reading the entries in the run's order, working out the numbers,
// refusing numbers that are taken or too high, and writing them.
#include "show/cages/cagenumbering.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The texts of a run's entries, side by side in large blocks rather than one small piece of
// the heap each: a run over the biggest show holds a hundred thousand entries, and the blocks
// go back to the system when the run ends.
class TextArena {
public:
    std::string_view keep(std::string_view text) {
        if (blocks_.empty() || used_ + text.size() > kBlock) {
            blocks_.push_back(std::make_unique<char[]>(std::max(kBlock, text.size())));
            used_ = 0;
        }
        char* at = blocks_.back().get() + used_;
        std::copy(text.begin(), text.end(), at);
        used_ += text.size();
        return {at, text.size()};
    }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;
};

// An entry as the run read it; its texts lie in the run's TextArena.
struct CageEntry {
    std::uint32_t recno = 0;
    std::string_view showGroup;  // `subshowcd`
    std::string_view rascd;
    std::string_view kooi;
    std::string_view key;        // the run's order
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

// CAT's orders whose keys hold the cage number: by cage, and by judge.
const std::vector<OrderName> kCageOrders = {kCatByCage, kCatByJudge};
// VRK's orders that the sales records following the entries change: by exhibitor (of a record
// added) and by cage. The run finds the records by their coupling number.
const std::vector<OrderName> kSaleOrdersFollowing = {kVrkByExhibitor, kVrkByCage};

std::string nothingWritten(const std::string& why) { return why + Session::cLineFeed + "Er is niets genummerd."; }

// One run: its journal, the locks, the entries in order, the numbers it will write, and the
// writing.
class CageNumbering {
public:
    CageNumbering(App& app, std::string_view title)
        : app_(app), cat_(app.db.area(kCatArea)), run_(app, title), locks_(app), progress_(app) {}
    ~CageNumbering() {
        // The order and filter the run found: the order exists, so only a read of its
        // record could fail here, and the next move of the screen reports that.
        cat_.useOrder(order_);
        if (filter_.predicate) cat_.setFilter(filter_);
    }
    CageNumbering(const CageNumbering&) = delete;
    CageNumbering& operator=(const CageNumbering&) = delete;

    // Locks CAT and VRK and reads every live entry in the order of `key`.
    Status begin(const OrderKey& key) {
        if (!run_.began().ok()) return run_.began();
        if (Status s = locks_.lock(kCatArea); !s.ok()) return s;
        if (Status s = locks_.lock(kVrkArea); !s.ok()) return s;
        order_ = cat_.orderName();
        filter_ = cat_.filter();
        cat_.clearFilter();
        Status s = cat_.setOrder(kRecordOrder);
        entries_.reserve(cat_.lastRec());  // a vector grown by doubling would hold it twice for a moment
        for (s = s.ok() ? cat_.goTop() : s; s.ok() && !cat_.eof(); s = cat_.skip(1)) {
            progress_.show();
            entries_.push_back({cat_.recNo(), texts_.keep(cat_.text("SUBSHOWCD")), texts_.keep(cat_.text("RASCD")),
                                texts_.keep(cat_.text("KOOI")), texts_.keep(key(app_, cat_)),
                                cat_.text("KOOP") == Session::ja});
        }
        if (!s.ok()) return s;
        writes_.reserve(entries_.size());
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const CageEntry& a, const CageEntry& b) { return a.key < b.key; });
        return Status();
    }

    const std::vector<CageEntry>& entries() const { return entries_; }

    // Entry i (in the run's order) is to get `kooi`.
    void give(std::size_t i, const std::string& kooi) { writes_.emplace_back(i, texts_.keep(kooi)); }

    // Refuses a number that another entry holds (or that two entries would get); otherwise
    // writes every number in the run's order.
    Result<CageRun> finish(CageRun run) {
        if (run.refused.empty()) run.refused = clash();
        if (!run.refused.empty()) return run;
        if (Status s = write(run); !s.ok()) return s;
        return run;
    }

private:
    // The first number in the run's order that an entry it does not renumber holds, or that
    // an earlier entry of the run gets.
    std::string clash() const {
        std::vector<bool> renumbered(entries_.size(), false);
        for (const auto& [i, kooi] : writes_) renumbered[i] = true;
        std::vector<std::string_view> taken;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!renumbered[i] && !Empty(entries_[i].kooi)) taken.push_back(entries_[i].kooi);
        std::sort(taken.begin(), taken.end());
        std::vector<std::size_t> byNumber(writes_.size());  // the writes by number, then run order
        for (std::size_t w = 0; w < writes_.size(); ++w) byNumber[w] = w;
        std::stable_sort(byNumber.begin(), byNumber.end(),
                         [this](std::size_t a, std::size_t b) { return writes_[a].second < writes_[b].second; });
        std::vector<bool> given(writes_.size(), false);  // an earlier write gives the same number
        for (std::size_t n = 1; n < byNumber.size(); ++n)
            given[byNumber[n]] = writes_[byNumber[n]].second == writes_[byNumber[n - 1]].second;
        for (std::size_t w = 0; w < writes_.size(); ++w) {
            const std::string_view kooi = writes_[w].second;
            if (given[w] || std::binary_search(taken.begin(), taken.end(), std::string_view(kooi)))
                return nothingWritten("Kooinummer " + AllTrim(kooi) + " is al van een andere inschrijving.");
        }
        return {};
    }

    // One journaled run: the entries whose number changes and the sales records are noted
    // in one go first; CAT's orders by cage and by judge, and the orders of VRK that follow
    // the cages, are left out of the writes and built anew afterwards (both tables are locked
    // whole), so that each changed record is written once and each index page once. A write
    // that fails puts every entry and sales record back.
    Status write(CageRun& run) {
        WorkArea& vrk = app_.db.area(kVrkArea);
        Status outcome = preserveChanging();
        if (outcome.ok()) outcome = cat_.holdOrders(kCageOrders);
        if (outcome.ok()) outcome = vrk.setOrder(kVrkByCoupling);
        if (outcome.ok()) outcome = vrk.holdOrders(kSaleOrdersFollowing);
        if (outcome.ok()) outcome = writeEntries(run);
        if (Status rebuilt = cat_.rebuildHeldOrders(); outcome.ok()) outcome = rebuilt;
        if (Status rebuilt = vrk.rebuildHeldOrders(); outcome.ok()) outcome = rebuilt;
        if (outcome.ok()) outcome = commitWrites(app_);
        outcome = run_.finish(outcome);
        if (!outcome.ok()) run.numbered = 0;
        return outcome;
    }

    Status preserveChanging() {
        std::vector<std::uint32_t> changing;
        bool forSale = false;
        for (const auto& [i, kooi] : writes_) {
            if (kooi != entries_[i].kooi) changing.push_back(entries_[i].recno);
            forSale = forSale || entries_[i].forSale;
        }
        if (Status s = run_.preserve(cat_, changing); !s.ok()) return s;
        return forSale ? run_.preserveAll(app_.db.area(kVrkArea)) : Status();
    }

    // The entries whose number changes are written in record order, so that the table is
    // read and written in blocks; then the sales records follow the entries in the run's
    // order, those of entries whose number stays as well.
    Status writeEntries(CageRun& run) {
        const std::string stamp = STAMP(app_);
        std::vector<std::size_t> changing;  // into writes_, by record number
        for (std::size_t w = 0; w < writes_.size(); ++w)
            if (writes_[w].second != entries_[writes_[w].first].kooi) changing.push_back(w);
        std::sort(changing.begin(), changing.end(), [this](std::size_t a, std::size_t b) {
            return entries_[writes_[a].first].recno < entries_[writes_[b].first].recno;
        });
        for (std::size_t w : changing) {
            const auto& [i, kooi] = writes_[w];
            if (Status s = cat_.goTo(entries_[i].recno); !s.ok()) return s;
            if (Status s = RecordWriter(cat_).text("KOOI", kooi).text("CHECK", stamp).status(); !s.ok()) return s;
            showLine(entries_[i], kooi);
        }
        for (const auto& [i, kooi] : writes_) {
            const CageEntry& e = entries_[i];
            ++run.numbered;
            if (!e.forSale) continue;
            if (Status s = cat_.goTo(e.recno); !s.ok()) return s;
            showLine(e, kooi);
            if (Status s = TTbcVerkoopNummeren(app_); !s.ok() && run.salesNotFollowed++ == 0) run.salesFailure = s;
        }
        if (Status s = cat_.commit(); !s.ok()) return s;
        return app_.db.area(kVrkArea).commit();
    }

    // The progress line of an entry: its animal group, the number it gets and its breed. The
    // line is made for every entry, so each breed's texts are looked up once in a run.
    void showLine(const CageEntry& e, std::string_view kooi) {
        progress_.line([&] {
            auto [breed, added] = breedTexts_.try_emplace(e.rascd);
            if (added)
                breed->second = {GROEP(app_, e.group(), 3),
                                 " " + relatedFieldText(app_, kRasArea, kCodeOrder, "RASCD", e.rascd, "RAS")};
            return breed->second.first + std::string(kooi) + breed->second.second;
        });
    }

    App& app_;
    WorkArea& cat_;
    ShowRun run_;        // begun before the locks, ended before they go
    TableLocks locks_;
    RunProgress progress_;
    OrderName order_;
    Filter filter_;
    TextArena texts_;
    std::vector<CageEntry> entries_;
    std::vector<std::pair<std::size_t, std::string_view>> writes_;  // entry, its number (in texts_)
    std::unordered_map<std::string_view, std::pair<std::string, std::string>> breedTexts_;  // rascd: group, name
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
