#pragma once
// One entry as the entry screen holds it while it is typed: the seventeen values of the entry
// row, the way the screen normalises them, the code keys under which they are looked up, and
// the record of CAT they are read from and written to.
//
// CAT record (see the table's schema): `kooi` C6 = cage number right-aligned in five places and
// a letter or blank; `subshowcd` C2 right-aligned without leading zero; `rascd` = animal group
// (two digits) + breed number right-aligned in four; `subrascd` blank, or animal group + variety
// right-aligned in two; `kleurcd` = colour group of the animal group + colour number right-
// aligned in four; `klascd` = animal group + class right-aligned in two; `prys` is 0 whenever
// `koop` is "N".
#include <string>

#include "platform/text/money.hpp"

namespace zandor {

class App;
class WorkArea;

enum class EntryMode { invoeren, corrigeren, wijzigen };

struct EntryRow {
    std::string kooi = std::string(5, ' ');    // 1 cage number
    std::string kooiLetter = " ";               // 2 cage letter (blank or an A-number letter)
    std::string showGroup = "  ";               // 3 show group
    std::string animalGroup = "01";             // 4 animal group "01".."18"
    std::string breed = std::string(4, ' ');   // 5 breed number (or first letters of a name)
    std::string variety = "  ";                 // 6 variety number
    std::string colour = std::string(8, ' ');  // 7 colour number (or first letters of a name)
    std::string klass = "  ";                   // 8 class number
    std::string mark = std::string(15, ' ');   // 9 mark or ring
    std::string forSale = "N";                  // 10 for sale, J or N
    Money price;                                // 11 asking price
    std::string collection = " ";               // 12 collection mark
    std::string quartet = " ";                  // 13 quartet number
    std::string coupling = std::string(4, ' ');  // 14 sale-coupling key (`samen`)
    std::string judge = std::string(4, ' ');   // 15 judge code
    std::string exhibitor = std::string(5, ' ');  // 16 exhibitor code
    std::string number = std::string(4, ' ');  // 17 entry number

    bool isForSale() const { return forSale == "J"; }
};

// The highest asking price an entry may have.
inline constexpr Money kMaxEntryPrice = Money::euros(9000);

// The normal form of the row's codes: a show group, variety or class with leading zeros turned
// into blanks and right-aligned in two ("05" and "5" become " 5"); an animal group right-aligned
// with leading zeros ("1" becomes "01").
std::string twoPlaceCode(const std::string& code);
std::string twoDigitAnimalGroup(const std::string& code);

// The row in its normal form: the codes above, and the price 0 unless the entry is for sale.
void normaliseEntryRow(EntryRow& row);

// The keys of the code tables (order 1) for the row's codes.
std::string showGroupKey(const EntryRow& row);
std::string breedKey(const EntryRow& row);
std::string varietyKey(const EntryRow& row);  // blank when the row has no variety
std::string colourKey(const App& app, const EntryRow& row);
std::string classKey(const EntryRow& row);
// The cage as CAT `kooi` holds it: the number right-aligned in five places and the letter.
std::string cageCode(const EntryRow& row);

// The cage as the explanation pane shows it: "Kooi: 123A"; "" when the row has no cage.
std::string cageText(const EntryRow& row);

// The row of the entry on which CAT (work area 2) stands.
EntryRow entryFromRecord(const WorkArea& cat);

// After a save in mode "invoeren": the next row keeps the codes, the judge and the exhibitor;
// the mark starts with the prefix up to and including its first "-" for animal groups 01 and
// 02 (empty otherwise); not for sale, no marks, no cage, no coupling, no number.
void prepareNextRow(EntryRow& row);

}  // namespace zandor
