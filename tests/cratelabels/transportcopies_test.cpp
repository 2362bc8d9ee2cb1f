// The copies of the pick-up cards for the transporters: each transporter's copies in a part of
// its own with its exhibitors' cards, pages numbered from 1 per transporter, and a break-off
// that still ends the document.
#include <gmock/gmock.h>

#include "labels_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::labelstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

const char* const kCopiesDocument = "T_Keuring Vervoerslijst met afhaalkaarten.rtf";

// Every group the document opens is closed again: the document has its closing piece.
bool whole(const std::string& doc) {
    int depth = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == '\\') ++i;
        else if (doc[i] == '{') ++depth;
        else if (doc[i] == '}' && --depth == 0) return i + 1 == doc.size();
    }
    return false;
}

struct TransportCopies : LabelShow {
    void SetUp() override {
        LabelShow::SetUp();
        one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Vervoer, V."}, {"PLAATS", "Ede"}});
        one().append(kMeewArea, {{"RELACD", "   8"}, {"NAAM", "Rijder, R."}});
        exhibitor("1", "Jansen, P.", {{"RELACD", "   7"}, {"AANTAL", "2"}, {"JEUGD", "J"}});
        exhibitor("2", "Bakker, K.", {{"RELACD", "   7"}, {"AANTAL", "1"}});
        exhibitor("3", "Claes, C. {x}", {{"RELACD", "   8"}, {"AANTAL", "1"}});
        exhibitor("4", "Dekker, D.", {{"AANTAL", "1"}});
        exhibitor("5", "Evers, E.", {{"RELACD", "   8"}, {"AANTAL", "0"}});  // no entries: no card
        add("3", "30");
        add("1", "11", "03", {{"KOOP", "J"}, {"PRYS", "12.50"}});
        add("2", "20");
        add("1", "10");
        add("4", "40");
    }
    // The form: all transporters, or transporter `code` typed at the left of its field.
    std::string run(const std::string& code = "") {
        answerTransportForm(choice_, code);
        TTdeb(app(), choice_);
        return readDocument(kCopiesDocument);
    }
    TransportChoice choice_;
};

TEST_F(TransportCopies, EachTransporterInAPartOfItsOwn) {
    const std::string doc = run();
    // Three cards: Jansen and Bakker under the first transporter, then Claes under the second.
    EXPECT_EQ(occurrences(doc, "Kopie afhaalkaart vervoerder"), 3);
    const std::size_t jansen = doc.find("P. Jansen");
    const std::size_t bakker = doc.find("K. Bakker");
    const std::size_t second = doc.find("Kopie afhaalkaart vervoerder R. Rijder");
    const std::size_t claes = doc.find("Claes");
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(jansen, bakker);
    EXPECT_LT(bakker, second);
    EXPECT_LT(second, claes);
    EXPECT_EQ(occurrences(doc, "Kopie afhaalkaart vervoerder V. Vervoer"), 2);
    EXPECT_EQ(occurrences(doc, "\\pgnrestart"), 2);  // each transporter's pages from 1
    EXPECT_EQ(occurrences(doc, "\\sect "), 2);        // every card after the first on a new page
    EXPECT_THAT(doc, HasSubstr("\\{x\\}"));
    EXPECT_THAT(doc, HasSubstr("Inkooien op: woensdag 3 jan"));
    EXPECT_THAT(doc, HasSubstr("De vermelde verkoopprijzen zijn inclusief provisie!"));
    EXPECT_THAT(doc, Not(HasSubstr("Dekker")));  // no transporter
    EXPECT_THAT(doc, Not(HasSubstr("Evers")));   // no entries
    EXPECT_THAT(doc, Not(HasSubstr("\\landscape")));
    // Jansen's entries by animal group, each group headed.
    const std::size_t group01 = doc.find("Ras 01", jansen);
    const std::size_t group03 = doc.find("Ras 03", jansen);
    EXPECT_LT(group01, group03);
    EXPECT_LT(group03, bakker);
    EXPECT_TRUE(whole(doc)) << doc.substr(doc.size() - 40);
    // The entries are left as they were.
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
    EXPECT_EQ(cat().filterText(), "");

    auto docs = testsupport::readDocuments({tekst + kCopiesDocument});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 3u);
    const char* const numbers[] = {"Pagina 1", "Pagina 2", "Pagina 1"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_THAT(docs[0].pages[i], HasSubstr(numbers[i])) << docs[0].pages[i];
        EXPECT_THAT(docs[0].pages[i], HasSubstr("Kopie afhaalkaart vervoerder"));
        EXPECT_TRUE(docs[0].pageSizes[i].is(testsupport::PageSize::A4Portrait())) << docs[0].pageSizes[i];
    }
    EXPECT_THAT(docs[0].pages[2], HasSubstr("Claes"));
    EXPECT_THAT(docs[0].pages[2], Not(HasSubstr("Jansen")));
}

TEST_F(TransportCopies, OneTransporterByItsCodeTypedAtTheLeft) {
    const std::string doc = run("8");
    EXPECT_EQ(choice_.transporter, "   8");
    EXPECT_EQ(occurrences(doc, "Kopie afhaalkaart vervoerder R. Rijder"), 1);
    EXPECT_THAT(doc, HasSubstr("Claes"));
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
}

TEST_F(TransportCopies, ABreakOffEndsTheDocumentWhole) {
    con().keysOnlyForWaits(false);  // the run sees the Esc typed ahead
    con().keys({Key::Enter});
    one().type("woensdag 3 jan");
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});
    TTdeb(app(), choice_);
    EXPECT_TRUE(con().showedReading("bevat de afhaalkaarten tot het moment van afbreken."));
    const std::string doc = readDocument(kCopiesDocument);
    EXPECT_EQ(occurrences(doc, "Kopie afhaalkaart vervoerder"), 1);  // stopped in the first card
    EXPECT_TRUE(whole(doc)) << doc.substr(doc.size() - 40);
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
    EXPECT_EQ(cat().filterText(), "");
}

TEST_F(TransportCopies, TheBareDayOrEscInTheFormWritesNothing) {
    con().keys({Key::PgDn, kLater, Key::Esc});
    choice_.cagingIn = "woensdag";
    TTdeb(app(), choice_);
    EXPECT_FALSE(exists(kCopiesDocument));
}

}  // namespace
}  // namespace zandor::labelstest
