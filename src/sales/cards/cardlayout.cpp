// The sale card: eight parts in one column of an A4 page in two columns, from the for-sale
// label on the cage to the pick-up card. The first card of a number carries the
// administration part and open lines for the buyer and the payment; the later cards of a
// number sold together say that those parts do not apply to them.
#include "sales/cards/cardlayout.hpp"

#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Turns the entry of one cage into the RTF text of its sale card. saleCardValues() copies what the
// card needs from the current records, and CardWriter lays those values out without touching a
// table. saleCardHeader() is written once, before the first card; after it come the pieces of each
// card in the order given. That order is binding, because a part without tab stops of its own,
// such as seller() or payment(), goes on with those of the part before it.
constexpr int kCardRight = 4536;  // the right edge of a card's text, twips from its column's edge
// The top and bottom margins of the page: a whole card fills one column between them, so that
// a page holds two cards.
constexpr int kCardPageMargin = 454;

// With `middle` 0 there is no stop between the left and right edges, so a single tab after a title
// goes straight to the right edge. Only the dotted set turns widow control on.
std::string cardTabSet(int middle, bool dotted = false) {
    ParagraphFormat format;
    format.tabs.push_back(leftTab(0));
    if (middle > 0) format.tabs.push_back(leftTab(middle));
    format.tabs.push_back(rightTab(kCardRight, dotted ? TabLeader::dots : TabLeader::none));
    format.widowControl = dotted;
    return paragraphFormat(format);
}

// The paragraph starts of the card: A to E.
std::string cardTabsA() { return cardTabSet(175); }
std::string cardTabsB() { return cardTabSet(1418); }
std::string cardTabsC() { return cardTabSet(0); }
std::string cardTabsD() { return cardTabSet(1275); }
// The second tab of a line in this set draws dots up to the right edge: that is the line the user
// writes on.
std::string cardTabsE() { return cardTabSet(1418, true); }

// Filled or cut to `width`, trimmed and converted.
std::string cardText(const std::string& text, int width = 0) {
    // The padding is trimmed off again, so `width` only cuts: with 27, a text of 30 characters
    // keeps 27 and one of 5 stays 5. The cut comes before the conversion, so it counts stored
    // characters and cannot split an RTF code.
    return RTFCONVERT(AllTrim(width > 0 ? PADRIGHT(text, width) : text));
}

class CardWriter {
public:
    // Both arguments are kept by reference and must outlive the writer.
    CardWriter(const RtfPieces& pieces, const SaleCardValues& card) : p_(pieces), c_(card) {}

    std::vector<std::string> pieces() const {
        // The column break comes last, so the next card starts at the top of a fresh column.
        return {forSaleLabel(), administration(), seller(), buyer(), payment(), payOut(), soldLabel(),
                pickUpCard(), p_.rtf_kolom};
    }

private:
    // A line: its style, then its pieces as RTF.
    std::string line(const char* style, const std::string& rtf) const {
        return p_.rtf_begin + RTFOPMAAK(style) + rtf + p_.rtf_eind;
    }
    std::string blank(const char* style) const { return line(style, " "); }
    std::string tab() const { return p_.rtf_tab; }
    std::string normal() const { return p_.rtf_normal; }
    static std::string euro() { return RTFCONVERT("€"_cp); }
    // "Label:", the value after the tab in bold.
    std::string labelled(const char* label, const char* valueStyle, const std::string& value) const {
        return line("20NNNN", std::string(label) + normal() + tab() + RTFOPMAAK(valueStyle) + value);
    }
    // An entry sold alone gives a blank, not an empty text; the line itself is printed either way,
    // so cards keep the same number of lines.
    std::string together() const { return c_.coupled ? "Samen met: " + cardText(c_.together) : " "; }
    std::string cageLine(const char* title) const {
        return line("28JNNN", std::string(title) + tab() + "Kooi " + cardText(c_.cage)) +
               line("22JNNN", tab() + together());
    }
    // The first tab goes to the middle stop and the second puts the mark against the right edge,
    // so this needs a set with a middle stop: B or D.
    std::string classAndMark() const {
        return line("20NNNN", "Klasse/merk:" + normal() + tab() + RTFOPMAAK("20JNNN") + cardText(c_.className) + " " +
                                  normal() + tab() + RTFOPMAAK("17JNNN") + cardText(c_.mark));
    }
    // `width` goes with `entryStyle`: callers pass 27 with "20JNNN" and 36 with "16JNNN". It cuts
    // breed and colour; the group name is printed whole.
    std::string animal(const char* entryStyle, int width) const {
        return labelled("Diergroep:", "20JNNN", cardText(c_.animalGroup)) +
               labelled("Ras:", entryStyle, cardText(c_.breed, width)) +
               labelled("Kleur:", entryStyle, cardText(c_.colour, width));
    }
    // What the later cards of a number print where the first has open lines.
    std::string notApplicable() const { return c_.later ? "Niet van toepassing" : ""; }

    std::string forSaleLabel() const {
        std::string text = cardTabsA();
        // The price brings its own leading blank: " 22.00" prints as "TE KOOP € 22.00".
        text += line("28JNNN", "TE KOOP " + euro() + c_.gross + tab() + "Kooi " + cardText(c_.cage));
        // Two tabs here: on a line without a title the first stops at 175 and the second reaches
        // the right edge. Set C has no such stop, so administration() needs one.
        text += line("22JNNN", tab() + tab() + together());
        text += cardTabsB() + animal("20JNNN", 27) + classAndMark();
        for (int i = 0; i < 2; ++i) text += blank("20NNNN");
        return text;
    }

    // A later card differs only in its title line; price, animal and class are printed on it as
    // well.
    std::string administration() const {
        std::string text = cardTabsC();
        if (!c_.later) {
            text += line("28JNNN", "ADMINISTRATIE" + tab() + "Kooi " + cardText(c_.cage));
        } else {
            // Smaller than the title of the first card: room for a cage number of five digits.
            text += line("20JNNN", "NIET VOOR ADMINISTRATIE" + normal() + RTFOPMAAK("28JNNN") + tab() + "Kooi " +
                                       cardText(c_.cage));
        }
        text += line("22JNNN", tab() + together());
        text += cardTabsD();
        // Converted without cardText(), which would trim the blank between the euro sign and the
        // amount.
        text += labelled("Prijs:", "20JNNN", euro() + RTFCONVERT(c_.gross));
        text += animal("20JNNN", 27);
        text += labelled("Klasse/merk:", "20JNNN", RTFCONVERT(AllTrim(c_.className) + " " + AllTrim(c_.mark)));
        return text + blank("14NNNN");
    }

    // Uses the stops of cardTabsD() that administration() set last, so the values line up at 1275.
    std::string seller() const {
        std::string text = line("20JJNN", "Inzender");
        text += line("20NNNN", "Code:" + tab() + AllTrim(c_.exhibitorCode));
        text += line("20NNNN", "Naam" + tab() + normal() + RTFOPMAAK("20JNNN") + cardText(c_.name));
        text += line("20NNNN", "Adres:" + tab() + cardText(c_.address));
        text += line("20NNNN", "Plaats:" + tab() + cardText(c_.town));
        text += line("20NNNN", "Telefoon:" + tab() + cardText(c_.phone));
        text += line("20NNNN", "Fokkerskaart:" + tab() + cardText(c_.breederCard));
        return text + blank("14NNNN");
    }

    std::string buyer() const {
        std::string text = line("20JJNN", "Koper" + normal() + RTFOPMAAK("16NNNN") + " ");
        // Set after the title, these dotted stops also serve payment() and payOut(), until
        // soldLabel() sets its own.
        text += cardTabsE();
        bool first = true;
        for (const char* label : {"Naam:", "Adres:", "Plaats:", "Telefoon:"}) {
            // Blank lines stand between the entries only: four labels, three blanks.
            if (!first) text += blank("16NNNN");
            first = false;
            // For "Naam:" the first tab goes to 1418 and the second runs in dots towards 4536. On
            // a later card "Niet van toepassing" ends at that right edge; on the first card
            // nothing follows the dots.
            text += line("16NNNN", label + tab() + tab() + notApplicable());
        }
        return text + blank("14NNNN");
    }

    std::string payment() const {
        std::string text = line("20JJNN", "Betaald door de koper ");
        if (!c_.later) {
            text += line("20NNNN", euro() + RTFCONVERT(c_.gross) + " Ja / Nee / Verrekenen " + tab());
            text += line("20NNNN", "Datum/Kassa:" + tab() + tab());
        } else {
            // The line opens in "20NNNN", so the switch to the other style has to travel with the
            // text.
            const std::string none = normal() + RTFOPMAAK("16NNNN") + notApplicable();
            text += line("20NNNN", "Ja / Nee / Verrekenen " + tab() + none);
            text += line("20NNNN", "Datum/Kassa:" + tab() + tab() + none);
        }
        return text + blank("14NNNN");
    }

    std::string payOut() const {
        // The seller's amount is printed on later cards too; only the lines to be filled in are
        // marked as not applying.
        std::string text = line("20JJNN", "Uit te betalen " + euro() + RTFCONVERT(c_.net));
        text += blank("16NNNN");
        text += line("16NNNN", "Per Kas / Bank " + tab() + notApplicable()) + blank("16NNNN");
        text += line("16NNNN", "Handtekening ontvanger:" + tab() + notApplicable()) + blank("16NNNN");
        text += line("16NNNN", "Naam ontvanger:" + tab() + tab() + notApplicable()) + blank("16NNNN");
        text += line("16NNNN", "Legitimatiebewijs:" + tab() + tab() + notApplicable());
        return text + blank("20NNNN");
    }

    std::string soldLabel() const {
        // Set C must come before cageLine(): it ends the dotted stops left by buyer(), and lets
        // the single tab before the cage reach the right edge.
        std::string text = cardTabsC() + p_.rtf_regel + cageLine("VERKOCHT");
        text += cardTabsD() + animal("16JNNN", 36) + classAndMark() + blank("18NNNN");
        text += cardTabsE() + line("20NNNN", "Koper:" + tab() + tab());
        for (int i = 0; i < 2; ++i) text += blank("20NNNN");
        return text;
    }

    std::string pickUpCard() const {
        std::string text = cardTabsC() + cageLine("AFHAALKAART");
        text += cardTabsD() + animal("16JNNN", 36) + classAndMark() + line("18NJNNN", "Controle:");
        // The dotted stops do not run on into the next card, which begins by setting set A.
        return text + cardTabsE() + line("20NNNN", "Naam:" + tab() + tab());
    }

    const RtfPieces& p_;
    const SaleCardValues& c_;
};

// At end of file there is no related record: the field stays empty and the card is still made.
std::string relatedText(const App& app, int area, const char* field) {
    const WorkArea& a = app.db.area(area);
    return a.eof() ? std::string() : a.text(field);
}

}  // namespace

// Reads whatever records are current, so CAT must stand on the cage's entry. The card run seeks
// that cage first, and again when looking up the coupled cages has moved VRK.
SaleCardValues saleCardValues(App& app, bool later, const std::string& together) {
    const WorkArea& cat = app.db.area(kCatArea);
    SaleCardValues card;
    card.cage = AllTrim(cat.text("KOOI"));
    const Money prys = cat.money("PRYS");
    // Both amounts come from the same PRYS: 4 asks for the buyer's price, 5 for the seller's
    // amount. Trimming removes the fill to 9 positions before one blank is put back.
    card.gross = " " + AllTrim(ESTR(VERKOOPPRIJS(app, 4, prys), 9, 2));
    card.net = " " + AllTrim(ESTR(VERKOOPPRIJS(app, 5, prys), 9, 2));
    // Taken from the entry's key, not from `together`: a key that finds no sales record still
    // prints "Samen met:", with no cages after it.
    card.coupled = !Empty(cat.text("SAMEN"));
    card.together = together;
    card.later = later;
    card.animalGroup = GROEP(app, Left(cat.text("RASCD"), 2), 3);
    card.breed = RASNAAM(app);
    card.colour = relatedText(app, kKleurArea, "KLEUR");
    card.className = relatedText(app, kKlasArea, "KLAS");
    card.mark = cat.text("MERK");
    card.exhibitorCode = AllTrim(cat.text("INZCD"));
    card.name = AllTrim(NAAMNORMAAL(relatedText(app, kInzArea, "NAAM")));
    card.address = relatedText(app, kInzArea, "ADRES");
    // The outer trim covers a missing postcode, which would otherwise leave a blank before the
    // place.
    card.town = AllTrim(AllTrim(relatedText(app, kInzArea, "POSTCD")) + " " + relatedText(app, kInzArea, "PLAATS"));
    card.phone = relatedText(app, kInzArea, "TELEFOON");
    // Any code other than "2" counts as 1. The one value picks both the card's name and the number
    // field, so the two cannot get mixed.
    const int kind = BONDCODE(app) == "2" ? 2 : 1;
    card.breederCard = AllTrim(CHARREM(".", AllTrim(FKNRNAAM(kind))) + " " +
                               AllTrim(relatedText(app, kInzArea, kind == 2 ? "BONDSNR2" : "BONDSNR1")));
    return card;
}

std::vector<std::string> saleCardHeader(const RtfPieces& pieces, const RtfSettings& settings) {
    PageSetup page;
    page.columns = 2;
    page.columnSpace = 850;
    page.marginTop = kCardPageMargin;
    page.marginBottom = kCardPageMargin;
    ParagraphFormat first;
    // The same stops as cardTabsB(); they hold only until forSaleLabel() sets its own.
    first.tabs = {leftTab(0), leftTab(1418), rightTab(kCardRight)};
    return {documentHeader(pieces, settings, pageSetupString(page)) + Session::cLineFeed, paragraphFormat(first)};
}

std::vector<std::string> saleCardPieces(const RtfPieces& pieces, const SaleCardValues& card) {
    // The writer lives for this expression only; the strings returned are copies and do not depend
    // on it.
    return CardWriter(pieces, card).pieces();
}

}  // namespace zandor
