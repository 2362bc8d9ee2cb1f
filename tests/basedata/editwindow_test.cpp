// The record edit window: adding and changing records of the code, staff, honour-prize and
// ledger tables and the current exhibitor from inside another screen, against a second
// workstation.
#include <algorithm>
#include <functional>

#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"
#include "basedata/basedata.hpp"
#include "basedata_fixture.hpp"
#include "finance/settings/financesettings.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "members/members.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"
#include "support/screen_picture.hpp"

namespace zandor::basedatatest {
namespace {

using Station = BasicWorkstation<testsupport::RecordingConsole>;

void nameAnimalGroups(App& app) {
    app.show.aDiergroep[0] = "Grote hoenders";
    app.show.aDiergroep[1] = "Dwerghoenders";
    app.show.aDiergroep[5] = "Watervogels";
    app.show.aDiergroep[6] = "Sierduiven";
    app.show.aEpSoort[0].naam = "Beker";
}

class EditWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("editwindow");
        ws = another();
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
    }
    App& app() { return ws->app; }
    Station& one() { return *ws; }
    std::unique_ptr<Station> another() {
        auto station = std::make_unique<Station>(folder);
        nameAnimalGroups(station->app);
        return station;
    }
    // A key that, pressed in the middle of a read, lets `action` happen (another workstation
    // at work in the meantime).
    void onF9(std::function<void()> action) { app().con.keyboard().setKey(Key::F9, std::move(action)); }

    // Field `field` of every live record of table n, in code order.
    std::vector<std::string> column(int n, const char* field) {
        WorkArea& area = app().db.area(n);
        std::vector<std::string> result;
        (void)area.setOrder(kCodeOrder);
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip(1)) result.push_back(area.text(field));
        return result;
    }

    std::string folder;
    std::unique_ptr<Station> ws;
};

// Writes numbers and dates into record `recno` of table n, as another screen would.
void putInto(App& app, int n, std::uint32_t recno, const std::function<Status(WorkArea&)>& put) {
    WorkArea& area = app.db.area(n);
    ASSERT_TRUE(area.goTo(recno).ok());
    ASSERT_TRUE(area.lockRecord(recno).ok());
    ASSERT_TRUE(put(area).ok());
    ASSERT_TRUE(area.commit().ok());
    (void)area.unlock();
}

// The layouts of every table the window serves, as the subsystems give them.
std::optional<editwindow::Layout> everyLayout(App& app, int area) {
    for (auto* layouts : {&editwindow::codeTableWindows, &editwindow::exhibitorWindow, &editwindow::prizeWindow,
                          &editwindow::ledgerWindows})
        if (auto layout = layouts(app, area)) return layout;
    return std::nullopt;
}

// Runs the window on table n and expects every queued key to be used.
bool runWindow(Station& s, int n, bool insert) {
    const bool saved = OHinVenster(s.app, s.app.db.area(n), everyLayout, insert);
    EXPECT_EQ(s.con.pendingKeys(), 0u);
    return saved;
}

// --- from inside another form ------------------------------------------------------------------

// An entry-like form whose breed input is checked against RAS; Alt+R opens the window to
// add a breed, as the entry screen does.
struct OuterForm {
    explicit OuterForm(App& app) : form(app.con) {
        form.add(5, 10, std::string("first"), "@K XXXXXXXXXX");
        form.add(6, 10, std::string(8, ' '), "@K XXXXXXXX",
                 [&app](Field& f) { return ZOEKINDBF(app, kRasArea, 2, AllTrim(f.text()), kCodeOrder); });
        form.bindWindowKey(Key::AltR, [this, &app] {
            before = app.con.screen().snapshotUtf8();
            saved = OHinVenster(app, app.db.area(kRasArea), editwindow::codeTableWindows);
            after = app.con.screen().snapshotUtf8();
            return Next::stay();
        });
    }
    Form form;
    bool saved = false;
    std::string before, after;
};

TEST_F(EditWindowTest, BreedAddedFromAnotherFormIsFoundThereAtOnce) {
    one().open(kRasArea);
    one().open(kCatArea);
    OuterForm outer(app());
    one().keys({Key::Enter, Key::AltR});
    one().enterAll({"1", "12", "Barnevelder"});
    one().keys({Key::PgDn, 'J'});
    one().enter("01  12");
    EXPECT_TRUE(outer.form.run());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_TRUE(outer.saved);
    EXPECT_EQ(outer.before, outer.after);
    EXPECT_EQ(outer.form.field(2).trimmed(), "01  12");
    EXPECT_EQ(column(kRasArea, "RASCD"), std::vector<std::string>{"01  12"});
    EXPECT_EQ(Trim(column(kRasArea, "RAS")[0]), "Barnevelder");
    EXPECT_NE(column(kRasArea, "CHECK")[0], kNeverStamped);
}

// Esc in the window puts back the screen under it; the outer form goes on with its own values
// and reads the input it was on again.
TEST_F(EditWindowTest, EscLeavesTheOuterScreenAsItWas) {
    one().open(kRasArea);
    one().open(kCatArea);
    OuterForm outer(app());
    outer.form.paint();
    one().keys({Key::Enter, Key::AltR});
    one().enter("1");
    one().type("12");
    one().keys({Key::Esc, Key::Esc});
    EXPECT_FALSE(outer.form.run());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_FALSE(outer.saved);
    EXPECT_EQ(outer.before, outer.after);
    EXPECT_EQ(outer.form.field(1).trimmed(), "first");
    EXPECT_TRUE(column(kRasArea, "RASCD").empty());
}

// --- codes against another workstation ---------------------------------------------------------

TEST_F(EditWindowTest, CodeTakenByAnotherWorkstationBeforeTheSaveIsNotStoredTwice) {
    one().open(kKeurmArea);
    auto other = another();
    other->open(kKeurmArea);
    onF9([&] { other->append(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Pietersen"}}); });
    one().enterAll({"12", "Jansen", "Dorpsstraat 1", ""});
    one().type("Putten");
    one().keys({Key::F9, Key::PgDn, 'J', Key::Enter});  // the clash is told; back to the code
    one().enter("13");
    one().keys({Key::PgDn, 'J'});
    EXPECT_TRUE(runWindow(one(), kKeurmArea, true));
    EXPECT_TRUE(one().con.showed("Dit nummer is zojuist door een ander gebruikt!"));
    ASSERT_EQ(column(kKeurmArea, "KEURMCD"), (std::vector<std::string>{"  12", "  13"}));
    EXPECT_EQ(column(kKeurmArea, "NAAM")[0], PADRIGHT("Pietersen", 30));
    EXPECT_EQ(column(kKeurmArea, "NAAM")[1], PADRIGHT("Jansen", 30));
}

// A record changed by another workstation while the window showed it is not overwritten.
TEST_F(EditWindowTest, RecordChangedMeanwhileIsNotOverwritten) {
    WorkArea& area = one().open(kKleurArea);
    one().append(kKleurArea, {{"KLEURCD", "06   5"}, {"KLEUR", "Wit"}, {"CHECK", kNeverStamped}});
    auto other = another();
    WorkArea& theirs = other->open(kKleurArea);
    onF9([&] {
        ASSERT_TRUE(theirs.goTop().ok());
        ASSERT_TRUE(LOCKRECORD(other->app, theirs));
        ASSERT_TRUE(theirs.putText("KLEUR", "Blauw").ok());
        ASSERT_TRUE(theirs.commit().ok());
        DBUNLOCKALL(other->app);
    });
    ASSERT_TRUE(area.goTop().ok());
    one().enter("Zwart");  // the cursor starts on the name
    one().keys({Key::F9, Key::Enter, 'J', Key::Enter, Key::Esc});
    EXPECT_FALSE(runWindow(one(), kKleurArea, false));
    EXPECT_TRUE(one().con.showed("zojuist door een ander gewijzigd"));
    EXPECT_EQ(Trim(column(kKleurArea, "KLEUR")[0]), "Blauw");
}

// A new code that only a deleted record holds brings that record back, blank but for what
// the window wrote.
TEST_F(EditWindowTest, DeletedCodeIsReusedNotAppended) {
    WorkArea& area = one().open(kSpcArea);
    const auto recno = one().append(kSpcArea, {{"SPECCD", "   5"}, {"NAAM", "Oud"}, {"SECRET", "Vroeger"}});
    ASSERT_TRUE(area.goTo(recno).ok());
    ASSERT_TRUE(LOCKRECORD(app(), area));
    ASSERT_TRUE(area.deleteRecord().ok());
    DBUNLOCKALL(app());
    one().enterAll({"5", "Nieuw", "Kerkstraat 2", "", "Ede"});
    one().keys({Key::PgDn, 'J'});
    EXPECT_TRUE(runWindow(one(), kSpcArea, true));
    EXPECT_EQ(area.lastRec(), 1u);
    ASSERT_TRUE(area.goTo(recno).ok());
    EXPECT_FALSE(area.deleted());
    EXPECT_EQ(Trim(area.text("NAAM")), "Nieuw");
    EXPECT_EQ(Trim(area.text("SECRET")), "");
    EXPECT_EQ(area.text("AFDRUK"), "N");
}

// Typing an existing code in an insert window changes that record; F8 starts a new one, and
// the same code typed again loads the record again.
TEST_F(EditWindowTest, ExistingCodeInAnInsertWindowIsChangedAndF8StartsANewCode) {
    one().open(kMeewArea);
    one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Smit"}, {"ADRES", "Laan 1"}, {"PLAATS", "Ede"}});
    one().enter("7");
    one().keys({Key::F8});  // a blank form with the cursor on the code again
    one().enterAll({"7", "Smits"});
    one().keys({Key::PgDn, 'J'});
    EXPECT_TRUE(runWindow(one(), kMeewArea, true));
    EXPECT_TRUE(one().con.showed("F8=Nieuwe code"));
    EXPECT_EQ(column(kMeewArea, "RELACD"), std::vector<std::string>{"   7"});
    EXPECT_EQ(Trim(column(kMeewArea, "NAAM")[0]), "Smits");
    EXPECT_EQ(Trim(column(kMeewArea, "ADRES")[0]), "Laan 1");
}

// A code typed over after its record was loaded, and not looked up again, makes a new record;
// the loaded one keeps its code.
TEST_F(EditWindowTest, CodeTypedOverAfterLoadingMakesANewRecord) {
    one().open(kRasArea);
    one().append(kRasArea, {{"RASCD", "01  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}});
    one().enter("1");
    one().enter("12");  // loads the breed
    one().keys({Key::Up, Key::Up});
    one().type("2");
    one().keys({Key::PgDn, 'J'});
    EXPECT_TRUE(runWindow(one(), kRasArea, true));
    ASSERT_EQ(column(kRasArea, "RASCD"), (std::vector<std::string>{"01  12", "02  12"}));
    EXPECT_EQ(Trim(column(kRasArea, "RAS")[1]), "Barnevelder");
}

// A change keeps the record's code, also where the code would now be made otherwise (a dwarf
// fowl colour stored under its own group while the show no longer works with Animal Office).
TEST_F(EditWindowTest, ChangeKeepsTheStoredCode) {
    WorkArea& area = one().open(kKleurArea);
    one().append(kKleurArea, {{"KLEURCD", "07   5"}, {"KLEUR", "Wit"}});
    ASSERT_TRUE(area.goTop().ok());
    one().enter("Zwart");
    one().keys({Key::Enter, 'J'});
    EXPECT_TRUE(runWindow(one(), kKleurArea, false));
    EXPECT_EQ(column(kKleurArea, "KLEURCD"), std::vector<std::string>{"07   5"});
    EXPECT_EQ(Trim(column(kKleurArea, "KLEUR")[0]), "Zwart");
}

// --- codes as stored ---------------------------------------------------------------------------

struct StoredCase {
    const char* name;
    int table;
    std::function<void(Station&)> keys;  // up to the save's question
    const char* field;
    std::string stored;
};

class StoredByWindow : public EditWindowTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredByWindow, CodeIsStoredInItsForm) {
    const StoredCase& c = GetParam();
    one().open(c.table);
    one().open(editwindow::kAccountGroups);
    one().append(editwindow::kAccountGroups, {{"RUBRIEK", "005"}, {"NAAM", "Kas en bank"}});
    c.keys(one());
    one().keys({'J'});
    EXPECT_TRUE(runWindow(one(), c.table, true)) << c.name;
    const auto values = column(c.table, c.field);
    EXPECT_NE(std::find(values.begin(), values.end(), c.stored), values.end()) << c.name;
}

void person(Station& s, const char* code, const char* name = "Jansen") {
    s.enterAll({code, name, "Dorpsstraat 1", "", "Putten"});
    s.keys({Key::PgDn});
}

void ledgerAccount12(Station& s) { s.enterAll({"12", "Kas", "B", "5", "D", ""}); }

INSTANTIATE_TEST_SUITE_P(
    Forms, StoredByWindow,
    ::testing::Values(
        StoredCase{"judge 0012", kKeurmArea, [](Station& s) { person(s, "0012"); }, "KEURMCD", "  12"},
        StoredCase{"staff 7", kMeewArea, [](Station& s) { person(s, "7"); }, "RELACD", "   7"},
        StoredCase{"judge's name without the characters not allowed", kKeurmArea,
                   [](Station& s) {
                       s.app.show.mm_NietToegestaneTekens = "#;";
                       person(s, "12", "Jan#sen; J.");
                   },
                   "NAAM", PADRIGHT("Jansen J.", 30)},
        StoredCase{"breed's note", kRasArea,
                   [](Station& s) {
                       s.enterAll({"1", "12", "Barnevelder", "", "", "", "N", "alleen dubbelgezoomd"});
                   },
                   "NOTITIE", PADRIGHT("Alleen dubbelgezoomd", 40)},
        StoredCase{"colour 7 of dwarf fowl", kKleurArea,
                   [](Station& s) { s.enterAll({"7", "7", "Wit"}); s.keys({Key::PgDn}); },
                   "KLEURCD", "06   7"},
        StoredCase{"variety 3 of group 2", kVarieteitArea,
                   [](Station& s) { s.enterAll({"2", "3", "Zwart", "Black"}); },
                   "SUBRASCD", "02 3"},
        StoredCase{"ledger account 12", editwindow::kLedgerAccounts,
                   ledgerAccount12,
                   "REKNR", "0012"},
        StoredCase{"account group of a ledger account typed 5", editwindow::kLedgerAccounts,
                   ledgerAccount12,
                   "RUBRIEK", "005"},
        StoredCase{"account group 7", editwindow::kAccountGroups, [](Station& s) { s.enterAll({"7", "Vaste activa"}); }, "RUBRIEK", "007"}),
    CaseName());

// --- the honour-prize base file -----------------------------------------------------------------

TEST_F(EditWindowTest, PrizeThatIsNoLongerMoneyIsSavedWithoutAmount) {
    WorkArea& area = one().open(kEpvArea);
    one().open(kSpcArea);
    const auto recno = one().append(kEpvArea, {{"EPCD", "   12A"}, {"NAAM", "Beker"}, {"MINPRED", "90"},
                                                {"EPSOORT", "01"}, {"UITKEREN", "N"}, {"GELD", "J"}});
    putInto(app(), kEpvArea, recno, [](WorkArea& a) { return a.putMoney("BEDRAG", Money::euros(25)); });
    ASSERT_TRUE(area.goTop().ok());
    // From the description: the prize, predicate, group, kind, handed out, money prize; the
    // amount is passed over once the prize is no money prize, then the club.
    for (int i = 0; i < 6; ++i) one().keys({Key::Enter});
    one().enter("N");
    one().keys({Key::Enter, 'J'});
    EXPECT_TRUE(runWindow(one(), kEpvArea, false));
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(area.text("EPCD"), "   12A");
    EXPECT_EQ(area.text("GELD"), "N");
    EXPECT_TRUE(area.money("BEDRAG").isZero());
    EXPECT_EQ(area.text("GROEPCD"), "  ");  // "any animal group" stays blank
}

TEST_F(EditWindowTest, MoneyPrizeIsSavedWithItsAmount) {
    WorkArea& area = one().open(kEpvArea);
    one().open(kSpcArea);
    one().append(kEpvArea, {{"EPCD", "    7 "}, {"NAAM", "Envelop"}, {"MINPRED", "90"}, {"EPSOORT", "01"},
                             {"UITKEREN", "N"}, {"GELD", "N"}});
    ASSERT_TRUE(area.goTop().ok());
    for (int i = 0; i < 6; ++i) one().keys({Key::Enter});
    one().enter("J");
    one().enter("1234.5");
    one().keys({Key::Enter, 'J'});
    EXPECT_TRUE(runWindow(one(), kEpvArea, false));
    ASSERT_TRUE(area.goTop().ok());
    EXPECT_EQ(area.money("BEDRAG"), Money::cents(123450));
}

// An emptied description and a money prize without an amount are refused with the program's
// own messages, in a box; the cursor stays in the input, and Esc stores nothing.
TEST_F(EditWindowTest, PrizeInputsAreRefusedWithTheProgramsMessages) {
    const struct {
        const char* name;
        std::function<void(Station&)> type;
        const char* message;
    } cases[] = {
        {"description emptied", [](Station& s) { s.enter(" "); }, "Svp de omschrijving invullen!"},
        {"money prize without amount", [](Station& s) {
             for (int i = 0; i < 6; ++i) s.keys({Key::Enter});
             s.type("J");
             s.keys({Key::PgDn});
         }, "Svp het geldbedrag invullen."},
    };
    WorkArea& area = one().open(kEpvArea);
    one().append(kEpvArea, {{"EPCD", "    7 "}, {"NAAM", "Envelop"}, {"MINPRED", "90"}, {"EPSOORT", "01"},
                             {"UITKEREN", "N"}, {"GELD", "N"}});
    for (const auto& c : cases) {
        ASSERT_TRUE(area.goTop().ok());
        one().con.forget();
        c.type(one());
        one().keys({Key::Enter, Key::Esc});  // the message, then leave
        EXPECT_FALSE(runWindow(one(), kEpvArea, false)) << c.name;
        EXPECT_TRUE(one().con.showedTogether(c.message, "Druk op een toets")) << c.name;
        ASSERT_TRUE(area.goTop().ok());
        EXPECT_EQ(AllTrim(area.text("NAAM")), "Envelop") << c.name;
        EXPECT_EQ(area.text("GELD"), "N") << c.name;
    }
}

// --- the exhibitor ---------------------------------------------------------------------------------

struct DebitCase {
    const char* name;
    const char* kind;        // stored incmacht
    const char* newAccount;  // typed over the stored one; "" keeps it
    const char* mandate;     // typed over the stored one; nullptr keeps it
    std::string mandaat;     // expected
    int incaantal;           // expected
};

class ExhibitorBankData : public EditWindowTest, public ::testing::WithParamInterface<DebitCase> {};

TEST_P(ExhibitorBankData, FollowTheDebitRules) {
    const DebitCase& c = GetParam();
    WorkArea& inz = one().open(kInzArea);
    one().open(kMeewArea);
    one().append(kInzArea, {{"INZCD", "  124"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                             {"PLAATS", "Putten"}, {"JEUGD", "N"}, {"SELECTVP", "J"}, {"CATBON", "1"},
                             {"DOORLOOP", " 0"}, {"PRININZ", "N"}, {"MAILJN", "N"}, {"AVG_TT", "N"},
                             {"INCMACHT", c.kind}, {"BGNR", "NL91ABNA0417164300"}, {"MANDAAT", "M1"},
                             {"CHECK", kNeverStamped}});
    putInto(app(), kInzArea, 1, [](WorkArea& a) {
        const Status st = a.putNumber("INCAANTAL", 5);
        return st.ok() ? a.putDate("INCDATUM", Date::fromYmd(2025, 1, 1)) : st;
    });
    ASSERT_TRUE(inz.goTop().ok());
    for (int i = 0; i < 20; ++i) one().keys({Key::Down});  // from the name to the bank account
    one().enter(c.newAccount);
    one().enter("");
    if (c.mandate != nullptr) one().type(c.mandate);
    one().keys({Key::Enter, 'J'});
    EXPECT_TRUE(runWindow(one(), kInzArea, false)) << c.name;
    ASSERT_TRUE(inz.goTop().ok());
    EXPECT_EQ(AllTrim(inz.text("MANDAAT")), c.mandaat) << c.name;
    EXPECT_EQ(inz.number("INCAANTAL"), c.incaantal) << c.name;
    EXPECT_EQ(inz.text("INZCD"), "  124") << c.name;
    EXPECT_NE(inz.text("CHECK"), kNeverStamped) << c.name;
    EXPECT_EQ(inz.text("CHECKIN"), DATUMTOCODE(app())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ExhibitorBankData,
    ::testing::Values(
        DebitCase{"recurring, new account", "D", "NL20INGB0001234567", nullptr, "M1", 0},
        DebitCase{"recurring, same account", "D", "", nullptr, "M1", 5},
        DebitCase{"no mandate", "N", "NL20INGB0001234567", nullptr, "", 0},
        DebitCase{"one-off, identifier emptied", "E", "", " ", "124-20261216", 0}),
    CaseName());

// The name is checked only by warnings: each is shown, and the save goes on.
TEST_F(EditWindowTest, ExhibitorNameWithoutCommaIsWarnedAndSavedAsTyped) {
    WorkArea& inz = one().open(kInzArea);
    one().open(kMeewArea);
    one().append(kInzArea, {{"INZCD", "    9"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                             {"PLAATS", "Putten"}, {"JEUGD", "N"}, {"SELECTVP", "J"}, {"CATBON", "1"},
                             {"PRININZ", "N"}, {"MAILJN", "N"}, {"AVG_TT", "N"}, {"CHECKIN", "AB"}});
    ASSERT_TRUE(inz.goTop().ok());
    one().enter("de Vries");
    one().keys({Key::PgDn, Key::Enter, 'J'});  // the warning, then the question
    EXPECT_TRUE(runWindow(one(), kInzArea, false));
    EXPECT_TRUE(one().con.showed("Is de naam wel juist (komma ontbreekt)?"));
    ASSERT_TRUE(inz.goTop().ok());
    EXPECT_EQ(Trim(inz.text("NAAM")), "De Vries");  // the picture makes the first letter a capital
    EXPECT_EQ(inz.text("CHECKIN"), "AB");  // the day first entered stays
}

// The save's question follows the PgDn every time, or the Enter that closed a warning about the
// name that came between: the warning takes only the key of a clerk who read it, so his J
// counts as he types it, with that Enter or at any delay after it.
TEST_F(EditWindowTest, TheSaveQuestionAfterAWarningOfTheNameTakesTheJAfterTheKeyThatClosedIt) {
    struct Case {
        const char* name;
        int delay;  // of the J, after the key before it
    };
    WorkArea& inz = one().open(kInzArea);
    one().open(kMeewArea);
    one().append(kInzArea, {{"INZCD", "    9"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                             {"PLAATS", "Putten"}, {"JEUGD", "N"}, {"SELECTVP", "J"}, {"CATBON", "1"},
                             {"PRININZ", "N"}, {"MAILJN", "N"}, {"AVG_TT", "N"}});
    for (const Case& c : {Case{"Pietersen, P.", 0}, Case{"de Vries", 0}, Case{"van Dam", 450}, Case{"Bakker", 1600}}) {
        SCOPED_TRACE(std::string(c.name) + ", J " + std::to_string(c.delay) + " ms later");
        ASSERT_TRUE(inz.goTop().ok());
        const std::string before = Trim(inz.text("NAAM"));
        const int beepsBefore = one().con.beeps();
        one().type(c.name);
        one().keys({Key::PgDn});
        if (std::string(c.name).find(',') == std::string::npos) one().keys({Key::Enter});  // the warning
        one().con.typeBlind(c.delay, {"J"});
        // The question may still wait for a key.
        (void)testsupport::screenWhereItWaits([&] { OHinVenster(app(), inz, everyLayout, false); });
        ASSERT_TRUE(inz.goTop().ok());
        EXPECT_NE(Trim(inz.text("NAAM")), before);
        EXPECT_EQ(one().con.beeps() - beepsBefore, 0);
    }
}

// F4 on the carrier lists the staff; the code chosen goes through the input's check.
TEST_F(EditWindowTest, CarrierIsPickedFromTheStaff) {
    WorkArea& inz = one().open(kInzArea);
    one().open(kMeewArea);
    one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Smit"}});
    one().append(kInzArea, {{"INZCD", "    9"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                             {"PLAATS", "Putten"}, {"JEUGD", "N"}, {"SELECTVP", "J"}, {"CATBON", "1"},
                             {"PRININZ", "N"}, {"MAILJN", "N"}, {"AVG_TT", "N"}});
    ASSERT_TRUE(inz.goTop().ok());
    for (int i = 0; i < 18; ++i) one().keys({Key::Down});  // from the name to the carrier
    one().keys({Key::F4, Key::Enter, Key::Enter, Key::PgDn, 'J'});
    EXPECT_TRUE(runWindow(one(), kInzArea, false));
    ASSERT_TRUE(inz.goTop().ok());
    EXPECT_EQ(inz.text("RELACD"), "   7");
}

// A carrier code that is not in the staff table keeps the cursor in the input.
TEST_F(EditWindowTest, UnknownCarrierIsRefused) {
    WorkArea& inz = one().open(kInzArea);
    one().open(kMeewArea);
    one().append(kInzArea, {{"INZCD", "    9"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"},
                             {"PLAATS", "Putten"}, {"JEUGD", "N"}, {"SELECTVP", "J"}, {"CATBON", "1"},
                             {"PRININZ", "N"}, {"MAILJN", "N"}, {"AVG_TT", "N"}});
    ASSERT_TRUE(inz.goTop().ok());
    for (int i = 0; i < 18; ++i) one().keys({Key::Down});
    one().enter("8");
    one().keys({Key::PgDn, Key::Esc});  // still on the carrier: PgDn is refused there too
    EXPECT_FALSE(runWindow(one(), kInzArea, false));
    ASSERT_TRUE(inz.goTop().ok());
    EXPECT_EQ(inz.text("RELACD"), "    ");
}

// --- the windows as they look ---------------------------------------------------------------------

struct PictureCase {
    const char* name;
    int table;
    std::vector<std::pair<const char*, std::string>> record;
};

class WindowPicture : public EditWindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(WindowPicture, ShowsTheRecord) {
    const PictureCase& c = GetParam();
    WorkArea& area = one().open(c.table);
    one().open(kMeewArea);
    one().open(kSpcArea);
    one().open(editwindow::kAccountGroups);
    one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Smit, carrier"}});
    one().append(editwindow::kAccountGroups, {{"RUBRIEK", "005"}, {"NAAM", "Kas en bank"}});
    one().append(c.table, c.record);
    ASSERT_TRUE(area.goTop().ok());
    std::string shown;
    onF9([&] { shown = one().con.snapshot(); });
    one().keys({Key::F9, Key::Esc});
    EXPECT_FALSE(runWindow(one(), c.table, false));
    EXPECT_TRUE(testsupport::matchesPicture(shown, std::string("basedata/pictures/editwindow_") + c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WindowPicture,
    ::testing::Values(
        PictureCase{"exhibitor", kInzArea,
                    {{"INZCD", "  124"}, {"NAAM", "Jansen, J."}, {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "3881 AB"},
                     {"PLAATS", "Putten"}, {"LAND", "NL"}, {"BONDSNR1", "A12-1234"}, {"JEUGD", "N"},
                     {"EMAIL", "j@jansen.nl"}, {"SELECTVP", "J"}, {"CATBON", "1"}, {"DOORLOOP", " 2"},
                     {"PRININZ", "N"}, {"MAILJN", "J"}, {"AVG_TT", "J"}, {"RELACD", "   7"}, {"BGNR", "NL91ABNA0417164300"},
                     {"BIC", "ABNANL2A"}, {"MANDAAT", "124-20250101"}}},
        PictureCase{"judge", kKeurmArea,
                    {{"KEURMCD", "  12"}, {"NAAM", "Pietersen, P."}, {"PLAATS", "Een plaatsnaam van dertig tekens"},
                     {"LAND", "NL"}, {"TELEFOON", "0123-456789"}, {"MOBIEL", "06-12345678"}, {"BEVOEGD1", "A"},
                     {"BEVOEGD18", "C"}, {"CHECK", kNeverStamped}}},
        PictureCase{"club", kSpcArea,
                    {{"SPECCD", "   5"}, {"NAAM", std::string(50, 'V')}, {"SECRET", "Smit"}}},
        PictureCase{"breed", kRasArea,
                    {{"RASCD", "01  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}, {"NOTITIE", "Alleen dubbelgezoomd"}}},
        PictureCase{"prize", kEpvArea,
                    {{"EPCD", "12345A"}, {"NAAM", "Beker voor de beste hoen"}, {"MINPRED", "90"},
                     {"EPSOORT", "01"}, {"UITKEREN", "N"}, {"GELD", "N"}}},
        PictureCase{"ledger_account", editwindow::kLedgerAccounts,
                    {{"REKNR", "0012"}, {"NAAM", "Kas"}, {"BR", "B"}, {"RUBRIEK", "005"}, {"DC", "D"}}}),
    CaseName());

// --- what the window does not serve ---------------------------------------------------------------

TEST_F(EditWindowTest, TableWithoutLayoutIsNotOpened) {
    one().open(kKlasArea);
    const std::string before = one().con.snapshot();
    EXPECT_FALSE(runWindow(one(), kKlasArea, true));
    EXPECT_EQ(one().con.snapshot(), before);
}

}  // namespace
}  // namespace zandor::basedatatest
