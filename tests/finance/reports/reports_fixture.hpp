#pragma once
// The ledger of show A (the daybooks' accounts, 1100, 4000 and 8000, two groups) with posted
// mutations put straight into MUT, two exhibitors, and the ledger-reports menu run from its
// start with the keys a test queues.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "finance/posting/semiposting_fixture.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"

namespace zandor::testing {

class LedgerReportsTest : public SemiPostingTest {
protected:
    void SetUp() override {
        SemiPostingTest::SetUp();
        std::filesystem::create_directories(app().user.m_map_tekst);
        fill(kInzArea, {{{"INZCD", "   12"}, {"NAAM", "Jansen, J."}}, {{"INZCD", "12345"}, {"NAAM", "Pietersen, P."}}});
    }

    // A posted mutation: account, amount, and further fields (date 3-11-2026, daybook 0,
    // booking 001, processing number 00001 unless given).
    static testsupport::FieldValues mutation(const std::string& account, const std::string& amount,
                                             testsupport::FieldValues more = {}) {
        testsupport::FieldValues v = {{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Regel"},
                                      {"BEDRAG", amount},     {"JOURNAAL", "0"},   {"STUKNR", "001"},
                                      {"VERWNR", "00001"}};
        for (auto& [field, value] : more) {
            bool replaced = false;
            for (auto& [f, old] : v)
                if (std::string_view(f) == field) {
                    old = value;
                    replaced = true;
                }
            if (!replaced) v.emplace_back(field, value);
        }
        return v;
    }
    void mutations(const std::vector<testsupport::FieldValues>& rows) { fill(kMutArea, rows); }

    // The menu "Grootboekkaarten" with `keys` queued, then Einde.
    void menu(std::initializer_list<int> keys) {
        con().keys(keys);
        con().keys({'0'});
        GRBd(app());
    }

    std::string rtf(const std::string& title) { return app().user.m_map_tekst + "A_" + title + ".rtf"; }

    static std::string rowOf(const std::string& screen, int n) {
        std::istringstream in(screen);
        std::string row;
        for (int i = 0; i <= n && std::getline(in, row); ++i) {}
        return row;
    }
};

}  // namespace zandor::testing
