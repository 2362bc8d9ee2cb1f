#pragma once
// The walk after a run of two programs on one table: each index file as it lies on the disk,
// walked on its own, holds every record of the table once, in key order, under the key its
// record has now; and the table opened again with its indexes rebuilds none of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/tables/ntxindex.hpp"
#include "platform/tables/tables.hpp"

namespace zandor::testing {

inline void expectEveryRecordOnceInEveryIndex(const std::string& table, const std::vector<IndexDef>& orders) {
    {
        Database db;
        ASSERT_TRUE(db.use(1, table, "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        const std::uint32_t total = a.lastRec();
        for (const IndexDef& order : orders) {
            SCOPED_TRACE(order.fileName);
            PosixIo io;
            auto index = NtxIndex::open(io, order.fileName, nullptr);
            ASSERT_TRUE(index.ok());
            EXPECT_TRUE(index.value()->checkOrder().ok());
            std::multiset<std::uint32_t> recnos;
            auto at = index.value()->first();
            ASSERT_TRUE(at.ok());
            ASSERT_TRUE(at.value().has_value());
            IndexEntry entry = *at.value();
            for (bool more = true; more;) {
                recnos.insert(entry.recno);
                ASSERT_TRUE(a.goTo(entry.recno).ok());
                std::string key = order.key(a);
                key.resize(static_cast<std::size_t>(order.keyLength), ' ');
                ASSERT_EQ(entry.key, key) << "record " << entry.recno;
                auto moved = index.value()->step(entry, +1);
                ASSERT_TRUE(moved.ok());
                more = moved.value();
            }
            EXPECT_EQ(recnos.size(), total);
            for (std::uint32_t r = 1; r <= total; ++r) ASSERT_EQ(recnos.count(r), 1u) << "record " << r;
        }
    }
    // Opened again, the indexes agree with the table: none is rebuilt.
    Database again;
    ASSERT_TRUE(again.use(1, table).ok());
    ASSERT_TRUE(again.area(1).setOrderList(orders).ok());
    const std::vector<std::string> notices = again.takeNotices();
    EXPECT_TRUE(notices.empty()) << notices[0];
}

}  // namespace zandor::testing
