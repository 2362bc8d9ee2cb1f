// The read-only texts of the entry screen: the exhibitor header (rows 2 and 3), the pane that
// explains the codes (columns 57 to 79 of rows 7 to 21), the header bar (row 1) and the key
// hints (rows 23 and 24).
#include <vector>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "show/entries/entryscreen.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Column 57 plus 23 columns ends at column 79, the last of an 80-column row. The clearing in
// display() names 79 itself, so a change of width must be made there too.
constexpr int kPaneCol = 57, kPaneWidth = 23;

// The text in lines of at most `width` columns, wrapped at blanks (a longer word is split).
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string rest = AllTrim(text);
    while (!rest.empty()) {
        // The search for a blank includes position `width`, so a word that ends exactly at the
        // edge stays whole. With width 5, "abcde fg" has its blank at index 5 and gives "abcde"
        // and "fg", while "ab cde fg" is cut at index 2.
        std::size_t cut = rest.size() <= width ? rest.size() : rest.rfind(' ', width);
        // Without a blank in reach the word is split at the width. A cut of 0 would take nothing
        // off `rest` and the loop would not end.
        if (cut == std::string::npos || cut == 0) cut = std::min(width, rest.size());
        lines.push_back(Trim(rest.substr(0, cut)));
        rest = AllTrim(rest.substr(cut));
    }
    return lines;
}

}  // namespace

// `n` is either a field number, which redraws the pane lines of that field, or one of two codes:
// 93 redraws the whole pane and 91 the exhibitor header. Another number draws nothing, but the
// colour is still set back to 1.
void EntryScreen::display(int n) {
    Screen& screen = app.con.screen();
    auto line = [&](int r, const std::string& text) { screen.say(r, kPaneCol, PADRIGHT(text, kPaneWidth)); };
    // Both lines are written even when the text fills one or none, so that nothing of a longer
    // previous text is left. A third line and what follows it are dropped.
    auto twoLines = [&](int r, const std::string& text) {
        const auto lines = wrapped(text, kPaneWidth);
        line(r, lines.size() > 0 ? lines[0] : "");
        line(r + 1, lines.size() > 1 ? lines[1] : "");
    };
    // The note is fetched together with the breed's name and kept in the member, so it belongs to
    // the breed last shown. It is not drawn here.
    auto breedNote = [&] {
        const std::string note = AllTrim(ZOEKVELDINDBF(app, kRasArea, 7, breedKey(row), kCodeOrder));
        cNotitieBijRas = note.empty() ? "<< Leeg >>" : note;
    };
    // The cage line has no case in `item`, so redrawing a single field leaves it alone. It is
    // refreshed by display(93).
    auto cage = [&] { line(8, cageText(row)); };
    auto item = [&](int k) {
        switch (k) {
            case kShowGroupField: ZOEKINDBF(app, kSubshowArea, 2, showGroupKey(row), kCodeOrder, 7, kPaneCol, 4, kPaneWidth); break;
            case kAnimalGroupField: line(9, GROEP(app, row.animalGroup, 3)); break;
            case kBreedField:
                twoLines(10, ZOEKVELDINDBF(app, kRasArea, 2, breedKey(row), kCodeOrder));
                breedNote();
                break;
            case kVarietyField: twoLines(12, Empty(row.variety) ? "" : ZOEKVELDINDBF(app, kVarieteitArea, 2, varietyKey(row), kCodeOrder)); break;
            case kColourField: twoLines(14, ZOEKVELDINDBF(app, kKleurArea, 2, colourKey(app, row), kCodeOrder)); break;
            case kClassField: line(16, ZOEKVELDINDBF(app, kKlasArea, 2, classKey(row), kCodeOrder)); break;
            case kMarkField: line(17, row.mark); break;
            case kForSaleField:
            case kPriceField:
                line(18, row.isForSale() ? "Te koop " + AllTrim(ESTR(row.price, 9, 2)) +
                                               (Empty(row.coupling) ? "" : " met...")
                                         : "Niet te koop");
                break;
            case kCollectionField: line(19, Empty(row.collection) ? "" : "<" + row.collection + "> Collectiemarkering"); break;
            case kQuartetField: line(20, Empty(row.quartet) ? "" : "<" + row.quartet + "> Viertal"); break;
        }
    };

    KLEUR(app, 4);
    // The range test needs the field constants to be consecutive, in the order in which the
    // constructor adds the fields to the form.
    if (n >= kShowGroupField && n <= kQuartetField) {
        item(n);
    } else if (n == 93) {
        screen.clearRect(7, kPaneCol, 21, 79);
        item(kShowGroupField);
        cage();
        for (int k : {kAnimalGroupField, kBreedField, kVarietyField, kColourField, kClassField, kMarkField,
                      kForSaleField, kCollectionField, kQuartetField})
            item(k);
    } else if (n == 91) {
        // The header describes the record on which the INZ area stands, so the caller must have
        // placed it on the row's exhibitor first. After a save it is drawn again because AANTAL
        // was raised.
        const WorkArea& inz = app.db.area(kInzArea);
        std::string breeders;
        for (int k : {1, 2}) {
            const std::string number = AllTrim(inz.text(k == 1 ? "BONDSNR1" : "BONDSNR2"));
            // The dots are taken out of name and number together: number "12.34" under the name
            // "A" becomes "A:1234 ".
            if (!number.empty()) breeders += CHARREM(".", AllTrim(FKNRNAAM(k)) + ":" + number + " ");
        }
        screen.say(2, 0, PADRIGHT("(" + AllTrim(inz.text("INZCD")) + ") " + AllTrim(NAAMNORMAAL(inz.text("NAAM"))) + "  " +
                                      (inz.text("JEUGD") == "J" ? "Jeugd " : "") + breeders +
                                      std::to_string(static_cast<long>(inz.number("AANTAL"))) + " inschrijvingen",
                                  80));
        const std::string postcode = AllTrim(inz.text("POSTCD"));
        screen.say(3, 0, PADRIGHT(AllTrim(inz.text("ADRES")) + ", " + postcode + (postcode.empty() ? "" : " ") +
                                      AllTrim(inz.text("PLAATS")) + " " + inz.text("LAND"),
                                  80));
    }
    KLEUR(app, 1);
}

void EntryScreen::headerBar(bool active) {
    Screen& screen = app.con.screen();
    const bool entering = mode == EntryMode::invoeren;
    KLEUR(app, 8);
    // The conversion to code page 850 makes "│" and "ë" one byte and so one column each. The
    // highlight columns below count on that: the K of "Kleur" stands in column 27.
    screen.say(1, 0, PADRIGHT("F1│ Inzender Ras Variëteit Kleur Kooinummer Verkoopkoppeling "_cp +
                                  std::string(entering ? "Corrigeren" : ""),
                              80));
    if (screen.maxRow() > 23) {
        // Inactive letters get the bar's own colour 8 and so merge with it. Active ones are drawn
        // over the same text in colour 3.
        KLEUR(app, active ? 3 : 8);
        const std::pair<int, const char*> letters[] = {{4, "I"}, {13, "R"}, {18, "a"}, {27, "K"}, {34, "o"}, {44, "V"}};
        for (const auto& [col, letter] : letters) screen.say(1, col, letter);
        if (entering) screen.say(1, 61, "C");
    }
    KLEUR(app, 1);
}

void EntryScreen::keyHints() {
    Screen& screen = app.con.screen();
    // The hints depend on the current INZ record, so the exhibitor must be chosen before they are
    // drawn. They are needed again after a save attempt, since its progress line clears rows 23
    // and 24.
    const bool mail = !Empty(app.db.area(kInzArea).text("EMAIL"));
    if (mode == EntryMode::invoeren) {
        screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken +
                                       " F2=Bladeren F3=Notitie ras F4=Zoeken op naam  F6=Zoeken op code", 80));
        // Without an e-mail address 11 blanks replace " F12=E-mail", which is 11 characters long,
        // so "PgDn=Klaar" keeps its column. The other mode does the same with 12.
        screen.say(24, 0, PADRIGHT(std::string("F8=Wisselen van inzender F10=Collectie  F11=Nummer viertal") +
                                       (mail ? " F12=E-mail" : std::string(11, ' ')) + " PgDn=Klaar", 80));
    } else {
        screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken +
                                       "   F3=Notitie bij ras  F4=Zoeken op naam   F6=Zoeken op code", 80));
        screen.say(24, 0, PADRIGHT(std::string("F10=Collectie  F11=Nummer viertal") +
                                       (mail ? "  F12=E-mail" : std::string(12, ' ')) + std::string(10, ' ') + "PgDn=Klaar",
                                   80));
    }
}

}  // namespace zandor
