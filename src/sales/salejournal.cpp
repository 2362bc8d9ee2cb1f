// The registration forms: the line loop, the check of the cage number, the save of a line and
// the keys F8 (a new date) and F10 (the A-number letter).
#include "sales/salejournal.hpp"

#include <optional>

#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salejournal_layout.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kCageWidth = 5;

// The cage number as the sales table holds it: no leading zeros, right-justified.
std::string normalCage(const std::string& typed) {
    std::string digits = AllTrim(typed);
    digits.erase(0, digits.find_first_not_of('0') == std::string::npos ? digits.size() : digits.find_first_not_of('0'));
    return PADLEFT(digits, kCageWidth);
}

}  // namespace

SaleJournal::SaleJournal(App& app, SaleForm form, SaleInput mode)
    : app_(app), form_(form), mode_(mode), layout_(journalLayout(form)), fields_(app.con) {
    const Date today = app.clock.today();
    const Check cageCheck{[this](Field& f) { return checkCage(f); }};
    if (form == SaleForm::sold) {
        answer_ = &fields_.add(4, 5, Session::ja, "!", yesNo());
        date_ = &fields_.add(4, 14, today, "@D", notEmpty());
        date_->century();
        desk_ = &fields_.add(4, 27, std::string("1"), "@K! X", notEmpty());
        cage_ = &fields_.add(4, 37, std::string(kCageWidth, ' '), "@K 99999", cageCheck);
    } else {
        date_ = &fields_.add(4, 5, today, "@D", notEmpty());
        date_->century();
        cage_ = &fields_.add(4, 19, std::string(kCageWidth, ' '), "@K 99999", cageCheck);
        amount_ = &fields_.add(4, 27, Money(), "9 999.99",
                               {[](Field& f) { return !f.money().isZero() || f.refuse("Vul een bedrag in"); }});
        answer_ = &fields_.add(4, 38, Session::ja, "!", yesNo());
    }
    if (mode == SaleInput::wijzigen) {
        cage_->shownOnly();
        if (amount_ != nullptr) date_->readOnlyWhen([this] { return date_->date().empty(); });
    }
    fields_.prepareField = [this](Field&) {
        for (int n = 1; n <= fields_.fieldCount(); ++n) fields_.field(n).setPosition(nRow_, fields_.field(n).col());
    };
    // Not sold: no date, the first desk; the cage brings its price along as the amount paid.
    // Each only for an answer or a cage new to the line: passed unchanged, they leave what the
    // clerk typed.
    if (desk_ != nullptr) {
        answer_->bringsAlong([this](Field&) {
            if (yes()) return;
            date_->value() = Date();
            desk_->value() = std::string("1");
            showLine();
        });
    }
    if (amount_ != nullptr) {
        cage_->bringsAlong([this](Field&) {
            amount_->value() = VERKOOPPRIJS(app_, 5, app_.db.area(kCatArea).money("PRYS"));
            showLine();
            showPanel();
        });
    }
    if (mode == SaleInput::invoeren) {
        // F8: the line goes on from the date.
        fields_.onKey(Key::F8, [this] { return Next::to(*date_); });
        fields_.bindWindowKey(Key::F10, [this] { return typeLetter(); });
        if (form == SaleForm::sold) {
            fields_.onSearch(fields_.numberOf(*cage_), [this](SearchBy) {
                std::string cage = cage_->text();
                std::string letter = letter_;
                if (!ZOEKOPINDBF(app_, kCatArea, "Inschrijvingen", kCatByCage, cage, 4, "", &letter)) return;
                cage_->value() = PADRIGHT(cage, kCageWidth);
                letter_ = PADRIGHT(letter, 1);
                cage_->clearChecked();
            });
        }
    }
}

bool SaleJournal::yes() const { return answer_->text() == Session::ja; }

std::string SaleJournal::cageKey() const { return normalCage(cage_->text()) + letter_; }

void SaleJournal::run() {
    WorkArea& vrk = app_.db.area(kVrkArea);
    const OrderName browseOrder = vrk.orderName();
    std::optional<SavedRegion> browse;
    if (mode_ == SaleInput::wijzigen) {
        if (vrk.eof() || vrk.bof() || Empty(vrk.text("KOOI"))) return;
        browse = app_.con.screen().saveAll();
    }
    paintFrame();
    const Status s = vrk.setOrder(kVrkByCage);
    if (!s.ok()) {
        reportShowTableFailure(app_, kVrkArea, s);
    } else {
        if (mode_ == SaleInput::wijzigen) loadRecord();
        lNieuw_ = true;
        const int last = mode_ == SaleInput::wijzigen && form_ == SaleForm::sold ? 3 : fields_.fieldCount();
        while (!closeRequested(app_)) {
            if (lNieuw_) advanceJournal();
            lNieuw_ = false;
            showLine();
            if (!fields_.readFields(1, last, nStart_)) break;
            cage_->value() = normalCage(cage_->text());
            showLine();
            if (!confirmed(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)) {
                nStart_ = mode_ == SaleInput::wijzigen ? 1 : fields_.numberOf(*cage_);
                if (amount_ != nullptr) nStart_ = mode_ == SaleInput::wijzigen ? 3 : 2;
                continue;
            }
            save();
            if (mode_ == SaleInput::wijzigen && nStart_ == 0) break;
        }
    }
    if (mode_ == SaleInput::wijzigen) {
        if (const Status back = vrk.setOrder(browseOrder); !back.ok()) reportShowTableFailure(app_, kVrkArea, back);
        app_.con.screen().restore(*browse);
    }
}

// Change mode: the record under the browse's cursor into the line.
void SaleJournal::loadRecord() {
    const WorkArea& vrk = app_.db.area(kVrkArea);
    const std::string kooi = vrk.text("KOOI");
    cage_->value() = Left(kooi, kCageWidth);
    letter_ = PADRIGHT(SubStr(kooi, 6, 1), 1);
    recno_ = vrk.recNo();
    seen_ = saleStateOf(vrk);
    if (form_ == SaleForm::sold) {
        answer_->value() = vrk.text("VERKOCHT") == Session::ja ? Session::ja : Session::nee;
        date_->value() = vrk.date("DATUM");
        desk_->value() = vrk.text("KASSA");
    } else {
        answer_->value() = vrk.text("KASBET") == Session::ja ? Session::ja : Session::nee;
        date_->value() = vrk.date("KASDATUM");
        const Money paid = vrk.money("KASBEDRAG");
        amount_->value() = paid.isZero() ? VERKOOPPRIJS(app_, 5, app_.db.area(kCatArea).money("PRYS")) : paid;
    }
    fields_.markChecked();
    nStart_ = amount_ != nullptr && !date_->date().empty() ? 3 : 1;
    showPanel();
}

// TThvcaGoodKooi / TThvccGoodKooi / TThvceGoodKooi: the number must have a sales record
// under this cage, and the form must accept its state; the earlier sale or pay-out is told.
bool SaleJournal::checkCage(Field& cage) {
    if (Empty(cage.text())) return cage.refuse("Vul een kooinummer in");
    WorkArea& vrk = app_.db.area(kVrkArea);
    const OrderName order = vrk.orderName();
    Status moved = vrk.setOrder(kVrkByCage);
    const Result<bool> found = moved.ok() ? vrk.trySeek(cageKey()) : Result<bool>(moved);
    moved = vrk.setOrder(order);
    if (!found.ok() || !moved.ok()) {
        // A damaged index refuses the cage with the damage's own words (a box the first
        // time); another failure is told, and the cage refused as not to be looked up.
        const Status failure = found.ok() ? moved : found.status();
        tellDamageMet(app_, vrk, failure);
        return isTableDamage(failure) ? false : cage.refuse("Het kooinummer kan niet worden opgezocht");
    }
    if (!found.value()) return cage.refuse("Kooinummer " + AllTrim(cageKey()) + " staat niet te koop");
    recno_ = vrk.recNo();
    seen_ = saleStateOf(vrk);
    const std::string refusal = saleRefusal(form_, seen_, yes());
    if (!refusal.empty()) MEDEDELING(app_, Comes::sometimes, refusal, "Let op");  // a refusal
    if (const std::string warning = saleWarning(form_, seen_); !warning.empty())
        MEDEDELING(app_, Comes::sometimes, warning, "Let op");  // a warning
    showPanel();
    return refusal.empty() || cage.refuse(refusal);
}

void SaleJournal::save() {
    const SaleLine line{yes(), date_->date(), desk_ != nullptr ? desk_->text() : std::string(),
                        amount_ != nullptr ? amount_->money() : Money()};
    const Registered r = registerSaleLine(app_, form_, recno_, cageKey(), seen_, line);
    const int cageField = fields_.numberOf(*cage_);
    switch (r.outcome) {
    case Registered::written:
        afterSave();
        return;
    case Registered::gone:
        MEDEDELING(app_, Comes::sometimes, "Kooinummer " + AllTrim(cageKey()) + " staat niet meer te koop.",
                   "Let op");  // a clash
        break;
    case Registered::refused:
        MEDEDELING(app_, Comes::sometimes, r.refusal, "Let op");  // a refusal
        break;
    case Registered::notLocked:
        if (r.failure.code() != TableErrc::locked) reportNotStored(app_, app_.db.area(kVrkArea), "De registratie van kooi " + AllTrim(cageKey()), r.failure);
        nStart_ = 1;
        return;
    case Registered::notWritten:
        reportNotStored(app_, app_.db.area(kVrkArea), "De registratie van kooi " + AllTrim(cageKey()), r.failure);
        nStart_ = 1;
        return;
    }
    // The number is looked at again: in change mode the record as it is now, else the cage.
    if (mode_ == SaleInput::wijzigen) {
        if (const Status s = app_.db.area(kVrkArea).goTo(recno_); !s.ok()) reportShowTableFailure(app_, kVrkArea, s);
        loadRecord();
        return;
    }
    cage_->clearChecked();
    nStart_ = cageField;
}

void SaleJournal::afterSave() {
    Screen& screen = app_.con.screen();
    screen.clearRect(24, 0, 24, screen.maxCol());
    if (mode_ == SaleInput::wijzigen) {
        nStart_ = 0;
        return;
    }
    cage_->value() = std::string(kCageWidth, ' ');
    letter_ = " ";
    fields_.beginRecord();  // the next line
    if (amount_ != nullptr) {
        amount_->value() = Money();
        answer_->value() = Session::ja;
    }
    lNieuw_ = true;
    nStart_ = fields_.numberOf(*cage_);
    clearPanel();
}

// F10: the A-number letter of the cage, typed on the line; Esc keeps the letter, a blank
// removes it. The cage is checked again with its new letter.
Next SaleJournal::typeLetter() {
    Value letter = letter_;
    Field field(nRow_, layout_.letterCol, letter, "@! X",
                {[](Field& f) { return Session::cLetters.find(f.text()) != std::string::npos; }, "een letter A - Z of een spatie"});
    GetList list;
    list.add(field);
    const int key = ZDREAD(app_.con, list, true);
    if (key == Key::Esc || key == Key::CtrlQ) return Next::stay();
    const std::string typed = PADRIGHT(std::get<std::string>(letter), 1);
    if (typed != letter_) cage_->forgetEffect();  // another animal: its price comes along
    letter_ = typed;
    cage_->clearChecked();
    showLine();
    return Next::stay();
}

void TThvcaEdit(App& app, SaleInput mode) { SaleJournal(app, SaleForm::sold, mode).run(); }
void TThvccEdit(App& app, SaleInput mode) { SaleJournal(app, SaleForm::paidOut, mode).run(); }

void TThvca(App& app) {
    TThvcaEdit(app, SaleInput::invoeren);
    DBUNLOCKALL(app);
}

void TThvcc(App& app) {
    TThvccEdit(app, SaleInput::invoeren);
    DBUNLOCKALL(app);
}

void TThvce(App& app) {
    SaleJournal(app, SaleForm::soldAndPaid, SaleInput::invoeren).run();
    DBUNLOCKALL(app);
}

}  // namespace zandor
