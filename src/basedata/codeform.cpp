// The code form (OHaEdit) and its look-up (OHaGoodNr) and reset (OHaNieuwNr).
#include "basedata/codeform.hpp"

#include <algorithm>

#include "basedata/codetable.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/mailkey.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

RecordForm::Purpose purposeOf(CodeFormMode mode) {
    switch (mode) {
        case CodeFormMode::invoeren: return RecordForm::Purpose::enter;
        case CodeFormMode::wijzigen: return RecordForm::Purpose::change;
        // Leaves the switch for the return below it, so the function has a result on every path.
        case CodeFormMode::nieuw: break;
    }
    return RecordForm::Purpose::addOne;
}

}  // namespace

// The form numbers its elements from 1. The first nMaxInvoer_ are input fields kept in form_, the
// rest are kept in tail_ and not typed in. In a split table the stored code takes two elements,
// group and number, which moves every later element up by one against its stored field.
CodeForm::CodeForm(App& app, WorkArea& area, CodeFormMode mode)
    : RecordForm(app, area, purposeOf(mode)), table_(area.number()), description_(codeTable(table_)),
      mode_(mode) {
    n_ = area_.fieldCount();
    // With 9 stored fields a plain table gets 6 input elements and 3 in the tail (7 to 9). A split
    // table gets 7 and 2 (8 and 9), because its code fills two elements; its ninth stored field
    // then has no element and is handled in writeValues.
    nMaxInvoer_ = std::max(0, n_ - 3 + (isSplitCodeTable(table_) ? 1 : 0));
    tail_.assign(static_cast<std::size_t>(std::max(0, n_ - nMaxInvoer_)), std::string());
    // The layout has to come first: the normaliser and the searches bound below address the form's
    // fields by number.
    if (description_) description_->formLayout(*this);
    // The group of a split code in its stored form: "1 " becomes "01".
    if (isSplitCodeTable(table_)) form_.field(1).normalise([](const std::string& typed) { return groupForm(typed); });
    bindKeys();
    bindSearches();
    form_.prepareField = [this](Field&) { paintHintRow24(); };
    // The group table shows a text derived from element 3. It is repainted after each field that
    // is left, so it follows a change at once.
    form_.fieldLeft = [this](Field&) {
        if (table_ == kGroepArea) {
            KLEUR(app_, 4);
            app_.con.screen().say(7, 44, PADRIGHT(POSITIEGROEP(el(3)), 30));
            KLEUR(app_, 1);
        }
    };
}

// Gives one numbering over both stores. With nMaxInvoer_ at 6, element 6 is the last form field
// and element 7 is tail_[0]. A number past the tail throws, through at().
std::string& CodeForm::el(int k) {
    if (k <= nMaxInvoer_) return std::get<std::string>(form_.value(k));
    return tail_.at(static_cast<std::size_t>(k - nMaxInvoer_ - 1));
}

// Form values are padded to the width of their field. A field with the bare picture "@!" keeps the
// length of the value given, and tail elements are stored as they come.
void CodeForm::setEl(int k, const std::string& value) {
    if (k <= nMaxInvoer_) {
        const int width = form_.field(k).pictureText() == "@!" ? static_cast<int>(value.size())
                                                                : form_.field(k).width();
        el(k) = PADRIGHT(value, width);
    } else {
        el(k) = value;
    }
}

// Both results point at the same stored field. With 9 fields it is element 8 in a split table and
// element 7 in a plain one, and loadValues fills either from the seventh field.
int CodeForm::stampElement() const { return isSplitCodeTable(table_) ? n_ - 1 : n_ - 2; }

// --- keys ------------------------------------------------------------------------------------

void CodeForm::bindKeys() {
    if (mode_ == CodeFormMode::invoeren) {
        // The browse works on the form's own work area, so the code order is selected again before
        // the form goes on with its look-ups by code.
        form_.bindWindowKey(Key::F2, [this] {
            OHbBrowse(app_, area_, BrowseKind::invoeren);
            area_.useOrder(kCodeOrder);
            return Next::stay();
        });
    }
    // Does nothing while the form already holds a new record, so values typed for it are not wiped
    // by F8 or Ctrl-N.
    const auto emptyForm = [this] {
        if (!isNew()) newRecord();
    };
    form_.bindKey(Key::F8, emptyForm);
    form_.bindKey(Key::CtrlN, emptyForm);
    form_.bindKey(Key::F12, [this] {
        if (const std::string address = storedMailAddress(); !address.empty()) mailAddress(app_, address);
    });
}

void CodeForm::bindSearches() {
    if (!description_) return;  // not a code table: run() refuses it
    // OHaZoek: the pick list of the element being read; F4 by name, F6 by code.
    auto pickInTable = [this](int k, int table, bool byKeyOnly) {
        // The search works on a copy of the element, which is written back only when a code was
        // picked; a cancelled search leaves the typed value alone. With byKeyOnly both search keys
        // use the code order.
        form_.onSearch(k, [this, k, table, byKeyOnly](SearchBy order) {
            std::string target = el(k);
            if (ZOEKOPINDBF(app_, table, "", byKeyOnly ? kCodeOrder : searchOrder(table, order), target)) setEl(k, target);
        });
    };
    auto pickCountry = [this](int k) {
        form_.onSearch(k, [this, k](SearchBy) {
            std::string target = el(k);
            if (ZOEKOPINARRAY(app_, "aLand", "", "", target)) setEl(k, target);
        });
    };
    if (isSplitCodeTable(table_)) {
        form_.onSearch(1, [this](SearchBy) {
            std::string target = el(1);
            if (ZOEKOPINARRAY(app_, "aDiergroep", "", "", target)) setEl(1, target);
        });
        const bool colour = table_ == kKleurArea;
        form_.onSearch(2, [this, colour](SearchBy order) {
            std::string target = el(2);
            // The list for element 2 is limited to the group in element 1, first brought to its
            // stored form. Colours go through KleurCodeGroep as well, because their group can
            // differ from the one typed; complete() makes the same conversion before saving.
            const std::string group = colour ? KleurCodeGroep(app_, groupForm(el(1))) : groupForm(el(1));
            if (ZOEKOPINDBF(app_, table_, "", order, target, colour ? 0 : 4, group)) setEl(2, JUSTLEFT(target));
            paintGroupName();
        });
        if (table_ == kRasArea) pickInTable(6, kGroepArea, true);  // the points-card group
        return;
    }
    // From here on the table has a single code element, searched in the table itself; where the
    // description does not allow a search by name, F4 also goes by code.
    pickInTable(1, table_, !description_->searchByName);
    if (description_->countryElement > 0) pickCountry(description_->countryElement);
}

void CodeForm::paintGroupName() {
    ZOEKINARRAY(app_, "aDiergroep", el(1), form_.field(1).row(), description_->groupNameColumn, 4);
}

// --- loading, the look-up and the reset ------------------------------------------------------

void CodeForm::loadValues() {
    const std::vector<std::string>& fields = loaded();
    // A stored code "01 12" splits into "01" and " 12", which is shown left-justified. From
    // element 3 on, element k comes from fields[k - 2], so element 3 is the second stored field.
    if (isSplitCodeTable(table_)) {
        setEl(1, Left(fields[0], 2));
        setEl(2, JUSTLEFT(SubStr(fields[0], 3)));
        for (int k = 3; k <= n_; ++k) setEl(k, fields[static_cast<std::size_t>(k - 2)]);
    } else {
        setEl(1, JUSTLEFT(fields[0]));
        for (int k = 2; k <= n_; ++k) setEl(k, fields[static_cast<std::size_t>(k - 1)]);
    }
    // The odd elements 5 to 17 can have leading blanks in the record; they are moved to the end so
    // that typing starts at the first character.
    if (table_ == kGroepArea)
        for (int k = 5; k <= 17; k += 2) setEl(k, JUSTLEFT(el(k)));
    form_.markChecked();  // the record as stored
}

// "Vorige mutatie d.d." and the date of the last change of a stored record.
void CodeForm::paintStamp(bool withLabel) {
    Screen& screen = app_.con.screen();
    const int row = description_->stampRow;
    // The label starts at column 5 and is followed by a colon and two blanks. With a label width
    // of 20 the colon stands at column 25 and the date at 28.
    const int col = 5 + description_->stampLabelWidth + 3;
    if (withLabel) screen.say(row, 5, PADRIGHT("Vorige mutatie d.d.", description_->stampLabelWidth, '.') + ":");
    // Cleared first, because a new or never stamped record prints nothing here and the date of the
    // record before it would remain.
    screen.say(row, col, Space(25));
    const std::string& stamp = el(stampElement());
    if (!isNew() && !isEmptyStamp(stamp)) screen.say(row, col, STAMPTEKST(stamp));
}

// The name of a breed's points-card group.
void CodeForm::paintPointsGroup() {
    if (table_ == kRasArea) {
        // An empty group clears the name of the previous breed from the screen; otherwise the
        // typed group is turned into its stored form before the look-up.
        if (Empty(el(6))) app_.con.screen().say(16, 37, Space(40));
        else ZOEKINDBF(app_, kGroepArea, 2, storedCode(kGroepArea, el(6)), kCodeOrder, 16, 37, 4);
    }
}

void CodeForm::paintLoaded() {
    KLEUR(app_, 4);
    paintStamp();
    form_.paintValues();
    paintPointsGroup();
    KLEUR(app_, 1);
}

// Repaints the stamp and leaves the other elements on the screen as they are.
void CodeForm::paintNewCode() {
    KLEUR(app_, 4);
    paintStamp();
    KLEUR(app_, 1);
}

// A plain code is brought to its stored form before the look-up; the key of a split code is used
// as it is handed in.
bool CodeForm::OHaGoodNr(Field& code, std::string key) {
    if (!isSplitCodeTable(table_)) key = storedCode(table_, key);
    return lookUp(key, code);
}

// The order matters: all input is blanked, then the user's default group is filled in, then the
// table's own starting values, which may replace it. The stamp and the flags come last, so no
// starting value overrides them.
void CodeForm::blankValues() {
    for (int k = 1; k <= nMaxInvoer_; ++k) setEl(k, "");
    const bool split = isSplitCodeTable(table_);
    if (split) setEl(1, app_.user.m_DefaultDierGroep);
    for (const auto& [k, value] : description_->newRecordValues) setEl(k, value);
    setEl(stampElement(), kNeverStamped);
    setEl(stampElement() + 1, Session::nee);
    // A plain table has two elements after the stamp and both start as "nee". In a split table the
    // stamp is followed by one, element n_ itself, which is already set.
    if (!split) setEl(n_, Session::nee);

    Screen& screen = app_.con.screen();
    if (table_ == kRasArea) screen.say(16, 37, Space(40));
    KLEUR(app_, 4);
    paintStamp();
    form_.paintValues();
    if (split) paintGroupName();
    KLEUR(app_, 1);
}

// --- the passes --------------------------------------------------------------------------------

void CodeForm::paintScreen() {
    if (mode_ != CodeFormMode::invoeren) openWindow();
    BEELDSCHERM(app_, mode_ == CodeFormMode::invoeren ? "Invoeren" : "Wijzigen", tableCaption(table_));
    KLEUR(app_, 1);
    form_.paint(1);
}

// When changing a record the input starts behind its code: at element 3 where the code takes two
// elements, at 2 otherwise.
int CodeForm::startInput() const {
    if (mode_ != CodeFormMode::wijzigen) return 1;
    return isSplitCodeTable(table_) ? 3 : 2;
}

void CodeForm::paintPass() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 4);
    paintStamp(true);
    form_.paintValues();
    paintPointsGroup();
    KLEUR(app_, 1);
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken + (mode_ == CodeFormMode::invoeren ? "  F2=Bladeren" : "") +
                          "  F4=Zoeken op naam  F6=Zoeken op code  PgDn=Klaar");
}

// F12 mails the address of the record as it is stored, not what the form holds now.
std::string CodeForm::storedMailAddress() const {
    // The address is the ninth stored field, so the size check guards the index. An empty result
    // tells both the F12 key and the hint line that there is nothing to mail.
    if (mode_ == CodeFormMode::invoeren || !hasMailAddress(table_) || isNew() || loaded().size() < 9) return "";
    return AllTrim(loaded()[8]);
}

void CodeForm::paintHintRow24() {
    std::string hint;
    if (!isNew()) hint = "F8=Nieuwe " + tableCaption(table_);
    if (!storedMailAddress().empty()) hint += "  F12=E-mail";
    // Padded to the full 80 columns so that a shorter hint wipes out the longer one before it.
    app_.con.screen().say(24, 0, PADRIGHT(hint, 80));
}

// Returns false so that complete() can tell the reason and refuse in one statement.
bool CodeForm::refuseSave(const std::string& why) {
    MEDEDELING(app_, Comes::sometimes, "Niet bewaard: " + why + ".", "Attentie");  // a refusal
    return false;
}

// A record that is not complete is told why (the values stay on the form); a complete one
// gets its code and its texts in their stored forms.
bool CodeForm::complete() {
    if (isSplitCodeTable(table_)) {
        // The group gets its two-character form first, since KleurCodeGroep is given the group in
        // that form.
        setEl(1, groupForm(el(1)));
        if (table_ == kKleurArea) setEl(1, KleurCodeGroep(app_, el(1)));
    }
    for (const CodeTable::Required& r : description_->required) {
        // An empty or non-numeric text counts as 0 here and is refused along with it.
        if (r.number && Val(el(r.element)) < 1) return refuseSave(r.what + " moet 1 of hoger zijn");
        if (!r.number && Empty(el(r.element))) return refuseSave(r.what + " mag niet leeg zijn");
    }
    // The table's own check runs before the code is converted, so it sees the number or the plain
    // code as it was typed.
    if (description_->alsoComplete && !description_->alsoComplete(*this)) return false;
    if (isSplitCodeTable(table_)) setEl(2, numberForm(el(2), codeNumberWidth(table_)));
    else setEl(1, storedCode(table_, el(1)));
    // Removing characters shortens a text, so it is padded to its width again afterwards.
    for (const CodeTable::Cleaned& c : description_->cleaned)
        for (int k : c.elements) setEl(k, PADRIGHT(CHARREM(app_.show.mm_NietToegestaneTekens, el(k)), c.width));
    return true;
}

std::string CodeForm::storedKey() {
    // The number is right-justified here because the key may be asked for while element 2 is still
    // left-justified.
    if (isSplitCodeTable(table_)) return el(1) + JUSTRIGHT(el(2));
    return storedCode(table_, el(1));
}

std::string CodeForm::keyField() { return keyFieldOf(table_); }

std::string CodeForm::savedWhat() { return "De code " + AllTrim(storedKey()); }

// Element 2 is written as it stands, so complete() must have put it in its stored form. With 9
// fields in a split table, elements 3 to 9 go to fields 2 to 8; field 9 is set to "nee" for an
// appended record and left alone on a change. Writing stops at the first failure, whose status is
// returned.
Status CodeForm::writeValues(Placed placed) {
    Status st;
    if (isSplitCodeTable(table_)) {
        st = area_.put(1, el(1) + el(2));
        for (int i = 3; i <= n_ && st.ok(); ++i) st = area_.put(i - 1, el(i));
        if (placed == Placed::appended && st.ok()) st = area_.put(n_, Session::nee);
    } else {
        for (int i = 1; i <= n_ && st.ok(); ++i) st = area_.put(i, el(i));
    }
    return st;
}

bool CodeForm::run() {
    // All element numbers rest on the count derived in the constructor. A layout with another
    // number of fields would put values in the wrong stored fields, so the form does not start.
    if (!isCodeTable(table_) || form_.fieldCount() != nMaxInvoer_) return false;
    return RecordForm::run();
}

// --- the entry points ----------------------------------------------------------------------------

bool OHaEdit(App& app, WorkArea& area, CodeFormMode mode) {
    CodeForm form(app, area, mode);
    return form.run();
}

void OHa(App& app, WorkArea& area) {
    // The form looks codes up by key, so the area is put in code order before it starts.
    area.useOrder(kCodeOrder);
    OHaEdit(app, area, CodeFormMode::invoeren);
}

}  // namespace zandor
