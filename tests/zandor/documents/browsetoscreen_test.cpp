// The paged screen list: each page is produced once, in order; earlier pages come back from
// the kept copies; the list stops offering pages after the last one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents_fixture.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A list of `pages` pages that carries a running total from page to page, as the count
// lists do: a page painted twice would show a wrong total.
struct CountingList : doctest::DocumentsTest {
    std::vector<int> calls;
    int total = 0;

    PageProducer list(int pages) {
        return [this, pages](int page) {
            calls.push_back(page);
            EXPECT_EQ(app.session.nNummerArray, page);
            // Only the producer's own lines: the rest of the page area must be clear.
            for (int r = 2; r <= 21; ++r) EXPECT_EQ(Trim(app.con.screen().text(r)), "") << "row " << r;
            total += 10;
            app.con.screen().say(2, 0, "Ras" + std::string(69, ' ') + "Pag:" + PadL(std::to_string(page), 4));
            app.con.screen().say(3, 0, std::string(80, '-'));
            app.con.screen().say(3 + page, 0, "Transport " + std::to_string(total));  // a lower row each page
            return page < pages;
        };
    }
    std::string row(int r) { return Trim(w.con.row(r)); }
};

TEST_F(CountingList, EachPageIsMadeOnceAndEarlierPagesComeFromCopies) {
    w.con.keys({Key::PgDn, Key::PgUp});
    try {
        BROWSETOSCREEN(app, list(3));
    } catch (const ScriptExhausted&) {
    }
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_EQ(row(4), "Transport 10");  // page 1 again, as it was, not a page 3
    EXPECT_EQ(row(5), "");
    EXPECT_THAT(row(2), HasSubstr("Pag:   1"));
    EXPECT_THAT(row(23), HasSubstr("PgDn=Volgende pagina"));
    EXPECT_THAT(row(24), StartsWith("Pagina 1"));

    calls.clear();
    total = 0;
    app.con.screen().clearRect(22, 0, 24, 79);
    app.con.screen().say(23, 0, "status van het scherm eronder");
    w.con.keys({Key::PgDn, Key::PgDn, Key::PgUp, Key::Home, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::Esc});
    EXPECT_EQ(BROWSETOSCREEN(app, list(3)), 3);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));  // never again after the last page
    EXPECT_EQ(row(6), "Transport 30");
    EXPECT_EQ(row(4), "");  // page 1's line was cleared before page 2 was made
    EXPECT_EQ(row(23), "status van het scherm eronder");  // the status lines are put back
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(CountingList, ASinglePageOffersNoNextPage) {
    w.con.keys({Key::PgDn, Key::Enter});
    try {
        BROWSETOSCREEN(app, list(1));
    } catch (const ScriptExhausted&) {
    }
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_EQ(row(23), "Esc=Terug");
    EXPECT_THAT(row(24), HasSubstr("einde van de lijst"));

    w.con.keys({Key::CtrlQ});  // the close request leaves the list too
    EXPECT_EQ(BROWSETOSCREEN(app, list(1)), 1);
}

TEST_F(CountingList, LastPageShownAgainFromItsCopyAfterPagingBack) {
    w.con.keys({Key::PgDn, Key::PgUp, Key::PgDn});
    try {
        BROWSETOSCREEN(app, list(2));
    } catch (const ScriptExhausted&) {
    }
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_EQ(row(5), "Transport 20");
    EXPECT_THAT(row(2), HasSubstr("Pag:   2"));
    EXPECT_THAT(row(24), HasSubstr("einde van de lijst"));
}

}  // namespace
}  // namespace zandor
