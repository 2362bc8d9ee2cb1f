// The questions of the finance screens that a J typed on must answer or must not, tried as clerks type:
// the keys up to the one that brings the question typed on at a brisk even pace, then the J 0,
// 450 and 1200 ms after that key.
//
// - Del in a browse (of the fees, the accounts, a daybook's lines) that shows deleted records,
//   and in the browse of the account groups, which always shows them, brings "Wilt U deze echt verwijderen" or "Verwijdering ongedaan maken"
//   by the record's state: a J typed with Del answered whichever came, deleting a record the
//   clerk meant to bring back. Each comes only sometimes there: the J counts only after a look
//   at it. Where the browse hides deleted records, as it does but in the system functions, every
//   row is a live one and Del brings "Wilt U deze echt verwijderen" every time: a J typed with
//   it, or at any delay, deletes the record.
// - The steps nothing puts back (the contributions written over every member chosen, a debit run
//   undone, the processed items booked, the bank numbers of a file written over the members',
//   a daybook posted): the J typed with the key that asks answered before he could read what he
//   was about to do. Each waits a second to read it, and the stillness his pace asks.
//
// The answer he gives after reading differs from the one he typed on (N for the J, or the other
// way round), so that what the box did shows which of the two it took.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "debits/debits_fixture.hpp"
#include "fees/feebrowse_fixture.hpp"
#include "finance/bookings/bookings.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "posting/posting_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace questions_at_delays {

const std::string kNewIban = "NL20INGB0001234567";

class QuestionsAtDelays;

struct DelayedQuestion {
    const char* name;
    Comes comes;
    void (*prepare)(QuestionsAtDelays& t);
    std::vector<std::string> way;  // typed on; the last key brings the question
    const char* typedOn;           // the answer typed on
    const char* afterReading;      // and the one given after reading, when that did not count
    void (*rest)(QuestionsAtDelays& t, bool typedOnCounted);  // the keys after the question
    void (*run)(App& app);
    bool (*typedOnTaken)(QuestionsAtDelays& t);  // what the box did is what the answer typed on asks
};

class QuestionsAtDelays : public DebitTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    using DebitTest::accounts;
    using DebitTest::app;
    using DebitTest::con;
    using DebitTest::feeRecord;
    using DebitTest::fill;
    using DebitTest::folder;
    using DebitTest::member;
    using DebitTest::password;
    using DebitTest::record;

    // The fee browse's tables as the entry-fee menu leaves them, and one fee record of member 3,
    // deleted and shown so when asked.
    std::uint32_t browsedFee(bool deleted) {
        openFeeBrowseTables(app());
        app().user.m_BladerschermType = 1;
        member({{"INZCD", "    3"}, {"NAAM", "Aarts, A."}});
        const std::uint32_t recno = feeRecord({{"INZCD", "    3"}, {"NAAM", "Aarts,"}, {"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}});
        if (deleted) {
            markDeleted(kFinArea, recno);
            app().db.setDeletedHidden(false);  // as the system functions show deleted records
        }
        return recno;
    }
    bool feeDeleted(std::uint32_t recno) {
        WorkArea& fin = app().db.area(kFinArea);
        ShowDeleted shown(app().db);
        EXPECT_TRUE(fin.goTo(recno).ok());
        return fin.deleted();
    }
    // Record 1 of show table n deleted?
    bool deletedInTable(int n) {
        const bool open = app().db.area(n).used();
        if (!open) {
            EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        }
        WorkArea& area = app().db.area(n);
        ShowDeleted shown(app().db);
        EXPECT_TRUE(area.goTo(1).ok());
        const bool deleted = area.deleted();
        if (!open) {
            EXPECT_TRUE(app().db.closeArea(n).ok());
        }
        return deleted;
    }
    // Record 1 of show table n (opened for the moment) deleted.
    void deleteFirst(int n) {
        ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        WorkArea& area = app().db.area(n);
        ASSERT_TRUE(area.goTo(1).ok() && area.lockRecord(1).ok() && area.deleteRecord().ok() && area.unlock().ok());
        ASSERT_TRUE(app().db.closeArea(n).ok());
    }
    // Daybook 2 holds one line, on an account of the chart; the booking menu opens its tables
    // itself.
    void bookedLine() {
        DBCLOSEALL(app());
        accounts({{"1020", "Bank", "B"}, {"0800", "Kapitaal", "B"}});
        booking::BookingLine line;
        line.datum = Date::fromYmd(2026, 3, 10);
        line.reknr = "0800";
        line.omschr = "Inleg";
        line.bedrag = Money::cents(-500);
        line.journaal = booking::daybookText(2);
        line.stuknr = "001";
        appendDaybookLines(app(), 2, {line});
    }
    std::size_t daybookSize(int d) {
        const int n = booking::daybookArea(d);
        EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        const std::size_t size = app().db.area(n).lastRec();
        EXPECT_TRUE(app().db.closeArea(n).ok());
        return size;
    }
};

const DelayedQuestion kQuestions[] = {
    {"FeeDeletedWhereDeletedAreHidden", Comes::everyTime, [](QuestionsAtDelays& t) { t.browsedFee(false); },
     // Code order, the search as proposed, down and up on the one record, Del.
     {"1", "\r", "\x1b[B", "\x1b[A", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, '0'}); }, GRBaab,
     [](QuestionsAtDelays& t) { return t.feeDeleted(1); }},
    {"FeeDeletedWhereDeletedAreShown", Comes::sometimes,
     [](QuestionsAtDelays& t) {
         t.browsedFee(false);
         t.app().db.setDeletedHidden(false);  // as the system functions show deleted records
     },
     {"1", "\r", "\x1b[B", "\x1b[A", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, '0'}); }, GRBaab,
     [](QuestionsAtDelays& t) { return t.feeDeleted(1); }},
    {"FeeBroughtBack", Comes::sometimes, [](QuestionsAtDelays& t) { t.browsedFee(true); },
     {"1", "\r", "\x1b[B", "\x1b[A", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, '0'}); }, GRBaab,
     [](QuestionsAtDelays& t) { return !t.feeDeleted(1); }},
    // The browse of the account groups shows the deleted groups.
    {"GroupDeleted", Comes::sometimes,
     [](QuestionsAtDelays& t) { t.fill(kRubArea, {{{"RUBRIEK", "010"}, {"NAAM", "Eigen vermogen"}}}); },
     // "Rubrieken", "Bladeren en wijzigen rubrieken", down and up on the one group, Del.
     {"2", "2", "\x1b[B", "\x1b[A", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, '0', '0'}); }, GRBf,
     [](QuestionsAtDelays& t) { return t.deletedInTable(kRubArea); }},
    {"AccountDeletedWhereDeletedAreHidden", Comes::everyTime,
     [](QuestionsAtDelays& t) { t.accounts({{"4100", "Drukwerk", "R"}}); },
     // "Grootboekrekeningen", "Bladeren en wijzigen", number order, the number searched, Del.
     {"1", "2", "1", "4100\r", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, Key::Esc, '0', '0'}); }, GRBf,
     [](QuestionsAtDelays& t) { return t.deletedInTable(kRekArea); }},
    {"AccountBroughtBack", Comes::sometimes,
     [](QuestionsAtDelays& t) {
         t.accounts({{"4100", "Drukwerk", "R"}});
         t.deleteFirst(kRekArea);
         t.app().db.setDeletedHidden(false);  // as the system functions show deleted records
     },
     // "Grootboekrekeningen", "Bladeren en wijzigen", number order, the number searched, Del.
     {"1", "2", "1", "4100\r", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, Key::Esc, '0', '0'}); }, GRBf,
     [](QuestionsAtDelays& t) { return !t.deletedInTable(kRekArea); }},
    {"BookingLineDeletedWhereDeletedAreHidden", Comes::everyTime,
     [](QuestionsAtDelays& t) { t.bookedLine(); },
     // "Bladeren en wijzigen boekingen", daybook 2 without a search, date order, the search
     // window as proposed, Del.
     {"2", "2", "3", "1", "\r", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, '0', 'E', Key::Esc}); },
     [](App& app) { GRBb(app, {}); }, [](QuestionsAtDelays& t) { return t.deletedInTable(booking::daybookArea(2)); }},
    {"BookingLineDeletedWhereDeletedAreShown", Comes::sometimes,
     [](QuestionsAtDelays& t) {
         t.bookedLine();
         t.app().db.setDeletedHidden(false);  // as the system functions show deleted records
     },
     {"2", "2", "3", "1", "\r", "\x1b[3~"}, "J", "N",
     [](QuestionsAtDelays& t, bool) { t.con().keys({Key::Esc, Key::Esc, '0', 'E', Key::Esc}); },
     [](App& app) { GRBb(app, {}); }, [](QuestionsAtDelays& t) { return t.deletedInTable(booking::daybookArea(2)); }},
    {"ContributionsCalculated", Comes::lastChance,
     [](QuestionsAtDelays& t) { t.member({{"INZCD", "    1"}, {"NAAM", "Aalbers"}, {"CONTRIB1", "1.00"}}); },
     // All members, then the four amounts; the Enter of the last ends the form.
     {"A\r", "10\r", "5\r", "2\r", "1\r"}, "J", "N",
     [](QuestionsAtDelays& t, bool yes) {
         if (yes) {
             t.password();
             t.con().keys({Key::Enter});  // "Klaar."
         } else {
             t.con().keys({Key::Esc});  // the form again
         }
     },
     GRBabeb, [](QuestionsAtDelays& t) { return t.record(kInzArea, 1, {"CONTRIB1"}) == "10.00"; }},
    {"DebitRunUndone", Comes::lastChance,
     [](QuestionsAtDelays& t) { t.feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "12.50"}}); },
     // The undo of a run, the one-off items ticked; the Enter of the last kind ends the form.
     {"2", "J\r", "N\r", "N\r"}, "J", "N",
     [](QuestionsAtDelays& t, bool yes) {
         if (yes) t.password();
         t.con().keys({yes ? Key::Enter : Key::Esc, Key::Esc});  // "Klaar!" or the form again; the menu
     },
     GRBacd, [](QuestionsAtDelays& t) { return t.record(kFinArea, 1, {"INCSTATUS"}) == "S"; }},
    {"ProcessedItemsBooked", Comes::lastChance,
     [](QuestionsAtDelays& t) {
         t.accounts({{"1100", "Inzenders/leden", "B"}, {"1120", "Incassoposten", "B"}});
         t.member({{"INZCD", "    7"}, {"NAAM", "Bos, P."}, {"INCMACHT", "D"}});
         t.feeRecord({{"INZCD", "    7"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "20.00"}});
     },
     {"010227\r"}, "J", "N",
     [](QuestionsAtDelays& t, bool yes) { t.con().keys({yes ? Key::Enter : Key::Esc}); },  // "Klaar!", or the date again
     GRBacc, [](QuestionsAtDelays& t) { return t.record(kFinArea, 1, {"INCSTATUS"}).empty(); }},
    {"BankNumbersImported", Comes::lastChance,
     [](QuestionsAtDelays& t) {
         const std::string tekst = testsupport::useTextFolder(t.app(), t.folder);
         t.member({{"INZCD", "    1"}, {"NAAM", "A"}, {"BGNR", "123456789"}});
         std::ofstream(tekst + "Import.csv", std::ios::binary)
             << "inzcd;bgnroud;bgnr;bic\r\n1;123456789;" + kNewIban + ";INGBNL2A\r\n";
     },
     // The file's name, and the J to "Is dit juist ingevoerd" that brings the question.
     {"Import.csv\r", "J"}, "J", "N",
     [](QuestionsAtDelays& t, bool yes) {
         if (!yes) return;
         t.password();
         t.con().keys({Key::Enter, Key::Enter});  // the work table's name as offered, "Klaar!"
     },
     GRBacdcb, [](QuestionsAtDelays& t) { return t.record(kInzArea, 1, {"BGNR"}) == kNewIban; }},
    {"DaybookPosted", Comes::lastChance,
     [](QuestionsAtDelays& t) {
         DBCLOSEALL(t.app());  // the posting holds its tables itself
         std::vector<testsupport::FieldValues> chart;
         for (int d = 0; d < booking::kDaybooks; ++d)
             chart.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek " + std::to_string(d)}, {"BR", "B"}});
         chart.push_back({{"REKNR", "8000"}, {"NAAM", "Entreegelden"}, {"BR", "R"}});
         t.fill(kRekArea, chart);
         booking::BookingLine line;
         line.datum = Date::fromYmd(2026, 11, 3);
         line.reknr = "8000";
         line.omschr = "Entree";
         line.bedrag = Money::cents(2500);
         line.journaal = booking::daybookText(0);
         line.stuknr = "001";
         appendDaybookLines(t.app(), 0, {line});
         t.con().keysOnlyForWaits();
     },
     // The backup message, daybook 0, no report (typed twice), the Enter that ends the form.
     {"\r", "0", "N", "\x1b[B", "N", "\r"}, "J", "N",
     [](QuestionsAtDelays& t, bool yes) {
         if (!yes) t.con().keys({Key::Esc});  // the form again
         t.con().keys({Key::Esc});            // the daybook menu
     },
     GRBc, [](QuestionsAtDelays& t) { return t.daybookSize(0) == 0; }},
};

TEST_P(QuestionsAtDelays, AJTypedOnCountsOnlyWhenTheQuestionComesEveryTimeOrAfterALook) {
    const auto [which, delay] = GetParam();
    const DelayedQuestion& q = kQuestions[which];
    const bool counts = testsupport::answerCounts(q.comes, delay, testsupport::kSteadyPaceMs);
    SCOPED_TRACE(std::string(q.name) + ", " + q.typedOn + " " + std::to_string(delay) + " ms after the key that asks");
    q.prepare(*this);
    testsupport::answerAfter(con(), q.way, q.typedOn, q.comes, delay, q.afterReading,
                             testsupport::kSteadyPaceMs);
    q.rest(*this, counts);
    EXPECT_NO_THROW(q.run(app()));
    app().db.setDeletedHidden(true);
    EXPECT_EQ(q.typedOnTaken(*this), counts) << (counts ? "the J typed on did not count" : "the J typed on counted");
    // Refused after the question stood a moment: a beep, and the status line says why.
    EXPECT_EQ(con().beeps(), !counts && delay > 0 ? 1 : 0);
    EXPECT_EQ(con().showed("telt niet"), !counts && delay > 0);
}

// A treasurer who reads what comes before the posting types its keys deliberately, 0.6 s apart:
// he reads the backup message, chooses the daybook, reads its form 1.2 s and fills it in. The last
// chance before the posting takes his J 1.1 s after it stands, at the first press: his pauses to
// read are no gaps of his typing.
class PostingAfterALook : public QuestionsAtDelays {};

TEST_F(PostingAfterALook, TheLastChanceTakesTheJOfATreasurerWhoReadASecondAfterItStands) {
    const DelayedQuestion& q = *std::find_if(std::begin(kQuestions), std::end(kQuestions),
                                             [](const DelayedQuestion& d) { return std::string(d.name) == "DaybookPosted"; });
    q.prepare(*this);
    con().typeBlind(2500, {"\r"});  // the backup message, read
    con().typeBlind(600, {"0"});     // the daybook
    con().typeBlind(1200, {"N"});    // its form, read
    con().typeBlind(600, {"\x1b[B", "N", "\r"});
    con().typeBlind(1100, {"J"});
    q.rest(*this, true);
    EXPECT_NO_THROW(q.run(app()));
    EXPECT_TRUE(q.typedOnTaken(*this)) << "the daybook was not posted";
    EXPECT_EQ(con().beeps(), 0);
    EXPECT_FALSE(con().showed("telt niet"));
}

INSTANTIATE_TEST_SUITE_P(Delays, QuestionsAtDelays, testsupport::everyRowAtEachDelay(kQuestions),
                         testsupport::namedByRowAndDelay(kQuestions, "J", "msAfterTheKeyThatAsks"));

}  // namespace questions_at_delays
}  // namespace zandor::testing
