// A fault met while the renumber window checks whether the new code is free.
#include <gtest/gtest.h>

#include "honourprizes/honourprizes_fixture.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor::prizetest {
namespace {

using RenumberFault = PrizeTest;

// Regression: a read that failed while the window checked the new code was shown as "Foute
// invoer", the engine's words with the table's path, and went to no log. It is told as the
// fault it is ("Fout", the table by its name, what to do) and logged; the window asks again.
TEST_F(RenumberFault, AReadThatFailsWhileTheNewCodeIsCheckedIsToldAsAFaultAndLogged) {
    prize("  123 ", "a");
    testsupport::DoorStation<testsupport::RecordingConsole> door(folder);
    testsupport::workOnShowT(door.app);
    ASSERT_TRUE(EpOpenDbf(door.app));
    EPRelatie(door.app, 1);
    // F11 in the window: the next call of the disk fails, the check's.
    door.app.con.keyboard().setKey(Key::F11, [&] { door.io.failAt(door.io.calls() + 1); });
    const std::string log = SYSTEMFILE(app(), 7);
    const std::size_t logged = testsupport::readFile(log).size();
    door.con.type("geheim");
    door.con.keys({Key::Enter, '1'});
    door.con.type("123");
    door.con.keys({Key::Enter, Key::Enter, Key::Enter});
    door.con.type("124");
    door.con.keys({Key::Enter, Key::F11, Key::Enter});  // leaving the window checks the code
    door.con.keys({Key::Enter, Key::Esc, Key::Esc, Key::Esc, Key::Esc});  // the fault; out
    EPaFD(door.app);
    door.app.con.keyboard().setKey(Key::F11, {});
    door.io.disarm();
    EXPECT_EQ(door.con.pendingKeys(), 0u);
    EXPECT_TRUE(door.con.showedTogether("Er is niets opgeslagen: er kon niet worden nagegaan of ereprijscode",
                                        "Fout"));
    EXPECT_FALSE(door.con.showed("Foute invoer"));
    EXPECT_FALSE(door.con.showed("/showT"));
    const std::string told = testsupport::readFile(log).substr(logged);
    EXPECT_NE(told.find("ereprijscode 124"), std::string::npos) << told;
    EXPECT_NE(told.find(DBFBESTAND(app(), kEpvArea)), std::string::npos) << told;
    EXPECT_EQ(testsupport::rows(app(), kEpvArea, {"EPCD"}), std::vector<std::string>{"  123 "});
}

}  // namespace
}  // namespace zandor::prizetest
