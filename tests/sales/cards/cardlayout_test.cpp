// The sale cards as they come out of the printer: two whole cards to an A4 page, one in each
// column, and the title of a later card clear of its cage number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "sales/cards/cardlayout.hpp"
#include "support/libreoffice.hpp"
#include "support/scratch.hpp"

namespace zandor {
namespace {

// The fullest card: a number sold together (its later cards print "Niet van toepassing"),
// a cage number of five digits, and names and addresses as long as their fields.
SaleCardValues fullCard(int n) {
    SaleCardValues card;
    card.cage = std::to_string(12340 + n);
    card.gross = " 1250.00";
    card.net = " 1125.00";
    card.coupled = true;
    card.together = "12341/12342/12343";
    card.later = n % 3 != 0;
    card.animalGroup = "Grote hoenders en krielen";
    card.breed = "Noord-Hollandse blauwe hoenders met een lange naam";
    card.colour = "Zilverpatrijs dubbelgezoomd blauw";
    card.className = "Oude hen";
    card.mark = "NL-21-12345";
    card.exhibitorCode = "12345";
    card.name = "J.H.M. van der Vries-Oosterhout";
    card.address = "Burgemeester van Nispenstraat 121";
    card.town = "8161 AB Oud-Beijerland";
    card.phone = "0578-612345";
    card.breederCard = "KLN 123456";
    return card;
}

std::vector<testsupport::TextLine> linesWith(const std::vector<testsupport::TextLine>& page, const std::string& text) {
    std::vector<testsupport::TextLine> found;
    for (const auto& line : page)
        if (line.text.find(text) != std::string::npos) found.push_back(line);
    return found;
}

// Eleven cards: six pages, each card whole in its own column, from its for-sale label at the
// top to the name line of its pick-up card, inside the page's printable area. Before, each
// card ran over into the next column, whose column break then started the next card on a new
// page: eleven pages, each card split in two.
TEST(SaleCardLayout, TwoWholeCardsToAPage) {
    const std::string folder = testsupport::uniqueFolder("salecards");
    const RtfPieces pieces;
    const RtfSettings settings;
    std::string doc;
    for (const std::string& piece : saleCardHeader(pieces, settings)) doc += piece;
    for (int n = 0; n < 11; ++n)
        for (const std::string& piece : saleCardPieces(pieces, fullCard(n))) doc += piece;
    doc += pieces.rtf_enddoc;
    testsupport::writeFile(folder + "cards.rtf", doc);

    const auto docs = testsupport::readDocuments({folder + "cards.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 6u);
    for (std::size_t page = 0; page < docs[0].lines.size(); ++page) {
        const auto& lines = docs[0].lines[page];
        const double height = docs[0].pageSizes[page].heightMm;
        const auto tops = linesWith(lines, "TE KOOP");
        const auto pickUps = linesWith(lines, "AFHAALKAART");
        const std::size_t cards = page + 1 < docs[0].lines.size() ? 2 : 1;
        ASSERT_EQ(tops.size(), cards) << "page " << page + 1;
        ASSERT_EQ(pickUps.size(), cards) << "page " << page + 1;
        for (std::size_t c = 0; c < cards; ++c) {
            // The label of the card in its column and, below it, the last line of its pick-up card.
            const bool right = tops[c].area.left > 105;
            EXPECT_EQ(pickUps[c].area.left > 105, right) << "page " << page + 1;
            double lastLine = 0;
            for (const auto& line : lines)
                if ((line.area.left > 105) == right) lastLine = std::max(lastLine, line.area.bottom());
            const auto names = linesWith(lines, "Naam:");
            bool pickUpName = false;
            for (const auto& name : names)
                pickUpName = pickUpName || ((name.area.left > 105) == right && name.area.top > pickUps[c].area.top);
            EXPECT_TRUE(pickUpName) << "page " << page + 1 << ": the pick-up card is cut off";
            EXPECT_GE(tops[c].area.top, 4.0) << "page " << page + 1;
            EXPECT_LE(lastLine, height - 4.0) << "page " << page + 1;
        }
    }
    // "NIET VOOR ADMINISTRATIE" ends before "Kooi 12341" begins on the same line.
    const auto& first = docs[0].lines[0];
    const auto title = linesWith(first, "NIET VOOR ADMINISTRATIE");
    ASSERT_FALSE(title.empty());
    bool cageFound = false;
    for (const auto& line : first) {
        if (line.text.find("Kooi 12341") == std::string::npos) continue;
        if (std::abs(line.area.top - title[0].area.top) > 3) continue;
        cageFound = true;
        EXPECT_EQ(line.text.find("ADMINISTRATIE"), std::string::npos) << line.text;
        EXPECT_LT(title[0].area.right() + 1, line.area.left);
    }
    EXPECT_TRUE(cageFound);
}

}  // namespace
}  // namespace zandor
