// Pack, zap, copying a table and appending from another one.
#include <fstream>
#include <functional>
#include <optional>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class Bulk : public TableTest {
protected:
    // Five records, 2 and 4 deleted.
    WorkArea& fiveWithTwoDeleted(Database& db) {
        WorkArea& a = makeTable(db, {{"5", "e"}, {"4", "d"}, {"3", "c"}, {"2", "b"}, {"1", "a"}});
        for (std::uint32_t r : {2u, 4u}) {
            EXPECT_TRUE(a.goTo(r).ok());
            EXPECT_TRUE(a.deleteRecord().ok());
        }
        EXPECT_TRUE(a.commit().ok());
        return a;
    }
    static std::vector<std::string> recordOrder(WorkArea& a) {
        std::vector<std::string> codes;
        for (std::uint32_t r = 1; r <= a.lastRec(); ++r) {
            EXPECT_TRUE(a.goTo(r).ok());
            codes.push_back(Trim(a.text("CODE")) + (a.deleted() ? "*" : ""));
        }
        return codes;
    }
};

TEST_F(Bulk, PackDropsDeletedRecordsAndRebuildsIndexes) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.pack().ok());
    EXPECT_EQ(a.lastRec(), 3u);
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"5", "3", "1"}));
    EXPECT_EQ(countShown(a), 3);
    EXPECT_TRUE(a.seek("3"));
    EXPECT_EQ(a.recNo(), 2u);
    EXPECT_FALSE(a.seek("4"));
    ASSERT_TRUE(db.closeAll().ok());
    // The file is three records long, the index agrees after reopening.
    EXPECT_EQ(std::filesystem::file_size(file("show.dat")), 32u + 5 * 32 + 1 + 3 * 55 + 1);
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
    EXPECT_TRUE(db.area(1).seek("1"));
    EXPECT_EQ(db.area(1).recNo(), 3u);
}

TEST_F(Bulk, ZapEmptiesTheTable) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.zap().ok());
    EXPECT_EQ(a.lastRec(), 0u);
    EXPECT_TRUE(a.eof());
    EXPECT_FALSE(a.seek("1"));
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "9").ok());
    EXPECT_TRUE(a.seek("9"));
    EXPECT_EQ(a.recNo(), 1u);
}

TEST_F(Bulk, CopyWholeTableOrShownRecordsInOrder) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.copyTo(file("alles.dat"), CopyScope::allRecords).ok());
    ASSERT_TRUE(a.copyTo(file("zicht.dat"), CopyScope::visibleInOrder).ok());
    ASSERT_TRUE(db.use(2, file("alles.dat")).ok());
    ASSERT_TRUE(db.use(3, file("zicht.dat")).ok());
    EXPECT_EQ(db.area(2).structure(), a.structure());
    EXPECT_EQ(recordOrder(db.area(2)), (std::vector<std::string>{"5", "4*", "3", "2*", "1"}));
    EXPECT_EQ(recordOrder(db.area(3)), (std::vector<std::string>{"1", "3", "5"}));
}

TEST_F(Bulk, AppendFromMatchesFieldsByName) {
    Database db;
    ASSERT_TRUE(db.create(file("bron.dat"), {{"NAAM", 'C', 40}, {"EXTRA", 'C', 3}, {"BEDRAG", 'N', 12, 3}, {"CODE", 'C', 4}}).ok());
    ASSERT_TRUE(db.use(2, file("bron.dat"), "BRON", {.exclusive = true}).ok());
    WorkArea& bron = db.area(2);
    struct Row {
        const char* code;
        const char* name;
        double amount;
        bool deleted;
    } rows[] = {{"A", "Een naam die langer is dan dertig tekens", 1.5, false}, {"B", "weg", 2, true}, {"C", "drie", 3.25, false}};
    for (const Row& r : rows) {
        ASSERT_TRUE(bron.appendBlank().ok());
        ASSERT_TRUE(bron.putText("CODE", r.code).ok());
        ASSERT_TRUE(bron.putText("NAAM", r.name).ok());
        ASSERT_TRUE(bron.putText("EXTRA", "xyz").ok());
        ASSERT_TRUE(bron.putNumber("BEDRAG", r.amount).ok());
        if (r.deleted) {
            ASSERT_TRUE(bron.deleteRecord().ok());
        }
    }
    ASSERT_TRUE(db.closeArea(2).ok());

    WorkArea& a = makeTable(db, {{"0", "bestaand"}});
    ASSERT_TRUE(a.appendFrom(file("bron.dat")).ok());
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"0", "A", "C"}));  // deleted skipped
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(a.text("NAAM"), "Een naam die langer is dan der");  // cut to the field
    EXPECT_EQ(a.text("BEDRAG"), "     1.50");
    EXPECT_TRUE(a.date("DATUM").empty());  // not in the source: empty
    EXPECT_TRUE(a.seek("C"));              // the index follows

    db.setDeletedHidden(false);  // with the switch off deleted records come along, marked
    ASSERT_TRUE(a.appendFrom(file("bron.dat")).ok());
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"0", "A", "C", "A", "B*", "C"}));

    EXPECT_EQ(a.appendFrom(file("nergens.dat")).code(), TableErrc::notFound);
}

TEST_F(Bulk, AppendFromDelimitedText) {
    Database db;
    WorkArea& a = makeTable(db, {});
    {
        std::ofstream out(file("in.txt"), std::ios::binary);
        out << "\"000001\",\"Jansen, Piet\",12.5,20260309,T\r\n"
               "000002,Een heel lange naam die niet in dertig past,,,F\n"
               "\n"
               "000003\n";
    }
    ASSERT_TRUE(a.appendDelimited(file("in.txt")).ok());
    ASSERT_EQ(a.lastRec(), 3u);
    ASSERT_TRUE(a.goTo(1).ok());
    EXPECT_EQ(Trim(a.text("NAAM")), "Jansen, Piet");  // the separator inside quotes stays
    EXPECT_EQ(a.money("BEDRAG"), Money::cents(1250));
    EXPECT_EQ(a.date("DATUM"), Date::fromYmd(2026, 3, 9));
    EXPECT_TRUE(a.logical("ACTIEF"));
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(a.text("NAAM"), "Een heel lange naam die niet i");
    EXPECT_EQ(a.text("BEDRAG"), "         ");
    ASSERT_TRUE(a.goTo(3).ok());
    EXPECT_EQ(a.text("CODE"), "000003");
    EXPECT_TRUE(a.seek("000002"));

    // A value that does not fit refuses the line, naming it, and adds nothing for it.
    {
        std::ofstream out(file("fout.txt"), std::ios::binary);
        out << "000004;Goed;1;;\n000005;Fout;12345678.9;;\n";
    }
    Status s = a.appendDelimited(file("fout.txt"), ';');
    EXPECT_EQ(s.code(), TableErrc::tooWide);
    EXPECT_NE(s.message().find("regel 2"), std::string::npos) << s.message();
    EXPECT_EQ(a.lastRec(), 4u);
}

// Another tool killed between its records and its header leaves whole records past the count
// that no index knows. A pack, a zap and the drop of the deleted records at the end cut the
// file at the count, in a run or not, and took them without a word. Each now refuses as the
// count behind before anything changed: the table and its index byte for byte as they were.
// What holds nothing there (the end mark, blanks, zero bytes, a record not written whole, a
// record a pack emptied before its cut) goes with the cut, as an append writes over it.
TEST_F(Bulk, NoCutTakesTheRecordsAnotherToolLeftPastTheCount) {
    {
        Database db;
        WorkArea& a = makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
        ASSERT_TRUE(a.goTo(3).ok());
        ASSERT_TRUE(a.deleteRecord().ok());
        ASSERT_TRUE(db.closeAll().ok());
    }
    const std::string index = readFile(file("code.i"));
    std::string records = readFile(file("show.dat"));
    ASSERT_EQ(records.back(), '\x1A');
    records.pop_back();
    const std::size_t length = get16(records, 10);
    // A record as the other tool writes it: deletion byte, CODE C6, NAAM C30, the rest blank.
    const auto other = [&](char mark, const std::string& code, const std::string& name) {
        std::string r(length, ' ');
        r[0] = mark;
        r.replace(1, code.size(), code);
        r.replace(7, name.size(), name);
        return r;
    };
    const std::string blank(length, ' ');
    const std::string emptied = '*' + std::string(length - 1, ' ');
    const struct {
        const char* what;
        std::string past;  // after the three records counted
        bool kept;         // refused, the records past the count kept
    } pasts[] = {
        {"the end mark", "\x1A", false},
        {"a blank record and zero bytes", blank + std::string(length, '\0'), false},
        {"a record a pack emptied", emptied + "\x1A", false},
        {"a record not written whole", other(' ', "X1", "Xander").substr(0, length - 1), false},
        {"a record another tool wrote", other(' ', "X1", "Xander") + "\x1A", true},
        {"one it wrote and deleted", other('*', "X1", "Xander") + "\x1A", true},
        {"a blank record before one it wrote", blank + other(' ', "X2", "Xavier"), true},
    };
    const auto pack = [](WorkArea& a) { return a.pack(); };
    const auto zap = [](WorkArea& a) { return a.zap(); };
    const auto dropTail = [](WorkArea& a) {
        const Result<bool> dropped = a.dropDeletedTail();
        return !dropped ? dropped.status() : dropped.value() ? Status() : Status(TableErrc::locked, "niet alleen");
    };
    const struct {
        const char* what;
        std::uint32_t kept;  // the records the cut keeps
        bool exclusive, inRun;
        std::function<Status(WorkArea&)> cut;
    } cuts[] = {
        {"pack", 2, true, false, pack},
        {"zap", 0, true, false, zap},
        {"pack in a run", 2, true, true, pack},
        {"zap in a run", 0, true, true, zap},
        {"the deleted records at the end dropped, shared", 2, false, false, dropTail},
        {"the same in a run", 2, false, true, dropTail},
    };
    for (const auto& cut : cuts) {
        for (const auto& past : pasts) {
            SCOPED_TRACE(std::string(cut.what) + ", past the count " + past.what);
            writeFile(file("show.dat"), records + past.past);
            writeFile(file("code.i"), index);
            Status s;
            {
                Database db;
                ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = cut.exclusive}).ok());
                WorkArea& a = db.area(1);
                ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
                std::optional<TableRun> run;
                if (cut.inRun) run.emplace(db, dir.string(), "Proef inkorten");
                if (run) {
                    ASSERT_TRUE(run->began().ok());
                    if (!cut.exclusive) {
                        ASSERT_TRUE(a.lockFile().ok());
                    }
                }
                s = cut.cut(a);
                if (run) s = run->finish(s);
                const Status closed = db.closeAll();
                EXPECT_TRUE(closed.ok()) << closed.message();
            }
            if (past.kept) {
                EXPECT_EQ(s.code(), TableErrc::countBehind) << s.message();
                EXPECT_NE(s.message().find("de kop telt 3 records"), std::string::npos) << s.message();
                EXPECT_EQ(readFile(file("show.dat")), records + past.past) << "changed";
                EXPECT_EQ(readFile(file("code.i")), index) << "changed";
                continue;
            }
            EXPECT_TRUE(s.ok()) << s.message();
            const std::string now = readFile(file("show.dat"));
            EXPECT_EQ(get32(now, 4), cut.kept);
            EXPECT_EQ(now.size(), get16(records, 8) + cut.kept * length + 1) << "not cut at the records kept";
        }
    }
}

// A run appended a record to a shared table, and another tool, killed before its header,
// left one after it. The rollback took the table for its own and cut it at the count before
// the run, the other tool's record with the run's. It now empties the run's record and marks
// it deleted, as while another has the table open, and leaves the other tool's where it lies.
TEST_F(Bulk, ARollbackCutsOffNothingAnotherToolLeftPastTheRunsRecords) {
    {
        Database db;
        makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}}, false);
        ASSERT_TRUE(db.closeAll().ok());
    }
    std::string theirs(55, ' ');
    theirs.replace(1, 2, "X1");
    theirs.replace(7, 6, "Xander");
    Status s;
    {
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        TableRun run(db, dir.string(), "Proef toevoegen");
        ASSERT_TRUE(run.began().ok());
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putText("CODE", "4").ok());
        ASSERT_TRUE(a.commit().ok());
        ASSERT_EQ(a.lastRec(), 4u);
        {
            // Over the end mark after record 4, with one after it, the header left at 4.
            const std::string now = readFile(file("show.dat"));
            ASSERT_EQ(get16(now, 10), theirs.size());
            std::fstream out(file("show.dat"), std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(static_cast<std::streamoff>(now.size() - 1));
            ASSERT_TRUE(out.write((theirs + "\x1A").data(), static_cast<std::streamsize>(theirs.size() + 1)));
        }
        s = run.finish(Status(TableErrc::ioFailed, "schijf vol"));
        EXPECT_TRUE(run.undone());
        ASSERT_TRUE(db.closeAll().ok());
    }
    EXPECT_FALSE(s.ok());
    const std::string now = readFile(file("show.dat"));
    const std::size_t header = get16(now, 8);
    EXPECT_EQ(get32(now, 4), 4u);
    ASSERT_EQ(now.size(), header + 5 * theirs.size() + 1);
    EXPECT_EQ(now.substr(header + 3 * theirs.size(), theirs.size()), '*' + std::string(theirs.size() - 1, ' '));
    EXPECT_EQ(now.substr(header + 4 * theirs.size()), theirs + "\x1A");
    Database db;
    ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
    ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
    EXPECT_EQ(countShown(db.area(1)), 3);
    EXPECT_FALSE(db.area(1).seek("4"));
}

}  // namespace
}  // namespace zandor::testing
