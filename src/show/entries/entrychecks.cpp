/*
 * Tests one entry row against the sales rules, the code tables and the settings of the show, and
 * turns each objection into a finding. entryFindings stops at the first refusal, while a warning
 * is added to the list and the tests go on. entryPassesChecks shows whatever was collected and
 * reads the verdict from the last finding. The tests run from presence to existence to
 * combinations, so later ones can rely on codes already found in their tables. Nothing is written
 * to a table here.
 */
#include "show/entries/entrychecks.hpp"

#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include <algorithm>
#include <utility>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "show/tables/showtables.hpp"
#include "show/entries/entryscreen.hpp"

namespace zandor {

namespace {

// Looks the key up in code order and takes an empty field 1 as not found; an empty key fails
// without a look-up.
bool codeExists(App& app, int table, const std::string& key) {
    return !Empty(key) && !ZOEKVELDINDBF(app, table, 1, key, kCodeOrder).empty();
}

// At most six characters after trimming, and CHARONLY must drop none of them: "12A" comes back as
// "12" and fails. An empty colour would pass, so it has to be refused earlier.
bool colourIsDigits(const EntryRow& row) {
    const std::string colour = AllTrim(row.colour);
    return colour.size() < 7 && CHARONLY("0123456789 ", colour) == colour;
}

}  // namespace

// A breed that is not in the table gives an empty text, hence false.
bool breedNeedsVariety(App& app, const EntryRow& row) {
    return ZOEKVELDINDBF(app, kRasArea, app.db.area(kRasArea).fieldPos("VARNODIG"), breedKey(row), kCodeOrder) == "J";
}

std::vector<EntryFinding> entryFindings(App& app, const EntryRow& row) {
    std::vector<EntryFinding> found;
    // A refusal names the field the row is read again from.
    auto refuse = [&](std::string message, std::string title, int field) {
        found.push_back({std::move(message), std::move(title), true, field});
        return found;
    };
    auto warn = [&](std::string message, std::string title) {
        found.push_back({std::move(message), std::move(title), false});
    };

    const std::string group = row.animalGroup;
    const std::string klass = AllTrim(row.klass);
    // The test for an empty class keeps an unset quartet class in the settings from matching a row
    // without a class.
    const bool quartetClass = group == "02" && !klass.empty() && klass == AllTrim(app.show.mm_ViertalInKlasse);
    const std::string mark = AllTrim(row.mark);

    if (row.forSale != "J" && row.forSale != "N") return refuse("Te koop: vul J of N in!", "Attentie", kForSaleField);
    if (row.isForSale() && row.price.isZero()) return refuse("Svp de verkoopprijs nog invullen!", "Attentie", kPriceField);
    if (row.price > kMaxEntryPrice)
        return refuse("De verkoopprijs mag maximaal " + VALUTA(1) + " 9.000 zijn!", "Attentie",
                      row.isForSale() ? kPriceField : kForSaleField);  // the price is read only for a sale
    if (!row.isForSale() && !Empty(row.coupling))
        return refuse("U moet eerst de verkoop ontkoppelen met ALT-V !", "Attentie", kForSaleField);
    // Variety is left out because it may be empty unless the breed demands one. The first empty
    // code in this order decides which field is read again.
    const std::pair<const std::string*, int> codes[] = {{&row.showGroup, kShowGroupField}, {&row.animalGroup, kAnimalGroupField},
                                                         {&row.breed, kBreedField}, {&row.colour, kColourField}, {&row.klass, kClassField}};
    for (const auto& [code, field] : codes) {
        if (Empty(*code)) return refuse("Niet alle codes zijn ingevoerd!", "Fout", field);
    }
    if (!codeExists(app, kSubshowArea, showGroupKey(row))) return refuse("Showgroep onbekend", "Fout", kShowGroupField);
    // The zero test must come first: the number minus one is the index into aDiergroep.
    if (animalGroupNumber(group) == 0 || Empty(app.show.aDiergroep[static_cast<std::size_t>(animalGroupNumber(group) - 1)]))
        return refuse("Diergroep onbekend", "Fout", kAnimalGroupField);
    if (!codeExists(app, kRasArea, breedKey(row))) return refuse("Ras onbekend", "Fout", kBreedField);
    if (!Empty(row.variety) && !codeExists(app, kVarieteitArea, varietyKey(row)))
        return refuse("Variëteit onbekend"_cp, "Fout", kVarietyField);
    if (Empty(row.variety) && breedNeedsVariety(app, row))
        return refuse("Bij dit ras moet verplicht een variëteit worden ingevuld"_cp, "Attentie", kVarietyField);
    if (!colourIsDigits(row)) return refuse("Kleur niet correct!", "Fout", kColourField);
    if (!codeExists(app, kKleurArea, colourKey(app, row))) return refuse("Kleur onbekend", "Fout", kColourField);
    if (!codeExists(app, kKlasArea, classKey(row))) return refuse("Klasse onbekend", "Fout", kClassField);
    if (quartetClass && Empty(row.quartet)) return refuse("Geen volgnummer viertal opgegeven (F11)", "Fout", kClassField);
    if (quartetClass && !mark.empty() && At(Right(mark, 3), "A10|A01|J10|J01") == 0)
        return refuse("Klascode A10 / A01 / J10 / J01 achter merk invullen!", "Fout", kMarkField);
    if (quartetClass && mark.empty())
        return refuse("Merk invullen en klascode A10 / A01 / J10 / J01 achter merk invullen!", "Fout", kMarkField);
    if (AllTrim(row.showGroup) == "30" && group == "01")
        return refuse("Bij diergroep 1 geen Europese klasse toegestaan. Gebruik diergroep 2 EE Konijnen.", "Fout", kAnimalGroupField);
    // Every refusal lies above this point, so only a row that may be saved gets as far as the
    // warnings.
    if (group == "02" && AllTrim(row.showGroup) == "10")
        warn("U hebt een konijn EE (diergroep 2) in de gewone tentoonstellingsklasse (10) zitten. "
             "Moet dat niet Europese klasse (30) zijn?",
             "Attentie");
    if (GroupList::parseMarks(app.show.mm_MerkInCatalogus).contains(group)) {
        if (mark.empty()) {
            warn("Geen oormerk ingevuld!", "Fout");
        } else if (const auto dash = At("-", mark); dash != 0 && dash == static_cast<long>(mark.size())) {
            // At counts from 1 and gives 0 when there is no dash: "AB12-" gives 5 for five
            // characters and is warned about, "AB-12" gives 3 and is not.
            warn("Merk niet volledig ingevuld oa -teken", "Attentie");
        }
    }
    return found;
}

bool entryPassesChecks(App& app, const EntryRow& row, int& back) {
    const std::vector<EntryFinding> findings = entryFindings(app, row);
    for (const EntryFinding& f : findings)
        MEDEDELING(app, Comes::sometimes, f.message, f.title);  // a check that failed
    // Looking at the last finding is enough, since a refusal ends the list. The empty test must
    // precede back(), and on success the caller's field stays as it was.
    if (findings.empty() || !findings.back().refuses) return true;
    back = findings.back().field;
    return false;
}

}  // namespace zandor
