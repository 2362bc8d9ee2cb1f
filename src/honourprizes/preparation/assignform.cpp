// The assignment form (EPbaEdit): prizes of the base file given to one judge, one line per
// prize in a growing list, the details of the line in a panel below and the names of the
// judge, the consultation judges, the animal group and the kind of prize on the right.
//
// Saving a line keeps these rules:
//  1. a new line appends one row for the judge; on request one row more for every
//     consultation judge, who then does not award the prize himself and has the judge of the
//     form among his consultation judges;
//  2. a changed row is rewritten only while it is still as it was loaded; changed or deleted
//     by another workstation meanwhile, that is told and nothing of the other is lost;
//  3. the winner of a row (cage, exhibitor, entry codes, amount paid) is never written here:
//     it belongs to the awarding screens.
#include <array>

#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "honourprizes/preparation/assignform.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

constexpr int kFirstPrizeRow = 4;
constexpr int kLastPrizeRow = 14;
constexpr int kConsultationCol = 30;  // the first consultation judge on a prize line, 5 apart
constexpr int kConsultationNameRow = 7;  // the name of the first consultation judge, one a row
constexpr std::size_t kConsultationJudges = 5;

class AssignForm {
public:
    AssignForm(App& app, PrizeMode mode)
        : app_(app), epi_(app.db.area(kEpiArea)), epv_(app.db.area(kEpvArea)), mode_(mode), form_(app.con) {
        layout();
        bindKeys();
    }
    void run();

private:
    // A text input and the EPI field it holds.
    struct StoredText {
        Field* input;
        const char* field;
    };
    static std::string& textOf(Field* f) { return std::get<std::string>(f->value()); }
    static void set(Field* f, const std::string& value) { textOf(f) = PADRIGHT(value, f->width()); }
    static bool is(const Field* f, const std::string& yesNo) { return f->text() == yesNo; }
    static std::string judgeCode(const Field* f) { return PADLEFT(f->trimmed(), 4); }
    bool entering() const { return mode_ == PrizeMode::invoeren; }
    std::string code() const { return prizeCode(number_->text(), letter_->text()); }
    int numberOf(const Field* f) const { return form_.numberOf(*f); }
    // The text inputs after the code, each with its EPI field; and those a prize of the base
    // file brings in (its amount too).
    std::vector<StoredText> storedTexts() const;
    std::vector<StoredText> fromBaseFile() const;

    void layout();
    void paintScreen();
    void bindKeys();
    void placeLine();
    void EPbaDisplay();
    void EPbaKopBalk(bool active);
    bool EPbaGoodNr(const std::string& cCode);
    void copyFromBaseFile();
    void newJudge(const std::string& judge);
    Next chooseJudge();
    Next EPbaAnr();
    Next baseFileChange();
    void lookUpAssigned();
    void load();
    bool complete(int& restart);
    bool save();
    void consultationRows();
    bool writeLine(const std::string& judge, ShowRun& run);

    App& app_;
    WorkArea& epi_;
    WorkArea& epv_;
    PrizeMode mode_;
    Form form_;
    // The prize line: code, letter, awards (J/N), in consultation (J/N) and the consultation
    // judges; below it the prize's data.
    Field* number_ = nullptr;
    Field* letter_ = nullptr;
    Field* award_ = nullptr;
    Field* consultation_ = nullptr;
    std::array<Field*, kConsultationJudges> consultationJudges_{};
    Field* name_ = nullptr;
    Field* value_ = nullptr;
    Field* group_ = nullptr;
    Field* kind_ = nullptr;
    Field* minPredicate_ = nullptr;
    Field* handOut_ = nullptr;
    Field* moneyPrize_ = nullptr;
    Field* amount_ = nullptr;
    Field* club_ = nullptr;
    std::string judge_;             // keurmcd of the form's judge
    std::vector<std::string> loaded_;
    int nRow_ = kFirstPrizeRow;
    bool lNieuw_ = false;
    std::string cOudEpCd_ = "^";
    std::uint32_t nOudRecno_ = 0;
};

void AssignForm::layout() {
    const auto label = [this](int row, int col, const char* text) { form_.label(row, col, text, 17); };
    label(16, 0, "Omschrijving");
    label(17, 0, "Prijs");
    label(19, 0, "Diergroep");
    label(20, 0, "Soort ereprijs");
    label(21, 0, "Minimumpredikaat");
    label(19, 25, "Uitreiken door TT (j/n)");
    label(20, 25, "Geldprijs (j/n)");
    label(21, 25, "Bedrag");
    label(19, 50, "Vereniging");

    const auto yesOrNo = [] { return oneOf("JN"); };
    number_ = &form_.add(kFirstPrizeRow, 0, std::string(), "@K 99999",
                         Check([this](Field&) { return EPbaGoodNr(code()); }, "een ereprijs uit het basisbestand"));
    letter_ = &form_.add(kFirstPrizeRow, 6, std::string(), "@!").shownOnly();  // read through F10 only
    name_ = &form_.add(16, 20, std::string(), "@K !" + std::string(51, 'X'), notEmpty());
    value_ = &form_.add(17, 20, std::string(), "@K !" + std::string(19, 'X'));
    award_ = &form_.add(kFirstPrizeRow, 9, std::string(), "@! A", yesOrNo());
    consultation_ = &form_.add(kFirstPrizeRow, 19, std::string(), "@! A", yesOrNo());
    for (std::size_t i = 0; i < kConsultationJudges; ++i) {
        const int nameRow = kConsultationNameRow + static_cast<int>(i);
        consultationJudges_[i] = &form_.add(kFirstPrizeRow, kConsultationCol + 5 * static_cast<int>(i), std::string(), "@K 9999",
                                            Check([this, nameRow](Field& f) {
            if (f.trimmed().empty()) return true;
            return ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, nameRow, 57, 4);
        }, "leeg of een keurmeester").onEveryLeave()).readOnlyWhen([this] { return is(consultation_, Session::ja); });
    }
    group_ = &form_.add(19, 20, std::string(), "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", PADLEFT(f.trimmed(), 2, '0'), 13, 57, 4);
    }, "leeg of een diergroep").onEveryLeave());  // the codes here show their names
    kind_ = &form_.add(20, 20, std::string(), "@K 99", Check([this](Field& f) {
        if (f.trimmed().empty()) return refuseWithMessage(app_, f, "Soort EP niet ingevuld!", "Attentie");
        return ZOEKINARRAY(app_, "aEpSoort", f.trimmed(), 14, 57, 4);
    }, "een soort ereprijs").onEveryLeave());
    // Four characters: a minimum predicate of the base file is never cut short.
    minPredicate_ = &form_.add(21, 20, std::string(), "@K! XXXX");
    handOut_ = &form_.add(19, 45, std::string(), "!", yesOrNo());
    moneyPrize_ = &form_.add(20, 45, std::string(), "@K! A", yesOrNo());
    amount_ = &form_.add(21, 45, Money(), "9 999.99", Check([](Field& f) { return !f.money().isZero(); }, "een bedrag"))
                   .readOnlyWhen([this] { return is(moneyPrize_, Session::ja); });
    club_ = &form_.add(19, 70, std::string(), "@K 9999", Check([this](Field& f) {
        if (f.trimmed().empty()) return true;
        if (tableIsEmpty(app_, kSpcArea))
            return f.refuse(emptyTableText("verenigingen", "Rassen, kleuren, klassen, verenigingen etc."));
        return ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, 20, 50, 4);
    }, "leeg of een vereniging").onEveryLeave());

    // Leaving "Overleg" with N empties the consultation judges.
    form_.fieldLeft = [this](Field& left) {
        if (&left != consultation_ || !is(consultation_, Session::nee)) return;
        for (Field* judge : consultationJudges_) set(judge, "");
        form_.paintValues();
        app_.con.screen().clearRect(7, 56, 11, 79);
    };
    form_.prepareField = [this](Field& f) { EPbaKopBalk(numberOf(&f) > numberOf(letter_)); };
}

std::vector<AssignForm::StoredText> AssignForm::storedTexts() const {
    std::vector<StoredText> texts = {{name_, "NAAM"}, {value_, "WAARDE"}, {award_, "TOEKEN"}, {consultation_, "OVERLEG"}};
    const char* judges[] = {"K1", "K2", "K3", "K4", "K5"};
    for (std::size_t i = 0; i < kConsultationJudges; ++i) texts.push_back({consultationJudges_[i], judges[i]});
    for (const StoredText& t : fromBaseFile())
        if (t.input != name_ && t.input != value_) texts.push_back(t);
    return texts;
}

std::vector<AssignForm::StoredText> AssignForm::fromBaseFile() const {
    return {{name_, "NAAM"},          {value_, "WAARDE"},      {group_, "GROEPCD"}, {kind_, "EPSOORT"},
            {minPredicate_, "MINPRED"}, {handOut_, "UITKEREN"}, {moneyPrize_, "GELD"}, {club_, "SPECCD"}};
}

void AssignForm::paintScreen() {
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, entering() ? "Invoeren" : "Wijzigen", "Voorbereiding keurdag");
    sayInColour(app_, 8, 1, 15, "Aanpassen in basisbestand");
    const std::string line(24, '\xC4');
    screen.say(2, 0, "Code (A) Toekennen Overleg Met (1)  (2)  (3)  (4)  (5) \xB3");
    screen.say(3, 0, Left(Session::cStreep, 55) + "\xC5" + line);
    screen.say(3, 57, EXPAND("Keurmeester", 1, '\xC4'));
    for (int row = kFirstPrizeRow; row <= kLastPrizeRow; ++row) screen.say(row, 55, "\xB3");
    for (const auto& [row, title] : {std::pair{6, "Overleg"}, std::pair{12, "Groep-etc"}}) {
        screen.say(row, 55, "\xC3" + line);
        screen.say(row, 57, EXPAND(title, 1, '\xC4'));
    }
    screen.say(15, 0, Left(Session::cStreep, 55) + "\xC1" + line);
    screen.say(18, 0, std::string(80, '\xCD'));
    form_.paint(1);
}

void AssignForm::bindKeys() {
    form_.bindKey(Key::F2, [this] { lookUpAssigned(); });
    form_.bindWindowKey(Key::F8, [this] { return chooseJudge(); });
    form_.bindWindowKey(Key::F10, [this] { return EPbaAnr(); });
    form_.bindWindowKey(Key::AltA, [this] { return baseFileChange(); });
    form_.onSearch(numberOf(number_), [this](SearchBy) {
        std::string target = code();
        if (!ZOEKOPINDBF(app_, kEpvArea, "", kEpvByCode, target)) return;
        set(letter_, Right(target, 1));
        set(number_, prizeNumber(target));
    });
    for (Field* judge : consultationJudges_) {
        form_.onSearch(numberOf(judge), [this, judge](SearchBy order) {
            std::string target = textOf(judge);
            if (ZOEKOPINDBF(app_, kKeurmArea, "", order, target)) set(judge, JUSTLEFT(target));
        });
    }
    for (const auto& [f, array] : {std::pair{group_, "aDiergroep"}, std::pair{kind_, "aEpSoort"}}) {
        form_.onSearch(numberOf(f), [this, f = f, array = array](SearchBy) {
            std::string target = textOf(f);
            if (ZOEKOPINARRAY(app_, array, "", "", target)) set(f, target);
        });
    }
    form_.onSearch(numberOf(club_), [this](SearchBy order) {
        std::string target = textOf(club_);
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) set(club_, JUSTLEFT(target));
    });
}

// The fields of the prize line stand on the line being entered.
void AssignForm::placeLine() {
    for (Field* f : {number_, letter_, award_, consultation_}) f->setPosition(nRow_, f->col());
    for (Field* judge : consultationJudges_) judge->setPosition(nRow_, judge->col());
}

void AssignForm::EPbaKopBalk(bool active) { sayInColour(app_, active ? 3 : 8, 1, 15, "A"); }

void AssignForm::EPbaDisplay() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 1);
    for (const auto& [top, bottom] : {std::pair{4, 5}, std::pair{7, 11}, std::pair{13, 14}})
        screen.clearRect(top, 56, bottom, 79);
    KLEUR(app_, 4);
    screen.say(4, 57, PADRIGHT(JUSTLEFT(judge_), 23));
    ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(AllTrim(judge_), 4), kCodeOrder, 5, 57, 4);
    for (Field* judge : consultationJudges_) set(judge, JUSTLEFT(textOf(judge)));
    form_.paintValues();
    ZOEKINARRAY(app_, "aDiergroep", textOf(group_), 13, 57, 4);
    ZOEKINARRAY(app_, "aEpSoort", textOf(kind_), 14, 57, 4);
    for (std::size_t i = 0; i < kConsultationJudges; ++i) {
        const Field* judge = consultationJudges_[i];
        if (!Empty(judge->text()))
            ZOEKINDBF(app_, kKeurmArea, 2, judgeCode(judge), kCodeOrder, kConsultationNameRow + static_cast<int>(i), 57, 4);
    }
    KLEUR(app_, 1);
}

// The check of the prize code: a code of the base file. A code other than the one last taken
// brings the prize's data in (when entering); the same code keeps what was typed over it.
bool AssignForm::EPbaGoodNr(const std::string& cCode) {
    // A prize whose index entry names another prize, or none the file holds, refuses the code
    // with the damage's words: nothing of another prize comes into the line.
    const Result<bool> found = epv_.trySeek(cCode);
    if (!found.ok()) tellDamageMet(app_, epv_, found.status());
    if (!found.ok() || !found.value()) return false;
    if (entering() && cCode != cOudEpCd_) {
        cOudEpCd_ = cCode;
        copyFromBaseFile();
    }
    EPbaDisplay();
    return true;
}

void AssignForm::copyFromBaseFile() {
    for (const StoredText& t : fromBaseFile()) set(t.input, epv_.text(t.field));
    amount_->value() = epv_.money("BEDRAG");
    set(club_, JUSTLEFT(textOf(club_)));
}

// A blank line for `judge`, at the top of an empty list.
void AssignForm::newJudge(const std::string& judge) {
    judge_ = judge;
    set(number_, "");
    set(letter_, "");
    for (const StoredText& t : storedTexts()) set(t.input, "");
    set(award_, Session::ja);
    set(consultation_, Session::nee);
    set(group_, app_.user.m_DefaultDierGroep);
    set(handOut_, Session::nee);
    set(moneyPrize_, Session::nee);
    amount_->value() = Money();
    app_.con.screen().clearRect(kFirstPrizeRow, 0, kLastPrizeRow, 54);
    nRow_ = kFirstPrizeRow;
    placeLine();
    cOudEpCd_ = "^";
    EPbaDisplay();
}

// F8: another judge, whose prizes begin at the code; Esc in the pop-up changes nothing.
Next AssignForm::chooseJudge() {
    const std::string judge = EPbaNewKeurm(app_, judge_);
    if (judge.empty()) return Next::stay();
    newJudge(judge);
    return Next::to(*number_);
}

// F10: the A-number letter of the code, read on its own.
Next AssignForm::EPbaAnr() {
    if (form_.current() != numberOf(number_)) {
        MEDEDELING(app_, Comes::sometimes, "Alleen mogelijk vanuit code ereprijs!", "Attentie");  // a refusal
        return Next::stay();
    }
    if (form_.readField(numberOf(letter_)) == Key::Esc) {
        app_.con.keyboard().stuff({Key::Esc});  // Esc in the letter ends the form
        return Next::stay();
    }
    number_->clearChecked();  // the code with its new letter is checked when left
    return Next::to(*number_);
}

// Alt-A: the prize changed in the base file, its data taken over on request.
Next AssignForm::baseFileChange() {
    EPbaKopBalk(false);
    if (form_.current() < numberOf(name_)) {
        MEDEDELING(app_, Comes::sometimes, "Svp eerst een ereprijsnummer invoeren!");  // a refusal
        return Next::stay();
    }
    if (EPbaAltToetsWijzigEpvast(app_, code())) {
        cOudEpCd_ = code();
        copyFromBaseFile();
    }
    EPbaDisplay();
    return Next::stay();
}

// F2: the browse of the prizes given so far, as a look-up over the form.
void AssignForm::lookUpAssigned() {
    if (!entering()) return;
    form_.beginWindow();
    EPbbBrowse(app_, PrizeMode::invoeren);
    setPrizeTableOrder(app_, kEpiArea, kEpiByJudge);
}

void AssignForm::load() {
    loaded_ = recordTexts(epi_);
    const std::string epcd = epi_.text("EPCD");
    set(number_, JUSTLEFT(Left(epcd, 5)));
    set(letter_, Right(epcd, 1));
    for (const StoredText& t : storedTexts()) set(t.input, epi_.text(t.field));
    amount_->value() = epi_.money("BEDRAG");
    judge_ = epi_.text("KEURMCD");
    cOudEpCd_ = epcd;
    form_.markChecked();
}

// The values made as stored, and the checks of a whole line. False with the field to go
// back to in `restart`.
bool AssignForm::complete(int& restart) {
    for (Field* judge : consultationJudges_) set(judge, judgeCode(judge));
    for (Field* f : {group_, kind_})
        if (!Empty(textOf(f))) set(f, PADLEFT(f->trimmed(), 2, '0'));
    set(club_, PADLEFT(club_->trimmed(), 4));
    if (is(moneyPrize_, Session::nee) && !amount_->money().isZero()) {
        amount_->value() = Money();
        EPbaDisplay();
    }
    const auto refuse = [&restart, this](const char* text, const Field* field) {
        MEDEDELING(app_, Comes::sometimes, text, "Attentie");  // a refusal
        restart = numberOf(field);
        return false;
    };
    if (Empty(textOf(kind_))) return refuse("Soort EP niet ingevuld!", kind_);
    if (is(handOut_, Session::ja) && Empty(textOf(value_)))
        return refuse("Beschikbaar gestelde prijs niet ingevuld!", value_);
    for (Field* judge : consultationJudges_)
        if (textOf(judge) == PADLEFT(AllTrim(judge_), 4))
            return refuse("De keurmeester is ook bij de overlegkeurmeesters meegenomen.", consultationJudges_.front());
    return true;
}

// The line's values into the current EPI row, for `judge`, stamped and committed: the end of
// `run`, in which the row was added or locked.
bool AssignForm::writeLine(const std::string& judge, ShowRun& run) {
    Status st = epi_.putText("EPCD", code());
    for (const StoredText& t : storedTexts())
        if (st.ok()) st = epi_.putText(t.field, textOf(t.input));
    if (st.ok()) st = epi_.putMoney("BEDRAG", amount_->money());
    if (st.ok()) st = epi_.putText("KEURMCD", PADLEFT(AllTrim(judge), 4));
    return stampAndCommit(app_, epi_, st, run, "De ereprijs " + AllTrim(code()) + " van keurmeester " + AllTrim(judge));
}

bool AssignForm::save() {
    const std::string what = "De ereprijs " + AllTrim(code()) + " van keurmeester " + AllTrim(judge_);
    // The row is added and written whole or not at all, also when the program is killed.
    ShowRun run(app_, what + " bewaren", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        reportNotStored(app_, epi_, what, run.began());
        return false;
    }
    if (entering()) {
        if (const Status added = appendRecord(app_, epi_, 3); !added.ok()) {
            const Status undone = run.finish(added);  // what became of the append
            epi_.release();
            reportNotStored(app_, epi_, what, undone);
            return false;
        }
    } else {
        if (const Status back = epi_.goTo(nOudRecno_); !back.ok()) {
            reportReadFailure(app_, back);
            return false;
        }
        if (const Status locked = epi_.lockRecord(nOudRecno_, 5); !locked.ok()) {
            reportNotStored(app_, epi_, what, locked);
            return false;
        }
        const Overtaken overtaken = overtakenSinceLoaded(app_, epi_, loaded_, "Deze ereprijs is zojuist door een ander verwijderd.");
        if (overtaken == Overtaken::changed) {
            load();
            return false;
        }
        if (overtaken == Overtaken::deleted) return true;  // nothing left to change: the form ends
    }
    setPrizeTableOrder(app_, kEpiArea, kEpiByJudge);
    cOudEpCd_ = code();
    return writeLine(judge_, run);
}

// One row for every consultation judge, who does not award the prize and has the judge of
// the form among his consultation judges. A row that cannot be added is told and skipped.
void AssignForm::consultationRows() {
    const std::string judge = PADLEFT(AllTrim(judge_), 4);
    const auto toeken = textOf(award_);
    const auto overleg = textOf(consultation_);
    set(award_, Session::nee);
    set(consultation_, Session::ja);
    for (Field* slot : consultationJudges_) {
        const std::string other = textOf(slot);
        if (Empty(other)) continue;
        const std::string what = "De ereprijs " + AllTrim(code()) + " van keurmeester " + AllTrim(other);
        ShowRun run(app_, what + " bewaren", ShowRun::Kind::formSave);
        Status added = run.began();
        if (added.ok()) added = appendRecord(app_, epi_, 5);
        if (!added.ok()) {
            reportNotStored(app_, epi_, what, run.finish(added));
            continue;
        }
        set(slot, judge);
        const bool written = writeLine(other, run);
        set(slot, other);
        if (written) app_.con.screen().say(nRow_, slot->col() + 4, "\xFB");
    }
    set(award_, toeken);
    set(consultation_, overleg);
}

void AssignForm::run() {
    Screen& screen = app_.con.screen();
    if (!entering() && (epi_.eof() || epi_.bof())) return;
    const OrderName orderBefore = epi_.orderName();
    const int window = entering() ? 0 : screen.wopen(0, 0, 24, 79, true);
    if (entering())
        MEDEDELING(app_, Comes::everyTime,
                   "Bij de omschrijving een voor de keurmeester begrijpelijke tekst invoeren. Dus NIET: Fraaiste "
                   "van een ras (of i.d.).Maar WEL: Fr Vlaamse Reus Wit m/j op 1 na. Hanteer de gebruikeljke "
                   "afkortingen! Uw keurmeesters zullen u dankbaar zijn en u hoeft minder te controleren!",
                   "Aandacht-AUB");  // the menu choice always shows it
    paintScreen();
    setPrizeTableOrder(app_, kEpvArea, kEpvByCode);
    nOudRecno_ = epi_.recNo();
    int start = numberOf(name_);
    bool going = true;
    if (entering() || Empty(epi_.text("KEURMCD"))) {
        const std::string judge = EPbaNewKeurm(app_, epi_.eof() ? std::string() : epi_.text("KEURMCD"));
        going = !judge.empty();
        if (going) newJudge(judge);
        start = numberOf(number_);
    } else {
        load();
    }
    while (going && !closeRequested(app_)) {
        if (lNieuw_) {
            if (++nRow_ > kLastPrizeRow) {
                screen.scroll(kFirstPrizeRow, 0, kLastPrizeRow, 54, 1);
                nRow_ = kLastPrizeRow;
            }
            lNieuw_ = false;
        }
        placeLine();
        screen.say(23, 0, PADRIGHT(entering() ? Session::cTekstZoekPgdn : Session::cTekstZoek, 80));
        screen.say(24, 0, PADRIGHT("F8=Nieuwe keurmeester  F10=A-nummer", 80));
        screen.say(nRow_, 0, Space(55));
        EPbaDisplay();
        const bool read = form_.readFields(numberOf(number_), numberOf(club_), start);
        EPbaKopBalk(false);
        if (!read) break;
        start = numberOf(number_);
        if (!complete(start)) continue;
        // Follows the form's last key.
        if (!ANTWOORDJANEE(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)) {
            start = numberOf(entering() ? number_ : name_);
            continue;
        }
        // The consultation judges may get their rows at once: asked before the save for a
        // judge who does not award the prize himself, after it for one who does.
        const bool consulting = entering() && is(consultation_, Session::ja);
        const bool othersAtOnce = consulting && is(award_, Session::nee) &&
                                  // Only when the line says Overleg J and Toekennen N: the J
                                  // typed with PgDn J was meant for the line's question.
                                  ANTWOORDJANEE(app_, Comes::sometimes, "De overleg-keurmeesters automatisch verwerken", 1);
        if (!save()) {
            DBUNLOCKALL(app_);
            start = numberOf(entering() ? number_ : name_);
            continue;
        }
        if (othersAtOnce || (consulting && is(award_, Session::ja) &&
                             // Only when the line says Overleg J and Toekennen J, after the save.
                             ANTWOORDJANEE(app_, Comes::sometimes, "De \"overleg\" keurmeesters meteen verwerken", 1)))
            consultationRows();
        lNieuw_ = true;
        DBUNLOCKALL(app_);
        if (!entering()) break;
        screen.clearRect(24, 0, 24, 79);
    }
    form_.clearKeys();
    if (!entering()) {
        setPrizeTableOrder(app_, kEpiArea, orderBefore);  // the order the browse had
        screen.wclose(window);
    }
}

}  // namespace

void EPbaEdit(App& app, PrizeMode mode) {
    AssignForm form(app, mode);
    form.run();
}

void EPba(App& app) {
    setPrizeTableOrder(app, kEpvArea, kEpvByCode);
    setPrizeTableOrder(app, kEpiArea, kEpiByJudge);
    WorkArea& epi = app.db.area(kEpiArea);
    if (const Status st = epi.goBottom(); !st.ok()) {
        reportReadFailure(app, st);
        return;
    }
    EPbaEdit(app, PrizeMode::invoeren);
}

}  // namespace zandor
