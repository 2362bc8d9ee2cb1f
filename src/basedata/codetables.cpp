/*
 * Answers questions about a code table from its work area number. Most functions here fetch the
 * table's description through codeTable and read one property from it, with a neutral answer when
 * the area holds no code table. The two functions that build stored codes take their width from
 * the same description, so typed codes and keys agree. File names and message words are kept in
 * switches of their own, apart from the descriptions.
 */
#include "basedata/codetables.hpp"

#include "basedata/basedata.hpp"

#include "basedata/codetable.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

// The pointers lead to static tables that live until the program ends, so callers may keep them
// and never free them. A new code table needs its case here; without it, isCodeTable says no and
// the functions below give their empty answers.
const CodeTable* codeTable(int area) {
    switch (area) {
        case kRasArea: return &breedTable();
        case kKleurArea: return &colourTable();
        case kKlasArea: return &classTable();
        case kKeurmArea: return &judgeTable();
        case kSpcArea: return &clubTable();
        case kLandArea: return &countryTable();
        case kMeewArea: return &staffTable();
        case kGroepArea: return &pointsGroupTable();
        case kSubshowArea: return &showGroupTable();
        case kVarieteitArea: return &varietyTable();
        default: return nullptr;
    }
}

bool isCodeTable(int table) { return codeTable(table) != nullptr; }

// This list differs from that of codeTable: kEpvArea has a workbook name without being a code
// table, and kMeewArea is a code table but falls to the empty string. Test the result for empty
// rather than relying on isCodeTable.
std::string codeWorkbookName(int table) {
    switch (table) {
        case kRasArea: return "Rassen.xlsx";
        case kVarieteitArea: return "Varieteiten.xlsx";
        case kKleurArea: return "Kleuren.xlsx";
        case kKlasArea: return "Klassen.xlsx";
        case kKeurmArea: return "Keurmeesters.xlsx";
        case kSpcArea: return "Speciaalclubs.xlsx";
        case kEpvArea: return "almanak.xlsx";
        case kGroepArea: return "groepen.xlsx";
        case kSubshowArea: return "Showgroepen.xlsx";
        case kLandArea: return "Landen.xlsx";
        default: return {};
    }
}

bool isSplitCodeTable(int table) {
    const CodeTable* t = codeTable(table);
    return t && t->split;
}

// The 0 for an area without a code table is no usable width. storedCode and storedSplitCode pass
// it on untested, so they expect the area of a code table.
int codeNumberWidth(int table) {
    const CodeTable* t = codeTable(table);
    return t ? t->numberWidth : 0;
}

std::string keyFieldOf(int table) {
    const CodeTable* t = codeTable(table);
    return t ? t->keyField : std::string();
}

std::string nameFieldOf(int table) {
    const CodeTable* t = codeTable(table);
    return t ? t->nameField : std::string();
}

bool hasMailAddress(int table) {
    const CodeTable* t = codeTable(table);
    return t && t->mail;
}

// Number codes are stored right-justified with blanks in place of leading zeros: "012",
// "12" and " 12" are all the stored " 12". That holds for the points-card groups too, though
// their look-up could turn leading blanks into zeros: the breeds refer to the groups in the
// blank-filled form, so a zero-filled code would never be found.
std::string storedCode(int table, std::string_view typed) {
    const int width = codeNumberWidth(table);
    // Countries are letters and so go to the left: " nl" is trimmed, capitalised and padded to "NL
    // ". Trimming comes first, or a leading blank would become part of the key.
    if (table == kLandArea) return PADRIGHT(Upper(AllTrim(typed)), width);
    return numberForm(typed, width);
}

std::string storedSplitCode(int table, std::string_view group, std::string_view number) {
    // With kKleurArea, group 3 and number 12 this gives "03  12"; with kVarieteitArea the same
    // input gives "0312", as the number is then two wide.
    return groupForm(group) + numberForm(number, codeNumberWidth(table));
}

const std::vector<CodeReference>& referencesTo(int table) {
    // The function returns a reference, so the empty list must be static. It is const like the
    // list reached through t, which lets the conditional below yield one of the two objects itself
    // and not a temporary copy.
    static const std::vector<CodeReference> none;
    const CodeTable* t = codeTable(table);
    return t ? t->references : none;
}

namespace {

// The name of a scanned table inside the messages ("catalogusbestand").
std::string fileWord(int table) {
    // The words all end in "bestand", so they fit after "het" in inUseMessage, and the default
    // does too. The two honour prize areas share one word.
    switch (table) {
        case kCatArea: return "catalogusbestand";
        case kRasArea: return "rassenbestand";
        case kInzArea: return "inzendersbestand";
        case kEpvArea: case kEpiArea: return "ereprijzenbestand";
        case kKeurmArea: return "keurmeestersbestand";
        case kSpcArea: return "verenigingenbestand";
        case kMeewArea: return "medewerkersbestand";
        default: return "bestand";
    }
}

}  // namespace

std::string inUseMessage(int scannedTable) {
    return "Deze code is gebruikt in het " + fileWord(scannedTable) + ". Verwijderen is niet toegestaan!";
}

std::string scanProgressText(int scannedTable) {
    // Breeds have a sentence of their own, with "in" before the file word; the other tables get
    // the general one.
    if (scannedTable == kRasArea) return "Bezig met controleren in rassenbestand...";
    return "Bezig met controleren " + fileWord(scannedTable) + "...";
}

}  // namespace zandor
