#pragma once
// A workstation on show T with every show table and a DATA folder, for the reading of code
// files: fill a show table, write a code file, read back what a table holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codefiles/codefiles.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/records.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::codefilestest {

// A record to write: its field values, and whether it is marked as deleted.
struct CodeRecord {
    testsupport::FieldValues values;
    bool deleted = false;
};

class CodeFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("codefiles");
        ws = std::make_unique<testsupport::DoorStation<testsupport::RecordingConsole>>(folder);
        testsupport::workOnShowT(app());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        std::filesystem::create_directories(app().folders.cMapImportData);
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
        app().session.cUserNummer = "9";
    }
    App& app() { return ws->app; }

    // Writes the records into table `path` (created with the structure of show table n).
    void writeTable(int n, const std::string& folderOf, const std::vector<CodeRecord>& records) {
        const std::string path = folderOf + DBFBESTAND(app(), n, 0, false);
        if (!std::filesystem::exists(path)) {
            ASSERT_TRUE(SHOWCREATEDBF(app(), n, false, folderOf).ok());
        }
        const int area = app().db.freeArea();
        ASSERT_TRUE(app().db.use(area, path, "VULLEN", {.exclusive = true}).ok());
        WorkArea& t = app().db.area(area);
        for (const CodeRecord& r : records) {
            ASSERT_TRUE(t.appendBlank().ok());
            for (const auto& [field, value] : r.values) ASSERT_TRUE(testsupport::putField(t, field, value).ok());
            if (r.deleted) {
                ASSERT_TRUE(t.deleteRecord().ok());
            }
        }
        ASSERT_TRUE(t.commit().ok());
        ASSERT_TRUE(app().db.closeArea(area).ok());
    }
    void codeFile(int n, const std::vector<CodeRecord>& records) { writeTable(n, app().folders.cMapImportData, records); }
    void showTable(int n, const std::vector<CodeRecord>& records) {
        writeTable(n, app().folders.cMapDataShow, records);
        ASSERT_TRUE(herindexeren(app(), n).ok());
    }

    // Every record of the table at `path`, in record order: the fields joined by "|", a
    // deleted one beginning with "*".
    std::vector<std::string> recordsOf(const std::string& path, const std::vector<std::string>& fields) {
        std::vector<std::string> out;
        const int area = app().db.freeArea();
        const bool hidden = app().db.deletedHidden();
        app().db.setDeletedHidden(false);
        EXPECT_TRUE(app().db.use(area, path, "LEZEN", {.readOnly = true}).ok());
        WorkArea& t = app().db.area(area);
        for (Status s = t.goTop(); s.ok() && !t.eof(); s = t.skip(1)) {
            std::string line = t.deleted() ? "*" : "";
            for (const std::string& f : fields) line += (line.empty() || line == "*" ? "" : "|") + AllTrim(t.text(f));
            out.push_back(line);
        }
        (void)app().db.closeArea(area);
        app().db.setDeletedHidden(hidden);
        return out;
    }
    std::vector<std::string> showRecords(int n, const std::vector<std::string>& fields) {
        return recordsOf(app().folders.cMapDataShow + DBFBESTAND(app(), n, 0, false), fields);
    }
    // The codes of table n in the order of its first index (the index agrees with the table).
    std::vector<std::string> indexedCodes(int n, const std::string& field) {
        std::vector<std::string> out;
        EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        WorkArea& t = app().db.area(n);
        for (Status s = t.goTop(); s.ok() && !t.eof(); s = t.skip(1)) out.push_back(AllTrim(t.text(field)));
        (void)app().db.closeArea(n);
        return out;
    }
    // Runs `routine`, which must end by itself; the keys queued beforehand answer it.
    void runToEnd(const std::function<void()>& routine) {
        try {
            routine();
        } catch (const ScriptExhausted& e) {
            ADD_FAILURE() << "waited for a key:\n" << e.what();
        }
    }

    std::string folder;
    std::unique_ptr<testsupport::DoorStation<testsupport::RecordingConsole>> ws;
};

}  // namespace zandor::codefilestest
