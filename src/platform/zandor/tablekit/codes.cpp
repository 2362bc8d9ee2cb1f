/*
 * Turns stored codes into the texts, keys and amounts that are shown or sorted on, using the show
 * settings in app.show and the records of the open work areas. A group text first becomes a
 * number, and 0 (no group) is caught before a setting is indexed with it. Functions without a key
 * argument read whatever record is current, so the caller must have positioned that area. Fields
 * of another table go through relatedText, which finds the record by its key. Unknown codes mostly
 * end in an empty text or a fixed default rather than in an error.
 */
#include "platform/zandor/tablekit/codes.hpp"

#include <cmath>

#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

// The order defaults to the one by code; ZOEKVERKOOP passes another, because it finds a sale by
// its coupling and not by a code.
std::string relatedText(const App& app, int n, std::string_view keyField, std::string_view key,
                        std::string_view field, OrderName keyOrder = kCodeOrder) {
    return relatedFieldText(app, n, keyOrder, keyField, key, field);
}

// The first two characters of an entry's breed code are its animal group, so a code starting with
// "05" belongs to group 5.
std::string currentEntryGroup(const App& app) { return Left(app.db.area(kCatArea).text("RASCD"), 2); }

// Anything but the exact yes value counts as no, a blank setting included. The result refers to
// one of the two Session constants, so it does not depend on the lifetime of `value`.
const std::string& yesNo(const std::string& value) {
    return value == Session::ja ? Session::ja : Session::nee;
}

}  // namespace

// Every key of an entry's order asks for its group, so this reads the digits in place.
int animalGroupNumber(std::string_view group) {
    while (!group.empty() && group.front() == ' ') group.remove_prefix(1);
    while (!group.empty() && group.back() == ' ') group.remove_suffix(1);
    // Two characters at most also keep g below 100, so the sum cannot overflow.
    if (group.empty() || group.size() > 2) return 0;
    int g = 0;
    for (char c : group) {
        if (!IsDigit(c)) return 0;
        g = g * 10 + (c - '0');
    }
    // Callers index their settings with g - 1 after testing only for 0, so a number above
    // kAnimalGroups has to become 0 here.
    return g >= 1 && g <= kAnimalGroups ? g : 0;
}

// Any kind other than 4 gives the full name. With a width, an unknown group still gives that many
// blanks, which keeps columns aligned.
std::string GROEP(const App& app, std::string_view group, int kind, int width) {
    const int g = animalGroupNumber(group);
    std::string text;
    if (g > 0) text = kind == 4 ? app.show.aDiergroepAfkorting[g - 1] : app.show.aDiergroep[g - 1];
    return width > 0 ? PADRIGHT(text, width) : text;
}

// Compared as text, not as a number: " 1" is found, "01" is not.
std::string BOND(const App& app, std::string_view code) {
    const std::string c = AllTrim(code);
    if (c == "1") return app.show.aBond[0].naam;
    if (c == "2") return app.show.aBond[1].naam;
    return {};
}

std::string BONDCODE(const App& app, std::string_view group) {
    const int g = animalGroupNumber(group);
    return g > 0 ? app.show.aDiergroepBond[g - 1] : std::string();
}

std::string BONDCODE(const App& app) { return BONDCODE(app, currentEntryGroup(app)); }

std::string EPCODE(const App& app, std::string_view kind, int mode) {
    const std::string t = AllTrim(kind);
    const int k = static_cast<int>(Val(t));
    // The two-digit form is made without looking the kind up, so "2" gives "02" whether or not the
    // show has such a kind.
    if (mode == 1) return t.empty() ? std::string() : StrZero(k, 2);
    if (k < 1 || k > static_cast<int>(app.show.aEpSoort.size())) return {};
    const auto& soort = app.show.aEpSoort[k - 1];
    return mode == 3 ? soort.afkorting : soort.naam;
}

// Reads the current KEURM record without searching for a judge; group "05" reads field BEVOEGD5.
std::string KEURBEVOEGDHEID(App& app, std::string_view group) {
    const int g = animalGroupNumber(group);
    if (g == 0) return {};
    const std::string letter = AllTrim(app.db.area(kKeurmArea).text("BEVOEGD" + std::to_string(g)));
    return letter.empty() ? std::string() : " (" + letter + ")";
}

// Unlike the version with a group, this one looks the judge up by the code in the entry, and skips
// the lookup when that code is blank.
std::string KEURBEVOEGDHEID(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string judge = cat.text("KEURMCD");
    const int g = animalGroupNumber(currentEntryGroup(app));
    if (Empty(judge) || g == 0) return {};
    const std::string letter =
        AllTrim(relatedText(app, kKeurmArea, "KEURMCD", judge, "BEVOEGD" + std::to_string(g)));
    return letter.empty() ? std::string() : " (" + letter + ")";
}

std::string TAALCODE(App& app, std::string_view country) {
    const std::string taal = Upper(AllTrim(relatedText(app, kLandArea, "LANDCD", Upper(AllTrim(country)), "TAAL")));
    return taal == "D" || taal == "E" ? taal : "N";
}

// Does no lookup, unlike TAALCODE: LAND must already be on the wanted country.
std::string TAALTEKST(const App& app) {
    const std::string taal = Upper(AllTrim(app.db.area(kLandArea).text("TAAL")));
    if (taal == "D") return "Duits";
    if (taal == "E") return "Engels";
    return "Nederlands";
}

std::string POSITIEGROEP(std::string_view groep, bool lShort) {
    const std::string g = AllTrim(groep);
    if (g.size() != 1 || g[0] < '1' || g[0] > '7') return {};
    return lShort ? "Groep " + g : "Groep " + g + " volgens de standaard";
}

namespace {

// The two field names select the first or the second names. A variety without a name in the chosen
// field adds nothing, not even the "/".
std::string breedName(App& app, const char* breedField, const char* varietyField) {
    const WorkArea& cat = app.db.area(kCatArea);
    std::string name = Trim(relatedText(app, kRasArea, "RASCD", cat.text("RASCD"), breedField));
    const std::string variety = cat.text("SUBRASCD");
    if (!Empty(variety)) {
        const std::string v = Trim(relatedText(app, kVarieteitArea, "SUBRASCD", variety, varietyField));
        if (!v.empty()) name += "/" + v;
    }
    return name;
}

}  // namespace

std::string RASNAAM(App& app) { return breedName(app, "RAS", "NAAM"); }

std::string RASNAAM2(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    // Tested beforehand, because breedName would otherwise return "/" and the variety alone for a
    // breed without a second name.
    if (Empty(relatedText(app, kRasArea, "RASCD", cat.text("RASCD"), "RAS2"))) return {};
    return breedName(app, "RAS2", "NAAM2");
}

std::string NAAMNORMAAL(std::string_view name) {
    const std::string n = AllTrim(name);
    // Only the first comma splits: "Vries, J., jr" becomes "J., jr Vries".
    const auto comma = n.find(',');
    if (comma == std::string::npos) return n;
    const std::string surname = AllTrim(n.substr(0, comma));
    const std::string rest = AllTrim(n.substr(comma + 1));
    return rest.empty() ? surname : rest + " " + surname;
}

std::string FKNRNAAM(int kind) {
    if (kind == 1) return "KLN";
    if (kind == 2) return "NBS";
    return {};
}

std::string FOKKERSKAART(const App& app, int kind, int width) {
    // An unknown kind gives an empty text even when a width is asked, so it is not filled with
    // blanks.
    if (kind != 1 && kind != 2) return {};
    const std::string number = AllTrim(app.db.area(kInzArea).text(kind == 1 ? "BONDSNR1" : "BONDSNR2"));
    return width > 0 ? PADRIGHT(number, width) : number;
}

// A part of the key of every order by breed: made without a detour through numbers.
std::string DIERGROEPVOLGORDECAT(const App& app, std::string_view group) {
    const int g = animalGroupNumber(group);
    // Text that is no group keeps its own characters, so the key part stays two wide.
    if (g == 0) return PADRIGHT(group, 2);
    std::string_view order = app.show.aDiergroepVolgordeCat[g - 1];
    // Without a setting the group number itself is the order: 5 gives "05", 12 gives "12". Past
    // this test the text holds a nonblank, which is what stops the two trimming loops below.
    if (Empty(order)) return {static_cast<char>('0' + g / 10), static_cast<char>('0' + g % 10)};
    while (order.front() == ' ') order.remove_prefix(1);
    while (order.back() == ' ') order.remove_suffix(1);
    // Zero-filled because keys compare as text: "3" would sort after "12", "03" sorts before it.
    return PADLEFT(order, 2, '0');
}

std::string DIERGROEPVOLGORDECAT(const App& app) {
    return DIERGROEPVOLGORDECAT(app, currentEntryGroup(app));
}

std::string CATINSTELLINGPUNTENPRED(const App& app, int kind, int group) {
    // Must precede the subtraction: group 0, which the version without a group passes for an
    // unknown one, would wrap to a huge index.
    if (group < 1 || group > kAnimalGroups) return Session::nee;
    const std::size_t i = static_cast<std::size_t>(group - 1);
    switch (kind) {
        case 1: return yesNo(app.show.aCatPunten[i]);
        case 2: return yesNo(app.show.aCatPredikaat[i]);
        case 3: return yesNo(app.show.aCatHalvePunten[i]);
        case 4: return yesNo(app.show.aCatKoppel[i]);
        default: return Session::nee;
    }
}

std::string CATINSTELLINGPUNTENPRED(const App& app, int kind) {
    return CATINSTELLINGPUNTENPRED(app, kind, animalGroupNumber(currentEntryGroup(app)));
}

std::string VERKOOPPRIJSSYSTEEM(const App& app) {
    return Upper(AllTrim(app.show.mm_VrkPrijsSysteem)) == "K" ? "K" : "V";
}

Rate VERKOOPPRIJSPROVISIE(const App& app) { return app.show.mm_VrkPrijsProvisie; }

// Only the side that bears the commission is rounded to the step; the other gets `prys` untouched.
// With 12.50, 10 percent and a step of 0.50 the commission is 1.25: under "K" the buyer pays
// 13.75, rounded to 14.00, and otherwise the seller gets 11.25, rounded to 11.50.
Money VERKOOPPRIJS(const App& app, int mode, Money prys) {
    if (mode != 4 && mode != 5) return prys;
    const Money commission = VERKOOPPRIJSPROVISIE(app).percentOfHalfAway(prys);
    const Money step = app.show.mm_VrkPrijsAfronden;
    const bool buyerPays = VERKOOPPRIJSSYSTEEM(app) == "K";
    if (mode == 4) return buyerPays ? (prys + commission).roundToStepHalfAway(step) : prys;
    return buyerPays ? prys : (prys - commission).roundToStepHalfAway(step);
}

std::string VALUTA(int mode, bool lSpace) {
    switch (mode) {
        case 2: return "EUR";
        case 3: return "euro";
        default: return lSpace ? "€ "_cp : "€"_cp;
    }
}

std::string FINOMSCHRIJVINGKOLOM(const App& app, int column) {
    if (column == 1) return "Inschrijfgeld";
    // Columns 2 to 9 take entries 18 to 25 of the fee settings.
    if (column >= 2 && column <= 9) return app.show.aFinancieelGeld[static_cast<std::size_t>(16 + column)].titel;
    if (column == 10) return "Contributie";
    if (column == 11) return "Verschillen";
    return {};
}

std::string FINJOURNAAL(const App& app, std::string_view daybook) {
    const std::string d = AllTrim(daybook);
    // An unknown daybook gives four blanks, the same width as an abbreviation.
    if (d.size() != 1 || !IsDigit(d[0])) return Space(4);
    return PADRIGHT(app.show.aJournaalAfkorting[static_cast<std::size_t>(d[0] - '0')], 4);
}

std::string BTWCODETEKST(const App& app, std::string_view code) {
    const std::string c = AllTrim(code);
    if (c.size() != 1 || c[0] < '1' || c[0] > '6') return {};
    return app.show.aBtw[static_cast<std::size_t>(c[0] - '1')];
}

std::string ESTR(double n, int width, int decimals, bool /*lSeparators*/) {
    if (width <= 0) return {};
    return Str(n, width, decimals);
}

std::string ESTR(Money amount, int width, int decimals) { return amount.str(width, decimals); }

std::string ZOEKVERKOOP(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string samen = cat.text("SAMEN");
    if (Empty(samen)) return {};
    WorkArea& vrk = app.db.area(kVrkArea);
    // Called mainly to put VRK on the sale with this coupling; the loop then reads that record.
    // The key field is read back, so an empty answer means no such sale.
    if (relatedText(app, kVrkArea, "SAMEN", samen, "SAMEN", kVrkByCoupling).empty()) return {};
    const std::string own = cat.text("KOOI");
    const std::string ownNumber = cat.text("NUMMER");
    std::string text;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string member = vrk.text("SAMEN" + std::to_string(slot));
        const std::string cage = vrk.text("KOOI" + std::to_string(slot));
        // Leaves out unused slots and the entry itself, known by its number or its cage. For cages
        // 123, 124 and 125A, the entry in 124 gets "123, 125A".
        if (Empty(member) || member == ownNumber || Empty(cage) || cage == own) continue;
        if (!text.empty()) text += ", ";
        text += AllTrim(cage);
    }
    return text;
}

// Takes VRK as it stands and leaves no member out. Blank cages are skipped before the separator is
// added, so none is doubled.
std::string ZOEKSAMENVANUITVERKOOP(const App& app, std::string_view separator) {
    const WorkArea& vrk = app.db.area(kVrkArea);
    std::string text;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string cage = AllTrim(vrk.text("KOOI" + std::to_string(slot)));
        if (cage.empty()) continue;
        if (!text.empty()) text += separator;
        text += cage;
    }
    return text;
}

std::string Predikaat(const App& app, int width) {
    return PADRIGHT(AllTrim(app.db.area(kCatArea).text("PRED")), width);
}

// Trimming comes first, so "5", " 5" and "5 " all end as "05".
std::string groupForm(std::string_view group) { return REPLLEFT(JUSTRIGHT(PADRIGHT(AllTrim(group), 2)), '0'); }

std::string numberForm(std::string_view number, int width) {
    // REPLLEFT takes the new character first, then the one it replaces. Justifying comes last,
    // since the filling blanks are still at the right: "0012" in width 6 goes through "  12  " to
    // "    12".
    return JUSTRIGHT(REPLLEFT(PADRIGHT(AllTrim(number), width), ' ', '0'));
}

}  // namespace zandor
