// Thousands of random appends, replaces, deletes, recalls, seeks and skips on a table with
// three indexes, each checked against an in-memory model of the table.
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// Runs a seeded random mix of table operations against a real table and a plain in-memory twin,
// and stops at the first difference. Each step picks a workstation and an order, does one
// operation on the work area, applies the same change to the model or asks it for the expected
// record, and compares the two. Writes must reach both sides with the same row, and the deleted
// switch must flip on both together, or every later comparison is off. Full walks of all orders
// follow at intervals, at the end, and once more after the files were closed and reopened.
struct ModelRow {
    std::string code, name;
    Date date;
    bool deleted = false;
};

// The model: the rows, and per order the (key, recno) pairs in order.
class Model {
public:
    static std::string codeKey(const ModelRow& r) { return PadR(r.code, 6); }
    static std::string nameKey(const ModelRow& r) { return PadR(Upper(r.name), 30); }
    static std::string dateKey(const ModelRow& r) { return DTOS(r.date) + PadR(r.code, 6); }
    // Order numbers follow the places in the list that modelOrders returns: 1 code, 2 name, 3
    // date. Changing that list means changing this choice too.
    static std::string key(int order, const ModelRow& r) {
        return order == 1 ? codeKey(r) : order == 2 ? nameKey(r) : dateKey(r);
    }

    std::uint32_t append(const ModelRow& r) {
        rows.push_back(r);
        auto recno = static_cast<std::uint32_t>(rows.size());
        // Record numbers count from 1, so the size after push_back is the new number. It is part
        // of each entry, so rows with equal keys stay distinct and sort by record number.
        for (int o = 1; o <= 3; ++o) orders[o].insert({key(o, r), recno});
        return recno;
    }
    void replace(std::uint32_t recno, const ModelRow& r) {
        // The old entries must go while rows still holds the old values, since they are found by
        // the keys computed from them. After the assignment below they could no longer be looked
        // up.
        for (int o = 1; o <= 3; ++o) orders[o].erase({key(o, rows[recno - 1]), recno});
        rows[recno - 1] = r;
        for (int o = 1; o <= 3; ++o) orders[o].insert({key(o, r), recno});
    }
    // Deleting leaves the entries in the orders alone; only this test filters them out, so a
    // recalled row is back in its old place at once.
    bool visible(std::uint32_t recno) const { return !(hidden && rows[recno - 1].deleted); }

    // The shown records in an order (0 = record order).
    std::vector<std::uint32_t> walk(int order) const {
        std::vector<std::uint32_t> out;
        if (order == 0) {
            for (std::uint32_t r = 1; r <= rows.size(); ++r)
                if (visible(r)) out.push_back(r);
        } else {
            for (const auto& [k, r] : orders.at(order))
                if (visible(r)) out.push_back(r);
        }
        return out;
    }
    // The record a seek lands on: 0 for end of file.
    std::uint32_t seek(int order, const std::string& prefix) const {
        const auto& set = orders.at(order);
        // A prefix sorts before every longer key that begins with it, and 0 is below every real
        // record number, so this starts at the first match. With "12" and keys "119   ", "12    ",
        // "120   " it starts at "12    ".
        for (auto it = set.lower_bound({prefix, 0}); it != set.end(); ++it) {
            // Matches lie side by side, so the first key that differs ends the search; hidden
            // matches are passed over until then.
            if (it->first.compare(0, prefix.size(), prefix) != 0) return 0;
            if (visible(it->second)) return it->second;
        }
        return 0;
    }
    // From a shown position, n shown records on in `order`; 0 = end of file, and a move
    // before the first record lands on the first (with BOF).
    std::uint32_t skip(int order, std::uint32_t from, long n) const {
        std::vector<std::uint32_t> shown = walk(order);
        auto at = std::find(shown.begin(), shown.end(), from);
        if (at == shown.end()) return from;  // not used from hidden positions
        // With shown records 4, 2, 7 and a start on 2 (index 1), n = 2 gives index 3, past the
        // end, so 0; n = -5 gives -4, so the first record, 4.
        long index = (at - shown.begin()) + n;
        if (index >= static_cast<long>(shown.size())) return 0;
        if (index < 0) return shown.empty() ? 0 : shown.front();
        return shown[static_cast<std::size_t>(index)];
    }

    std::vector<ModelRow> rows;
    std::map<int, std::set<std::pair<std::string, std::uint32_t>>> orders;
    // Has to equal the setting a new Database starts with, because the test sets the switch only
    // when it toggles it.
    bool hidden = true;
};

// The code, name and date orders; the name and date orders name their key fields and the
// code order does not, so that a write computes only the keys it may move for the one
// (IndexDef::keyFields) and every key for the other.
std::vector<IndexDef> modelOrders(const std::filesystem::path& dir) {
    IndexDef name = nameIndex(dir);
    name.keyFields = {"NAAM"};
    IndexDef date = dateIndex(dir);
    // The date key ends in the code, so a changed code moves the record here as well.
    date.keyFields = {"DATUM", "CODE"};
    return {codeIndex(dir), name, date};
}

struct ModelCase {
    unsigned seed;
    bool exclusive;
    bool twoWorkstations = false;  // shared: each step on one of two workstations at random
};

class ModelBased : public TableTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelBased, AgreesWithTheModelAfterEveryStep) {
    const ModelCase param = GetParam();
    std::mt19937 random(param.seed);
    // Gives 0 to n - 1; n must be above 0. All choices come from this one generator, so a seed
    // repeats its run.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // "Jansen" and "jansen" give the same upper-case key, and the empty name gives a key of
    // blanks.
    const std::vector<std::string> names = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer",
                                            "jansen", "Mulder", "Bos", "Vos", "", "Dekker"};
    auto randomRow = [&] {
        ModelRow r;
        r.code = std::to_string(pick(400));  // many equal keys
        r.name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))] +
                 (pick(3) == 0 ? std::to_string(pick(50)) : "");
        // One date in six is empty; days stop at 28 so that every month has them.
        r.date = pick(6) == 0 ? Date() : Date::fromYmd(2020 + pick(4), 1 + pick(12), 1 + pick(28));
        return r;
    };

    Database db, second;
    ASSERT_TRUE(db.create(file("model.dat"), showFields()).ok());
    std::vector<WorkArea*> stations;
    for (Database* station : {&db, &second}) {
        if (station == &second && !param.twoWorkstations) break;
        ASSERT_TRUE(station->use(1, file("model.dat"), "M", {.exclusive = param.exclusive}).ok());
        ASSERT_TRUE(station->area(1).setOrderList(modelOrders(dir)).ok());
        stations.push_back(&station->area(1));
    }
    WorkArea* current = stations.front();
    Model model;

    auto readRow = [&] {
        ModelRow r;
        r.code = Trim(current->text("CODE"));
        r.name = Trim(current->text("NAAM"));
        r.date = current->date("DATUM");
        r.deleted = current->deleted();
        return r;
    };
    auto write = [&](const ModelRow& r) {
        ASSERT_TRUE(current->putText("CODE", r.code).ok());
        ASSERT_TRUE(current->putText("NAAM", r.name).ok());
        ASSERT_TRUE(current->putDate("DATUM", r.date).ok());
    };
    // Returns nothing, as the ASSERT macros require of the function they stand in. At end of file
    // there is no row to compare.
    auto expectAt = [&](std::uint32_t recno, const std::string& what) {
        SCOPED_TRACE(what);
        if (recno == 0) {
            ASSERT_TRUE(current->eof());
            return;
        }
        ASSERT_FALSE(current->eof());
        ASSERT_EQ(current->recNo(), recno);
        const ModelRow got = readRow();
        const ModelRow& want = model.rows[recno - 1];
        ASSERT_EQ(got.code, want.code);
        ASSERT_EQ(got.name, want.name);
        ASSERT_EQ(got.date, want.date);
        ASSERT_EQ(got.deleted, want.deleted);
    };
    auto checkWalks = [&] {
        WorkArea* const stepping = current;
        // One counter covers stations and orders: n = 6 is order 2 on the second station.
        for (std::size_t n = 0; n < stations.size() * 4; ++n) {
            const int order = static_cast<int>(n % 4);
            current = stations[n / 4];
            SCOPED_TRACE("full walk in order " + std::to_string(order) + " on workstation " + std::to_string(n / 4 + 1));
            ASSERT_TRUE(current->setOrderAt(order).ok());
            std::vector<std::uint32_t> got;
            ASSERT_TRUE(current->goTop().ok()) << current->lastError().message();
            while (!current->eof()) {
                got.push_back(current->recNo());
                ASSERT_TRUE(current->skip(1).ok()) << current->lastError().message();
            }
            ASSERT_EQ(got, model.walk(order));
        }
        // The other lambdas read current by reference, so the walks must hand it back. The order
        // they leave set does not matter, as each step sets its own.
        current = stepping;
    };

    const int steps = 3000;
    for (int step = 0; step < steps; ++step) {
        const std::string where = "seed " + std::to_string(param.seed) + ", step " + std::to_string(step);
        SCOPED_TRACE(where);
        if (param.twoWorkstations) current = stations[static_cast<std::size_t>(pick(2))];
        const int order = pick(4);
        ASSERT_TRUE(current->setOrderAt(order).ok());
        // An empty table forces an append, so later picks have a row to choose from and the
        // model's orders exist before at() asks for them.
        const int op = model.rows.empty() ? 0 : pick(12);
        if (op <= 2) {  // append
            ModelRow r = randomRow();
            ASSERT_TRUE(current->appendBlank().ok());
            write(r);
            std::uint32_t recno = model.append(r);
            ASSERT_EQ(current->recNo(), recno);
            // Only some appends are committed at once, so later steps also run on top of changes
            // not yet committed.
            if (pick(4) == 0) {
                ASSERT_TRUE(current->commit().ok());
            }
            // The other workstation may change the record next: the lock goes.
            if (param.twoWorkstations) {
                ASSERT_TRUE(current->unlock().ok());
            }
        } else if (op <= 4) {  // replace some fields of any record
            // Any record, also a hidden one: goTo is not bound by the deleted switch.
            auto recno = static_cast<std::uint32_t>(1 + pick(static_cast<int>(model.rows.size())));
            ASSERT_TRUE(current->goTo(recno).ok());
            ASSERT_TRUE(current->lockRecord(recno).ok());
            // Starts from the model's row, so fields not redrawn and the deleted flag carry over.
            ModelRow r = model.rows[recno - 1];
            ModelRow fresh = randomRow();
            if (pick(2)) r.code = fresh.code;
            if (pick(2)) r.name = fresh.name;
            if (pick(2)) r.date = fresh.date;
            write(r);
            model.replace(recno, r);
            ASSERT_TRUE(current->unlock().ok());
        } else if (op == 5 || op == 6) {  // delete or recall
            auto recno = static_cast<std::uint32_t>(1 + pick(static_cast<int>(model.rows.size())));
            ASSERT_TRUE(current->goTo(recno).ok());
            ASSERT_TRUE(current->lockRecord(recno).ok());
            ASSERT_TRUE((op == 5 ? current->deleteRecord() : current->recall()).ok());
            model.rows[recno - 1].deleted = op == 5;
            ASSERT_TRUE(current->unlock().ok());
        } else if (op == 7 && order > 0) {  // seek a key that exists, or a prefix of it
            const ModelRow& r = model.rows[static_cast<std::size_t>(pick(static_cast<int>(model.rows.size())))];
            std::string key = Model::key(order, r);
            // Cuts to between 1 character and the full key. The row may be hidden, so the model
            // decides whether anything is found.
            key.resize(static_cast<std::size_t>(1 + pick(static_cast<int>(key.size()))));
            bool found = current->seek(key);
            std::uint32_t want = model.seek(order, key);
            ASSERT_EQ(found, want != 0) << "key '" << key << "'";
            expectAt(want, "seek '" + key + "'");
        } else if (op == 8 && order > 0) {  // seek a key that may not exist
            // In the date order a bare code serves as a date prefix: "202" matches dates from 2020
            // on, while "39" matches none. An empty name matches the first shown record.
            std::string key = order == 2 ? Upper(randomRow().name) : randomRow().code;
            bool found = current->seek(key);
            std::uint32_t want = model.seek(order, key);
            ASSERT_EQ(found, want != 0);
            expectAt(want, "seek '" + key + "'");
        } else if (op == 9) {  // skip from a shown record
            std::vector<std::uint32_t> shown = model.walk(order);
            if (shown.empty()) continue;
            // The model can only count from a shown record, so the start is drawn from those.
            std::uint32_t from = shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
            ASSERT_TRUE(current->goTo(from).ok());
            // From 5 back to 5 on, 0 included.
            long n = pick(11) - 5;
            ASSERT_TRUE(current->skip(n).ok());
            expectAt(model.skip(order, from, n), "skip " + std::to_string(n));
        } else if (op == 10) {
            model.hidden = !model.hidden;
            // Each Database has its own switch, so both must follow the model.
            db.setDeletedHidden(model.hidden);
            second.setDeletedHidden(model.hidden);
        } else {
            const bool top = pick(2) == 0;
            ASSERT_TRUE((top ? current->goTop() : current->goBottom()).ok());
            std::vector<std::uint32_t> shown = model.walk(order);
            expectAt(shown.empty() ? 0 : top ? shown.front() : shown.back(), top ? "top" : "bottom");
        }
        if (step % 500 == 499) checkWalks();
    }
    checkWalks();

    // Closed and opened again (indexes read from disk), the same.
    ASSERT_TRUE(second.closeAll().ok());
    ASSERT_TRUE(db.closeAll().ok());
    ASSERT_TRUE(db.use(1, file("model.dat"), "M", {.exclusive = param.exclusive}).ok());
    // The old pointers belong to areas now closed. Only the first station is opened again, so the
    // walks cover one.
    stations = {&db.area(1)};
    current = stations.front();
    ASSERT_TRUE(current->setOrderList(modelOrders(dir)).ok());
    checkWalks();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelBased,
                         ::testing::Values(ModelCase{1, true}, ModelCase{2, true}, ModelCase{3, false},
                                           ModelCase{4, false, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ; the seed keeps them apart.
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.exclusive           ? "_exclusive"
                                     : info.param.twoWorkstations ? "_shared_two_workstations"
                                                                  : "_shared");
                         });

}  // namespace
}  // namespace zandor::testing
