// A code table that is damaged or of another structure: the menu item says so, names the file
// and what to do, writes it to the error log, and neither browses nor writes the table.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "basedata/basedata.hpp"
#include "basedata_fixture.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor::basedatatest {
namespace {

using ::testing::HasSubstr;

struct BrokenTable {
    const char* name;
    std::function<void(App&, const std::string& file)> breakIt;
    const char* advice;  // part of the message
};

const BrokenTable kBroken[] = {
    {"another_structure",
     [](App& app, const std::string& file) {
         auto fields = showTable(kRasArea)->fields;
         fields[1].length += 5;  // the breed name five characters wider
         ASSERT_TRUE(app.db.create(file, fields).ok());
     },
     "niet het bestand dat het programma verwacht"},
    {"foreign_fields",
     [](App& app, const std::string& file) { ASSERT_TRUE(app.db.create(file, showTable(kLandArea)->fields).ok()); },
     "niet het bestand dat het programma verwacht"},
    // A damaged header is no fault of the indexes: re-indexing reads the same header.
    {"garbled_header",
     [](App&, const std::string& file) { ASSERT_TRUE(SCHRIJFFILE(file, std::string(600, 'x'))); },
     "Herindexeren helpt hier niet"},
    {"count_beyond_the_records",
     [](App&, const std::string& file) {
         std::string bytes = INLEZENFILE(file);
         bytes[4] = 9;  // nine records in the header, none in the file
         ASSERT_TRUE(SCHRIJFFILE(file, bytes));
     },
     "telt meer records dan het bestand bevat"},
    {"count_below_the_records_its_index_knows",
     [](App& app, const std::string& file) {
         // Three breeds written, with their keys; another program's write cut short left the
         // header counting one (a re-index would drop the other two from every list).
         ASSERT_TRUE(openShowTable(app, kRasArea, false, 0).ok());
         WorkArea& ras = app.db.area(kRasArea);
         for (int i = 0; i < 3; ++i) {
             ASSERT_TRUE(ras.appendBlank().ok());
             ASSERT_TRUE(ras.unlock().ok());
         }
         ASSERT_TRUE(app.db.closeArea(kRasArea).ok());
         std::string bytes = INLEZENFILE(file);
         bytes[4] = 1;
         ASSERT_TRUE(SCHRIJFFILE(file, bytes));
     },
     "Herindexeer niet"},
};

class BrokenCodeTable : public BaseDataTest, public ::testing::WithParamInterface<BrokenTable> {};

// Regression: the menu item returned without a word, nothing reached the error log, and a
// table of another structure was browsed (and could be written) as if it were the breeds.
TEST_P(BrokenCodeTable, MenuItemSaysWhatIsWrongAndLeavesTheTableAlone) {
    const std::string file = DBFBESTAND(app(), kRasArea);
    GetParam().breakIt(app(), file);
    const std::string before = INLEZENFILE(file);

    one().keys({'2'});  // breeds
    try {
        OH(app());
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("Rassen"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().advice));
        EXPECT_THAT(e.what(), HasSubstr("backup"));
    }
    EXPECT_FALSE(app().db.area(kRasArea).used());
    EXPECT_EQ(INLEZENFILE(file), before);
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app(), 7)), HasSubstr("ras.dat"));

    // Reorganising does not rewrite it either.
    EXPECT_FALSE(reorganiseren(app(), kRasArea).ok());
    EXPECT_EQ(INLEZENFILE(file), before);
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenCodeTable, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::basedatatest
