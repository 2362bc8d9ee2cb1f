// The catalogue of the biggest show, as a judged show has it: 99,999 entries of 5,000
// exhibitors (names, addresses and places as the clubs have them) in four show groups, over
// the rabbits, cavies, fancy pigeons, large fowl and bantams (animal groups 01, 03, 05, 06 and
// 07), each group with its many breeds, each breed with two to sixteen colours in each show
// group, four classes and its judges: 30,360 breed/colour/class cells, each a heading of the
// catalogue; points, predicates, rings and animals for sale. The whole run as the user makes
// it: the show menu, the catalogue menu, the models menu with its temporary show-group order,
// the model, the selection screen, until the message where the document went, for model 1 and
// for model 3, drawn on a terminal of the benchmark's own (a pseudo-terminal) as on the
// user's: the screens, the progress line ten times a second, and the run's looks at the
// keyboard for a break-off. Goal: under 0.6 seconds. The user's screens take a little longer
// than this case (the program in a tmux terminal 0.50-0.77 s where the fastest pass took
// 0.40-0.57 s, at a load of 3 to 7 on 15 cores), so the goal is missed long before they come
// near the 1.5 seconds the user may wait. The document comes out at about 13 MB (its size is a
// counter).
// Once more drawn on the terminal the benchmark runs in (when it runs in one). Then its two
// parts on their own: building the show-group order, and writing the document (model 1 and
// model 3, A4). And the catalogue browse opened and left.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "benchshow.hpp"
#include "goal.hpp"
#include "platform/text/chartools.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"
#include "show/show.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 5'000;
constexpr int kJudges = 60;

// One animal group of the show: its code, its share of the entries, its breeds, the colours
// of its breeds, its classes, and whether its animals carry a ring that the catalogue prints.
struct AnimalGroup {
    const char* code;
    int share;  // in per mille of the entries
    std::vector<const char*> breeds;
    std::vector<const char*> colours;
    std::array<const char*, 4> classes;
    int firstClass;  // the code of its first class; the others follow by one
    bool halfPoints;
};

const std::vector<AnimalGroup>& animalGroups() {
    static const std::vector<AnimalGroup> groups = {
        {"01", 300,
         {"Vlaamse Reus", "Franse Hangoor", "Duitse Hangoor", "Engelse Hangoor", "Meissner Hangoor", "Lotharinger",
          "Groot Zilver", "Blauwe van Beveren", "Nieuw-Zeelander", "Californian", "Weisse Wiener", "Blauwe Wener",
          "Rex", "Castorrex", "Vossenkonijn", "Alaska", "Hollander", "Japanner", "Rhönkonijn", "Deilenaar",
          "Thüringer", "Havana", "Lux", "Marburger Feh", "Gouden Glanskonijn", "Kleurdwerg", "Hermelijn",
          "Pool", "Nederlandse Hangoordwerg", "Teddydwerg", "Satijn", "Angora", "Lotharinger Dwerg", "Tan",
          "Zilvervos", "Klein Zilver", "Rijnlander", "Papillon", "Chinchilla", "Beige", "Sallander", "Separator",
          "Marter", "Thrianta", "Vienner", "Hulstlander", "Dwerg Rex", "Dwerg Lotharinger", "Eksterkonijn", "Luchs"},
         {"wit roodoog", "wit blauwoog", "zwart", "blauw", "havana", "bruin", "wildkleur", "ijzergrauw",
          "konijngrijs", "haasgrijs", "chinchilla", "gouden", "madagascar", "thüringer", "marter bruin",
          "marter blauw", "marter sable", "siamees sable", "russisch", "rood", "geel", "zwart-wit", "blauw-wit",
          "havana-wit", "driekleur", "japanner", "zilverpels", "rhöngrijs", "luchs", "parelfeh"},
         {"ram oud", "voedster oud", "ram jong", "voedster jong"}, 11, true},
        {"03", 80,
         {"Gladhaar", "Rex", "CH-Teddy", "Teddy", "Crested", "Engelse Crested", "Lunkarya", "Texel", "Sheltie",
          "Coronet", "Alpaca", "Merino", "Satijn Gladhaar", "Abessijn", "Satijn Teddy"},
         {"wit roodoog", "wit zwartoog", "zwart", "crème", "goud", "buff", "lilac", "saffraan", "agouti goud",
          "agouti zilver", "agouti crème", "dalmatiner", "dutch", "himalaya", "bont", "schildpad", "schimmel",
          "tan", "vos", "harlekijn"},
         {"beer oud", "zeug oud", "beer jong", "zeug jong"}, 11, false},
        {"05", 250,
         {"Antwerpse Smierel", "Arabische Trommelduif", "Benesser Kropper", "Berlijner Lange", "Brünner Kropper",
          "Carneau", "Coburger Lerk", "Damascener", "Deense Tuimelaar", "Dragon", "Engelse Kropper",
          "Engelse Pauwstaart", "Franse Kropper", "Gelderse Slenk", "Gentse Kropper", "Gimpel", "Groninger Slenk",
          "Hollandse Kapucijn", "Hollandse Schoonheidspostduif", "Hongaarse Hoogvlieger", "Indische Pauwstaart",
          "Jacobijn", "King", "Komorner Tuimelaar", "Lahore", "Lynxduif", "Maltezer", "Marchenero Kropper",
          "Modena", "Mookee", "Nederlandse Hoogvlieger", "Nürnberger Lerk", "Oosterse Meeuw", "Oud-Hollandse Meeuw",
          "Oud-Hollandse Kapucijn", "Pommerse Kropper", "Raadsheer", "Reisduif", "Saksische Monnik", "Show Homer",
          "Silezische Kropper", "Steenkramer", "Stellerkropper", "Strasser", "Texaan", "Thüringer Schildduif",
          "Valencia Figurita", "Voorburger Schildkropper", "Wiener Tuimelaar", "Zitterhals"},
         {"wit", "zwart", "blauw zwartband", "blauw gekrast", "rood", "geel", "dominant rood", "dominant geel",
          "roodzilver", "geelzilver", "blauwzilver", "meelkleurig", "rood gekrast", "zwart getijgerd",
          "zwart geëksterd", "rood geëksterd", "geel geëksterd", "blauw geëksterd", "zwartschild", "roodschild",
          "geelschild", "zwart witstaart", "blauw witstaart", "andalusisch", "ijsduif", "brons", "vaal",
          "zwart witslag", "rood witslag", "geel witslag"},
         {"doffer oud", "duivin oud", "doffer jong", "duivin jong"}, 21, false},
        {"06", 170,
         {"Barnevelder", "Welsumer", "Wyandotte", "Orpington", "Sussex", "Brahma", "Cochin", "Plymouth Rock",
          "Rhode Island Red", "Leghorn", "Minorca", "Marans", "Australorp", "Lakenvelder", "Brakel", "Kraaikop",
          "Drentse hoen", "Twentse hoen", "Hollandse Kuifhoen", "Groninger Meeuw", "Friese hoen", "Assendelfter",
          "Noord-Hollandse Blauwe", "Faverolles", "La Flèche", "Houdan", "Bresse", "Sumatra", "Ko-Shamo",
          "Maleier", "Indische Vechthoen", "Araucana", "Ardenner", "Vorwerk", "Bielefelder", "Amrock", "Sulmtaler",
          "New Hampshire", "Dominique", "Ancona"},
         {"wit", "zwart", "blauw gezoomd", "koekoek", "patrijs", "zilverpatrijs", "goudpatrijs", "roodpatrijs",
          "zilver zwartgezoomd", "goud zwartgezoomd", "zilverhals", "goudhals", "rood", "geel", "buff", "columbia",
          "zwart-columbia", "wildkleur", "zilverwildkleur", "blauw-zilverpatrijs", "parelgrijs", "porselein",
          "gezoomd", "zwartbont"},
         {"haan oud", "hen oud", "haan jong", "hen jong"}, 31, false},
        {"07", 200,
         {"Hollandse Kriel", "Sebright", "Pekin", "Barbu d'Anvers", "Barbu d'Uccle", "Barbu de Watermael",
          "Barbu de Grubbe", "Chabo", "Serama", "Rosecomb", "Wyandotte Kriel", "Orpington Kriel", "Barnevelder Kriel",
          "Welsumer Kriel", "Sussex Kriel", "Brahma Kriel", "Plymouth Rock Kriel", "Leghorn Kriel",
          "Lakenvelder Kriel", "Brakel Kriel", "Kraaikop Kriel", "Drentse Kriel", "Twentse Kriel",
          "Hollandse Kuifkriel", "Friese Kriel", "Noord-Hollandse Kriel", "Ko-Shamo", "Tuzo", "Yamato Gunkei",
          "Satsumadori", "Indische Kriel", "Maleier Kriel", "Araucana Kriel", "Ardenner Kriel", "Vorwerk Kriel",
          "Faverolles Kriel", "Marans Kriel", "Australorp Kriel", "New Hampshire Kriel", "Rhode Island Kriel",
          "Zijdehoen", "Booted Bantam", "Antwerpse Baardkriel", "Ukkelse Baardkriel", "Ohiki", "Shamo Kriel",
          "Minorca Kriel", "Cochin Kriel", "Bassette", "Nankin"},
         {"wit", "zwart", "blauw gezoomd", "koekoek", "patrijs", "zilverpatrijs", "goudpatrijs", "roodpatrijs",
          "zilver zwartgezoomd", "goud zwartgezoomd", "citroen zwartgezoomd", "zilverhals", "goudhals",
          "porselein", "millefleur", "kwartel", "zilverkwartel", "blauwkwartel", "rood", "geel", "columbia",
          "zwart-columbia", "wildkleur", "parelgrijs", "zwart witgepareld", "lavender", "isabel", "blauw"},
         {"haan oud", "hen oud", "haan jong", "hen jong"}, 31, false},
    };
    return groups;
}

// The breed code of breed b (from 0) of a group, and the colour code of colour c.
std::string breedCode(const AnimalGroup& g, std::size_t b) { return g.code + PADLEFT(std::to_string(10 * (b + 1)), 4); }
std::string colourCode(const AnimalGroup& g, std::size_t c) { return g.code + PADLEFT(std::to_string(c + 1), 4); }
std::string classCode(const AnimalGroup& g, int k) { return PADLEFT(std::to_string(g.firstClass + k), 4); }

// The show groups of the show, and their shares of the entries (in per mille): every breed is
// shown in each of them.
struct ShowGroup {
    const char* code;
    const char* name;
    int share;
};
constexpr std::array<ShowGroup, 4> kShowGroups = {{{" 1", "Noordshow", 400},
                                                   {" 2", "Jongdierenshow", 250},
                                                   {" 3", "Clubshow", 200},
                                                   {" 4", "Fokkersdag", 150}}};

// The colours breed b of a group is shown in, in show group s: two to sixteen of the group's
// colours, from a place of its own in the list (no list has fewer than twenty colours, none a
// length that 11 divides: the colours differ).
std::vector<std::size_t> coloursOf(const AnimalGroup& g, std::size_t b, std::size_t s) {
    const std::size_t count = 2 + (b * 5 + 4 + 3 * s) % 15;
    std::vector<std::size_t> colours;
    for (std::size_t i = 0; i < count; ++i) colours.push_back((b * 7 + i * 11) % g.colours.size());
    std::sort(colours.begin(), colours.end());
    return colours;
}

// Exhibitor e (from 1): a name as the clubs write it ("Vries, J. de"), an address, a place.
struct Exhibitor {
    std::string name, address, postcode, place;
};
Exhibitor exhibitor(int e) {
    static const char* const surnames[] = {
        "Jansen", "Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos", "Vos", "Peters", "Hendriks",
        "Dekker", "Brouwer", "Dijkstra", "Wit", "Graaf", "Vermeulen", "Kok", "Jacobs", "Haan", "Vliet",
        "Schouten", "Hoekstra", "Willems", "Verbeek", "Koster", "Prins", "Postma", "Kuipers", "Timmermans",
        "Groot", "Veenstra", "Wouters", "Leeuwen", "Vink", "Hermans", "Bosch", "Huisman", "Boer", "Kramer",
        "Wijk", "Scholten", "Berg", "Maas", "Kuiper", "Evers", "Hoogendoorn", "Molenaar", "Wagenaar",
        "Schipper", "Bruijn", "Zwart", "Beek", "Sluis", "Heuvel", "Brink", "Ridder", "Dam", "Lange", "Roos"};
    static const char* const particles[] = {"", "", "", "de", "van", "van der", "van den", "", "", "ter"};
    static const char* const initials[] = {"A.", "B.", "C.J.", "D.", "E.M.", "F.", "G.H.", "H.", "J.", "J.W.",
                                           "K.", "L.", "M.", "N.", "P.", "P.J.M.", "R.", "S.", "T.", "W.A."};
    static const char* const streets[] = {"Kerkstraat", "Dorpsstraat", "Molenweg", "Schoolstraat", "Nieuweweg",
                                          "Hoofdstraat", "Wilhelminastraat", "Julianalaan", "Beatrixstraat",
                                          "Stationsweg", "Kastanjelaan", "Eikenlaan", "Burgemeester de Withstraat",
                                          "Langestraat", "Industrieweg", "Zuiderweg"};
    static const char* const places[] = {"Barneveld", "Apeldoorn", "Zwolle", "Assen", "Emmen", "Hoogeveen",
                                         "Meppel", "Kampen", "Harderwijk", "Ede", "Wageningen", "Veenendaal",
                                         "Amersfoort", "Nijkerk", "Putten", "Ermelo", "Nunspeet", "Elburg",
                                         "Deventer", "Almelo", "Hengelo", "Enschede", "Oldenzaal", "Winterswijk",
                                         "Doetinchem", "Zutphen", "Lochem", "Groenlo", "Heerenveen", "Drachten",
                                         "Sneek", "Leeuwarden", "Dokkum", "Stadskanaal", "Veendam", "Winschoten",
                                         "Hardenberg", "Ommen", "Raalte", "Nieuwleusen", "'s-Hertogenbosch",
                                         "Oss", "Uden", "Veghel", "Boxtel", "Tilburg", "Roosendaal", "Goes"};
    const auto pick = [e](const auto& list, int mix) {
        return list[static_cast<std::size_t>(e * mix + e / 7) % std::size(list)];
    };
    const std::string particle = pick(particles, 7);
    Exhibitor x;
    x.name = std::string(pick(surnames, 13)) + ", " + pick(initials, 11) + (particle.empty() ? "" : " " + particle);
    x.address = std::string(pick(streets, 5)) + " " + std::to_string(1 + e % 187);
    x.postcode = std::to_string(1000 + (e * 37) % 8999) + " " + std::string(1, 'A' + e % 26) + std::string(1, 'A' + e / 26 % 26);
    x.place = pick(places, 17);
    return x;
}

// The show's entries, in catalogue order: each show group's share over the animal groups,
// each animal group's over its breeds (the first breeds of a group are the popular ones), each
// breed's over its colours and four classes: 30,360 breed/colour/class cells, as many headings
// as the biggest shows print, each with one entry and a share of the rest; each class in runs
// of one to six animals of one exhibitor.
struct Entry {
    const ShowGroup* showGroup;
    const AnimalGroup* group;
    std::string breed, colour, klass;
    int judge;
};
std::vector<Entry> catalogueEntries() {
    struct Cell {
        const ShowGroup* showGroup;
        const AnimalGroup* group;
        std::size_t breed, colour;
        int klass;
        double weight;
    };
    std::vector<Cell> cells;
    double total = 0;
    for (std::size_t s = 0; s < kShowGroups.size(); ++s) {
        const ShowGroup& sg = kShowGroups[s];
        for (const AnimalGroup& g : animalGroups()) {
            double groupWeight = 0;
            std::vector<Cell> ofGroup;
            for (std::size_t b = 0; b < g.breeds.size(); ++b) {
                const double breedWeight = 1.0 / (1 + static_cast<double>(b % 17) / 3);
                const std::vector<std::size_t> colours = coloursOf(g, b, s);
                for (std::size_t c = 0; c < colours.size(); ++c) {
                    for (int k = 0; k < 4; ++k) {
                        const double w = breedWeight / static_cast<double>(1 + c) * (k < 2 ? 0.8 : 1.2);
                        ofGroup.push_back({&sg, &g, b, colours[c], k, w});
                        groupWeight += w;
                    }
                }
            }
            const double share = sg.share * g.share / 1000.0;
            for (Cell& cell : ofGroup) cell.weight *= share / groupWeight;
            total += share;
            cells.insert(cells.end(), ofGroup.begin(), ofGroup.end());
        }
    }
    const double rest = static_cast<double>(kEntries - static_cast<int>(cells.size()));
    std::vector<Entry> entries;
    entries.reserve(kEntries);
    double reached = 0;
    int colourBlock = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        reached += cell.weight;
        const int upTo = i + 1 == cells.size() ? kEntries : static_cast<int>(i + 1) + static_cast<int>(reached * rest / total);
        if (cell.klass == 0) ++colourBlock;
        const AnimalGroup& g = *cell.group;
        while (static_cast<int>(entries.size()) < upTo)
            entries.push_back({cell.showGroup, &g, breedCode(g, cell.breed), colourCode(g, cell.colour),
                               classCode(g, cell.klass), 1 + (colourBlock / 3) % kJudges});
    }
    return entries;
}

// The points and predicate of entry i as judged: rabbits and cavies in half points.
std::pair<std::string, std::string> judged(const AnimalGroup& g, int i) {
    if (i % 97 == 0) return {"", "NA"};  // not present
    const int step = (i * 7919) % 20;    // 0 .. 19, most in the middle
    static const int halves[] = {186, 187, 188, 189, 189, 190, 190, 191, 191, 191, 192, 192, 192, 193, 193, 193, 194, 194, 195, 196};
    const int half = halves[step];
    const double p = g.halfPoints ? half / 2.0 : half / 2;
    const std::string points = std::to_string(half / 2) + (g.halfPoints && half % 2 == 1 ? ".5" : "");
    const char* pred = p >= 97 ? "U" : p >= 96 ? "F" : p >= 94.5 ? "ZG" : p >= 93 ? "G" : p >= 91 ? "V" : "O";
    return {points, pred};
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    // The tables opened as the catalogue menu opens them.
    Show() : BasicBenchShow("zandor_catalogue_bench", [](App&) {}) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03,05,06,07";
        app->user.r.r_PapierFormaat = "4";
        app->show.aCatPunten.fill("J");
        app->show.aCatPredikaat.fill("J");
        app->show.mm_PuntenOpmaak = "A";
        app->show.mm_MerkInCatalogus = "X01,03,05,06,07,";
        addCodes();
        addExhibitors();
        addEntries();
        (void)TTgOpenDbf(*app);
    }

    void addCodes() {
        (void)TTgOpenDbf(*app);
        for (const ShowGroup& sg : kShowGroups) add(kSubshowArea, {{"SUBSHOWCD", sg.code}, {"NAAM", sg.name}});
        for (const AnimalGroup& g : animalGroups()) {
            for (std::size_t b = 0; b < g.breeds.size(); ++b)
                add(kRasArea, {{"RASCD", breedCode(g, b)}, {"RAS", g.breeds[b]}});
            for (std::size_t c = 0; c < g.colours.size(); ++c)
                add(kKleurArea, {{"KLEURCD", colourCode(g, c)}, {"KLEUR", g.colours[c]}});
            for (int k = 0; k < 4; ++k)
                if (g.code != std::string("07"))  // the bantams share the classes of the large fowl
                    add(kKlasArea, {{"KLASCD", classCode(g, k)}, {"KLAS", g.classes[static_cast<std::size_t>(k)]}});
        }
        for (int j = 1; j <= kJudges; ++j)
            add(kKeurmArea, {{"KEURMCD", PADLEFT(std::to_string(j), 4)}, {"NAAM", exhibitor(7919 * j).name}});
        DBCLOSEALL(*app);
    }

    void addExhibitors() {
        addMany(kInzArea, kExhibitors, [](WorkArea& inz, int e) {
            const Exhibitor x = exhibitor(e);
            (void)inz.putText("INZCD", PADLEFT(std::to_string(e), 5));
            (void)inz.putText("NAAM", x.name);
            (void)inz.putText("ADRES", x.address);
            (void)inz.putText("POSTCD", x.postcode);
            (void)inz.putText("PLAATS", x.place);
            (void)inz.putText("LAND", "NL");
            (void)inz.putText("TELEFOON", "06-" + std::to_string(10000000 + e * 7));
            (void)inz.putText("JEUGD", e % 19 == 0 ? "J" : "N");
            (void)inz.putText("BONDSNR1", std::to_string(100000 + e));
        });
    }

    void addEntries() {
        const std::vector<Entry> entries = catalogueEntries();
        int exhibitorNo = 1;
        int runLeft = 0;
        addMany(kCatArea, kEntries, [&](WorkArea& cat, int n) {
            const int i = n - 1;
            const Entry& e = entries[static_cast<std::size_t>(i)];
            if (runLeft == 0 || (i > 0 && entries[static_cast<std::size_t>(i - 1)].klass != e.klass)) {
                exhibitorNo = 1 + static_cast<int>((static_cast<long>(i) * 2654435761L) % kExhibitors);
                runLeft = 1 + i % 6;
            }
            --runLeft;
            const auto [points, predicate] = judged(*e.group, i);
            const bool bird = e.group->code[0] == '0' && e.group->code[1] >= '5';
            const std::string year = i % 3 == 0 ? "25" : "26";
            for (const auto& [f, v] : std::initializer_list<std::pair<const char*, std::string>>{
                     {"KOOI", PADLEFT(std::to_string(n), 5) + " "},
                     {"SUBSHOWCD", e.showGroup->code},
                     {"RASCD", e.breed},
                     {"KLEURCD", e.colour},
                     {"KLASCD", e.klass},
                     {"KEURMCD", PADLEFT(std::to_string(e.judge), 4)},
                     {"INZCD", PADLEFT(std::to_string(exhibitorNo), 5)},
                     {"PUNTEN", points},
                     {"PRED", predicate},
                     {"MERK", bird ? "NL " + year + "-" + std::to_string(1000000 + (i * 37) % 8999999)
                                   : std::to_string(1 + i % 9) + std::string(1, 'A' + i % 26) + std::string(1, 'A' + i / 26 % 26) +
                                         " " + std::to_string(1 + i % 999)},  // the ear tattoo
                     {"KOOP", i % 13 == 0 ? "J" : "N"}})
                (void)cat.putText(f, v);
            if (i % 13 == 0) (void)cat.putNumber("PRYS", 10 + i % 40);
        });
    }
    // CAT's order list as the models menu makes it: its own four orders and the show-group
    // order after them; its name when it was made.
    std::optional<OrderName> showGroupOrder() {
        resetCatOrders(*app);
        std::string file;
        const Result<OrderName> made = INDEXTIJDELIJK(*app, app->db.area(kCatArea), 2, file);
        return made.ok() ? std::optional<OrderName>(made.value()) : std::nullopt;
    }
};

Show& show() {
    static Show s;
    return s;
}

// The catalogue of `model` made as the user makes it: the show menu as the main menu opens it,
// the catalogue menu ('6'), the models menu ('2'), the model, the selection as proposed (PgDn),
// right, cage numbers given, the file name as offered; then the message where the document
// went, and the menus left again. Measured: from the catalogue menu's key to the message (the
// keys '2' to the file name's Enter).
void menuAndModel(benchmark::State& state, int model) {
    Show& s = show();
    bench::QueuedKeysBackend& user = s.con.script();
    const std::filesystem::path document = s.app->user.m_map_tekst + "T_" + catalogueTitle(model) + ".rtf";
    const std::initializer_list<int> keys = {'6', '2', '0' + model, Key::PgDn, 'J', 'J', Key::Enter,
                                             Key::Enter, Key::Esc, Key::Esc, Key::Esc};
    constexpr std::size_t kFirstMeasured = 1;
    constexpr std::size_t kLastMeasured = 6;  // the file name's Enter: the document is made
    DBCLOSEALL(*s.app);  // as the main menu leaves them
    const long shownBefore = user.presents;
    bench::GoalTimes times({.seconds = 0.6});
    for (auto _ : bench::passes(state)) {
        std::filesystem::remove(document);
        s.con.keys(keys);
        user.timeKeys();
        TT(*s.app);  // the show menu, as the main menu opens it
        user.keysDone();
        if (!std::filesystem::exists(document) || !user.keys.empty() || user.keyTimes.size() != keys.size()) {
            state.SkipWithError("the catalogue was not written as the keys meant");
            break;
        }
        double seconds = 0;
        bench::Work work;
        for (std::size_t k = kFirstMeasured; k <= kLastMeasured; ++k) {
            seconds += user.secondsOfKey(k);
            work += user.workOfKey(k);
        }
        state.SetIterationTime(seconds);
        times.pass(seconds, work);
    }
    state.counters["entries"] = kEntries;
    state.counters["screens shown"] =
        benchmark::Counter(static_cast<double>(user.presents - shownBefore), benchmark::Counter::kAvgIterations);
    if (std::filesystem::exists(document))
        state.counters["document MB"] = static_cast<double>(std::filesystem::file_size(document)) / 1e6;
    times.report(state);
    (void)TTgOpenDbf(*s.app);  // the tables open again for the cases that follow
}
void menuAndModel1(benchmark::State& state) { menuAndModel(state, 1); }

// The same, drawn on the benchmark's own terminal.
void throughTheScreens(benchmark::State& state, int model) {
    const bench::PseudoTerminal terminal;
    if (!terminal.ok()) {
        state.SkipWithError("the machine gives no pseudo-terminal to draw on");
        for (auto _ : bench::passes(state)) {}
        return;
    }
    bench::QueuedKeysBackend& user = show().con.script();
    user.drawOn(terminal);
    menuAndModel(state, model);
    user.drawnNowhere();
}
void BM_CatalogueMenuAndModel1ThroughTheScreens(benchmark::State& state) { throughTheScreens(state, 1); }
void BM_CatalogueMenuAndModel3ThroughTheScreens(benchmark::State& state) { throughTheScreens(state, 3); }
BENCHMARK(BM_CatalogueMenuAndModel1ThroughTheScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_CatalogueMenuAndModel3ThroughTheScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The same, drawn on a real terminal: measured only when the benchmark runs in one.
void BM_CatalogueMenuAndModel1InATerminal(benchmark::State& state) {
    if (!show().con.script().onTerminal(true)) {
        state.SkipWithError("the terminal could not be used");
        for (auto _ : bench::passes(state)) {}
        return;
    }
    menuAndModel1(state);
    (void)show().con.script().onTerminal(false);
}
const bool inATerminal = [] {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        benchmark::RegisterBenchmark("BM_CatalogueMenuAndModel1InATerminal", BM_CatalogueMenuAndModel1InATerminal)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::iterations(3));
    return true;
}();

// "Bladeren catalogus" opened and left at its menu, and the browse in cage order opened from
// it and left again with Esc. Goal: each under 50 ms, as every other key.
void browseKeys(benchmark::State& state, std::initializer_list<int> keys) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.con.keys(keys);
        state.ResumeTiming();
        TTga(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the browse did not take the keys as meant");
    }
    state.counters["entries"] = kEntries;
}
void BM_CatalogueBrowseMenuOpenedAndLeft(benchmark::State& state) { browseKeys(state, {Key::Esc}); }
void BM_CatalogueBrowseByCageOpenedAndLeft(benchmark::State& state) {
    browseKeys(state, {Key::Enter, Key::Esc, Key::Esc});
}
void BM_CatalogueMenuOpenedAndLeft(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.con.keys({Key::Esc});
        state.ResumeTiming();
        TTg(*s.app);
        state.PauseTiming();
        (void)TTgOpenDbf(*s.app);  // as the menu leaves them for the next case
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CatalogueMenuOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));
BENCHMARK(BM_CatalogueBrowseMenuOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));
BENCHMARK(BM_CatalogueBrowseByCageOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

void BM_CatalogueShowGroupOrder(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        if (!s.showGroupOrder()) state.SkipWithError("the show-group order was not made");
    }
    resetCatOrders(*s.app);
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CatalogueShowGroupOrder)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void writeModel(benchmark::State& state, int model) {
    Show& s = show();
    const std::optional<OrderName> byShowGroup = s.showGroupOrder();
    if (!byShowGroup || !s.app->db.area(kCatArea).setOrder(*byShowGroup).ok())
        state.SkipWithError("the show-group order was not made");
    CatalogueSelection selection;
    selection.judgeNames = "J";
    selection.qualifications = "J";
    const std::string document = (s.folder / "catalogus.rtf").string();
    for (auto _ : bench::passes(state)) {
        RtfRun out;
        if (!out.PREPAIRPRINTFILE(document)) state.SkipWithError("the document cannot be made");
        CatalogueRun run(*s.app, model, selection);
        const CatalogueWritten written = writeCatalogue(run, out);
        if (!written.complete || !out.FCLOSE()) state.SkipWithError("the catalogue was not written");
    }
    resetCatOrders(*s.app);
    state.counters["entries"] = kEntries;
}

void BM_CatalogueModel1Document(benchmark::State& state) { writeModel(state, 1); }
void BM_CatalogueModel3Document(benchmark::State& state) { writeModel(state, 3); }

BENCHMARK(BM_CatalogueModel1Document)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_CatalogueModel3Document)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
