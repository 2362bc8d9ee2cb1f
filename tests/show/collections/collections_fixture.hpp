#pragma once
// The catalogue's show with the runs of the collections: the forms answered field by field, and
// the documents and workbooks they leave in the text folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/docs/workbook.hpp"
#include "show/catalogue/catalogue_fixture.hpp"
#include "show/collections/collections.hpp"
#include "show/collections/collections_run.hpp"

namespace zandor::showtest {

class CollectionsTest : public CatalogueTest {
protected:
    // Types each answer into its field ("" keeps what the field holds), then PgDn: the fields
    // after the last answer keep theirs.
    void answer(const std::vector<std::string>& answers) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            one().type(answers[i]);
            if (i + 1 < answers.size()) con().keys({Key::Enter});
        }
        con().keys({Key::PgDn});
    }
    // The keys after a confirmed form: the file name as offered, the message where it went.
    void acceptFile() { con().keys({Key::Enter, kLater, Key::Enter}); }

    // The point totals of all numbers, the form answered in its order: show group, minimum,
    // mark, maximum, perAnimal, youth, groups, clubs[, club].
    std::string pointTotals(const std::vector<std::string>& answers, const std::string& name = "uitgebreid") {
        answer(answers);
        con().keys({'J'});
        acceptFile();
        TTgjc(app());
        return readDocument("T_Collectie Teloverzicht " + name + ".rtf");
    }
    // The overview of the marked collections: show group, minimum, mark, perAnimal, youth,
    // groups, clubs[, club].
    std::string markedOverview(const std::vector<std::string>& answers, const std::string& name = "uitgebreid") {
        answer(answers);
        con().keys({'J'});
        acceptFile();
        TTgjd(app());
        return readDocument("T_Collectie Overzicht " + name + ".rtf");
    }

    std::string workbook(const std::string& title) { return tekst + "T_" + title + ".xlsx"; }
    // The rows of the workbook of `title` as the user gets it: the columns asked by their titles
    // (case does not count), each trimmed, numbers in their shortest form, joined by "|".
    std::vector<std::string> exportRows(const std::string& title, std::initializer_list<const char*> columns) {
        std::vector<std::string> rows;
        const DocResult<Sheet> read = readWorkbook(workbook(title));
        EXPECT_TRUE(read) << read.status().message();
        if (!read) return rows;
        const Sheet& sheet = read.value();
        const auto shown = [](const CellValue& v) -> std::string {
            if (const auto* text = std::get_if<std::string>(&v)) return AllTrim(*text);
            if (const auto* number = std::get_if<double>(&v)) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%.10g", *number);
                return buffer;
            }
            return {};
        };
        std::vector<int> wanted;
        for (const char* column : columns) {
            int found = 0;
            for (int c = 1; c <= sheet.lastColumn() && found == 0; ++c)
                if (Upper(shown(sheet.cell(1, c))) == Upper(column)) found = c;
            EXPECT_NE(found, 0) << column;
            wanted.push_back(found);
        }
        for (int r = 2; r <= sheet.lastRow(); ++r) {
            std::string row;
            for (std::size_t i = 0; i < wanted.size(); ++i)
                row += (i == 0 ? "" : "|") + (wanted[i] == 0 ? std::string() : shown(sheet.cell(r, wanted[i])));
            rows.push_back(row);
        }
        return rows;
    }

    // The temporary folder holds no file (no temporary index was left behind), and CAT has its
    // own four index files, without filter.
    void expectCatAsOpened() {
        EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
        EXPECT_EQ(cat().filterText(), "");
        EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
    }

    // A paragraph of small text: the style's prefix, then the text.
    std::string small() { return p().rtf_begin + RTFOPMAAK(r().r_TekstSmall); }
};

}  // namespace zandor::showtest
