#pragma once
// A show for the sale cards, the tables as "Verkoop volgsysteem" leaves them for its items:
// exhibitor 1 with four sales records: cage 5 for sale on its own (20.00), a group of cages
// 12, 13 and 14 (30.00, 40.00 and 50.00, key entry "   2"), a pair of cages 30 and 31 whose
// cage 30 has no entry, and a record with its three cage fields empty, set back to be printed
// again. Commission 10 %, paid by the seller, the net amount rounded to 0.50.
#include <filesystem>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales_fixture.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::salestest {

class CardsTest : public SalesTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        priceRules(app());
        ASSERT_TRUE(openSalesTables(app()));
        tekst = testsupport::useTextFolder(app(), folder);
        exhibitor("1", "Vries, J. de", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "8161 AB"}, {"PLAATS", "Epe"},
                                        {"TELEFOON", "0578-612345"}, {"BONDSNR1", "K.12.345"}});
        one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Wyandotte"}});
        one().append(kKleurArea, {{"KLEURCD", "01   7"}, {"KLEUR", "Zwart"}});
        one().append(kKlasArea, {{"KLASCD", "01 1"}, {"KLAS", "Oude haan"}, {"KLASKORT", "OH"}});
        const auto sale = [&](const char* cage, const char* nummer, const char* price, const char* samen) {
            entry("1", "01   5", cage, {{"NUMMER", nummer}, {"KOOP", "J"}, {"PRYS", price}, {"SAMEN", samen},
                                       {"KLEURCD", "01   7"}, {"KLASCD", "01 1"}, {"MERK", "NL-21"}});
        };
        sale("    5 ", "   1", "20.00", "");
        sale("   12 ", "   2", "30.00", "   2");
        sale("   13 ", "   3", "40.00", "   2");
        sale("   14 ", "   4", "50.00", "   2");
        sale("   31 ", "   6", "25.00", "   5");
        single = one().append(kVrkArea, {{"SAMEN", "   1"}, {"SAMEN1", "   1"}, {"KOOI", "    5 "}, {"KOOI1", "    5 "},
                                         {"INZCD", "    1"}});
        group = one().append(kVrkArea, {{"SAMEN", "   2"}, {"SAMEN1", "   2"}, {"SAMEN2", "   3"}, {"SAMEN3", "   4"},
                                        {"KOOI", "   12 "}, {"KOOI1", "   12 "}, {"KOOI2", "   13 "}, {"KOOI3", "   14 "},
                                        {"INZCD", "    1"}});
        pair = one().append(kVrkArea, {{"SAMEN", "   5"}, {"SAMEN1", "   5"}, {"SAMEN2", "   6"}, {"KOOI", "   30 "},
                                       {"KOOI1", "   30 "}, {"KOOI2", "   31 "}, {"INZCD", "    1"}});
        empty = one().append(kVrkArea, {{"SAMEN", "   7"}, {"INZCD", "    1"}, {"STATUSAFD", "N"}});
        relate(app());
    }

    // The card run by cage ("K") or by exhibitor ("I"), confirmed; `messages` Enters for the
    // messages after it (the cages without an entry, where the document went, print now).
    void cardRun(const std::string& order, int messages = 3) {
        con().keysOnlyForWaits();
        con().type(order);
        con().keys({Key::Enter, 'J'});
        for (int i = 0; i < messages; ++i) con().keys({Key::Enter});
        TThvaa(app());
    }
    std::string document(int n) {
        return testsupport::fileText(tekst + "T_Verkoop Verkoopkaarten " + std::to_string(n) + ".rtf");
    }
    bool documentExists(int n) {
        return std::filesystem::exists(tekst + "T_Verkoop Verkoopkaarten " + std::to_string(n) + ".rtf");
    }
    // The cards of a document, each up to its column break.
    std::vector<std::string> cards(const std::string& doc) {
        std::vector<std::string> found;
        const std::string column = app().rtf.rtf_kolom;
        std::size_t from = 0;
        for (std::size_t at = doc.find(column); at != std::string::npos; at = doc.find(column, from)) {
            found.push_back(doc.substr(from, at - from));
            from = at + column.size();
        }
        return found;
    }
    std::string mark(std::uint32_t recno) { return fieldAt(vrk(), recno, "STATUSAFD"); }
    void setMark(std::uint32_t recno, const char* value) {
        ASSERT_TRUE(vrk().goTo(recno).ok() && vrk().lockRecord(recno).ok());
        ASSERT_TRUE(vrk().putText("STATUSAFD", value).ok());
        ASSERT_TRUE(vrk().unlock().ok());
    }

    std::string tekst;
    std::uint32_t pair = 0, empty = 0;
};

}  // namespace zandor::salestest
