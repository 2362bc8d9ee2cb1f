// The contribution list as a word processor shows it: which members each choice lists, the
// lines with the junior's letter and the amounts, the title with the club, the totals; and the
// form's refusals.
#include <filesystem>

#include <gmock/gmock.h>

#include "contribruns_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ContribList : public ContribRunTest {
protected:
    void SetUp() override {
        ContribRunTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        app().show.mm_cShowNaam = "Kleindiershow";
        app().show.mm_cShowJaar = "2026";
        testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
        member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"PLAATS", "Ede"}, {"JEUGD", "J"}, {"SPC4", "0012"},
                {"CONTRIB1", "5.00"}, {"CONTRIB2", "-5.00"}, {"BONDSNR1", "AB123"}});
        member({{"INZCD", "    2"}, {"NAAM", "Berg, K."}, {"SPC1", "  12"}});
        member({{"INZCD", "    3"}, {"NAAM", "Cornelis, L."}, {"SPC1", "  13"}, {"CONTRIB1", "10.00"}, {"CONTRIB2", "2.00"}});
        member({{"INZCD", "    4"}, {"NAAM", "Dirksen, M."}, {"SPC2", "  12"}, {"AFDRUK", "N"}, {"CONTRIB1", "7.50"},
                {"CONTRIB2", "1.25"}, {"TELEFOON", "0318-123456"}});
        markDeleted(kInzArea, member({{"INZCD", "    5"}, {"NAAM", "Evers, N."}, {"SPC1", "  12"}, {"CONTRIB1", "3.00"}}));
    }
    // The form, "Ja", the file name as offered, the message where the document went.
    std::string list(std::initializer_list<std::string_view> values, const std::string& keep) {
        fields(values);
        con().keys({'J', Key::Enter, Key::Enter});
        GRBabd(app());
        const std::string kept = tekst + keep + ".rtf";
        std::filesystem::rename(tekst + "A_FIN Overzicht contributies.rtf", kept);
        return kept;
    }
    std::string tekst;
};

TEST_F(ContribList, EachChoiceListsItsMembersWithTheirAmountsAndTotals) {
    const std::string club = list({"N", "C", "E", "12"}, "club");
    const std::string selection = list({"I", "S", "A"}, "selection");
    const auto docs = testsupport::readDocuments({club, selection});
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape())) << docs[0].pageSizes[0];
    // With contribution data (5.00 and -5.00 count), of club 12 in any of the four fields.
    EXPECT_THAT(docs[0].text, HasSubstr("Contributielijst (De Hoenders)"));
    EXPECT_THAT(docs[0].text, HasSubstr("Kleindiershow 2026 / alleen met contributiegegevens / lid van vereniging 12"));
    EXPECT_THAT(docs[0].text, HasSubstr("J1"));
    EXPECT_THAT(docs[0].text, HasSubstr("AB123"));
    EXPECT_THAT(docs[0].text, HasSubstr("0318-123456"));
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Berg")));
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Cornelis")));
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Evers")));
    EXPECT_THAT(docs[0].text, HasSubstr("12.50"));  // 5.00 + 7.50
    EXPECT_THAT(docs[0].text, HasSubstr("-3.75"));  // -5.00 + 1.25
    EXPECT_THAT(docs[0].text, HasSubstr("8.75"));
    // The special selection: every member but the one marked "N", of every club.
    EXPECT_THAT(docs[1].text, HasSubstr("Kleindiershow 2026 / alleen speciale afdrukselectie / alles"));
    EXPECT_THAT(docs[1].text, HasSubstr("Berg"));
    EXPECT_THAT(docs[1].text, HasSubstr("Cornelis"));
    EXPECT_THAT(docs[1].text, Not(HasSubstr("Dirksen")));
    EXPECT_THAT(docs[1].text, HasSubstr("15.00"));
    EXPECT_THAT(docs[1].text, HasSubstr("-3.00"));
}

TEST_F(ContribList, AnEmptyOrUnknownClubIsRefusedSayingSoAndNoDocumentIsMade) {
    for (const char* typed : {"", "77"}) {
        fields({"N", "C", "E", typed});
        con().keys({Key::Esc});
        GRBabd(app());
    }
    EXPECT_TRUE(con().showed("Vul de code van de vereniging in"));
    EXPECT_TRUE(con().showed("77 staat niet in de tabel"));
    EXPECT_FALSE(std::filesystem::exists(tekst + "A_FIN Overzicht contributies.rtf"));
}

}  // namespace
}  // namespace zandor::testing
