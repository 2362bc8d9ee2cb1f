#pragma once
// The workstation of the fee overviews (INZ and FIN open, FIN related to INZ in exhibitor-code
// order, the text folder ready), with debtors with their mandates and fee records with debit
// items in every status.
#include <string>

#include "../fees/feelists_fixture.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"

namespace zandor::sepadocstest {

using ::testing::HasSubstr;
using ::testing::Not;

// Texts joined by the tab of the documents.
inline std::string tabs(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : "\\tab ") + t;
    return joined;
}

struct Debtor {
    std::string code;
    std::string name;
    std::string status;      // FIN incstatus
    std::string amount;      // FIN incbedrag
    std::string mandate = "D";  // INZ incmacht
    std::string collections = "0";
    std::string iban = "NL91ABNA0417164300";
    std::string youth = "N";
    std::string total = "25.00";
    std::string paid = "0";
    std::string place = "Ede";
    std::string reference;  // INZ mandaat; "M-" and the code when empty
};

class SepaDocsTest : public feeliststest::FeeListTest {
protected:
    void SetUp() override {
        FeeListTest::SetUp();
        // The show's data the announcement letters name; without them they are warned of first.
        ShowSettings& show = app().show;
        show.mm_cShowPlaats = "Putten";
        show.mm_cShowSecretaris = "Jong, A. de";
        show.mm_cShowPlaatsSecretaris = "Putten";
        show.mm_cShowEmail = "secretaris@kleindiershow.nl";
    }

    void debtor(const Debtor& d) {
        testsupport::appendRecord(app(), kInzArea,
                                  {{"INZCD", PadL(d.code, 5)}, {"NAAM", d.name}, {"PLAATS", d.place},
                                   {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"BGNR", d.iban},
                                   {"BIC", "ABNANL2A"}, {"INCMACHT", d.mandate}, {"INCAANTAL", d.collections},
                                   {"INCDATUM", "20250301"},
                                   {"MANDAAT", d.reference.empty() ? "M-" + d.code : d.reference},
                                   {"JEUGD", d.youth}});
        testsupport::appendRecord(app(), kFinArea,
                                  {{"INZCD", PadL(d.code, 5)}, {"NAAM", Upper(d.name)}, {"BEDRAG1", d.total},
                                   {"TOTAAL", d.total}, {"BETAALD", d.paid}, {"INCSTATUS", d.status},
                                   {"INCBEDRAG", d.amount}});
    }
    // One debtor in every debit status: the three kinds written to a file, one still
    // selected, one returned and one in no run.
    void everyStatus() {
        debtor({.code = "20", .name = "Vries, J. de", .status = "Ve", .amount = "12.50", .mandate = "E"});
        debtor({.code = "3", .name = "Bakker, A.", .status = "V1", .amount = "20.00", .youth = "J"});
        debtor({.code = "7", .name = "Smit, K.", .status = "Vd", .amount = "7.25", .collections = "3",
                .iban = "GB29NWBK60161331926819", .paid = "30.00"});
        debtor({.code = "11", .name = "Jansen, P.", .status = "S", .amount = "15.00", .collections = "2"});
        debtor({.code = "12", .name = "Kok, T.", .status = "XX", .amount = "9.00"});
        debtor({.code = "15", .name = "Mol, R.", .status = "", .amount = "0"});
    }
};

}  // namespace zandor::sepadocstest
