#pragma once
// A workstation on show T with a DATA folder and a workbook folder of its own, for the rebuild
// of the code files from workbooks: write a workbook, answer an importer, read a file back.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basedata/basedata_fixture.hpp"
#include "../codefiles_fixture.hpp"
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "platform/console/console.hpp"

namespace zandor::spreadsheetstest {

class SpreadsheetsTest : public codefilestest::CodeFilesTest {
protected:
    void SetUp() override {
        CodeFilesTest::SetUp();
        excel = folder + "excel/";
        app().folders.cMapImportExcel = excel;
        std::filesystem::create_directories(excel);
        ws->con.keysOnlyForWaits();
    }

    // A workbook of separated values in the workbook folder: a heading line, then the rows.
    std::string workbook(const std::string& name, const std::vector<std::string>& rows) {
        std::ofstream out(excel + name, std::ios::binary);
        out << "kop;kop;kop\n";
        for (const std::string& r : rows) out << r << "\n";
        return excel + name;
    }

    // The keys of one importer run: the workbook's name, "Ja", the password, and the key that
    // closes the last message.
    void answer(const std::string& name, const std::string& password = "geheim") {
        ws->con.type(name);
        ws->con.keys({Key::Enter});
        ws->con.type("J");
        ws->con.type(password);
        ws->con.keys({Key::Enter, Key::Enter});
    }

    // Runs `routine` until it ends or its keys run out; every screen it showed.
    std::string screensOf(const std::function<void()>& routine) {
        try {
            routine();
        } catch (const ScriptExhausted&) {
        }
        std::string all;
        for (const std::string& shown : ws->con.shown()) all += shown + "\n";
        return all;
    }

    // Every record of the table at `path`: its fields as stored (not trimmed), joined by "|".
    std::vector<std::string> storedRecords(const std::string& path, const std::vector<std::string>& fields) {
        std::vector<std::string> out;
        const int area = app().db.freeArea();
        EXPECT_TRUE(app().db.use(area, path, "GELEZEN", {.readOnly = true}).ok());
        WorkArea& t = app().db.area(area);
        for (Status s = t.goTop(); s.ok() && !t.eof(); s = t.skip(1)) {
            std::string line;
            for (const std::string& f : fields) line += (line.empty() ? "" : "|") + t.text(f);
            out.push_back(line);
        }
        (void)app().db.closeArea(area);
        return out;
    }

    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names of the files in the DATA folder.
    std::vector<std::string> dataFolderFiles() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(app().folders.cMapImportData))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string excel;
};

// One judges row of the workbook: code, name, and the qualifications from group 1 on.
inline std::string judgeRow(const std::string& code, const std::string& name, const std::string& qualifications = "") {
    std::string row = code + ";" + name + ";;;;;;;;";
    for (int g = 0; g < 18; ++g) row += ";" + (g < static_cast<int>(qualifications.size()) ? qualifications.substr(static_cast<std::size_t>(g), 1) : std::string());
    return row;
}

using basedatatest::CaseName;

}  // namespace zandor::spreadsheetstest
