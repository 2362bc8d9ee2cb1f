#pragma once
// The ledger of show A (book year 2026) with the balance-reports menu run from its start with
// the keys a test queues, and helpers for the accounts, the account links and the screens.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "finance/balance/balance.hpp"
#include "finance/reports/reports_fixture.hpp"

namespace zandor::testing {

class BalanceTest : public LedgerReportsTest {
protected:
    // An account appended to REK: number, name, "B" or "R", "D" or "C", group, this year's
    // amount, and further fields.
    void addAccount(const std::string& number, const std::string& name, const std::string& br, const std::string& dc,
                    const std::string& group, const std::string& amount, testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"REKNR", number}, {"NAAM", name}, {"BR", br}, {"DC", dc}, {"RUBRIEK", group},
                                   {"BEDRAGLJ", amount}});
        fill(kRekArea, {more});
    }
    // KOP with `count` records, record n linking the account numbers[n - 1] ("" for none).
    void kop(const std::vector<std::string>& numbers) {
        std::vector<testsupport::FieldValues> records;
        for (const std::string& n : numbers) records.push_back({{"REKNR", n}});
        fill(kKopArea, records);
    }
    // The report accounts in records 12 to 14, the others empty.
    void reportAccounts(const std::string& rounding, const std::string& resultRounding, const std::string& reserve) {
        std::vector<std::string> numbers(11, "");
        numbers.insert(numbers.end(), {rounding, resultRounding, reserve});
        kop(numbers);
    }

    // The menu "Balans enz." with `keys` queued, then Einde.
    void balanceMenu(std::initializer_list<int> keys) {
        con().keys(keys);
        con().keys({'0'});
        GRBe(app());
    }

    // The last screen shown that held `text`.
    std::string lastScreenWith(const std::string& text) {
        const auto& shown = con().shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->find(text) != std::string::npos) return *it;
        return {};
    }

    // The text with every run of blanks and line ends as one blank: a title the word processor
    // wrapped reads as one line.
    static std::string flat(const std::string& text) {
        std::istringstream words(text);
        std::string out;
        for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
        return out;
    }

    // The words of the first line of `text` that holds `label`, from `label` on.
    static std::vector<std::string> wordsOf(const std::string& text, const std::string& label) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t at = line.find(label);
            if (at == std::string::npos) continue;
            std::istringstream words(line.substr(at + label.size()));
            std::vector<std::string> out;
            for (std::string w; words >> w;) out.push_back(w);
            return out;
        }
        return {"(no line with " + label + ")"};
    }
};

}  // namespace zandor::testing
