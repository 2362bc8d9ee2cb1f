#pragma once
// A workstation on a fresh program folder with an empty show "T" whose honour-prize tables
// are open as the honour-prize menu opens them, for the tests of the base-file screens.
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/honourprizes.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/app/users.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::prizetest {

struct Workstation : testsupport::BasicStation<testsupport::RecordingConsole> {
    explicit Workstation(const std::string& programFolder)
        : testsupport::BasicStation<testsupport::RecordingConsole>(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {
        testsupport::workOnShowT(app);
    }
    // The tables of the honour-prize menu, with EPV's club at hand.
    void openPrizeTables() {
        ASSERT_TRUE(EpOpenDbf(app));
        EPRelatie(app, 1);
    }
    void keys(std::initializer_list<int> codes) { con.keys(codes); }
    // Types a value and leaves the field with Enter.
    void enter(const std::string& text) {
        con.type(text);
        con.keys({Key::Enter});
    }
};

class PrizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("honourprizes");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        ws->openPrizeTables();
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    }
    // Types the administrator's password.
    void password() { one().enter("geheim"); }
    App& app() { return ws->app; }
    Workstation& one() { return *ws; }
    std::unique_ptr<Workstation> another() {
        auto w = std::make_unique<Workstation>(folder);
        w->openPrizeTables();
        return w;
    }

    // A prize in the base file: code as stored, description, kind "02", group "01".
    std::uint32_t prize(const std::string& epcd, const std::string& naam, Workstation* at = nullptr) {
        return testsupport::appendRecord((at ? *at : one()).app, kEpvArea,
                                         {{"EPCD", epcd}, {"NAAM", naam}, {"MINPRED", "ZG"}, {"GROEPCD", "01"},
                                          {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "N"}, {"CHECK", kNeverStamped}});
    }
    // The stored codes of the live prizes, in code order.
    std::vector<std::string> prizeCodes() {
        WorkArea& epv = app().db.area(kEpvArea);
        std::vector<std::string> codes;
        (void)epv.setOrder(kEpvByCode);
        for (Status st = epv.goTop(); st.ok() && !epv.eof(); st = epv.skip(1)) codes.push_back(epv.text("EPCD"));
        return codes;
    }

    // Deletes the prize at `recno` as another screen would.
    void markDeleted(std::uint32_t recno) {
        WorkArea& epv = app().db.area(kEpvArea);
        ASSERT_TRUE(epv.goTo(recno).ok());
        ASSERT_TRUE(epv.lockRecord(recno).ok() && epv.deleteRecord().ok() && epv.unlock().ok());
    }
    // The show's prizes (EPI) hold `epcd` and are then damaged on the disk: their header count
    // lowered behind the program's back, so that every read of EPI fails until it is mended.
    void damagedShowPrizesHolding(const std::string& epcd) {
        testsupport::appendRecord(app(), kEpiArea, {{"EPCD", epcd}, {"KEURMCD", "   1"}});
        const std::string file = DBFBESTAND(app(), kEpiArea);
        std::fstream table(file, std::ios::binary | std::ios::in | std::ios::out);
        ASSERT_TRUE(table) << file;
        table.seekp(4);
        table.write("\0\0\0\0", 4);
        ASSERT_TRUE(table.flush()) << file;
    }
    // The refusal of a deletion because it could not be read whether the show's prizes hold
    // `code` ("5"), as the error log keeps it whole: the reason and the table.
    void expectUseNotCheckedTold(const std::string& code) {
        const std::string told = testsupport::readFile(SYSTEMFILE(app(), 7));
        // A deletion refused: nothing was deleted (not "niets opgeslagen").
        EXPECT_NE(told.find("Er is niets verwijderd: er kon niet worden nagegaan of ereprijscode " + code +
                            " al in gebruik is"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find(tableCaption(kEpiArea)), std::string::npos) << told;
    }
    // The code of the prize at `recno`, deleted or not.
    std::string codeAt(std::uint32_t recno) {
        app().db.setDeletedHidden(false);
        WorkArea& epv = app().db.area(kEpvArea);
        EXPECT_TRUE(epv.goTo(recno).ok());
        std::string code = epv.text("EPCD");
        app().db.setDeletedHidden(true);
        return code;
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::prizetest
