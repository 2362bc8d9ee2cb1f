#pragma once
// A workstation on show "A" with every table made, user 9 at work, and a delivery written by
// the test into the program's Animal Office folder and code-file folder; the check run with
// its report, and the delivered files read back.
#include <filesystem>
#include <string>
#include <vector>

#include "../finance/finance_fixture.hpp"
#include "import/checkrun.hpp"
#include "import_fixture.hpp"
#include "platform/docs/rtf.hpp"
#include "support/records.hpp"
#include "support/rtf_text.hpp"

namespace zandor::testing {

class ImportTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        becomeUser(9);
        std::filesystem::create_directories(app().user.m_map_tekst);
        std::filesystem::create_directories(app().folders.cMapTemp);
    }
    void deliver(const importtest::Delivery& d) { ASSERT_EQ(importtest::writeDelivery(app(), d), ""); }
    std::string path(Delivered which) { return deliveredPath(app(), which); }
    // The name a message gives it: without its folder.
    std::string name(Delivered which) { return fileNameOf(path(which)); }

    // The check with the report's name accepted; the success message and the one that says
    // where the report is are read when `succeeds`.
    void runCheck(bool succeeds = true) {
        con().keys({Key::Enter});
        if (succeeds) con().keys({Key::Enter, Key::Enter});
        checkDelivery(app(), "");
    }
    std::string reportPath() { return app().user.m_map_tekst + "A_Controle importbestanden AO.rtf"; }
    std::string report() { return testsupport::fileText(reportPath()); }
    // Whether the report holds the text (UTF-8, as typed) as one of its data texts.
    bool reported(const std::string& text) { return report().find(RTFCONVERT(utf8ToCp850(text))) != std::string::npos; }
    int timesReported(const std::string& text) {
        return testsupport::occurrences(report(), RTFCONVERT(utf8ToCp850(text)));
    }

    // The records of a delivered file in record order, the fields joined by '|'.
    std::vector<std::string> delivered(Delivered which, std::initializer_list<const char*> fields) {
        Database db;
        std::vector<std::string> out;
        EXPECT_TRUE(db.use(1, path(which), "AO", {.readOnly = true}).ok());
        WorkArea& a = db.area(1);
        for (Status s = a.goTop(); s.ok() && !a.eof(); s = a.skip(1)) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : "|") + a.text(f);
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace zandor::testing
