// Thousands of random appends, replaces, deletes, recalls, seeks and skips on a table with
// three indexes, each checked against an in-memory model of the table.
#include <map>
#include <random>
#include <set>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

struct Row {
    std::string code, name;
    Date date;
    bool deleted = false;
};

// The model: the rows, and per order the (key, recno) pairs in order.
class Model {
public:
    static std::string codeKey(const Row& r) { return PadR(r.code, 6); }
    static std::string nameKey(const Row& r) { return PadR(Upper(r.name), 30); }
    static std::string dateKey(const Row& r) { return DTOS(r.date) + PadR(r.code, 6); }
    static std::string key(int order, const Row& r) {
        return order == 1 ? codeKey(r) : order == 2 ? nameKey(r) : dateKey(r);
    }

    std::uint32_t append(const Row& r) {
        rows.push_back(r);
        auto recno = static_cast<std::uint32_t>(rows.size());
        for (int o = 1; o <= 3; ++o) orders[o].insert({key(o, r), recno});
        return recno;
    }
    void replace(std::uint32_t recno, const Row& r) {
        for (int o = 1; o <= 3; ++o) orders[o].erase({key(o, rows[recno - 1]), recno});
        rows[recno - 1] = r;
        for (int o = 1; o <= 3; ++o) orders[o].insert({key(o, r), recno});
    }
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
        for (auto it = set.lower_bound({prefix, 0}); it != set.end(); ++it) {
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
        long index = (at - shown.begin()) + n;
        if (index >= static_cast<long>(shown.size())) return 0;
        if (index < 0) return shown.empty() ? 0 : shown.front();
        return shown[static_cast<std::size_t>(index)];
    }

    std::vector<Row> rows;
    std::map<int, std::set<std::pair<std::string, std::uint32_t>>> orders;
    bool hidden = true;
};

struct ModelCase {
    unsigned seed;
    bool exclusive;
};

class ModelBased : public TableTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelBased, AgreesWithTheModelAfterEveryStep) {
    const ModelCase param = GetParam();
    std::mt19937 random(param.seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<std::string> names = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer",
                                            "jansen", "Mulder", "Bos", "Vos", "", "Dekker"};
    auto randomRow = [&] {
        Row r;
        r.code = std::to_string(pick(400));  // many equal keys
        r.name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))] +
                 (pick(3) == 0 ? std::to_string(pick(50)) : "");
        r.date = pick(6) == 0 ? Date() : Date::fromYmd(2020 + pick(4), 1 + pick(12), 1 + pick(28));
        return r;
    };

    Database db;
    ASSERT_TRUE(db.create(file("model.dat"), showFields()).ok());
    ASSERT_TRUE(db.use(1, file("model.dat"), "M", {.exclusive = param.exclusive}).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir), dateIndex(dir)}).ok());
    Model model;

    auto readRow = [&] {
        Row r;
        r.code = Trim(a.text("CODE"));
        r.name = Trim(a.text("NAAM"));
        r.date = a.date("DATUM");
        r.deleted = a.deleted();
        return r;
    };
    auto write = [&](const Row& r) {
        ASSERT_TRUE(a.putText("CODE", r.code).ok());
        ASSERT_TRUE(a.putText("NAAM", r.name).ok());
        ASSERT_TRUE(a.putDate("DATUM", r.date).ok());
    };
    auto expectAt = [&](std::uint32_t recno, const std::string& what) {
        SCOPED_TRACE(what);
        if (recno == 0) {
            ASSERT_TRUE(a.eof());
            return;
        }
        ASSERT_FALSE(a.eof());
        ASSERT_EQ(a.recNo(), recno);
        const Row got = readRow();
        const Row& want = model.rows[recno - 1];
        ASSERT_EQ(got.code, want.code);
        ASSERT_EQ(got.name, want.name);
        ASSERT_EQ(got.date, want.date);
        ASSERT_EQ(got.deleted, want.deleted);
    };
    auto checkWalks = [&] {
        for (int order = 0; order <= 3; ++order) {
            SCOPED_TRACE("full walk in order " + std::to_string(order));
            ASSERT_TRUE(a.setOrder(order).ok());
            std::vector<std::uint32_t> got;
            ASSERT_TRUE(a.goTop().ok()) << a.lastError().message();
            while (!a.eof()) {
                got.push_back(a.recNo());
                ASSERT_TRUE(a.skip(1).ok()) << a.lastError().message();
            }
            ASSERT_EQ(got, model.walk(order));
        }
    };

    const int steps = 3000;
    for (int step = 0; step < steps; ++step) {
        const std::string where = "seed " + std::to_string(param.seed) + ", step " + std::to_string(step);
        SCOPED_TRACE(where);
        const int order = pick(4);
        ASSERT_TRUE(a.setOrder(order).ok());
        const int op = model.rows.empty() ? 0 : pick(12);
        if (op <= 2) {  // append
            Row r = randomRow();
            ASSERT_TRUE(a.appendBlank().ok());
            write(r);
            std::uint32_t recno = model.append(r);
            ASSERT_EQ(a.recNo(), recno);
            if (pick(4) == 0) {
                ASSERT_TRUE(a.commit().ok());
            }
        } else if (op <= 4) {  // replace some fields of any record
            auto recno = static_cast<std::uint32_t>(1 + pick(static_cast<int>(model.rows.size())));
            ASSERT_TRUE(a.goTo(recno).ok());
            ASSERT_TRUE(a.lockRecord(recno).ok());
            Row r = model.rows[recno - 1];
            Row fresh = randomRow();
            if (pick(2)) r.code = fresh.code;
            if (pick(2)) r.name = fresh.name;
            if (pick(2)) r.date = fresh.date;
            write(r);
            model.replace(recno, r);
            ASSERT_TRUE(a.unlock().ok());
        } else if (op == 5 || op == 6) {  // delete or recall
            auto recno = static_cast<std::uint32_t>(1 + pick(static_cast<int>(model.rows.size())));
            ASSERT_TRUE(a.goTo(recno).ok());
            ASSERT_TRUE(a.lockRecord(recno).ok());
            ASSERT_TRUE((op == 5 ? a.deleteRecord() : a.recall()).ok());
            model.rows[recno - 1].deleted = op == 5;
            ASSERT_TRUE(a.unlock().ok());
        } else if (op == 7 && order > 0) {  // seek a key that exists, or a prefix of it
            const Row& r = model.rows[static_cast<std::size_t>(pick(static_cast<int>(model.rows.size())))];
            std::string key = Model::key(order, r);
            key.resize(static_cast<std::size_t>(1 + pick(static_cast<int>(key.size()))));
            bool found = a.seek(key);
            std::uint32_t want = model.seek(order, key);
            ASSERT_EQ(found, want != 0) << "key '" << key << "'";
            expectAt(want, "seek '" + key + "'");
        } else if (op == 8 && order > 0) {  // seek a key that may not exist
            std::string key = order == 2 ? Upper(randomRow().name) : randomRow().code;
            bool found = a.seek(key);
            std::uint32_t want = model.seek(order, key);
            ASSERT_EQ(found, want != 0);
            expectAt(want, "seek '" + key + "'");
        } else if (op == 9) {  // skip from a shown record
            std::vector<std::uint32_t> shown = model.walk(order);
            if (shown.empty()) continue;
            std::uint32_t from = shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
            ASSERT_TRUE(a.goTo(from).ok());
            long n = pick(11) - 5;
            ASSERT_TRUE(a.skip(n).ok());
            expectAt(model.skip(order, from, n), "skip " + std::to_string(n));
        } else if (op == 10) {
            model.hidden = !model.hidden;
            db.setDeletedHidden(model.hidden);
        } else {
            const bool top = pick(2) == 0;
            ASSERT_TRUE((top ? a.goTop() : a.goBottom()).ok());
            std::vector<std::uint32_t> shown = model.walk(order);
            expectAt(shown.empty() ? 0 : top ? shown.front() : shown.back(), top ? "top" : "bottom");
        }
        if (step % 500 == 499) checkWalks();
    }
    checkWalks();

    // Closed and opened again (indexes read from disk), the same.
    ASSERT_TRUE(db.closeAll().ok());
    ASSERT_TRUE(db.use(1, file("model.dat"), "M", {.exclusive = param.exclusive}).ok());
    ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir), dateIndex(dir)}).ok());
    checkWalks();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelBased,
                         ::testing::Values(ModelCase{1, true}, ModelCase{2, true}, ModelCase{3, false}),
                         [](const auto& info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.exclusive ? "_exclusive" : "_shared");
                         });

}  // namespace
}  // namespace zandor::testing
