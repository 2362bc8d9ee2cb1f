// The address lists per transporter: who is listed, the blocks of an exhibitor, and each
// transporter's pages numbered from 1.
#include <gmock/gmock.h>

#include <sstream>

#include "labels_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::labelstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

const char* const kTransportDocument = "T_Keuring Vervoerslijst met inzenders.rtf";

struct TransportList : LabelShow {
    void SetUp() override {
        LabelShow::SetUp();
        one().append(kMeewArea, {{"RELACD", "   7"}, {"NAAM", "Vervoer, V."}, {"PLAATS", "Ede"}});
        one().append(kMeewArea, {{"RELACD", "   8"}, {"NAAM", "Rijder, R."}});
        exhibitor("1", "Jansen, P.", {{"RELACD", "   7"}, {"AANTAL", "3"}, {"MOBIEL", "06-1234"}, {"JEUGD", "J"}});
        exhibitor("2", "Bakker, K.", {{"RELACD", "   7"}, {"AANTAL", "0"}});
        exhibitor("3", "Claes, C. {x}", {{"RELACD", "   8"}, {"AANTAL", "1"}, {"TELEFOON", "0318-1"},
                                         {"MOBIEL", "06-9"}});
        exhibitor("4", "Dekker, D.", {{"AANTAL", "5"}});
    }
    std::string run(const std::string& choice) {
        answerTransportForm(choice_, choice == "E" ? "8" : "");
        TTdea(app(), choice_);
        return readDocument(kTransportDocument);
    }
    TransportChoice choice_;
};

TEST_F(TransportList, EveryTransporterOnPagesOfItsOwn) {
    const std::string doc = run("A");
    EXPECT_EQ(occurrences(doc, "Vervoerderslijst Kleindierenshow Ede 2027"), 2);
    EXPECT_EQ(occurrences(doc, "\\pgnrestart"), 1);  // between the two, not after the last
    EXPECT_THAT(doc, HasSubstr("Jansen, P. (Jeugdlid)"));
    EXPECT_THAT(doc, HasSubstr("Telefoon: 06-1234"));
    EXPECT_THAT(doc, HasSubstr("Telefoon: 0318-1 / 06-9"));
    EXPECT_THAT(doc, HasSubstr("Claes, C. \\{x\\}"));
    EXPECT_THAT(doc, Not(HasSubstr("Bakker")));  // no entries
    EXPECT_THAT(doc, Not(HasSubstr("Dekker")));  // no transporter
    EXPECT_THAT(doc, HasSubstr("Inkooien op: woensdag 3 jan"));
    EXPECT_TRUE(inz().inOrder(kInzByCode));
    EXPECT_EQ(inz().filterText(), "");

    auto docs = testsupport::readDocuments({tekst + kTransportDocument});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u);
    for (const std::string& page : docs[0].pages) EXPECT_THAT(page, HasSubstr("Pagina 1"));
    // Of a transporter, only the data he has: Ede for the first, nothing more for the second.
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Ede"));
    EXPECT_THAT(docs[0].pages[0], Not(HasSubstr("Adres:")));
    for (const char* label : {"Adres:", "Plaats:", "Tel:"}) EXPECT_THAT(docs[0].pages[1], Not(HasSubstr(label)));
    // Nor an address line of an exhibitor without an address (Claes): no comma alone.
    for (const auto& line : docs[0].lines[1]) EXPECT_NE(line.text.substr(0, line.text.find_last_not_of(" ") + 1), ",");
}

TEST_F(TransportList, OneTransporterAndTheBareDayRefused) {
    const std::string doc = run("E");
    EXPECT_EQ(occurrences(doc, "Vervoerderslijst"), 1);
    EXPECT_THAT(doc, HasSubstr("Claes"));
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
    EXPECT_EQ(choice_.transporter, "   8");
    // The day left as "woensdag" is asked again, saying what it wants: Esc then leaves without
    // a document.
    std::filesystem::remove(tekst + kTransportDocument);
    con().keys({Key::PgDn, kLater, Key::Esc});
    choice_.cagingIn = "woensdag";
    TTdea(app(), choice_);
    EXPECT_FALSE(exists(kTransportDocument));
    EXPECT_TRUE(con().showed("Toegestaan: de dag met datum en tijd, zoals: woensdag 16-12 19.00 uur"));
}

// The transporter's name stands after his code whenever the form shows the code: kept from the
// last run, and again after Nee at the question.
TEST_F(TransportList, TheFormShowsTheTransportersNameAfterHisCode) {
    choice_.choice = "E";
    choice_.cagingIn = "woensdag 3 jan";
    choice_.transporter = "   8";
    con().keys({Key::PgDn, 'N', Key::Esc});
    TTdea(app(), choice_);
    int forms = 0;
    for (const std::string& shown : con().shown()) {
        std::vector<std::string> rows;
        std::istringstream lines(shown);
        for (std::string line; std::getline(lines, line);) rows.push_back(line);
        if (rows.size() < 13 || rows[12].find("Naam van de vervoerder") == std::string::npos) continue;
        ++forms;
        EXPECT_THAT(rows[12], HasSubstr("Rijder, R.")) << shown;
    }
    EXPECT_GE(forms, 2);  // before the question and after Nee
    EXPECT_FALSE(exists(kTransportDocument));
}

}  // namespace
}  // namespace zandor::labelstest

