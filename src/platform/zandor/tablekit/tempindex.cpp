// The numbered temporary index types (tempindex.hpp). Each type is one row of the table
// below: the fields the current table must have, the key text stored in the index file, the
// key length and the key.
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/tablekit/lookups.hpp"

namespace zandor {

namespace {

using TempKey = std::function<std::string(App&, const WorkArea&, const TempIndexOptions&)>;

// One row ties a type number to its key function and to the facts an index file needs about that
// key. INDEXTIJDELIJK callers know a row by its number alone, so a number in use must keep its
// meaning.
struct TempType {
    // Need not follow the order of the rows (62 stands before 59), since tempType searches from
    // the front. The first row with a number wins, so numbers must stay unique.
    int type;
    // This is a test of the table rather than a list of what the key reads: type 2 asks for RASCD
    // and NUMMER though its key is just SUBSHOWCD+KOOI. tempIndexDef refuses an area that lacks
    // one of them.
    std::vector<const char*> fields;  // the current table must have these
    // Describes the key and is not what computes it; some rows hold words no expression could run,
    // such as "PUNTEN(aflopend)". It is also the name of the order, so a changed text changes what
    // tempOrderName returns.
    const char* keyText;
    // Must equal the number of characters `key` gives. It is written by hand, so change it
    // together with the key: type 5 is a name of 30 and an INZCD of 5, so 35.
    int keyLength;
    // Called with the area standing on the record to be indexed; it returns the finished key text
    // for that record.
    TempKey key;
};

// ---- parts of keys ----

std::string f(const WorkArea& a, const char* field) { return a.text(field); }
// The first two of the six characters of RASCD; breedNumber takes the other four, so the two
// together give the whole code again.
std::string group(const WorkArea& a) { return Left(a.text("RASCD"), 2); }
// SubStr counts from 1, so 3, 4 means the third to the sixth character. catalogueOrderKey cuts the
// same part with a position counted from 0.
std::string breedNumber(const WorkArea& a) { return SubStr(a.text("RASCD"), 3, 4); }
// The last two of the four characters of KLASCD.
std::string classNumber(const WorkArea& a) { return Right(a.text("KLASCD"), 2); }
// Puts the group's place in the catalogue into the key instead of the group code itself, so the
// order follows the show's catalogue and not the code. It fills two characters, as the length 7 of
// type 7 (2 + 5 for INZCD) shows.
std::string catalogueGroup(const App& app, const WorkArea& a) { return DIERGROEPVOLGORDECAT(app, group(a)); }

// The exhibitor's name in capitals and postcode, from INZ.
std::string exhibitorName(App& app, const WorkArea& a) {
    // Capitals make the order ignore the case in which a name was typed. The fixed 30 characters
    // keep the INZCD that follows in the same place for short names, and also when no name is
    // found.
    return PADRIGHT(Upper(relatedFieldText(app, kInzArea, kInzByCode, "INZCD", a.text("INZCD"), "NAAM")), 30);
}
// The caller gives the width, which must agree with the key length of its row: POSTCD with 8 and
// INZCD with 5 make the 13 of type 6.
std::string exhibitorField(App& app, const WorkArea& a, const char* field, int width) {
    return PADRIGHT(relatedFieldText(app, kInzArea, kInzByCode, "INZCD", a.text("INZCD"), field), width);
}
// The sequence of the entry's class within its group (KLAS `aantal`).
std::string classSequence(App& app, const WorkArea& a) {
    // One character wide, because the class number follows directly in catalogueOrderKey. An entry
    // whose class gives no value gets a blank and so sorts before the classes that have one.
    return PADRIGHT(relatedFieldText(app, kKlasArea, kCodeOrder, "KLASCD", a.text("KLASCD"), "AANTAL"), 1);
}
std::string cageSize(App& app, const WorkArea& a) {
    // Eleven characters after the group of two make the 13 of type 38.
    return PADRIGHT(relatedFieldText(app, kRasArea, kCodeOrder, "RASCD", a.text("RASCD"), "KOOIMAAT"), 11);
}
// The animal group of the entry whose cage a sale record holds (found in CAT by cage).
std::string saleGroup(App& app, const WorkArea& a) {
    // Left cuts the breed code to its group; PADRIGHT then restores two blanks when no entry is
    // found for the cage. Without that the KOOI behind it would move two places to the left.
    return PADRIGHT(Left(relatedFieldText(app, kCatArea, kCatByCage, "KOOI", a.text("KOOI"), "RASCD"), 2), 2);
}
// Points, highest first: the value of `punten` (to one decimal) turned around.
std::string pointsDescending(const WorkArea& a) {
    // The clamp keeps the result in four digits: 0 gives 9999 and 999.9 gives 0. Blank points
    // count as 0 and so come last within their part of the key.
    const double points = std::clamp(Val(AllTrim(a.text("PUNTEN"))), 0.0, 999.9);
    // Index keys sort upward as text, so a higher score must give a smaller number: 95.5 becomes
    // 9999 - 955 = 9044 and 93 becomes 9999 - 930 = 9069, which puts 95.5 first. Rounding rather
    // than cutting avoids losing a tenth when the product falls just below a whole number.
    return StrZero(9999 - static_cast<int>(std::lround(points * 10)), 4);
}
// The member-number part of a breeder number: after its first "-" (all of it without one),
// trimmed, filled on the left to five characters.
std::string memberPart(const std::string& number) {
    // Filling on the left makes text order agree with number order: "N07-42" gives "   42", which
    // sorts before "12345". The club part plays no role, so equal member numbers of different
    // clubs stand together.
    const auto dash = number.find('-');
    return PADLEFT(AllTrim(dash == std::string::npos ? number : number.substr(dash + 1)), 5);
}
// The four club fields of an exhibitor hold the club: "0" (first), otherwise "1". A club is
// its number: "0012" (as an import may store it) is club 12.
std::string clubFirst(const WorkArea& a, const std::string& club) {
    // Both sides go through the same numberForm, so the comparison does not depend on how either
    // was stored.
    const std::string wanted = numberForm(club, 4);
    // With a blank club each exhibitor gets "1" and type 10 is simply an order by name. Blank club
    // fields are passed over too, so an unused field cannot count as a match.
    if (!AllTrim(club).empty())
        for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"})
            if (!AllTrim(a.text(field)).empty() && numberForm(a.text(field), 4) == wanted) return "0";
    return "1";
}

// Turns an expression into the key function of a row. The expression runs once per key made, not
// when the table is built, and may use `app`, `a` and `o`; many rows need just `a`, hence the
// maybe_unused marks. The lambda captures nothing, so what a key depends on must come in through
// its arguments.
#define KEY(body) \
    []([[maybe_unused]] App & app, const WorkArea& a, [[maybe_unused]] const TempIndexOptions& o) -> std::string { \
        return body; }

// Key parts are joined without separators, so each must have a fixed width or the parts behind it
// no longer line up. Where a row chooses between two values, both must be equally wide: type 16
// pads BONDCODE to 2, the width of GROEPCD. Type 33 puts "0" or "1" before KOOI so that entries
// without a cage come after the caged ones of their class. Dates go in through DTOS (year, month,
// day), which makes text order the order of time.
const std::vector<TempType>& tempTypes() {
    // Built at the first call and kept until the program ends, so the pointers tempType hands out
    // stay valid. A local static also avoids depending on the order in which files initialise
    // their globals.
    static const std::vector<TempType> types = {
        // CAT
        {1, {"SUBSHOWCD", "RASCD", "KLASCD", "INZCD", "NUMMER"},
         "SUBSHOWCD+DIERGROEPVOLGORDECAT()+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+RIGHT(KLASCD,2)+INZCD", 25,
         KEY(f(a, "SUBSHOWCD") + catalogueGroup(app, a) + breedNumber(a) + f(a, "SUBRASCD") + f(a, "KLEURCD") +
             classNumber(a) + f(a, "INZCD"))},
        {2, {"SUBSHOWCD", "KOOI", "RASCD", "NUMMER"}, "SUBSHOWCD+KOOI", 8, KEY(f(a, "SUBSHOWCD") + f(a, "KOOI"))},
        {3, {"SUBSHOWCD", "RASCD", "KOOI", "NUMMER"}, "SUBSHOWCD+LEFT(RASCD,2)", 4, KEY(f(a, "SUBSHOWCD") + group(a))},
        {5, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "UPPER(INZ->NAAM)+INZCD", 35, KEY(exhibitorName(app, a) + f(a, "INZCD"))},
        {6, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "INZ->POSTCD+INZCD", 13,
         KEY(exhibitorField(app, a, "POSTCD", 8) + f(a, "INZCD"))},
        {7, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "DIERGROEPVOLGORDECAT()+INZCD", 7, KEY(catalogueGroup(app, a) + f(a, "INZCD"))},
        {11, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "INZ->RELACD+INZCD+LEFT(RASCD,2)", 11,
         KEY(exhibitorField(app, a, "RELACD", 4) + f(a, "INZCD") + group(a))},
        {20, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "BONDCODE(LEFT(RASCD,2))+INZCD", 6,
         KEY(PADRIGHT(BONDCODE(app, group(a)), 1) + f(a, "INZCD"))},
        {21, {"KEURMCD", "RASCD", "KOOI", "NUMMER"}, "LEFT(RASCD,2)+KEURMCD+RASCD", 12,
         KEY(group(a) + f(a, "KEURMCD") + f(a, "RASCD"))},
        {23, {"RASCD", "KOOI", "NUMMER"}, "LEFT(RASCD,2)", 2, KEY(group(a))},
        {24, {"INZCD", "RASCD", "KOOI", "NUMMER"}, "UPPER(INZ->NAAM)+INZCD", 35, KEY(exhibitorName(app, a) + f(a, "INZCD"))},
        {25, {"SUBSHOWCD", "RASCD", "KLASCD", "SYSSELECT", "KOOI", "NUMMER"},
         "SUBSHOWCD+DIERGROEPVOLGORDECAT()+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+KLAS->AANTAL+RIGHT(KLASCD,2)+SYSSELECT+INZCD", 27,
         KEY(catalogueOrderKey(app, a) + f(a, "SYSSELECT") + f(a, "INZCD"))},
        {26, {"INZCD", "MARKCOLL", "KOOI", "NUMMER"}, "INZCD+MARKCOLL", 6, KEY(f(a, "INZCD") + f(a, "MARKCOLL"))},
        {27, {"KEURMCD", "RASCD", "KOOI", "NUMMER"}, "KEURMCD+LEFT(RASCD,2)", 6, KEY(f(a, "KEURMCD") + group(a))},
        {28, {"SUBSHOWCD", "MARKCOLL", "RASCD", "KOOI", "NUMMER"}, "SUBSHOWCD+MARKCOLL+LEFT(RASCD,2)+INZCD", 10,
         KEY(f(a, "SUBSHOWCD") + f(a, "MARKCOLL") + group(a) + f(a, "INZCD"))},
        {33, {"SUBSHOWCD", "RASCD", "KLASCD", "KOOI", "NUMMER"},
         "SUBSHOWCD+DIERGROEPVOLGORDECAT()+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+KLAS->AANTAL+RIGHT(KLASCD,2)+IF(EMPTY(KOOI),'1','0')+KOOI", 28,
         KEY(catalogueOrderKey(app, a) + (Empty(a.text("KOOI")) ? "1" : "0") + f(a, "KOOI"))},
        {34, {"SUBSHOWCD", "RASCD", "INZCD", "KOOI", "NUMMER"}, "SUBSHOWCD+RASCD+SUBRASCD+INZCD", 17,
         KEY(f(a, "SUBSHOWCD") + f(a, "RASCD") + f(a, "SUBRASCD") + f(a, "INZCD"))},
        {35, {"SUBSHOWCD", "RASCD", "INZCD", "KOOI", "NUMMER"}, "SUBSHOWCD+LEFT(RASCD,2)+INZCD+RASCD", 15,
         KEY(f(a, "SUBSHOWCD") + group(a) + f(a, "INZCD") + f(a, "RASCD"))},
        {38, {"RASCD", "KOOI", "NUMMER"}, "LEFT(RASCD,2)+RAS->KOOIMAAT", 13, KEY(group(a) + cageSize(app, a))},
        {40, {"RASCD", "INZCD", "KOOI", "NUMMER"}, "LEFT(RASCD,2)+INZCD", 7, KEY(group(a) + f(a, "INZCD"))},
        {41, {"RASCD", "KEURMCD", "KOOI", "NUMMER"}, "LEFT(RASCD,2)+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+KEURMCD", 20,
         KEY(group(a) + breedNumber(a) + f(a, "SUBRASCD") + f(a, "KLEURCD") + f(a, "KEURMCD"))},
        {42, {"INZCD", "KOOI", "RASCD", "NUMMER"}, "INZCD+KOOI", 11, KEY(f(a, "INZCD") + f(a, "KOOI"))},
        {43, {"RASCD", "INZCD", "PUNTEN", "KOOI", "NUMMER"}, "LEFT(RASCD,2)+INZCD+PUNTEN(aflopend)", 11,
         KEY(group(a) + f(a, "INZCD") + pointsDescending(a))},
        {45, {"SUBSHOWCD", "RASCD", "INZCD", "PUNTEN", "KOOI", "NUMMER"}, "SUBSHOWCD+RASCD+SUBRASCD+INZCD+PUNTEN(aflopend)", 21,
         KEY(f(a, "SUBSHOWCD") + f(a, "RASCD") + f(a, "SUBRASCD") + f(a, "INZCD") + pointsDescending(a))},
        {46, {"SUBSHOWCD", "RASCD", "INZCD", "PUNTEN", "KOOI", "NUMMER"},
         "SUBSHOWCD+RASCD+SUBRASCD+KLEURCD+INZCD+PUNTEN(aflopend)", 27,
         KEY(f(a, "SUBSHOWCD") + f(a, "RASCD") + f(a, "SUBRASCD") + f(a, "KLEURCD") + f(a, "INZCD") +
             pointsDescending(a))},
        {51, {"INZCD", "KOOI", "RASCD", "NUMMER"}, "INZCD+KOOI", 11, KEY(f(a, "INZCD") + f(a, "KOOI"))},
        {52, {"SUBSHOWCD", "RASCD", "INZCD", "KOOI", "NUMMER"}, "SUBSHOWCD+RASCD+SUBRASCD+KLEURCD+INZCD", 23,
         KEY(f(a, "SUBSHOWCD") + f(a, "RASCD") + f(a, "SUBRASCD") + f(a, "KLEURCD") + f(a, "INZCD"))},
        {53, {"SUBSHOWCD", "RASCD", "INZCD", "PUNTEN", "KOOI", "NUMMER"}, "SUBSHOWCD+LEFT(RASCD,2)+INZCD+PUNTEN(aflopend)", 13,
         KEY(f(a, "SUBSHOWCD") + group(a) + f(a, "INZCD") + pointsDescending(a))},
        {62, {"KEURMCD", "KOOI", "RASCD", "NUMMER"}, "KEURMCD+KOOI", 10, KEY(f(a, "KEURMCD") + f(a, "KOOI"))},
        {59, {"SUBSHOWCD", "RASCD", "KLASCD", "INZCD", "KOOI", "NUMMER"},
         "SUBSHOWCD+DIERGROEPVOLGORDECAT()+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+KLAS->AANTAL+RIGHT(KLASCD,2)+INZCD", 26,
         KEY(catalogueOrderKey(app, a) + f(a, "INZCD"))},
        // INZ
        {10, {"INZCD", "NAAM", "SPC1", "SPC4"}, "IF(lid van cSpeciaalclub,'0','1')+UPPER(NAAM)", 31,
         KEY(clubFirst(a, o.cSpeciaalclub) + Upper(a.text("NAAM")))},
        {12, {"INZCD", "RELACD", "SPC1"}, "RELACD+INZCD", 9, KEY(f(a, "RELACD") + f(a, "INZCD"))},
        {13, {"INZCD", "SYSSELECT", "SPC1"}, "SYSSELECT+INZCD", 6, KEY(f(a, "SYSSELECT") + f(a, "INZCD"))},
        {47, {"INZCD", "CHECKIN"}, "CHECKIN+INZCD", 7, KEY(f(a, "CHECKIN") + f(a, "INZCD"))},
        {49, {"INZCD", "BONDSNR1"}, "PADL(lidnummer van BONDSNR1,5)+INZCD", 10,
         KEY(memberPart(a.text("BONDSNR1")) + f(a, "INZCD"))},
        {50, {"INZCD", "BONDSNR2"}, "PADL(lidnummer van BONDSNR2,5)+INZCD", 10,
         KEY(memberPart(a.text("BONDSNR2")) + f(a, "INZCD"))},
        // EPI
        {14, {"EPCD", "INZCD", "TOEKEN"}, "UPPER(INZ->NAAM)+INZCD+EPCD", 41,
         KEY(exhibitorName(app, a) + f(a, "INZCD") + f(a, "EPCD"))},
        {16, {"EPCD", "SUBSHOWCD", "GROEPCD", "TOEKEN"}, "SUBSHOWCD+IF(cSplitsen='B',BONDCODE(GROEPCD),GROEPCD)+UPPER(INZ->NAAM)+INZCD", 39,
         KEY(f(a, "SUBSHOWCD") +
             (Upper(AllTrim(o.cSplitsen)) == "B" ? PADRIGHT(BONDCODE(app, a.text("GROEPCD")), 2) : f(a, "GROEPCD")) +
             exhibitorName(app, a) + f(a, "INZCD"))},
        {17, {"EPCD", "INZCD", "GROEPCD", "TOEKEN"}, "UPPER(INZ->NAAM)+INZCD+GROEPCD+EPSOORT+EPCD", 45,
         KEY(exhibitorName(app, a) + f(a, "INZCD") + f(a, "GROEPCD") + f(a, "EPSOORT") + f(a, "EPCD"))},
        {18, {"EPCD", "SPECCD", "TOEKEN"}, "SPECCD+GROEPCD+EPCD", 12,
         KEY(f(a, "SPECCD") + f(a, "GROEPCD") + f(a, "EPCD"))},
        {19, {"EPCD", "GROEPCD", "GELD", "TOEKEN"}, "EPCD+GROEPCD+GELD", 9,
         KEY(f(a, "EPCD") + f(a, "GROEPCD") + f(a, "GELD"))},
        {44, {"EPCD", "GROEPCD", "GELD", "TOEKEN"}, "GROEPCD+EPCD+GELD", 9,
         KEY(f(a, "GROEPCD") + f(a, "EPCD") + f(a, "GELD"))},
        {54, {"EPCD", "KEURMCD", "TOEKEN"}, "KEURMCD+SUBSHOWCD+EPSOORT+GROEPCD+EPCD", 16,
         KEY(f(a, "KEURMCD") + f(a, "SUBSHOWCD") + f(a, "EPSOORT") + f(a, "GROEPCD") + f(a, "EPCD"))},
        {55, {"EPCD", "SUBSHOWCD", "TOEKEN"}, "SUBSHOWCD+GROEPCD+EPSOORT+EPCD", 12,
         KEY(f(a, "SUBSHOWCD") + f(a, "GROEPCD") + f(a, "EPSOORT") + f(a, "EPCD"))},
        {56, {"EPCD", "SUBSHOWCD", "TOEKEN"}, "SUBSHOWCD+EPCD", 8, KEY(f(a, "SUBSHOWCD") + f(a, "EPCD"))},
        {57, {"EPCD", "SUBSHOWCD", "TOEKEN"}, "SUBSHOWCD+EPSOORT+EPCD", 10,
         KEY(f(a, "SUBSHOWCD") + f(a, "EPSOORT") + f(a, "EPCD"))},
        {58, {"EPCD", "SUBSHOWCD", "KOOI", "TOEKEN"}, "SUBSHOWCD+KOOI", 8, KEY(f(a, "SUBSHOWCD") + f(a, "KOOI"))},
        {60, {"EPCD", "EPSOORT", "GELD"}, "EPSOORT+EPCD+GROEPCD+GELD", 11,
         KEY(f(a, "EPSOORT") + f(a, "EPCD") + f(a, "GROEPCD") + f(a, "GELD"))},
        // FIN
        {61, {"INZCD", "INCSTATUS", "INCBEDRAG"}, "INZ->POSTCD+INZCD", 13,
         KEY(exhibitorField(app, a, "POSTCD", 8) + f(a, "INZCD"))},
        // MUT, REK, VRK
        {29, {"JOURNAAL", "VERWNR", "STUKNR"}, "JOURNAAL+VERWNR+STUKNR", 9,
         KEY(f(a, "JOURNAAL") + f(a, "VERWNR") + f(a, "STUKNR"))},
        {30, {"REKNR", "BR", "DC", "RUBRIEK"}, "BR+DC+RUBRIEK+REKNR", 9,
         KEY(f(a, "BR") + f(a, "DC") + f(a, "RUBRIEK") + f(a, "REKNR"))},
        {31, {"SAMEN", "KASSA", "DATUM"}, "DTOS(DATUM)+KASSA+LEFT(CAT->RASCD,2)+KOOI", 17,
         KEY(DTOS(a.date("DATUM")) + f(a, "KASSA") + saleGroup(app, a) + f(a, "KOOI"))},
        {32, {"SAMEN", "KASSA", "DATUM"}, "KASSA+DTOS(DATUM)+LEFT(CAT->RASCD,2)+KOOI", 17,
         KEY(f(a, "KASSA") + DTOS(a.date("DATUM")) + saleGroup(app, a) + f(a, "KOOI"))},
        {48, {"SAMEN", "KOOI"}, "LEFT(CAT->RASCD,2)+KOOI", 8, KEY(saleGroup(app, a) + f(a, "KOOI"))},
        // The tables of the Animal Office delivery.
        {70, {"INZCD"}, "INZCD", 5, KEY(f(a, "INZCD"))},
        {71, {"RASCD"}, "RASCD", 6, KEY(f(a, "RASCD"))},
        {72, {"SUBRASCD"}, "SUBRASCD", 4, KEY(f(a, "SUBRASCD"))},
        {73, {"KLEURCD"}, "KLEURCD", 6, KEY(f(a, "KLEURCD"))},
        {74, {"KLASCD"}, "KLASCD", 4, KEY(f(a, "KLASCD"))},
        {75, {"SUBSHOWCD"}, "SUBSHOWCD", 2, KEY(f(a, "SUBSHOWCD"))},
    };
    return types;
}

#undef KEY

}  // namespace

// Made for every entry of a catalogue run and of a cage numbering: put together in one text
// rather than from pieces, with room for what the runs append (an exhibitor, a drawn key).
std::string catalogueOrderKey(App& app, const WorkArea& a) {
    const std::string rascd = a.text("RASCD");
    const std::string klascd = a.text("KLASCD");
    // Views into the two strings above, which must therefore stay alive and unchanged until the
    // key is complete.
    const std::string_view breed(rascd), klas(klascd);
    std::string key = f(a, "SUBSHOWCD");
    // The key itself is 2 + 2 + 4 + 4 + 6 + 1 + 2 = 21 characters. The longest row that adds to
    // it, type 33, ends at 28, so the appended parts fit without a new allocation.
    key.reserve(32);
    key += DIERGROEPVOLGORDECAT(app, breed.substr(0, 2));
    // substr on a view throws when the start lies beyond the end, so a code shorter than two
    // characters must not reach it.
    if (breed.size() > 2) key += breed.substr(2, 4);
    key += a.text("SUBRASCD");
    key += a.text("KLEURCD");
    key += classSequence(app, a);
    // The last two characters, or the whole code when it is shorter; the min keeps the unsigned
    // subtraction from going below zero. "0123" gives "23" and "1" gives "1".
    key += klas.substr(klas.size() - std::min<std::size_t>(2, klas.size()));
    return key;
}

namespace {
// Returns null for a number without a row; both callers test for it. A linear search, since the
// rows are grouped by table and not sorted by number.
const TempType* tempType(int nType) {
    const auto& types = tempTypes();
    const auto it = std::find_if(types.begin(), types.end(), [&](const TempType& t) { return t.type == nType; });
    return it == types.end() ? nullptr : &*it;
}
}  // namespace

// Needs no open table, as the name is just the key text. Types with the same text therefore share
// one name: 5 and 24, for example, or 42 and 51. For an unknown number the name is a text that no
// row uses.
OrderName tempOrderName(int nType) {
    const TempType* type = tempType(nType);
    return OrderName{type == nullptr ? "onbekende tijdelijke index" : type->keyText};
}

// Describes the index without making a file, so a wrong type or table is found before anything is
// written.
Result<IndexDef> tempIndexDef(App& app, const WorkArea& area, int nType, const std::string& cFile,
                              const TempIndexOptions& options) {
    const TempType* it = tempType(nType);
    if (it == nullptr)
        return tableError(TableErrc::noSuchOrder, cFile, "onbekende tijdelijke index " + std::to_string(nType));
    // fieldPos gives 0 for a field the table does not have. The first one missing ends the check,
    // and the message names the type and the alias of the area.
    for (const char* field : it->fields)
        if (area.fieldPos(field) == 0)
            return tableError(TableErrc::badStructure, cFile,
                              "tijdelijke index " + std::to_string(nType) + " past niet bij " + area.alias());
    IndexDef def;
    def.fileName = cFile;
    def.keyText = it->keyText;
    def.keyLength = it->keyLength;
    // The key function outlives this call, so it holds a pointer to the App, which must live as
    // long as the order does.
    App* bound = &app;
    // `options` is copied in on purpose: with the default argument it refers to a temporary that
    // is gone once the caller's statement ends. The key function is copied as well, while the area
    // comes in anew at each call.
    def.key = [bound, key = it->key, options](const WorkArea& a) { return key(*bound, a, options); };
    return def;
}

// Takes a name, has tempIndexDef check the type and build the definition, then lets the area make
// the index from it. A failure in any of these steps comes back as an error instead of a name.
Result<OrderName> INDEXTIJDELIJK(App& app, WorkArea& area, int nType, std::string& cFile,
                                 const TempIndexOptions& options) {
    // The new name goes into the caller's variable at once, so it stays there even when a later
    // step fails.
    if (cFile.empty()) cFile = TEMPFILE(app.folders.cMapTemp, "i");
    // Stops here when no name could be made; the steps below, including the removal, rely on a
    // name that is not empty.
    if (cFile.empty()) return tableError(TableErrc::ioFailed, app.folders.cMapTemp, "geen tijdelijk bestand");
    auto def = tempIndexDef(app, area, nType, cFile, options);
    // The keys look up what they need of the related tables themselves: the walk over every
    // record leaves the children where they are instead of moving each of them at each record.
    OrderName added;
    // The lambda hands back just a status, so the name leaves it through `added`, which is set on
    // success alone. When the definition was refused the area is not touched and that error
    // becomes the result.
    Status s = def.ok() ? area.withoutRelations([&] {
        Result<OrderName> order = area.addOrder(def.value(), true);
        if (order.ok()) added = order.value();
        return order.status();
    })
                        : def.status();
    if (!s.ok()) {
        // Also reached when the definition was refused, so do not pass the name of a file that has
        // to be kept.
        app.db.io().removeLeftOver(cFile);  // nothing of a failed index stays
        return s;
    }
    return added;
}

}  // namespace zandor
