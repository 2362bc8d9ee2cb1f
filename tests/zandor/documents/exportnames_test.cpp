// The field names of the export tables: only what every xBase tool takes, cut to length, and
// no two alike in one table.
#include <gtest/gtest.h>

#include "platform/text/cp850.hpp"
#include "platform/zandor/documents/exportnames.hpp"

namespace zandor {
namespace {

TEST(ExportNames, OneNameFromAText) {
    const struct { std::string text; std::size_t length; const char* name; } cases[] = {
        {"B_", 9, "B_"},
        {"A_Catalogus", 9, "A_Catalog"},
        {"C_Kooi huur", 9, "C_Kooihuu"},                        // blanks go before the cut
        {"D_ ,.*/\\+-$%^&()#@", 9, "D_"},                     // the sixteen signs of titles
        {"E_Porto's \"x\"", 9, "E_Portosx"},                  // quotes as well
        {"F_Entr" "\xe9" "e", 9, "F_Entre"},                   // a letter outside A to Z
        {"G_Entr\x82" "e", 9, "G_Entre"},                      // the same in code page 850
        {"Verschil in kas", 10, "Verschilin"},
        {"Naam_2", 10, "Naam_2"},
        {"2e termijn", 10, "F2etermijn"},                      // a name starts with a letter
        {"_x", 10, "F_x"},
        {"", 10, "F"},
        {"%%%", 10, "F"},
        {"Lange naam van een kolom", 30, "Langenaamv"},         // never past the table's length
    };
    for (const auto& c : cases) EXPECT_EQ(exportFieldName(c.text, c.length), c.name) << c.text;
}

TEST(ExportNames, TheNamesOfOneTableDiffer) {
    const struct { std::vector<std::string> texts; std::size_t length; std::vector<std::string> names; } cases[] = {
        {{"Code", "Naam", "Naam_2"}, 10, {"Code", "Naam", "Naam_2"}},
        {{"A_Kooihuur2026", "A_Kooihuur2027"}, 9, {"A_Kooihuu", "A_Kooihu2"}},
        {{"Saldo", "saldo", "SALDO"}, 10, {"Saldo", "saldo2", "SALDO3"}},
        {{"X", "X", "X2"}, 10, {"X", "X2", "X22"}},
        {{"", "%"}, 10, {"F", "F2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(exportFieldNames(c.texts, c.length), c.names) << c.texts[0];
}

}  // namespace
}  // namespace zandor
