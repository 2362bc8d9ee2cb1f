// The content of the crate labels: the exhibitor cell, the vouchers and the labels, in both
// languages and both widths.
#include <gmock/gmock.h>

#include "cratelabels/cratelabelruns.hpp"
#include "platform/text/cp850.hpp"
#include "support/rtf_text.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the RTF text that CrateLabelCells returns, as strings, without building a document. Three
// builders supply a fixed exhibitor, entry and option set; a test changes the fields it is about,
// makes the cells from the options and passes exhibitor and entry to each call. The data carries
// padding and braces on purpose, so that trimming and escaping show in the expected text. Labels
// can be asked for in any order, but voucher cells number themselves on from the options, so the
// order of those calls counts.
LabelExhibitor jansen(bool german = false) {
    LabelExhibitor ex;
    ex.inzcd = "   12";
    ex.naam = "Jansen {A}, P.";
    ex.adres = "Dorpsstraat 1";
    ex.postcd = "1234 AB ";
    ex.plaats = "Ede";
    ex.land = german ? "D" : "";
    ex.aantal = 4;
    ex.vouchers = 2;
    ex.german = german;
    return ex;
}

// Group 01 is outside the default list of options(), so the name stays on the label unless a test
// lists 01 or passes another group. The entry is not for sale and has no German names until a test
// sets them.
LabelEntry rabbit(const std::string& group = "01") {
    LabelEntry e;
    e.kooi = "  123 ";
    e.group = group;
    e.groupName = "Konijnen";
    e.ras = "Vlaamse reus";
    e.kleur = "Wit";
    e.klaskort = "OR";
    e.merk = "AB-12";
    return e;
}

// `across` picks the layout: 2 gives the wide label, 3 the narrow one with its smaller type and
// wrapped names.
LabelOptions options(int across, const std::string& withoutName = "04") {
    LabelOptions o;
    o.withoutName = GroupList::parse(withoutName);
    o.across = across;
    o.showName = "Kleindierenshow Ede";
    o.showYear = "2027";
    o.voucherLine1 = "** CATALOGUSBON 2027 **";
    o.voucherLine2 = "Zaterdag {9} januari";
    o.nextVoucher = 40;
    return o;
}

TEST(CrateLabelContent, ExhibitorCellAndVouchersEscapeTheirData) {
    CrateLabelCells cells(options(3));
    // The code keeps its padding here ("   12") but is trimmed in the voucher's "(12)". The two
    // spaces before Ede are the postcode's own trailing one plus the separator, and an empty
    // country adds no brackets.
    EXPECT_EQ(cells.exhibitorCell(jansen()),
              "{\\fs15 Aantal:   4  Inzender:   12}\\line \\line P. Jansen \\{A\\}\\line Dorpsstraat 1\\line "
              "1234 AB  Ede\\cell ");
    // Each voucher cell takes the next number, starting at nextVoucher: 40 and 41 here, 42 for the
    // German one below. The exhibitor cell asked for in between uses none.
    const std::string first = cells.voucherCell(jansen());
    const std::string second = cells.voucherCell(jansen());
    EXPECT_THAT(first, HasSubstr("{\\fs15\\i Zaterdag \\{9\\} januari}"));
    EXPECT_THAT(first, HasSubstr("P. Jansen \\{A\\} (12)\\line "));
    EXPECT_THAT(first, HasSubstr("{\\fs15 Bon:  40}\\cell "));
    EXPECT_THAT(second, HasSubstr("{\\fs15 Bon:  41}\\cell "));
    EXPECT_THAT(cells.exhibitorCell(jansen(true)), HasSubstr("1234 AB  Ede (D)"));
    EXPECT_THAT(cells.voucherCell(jansen(true)), HasSubstr("Nummer Guttschein:  42"));
}

TEST(CrateLabelContent, WideLabelOfAnEntryNotForSale) {
    const CrateLabelCells cells(options(2));
    EXPECT_EQ(cells.label(jansen(), rabbit()),
              "{\\fs15 Kooi:}\\tab {\\b 123}\\line {\\fs15 Diergroep:}\\tab Konijnen\\line "
              "{\\fs15 Ras:}\\tab Vlaamse reus\\line {\\fs15 Kleur:}\\tab Wit\\line "
              "{\\fs15 Klasse:}\\tab OR\\line \\ul {\\fs15 Merk:}\\tab AB-12\\tab\\ul0\\line "
              "{\\fs15 P. Jansen \\{A\\} (12)}\\line {\\fs15\\b\\i Kleindierenshow Ede 2027}\\cell ");
}

TEST(CrateLabelContent, SaleCollectionAndGermanNames) {
    LabelEntry e = rabbit();
    // A sale line takes the place of the mark line, so the mark moves up behind the class: "OR
    // AB-12".
    e.forSale = true;
    e.price = Money::cents(1250);
    e.coupled = "124, 125A";
    e.markcoll = "A";
    e.ras2 = "Deutscher Riese";
    e.kleur2 = "";  // no German name: the Dutch one
    const std::string dutch = CrateLabelCells(options(2)).label(jansen(), e);
    EXPECT_THAT(dutch, HasSubstr("{\\b 123} Collectie(A)\\line "));
    EXPECT_THAT(dutch, HasSubstr("{\\fs15 Klasse:}\\tab OR AB-12\\line "));
    EXPECT_THAT(dutch, HasSubstr("\\ul {\\fs15 Te koop:}\\tab \\'80 12.50 met 124, 125A\\tab\\ul0\\line "));
    EXPECT_THAT(dutch, Not(HasSubstr("Merk")));
    const std::string german = CrateLabelCells(options(2)).label(jansen(true), e);
    EXPECT_THAT(german, HasSubstr("{\\fs15 K\\'e4fig:}"));
    EXPECT_THAT(german, HasSubstr("{\\fs15 Rasse:}\\tab Deutscher Riese\\line "));
    EXPECT_THAT(german, HasSubstr("{\\fs15 Farbe:}\\tab Wit\\line "));
    EXPECT_THAT(german, HasSubstr(" mit 124, 125A"));
    // Off sale again, the same entry gets its mark line back, now under the German heading.
    e.forSale = false;
    EXPECT_THAT(CrateLabelCells(options(2)).label(jansen(true), e), HasSubstr("{\\fs15 Kennzeichen:} AB-12"));
}

TEST(CrateLabelContent, NarrowNamesWrapOrAreCut) {
    const CrateLabelCells cells(options(3));
    LabelEntry e = rabbit();
    e.ras = "Nederlandse hangoor dwergkonijn A";
    // The name must exceed 29 characters, or neither the wrap nor the cut below would be put to
    // the test. It breaks at a space: with "dwergkonijn" the first line would be 31 long, so it
    // stops after 19.
    ASSERT_EQ(e.ras.size(), 33u);
    EXPECT_THAT(cells.label(jansen(), e), HasSubstr("{\\fs15 Ras:}{\\fs17 \\tab Nederlandse hangoor}\\line "
                                                    "{\\fs17 \\tab dwergkonijn A}\\line "));
    // With a variety every name takes one line, cut to 29 characters.
    e.hasVariety = true;
    e.variety = "Rood";
    EXPECT_THAT(cells.label(jansen(), e), HasSubstr("{\\fs15 Ras:}{\\fs17 \\tab Nederlandse hangoor dwergkoni}\\line "
                                                    "{\\fs15 Vari\\'ebteit:}"));
    // A long colour takes the two lines and the breed is cut.
    e.hasVariety = false;
    // 39 characters: the first line ends after "en" at 27, since "zwarte" would bring it to 34.
    e.kleur = "Blauw met witte tekening en zwarte oren";
    const std::string both = cells.label(jansen(), e);
    EXPECT_THAT(both, HasSubstr("{\\fs17 \\tab Nederlandse hangoor dwergkoni}\\line "));
    EXPECT_THAT(both, HasSubstr("{\\fs15 Kleur:}{\\fs17 \\tab Blauw met witte tekening en}\\line "
                                "{\\fs17 \\tab zwarte oren}\\line "));
}

TEST(CrateLabelContent, NameLeftOffForTheListedGroupsAsWholeCodes) {
    // "4" is group 04; group 01 keeps the name.
    const CrateLabelCells byDigit(options(2, "4"));
    EXPECT_THAT(byDigit.label(jansen(), rabbit("04")), Not(HasSubstr("Jansen")));
    EXPECT_THAT(byDigit.label(jansen(), rabbit("01")), HasSubstr("P. Jansen \\{A\\} (12)"));
    // "0104" is no list of groups: it leaves no name off.
    EXPECT_THAT(CrateLabelCells(options(2, "10")).label(jansen(), rabbit("01")), HasSubstr("Jansen"));
    LabelOptions withCode = options(3, "01,04");
    // With this set, a listed group loses only the name: the exhibitor's number is printed in its
    // place.
    withCode.codeWithoutName = true;
    const std::string coded = CrateLabelCells(withCode).label(jansen(), rabbit("01"));
    EXPECT_THAT(coded, HasSubstr("{\\fs15 Inzender: 12}\\line "));
    EXPECT_THAT(coded, Not(HasSubstr("Jansen")));
}

// Codes are parted by commas, may have one digit and may have spaces around them. Digits run
// together, another separator or a code such as 19 refuse the whole text, and a blank one passes
// only where emptyAllowed is set.
TEST(CrateLabelContent, GroupListsAreWholeCodes) {
    struct Case {
        const char* typed;
        bool emptyAllowed;
        bool accepted;
    } cases[] = {{"01,03", false, true}, {"4", false, true}, {" 1, 3 ", false, true}, {"0103", false, false},
                 {"01;03", false, false}, {"19", false, false}, {"", false, false}, {"   ", true, true}};
    for (const Case& c : cases) EXPECT_EQ(groupListAccepted(c.typed, c.emptyAllowed), c.accepted) << c.typed;
}

}  // namespace
}  // namespace zandor
