#pragma once
// A workstation on show "T" in the fee overviews menu's state: INZ and FIN open shared, FIN
// in exhibitor-code order and related to INZ, the column titles set, the text folder
// ready. Keys typed are only for the reads that wait, so a list looking for a break-off key
// does not see them.
#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "finance/fees/feelist_run.hpp"
#include "finance/fees/feescreens.hpp"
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

namespace zandor::feeliststest {

using ::testing::HasSubstr;
using ::testing::Not;
using Station = testsupport::BasicStation<testsupport::RecordingConsole>;

// Puts a workstation in the state the overviews menu is entered in.
inline void enterFeeOverviews(App& app) {
    ASSERT_TRUE(openShowTable(app, kInzArea, false, 0, 3).ok());
    ASSERT_TRUE(openShowTable(app, kFinArea, false, 0, 2).ok());
    WorkArea& fin = app.db.area(kFinArea);
    ASSERT_TRUE(fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD").ok());
    ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok());
}

class FeeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("feelists");
        station = std::make_unique<Station>(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(app());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        tekst = folder + "/tekst/";
        std::filesystem::create_directories(tekst);
        configure(app());
        enterFeeOverviews(app());
        con().keysOnlyForWaits();
    }

    // The settings of every workstation of the test.
    void configure(App& a) {
        a.user.m_map_tekst = tekst;
        a.user.m_LockBestand = "N";
        a.show.mm_cShowNaam = "Kleindiershow";
        a.show.mm_cShowJaar = "2026";
        const char* titles[] = {"Catalogus", "Kooihuur", "Ereprijzen", "Kleindier", "Porto", "Entree", "Kavels",
                                "Animal Office"};
        for (int c = 2; c <= 9; ++c) a.show.aFinancieelGeld[static_cast<std::size_t>(16 + c)].titel = titles[c - 2];
    }

    App& app() { return station->app; }
    testsupport::RecordingConsole& con() { return station->con; }

    // An exhibitor, and a fee record with its columns (column i at position i - 1) and total.
    void exhibitor(const std::string& code, const std::string& name, const std::string& place = "Ede",
                   const std::string& address = "Dorpsstraat 1", const std::string& postcode = "6711 AA") {
        testsupport::appendRecord(app(), kInzArea, {{"INZCD", PadL(code, 5)}, {"NAAM", name}, {"PLAATS", place},
                                                    {"ADRES", address}, {"POSTCD", postcode}});
    }
    void fee(const std::string& code, const std::string& name, const std::vector<std::string>& columns,
             const std::string& total) {
        testsupport::FieldValues values{{"INZCD", PadL(code, 5)}, {"NAAM", Upper(Left(name, 6))}, {"TOTAAL", total}};
        static const char* fields[] = {"BEDRAG1", "BEDRAG2", "BEDRAG3", "BEDRAG4",  "BEDRAG5", "BEDRAG6",
                                       "BEDRAG7", "BEDRAG8", "BEDRAG9", "BEDRAG10", "BEDRAG11"};
        for (std::size_t i = 0; i < columns.size(); ++i) values.emplace_back(fields[i], columns[i]);
        testsupport::appendRecord(app(), kFinArea, values);
    }

    // Types a value and leaves the field with Enter.
    void enter(const std::string& text) {
        con().type(text);
        con().keys({Key::Enter});
    }
    // "Ja" to the question, the file name as offered, and the message that says where the
    // document went.
    void acceptAndFinish() { con().keys({'J', Key::Enter, Key::Enter}); }

    std::string path(const std::string& title) { return tekst + "T_" + title + ".rtf"; }
    std::string document(const std::string& title) { return testsupport::fileText(path(title)); }
    bool documentMade(const std::string& title) { return std::filesystem::exists(path(title)); }

    std::string folder;
    std::string tekst;
    std::unique_ptr<Station> station;
};

}  // namespace zandor::feeliststest
