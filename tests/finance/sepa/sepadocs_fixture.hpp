#pragma once
// A workstation on show "T" in the overviews menu's state: INZ and FIN open shared, FIN
// selected in exhibitor-code order and related to INZ, the text folder ready. Debtors with
// their mandates and fee records with debit items in every status. Keys typed are only for the
// reads that wait, so a run looking for a break-off key does not see them.
#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"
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

namespace zandor::sepadocstest {

using ::testing::HasSubstr;
using ::testing::Not;
using Station = testsupport::BasicStation<testsupport::RecordingConsole>;

// Texts joined by the tab of the documents.
inline std::string tabs(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : "\\tab ") + t;
    return joined;
}

struct Debtor {
    std::string code;
    std::string name;
    std::string status;      // FIN incstatus
    std::string amount;      // FIN incbedrag
    std::string mandate = "D";  // INZ incmacht
    std::string collections = "0";
    std::string iban = "NL91ABNA0417164300";
    std::string youth = "N";
    std::string total = "25.00";
    std::string paid = "0";
    std::string place = "Ede";
    std::string reference;  // INZ mandaat; "M-" and the code when empty
};

class SepaDocsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("sepadocs");
        station = std::make_unique<Station>(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(app());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        tekst = folder + "/tekst/";
        std::filesystem::create_directories(tekst);
        App& a = app();
        a.user.m_map_tekst = tekst;
        a.user.m_LockBestand = "N";
        a.show.mm_cShowNaam = "Kleindiershow";
        a.show.mm_cShowJaar = "2026";
        a.show.mm_cShowPlaats = "Putten";
        ASSERT_TRUE(openShowTable(a, kInzArea, false, 0, 3).ok());
        ASSERT_TRUE(openShowTable(a, kFinArea, false, 0, 2).ok());
        WorkArea& fin = a.db.area(kFinArea);
        ASSERT_TRUE(fin.setRelation(kInzArea, [](const WorkArea& w) { return w.text("INZCD"); }, "FIN->INZCD").ok());
        ASSERT_TRUE(a.db.select(kFinArea).ok());
        ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok());
        con().keysOnlyForWaits();
    }

    App& app() { return station->app; }
    testsupport::RecordingConsole& con() { return station->con; }

    void debtor(const Debtor& d) {
        testsupport::appendRecord(app(), kInzArea,
                                  {{"INZCD", PadL(d.code, 5)}, {"NAAM", d.name}, {"PLAATS", d.place},
                                   {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"BGNR", d.iban},
                                   {"BIC", "ABNANL2A"}, {"INCMACHT", d.mandate}, {"INCAANTAL", d.collections},
                                   {"INCDATUM", "20250301"}, {"MANDAAT", d.reference.empty() ? "M-" + d.code : d.reference}, {"JEUGD", d.youth}});
        testsupport::appendRecord(app(), kFinArea,
                                  {{"INZCD", PadL(d.code, 5)}, {"NAAM", Upper(d.name)}, {"BEDRAG1", d.total},
                                   {"TOTAAL", d.total}, {"BETAALD", d.paid}, {"INCSTATUS", d.status},
                                   {"INCBEDRAG", d.amount}});
    }
    // One debtor in every debit status: the three kinds written to a file, one still
    // selected, one returned and one in no run.
    void everyStatus() {
        debtor({.code = "20", .name = "Vries, J. de", .status = "Ve", .amount = "12.50", .mandate = "E"});
        debtor({.code = "3", .name = "Bakker, A.", .status = "V1", .amount = "20.00", .youth = "J"});
        debtor({.code = "7", .name = "Smit, K.", .status = "Vd", .amount = "7.25", .collections = "3",
                .iban = "GB29NWBK60161331926819", .paid = "30.00"});
        debtor({.code = "11", .name = "Jansen, P.", .status = "S", .amount = "15.00", .collections = "2"});
        debtor({.code = "12", .name = "Kok, T.", .status = "XX", .amount = "9.00"});
        debtor({.code = "15", .name = "Mol, R.", .status = "", .amount = "0"});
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

}  // namespace zandor::sepadocstest
