#pragma once
// Members with mandates of each kind and their selected items, the creditor data complete, and
// the collection files the runs leave in the folder of collection files.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../debits/debits_fixture.hpp"
#include "finance/sepa/sepafile.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "support/paths.hpp"
#include "support/sepa_xml.hpp"

namespace zandor::testing {

class SepaFileTest : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        ShowSettings& show = app().show;
        show.mm_cShowPlaats = "Zandvoort";
        show.mm_cShowNaamKort = "KV Zandvoort";
        show.mm_nShowIncMaxBedrag = 5000;
        show.mm_nShowIncMaxPosten = 100;
        show.mm_nShowIncMaxPerPost = 2000;
        std::filesystem::create_directories(app().folders.cMapIncasso);
        std::filesystem::create_directories(app().user.m_map_tekst);
    }

    // A member with a mandate ("E" or "D", collections made) and a fee record whose item is
    // selected for `amount`; the fee record's number. `extra` overrides the member's fields.
    std::uint32_t selected(const std::string& code, const std::string& mandate, int collections, const std::string& amount,
                           const testsupport::FieldValues& extra = {}) {
        testsupport::FieldValues m = {{"INZCD", PADLEFT(code, 5)},     {"NAAM", "Lid" + code + ", A."},
                                      {"PLAATS", "Haarlem"},            {"INCMACHT", mandate},
                                      {"BGNR", kGoodIban},              {"BIC", "ABNANL2A"},
                                      {"MANDAAT", "M-" + code},         {"INCDATUM", "20240301"},
                                      {"INCAANTAL", std::to_string(collections)}};
        for (const auto& [f, v] : extra) {
            auto it = std::find_if(m.begin(), m.end(), [&](const auto& p) { return std::string(p.first) == f; });
            if (it != m.end()) it->second = v;
            else m.emplace_back(f, v);
        }
        member(m);
        return feeRecord({{"INZCD", PADLEFT(code, 5)}, {"TOTAAL", amount}, {"INCBEDRAG", amount}, {"INCSTATUS", "S"}});
    }

    std::string status(std::uint32_t recno) { return record(kFinArea, recno, {"INCSTATUS"}); }

    // The collection files in the folder, by name.
    std::vector<std::string> files() {
        std::vector<std::string> out;
        for (const auto& f : std::filesystem::directory_iterator(app().folders.cMapIncasso))
            if (f.path().extension() == ".xml") out.push_back(f.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string read(const std::string& name) { return testsupport::readFile(app().folders.cMapIncasso + name); }

    // The form accepted as proposed (PgDn), the two questions answered yes.
    void acceptForm() {
        con().keys({Key::PgDn});
        con().type("JJ");
    }
    // The batch report's name accepted, and the messages after it closed.
    void acceptReport() { con().keys({Key::Enter, Key::Enter, Key::Enter}); }
};

// Empty when the file is valid against the direct-debit schema, otherwise what xmllint said.
inline std::string schemaProblems(const std::string& file) {
    return testsupport::xmlSchemaProblems(file, "tests/finance/sepa/pain.008.001.02.xsd");
}

using testsupport::xmlElements;

}  // namespace zandor::testing
