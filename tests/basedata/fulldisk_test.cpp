// Disk faults in the code form. A full disk while a new code is saved: the user is told which
// table did not get it, the error log keeps it, and the form still shows what was typed. A
// look-up that cannot read the table is told, never taken for a new code.
#include <gmock/gmock.h>

#include "basedata_fixture.hpp"
#include "platform/console/console.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "support/recording_console.hpp"

namespace zandor::basedatatest {
namespace {

using ::testing::HasSubstr;

// A workstation on the fixture's folder whose tables reach the disk through the
// fault-injecting door; from the first write on, every disk call fails.
struct FullDiskStation : testsupport::DoorStation<> {
    explicit FullDiskStation(const std::string& folder)
        : DoorStation(folder, FixedClock{Date::fromYmd(2026, 12, 16), 10 * 3600}) {
        testsupport::workOnShowT(app);
        io.onCall([this](std::string_view call, const std::string&) {
            if (call == "write" && !io.failing()) io.failAt(io.calls() + 1);
        });
    }
};

// Regression: with the disk full, saving a new code failed without a word; the form showed
// the data again as if nothing had happened, and Esc threw it away.
TEST_F(BaseDataTest, FullDiskWhileSavingANewCodeIsReportedAndTheInputStays) {
    FullDiskStation full(folder);
    ASSERT_TRUE(openShowTable(full.app, kKeurmArea, false, 0).ok());
    full.con.type("150");
    full.con.keys({Key::Enter});
    full.con.type("Jansen");
    full.con.keys({Key::Enter, Key::PgDn, 'J', Key::Enter});  // confirm; close the message
    try {
        OHaEdit(full.app, full.app.db.area(kKeurmArea), CodeFormMode::invoeren);
        ADD_FAILURE() << "the form did not wait";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("Jansen")) << "the typed values are gone from the form";
    }
    const std::string log = INLEZENFILE(SYSTEMFILE(app(), 7));
    EXPECT_THAT(log, HasSubstr("De code 150 is niet opgeslagen in het bestand Keurmeesters"));
    EXPECT_THAT(log, HasSubstr("keurm.dat"));

    full.io.disarm();
    one().open(kKeurmArea);
    EXPECT_EQ(app().db.area(kKeurmArea).lastRec(), 0u);
}

// A code whose look-up cannot read the table is not taken for a new code: the user is told
// that the table cannot be read, and nothing is stored under it.
TEST_F(BaseDataTest, CodeLookUpThatCannotReadTheTableIsToldNotTakenForANewCode) {
    one().open(kKeurmArea);
    one().append(kKeurmArea, {{"KEURMCD", " 150"}, {"NAAM", "Bestaand"}});
    testsupport::DoorStation<testsupport::RecordingConsole> broken(folder, FixedClock{Date::fromYmd(2026, 12, 16), 10 * 3600});
    testsupport::workOnShowT(broken.app);
    ASSERT_TRUE(openShowTable(broken.app, kKeurmArea, false, 0).ok());
    broken.app.con.keyboard().setKey(Key::F11, [&] { broken.io.failAt(broken.io.calls() + 1); });
    broken.con.type("150");
    broken.con.keys({Key::F11, Key::Enter, Key::Enter, Key::Esc});  // the look-up fails; the message; leave
    OHaEdit(broken.app, broken.app.db.area(kKeurmArea), CodeFormMode::invoeren);
    broken.app.con.keyboard().setKey(Key::F11, {});
    broken.io.disarm();
    EXPECT_TRUE(broken.con.showed("Het bestand Keurmeesters kan niet verder worden gelezen."));
    EXPECT_FALSE(broken.con.showed("Bestaand")) << "the record was loaded all the same";
    EXPECT_EQ(broken.con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::basedatatest
