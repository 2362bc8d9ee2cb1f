#pragma once
// The catalogue's show with the runs of the collections: the forms answered field by field, and
// the documents and workbooks they leave in the text folder.
#include <filesystem>
#include <string>
#include <vector>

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
    // The rows of the export table of `title` as it was handed to the spreadsheet: the fields
    // asked, each trimmed, joined by "|".
    std::vector<std::string> exportRows(const std::string& title, std::initializer_list<const char*> fields) {
        constexpr int kArea = 60;
        std::vector<std::string> rows;
        const Status opened = app().db.use(kArea, tekst + "T_" + title + ".dbf", "EXPORTED");
        EXPECT_TRUE(opened.ok()) << opened.message();
        if (!opened.ok()) return rows;
        WorkArea& table = app().db.area(kArea);
        for (Status s = table.goTop(); s.ok() && !table.eof(); s = table.skip(1)) {
            std::string row;
            for (const char* field : fields) row += (row.empty() ? "" : "|") + AllTrim(table.text(field));
            rows.push_back(row);
        }
        (void)app().db.closeArea(kArea);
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
