#pragma once
// A show with exhibitors for the fee screens: the tables the fee, contribution and debit menu
// opens, FIN standing in code order with INZ following it, as the entry-fee menu leaves them.
#include <string>
#include <vector>

#include "finance/finance.hpp"
#include "finance/fees/feescreens.hpp"
#include "finance/finance_fixture.hpp"

namespace zandor::testing {

class FeeTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        fill(kInzArea, {
            {{"INZCD", "   12"}, {"NAAM", "Jansen, P."}, {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "1234 AB"},
             {"PLAATS", "Zandvoort"}, {"TELEFOON", "023-5551234"}, {"MOBIEL", "06-12345678"},
             {"BGNR", "NL91ABNA0417164300"}, {"BONDSNR1", "AB123"}, {"BONDSNR2", "X9"}, {"AANTAL", "14"},
             {"JEUGD", "N"}, {"CATBON", "2"}, {"DOORLOOP", " 3"}, {"RELACD", "  17"}},
            {{"INZCD", "   13"}, {"NAAM", "de Vries, A."}, {"MOBIEL", "06-87654321"},
             {"BGNR", "DE89370400440532013000"}, {"JEUGD", "J"}, {"CATBON", "0"}},
        });
    }
    // Opens the branch's tables and puts FIN in code order with INZ following it.
    void openTables(App& a) {
        ASSERT_TRUE(GRBaOpenDbf(a));
        ASSERT_TRUE(a.db.area(kFinArea)
                        .setRelation(kInzArea, [](const WorkArea& f) { return f.text("INZCD"); }, "FIN->inzcd")
                        .ok());
    }
    void openTables() { openTables(app()); }
    // Fee records appended with the tables of the branch open.
    std::uint32_t addFee(App& a, const testsupport::FieldValues& values) {
        return testsupport::appendRecord(a, kFinArea, values);
    }
    std::uint32_t addFee(const testsupport::FieldValues& values) { return addFee(app(), values); }
    // The live fee records: code, name, the columns given, totaal.
    std::vector<std::string> fees(std::initializer_list<const char*> fields) {
        return testsupport::rows(app(), kFinArea, fields);
    }
    std::string fee(std::uint32_t recno, const char* field) {
        WorkArea& fin = app().db.area(kFinArea);
        const auto at = fin.recNo();
        EXPECT_TRUE(fin.goTo(recno).ok());
        std::string text = fin.text(field);
        (void)fin.goTo(at);
        return text;
    }
};

}  // namespace zandor::testing
