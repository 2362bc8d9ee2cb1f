#pragma once
// The texts of codes and the small number and text helpers that lists, browsers and forms
// share: animal groups, federations, honour-prize kinds, judges' qualifications, languages,
// breed names, names in reading order, breeder numbers, catalogue settings, sale prices,
// currency, fee columns, daybooks, VAT codes and the coupled sales of an entry.
//
// An animal group may be given as "01", " 1", "1" or "05": every function reads it as a
// number 1..18. An unknown group gives an empty text (or "N" where a J/N is asked).
// Functions "of the current entry" read the current record of CAT (work area 2), those "of
// the current exhibitor" INZ (work area 1); related tables (RAS, VARIETEIT, KEURM, LAND,
// VRK) are read in their code order when their current record is not the one asked for.
#include <string>
#include <string_view>

#include "platform/text/money.hpp"

namespace zandor {

class App;

// The animal group of a text as 1..18; 0 when it is none.
int animalGroupNumber(std::string_view group);

// GROEP(group, 3 | 4[, width]): the name (3) or the short name (4) of an animal group; with
// a width cut or filled with blanks to it.
std::string GROEP(const App& app, std::string_view group, int kind, int width = 0);

// BOND(code): the name of federation "1" or "2".
std::string BOND(const App& app, std::string_view code);
// BONDCODE(group): "1" or "2", the federation of the animal group; BONDCODE(): that of the
// animal group of the current entry.
std::string BONDCODE(const App& app, std::string_view group);
std::string BONDCODE(const App& app);

// EPCODE(kind, 2 | 3): the name (2) or short name (3) of an honour-prize kind ("02", "2");
// with 1 the kind as two digits.
std::string EPCODE(const App& app, std::string_view kind, int mode);

// KEURBEVOEGDHEID(): " (A)", " (B)" or " (C)", the qualification of the current entry's
// judge for the entry's animal group; "" when the entry has no judge or the judge no
// qualification. With a group: the qualification of the current KEURM record for it.
std::string KEURBEVOEGDHEID(App& app);
std::string KEURBEVOEGDHEID(App& app, std::string_view group);

// TAALCODE(country): "D" German, "E" English, "N" (Dutch) for anything else, from LAND `taal`.
std::string TAALCODE(App& app, std::string_view country);
// TAALTEKST(): the language name of the current LAND record.
std::string TAALTEKST(const App& app);

// POSITIEGROEP(groep[, lShort]): the text of a group of the seven-position points card
// ("1".."7"); "" for anything else.
std::string POSITIEGROEP(std::string_view groep, bool lShort = false);

// RASNAAM(): breed name of the current entry, with "/" and the variety when it has one.
// RASNAAM2(): the same from the second names; "" when the breed has no second name.
std::string RASNAAM(App& app);
std::string RASNAAM2(App& app);

// NAAMNORMAAL("Vries, J. de") -> "J. de Vries": the part after the first comma, a blank and
// the part before it; a name without comma is returned trimmed.
std::string NAAMNORMAAL(std::string_view name);

// FKNRNAAM(1 | 2): "KLN" or "NBS"; "" for another kind.
std::string FKNRNAAM(int kind);
// FOKKERSKAART(kind[, width]): the current exhibitor's breeder number of that kind, trimmed
// (filled or cut to width when given); "" when it has none.
std::string FOKKERSKAART(const App& app, int kind, int width = 0);

// DIERGROEPVOLGORDECAT(group): the catalogue-order key of an animal group (two characters);
// the group itself, zero-filled, when the setting is empty. Without group: of the current
// entry.
std::string DIERGROEPVOLGORDECAT(const App& app, std::string_view group);
std::string DIERGROEPVOLGORDECAT(const App& app);

// CATINSTELLINGPUNTENPRED(kind[, group]): "J" or "N": 1 points, 2 predicates, 3 half points,
// 4 pairs are used for the animal group (without group: the current entry's group).
std::string CATINSTELLINGPUNTENPRED(const App& app, int kind, int group);
std::string CATINSTELLINGPUNTENPRED(const App& app, int kind);

// Sale prices from the asking price `prys` and the show settings mm_VrkPrijsSysteem ("K":
// the buyer pays the commission, otherwise the seller does), mm_VrkPrijsProvisie (percent)
// and mm_VrkPrijsAfronden (rounding step; a step of 0 or less means no rounding):
//   VERKOOPPRIJS(1) -> VERKOOPPRIJSSYSTEEM, VERKOOPPRIJS(2) -> VERKOOPPRIJSPROVISIE
//   VERKOOPPRIJS(4, prys) gross, what the buyer pays: "K" prys + commission, rounded to the
//                         step (half away from zero); otherwise prys
//   VERKOOPPRIJS(5, prys) net, what the seller gets: "K" prys; otherwise prys - commission,
//                         rounded to the step
// The commission itself is rounded to the cent first. Another mode gives prys unchanged.
std::string VERKOOPPRIJSSYSTEEM(const App& app);
Rate VERKOOPPRIJSPROVISIE(const App& app);
Money VERKOOPPRIJS(const App& app, int mode, Money prys);

// VALUTA(1[, lSpace]): the currency sign; VALUTA(2, ...): its code "EUR"; VALUTA(3): its name
// "euro".
std::string VALUTA(int mode, bool lSpace = false);

// FINOMSCHRIJVINGKOLOM(i): the title of fee column i (1..11).
std::string FINOMSCHRIJVINGKOLOM(const App& app, int column);
// FINJOURNAAL(d): the abbreviation of daybook d ("0".."9"), four characters.
std::string FINJOURNAAL(const App& app, std::string_view daybook);
// BTWCODETEKST(code): the text of VAT code "1".."6"; "" for blank or unknown.
std::string BTWCODETEKST(const App& app, std::string_view code);

// ESTR(n, width[, decimals[, lSeparators]]): the number right-aligned in exactly `width`
// characters with `decimals` decimals and "." as decimal sign; asterisks when it does not
// fit. The fourth argument is accepted and changes nothing.
std::string ESTR(double n, int width, int decimals = 0, bool lSeparators = true);
std::string ESTR(Money amount, int width, int decimals = 2);

// ZOEKVERKOOP(): with CAT on an entry sold together with others, their cage numbers
// ("123, 125A"); "" when the entry is not coupled. Moves VRK to the group's record.
std::string ZOEKVERKOOP(App& app);
// ZOEKSAMENVANUITVERKOOP([separator]): with VRK on a record, the cage numbers of its members
// joined by the separator.
std::string ZOEKSAMENVANUITVERKOOP(const App& app, std::string_view separator = "");

// Predikaat(n): the current entry's predicate, filled or cut to n characters.
std::string Predikaat(const App& app, int width);


// The group form of a typed animal group: right-justified, leading blanks made "0" ("1 " -> "01").
std::string groupForm(std::string_view group);
// The number form: leading "0" made blanks, then right-justified in `width` ("0012" -> "  12").
std::string numberForm(std::string_view number, int width);
}  // namespace zandor
