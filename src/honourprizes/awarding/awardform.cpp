// The award entry form (EPca, EPcaEditOne): per prize the winning cage, or "NT", with the
// entry's codes copied from the catalogue.
//
// Rules of the save:
//  1. Before the confirmation the cage is looked up in the catalogue again, so the codes stored
//     are those of the entry in that cage now, never those of an earlier cage or an earlier
//     state of the entry.
//  2. Under the record lock the prize is read again; when another workstation changed its
//     cage since the form loaded it, nothing is written: the user is told and the form shows
//     the prize as it is now.
//  3. Every write stamps `check` and commits; a failure names the table.
//  4. A prize awarded to a cage that EPI already holds for that cage and judge in another record
//     is stored only when the user says so; under the lock of the prize (prizeaward.hpp) it is
//     checked again, so the award form and the direct entry never both store it.
#include "honourprizes/awarding/awardform.hpp"

#include <optional>

#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/awarding/prizeaward.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// The entry's fields that the prize takes over, each with its member and its width.
struct EntryField {
    const char* name;
    std::string AwardForm::EntryCodes::*code;
    int width;
};
const EntryField kEntryFields[] = {
    {"INZCD", &AwardForm::EntryCodes::exhibitor, 5}, {"SUBSHOWCD", &AwardForm::EntryCodes::showGroup, 2},
    {"RASCD", &AwardForm::EntryCodes::breed, 6},     {"SUBRASCD", &AwardForm::EntryCodes::variety, 4},
    {"KLEURCD", &AwardForm::EntryCodes::colour, 6},  {"KLASCD", &AwardForm::EntryCodes::klass, 4},
};

// The entry codes as `area` holds them (EPI or CAT).
AwardForm::EntryCodes entryCodesOf(const WorkArea& area) {
    AwardForm::EntryCodes codes;
    for (const EntryField& f : kEntryFields) codes.*f.code = area.text(f.name);
    return codes;
}

bool notAwardedText(const std::string& cage) { return Upper(cage).find("NT") != std::string::npos; }

}  // namespace

AwardForm::AwardForm(App& app, bool entering) : app_(app), entering_(entering), form_(app.con) {
    useScreenColours(app_, form_);
    const Check prize([this](Field& f) { return prizeCheck(f); }, "een ereprijs van deze keurmeester");
    const Check cage([this](Field& f) { return cageCheck(f); }, "een kooinummer uit de catalogus of NT");
    const auto inEntryMode = [this] { return entering_; };  // the prize of a change is fixed
    number_ = &form_.add(4, 9, Space(5), "@K 99999", prize).readOnlyWhen(inEntryMode);
    letter_ = &form_.add(4, 14, " ", "@! A", prize).readOnlyWhen(inEntryMode);
    cage_ = &form_.add(4, 21, Space(5), "@K! XXXXX", cage);
    cageLetter_ = &form_.add(4, 28, " ", "@! A", cage);
    pairs_.add(form_.numberOf(*number_));
    pairs_.add(form_.numberOf(*cage_));
    form_.prepareField = [this](Field& f) {
        if (nRow_ == 4) app_.con.screen().clearRect(5, 0, 21, 44);
        app_.con.keyboard().setInsertMode(false);
        paintLine();
        kopBalk(form_.numberOf(f) > form_.numberOf(*letter_));
    };
    bindKeys();
}

std::string AwardForm::prizeKey() { return pairKey(number_->text(), letter_->text()); }

std::string AwardForm::cageKey() {
    if (notAwardedText(cage_->text())) return "NT";
    if (AllTrim(cage_->text() + cageLetter_->text()).empty()) return Space(6);
    return pairKey(cage_->text(), cageLetter_->text());
}

// --- the screen ----------------------------------------------------------------------------

void AwardForm::paintScreen() {
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, entering_ ? "Invoeren" : "Wijzigen", "Toegekende ereprijzen");
    sayInColour(app_, 8, 1, 15, "Wijzigen overige gegevens ereprijs");
    screen.say(2, 0, "Ereprijsnummer (A)   Kooi of NT (A nr)");
    screen.say(3, 0, Session::cStreep);
    verticalLine(app_, 45, 2, 21);
    screen.say(3, 45, "\xC5");
}

void AwardForm::paintStatus() {
    statusLine(app_, Session::cTekstAfbreken + (entering_ ? "   F2=Bladeren" : "") +
                         "   F4/F6=Zoeken   Pijl omhoog=Nieuw EPnr   PgDn=Klaar ");
    app_.con.screen().say(24, 0, PADRIGHT(std::string(entering_ ? "F8=Nieuwe keurmeester   " : "") + "F10=A-nummer", 80));
}

void AwardForm::paintLine() {
    for (Field* line : {number_, letter_, cage_, cageLetter_}) {
        Field& f = *line;
        f.setPosition(nRow_, f.col());
    }
    form_.paintValues();
    KLEUR(app_, 1);
}

void AwardForm::kopBalk(bool lit) {
    if (app_.con.screen().maxRow() > 23) sayInColour(app_, lit ? 3 : 8, 1, 15, "W");
}

void AwardForm::bindKeys() {
    if (entering_) {
        form_.bindWindowKey(Key::F2, [this] { return EPcbBrowse(app_); });
        form_.bindWindowKey(Key::F8, [this] { return newJudge(); });
    }
    form_.bindKey(Key::AltW, [this] { otherData(); });
    form_.bindKey(Key::F4, [this] { lookUpPrize(); }, form_.numberOf(*number_));
    form_.bindKey(Key::F6, [this] { lookUpPrize(); }, form_.numberOf(*number_));
    form_.onSearch(form_.numberOf(*cage_), [this](SearchBy) { pickCage(); });
}

// --- loading and checking ------------------------------------------------------------------

void AwardForm::load() {
    const WorkArea& epi = app_.db.area(kEpiArea);
    const std::string epcd = epi.text("EPCD");
    const std::string kooi = epi.text("KOOI");
    number_->value() = PADRIGHT(JUSTLEFT(Left(epcd, 5)), 5);
    letter_->value() = PADRIGHT(SubStr(epcd, 6, 1), 1);
    cage_->value() = PADRIGHT(JUSTLEFT(Left(kooi, 5)), 5);
    cageLetter_->value() = PADRIGHT(SubStr(kooi, 6, 1), 1);
    judge_ = epi.text("KEURMCD");
    entry_ = entryCodesOf(epi);
    loadedKooi_ = kooi;
    nOudRecno_ = epi.recNo();
    form_.markChecked();
    display(9);
}

bool AwardForm::prizeCheck(Field&) {
    const WorkArea& epi = app_.db.area(kEpiArea);
    if (!epi.eof() && epi.text("EPCD") == prizeKey() && epi.text("KEURMCD") == judge_) {
        load();  // the prize as stored: retyping its number shows its cage
        return true;
    }
    // The judge's prizes near the code typed; a prize taken there is the form's prize now, and
    // its number counts as checked.
    return lookUpPrize();
}

bool AwardForm::cageCheck(Field& f) { return lookUpCage(&f); }

bool AwardForm::lookUpCage(Field* refusing) {
    const auto refuse = [&](const std::string& why) {
        if (refusing) return refusing->refuse(why);
        MEDEDELING(app_, Comes::sometimes, why, "Attentie");  // a refusal
        return false;
    };
    if (cageKey() == "NT" || cageKey() == Space(6)) {
        // No entry: codes of blanks as wide as the fields, which no look-up takes for a code.
        for (const EntryField& f : kEntryFields) entry_.*f.code = Space(f.width);
        display(3);  // no entry of an earlier cage stays in the panel
        return true;
    }
    const std::string key = cageKey();
    cage_->value() = Left(key, 5);
    WorkArea& cat = app_.db.area(kCatArea);
    const std::uint32_t before = cat.recNo();
    const Result<bool> found = cat.trySeek(key);
    bool accepted = false;
    if (!found.ok()) {
        // A damaged index refuses the cage with the damage's own words (a box the first time);
        // a read that failed is told, and the cage refused as not to be looked up.
        tellDamageMet(app_, cat, found.status());
        accepted = isTableDamage(found.status()) ? false : refuse("Het kooinummer kan niet worden opgezocht");
    } else if (found.value()) {
        entry_ = entryCodesOf(cat);
        accepted = true;
    } else {
        if (const Status back = cat.goTo(before); !back.ok()) reportReadFailure(app_, back);
        accepted = refuse("Kooinummer " + AllTrim(key) + " bestaat niet");
    }
    display(3);
    return accepted;
}

// --- the judge -----------------------------------------------------------------------------

bool AwardForm::chooseJudge() {
    WorkArea& epi = app_.db.area(kEpiArea);
    const std::string proposed = epi.eof() ? std::string() : epi.text("KEURMCD");
    const std::string judge = zandor::chooseJudge(app_, proposed, [&](const std::string& keurmcd) {
        const Result<bool> found = epi.trySeek(keurmcd);
        if (!found.ok()) {
            tellDamageMet(app_, epi, found.status());
            return false;
        }
        if (!found.value()) {
            MEDEDELING(app_, Comes::sometimes, "Niet gevonden bij toegewezen ereprijzen", "Attentie");  // nothing found
            return false;
        }
        while (!epi.eof() && epi.text("TOEKEN") == Session::nee) {
            if (const Status st = epi.skip(1); !st.ok()) {
                reportReadFailure(app_, st);
                return false;
            }
        }
        if (epi.eof() || epi.text("KEURMCD") != keurmcd) {
            MEDEDELING(app_, Comes::sometimes, "Deze keurmeester heeft alleen EP die hij niet mag toekennen.",
                       "Attentie");  // a refusal
            return false;
        }
        return true;
    });
    if (judge.empty()) return false;
    Screen& screen = app_.con.screen();
    screen.clearRect(4, 0, 21, 44);
    screen.clearRect(4, 47, 21, 79);
    nRow_ = 4;
    load();
    lNieuw_ = false;
    cKeurmCd_ = judge;
    return true;
}

// Esc in the window: the same field again; a new judge: the cage of the judge's first prize.
Next AwardForm::newJudge() { return chooseJudge() ? Next::to(*cage_) : Next::stay(); }

// --- the line ------------------------------------------------------------------------------

bool AwardForm::readLine() {
    return form_.readFields(form_.numberOf(*number_), form_.numberOf(*cageLetter_), form_.numberOf(*cage_));
}

bool AwardForm::confirmedBeforeSave() {
    kopBalk(false);
    if (!lookUpCage(nullptr)) return false;  // rule 1
    warnAboutPoints();
    // Follows the line's last key, or the key that closed the warning, every time.
    return confirmed(app_, Comes::everyTime, "Zijn deze gegevens juist", 1);
}

// A prize with a minimum in points for a cage without those points: the user is warned before
// the confirmation.
void AwardForm::warnAboutPoints() {
    WorkArea& epi = app_.db.area(kEpiArea);
    std::string minpred;
    {
        KeepView keep(epi);
        if (epi.goTo(nOudRecno_).ok() && !epi.eof()) minpred = epi.text("MINPRED");
    }
    const std::string warning = minimumPointsWarning(app_, cageKey(), minpred);
    if (!warning.empty()) MEDEDELING(app_, Comes::sometimes, warning, "Attentie");  // a warning
}

AwardForm::Saved AwardForm::save() {
    WorkArea& epi = app_.db.area(kEpiArea);  // the honour-prize menu opened it
    const std::string what = "De toekenning van ereprijs " + AllTrim(prizeKey());
    Status st = epi.goTo(nOudRecno_);
    if (!st.ok()) {
        reportNotStored(app_, epi, what, st);
        return Saved::no;
    }
    // Rule 4: a cage, not "NT" or none, is checked for the same award under the prize's lock.
    const std::string kooi = PADRIGHT(cageKey(), 6);
    const bool toCage = !notAwardedText(kooi) && !AllTrim(kooi).empty();
    std::optional<RepeatCheck> repeat;
    if (toCage) repeat.emplace(app_, epi.text("EPCD"), kooi, epi.text("KEURMCD"), nOudRecno_);
    if (repeat && !repeat->ask()) return Saved::no;
    std::optional<PrizeLock> prizeLock;
    if (toCage) {
        prizeLock.emplace(app_, epi.text("EPCD"), 5);
        // A prize the base file no longer holds is awarded as prepared; the direct entry
        // cannot give it.
        if (prizeLock->status().code() != TableErrc::noRecord) st = prizeLock->status();
    }
    if (st.ok()) st = epi.goTo(nOudRecno_);
    if (st.ok()) st = epi.lockRecord(nOudRecno_, 5);
    if (st.ok()) st = epi.goTo(nOudRecno_);  // rule 2: as the last holder of the lock left it
    // Every lock goes before the user is told why nothing was stored.
    const auto released = [&] {
        prizeLock.reset();
        const Status unlocked = epi.unlock();
        if (!unlocked.ok()) reportNotStored(app_, epi, what, unlocked);
    };
    if (!st.ok()) {
        released();
        reportNotStored(app_, epi, what, st);
        return Saved::no;
    }
    if (epi.eof() || epi.recNo() != nOudRecno_) {
        released();
        MEDEDELING(app_, Comes::sometimes,
                   "Deze ereprijs is zojuist door een ander verwijderd. Er is niets opgeslagen.",
                   "Attentie");  // a clash
        return Saved::gone;
    }
    if (epi.text("KOOI") != loadedKooi_) {
        released();
        MEDEDELING(app_, Comes::sometimes, kChangedMeanwhile, "Attentie");  // a clash
        load();
        return Saved::no;
    }
    if (repeat && !repeat->confirm()) {
        released();
        repeat->tellRefusal();
        return Saved::no;
    }
    st = epi.putText("KOOI", cageKey());
    for (const EntryField& f : kEntryFields)
        if (st.ok()) st = epi.putText(f.name, entry_.*f.code);
    return stampAndCommit(app_, epi, st, what) ? Saved::yes : Saved::no;
}

// Entering: on to the judge's next prize he may award; after his last one the judge choice,
// proposing the judge of the prize reached. False when the user leaves there.
bool AwardForm::moveOn() {
    WorkArea& epi = app_.db.area(kEpiArea);
    Status st = epi.goTo(nOudRecno_);
    if (st.ok()) st = epi.skip(1);
    while (st.ok() && !epi.eof() && epi.text("TOEKEN") == Session::nee) st = epi.skip(1);
    if (!st.ok()) {
        reportReadFailure(app_, st);
        return false;
    }
    lNieuw_ = true;
    load();
    if (epi.eof() || epi.text("KEURMCD") != cKeurmCd_) return chooseJudge();
    return true;
}

bool AwardForm::run() {
    WorkArea& epi = app_.db.area(kEpiArea);  // the honour-prize menu opened it
    Screen& screen = app_.con.screen();
    const OrderName orderBefore = epi.orderName();
    int window = 0;
    if (!entering_) {
        if (epi.eof() || epi.bof()) return false;
        window = screen.wopen(0, 0, 24, 79, true);
    }
    if (const Status st = epi.setOrder(kEpiByJudge); !st.ok()) reportReadFailure(app_, st);
    paintScreen();
    nRow_ = 4;
    nOudRecno_ = epi.recNo();
    lNieuw_ = false;
    cKeurmCd_ = "XXXX";
    bool going = true;
    if (entering_) {
        going = chooseJudge();  // Esc there: nothing else happens
    } else {
        load();
    }
    if (going) display(2);
    bool stored = false;
    while (going && !closeRequested(app_)) {
        if (lNieuw_) {
            if (++nRow_ > 21) {
                screen.scroll(4, 0, 21, 44, 1);
                nRow_ = 21;
            }
            lNieuw_ = false;
            display(9);
        }
        screen.say(nRow_, 0, Space(44));
        paintStatus();
        if (!readLine()) break;
        if (!confirmedBeforeSave()) continue;
        const Saved saved = save();
        if (saved == Saved::no) continue;
        stored = stored || saved == Saved::yes;
        lNieuw_ = true;
        if (!entering_) break;
        going = moveOn();
    }
    if (!entering_) {
        if (const Status st = epi.setOrder(orderBefore); !st.ok()) reportReadFailure(app_, st);
        screen.wclose(window);
        app_.con.keyboard().clearTypeAhead();
    }
    return stored;
}

void EPca(App& app) {
    WorkArea& epi = app.db.area(kEpiArea);  // the honour-prize menu opened it
    Status st = epi.setOrder(kEpiByJudge);
    if (st.ok()) st = epi.goTop();
    if (!st.ok()) {
        reportReadFailure(app, st);
        return;
    }
    AwardForm(app, true).run();
}

bool EPcaEditOne(App& app) { return AwardForm(app, false).run(); }

}  // namespace zandor
