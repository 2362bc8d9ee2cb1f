#pragma once
// A show whose money prizes are paid by bank: its own account, five winners with the bank
// details a treasurer meets (a Dutch IBAN with and without BIC, a German IBAN, an old bank
// number, none), and helpers that add a prize of EPI and read the files the runs leave.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../lists/prizelists_fixture.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/app/users.hpp"
#include "support/paths.hpp"
#include "support/sepa_xml.hpp"

namespace zandor::prizetest {

class MoneyPrizeTest : public PrizeListTest {
protected:
    void SetUp() override {
        PrizeListTest::SetUp();
        ShowSettings& show = app().show;
        show.mm_cShowPlaats = "Zandvoort";
        show.mm_cShowAdres = "Dorpsstraat 1";
        show.mm_cShowPostcode = "2042 AA";
        show.mm_cShowBank = "NL91ABNA0417164300";
        show.mm_cShowBic = "ABNANL2A";
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
        add(kInzArea, {{"INZCD", "    1"}, {"NAAM", "M\xc3\xbcller & Zn"_cp}, {"PLAATS", "Putten"},
                       {"BGNR", "NL20INGB0001234567"}, {"BIC", "INGBNL2A"}, {"JEUGD", "J"}});
        add(kInzArea, {{"INZCD", "    2"}, {"NAAM", "Bakker, P."}, {"PLAATS", "Ede"}, {"BGNR", "NL02ABNA0123456789"}});
        add(kInzArea, {{"INZCD", "    3"}, {"NAAM", "Schulz, K."}, {"PLAATS", "K\xc3\xb6ln"_cp},
                       {"BGNR", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}});
        add(kInzArea, {{"INZCD", "    4"}, {"NAAM", "Aalders, K."}, {"PLAATS", "Epe"}, {"BGNR", "1234567"},
                       {"BIC", "INGBNL2A"}});
        add(kInzArea, {{"INZCD", "    5"}, {"NAAM", "Zomer, W."}, {"PLAATS", "Elst"}});
        add(kInzArea, {{"INZCD", "    6"}, {"NAAM", "Jansen, J."}, {"PLAATS", "Ede"}, {"BGNR", "NL39RABO0300065264"},
                       {"BIC", "RABONL2U"}});
    }

    // A money prize the show pays, won by `exhibitor` in `cage`; `extra` overrides its fields.
    std::uint32_t moneyPrize(const std::string& epcd, const std::string& exhibitor, const std::string& amount,
                             const std::string& cage, const testsupport::FieldValues& extra = {}) {
        testsupport::FieldValues v = {{"EPCD", epcd},         {"NAAM", "Beste dier"}, {"WAARDE", "Geld"},
                                      {"GROEPCD", "01"},      {"EPSOORT", "02"},      {"TOEKEN", "J"},
                                      {"UITKEREN", "J"},      {"GELD", "J"},          {"BEDRAG", amount},
                                      {"KOOI", cage},         {"INZCD", exhibitor}};
        for (const auto& [f, value] : extra) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return std::string(p.first) == f; });
            if (it != v.end()) it->second = value;
            else v.emplace_back(f, value);
        }
        return add(kEpiArea, v);
    }

    // The marks of a prize: "sysselect uitbetaald".
    std::string marks(std::uint32_t recno) {
        WorkArea& epi = app().db.area(kEpiArea);
        EXPECT_TRUE(epi.goTo(recno).ok());
        return AllTrim(epi.text("SYSSELECT")) + " " + epi.money("UITBETAALD").toString(2);
    }

    // The runs' starting point: the tables as the payment-orders menu leaves them.
    void fromTheMenu() {
        EPRelatie(app(), 2);
    }

    // The credit-transfer files in the text folder, by name.
    std::vector<std::string> transferFiles() {
        std::vector<std::string> out;
        for (const auto& f : std::filesystem::directory_iterator(tekst))
            if (f.path().extension() == ".xml") out.push_back(f.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string read(const std::string& name) { return testsupport::fileText(tekst + name); }

    // The password of the finance gate, the form as proposed (PgDn) and both questions yes.
    void passAndAccept() {
        enter("geheim");
        con().keys({Key::PgDn});
        con().type("JJ");
    }
    // The batch report's name accepted, the message where it went, and "Klaar!".
    void acceptReport() { con().keys({Key::Enter, Key::Enter, Key::Enter}); }
};

// Empty when the file is valid against the credit-transfer schema, otherwise what xmllint said.
inline std::string transferSchemaProblems(const std::string& file) {
    return testsupport::xmlSchemaProblems(file, "tests/honourprizes/moneyprizes/pain.001.001.03.xsd");
}

using testsupport::xmlElements;

}  // namespace zandor::prizetest
