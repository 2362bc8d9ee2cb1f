// The fee form (GRBaaaEdit): the fee columns of one exhibitor typed or corrected by hand, with
// the exhibitor panel beside them. Column 10, the contribution, is shown and counted but never
// typed here. A change writes only the columns the user changed into the record as it is
// stored at that moment, so that what another workstation or a run stored meanwhile (the
// contribution, another column) is kept; the total is always the sum of the stored columns.
#include <array>
#include <vector>

#include "finance/fees/feeform.hpp"
#include "finance/fees/feescreens.hpp"
#include "members/members.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const std::string kNotStored = "Het inschrijfgeld is niet bewaard.";

class FeeForm : public RecordForm {
public:
    FeeForm(App& app, FeeInput mode)
        : RecordForm(app, app.db.area(kFinArea), mode == FeeInput::wijzigen ? Purpose::change : Purpose::enter) {
        layout();
        bindKeys();
    }

private:
    static std::string& textOf(Field& f) { return std::get<std::string>(f.value()); }
    std::string key() const { return feeExhibitorKey(code_->text()); }
    Field& column(int i) const { return *columns_[static_cast<std::size_t>(i - 1)]; }
    static bool typed(int i) { return i != kContributionColumn; }

    void layout();
    void bindKeys();
    bool GRBaaaGoodNr(Field& f);
    Next GRBaaaMutInzender();
    void GRBaaaKopBalk(bool active) { sayInColour(app_, active ? 3 : 8, 1, 15, "W"); }
    // The total of the columns shown again; when it is too high, told when `warn`.
    void GRBaaaTellen(bool warn);
    void paintAll();
    // The amounts as the form holds them: the typed columns with the stored contribution.
    FeeAmounts shownAmounts() const;
    bool saveChanges();
    void takeOverRecordMadeMeanwhile();
    // With INZ on the exhibitor, his name's first six characters, which FIN keeps as a key.
    void takeNameFromExhibitor();

    // --- the record form's steps ---
    bool standsOnRecord() const override { return !area_.eof() && !area_.bof(); }
    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    void paintLoaded() override { paintAll(); }
    void paintNewCode() override;
    void inputsEnded() override { GRBaaaKopBalk(false); }
    bool complete() override;
    int startInput() const override { return changing() && startAtFees_ ? 2 : 1; }
    int inputAfterNo() const override { return startInput(); }
    std::string storedKey() override { return key(); }
    Status writeValues(Placed placed) override;
    bool save() override;
    std::string savedWhat() override { return "Het inschrijfgeld van inzender " + AllTrim(key()); }
    std::string codeTakenText() override {
        return "Het inschrijfgeld van deze inzender is zojuist door een ander ingevoerd!";
    }
    std::string keyField() override { return "INZCD"; }
    std::vector<TypedChange> typedChanges() override;
    std::string shownStored(const std::string& field) override { return shownMoney(area_.money(field)); }
    static std::string shownMoney(Money m) { return AllTrim(Transform(m, kFeeShownPicture)); }
    // The total is one the form can show and the table's columns add up to: else told, with
    // its value (`meanwhile`: what the stored columns with the typed ones come to).
    bool totalRefused(Money total, bool meanwhile);

    Field* code_ = nullptr;
    std::array<Field*, kFeeColumns> columns_{};  // column 10 has none: it is not typed
    FeeAmounts amounts_;       // as loaded (column 10, betaald, onverwerk); totaal as shown
    std::string naam_ = Space(6);
    std::string stamp_ = kNeverStamped;
    bool startAtFees_ = false;  // a change begins at the first column (the record holds fees)
    bool keepTyped_ = false;    // loading a record keeps the columns typed
};

void FeeForm::layout() {
    useScreenColours(app_, form_);
    const auto label = [this](int row, const std::string& text) { form_.label(row, 0, text, 25); };
    label(kFeeStampRow, "Vorige mutatie d.d.");
    label(kFeeCodeRow, "Code van de inzender");
    code_ = &form_.add(kFeeCodeRow, kFeeValueCol, Space(5), "@K 99999",
                       Check([this](Field& f) { return GRBaaaGoodNr(f); }, "een inzenderscode"));
    for (int i = 1; i <= kFeeColumns; ++i) {
        label(feeColumnRow(i), feeColumnTitle(app_, i));
        if (typed(i))
            columns_[static_cast<std::size_t>(i - 1)] = &form_.add(feeColumnRow(i), kFeeValueCol, Money(), kFeeInputPicture);
    }
    int row = kFeeTotalRow;
    for (const char* text : {"Totaal", "Betaald (verwerkt)", "Onverwerkte betalingen", "Openstaand saldo"}) label(row++, text);
    form_.prepareField = [this](Field&) {
        if (isNew()) app_.con.screen().clearRect(24, 0, 24, 79);
        else app_.con.screen().say(24, 0, PADRIGHT("F8=Inschrijfgeld andere inzender invoeren", 80));
        GRBaaaKopBalk(true);
    };
    form_.fieldLeft = [this](Field&) {
        // Leaving the last field ends the reads: the confirmation then tells of a total too high.
        const bool ending = form_.current() == Form::Ended || (!form_.readsAgain() && form_.current() >= form_.loopLast);
        GRBaaaTellen(!ending);
    };
}

void FeeForm::bindKeys() {
    if (!changing()) {
        form_.bindWindowKey(Key::F2, [this] {
            GRBaabBrowse(app_, FeeInput::invoeren);
            area_.useOrder(kFinByExhibitor);
            return Next::stay();
        });
    }
    form_.bindKey(Key::F8, [this] {
        if (!isNew()) newRecord();
    });
    form_.onSearch(form_.numberOf(*code_), [this](SearchBy order) {
        std::string target = key();
        if (ZOEKOPINDBF(app_, kInzArea, "", order, target)) textOf(*code_) = feeExhibitorShown(target);
    });
    form_.bindWindowKey(Key::AltW, [this] { return GRBaaaMutInzender(); });
}

// The code check: an exhibitor of the table; his fee record is loaded, or the form makes a new
// one (bringing back his deleted record when he has one).
bool FeeForm::GRBaaaGoodNr(Field& f) {
    const std::string code = feeExhibitorKey(f.text());
    if (Empty(code)) return false;
    WorkArea& inz = app_.db.area(kInzArea);
    const Result<bool> found = inz.trySeekIn(kInzByCode, code);
    // An exhibitor the index cannot find for sure refuses the code with the index's damage.
    if (tellDamageMet(app_, inz, found.status())) return false;
    if (!found.value()) {
        MEDEDELING(app_, Comes::sometimes,
                   "Deze inzenderscode " + AllTrim(code) + " is niet aanwezig in het inzendersbestand!",
                   "Attentie");  // a refusal
        return false;
    }
    textOf(f) = feeExhibitorShown(code);
    return lookUp(code, f);
}

Next FeeForm::GRBaaaMutInzender() {
    const std::string code = key();
    if (Empty(code)) {
        MEDEDELING(app_, Comes::sometimes, "Code van de inzender eerst invullen s.v.p.", "Attentie");  // a refusal
        return Next::stay();
    }
    GRBaaaKopBalk(false);
    if (!editExhibitorInWindow(app_, code)) return Next::stay();
    GRBaaaExhibitor(app_, code);
    return Next::stay();
}

FeeAmounts FeeForm::shownAmounts() const {
    FeeAmounts a = amounts_;
    for (int i = 1; i <= kFeeColumns; ++i)
        if (typed(i)) a.column(i) = column(i).money();
    a.totaal = a.columnSum();
    return a;
}

void FeeForm::GRBaaaTellen(bool warn) {
    amounts_.totaal = shownAmounts().totaal;
    GRBaaaAmounts(app_, amounts_);
    if (warn && amounts_.totaal > kMaxFeeTotal)
        MEDEDELING(app_, Comes::sometimes, kFeeTotalTooHigh, "Attentie");  // a warning
    if (warn && amounts_.totaal < kMinFeeTotal)
        MEDEDELING(app_, Comes::sometimes, kFeeTotalTooLow, "Attentie");  // a warning
}

void FeeForm::paintAll() {
    form_.paintValues();
    amounts_.totaal = shownAmounts().totaal;
    GRBaaaAmounts(app_, amounts_);
    GRBaaaStamp(app_, stamp_);
    GRBaaaExhibitor(app_, key());
}

void FeeForm::paintScreen() {
    if (changing()) openWindow();
    BEELDSCHERM(app_, changing() ? "Wijzigen" : "Invoeren", "Inschrijfgelden");
    sayInColour(app_, 8, 1, 15, "Wijzigen inzender");
    GRBaaaPanelFrame(app_);
    form_.paint(1);
}

void FeeForm::paintPass() {
    paintAll();
    statusLine(app_, changing() ? Session::cTekstZoek : Session::cTekstZoekPgdn);
}

void FeeForm::loadValues() {
    const FeeAmounts stored = FeeAmounts::read(area_);
    textOf(*code_) = feeExhibitorShown(area_.text("INZCD"));
    if (!keepTyped_) {
        for (int i = 1; i <= kFeeColumns; ++i)
            if (typed(i)) column(i).value() = stored.column(i);
    }
    amounts_ = stored;
    naam_ = area_.text("NAAM");
    stamp_ = area_.text("CHECK");
    startAtFees_ = !stored.withoutContribution().isZero();
    form_.markChecked();
}

void FeeForm::blankValues() {
    textOf(*code_) = Space(5);
    for (Field* f : columns_)
        if (f != nullptr) f->value() = Money();
    amounts_ = FeeAmounts();
    naam_ = Space(6);
    stamp_ = kNeverStamped;
    paintAll();
}

void FeeForm::paintNewCode() {
    for (Field* f : columns_)
        if (f != nullptr) f->value() = Money();
    amounts_ = FeeAmounts();
    stamp_ = kNeverStamped;
    // FIN at its end took INZ along: the exhibitor the code check found is sought again, and
    // only his own record gives the name.
    WorkArea& inz = app_.db.area(kInzArea);
    if (inz.eof() || inz.text("INZCD") != key()) tellDamageMet(app_, inz, inz.trySeek(key()).status());
    naam_ = Space(6);
    takeNameFromExhibitor();
    paintAll();
}

bool FeeForm::complete() {
    textOf(*code_) = feeExhibitorShown(key());
    if (Empty(key())) {
        MEDEDELING(app_, Comes::sometimes, "Code van de inzender eerst invullen s.v.p.", "Attentie");  // a refusal
        readAgainAt(1);
        return false;
    }
    if (totalRefused(shownAmounts().totaal, false)) {
        readAgainAt(2);
        return false;
    }
    return true;
}

bool FeeForm::totalRefused(Money total, bool meanwhile) {
    if (total <= kMaxFeeTotal && total >= kMinFeeTotal) return false;
    const std::string& lf = Session::cLineFeed;
    MEDEDELING(app_, Comes::sometimes,
               (total > kMaxFeeTotal ? kFeeTotalTooHigh : kFeeTotalTooLow) + lf +
                   (meanwhile ? "Met wat intussen is opgeslagen wordt het totaal " : "Het totaal is ") +
                   AllTrim(Transform(total, "9 999 999.99")) + "." + lf + kNotStored,
               "Attentie");  // a refusal
    return true;
}

std::vector<RecordForm::TypedChange> FeeForm::typedChanges() {
    std::vector<TypedChange> changes;
    for (int i = 1; i <= kFeeColumns; ++i) {
        if (!typed(i) || column(i).money() == amounts_.column(i)) continue;
        const std::string title = feeColumnTitle(app_, i);
        changes.push_back({feeColumnField(i), "Kolom " + std::to_string(i) + (title.empty() ? "" : " (" + title + ")"),
                           shownMoney(column(i).money())});
    }
    return changes;
}

void FeeForm::takeNameFromExhibitor() {
    const WorkArea& inz = app_.db.area(kInzArea);
    if (!inz.eof() && inz.text("INZCD") == key()) naam_ = Left(inz.text("NAAM"), 6);
}

Status FeeForm::writeValues(Placed placed) {
    takeNameFromExhibitor();
    const FeeAmounts a = shownAmounts();
    Status st = area_.putText("INZCD", key());
    for (int i = 1; i <= kFeeColumns && st.ok(); ++i) st = area_.putMoney(feeColumnField(i), a.column(i));
    if (st.ok()) st = area_.putText("NAAM", naam_);
    if (st.ok()) st = area_.putMoney("TOTAAL", a.totaal);
    if (placed == Placed::recalled) {
        if (st.ok()) st = area_.putMoney("INCBEDRAG", Money());
        for (const char* field : {"INCSTATUS", "OLDINCSTA"})
            if (st.ok()) st = area_.putText(field, "");
    }
    return st;
}

bool FeeForm::save() {
    if (!isNew()) return saveChanges();
    if (RecordForm::save()) return true;
    takeOverRecordMadeMeanwhile();
    return false;
}

// Another workstation stored this exhibitor's record while the form made a new one: the form
// goes on as a change of that record and shows what it holds, with the columns typed here in
// place of its amounts, so that the next confirmation stores only those there. A column left
// at nothing shows the stored amount: it was not typed.
void FeeForm::takeOverRecordMadeMeanwhile() {
    const FeeLookup found = lookupFeeRecord(app_, key());
    if (!found.ok() || found.live == 0) return;
    keepTyped_ = true;
    loadRecord();
    keepTyped_ = false;
    for (int i = 1; i <= kFeeColumns; ++i)
        if (typed(i) && column(i).money().isZero()) column(i).value() = amounts_.column(i);
    paintAll();
}

// The change of a stored record, under the lock of the table: the columns typed otherwise than
// loaded are written into the record as it is now, and the total is made from what it then
// holds. A record deleted meanwhile is stored anew at the next confirmation.
bool FeeForm::saveChanges() {
    if (!LOCKFILE(app_, area_, 5)) return false;
    if (!storedStillThere(key(), "Het inschrijfgeld van deze inzender is zojuist door een ander verwijderd.")) return false;
    FeeAmounts result = FeeAmounts::read(area_);
    std::vector<int> changed;
    for (int i = 1; i <= kFeeColumns; ++i) {
        if (!typed(i) || column(i).money() == amounts_.column(i)) continue;
        result.column(i) = column(i).money();
        changed.push_back(i);
    }
    result.totaal = result.columnSum();
    if (result.totaal > kMaxFeeTotal || result.totaal < kMinFeeTotal) {
        area_.release();
        totalRefused(result.totaal, true);  // always refuses here: the message is what is wanted
        return false;
    }
    takeNameFromExhibitor();
    Status st;
    for (int i : changed)
        if (st.ok()) st = area_.putMoney(feeColumnField(i), result.column(i));
    if (st.ok()) st = area_.putMoney("TOTAAL", result.totaal);
    if (st.ok()) st = area_.putText("NAAM", naam_);
    return stampAndCommit(app_, area_, st, savedWhat());
}

}  // namespace

void GRBaaa(App& app) {
    app.db.area(kFinArea).useOrder(kFinByExhibitor);
    GRBaaaEdit(app, FeeInput::invoeren);
}

void GRBaaaEdit(App& app, FeeInput mode) {
    FeeForm form(app, mode);
    form.run();
}

}  // namespace zandor
