#pragma once
// Show A with a chart of accounts (the contra accounts of the ten daybooks, the receivables
// 1100, an income account 8000 and an expense account 4000) for "Na boeken": lines are put
// into the daybooks, posted mutations into MUT, and the live files are read byte for byte.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "finance/finance_fixture.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "finance/posting/semiposting.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor::testing {

class SemiPostingTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        app().show.mm_cShowJaar = "2026";
        std::filesystem::create_directories(app().folders.cMapTemp);
        con().keysOnlyForWaits();  // the break-off test of the preparation finds no key
        ASSERT_TRUE(setFinanceRights(app(), false));  // the gate's own test switches it on
        fill(kRubArea, {{{"RUBRIEK", "010"}, {"NAAM", "Liquide middelen"}}, {{"RUBRIEK", "800"}, {"NAAM", "Opbrengsten"}}});
        std::vector<testsupport::FieldValues> chart;
        for (int d = 0; d < ledger::kDaybooks; ++d)
            chart.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek " + std::to_string(d)},
                             {"BR", "B"}, {"RUBRIEK", "010"}, {"DC", "D"}});
        chart.push_back({{"REKNR", "1100"}, {"NAAM", "Te ontvangen inschrijfgeld"}, {"BR", "B"}, {"DC", "D"}});
        chart.push_back({{"REKNR", "4000"}, {"NAAM", "Huur zaal"}, {"BR", "R"}, {"DC", "D"}, {"BUDGETLJ", "900"}});
        chart.push_back({{"REKNR", "8000"}, {"NAAM", "Entreegelden"}, {"BR", "R"}, {"RUBRIEK", "800"}, {"DC", "C"},
                         {"BUDGETKJ", "1200"}});
        fill(kRekArea, chart);
    }

    // A line in daybook d: account, amount, and further fields.
    void line(int d, const std::string& account, const std::string& amount, testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Regel"},
                                   {"BEDRAG", amount}, {"JOURNAAL", std::to_string(d)}, {"STUKNR", "001"}});
        fill(ledger::daybookTable(d), {more});
    }
    // Sets `field` of account `number` in REK.
    void account(const std::string& number, const char* field, const std::string& value) {
        ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
        WorkArea& rek = app().db.area(kRekArea);
        ASSERT_TRUE(rek.seek(number));
        ASSERT_TRUE(rek.lockRecord(rek.recNo()).ok());
        ASSERT_TRUE(testsupport::putField(rek, field, value).ok());
        ASSERT_TRUE(app().db.closeArea(kRekArea).ok());
    }

    // Every file of the show folder with its bytes.
    std::map<std::string, std::string> showFiles() {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(app().folders.showFolder('A')))
            out[e.path().filename().string()] = INLEZENFILE(e.path().string());
        return out;
    }
    // The files in the temporary folder.
    std::vector<std::string> tempFiles() {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(app().folders.cMapTemp, ec))
            out.push_back(e.path().filename().string());
        return out;
    }
    // "Na boeken" from its start: the preparation's closing message, then `keys` in the menu,
    // then Einde.
    void naBoeken(std::initializer_list<int> keys) {
        con().keys({Key::Enter});  // "Druk op OK om door te gaan."
        con().keys(keys);
        con().keys({'0'});
        GRBv(app());
    }
};

}  // namespace zandor::testing
