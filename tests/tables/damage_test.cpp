// Damaged and truncated files give a clear error naming the file, never a crash or wrong data;
// a damaged index can always be rebuilt.
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// Builds a sound table and index, spoils a few bytes of a copy, writes that back under the same
// name and opens it through a fresh Database. Table damage is expected to show at use(), damage in
// index pages only while the order is walked or sought, and damage in the index header not at all,
// as setOrderList then rebuilds. The spoilers edit raw offsets, so they depend on the file layouts
// and on the row counts chosen here.
class Damage : public TableTest {
protected:
    // Multiplying by 7 modulo n scatters the codes, so rows are not made in key order. Codes stay
    // distinct only while n is no multiple of 7. With n 400, row 57 gets 100399, the highest,
    // since 57 * 7 = 399.
    void makeRows(int n) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 0; i < n; ++i) rows.push_back({std::to_string(100000 + i * 7 % n), "naam" + std::to_string(i)});
        Database db;
        makeTable(db, rows);
    }
};

TEST_F(Damage, DamagedTableHeadersAreRefused) {
    makeRows(3);
    const std::string good = readFile(file("show.dat"));
    // Offsets used: record count at 4, header length at 8, record length at 10, then field
    // descriptors of 32 bytes from 32, with the type at +11 and the length at +16. The fields and
    // the deletion byte add up to 55, so 54 is one short.
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"file shorter than a header", [](std::string& b) { b.resize(10); }},
        {"unknown version", [](std::string& b) { b[0] = static_cast<char>(0x99); }},
        {"header length beyond the file", [](std::string& b) { put16(b, 8, 0xFFFF); }},
        {"header length too small", [](std::string& b) { put16(b, 8, 20); }},
        {"record length not the sum of the fields", [](std::string& b) { put16(b, 10, 54); }},
        {"unknown field type", [](std::string& b) { b[32 + 11] = 'X'; }},
        {"field name not a name", [](std::string& b) { b[32] = '#'; }},
        {"zero field length", [](std::string& b) { b[64 + 16] = 0; }},
        {"count above the records present", [](std::string& b) { put32(b, 4, 4); }},
        {"record area cut short", [](std::string& b) { b.resize(b.size() - 20); }},
        {"huge count", [](std::string& b) { put32(b, 4, 0xFFFFFFFF); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one damage from hiding another.
        std::string bad = good;
        c.spoil(bad);
        writeFile(file("show.dat"), bad);
        Database db;
        Status s = db.use(1, file("show.dat"));
        EXPECT_EQ(s.code(), TableErrc::damaged) << s.message();
        EXPECT_NE(s.message().find("show.dat"), std::string::npos) << s.message();
        // A refused open must leave the area unused, not half set up.
        EXPECT_FALSE(db.area(1).used());
    }
}

TEST_F(Damage, DamagedIndexPagesAreReportedAndRebuilt) {
    makeRows(400);  // a root page with children below it
    const std::string good = readFile(file("code.i"));
    // Bytes 4 to 7 of the index header hold the file offset of the root page; at 0 the spoilers
    // would hit the header instead.
    const unsigned root = get32(good, 4);
    ASSERT_GT(root, 0u);
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"key count above the page maximum", [&](std::string& b) { put16(b, root, 0xFFFF); }},
        {"slot offset outside the page", [&](std::string& b) { put16(b, root + 2, 0xFFF0); }},
        {"child page beyond the file", [&](std::string& b) {
             // The two bytes at root + 2 give the first entry's offset within the page. An entry
             // is a 4-byte child page, a 4-byte record number, then the key. 0x7FFFFC00 is a
             // multiple of 1024, so only its distance is wrong.
             put32(b, root + (static_cast<unsigned char>(b[root + 2]) | static_cast<unsigned char>(b[root + 3]) << 8), 0x7FFFFC00);
         }},
        {"child page pointing at itself", [&](std::string& b) {
             // A descent that trusted this pointer would never reach a leaf.
             put32(b, root + (static_cast<unsigned char>(b[root + 2]) | static_cast<unsigned char>(b[root + 3]) << 8), root);
         }},
        {"keys out of order", [&](std::string& b) {
             const unsigned slot = static_cast<unsigned char>(b[root + 2]) | static_cast<unsigned char>(b[root + 3]) << 8;
             // Overwrites the six key bytes; letters sort after digits, so the first key now
             // exceeds those that follow.
             b.replace(root + slot + 8, 6, "zzzzzz");
         }},
        {"record number zero", [&](std::string& b) {
             const unsigned slot = static_cast<unsigned char>(b[root + 2]) | static_cast<unsigned char>(b[root + 3]) << 8;
             put32(b, root + slot + 4, 0);
         }},
        {"page cut off", [&](std::string& b) { b.resize(b.size() - 1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        c.spoil(bad);
        writeFile(file("code.i"), bad);
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        // Walking the whole order meets the damage: a clear error, no wrong data.
        Status walked = a.goTop();
        while (walked && !a.eof()) walked = a.skip(1);
        // Seeks only if the walk came through, as damage may surface in either.
        bool sought = walked ? a.seek("100399") : false;
        EXPECT_TRUE(!walked.ok() || !sought);
        // seek() returns just a bool, so its reason has to come from lastError(), read before
        // reindex() runs.
        const Status& error = walked ? a.lastError() : walked;
        EXPECT_EQ(error.code(), TableErrc::damaged) << error.message();
        EXPECT_NE(error.message().find("code.i"), std::string::npos) << error.message();
        // Rebuilt from the table, it is whole again.
        ASSERT_TRUE(a.reindex().ok());
        EXPECT_EQ(countShown(a), 400);
        EXPECT_TRUE(a.seek("100399"));
    }
}

TEST_F(Damage, IndexWithDamagedHeaderIsRebuiltOnOpening) {
    makeRows(50);
    const std::string good = readFile(file("code.i"));
    for (const char* what : {"signature", "truncated", "root beyond file", "empty"}) {
        SCOPED_TRACE(what);
        std::string bad = good;
        // The comparison needs std::string, as == on two const char* would compare addresses.
        if (std::string(what) == "signature") put16(bad, 0, 7);
        if (std::string(what) == "truncated") bad.resize(500);
        if (std::string(what) == "root beyond file") put32(bad, 4, 1024 * 999);
        if (std::string(what) == "empty") bad.clear();
        writeFile(file("code.i"), bad);
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        // Must succeed without a call to reindex(), unlike with damaged pages.
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        EXPECT_EQ(countShown(a), 50);
    }
}

TEST_F(Damage, MissingFileIsNotFound) {
    Database db;
    Status s = db.use(1, file("nergens.dat"));
    // A missing file has its own code, distinct from damaged.
    EXPECT_EQ(s.code(), TableErrc::notFound);
    EXPECT_NE(s.message().find("nergens.dat"), std::string::npos);
}

}  // namespace
}  // namespace zandor::testing
