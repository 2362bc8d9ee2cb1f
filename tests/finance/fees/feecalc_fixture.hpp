#pragma once
// A show for the fee calculation: four exhibitors (a senior with fowl and bantams and a fee
// record of his own, a youth member without entries, a senior whose fee record was deleted
// with a payment on it, a youth member with one small rodent and no record), their entries,
// and the calculation's settings for them.
#include <gtest/gtest.h>

#include "finance/fees/feecalc.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/records.hpp"

namespace zandor::testing {

inline Money amount(const char* text) { return Money::parse(text).value(); }

// Fills INZ, CAT and FIN of the active show (their tables made, not open; closed afterwards).
inline void fillFeeCalcShow(App& app) {
    for (int n : {kInzArea, kCatArea, kFinArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    using testsupport::appendRecord;
    appendRecord(app, kInzArea, {{"INZCD", "   12"}, {"NAAM", "Jansen, P."}, {"AANTAL", "3"}, {"INVOER6", "2"},
                                 {"INVOER7", "1"}, {"JEUGD", "N"}, {"CATBON", "2"}, {"DOORLOOP", " 1"}, {"RELACD", "  17"}});
    appendRecord(app, kInzArea, {{"INZCD", "   13"}, {"NAAM", "de Vries, A."}, {"AANTAL", "0"}, {"JEUGD", "J"}});
    appendRecord(app, kInzArea, {{"INZCD", "   14"}, {"NAAM", "Bakker, K."}, {"AANTAL", "2"}, {"INVOER12", "2"}, {"JEUGD", "N"}});
    appendRecord(app, kInzArea, {{"INZCD", "   15"}, {"NAAM", "Visser, W."}, {"AANTAL", "1"}, {"INVOER4", "1"}, {"JEUGD", "J"}});
    appendRecord(app, kCatArea, {{"INZCD", "   12"}, {"KLASCD", "06 5"}, {"RASCD", "06   1"}, {"KOOP", "N"}});
    appendRecord(app, kCatArea, {{"INZCD", "   14"}, {"KLASCD", "12 6"}, {"RASCD", "12   4"}, {"KOOP", "N"}});
    appendRecord(app, kCatArea, {{"INZCD", "   12"}, {"KLASCD", "07 5"}, {"RASCD", "07   2"}, {"KOOP", "J"}});
    appendRecord(app, kCatArea, {{"INZCD", "   15"}, {"KLASCD", "04 1"}, {"RASCD", "04   3"}, {"KOOP", "J"}});
    appendRecord(app, kCatArea, {{"INZCD", "   14"}, {"KLASCD", "12 6"}, {"RASCD", "12   4"}, {"KOOP", "N"}});
    appendRecord(app, kFinArea, {{"INZCD", "   12"}, {"NAAM", "Jansen"}, {"BEDRAG4", "3.00"}, {"BEDRAG9", "1.11"},
                                 {"BEDRAG10", "10.00"}, {"TOTAAL", "14.11"}});
    const std::uint32_t deleted =
        appendRecord(app, kFinArea, {{"INZCD", "   14"}, {"NAAM", "Bakker"}, {"BEDRAG1", "9.00"}, {"BEDRAG10", "7.50"},
                                     {"TOTAAL", "16.50"}, {"BETAALD", "5.00"}, {"ONVERWERK", "2.00"},
                                     {"INCBEDRAG", "4.00"}, {"INCSTATUS", "S"}, {"OLDINCSTA", "XX"}});
    WorkArea& fin = app.db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(deleted).ok());
    ASSERT_TRUE(fin.lockRecord(deleted).ok());
    ASSERT_TRUE(fin.deleteRecord().ok());
    ASSERT_TRUE(fin.unlock().ok());
    for (int n : {kInzArea, kCatArea, kFinArea}) ASSERT_TRUE(app.db.closeArea(n).ok());
}

// The settings the show is calculated with: fees per animal in groups 4, 6, 7 and 12; every
// cost item on; the pair and trio extras; no discount (its column 9).
inline FeeCalcSettings feeCalcShowSettings() {
    FeeCalcSettings s;
    s.seniorPerAnimal[5] = amount("2.50");
    s.seniorPerAnimal[6] = amount("2.00");
    s.seniorPerAnimal[11] = amount("3.00");
    s.youthPerAnimal[3] = amount("0.60");
    s.administration = {true, 2, {amount("1.50"), amount("0.75"), amount("0.50")}};
    s.catalogue = {true, 3, {amount("1.00"), amount("1.00"), amount("1.00")}};
    s.passCard = {true, 6, {amount("2.00"), amount("2.00"), amount("2.00")}};
    s.saleCard = {true, 5, {amount("0.25"), amount("0.20"), amount("0.05")}};
    s.transport = {true, 7, {amount("0.10"), amount("0.10"), amount("0.10")}};
    const char* classes[kExtraKinds] = {" 5", " 7", " 5", " 8", " 6", " 6", " 6", " 6", " 7"};
    for (std::size_t k = 0; k < kExtraKinds; ++k) s.extras[k].klasse = classes[k];
    s.extra(ExtraKind::pairsFowl) = {true, " 5", amount("0.40"), amount("0.20")};
    s.extra(ExtraKind::triosDomesticWaterfowl) = {true, " 6", amount("0.50"), amount("0.25")};
    s.discountColumn = 9;
    return s;
}

// Opens what the calculation works on, as the entry-fee menu and the run leave them: the
// branch's tables and CAT with its exhibitor index.
inline void openFeeCalcTables(App& app, const std::function<bool(App&)>& openBranch) {
    ASSERT_TRUE(openBranch(app));
    ASSERT_TRUE(openShowTable(app, kCatArea, false, 5, 1).ok());
}

}  // namespace zandor::testing
