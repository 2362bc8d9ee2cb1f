// The DBF layout as written and read, field values, and files of other tools.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "otherntx.hpp"
#include "platform/tables/dbffile.hpp"
#include "platform/text/cp850.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

unsigned le32At(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<unsigned>(static_cast<unsigned char>(b[at + 3])) << 24;
}

class DbfFormat : public TableTest {};

TEST_F(DbfFormat, WrittenLayoutFollowsTheDbaseThreeHeader) {
    Database db;
    makeTable(db, {{"000012", "Jansen"}, {"000013", "Financi\xC3\xABle"_cp}});
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.seek("000012"));
    ASSERT_TRUE(a.putMoney("BEDRAG", Money::cents(1250)).ok());
    ASSERT_TRUE(a.putDate("DATUM", Date::fromYmd(2026, 3, 9)).ok());
    ASSERT_TRUE(a.putLogical("ACTIEF", true).ok());
    ASSERT_TRUE(a.deleteRecord().ok());
    ASSERT_TRUE(db.closeAll().ok());

    const std::string b = readFile(file("show.dat"));
    const std::size_t header = 32 + 5 * 32 + 1, record = 1 + 6 + 30 + 9 + 8 + 1;
    ASSERT_EQ(b.size(), header + 2 * record + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x03);
    EXPECT_EQ(le32At(b, 4), 2u);
    EXPECT_EQ(static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8, static_cast<int>(header));
    EXPECT_EQ(static_cast<unsigned char>(b[10]) | static_cast<unsigned char>(b[11]) << 8, static_cast<int>(record));
    EXPECT_EQ(b.substr(32, 11), std::string("CODE\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[32 + 11], 'C');
    EXPECT_EQ(b[32 + 16], 6);
    EXPECT_EQ(b[96 + 11], 'N');  // BEDRAG N9.2
    EXPECT_EQ(b[96 + 16], 9);
    EXPECT_EQ(b[96 + 17], 2);
    EXPECT_EQ(static_cast<unsigned char>(b[header - 1]), 0x0D);
    EXPECT_EQ(b.substr(header, record), "*000012" + PadR("Jansen", 30) + "    12.50" + "20260309" + "T");
    EXPECT_EQ(b.substr(header + record, 7 + 10), " 000013Financi\x89le");  // code page 850
    EXPECT_EQ(static_cast<unsigned char>(b.back()), 0x1A);
}

TEST_F(DbfFormat, NumbersAreRoundedOrRefused) {
    Database db;
    ASSERT_TRUE(db.create(file("n.dat"), {{"N50", 'N', 5, 0}, {"N62", 'N', 6, 2}, {"N41", 'N', 4, 1}, {"N92", 'N', 9, 2}}).ok());
    ASSERT_TRUE(db.use(1, file("n.dat"), "", {.exclusive = true}).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.appendBlank().ok());
    EXPECT_EQ(a.text("N92"), "         ");  // an empty number is blanks
    struct Case {
        const char* field;
        double value;
        const char* stored;  // nullptr: refused as too wide
    } cases[] = {
        {"N50", 2.5, "    3"},     {"N50", -2.5, "   -3"},  {"N62", 0.125, "  0.13"}, {"N62", -0.125, " -0.13"},
        {"N50", 99999, "99999"},   {"N50", 100000, nullptr}, {"N41", 99.9, "99.9"},  {"N41", -99.9, nullptr},
        {"N41", 99.96, nullptr},   {"N92", 1234.5, "  1234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        const std::string before = a.text(c.field);
        Status s = a.putNumber(c.field, c.value);
        if (c.stored) {
            ASSERT_TRUE(s.ok()) << s.message();
            EXPECT_EQ(a.text(c.field), c.stored);
        } else {
            EXPECT_EQ(s.code(), TableErrc::tooWide);
            EXPECT_NE(s.message().find(c.field), std::string::npos) << s.message();
            EXPECT_EQ(a.text(c.field), before);  // nothing stored
        }
    }
    // Money goes in and out exactly.
    ASSERT_TRUE(a.putMoney("N92", Money::cents(-1234567)).ok());
    EXPECT_EQ(a.text("N92"), "-12345.67");
    EXPECT_EQ(a.putMoney("N92", Money::cents(123456789)).code(), TableErrc::tooWide);
    ASSERT_TRUE(a.putMoney("N92", Money::cents(1999999999 / 20)).ok());
    EXPECT_EQ(a.money("N92"), Money::cents(1999999999 / 20));
    EXPECT_EQ(a.put("N92", Value(std::string("x"))).code(), TableErrc::wrongType);
    EXPECT_EQ(a.putText("NOPE", "x").code(), TableErrc::noSuchField);
}

TEST_F(DbfFormat, FieldsByNameAndPosition) {
    Database db;
    WorkArea& a = makeTable(db, {{"1", "Jansen"}});
    ASSERT_TRUE(a.goTop().ok());
    EXPECT_EQ(a.fieldCount(), 5);
    EXPECT_EQ(a.fieldPos("naam"), 2);
    EXPECT_EQ(a.fieldName(3), "BEDRAG");
    EXPECT_EQ(a.text("Naam"), a.text(2));
    ASSERT_TRUE(a.put(3, Value(12.5)).ok());
    ASSERT_TRUE(a.put("DATUM", Value(Date::fromYmd(2024, 2, 29))).ok());
    EXPECT_EQ(std::get<double>(a.get(3)), 12.5);
    EXPECT_EQ(std::get<Date>(a.get("datum")), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(std::get<std::string>(a.get(1)), "1     ");
    EXPECT_EQ(a.text("NOPE"), "");
    EXPECT_EQ(db.area("nobody").text("NAAM"), "");  // an unused area reads empty

    // One buffer naming one field after another, and the same names asked again after the
    // area's table was replaced by one whose fields lie elsewhere: each time the field the
    // name names now.
    char name[8] = "NAAM";
    EXPECT_EQ(a.fieldPos(name), 2);
    std::strcpy(name, "DATUM");
    EXPECT_EQ(a.fieldPos(name), 4);
    std::strcpy(name, "CODX");
    EXPECT_EQ(a.fieldPos(name), 0);
    const std::string_view naam = "NAAM", bedrag = "BEDRAG";
    EXPECT_EQ(a.fieldPos(naam), 2);
    EXPECT_EQ(a.fieldPos(bedrag), 3);
    ASSERT_TRUE(db.create(file("other.dat"), {{"NAAM", 'C', 10, 0}, {"DATUM", 'D', 8, 0}}).ok());
    ASSERT_TRUE(db.use(a.number(), file("other.dat")).ok());
    EXPECT_EQ(a.fieldPos(naam), 1);
    EXPECT_EQ(a.fieldPos(bedrag), 0);
}

TEST_F(DbfFormat, InterruptedAppendsAreReadAsTheHeaderSays) {
    {
        Database db;
        makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    }
    std::string b = readFile(file("show.dat"));
    ASSERT_EQ(static_cast<unsigned char>(b.back()), 0x1A);

    // Without the end mark, and with a header count below the records present.
    std::string cut = b.substr(0, b.size() - 1);
    cut[4] = 2;
    writeFile(file("show.dat"), cut);
    {
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        EXPECT_EQ(a.lastRec(), 2u);
        // The index knows the third record, which the file holds whole: the header counts too
        // few, which is told, as a rebuild from the records counted would drop it.
        EXPECT_EQ(a.setOrderList({codeIndex(dir)}).code(), TableErrc::countBehind);
        // Without an index that knows it, the table is read as the header says; the third
        // record stays, as no append writes over it.
        std::filesystem::remove(file("code.i"));
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        EXPECT_FALSE(a.seek("3"));
        Status s = a.appendBlank();
        if (s) s = a.putText("CODE", "4");
        if (s) s = a.commit();
        EXPECT_EQ(s.code(), TableErrc::countBehind) << s.message();
        EXPECT_EQ(a.lastRec(), 2u);
    }
    EXPECT_EQ(readFile(file("show.dat")), cut);
    // A header count above the records present is refused, naming the file.
    b[4] = 9;
    writeFile(file("show.dat"), b);
    Database db;
    Status s = db.use(1, file("show.dat"));
    EXPECT_EQ(s.code(), TableErrc::damaged);
    EXPECT_NE(s.message().find("show.dat"), std::string::npos) << s.message();
}

// Another tool killed between its records and its header leaves whole records past the count
// that no index knows: the next append was written over the first of them, and its end mark
// over the deletion byte of the second. An append now writes over nothing but what holds no
// record: the end mark, a record not written whole, slack of blanks, zero bytes or end marks
// (an append of a blank record stopped before its count), such a record marked deleted (what a
// pack emptied before it was stopped between its count and its cut). Whole records are refused as the
// header counting too few, nothing written; while another program holds the first of them
// locked, its append is under way.
TEST_F(DbfFormat, AnAppendWritesOverNothingAnotherToolLeftPastTheCount) {
    {
        Database db;
        makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    }
    const std::string index = readFile(file("code.i"));
    std::string records = readFile(file("show.dat"));
    ASSERT_EQ(records.back(), '\x1A');
    records.pop_back();
    const std::size_t length = get16(records, 10);
    // A record as the other tool writes it: deletion byte, CODE C6, NAAM C30, the rest blank.
    const auto other = [&](const std::string& code, const std::string& name) {
        std::string r(length, ' ');
        r.replace(1, code.size(), code);
        r.replace(7, name.size(), name);
        return r;
    };
    const std::string blank(length, ' ');
    const struct {
        const char* what;
        std::string past;  // after the three records counted
        TableErrc outcome;
        bool otherHoldsIt = false;  // another program holds the lock of record 4
    } cases[] = {
        {"the end mark", "\x1A", TableErrc::ok},
        {"nothing", "", TableErrc::ok},
        {"a record not written whole", other("X1", "Xander").substr(0, length - 1), TableErrc::ok},
        {"a blank record and its end mark", blank + "\x1A", TableErrc::ok},
        {"zero bytes", std::string(length + 9, '\0'), TableErrc::ok},
        {"end marks", std::string(2 * length, '\x1A'), TableErrc::ok},
        {"a record a pack emptied before its cut", '*' + std::string(length - 1, ' ') + "\x1A", TableErrc::ok},
        {"a record another tool wrote", other("X1", "Xander") + "\x1A", TableErrc::countBehind},
        {"two, without the end mark", other("X1", "Xander") + other("X2", "Xavier"), TableErrc::countBehind},
        {"a blank record before one another tool wrote", blank + other("X2", "Xavier") + "\x1A", TableErrc::countBehind},
        {"a record whose append is under way", other("X1", "Xander") + "\x1A", TableErrc::locked, true},
    };
    for (const auto& c : cases) {
        for (const bool exclusive : {false, true}) {
            if (exclusive && c.otherHoldsIt) continue;  // nobody else has it open
            SCOPED_TRACE(std::string(c.what) + (exclusive ? ", exclusive" : ", shared"));
            writeFile(file("show.dat"), records + c.past);
            writeFile(file("code.i"), index);
            const int otherProgram = c.otherHoldsIt ? ::open(file("show.dat").c_str(), O_RDWR) : -1;
            if (c.otherHoldsIt) {
                ASSERT_TRUE(lockXbaseByte(otherProgram, kXbaseLockBase + 4, F_WRLCK));
            }
            Status s;
            {
                Database db;
                ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = exclusive}).ok());
                WorkArea& a = db.area(1);
                ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
                s = a.appendBlank();
                if (s) s = a.putText("CODE", "4");
                if (s) s = a.commit();
                EXPECT_EQ(a.lastRec(), c.outcome == TableErrc::ok ? 4u : 3u);
                const Status closed = db.closeAll();
                EXPECT_TRUE(closed.ok()) << closed.message();
            }
            if (otherProgram >= 0) ::close(otherProgram);
            EXPECT_EQ(s.code(), c.outcome) << s.message();
            const std::string now = readFile(file("show.dat"));
            if (c.outcome != TableErrc::ok) {
                EXPECT_EQ(now, records + c.past) << "written over";
                if (c.outcome == TableErrc::countBehind) {
                    EXPECT_NE(s.message().find("de kop telt 3 records"), std::string::npos) << s.message();
                }
                continue;
            }
            // Record 4 and its end mark in the place of what held nothing; what lies beyond
            // them stays as it was.
            const std::string beyond = c.past.size() > length + 1 ? c.past.substr(length + 1) : "";
            ASSERT_EQ(now.size(), records.size() + length + 1 + beyond.size());
            EXPECT_EQ(now.substr(records.size(), 7), " 4     ");
            EXPECT_EQ(now.substr(records.size() + length), "\x1A" + beyond);
        }
    }
}

// The same while this program has the table open and has just appended: each append asks the
// file's size again. Another tool killed between its record and its header since this
// program's last append is found: when its count moved meanwhile (an append of its own
// finished before the one cut short), when it held its append byte as this program came to
// append, and when it came and went at once, between two appends of this program. Nothing is
// written over.
TEST_F(DbfFormat, AnAppendWritesOverNothingAnotherToolLeftPastTheCountWhileTheTableWasOpen) {
    enum class Since { itsCountMoved, itHeldItsAppendByte, atOnce };
    const struct {
        const char* what;
        Since since;
    } cases[] = {
        {"another tool appended one record, then was killed before the count of the next", Since::itsCountMoved},
        {"another tool was killed in its append while this program waited for its append byte", Since::itHeldItsAppendByte},
        {"another tool was killed in its append right after this program's last append", Since::atOnce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file("show.dat"));
        std::filesystem::remove(file("code.i"));
        FaultyIo io;
        Database db(io);
        WorkArea& a = makeTable(db, {{"1", "a"}, {"2", "b"}, {"3", "c"}}, false);
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putText("CODE", "4").ok());
        ASSERT_TRUE(a.commit().ok());

        // The other tool, as it writes: a record over the end mark, with the end mark after
        // it, and then the count in the header, which a kill leaves out.
        const int other = ::open(file("show.dat").c_str(), O_RDWR);
        ASSERT_GE(other, 0);
        const std::string head = readFile(file("show.dat")).substr(0, 12);
        const std::size_t header = get16(head, 8), length = get16(head, 10);
        const auto writeRecord = [&](unsigned recno, const std::string& code) {
            std::string r(length, ' ');
            r.replace(1, code.size(), code);
            r.replace(7, 6, "Xander");
            r += '\x1A';
            return pwrite(other, r.data(), r.size(), static_cast<off_t>(header + (recno - 1) * length)) ==
                   static_cast<ssize_t>(r.size());
        };
        unsigned counted = 4;
        std::string before;  // the file as the other tool left it
        switch (c.since) {
        case Since::itsCountMoved: {
            ASSERT_TRUE(writeRecord(5, "X1"));
            const unsigned char count[4] = {5, 0, 0, 0};
            ASSERT_EQ(pwrite(other, count, 4, 4), 4);
            counted = 5;
            ASSERT_TRUE(writeRecord(6, "X2"));
            before = readFile(file("show.dat"));
            break;
        }
        case Since::itHeldItsAppendByte: {
            // Its record comes, and its byte goes, while this program waits for the byte. (A
            // look at the file of this process would let go of the byte: a close lets go of
            // every lock of its kind the process holds on the file.)
            ASSERT_TRUE(lockXbaseByte(other, kXbaseLockBase, F_WRLCK));
            const auto armedAt = io.now();
            io.onCall([&](std::string_view call, const std::string&) {
                if (!before.empty() || call != "lock" || io.now() == armedAt) return;
                if (!writeRecord(5, "X1")) return;
                before = readFile(file("show.dat"));
                lockXbaseByte(other, kXbaseLockBase, F_UNLCK);
            });
            break;
        }
        case Since::atOnce:
            ASSERT_TRUE(writeRecord(5, "X1"));
            before = readFile(file("show.dat"));
            break;
        }
        const Status s = a.appendBlank();
        io.onCall({});
        ASSERT_FALSE(before.empty()) << "the other tool never appended";
        EXPECT_EQ(s.code(), TableErrc::countBehind) << s.message();
        EXPECT_NE(s.message().find("de kop telt " + std::to_string(counted) + " records"), std::string::npos)
            << s.message();
        EXPECT_EQ(readFile(file("show.dat")), before) << "written over";
        ::close(other);
    }
}

// ---- other tools ----

std::string python() {
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        std::string probe = std::string(candidate) + " -c 'import dbfread, dbf' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return candidate;
    }
    return {};
}

std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST_F(DbfFormat, IndependentReaderReadsOurFiles) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbfread and dbf is not installed";
    {
        Database db;
        WorkArea& a = makeTable(db, {{"000012", "Financi\xC3\xABle"}, {"000013", "Jansen"}, {"000014", "weg"}});
        ASSERT_TRUE(a.seek("000012"));
        ASSERT_TRUE(a.putText("NAAM", "Financi\xC3\xABle"_cp).ok());
        ASSERT_TRUE(a.putMoney("BEDRAG", Money::cents(-1999)).ok());
        ASSERT_TRUE(a.putDate("DATUM", Date::fromYmd(2026, 12, 16)).ok());
        ASSERT_TRUE(a.putLogical("ACTIEF", true).ok());
        ASSERT_TRUE(a.seek("000014"));
        ASSERT_TRUE(a.deleteRecord().ok());
    }
    const std::string script =
        "import dbfread\n"
        "t = dbfread.DBF('" + file("show.dat") + "', encoding='cp850', load=True)\n"
        "for r in t.records: print('|'.join(str(r[f]) for f in ['CODE','NAAM','BEDRAG','DATUM','ACTIEF']))\n"
        "print('deleted', len(t.deleted), t.deleted[0]['CODE'])\n";
    writeFile(file("read.py"), script);
    EXPECT_EQ(run(py + " " + file("read.py") + " 2>&1"),
              "000012|Financi\xC3\xABle|-19.99|2026-12-16|True\n"
              "000013|Jansen|None|None|None\n"
              "deleted 1 000014\n");
}

TEST_F(DbfFormat, ReadsATableWrittenByAnotherTool) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbfread and dbf is not installed";
    const std::string script =
        "import dbf, datetime\n"
        "t = dbf.Table('" + file("ander.dbf") + "', 'CODE C(6); NAAM C(20); BEDRAG N(9,2); DATUM D; ACTIEF L; NOTITIE M',"
        " codepage='cp850', dbf_type='db3')\n"
        "t.open(dbf.READ_WRITE)\n"
        "t.append(('A1', 'Caf\\u00e9 de Kroon', 12.5, datetime.date(2025, 4, 30), True, 'Lange tekst'))\n"
        "t.append(('B2', 'Weg', -3, None, False, ''))\n"
        "dbf.delete(t[1])\n"
        "t.close()\n";
    writeFile(file("write.py"), script);
    ASSERT_EQ(run(py + " " + file("write.py") + " 2>&1"), "");

    Database db;
    ASSERT_TRUE(db.use(1, file("ander.dbf")).ok());
    WorkArea& a = db.area("ANDER");
    db.setDeletedHidden(false);
    ASSERT_TRUE(a.goTop().ok());
    EXPECT_EQ(a.lastRec(), 2u);
    EXPECT_EQ(a.text("CODE"), "A1    ");
    EXPECT_EQ(Trim(a.text("NAAM")), "Caf\xC3\xA9 de Kroon"_cp);
    EXPECT_EQ(a.money("BEDRAG"), Money::cents(1250));
    EXPECT_EQ(a.date("DATUM"), Date::fromYmd(2025, 4, 30));
    EXPECT_TRUE(a.logical("ACTIEF"));
    EXPECT_EQ(a.memo("NOTITIE"), "Lange tekst");
    EXPECT_FALSE(a.deleted());
    ASSERT_TRUE(a.skip(1).ok());
    EXPECT_TRUE(a.deleted());
    EXPECT_EQ(a.number("BEDRAG"), -3.0);
    EXPECT_TRUE(a.date("DATUM").empty());
    EXPECT_FALSE(a.logical("ACTIEF"));
    db.setDeletedHidden(true);
    ASSERT_TRUE(a.goTop().ok());
    ASSERT_TRUE(a.skip(1).ok());
    EXPECT_TRUE(a.eof());
}

}  // namespace
}  // namespace zandor::testing
