// The free pages of an index beside another xBase tool, which frees pages when it takes keys
// out and takes pages from the free list for a split, each in the layout both follow (the next
// free page in the child-page field of an empty page's first item). This program and the
// tool append and change records at the same moment, in processes of their own, starting from
// a chain the one or the other freed, or one an earlier version of this program laid out its
// own way; afterwards every index holds every record once, in order, no page overlaps another
// and neither reported damage. Damaged pages of an index another tool wrote are told, at the
// open and by the check, as what was found.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#include "otherfreepages.hpp"
#include "platform/tables/ntxindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

constexpr unsigned kFreeRecords = 3000;
const char* const kFreeNames[] = {"Jansen", "de Vries", "Peeters", "Maes"};

std::string codeOf(const char* prefix, unsigned n, const char* suffix = "") {
    char text[16];
    std::snprintf(text, sizeof text, "%s%04u%s", prefix, n, suffix);
    return text;
}

Date freeDayOf(unsigned n) { return Date::fromYmd(2026, 12, 1 + static_cast<int>(n % 28)); }

IndexDef dayOrder(const std::filesystem::path& dir) {
    return {(dir / "dag.i").string(), "DtoS(datum)", [](const WorkArea& a) { return DTOS(a.date("DATUM")); }, 8};
}

// The process's exit code, waited for at most `seconds`; -1 when it was killed or did not end.
int exitWithin(pid_t pid, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (int status = 0;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class FreePages : public TableTest {
protected:
    std::vector<IndexDef> orders() const { return {codeIndex(dir), nameIndex(dir), dayOrder(dir)}; }
    std::vector<ToolIndex> toolIndexes() const {
        return {{file("code.i"), [](const std::string& r, const XbaseTableLayout& l) { return l.field(r, "CODE"); }},
                {file("naam.i"), [](const std::string& r, const XbaseTableLayout& l) { return Upper(l.field(r, "NAAM")); }},
                {file("dag.i"), [](const std::string& r, const XbaseTableLayout& l) { return l.field(r, "DATUM"); }}};
    }

    // A table of the codes B0001 to B0200, made as this program makes it; the bytes of its
    // code index.
    std::string codeIndexOf200Codes() {
        std::vector<std::pair<std::string, std::string>> rows;
        for (unsigned i = 1; i <= 200; ++i) rows.push_back({codeOf("B", i), "n"});
        {
            Database maker;
            makeTable(maker, rows);
        }
        return readFile(file("code.i"));
    }

    // show.dat with its records appended one by one, codes B0001 and on: each page of the code
    // index about half full, its pages in the order of the codes.
    void makeRecords() {
        Database db;
        ASSERT_TRUE(db.create(file("show.dat"), showFields()).ok());
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(orders()).ok());
        for (unsigned i = 1; i <= kFreeRecords; ++i) {
            Status s = a.appendBlank();
            if (s) s = a.putText("CODE", codeOf("B", i));
            if (s) s = a.putText("NAAM", kFreeNames[i % 4]);
            if (s) s = a.putDate("DATUM", freeDayOf(i));
            ASSERT_TRUE(s.ok()) << s.message();
        }
        ASSERT_TRUE(db.closeAll().ok());
    }

    // The codes of records `first`..`last` moved in among the codes of lower records, one
    // after every third code from `after` on: their pages of the code index, late in the
    // file, empty and are freed, and the pages the codes go to have room for them.
    static std::vector<std::pair<unsigned, std::string>> movedAside(unsigned first, unsigned last, unsigned after) {
        std::vector<std::pair<unsigned, std::string>> moves;
        for (unsigned r = first; r <= last; ++r) moves.push_back({r, codeOf("B", after + 3 * (r - first), "x")});
        return moves;
    }

    static std::vector<ToolStep> toolSteps(const std::vector<std::pair<unsigned, std::string>>& moves, unsigned appends) {
        std::vector<ToolStep> steps;
        for (std::size_t i = 0; i < std::max<std::size_t>(moves.size(), appends); ++i) {
            if (i < moves.size()) steps.push_back({moves[i].first, {{"CODE", moves[i].second}}});
            if (i < appends) {
                const auto n = static_cast<unsigned>(i);
                steps.push_back({0, {{"CODE", codeOf("Q", n)}, {"NAAM", kFreeNames[n % 4]}, {"DATUM", DTOS(freeDayOf(n))}}});
            }
        }
        return steps;
    }

    // The other tool runs the steps to their end.
    void toolRuns(const std::vector<ToolStep>& steps) {
        const pid_t tool = fork();
        ASSERT_GE(tool, 0);
        if (tool == 0) runTool(file("show.dat"), toolIndexes(), steps, 60);
        ASSERT_EQ(exitWithin(tool, 90), 0) << "the other tool stopped";
    }

    static void change(WorkArea& a, unsigned recno, const std::string& code) {
        Status s = a.goTo(recno);
        if (s) s = a.lockRecord(recno, 10);
        if (s) s = a.putText("CODE", code);
        if (s) s = a.unlock();
        ASSERT_TRUE(s.ok()) << "change of record " << recno << ": " << s.message();
    }

    // Every index as it lies on the disk: no page overlapping another, every record once, in
    // order, for an independent reader and for this program's check; opened again, none is
    // rebuilt.
    void expectEveryRecordOnceInEveryIndex(unsigned total) {
        for (const IndexDef& order : orders()) {
            SCOPED_TRACE(order.fileName);
            std::vector<std::pair<std::string, unsigned>> entries;
            EXPECT_EQ(ntxPageFault(readFile(order.fileName), entries), "");
            std::multiset<unsigned> recnos;
            for (const auto& entry : entries) recnos.insert(entry.second);
            EXPECT_EQ(recnos.size(), total);
            for (unsigned r = 1; r <= total; ++r) ASSERT_EQ(recnos.count(r), 1u) << "record " << r;
            PosixIo io;
            auto index = NtxIndex::open(io, order.fileName, nullptr);
            ASSERT_TRUE(index.ok()) << index.status().message();
            const Status checked = index.value()->checkOrder();
            EXPECT_TRUE(checked.ok()) << checked.message();
        }
        Database again;
        ASSERT_TRUE(again.use(1, file("show.dat")).ok());
        ASSERT_TRUE(again.area(1).setOrderList(orders()).ok());
        const std::vector<std::string> notices = again.takeNotices();
        EXPECT_TRUE(notices.empty()) << notices[0];
        EXPECT_EQ(countShown(again.area(1)), static_cast<int>(total));
    }
};

// Each case starts from a chain of free pages in the code index, then this program appends and
// changes codes (its changes freeing pages and its splits taking them) while the other tool
// does the same in its own way.
TEST_F(FreePages, EitherSideFollowsAndReusesTheChainTheOtherFreedWhileBothAppendAndChange) {
    enum class Start { toolFreed, programFreed, earlierLayout };
    const struct {
        const char* what;
        Start start;
    } cases[] = {
        {"the other tool freed pages (keys changed), this program takes them", Start::toolFreed},
        {"this program freed pages (keys changed), the other tool takes them", Start::programFreed},
        {"the free pages as an earlier version of this program laid them out", Start::earlierLayout},
    };
    constexpr unsigned kAppends = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        makeRecords();
        if (c.start == Start::toolFreed) {
            toolRuns(toolSteps(movedAside(2001, 2600, 3), 0));
        } else {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat")).ok());
            ASSERT_TRUE(db.area(1).setOrderList(orders()).ok());
            for (const auto& [recno, code] : movedAside(2001, 2600, 3)) change(db.area(1), recno, code);
            ASSERT_TRUE(db.closeAll().ok());
        }
        std::string code = readFile(file("code.i"));
        ASSERT_NE(get32(code, 8), 0u) << "no free pages to start from";
        ASSERT_GT(get32(code, 8), 65536u) << "a chain that a misread of its layout cannot follow by chance";
        if (c.start == Start::earlierLayout) {
            // The next free page in the first 4 bytes, zeros after it; byte 1019 zero.
            for (unsigned at = get32(code, 8); at != 0 && at % OtherNtx::kPage == 0 && at + OtherNtx::kPage <= code.size();) {
                const unsigned next = get32(code, at + get16(code, at + 2));
                code.replace(at, OtherNtx::kPage, std::string(OtherNtx::kPage, '\0'));
                put32(code, at, next);
                at = next;
            }
            code[1019] = 0;
            writeFile(file("code.i"), code);
        }

        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(orders()).ok());
        if (c.start == Start::earlierLayout) {
            // The open rewrote the chain as the other tools lay it out, the next pages kept.
            std::vector<std::pair<std::string, unsigned>> entries;
            const std::string now = readFile(file("code.i"));
            EXPECT_EQ(ntxPageFault(now, entries), "");
            const unsigned first = get32(now, 8);
            EXPECT_EQ(get16(now, first), 0u);
            EXPECT_EQ(get16(now, first + 2), 2u + 2u * 63u) << "the offset table of a new page";
            EXPECT_EQ(get32(now, first + get16(now, first + 2)), get32(code, first));
        }
        const pid_t tool = fork();
        ASSERT_GE(tool, 0);
        if (tool == 0) runTool(file("show.dat"), toolIndexes(), toolSteps(movedAside(2601, 2900, 2), kAppends), 60);
        // This program: appends, and codes changed from pages of its own.
        for (unsigned i = 0; i < kAppends; ++i) {
            Status s = a.appendBlank();
            if (s) s = a.putText("CODE", codeOf("P", i));
            if (s) s = a.putText("NAAM", kFreeNames[(i + 1) % 4]);
            if (s) s = a.putDate("DATUM", freeDayOf(i + 7));
            if (s) s = a.unlock();
            ASSERT_TRUE(s.ok()) << "append " << i << ": " << s.message();
            if (i < 200) change(a, i < 100 ? 1901 + i : 2801 + i, codeOf("C", i));
        }
        const std::vector<std::string> notices = db.takeNotices();
        EXPECT_TRUE(notices.empty()) << notices[0];
        ASSERT_TRUE(db.closeAll().ok());
        ASSERT_EQ(exitWithin(tool, 90), 0) << "the other tool stopped";
        expectEveryRecordOnceInEveryIndex(kFreeRecords + 2 * kAppends);
    }
}

// A chain of free pages an earlier version of this program laid out its own way (the next
// page in the first 4 bytes, zeros after it, header byte 1019 zero) is rewritten by an open in
// the other tools' layout, and the header then says so (byte 1019 one), whichever way the
// table is opened: the exclusive open left the byte at zero, so every later open rewrote the
// chain again.
TEST_F(FreePages, AnOpenThatRewritesAnEarlierChainMarksTheHeader) {
    constexpr unsigned kPage = OtherNtx::kPage;
    for (const bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "opened exclusively" : "opened shared");
        SetUp();
        std::string b = codeIndexOf200Codes();
        const auto first = static_cast<unsigned>(b.size());
        b.append(2 * kPage, '\0');
        put32(b, first, first + kPage);  // two free pages, the second ending the chain
        put32(b, 8, first);
        b[1019] = 0;
        writeFile(file("code.i"), b);
        {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = exclusive}).ok());
            ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
            EXPECT_EQ(countShown(db.area(1)), 200);
            ASSERT_TRUE(db.closeAll().ok());
        }
        const std::string now = readFile(file("code.i"));
        EXPECT_EQ(now[1019], 1) << "the header still says the chain lies the earlier way";
        ASSERT_EQ(get32(now, 8), first);
        EXPECT_EQ(get16(now, first + 2), 2u + 2u * 63u) << "the offset table of a new page";
        EXPECT_EQ(get32(now, first + get16(now, first + 2)), first + kPage);
        std::vector<std::pair<std::string, unsigned>> entries;
        EXPECT_EQ(ntxPageFault(now, entries), "");
    }
}

// An index another tool wrote last, damaged: the open tells what it found and rebuilds it, and
// the check names the same.
TEST_F(FreePages, DamagedPagesAreToldAsWhatWasFound) {
    constexpr unsigned kPage = OtherNtx::kPage;
    // The code index of 200 records appended one by one: a root over a few leaves.
    auto leaf = [](const std::string& b, unsigned n) { return get32(b, get32(b, 4) + get16(b, get32(b, 4) + 2 + 2 * n)); };
    auto freePage = [&](std::string& b, unsigned at, unsigned next) {
        b.resize(std::max<std::size_t>(b.size(), at + kPage), '\0');
        b.replace(at, kPage, std::string(kPage, '\0'));
        for (unsigned i = 0; i <= 62; ++i) put16(b, at + 2 + 2 * i, 2 + 2 * 63 + i * 14);
        put32(b, at + 2 + 2 * 63, next);
    };
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        std::function<std::string(const std::string&)> found;  // of the file as damaged
    } cases[] = {
        {"a child page overlapping the header and the first page",
         [](std::string& b) { put32(b, get32(b, 4) + get16(b, get32(b, 4) + 2), 416); },
         [](const std::string& b) {
             return "indexpagina op positie " + std::to_string(get32(b, 4)) + ": onderliggende pagina 416 overlapt de pagina's op 0 en 1024";
         }},
        {"a child page twice in the tree",
         [&](std::string& b) { put32(b, get32(b, 4) + get16(b, get32(b, 4) + 4), leaf(b, 0)); },
         [&](const std::string& b) { return "indexpagina op positie " + std::to_string(leaf(b, 0)) + ": staat twee keer in de boom"; }},
        {"the first free page outside the file", [](std::string& b) { put32(b, 8, 64 * 1024); },
         [](const std::string&) { return std::string("kop: byte 8, eerste vrije pagina 65536 ligt buiten het bestand"); }},
        {"a free page leading into the tree",
         [&](std::string& b) {
             freePage(b, static_cast<unsigned>(b.size()), leaf(b, 1));
             put32(b, 8, static_cast<unsigned>(b.size()) - kPage);
         },
         [&](const std::string& b) {
             return "indexpagina op positie " + std::to_string(leaf(b, 1)) + ": staat in de keten van vrije pagina's en in de boom";
         }},
        {"free pages leading to one another",
         [&](std::string& b) {
             const auto end = static_cast<unsigned>(b.size());
             freePage(b, end, end + kPage);
             freePage(b, end + kPage, end);
             put32(b, 8, end);
         },
         [](const std::string& b) {
             return "indexpagina op positie " + std::to_string(get32(b, 8)) + ": staat twee keer in de keten van vrije pagina's";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::string b = codeIndexOf200Codes();
        b.replace(1012, 12, std::string(12, '\0'));  // another tool wrote it last
        c.damage(b);
        writeFile(file("code.i"), b);
        const std::string found = c.found(b);
        {
            PosixIo io;
            auto index = NtxIndex::open(io, file("code.i"), nullptr);
            ASSERT_TRUE(index.ok()) << index.status().message();
            EXPECT_EQ(index.value()->checkOrder().message(), "beschadigd bestand: " + file("code.i") + ", " + found);
        }
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
        const std::vector<std::string> notices = db.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], "De index " + file("code.i") + " van tabel " + file("show.dat") + " was beschadigd (beschadigd bestand: " +
                                  file("code.i") + ", " + found + ") en is opnieuw opgebouwd.");
        EXPECT_EQ(countShown(db.area(1)), 200);
    }
}

}  // namespace
}  // namespace zandor::testing
