#pragma once
// A small show for the lists of awarded prizes: two show groups, three exhibitors, two clubs,
// and helpers that add a prize row of EPI and run a list with the keys of its form.
#include <functional>
#include <string>

#include "prizelists_fixture.hpp"

namespace zandor::prizetest {

class AwardedListTest : public PrizeListTest {
protected:
    void SetUp() override {
        PrizeListTest::SetUp();
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Hoenders"}});
        add(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Duiven"}});
        add(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Club twaalf"}});
        add(kSpcArea, {{"SPECCD", "1201"}, {"NAAM", "Club twaalfnul"}});
        add(kInzArea, {{"INZCD", "    1"}, {"NAAM", "Vri\x89s, J. {de}"}, {"PLAATS", "Putten"}, {"SPC3", "  12"}});
        add(kInzArea, {{"INZCD", "    2"}, {"NAAM", "Bakker, P."}, {"PLAATS", "Ede"}, {"SPC1", "1201"}});
        add(kInzArea, {{"INZCD", "    3"}, {"NAAM", "Aalders, K."}, {"PLAATS", "Epe"}});
        app().show.aDiergroep[6] = "Konijnen";
        app().show.aDiergroepAfkorting[6] = "KO";
    }

    // An awarded prize (or, with `toeken` "N" or a cage holding "NT", one that is not).
    void prize(const std::string& epcd, const std::string& showGroup, const std::string& group,
               const std::string& cage, const std::string& exhibitor, const std::string& toeken = "J",
               const std::string& kind = "02", const std::string& club = "    ") {
        add(kEpiArea, {{"EPCD", epcd}, {"SUBSHOWCD", showGroup}, {"GROEPCD", group}, {"KOOI", cage},
                       {"INZCD", exhibitor}, {"TOEKEN", toeken}, {"EPSOORT", kind}, {"SPECCD", club},
                       {"NAAM", "Beste dier " + AllTrim(epcd)}, {"WAARDE", "Beker"}});
    }

    // Runs `list` with the honour-prize tables as the overviews menu leaves them.
    void runList(const std::function<void(App&)>& list) {
        EPRelatie(app(), 2);
        list(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    }

    // The line of a prize in the standard list without extra information.
    std::string compactLine(const std::string& number, const std::string& cage) {
        return number + p().rtf_tab + "-" + p().rtf_tab + cage + p().rtf_eind;
    }
};

}  // namespace zandor::prizetest
