#pragma once
// A workstation on show "T" with the entry-fee branch's tables at hand: exhibitors, fee
// records and posted mutations are written first, then enterBranch() opens the tables as the
// branch does. Keys typed are only for the reads that wait, so a run
// looking for a break-off key does not see them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "finance/finance.hpp"
#include "finance/receivables/receivables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::receivablestest {

using ::testing::HasSubstr;
using ::testing::Not;
using Station = testsupport::BasicStation<testsupport::RecordingConsole>;

class ReceivablesTest : public ::testing::Test {
public:
    void SetUp() override {
        folder = testsupport::uniqueFolder("receivables");
        station = std::make_unique<Station>(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(app());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        tekst = folder + "/tekst/";
        std::filesystem::create_directories(tekst);
        configure(app());
        con().keysOnlyForWaits();
    }

    // The settings of every workstation of the test.
    void configure(App& a) {
        a.user.m_map_tekst = tekst;
        a.user.m_LockBestand = "N";
        ShowSettings& show = a.show;
        show.mm_cShowNaam = "Kleindiershow";
        show.mm_cShowJaar = "2026";
        show.mm_cShowPlaats = "Ede";
        show.mm_cShowSecretaris = "Jansen, P.";
        show.mm_cShowBank = "NL91ABNA0417164300";
        show.aFinancieelGeld[18].titel = "Catalogus";
        show.aFinancieelGeld[19].titel = "Kooi-huur 2x";
        show.aJournaalAfkorting[1] = "Bank";
        show.aJournaalAfkorting[8] = "Inc";
    }

    App& app() { return station->app; }
    testsupport::RecordingConsole& con() { return station->con; }

    // Records appended to show table n, opened shared for the moment with every index.
    void fill(int n, const std::vector<testsupport::FieldValues>& records) {
        ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        for (const auto& r : records) testsupport::appendRecord(app(), n, r);
        ASSERT_TRUE(app().db.closeArea(n).ok());
    }
    void exhibitor(const std::string& code, const std::string& name, testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", PadL(code, 5)}, {"NAAM", name}});
        fill(kInzArea, {more});
    }
    // A fee record: its total in column 1, what was paid and posted, what was paid and not
    // yet posted.
    void fee(const std::string& code, const std::string& totaal, const std::string& betaald = "0",
             const std::string& onverwerk = "0", testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", PadL(code, 5)}, {"NAAM", "N" + code}, {"BEDRAG1", totaal},
                                   {"TOTAAL", totaal}, {"BETAALD", betaald}, {"ONVERWERK", onverwerk}});
        fill(kFinArea, {more});
    }
    // A posted mutation on the exhibitor: a payment received is a negative amount.
    void mutation(const std::string& code, const std::string& daybook, const std::string& date,
                  const std::string& amount) {
        fill(kMutArea, {{{"INZCD", PadL(code, 5)}, {"JOURNAAL", daybook}, {"DATUM", date}, {"BEDRAG", amount},
                         {"REKNR", "1100"}}});
    }
    // The tables as the entry-fee branch opens them.
    void enterBranch() {
        ASSERT_TRUE(GRBaOpenDbf(app()));
    }

    // Types a value and leaves the field with Enter.
    void enter(const std::string& text) {
        con().type(text);
        con().keys({Key::Enter});
    }
    // "Ja" to the question, the file name as offered, and the message that says where the
    // document went.
    void acceptAndFinish() { con().keys({'J', Key::Enter, Key::Enter}); }

    std::string path(const std::string& title, const std::string& extension = ".rtf") {
        return tekst + "T_" + title + extension;
    }
    std::string document(const std::string& title) { return testsupport::fileText(path(title)); }

    std::string folder;
    std::string tekst;
    std::unique_ptr<Station> station;
};

}  // namespace zandor::receivablestest
