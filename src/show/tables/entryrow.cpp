/*
 * Translates an entry between CAT's fixed-width composite fields and the separate codes of the
 * typed row. entryFromRecord cuts a record into codes and drops the group prefixes. The key
 * functions put a prefix back, mostly from the row's animal group as it stands, so
 * normaliseEntryRow should have run on typed codes first. prepareNextRow clears what belongs to
 * one entry and leaves the other values for the next.
 */
#include "show/tables/entryrow.hpp"

#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

// Leading zeros read as blanks, right-aligned in the width: "05" and "5" become " 5".
std::string withoutLeadingZeros(const std::string& code, long width) {
    // The inner trim brings the zeros to the front, the outer one drops the blanks that replace
    // them: "05" becomes " 5", then "5", then " 5". "10" keeps its zero.
    return PADLEFT(AllTrim(REPLLEFT(AllTrim(code), ' ', '0')), width);
}

std::string rightAlignedCode(const std::string& code, long width) { return PADLEFT(AllTrim(code), width); }

}  // namespace

std::string twoPlaceCode(const std::string& code) { return withoutLeadingZeros(code, 2); }

std::string twoDigitAnimalGroup(const std::string& code) { return REPLLEFT(rightAlignedCode(code, 2), '0'); }

void normaliseEntryRow(EntryRow& row) {
    row.showGroup = twoPlaceCode(row.showGroup);
    row.animalGroup = twoDigitAnimalGroup(row.animalGroup);
    row.variety = twoPlaceCode(row.variety);
    row.klass = twoPlaceCode(row.klass);
    // Runs last and looks only at the sale flag, so a price typed before the entry was taken off
    // sale does not survive.
    if (!row.isForSale()) row.price = Money();
}

std::string showGroupKey(const EntryRow& row) { return withoutLeadingZeros(row.showGroup, 2); }

// Six characters, like RASCD: group "01" and breed "12  " give "01  12".
std::string breedKey(const EntryRow& row) { return row.animalGroup + rightAlignedCode(row.breed, 4); }

std::string varietyKey(const EntryRow& row) {
    // The group alone would not be an empty key, so callers could no longer tell that there is no
    // variety.
    if (Empty(row.variety)) return std::string(4, ' ');
    return row.animalGroup + withoutLeadingZeros(row.variety, 2);
}

std::string colourKey(const App& app, const EntryRow& row) {
    // The prefix comes from the animal group's colour group, not from the animal group itself.
    return KLEURCODEGROEP(app, row.animalGroup) + rightAlignedCode(row.colour, 4);
}

// Unlike varietyKey this leaves a leading zero alone: class "05" matches only after
// normaliseEntryRow made it " 5".
std::string classKey(const EntryRow& row) { return row.animalGroup + rightAlignedCode(row.klass, 2); }

std::string cageCode(const EntryRow& row) { return rightAlignedCode(row.kooi, 5) + PADRIGHT(row.kooiLetter, 1); }

std::string cageText(const EntryRow& row) {
    // Right-justifying first puts the digits against the letter: "123  " and "A" become "  123A",
    // not "123  A".
    return Empty(row.kooi + row.kooiLetter) ? std::string() : "Kooi: " + JUSTLEFT(JUSTRIGHT(row.kooi) + row.kooiLetter);
}

EntryRow entryFromRecord(const WorkArea& cat) {
    EntryRow row;
    const std::string kooi = cat.text("KOOI");
    row.kooi = Left(kooi, 5);
    row.kooiLetter = SubStr(kooi, 6, 1);
    row.showGroup = cat.text("SUBSHOWCD");
    const std::string rascd = cat.text("RASCD");
    row.animalGroup = Left(rascd, 2);
    // Stored right-aligned, held left-aligned: "01  12" gives group "01" and breed "12  ".
    // breedKey aligns it right again.
    row.breed = PADRIGHT(JUSTLEFT(SubStr(rascd, 3, 4)), 4);
    row.variety = PADRIGHT(JUSTLEFT(SubStr(cat.text("SUBRASCD"), 3, 2)), 2);
    row.colour = PADRIGHT(AllTrim(SubStr(cat.text("KLEURCD"), 3, 4)), 8);
    row.klass = SubStr(cat.text("KLASCD"), 3, 2);
    row.mark = cat.text("MERK");
    // A blank or any other value than "J" counts as not for sale.
    row.forSale = cat.text("KOOP") == "J" ? "J" : "N";
    row.price = cat.money("PRYS");
    row.collection = cat.text("MARKCOLL");
    row.quartet = cat.text("VIERTAL");
    row.coupling = cat.text("SAMEN");
    row.judge = cat.text("KEURMCD");
    row.exhibitor = cat.text("INZCD");
    row.number = cat.text("NUMMER");
    return row;
}

void prepareNextRow(EntryRow& row) {
    const long dash = At("-", row.mark);
    const bool rabbits = row.animalGroup == "01" || row.animalGroup == "02";
    // For group "01" the mark "AB-123" has its dash at 3 and leaves "AB-". Without a dash the mark
    // becomes blank.
    row.mark = PADRIGHT(rabbits && dash > 0 ? Left(row.mark, dash) : std::string(), 15);
    row.forSale = "N";
    row.price = Money();
    row.collection = row.quartet = " ";
    row.coupling = row.number = std::string(4, ' ');
    row.kooi = std::string(5, ' ');
    row.kooiLetter = " ";
}

}  // namespace zandor
