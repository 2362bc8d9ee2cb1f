// The NTX header as other xBase tools read and write it, index files of other tools checked
// against the table key by key, taken over without a needless rebuild and rebuilt, with a
// notice, when their definition, order or keys are not ours; the update counter across its
// wrap, and the table header's date from the injected clock.
#include <fcntl.h>
#include <unistd.h>

#include "otherntx.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// An index file as another tool writes it: header page and one leaf page holding `entries`
// in the given order, and nothing of this program's own.
struct ForeignIndex {
    std::string keyText = "code";
    unsigned keyLength = 6;
    std::vector<std::pair<std::string, unsigned>> entries;
    bool descending = false;
    std::string forCondition;
    unsigned counter = 41;
    unsigned signature = 6;  // other tools add 1 for an index with a FOR condition

    std::string bytes() const {
        std::string b(2048, '\0');
        const unsigned item = keyLength + 8;
        unsigned max = 1022 / (item + 2) - 1;
        max -= max % 2;
        put16(b, 0, signature);
        put16(b, 2, counter);
        put32(b, 4, 1024);
        put16(b, 12, item);
        put16(b, 14, keyLength);
        put16(b, 18, max);
        put16(b, 20, max / 2);
        b.replace(22, keyText.size(), keyText);
        b[280] = descending ? 1 : 0;
        b.replace(282, forCondition.size(), forCondition);
        put16(b, 1024, static_cast<unsigned>(entries.size()));
        for (unsigned i = 0; i <= max; ++i) put16(b, 1024 + 2 + 2 * i, 2 + 2 * (max + 1) + i * item);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t slot = 1024 + 2 + 2 * (max + 1) + i * item;
            put32(b, slot + 4, entries[i].second);
            std::string key = entries[i].first;
            key.resize(keyLength, ' ');
            b.replace(slot + 8, keyLength, key);
        }
        return b;
    }
};

const std::string kE = "\x90";  // "É" in code page 850

class NtxFormat : public TableTest {
protected:
    // show.dat with codes EA, ÉB, EC, F as records 1-4, and its code index.
    void makeAccentTable() {
        Database db;
        makeTable(db, {{"EA", "a"}, {kE + "B", "b"}, {"EC", "c"}, {"F", "d"}});
    }
    // The records in code order, as another workstation opening the table sees them.
    std::vector<std::uint32_t> walkCodes(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        EXPECT_TRUE(a.setOrderList({codeIndex(dir)}).ok()) << a.lastError().message();
        std::vector<std::uint32_t> walked;
        EXPECT_TRUE(a.goTop().ok());
        while (!a.eof()) {
            walked.push_back(a.recNo());
            if (!a.skip(1).ok()) break;
        }
        return walked;
    }
};

TEST_F(NtxFormat, WritesTheStandardHeaderWithNothingOfOursWhereOtherToolsLook) {
    Database db;
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 300; ++i) rows.push_back({std::to_string(1000 + i), "n"});  // more than 255
    makeTable(db, rows);
    ASSERT_TRUE(db.closeAll().ok());
    const std::string b = readFile(file("code.i"));
    EXPECT_EQ(get16(b, 0), 6u);
    EXPECT_EQ(get16(b, 12), 14u);  // item size
    EXPECT_EQ(get16(b, 14), 6u);   // key size
    EXPECT_EQ(get16(b, 18), 62u);  // keys per page
    EXPECT_EQ(get16(b, 20), 31u);
    EXPECT_EQ(b.substr(22, 5), std::string("code\0", 5));
    EXPECT_EQ(b[278], 0);
    EXPECT_EQ(b.substr(279, 1012 - 279), std::string(1012 - 279, '\0')) << "descending flag, FOR condition, tag";
    EXPECT_EQ(b.substr(1012, 4), "ZNTX");
    EXPECT_EQ(get16(b, 1016), get16(b, 2));
    EXPECT_EQ(b[1018], 0) << "left without the being-changed mark";
    EXPECT_EQ(get32(b, 1020), 300u);
}

TEST_F(NtxFormat, ForeignIndexesAreCheckedKeyByKeyAndRebuiltWithANotice) {
    const std::vector<std::pair<std::string, unsigned>> ours = {{"EA", 1}, {"EC", 3}, {"F", 4}, {kE + "B", 2}};
    auto reversed = ours;
    std::reverse(reversed.begin(), reversed.end());
    // An index another tool wrote is walked once against the table: taken over when every key
    // agrees, rebuilt and told otherwise, as is one whose definition differs from ours.
    struct Case {
        const char* what;
        ForeignIndex index;
        const char* notice;  // the reason told; null: taken over as it is
    } cases[] = {
        {"ascending, in byte order", {.entries = ours}, nullptr},
        {"descending", {.entries = reversed, .descending = true}, "had een andere definitie (aflopend)"},
        {"with a FOR condition", {.entries = ours, .forCondition = "actief"},
         "had een andere definitie (met de FOR-voorwaarde \"actief\")"},
        {"with a FOR condition and its flag in the signature",
         {.entries = {{"EA", 1}, {"F", 4}, {kE + "B", 2}}, .forCondition = "code <> \"EC\"", .signature = 7},
         "had een andere definitie (met de FOR-voorwaarde \"code <> \"EC\"\")"},
        {"another key", {.keyText = "Upper(code)", .entries = ours}, "had een andere definitie (een andere sleutel)"},
        {"sorted with \"É\" next to \"E\"", {.entries = {{"EA", 1}, {kE + "B", 2}, {"EC", 3}, {"F", 4}}},
         "had een andere sorteervolgorde"},
        {"a changed record's old key left behind",
         {.entries = {{"EA", 1}, {"EB", 2}, {"EC", 3}, {"F", 4}, {kE + "B", 2}}},
         "bevatte sleutels die niet met de tabel overeenkwamen"},
        {"a record missing", {.entries = {{"EA", 1}, {"EC", 3}, {kE + "B", 2}}},
         "bevatte sleutels die niet met de tabel overeenkwamen"},
        {"a key of another record", {.entries = {{"EA", 1}, {"EC", 4}, {"F", 3}, {kE + "B", 2}}},
         "bevatte sleutels die niet met de tabel overeenkwamen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeAccentTable();
        const std::string written = c.index.bytes();
        writeFile(file("code.i"), written);
        Database db;
        EXPECT_EQ(walkCodes(db), (std::vector<std::uint32_t>{1, 3, 4, 2}));
        EXPECT_TRUE(db.area(1).seek(kE + "B"));
        const std::vector<std::string> notices = db.takeNotices();
        ASSERT_TRUE(db.closeAll().ok());
        const std::string after = readFile(file("code.i"));
        // Taken over or rebuilt, it carries our checks now: the next open trusts it.
        EXPECT_EQ(after.substr(1012, 4), "ZNTX");
        EXPECT_EQ(get16(after, 1016), get16(after, 2));
        EXPECT_EQ(get32(after, 1020), 4u);
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0], "De index " + file("code.i") + " van tabel " + file("show.dat") + " " + c.notice +
                                      " en is opnieuw opgebouwd.");
            EXPECT_EQ(after.substr(22, 5), std::string("code\0", 5));
            EXPECT_EQ(after[280], 0);
            EXPECT_EQ(after[282], 0);
        } else {
            EXPECT_TRUE(notices.empty()) << notices[0];
            EXPECT_EQ(after.substr(1024), written.substr(1024)) << "pages rewritten";
            EXPECT_EQ(after.substr(0, 1012), written.substr(0, 1012)) << "standard header changed";
        }
    }
}

// Another tool that capitalises "ë" in another code page ("Ë" 0xCB of Latin-1, not 211 of
// code page 850) writes a key our seek never finds: the index is rebuilt, and the user told.
TEST_F(NtxFormat, ForeignKeyInAnotherUpperCasingIsRebuiltWithANotice) {
    const std::string noel = "No\x89l", helene = "H\x82l\x8ane";  // "Noël", "Hélène" in code page 850
    {
        Database db;
        makeTable(db, {{"1", "Andre"}, {"2", helene}, {"3", noel}, {"4", "Zwart"}});
    }
    ForeignIndex foreign{.keyText = "Upper(naam)", .keyLength = 30,
                         .entries = {{"ANDRE", 1}, {Upper(helene), 2}, {"NO\xCBL", 3}, {"ZWART", 4}}};
    writeFile(file("naam.i"), foreign.bytes());
    Database db;
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({nameIndex(dir)}).ok()) << a.lastError().message();
    EXPECT_TRUE(a.seek(Upper(noel)));
    EXPECT_EQ(a.recNo(), 3u);
    EXPECT_TRUE(a.seek(Upper(helene)));
    EXPECT_EQ(a.recNo(), 2u);
    const std::string told = "De index " + file("naam.i") + " van tabel " + file("show.dat") +
                             " bevatte sleutels die niet met de tabel overeenkwamen en is opnieuw opgebouwd.";
    EXPECT_EQ(db.takeNotices(), std::vector<std::string>{told});
}

// A foreign index of many pages is walked across them all: one that agrees is taken over
// untouched, one page with a key left behind by a changed record makes it rebuilt.
TEST_F(NtxFormat, ForeignIndexOfManyPagesIsWalkedWhole) {
    for (bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "a stale key" : "agrees");
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 0; i < 300; ++i) rows.push_back({std::to_string(1000 + i), "n"});
        {
            Database db;
            makeTable(db, rows, false);
        }
        // As another tool leaves it: its own counter, nothing of ours in bytes 1012-1023.
        std::string b = readFile(file("code.i"));
        b.replace(1012, 12, std::string(12, '\0'));
        put16(b, 2, get16(b, 2) + 5);
        if (stale) {
            // Record 150 ("1149") changed to "1149X" in the table only.
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat")).ok());
            ASSERT_TRUE(db.area(1).goTo(150).ok());
            ASSERT_TRUE(db.area(1).lockRecord(150).ok());
            ASSERT_TRUE(db.area(1).putText("CODE", "1149X").ok());
            ASSERT_TRUE(db.closeAll().ok());
        }
        writeFile(file("code.i"), b);
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok()) << a.lastError().message();
        EXPECT_EQ(countShown(a), 300);
        EXPECT_EQ(a.seek("1149 "), !stale);
        EXPECT_EQ(a.seek("1149X"), stale);
        EXPECT_EQ(db.takeNotices().size(), stale ? 1u : 0u);
        ASSERT_TRUE(db.closeAll().ok());
        const std::string after = readFile(file("code.i"));
        EXPECT_EQ(after.substr(1012, 4), "ZNTX");
        if (!stale) {
            EXPECT_EQ(after.substr(1024), b.substr(1024)) << "pages rewritten";
        }
    }
}

TEST_F(NtxFormat, OurIndexChangedByAnotherToolIsNotRebuilt) {
    Database db;
    makeTable(db, {{"A1", "a"}, {"A2", "b"}, {"A3", "c"}}, false);
    ASSERT_TRUE(db.closeAll().ok());
    // Another tool appended record 4 and put its key in the page, raising the counter; it
    // left bytes 1012-1023 as they were.
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    ASSERT_TRUE(db.area(1).appendBlank().ok());
    ASSERT_TRUE(db.area(1).putText("CODE", "A4").ok());
    ASSERT_TRUE(db.closeAll().ok());  // no order list: record 4 is not in the index
    std::string b = readFile(file("code.i"));
    const unsigned root = get32(b, 4);
    ASSERT_EQ(get16(b, root), 3u);
    const unsigned slot = root + get16(b, root + 2 + 2 * 3);
    put16(b, root, 4);
    put32(b, slot + 4, 4);
    b.replace(slot + 8, 6, "A4    ");
    put16(b, 2, get16(b, 2) + 1);
    writeFile(file("code.i"), b);

    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
    EXPECT_TRUE(a.seek("A4"));
    EXPECT_EQ(a.recNo(), 4u);
    ASSERT_TRUE(db.closeAll().ok());
    const std::string after = readFile(file("code.i"));
    EXPECT_EQ(after.substr(1024), b.substr(1024)) << "pages rewritten";
    EXPECT_EQ(get16(after, 2), get16(b, 2));
    EXPECT_EQ(get16(after, 1016), get16(b, 2)) << "taken over as ours";
}

// Another tool appends record 5 and puts its key in while record 4, appended here, waits for
// its keys. Putting them in afterwards must not make the header vouch for the records up to
// 4 only: a workstation opening the table would take record 5 for one the index missed, and
// rebuild the index under the other tool's appends.
TEST_F(NtxFormat, KeysPutInOnTopOfAnotherToolsDoNotMakeTheHeaderVouchForFewerRecords) {
    Database db;
    makeTable(db, {{"A1", "a"}, {"A2", "b"}, {"A3", "c"}}, false);
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.appendBlank().ok());  // record 4, locked, its keys still to come
    {
        std::string table = readFile(file("show.dat"));
        const unsigned headerLength = get16(table, 8), recordLength = get16(table, 10);
        put32(table, 4, 5);
        std::string record(recordLength, ' ');
        record.replace(1, 2, "B5");
        table.replace(headerLength + 4 * recordLength, std::string::npos, record + "\x1A");
        writeFile(file("show.dat"), table);
        const int fd = ::open(file("code.i").c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(OtherNtx(fd).insert("B5", 5));
        ::close(fd);
    }
    ASSERT_TRUE(a.putText("CODE", "A4").ok());
    ASSERT_TRUE(a.unlock().ok());
    const std::string b = readFile(file("code.i"));
    const bool vouches = b.substr(1012, 4) == "ZNTX" && get16(b, 1016) == get16(b, 2);
    EXPECT_TRUE(!vouches || get32(b, 1020) >= 5) << "vouches for records up to " << get32(b, 1020);

    Database other;
    ASSERT_TRUE(other.use(1, file("show.dat")).ok());
    ASSERT_TRUE(other.area(1).setOrderList({codeIndex(dir)}).ok());
    EXPECT_EQ(countShown(other.area(1)), 5);
    EXPECT_EQ(get16(readFile(file("code.i")), 2), get16(b, 2)) << "rebuilt";
}

TEST_F(NtxFormat, UpdateCounterWrapsWithoutAReaderKeepingStalePages) {
    {
        Database db;
        makeTable(db, {{"A1", "a"}, {"A2", "b"}}, false);
    }
    std::string b = readFile(file("code.i"));
    put16(b, 2, 65533);
    put16(b, 1016, 65533);
    writeFile(file("code.i"), b);

    Database one, two;
    for (Database* db : {&one, &two}) {
        ASSERT_TRUE(db->use(1, file("show.dat")).ok());
        ASSERT_TRUE(db->area(1).setOrderList({codeIndex(dir)}).ok());
    }
    WorkArea& reader = one.area(1);
    WorkArea& writer = two.area(1);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const std::string code = "W" + std::to_string(n);
        ASSERT_TRUE(reader.seek("A1"));  // the reader holds the pages of this state
        ASSERT_TRUE(writer.seek("A1"));
        ASSERT_TRUE(writer.lockRecord(writer.recNo()).ok());
        ASSERT_TRUE(writer.putText("CODE", code).ok());
        ASSERT_TRUE(writer.unlock().ok());
        EXPECT_FALSE(reader.seek("A1"));
        EXPECT_TRUE(reader.seek(code));
        ASSERT_TRUE(writer.seek(code));
        ASSERT_TRUE(writer.lockRecord(writer.recNo()).ok());
        ASSERT_TRUE(writer.putText("CODE", "A1").ok());
        ASSERT_TRUE(writer.unlock().ok());
    }
    // A rebuild raises the counter from the one on the disk, across the wrap as well.
    ASSERT_TRUE(reader.seek("A2"));
    ASSERT_TRUE(writer.lockFile().ok());
    ASSERT_TRUE(writer.goTo(2).ok());
    ASSERT_TRUE(writer.putText("CODE", "Z2").ok());
    ASSERT_TRUE(writer.reindex().ok());
    ASSERT_TRUE(writer.unlock().ok());
    EXPECT_FALSE(reader.seek("A2"));
    EXPECT_TRUE(reader.seek("Z2"));
    EXPECT_LT(get16(readFile(file("code.i")), 2), 100u) << "the counter wrapped";
}

TEST_F(NtxFormat, TableHeaderDateComesFromTheClock) {
    FixedClock clock(Date::fromYmd(2026, 12, 16));
    Database db;
    db.setClock(clock);
    ASSERT_TRUE(db.create(file("show.dat"), showFields()).ok());
    auto dateBytes = [&] {
        const std::string b = readFile(file("show.dat"));
        return std::vector<int>{static_cast<unsigned char>(b[1]), b[2], b[3]};
    };
    EXPECT_EQ(dateBytes(), (std::vector<int>{126, 12, 16}));
    for (bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        clock.set(Date::fromYmd(2027, exclusive ? 2 : 1, exclusive ? 3 : 2));
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = exclusive}).ok());
        ASSERT_TRUE(db.area(1).appendBlank().ok());
        ASSERT_TRUE(db.closeAll().ok());
        EXPECT_EQ(dateBytes(), (std::vector<int>{127, exclusive ? 2 : 1, exclusive ? 3 : 2}));
    }
}

}  // namespace
}  // namespace zandor::testing
