#pragma once
// The show-bound settings: every `mm_` variable and setting array of one show, with their
// defaults. Arrays are 0-based here: entry n of a setting array (animal group n, colour n,
// daybook n - 1) is element [n - 1]. Yes/no settings hold "J" or "N".
#include <array>
#include <string>
#include <string_view>

#include "platform/text/money.hpp"

namespace zandor {

struct NaamAfkorting {
    std::string naam;
    std::string afkorting;
    bool operator==(const NaamAfkorting&) const = default;
};

// One row of `aFinancieelGeld`. Rows 1-18 (elements 0-17): animal group g, `senior` and
// `jeugd` the fee per entered number, `knagers` only in row 4. Rows 19-26 (elements 18-25):
// fee column n = row - 17 with its title and three amounts.
struct FeeRow {
    std::string titel;
    Money senior;
    Money jeugd;
    Money knagers;
    bool operator==(const FeeRow&) const = default;
};

constexpr int kAnimalGroups = 18;
constexpr int kPredicateRows = 7;

struct ShowSettings {
    // Animal groups and federations.
    std::array<std::string, kAnimalGroups> aDiergroep;
    std::array<std::string, kAnimalGroups> aDiergroepAfkorting;
    std::array<NaamAfkorting, 2> aBond;                  // federation codes "1" and "2"
    std::array<std::string, kAnimalGroups> aDiergroepBond;  // "1" or "2"
    std::array<std::string, kAnimalGroups> aDiergroepVolgordeCat;  // "01".."18"
    // Colour-code group per animal group; derived from mm_cAnimalOffice (rebuildDerived).
    std::array<std::string, kAnimalGroups> aDiergroepKleurCd;

    // Catalogue.
    std::string mm_MerkInCatalogus;      // "X" + "gg," per group
    std::string mm_MerkAfdrukkenOverig;  // the same form

    // Honour prizes.
    std::array<NaamAfkorting, kAnimalGroups> aEpSoort;
    std::string mm_EpAfkortingAan;
    std::string mm_EpPerKasUitbetalen;

    // Points and predicates.
    std::array<std::string, kAnimalGroups> aCatPunten;
    std::array<std::string, kAnimalGroups> aCatPredikaat;
    std::array<std::string, kAnimalGroups> aCatHalvePunten;
    std::array<std::string, kAnimalGroups> aCatKoppel;
    std::array<std::array<double, kPredicateRows>, kAnimalGroups> aDiergroepPuntenPred;
    std::array<std::array<std::string, kPredicateRows>, kAnimalGroups> aDiergroepLetterPred;
    std::string mm_PuntenOpmaak;

    // Show, secretary and direct debit.
    std::string mm_cShowNaam;
    std::string mm_cShowNaamKort;
    std::string mm_cShowPlaats;
    std::string mm_cWebsiteZandor;  // where new versions are downloaded (the code file menu's hint); empty by default
    std::string mm_cShowJaar;
    std::string mm_cShowLand;  // "B": Belgian rules
    std::string mm_cShowSecretaris;
    std::string mm_cShowAdres;
    std::string mm_cShowPostcode;
    std::string mm_cShowPlaatsSecretaris;
    std::string mm_cShowTelefoon;
    std::string mm_cShowEmail;  // the secretary's e-mail address: the sender of the show's mails
    std::string mm_cShowBank;
    std::string mm_cShowBic;
    std::string mm_cShowIncVergunning;
    int mm_nShowIncMaxBedrag = 0;
    int mm_nShowIncMaxPosten = 0;
    int mm_nShowIncMaxPerPost = 0;
    int mm_nSepaBestanden = 0;  // SEPA files made (both kinds), counted into every file's MsgId
    std::string mm_cSepaDag;       // the day (yyyymmdd) of the last SEPA file made
    int mm_nSepaDagBestanden = 0;  // the last number that day took in a SEPA file's name (both kinds)

    // Sales.
    std::string mm_VrkPrijsSysteem;  // "V" seller pays, "K" buyer pays
    Rate mm_VrkPrijsProvisie;  // percent
    Money mm_VrkPrijsAfronden;
    Money mm_VerkoopKosten;

    // Single values.
    std::string mm_cAnimalOffice;
    std::string mm_NietToegestaneTekens;
    std::string mm_ViertalInKlasse;
    std::string mm_KoppelInKlasse;
    std::string mm_cCollectieMarkering;

    // Screen colours, colour number n = element n - 1.
    std::array<std::string, 11> aKleur;

    // Finance.
    std::array<FeeRow, 26> aFinancieelGeld;
    std::array<std::string, 10> aJournaalAfkorting;  // daybook d = element d
    std::array<std::string, 10> aJournaalNaam;
    Rate mm_btw1;  // percent
    Rate mm_btw2;
    Rate mm_btw3;
    std::array<std::string, 6> aBtw;
    std::string mm_IncassoInvullenBijInschrijven;
    std::string mm_KortingBerekenen;
    int mm_KortingVanaf = 0;
    std::string mm_KortingSysteem;  // "V" or "A"
    int mm_KortingKolom = 1;
    Money mm_KortingInschrijfgeldSr;
    Money mm_KortingInschrijfgeldJr;
    Money mm_KortingInschrijfgeldKK;
    std::string mm_ParenInschrijfgeldBerekenen;
    std::string mm_TriosInschrijfgeldBerekenen;
    std::string mm_TomenInschrijfgeldBerekenen;
    std::string mm_KoppelsInschrijfgeldBerekenen;
    std::string mm_VolieresInschrijfgeldBerekenen;
    Money mm_ParenInschrijfgeldExtraSr;
    Money mm_ParenInschrijfgeldExtraJr;
    Money mm_TriosInschrijfgeldExtraSr;
    Money mm_TriosInschrijfgeldExtraJr;
    Money mm_TomenInschrijfgeldExtraSr;
    Money mm_TomenInschrijfgeldExtraJr;
    Money mm_KoppelsInschrijfgeldExtraSr;
    Money mm_KoppelsInschrijfgeldExtraJr;
    Money mm_VolieresInschrijfgeldExtraSr;
    Money mm_VolieresInschrijfgeldExtraJr;

    // Written by runs.
    std::string mm_KooiNummerToegekend;
    std::string cKooiNummerVolgende;  // 5 characters
    std::string mm_SoortRekeningschema;  // "T", "V" or "Z"
    std::string mm_RegioNummerHernummerd23;

    bool operator==(const ShowSettings&) const = default;

    // VULSHOWGEBONDENINSTELLINGEN: every setting at its default.
    static ShowSettings defaults();
    // Rebuilds what follows from other settings: aDiergroepKleurCd from mm_cAnimalOffice.
    void rebuildDerived();
};

// The installation colours of `aKleur`.
extern const std::array<const char*, 11> kDefaultKleur;

// The text of VAT code n (1-6) for a rate: "Btw kosten 21%", "Btw opbrengst 5.50%".
std::string btwTekst(int code, Rate rate);
// Rebuilds aBtw from mm_btw1..3.
void rebuildBtw(ShowSettings& s);

// The show's name with its year, as every document and the screen header print it: the year
// after the name ("Kleindierenshow Ede 2026"); a name that ends in a year already gets the
// show's year in its place, not a second one ("De Kooi 2026" stays so, and after the change
// of the show year reads "De Kooi 2027"). The name alone when the show has no year.
std::string showNameWithYear(const ShowSettings& show);
// The same for a name and a year given apart (a name typed on a form, a row of the list of shows).
std::string nameWithYear(std::string_view name, std::string_view year);

}  // namespace zandor
