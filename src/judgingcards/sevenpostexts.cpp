// The texts of a seven-position card: the positions with their maximum points, from the
// breed's points group where it names them, and the group, hair and fur lines of rabbits.
#include "judgingcards/sevenpos.hpp"

#include <array>

#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Compares the whole string, case included. "VKLEEG" passes here although TTdcbPrepTeksten has no
// branch for it: it is a seven-position kind whose texts stay as the caller filled them.
bool sevenPositionKind(const std::string& kind) {
    for (const char* k : {"konijn", "eekonijn", "serama", "VK1", "VK2", "VK3", "VKLEEG"}) {
        if (kind == k) return true;
    }
    return false;
}

// Gathers what the text functions need, so they take no App. The current records of the entries
// table and of its related tables decide the content, so the caller must stand on the right entry
// first.
SevenPosCard sevenPosCardOf(const CardRun& run) {
    const App& app = run.app;
    const WorkArea& cat = app.db.area(kCatArea);
    SevenPosCard card;
    card.face = cardFaceOf(run);
    card.hair = run.menu.cKaartNhBh;
    card.entry = cardEntryOfCurrent(app);
    card.hasVariety = !cat.eof() && !Empty(cat.text("SUBRASCD"));
    // The points group follows the breed, which follows the entry (the relations of the card
    // branch); no breed or no group reads as an empty group.
    const WorkArea& groups = app.db.area(kGroepArea);
    if (groups.used() && !groups.eof() && !cat.eof()) {
        PointsGroup& g = card.points;
        g.groepcd = groups.text("GROEPCD");
        g.groep = groups.text("GROEP");
        // The arrays count from 0 and the fields from 1: names[2] and points[2] come from NMPOS3
        // and PTPOS3.
        for (int p = 0; p < 7; ++p) {
            g.names[p] = groups.text("NMPOS" + std::to_string(p + 1));
            g.points[p] = groups.text("PTPOS" + std::to_string(p + 1));
        }
    }
    card.rabbitsName = AllTrim(GROEP(app, "1", 3));
    card.seramasName = AllTrim(GROEP(app, "13", 3));
    return card;
}

namespace {

// Position `n` (1 to 7) of the points group: name and points, or `builtIn` when the group
// gives no name.
std::string sevenPosPosition(const PointsGroup& g, int n, const std::string& builtIn) {
    // Blanks alone count as no name. A group with name "Pels" and points "20" gives "Pels (20Pt)";
    // builtIn is returned unchanged, so it has to carry its own points.
    const std::string name = AllTrim(g.names[n - 1]);
    if (name.empty()) return builtIn;
    return name + " (" + AllTrim(g.points[n - 1]) + "Pt)";
}

const std::string kSevenPosAllGroups = " Groep 1 / 2 / 3 / 4 / 5 / 6 / 7";

// Entry cards take each position from the points group where it has a name; blank cards use fixed
// texts and look at the group only to tell group 7. t[8] and t[10] are not set, and t[9] only on
// blank cards.
void sevenPosRabbitTexts(FixedTexts& t, const SevenPosCard& card) {
    const PointsGroup& g = card.points;
    const std::string groep = AllTrim(g.groep);
    if (!card.face.blank) {
        t[1] = sevenPosPosition(g, 1, "Gewicht (15Pt)");
        t[2] = sevenPosPosition(g, 2, "Type, bouw en stelling (20Pt)");
        t[3] = sevenPosPosition(g, 3, "Pels en pelsconditie (20Pt)");
        t[4] = sevenPosPosition(g, 4, "(15Pt)");
        t[5] = sevenPosPosition(g, 5, "(15Pt)");
        t[6] = sevenPosPosition(g, 6, "(15Pt)");
        t[7] = sevenPosPosition(g, 7, "Lichaamsconditie en verzorging (5Pt)");
        // Tests the group's own name, not the position names: those can still come from the points
        // record while groep is empty.
        if (groep.empty()) {
            t[11] = "";
            t[12] = kSevenPosAllGroups;
            // Copies the finished text of position 3, so it must follow the assignment of t[3].
            t[13] = t[3];
            t[14] = t[15] = t[16] = "";
        } else {
            t[11] = POSITIEGROEP(groep);
            t[12] = "Groep " + groep;
            t[13] = "(" + AllTrim(g.points[2]) + "Pt) Pelslengte";
            t[14] = "Dichtheid";
            t[15] = "Structuur";
            t[16] = "Conditie";
        }
        return;
    }
    t[1] = "Gewicht (10Pt)";
    t[2] = "Type, bouw en stelling (20Pt)";
    t[3] = "Pels en pelsconditie (20Pt)";
    t[4] = t[5] = t[6] = "(15Pt)";
    t[7] = "Lichaamsconditie en verzorging (5Pt)";
    t[9] = card.rabbitsName;
    t[11] = kSevenPosAllGroups;
    t[12] = "";
    t[13] = "Pels (20Pt) Pelslengte";
    t[14] = "Dichtheid";
    t[15] = "Structuur";
    t[16] = "Conditie";
    // Runs after the general texts because it replaces three of them. Either the group of the
    // current entry or the menu's hair choice triggers it; t[5] and t[6] keep "(15Pt)".
    if (groep == "7" || card.hair == "konijnbh") {
        t[4] = "Pels: dichtheid en lengte (15Pt)";
        t[11] = "Bijzondere haarstructuur";
        t[12] = " Groep 7";
    }
}

void sevenPosEuropeanTexts(FixedTexts& t, const SevenPosCard& card) {
    // The card's first two positions are the group's second and first.
    static const PointsGroup kNone;
    // The empty group on a blank card makes each call below return its built-in text. Being
    // static, it outlives the reference.
    const PointsGroup& g = card.face.blank ? kNone : card.points;
    t[1] = sevenPosPosition(g, 2, "Typ, Körperform und Bau (20Pt)"_cp);
    t[2] = sevenPosPosition(g, 1, "Gewicht (10Pt)");
    t[3] = sevenPosPosition(g, 3, "Fellhaar (20Pt)");
    t[4] = sevenPosPosition(g, 4, "(15Pt)");
    t[5] = sevenPosPosition(g, 5, "(15Pt)");
    t[6] = sevenPosPosition(g, 6, "(15Pt)");
    t[7] = sevenPosPosition(g, 7, "Pflegezustand (5Pt)");
}

// The positions of the free-class cards (nullptr: a position the kind has not).
using FreeClassTexts = std::array<const char*, 9>;
// The arrays are static, so the returned pointer stays valid. A nullptr result means a kind
// without texts here, such as "VKLEEG". An element of " " differs from a nullptr element: it is
// written over the caller's text.
const FreeClassTexts* sevenPosFreeClassTexts(const std::string& kind) {
    static const FreeClassTexts kRabbits{"Originaliteit", "Gewicht (kg of gram)", "Gewicht in verhouding met type",
                                         "Bouw, benen en stelling", "Pels en pelsconditie", "Kleur en kleurverdeling",
                                         " ", "Gezondheid en verzorging", nullptr};
    static const FreeClassTexts kFowl{"Originaliteit", "Type, bouw",
                                      "Kop, kam, snavel, oren en oogkleur, evt. kuif en baard",
                                      "Bevedering, hals, zadel, vleugels, borst", "Staart en vleugels",
                                      "Benen, evt. voetbevedering", "Kleur, tekening", "Gezondheid en verzorging",
                                      nullptr};
    static const FreeClassTexts kDucks{"Originaliteit",      "Type, bouw", "Kop, snavel, ogen",
                                       "Hals, rug, borst en buik", "Staart en vleugels", "Poten",
                                       "Bevedering",         "Kleur, tekening", "Gezondheid en verzorging"};
    if (kind == "VK1") return &kRabbits;
    if (kind == "VK2") return &kFowl;
    if (kind == "VK3") return &kDucks;
    return nullptr;
}

}  // namespace

// Writes only the texts the kind has and leaves the other elements of t as they came, so the
// caller fills t beforehand. Texts count from 1; t[0] is not touched.
void TTdcbPrepTeksten(FixedTexts& t, const SevenPosCard& card) {
    const std::string& kind = card.face.kind;
    if (kind == "eekonijn") {
        sevenPosEuropeanTexts(t, card);
    } else if (kind == "konijn") {
        sevenPosRabbitTexts(t, card);
    } else if (kind == "serama") {
        t[1] = "Conditie (0-2-4-6-8-10pt)";
        t[2] = "Veerconditie (0-2-4-6-8-10pt)";
        t[3] = "Kopversierselen (0-2-4-6-8-10pt)";
        t[4] = "Staart (0-3-6-9-12-15pt)";
        t[5] = "Karakter (0-5-10-15-20-25pt)";
        t[6] = "Type (0-5-10-15-20-25-30pt)";
        t[7] = "Uitsluitingsfouten (zo ja, totaal=0pt)";
        t[9] = card.seramasName;
        t[11] = "Gewicht";
    } else if (const FreeClassTexts* free = sevenPosFreeClassTexts(kind)) {
        for (std::size_t n = 0; n < free->size(); ++n) {
            // Shifts from array index to text number: for "VK3" the ninth string, index 8, lands
            // in t[9]; for "VK1" and "VK2" that element is nullptr and t[9] keeps its old value.
            if ((*free)[n] != nullptr) t[n + 1] = (*free)[n];
        }
    }
    // "VKLEEG": no texts.
}

}  // namespace zandor
