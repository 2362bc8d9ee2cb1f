// The show's tables, field by field, as the screens, the exports and the imports address them
// (several copy records by field position, so the order below is part of the format).
//
// Positions that the screens leave to us, fixed here once:
//   INZ   position 41 `sysselect`, 63 `afdruk`, 64 `verwerkt`, 65 `verwyder` (a new record
//         gets blank, "N", blank at 41, 63, 64 in the exhibitor form); the counters
//         `incaantal`, `aantal`, `invoer1`..`invoer18` are N4; `checkin` holds the two
//         characters of the date code.
//   CAT   `kooi`, `subshowcd`, `punten`, `pred` at positions 1 to 4 (the entry screen writes
//         5 to 17 by position), then `check` and `sysselect` after `nummer`.
//   EPV   `afdruk` before `sysselect`; EPI ends with `sysselect`.
//   VRK   `samen` first, the member slots, cages, then the card, show, sale and pay-out state;
//         the amounts are N8.2.
//   FIN   `incbedrag`, `incstatus`, `oldincsta` after `naam`, then `check` and a last work
//         field `sysselect`, so that `check` is the second to last field.
//   KOP   `reknr` then `bedrag`.
//   REK, RUB  the two reserved last fields are `afdruk` and `sysselect` (C1), as in the code
//         tables; the ledger screens never name them.
//   code tables  the work flag after `check` and `afdruk` is `sysselect` in every table.
//   DAGBOEK  `sysselect` then `check` after the nine shared fields; MUT has `verwnr`, `check`.
//
// Table 32, SHOWINF, is the library's own: one record per fact about the show's files
// (`sleutel`, `waarde`), written when the show is created ("versie": the program version
// that made the tables). Its companion file 9, "showinf.inf", holds the same facts as plain
// text lines for people and tools that do not read tables.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/cp850.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

namespace {

FieldDef C(const char* name, int length) { return {name, 'C', length, 0}; }
FieldDef N(const char* name, int length, int decimals = 0) { return {name, 'N', length, decimals}; }
FieldDef D(const char* name) { return {name, 'D', 8, 0}; }

void add(std::vector<FieldDef>& fields, std::initializer_list<FieldDef> more) {
    fields.insert(fields.end(), more);
}

// The three fields every code table ends with.
void addCodeTableTail(std::vector<FieldDef>& fields) {
    add(fields, {C("check", 4), C("afdruk", 1), C("sysselect", 1)});
}

std::string field(const WorkArea& a, const char* name) { return a.text(name); }
std::string upperField(const WorkArea& a, const char* name) { return Upper(a.text(name)); }

// ---- keys -------------------------------------------------------------------------------
// A key function cannot capture (it is a plain function pointer), so the keys on one field
// are spelled out through these three macros.

#define FIELD_KEY(fieldName) \
    +[](const App&, const WorkArea& a) { return field(a, fieldName); }
#define UPPER_KEY(fieldName) \
    +[](const App&, const WorkArea& a) { return upperField(a, fieldName); }
#define GROUP_NAME_KEY(codeField, nameField) \
    +[](const App&, const WorkArea& a) { return Left(a.text(codeField), 2) + Upper(a.text(nameField)); }

// DIERGROEPVOLGORDECAT(LEFT(RASCD,2))+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD appended to `key`.
// These keys are made for every entry written and for every entry of a rebuilt order, so they
// are put together in one text rather than from pieces.
void appendGroupBreed(const App& app, const WorkArea& a, std::string& key) {
    const std::string rascd = a.text("RASCD");
    const std::string_view breed(rascd);
    key += DIERGROEPVOLGORDECAT(app, breed.substr(0, 2));
    if (breed.size() > 2) key += breed.substr(2, 4);
    key += a.text("SUBRASCD");
    key += a.text("KLEURCD");
}

std::string catGroupBreedKey(const App& app, const WorkArea& a) {
    std::string key;
    key.reserve(16);
    appendGroupBreed(app, a, key);
    return key;
}

std::string catJudgeKey(const App& app, const WorkArea& a) {
    std::string key = a.text("KEURMCD");
    key.reserve(28);
    appendGroupBreed(app, a, key);
    const std::string klascd = a.text("KLASCD");
    key += std::string_view(klascd).substr(klascd.size() - std::min<std::size_t>(2, klascd.size()));
    key += a.text("KOOI");
    return key;
}

std::string dateKey(const WorkArea& a) { return DTOS(a.date("DATUM")); }

// A code table's two orders: by its code field alone, and by the name key, which reads
// `nameFields`.
std::vector<SchemaIndex> codeAndNameIndexes(const char* codeText, SchemaKeyFunction code, int codeLength,
                                            const char* nameText, SchemaKeyFunction name,
                                            int nameLength, std::vector<std::string> nameFields) {
    return {{codeText, code, codeLength, {codeText}}, {nameText, name, nameLength, std::move(nameFields)}};
}

SchemaTable daybook(int d) {
    SchemaTable t;
    t.number = 18 + d;
    t.alias = "DAGBOEK";
    t.baseName = "dagboek" + std::to_string(d);
    t.caption = "Dagboek " + std::to_string(d);
    t.fields = {D("datum"), C("reknr", 4), C("omschr", 25), N("bedrag", 12, 2), C("btwcd", 1),
                N("btwbedrag", 12, 2), C("inzcd", 5), C("journaal", 1), C("stuknr", 3),
                C("sysselect", 1), C("check", 4)};
    t.indexes = {
        {"DTOS(DATUM)", +[](const App&, const WorkArea& a) { return dateKey(a); }, 8, {"DATUM"}},
        {"REKNR", FIELD_KEY("REKNR"), 4, {"REKNR"}},
        {"STUKNR", FIELD_KEY("STUKNR"), 3, {"STUKNR"}},
        {"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}},
    };
    return t;
}

std::vector<SchemaTable> buildTables() {
    std::vector<SchemaTable> all(kLastShowTable);
    auto table = [&](int n, const char* alias, const char* base, std::string caption) -> SchemaTable& {
        SchemaTable& t = all[n - 1];
        t.number = n;
        t.alias = alias;
        t.baseName = base;
        t.caption = std::move(caption);
        return t;
    };

    {   // 1 INZ: exhibitors and members
        SchemaTable& t = table(1, "INZ", "inz", "Inzenders");
        add(t.fields, {C("inzcd", 5), C("naam", 30), C("adres", 30), C("postcd", 8), C("plaats", 30),
                       C("land", 3), C("bondsnr1", 9), C("bondsnr2", 9), C("telefoon", 13),
                       C("mobiel", 13), D("datumgeb"), C("jeugd", 1), C("email", 40),
                       C("selectvp", 1), C("catbon", 1), C("doorloop", 2), C("prininz", 1),
                       C("mailjn", 1), C("avg_tt", 1), C("relacd", 4), C("spc1", 4), C("spc2", 4),
                       C("spc3", 4), C("spc4", 4), C("jaar0", 1), C("jaar1", 1), C("jaar2", 1),
                       C("jaar3", 1), C("jaar4", 1), C("jaar5", 1), C("aantek", 150),
                       C("incmacht", 1), D("incdatum"), C("bgnr", 22), C("bic", 11),
                       C("mandaat", 35), N("contrib1", 6, 2), N("contrib2", 6, 2), D("datumlid"),
                       N("incaantal", 4), C("sysselect", 1), N("aantal", 4)});
        for (int g = 1; g <= 18; ++g) t.fields.push_back({"invoer" + std::to_string(g), 'N', 4, 0});
        add(t.fields, {C("check", 4), C("checkin", 2), C("afdruk", 1), C("verwerkt", 1),
                       C("verwyder", 1)});
        t.indexes = {{"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}},
                     {"UPPER(NAAM)", UPPER_KEY("NAAM"), 30, {"NAAM"}},
                     {"LAND+POSTCD", +[](const App&, const WorkArea& a) {
                          return a.text("LAND") + a.text("POSTCD"); }, 11, {"LAND", "POSTCD"}}};
    }
    {   // 2 CAT: the entries
        SchemaTable& t = table(2, "CAT", "cat", "Inschrijvingen");
        add(t.fields, {C("kooi", 6), C("subshowcd", 2), C("punten", 5), C("pred", 5), C("rascd", 6),
                       C("subrascd", 4), C("kleurcd", 6), C("klascd", 4), C("merk", 15), C("koop", 1),
                       N("prys", 7, 2), C("markcoll", 1), C("viertal", 1), C("samen", 4),
                       C("keurmcd", 4), C("inzcd", 5), C("nummer", 4), C("check", 4),
                       C("sysselect", 1)});
        t.indexes = {
            {"INZCD+RASCD", +[](const App&, const WorkArea& a) { return a.text("INZCD") + a.text("RASCD"); }, 11,
             {"INZCD", "RASCD"}},
            {"DIERGROEPVOLGORDECAT(LEFT(RASCD,2))+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD", catGroupBreedKey, 16,
             {"RASCD", "SUBRASCD", "KLEURCD"}},
            {"KOOI", FIELD_KEY("KOOI"), 6, {"KOOI"}},
            {"KEURMCD+DIERGROEPVOLGORDECAT(LEFT(RASCD,2))+SUBSTR(RASCD,3,4)+SUBRASCD+KLEURCD+RIGHT(KLASCD,2)+KOOI",
             catJudgeKey, 28, {"KEURMCD", "RASCD", "SUBRASCD", "KLEURCD", "KLASCD", "KOOI"}},
        };
    }
    {   // 3 RAS: breeds
        SchemaTable& t = table(3, "RAS", "ras", "Rassen");
        add(t.fields, {C("rascd", 6), C("ras", 40), C("ras2", 40), C("kooimaat", 11), C("groepcd", 3),
                       C("varnodig", 1), C("notitie", 40)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("RASCD", FIELD_KEY("RASCD"), 6, "LEFT(RASCD,2)+UPPER(RAS)",
                                       GROUP_NAME_KEY("RASCD", "RAS"), 42, {"RASCD", "RAS"});
    }
    {   // 4 KLEUR: colours
        SchemaTable& t = table(4, "KLEUR", "kleur", "Kleuren");
        add(t.fields, {C("kleurcd", 6), C("kleur", 40), C("kleur2", 40)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("KLEURCD", FIELD_KEY("KLEURCD"), 6, "LEFT(KLEURCD,2)+UPPER(KLEUR)",
                                       GROUP_NAME_KEY("KLEURCD", "KLEUR"), 42, {"KLEURCD", "KLEUR"});
    }
    {   // 5 KLAS: classes
        SchemaTable& t = table(5, "KLAS", "klas", "Klassen");
        add(t.fields, {C("klascd", 4), C("klas", 20), C("klaskort", 7), C("klas2", 20), C("klaskort2", 7),
                       C("aantal", 1), C("extra", 1)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("KLASCD", FIELD_KEY("KLASCD"), 4, "LEFT(KLASCD,2)+UPPER(KLAS)",
                                       GROUP_NAME_KEY("KLASCD", "KLAS"), 22, {"KLASCD", "KLAS"});
    }
    {   // 6 KEURM: judges
        SchemaTable& t = table(6, "KEURM", "keurm", "Keurmeesters");
        add(t.fields, {C("keurmcd", 4), C("naam", 30), C("adres", 30), C("postcd", 8), C("plaats", 30),
                       C("land", 3), C("telefoon", 13), C("mobiel", 13), C("email", 40), C("note", 50)});
        for (int g = 1; g <= 18; ++g) t.fields.push_back({"bevoegd" + std::to_string(g), 'C', 1, 0});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("KEURMCD", FIELD_KEY("KEURMCD"), 4, "UPPER(NAAM)", UPPER_KEY("NAAM"), 30, {"NAAM"});
    }
    {   // 7 EPV: the base file of honour prizes
        SchemaTable& t = table(7, "EPV", "epvast", "Ereprijzen basisbestand");
        add(t.fields, {C("epcd", 6), C("naam", 52), C("waarde", 20), C("minpred", 4), C("groepcd", 2),
                       C("epsoort", 2), C("uitkeren", 1), C("geld", 1), N("bedrag", 8, 2), C("speccd", 4),
                       C("oudcd", 6), C("check", 4), C("afdruk", 1), C("sysselect", 1)});
        t.indexes = {{"EPCD", FIELD_KEY("EPCD"), 6, {"EPCD"}},
                     {"GROEPCD+EPCD", +[](const App&, const WorkArea& a) { return a.text("GROEPCD") + a.text("EPCD"); }, 8,
                      {"GROEPCD", "EPCD"}},
                     {"EPSOORT+EPCD", +[](const App&, const WorkArea& a) { return a.text("EPSOORT") + a.text("EPCD"); }, 8,
                      {"EPSOORT", "EPCD"}}};
    }
    {   // 8 EPI: the honour prizes of the show, one per prize per judge
        SchemaTable& t = table(8, "EPI", "epi", "Ereprijzen toegekend");
        add(t.fields, {C("epcd", 6), C("naam", 52), C("waarde", 20), C("toeken", 1), C("overleg", 1),
                       C("k1", 4), C("k2", 4), C("k3", 4), C("k4", 4), C("k5", 4), C("groepcd", 2),
                       C("epsoort", 2), C("minpred", 4), C("uitkeren", 1), C("geld", 1),
                       N("bedrag", 8, 2), C("speccd", 4), C("keurmcd", 4), C("kooi", 6), C("inzcd", 5),
                       C("subshowcd", 2), C("rascd", 6), C("subrascd", 4), C("kleurcd", 6),
                       C("klascd", 4), N("uitbetaald", 8, 2), C("check", 4), C("sysselect", 1)});
        t.indexes = {{"EPCD", FIELD_KEY("EPCD"), 6, {"EPCD"}},
                     {"KEURMCD+EPCD", +[](const App&, const WorkArea& a) { return a.text("KEURMCD") + a.text("EPCD"); }, 10,
                      {"KEURMCD", "EPCD"}},
                     {"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}},
                     {"KOOI", FIELD_KEY("KOOI"), 6, {"KOOI"}}};
    }
    {   // 9 SPC: clubs
        SchemaTable& t = table(9, "SPC", "speccl", "Verenigingen");
        add(t.fields, {C("speccd", 4), C("naam", 50), C("adres", 30), C("postcd", 8), C("plaats", 30),
                       C("land", 3), C("telefoon", 13), C("mobiel", 13), C("email", 40), C("secret", 30)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("SPECCD", FIELD_KEY("SPECCD"), 4, "UPPER(NAAM)", UPPER_KEY("NAAM"), 50, {"NAAM"});
    }
    {   // 10 VRK: one record per number for sale
        SchemaTable& t = table(10, "VRK", "vrk", "Verkoop");
        add(t.fields, {C("samen", 4), C("samen1", 4), C("samen2", 4), C("samen3", 4), C("kooi", 6),
                       C("kooi1", 6), C("kooi2", 6), C("kooi3", 6), C("inzcd", 5), C("statusafd", 1),
                       C("tekoopgez", 1), D("tekdatum"), N("tekbedrag", 8, 2), C("verkocht", 1),
                       D("datum"), C("kassa", 1), C("kasbet", 1), D("kasdatum"), N("kasbedrag", 8, 2),
                       C("check", 4)});
        t.indexes = {{"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}},
                     {"SAMEN", FIELD_KEY("SAMEN"), 4, {"SAMEN"}},
                     {"KOOI", FIELD_KEY("KOOI"), 6, {"KOOI"}}};
    }
    {   // 11 LAND: countries
        SchemaTable& t = table(11, "LAND", "land", "Landen");
        add(t.fields, {C("landcd", 3), C("land", 23), C("taal", 1)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("LANDCD", FIELD_KEY("LANDCD"), 3, "UPPER(LAND)", UPPER_KEY("LAND"), 23, {"LAND"});
    }
    {   // 12 MEEW: staff and carriers
        SchemaTable& t = table(12, "MEEW", "meew", "Medewerkers");
        add(t.fields, {C("relacd", 4), C("naam", 30), C("adres", 30), C("postcd", 8), C("plaats", 30),
                       C("land", 3), C("telefoon", 13), C("mobiel", 13), C("email", 40), C("note", 50)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("RELACD", FIELD_KEY("RELACD"), 4, "UPPER(NAAM)", UPPER_KEY("NAAM"), 30, {"NAAM"});
    }
    {   // 13 FIN: fee records
        SchemaTable& t = table(13, "FIN", "fin", "Inschrijfgelden");
        t.fields.push_back(C("inzcd", 5));
        for (int i = 1; i <= 11; ++i) t.fields.push_back({"bedrag" + std::to_string(i), 'N', 8, 2});
        add(t.fields, {N("totaal", 10, 2), N("betaald", 10, 2), N("onverwerk", 10, 2), C("naam", 6),
                       N("incbedrag", 10, 2), C("incstatus", 2), C("oldincsta", 2), C("check", 4),
                       C("sysselect", 1)});
        t.indexes = {{"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}}, {"UPPER(NAAM)", UPPER_KEY("NAAM"), 6, {"NAAM"}}};
    }
    {   // 14 KOP: fee columns linked to ledger accounts, by record number
        SchemaTable& t = table(14, "KOP", "kop", "Koppeling rekeningnummers");
        add(t.fields, {C("reknr", 4), N("bedrag", 12, 2)});
    }
    {   // 15 REK: ledger accounts
        SchemaTable& t = table(15, "REK", "rek", "Grootboekrekeningen");
        add(t.fields, {C("reknr", 4), C("naam", 25), C("br", 1), C("rubriek", 3), C("dc", 1), C("btwcd", 1),
                       N("budgetkj", 9), N("budgetlj", 9), N("bedragvj", 13, 2), N("bedraglj", 13, 2),
                       C("check", 4), C("afdruk", 1), C("sysselect", 1)});
        t.indexes = {{"REKNR", FIELD_KEY("REKNR"), 4, {"REKNR"}},
                     {"NAAM", FIELD_KEY("NAAM"), 25, {"NAAM"}},  // sought with the name as typed
                     {"RUBRIEK+REKNR", +[](const App&, const WorkArea& a) { return a.text("RUBRIEK") + a.text("REKNR"); }, 7,
                      {"RUBRIEK", "REKNR"}}};
    }
    {   // 16 RUB: account groups
        SchemaTable& t = table(16, "RUB", "rub", "Rubrieken");
        add(t.fields, {C("rubriek", 3), C("naam", 30), C("check", 4), C("afdruk", 1), C("sysselect", 1)});
        t.indexes = {{"RUBRIEK", FIELD_KEY("RUBRIEK"), 3, {"RUBRIEK"}}};
    }
    {   // 17 MUT: posted mutations
        SchemaTable& t = table(17, "MUT", "mut", "Mutaties grootboek");
        add(t.fields, {D("datum"), C("reknr", 4), C("omschr", 25), N("bedrag", 12, 2), C("btwcd", 1),
                       N("btwbedrag", 12, 2), C("inzcd", 5), C("journaal", 1), C("stuknr", 3),
                       C("verwnr", 5), C("check", 4)});
        t.indexes = {{"REKNR+DTOS(DATUM)", +[](const App&, const WorkArea& a) { return a.text("REKNR") + dateKey(a); }, 12,
                      {"REKNR", "DATUM"}},
                     {"DTOS(DATUM)", +[](const App&, const WorkArea& a) { return dateKey(a); }, 8, {"DATUM"}},
                     {"JOURNAAL+STUKNR", +[](const App&, const WorkArea& a) { return a.text("JOURNAAL") + a.text("STUKNR"); }, 4,
                      {"JOURNAAL", "STUKNR"}},
                     {"INZCD", FIELD_KEY("INZCD"), 5, {"INZCD"}}};
    }
    for (int d = 0; d <= 9; ++d) all[18 + d - 1] = daybook(d);  // 18..27 DAGBOEK 0..9
    {   // 28 GROEP: groups of the seven-position points card
        SchemaTable& t = table(28, "GROEP", "groep", "Groepen voor puntenkeuring pelsdieren");
        add(t.fields, {C("groepcd", 3), C("naam", 23), C("groep", 1)});
        for (int p = 1; p <= 7; ++p) {
            t.fields.push_back({"nmpos" + std::to_string(p), 'C', 40, 0});
            t.fields.push_back({"ptpos" + std::to_string(p), 'C', 2, 0});
        }
        addCodeTableTail(t.fields);
        t.indexes = {{"GROEPCD", FIELD_KEY("GROEPCD"), 3, {"GROEPCD"}}};
    }
    {   // 29 SUBSHOW: show groups
        SchemaTable& t = table(29, "SUBSHOW", "subshow", "Showgroepen");
        add(t.fields, {C("subshowcd", 2), C("naam", 30), C("afkorting", 5)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("SUBSHOWCD", FIELD_KEY("SUBSHOWCD"), 2, "UPPER(NAAM)", UPPER_KEY("NAAM"), 30, {"NAAM"});
    }
    {   // 30 VARIETEIT: varieties of breeds
        SchemaTable& t = table(30, "VARIETEIT", "subras", "Variëteiten"_cp);
        add(t.fields, {C("subrascd", 4), C("naam", 30), C("naam2", 30)});
        addCodeTableTail(t.fields);
        t.indexes = codeAndNameIndexes("SUBRASCD", FIELD_KEY("SUBRASCD"), 4, "LEFT(SUBRASCD,2)+UPPER(NAAM)",
                                       GROUP_NAME_KEY("SUBRASCD", "NAAM"), 32, {"SUBRASCD", "NAAM"});
    }
    {   // 31 CATCODE: the state of the entry numbering, two records, no index
        SchemaTable& t = table(31, "CATCODE", "catcode", "Invoernummers");
        add(t.fields, {C("nummer", 3)});
    }
    {   // 32 SHOWINF: the library's own facts about the show's files
        SchemaTable& t = table(32, "SHOWINF", "showinf", "Showinformatie");
        add(t.fields, {C("sleutel", 20), C("waarde", 60), C("check", 4)});
    }
    return all;
}

#undef FIELD_KEY
#undef UPPER_KEY
#undef GROUP_NAME_KEY

}  // namespace

const std::vector<SchemaTable>& showTables() {
    static const std::vector<SchemaTable> tables = buildTables();
    return tables;
}

const SchemaTable* showTable(int n) {
    if (n < kFirstShowTable || n > kLastShowTable) return nullptr;
    return &showTables()[n - 1];
}

}  // namespace zandor
