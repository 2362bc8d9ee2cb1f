// The automatic selection of debit items: which fee records the choices and the members'
// mandates let through, the amount each gets, what it leaves alone, and what it refuses.
#include "debits_fixture.hpp"

namespace zandor::testing {
namespace {

// Runs the automatic selection through the preparation menu against a fixed set of twelve members
// and thirteen fee records, and compares amount and status of each record afterwards. SetUp lays
// down the members once per test; fees() lays down the fee records and has to come before select()
// or items(), which work on what it left in the tables and in fee_. The order in fee_ is the order
// of the expected lists, so a record added in fees() shifts every list below.
class DebitSelection : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        // The codes 12 and 1200 share their first digits: a choice of 12 that matched on the
        // beginning alone would also take member 2.
        testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
        testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "1200"}, {"NAAM", "De Duiven"}});
        const auto mandate = [&](const char* code, const char* kind, const std::string& account,
                                 testsupport::FieldValues more = {}) {
            // The shared fields go in behind the ones given in `more`, so a mandate line names
            // only what sets that member apart.
            more.insert(more.end(), {{"INZCD", code}, {"NAAM", "Lid"}, {"INCMACHT", kind}, {"BGNR", account}});
            member(more);
        };
        mandate("    1", "D", kGoodIban, {{"AFDRUK", "J"}, {"SPC1", "  12"}, {"SPC2", "1398"}});
        mandate("    2", "E", kGoodIban, {{"SPC1", "1200"}});
        // Members 3 to 7 each have 10.00 open in fees() and fail on the mandate alone: kind N,
        // empty or J, then no account, then a bad one. Only kinds D and E get through in the
        // expected lists.
        mandate("    3", "N", kGoodIban);
        mandate("    4", "", kGoodIban);
        mandate("    5", "J", kGoodIban);
        mandate("    6", "D", "");
        mandate("    7", "D", "NL00ABNA0417164300");  // wrong check digits
        mandate("    8", "D", kGoodIban);
        mandate("    9", "E", kGoodIban);
        mandate("   10", "D", kGoodIban);
        mandate("   11", "D", kGoodIban);
        mandate("   12", "D", kGoodIban);
    }
    // The fee records afresh, the earlier ones deleted.
    void fees() {
        // Needed because one test calls this once per case: records of the previous case would
        // otherwise stay in the table and be selected and totalled too.
        for (std::uint32_t r : fee_) markDeleted(kFinArea, r);
        fee_.clear();
        const auto fee = [&](const char* code, const char* total, const char* contribution,
                             testsupport::FieldValues more = {}) {
            more.insert(more.end(), {{"INZCD", code}, {"TOTAAL", total}, {"BEDRAG10", contribution}});
            fee_.push_back(feeRecord(more));
        };
        fee("    1", "30.00", "20.00");
        fee("    2", "30.00", "20.00", {{"BETAALD", "15.00"}});
        for (const char* code : {"    3", "    4", "    5", "    6", "    7"}) fee(code, "10.00", "0.00");
        // Already selected for 3.00 while 10.00 is open, so a result of 3.00 shows that a run left
        // the item as it was, and 10.00 that it was computed again.
        fee("    8", "30.00", "20.00", {{"BETAALD", "20.00"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "3.00"}});
        fee("    9", "20.00", "20.00", {{"INCSTATUS", "XX"}});
        // ONVERWERK counts as paid: 30.00 - 20.00 - 5.00 leaves the 5.00 expected below.
        fee("   10", "30.00", "20.00", {{"BETAALD", "20.00"}, {"ONVERWERK", "5.00"}});
        fee("   11", "10.00", "0.00", {{"BETAALD", "10.00"}});
        fee("   12", "0.00", "0.00");
        fee("   99", "10.00", "0.00");  // no member
    }
    // Through the preparation menu: the choices, confirmed, the password, "Klaar!", leaving.
    void select(const std::vector<std::string_view>& choices) {
        // All keys are queued before GRBaca runs and reads them, so their order must follow the
        // screens exactly.
        con().type("1");
        for (std::string_view choice : choices) fields({choice});
        con().type("J");
        password();
        con().keys({Key::Enter, Key::Esc});
        GRBaca(app());
    }
    std::vector<std::string> items() {
        // One text per record, amount and status joined by a bar; a record never selected reads
        // "0.00|".
        std::vector<std::string> all;
        for (std::uint32_t r : fee_) all.push_back(record(kFinArea, r, {"INCBEDRAG", "INCSTATUS"}));
        return all;
    }
    std::vector<std::uint32_t> fee_;
};

TEST_F(DebitSelection, OnlyMembersWithAUsableMandateAndAnOpenAmountAreSelected) {
    const std::string none = "0.00|";
    struct Case {
        std::vector<std::string_view> choices;
        std::vector<std::string> items;  // members 1, 2, 3-7, 8, 9, 10, 11, 12, without member
        const char* total;
    };
    // The amount is capped by what is open: with C member 2 gets 15.00 of a 20.00 contribution,
    // with I 10.00, the total less the contribution. The total told covers the records the choices
    // let through: with C the untouched 3.00 of member 8 is in it (20 + 15 + 3 + 20 + 5 = 63),
    // with S or a single club it is not, and 30.00 is member 1 alone.
    const Case cases[] = {
        {{"A", "A", "A"},
         {"30.00|S", "15.00|S", none, none, none, none, none, "10.00|S", "20.00|S", "5.00|S", none, none, none},
         "80.00"},
        {{"C", "A", "A"},
         {"20.00|S", "15.00|S", none, none, none, none, none, "3.00|S", "20.00|S", "5.00|S", none, none, none},
         "63.00"},
        {{"I", "A", "A"},
         {"10.00|S", "10.00|S", none, none, none, none, none, "10.00|S", "0.00|XX", "5.00|S", none, none, none},
         "35.00"},
        {{"A", "S", "A"},
         {"30.00|S", none, none, none, none, none, none, "3.00|S", "0.00|XX", none, none, none, none},
         "30.00"},
        {{"A", "A", "E", "12"},
         {"30.00|S", none, none, none, none, none, none, "3.00|S", "0.00|XX", none, none, none, none},
         "30.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choices[0]) + std::string(c.choices[1]) + std::string(c.choices[2]));
        fees();
        con().forget();
        select(c.choices);
        EXPECT_EQ(items(), c.items);
        EXPECT_TRUE(con().showed(std::string("Geselecteerd bedrag: ") + c.total));
        EXPECT_TRUE(con().showed("Klaar!"));
        // The first record is selected in every case, so its CHECK must be filled each time.
        EXPECT_NE(record(kFinArea, fee_[0], {"CHECK"}), "");
        EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
}

TEST_F(DebitSelection, ASecondRunAddsToTheFirst) {
    fees();
    select({"C", "A", "A"});
    // No fees() in between: the second run meets the first one's items. Club 12 lets only member 1
    // through, whose 20.00 becomes 30.00; member 2 is outside the choice and must not be cleared.
    select({"A", "A", "E", "12"});
    const auto now = items();
    EXPECT_EQ(now[0], "30.00|S");  // computed again
    EXPECT_EQ(now[1], "15.00|S");  // kept from the first run
}

TEST_F(DebitSelection, BadChoicesAreRefusedSayingWhatIsAcceptedAndNothingIsWritten) {
    struct Case {
        std::vector<std::string> typed;  // the last one is refused
        const char* told;
    };
    const Case cases[] = {
        {{"X"}, "C, I of A"},
        {{"A", "Q"}, "A of S"},
        {{"A", "A", "E", ""}, "Vul de code van de vereniging in"},
        {{"A", "A", "E", "77"}, "77 staat niet in de tabel"},
    };
    fees();
    // Not a blank state: it holds the 3.00|S of member 8 and the XX of member 9, so a refusal that
    // cleared old items would show up as well.
    const auto before = items();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        con().forget();
        con().type("1");
        for (const std::string& t : c.typed) fields({t});
        // The first Esc leaves the form at the refused field, the second the menu; the password is
        // never reached.
        con().keys({Key::Esc, Key::Esc});
        GRBaca(app());
        EXPECT_TRUE(con().showed(c.told));
        EXPECT_EQ(items(), before);
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
}

TEST_F(DebitSelection, AFeeTableHeldElsewhereIsToldNamingItAndNothingIsWritten) {
    fees();
    const auto before = items();
    // Has to stay a named variable: a discarded result would be destroyed at the end of this
    // statement, before select() runs.
    auto other = holding(kFinArea);
    select({"A", "A", "A"});
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    EXPECT_FALSE(con().showed("Klaar!"));
    EXPECT_EQ(items(), before);
}

}  // namespace
}  // namespace zandor::testing
