// The contribution and mandate form: what each field accepts and the message a refusal gives,
// the proposals of BIC, identifier and date, the mandate stored consistently, a long IBAN kept
// whole, and two workstations on one member.
#include "../fees/fee_fixture.hpp"
#include "finance/contributions/contribscreens.hpp"

namespace zandor::testing {
namespace {

const std::initializer_list<const char*> kMandate = {"INZCD", "INCMACHT", "INCDATUM", "BGNR", "BIC", "MANDAAT",
                                                     "CONTRIB1", "CONTRIB2"};
const std::string kMember12AsMade =
    "   12| |        |NL91ABNA0417164300    |           |                                   |      |      ";

class ContributionForm : public FeeTest {
protected:
    void SetUp() override {
        FeeTest::SetUp();
        openTables();
    }
    // The form on member `code`, with INZ as the browse leaves it.
    void runOn(const char* code) {
        WorkArea& inz = app().db.area(kInzArea);
        ASSERT_TRUE(inz.setOrder(kInzByCode).ok());
        ASSERT_TRUE(inz.seek(code));
        GRBabaContributie(app());
    }
    void press(const std::vector<int>& keys) {
        for (int k : keys) con().keys({k});
    }
    // The mandate fields of member 12 (first) and 13.
    std::string member(int n) { return testsupport::rows(app(), kInzArea, kMandate).at(static_cast<std::size_t>(n)); }
};

std::vector<int> typed(std::string_view text) { return std::vector<int>(text.begin(), text.end()); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<int> kEnter = {Key::Enter};

TEST_F(ContributionForm, EachFieldRefusesBadInputWithAMessageAndNothingIsStored) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // after the keys, Esc leaves the form
        const char* message;
    } cases[] = {
        {"kind other than N, D or E", typed("X") + kEnter, "Machtiging: N (nee), D (doorlopend) of E (eenmalig) s.v.p."},
        {"IBAN refused by the account check", typed("N") + kEnter + kEnter + typed("NL91ABNA0417164301") + kEnter + kEnter,
         "Het IBAN-nummer is onjuist (controlegetal klopt niet)!"},
        {"BIC of the wrong form", typed("N") + kEnter + kEnter + kEnter + typed("ING BNL2A") + kEnter + kEnter,
         "De BIC is onjuist: 8 of 11 tekens"},
        {"identifier emptied while an IBAN is filled",
         typed("N") + kEnter + kEnter + kEnter + kEnter + typed(" ") + kEnter,
         "Het mandaat (eigen nummer machtiging) is nodig bij een bankrekening."},
        {"negative contribution", typed("N") + kEnter + kEnter + kEnter + kEnter + kEnter + typed("-1") + kEnter,
         "Een bedrag van 0.00 tot en met 999.99 s.v.p."},
        {"amount the member's record cannot hold",
         typed("N") + kEnter + kEnter + kEnter + kEnter + kEnter + kEnter + typed("1000") + kEnter,
         "Een bedrag van 0.00 tot en met 999.99 s.v.p."},
        {"recurring mandate without an IBAN", typed("D") + kEnter + kEnter + typed(" ") + std::vector<int>{Key::PgDn, Key::Enter},
         "Bankrekening invullen i.v.m. machtiging"},
        {"recurring mandate whose date was emptied", typed("D") + kEnter + std::vector<int>{Key::CtrlY, Key::PgDn, Key::Enter},
         "Datum van de machtiging invullen i.v.m. machtiging"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con().forget();
        press(c.keys);
        con().keys({Key::Esc});
        runOn("   12");
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(con().showed(c.message));
        EXPECT_EQ(member(0), kMember12AsMade);
    }
}

// What is stored: a mandate of kind D or E always with its date, IBAN and identifier (proposed
// from the member code and today); any other kind without date and identifier.
TEST_F(ContributionForm, MandateIsStoredConsistentlyWithTheProposals) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // then the confirmation
        const char* stored;
    } cases[] = {
        {"recurring, everything proposed", typed("D") + std::vector<int>{Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter} +
                                               typed("25.50") + kEnter + typed("0") + kEnter,
         "   12|D|20261216|NL91ABNA0417164300    |ABNANL2A   |12-20261216                        | 25.50|  0.00"},
        {"no mandate: proposed identifier and date not stored",
         typed("N") + std::vector<int>{Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter} + typed("1") +
             std::vector<int>{Key::PgDn},
         "   12|N|        |NL91ABNA0417164300    |ABNANL2A   |                                   |  1.00|  0.00"},
        {"one-off with a BIC and identifier of its own",
         typed("E") + kEnter + kEnter + kEnter + typed("INGBNL2A") + kEnter + typed("M-7") + std::vector<int>{Key::PgDn},
         "   12|E|20261216|NL91ABNA0417164300    |INGBNL2A   |M-7                                |  1.00|  0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(c.keys);
        con().type("J");
        runOn("   12");
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(con().showed("Zijn deze gegevens juist"));
        EXPECT_EQ(member(0), c.stored);
        EXPECT_FALSE(isEmptyStamp(testsupport::rows(app(), kInzArea, {"CHECK"}).at(0)));
    }
}

// A foreign IBAN of 22 characters is shown and stored whole. A mandate ended before its date
// was read is told, and the date is proposed when the form returns to it.
TEST_F(ContributionForm, LongIbanIsKeptWhole) {
    press(typed("D") + std::vector<int>{Key::PgDn, Key::Enter, Key::PgDn});
    con().type("J");
    runOn("   13");
    EXPECT_TRUE(con().showed("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(member(1),
              "   13|D|20261216|DE89370400440532013000|           |13-20261216                        |  0.00|  0.00");
}

// Another workstation changes the member while this one has him in the form: a change of his
// address is kept beside the mandate stored here; a change of his contribution is told, shown,
// and stored only at the next confirmation.
TEST_F(ContributionForm, TwoWorkstationsOnOneMember) {
    auto other = another();
    openTables(other->app);
    const auto change = [&](const char* field, const Value& value) {
        WorkArea& inz = other->app.db.area(kInzArea);
        ASSERT_TRUE(inz.goTo(1).ok() && inz.lockRecord(1, 0).ok());
        ASSERT_TRUE(inz.put(field, value).ok());
        ASSERT_TRUE(inz.unlock().ok());
    };
    con().keyboard().setKey(Key::F12, [&] { change("ADRES", std::string("Kerkstraat 2")); });
    press(typed("N") + std::vector<int>{Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter} + typed("10") +
          std::vector<int>{Key::F12, Key::PgDn});
    con().type("J");
    runOn("   12");
    EXPECT_EQ(member(0).substr(0, 8), "   12|N|");
    EXPECT_NE(member(0).find("| 10.00|"), std::string::npos);
    EXPECT_EQ(testsupport::rows(app(), kInzArea, {"ADRES"}).at(0), "Kerkstraat 2                  ");

    con().forget();
    con().keyboard().setKey(Key::F12, [&] { change("CONTRIB1", Money::euros(30)); });
    press(typed("N") + std::vector<int>{Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter} + typed("20") +
          std::vector<int>{Key::F12, Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // "zojuist door een ander gewijzigd"
    con().keys({Key::PgDn});   // the values as they are now
    con().type("J");
    runOn("   12");
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(con().showed("zojuist door een ander gewijzigd"));
    EXPECT_NE(member(0).find("| 30.00|"), std::string::npos);
}

}  // namespace
}  // namespace zandor::testing
