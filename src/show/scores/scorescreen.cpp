// The score entry screen: the row loop, the cage look-up, the save under the record lock and
// the move to the next entry in the judge order.
#include "show/scores/scorescreen.hpp"

#include <optional>
#include <utility>

#include "platform/zandor/tablekit/tableareas.hpp"

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/entries/entries.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "show/scores/scores.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kScoreLockWait = 5;

const ScoreLayout kWithLetters{true, "Punten", 13, 19, 23, 33};
const ScoreLayout kWithoutLetters{false, "Predikaten", 10, 16, 20, 28};

}  // namespace

ScoreScreen::ScoreScreen(App& app, const ScoreLayout& layout, bool capitals)
    : app_(app), cat_(app.db.area(kCatArea)), layout_(layout), capitals_(capitals), form_(app.con),
      cage_(form_.add(4, layout.cageCol, std::string(5, ' '), "@K 99999",
                      {[this](Field& f) { return lookUpCage(f); }})),
      points_(form_.add(4, layout.pointsCol, std::string(5, ' '), "@K! XXXXX")),
      rank_(form_.add(4, layout.rankCol, std::string(5, ' '), "@K! XXXXX")) {
    points_.validator({[this](Field& f) {
        f.value() = PADRIGHT(withDecimalPoint(f.text()), f.width());
        f.display(app_.con.screen(), app_.con.screen().colors().enhanced);
        const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
        return pointsCharactersAllowed(scoring, f.text()) || f.refuse(pointsAccepted(scoring));
    }});
    form_.prepareField = [this](Field&) {
        setPictures();
        for (Field* f : {&cage_, &points_, &rank_}) f->setPosition(nRow_, f->col());
        markEditKey(true);
    };
    form_.fieldLeft = [this](Field&) { showPredicateColumn(); };
    form_.onKey(Key::Down, [] { return Next::save(); });
    form_.bindWindowKey(Key::F10, [this] { return typeLetter(); });
    form_.bindWindowKey(Key::AltW, [this] { return editEntry(); });
}

void ScoreScreen::run() {
    BEELDSCHERM(app_, "Invoeren", layout_.subtitle);
    if (!useCatOrder(app_, kCatByJudge)) return;
    if (cat_.eof()) {
        if (const Status s = cat_.goTop(); !s.ok()) {
            reportShowTableFailure(app_, kCatArea, s);
            return;
        }
    }
    if (cat_.eof()) {
        MEDEDELING(app_, Comes::sometimes, "Er zijn nog geen inschrijvingen ingevoerd");  // nothing found
        return;
    }
    paintFrame();
    nOudRecno_ = cat_.recNo();
    if (!Empty(cat_.text("PRED"))) loadEntry();
    nStart_ = 0;
    while (!closeRequested(app_)) {
        startRow();
        if (!readRow()) return;
        if (!rowAccepted()) continue;
        warnPredicateTableNeverSet();
        if (!save()) continue;
        moveOn();
    }
}

void ScoreScreen::startRow() {
    advanceRowList();
    showRow();
}

bool ScoreScreen::readRow() {
    const bool read = form_.readFields(1, 3, nStart_ == 3 ? 2 : 1);
    return read && !closeRequested(app_);
}

// TTfaInlezenRecord: the entry under the pointer into the row.
void ScoreScreen::loadEntry() {
    const std::string kooi = cat_.text("KOOI");
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    cage_.value() = JUSTLEFT(Left(kooi, 5));
    letter_ = SubStr(kooi, 6, 1);
    judge_ = cat_.text("KEURMCD");
    loadedKooi_ = kooi;
    loadedPunten_ = AllTrim(cat_.text("PUNTEN"));
    loadedPred_ = AllTrim(cat_.text("PRED"));
    nOudRecno_ = cat_.recNo();
    setPictures();
    points_.value() = PADRIGHT(loadedPunten_, points_.width());
    rank_.value() = PADRIGHT(rankFromStored(app_, cat_.text("RASCD"), loadedPunten_, loadedPred_), rank_.width());
    form_.markChecked();
    loaded_ = scoring.points && scoring.predicates == layout_.letters;
    showEntry();
}

void ScoreScreen::setPictures() {
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    const std::string caps = capitals_ ? "@K! " : "@K ";
    points_.setPicture("@K! " + std::string(static_cast<std::size_t>(pointsWidth(scoring)), 'X'));
    rank_.setPicture(caps + std::string(static_cast<std::size_t>(rankWidth(scoring, layout_.letters)), 'X'));
}

std::string ScoreScreen::cageKey() const {
    return JUSTRIGHT(PADRIGHT(cage_.text(), 5)) + PADRIGHT(std::get<std::string>(letter_), 1);
}

// TTfaGoodKooi / TTfabGoodKooi: the check of the cage field. An accepted cage is loaded into
// the row; a refused one leaves the row's entry as it was.
bool ScoreScreen::lookUpCage(Field& cage) {
    if (Empty(cage.text() + std::get<std::string>(letter_))) return cage.refuse("Vul een kooinummer in");
    const OrderName order = cat_.orderName();
    Status moved = cat_.setOrder(kCatByCage);
    const Result<bool> found = moved.ok() ? cat_.trySeek(cageKey()) : Result<bool>(moved);
    if (moved = cat_.setOrder(order); !found.ok() || !moved.ok()) {
        const Status met = found.ok() ? moved : found.status();
        // A damaged index (an entry naming another cage's entry, or one past the file) is told
        // as a look-up by code tells it, and refuses the cage with its words.
        if (!isTableDamage(met)) reportShowTableFailure(app_, kCatArea, met);
        refuseCage(cage, "Het kooinummer kan niet worden opgezocht");
        if (isTableDamage(met)) tellDamageMet(app_, cat_, met);
        return false;
    }
    if (!found.value()) return refuseCage(cage, "Kooinummer " + AllTrim(cageKey()) + " bestaat niet");
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    if (!belongsHere(scoring, "Dit kooinummer", "menukeuzes"))
        return refuseCage(cage, "Dit kooinummer hoort bij een andere menukeuze");
    loadEntry();
    showRow();
    return true;
}

bool ScoreScreen::refuseCage(Field& cage, const std::string& reason) {
    if (const Status s = cat_.goTo(nOudRecno_); !s.ok()) reportShowTableFailure(app_, kCatArea, s);
    showRow();
    return cage.refuse(reason);
}

// The group of an entry belongs to this screen; otherwise the user is told where it belongs.
bool ScoreScreen::belongsHere(const GroupScoring& scoring, const char* which, const char* choices) {
    const std::string tail = std::string(" Moet bij een van de andere ") + choices + " worden ingevoerd.";
    if (!scoring.points) {
        MEDEDELING(app_, Comes::sometimes,
                   std::string(which) + " hoort bij een diergroep met alleen predikaten." + tail,
                   "Attentie");  // a refusal
        return false;
    }
    if (scoring.predicates == layout_.letters) return true;
    MEDEDELING(app_, Comes::sometimes,
               std::string(which) + " hoort bij een diergroep met punten " +
                   (layout_.letters ? "zonder predikaten." : "en predikaten.") + tail,
               "Attentie");  // a refusal
    return false;
}

// The row into its entry, under the record lock. Nothing is written when the stored values
// already equal the row's. True when the screen may move on.
bool ScoreScreen::save() {
    const std::string what = "De punten van kooi " + AllTrim(loadedKooi_);
    const auto failed = [&](const Status& s) {
        reportNotStored(app_, cat_, what, s, Named::several);
        return false;
    };
    if (Status s = cat_.goTo(nOudRecno_); !s.ok()) return failed(s);
    const std::string punten = points_.trimmed();
    const std::string pred = layout_.letters ? AllTrim(TTfaPredikaat(app_, cat_.text("RASCD"), points_.text(), rank_.text()))
                                             : rank_.trimmed();
    const auto unchanged = [&] { return AllTrim(cat_.text("PUNTEN")) == punten && AllTrim(cat_.text("PRED")) == pred; };
    if (!unchanged()) {
        // What another workstation stored since the row was loaded is asked about with the
        // record let go of, then looked at again under the lock: only what was told is
        // overwritten.
        std::optional<std::pair<std::string, std::string>> accepted;
        Status s;
        for (;;) {
            if (s = cat_.lockRecord(nOudRecno_, kScoreLockWait); !s.ok()) return failed(s);
            s = cat_.goTo(nOudRecno_);  // read again under the lock
            if (!s.ok()) break;
            const std::pair<std::string, std::string> stored{AllTrim(cat_.text("PUNTEN")), AllTrim(cat_.text("PRED"))};
            if (stored == std::pair{loadedPunten_, loadedPred_} || stored == accepted) break;
            if (Status u = cat_.unlock(); !u.ok()) return failed(u);
            if (!overwriteOtherWorkstation(stored.first, stored.second)) {
                loadEntry();
                nStart_ = 3;
                return false;
            }
            accepted = stored;
        }
        if (s.ok() && !unchanged()) {
            RecordWriter write(cat_);
            write.text("PRED", pred).text("PUNTEN", punten).text("CHECK", STAMP(app_)).then(cat_.commit());
            s = write.status();
        }
        const Status unlocked = cat_.unlock();
        if (!s.ok()) return failed(s);
        if (!unlocked.ok()) return failed(unlocked);
    }
    if (!VEILIG(app_))
        MEDEDELING(app_, Comes::sometimes, "De wijzigingen zijn niet veilig op de schijf gezet.", "Fout");  // a fault
    return true;
}

// Whether the user agrees to overwrite the scores another workstation stored since the row was
// loaded (`punten`, `pred`).
bool ScoreScreen::overwriteOtherWorkstation(const std::string& punten, const std::string& pred) {
    return ANTWOORDJANEE(app_, Comes::sometimes,  // a clash
                         "Kooi " + AllTrim(loadedKooi_) + " is intussen op een ander werkstation gewijzigd (punten " +
                             (punten.empty() ? "leeg" : punten) + ", predikaat " + (pred.empty() ? "leeg" : pred) +
                             "). Toch overschrijven",
                         2);
}

// The next entry in the judge order (after the last the first), with the warnings of a
// group of the other screen and of another judge.
void ScoreScreen::moveOn() {
    Status s = cat_.skip(1);
    if (s.ok() && cat_.eof()) s = cat_.goTop();
    if (!s.ok()) reportShowTableFailure(app_, kCatArea, s);
    const GroupScoring scoring = groupScoring(app_, cat_.text("RASCD"));
    if (layout_.letters) warnOtherJudge();
    nStart_ = warnOtherScreen(scoring) ? 3 : 1;
    loadEntry();
    if (!layout_.letters) warnOtherJudge();
    lNieuweInvoerRegel_ = true;
    Screen& screen = app_.con.screen();
    screen.clearRect(24, 0, 24, screen.maxCol());
    screen.setPos(24, 0);
}

void ScoreScreen::warnOtherJudge() {
    const std::string judge = cat_.text("KEURMCD");
    if (judge == judge_) return;
    markEditKey(false);
    MEDEDELING(app_, Comes::sometimes, "Dit is een andere keurmeester!", "Pas op");  // a warning
    judge_ = judge;
}

bool ScoreScreen::warnOtherScreen(const GroupScoring& scoring) {
    if (layout_.letters) return belongsHere(scoring, "Het kooinummer", "keuzes");
    return belongsHere(scoring, "Het volgende kooinummer", "menukeuzes");
}

// TTfaAnr (F10): the late-entry letter, typed in the cage field only; Enter looks up the cage
// with its letter, Esc leaves the screen.
Next ScoreScreen::typeLetter() {
    if (form_.current() != form_.numberOf(cage_)) {
        MEDEDELING(app_, Comes::sometimes, "Alleen mogelijk vanuit kooinummer!", "Attentie");  // a refusal
        return Next::stay();
    }
    markEditKey(false);
    Form letterForm(app_.con);
    Field& letter = letterForm.add(nRow_, layout_.letterCol, letter_, "@K! A");
    if (!letterForm.read()) {
        app_.con.keyboard().stuff(Key::Esc);
        return Next::stay();
    }
    letter_ = letter.value();
    return cage_.validate() ? Next::to(points_) : Next::stay();
}

// pTTfaEdit (Alt+W): the entry of the row in the entry screen; the panel shows it again.
Next ScoreScreen::editEntry() {
    const WorkArea& inz = app_.db.area(kInzArea);
    if (!inz.eof() && inz.text("INZCD") == cat_.text("INZCD")) {
        const SavedRegion saved = app_.con.screen().saveAll();
        TTbaEdit(app_, EntryMode::wijzigen);
        app_.con.screen().restore(saved);
    }
    if (const Status s = cat_.goTo(cat_.recNo()); !s.ok()) reportShowTableFailure(app_, kCatArea, s);
    showEntry();
    return Next::stay();
}

void TTfaa(App& app, bool lHoofdletters) { ScoreScreen(app, kWithLetters, lHoofdletters).run(); }

void ttfab(App& app, bool lHoofdletters) { ScoreScreen(app, kWithoutLetters, lHoofdletters).run(); }

}  // namespace zandor
