#pragma once
// The exchange of exhibitors through workbooks: show T with its text folder (where the export
// goes) and its spreadsheet folder (where the import and the replacement read), and the keys
// of the export's form.
#include <filesystem>
#include <string>
#include <vector>

#include "../memberlists_fixture.hpp"
#include "members/bulk/bulk.hpp"
#include "members/bulk/exchange.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/docs/workbook_writer.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::memberstest {

class ExchangeFixture : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        excel = app().folders.cMapImportExcel;
        std::filesystem::create_directories(excel);
        con().keysOnlyForWaits();
    }
    // The export's form: the selection letter, the club choice and its code (for "E");
    // confirmed, the file name offered taken, the message of where it went closed.
    void exportKeys(const std::string& letter, const std::string& club = {}) {
        con().type(letter);
        con().keys({Key::Enter});
        if (club.empty()) {
            con().type("A");
            con().keys({Key::Enter});
        } else {
            con().type("E");
            con().keys({Key::Enter});
            con().type(club);
            con().keys({Key::Enter});
        }
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
    }
    std::string exported() { return file("Export inzenders", ".xlsx"); }
    // A workbook in the spreadsheet folder, rows of texts from row 1 (the titles); a cell
    // holding only digits is written as a number.
    void workbook(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        WorkbookWriter book;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const std::string& v = rows[r][c];
                const int row = static_cast<int>(r) + 1, col = static_cast<int>(c) + 1;
                if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) {
                    book.number(row, col, std::stod(v));
                } else if (!v.empty()) {
                    book.text(row, col, v);
                }
            }
        }
        ASSERT_TRUE(book.save(excel + name));
    }
    std::string excel;
};

}  // namespace zandor::memberstest
