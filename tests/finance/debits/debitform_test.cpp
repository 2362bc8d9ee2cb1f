// The debit item form: what it refuses and the message each refusal gives (nothing stored),
// and every change of the item's status stamping the fee record.
#include "support/damagedindex.hpp"
#include "../fees/fee_fixture.hpp"
#include "finance/debits/debitscreens.hpp"
#include "support/boxdelays.hpp"

namespace zandor::testing {
namespace debit_form {

const std::initializer_list<const char*> kItem = {"INCSTATUS", "INCBEDRAG", "CHECK"};
const std::initializer_list<const char*> kMandate = {"INCMACHT", "INCDATUM", "BGNR", "BIC", "MANDAAT", "CHECK"};

std::vector<int> typed(std::string_view text) { return std::vector<int>(text.begin(), text.end()); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<int> kEnter = {Key::Enter};
const std::vector<int> kPgDn = {Key::PgDn};
const std::vector<int> kEsc = {Key::Esc};

class DebitItemForm : public FeeTest {
protected:
    void SetUp() override {
        FeeTest::SetUp();
        openTables();
        // Member 12 holds a recurring mandate without BIC; his fee record is selected for 5.00
        // of the 40.00 he owes.
        setMember({{"INCMACHT", std::string("D")}, {"INCDATUM", Date::fromYmd(2026, 1, 1)}, {"MANDAAT", std::string("M-1")}});
        recno_ = addFee({{"INZCD", "   12"}, {"TOTAAL", "40.00"}, {"BEDRAG10", "25.00"}, {"BETAALD", "10.00"},
                         {"INCSTATUS", "S"}, {"INCBEDRAG", "5.00"}});
    }
    void setMember(const std::vector<std::pair<const char*, Value>>& values) {
        WorkArea& inz = app().db.area(kInzArea);
        ASSERT_TRUE(inz.goTo(1).ok() && inz.lockRecord(1, 0).ok());
        for (const auto& [field, value] : values) ASSERT_TRUE(inz.put(field, value).ok());
        ASSERT_TRUE(inz.unlock().ok());
    }
    void runForm(const std::vector<int>& keys) {
        for (int k : keys) con().keys({k});
        ASSERT_TRUE(app().db.area(kFinArea).goTo(recno_).ok());
        GRBacaContributie(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
    // Both records without a change stamp.
    void clearStamps() {
        setMember({{"CHECK", std::string()}});
        WorkArea& fin = app().db.area(kFinArea);
        ASSERT_TRUE(fin.goTo(recno_).ok() && fin.lockRecord(recno_, 0).ok());
        ASSERT_TRUE(fin.put("CHECK", std::string()).ok());
        ASSERT_TRUE(fin.unlock().ok());
    }
    std::string memberStamp() { return testsupport::rows(app(), kInzArea, {"CHECK"}).at(0); }
    std::string item() { return testsupport::rows(app(), kFinArea, kItem).at(0); }
    std::string mandate() { return testsupport::rows(app(), kInzArea, kMandate).at(0); }
    std::uint32_t recno_ = 0;
};

TEST_F(DebitItemForm, RefusesWhatCannotBeCollectedWithAMessageAndStoresNothing) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // then Esc leaves the form
        const char* message;
    } cases[] = {
        {"collect other than J or N", typed("X") + kEnter, "Incasseren: J (ja) of N (nee) s.v.p."},
        {"an amount of 0.00", typed("J") + kEnter + typed("0") + kEnter, "Een bedrag groter dan 0.00 s.v.p."},
        {"kind other than D, N or E", typed("J") + kEnter + kEnter + typed("J") + kEnter,
         "Machtiging: N (nee), D (doorlopend) of E (eenmalig) s.v.p."},
        {"a mandate of kind N with an amount to collect", typed("J") + kEnter + kEnter + typed("N") + kPgDn + kEnter,
         "Om te incasseren is een machtiging D (doorlopend) of E (eenmalig) nodig."},
        {"a BIC of the wrong form", typed("J") + kEnter + kEnter + kEnter + kEnter + kEnter + typed("ING BNL2A") + kEnter + kEnter,
         "De BIC is onjuist: 8 of 11 tekens"},
        {"an emptied account", typed("J") + kEnter + kEnter + kEnter + kEnter + typed(" ") + kEnter,
         "Het banknummer invullen s.v.p."},
        {"a recurring mandate without identifier",
         typed("J") + kEnter + kEnter + kEnter + kEnter + kEnter + kEnter + typed(" ") + kEnter + kEnter,
         "Gegevens voor doorlopende incasso compleet invullen svp. Ook het mandaat."},
    };
    const std::string itemBefore = item();
    const std::string mandateBefore = mandate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con().forget();
        runForm(c.keys + std::vector<int>{Key::Esc});
        EXPECT_TRUE(con().showed(c.message));
        EXPECT_EQ(item(), itemBefore);
        EXPECT_EQ(mandate(), mandateBefore);
    }
}

// A member with a foreign account and no BIC was refused ("Bij een buitenlandse bankrekening de
// BIC invullen"): the banks of the SEPA zone take a debtor by the IBAN alone, so he is selected.
TEST_F(DebitItemForm, AForeignAccountWithoutABicIsSelected) {
    runForm(typed("J") + kEnter + kEnter + kEnter + kEnter + typed("BE21001234567803") + kEnter + kPgDn + typed("J"));
    EXPECT_FALSE(con().showed("BIC invullen"));
    EXPECT_EQ(AllTrim(fee(recno_, "INCSTATUS")) + "|" + AllTrim(fee(recno_, "INCBEDRAG")), "S|5.00");
    EXPECT_EQ(AllTrim(testsupport::rows(app(), kInzArea, {"BGNR"}).at(0)), "BE21001234567803");
}

// Selecting stores the amount and "S", deselecting empties both; each writes the change stamp.
// The member is written (and stamped) only for a selection.
TEST_F(DebitItemForm, EveryStatusChangeStampsTheFeeRecord) {
    clearStamps();
    const std::string unstamped = memberStamp();
    runForm(typed("N") + kEnter + typed("J"));
    EXPECT_TRUE(con().showed("Zijn deze gegevens juist"));
    EXPECT_EQ(AllTrim(fee(recno_, "INCSTATUS")) + "|" + AllTrim(fee(recno_, "INCBEDRAG")), "|0.00");
    EXPECT_NE(fee(recno_, "CHECK"), unstamped);
    EXPECT_EQ(memberStamp(), unstamped);

    clearStamps();
    con().forget();
    // J, the open amount 30.00 proposed, PgDn: no BIC is needed, no warning about it.
    runForm(typed("J") + kEnter + kPgDn + typed("J"));
    EXPECT_FALSE(con().showed("Bic"));
    EXPECT_EQ(AllTrim(fee(recno_, "INCSTATUS")) + "|" + AllTrim(fee(recno_, "INCBEDRAG")), "S|30.00");
    EXPECT_NE(fee(recno_, "CHECK"), unstamped);
    EXPECT_NE(memberStamp(), unstamped);
}

// A one-off mandate without identifier gets the show year, the member code and the mandate date.
TEST_F(DebitItemForm, OneOffMandateGetsItsIdentifier) {
    setMember({{"MANDAAT", std::string()}, {"BIC", std::string("ABNANL2A")}});
    runForm(typed("J") + kEnter + kEnter + typed("E") + kPgDn + kEnter + typed("J"));
    EXPECT_TRUE(con().showed("Mandaat voor eenmalige incasso is automatisch ingevuld."));
    EXPECT_EQ(testsupport::rows(app(), kInzArea, {"MANDAAT"}).at(0),
              PADRIGHT(app().show.mm_cShowJaar + " 12 20260101", 35));
    EXPECT_EQ(AllTrim(fee(recno_, "INCSTATUS")), "S");
}

// Regression: with the members' index naming de Vries's record for member 12, the form told
// "Bij deze vordering hoort geen lid", and the clerk went looking for a member who was there.
// The index's damage is told; nothing is stored, in the fee record or in de Vries's.
TEST_F(DebitItemForm, AMemberTheIndexNamesWronglyIsToldAsTheDamage) {
    ASSERT_TRUE(app().db.closeAll().ok());
    testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), "   12", 1, 2);
    const auto before = testsupport::showFiles(app());
    openTables();
    // J and a recurring mandate typed whole, PgDn; after the box PgDn again, then Esc.
    const std::vector<int> mandate = typed("J") + kEnter + kEnter + typed("D") + kEnter + typed("010126") + kEnter +
                                     typed("NL91ABNA0417164300") + kEnter + kEnter + typed("M-1");
    runForm(mandate + kPgDn + kEnter + kPgDn + kEsc);
    EXPECT_TRUE(con().showed("Een index van het bestand Inzenders is beschadigd.")) << con().snapshot();
    EXPECT_EQ(con().timesShown("Herindexeer de bestanden"), 1);
    EXPECT_FALSE(con().showed("hoort geen lid"));
    EXPECT_FALSE(con().showed("de Vries"));
    ASSERT_TRUE(app().db.closeAll().ok());
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::showFiles(app())), std::vector<std::string>{});
}

// "Mandaat ... automatisch ingevuld" comes for an empty mandate only, and takes only the Enter
// of a clerk who read it; the save's question follows that Enter every time: the J typed with
// it, or at any moment after it, counts at the first press, and the item is stored.
class DebitItemFormAfterTheMandate : public DebitItemForm, public ::testing::WithParamInterface<int> {};

TEST_P(DebitItemFormAfterTheMandate, TheSavesQuestionTakesTheJAfterTheMessagesEnterAtOnce) {
    const int delay = GetParam();
    setMember({{"MANDAAT", std::string()}, {"BIC", std::string("ABNANL2A")}});
    for (int k : typed("J") + kEnter + kEnter + typed("E") + kPgDn) con().keys({k});
    testsupport::answerAfterABox(con(), "\r", "J", Comes::everyTime, delay, "N");
    runForm({});
    EXPECT_TRUE(con().showed("Mandaat voor eenmalige incasso is automatisch ingevuld."));
    EXPECT_EQ(testsupport::rows(app(), kInzArea, {"MANDAAT"}).at(0), PADRIGHT(app().show.mm_cShowJaar + " 12 20260101", 35));
    EXPECT_EQ(AllTrim(fee(recno_, "INCSTATUS")), "S");
    EXPECT_EQ(con().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, DebitItemFormAfterTheMandate, ::testing::ValuesIn(testsupport::kAnswerDelays),
                         [](const auto& info) { return "J" + std::to_string(info.param) + "msAfterTheMessage"; });

}  // namespace debit_form
}  // namespace zandor::testing
