// The assignment screen: the judge chosen, then ranges of cage numbers typed; every entry of a
// range (or every n-th in cage order) gets the judge's code.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgechoice.hpp"
#include "show/judges/judges.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kFirstRow = 8;
constexpr int kLastRow = 21;
constexpr int kListRight = 54;  // the list of ranges: columns 0 to 54
constexpr int kAssignPanelCol = 57;   // the cage data and the totals
constexpr int kAssignPanelWidth = 23;
constexpr int kFromCol = 0, kFromLetterCol = 12, kToCol = 20, kToLetterCol = 37, kCountCol = 48;
constexpr int kLargeRange = 85;

const std::string kSearchNotice =
    "De algemene zoekfunctie kan geen A-nummers verwerken. Wanneer u een A-nummer zoekt, moet u daarna "
    "gelijk de F10-toets gebruiken om het A-nummer handmatig in te voeren.";

// The step as one character: "*" from 10 on.
std::string stepText(int step) { return step >= 10 ? "*" : std::to_string(step); }

// The six characters of a cage as CAT holds them: the number right-aligned in five, then the
// A-letter or a blank.
std::string cageText(const std::string& number, const std::string& letter) {
    return JUSTRIGHT(PADRIGHT(number, 5)) + PADRIGHT(letter, 1);
}

class CageRangeScreen {
public:
    CageRangeScreen(App& app, int step) : app_(app), step_(step), form_(app.con) {}
    void run();

private:
    WorkArea& cat() { return app_.db.area(kCatArea); }
    std::string fromCage() const { return cageText(from_->text(), letterFrom_); }
    std::string toCage() const { return cageText(to_->text(), letterTo_); }
    int entryRow() const {
        return ranges_.empty() ? kFirstRow : std::min(static_cast<int>(ranges_.size()) + kFirstRow + 1, kLastRow);
    }

    void setUpFields();
    void paintFixed();
    void paintStatus();
    void paintTotals();
    void paintList();
    std::string rangeLine() const;
    void paintEntryRow();
    std::string title() const { return step_ > 1 ? "Invoeren 1 op " + stepText(step_) + " nummers" : "Invoeren"; }
    // "Keurmeester" in the header bar, after a long title rather than over it.
    int kopBalkCol() const { return std::max(15, static_cast<int>(title().size()) + 2); }
    void kopBalk(bool lit);
    bool showCage(Field& f, const std::string& cage, int offset);
    bool chooseJudge();
    Next onNewJudge();
    Next onLetter();
    Next onAddJudge();
    void onSearch(Field& cage);
    void assignRange();

    App& app_;
    const int step_;
    Form form_;
    Field* from_ = nullptr;
    Field* to_ = nullptr;
    std::string letterFrom_ = " ";
    std::string letterTo_ = " ";
    std::string judge_;                // the code written, as KEURM holds it
    int count_ = 0;                    // "Aantal": entries of the range being entered
    int total_ = 0;                    // "Totaal nummers": entries given to this judge
    std::vector<std::string> ranges_;  // the completed ranges of this judge, as listed
};

void CageRangeScreen::run() {
    paintFixed();
    MEDEDELING(app_, Comes::everyTime, kSearchNotice, "Attentie");  // the screen always opens with it
    setUpFields();
    Status s = cat().setOrder(kCatByCage);
    if (s.ok()) s = cat().goTop();
    if (!s.ok()) {
        reportShowTableFailure(app_, kCatArea, s);
        return;
    }
    if (!chooseJudge()) return;
    while (!closeRequested(app_)) {
        count_ = 0;
        paintList();
        paintStatus();
        paintEntryRow();
        if (!form_.readFields(1, 2)) return;
        if (!confirmed(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)) continue;
        if (step_ == 1 && Val(to_->text()) - Val(from_->text()) > kLargeRange &&
            // Only for a long range.
            !ANTWOORDJANEE(app_, Comes::sometimes, "Het aantal is groter dan 85. Is dit juist", 2))
            continue;
        assignRange();
    }
}

void CageRangeScreen::setUpFields() {
    useScreenColours(app_, form_);
    from_ = &form_.add(kFirstRow, kFromCol, Space(5), "@K 99999",
                       {[this](Field& f) {
                            if (Empty(f.text() + letterFrom_)) return false;
                            if (!showCage(f, fromCage(), 0)) return false;
                            to_->clearChecked();  // it may have passed against the former from-cage
                            return true;
                        },
                        "een kooinummer dat bestaat"});
    from_->checkOnEveryLeave();  // both cages show their entry
    to_ = &form_.add(kFirstRow, kToCol, Space(5), "@K 99999",
                     {[this](Field& f) {
                          if (Empty(f.text() + letterTo_)) return false;
                          if (!showCage(f, toCage(), 6)) return false;
                          if (toCage() < fromCage()) return f.refuse("De kooi 't/m' mag niet lager zijn dan de kooi 'vanaf'");
                          return true;
                      },
                      "een kooinummer dat bestaat"});
    to_->checkOnEveryLeave();
    form_.prepareField = [this](Field&) {
        from_->setPosition(entryRow(), kFromCol);
        to_->setPosition(entryRow(), kToCol);
        kopBalk(true);
    };
    form_.fieldLeft = [this](Field&) { kopBalk(false); };
    for (Field* cage : {from_, to_}) form_.onSearch(form_.numberOf(*cage), [this, cage](SearchBy) { onSearch(*cage); });
    form_.bindWindowKey(Key::F8, [this] { return onNewJudge(); });
    form_.bindWindowKey(Key::F10, [this] { return onLetter(); });
    form_.bindWindowKey(Key::AltK, [this] { return onAddJudge(); });
}

void CageRangeScreen::paintFixed() {
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, title(), "Keurmeesters");
    sayInColour(app_, 8, 1, kopBalkCol(), "Keurmeester");
    std::string rule = Session::cStreep;
    rule[55] = '\xC2';
    screen.say(5, 0, rule);
    rule[55] = '\xC5';
    screen.say(7, 0, rule);
    screen.say(6, 0, "Vanaf kooi (A)      Tot en met kooi (A)         Aantal \xB3 Omschrijving");
    for (int row = kFirstRow; row <= kLastRow; ++row) screen.say(row, 55, "\xB3");
    for (int row : {13, 19}) screen.say(row, 55, "\xC3" + std::string(24, '\xC4'));
}

void CageRangeScreen::paintStatus() {
    Screen& screen = app_.con.screen();
    screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken + "   F4/F6=Zoeken   F8=Nieuwe keurmeester", 80));
    screen.say(24, 0, PADRIGHT("F10=A-nummer kooi", 80));
}

void CageRangeScreen::paintTotals() {
    sayInColour(app_, 4, 20, kAssignPanelCol, "Totaal nummers: " + Str(total_, 4));
    sayInColour(app_, 4, 21, kAssignPanelCol,
                PADRIGHT(step_ > 1 ? "Om en om 1 op " + stepText(step_) + " nummers" : "", kAssignPanelWidth));
}

// The completed ranges from row 8 with a rule under them, the last ones when they are more
// than the rows can hold; the entry row comes under the rule.
void CageRangeScreen::paintList() {
    Screen& screen = app_.con.screen();
    screen.clearRect(kFirstRow, 0, kLastRow, kListRight);
    if (ranges_.empty()) return;
    const int rule = entryRow() - 1;
    const int shown = rule - kFirstRow;
    for (int i = 0; i < shown; ++i) {
        screen.say(kFirstRow + i, 0, ranges_[ranges_.size() - static_cast<std::size_t>(shown - i)]);
    }
    screen.say(rule, 0, std::string(kListRight + 1, '\xC4'));
}

// The range being entered as its row shows it: the cages with their letters, the count.
std::string CageRangeScreen::rangeLine() const {
    std::string line(kListRight + 1, ' ');
    const auto put = [&line](int col, const std::string& text) { line.replace(col, text.size(), text); };
    put(kFromCol, from_->text());
    put(kFromLetterCol, letterFrom_);
    put(kToCol, to_->text());
    put(kToLetterCol, letterTo_);
    put(kCountCol, Str(count_, 5));
    return line;
}

void CageRangeScreen::paintEntryRow() { sayInColour(app_, 4, entryRow(), 0, rangeLine()); }

void CageRangeScreen::kopBalk(bool lit) {
    if (app_.con.screen().maxRow() > 23) sayInColour(app_, lit ? 3 : 8, 1, kopBalkCol(), "K");
}

// The data of the cage beside the list (offset 0 for the from-cage, 6 for the to-cage); false
// when no entry has that cage.
bool CageRangeScreen::showCage(Field& f, const std::string& cage, int offset) {
    const Result<bool> found = cat().trySeek(cage);
    if (!found.ok()) return refuseUnread(app_, f, cat(), found.status(), "Kooi " + AllTrim(cage) + " kon niet worden opgezocht");
    if (!found.value()) return f.refuse("Kooi " + AllTrim(cage) + " bestaat niet");
    const std::string lines[] = {JUSTLEFT(cat().text("KOOI")), GROEP(app_, Left(cat().text("RASCD"), 2), 3),
                                 app_.db.area(kRasArea).text("RAS"), app_.db.area(kKleurArea).text("KLEUR"),
                                 app_.db.area(kKlasArea).text("KLASKORT")};
    for (int i = 0; i < 5; ++i) sayInColour(app_, 4, 8 + offset + i, kAssignPanelCol, PADRIGHT(lines[i], kAssignPanelWidth));
    return true;
}

// A new judge period: the judge confirmed in the window, an empty list, the total at 0.
bool CageRangeScreen::chooseJudge() {
    kopBalk(true);
    const std::optional<std::string> judge = TTeaNewKeurm(app_);
    kopBalk(false);
    if (!judge) return false;
    judge_ = JUSTRIGHT(*judge);
    total_ = 0;
    ranges_.clear();
    Screen& screen = app_.con.screen();
    screen.clearRect(kFirstRow, 0, kLastRow, kListRight);
    screen.clearRect(kFirstRow, kAssignPanelCol - 1, 18, 79);
    screen.say(13, 55, "\xC3" + std::string(24, '\xC4'));
    TTeaDisplay(app_);
    paintTotals();
    return true;
}

// F8: another judge; the typed cages stay and the from-cage is read again on row 8.
Next CageRangeScreen::onNewJudge() {
    kopBalk(false);
    if (!chooseJudge()) return Next::stay();
    paintEntryRow();
    return Next::to(*from_);
}

// F10: the A-letter of the cage being read (Enter alone removes it; Esc keeps it).
Next CageRangeScreen::onLetter() {
    kopBalk(false);
    const bool fromField = form_.current() == 1;
    std::string& letter = fromField ? letterFrom_ : letterTo_;
    Form letterForm(app_.con);
    Field& typed = letterForm.add(entryRow(), fromField ? kFromLetterCol : kToLetterCol, std::string(" "), "@! A",
                                  {[](Field& f) { return Session::cLetters.find(f.text()) != std::string::npos; }, "A - Z"});
    Keyboard& keyboard = app_.con.keyboard();
    const bool confirm = keyboard.confirm();
    keyboard.setConfirm(false);  // typing the letter ends the read
    const bool read = letterForm.read();
    keyboard.setConfirm(confirm);
    if (read) letter = PADRIGHT(typed.text(), 1);
    sayInColour(app_, 4, entryRow(), fromField ? kFromLetterCol : kToLetterCol, letter);
    // The cages are checked again with their letters.
    from_->clearChecked();
    to_->clearChecked();
    return Next::stay();
}

Next CageRangeScreen::onAddJudge() {
    kopBalk(false);
    TTeaToetsKeurm(app_);
    return Next::stay();
}

// F4/F6: the entries in cage order; the cage chosen comes without its A-letter.
void CageRangeScreen::onSearch(Field& cage) {
    kopBalk(false);
    std::string target = cage.trimmed();
    if (ZOEKOPINDBF(app_, kCatArea, "Inschrijvingen", kCatByCage, target)) cage.set(PADRIGHT(JUSTLEFT(target), 5));
}

// Under the file lock on CAT: the walk from the from-cage to the to-cage, every step-th entry
// given the judge. Esc during the walk offers to stop; the walk then stood on the cage that
// would have been next, which becomes both the to-cage shown and the next proposal. When
// nothing can be walked (the lock refused, the from-cage gone) the range is read again as typed.
void CageRangeScreen::assignRange() {
    WorkArea& area = cat();
    if (!LOCKFILE(app_, area, 5)) return;
    const std::string first = fromCage();
    const std::string last = toCage();
    // The walk starts on the entry that holds the from-cage: an index entry naming another
    // cage's entry, or one past the file, gives no judge to any entry and is told once the lock
    // is let go.
    const Result<bool> found = area.trySeek(first);
    if (!found.ok() || !found.value()) {
        DBUNLOCKALL(app_);
        tellDamageMet(app_, area, found.status());
        return;
    }
    bool stopped = false;  // broken off, or a write failed: the walk stands on the next cage
    bool brokenOff = false;  // by the user
    RunProgress progress(app_, "nummeren");
    while (!area.eof() && area.text("KOOI") >= first && area.text("KOOI") <= last) {
        const std::string cage = AllTrim(area.text("KOOI"));
        RecordWriter writer(area);
        writer.text("KEURMCD", judge_).text("CHECK", STAMP(app_)).then(area.skip(step_));
        if (!writer.ok()) {
            reportNotStored(app_, area, "De keurmeester van kooi " + cage, writer.status());
            stopped = true;
            break;
        }
        ++count_;
        ++total_;
        sayInColour(app_, 4, entryRow(), kCountCol, Str(count_, 5));
        paintTotals();
        progress.show();
        if (progress.stopRequested()) brokenOff = true;
        if (brokenOff || closeRequested(app_)) {
            stopped = true;
            break;
        }
    }
    std::string next = JUSTLEFT(Str(Val(to_->text()) + 1, 5));
    std::string nextLetter = " ";
    const bool rangeLeft = stopped && !area.eof() && area.text("KOOI") <= last;
    const std::string stoodOn = rangeLeft ? AllTrim(area.text("KOOI")) : std::string();
    if (stopped && !area.eof()) {
        const std::string stood = area.text("KOOI");
        to_->value() = PADRIGHT(JUSTLEFT(Left(stood, 5)), 5);
        letterTo_ = Right(stood, 1);
        next = JUSTLEFT(Left(stood, 5));
        nextLetter = letterTo_;
    }
    paintEntryRow();
    const bool committed = VEILIG(app_);
    DBUNLOCKALL(app_);  // let go before anything is told
    if (!committed)
        reportNotStored(app_, area, "De keurmeesters van de kooien " + AllTrim(first) + " t/m " + AllTrim(last),
                        tableError(TableErrc::ioFailed, area.fileName(), "vastleggen"), Named::several);
    // The cages given the judge keep him; the range from the cage the walk stood on is the
    // next one proposed.
    if (brokenOff)
        tellBrokenOff(app_, "De keurmeester is bij " + std::to_string(count_) + " kooien van kooi " + AllTrim(first) +
                                (rangeLeft ? " tot kooi " + stoodOn + " ingevuld; bij de rest van de reeks niet. De volgende "
                                                                      "reeks begint bij kooi " + stoodOn + "."
                                           : " t/m " + AllTrim(last) + " ingevuld: de hele reeks."));

    ranges_.push_back(rangeLine());
    from_->value() = PADRIGHT(next, 5);
    to_->value() = PADRIGHT(next, 5);
    letterFrom_ = letterTo_ = nextLetter;
    app_.con.screen().clearRect(24, 0, 24, 79);
}

}  // namespace

void TTea(App& app) { TTeaEdit(app, 1); }

void TTeaEdit(App& app, int nAantalToSkip) {
    CageRangeScreen screen(app, std::max(1, nAantalToSkip));
    screen.run();
    DBUNLOCKALL(app);
    if (const Status s = app.db.area(kCatArea).setOrder(kCatByCage); !s.ok()) reportShowTableFailure(app, kCatArea, s);
}

}  // namespace zandor
