// The keys of the entry screen beside the movement keys: the pick lists (F4, F6), the
// collection and quartet marks (F10, F11), the breed note (F3), mail (F12), the exhibitor panel
// (F8) and the Alt keys of the header bar.
#include <functional>

#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "show/entries/entrybrowse.hpp"
#include "show/entries/entryscreen.hpp"
#include "show/tables/showtables.hpp"
#include "members/members.hpp"
#include "basedata/basedata.hpp"

namespace zandor {

namespace {

// Compared with case kept, so "a" and "A" are two marks; with the nine digits that makes 61. Zero
// and blank are not among them.
const std::string kQuartetMarks = "123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

}  // namespace

void EntryScreen::bindKeys() {
    // The form binds these again before every read, with the movement keys. A window over the
    // row leaves the field that was being read to be read again.
    const auto window = [this](int key, std::function<void()> action) {
        // The action moves into the handler because it has to outlive this call; returning stay
        // keeps the reader on the field he was in.
        form.bindWindowKey(key, [action = std::move(action)] {
            action();
            return Next::stay();
        });
    };
    const bool entering = mode == EntryMode::invoeren;
    if (entering) {
        window(Key::F8, [this] { changeExhibitor(); });
        window(Key::F2, [this] { browseEntries(); });
        // Bound without the window wrapper: correctEntries calls form.beginWindow itself, and only
        // once it knows there is something to correct. quartetNumber under F11 does the same after
        // its check of the animal group.
        form.bindKey(Key::AltC, [this] { correctEntries(); });
    }
    // `entering` is captured by value, since the handler runs long after this local is gone.
    window(Key::AltV, [this, entering] { entering ? makeCoupling() : changeCoupling(); });
    window(Key::F3, [this] { breedNote(); });
    form.bindKey(Key::F4, [this] { search(SearchBy::name); });
    form.bindKey(Key::F6, [this] { search(SearchBy::code); });
    window(Key::F10, [this] { collectionMark(); });
    form.bindKey(Key::F11, [this] { quartetNumber(); });
    window(Key::AltI, [this] { exhibitorRecord(); });
    window(Key::AltR, [this] { newCode(kRasArea); });
    window(Key::AltA, [this] { newCode(kVarieteitArea); });
    window(Key::AltK, [this] { newCode(kKleurArea); });
    window(Key::AltO, [this] { cageNumber(); });
    form.bindKey(Key::F12, [this] { mailExhibitor(); });
}

void EntryScreen::browseEntries() {
    TTbbBrowse(app, EntryBrowseMode::invoeren);
}

void EntryScreen::correctEntries() {
    // nAantalNrs is the number of the next row, one more than the exhibitor's AANTAL, so 1 means
    // that he has no entries yet.
    if (nAantalNrs <= 1) {
        MEDEDELING(app, Comes::sometimes, "Geen inschrijvingen aanwezig");  // nothing found
        return;
    }
    headerBar(false);
    form.beginWindow();
    TTbbBrowse(app, EntryBrowseMode::corrigeren, row.exhibitor);
    WorkArea& inz = app.db.area(kInzArea);
    // The browser may have moved INZ or changed the exhibitor's counter, so his record is sought
    // again before AANTAL is read below. A failed read has already been reported there; only a
    // plain "not found" still needs a message.
    const Result<bool> found = seekRowExhibitor();  // what kept it from being read is told there
    if (found.ok() && !found.value())
        MEDEDELING(app, Comes::sometimes, "Inzenderscode niet gevonden in inzendersbestand");  // nothing found
    display(91);
    // Entries deleted in the browser lower AANTAL, and the row being typed must take the number
    // that follows: with 5 entries left it becomes 6.
    nAantalNrs = static_cast<int>(inz.number("AANTAL")) + 1;
    if (mode == EntryMode::invoeren) repaintSavedRows();  // the corrections show in them
    KLEUR(app, 4);
    // Padded to three positions so that a shorter number wipes the longer one: going from 10 to 9
    // would otherwise leave "90" on the screen.
    app.con.screen().say(nRow, 0, PADRIGHT(std::to_string(nAantalNrs), 3));
    KLEUR(app, 1);
    headerBar(true);
}

void EntryScreen::changeExhibitor() {
    // The whole row is copied, not just the exhibitor's code, so Esc undoes whatever the choice
    // had already filled in. INZ is a separate matter and is put back by the seek below.
    const EntryRow before = row;
    if (!chooseExhibitor()) {  // Esc: the exhibitor stays the one the row had
        row = before;
        (void)seekRowExhibitor();  // told there; the save seeks him again
    }
}

void EntryScreen::exhibitorRecord() {
    if (!editExhibitorInWindow(app, row.exhibitor)) return;
    WorkArea& inz = app.db.area(kInzArea);
    display(91);
    Screen& screen = app.con.screen();
    const bool entering = mode == EntryMode::invoeren;
    // The two key lines are painted again because the panel may have added or removed the e-mail
    // address, and F12 is offered only when there is one.
    screen.say(23, 0, PADRIGHT(entering ? Session::cTekstZoekPgdn : Session::cTekstZoek, 80));
    // Outside entering, the text would begin with the two blanks before F10; AllTrim removes them,
    // and padding to 80 clears what the previous line showed.
    screen.say(24, 0, PADRIGHT(AllTrim(std::string(entering ? "F8=Wisselen van inzender" : "") +
                                       "  F10=Collecties  F11=Viertallen" +
                                       (Empty(inz.text("EMAIL")) ? "" : "  F12=E-mail")),
                               80));
}

void EntryScreen::newCode(int table) {
    headerBar(false);
    WorkArea& area = app.db.area(table);
    // The window walks through the table and may change its order, so the position is remembered
    // here and both are set again afterwards.
    const auto recno = area.recNo();
    OHinVenster(app, area, editwindow::codeTableWindows, true);
    area.goToOrEnd(recno);
    area.useOrder(kCodeOrder);
    headerBar(true);
}

void EntryScreen::search(SearchBy order) {
    headerBar(false);
    // The chosen code goes into the field's member of the row; the read takes it up.
    const std::string group = row.animalGroup;
    // `group` is a copy because the animal group is both the starting value of a search and the
    // member that the search fills. The show group is listed by code under either key, and the
    // animal group comes from an array, without an order. On other fields the key does nothing.
    switch (form.current()) {
        case kShowGroupField: ZOEKOPINDBF(app, kSubshowArea, "", kCodeOrder, row.showGroup); break;
        case kAnimalGroupField: ZOEKOPINARRAY(app, "aDiergroep", "", group, row.animalGroup); break;
        case kBreedField: ZOEKOPINDBF(app, kRasArea, "", order, row.breed, 4, group); break;
        case kVarietyField: ZOEKOPINDBF(app, kVarieteitArea, "", order, row.variety, 4, group); break;
        // Colours are searched under the group that KLEURCODEGROEP derives from the animal group,
        // unlike breed, variety and class, which use the animal group itself.
        case kColourField: ZOEKOPINDBF(app, kKleurArea, "", order, row.colour, 0, KLEURCODEGROEP(app, group)); break;
        case kClassField: ZOEKOPINDBF(app, kKlasArea, "", order, row.klass, 4, group); break;
        default: break;
    }
    headerBar(true);
}

// One answer in the place of a field of the entry row; false after Esc.
static bool askInRow(EntryScreen& s, int column, std::string& answer, const std::string& picture,
                     std::function<bool(const std::string&)> accept) {
    Form ask(s.app.con);
    Field& n = ask.add(s.nRow, column, answer, picture,
                       [accept](Field& f) { return accept(std::get<std::string>(f.value())); });
    // After Esc the caller's answer is not written, and both callers change the row only on true.
    if (!ask.read()) return false;
    answer = std::get<std::string>(n.value());
    return true;
}

void EntryScreen::collectionMark() {
    headerBar(false);
    // The row's own mark comes first; a row without one is offered the mark used last, so a series
    // of entries can be marked by confirming each time.
    std::string answer = Empty(row.collection) ? cCollectieMarkeringGebruikt : row.collection;
    answer = PADRIGHT(answer, 1);
    if (askInRow(*this, 52, answer, "@K! X", [](const std::string&) { return true; })) {
        // The answer also becomes the next proposal. Blank is accepted here, so this key can clear
        // a mark, and the proposal is then blank too.
        row.collection = cCollectieMarkeringGebruikt = answer;
        display(kCollectionField);
    }
    headerBar(true);
}

void EntryScreen::quartetNumber() {
    // Compared as a number, so leading blanks or zeros in the group code make no difference.
    if (Val(row.animalGroup) != 2) {
        MEDEDELING(app, Comes::sometimes, "Viertal alleen bij diergroep 2 (konijnen EE) toegestaan",
                   "Attentie");  // a refusal
        return;
    }
    form.beginWindow();
    headerBar(false);
    // Proposes the mark given last, not the one the row already has; the first time it is "1".
    std::string answer = Empty(cViertalVorigInvoer) ? "1" : cViertalVorigInvoer;
    // A blank is refused, so this key can replace a quartet mark but not remove it. The picture
    // has no "!", which keeps lower and upper case apart as kQuartetMarks requires.
    const auto accepted = [](const std::string& v) { return v.size() == 1 && kQuartetMarks.find(v[0]) != std::string::npos; };
    if (askInRow(*this, 54, answer, "@K X", accepted)) {
        row.quartet = cViertalVorigInvoer = answer;
        display(kQuartetField);
    }
    headerBar(true);
}

void EntryScreen::breedNote() {
    headerBar(false);
    MEDEDELING(app, Comes::everyTime, cNotitieBijRas, "Notitie bij het ras");  // his key for the note always shows it
    headerBar(true);
}

void EntryScreen::mailExhibitor() {
    const std::string address = AllTrim(app.db.area(kInzArea).text("EMAIL"));
    // Without an address the key does nothing and says nothing; exhibitorRecord leaves F12 out of
    // the key line in that case.
    if (address.empty()) return;
    SHELLOPENMAIL(app, address, AllTrim(app.user.m_Cc), AllTrim(app.user.m_Bcc),
                        showNameWithYear(app.show) + ":", "");
}

bool EntryScreen::cageNumberFree(const std::string& cage) {
    // An empty number claims no cage. The row's own number passes without a lookup, because the
    // entry's own record in CAT would otherwise be found as its holder.
    if (Empty(cage) || cage == JUSTRIGHT(row.kooi) + row.kooiLetter) return true;
    WorkArea& cat = app.db.area(kCatArea);
    const KeyTaken taken = cat.keyTaken(kCatByCage, cage);
    if (taken.unknown()) {
        reportKeyNotChecked(app, cat, "kooinummer " + AllTrim(cage), taken.why());
    } else if (taken.isTaken()) {
        MEDEDELING(app, Comes::sometimes, "Kooinummer al in gebruik!", "Attentie");  // a clash
    }
    // Only a definite "free" lets the number through; a key that could not be checked is reported
    // above and is not taken for a free one.
    return taken.isFree();
}

// Asks for a new cage number in a panel that shows what the entry is. The answer goes into the row
// only; CAT is not written here, which is why the user is reminded to save.
void EntryScreen::cageNumber() {
    headerBar(false);
    Screen& screen = app.con.screen();
    const int window = screen.wopen(4, 12, 16, 67, true);
    KLEUR(app, 1);
    screen.wbox(Session::cFrames);
    screen.say(0, 0, EXPAND("Kooinummer"));
    screen.say(1, 0, std::string(54, '\xC4'));
    const char* labels[] = {"Kooinummer", "A-nummer", "Groep", "Ras", "Kleur", "Klasse", "Merk"};
    // Label i stands on row 2 + i, and the values below must keep to that: the two input fields on
    // rows 2 and 3, the lookups on 4 to 7, the mark on 8.
    for (int i = 0; i < 7; ++i) screen.say(2 + i, 0, PADRIGHT(labels[i], 12, '.') + ":");
    ZOEKINARRAY(app, "aDiergroep", row.animalGroup, 4, 15, 4);
    ZOEKINDBF(app, kRasArea, 2, breedKey(row), kCodeOrder, 5, 15, 4);
    ZOEKINDBF(app, kKleurArea, 2, colourKey(app, row), kCodeOrder, 6, 15, 4);
    ZOEKINDBF(app, kKlasArea, 2, classKey(row), kCodeOrder, 7, 15, 4);
    KLEUR(app, 4);
    screen.say(8, 15, row.mark);
    KLEUR(app, 1);
    screen.say(9, 0, std::string(54, '\xC4'));
    screen.say(10, 0, Session::cTekstAfbreken);

    Form ask(app.con);
    Field& number = ask.add(2, 15, row.kooi, "@K 99999");
    Field& letter = ask.add(3, 15, row.kooiLetter, "@K! A", [](Field& f) {
        // Padding guarantees a first character, so [0] is valid for an emptied field as well.
        return Session::cLetters.find(PADRIGHT(std::get<std::string>(f.value()), 1)[0]) != std::string::npos;
    });
    // Reads both fields at the moment of the call and builds the number as cageNumberFree compares
    // it: right-justified digits, then one letter, so 12 and A in five positions give "   12A".
    const auto typedCage = [&] {
        return JUSTRIGHT(std::get<std::string>(number.value())) + PADRIGHT(std::get<std::string>(letter.value()), 1);
    };
    // Number and letter are judged together, since neither says on its own whether the cage is in
    // use.
    ask.checkScreen = [&](int) { return cageNumberFree(typedCage()); };
    // Follows the cage typed.
    ask.confirm = [&] { return ANTWOORDJANEE(app, Comes::everyTime, "Is dit kooinummer juist", 1); };
    const bool confirmed = ask.run();
    // Closed before the row is painted: positions count from the open window, and row 8, column 57
    // below is meant for the entry screen.
    screen.wclose(window);
    if (confirmed) {
        row.kooi = JUSTRIGHT(std::get<std::string>(number.value()));
        row.kooiLetter = PADRIGHT(std::get<std::string>(letter.value()), 1);
        KLEUR(app, 4);
        screen.say(8, 57, PADRIGHT(cageText(row), 12));
        KLEUR(app, 1);
        // Follows his J.
        MEDEDELING(app, Comes::everyTime,
                   "Vergeet niet de gewijzigde inschrijving te bewaren! Pas dan wordt ook het nieuwe kooinummer bewaard.",
                   "Let op");
    }
    // Reached after Esc too, so CAT is in the exhibitor's order on either way out, although the
    // check above looked in the order by cage.
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
    headerBar(true);
}

}  // namespace zandor
