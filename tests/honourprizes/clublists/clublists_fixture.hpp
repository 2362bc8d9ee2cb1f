#pragma once
// Show "T" with clubs that donated prizes, for the tests of the club lists.
#include <string>

#include "honourprizes/clublists/clublists.hpp"
#include "honourprizes/winners/winners_fixture.hpp"

namespace zandor::prizetest {

class ClubListsTest : public WinnersTest {
protected:
    void SetUp() override {
        WinnersTest::SetUp();
        app().show.mm_cShowBank = "NL91ABNA0417164300";
        app().show.aDiergroepBond[0] = "2";  // group 01 belongs to the NBS
        exhibitor("   12", "Jansen, Piet", "NL", {{"BONDSNR2", "NB123"}});
        exhibitor("   13", "Open, Olga", "NL", {{"AVG_TT", "J"}, {"PLAATS", "Ermelo"}, {"BONDSNR2", "NB456"}});
    }
    void club(const std::string& code, const std::string& name, const std::string& email = "") {
        add(kSpcArea, {{"SPECCD", code}, {"NAAM", name}, {"SECRET", "Secretaris " + name}, {"EMAIL", email}});
    }
    // A prize of club `speccd` won by cage `kooi` of exhibitor `inzcd`.
    void clubPrize(const std::string& epcd, const std::string& speccd, const std::string& inzcd, const std::string& kooi,
                   testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"SPECCD", speccd}, {"RASCD", "010001"}});
        prize(epcd, inzcd, kooi, more);
    }
    std::string list(const std::string& suffix = "") { return document("EP Opgave voor verenigingen" + suffix); }
    static std::string head(const std::string& name) { return "Opgave toegekende ereprijzen voor vereniging: " + name; }
};

}  // namespace zandor::prizetest
