// The entry screen (TTbaEdit): the frame, the row loop, the field loop and the end of a row.
#include "show/entries/entryscreen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "show/entries/entrychecks.hpp"
#include "show/entries/entryinput.hpp"
#include "show/entries/entrypicklist.hpp"
#include "show/entries/entrysave.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

const char kEntryLine = '\xC4';

const char* title(EntryMode mode) {
    switch (mode) {
        case EntryMode::invoeren: return "Invoeren";
        case EntryMode::corrigeren: return "Corrigeren";
        case EntryMode::wijzigen: return "Wijzigen";
    }
    return "";
}

}  // namespace

// The order of the add() calls fixes the field numbers, on which the constants, the pane and the
// range read in readRow() depend; a new field in the middle shifts those after it. The fields
// point into `row` and the lambdas hold `this`, so another row is shown by assigning to `row`, and
// the screen object must stay where it is while the form is in use.
EntryScreen::EntryScreen(App& a, EntryMode m, bool putUp)
    : app(a), mode(m), putUpAtShow(putUp), form(a.con), cCollectieMarkeringGebruikt(a.show.mm_cCollectieMarkering) {
    // The cage (fields 1 and 2) is never read on the row: the cage number key sets it.
    form.add(nRow, 0, &row.kooi, "XXXXX");
    form.add(nRow, 0, &row.kooiLetter, "X");
    // The groups show their names in the pane, also for the groups kept from the row before. The
    // codes after them are look-ups that open the pick list on letters: they run on a code
    // changed.
    form.add(nRow, 2, &row.showGroup, "@K 99", [this](Field& f) { return checkShowGroup(f); })
        .normalise(twoPlaceCode)
        .checkOnEveryLeave();
    // The check looks the group up in its zero-filled form, so "1 " is sought as "01". Its name
    // goes to row 9 of the pane, the line that display() uses for it too.
    form.add(nRow, 5, &row.animalGroup, "@K 99", [this](Field&) {
        return ZOEKINARRAY(app, "aDiergroep", REPLLEFT(JUSTRIGHT(row.animalGroup), '0'), 9, 57, 4);
    }).normalise(twoDigitAnimalGroup).checkOnEveryLeave();
    form.add(nRow, 8, &row.breed, "@!K NNNN", [this](Field& f) { return checkCode(f, kBreedField); });
    // An empty variety passes here, because whether one is required depends on the breed. That is
    // tested when the field is left.
    form.add(nRow, 13, &row.variety, "@K NN", [this](Field& f) { return Empty(row.variety) || checkCode(f, kVarietyField); })
        .normalise(twoPlaceCode);
    form.add(nRow, 16, &row.colour, "@!K XXXXXXXX", [this](Field& f) { return checkCode(f, kColourField); });
    form.add(nRow, 24, &row.klass, "@K 99", [this](Field& f) { return checkClass(f); }).normalise(twoPlaceCode);
    form.add(nRow, 27, &row.mark, "@KS13! XXXXXXXXXXXXXXX");
    form.add(nRow, 42, &row.forSale, "@K! A", [this](Field&) { return row.forSale == "J" || row.forSale == "N"; });
    // The condition says when the price is read: for an entry that is for sale. Otherwise
    // rowFieldLeft() sets the price to zero.
    form.add(nRow, 44, &row.price, "9999.99").readOnlyWhen([this] { return row.isForSale(); });
    form.add(nRow, 52, &row.collection, "@K! X");
    form.add(nRow, 54, &row.quartet, "@K X");
    // The fields were added at the row number of that moment, while the entry row moves down the
    // screen. Each field is therefore put on the current row just before use.
    form.prepareField = [this](Field& f) {
        if (nRow == 8) app.con.screen().clearRect(9, 0, 21, 54);
        f.setPosition(nRow, f.col());
    };
    form.fieldLeft = [this](Field& left) { rowFieldLeft(left); };
}

// After every read of a field of the row: a price only for a sale, the field's line of the
// pane, and the variety that the breed asks for.
void EntryScreen::rowFieldLeft(Field& left) {
    if (!row.isForSale()) row.price = Money();
    display(form.numberOf(left));
    // The answer is kept in the member of the same name until the breed is left again. The
    // namespace prefix is needed because that member hides the function.
    if (&left == &form.field(kBreedField)) breedNeedsVariety = zandor::breedNeedsVariety(app, row);
    const int key = app.con.keyboard().lastKey();
    // Up and Shift-Tab may leave the empty variety, so that the clerk can go back and change a
    // breed that asks for one. Other keys lead back to the field.
    if (&left == &form.field(kVarietyField) && Empty(row.variety) && breedNeedsVariety && key != Key::Up &&
        key != Key::ShiftTab) {
        MEDEDELING(app, Comes::sometimes, "Bij dit ras moet verplicht een variëteit worden ingevuld"_cp,
                   "Attentie");  // a refusal
        form.go(Next::to(left));
    }
}

// --- the row and the form --------------------------------------------------------------------

void EntryScreen::paintRowValues(int colourPair) {
    // Paints whatever `row`, `nRow` and `nAantalNrs` hold at the time, so repaintSavedRows() can
    // use it for older entries by filling these members for a while. The row's ordinal is shown
    // when entering, not in the change modes.
    Screen& screen = app.con.screen();
    KLEUR(app, colourPair);
    if (mode == EntryMode::invoeren) screen.say(nRow, 0, PADRIGHT(std::to_string(nAantalNrs), 3));
    for (int n = kShowGroupField; n <= kQuartetField; ++n) {
        Field& f = form.field(n);
        f.setPosition(nRow, f.col());
        f.display(screen, screen.colors().standard);
    }
    KLEUR(app, 1);
}

// Saved rows stand from two rows above the entry row upwards (a line between), newest first.
void EntryScreen::repaintSavedRows() {
    WorkArea& cat = app.db.area(kCatArea);
    // The typed row, its position, its ordinal and the CAT record are borrowed for painting and
    // must all be put back, or the next save would work with an old entry's values.
    const EntryRow typed = row;
    const int entryRow = nRow;
    const int ordinal = nAantalNrs;
    const std::uint32_t recno = cat.recNo();
    // With the entry row at 12 the line stands on 11 and the three newest entries go to rows 10, 9
    // and 8. Older ones are no longer shown.
    nRow = entryRow - 2;
    for (auto it = savedRows.rbegin(); it != savedRows.rend() && nRow >= 8; ++it, --nRow) {
        if (const Status read = cat.goTo(it->recno); !read.ok()) {
            reportReadFailure(app, read);
            // Leaves the loop and not the method, so that the typed row is still put back below.
            break;
        }
        row = entryFromRecord(cat);
        nAantalNrs = it->ordinal;
        paintRowValues(1);
    }
    cat.goToOrEnd(recno);  // where it stood: read before
    nRow = entryRow;
    nAantalNrs = ordinal;
    row = typed;
    paintRowValues(4);
}

// --- the checks of the fields ----------------------------------------------------------------

bool EntryScreen::refuseCode(Field& f, int table, const std::string& what, const std::string& typed) {
    const std::string code = AllTrim(typed);
    const std::string group = table == kSubshowArea ? "" : " van diergroep " + row.animalGroup;
    // An empty table is tested first, since asking for a code would not help when there is none to
    // fill in. Show groups do not depend on the animal group, so their message leaves it out.
    if (tableIsEmpty(app, table)) tellNoCodes(app, table);
    else if (Empty(code)) return f.refuse(std::string("Svp de code invullen (F4/F6 = zoeken)"));
    return f.refuse(unknownCodeText(app, table, what, code + group));
}

bool EntryScreen::checkShowGroup(Field& f) {
    // The refusal is reached when the code is empty or not found, as the first test that succeeds
    // ends the expression. checkClass() is built the same way.
    return (!Empty(row.showGroup) && ZOEKINDBF(app, kSubshowArea, 2, showGroupKey(row), kCodeOrder, 7, 57, 4, 23)) ||
           refuseCode(f, kSubshowArea, "Showgroep", row.showGroup);
}

bool EntryScreen::checkCode(Field& f, int field) {
    // True also covers a pick list left without a choice, so passing this check does not prove
    // that the code exists.
    if (codeOrPickList(*this, field)) return true;
    if (field == kBreedField) return refuseCode(f, kRasArea, "Ras", row.breed);
    if (field == kVarietyField) return refuseCode(f, kVarieteitArea, "Variëteit"_cp, row.variety);
    return refuseCode(f, kKleurArea, "Kleur", row.colour);
}

bool EntryScreen::checkClass(Field& f) {
    return (!Empty(row.klass) && ZOEKINDBF(app, kKlasArea, 2, row.animalGroup + JUSTRIGHT(row.klass), kCodeOrder)) ||
           refuseCode(f, kKlasArea, "Klasse", row.klass);
}

// --- the screen --------------------------------------------------------------------------------

bool EntryScreen::openRow() {
    WorkArea& cat = app.db.area(kCatArea);
    // Remembered before the first return and before the order is changed, because run() puts this
    // order back in the change modes even when no row could be opened.
    orderAtCall = cat.orderName();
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

    cat.useOrder(kCatByExhibitor);
    // In the change modes this is the record that the save rewrites.
    nOudRecno = cat.recNo();
    if (mode == EntryMode::invoeren) {
        row.showGroup = PADRIGHT(app.user.m_ShowGroep, 2);
        row.animalGroup = app.user.m_DefaultDierGroep;
        return chooseExhibitor();
    }
    row = entryFromRecord(cat);
    // Kept as read, so that the save can tell whether the entry moved to another animal group and
    // one count must move with it.
    oldAnimalGroup = row.animalGroup;
    if (putUpAtShow) row.forSale = "J";
    WorkArea& inz = app.db.area(kInzArea);
    (void)seekRowExhibitor();  // told there; not found, the header shows nobody
    display(91);
    nAantalNrs = static_cast<int>(inz.number("AANTAL"));
    sales = readSaleCoupling(app, row);
    if (!sales.unread.ok()) tellDamageMet(app, cat, sales.unread);  // the save refuses until it is mended
    return true;
}

Result<bool> EntryScreen::seekRowExhibitor() {
    WorkArea& inz = app.db.area(kInzArea);
    // When the area already stands on the exhibitor no seek is needed. A code that is not found
    // comes back as false without a message here; an error of the seek is told.
    if (!inz.eof() && inz.text("INZCD") == row.exhibitor) return true;
    const Result<bool> found = inz.trySeekIn(kInzByCode, row.exhibitor);
    if (!found.ok()) tellDamageMet(app, inz, found.status());
    return found;
}

void EntryScreen::nextRowOnScreen() {
    Screen& screen = app.con.screen();
    ++nRow;
    for (int r = 8; r <= 21; ++r) screen.say(r, 55, "\xB3");
    // After the first entry, on row 8, the line comes on row 9 and the next entry on row 10. From
    // then on the saved row moves up over the line: leaving row 10 copies it to 9, draws the line
    // on 10 and enters on 11.
    if (nRow == 9) {
        screen.say(9, 0, std::string(55, kEntryLine));
        ++nRow;
    } else if (nRow > 9) {
        screen.say(nRow - 2, 0, screen.text(nRow - 1, 0, 55));
        screen.say(nRow - 1, 0, std::string(55, kEntryLine));
    }
    if (nRow > 21) {
        // Past row 21 the left part scrolls up one line and the entry row stays at 21. Columns 55
        // to 79 do not scroll, so the pane keeps its place.
        screen.scroll(8, 0, 21, 54, 1);
        nRow = 21;
    }
    lNieuw = false;
}

bool EntryScreen::readRow() {
    Screen& screen = app.con.screen();
    // An entry put up for sale during the show already has "J" filled in, so reading starts at its
    // price.
    int nStart = putUpAtShow && !lNieuw ? kPriceField : kShowGroupField;
    for (;;) {
        // The move to a new line waits until here, so a row that was refused is read again on its
        // own line.
        if (lNieuw) nextRowOnScreen();
        display(93);
        screen.clearRect(nRow, 0, nRow, 53);
        keyHints();
        paintRowValues(4);
        headerBar(true);

        // Reading stops at the price: collection and quartet are painted with the row but lie
        // outside this range, and the key hints offer F10 and F11 for them. Ending the read
        // without accepting it is the way out when entering, where a saved row just starts the
        // next one.
        if (!form.readFields(kShowGroupField, kPriceField, nStart)) return false;
        headerBar(false);
        // Back to the first field before the checks run; finishRow() takes the variable by
        // reference, so that they can choose another field to start at.
        nStart = kShowGroupField;
        if (finishRow(nStart)) {
            if (mode != EntryMode::invoeren) return true;
            lNieuw = true;
        }
    }
}

bool EntryScreen::finishRow(int& nStart) {
    // Normalising comes before the checks, so that what is checked is also what is stored. A false
    // from the checks, the question or the save leaves the typed row in place, and readRow()
    // offers it again.
    normaliseEntryRow(row);
    if (!entryPassesChecks(app, row, nStart)) return false;
    const char* question = mode == EntryMode::invoeren ? "Zijn de ingevoerde gegevens juist" : "Zijn de gewijzigde gegevens juist";
    // Follows the Enter that ends the row, or the key that closed a warning of the checks, every time.
    if (!ANTWOORDJANEE(app, Comes::everyTime, question, 1)) return false;
    // The saver keeps a reference to this temporary, which lives until the call is over.
    if (!saveEntry(app, row, sales, EntrySave{mode, nOudRecno, oldAnimalGroup, putUpAtShow})) return false;
    display(91);
    paintRowValues(1);
    if (mode == EntryMode::invoeren) {
        // The CAT area still stands on the record just written, and the ordinal must be stored
        // before it is renumbered. The next one comes from the exhibitor's record: an AANTAL of 5
        // after the save makes the next row number 6.
        savedRows.push_back({app.db.area(kCatArea).recNo(), nAantalNrs});
        nAantalNrs = static_cast<int>(app.db.area(kInzArea).number("AANTAL")) + 1;
        prepareNextRow(row);
        // Without this the next entry would take over the sale data of the one just saved.
        sales = EntrySales{};
    }
    return true;
}

void EntryScreen::run() {
    Screen& screen = app.con.screen();
    // The change modes work in a window over the caller's screen and close it at the end. Entering
    // paints the screen directly, and 0 marks that there is nothing to close.
    const int window = mode == EntryMode::invoeren ? 0 : screen.wopen(0, 0, 24, 79, true);
    bindKeys();
    if (openRow()) readRow();
    WorkArea& cat = app.db.area(kCatArea);
    if (mode != EntryMode::invoeren) {
        cat.useOrder(orderAtCall);
        if (window != 0) screen.wclose(window);
    }
}

void TTbaEdit(App& app, EntryMode mode, bool lTeKoopGezetOpShow) {
    if (mode != EntryMode::invoeren) {
        const WorkArea& cat = app.db.area(kCatArea);
        // Without a current entry there is nothing to change, so the call ends before a window is
        // opened.
        if (cat.eof() || cat.bof()) return;
    }
    EntryScreen(app, mode, lTeKoopGezetOpShow).run();
}

void TTba(App& app) {
    // The order stays set afterwards, since run() does not restore one when entering.
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
    TTbaEdit(app, EntryMode::invoeren);
}

}  // namespace zandor
