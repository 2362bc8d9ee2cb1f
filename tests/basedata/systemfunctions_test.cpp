// The system functions: undoing deletions and making room in the code numbering.
#include <fstream>

#include "basedata_fixture.hpp"
#include "platform/console/console.hpp"
#include "support/failing_call.hpp"
#include "support/recording_console.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/text/xbase.hpp"

namespace zandor::basedatatest {
namespace {

class MakingRoom : public BaseDataTest {
protected:
    void SetUp() override {
        BaseDataTest::SetUp();
        one().open(kRasArea);
        for (const char* code : {"01 100", "01 150", "019900", "019998", "019999", "02   1"})
            one().append(kRasArea, {{"RASCD", code}, {"RAS", "Ras"}});
        one().open(kEpiArea);
        one().append(kEpiArea, {{"EPCD", "00001A"}, {"RASCD", "01 150"}});
        one().append(kEpiArea, {{"EPCD", "00002A"}, {"RASCD", "01 100"}});
    }
    // The form (group as proposed, number), its confirmation and the two questions.
    void typeShift(const std::string& number) {
        one().keys({Key::Enter});
        one().enter(number);
        one().keys({'J', 'J', 'J'});
    }
    void typeNewPassword() {
        one().enter("geheim");
        one().enter("geheim");
    }
    std::vector<std::string> prizeCodes() {
        WorkArea& epi = app().db.area(kEpiArea);
        std::vector<std::string> result;
        for (std::uint32_t r = 1; r <= epi.lastRec(); ++r) {
            (void)epi.goTo(r);
            result.push_back(epi.text("RASCD"));
        }
        return result;
    }
};

TEST_F(MakingRoom, CodesFromTheStartCodeMove50UpAndTheReservedOnesStay) {
    typeShift("150");
    typeNewPassword();
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 200", "019950", "019998", "019999", "02   1"}));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"01 200", "01 100"}));
    EXPECT_FALSE(FILEEXISTS(app().folders.cMapDataShow + "opschuiven.jnl"));
    EXPECT_TRUE(app().db.deletedHidden());
    EXPECT_TRUE(app().db.area(kRasArea).used());
    EXPECT_TRUE(app().db.area(kRasArea).inOrder(kCodeOrder));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// The group typed and PgDn: the start code was never given nor checked, and the whole group
// was shifted. Now the empty start code is refused and read again; Esc there shifts nothing.
TEST_F(MakingRoom, PgDnWithoutAStartCodeShiftsNothing) {
    one().keys({Key::PgDn, Key::Esc});
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 150", "019900", "019998", "019999", "02   1"}));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// The start record is the first record of the table: it is shifted and the walk ends there.
TEST_F(MakingRoom, StartingAtTheFirstRecordShiftsTheWholeGroup) {
    typeShift("100");
    typeNewPassword();
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 150", "01 200", "019950", "019998", "019999", "02   1"}));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"01 200", "01 150"}));
}

TEST_F(MakingRoom, DeletedRecordsInTheRangeMoveToo) {
    WorkArea& ras = app().db.area(kRasArea);
    ASSERT_TRUE(ras.seek("019900"));
    ASSERT_TRUE(ras.lockRecord(ras.recNo()).ok() && ras.deleteRecord().ok() && ras.unlock().ok());
    typeShift("150");
    typeNewPassword();
    Ohzb(app(), app().db.area(kRasArea));
    app().db.setDeletedHidden(false);
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 200", "019950", "019998", "019999", "02   1"}));
    app().db.setDeletedHidden(true);
}

TEST_F(MakingRoom, ALastNumberAbove9900RefusesTheShift) {
    one().append(kRasArea, {{"RASCD", "019901"}, {"RAS", "Ras"}});
    typeShift("150");
    typeNewPassword();
    one().keys({Key::Enter});  // "Laatste code is hoger dan 9900. Invoegen wordt niet gedaan."
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 150", "019900", "019901", "019998", "019999", "02   1"}));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(MakingRoom, OnlyTheAdministratorMayShift) {
    app().session.cUserNummer = "3";
    app().session.nUserNummer = 3;
    typeShift("150");
    one().keys({Key::Enter});  // "U bent niet bevoegd! Aleen gebruiker 9 (beheerder) is bevoegd."
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea)[1], "01 150");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(MakingRoom, EntriesPresentRefuseTheShift) {
    one().open(kCatArea);
    one().append(kCatArea, {{"RASCD", "02   1"}});
    one().keys({Key::Enter});
    one().enter("150");
    one().keys({'J', Key::Enter});  // confirmation; "Er zijn inschrijvingen aanwezig! ..."
    Ohzb(app(), app().db.area(kRasArea));
    EXPECT_EQ(codes(kRasArea)[1], "01 150");
    EXPECT_TRUE(app().db.area(kCatArea).used());  // the entries table stays open as it was
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A shift that was broken off is finished from its journal, and finishing twice changes nothing.
TEST_F(MakingRoom, BrokenOffShiftIsFinishedFromItsJournal) {
    WorkArea& ras = app().db.area(kRasArea);
    ASSERT_TRUE(ras.seek("019900"));
    const auto top = ras.recNo();
    ASSERT_TRUE(ras.seek("01 150"));
    const auto start = ras.recNo();
    // The highest code was shifted before the run stopped; the start code and its prize not yet.
    ASSERT_TRUE(ras.goTo(top).ok());
    ASSERT_TRUE(ras.lockRecord(top).ok() && ras.putText("RASCD", "019950").ok() && ras.unlock().ok());
    const std::string journal = "3|RASCD|" + std::to_string(top) + "|019900|019950\n" + "3|RASCD|" +
                                std::to_string(start) + "|01 150|01 200\n" + "8|RASCD|1|01 150|01 200\n";
    ASSERT_TRUE(SCHRIJFFILE(app().folders.cMapDataShow + "opschuiven.jnl", journal));
    EXPECT_TRUE(finishPendingShift(app()));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 200", "019950", "019998", "019999", "02   1"}));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"01 200", "01 100"}));
    EXPECT_FALSE(FILEEXISTS(app().folders.cMapDataShow + "opschuiven.jnl"));
    EXPECT_TRUE(finishPendingShift(app()));
}

// Regression: a read of the honour prizes that failed while the shift was worked out ended
// their walk as if no further prize held a shifted code: the breeds were shifted, the prizes
// kept the old codes, and nothing was said. Now the failure is told and nothing is shifted.
TEST_F(MakingRoom, AReadThatFailsWhileTheShiftIsWorkedOutShiftsNothing) {
    testsupport::DoorStation<testsupport::RecordingConsole> door(folder, FixedClock{Date::fromYmd(2026, 12, 16), 10 * 3600});
    testsupport::workOnShowT(door.app);
    ASSERT_TRUE(openShowTable(door.app, kRasArea, false, 0).ok());
    const std::string prizes = DBFBESTAND(door.app, kEpiArea);
    // The first read of the prizes once the shift is being worked out fails, and that one only.
    const auto failed = testsupport::failNthCall(door.io, "read", [&](const std::string& path) {
        return path == prizes && door.con.snapshot().find("Bezig met opschuiven") != std::string::npos;
    });
    // The form (group as proposed, start code), its confirmation, the two questions, the new
    // password twice and the message.
    door.con.keys({Key::Enter});
    door.con.type("150");
    door.con.keys({Key::Enter, 'J', 'J', 'J'});
    for (int twice = 0; twice < 2; ++twice) {
        door.con.type("geheim");
        door.con.keys({Key::Enter});
    }
    door.con.keys({Key::Enter});
    Ohzb(door.app, door.app.db.area(kRasArea));
    door.io.onCall({});
    ASSERT_TRUE(*failed) << "no read of the prizes while the shift was worked out";
    EXPECT_TRUE(door.con.showed(" kan niet verder worden gelezen."));
    EXPECT_EQ(codes(kRasArea),
              (std::vector<std::string>{"01 100", "01 150", "019900", "019998", "019999", "02   1"}));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"01 150", "01 100"}));
    EXPECT_FALSE(FILEEXISTS(app().folders.cMapDataShow + "opschuiven.jnl"));
    EXPECT_EQ(door.con.pendingKeys(), 0u);
}

// --- undoing deletions ---------------------------------------------------------------------------

class UndoDeletions : public BaseDataTest {
protected:
    void SetUp() override {
        BaseDataTest::SetUp();
        WorkArea& area = one().open(kKleurArea);
        one().append(kKleurArea, {{"KLEURCD", "06   1"}, {"KLEUR", "Levend wit"}});
        const auto gone = one().append(kKleurArea, {{"KLEURCD", "06   2"}, {"KLEUR", "Verwijderd zwart"}});
        ASSERT_TRUE(area.goTo(gone).ok());
        ASSERT_TRUE(area.lockRecord(gone).ok() && area.deleteRecord().ok() && area.unlock().ok());
    }
};

TEST_F(UndoDeletions, TheViewShowsDeletedRecordsOnly) {
    one().keys({'1', Key::Enter, Key::Enter});
    std::string shown;
    try {
        Ohza(app(), app().db.area(kKleurArea));
    } catch (const ScriptExhausted&) {
        shown = one().con.snapshot();
    }
    app().db.setDeletedHidden(true);
    EXPECT_NE(shown.find("Verwijderd zwart"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Levend wit"), std::string::npos) << shown;
}

TEST_F(UndoDeletions, DelBringsTheRecordBackAndLeavingHidesDeletedRecordsAgain) {
    // Code order, the search, DEL and Ja; then leave the browse, its search and the order menu.
    one().keys({'1', Key::Enter, Key::Enter, Key::Del, 'J', Key::Esc, Key::Esc, Key::Esc});
    Ohza(app(), app().db.area(kKleurArea));
    EXPECT_EQ(codes(kKleurArea), (std::vector<std::string>{"06   1", "06   2"}));
    EXPECT_TRUE(app().db.deletedHidden());
    EXPECT_TRUE(app().db.area(kKleurArea).filterText().empty());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::basedatatest
