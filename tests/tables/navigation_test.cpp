// Walking, seeking, the deleted switch, filters and orders of a work area.
#include <algorithm>
#include <cstring>
#include <random>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class Navigation : public TableTest {};

std::vector<std::string> walkCodes(WorkArea& a) {
    std::vector<std::string> codes;
    EXPECT_TRUE(a.goTop().ok());
    while (!a.eof()) {
        codes.push_back(Trim(a.text("CODE")));
        EXPECT_TRUE(a.skip(1).ok());
    }
    return codes;
}

TEST_F(Navigation, SeekRulesSoftSeekOffShortKeysOnTheirLength) {
    Database db;
    WorkArea& a = makeTable(db, {{"12345", "Jansen"}, {"12345A", "Pietersen"}, {"20000", "Klaassen"}, {"9", "Negen"}});
    struct Case {
        const char* key;
        bool found;
        const char* code;  // the record landed on, "" at end of file
    } cases[] = {
        {"12345 ", true, "12345"},   // full key
        {"12345", true, "12345"},    // shorter key: the first record that begins with it
        {"1234", true, "12345"},
        {"12345A", true, "12345A"},
        {"2", true, "20000"},
        {"15", false, ""},           // soft seek off: no landing on the next key
        {"99", false, ""},
        {"", true, "12345"},         // an empty key matches anything
        {"12345A  tail", true, "12345A"},  // a longer key is cut to the key length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(a.seek(c.key), c.found);
        EXPECT_EQ(a.found(), c.found);
        EXPECT_EQ(a.eof(), !c.found);
        EXPECT_EQ(Trim(a.text("CODE")), c.code);
        if (!c.found) {
            EXPECT_EQ(a.recNo(), a.lastRec() + 1);
        }
    }
    // A failed seek leaves end of file; stepping back lands on the last record of the order.
    EXPECT_FALSE(a.seek("99"));
    ASSERT_TRUE(a.skip(-1).ok());
    EXPECT_EQ(Trim(a.text("CODE")), "9");
    EXPECT_FALSE(a.eof());
}

TEST_F(Navigation, DeletedSwitchHidesFromWalksAndSeeks) {
    Database db;
    WorkArea& a = makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    ASSERT_TRUE(a.seek("2"));
    ASSERT_TRUE(a.deleteRecord().ok());
    ASSERT_TRUE(a.commit().ok());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "3"}));
    EXPECT_FALSE(a.seek("2"));
    EXPECT_EQ(a.lastRec(), 3u);  // deleted records are counted

    db.setDeletedHidden(false);
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(a.seek("2"));
    EXPECT_TRUE(a.deleted());
    // A filter "Deleted()" with the switch off shows only deleted records.
    a.setFilter({"Deleted()", [](const WorkArea& w) { return w.deleted(); }});
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"2"}));
    EXPECT_EQ(a.filterText(), "Deleted()");
    a.clearFilter();

    // Reuse: seek with the switch off, recall, switch on again.
    ASSERT_TRUE(a.seek("2"));
    ASSERT_TRUE(a.recall().ok());
    db.setDeletedHidden(true);
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Navigation, FilterIsTestedOnEveryMove) {
    Database db;
    WorkArea& a = makeTable(db, {{"1", "x"}, {"2", "y"}, {"3", "x"}, {"4", "y"}, {"5", "x"}});
    a.setFilter({"naam = \"x\"", [](const WorkArea& w) { return Trim(w.text("NAAM")) == "x"; }});
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_FALSE(a.seek("2"));  // seeks honour the filter
    ASSERT_TRUE(a.seek("3"));
    ASSERT_TRUE(a.goBottom().ok());
    EXPECT_EQ(Trim(a.text("CODE")), "5");
    ASSERT_TRUE(a.skip(-1).ok());
    EXPECT_EQ(Trim(a.text("CODE")), "3");
    ASSERT_TRUE(a.skip(-5).ok());
    EXPECT_TRUE(a.bof());
    EXPECT_EQ(Trim(a.text("CODE")), "1");
    // goTo goes to any record.
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(Trim(a.text("CODE")), "2");
}

TEST_F(Navigation, EmptyTableIsBofAndEof) {
    Database db;
    WorkArea& a = makeTable(db, {});
    EXPECT_TRUE(a.eof());
    EXPECT_TRUE(a.bof());
    EXPECT_EQ(a.recNo(), 1u);
    EXPECT_EQ(a.lastRec(), 0u);
    EXPECT_FALSE(a.seek("1"));
    ASSERT_TRUE(a.skip(-1).ok());
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.text("CODE"), "      ");  // empty fields
}

TEST_F(Navigation, OrderZeroIsRecordOrderAndOrdersSwitch) {
    Database db;
    WorkArea& a = makeTable(db, {{"3", "Cees"}, {"1", "anna"}, {"2", "Bert"}});
    ASSERT_TRUE(a.addOrder(nameIndex(dir)).ok());
    EXPECT_EQ(a.order(), 1);
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(a.setOrderAt(2).ok());
    EXPECT_EQ(a.indexKey(), "Upper(naam)");
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(a.setOrderAt(0).ok());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_FALSE(a.setOrderAt(3).ok());
    // Without an order a seek takes a record number.
    EXPECT_TRUE(a.seek("2"));
    EXPECT_EQ(Trim(a.text("CODE")), "1");
}

// The names an area gives of its orders: the controlling one's holds after the order list
// was opened anew (its key outlives the list it came from), a new order's is the one to set
// it by, and a name the list lacks is refused and leaves the order as it was.
TEST_F(Navigation, TheAreasOwnNamesOfItsOrdersOutliveItsOrderList) {
    Database db;
    WorkArea& a = makeTable(db, {{"3", "Cees"}, {"1", "anna"}, {"2", "Bert"}});
    const Result<OrderName> byName = a.addOrder(nameIndex(dir));
    ASSERT_TRUE(byName.ok());
    EXPECT_TRUE(a.inOrder(a.leadingOrder()));
    ASSERT_TRUE(a.setOrder(byName.value()).ok());
    const OrderName had = a.orderName();
    ASSERT_TRUE(a.setOrderList({nameIndex(dir), codeIndex(dir)}).ok());  // the same orders, other places
    ASSERT_TRUE(a.setOrder(OrderName{"code"}).ok());
    EXPECT_FALSE(a.inOrder(had));
    ASSERT_TRUE(a.setOrder(had).ok());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(a.indexKey(), "Upper(naam)");
    EXPECT_EQ(a.order(), 1);
    EXPECT_TRUE(a.setOrder(OrderName{"code"}).ok());
    EXPECT_EQ(a.setOrder(OrderName{"datum"}).code(), TableErrc::noSuchOrder);
    EXPECT_TRUE(a.inOrder(OrderName{"code"}));
    // Until an order is set again a seek is refused, not run in the order kept: code "2" is
    // there, but whether a key is taken must be asked of the order that was meant.
    EXPECT_FALSE(a.seek("2"));
    EXPECT_EQ(a.lastError().code(), TableErrc::noSuchOrder);
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.trySeek("2").status().code(), TableErrc::noSuchOrder);
    ASSERT_TRUE(a.setOrder(OrderName{}).ok());  // record order
    EXPECT_EQ(a.order(), 0);
    EXPECT_TRUE(a.seek("2"));

    // A run holds orders by name; a name the list lacks holds none.
    EXPECT_EQ(a.holdOrders({OrderName{"datum"}}).code(), TableErrc::noSuchOrder);
    ASSERT_TRUE(a.holdOrders({OrderName{"code"}}).ok());
    ASSERT_TRUE(a.rebuildHeldOrders().ok());
}

TEST_F(Navigation, ChangedKeyMovesTheRecordInTheOrder) {
    Database db;
    WorkArea& a = makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    ASSERT_TRUE(a.seek("1"));
    ASSERT_TRUE(a.putText("CODE", "9").ok());
    ASSERT_TRUE(a.skip(1).ok());  // from its new place: nothing after 9
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"2", "3", "9"}));
    EXPECT_FALSE(a.seek("1"));
}

TEST_F(Navigation, TemporaryIndexIsRemovedOnClose) {
    Database db;
    WorkArea& a = makeTable(db, {{"2", "b"}, {"1", "a"}});
    IndexDef temp{file("tijd.i"), "naam", [](const WorkArea& w) { return w.text("NAAM"); }, 30};
    ASSERT_TRUE(a.addOrder(temp, true).ok());
    EXPECT_TRUE(std::filesystem::exists(file("tijd.i")));
    ASSERT_TRUE(a.setOrderAt(2).ok());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"1", "2"}));
    // A screen may remove the file while it is still in the order list.
    std::filesystem::remove(file("tijd.i"));
    EXPECT_TRUE(a.seek("b"));
    ASSERT_TRUE(db.closeArea(1).ok());
    EXPECT_FALSE(std::filesystem::exists(file("tijd.i")));
    EXPECT_TRUE(std::filesystem::exists(file("code.i")));
}

TEST_F(Navigation, IndexWithOtherDefinitionIsRebuilt) {
    {
        Database db;
        makeTable(db, {{"2", "b"}, {"1", "a"}});
    }
    Database db;
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    WorkArea& a = db.area("show");
    // Same file name, other key: descending codes.
    IndexDef other{file("code.i"), "descend(code)", [](const WorkArea& w) {
                       std::string k = w.text("CODE");
                       for (char& c : k) c = static_cast<char>(255 - static_cast<unsigned char>(c));
                       return k;
                   }, 6};
    ASSERT_TRUE(a.setOrderList({other}).ok());
    EXPECT_EQ(walkCodes(a), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(a.indexKey(1), "descend(code)");
}

TEST_F(Navigation, LocateContinueAndEval) {
    Database db;
    WorkArea& a = makeTable(db, {{"1", "x"}, {"2", "y"}, {"3", "x"}, {"4", "x"}});
    auto isX = [](const WorkArea& w) { return Trim(w.text("NAAM")) == "x"; };
    ASSERT_TRUE(a.locate(isX));
    EXPECT_EQ(Trim(a.text("CODE")), "1");
    ASSERT_TRUE(a.continueLocate());
    EXPECT_EQ(Trim(a.text("CODE")), "3");
    // With a while condition the search starts here and stops where it fails.
    ASSERT_TRUE(a.seek("2"));
    EXPECT_FALSE(a.locate(isX, [](const WorkArea& w) { return w.text("CODE") < "3"; }));

    std::vector<std::string> seen;
    ASSERT_TRUE(a.eval([&](WorkArea& w) { seen.push_back(Trim(w.text("CODE"))); return Status(); }, isX,
                       [](const WorkArea& w) { return w.text("CODE") < "4"; })
                    .ok());
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3"}));
}

// Keys are ordered by their bytes as unsigned values, whatever the key length: built by
// inserting, walked both ways, and rebuilt. Keys share long prefixes and use bytes above 127.
TEST_F(Navigation, KeysOfEveryLengthWalkInByteOrder) {
    std::mt19937 random(11);
    const char alphabet[] = {'A', 'B', '\x7f', '\x80', '\xe9', '\xff'};
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
        std::string name(30, 'A');
        for (char& c : name) c = random() % 3 == 0 ? alphabet[random() % 6] : 'A';  // mostly equal bytes
        names.push_back(name);
    }
    auto walk = [](WorkArea& a, int direction) {
        std::vector<std::uint32_t> seen;
        EXPECT_TRUE((direction > 0 ? a.goTop() : a.goBottom()).ok());
        while (!a.eof() && !(direction < 0 && a.bof())) {
            seen.push_back(a.recNo());
            EXPECT_TRUE(a.skip(direction).ok());
        }
        if (direction < 0) std::reverse(seen.begin(), seen.end());
        return seen;
    };
    for (int length : {1, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 30}) {
        SCOPED_TRACE("key length " + std::to_string(length));
        const auto cut = static_cast<std::size_t>(length);
        std::vector<std::pair<std::string, std::uint32_t>> expected;
        for (std::size_t r = 0; r < names.size(); ++r) expected.push_back({names[r].substr(0, cut), static_cast<std::uint32_t>(r + 1)});
        std::sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) {
            const int c = std::memcmp(x.first.data(), y.first.data(), x.first.size());
            return c != 0 ? c < 0 : x.second < y.second;
        });
        std::vector<std::uint32_t> order;
        for (const auto& e : expected) order.push_back(e.second);

        Database db;
        const std::string stem = "k" + std::to_string(length);
        ASSERT_TRUE(db.create(file(stem + ".dat"), showFields()).ok());
        ASSERT_TRUE(db.use(1, file(stem + ".dat"), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        IndexDef def{file(stem + ".i"), "left(naam)", [cut](const WorkArea& w) { return w.text("NAAM").substr(0, cut); }, length};
        ASSERT_TRUE(a.setOrderList({def}).ok());
        for (const std::string& name : names) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("NAAM", name).ok());
        }
        ASSERT_TRUE(a.commit().ok());
        EXPECT_EQ(walk(a, +1), order);
        EXPECT_EQ(walk(a, -1), order);
        ASSERT_TRUE(a.reindex().ok());
        EXPECT_EQ(walk(a, +1), order);
        EXPECT_EQ(walk(a, -1), order);
    }
}

}  // namespace
}  // namespace zandor::testing
