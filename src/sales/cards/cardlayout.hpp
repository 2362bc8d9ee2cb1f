#pragma once
// One sale card as the card run writes it: the values read for one cage, and the nine pieces
// of its text (the eight parts from the for-sale label to the pick-up card, and the column
// break after it), and the document's header.
#include <string>
#include <vector>

namespace zandor {

class App;
struct RtfPieces;
struct RtfSettings;

// The values of one card, as read from the entry of its cage, the sales record and the seller.
// Texts are code page 850 as stored; the layout trims, cuts and converts them.
struct SaleCardValues {
    std::string cage;         // the cage number, trimmed
    std::string gross;        // " 22.00": a blank and the price the buyer pays
    std::string net;          // " 18.00": a blank and the amount for the seller
    bool coupled = false;     // the entry is sold together with others
    std::string together;     // the other cages of its number, "12/14"
    bool later = false;       // not the first card written for the sales record
    std::string animalGroup;  // the name of the entry's animal group
    std::string breed;        // breed and variety
    std::string colour;
    std::string className;
    std::string mark;
    std::string exhibitorCode;  // the entry's exhibitor code, trimmed
    std::string name;           // the seller's name in reading order
    std::string address;
    std::string town;           // postcode and place
    std::string phone;
    std::string breederCard;    // "KLN 123456": the kind of the entry's federation and its number
};

// The values of the card of the entry on which CAT stands, with its seller on INZ. `together`
// and `later` are the run's.
SaleCardValues saleCardValues(App& app, bool later, const std::string& together);

// The header of the card document: the header with the page set-up (A4 portrait, two columns),
// and the paragraph the first card starts in.
std::vector<std::string> saleCardHeader(const RtfPieces& pieces, const RtfSettings& settings);

// The nine pieces of one card: the eight parts and the column break, each written as one.
std::vector<std::string> saleCardPieces(const RtfPieces& pieces, const SaleCardValues& card);

}  // namespace zandor
