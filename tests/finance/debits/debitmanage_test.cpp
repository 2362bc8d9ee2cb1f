// The management menu of the debit runs and the one-off SEPA purge: the undo of the selection
// and of a run (which items change and which stay), the purge of the members' mandate data,
// the gate (users 8 and 9, always with the administrator's password), a refused lock, and
// these runs and the bank-number import against a disk that dies or fails.
#include <filesystem>

#include "debits_fixture.hpp"
#include "support/runtrial.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

// Each helper queues all its keystrokes first and then calls the menu function, which runs to its
// end inside that call and takes its answers from the queue. The keys must therefore stand in
// exactly the order in which the screens ask for them. A new question in a menu means a new key
// here, or every later key answers the wrong question.
class DebitManage : public DebitTest {
protected:
    // Item `item` of the management menu, the questions answered yes, the password given,
    // "Klaar!" (or the refusal) passed, and the menu left.
    void manage(const char* item, const std::string& answers, const std::string& typed = kAdminPassword) {
        con().type(item);
        con().type(answers);
        // An empty `typed` means that no password is asked, as for a user who is refused
        // beforehand. Typed anyway, its characters would be taken as menu choices.
        if (!typed.empty()) password(typed);
        con().keys({Key::Enter, Key::Esc});
        GRBacd(app());
    }
    // `ticks` fills the form in the order one-off, first of recurring, recurring. The J after it
    // confirms the run.
    void undoRun(std::initializer_list<std::string_view> ticks, const std::string& typed = kAdminPassword) {
        con().type("2");
        fields(ticks);
        con().type("J");
        if (!typed.empty()) password(typed);
        con().keys({Key::Enter, Key::Esc});
        GRBacd(app());
    }
    // The purge lies one menu deeper than the other two: the first 3 opens that menu and the
    // second chooses from it. Hence three confirmations and one Esc more than in manage().
    void purge(const std::string& typed = kAdminPassword) {
        con().type("33JJJ");
        if (!typed.empty()) password(typed);
        con().keys({Key::Enter, Key::Esc, Key::Esc});
        GRBacd(app());
    }
    // One string per item, its fields joined by "|" in the order amount, status, old status. An
    // item without an old status thus ends in "|", as in "12.50|Ve|".
    std::vector<std::string> items(const std::vector<std::uint32_t>& recnos) {
        std::vector<std::string> all;
        for (std::uint32_t r : recnos) all.push_back(record(kFinArea, r, {"INCBEDRAG", "INCSTATUS", "OLDINCSTA"}));
        return all;
    }
    // Returns the record numbers in the order of the statuses, so the expected lists of the tests
    // must keep that order too. Only the XX item has an old status (Vd), which shows whether a run
    // touches that field.
    std::vector<std::uint32_t> itemsOfEveryStatus() {
        std::vector<std::uint32_t> recnos;
        // The status is wrapped in std::string for the comparison with "XX", because two char
        // pointers would compare addresses and not characters.
        for (const char* status : {"S", "Ve", "V1", "Vd", "XX", ""})
            recnos.push_back(feeRecord({{"INZCD", "    1"}, {"INCSTATUS", status}, {"INCBEDRAG", "12.50"},
                                        {"OLDINCSTA", std::string(status) == "XX" ? "Vd" : ""}}));
        return recnos;
    }
};

TEST_F(DebitManage, UndoingTheSelectionClearsOnlySelectedItemsWithTheirAmounts) {
    const auto recnos = itemsOfEveryStatus();
    manage("1", "JJ");
    EXPECT_EQ(items(recnos), (std::vector<std::string>{"0.00||", "12.50|Ve|", "12.50|V1|", "12.50|Vd|",
                                                       "12.50|XX|Vd", "12.50||"}));
    // CHECK is filled when a record is written and is still empty on one that was left alone. It
    // therefore shows that the Ve item was not even rewritten with its old values.
    EXPECT_NE(record(kFinArea, recnos[0], {"CHECK"}), "");
    EXPECT_EQ(record(kFinArea, recnos[1], {"CHECK"}), "");
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
}

TEST_F(DebitManage, UndoingARunPutsTheTickedKindsBackToSelectedWithTheirAmounts) {
    struct Case {
        std::vector<std::string_view> ticks;  // one-off, first of recurring, recurring
        std::vector<std::string> items;       // S, Ve, V1, Vd, XX, empty
    };
    // The first case ticks nothing: the run still ends in "Klaar!" but changes no item. In the
    // last, V1 and Vd both become S while Ve stays, and the 12.50 is kept throughout, unlike in
    // the undo of the selection, which sets it to 0.00.
    const Case cases[] = {
        {{"N", "N", "N"}, {"12.50|S|", "12.50|Ve|", "12.50|V1|", "12.50|Vd|", "12.50|XX|Vd", "12.50||"}},
        {{"J", "N", "N"}, {"12.50|S|", "12.50|S|", "12.50|V1|", "12.50|Vd|", "12.50|XX|Vd", "12.50||"}},
        {{"N", "J", "J"}, {"12.50|S|", "12.50|Ve|", "12.50|S|", "12.50|S|", "12.50|XX|Vd", "12.50||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticks[0]) + std::string(c.ticks[1]) + std::string(c.ticks[2]));
        // Without this, the "Klaar!" of the previous case would satisfy the check of this one.
        con().forget();
        const auto recnos = itemsOfEveryStatus();
        undoRun({c.ticks[0], c.ticks[1], c.ticks[2]});
        EXPECT_EQ(items(recnos), c.items);
        EXPECT_TRUE(con().showed("Klaar!"));
        // The table is shared by the cases, so the items of a finished case are deleted and the
        // next one starts with only its own six live items.
        for (std::uint32_t r : recnos) markDeleted(kFinArea, r);
    }
}

// The form of the undo of a run, and the import's screen with its file name, as whole screens.
TEST_F(DebitManage, TheUndoFormAndTheImportScreenAsWholeScreens) {
    member({{"INZCD", "    1"}, {"NAAM", "Lid"}, {"BGNR", "12345"}});
    // A fixed folder, because the import screen shows it and the stored picture must not depend on
    // where the test runs.
    app().user.m_map_tekst = "/gedeeld/tekst/";
    std::string shown;
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    con().type("2");
    // F12 takes the picture while the form is still open; the first Esc then leaves the form and
    // the second the menu.
    con().keys({Key::F12, Key::Esc, Key::Esc});
    GRBacd(app());
    EXPECT_TRUE(testsupport::matchesPicture(shown, "finance/debits/pictures/undo_run_form"));
    con().keys({Key::F12, Key::Esc});
    GRBacdcb(app());
    // The handler holds a reference to the local `shown`, so it must be gone before this test
    // ends.
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(testsupport::matchesPicture(shown, "finance/debits/pictures/bank_number_import"));

    // A folder longer than the row was cut where the user reads where to put the file: it is
    // shown whole, over two rows, broken after a "/".
    app().user.m_map_tekst = "/home/vereniging/Documenten/tentoonstelling 2026/administratie/incasso/bank/";
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    con().keys({Key::F12, Key::Esc});
    GRBacdcb(app());
    con().keyboard().setKey(Key::F12, {});
    // Both rows are 80 wide. The first is 5 blanks, 71 characters of path and 4 blanks; with
    // "bank/" added it would need 81, so that part moves to the second row, which is 10 characters
    // and 70 blanks.
    EXPECT_NE(shown.find("\n     /home/vereniging/Documenten/tentoonstelling 2026/administratie/incasso/    \n"
                         "     bank/" + std::string(70, ' ') + "\n"),
              std::string::npos)
        << shown;
}

TEST_F(DebitManage, OnlyUsers8And9WithTheAdministratorsPasswordMayUndoOrPurge) {
    struct Case {
        int user;
        std::string typed;    // the password typed; empty when none is asked
        const char* message;  // the refusal, or "Klaar!"
    };
    // The case that passes must stay last: the member is made once, before the loop, and the purge
    // wipes the mandate that the refused cases expect to find untouched.
    const Case cases[] = {
        {7, "", "U bent niet bevoegd!"},
        {8, kUser8Password, "Fout wachtwoord! U bent niet bevoegd."},  // his own is not enough
        {9, "fout", "Fout wachtwoord! U bent niet bevoegd."},
        {8, kAdminPassword, "Klaar!"},
    };
    member({{"INZCD", "    1"}, {"NAAM", "Lid"}, {"INCMACHT", "D"}, {"MANDAAT", "M1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        becomeUser(c.user);
        // Each case makes its own two items and checks only those: the selected one shows the undo
        // of the selection, the processed one the undo of the run.
        const std::uint32_t item = feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "5.00"}});
        const std::uint32_t processed = feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "5.00"}});
        con().forget();
        // The selection is undone before the run. The other way round, the processed item would
        // first go from Vd to S and then be cleared with the selection, ending as 0.00 instead of
        // 5.00 and S.
        manage("1", "JJ", c.typed);
        undoRun({"N", "N", "J"}, c.typed);
        purge(c.typed);
        const bool passed = std::string(c.message) == "Klaar!";
        EXPECT_TRUE(con().showedTogether(c.message, passed ? "" : "Waarschuwing"));
        EXPECT_EQ(record(kFinArea, item, {"INCBEDRAG", "INCSTATUS"}), passed ? "0.00|" : "5.00|S");
        EXPECT_EQ(record(kFinArea, processed, {"INCBEDRAG", "INCSTATUS"}), passed ? "5.00|S" : "5.00|Vd");
        EXPECT_EQ(record(kInzArea, 1, {"INCMACHT", "MANDAAT"}), passed ? "N|" : "D|M1");
    }
}

TEST_F(DebitManage, ARefusedLockOnTheTableIsToldByNameAndChangesNothing) {
    member({{"INZCD", "    1"}, {"NAAM", "Lid"}, {"INCMACHT", "D"}, {"MANDAAT", "M1"}});
    const std::uint32_t item = feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "5.00"}});
    {
        // The hold lasts as long as `other`, so the block frees the fees before the members are
        // held in the next one.
        auto other = holding(kFinArea);
        manage("1", "JJ");
        EXPECT_TRUE(con().showedTogether("Het bestand Inschrijfgelden is in gebruik", "Attentie"));
        EXPECT_EQ(record(kFinArea, item, {"INCBEDRAG", "INCSTATUS"}), "5.00|S");
    }
    {
        auto other = holding(kInzArea);
        con().forget();
        purge();
        EXPECT_TRUE(con().showedTogether("Het bestand Inzenders is in gebruik", "Attentie"));
        EXPECT_EQ(record(kInzArea, 1, {"INCMACHT", "MANDAAT"}), "D|M1");
    }
    // A refused run must not leave a lock of its own behind either.
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
}

TEST_F(DebitManage, ThePurgeWipesTheMandatesOfLiveMembersAndKeepsAccountsAndFees) {
    const testsupport::FieldValues mandate = {{"NAAM", "Lid"},          {"INCMACHT", "J"},     {"INCDATUM", "20150301"},
                                              {"INCAANTAL", "3"},       {"MANDAAT", "2015-7"}, {"BGNR", kGoodIban},
                                              {"BIC", "ABNANL2A"},      {"CONTRIB1", "12.00"}};
    // Copies the mandate and adds the code, so that the live and the deleted member differ in
    // nothing else.
    auto with = [&](const char* code) {
        testsupport::FieldValues v = mandate;
        v.push_back({"INZCD", code});
        return v;
    };
    const auto live = member(with("    1"));
    const auto gone = member(with("    2"));
    markDeleted(kInzArea, gone);
    const auto bare = member({{"INZCD", "    3"}, {"NAAM", "Zonder"}});
    const auto fee = feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "12.00"}, {"TOTAAL", "12.00"}});
    // This deduces to a std::initializer_list whose array lives as long as the variable, so it can
    // be passed several times. Within this test the name hides the fields() that fills in forms.
    const auto fields = {"INCMACHT", "INCDATUM", "INCAANTAL", "MANDAAT", "BGNR", "BIC", "CONTRIB1"};

    purge();

    // The kind goes from J to N, the date and the identifier become empty and the count goes from
    // 3 to 0.00. Account, BIC and contribution stay.
    EXPECT_EQ(record(kInzArea, live, fields), "N||0.00||" + kGoodIban + "|ABNANL2A|12.00");
    // The leading "*" is the deletion mark. Behind it every field still has its old value, the
    // count 3 reading as 3.00.
    EXPECT_EQ(record(kInzArea, gone, fields), "*J|20150301|3.00|2015-7|" + kGoodIban + "|ABNANL2A|12.00");
    // A member who never had a mandate is written as well: the purge does not skip him.
    EXPECT_NE(record(kInzArea, bare, {"CHECK"}), "");
    EXPECT_EQ(record(kFinArea, fee, {"INCSTATUS", "INCBEDRAG", "TOTAAL"}), "V1|12.00|12.00");
    EXPECT_TRUE(con().showed("Klaar!"));
}

}  // namespace
}  // namespace zandor::testing

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

// The password must be the "geheim" that the run cases type. The lowest hash cost keeps the many
// repeated runs quick.
void fillItemsAndMandates(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    for (int n : {kInzArea, kFinArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (const char* code : {"    1", "    2", "    3"})
        testsupport::appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}, {"INCMACHT", "D"}, {"MANDAAT", "M"}});
    // The Vd item stands between the two selected ones, so the undo has to change records 1 and 3
    // and pass over 2.
    for (const char* status : {"S", "Vd", "S"})
        testsupport::appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"INCSTATUS", status}, {"INCBEDRAG", "8.00"}});
}

void openFeesAndMembers(App& app) {
    ASSERT_TRUE(GRBaOpenDbf(app));
}

const RunCase kDebitManageRunCases[] = {
    {"UndoSelection", {kFinArea}, fillItemsAndMandates, openFeesAndMembers,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.type("1JJgeheim");
         // The first Enter ends the password, the second passes the message and Esc leaves the
         // menu.
         con.keys({Key::Enter, Key::Enter, Key::Esc});
         GRBacd(app);
     },
     "Selectie verwijderen is afgebroken; de selectie is niet teruggedraaid in het bestand Inschrijfgelden"},
    {"PurgeMandates", {kInzArea}, fillItemsAndMandates, openFeesAndMembers,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.type("33JJJgeheim");
         con.keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});
         GRBacd(app);
     },
     "Oude incassoinfo verwijderen is afgebroken; de oude incassogegevens zijn niet verwijderd in het bestand Inzenders"},
    {"ConversionImport", {kInzArea},
     [](App& app) {
         ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
         ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok());
         for (const char* code : {"    1", "    2", "    3"})
             testsupport::appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}, {"BGNR", "12345"}});
     },
     [](App& app) {
         ASSERT_TRUE(GRBaOpenDbf(app));
         app.user.m_map_tekst = app.folders.cMapMain + "tekst/";
         std::filesystem::create_directories(app.user.m_map_tekst);
         // Each row gives the member's code, the old number, the new IBAN and the BIC. The old
         // number equals the BGNR filled in above, and member 2 is absent, so the import has a
         // record to leave alone between two that change.
         testsupport::writeFile(app.user.m_map_tekst + "Import.csv",
                                "1;12345;" + kGoodIban + ";ABNANL2A\n3;12345;" + kGoodIban + ";ABNANL2A\n");
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter});
         con.type("JJgeheim");
         con.keys({Key::Enter});
         con.keys({Key::Enter, Key::Enter});  // the work table's name, the failure
         GRBacdcb(app);
     },
     "Import SEPA banknummers is afgebroken; de banknummers zijn niet ingelezen in het bestand Inzenders"},
};

// An empty class of its own gives these runs their own suite name, to which the cases below are
// bound. The steps of each trial are in RunTrial.
class DebitManageRuns : public testsupport::RunTrial {};

TEST_P(DebitManageRuns, KilledAtAnyCallTheTableHoldsTheRecordsFromBeforeOrAfter) { killedAtEveryCall(); }
TEST_P(DebitManageRuns, AFailedWritePutsEveryRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(DebitManageRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

// Every case runs through all three trials, which makes nine tests. The case name becomes part of
// the test name, so it must be unique and consist of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Runs, DebitManageRuns, ::testing::ValuesIn(kDebitManageRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
