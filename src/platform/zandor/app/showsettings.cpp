/*
 * Builds the full set of default show settings and the texts that follow from them. Constant
 * tables indexed by 0-based animal group fill the per-group arrays in one loop, the single values
 * come next and the derived values last. One call of rebuildDerived refreshes both the colour
 * codes and, through rebuildBtw, the VAT texts. The name functions stand apart: they join a show's
 * name and year without printing a year twice.
 */
#include "platform/zandor/app/showsettings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

const std::array<const char*, 11> kDefaultKleur = {
    "B/W,GR+/R,,,RB/W", "B/BG,GR+/R,,,RB/BG", "RB/W",  "RB/W",
    "B/BG,GR+/R,,,W+/R", "GR+/B,W+/R,,,W+/R", "RB/BG", "W+/B,G/B,,,R/B",
    "RB/RB",             "B/W",               "W/R+,R/W,,,W/R",
};

namespace {

std::string twoDigitGroup(int g) { return StrZero(g, 2); }

// The position is the group number less one, and code below relies on it: element 3 gets the
// rodent fee, 4 the second federation, 6 the shared colour code, 10 and 11 the pairs. Moving a
// name means moving those indexes too.
const std::array<const char*, kAnimalGroups> kGroupNames = {
    "Konijnen",          "Konijnen viertallen", "Cavia's",
    "Kleine knaagdieren", "Sierduiven",         "Hoenders",
    "Dwerghoenders",     "Kalkoenen",           "Parelhoenders",
    "Siervogels",        "Oorspronkelijke watervogels", "Gedomesticeerde watervogels",
    "Parkvogels",        "Fazanten",            "Diergroep 15",
    "Diergroep 16",      "Diergroep 17",        "Diergroep 18",
};

const std::array<const char*, kAnimalGroups> kGroupShort = {
    "K", "KV", "C", "KK", "S", "H", "DH", "KA", "PH",
    "SV", "OW", "GW", "PV", "F", "15", "16", "17", "18",
};

const std::array<NaamAfkorting, 6> kHonourPrizeKinds = {{
    {"Ereprijs", "EP"},
    {"Bondsprijs", "BP"},
    {"Clubprijs", "CP"},
    {"Geldprijs", "GP"},
    {"Beker", "BK"},
    {"Medaille", "MED"},
}};

// Lowest points of each predicate, best first; the last row is used by the seven-row
// (Belgian) tables only.
const std::array<double, kPredicateRows> kPredicatePoints = {97, 96, 94, 91, 89, 0, 0};
// Row r goes with row r of kPredicatePoints, so "ZG" starts at 94 points and "G" at 91.
const std::array<const char*, kPredicateRows> kPredicateLetters = {"U", "F", "ZG", "G", "V", "O", ""};

const std::array<const char*, 8> kFeeColumnTitles = {
    "Administratie", "Catalogus", "Contributie", "Verkoopkaart",
    "Doorloopkaart", "Vervoer",   "Diversen",    "Overig",
};

const std::array<const char*, 10> kDaybookShort = {
    "KAS", "BANK", "BNK2", "BNK3", "DB4", "DB5", "DB6", "DB7", "MEM", "MEM2",
};

}  // namespace

// Strings not set here stay empty, such as the show's name, and plain numbers keep their
// initialisers from the struct.
ShowSettings ShowSettings::defaults() {
    ShowSettings s;
    for (int g = 0; g < kAnimalGroups; ++g) {
        s.aDiergroep[g] = kGroupNames[g];
        s.aDiergroepAfkorting[g] = kGroupShort[g];
        s.aDiergroepBond[g] = (g == 4) ? "2" : "1";  // pigeons belong to federation 2
        s.aDiergroepVolgordeCat[g] = twoDigitGroup(g + 1);
        // Only the first six elements have a named prize kind; the rest get a numbered one, so g =
        // 6 gives "Soort 7" with "S7".
        s.aEpSoort[g] = g < static_cast<int>(kHonourPrizeKinds.size())
                            ? kHonourPrizeKinds[g]
                            : NaamAfkorting{"Soort " + std::to_string(g + 1), "S" + std::to_string(g + 1)};
        s.aCatPunten[g] = "J";
        s.aCatPredikaat[g] = "J";
        s.aCatHalvePunten[g] = "J";
        s.aCatKoppel[g] = (g == 10 || g == 11) ? "J" : "N";  // waterfowl pairs
        for (int r = 0; r < kPredicateRows; ++r) {
            s.aDiergroepPuntenPred[g][r] = kPredicatePoints[r];
            s.aDiergroepLetterPred[g][r] = kPredicateLetters[r];
        }
    }
    s.aBond = {{{"Kleindierliefhebbers NL", "KLN"}, {"Sierduivenbond", "NBS"}}};
    s.mm_MerkInCatalogus = "X01,02,";
    s.mm_MerkAfdrukkenOverig = "X01,02,";
    s.mm_EpAfkortingAan = "N";
    s.mm_EpPerKasUitbetalen = "J";
    s.mm_PuntenOpmaak = "AV1085";

    s.mm_cShowLand = "NL";
    s.mm_nShowIncMaxBedrag = 10000;
    s.mm_nShowIncMaxPosten = 500;
    s.mm_nShowIncMaxPerPost = 1000;

    s.mm_VrkPrijsSysteem = "V";
    s.mm_VrkPrijsProvisie = Rate::whole(10);
    s.mm_VrkPrijsAfronden = Money::cents(50);
    s.mm_VerkoopKosten = Money();

    s.mm_cAnimalOffice = "N";
    s.mm_ViertalInKlasse = " 9";
    s.mm_KoppelInKlasse = " 7";
    s.mm_cCollectieMarkering = "C";

    for (int n = 0; n < 11; ++n) s.aKleur[n] = kDefaultKleur[n];

    for (int g = 0; g < kAnimalGroups; ++g) {
        s.aFinancieelGeld[g].senior = Money::cents(250);
        s.aFinancieelGeld[g].jeugd = Money::cents(125);
    }
    // Group 4 has this third amount besides the senior and youth fees the loop gave it.
    s.aFinancieelGeld[3].knagers = Money::cents(150);
    // The fee columns follow the 18 group rows: c = 0 fills element 18, which is row 19 and column
    // 2.
    for (int c = 0; c < 8; ++c) s.aFinancieelGeld[18 + c].titel = kFeeColumnTitles[c];
    s.aFinancieelGeld[18].senior = Money::euros(2);  // column 2: administration
    s.aFinancieelGeld[19].senior = Money::euros(5);  // column 3: catalogue
    for (int d = 0; d < 10; ++d) {
        s.aJournaalAfkorting[d] = PADRIGHT(kDaybookShort[d], 4);
        s.aJournaalNaam[d] = PADRIGHT("Onbekend", 25);
    }
    s.mm_btw1 = Rate::whole(21);
    s.mm_btw2 = Rate::whole(9);
    s.mm_btw3 = Rate::whole(6);
    s.mm_IncassoInvullenBijInschrijven = "N";
    s.mm_KortingBerekenen = "N";
    s.mm_KortingSysteem = "V";
    s.mm_KortingKolom = 1;
    s.mm_ParenInschrijfgeldBerekenen = "N";
    s.mm_TriosInschrijfgeldBerekenen = "N";
    s.mm_TomenInschrijfgeldBerekenen = "N";
    s.mm_KoppelsInschrijfgeldBerekenen = "N";
    s.mm_VolieresInschrijfgeldBerekenen = "N";

    s.mm_KooiNummerToegekend = "N";
    s.cKooiNummerVolgende = PADRIGHT("1", 5);
    s.mm_SoortRekeningschema = "T";
    s.mm_RegioNummerHernummerd23 = "N";

    // Must stay after the assignments above, since it reads mm_cAnimalOffice and the three VAT
    // rates. With these defaults element 6 of the colour codes becomes "06" and aBtw[0] "Btw
    // kosten 21%".
    s.rebuildDerived();
    return s;
}

// Call this after changing mm_cAnimalOffice or a VAT rate; until then the derived arrays hold the
// old values.
void ShowSettings::rebuildDerived() {
    bool animalOffice = mm_cAnimalOffice == "J";
    // Every code is reset first, so a change to "J" brings element 6 back from "06" to "07".
    for (int g = 0; g < kAnimalGroups; ++g) aDiergroepKleurCd[g] = twoDigitGroup(g + 1);
    // Bantams share the colour codes of large fowl, unless the entries come from Animal Office.
    if (!animalOffice) aDiergroepKleurCd[6] = "06";
    rebuildBtw(*this);
}

std::string showNameWithYear(const ShowSettings& show) { return nameWithYear(show.mm_cShowNaam, show.mm_cShowJaar); }

std::string nameWithYear(std::string_view shown, std::string_view shownYear) {
    std::string name = AllTrim(shown);
    const std::string year = AllTrim(shownYear);
    // Without a show year the trimmed name is returned whole, even when it ends in a year itself.
    if (year.empty()) return name;
    // A year as the name's last word: four digits from 1000 to 2999.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const std::size_t n = name.size();
    // The length test comes first because the iterators and indexes after it need four characters.
    // The character before the year may not be a letter or digit, so "Show A2026" keeps its
    // ending, while "De Kooi 2026" loses the year.
    const bool endsInYear = n >= 4 && std::all_of(name.end() - 4, name.end(), digit) &&
                            (name[n - 4] == '1' || name[n - 4] == '2') &&
                            (n == 4 || std::isalnum(static_cast<unsigned char>(name[n - 5])) == 0);
    if (endsInYear) name = AllTrim(name.substr(0, n - 4));
    // A name that was only a year, such as "2026", is empty by now and gives just the show's year,
    // without a leading space.
    return name.empty() ? year : name + " " + year;
}

std::string btwTekst(int code, Rate rate) {
    const std::string rateText = rate.toString(rate.isWhole() ? 0 : 2);
    return (code <= 3 ? "Btw kosten " : "Btw opbrengst ") + rateText + "%";
}

void rebuildBtw(ShowSettings& s) {
    const Rate rates[3] = {s.mm_btw1, s.mm_btw2, s.mm_btw3};
    for (int n = 1; n <= 3; ++n) {
        s.aBtw[n - 1] = btwTekst(n, rates[n - 1]);
        // Codes 4 to 6 repeat the three rates for proceeds: n = 1 writes code 4 into element 3.
        s.aBtw[n + 2] = btwTekst(n + 3, rates[n - 1]);
    }
}

}  // namespace zandor
