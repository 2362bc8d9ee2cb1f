// The crate-label run: the form, the rows of the label sheet per exhibitor, the vouchers
// numbered on, and the document as the word processor shows it.
#include <gmock/gmock.h>

#include "labels_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::labelstest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

const char* const kDocument = "T_Keuring Kistlabels.rtf";

// The cells of the document as letters: X exhibitor, V voucher, L label, F filler; '|' a row
// end.
std::string shape(const std::string& doc) {
    std::string s;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const std::string_view rest(doc.data() + i, doc.size() - i);
        if (rest.starts_with("{\\fs15 Aantal:")) s += 'X';
        else if (rest.starts_with("{\\b ** CATALOGUSBON")) s += 'V';
        else if (rest.starts_with("{\\fs15 Kooi:}")) s += 'L';
        else if (rest.starts_with(" \\cell ")) s += 'F';
        else if (rest.starts_with("\\row ")) s += '|';
    }
    return s;
}

struct CrateLabelRun : LabelShow {
    void SetUp() override {
        LabelShow::SetUp();
        exhibitor("1", "Jansen, P.", {{"CATBON", "2"}, {"AANTAL", "4"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}});
        exhibitor("2", "Bakker, K.", {{"CATBON", "1"}, {"AANTAL", "1"}, {"POSTCD", "5678 CD"}, {"PLAATS", "Epe"}});
        for (const char* kooi : {"1", "2", "3", "4"}) add("1", kooi);
        add("2", "5", "03");
    }
    // The form with vouchers from `first`, the voucher window as offered.
    void runWithVouchers(const std::string& first) {
        con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        one().type("J");
        con().keys({Key::Enter});
        one().type(first);
        con().keys({Key::PgDn, 'J', Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
        TTdba(app());
    }
};

TEST_F(CrateLabelRun, ThreeAcrossWithVouchersNumberedOnPerExhibitor) {
    runWithVouchers("40");
    const std::string doc = readDocument(kDocument);
    EXPECT_EQ(shape(doc), "XVV|LLL|LFF|XVL|");
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Bon:  40}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Bon:  41}"));
    EXPECT_THAT(doc, HasSubstr("{\\fs15 Bon:  42}"));
    EXPECT_EQ(occurrences(doc, "\\cellx"), 4 * 3);  // every row three cells wide
    EXPECT_EQ(cat().filterText(), "");
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));

    auto docs = testsupport::readDocuments({tekst + kDocument});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    // The first row: the exhibitor and the vouchers 40 and 41 side by side, 70 mm apart.
    double exhibitorLeft = -1, voucher40 = -1, voucher41 = -1;
    for (const testsupport::TextLine& line : docs[0].lines[0]) {
        if (line.text.find("Aantal:") != std::string::npos && exhibitorLeft < 0) exhibitorLeft = line.area.left;
        if (line.text.find("Bon: 40") != std::string::npos || line.text.find("Bon:  40") != std::string::npos) {
            voucher40 = line.area.left;
        }
        if (line.text.find("Bon: 41") != std::string::npos || line.text.find("Bon:  41") != std::string::npos) {
            voucher41 = line.area.left;
        }
    }
    ASSERT_GE(exhibitorLeft, 0) << docs[0].text;
    ASSERT_GE(voucher40, 0) << docs[0].text;
    ASSERT_GE(voucher41, 0) << docs[0].text;
    EXPECT_NEAR(voucher40 - exhibitorLeft, 70, 3);
    EXPECT_NEAR(voucher41 - voucher40, 70, 3);
}

// A German exhibitor's labels were Dutch: the run read the language from a countries table it
// never opened. It opens the countries for the run and closes them again.
TEST_F(CrateLabelRun, AGermanExhibitorGetsGermanLabelsAndADutchOneDutch) {
    countries();
    exhibitor("3", "Schmidt, H.", {{"AANTAL", "1"}, {"LAND", "D"}, {"PLAATS", "Kleve"}});
    add("3", "6");
    con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
    TTdba(app());
    const std::string doc = readDocument(kDocument);
    const std::size_t german = doc.find("{\\fs15 Anzahl:   1  Aussteller:   3}");
    ASSERT_NE(german, std::string::npos) << doc;
    EXPECT_NE(doc.find("{\\fs15 Rasse:}", german), std::string::npos);
    EXPECT_EQ(doc.find("Aantal:", german), std::string::npos);  // the German exhibitor comes last
    EXPECT_NE(doc.find("{\\fs15 Aantal:"), std::string::npos);  // the Dutch ones before him
    EXPECT_LT(doc.find("{\\fs15 Aantal:"), german);
    EXPECT_FALSE(app().db.area(kLandArea).used());
}

TEST_F(CrateLabelRun, ABreakOffEndsTheDocumentWhole) {
    con().keysOnlyForWaits(false);  // the run sees the Esc typed ahead
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});
    TTdba(app());
    EXPECT_TRUE(con().showedReading("bevat de labels tot het moment van afbreken."));
    const std::string doc = readDocument(kDocument);
    EXPECT_EQ(shape(doc), "");  // stopped before the first exhibitor
    EXPECT_TRUE(doc.ends_with("\\sectd }")) << doc.substr(doc.size() - 40);
    EXPECT_EQ(cat().filterText(), "");
}

TEST_F(CrateLabelRun, EscInTheFormOrTheVoucherWindowWritesNothing) {
    con().keys({Key::Esc});
    TTdba(app());
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    one().type("J");
    con().keys({Key::PgDn, 'J', Key::Esc});
    TTdba(app());
    EXPECT_FALSE(exists(kDocument));
    EXPECT_FALSE(app().db.area(kCatArea).fileLocked());
}

TEST_F(CrateLabelRun, RefusesAGroupListThatIsNoListOfCodes) {
    con().keys({Key::Enter});
    one().type("0103");
    con().keys({Key::Enter});
    con().keys({kLater, Key::Esc});
    TTdba(app());
    EXPECT_TRUE(con().showed("zoals 01,03"));
    EXPECT_FALSE(exists(kDocument));
}

}  // namespace
}  // namespace zandor::labelstest
