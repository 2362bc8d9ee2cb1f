// The ledger account form (GRBfaaEdit): number, name, balance or result, group, debit or
// credit, VAT code, the budgets of the coming and the current year and the amount of the
// previous year; the amount of the current year is shown and never written. A number that
// exists loads its account, any other makes a new one (taking over a deleted record with that
// number). A balance-sheet account has no budgets: they are skipped and stored as 0.
#include <array>

#include "finance/ledger/accountscreens.hpp"
#include "finance/ledger/ledgerrules.hpp"
#include "finance/settings/financesettings.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Labels fill columns 0 to 34 and values start at 37. The widest amount picture has 13 positions
// and ends at column 49, so a note at 52 stays clear of it.
constexpr int kAccountValueCol = 37;
constexpr int kAccountLabelWidth = 35;
constexpr int kAccountNoteCol = 52;
constexpr int kAccountLookupCol = 45;
constexpr const char* kBudgetPicture = "99 999 999";
constexpr const char* kAmountPicture = "99 999 999.99";

// addOne leaves the switch and takes the return below it, so the function has a result on every
// path without a default case.
RecordForm::Purpose accountPurpose(AccountFormMode mode) {
    switch (mode) {
        case AccountFormMode::enter: return RecordForm::Purpose::enter;
        case AccountFormMode::change: return RecordForm::Purpose::change;
        case AccountFormMode::addOne: break;
    }
    return RecordForm::Purpose::addOne;
}

// Gives direct access to the text held in a field, without running its check. Use it for text
// fields only: std::get throws on a field that holds Money, such as those in amounts_.
std::string& accountText(Field& f) { return std::get<std::string>(f.value()); }

// One ledger account on the screen, over the work area REK. The base class RecordForm calls the
// overridden steps (paint, load, blank, complete, save), while this class supplies the fields,
// their checks and what is written. Whether budgets apply follows from the balance-or-result field
// as it stands on the form, not from the stored record.
class AccountForm : public RecordForm {
public:
    AccountForm(App& app, AccountFormMode mode)
        : RecordForm(app, app.db.area(kRekArea), accountPurpose(mode)), mode_(mode) {
        // layout() has to come first: bindKeys() dereferences the field pointers that layout()
        // fills in.
        layout();
        bindKeys();
    }

private:
    bool balance() { return br_->trimmed() == "B"; }
    // number() and group() turn the typed text into the stored key. Checks, seeks, messages and
    // the write use them, so all of these speak of the same account and group.
    std::string number() { return ledger::accountKey(number_->text()); }
    std::string group() { return ledger::groupKey(group_->text()); }
    // Counts from the year on show: with 2024 there, offset 1 gives 2025 and offset -1 gives 2023.
    std::string year(int offset) const { return std::to_string(static_cast<int>(Val(app_.show.mm_cShowJaar)) + offset); }
    void layout();
    void bindKeys();
    bool numberCheck(Field& f);
    bool groupCheck(Field& f);
    Next newGroup();
    void paintLookups();
    void paintAll();
    bool saveChanges();
    // Under the lock of REK: what another workstation may have changed since the fields were
    // checked. False after telling the user and releasing the lock.
    bool stillValid();

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    void paintLoaded() override { paintAll(); }
    void paintNewCode() override { paintAll(); }
    void inputsEnded() override { sayInColour(app_, 3, 1, 15, "R"); }
    // A change starts at the second input, the name, past the number that identifies the account.
    int startInput() const override { return changing() ? 2 : 1; }
    bool complete() override;
    std::string storedKey() override { return number(); }
    Status writeValues(Placed placed) override;
    bool save() override;
    std::string savedWhat() override { return "Grootboekrekening " + number(); }
    std::string codeTakenText() override {
        return "Grootboekrekening " + number() + " is zojuist door een ander ingevoerd. Er is niets bewaard.";
    }
    std::string keyField() override { return "REKNR"; }

    AccountFormMode mode_;
    // Filled once by layout(). The fields belong to form_; these pointers only refer to them and
    // are never deleted here.
    Field* number_ = nullptr;
    Field* name_ = nullptr;
    Field* br_ = nullptr;
    Field* group_ = nullptr;
    Field* dc_ = nullptr;
    Field* vat_ = nullptr;
    std::array<Field*, 3> amounts_{};  // budgetkj, budgetlj, bedragvj
    Money current_;                    // bedraglj, shown only
    std::string stamp_ = kNeverStamped;
};

// Runs parallel to amounts_: the same index means the same amount. Places 0 and 1 must remain the
// budgets, because layout(), complete() and writeValues() pick them out by index.
constexpr std::array<const char*, 3> kAccountAmountFields = {"BUDGETKJ", "BUDGETLJ", "BEDRAGVJ"};

// The number has to be added first and the name second, since startInput() refers to the inputs by
// their place.
void AccountForm::layout() {
    useScreenColours(app_, form_);
    const auto label = [this](int row, const std::string& text) { form_.label(row, 0, text, kAccountLabelWidth); };
    label(2, "Vorige mutatie d.d.");
    label(5, "Grootboekrekening");
    number_ = &form_.add(5, kAccountValueCol, Space(4), "@K 9999",
                         Check([this](Field& f) { return numberCheck(f); }, "een rekeningnummer van 4 cijfers"));
    label(6, "Naam");
    // The picture spells out its own length, 1 + 24 positions, while the blank value takes
    // kAccountNameWidth. The two have to change together.
    name_ = &form_.add(6, kAccountValueCol, Space(ledger::kAccountNameWidth), "@K !" + std::string(24, 'X'),
                       Check([](Field& f) { return !f.trimmed().empty() || f.refuse(ledger::emptyAccountNameText()); }));
    label(7, "(B)alans- of (R)esultaatrekening");
    // The picture turns the letter into a capital, so the check needs to compare with B and R
    // only.
    br_ = &form_.add(7, kAccountValueCol, Space(1), "!", Check([](Field& f) {
        return f.trimmed() == "B" || f.trimmed() == "R" ||
               f.refuse("B (balansrekening) of R (resultaatrekening) s.v.p.");
    }));
    label(8, "Rubriek");
    group_ = &form_.add(8, kAccountValueCol, Space(3), "999",
                        Check([this](Field& f) { return groupCheck(f); }, "een rubriek van 3 cijfers"));
    label(9, "(D)ebet- of (C)reditrekening");
    dc_ = &form_.add(9, kAccountValueCol, Space(1), "!", Check([](Field& f) {
        return f.trimmed() == "D" || f.trimmed() == "C" || f.refuse("D (debetrekening) of C (creditrekening) s.v.p.");
    }));
    label(10, "BTW-code");
    vat_ = &form_.add(10, kAccountValueCol, Space(1), "9", Check([this](Field& f) {
        return ledger::vatCodeKnown(app_, f.text()) || f.refuse(ledger::vatCodeFaultText(app_));
    }));
    label(12, "Budget " + year(1));
    label(13, "Budget " + year(0));
    label(14, "Bedrag " + year(-1));
    label(15, "Bedrag " + year(0));
    amounts_[0] = &form_.add(12, kAccountValueCol, Money(), kBudgetPicture);
    amounts_[1] = &form_.add(13, kAccountValueCol, Money(), kBudgetPicture);
    amounts_[2] = &form_.add(14, kAccountValueCol, Money(), kAmountPicture);
    // The condition is a function and not a fixed value, so the budgets open or close when B or R
    // is changed on the form. The amount of the previous year, index 2, can be entered for both
    // kinds.
    for (int i : {0, 1}) amounts_[static_cast<std::size_t>(i)]->readOnlyWhen([this] { return !balance(); });
    // The group code in its stored form: 17 is group 017.
    group_->normalise([](const std::string& typed) {
        // Text that gives no key of three characters is left as typed, so that groupCheck refuses
        // what the user sees.
        const std::string key = ledger::groupKey(typed);
        return key.size() == 3 ? key : typed;
    });
    // These texts depend on the state of the form, so they are set again before a field is read.
    // The F8 hint is shown only for an existing account, because the key does nothing on a new
    // one.
    form_.prepareField = [this](Field&) {
        Screen& screen = app_.con.screen();
        if (isNew()) screen.clearRect(24, 0, 24, 79);
        else screen.say(24, 0, PADRIGHT("F8=Nieuwe grootboekrekening", 80));
        // The eight spaces are exactly as wide as "(N.v.t.)" and wipe it once the account is a
        // result account.
        for (int row : {12, 13}) screen.say(row, kAccountNoteCol, balance() ? "(N.v.t.)" : Space(8));
        sayInColour(app_, 3, 1, 15, "R");
    };
    form_.fieldLeft = [this](Field&) { paintLookups(); };
}

void AccountForm::bindKeys() {
    // F2 exists in enter mode only. The other two modes are started from the account browser
    // itself, which would otherwise be opened again on top of itself.
    if (mode_ == AccountFormMode::enter) {
        form_.bindWindowKey(Key::F2, [this] {
            GRBfabBrowse(app_, AccountBrowse::lookUp);
            // The browser can work in the order of name or group, and GRBfabBrowse can also return
            // before its browser has run. The form seeks by number, so that order is set here
            // however the browse ended.
            area_.useOrder(kRekByNumber);
            return Next::stay();
        });
    }
    // On a form that is already new the key does nothing, so it cannot wipe what was typed.
    const auto emptyForm = [this] {
        if (!isNew()) newRecord();
    };
    form_.bindKey(Key::F8, emptyForm);
    form_.bindKey(Key::CtrlN, emptyForm);
    // The search starts from what is typed. The field changes only when the search returns true,
    // so leaving it without a choice keeps the text.
    form_.onSearch(form_.numberOf(*number_), [this](SearchBy order) {
        std::string target = number_->text();
        if (ZOEKOPINDBF(app_, kRekArea, "", order, target)) accountText(*number_) = target;
    });
    form_.onSearch(form_.numberOf(*group_), [this](SearchBy) {
        std::string target = group_->text();
        if (ZOEKOPINDBF(app_, kRubArea, "", kRubByCode, target)) accountText(*group_) = target;
        paintLookups();
    });
    form_.onSearch(form_.numberOf(*vat_), [this](SearchBy) {
        std::string target = vat_->text();
        // Padding keeps the value one position wide, even when the chosen code is empty.
        if (ZOEKOPINARRAY(app_, "aBtw", "", "", target)) accountText(*vat_) = PADRIGHT(target, 1);
        paintLookups();
    });
    form_.bindWindowKey(Key::AltR, [this] { return newGroup(); });
}

// A number of 1 to 4 digits: an account that exists is loaded, any other number is a new one.
bool AccountForm::numberCheck(Field& f) {
    if (const auto fault = ledger::accountNumberFault(f.text())) return f.refuse(*fault);
    // The key form goes back into the field before the look-up, so the number on the screen is the
    // one that was sought.
    accountText(f) = number();
    return lookUp(number(), f);
}

bool AccountForm::groupCheck(Field& f) {
    if (const auto fault = ledger::groupCodeFault(f.text())) return f.refuse(*fault);
    const Result<bool> found = ledger::groupExists(app_, group());
    // A group the index cannot find for sure refuses the code with the index's damage.
    if (tellDamageMet(app_, app_.db.area(kRubArea), found.status())) return false;
    paintLookups();
    return found.value() || f.refuse(unknownCodeText(app_, kRubArea, "Rubriek", group()));
}

// Alt-R: a new group in the record edit window; its code is then typed or picked.
Next AccountForm::newGroup() {
    // Redraws only the first letter of the word "Rubriek" that paintScreen() put at this place: in
    // colour 8 like the rest of the word while the window is open, and in colour 3 again
    // afterwards.
    sayInColour(app_, 8, 1, 15, "R");
    WorkArea& rub = app_.db.area(kRubArea);
    {
        // The inner block ends before the field is read again, so RUB has its former view back by
        // then.
        KeepView keep(rub);
        OHinVenster(app_, rub, editwindow::ledgerWindows);  // stored or not, the field is read again
    }
    sayInColour(app_, 3, 1, 15, "R");
    return Next::stay();
}

void AccountForm::paintLookups() {
    Screen& screen = app_.con.screen();
    // An empty group is not looked up. Its name is overwritten with spaces, or the name of the
    // previous account's group would stay on the screen.
    if (Empty(group_->text())) screen.say(8, kAccountLookupCol, Space(ledger::kAccountNameWidth));
    else ZOEKINDBF(app_, kRubArea, 2, group(), kRubByCode, 8, kAccountLookupCol, 4, 30);
    ZOEKINARRAY(app_, "aBtw", vat_->text(), 10, kAccountLookupCol, 4);
}

// The stamp and the amount of the current year are not fields, so paintValues() does not cover
// them and they are painted by hand. Colour 1 is set back before the look-up texts follow.
void AccountForm::paintAll() {
    form_.paintValues();
    Screen& screen = app_.con.screen();
    KLEUR(app_, 4);
    screen.say(2, kAccountValueCol, PADRIGHT(isNew() ? std::string() : STAMPTEKST(stamp_), 40));
    screen.say(15, kAccountValueCol, Transform(current_, kAmountPicture));
    KLEUR(app_, 1);
    paintLookups();
}

void AccountForm::paintScreen() {
    // The window for a change has to be open before anything is painted, since the screen is drawn
    // into it.
    if (changing()) openWindow();
    BEELDSCHERM(app_, changing() ? "Wijzigen" : "Invoeren", "Grootboekrekeningen");
    sayInColour(app_, 8, 1, 15, "Rubriek");
    form_.paint(1);
    Screen& screen = app_.con.screen();
    screen.say(15, kAccountNoteCol, "(Dit mag u niet muteren!)");
    screen.say(17, 0, Session::cStreep);
    screen.say(18, 0, "(D)ebet = Bezit of lasten / (C)redit = Eigen vermogen, schulden of baten");
    screen.say(19, 0, "U kunt in de rapportage ook lasten als negatieve opbrengsten (C) verantwoorden.");
    screen.say(20, 0, "Bij eigen vermogen, schulden en baten dient u bedragen met een minteken");
    screen.say(21, 0, "(negatief) in te voeren; bezittingen en lasten normaal (positief).");
}

void AccountForm::paintPass() {
    paintAll();
    statusLine(app_, changing() ? Session::cTekstZoek : Session::cTekstZoekPgdn);
}

// Fills the form from the current record of REK. The values go into the fields without passing
// their checks, so markChecked() comes last, when all of them are in place.
void AccountForm::loadValues() {
    accountText(*number_) = area_.text("REKNR");
    accountText(*name_) = area_.text("NAAM");
    accountText(*br_) = area_.text("BR");
    accountText(*group_) = area_.text("RUBRIEK");
    accountText(*dc_) = area_.text("DC");
    accountText(*vat_) = area_.text("BTWCD");
    for (std::size_t i = 0; i < amounts_.size(); ++i) amounts_[i]->value() = area_.money(kAccountAmountFields[i]);
    current_ = area_.money("BEDRAGLJ");
    stamp_ = area_.text("CHECK");
    form_.markChecked();
}

// Balance or result, group and debit or credit stay for the next account of the same kind.
void AccountForm::blankValues() {
    accountText(*number_) = Space(4);
    accountText(*name_) = Space(ledger::kAccountNameWidth);
    accountText(*vat_) = Space(1);
    // The amounts are cleared for both kinds of account. If the kept kind is B, the budgets stay
    // closed for the next account as well.
    for (Field* f : amounts_) f->value() = Money();
    current_ = Money();
    stamp_ = kNeverStamped;
    paintAll();
}

// Budgets can be typed for a result account that is then changed to B: with 5000 entered under R,
// the field becomes read-only but still holds 5000. It is set to 0 here, before storing. The
// result is always true, so this step never holds up a save.
bool AccountForm::complete() {
    if (balance())
        for (int i : {0, 1}) amounts_[static_cast<std::size_t>(i)]->value() = Money();
    return true;
}

// The same fields are written for a new and a changed account, so the argument is not used. After
// the first failure nothing more is put, and that failure is returned. BEDRAGLJ is left out on
// purpose of the form: it is shown only.
Status AccountForm::writeValues(Placed) {
    Status st = area_.putText("REKNR", number());
    if (st.ok()) st = area_.putText("NAAM", name_->text());
    if (st.ok()) st = area_.putText("BR", br_->trimmed());
    if (st.ok()) st = area_.putText("RUBRIEK", group());
    if (st.ok()) st = area_.putText("DC", dc_->trimmed());
    if (st.ok()) st = area_.putText("BTWCD", vat_->text());
    // For a balance account indexes 0 and 1 are written as 0 whatever the fields hold, while index
    // 2, the previous year, is written as entered. A result account gets all three as entered.
    for (std::size_t i = 0; i < amounts_.size() && st.ok(); ++i)
        st = area_.putMoney(kAccountAmountFields[i], balance() && i < 2 ? Money() : amounts_[i]->money());
    return st;
}

bool AccountForm::stillValid() {
    // The lock is released before the message, so that other workstations do not wait while it is
    // on the screen. Input then resumes at the field that was refused.
    const auto refuse = [this](const std::string& message, Field& field) {
        area_.release();
        MEDEDELING(app_, Comes::sometimes, message + Session::cLineFeed + "Er is niets bewaard.",
                   "Attentie");  // a refusal
        readAgainAt(form_.numberOf(field));
        return false;
    };
    if (const auto fault = ledger::accountNumberFault(number_->text())) return refuse(*fault, *number_);
    if (name_->trimmed().empty()) return refuse(ledger::emptyAccountNameText(), *name_);
    // A failed read says nothing about the group itself, so the user gets the read failure and no
    // field is pointed out. The status must be tested before value() is used.
    const Result<bool> found = ledger::groupExists(app_, group());
    if (!found.ok()) {
        area_.release();
        reportReadFailure(app_, found.status());
        return false;
    }
    // The group was found when its field was checked, but it may have been removed since then.
    if (!found.value()) return refuse(unknownCodeText(app_, kRubArea, "Rubriek", group()), *group_);
    return true;
}

// The order matters: the lock comes first, so that what stillValid() finds cannot be overtaken by
// another workstation's write to REK. When stillValid() returns false it has already released the
// lock, so nothing is left to undo here.
bool AccountForm::save() {
    if (!LOCKFILE(app_, area_, 5)) return false;
    if (!stillValid()) return false;
    if (isNew()) return RecordForm::save();  // seeks the number again under the lock
    return saveChanges();
}

// The change of a stored account, under the lock of REK: the fields of the form are written
// into the record as it is now, so that an amount posted meanwhile stays. An account deleted
// meanwhile is stored anew at the next confirmation.
bool AccountForm::saveChanges() {
    // This test comes before any write, because writeValues() puts its fields into whatever record
    // REK stands on.
    if (!storedStillThere(number(), "Deze grootboekrekening is zojuist door een ander verwijderd.")) return false;
    // writeValues() is an argument, so it has finished before stampAndCommit() starts. Its status
    // goes along, which lets a failed put be handled there.
    return stampAndCommit(app_, area_, writeValues(Placed::changed), savedWhat());
}

}  // namespace

// Sets the order by number first, because the form finds an existing account by its number.
void GRBfaa(App& app) {
    app.db.area(kRekArea).useOrder(kRekByNumber);
    GRBfaaEdit(app, AccountFormMode::enter);
}

// The form object lives for this one run, so a next call starts with fresh fields. No order of REK
// is chosen here; that is left to the caller.
void GRBfaaEdit(App& app, AccountFormMode mode) {
    AccountForm form(app, mode);
    form.run();
}

}  // namespace zandor
