// The entry screen (TTbaEdit): the frame, the row loop, the field loop and the end of a row.
#include "show/entries/entryscreen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/screenkit/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "show/entries/entrychecks.hpp"
#include "show/entries/entryinput.hpp"
#include "show/entries/entrypicklist.hpp"
#include "show/entries/entrysave.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

const char kEntryLine = '\xC4';

struct FieldLayout {
    int col;
    const char* picture;
};
// Fields 1 to 13 of the entry row; 1 and 2 (the cage) are never read on the row.
constexpr FieldLayout kLayout[] = {
    {0, "XXXXX"}, {0, "X"},        {2, "@K 99"},      {5, "@K 99"},  {8, "@!K NNNN"},
    {13, "@K NN"}, {16, "@!K XXXXXXXX"}, {24, "@K 99"}, {27, "@KS13! XXXXXXXXXXXXXXX"},
    {42, "@K! A"}, {44, "9999.99"}, {52, "@K! X"}, {54, "@K X"},
};

std::string& formText(Form& form, int n) { return std::get<std::string>(form.value(n)); }

const char* title(EntryMode mode) {
    switch (mode) {
        case EntryMode::invoeren: return "Invoeren";
        case EntryMode::corrigeren: return "Corrigeren";
        case EntryMode::wijzigen: return "Wijzigen";
    }
    return "";
}

}  // namespace

EntryScreen::EntryScreen(App& a, EntryMode m, bool putUp)
    : app(a), mode(m), putUpAtShow(putUp), form(a.con), cCollectieMarkeringGebruikt(a.show.mm_cCollectieMarkering) {
    for (int n = 1; n <= kQuartetField; ++n) {
        const FieldLayout& l = kLayout[n - 1];
        form.add(nRow, l.col, n == kPriceField ? Value(Money()) : Value(std::string()), l.picture,
                 [this, n](Field& f) { return validate(n, f); });
    }
    form.field(kPriceField).readOnlyWhen([this] { return formText(form, kForSaleField) == "J"; });
    form.prepareField = [this](Field& f) {
        if (nRow == 8) app.con.screen().clearRect(9, 0, 21, 54);
        f.setPosition(nRow, f.col());
    };
    form.fieldLeft = [this](Field& f) { rowFieldLeft(form.numberOf(f)); };
}

// After every read of a field of the row: the row as the checks see it, its line of the pane,
// and the variety that the breed asks for.
void EntryScreen::rowFieldLeft(int n) {
    fromForm();
    normaliseEntryRow(row);
    toForm();
    display(std::min(n, int{kQuartetField}));
    if (n == kBreedField) breedNeedsVariety = zandor::breedNeedsVariety(app, row);
    const int key = app.con.keyboard().lastKey();
    if (n == kVarietyField && Empty(row.variety) && breedNeedsVariety && key != Key::Up && key != Key::ShiftTab) {
        MEDEDELING(app, "Bij dit ras moet verplicht een variëteit worden ingevuld"_cp, "Attentie");
        form.go(Next::to(form.field(kVarietyField)));
    }
}

// --- the row and the form --------------------------------------------------------------------

void EntryScreen::toForm() {
    const std::string* texts[] = {&row.kooi, &row.kooiLetter, &row.showGroup, &row.animalGroup, &row.breed,
                                  &row.variety, &row.colour, &row.klass, &row.mark, &row.forSale};
    for (int n = 1; n <= kForSaleField; ++n) formText(form, n) = *texts[n - 1];
    form.value(kPriceField) = row.price;
    formText(form, kCollectionField) = row.collection;
    formText(form, kQuartetField) = row.quartet;
}

void EntryScreen::fromForm() {
    std::string* texts[] = {&row.kooi, &row.kooiLetter, &row.showGroup, &row.animalGroup, &row.breed,
                            &row.variety, &row.colour, &row.klass, &row.mark, &row.forSale};
    for (int n = 1; n <= kForSaleField; ++n) *texts[n - 1] = formText(form, n);
    row.price = form.field(kPriceField).money();
    row.collection = formText(form, kCollectionField);
    row.quartet = formText(form, kQuartetField);
}

void EntryScreen::paintRowValues(int colourPair) {
    Screen& screen = app.con.screen();
    KLEUR(app, colourPair);
    if (mode == EntryMode::invoeren) screen.say(nRow, 0, PADRIGHT(std::to_string(nAantalNrs), 3));
    for (int n = kShowGroupField; n <= kQuartetField; ++n) {
        Field& f = form.field(n);
        f.setPosition(nRow, kLayout[n - 1].col);
        f.display(screen, screen.colors().standard);
    }
    KLEUR(app, 1);
}

// Saved rows stand from two rows above the entry row upwards (a line between), newest first.
void EntryScreen::repaintSavedRows() {
    WorkArea& cat = app.db.area(kCatArea);
    const EntryRow typed = row;
    const int entryRow = nRow;
    const int ordinal = nAantalNrs;
    const std::uint32_t recno = cat.recNo();
    nRow = entryRow - 2;
    for (auto it = savedRows.rbegin(); it != savedRows.rend() && nRow >= 8; ++it, --nRow) {
        if (const Status read = cat.goTo(it->recno); !read.ok()) {
            reportReadFailure(app, read);
            break;
        }
        row = entryFromRecord(cat);
        nAantalNrs = it->ordinal;
        toForm();
        paintRowValues(1);
    }
    (void)cat.goTo(recno);  // where it stood: read before
    nRow = entryRow;
    nAantalNrs = ordinal;
    row = typed;
    toForm();
    paintRowValues(4);
}

void EntryScreen::endReadForWindow() {
    form.go(Next::stay());
    CLEARFTOETSEN(form);
}

// --- the checks of the fields ----------------------------------------------------------------

bool EntryScreen::validate(int n, Field& f) {
    fromForm();
    // A code refused names itself and its table (or says the table is still empty).
    const auto refuseCode = [&](int table, const std::string& what, const std::string& typed) {
        const std::string code = AllTrim(typed);
        const std::string group = n == kShowGroupField ? "" : " van diergroep " + row.animalGroup;
        if (tableIsEmpty(app, table)) tellNoCodes(app, table);
        else if (Empty(code)) return f.refuse(std::string("Svp de code invullen (F4/F6 = zoeken)"));
        return f.refuse(unknownCodeText(app, table, what, code + group));
    };
    switch (n) {
        case kShowGroupField:
            return (!Empty(row.showGroup) && ZOEKINDBF(app, kSubshowArea, 2, showGroupKey(row), 1, 7, 57, 4, 23)) ||
                   refuseCode(kSubshowArea, "Showgroep", row.showGroup);
        case kAnimalGroupField:
            return ZOEKINARRAY(app, "aDiergroep", REPLLEFT(JUSTRIGHT(row.animalGroup), '0'), 9, 57, 4);
        case kBreedField:
        case kVarietyField:
        case kColourField: {
            if (n == kVarietyField && Empty(row.variety)) return true;
            const bool ok = codeOrPickList(*this, n);
            toForm();
            if (ok) return true;
            if (n == kBreedField) return refuseCode(kRasArea, "Ras", row.breed);
            if (n == kVarietyField) return refuseCode(kVarieteitArea, "Variëteit"_cp, row.variety);
            return refuseCode(kKleurArea, "Kleur", row.colour);
        }
        case kClassField:
            return (!Empty(row.klass) && ZOEKINDBF(app, kKlasArea, 2, row.animalGroup + JUSTRIGHT(row.klass), 1)) ||
                   refuseCode(kKlasArea, "Klasse", row.klass);
        case kForSaleField:
            return row.forSale == "J" || row.forSale == "N";
        default:
            return true;
    }
}

// --- the screen --------------------------------------------------------------------------------

bool EntryScreen::openRow() {
    WorkArea& cat = app.db.area(kCatArea);
    orderAtCall = cat.order();
    if (mode != EntryMode::invoeren && (cat.eof() || cat.bof())) return false;
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, title(mode), "Inschrijvingen");
    headerBar(false);
    std::string heads(80, kEntryLine);
    heads[55] = '\xC2';
    screen.say(4, 0, heads);
    screen.say(5, 0, "Nr   Groep Variëteit  Klasse                     4-tal"_cp);
    screen.say(5, 57, "Verklaring codes");
    for (int r = 5; r <= 21; ++r) screen.say(r, 55, "\xB3");
    screen.say(6, 0, " Show *  Ras *  Kleur   *  Merk of ring Te koop  Coll*");
    screen.say(6, 55, "\xC3" + std::string(23, kEntryLine));
    screen.say(7, 0, std::string(55, kEntryLine) + "\xB4");

    (void)cat.setOrder(kCatByExhibitor);  // an order the table always has
    nOudRecno = cat.recNo();
    if (mode == EntryMode::invoeren) {
        row.showGroup = PADRIGHT(app.user.m_ShowGroep, 2);
        row.animalGroup = app.user.m_DefaultDierGroep;
        return chooseExhibitor();
    }
    row = entryFromRecord(cat);
    oldAnimalGroup = row.animalGroup;
    if (putUpAtShow) row.forSale = "J";
    WorkArea& inz = app.db.area(kInzArea);
    if (inz.text("INZCD") != row.exhibitor) (void)inz.seek(row.exhibitor);
    display(91);
    nAantalNrs = static_cast<int>(inz.number("AANTAL"));
    sales = readSaleCoupling(app, row);
    return true;
}

void EntryScreen::nextRowOnScreen() {
    Screen& screen = app.con.screen();
    ++nRow;
    for (int r = 8; r <= 21; ++r) screen.say(r, 55, "\xB3");
    if (nRow == 9) {
        screen.say(9, 0, std::string(55, kEntryLine));
        ++nRow;
    } else if (nRow > 9) {
        screen.say(nRow - 2, 0, screen.text(nRow - 1, 0, 55));
        screen.say(nRow - 1, 0, std::string(55, kEntryLine));
    }
    if (nRow > 21) {
        screen.scroll(8, 0, 21, 54, 1);
        nRow = 21;
    }
    lNieuw = false;
}

bool EntryScreen::readRow() {
    Screen& screen = app.con.screen();
    int nStart = putUpAtShow && !lNieuw ? kPriceField : kShowGroupField;
    for (;;) {
        if (lNieuw) nextRowOnScreen();
        display(93);
        screen.clearRect(nRow, 0, nRow, 53);
        keyHints();
        toForm();
        paintRowValues(4);
        headerBar(true);

        if (!form.readFields(kShowGroupField, kPriceField, nStart)) return false;
        headerBar(false);
        nStart = kShowGroupField;
        if (finishRow(nStart)) {
            if (mode != EntryMode::invoeren) return true;
            lNieuw = true;
        }
    }
}

bool EntryScreen::finishRow(int& nStart) {
    fromForm();
    normaliseEntryRow(row);
    if (!entryPassesChecks(app, row, nStart)) return false;
    const char* question = mode == EntryMode::invoeren ? "Zijn de ingevoerde gegevens juist" : "Zijn de gewijzigde gegevens juist";
    if (!ANTWOORDJANEE(app, question, 1)) return false;
    if (!saveEntry(app, row, sales, EntrySave{mode, nOudRecno, oldAnimalGroup, putUpAtShow})) return false;
    display(91);
    toForm();
    paintRowValues(1);
    if (mode == EntryMode::invoeren) {
        savedRows.push_back({app.db.area(kCatArea).recNo(), nAantalNrs});
        nAantalNrs = static_cast<int>(app.db.area(kInzArea).number("AANTAL")) + 1;
        prepareNextRow(row);
        sales = EntrySales{};
    }
    return true;
}

void EntryScreen::run() {
    Screen& screen = app.con.screen();
    const int window = mode == EntryMode::invoeren ? 0 : screen.wopen(0, 0, 24, 79, true);
    bindKeys();
    if (openRow()) (void)readRow();
    WorkArea& cat = app.db.area(kCatArea);
    if (mode != EntryMode::invoeren) {
        (void)cat.setOrder(orderAtCall);  // the order it had
        if (window != 0) screen.wclose(window);
    }
}

void TTbaEdit(App& app, EntryMode mode, bool lTeKoopGezetOpShow) {
    if (mode != EntryMode::invoeren) {
        const WorkArea& cat = app.db.area(kCatArea);
        if (cat.eof() || cat.bof()) return;
    }
    EntryScreen(app, mode, lTeKoopGezetOpShow).run();
}

void TTba(App& app) {
    (void)app.db.area(kCatArea).setOrder(kCatByExhibitor);  // an order the table always has
    TTbaEdit(app, EntryMode::invoeren);
}

}  // namespace zandor
