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
        case kRasArea: case kKleurArea: case kKlasArea: case kKeurmArea: case kSpcArea:
        case kLandArea: case kMeewArea: case kGroepArea: case kSubshowArea: case kVarieteitArea:
            return true;
        default:
            return false;
    }
}

bool isSplitCodeTable(int table) {
    return table == kRasArea || table == kKleurArea || table == kKlasArea || table == kVarieteitArea;
}

int codeNumberWidth(int table) {
    switch (table) {
        case kRasArea: case kKleurArea: case kKeurmArea: case kSpcArea: case kMeewArea: return 4;
        case kKlasArea: case kVarieteitArea: case kSubshowArea: return 2;
        case kLandArea: case kGroepArea: return 3;
        default: return 0;
    }
}

std::string keyFieldOf(int table) {
    switch (table) {
        case kRasArea: return "RASCD";
        case kKleurArea: return "KLEURCD";
        case kKlasArea: return "KLASCD";
        case kKeurmArea: return "KEURMCD";
        case kSpcArea: return "SPECCD";
        case kLandArea: return "LANDCD";
        case kMeewArea: return "RELACD";
        case kGroepArea: return "GROEPCD";
        case kSubshowArea: return "SUBSHOWCD";
        case kVarieteitArea: return "SUBRASCD";
        default: return {};
    }
}

std::string nameFieldOf(int table) {
    switch (table) {
        case kRasArea: return "RAS";
        case kKleurArea: return "KLEUR";
        case kKlasArea: return "KLAS";
        case kLandArea: return "LAND";
        default: return isCodeTable(table) ? "NAAM" : "";
    }
}

bool hasMailAddress(int table) { return table == kKeurmArea || table == kSpcArea || table == kMeewArea; }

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
    if (table == kLandArea) return PADRIGHT(Upper(AllTrim(typed)), width);
    return numberForm(typed, width);
}

std::string storedSplitCode(int table, std::string_view group, std::string_view number) {
    return groupForm(group) + numberForm(number, codeNumberWidth(table));
}

const std::vector<CodeReference>& referencesTo(int table) {
    static const std::map<int, std::vector<CodeReference>> references = {
        {kRasArea, {{kCatArea, {"RASCD"}}, {kEpiArea, {"RASCD"}}}},
        {kKleurArea, {{kCatArea, {"KLEURCD"}}, {kEpiArea, {"KLEURCD"}}}},
        {kKlasArea, {{kCatArea, {"KLASCD"}}, {kEpiArea, {"KLASCD"}}}},
        {kKeurmArea, {{kCatArea, {"KEURMCD"}}, {kEpiArea, {"KEURMCD"}}}},
        {kSubshowArea, {{kCatArea, {"SUBSHOWCD"}}, {kEpiArea, {"SUBSHOWCD"}}}},
        {kVarieteitArea, {{kCatArea, {"SUBRASCD"}}, {kEpiArea, {"SUBRASCD"}}}},
        {kGroepArea, {{kRasArea, {"GROEPCD"}}}},
        {kSpcArea, {{kInzArea, {"SPC1", "SPC2", "SPC3", "SPC4"}}, {kEpvArea, {"SPECCD"}}, {kEpiArea, {"SPECCD"}}}},
        {kMeewArea, {{kInzArea, {"RELACD"}}}},
        {kLandArea,
         {{kInzArea, {"LAND"}}, {kKeurmArea, {"LAND"}}, {kSpcArea, {"LAND"}}, {kMeewArea, {"LAND"}}}},
    };
    static const std::vector<CodeReference> none;
    auto it = references.find(table);
    return it == references.end() ? none : it->second;
}

namespace {

// The name of a scanned table inside the messages ("catalogusbestand").
std::string fileWord(int table) {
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
    if (scannedTable == kRasArea) return "Bezig met controleren in rassenbestand...";
    return "Bezig met controleren " + fileWord(scannedTable) + "...";
}

bool isEmptyStamp(std::string_view check) { return check == kNeverStamped; }

}  // namespace zandor
