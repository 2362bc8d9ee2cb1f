// The pay-out lists and the sale overviews as they come out of the printer: every value under
// its own heading, the dates with their four-digit years inside their column.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"
#include "support/textruns.hpp"
#include "support/libreoffice.hpp"

namespace zandor::payouttest {
namespace {

using testsupport::cellOf;
using testsupport::expectApart;
using testsupport::expectUnder;
using testsupport::rowOf;
using testsupport::rowTexts;
using ::testing::ElementsAre;

class ListLayout : public PayoutTest {
protected:
    void SetUp() override {
        PayoutTest::SetUp();
        sold(forty, "20261212", "1");
        paid(forty, "20261212", "36.00");
        sold(twentyFive, "20261212", "2");
        paid(twentyFive, "20261231", "21.50");  // net 22.50: 1.00 short
        sold(group, "20261214", "1");
    }
    void overview(char order) {
        con().keys({order, Key::Enter, Key::Enter, Key::Enter});
        con().type("01,03");
        con().keys({Key::Enter, 'J'});
        acceptDocument();
    }
};

// Symptom: a date with its four-digit year was wider than the first column, so every value of
// the row moved one tab to the right (the gross under "Uitbetaald", what was paid under
// "Verschil"); "Bruto" and "Uitbetaald" ran together; the progress overview printed its counts
// as "7.00" and its two federation headings ran into each other. Fix: date columns as wide as
// their dates, amount columns as wide as their headings, counts whole, federation columns
// as wide as their names.
TEST_F(ListLayout, ValuesStandUnderTheirHeadings) {
    con().keysOnlyForWaits();
    con().keys({Key::Enter, Key::Enter, 'J'});  // paid out at the cash desk, by cage, all of 2026
    acceptDocument();
    TThvdd(app());
    con().keys({Key::Enter, Key::Enter, Key::Enter, 'J'});  // the same per exhibitor
    acceptDocument();
    TThvde(app());
    overview('D');
    TThveb(app());
    overview('D');
    tthvec(app());
    con().keys({'W', Key::Enter, 'J'});
    acceptDocument();
    TThvea(app());
    const auto docs = testsupport::readDocuments(
        {path("Verkoop Lijst per kas uitbetaalde verkochte nummers - info dieren"),
         path("Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders"),
         path("Verkoop Totaaloverzicht verkocht"), path("Verkoop Totaaloverzicht verkocht met specificatie"),
         path("Verkoop Totaaloverzicht")});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;

    for (int list : {0, 1}) {
        SCOPED_TRACE(list == 0 ? "cash list by cage" : "cash list per exhibitor");
        const auto& page = docs[static_cast<std::size_t>(list)].lines[0];
        const auto row = rowOf(page, "31-12-2026");
        EXPECT_THAT(rowTexts(row), ElementsAre("31-12-2026", "41", "Barnevelder", "NL-41", "25.00", "21.50", "1.00"));
        expectUnder(page, "Datum", cellOf(row, "31-12-2026"), false);
        expectApart(cellOf(row, "31-12-2026"), cellOf(row, "41"));
        expectUnder(page, "Bruto", cellOf(row, "25.00"), true);
        expectUnder(page, "Uitbetaald", cellOf(row, "21.50"), true);
        expectUnder(page, "Verschil", cellOf(row, "1.00"), true);
        const auto heads = rowOf(page, "Datum");
        expectApart(cellOf(heads, "Bruto"), cellOf(heads, "Uitbetaald"));
    }
    {
        SCOPED_TRACE("totals per date");
        const auto& page = docs[2].lines[0];
        const auto row = rowOf(page, "12-12-2026");
        EXPECT_THAT(rowTexts(row), ElementsAre("12-12-2026", "1", "Grote hoenders", "1", "36.00", "4.00", "40.00"));
        expectUnder(page, "Verkocht", row[0], false);
        expectApart(row[0], row[1]);
        expectUnder(page, "Kassa", row[1], false);
        expectUnder(page, "Diergroep", row[2], false);
        expectUnder(page, "Aantal", row[3], true);
        expectUnder(page, "Bruto", row[6], true);
    }
    {
        SCOPED_TRACE("specified totals");
        const auto& page = docs[3].lines[0];
        const auto row = rowOf(page, "12-12-2026");
        EXPECT_THAT(rowTexts(row), ElementsAre("12-12-2026", "1", "40", "Wyandotte", "Inschrijving", "36.00", "40.00"));
        expectUnder(page, "Verkocht", row[0], false);
        expectApart(row[0], row[1]);
        expectUnder(page, "Kassa", row[1], false);
        expectUnder(page, "Kooi 1", row[2], false);
        expectUnder(page, "Te koop gezet", row[4], false);
        expectUnder(page, "Netto", row[5], true);
        expectUnder(page, "Bruto", row[6], true);
    }
    {
        SCOPED_TRACE("progress of the sale");
        const auto& page = docs[4].lines[0];
        const auto heads = rowOf(page, "Kleindierliefhebbers NL");
        ASSERT_THAT(rowTexts(heads), ElementsAre("Kleindierliefhebbers NL", "Sierduivenbond", "Totaal", "Aantal"));
        expectApart(heads[0], heads[1]);
        const auto row = rowOf(page, "Bruto bedrag");  // put up: three amounts and the count
        ASSERT_EQ(row.size(), 5u);
        expectApart(row[0], heads[0]);
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(row[c + 1].area.right(), heads[c].area.right(), 1.0) << heads[c].text;
        EXPECT_EQ(testsupport::trimmedRun(row[4].text).find('.'), std::string::npos) << row[4].text;
    }
}

}  // namespace
}  // namespace zandor::payouttest
