// The cage-numbering runs: reading the entries in the run's order, working out the numbers,
// refusing numbers that are taken or too high, and writing them.
#include "show/cages/cagenumbering.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// An entry as the run read it; its texts lie in the run's TextArena. The two numbers side by
// side: a run holds a hundred thousand entries.
struct CageEntry {
    std::uint32_t recno = 0;
    std::uint32_t sale = 0;      // for sale: 1 + its place among the run's SaleFields; else 0
    std::string_view showGroup;  // `subshowcd`
    std::string_view rascd;
    std::string_view kooi;
    std::string_view key;        // the run's order

    bool forSale() const { return sale != 0; }
    std::string group() const { return Left(rascd, 2); }
    char letter() const { return PADRIGHT(kooi, 6)[5]; }  // blank, or the letter of an A-number
};

// What the sales record of an entry for sale needs (`samen` blank when it is sold on its
// own), in the run's TextArena.
struct SaleFields {
    std::string_view nummer;
    std::string_view samen;
    std::string_view inzcd;

    std::string_view key() const { return Empty(samen) ? nummer : samen; }
};

// A cage number as one number, for the run's comparisons of numbers: its characters in order
// (it has six, the width of `kooi`; seven are taken), then its length.
std::uint64_t cageCode(std::string_view kooi) {
    std::uint64_t code = 0;
    for (std::size_t k = 0; k < 7; ++k) code = code << 8 | (k < kooi.size() ? static_cast<unsigned char>(kooi[k]) : 0);
    return code << 8 | std::min<std::size_t>(kooi.size(), 0xFF);
}

// The order key of the entry on which CAT stands.
using OrderKey = std::function<std::string(App&, const WorkArea&)>;

// Catalogue order; within a class the entries of one exhibitor together, or by a random key
// of 1 to 254 (one character) that each entry draws.
OrderKey classOrder(CageOrder order) {
    if (order == CageOrder::random) {
        return [](App& app, const WorkArea& a) {
            const char drawn = static_cast<char>(app.random() % 254 + 1);
            std::string key = catalogueOrderKey(app, a);
            key += drawn;
            key += a.text("INZCD");
            return key;
        };
    }
    return [](App& app, const WorkArea& a) {
        std::string key = catalogueOrderKey(app, a);
        key += a.text("INZCD");
        return key;
    };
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
            CageEntry& e = entries_.emplace_back(CageEntry{.recno = cat_.recNo(),
                                                           .showGroup = texts_.keep(cat_.text("SUBSHOWCD")),
                                                           .rascd = texts_.keep(cat_.text("RASCD")),
                                                           .kooi = texts_.keep(cat_.text("KOOI")),
                                                           .key = texts_.keep(key(app_, cat_))});
            if (cat_.text("KOOP") == Session::ja) {
                sales_.push_back({texts_.keep(cat_.text("NUMMER")), texts_.keep(cat_.text("SAMEN")),
                                  texts_.keep(cat_.text("INZCD"))});
                e.sale = static_cast<std::uint32_t>(sales_.size());
            }
        }
        if (!s.ok()) return s;
        writes_.reserve(entries_.size());
        sortEntries();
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
    // The entries in the order of their keys, those with equal keys in record order (as they
    // were read): sorted through a list of their places, each with the first 32 bytes of its
    // key as four numbers (a key of the run's orders has fewer), which decide nearly every
    // comparison without touching the keys; then each entry is moved once, to its place.
    void sortEntries() {
        constexpr std::size_t kWords = 4;
        struct Place {
            std::array<std::uint64_t, kWords> head;
            std::size_t at;  // the entry's place as read
        };
        std::vector<Place> places(entries_.size());
        for (std::size_t n = 0; n < entries_.size(); ++n) {
            const std::string_view key = entries_[n].key;
            unsigned char bytes[8 * kWords] = {};  // a shorter key is padded with zeros
            std::copy_n(key.data(), std::min(key.size(), sizeof bytes), bytes);
            places[n].at = n;
            for (std::size_t w = 0; w < kWords; ++w) {
                std::uint64_t word;
                std::memcpy(&word, bytes + 8 * w, 8);
                places[n].head[w] = __builtin_bswap64(word);
            }
        }
        std::sort(places.begin(), places.end(), [this](const Place& x, const Place& y) {
            if (x.head != y.head) return x.head < y.head;
            const int c = entries_[x.at].key.compare(entries_[y.at].key);
            return c != 0 ? c < 0 : x.at < y.at;
        });
        // Along each cycle of the places: the entry of place n goes to n, and n is done.
        for (std::size_t start = 0; start < places.size(); ++start) {
            if (places[start].at == start) continue;
            CageEntry held = std::move(entries_[start]);
            for (std::size_t to = start;;) {
                const std::size_t from = places[to].at;
                places[to].at = to;
                if (from == start) {
                    entries_[to] = std::move(held);
                    break;
                }
                entries_[to] = std::move(entries_[from]);
                to = from;
            }
        }
    }

    // The first number in the run's order that an entry it does not renumber holds, or that
    // an earlier entry of the run gets.
    std::string clash() const {
        std::vector<bool> renumbered(entries_.size(), false);
        for (const auto& [i, kooi] : writes_) renumbered[i] = true;
        std::vector<std::uint64_t> taken;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!renumbered[i] && !Empty(entries_[i].kooi)) taken.push_back(cageCode(entries_[i].kooi));
        std::sort(taken.begin(), taken.end());
        std::vector<std::pair<std::uint64_t, std::size_t>> byNumber(writes_.size());  // the writes by number, then run order
        for (std::size_t w = 0; w < writes_.size(); ++w) byNumber[w] = {cageCode(writes_[w].second), w};
        std::sort(byNumber.begin(), byNumber.end());
        std::vector<bool> given(writes_.size(), false);  // an earlier write gives the same number
        for (std::size_t n = 1; n < byNumber.size(); ++n)
            given[byNumber[n].second] = byNumber[n].first == byNumber[n - 1].first;
        for (std::size_t w = 0; w < writes_.size(); ++w) {
            const std::string_view kooi = writes_[w].second;
            if (given[w] || std::binary_search(taken.begin(), taken.end(), cageCode(kooi)))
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
            forSale = forSale || entries_[i].forSale();
        }
        if (Status s = run_.preserve(cat_, changing); !s.ok()) return s;
        return forSale ? run_.preserveAll(app_.db.area(kVrkArea)) : Status();
    }

    // The entries whose number changes are written in record order, so that the table is
    // read and written in blocks; then the sales records follow the entries (followSales),
    // those of entries whose number stays as well.
    Status writeEntries(CageRun& run) {
        const std::string stamp = STAMP(app_);
        {
            // Gone before the sales records follow, which take memory of their own.
            std::vector<std::pair<std::uint32_t, std::uint32_t>> changing;  // record number, into writes_
            for (std::size_t w = 0; w < writes_.size(); ++w)
                if (writes_[w].second != entries_[writes_[w].first].kooi)
                    changing.emplace_back(entries_[writes_[w].first].recno, static_cast<std::uint32_t>(w));
            std::sort(changing.begin(), changing.end());
            for (const auto& [recno, w] : changing) {
                const auto& [i, kooi] = writes_[w];
                if (Status s = cat_.goTo(recno); !s.ok()) return s;
                if (Status s = RecordWriter(cat_).text("KOOI", kooi).text("CHECK", stamp).status(); !s.ok()) return s;
                showLine(entries_[i], kooi);
            }
        }
        run.numbered = static_cast<int>(writes_.size());
        followSales(run, stamp);
        if (Status s = cat_.commit(); !s.ok()) return s;
        return app_.db.area(kVrkArea).commit();
    }

    // The sales records of the entries for sale follow their numbers (TTbcVerkoopNummeren),
    // from what the run read of the entries. The record of an entry sold on its own, that is
    // there already under a key no other entry of the run has, is changed by that entry alone
    // and changes no index: those follow in the order of the records, so that VRK is read and
    // written in blocks. The others follow in the run's order, as their outcome depends on it:
    // the members of a coupling take the slots of its record in that order, and the records
    // still to be made are appended in that order.
    void followSales(CageRun& run, const std::string& stamp) {
        auto notFollowed = [&run](const Status& s) {
            if (!s.ok() && run.salesNotFollowed++ == 0) run.salesFailure = s;
        };
        auto fieldsOf = [this](std::size_t w) -> const SaleFields& { return sales_[entries_[writes_[w].first].sale - 1]; };
        auto saleOf = [&](std::size_t w) {
            const SaleFields& f = fieldsOf(w);
            return SaleEntry{f.nummer, f.samen, writes_[w].second, f.inzcd};
        };
        std::unordered_map<std::string_view, int> sharing;  // entries of the run per key
        for (std::size_t w = 0; w < writes_.size(); ++w)
            if (entries_[writes_[w].first].forSale()) ++sharing[fieldsOf(w).key()];
        std::vector<std::pair<SaleRecordPlace, std::size_t>> inPlace;  // the record, the write
        std::vector<std::size_t> inRunOrder;                           // writes
        for (std::size_t w = 0; w < writes_.size(); ++w) {
            if (!entries_[writes_[w].first].forSale()) continue;
            const SaleFields& f = fieldsOf(w);
            if (!Empty(f.samen) || sharing[f.nummer] > 1) {
                inRunOrder.push_back(w);
                continue;
            }
            const Result<SaleRecordPlace> place = findSaleRecord(app_, std::string(f.nummer));
            if (!place.ok()) {
                notFollowed(place.status());
            } else if (place.value().recno == 0) {
                inRunOrder.push_back(w);
            } else {
                inPlace.emplace_back(place.value(), w);
            }
        }
        std::sort(inPlace.begin(), inPlace.end(), [](const auto& a, const auto& b) { return a.first.recno < b.first.recno; });
        for (const auto& [place, w] : inPlace) {
            const SaleEntry sale = saleOf(w);
            showLine(entries_[writes_[w].first], sale.kooi);
            const Result<SaleRecordFound> taken = takeSaleRecord(app_, place);
            notFollowed(taken.ok() ? writeSingleSale(app_, sale.nummer, sale.kooi, sale.inzcd, stamp) : taken.status());
        }
        for (std::size_t w : inRunOrder) {
            showLine(entries_[writes_[w].first], writes_[w].second);
            notFollowed(followSaleEntry(app_, saleOf(w), stamp));
        }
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
    std::vector<SaleFields> sales_;  // of the entries for sale (CageEntry::sale)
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
