#pragma once
// Show A with the VAT accounts 1941 to 1946, revenue account 8000 (linked to VAT code 4) and
// the accounts of "Na boeken"; posted mutations put straight into MUT; the rates 21, 9 and 6.5;
// the VAT menu run with the keys a test queues.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "finance/finance.hpp"
#include "finance/posting/semiposting_fixture.hpp"
#include "finance/vat/vat.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {

class VatReportsTest : public SemiPostingTest {
protected:
    void SetUp() override {
        SemiPostingTest::SetUp();
        std::filesystem::create_directories(app().user.m_map_tekst);
        app().show.mm_cShowNaam = "Kleindierenshow";
        app().show.mm_cShowPlaats = "Zandvoort";
        app().show.mm_btw1 = Rate::whole(21);
        app().show.mm_btw2 = Rate::whole(9);
        app().show.mm_btw3 = *Rate::parse("6.5");
        std::vector<testsupport::FieldValues> vatAccounts;
        for (int code = 1; code <= 6; ++code)
            vatAccounts.push_back({{"REKNR", "194" + std::to_string(code)}, {"NAAM", "BTW " + std::to_string(code)},
                                   {"BR", "B"}});
        fill(kRekArea, vatAccounts);
        account("8000", "BTWCD", "4");
    }

    // A posted mutation: account, date (yyyymmdd), amount, VAT code and VAT amount.
    static testsupport::FieldValues mutation(const std::string& account, const std::string& date,
                                             const std::string& amount, const std::string& code = "",
                                             const std::string& vat = "0") {
        return {{"DATUM", date},       {"REKNR", account}, {"OMSCHR", "Regel"}, {"BEDRAG", amount},
                {"BTWCD", code},       {"BTWBEDRAG", vat}, {"JOURNAAL", "0"},   {"STUKNR", "001"},
                {"VERWNR", "00001"}};
    }
    void mutations(const std::vector<testsupport::FieldValues>& rows) { fill(kMutArea, rows); }

    // The period form answered: from month and year, to month and year.
    void period(const std::string& m1, const std::string& y1, const std::string& m2, const std::string& y2) {
        for (const std::string& value : {m1, y1, m2, y2}) {
            con().type(value);
            con().keys({Key::Enter});
        }
    }
    // Item `item` of the VAT menu over the period: confirmed, the file name as offered and the
    // message where the document went.
    void report(char item, const std::string& m1, const std::string& y1, const std::string& m2,
                const std::string& y2) {
        con().keys({item});
        period(m1, y1, m2, y2);
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
    }
    // The VAT menu with what was queued, then Einde.
    void menu() {
        con().keys({'0'});
        GRBg(app());
    }

    std::string rtf(const std::string& title) { return app().user.m_map_tekst + "A_" + title + ".rtf"; }

    // The first line of a document's text that starts with `start` after its leading blanks
    // ("" when none does).
    static std::string lineStarting(const std::string& text, const std::string& start) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const std::size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos && line.compare(first, start.size(), start) == 0) return line;
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return {};
    }
};

}  // namespace zandor::testing
