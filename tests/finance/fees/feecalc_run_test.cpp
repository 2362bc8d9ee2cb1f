// The calculation over all exhibitors on a small show: what each fee record gets (a record
// kept and calculated anew, a deleted one recalled, a new one, none for an exhibitor without
// entries), a second run that changes nothing, a lock another workstation holds, a break-off,
// and an append refused for one exhibitor.
#include <set>

#include "support/damagedindex.hpp"
#include "feecalc_fixture.hpp"
#include "finance/finance.hpp"
#include "finance/finance_fixture.hpp"
#include "platform/tables/locks.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"
#include "support/wrongindex.hpp"

namespace zandor::testing {
namespace {

class FeeCalcRunTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        fillFeeCalcShow(app());
    }
    void open(App& a) { openFeeCalcTables(a, GRBaOpenDbf); }
    std::vector<std::string> all() {
        ShowDeleted showDeleted(app().db);
        return testsupport::rows(app(), kFinArea,
                                 {"INZCD", "NAAM", "BEDRAG1", "BEDRAG2", "BEDRAG3", "BEDRAG4", "BEDRAG5", "BEDRAG6",
                                  "BEDRAG7", "BEDRAG8", "BEDRAG9", "BEDRAG10", "TOTAAL", "BETAALD", "ONVERWERK",
                                  "INCBEDRAG", "INCSTATUS", "OLDINCSTA", "CHECK"});
    }
};

// The look that decides whether an exhibitor's fee record is made says "none" only when it
// knows: with FIN opened without its exhibitor order (an order name the open lacks) it is a
// failure, and where another program gave Jansen's record the code 16 behind the index's back
// it finds that record in the table.
TEST_F(FeeCalcRunTest, TheFeeRecordLookSaysNoneOnlyWhenItKnows) {
    open(app());
    const std::uint32_t jansen = lookupFeeRecord(app(), "   12").live;
    ASSERT_NE(jansen, 0u);
    testsupport::changeBehindIndex(DBFBESTAND(app(), kFinArea), jansen, "INZCD", "   16", DBFBESTAND(app(), kFinArea, 1));
    const FeeLookup moved = lookupFeeRecord(app(), "   16");
    EXPECT_TRUE(moved.ok()) << moved.failure.message();
    EXPECT_EQ(moved.live, jansen);
    ASSERT_TRUE(setShowOrders(app(), kFinArea, {kFinByName}).ok());
    const FeeLookup planted = lookupFeeRecord(app(), "   14");
    EXPECT_EQ(planted.failure.code(), TableErrc::noSuchOrder);
    EXPECT_EQ(planted.live + planted.deleted, 0u);
}

TEST_F(FeeCalcRunTest, EveryExhibitorWithEntriesGetsHisFeeAndASecondRunChangesNothing) {
    open(app());
    const Result<FeeCalcRun> run = calculateFees(app(), feeCalcShowSettings());
    ASSERT_TRUE(run.ok()) << run.status().message();
    EXPECT_EQ(run.value().calculated, 3);
    EXPECT_EQ(run.value().notAppended, 0);
    EXPECT_FALSE(run.value().brokenOff);
    EXPECT_TRUE(app().db.area(kFinArea).used());

    WorkArea& fin = app().db.area(kFinArea);
    const auto feeOf = [&](const char* code) {
        const FeeLookup found = lookupFeeRecord(app(), code);
        EXPECT_TRUE(found.ok() && found.live != 0) << code;
        return FeeAmounts::read(fin);
    };
    // Fowl 2 x 2.50 and a bantam 2.00, a pair of each 0.40; column 4 kept, column 9 (the
    // discount's) cleared; 2 catalogues, 1 pass card, 1 entry for sale, transport of 3.
    FeeAmounts jansen = feeOf("   12");
    const std::array<const char*, 9> jansenColumns = {"7.80", "1.50", "2.00", "3.00", "0.25", "2.00", "0.30", "0.00", "0.00"};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(jansen.column(i), amount(jansenColumns[static_cast<std::size_t>(i - 1)])) << i;
    EXPECT_EQ(jansen.column(10), amount("10.00"));
    EXPECT_EQ(jansen.totaal, amount("26.85"));
    EXPECT_EQ(fin.text("NAAM"), "Jansen");
    EXPECT_EQ(fin.text("CHECK"), STAMP(app()));

    // The deleted record comes back: his payment stays, what was under way is cleared.
    FeeAmounts bakker = feeOf("   14");
    EXPECT_EQ(bakker.column(1), amount("7.00"));  // 2 x 3.00 and two trios of 0.50
    EXPECT_EQ(bakker.totaal, amount("16.00"));
    EXPECT_EQ(bakker.betaald, amount("5.00"));
    EXPECT_EQ(bakker.onverwerk, Money());
    EXPECT_EQ(fin.money("INCBEDRAG"), Money());
    EXPECT_EQ(AllTrim(fin.text("INCSTATUS")) + AllTrim(fin.text("OLDINCSTA")), "");

    // A youth member with one small rodent: a new record.
    FeeAmounts visser = feeOf("   15");
    EXPECT_EQ(visser.totaal, amount("1.55"));  // 0.60, administration 0.75, a sale card 0.20
    EXPECT_EQ(fin.text("NAAM"), "Visser");

    // No entries: no record.
    EXPECT_EQ(lookupFeeRecord(app(), "   13").live + lookupFeeRecord(app(), "   13").deleted, 0u);

    const auto first = all();
    ASSERT_TRUE(calculateFees(app(), feeCalcShowSettings()).ok());
    EXPECT_EQ(all(), first);
}

TEST_F(FeeCalcRunTest, ALockAnotherWorkstationHoldsIsToldAndNothingChanges) {
    open(app());
    const auto before = all();
    auto other = another();
    open(other->app);
    ASSERT_TRUE(other->app.db.area(kFinArea).lockFile(0).ok());
    con().keys({Key::Enter});
    const Result<FeeCalcRun> run = calculateFees(app(), feeCalcShowSettings());
    ASSERT_FALSE(run.ok());
    reportFeeCalc(app(), run);
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    ASSERT_TRUE(other->app.db.area(kFinArea).unlock().ok());
    EXPECT_EQ(all(), before);
}

// Jansen's entry in the fee records' index, or in the entries' exhibitor order, naming Bakker's
// record: the run neither writes Jansen's fee on Bakker's record, nor makes Jansen a second fee
// record, nor counts Bakker's animals as his. It stops with the index's damage, told, and every
// record is as it was.
TEST_F(FeeCalcRunTest, AnEntryTheIndexNamesWronglyStopsTheRunAndChangesNothing) {
    struct Damaged {
        const char* what;
        int area;
        const char* key;
        std::uint32_t recno, to;
        const char* table;
    } cases[] = {
        {"fee record", kFinArea, "   12", 1, 2, "Inschrijfgelden"},
        {"entries", kCatArea, "   1206   1", 1, 2, "Inschrijvingen"},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string index = DBFBESTAND(app(), c.area, 1);
        const std::string sound = INLEZENFILE(index);
        testsupport::repointEntry(DBFBESTAND(app(), c.area, 1), c.key, c.recno, c.to);
        const auto before = testsupport::showRecords(app());
        open(app());
        const Result<FeeCalcRun> run = calculateFees(app(), feeCalcShowSettings());
        ASSERT_FALSE(run.ok());
        EXPECT_EQ(run.status().code(), TableErrc::damaged) << run.status().message();
        con().forget();
        con().keys({Key::Enter});
        reportFeeCalc(app(), run);
        EXPECT_TRUE(con().showed("Een index van het bestand " + std::string(c.table) + " is beschadigd.")) << con().snapshot();
        ASSERT_TRUE(app().db.closeAll().ok());
        EXPECT_EQ(testsupport::changedFiles(before, testsupport::showRecords(app())), std::vector<std::string>{});
        ASSERT_TRUE(SCHRIJFFILE(index, sound));
    }
}

// Chosen again after a break-off, the run ends as a whole run (feecalc_runkills_test.cpp).
TEST_F(FeeCalcRunTest, BreakingOffKeepsWhatIsWrittenAndSaysHowFar) {
    open(app());
    con().escAtLook(3);  // the run holds the fee table: Esc at the third exhibitor stops it at once
    con().keys({Key::Enter});
    const Result<FeeCalcRun> run = calculateFees(app(), feeCalcShowSettings());
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run.value().brokenOff);
    reportFeeCalc(app(), run);
    EXPECT_TRUE(con().showedTogether("De eerste 2 van de ", " inzenders (op naam) zijn berekend; de rest niet."));
    EXPECT_TRUE(con().showed("Het inschrijfgeld van " + std::to_string(run.value().calculated) + " inzender(s) is berekend."));
    EXPECT_FALSE(con().showed("Klaar"));
}

// A disk on which the fee table's append lock is busy (another workstation appending) for
// the first `refusals` appends.
class BusyAppendIo : public PosixIo {
public:
    int refusals = 0;
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = PosixIo::open(path, writable, create);
        if (opened && path.ends_with("fin.dat")) fin_.insert(opened.value());
        return opened;
    }
    LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length, LockKind kind, bool block) override {
        if (offset == locks::kAppendByte && fin_.contains(h) && refusals > 0) {
            --refusals;
            return LockOutcome::busy;
        }
        return PosixIo::lock(h, offset, length, kind, block);
    }

private:
    std::set<FileHandle> fin_;
};

TEST(FeeCalcAppendRefused, TheExhibitorIsCountedAndToldAndTheOthersCalculated) {
    BusyAppendIo io;
    FixedClock clock(Date::fromYmd(2026, 12, 16), 10 * 3600);
    testsupport::RecordingConsole con;
    App app(testsupport::uniqueFolder("feecalc"), clock, con, PasswordHashCost::minimum(), &io);
    testsupport::workOnShowT(app);
    ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.showFolder('T')).ok());
    fillFeeCalcShow(app);
    openFeeCalcTables(app, GRBaOpenDbf);
    io.refusals = 1;  // only Visser needs a new record
    const Result<FeeCalcRun> run = calculateFees(app, feeCalcShowSettings());
    con.keys({Key::Enter});
    ASSERT_TRUE(run.ok()) << run.status().message();
    EXPECT_EQ(run.value().calculated, 2);
    EXPECT_EQ(run.value().notAppended, 1);
    reportFeeCalc(app, run);
    EXPECT_TRUE(con.showed("Geen record toegevoegd voor 1 inzender(s) (bestand Inschrijfgelden)."));
    const FeeLookup visser = lookupFeeRecord(app, "   15");
    EXPECT_EQ(visser.live + visser.deleted, 0u);
    EXPECT_NE(lookupFeeRecord(app, "   12").live, 0u);
}

}  // namespace
}  // namespace zandor::testing
