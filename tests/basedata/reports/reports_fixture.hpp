#pragma once
// A workstation on show T for the reports of the code tables: a console that keeps every
// screen, a text folder of its own for the documents and workbooks, and a few animal groups.
#include <filesystem>
#include <string>

#include "../basedata_fixture.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"
#include "support/recording_console.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::basedatatest {

using ReportStation = BasicWorkstation<testsupport::RecordingConsole>;

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("basedatareports");
        ws = std::make_unique<ReportStation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        tekst = testsupport::useTextFolder(app(), folder);
        app().show.mm_cShowNaam = "Kleindierenshow";
        app().show.mm_cShowPlaats = "Zandoord";
        app().show.aDiergroep.fill("");
        app().show.aDiergroepAfkorting.fill("");
        app().show.aDiergroep[1] = "Konijnen";
        app().show.aDiergroep[10] = "Sierduiven";
        app().show.aDiergroepAfkorting[0] = "Grt";
        app().show.aDiergroepAfkorting[2] = "Dw";
        ws->con.keysOnlyForWaits();
    }
    App& app() { return ws->app; }
    testsupport::RecordingConsole& con() { return ws->con; }
    // Opens table n as the base-data menu does and selects it.
    WorkArea& open(int n) { return ws->open(n); }
    void append(int n, const testsupport::FieldValues& values) { ws->append(n, values); }
    // Types each text and leaves its field with Enter.
    void answers(std::initializer_list<std::string> texts) { ws->enterAll(texts); }
    // "Ja" to the confirmation, the file name as offered, and the message where it went.
    void confirmAndSave() {
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
    }
    // The document or workbook of show T under its title.
    std::string file(const std::string& title, const char* extension = ".rtf") { return tekst + "T_" + title + extension; }
    std::string text(const std::string& title) { return testsupport::fileText(file(title)); }

    std::string folder;
    std::string tekst;
    std::unique_ptr<ReportStation> ws;
};

}  // namespace zandor::basedatatest
