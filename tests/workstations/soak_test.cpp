// Several clerks at once: real program processes on one program folder, each in a terminal of
// its own, type exhibitors, entries, fee records and bookings for a bounded time, as volunteers
// do on the entry days. Afterwards every record a clerk saw confirmed is in its table exactly
// once, no code is given twice, every count field agrees with what it counts, and every index
// agrees with its table.
//
// ZANDOR_SOAK_SECONDS (default 20) and ZANDOR_SOAK_CLERKS (default 1: twice as many typing
// exhibitors, at most three typing fees, one each for the entries and the bookings, which are
// open on one workstation at a time) make it longer and busier: tools/soak runs it for minutes.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clerks.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"

namespace zandor::workstationstest {
namespace {

constexpr int kKasDaybook = 18;  // the table (and work area) of daybook 0, "KAS"

// What the clerks saw confirmed: the form asked its question, J was answered, and the form came
// back empty for the next one without a word of failure.
struct Confirmed {
    std::mutex mutex;
    std::vector<std::string> exhibitors;                    // names
    std::vector<std::string> entries;                       // marks
    std::map<std::pair<int, int>, std::string> fees;        // (exhibitor, column): the last amount
    std::vector<std::string> bookings;                      // descriptions
    void add(std::vector<std::string>& list, const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        list.push_back(what);
    }
    void fee(int exhibitor, int column, const std::string& amount) {
        std::lock_guard<std::mutex> lock(mutex);
        fees[{exhibitor, column}] = amount;
    }
};

// Two clerks (or more) add exhibitors under the codes the form proposes.
void addExhibitors(Clerk& clerk, Confirmed& confirmed, Clock::time_point until) {
    workstationstest::addExhibitors(clerk, "Soak, ", [until] { return Clock::now() < until; },
                                    [&confirmed](const std::string& name) { confirmed.add(confirmed.exhibitors, name); });
}

// A clerk types entries: two rows for each of the exhibitors 1 to 20 in turn.
void addEntries(Clerk& clerk, Confirmed& confirmed, Clock::time_point until) {
    ProgramTerminal& t = clerk.terminal();
    if (!clerk.start() || !clerk.menu({{"2", "Inschrijvingen"}, {"1", "Invoeren van inschrijvingen"}})) return;
    int mark = 0;
    for (int exhibitor = 1; Clock::now() < until && clerk.trouble().empty(); exhibitor = exhibitor % kSeededExhibitors + 1) {
        t.keys("1");
        if (!clerk.expect("Code van de inzender")) return;
        t.type(std::to_string(exhibitor));
        t.keys("Enter Enter Enter Enter");  // consent, cards, fees: as proposed
        // A box throws away what was typed before it stood: its answer waits for it.
        if (!clerk.expect("Is dit de juiste inzender?") || !clerk.answerAsked("J")) return;
        if (!clerk.expect("(" + std::to_string(exhibitor) + ")")) return;
        for (int row = 1; row <= 2; ++row) {
            const std::string text = "E" + Upper(clerk.name()) + "-" + std::to_string(++mark);  // marks are capitals
            for (const std::string& field : {std::string("10"), std::string("3"), std::string("12"), std::string(),
                                             std::string("12"), std::string("5"), text, std::string("N")}) {
                t.type(field);
                t.keys("Enter");
            }
            // Stored: the row stands, and the next row is proposed below it.
            const FormTest nextRow = [text](const std::vector<std::string>& rows) {
                bool stands = false;
                for (std::size_t r = 8; r < 22; ++r) {
                    if (stands && !rows[r].empty() && std::isdigit(static_cast<unsigned char>(rows[r][0])) != 0) return true;
                    stands = stands || rows[r].find(" " + text + " ") != std::string::npos;
                }
                return false;
            };
            // The last field asks the question itself; PgDn asks it again after a refusal.
            if (saveRecord(clerk, "", "PageDown", nextRow)) confirmed.add(confirmed.entries, text);
        }
        t.keys("Escape");
        if (!clerk.expect("Invoeren van inschrijvingen")) return;
    }
}

// A clerk types fees by hand: his own column (1 Inschrijfgeld, 2 Administratie, 3 Catalogus)
// of the exhibitors 1 to 20 in turn, a new fee record the first time round.
void addFees(Clerk& clerk, int column, Confirmed& confirmed, Clock::time_point until) {
    ProgramTerminal& t = clerk.terminal();
    if (!clerk.start() || !clerk.menu({{"4", "Inschrijfgelden, contributies"}, {"1", "password"},
                                       {"1", "Handmatig invoeren"}, {"2", "Code van de inzender"}}))
        return;
    const FormTest empty = [](const std::vector<std::string>& rows) {
        return rows[4].rfind("Code van de inzender.....:" + std::string(20, ' '), 0) == 0;
    };
    for (int n = 1; Clock::now() < until && clerk.trouble().empty(); ++n) {
        const int exhibitor = (n - 1) % kSeededExhibitors + 1;
        const std::string amount = std::to_string(n) + "." + std::to_string(10 + column);
        t.type(std::to_string(exhibitor));
        t.keys("Enter");
        for (int k = 1; k < column; ++k) t.keys("Enter");
        t.type(amount);
        t.keys("Enter");
        if (saveRecord(clerk, "PageDown", "PageDown", empty)) confirmed.fee(exhibitor, column, amount);
    }
}

// A clerk books payments of the exhibitors 1 to 20 in turn on account 1100 in daybook 0.
void addBookings(Clerk& clerk, Confirmed& confirmed, Clock::time_point until) {
    ProgramTerminal& t = clerk.terminal();
    if (!clerk.start() || !clerk.menu({{"4", "Inschrijfgelden, contributies"}, {"2", "password"},
                                       {"1", "(KAS"}, {"0", "Invoeren zonder automatisch"},
                                       {"3", "Boekingstuk"}}))
        return;
    t.keys("Enter");  // the document number as proposed, confirmed once its question stands
    if (!clerk.expect("boekingstuknummer juist") || !clerk.answerAsked("J")) return;
    t.keys("Enter");  // the date as proposed
    for (int n = 1; Clock::now() < until && clerk.trouble().empty(); ++n) {
        const int exhibitor = (n - 1) % kSeededExhibitors + 1;
        const std::string description = "Betaling " + clerk.name() + "-" + std::to_string(n);
        t.keys("Enter");  // the date of the line as proposed
        for (const std::string& field : {std::string("1100"), std::to_string(exhibitor), description, std::to_string(n)}) {
            t.type(field);
            t.keys("Enter");
        }
        // Stored: the line stands, and the next line proposes its description again.
        const FormTest nextLine = [description](const std::vector<std::string>& rows) {
            int lines = 0;
            for (const std::string& row : rows) lines += row.find(description + " ") != std::string::npos ? 1 : 0;
            return lines >= 2;
        };
        if (saveRecord(clerk, "", "PageDown", nextLine)) confirmed.add(confirmed.bookings, description);
    }
}

class Soak : public ::testing::Test {
protected:
    std::string folder = testsupport::uniqueFolder("soak");
    Confirmed confirmed;
    std::vector<std::unique_ptr<Clerk>> clerks;

    // Runs every clerk's work in a thread of its own until `seconds` have passed, then ends
    // every program with the close request.
    void work(const std::vector<std::pair<std::string, std::function<void(Clerk&, Clock::time_point)>>>& kinds,
              int seconds) {
        std::vector<std::function<void(Clerk&, Clock::time_point)>> jobs;
        for (const auto& [name, job] : kinds) {
            clerks.push_back(std::make_unique<Clerk>(folder, name));
            jobs.push_back(job);
        }
        const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < clerks.size(); ++i)
            threads.emplace_back([&, i] { jobs[i](*clerks[i], until); });
        for (std::thread& thread : threads) thread.join();
        for (auto& clerk : clerks) clerk->terminal().keys("C-q");
        for (auto& clerk : clerks) {
            const int status = clerk->terminal().waitForEnd(30);
            EXPECT_EQ(status, 0) << clerk->name() << " did not end well:\n" << clerk->terminal().screen();
            if (!clerk->trouble().empty()) ADD_FAILURE() << clerk->trouble();
        }
        // Each clerk had his records stored, however fast the others saved theirs.
        std::string figures;
        std::string refused;
        for (auto& clerk : clerks) {
            figures += " " + clerk->name() + " " + std::to_string(clerk->saves());
            refused += " " + clerk->name() + " " + std::to_string(clerk->refusals()) + " of " +
                       std::to_string(clerk->askedAnswered()) + " asked and " +
                       std::to_string(clerk->unaskedAnswered()) + " unasked";
            EXPECT_GT(clerk->saves(), 0) << clerk->name() << " had no record stored";
        }
        std::cout << "Records confirmed per clerk in " << seconds << " s:" << figures << std::endl;
        std::cout << "Presses refused at the boxes answered:" << refused << std::endl;
    }
};

// "" when each of the records confirmed stands once among `stored`; otherwise how many do not,
// and the first of them with how often they stand.
std::string notStoredOnce(const char* kind, const std::vector<std::string>& confirmed,
                          const std::map<std::string, int>& stored) {
    std::string first;
    std::size_t wrong = 0;
    for (const std::string& record : confirmed) {
        const auto found = stored.find(record);
        const int times = found == stored.end() ? 0 : found->second;
        if (times == 1) continue;
        if (++wrong <= 10) first += "\n  " + record + ": stored " + std::to_string(times) + " times";
    }
    if (wrong == 0) return {};
    return std::to_string(wrong) + " of the " + std::to_string(confirmed.size()) + " " + kind +
           " the clerks saw confirmed do not stand once in their table:" + first;
}

// How often each value of the field stands in the live records of the table, trimmed.
std::map<std::string, int> countsOf(App& app, int table, const char* field) {
    std::map<std::string, int> counts;
    for (const std::string& value : testsupport::rows(app, table, {field})) ++counts[AllTrim(value)];
    return counts;
}

TEST_F(Soak, WhatEveryClerkSawConfirmedIsStoredOnceAndTheTablesAgree) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    prepareFolder(folder);
    const int seconds = fromEnvironment("ZANDOR_SOAK_SECONDS", 20);
    const int perKind = fromEnvironment("ZANDOR_SOAK_CLERKS", 1);
    std::vector<std::pair<std::string, std::function<void(Clerk&, Clock::time_point)>>> kinds;
    for (int k = 1; k <= 2 * perKind; ++k)
        kinds.push_back({"inz" + std::to_string(k),
                         [this](Clerk& c, Clock::time_point until) { addExhibitors(c, confirmed, until); }});
    // The entries menu and a daybook are open on one workstation at a time.
    kinds.push_back({"cat", [this](Clerk& c, Clock::time_point until) { addEntries(c, confirmed, until); }});
    for (int k = 1; k <= std::min(perKind, 3); ++k)
        kinds.push_back({"fin" + std::to_string(k),
                         [this, k](Clerk& c, Clock::time_point until) { addFees(c, k, confirmed, until); }});
    kinds.push_back({"kas", [this](Clerk& c, Clock::time_point until) { addBookings(c, confirmed, until); }});
    work(kinds, seconds);

    testsupport::Station check(folder);
    App& app = check.app;
    ASSERT_TRUE(activateShow(app, 'A'));
    for (int n : {int(kInzArea), int(kCatArea), int(kFinArea), kKasDaybook}) {
        ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
        EXPECT_EQ(testsupport::indexDisagreement(app.db.area(n)), "");
    }

    // Every exhibitor confirmed is there once, under a code of its own.
    const auto names = countsOf(app, kInzArea, "NAAM");
    for (const auto& [code, count] : countsOf(app, kInzArea, "INZCD"))
        EXPECT_EQ(count, 1) << "exhibitor code " << code << " given " << count << " times";
    EXPECT_FALSE(confirmed.exhibitors.empty());
    EXPECT_EQ(notStoredOnce("exhibitors", confirmed.exhibitors, names), "");

    // Every entry confirmed is there once; each exhibitor's count is that of his entries.
    const auto marks = countsOf(app, kCatArea, "MERK");
    EXPECT_EQ(notStoredOnce("entries", confirmed.entries, marks), "");
    const auto entriesOf = countsOf(app, kCatArea, "INZCD");
    for (const std::string& row : testsupport::rows(app, kInzArea, {"INZCD", "AANTAL"})) {
        const auto found = entriesOf.find(AllTrim(row.substr(0, 5)));
        EXPECT_EQ(Val(row.substr(6)), found == entriesOf.end() ? 0 : found->second) << "AANTAL of exhibitor " << row;
    }

    // One fee record per exhibitor, holding the amounts last confirmed in each column, its total
    // their sum and its payments not yet posted those booked in the daybook.
    std::map<std::string, Money> booked;
    const auto descriptions = countsOf(app, kKasDaybook, "OMSCHR");
    EXPECT_EQ(notStoredOnce("bookings", confirmed.bookings, descriptions), "");
    WorkArea& kas = app.db.area(kKasDaybook);
    for (Status st = kas.goTop(); st.ok() && !kas.eof(); st = kas.skip(1))
        if (kas.text("REKNR") == "1100") booked[kas.text("INZCD")] += kas.money("BEDRAG");
    for (const auto& [code, count] : countsOf(app, kFinArea, "INZCD"))
        EXPECT_EQ(count, 1) << "fee records of exhibitor " << code;
    WorkArea& fin = app.db.area(kFinArea);
    for (Status st = fin.goTop(); st.ok() && !fin.eof(); st = fin.skip(1)) {
        const std::string code = fin.text("INZCD");
        Money sum;
        for (int k = 1; k <= 11; ++k) sum += fin.money("BEDRAG" + std::to_string(k));
        EXPECT_EQ(fin.money("TOTAAL"), sum) << "the total of fee record " << code;
        EXPECT_EQ(fin.money("ONVERWERK"), booked[code]) << "what is not yet posted of fee record " << code;
        for (int k = 1; k <= 3; ++k) {
            const auto last = confirmed.fees.find({static_cast<int>(Val(code)), k});
            if (last != confirmed.fees.end()) {
                EXPECT_EQ(fin.money("BEDRAG" + std::to_string(k)).toString(), last->second) << "column " << k << " of " << code;
            }
        }
    }
    EXPECT_FALSE(confirmed.entries.empty());
    EXPECT_FALSE(confirmed.fees.empty());
    EXPECT_FALSE(confirmed.bookings.empty());
}

}  // namespace
}  // namespace zandor::workstationstest
