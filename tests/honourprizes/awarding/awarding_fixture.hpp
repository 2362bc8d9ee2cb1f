#pragma once
// The show's prizes as the judge preparation leaves them (EPI records per judge), with the
// judges and the catalogue entries they are awarded to, for the tests of the awarding screens.
#include <string>

#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {

class AwardTest : public PrizeTest {
protected:
    void SetUp() override {
        PrizeTest::SetUp();
        judge("   1", "Jansen");
        judge("   2", "Pietersen");
        entry("   12 ", "   77", "010203");
        entry("   12A", "   78", "010204");
        entry("   15 ", "   79", "020501");
    }
    void judge(const std::string& code, const std::string& naam) {
        testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", code}, {"NAAM", naam}, {"PLAATS", "Ede"}});
    }
    void entry(const std::string& kooi, const std::string& inzcd, const std::string& rascd) {
        testsupport::appendRecord(app(), kCatArea,
                                  {{"KOOI", kooi}, {"INZCD", inzcd}, {"SUBSHOWCD", " 1"}, {"RASCD", rascd},
                                   {"SUBRASCD", "   1"}, {"KLEURCD", "010007"}, {"KLASCD", "   3"}});
    }
    // A prize prepared for a judge; `toeken` "J" when he may award it.
    std::uint32_t showPrize(const std::string& epcd, const std::string& keurmcd, const std::string& toeken,
                            const std::string& kooi = "") {
        return testsupport::appendRecord(app(), kEpiArea,
                                         {{"EPCD", epcd}, {"NAAM", "Beste dier " + AllTrim(epcd)}, {"TOEKEN", toeken},
                                          {"KEURMCD", keurmcd}, {"KOOI", kooi}, {"GROEPCD", "01"}, {"EPSOORT", "02"},
                                          {"MINPRED", "ZG"}, {"UITKEREN", "J"}, {"GELD", "N"},
                                          {"CHECK", kNeverStamped}});
    }
    // The record of the show's prizes at `recno`.
    WorkArea& showPrizeAt(std::uint32_t recno) {
        WorkArea& epi = app().db.area(kEpiArea);
        EXPECT_TRUE(epi.goTo(recno).ok());
        return epi;
    }
    // The awarding screens start from the awarding menu's state: EPI related.
    void fromAwardingMenu(App& at) {
        EPRelatie(at, 2);
    }
};

}  // namespace zandor::prizetest
