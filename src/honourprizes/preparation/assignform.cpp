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
#include "honourprizes/preparation/assignform.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// The fields of the form; from the description on, field k is EPI field k - 1.
enum Element {
    kNumber = 1, kLetter, kNaam, kWaarde, kToeken, kOverleg, kK1, kK2, kK3, kK4, kK5,
    kGroep, kSoort, kMinpred, kUitkeren, kGeld, kBedrag, kClub
};
constexpr int kFirstPrizeRow = 4;
constexpr int kLastPrizeRow = 14;
// The columns of the fields on a prize line.
const std::array<int, 12> kLineCol = {0, 0, 6, -1, -1, 9, 19, 30, 35, 40, 45, 50};
// The EPI fields of form fields kNaam..kClub.
const std::array<const char*, 19> kFieldOf = {"", "", "", "NAAM", "WAARDE", "TOEKEN", "OVERLEG", "K1", "K2", "K3",
                                              "K4", "K5", "GROEPCD", "EPSOORT", "MINPRED", "UITKEREN", "GELD",
                                              "BEDRAG", "SPECCD"};
// The base-file fields a prize brings into the form.
const std::array<int, 9> kFieldsFromBaseFile = {kNaam, kWaarde, kGroep, kSoort, kMinpred, kUitkeren, kGeld, kBedrag, kClub};

bool onLine(int k) { return k == kNumber || k == kLetter || (k >= kToeken && k <= kK5); }

class AssignForm {
public:
    AssignForm(App& app, PrizeMode mode)
        : app_(app), epi_(app.db.area(kEpiArea)), epv_(app.db.area(kEpvArea)), mode_(mode), form_(app.con) {
        layout();
        bindKeys();
    }
    void run();

private:
    std::string& el(int k) { return std::get<std::string>(form_.value(k)); }
    void set(int k, const std::string& value) { el(k) = PADRIGHT(value, form_.field(k).width()); }
    bool entering() const { return mode_ == PrizeMode::invoeren; }
    std::string code() { return prizeCode(el(kNumber), el(kLetter)); }
    bool is(int k, const std::string& yesNo) { return el(k) == yesNo; }
    std::string slotJudge(int k) { return PADLEFT(AllTrim(el(k)), 4); }

    void layout();
    void paintScreen();
    void bindKeys();
    void placeLine();
    void EPbaDisplay();
    void EPbaKopBalk(bool active);
    bool EPbaGoodNr(const std::string& cCode);
    void copyFromBaseFile();
    void newJudge(const std::string& judge);
    void chooseJudge();
    void EPbaAnr();
    void baseFileChange();
    void lookUpAssigned();
    void load();
    bool complete(int& restart);
    bool save();
    void consultationRows();
    bool writeLine(const std::string& judge);

    App& app_;
    WorkArea& epi_;
    WorkArea& epv_;
    PrizeMode mode_;
    Form form_;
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
    form_.add(kFirstPrizeRow, 0, std::string(), "@K 99999",
              Check([this](Field&) { return EPbaGoodNr(code()); }, "een ereprijs uit het basisbestand"));
    form_.add(kFirstPrizeRow, 6, std::string(), "@!").shownOnly();  // read through F10 only
    form_.add(16, 20, std::string(), "@K !" + std::string(51, 'X'), notEmpty());
    form_.add(17, 20, std::string(), "@K !" + std::string(19, 'X'));
    form_.add(kFirstPrizeRow, 9, std::string(), "@! A", yesOrNo());
    form_.add(kFirstPrizeRow, 19, std::string(), "@! A", yesOrNo());
    for (int k = kK1; k <= kK5; ++k) {
        form_.add(kFirstPrizeRow, kLineCol[static_cast<std::size_t>(k)], std::string(), "@K 9999", Check([this, k](Field& f) {
            if (f.trimmed().empty()) return true;
            return ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), 1, k, 57, 4);
        }, "leeg of een keurmeester")).readOnlyWhen([this] { return is(kOverleg, Session::ja); });
    }
    form_.add(19, 20, std::string(), "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", PADLEFT(f.trimmed(), 2, '0'), 13, 57, 4);
    }, "leeg of een diergroep"));
    form_.add(20, 20, std::string(), "@K 99", Check([this](Field& f) {
        if (f.trimmed().empty()) return refuseWithMessage(app_, f, "Soort EP niet ingevuld!", "Attentie");
        return ZOEKINARRAY(app_, "aEpSoort", f.trimmed(), 14, 57, 4);
    }, "een soort ereprijs"));
    // Four characters: a minimum predicate of the base file is never cut short.
    form_.add(21, 20, std::string(), "@K! XXXX");
    form_.add(19, 45, std::string(), "!", yesOrNo());
    form_.add(20, 45, std::string(), "@K! A", yesOrNo());
    form_.add(21, 45, Money(), "9 999.99", Check([](Field& f) { return !f.money().isZero(); }, "een bedrag"))
        .readOnlyWhen([this] { return is(kGeld, Session::ja); });
    form_.add(19, 70, std::string(), "@K 9999", Check([this](Field& f) {
        if (f.trimmed().empty()) return true;
        if (tableIsEmpty(app_, kSpcArea))
            return f.refuse(emptyTableText("verenigingen", "Rassen, kleuren, klassen, verenigingen etc."));
        return ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(f.trimmed(), 4), 1, 20, 50, 4);
    }, "leeg of een vereniging"));

    // Leaving "Overleg" with N empties the consultation judges.
    form_.fieldLeft = [this](int left) {
        if (left != kOverleg || !is(kOverleg, Session::nee)) return;
        for (int k = kK1; k <= kK5; ++k) set(k, "");
        form_.paintValues();
        app_.con.screen().clearRect(7, 56, 11, 79);
    };
    form_.prepareField = [this](int n) { EPbaKopBalk(n > kLetter); };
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
    form_.bindKey(Key::F8, [this] { chooseJudge(); });
    form_.bindKey(Key::F10, [this] { EPbaAnr(); });
    form_.bindKey(Key::AltA, [this] { baseFileChange(); });
    form_.onSearch(kNumber, [this](int) {
        std::string target = code();
        if (!ZOEKOPINDBF(app_, kEpvArea, "", 1, target)) return;
        set(kLetter, Right(target, 1));
        set(kNumber, prizeNumber(target));
    });
    for (int k = kK1; k <= kK5; ++k) {
        form_.onSearch(k, [this, k](int order) {
            std::string target = el(k);
            if (ZOEKOPINDBF(app_, kKeurmArea, "", order, target)) set(k, JUSTLEFT(target));
        });
    }
    for (const auto& [k, array] : {std::pair{kGroep, "aDiergroep"}, std::pair{kSoort, "aEpSoort"}}) {
        form_.onSearch(k, [this, k = k, array = array](int) {
            std::string target = el(k);
            if (ZOEKOPINARRAY(app_, array, "", "", target)) set(k, target);
        });
    }
    form_.onSearch(kClub, [this](int order) {
        std::string target = el(kClub);
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) set(kClub, JUSTLEFT(target));
    });
}

// The fields of the prize line stand on the line being entered.
void AssignForm::placeLine() {
    for (int k = kNumber; k <= kK5; ++k)
        if (onLine(k)) form_.field(k).setPosition(nRow_, kLineCol[static_cast<std::size_t>(k)]);
}

void AssignForm::EPbaKopBalk(bool active) { sayInColour(app_, active ? 3 : 8, 1, 15, "A"); }

void AssignForm::EPbaDisplay() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 1);
    for (const auto& [top, bottom] : {std::pair{4, 5}, std::pair{7, 11}, std::pair{13, 14}})
        screen.clearRect(top, 56, bottom, 79);
    KLEUR(app_, 4);
    screen.say(4, 57, PADRIGHT(judge_, 23));
    ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(AllTrim(judge_), 4), 1, 5, 57, 4);
    for (int k = kK1; k <= kK5; ++k) set(k, JUSTLEFT(el(k)));
    form_.paintValues();
    ZOEKINARRAY(app_, "aDiergroep", el(kGroep), 13, 57, 4);
    ZOEKINARRAY(app_, "aEpSoort", el(kSoort), 14, 57, 4);
    for (int k = kK1; k <= kK5; ++k)
        if (!Empty(el(k))) ZOEKINDBF(app_, kKeurmArea, 2, slotJudge(k), 1, k, 57, 4);
    KLEUR(app_, 1);
}

// The check of the prize code: a code of the base file. A code other than the one last taken
// brings the prize's data in (when entering); the same code keeps what was typed over it.
bool AssignForm::EPbaGoodNr(const std::string& cCode) {
    if (!epv_.seek(cCode)) return false;
    if (entering() && cCode != cOudEpCd_) {
        cOudEpCd_ = cCode;
        copyFromBaseFile();
    }
    EPbaDisplay();
    return true;
}

void AssignForm::copyFromBaseFile() {
    for (int k : kFieldsFromBaseFile) {
        if (k == kBedrag) form_.value(k) = epv_.money("BEDRAG");
        else set(k, epv_.text(kFieldOf[static_cast<std::size_t>(k)]));
    }
    set(kClub, JUSTLEFT(el(kClub)));
}

// A blank line for `judge`, at the top of an empty list.
void AssignForm::newJudge(const std::string& judge) {
    judge_ = judge;
    for (int k = kNumber; k <= kClub; ++k)
        if (k != kBedrag) set(k, "");
    set(kToeken, Session::ja);
    set(kOverleg, Session::nee);
    set(kGroep, app_.user.m_DefaultDierGroep);
    set(kUitkeren, Session::nee);
    set(kGeld, Session::nee);
    form_.value(kBedrag) = Money();
    app_.con.screen().clearRect(kFirstPrizeRow, 0, kLastPrizeRow, 54);
    nRow_ = kFirstPrizeRow;
    placeLine();
    cOudEpCd_ = "^";
    form_.nInvoer = kNumber;
    EPbaDisplay();
}

// F8: another judge; Esc in the pop-up changes nothing.
void AssignForm::chooseJudge() {
    READKILL(form_);
    form_.lGetLoop = true;
    CLEARFTOETSEN(form_);
    const std::string judge = EPbaNewKeurm(app_, judge_);
    if (!judge.empty()) newJudge(judge);
}

// F10: the A-number letter of the code, read on its own.
void AssignForm::EPbaAnr() {
    CLEARFTOETSEN(form_);
    READKILL(form_);
    form_.lGetLoop = true;
    if (form_.nInvoer != kNumber) {
        MEDEDELING(app_, "Alleen mogelijk vanuit code ereprijs!", "Attentie");
        return;
    }
    if (form_.readField(kLetter) == Key::Esc) {
        app_.con.keyboard().stuff({Key::Esc});  // Esc in the letter ends the form
        return;
    }
    form_.nInvoer = kNumber;
    form_.field(kNumber).clearChecked();  // the code with its new letter is checked when left
}

// Alt-A: the prize changed in the base file, its data taken over on request.
void AssignForm::baseFileChange() {
    READKILL(form_);
    form_.lGetLoop = true;
    CLEARFTOETSEN(form_);
    EPbaKopBalk(false);
    if (form_.nInvoer < kNaam) {
        MEDEDELING(app_, "Svp eerst een ereprijsnummer invoeren!");
        return;
    }
    if (EPbaAltToetsWijzigEpvast(app_, code())) {
        cOudEpCd_ = code();
        copyFromBaseFile();
    }
    EPbaDisplay();
}

// F2: the browse of the prizes given so far, as a look-up over the form.
void AssignForm::lookUpAssigned() {
    if (!entering()) return;
    READKILL(form_);
    form_.lGetLoop = true;
    CLEARFTOETSEN(form_);
    EPbbBrowse(app_, PrizeMode::invoeren);
    if (app_.db.select(kEpiArea).ok()) setPrizeTableOrder(app_, kEpiArea, 2);
}

void AssignForm::load() {
    loaded_ = recordTexts(epi_);
    const std::string epcd = epi_.text("EPCD");
    set(kNumber, JUSTLEFT(Left(epcd, 5)));
    set(kLetter, Right(epcd, 1));
    for (int k = kNaam; k <= kClub; ++k) {
        if (k == kBedrag) form_.value(k) = epi_.money("BEDRAG");
        else set(k, epi_.text(kFieldOf[static_cast<std::size_t>(k)]));
    }
    judge_ = epi_.text("KEURMCD");
    cOudEpCd_ = epcd;
    form_.markChecked();
}

// The values made as stored, and the checks of a whole line. False with the field to go
// back to in `restart`.
bool AssignForm::complete(int& restart) {
    for (int k = kK1; k <= kK5; ++k) set(k, slotJudge(k));
    for (int k : {kGroep, kSoort})
        if (!Empty(el(k))) set(k, PADLEFT(AllTrim(el(k)), 2, '0'));
    set(kClub, PADLEFT(AllTrim(el(kClub)), 4));
    if (is(kGeld, Session::nee) && !form_.field(kBedrag).money().isZero()) {
        form_.value(kBedrag) = Money();
        EPbaDisplay();
    }
    const auto refuse = [&restart, this](const char* text, int field) {
        MEDEDELING(app_, text, "Attentie");
        restart = field;
        return false;
    };
    if (Empty(el(kSoort))) return refuse("Soort EP niet ingevuld!", kSoort);
    if (is(kUitkeren, Session::ja) && Empty(el(kWaarde))) return refuse("Beschikbaar gestelde prijs niet ingevuld!", kWaarde);
    for (int k = kK1; k <= kK5; ++k)
        if (el(k) == PADLEFT(AllTrim(judge_), 4))
            return refuse("De keurmeester is ook bij de overlegkeurmeesters meegenomen.", kK1);
    return true;
}

// The line's values into the current EPI row, for `judge`, stamped and committed.
bool AssignForm::writeLine(const std::string& judge) {
    Status st = epi_.putText("EPCD", code());
    for (int k = kNaam; k <= kClub && st.ok(); ++k) {
        const char* field = kFieldOf[static_cast<std::size_t>(k)];
        st = k == kBedrag ? epi_.putMoney(field, form_.field(k).money()) : epi_.putText(field, el(k));
    }
    if (st.ok()) st = epi_.putText("KEURMCD", PADLEFT(AllTrim(judge), 4));
    return stampAndCommit(app_, epi_, st, "De ereprijs " + AllTrim(code()) + " van keurmeester " + AllTrim(judge));
}

bool AssignForm::save() {
    if (const Status st = app_.db.select(kEpiArea); !st.ok()) return false;  // EPI is open all the time the form runs
    const std::string what = "De ereprijs " + AllTrim(code());
    if (entering()) {
        if (const Status added = appendRecord(app_, 3); !added.ok()) {
            reportNotStored(app_, what, added);
            return false;
        }
    } else {
        if (const Status back = epi_.goTo(nOudRecno_); !back.ok()) {
            reportReadFailure(app_, back);
            return false;
        }
        if (const Status locked = epi_.lockRecord(nOudRecno_, 5); !locked.ok()) {
            reportNotStored(app_, what, locked);
            return false;
        }
        const Overtaken overtaken = overtakenSinceLoaded(app_, epi_, loaded_, "Deze ereprijs is zojuist door een ander verwijderd.");
        if (overtaken == Overtaken::changed) {
            load();
            return false;
        }
        if (overtaken == Overtaken::deleted) return true;  // nothing left to change: the form ends
    }
    setPrizeTableOrder(app_, kEpiArea, 2);
    cOudEpCd_ = code();
    return writeLine(judge_);
}

// One row for every consultation judge, who does not award the prize and has the judge of
// the form among his consultation judges. A row that cannot be added is told and skipped.
void AssignForm::consultationRows() {
    const std::string judge = PADLEFT(AllTrim(judge_), 4);
    const auto toeken = el(kToeken);
    const auto overleg = el(kOverleg);
    set(kToeken, Session::nee);
    set(kOverleg, Session::ja);
    for (int k = kK1; k <= kK5; ++k) {
        const std::string other = el(k);
        if (Empty(other)) continue;
        if (const Status added = appendRecord(app_, 5); !added.ok()) {
            reportNotStored(app_, "De ereprijs " + AllTrim(code()) + " van keurmeester " + AllTrim(other), added);
            continue;
        }
        set(k, judge);
        const bool written = writeLine(other);
        set(k, other);
        if (written) app_.con.screen().say(nRow_, kLineCol[static_cast<std::size_t>(k)] + 4, "\xFB");
    }
    set(kToeken, toeken);
    set(kOverleg, overleg);
}

void AssignForm::run() {
    Screen& screen = app_.con.screen();
    if (!entering() && (epi_.eof() || epi_.bof())) return;
    const int orderBefore = epi_.order();
    const int window = entering() ? 0 : screen.wopen(0, 0, 24, 79, true);
    if (entering())
        MEDEDELING(app_, "Bij de omschrijving een voor de keurmeester begrijpelijke tekst invoeren. Dus NIET: Fraaiste "
                         "van een ras (of i.d.).Maar WEL: Fr Vlaamse Reus Wit m/j op 1 na. Hanteer de gebruikeljke "
                         "afkortingen! Uw keurmeesters zullen u dankbaar zijn en u hoeft minder te controleren!",
                   "Aandacht-AUB");
    paintScreen();
    setPrizeTableOrder(app_, kEpvArea, 1);
    nOudRecno_ = epi_.recNo();
    int start = kNaam;
    bool going = true;
    if (entering() || Empty(epi_.text("KEURMCD"))) {
        const std::string judge = EPbaNewKeurm(app_, epi_.eof() ? std::string() : epi_.text("KEURMCD"));
        going = !judge.empty();
        if (going) newJudge(judge);
        start = kNumber;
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
        const bool read = form_.readFields(kNumber, kClub, start);
        EPbaKopBalk(false);
        if (!read) break;
        start = kNumber;
        if (!complete(start)) continue;
        if (!ANTWOORDJANEE(app_, "Zijn de ingevoerde gegevens juist", 1)) {
            start = entering() ? kNumber : kNaam;
            continue;
        }
        // The consultation judges may get their rows at once: asked before the save for a
        // judge who does not award the prize himself, after it for one who does.
        const bool consulting = entering() && is(kOverleg, Session::ja);
        const bool othersAtOnce = consulting && is(kToeken, Session::nee) &&
                                  ANTWOORDJANEE(app_, "De overleg-keurmeesters automatisch verwerken", 1);
        if (!save()) {
            DBUNLOCKALL(app_);
            start = entering() ? kNumber : kNaam;
            continue;
        }
        if (othersAtOnce || (consulting && is(kToeken, Session::ja) &&
                             ANTWOORDJANEE(app_, "De \"overleg\" keurmeesters meteen verwerken", 1)))
            consultationRows();
        lNieuw_ = true;
        DBUNLOCKALL(app_);
        if (!entering()) break;
        screen.clearRect(24, 0, 24, 79);
    }
    CLEARFTOETSEN(form_);
    if (!entering()) {
        setPrizeTableOrder(app_, kEpiArea, orderBefore);  // the order the browse had
        screen.wclose(window);
    }
}

}  // namespace

void EPbaEdit(App& app, PrizeMode mode) {
    if (!app.db.select(kEpiArea).ok()) return;  // EPI is open all the time the honour-prize menu runs
    AssignForm form(app, mode);
    form.run();
}

void EPba(App& app) {
    setPrizeTableOrder(app, kEpvArea, 1);
    setPrizeTableOrder(app, kEpiArea, 2);
    WorkArea& epi = app.db.area(kEpiArea);
    if (const Status st = epi.goBottom(); !st.ok()) {
        reportReadFailure(app, st);
        return;
    }
    EPbaEdit(app, PrizeMode::invoeren);
}

}  // namespace zandor
