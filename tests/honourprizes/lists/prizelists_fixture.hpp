#pragma once
// A workstation on show "T" with the honour-prize tables open, for the tests of the list runs:
// its text folder exists, the codes have names, and the keys typed are only for the reads that
// wait (a list looking for a break-off key does not see them).
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "honourprizes/honourprizes.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"
#include "support/textfolder.hpp"
#include "support/workstation.hpp"

namespace zandor::prizetest {

using ::testing::HasSubstr;
using ::testing::Not;
using Station = testsupport::BasicStation<testsupport::RecordingConsole>;
using testsupport::occurrences;

class PrizeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("prizelists");
        station = std::make_unique<Station>(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(app());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        ASSERT_TRUE(EpOpenDbf(app()));
        App& a = app();
        tekst = testsupport::useDocumentShow(a, folder, {.groups = "", .name = "Kleindiershow", .year = "2026"});
        a.show.aDiergroep[0] = "Grote hoenders";
        a.show.aDiergroepAfkorting[0] = "GH";
        a.show.aDiergroep[2] = "Sierduiven";
        a.show.aDiergroepAfkorting[2] = "SD";
        a.show.aEpSoort[1] = {"Bondsprijs", "BP"};
        a.show.aEpSoort[3] = {"Clubprijs", "CP"};
        con().keysOnlyForWaits();
    }

    App& app() { return station->app; }
    testsupport::RecordingConsole& con() { return station->con; }
    const RtfPieces& p() { return app().rtf; }
    const RtfSettings& r() { return app().user.r; }

    // Types a value and leaves the field with Enter.
    void enter(const std::string& text) {
        con().type(text);
        con().keys({Key::Enter});
    }
    // The keys after the form: "Ja" to the question, the file name as offered, and the message
    // that says where the document went.
    void acceptAndFinish() { con().keys({'J', Key::Enter, Key::Enter}); }

    std::string document(const std::string& title) {
        return testsupport::fileText(tekst + "T_" + title + ".rtf");
    }
    bool documentMade(const std::string& title) { return std::filesystem::exists(tekst + "T_" + title + ".rtf"); }

    std::uint32_t add(int area, const testsupport::FieldValues& values) {
        return testsupport::appendRecord(app(), area, values);
    }

    std::string folder;
    std::string tekst;
    std::unique_ptr<Station> station;
};

}  // namespace zandor::prizetest
