// The record edit window (OHinVenster): opening, painting, the reads with their keys, the
// code look-up and the pick lists. The checks and the save are in editwindow_save.cpp.
#include "platform/zandor/screenkit/editwindow.hpp"

#include <algorithm>

#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/screenkit/editwindow_form.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/screenkit/mailkey.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

constexpr int kStampRow = 2;
constexpr int kStampColumn = 35;
// Written over the stamp's place when there is no stamp to show, so that an earlier one does not
// remain.
const std::string kStampBlank(16, ' ');

}  // namespace

// Returns false without opening a window when the area is not in use, no layout fits it, or there
// is no live record to work on. The exhibitor form works on the current record even when `insert`
// is true: it needs a live record and is opened as a change.
bool OHinVenster(App& app, WorkArea& area, const editwindow::Layouts& layouts, bool insert) {
    if (!area.used()) return false;
    auto layout = editwindow::layoutFor(app, layouts, area.number(), area.fieldCount());
    if (!layout) return false;
    if ((!insert || layout->codeForm == editwindow::CodeForm::exhibitor) && (area.eof() || area.deleted())) return false;
    RecordEditWindow window(app, area, std::move(*layout), insert && layout->codeForm != editwindow::CodeForm::exhibitor);
    return window.run();
}

// The inputs hold elements 1 to lastInput and tail_ the rest: with lastInput 10 and elementCount
// 12, elements 11 and 12 are tail_[0] and tail_[1]. The checks and keys bound here capture `this`,
// so the window must stay where it was constructed.
RecordEditWindow::RecordEditWindow(App& app, WorkArea& area, editwindow::Layout layout, bool insert)
    : RecordForm(app, area, insert ? Purpose::addOne : Purpose::change), layout_(std::move(layout)),
      insert_(insert) {
    addInputs();
    for (int k = layout_.lastInput + 1; k <= layout_.elementCount; ++k) tail_.emplace_back(std::string());
    bindKeys();
    bindPickLists();
}

// --- elements --------------------------------------------------------------------------------

Value& RecordEditWindow::el(int k) {
    // Elements count from 1 and run on from the form into tail_; a number past elementCount makes
    // at() throw.
    if (k <= layout_.lastInput) return form_.value(k);
    return tail_.at(static_cast<std::size_t>(k - layout_.lastInput - 1));
}

// The element as text: a number through Str, a date through DTOS. An amount, held as Money, gives
// an empty text, so this cannot tell whether an amount is filled in.
std::string RecordEditWindow::text(int k) {
    const Value& v = el(k);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v)) return Str(*d);
    if (const auto* day = std::get_if<Date>(&v)) return DTOS(*day);
    return "";
}

// Leaves an element that holds no text as it is. A shorter value is padded to the present width
// and a longer one is not cut: in a width of 5, "ab" is stored with three blanks, while seven
// characters widen the element to 7.
void RecordEditWindow::setText(int k, const std::string& value) {
    Value& v = el(k);
    auto* s = std::get_if<std::string>(&v);
    if (s == nullptr) return;
    *s = PADRIGHT(value, std::max<long>(static_cast<long>(s->size()), static_cast<long>(value.size())));
}

namespace {

// The blank value of element k: its field's type and width; the parts of a split code
// (group 2, number `codeWidth`; prize number 5, letter 1) as texts of their widths.
Value blankValue(const editwindow::Layout& layout, const WorkArea& area, int k) {
    // Both parts of a split code come from one field, so that field's length cannot give their
    // widths.
    if (layout.codeElements == 2 && k <= 2) {
        const bool prize = layout.codeForm == editwindow::CodeForm::prizeNumber;
        const int width = k == 1 ? (prize ? 5 : 2) : (prize ? 1 : layout.codeWidth);
        return std::string(static_cast<std::size_t>(width), ' ');
    }
    // Comes before the look at the field's type, so that an amount starts as Money and not as a
    // plain number.
    if (layout.isAmount(k)) return Money();
    const int f = layout.fieldOfElement(k);
    // An element without a field of its own starts as an empty text without width.
    if (f < 1 || f > static_cast<int>(area.structure().size())) return std::string();
    const FieldDef& def = area.structure()[static_cast<std::size_t>(f - 1)];
    if (def.type == 'N') return 0.0;
    if (def.type == 'D') return Date();
    return std::string(static_cast<std::size_t>(def.length), ' ');
}

}  // namespace

// --- loading ---------------------------------------------------------------------------------

void RecordEditWindow::loadValues() {
    // Copies the record into the elements, amounts as Money. The code is then set apart from field
    // 1, since its inputs show it split or moved to the left and not as the record stores it.
    for (int k = 1; k <= layout_.elementCount; ++k) {
        const int f = layout_.fieldOfElement(k);
        if (f > 0 && !(layout_.codeElements == 2 && k == 1)) el(k) = layout_.isAmount(k) ? Value(area_.money(f)) : area_.get(f);
    }
    const std::string code = area_.text(1);
    // With a codeWidth of 4, the stored code "03  12" becomes "03" and "12" padded to four
    // characters.
    if (isGroupNumber()) {
        setText(1, Left(code, 2));
        el(2) = PADRIGHT(JUSTLEFT(SubStr(code, 3)), layout_.codeWidth);
    } else if (isPrize()) {
        // The first five characters are the number and the sixth is the letter: "   12A" becomes
        // "12" padded to five, and "A".
        el(1) = PADRIGHT(JUSTLEFT(Left(code, 5)), 5);
        el(2) = PADRIGHT(SubStr(code, 6, 1), 1);
    } else {
        el(1) = PADRIGHT(JUSTLEFT(code), static_cast<long>(code.size()));
    }
    // Remembered only after the split and the padding, so codeRetyped compares two codes in the
    // same form; the stored text could differ without a key being typed.
    codeAsLoaded_ = codeInputs();
}

std::string RecordEditWindow::codeInputs() {
    return layout_.codeElements == 2 ? text(1) + text(2) : text(1);
}

bool RecordEditWindow::codeRetyped() { return codeInputs() != codeAsLoaded_; }

void RecordEditWindow::blankValues() {
    // On a blank record the code is looked up again, even when it is typed as it was.
    for (int n = 1; n <= layout_.codeElements; ++n) form_.field(n).clearChecked();
    // Blanks everything first; the proposals below must follow, or they would be wiped again.
    for (int k = 1; k <= layout_.elementCount; ++k) el(k) = blankValue(layout_, area_, k);
    if (isGroupNumber()) setText(1, app_.user.m_DefaultDierGroep);
    // Not every table has these fields, so a name counts only when the area has the field and the
    // layout has an element for it; the answer then starts at no.
    for (const char* yesNo : {"VARNODIG", "UITKEREN", "GELD"}) {
        const int k = layout_.elementOfField(area_.fieldPos(yesNo));
        if (area_.fieldPos(yesNo) > 0 && k > 0) setText(k, Session::nee);
    }
    el(layout_.stampElement()) = kNeverStamped;
    setText(layout_.stampElement() + 1, Session::nee);

    // Clears each name from its column to the window's right edge, since a blank code runs no
    // check that would paint over the old name. It must precede paintLookupTexts, which writes the
    // names of the proposed values.
    Screen& screen = app_.con.screen();
    for (const auto& input : layout_.inputs)
        if (input.check.nameRow > 0)
            screen.say(input.check.nameRow, input.check.nameCol, Space(layout_.innerCols() - input.check.nameCol));
    KLEUR(app_, 4);
    paintStamp();
    form_.paintValues();
    paintLookupTexts();
    KLEUR(app_, 1);
}

// Works only in an insert that still shows an existing record; once the record is new, another
// press does nothing and what was typed stays.
void RecordEditWindow::newCodeKey() {
    if (!insert_ || isNew()) return;
    newRecord();
}

// Takes the address from the record as loaded, not from the input, so one being typed does not
// count yet. An empty result means there is nothing to mail to: the help line then omits F12 and
// the key does nothing.
std::string RecordEditWindow::storedMail() const {
    if (isNew() || !layout_.hasMail) return "";
    const int f = area_.fieldPos("EMAIL");
    if (f < 1 || f > static_cast<int>(loaded().size())) return "";
    return AllTrim(loaded()[static_cast<std::size_t>(f - 1)]);
}

// A group without its number returns false before the look-up, so half a code is not searched for.
bool RecordEditWindow::lookUpCode(Field& code) {
    if (isGroupNumber() && Empty(text(2))) return false;
    return lookUp(storedKey(), code);
}

void RecordEditWindow::paintLoaded() {
    KLEUR(app_, 4);
    paintStamp();
    form_.paintValues();
    paintLookupTexts();
    KLEUR(app_, 1);
}

void RecordEditWindow::paintNewCode() {
    KLEUR(app_, 4);
    paintStamp();
    KLEUR(app_, 1);
}

// --- painting --------------------------------------------------------------------------------

void RecordEditWindow::paintScreen() {
    Screen& screen = app_.con.screen();
    openWindow(layout_.top, layout_.left, layout_.bottom, layout_.right);
    KLEUR(app_, 1);
    screen.wbox(Session::cFrames);
    if (layout_.titleOnFrame) {
        // Row -1 is the frame's top border, as positions count from inside the box; the other
        // title style uses the first row inside.
        screen.say(-1, 1, editwindow::spreadTitle(layout_.title, '\xC4'));
    } else {
        screen.say(0, 0, editwindow::spreadTitle(layout_.title, ' '));
        screen.say(kStampRow, 0, PADRIGHT("Vorige mutatie d.d.", layout_.stampLabelWidth, '.') + ":");
    }
    for (const auto& label : layout_.labels) {
        if (label.highlight) KLEUR(app_, 4);
        screen.say(label.row, label.col, label.width > 0 ? PADRIGHT(label.text, label.width, '.') + ":" : label.text);
        if (label.highlight) KLEUR(app_, 1);
    }
    // Works on a copy, so the rules under the title and above the help line are not added to the
    // layout itself.
    std::vector<int> lines = layout_.lineRows;
    lines.push_back(1);
    lines.push_back(layout_.helpRow() - 1);
    for (int row : lines) screen.say(row, 0, std::string(static_cast<std::size_t>(layout_.innerCols()), '\xC4'));
}

void RecordEditWindow::paintStamp() {
    if (isExhibitor()) return;
    const std::string stamp = text(layout_.stampElement());
    app_.con.screen().say(kStampRow, kStampColumn,
                          isNew() || isEmptyStamp(stamp) ? kStampBlank : STAMPTEKST(stamp));
}

// The names and texts that belong to the codes shown (animal group, kind of prize, VAT code,
// carrier, club, account group), as the checks of their inputs show them.
void RecordEditWindow::paintLookupTexts() {
    // Runs the checks for the names they paint and ignores their answers, so a code that fails its
    // check does not stop the painting. Blank codes are skipped.
    for (const auto& input : layout_.inputs) {
        const editwindow::InputCheck& c = input.check;
        if (c.role == editwindow::CheckRole::showsName && c.check.test && !Empty(text(input.element)))
            c.check.test(form_.field(input.element));  // run for the name it shows
    }
}

void RecordEditWindow::paintPass() {
    KLEUR(app_, 4);
    paintStamp();
    form_.paintValues();
    KLEUR(app_, 1);
    // Wipes the help line; showHelp writes it again as soon as an input is prepared.
    app_.con.screen().say(layout_.helpRow(), 0, Space(layout_.innerCols()));
}

void RecordEditWindow::showHelp() {
    std::string help;
    if (isExhibitor()) {
        help = Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar";
        if (!storedMail().empty()) help += "  F12=E-mail";
    } else {
        help = Session::cTekstAfbreken +
               (insert_ && !isNew() ? " F4/F6=Zoeken F8=Nieuwe code PgDn=Klaar " : "  F4/F6=Zoeken  PgDn=Klaar  ");
        if (!storedMail().empty()) help += "F12=E-mail";
    }
    // Padded to the full width, so a shorter text, such as the one without F8 once the record is
    // new, covers the longer one before it.
    app_.con.screen().say(layout_.helpRow(), 0, PADRIGHT(help, layout_.innerCols()));
}

// --- reading ---------------------------------------------------------------------------------

void RecordEditWindow::addInputs() {
    for (const auto& input : layout_.inputs) {
        // The layout's check is copied here, so moving it into the form leaves the layout its own,
        // which paintLookupTexts still runs.
        Check check = input.check.role == editwindow::CheckRole::code
                          ? Check([this](Field& code) { return lookUpCode(code); }, "een code (F4/F6=Zoeken)")
                          : input.check.check;
        // A check that shows the name of its code shows it each time its input is left.
        if (input.check.role == editwindow::CheckRole::showsName) check.onEveryLeave();
        form_.add(input.row, input.col, blankValue(layout_, area_, input.element), input.picture, std::move(check))
            .century(layout_.century);
    }
    if (isPrize()) {
        // The letter of a prize code is never read, nor the amount of a prize that is neither
        // money nor handed out by the organisation.
        form_.field(2).shownOnly();
        // Looks at the elements as they stand in the form, so a changed answer counts before the
        // record is saved.
        form_.field(10).readOnlyWhen([this] { return text(9) == Session::ja || text(8) == Session::ja; });
    }
    form_.prepareField = [this](Field&) {
        showHelp();
        app_.con.keyboard().setInsertMode(false);  // every input is read in overwrite mode
    };
}

// The element where reading starts. A change passes over the code: with a split code it starts at
// 3, otherwise at 2. An insert starts at the code itself, and the exhibitor form at 2 in either
// case.
int RecordEditWindow::firstInput() const {
    if (isExhibitor()) return 2;
    return insert_ ? 1 : layout_.codeElements + 1;
}

void RecordEditWindow::bindKeys() {
    form_.bindKey(Key::F8, [this] { newCodeKey(); });
    form_.bindKey(Key::F12, [this] {
        const std::string address = storedMail();
        if (address.empty()) return;
        form_.beginWindow();
        mailAddress(app_, address);
    });
}

// Binds the search keys to the inputs that have a list to pick from. The numbers are element
// numbers in the layout of each table, so an input added or moved there must be followed here. The
// handlers run after this function has returned and therefore copy its locals.
void RecordEditWindow::bindPickLists() {
    const int area = layout_.area;
    const auto fromTable = [this](int k, int table, bool codeOrderOnly) {
        form_.onSearch(k, [this, k, table, codeOrderOnly](SearchBy order) {
            std::string target = text(k);
            // The list starts from the input's present text and hands its choice back in `target`;
            // the input changes only when the search returns true.
            if (ZOEKOPINDBF(app_, table, "", codeOrderOnly ? kCodeOrder : searchOrder(table, order), target))
                setText(k, JUSTLEFT(target));
        });
    };
    const auto fromArray = [this](int k, const char* array) {
        form_.onSearch(k, [this, k, array](SearchBy) {
            std::string target = text(k);
            if (ZOEKOPINARRAY(app_, array, "", "", target)) setText(k, target);
        });
    };
    switch (area) {
        case kInzArea:
            fromTable(20, kMeewArea, false);
            break;
        case kRasArea: case kKleurArea: case kVarieteitArea:
            fromArray(1, "aDiergroep");
            form_.onSearch(2, [this, area](SearchBy order) {
                std::string target = text(2);
                const bool colour = area == kKleurArea;
                // The number is sought within the group typed in the first input, which the colour
                // table converts in its own way.
                const std::string group = colour ? KleurCodeGroep(app_, text(1)) : groupForm(text(1));
                if (ZOEKOPINDBF(app_, area, "", order, target, colour ? 0 : 4, group)) setText(2, JUSTLEFT(target));
                // Runs whether or not something was picked, so the names beside the codes are
                // painted again in both cases.
                paintLookupTexts();
            });
            if (area == kRasArea) fromTable(6, kGroepArea, true);
            break;
        case kKeurmArea: case kSpcArea:
            fromTable(1, area, false);
            fromArray(6, "aLand");
            break;
        case kEpvArea:
            fromArray(7, "aEpSoort");
            fromTable(11, kSpcArea, false);
            break;
        case kMeewArea:
            fromTable(1, area, false);
            break;
        // Also catches every area without a case of its own, which gets a search on its code in
        // element 1.
        default:  // the ledger accounts and their groups
            fromTable(1, area, false);
            if (area == editwindow::kLedgerAccounts) fromTable(4, editwindow::kAccountGroups, false);
            break;
    }
}

// Painting changes the colours and each input switches insert mode off, so both are noted before
// the form runs and put back after it, whether or not the record was saved.
bool RecordEditWindow::run() {
    Screen& screen = app_.con.screen();
    const ColorSet colours = screen.colors();
    const bool insertMode = app_.con.keyboard().insertMode();
    const bool saved = RecordForm::run();
    screen.setColors(colours);
    app_.con.keyboard().setInsertMode(insertMode);
    return saved;
}

}  // namespace zandor
