#pragma once
// The show "T" of the prize lists with exhibitors, countries and prizes won, for the tests of
// the lists and exports per winner.
#include <string>

#include "honourprizes/lists/prizelists_fixture.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor::prizetest {

class WinnersTest : public PrizeListTest {
protected:
    // An exhibitor: code as stored, name as stored, country, and further fields.
    void exhibitor(const std::string& code, const std::string& name, const std::string& land = "NL",
                   testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", code}, {"NAAM", name}, {"ADRES", "Dorpsstraat 1"},
                                   {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}, {"LAND", land}, {"SYSSELECT", "N"}});
        add(kInzArea, more);
    }
    // A prize the show hands out, awarded to cage `kooi` of exhibitor `inzcd`, and further fields.
    void prize(const std::string& epcd, const std::string& inzcd, const std::string& kooi,
               testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"EPCD", epcd}, {"NAAM", "Beste dier"}, {"WAARDE", "Beker"}, {"GROEPCD", "01"},
                                   {"EPSOORT", "02"}, {"UITKEREN", "J"}, {"TOEKEN", "J"}, {"OVERLEG", "N"},
                                   {"GELD", "N"}, {"KOOI", kooi}, {"INZCD", inzcd}, {"KEURMCD", "  10"}});
        add(kEpiArea, more);
    }
    // The countries whose language is German and English.
    void countries() {
        ASSERT_TRUE(openShowTable(app(), kLandArea, false, 5, 1).ok());
        add(kLandArea, {{"LANDCD", "D  "}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        add(kLandArea, {{"LANDCD", "GB "}, {"LAND", "Engeland"}, {"TAAL", "E"}});
        add(kLandArea, {{"LANDCD", "NL "}, {"LAND", "Nederland"}, {"TAAL", "N"}});
        ASSERT_TRUE(app().db.closeArea(kLandArea).ok());
    }
    // The tables as the overviews menu leaves them for its items.
    void related() {
        EPRelatie(app(), 2);
    }
};

}  // namespace zandor::prizetest
