// The automatic catalogue-voucher selection: who gets one voucher, one per address, and a
// run that is whole or leaves nothing.
#include "members_fixture.hpp"

#include "members/screens.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

class VoucherSelection : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        // Two exhibitors in one postcode with other house numbers, two at one address with
        // a third between them in the postcode order who does not qualify, and two who do
        // not qualify at all (one given three vouchers by hand).
        one().exhibitor("1", "Aarts, A.", {{"LAND", "NL"}, {"POSTCD", "1234 AB"}, {"ADRES", "Dorpsstraat 1"},
                                           {"AANTAL", 3.0}, {"CATBON", "0"}});
        one().exhibitor("2", "Bakker, B.", {{"LAND", "NL"}, {"POSTCD", "1234 AB"}, {"ADRES", "Dorpsstraat 12"},
                                            {"JAAR0", "J"}, {"CATBON", "3"}});
        one().exhibitor("3", "Claes, C.", {{"LAND", "NL"}, {"POSTCD", "5555 XX"}, {"ADRES", "Kerkweg 4"},
                                           {"AANTAL", 1.0}});
        one().exhibitor("4", "Claes, D.", {{"LAND", "NL"}, {"POSTCD", "5555 XX"}, {"ADRES", "Kerkweg 4"},
                                           {"AANTAL", 2.0}});
        one().exhibitor("5", "Dekker, E.", {{"LAND", "NL"}, {"POSTCD", "6666 YY"}, {"CATBON", "3"}});
    }
    std::string vouchers() {
        std::string s;
        for (const char* code : {"1", "2", "3", "4", "5"}) s += one().find(code).text("CATBON");
        return s;
    }
    // The form with `answer`, both questions answered Ja.
    void run(const std::string& answer) {
        one().type(answer);
        one().keys({Key::PgDn, 'J', 'J'});
        TTddb(app());
    }
};

TEST_F(VoucherSelection, OneVoucherPerAddressOrPerQualifyingExhibitor) {
    run("J");
    // Other house numbers in one postcode both get one; one address gets one; who has no
    // entries and did not enter this year gets none, also after vouchers given by hand.
    EXPECT_EQ(vouchers(), "11100");
    run("N");
    EXPECT_EQ(vouchers(), "11110");
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(VoucherSelection, EscDuringTheRunDoesNotStopItHalfWay) {
    one().type("N");
    one().keys({Key::PgDn, 'J', 'J', Key::Esc});
    TTddb(app());
    EXPECT_EQ(vouchers(), "11110");
    EXPECT_EQ(app().con.keyboard().inkey(), Key::Esc);  // never taken for a break-off
}

TEST_F(VoucherSelection, EscOrNeeChangesNothing) {
    one().keys({Key::Esc});
    TTddb(app());
    one().type("N");
    one().keys({Key::PgDn, 'N', Key::Esc});
    TTddb(app());
    EXPECT_EQ(vouchers(), "03  3");
}

}  // namespace
}  // namespace zandor::memberstest

namespace zandor::memberstest {
namespace {

// The voucher run against a disk that dies or fails (testsupport::RunTrial): killed at any
// call every exhibitor keeps his old count or has his new one, never a mix; a write that
// fails puts every count back at once and says so, naming the table.
void fillForVouchers(App& app) {
    ASSERT_TRUE(VPOpenDbf(app));
    const char* rows[][3] = {{"    1", "J", "3"}, {"    2", "N", "0"}, {"    3", "N", "1"}};
    for (const auto& row : rows) {
        testsupport::appendRecord(app, kInzArea, {{"INZCD", row[0]}, {"NAAM", "Inzender"}, {"JAAR0", row[1]},
                                                  {"CATBON", row[2]}});
    }
}

const testsupport::RunCase kVoucherRun[] = {{
    "Vouchers",
    {kInzArea},
    fillForVouchers,
    [](App& app) { ASSERT_TRUE(VPOpenDbf(app)); },
    [](App& app, testsupport::RecordingConsole& con) {
        con.type("N");
        con.keys({Key::PgDn, 'J', 'J', Key::Enter, Key::Enter});
        TTddb(app);
    },
    "Het toekennen van de catalogusbonnen is niet opgeslagen in het bestand Inzenders",
}};

class VoucherRun : public testsupport::RunTrial {};

TEST_P(VoucherRun, KilledAtAnyCallEveryCountIsNewOrOld) { killedAtEveryCall(); }
TEST_P(VoucherRun, AFailedWritePutsEveryCountBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Members, VoucherRun, ::testing::ValuesIn(kVoucherRun),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
