#include "basedata/codetables.hpp"

#include <map>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/stamps.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

bool isCodeTable(int table) {
    switch (table) {
        case kRasTable: case kKleurTable: case kKlasTable: case kKeurmTable: case kSpcTable:
        case kLandTable: case kMeewTable: case kGroepTable: case kSubshowTable: case kVarieteitTable:
            return true;
        default:
            return false;
    }
}

bool isSplitCodeTable(int table) {
    return table == kRasTable || table == kKleurTable || table == kKlasTable || table == kVarieteitTable;
}

int codeNumberWidth(int table) {
    switch (table) {
        case kRasTable: case kKleurTable: case kKeurmTable: case kSpcTable: case kMeewTable: return 4;
        case kKlasTable: case kVarieteitTable: case kSubshowTable: return 2;
        case kLandTable: case kGroepTable: return 3;
        default: return 0;
    }
}

std::string keyFieldOf(int table) {
    switch (table) {
        case kRasTable: return "RASCD";
        case kKleurTable: return "KLEURCD";
        case kKlasTable: return "KLASCD";
        case kKeurmTable: return "KEURMCD";
        case kSpcTable: return "SPECCD";
        case kLandTable: return "LANDCD";
        case kMeewTable: return "RELACD";
        case kGroepTable: return "GROEPCD";
        case kSubshowTable: return "SUBSHOWCD";
        case kVarieteitTable: return "SUBRASCD";
        default: return {};
    }
}

std::string nameFieldOf(int table) {
    switch (table) {
        case kRasTable: return "RAS";
        case kKleurTable: return "KLEUR";
        case kKlasTable: return "KLAS";
        case kLandTable: return "LAND";
        default: return isCodeTable(table) ? "NAAM" : "";
    }
}

bool hasMailAddress(int table) { return table == kKeurmTable || table == kSpcTable || table == kMeewTable; }

std::string groupForm(std::string_view group) { return REPLLEFT(JUSTRIGHT(PADRIGHT(AllTrim(group), 2)), '0'); }

std::string numberForm(std::string_view number, int width) {
    return JUSTRIGHT(REPLLEFT(PADRIGHT(AllTrim(number), width), ' ', '0'));
}

// Number codes are stored right-justified with blanks in place of leading zeros: "012",
// "12" and " 12" are all the stored " 12". That holds for the points-card groups too, though
// their look-up could turn leading blanks into zeros: the breeds refer to the groups in the
// blank-filled form, so a zero-filled code would never be found.
std::string storedCode(int table, std::string_view typed) {
    const int width = codeNumberWidth(table);
    if (table == kLandTable) return PADRIGHT(Upper(AllTrim(typed)), width);
    return numberForm(typed, width);
}

std::string storedSplitCode(int table, std::string_view group, std::string_view number) {
    return groupForm(group) + numberForm(number, codeNumberWidth(table));
}

const std::vector<CodeReference>& referencesTo(int table) {
    static const std::map<int, std::vector<CodeReference>> references = {
        {kRasTable, {{kCatTable, {"RASCD"}}, {kEpiTable, {"RASCD"}}}},
        {kKleurTable, {{kCatTable, {"KLEURCD"}}, {kEpiTable, {"KLEURCD"}}}},
        {kKlasTable, {{kCatTable, {"KLASCD"}}, {kEpiTable, {"KLASCD"}}}},
        {kKeurmTable, {{kCatTable, {"KEURMCD"}}, {kEpiTable, {"KEURMCD"}}}},
        {kSubshowTable, {{kCatTable, {"SUBSHOWCD"}}, {kEpiTable, {"SUBSHOWCD"}}}},
        {kVarieteitTable, {{kCatTable, {"SUBRASCD"}}, {kEpiTable, {"SUBRASCD"}}}},
        {kGroepTable, {{kRasTable, {"GROEPCD"}}}},
        {kSpcTable, {{kInzTable, {"SPC1", "SPC2", "SPC3", "SPC4"}}, {kEpvTable, {"SPECCD"}}, {kEpiTable, {"SPECCD"}}}},
        {kMeewTable, {{kInzTable, {"RELACD"}}}},
        {kLandTable,
         {{kInzTable, {"LAND"}}, {kKeurmTable, {"LAND"}}, {kSpcTable, {"LAND"}}, {kMeewTable, {"LAND"}}}},
    };
    static const std::vector<CodeReference> none;
    auto it = references.find(table);
    return it == references.end() ? none : it->second;
}

namespace {

// The name of a scanned table inside the messages ("catalogusbestand").
std::string fileWord(int table) {
    switch (table) {
        case kCatTable: return "catalogusbestand";
        case kRasTable: return "rassenbestand";
        case kInzTable: return "inzendersbestand";
        case kEpvTable: case kEpiTable: return "ereprijzenbestand";
        case kKeurmTable: return "keurmeestersbestand";
        case kSpcTable: return "verenigingenbestand";
        case kMeewTable: return "medewerkersbestand";
        default: return "bestand";
    }
}

}  // namespace

std::string inUseMessage(int scannedTable) {
    return "Deze code is gebruikt in het " + fileWord(scannedTable) + ". Verwijderen is niet toegestaan!";
}

std::string scanProgressText(int scannedTable) {
    if (scannedTable == kRasTable) return "Bezig met controleren in rassenbestand...";
    return "Bezig met controleren " + fileWord(scannedTable) + "...";
}

bool isEmptyStamp(std::string_view check) { return check == kNeverStamped; }

}  // namespace zandor
