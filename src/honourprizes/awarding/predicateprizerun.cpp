// The screen of the predicate-prize runs (predicateprizerun.hpp).
//
//  1. Nothing is locked while the form is read. The run holds the file locks of EPI, EPV and
//     CAT, taken in that order, from its start to its end, and releases them on every way out.
//  2. A prize an entry already holds from the fictitious judge is skipped (EPcdSub), and the
//     closing message says how many were skipped.
#include <optional>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/awarding/predicateprizerun.hpp"
#include "honourprizes/awarding/predicateprizes.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

namespace {

const std::string kPredicateTitle = "Predikaatprijzen";
const std::string kPredicateSubtitle = "Toegekende prijzen";
constexpr int kPredicateNameCol = 57;
constexpr int kCounterCol = 55;

class PredicatePrizeScreen {
public:
    PredicatePrizeScreen(App& app, const PredicatePrizeRun& run);
    // The form until both questions are answered Ja; false when it was left.
    bool read();
    void walk();

private:
    struct Row {
        int screenRow;
        Field* value;
        PrizeCodeInput code;
    };
    void information();
    int firstIncomplete();
    void showCounter(std::size_t row);

    App& app_;
    const PredicatePrizeRun& run_;
    CodePairForm pairs_;
    Field* judge_ = nullptr;  // the fictitious judge
    Field* group_ = nullptr;  // the animal group
    std::vector<Row> rows_;
    std::vector<int> counters_;
};

PredicatePrizeScreen::PredicatePrizeScreen(App& app, const PredicatePrizeRun& run)
    : app_(app), run_(run), pairs_(app), counters_(static_cast<std::size_t>(run.rows), 0) {
    Form& form = pairs_.form();
    pairs_.keysLine = "F10=A-nummer";
    form.paintScreen = [this](int) {
        BEELDSCHERM(app_, kPredicateTitle, kPredicateSubtitle);
        app_.con.screen().say(run_.settingRow, 5, PADRIGHT("Instelling uitbetalen geldprijzen op show", 50, '.') + ":");
        app_.con.screen().say(run_.settingRow, 60,
                              app_.show.mm_EpPerKasUitbetalen == Session::ja ? "Uitbetalen" : "Niet uitbetalen");
    };
    form.label(run.judgeRow, 5, "Fictieve keurmeester", 40);
    form.label(run.groupRow, 5, "Code van de diergroep", 40);
    form.text(run.headingRow, 5, run.heading);

    judge_ = &form.add(run.judgeRow, 50, Space(4), "@K! 9999", Check([this](Field& f) {
        if (tableIsEmpty(app_, kKeurmArea)) return f.refuse(emptyTableText("keurmeesters", "Keurmeesters"));
        return !f.trimmed().empty() &&
               ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, run_.judgeRow, kPredicateNameCol, 4, 23);
    }, "de code van een keurmeester, F4/F6 = zoeken").onEveryLeave());  // both codes show their names
    form.onSearch(form.numberOf(*judge_), [this](SearchBy order) {
        std::string code = judge_->text();
        if (ZOEKOPINDBF(app_, kKeurmArea, "", order, code)) judge_->value() = PADRIGHT(AllTrim(code), 4);
    });
    group_ = &form.add(run.groupRow, 50, PADRIGHT(app.user.m_DefaultDierGroep, 2), "@K 99", Check([this](Field& f) {
        return !f.trimmed().empty() && ZOEKINARRAY(app_, "aDiergroep", f.trimmed(), run_.groupRow, kPredicateNameCol, 4);
    }, "een diergroep 01 - 18, F4/F6 = zoeken").onEveryLeave());
    form.onSearch(form.numberOf(*group_), [this](SearchBy) {
        std::string group = group_->text();
        if (ZOEKOPINARRAY(app_, "aDiergroep", "", AllTrim(group), group)) group_->value() = group;
    });
    // F10 lets the user type the letter of a prize number only (the numbers bind it themselves).
    form.bindWindowKey(Key::F10, [this] {
        MEDEDELING(app_, Comes::sometimes, "Alleen mogelijk vanuit code ereprijs!", "Attentie");  // a refusal
        return Next::stay();
    });
    for (int k = 1; k <= run.rows; ++k) {
        const int row = run.headingRow + 2 * k;
        form.text(row, 5, std::to_string(k) + ":");
        form.text(row, kCounterCol, "0");
        const std::string initial = k == 1 ? PADRIGHT(run.firstValue, run.valueWidth) : Space(run.valueWidth);
        Field& value = form.add(row, 10, initial, run.valuePicture, run.valueCheck);
        const PrizeCodeInput code = pairs_.addCode(CodePlace{.row = row, .numberCol = 25, .letterCol = 30, .nameRow = row + 1,
                                                  .nameCol = 25, .nameLines = 1, .nameWidth = 52,
                                                  .emptyAllowed = true});
        rows_.push_back({row, &value, code});
    }
}

void PredicatePrizeScreen::information() {
    BEELDSCHERM(app_, kPredicateTitle, kPredicateSubtitle);
    sayInColour(app_, 4, 2, run_.infoCol, run_.banner);
    sayInColour(app_, 4, 3, run_.infoCol, "Info vooraf (zie ook handleiding)");
    for (const auto& [row, line] : run_.info) app_.con.screen().say(row, run_.infoCol, line);
    MEDEDELING(app_, Comes::everyTime, run_.infoClosing);  // the screen always opens with it
}

// The first field of a row with a value and no prize, or a prize and no value; 0 when none.
int PredicatePrizeScreen::firstIncomplete() {
    for (const Row& r : rows_) {
        if (r.value->trimmed().empty() != AllTrim(CodePairForm::code(r.code)).empty())
            return pairs_.form().numberOf(*r.value);
    }
    return 0;
}

bool PredicatePrizeScreen::read() {
    information();
    pairs_.form().paint(1);
    int start = 0;
    for (;;) {
        statusLine(app_, Session::cTekstZoek);
        if (!pairs_.read(start) || closeRequested(app_)) return false;
        const std::string group = group_->trimmed();
        if (!group.empty()) group_->value() = PADLEFT(group, 2, '0');
        start = firstIncomplete();
        if (start != 0) continue;
        if (ANTWOORDJANEE(app_, Comes::everyTime, "Zijn deze gegevens juist", 2) &&  // follows the form's PgDn
            ANTWOORDJANEE(app_, Comes::everyTime, "Starten met toekennen predikaarprijzen", 2))  // follows his J
            return true;
    }
}

void PredicatePrizeScreen::showCounter(std::size_t row) {
    app_.con.screen().say(rows_[row].screenRow, kCounterCol, PADRIGHT(std::to_string(counters_[row]), 7));
}

void PredicatePrizeScreen::walk() {
    Screen& screen = app_.con.screen();
    screen.clearRect(23, 0, 24, 79);
    const std::initializer_list<int> held = {kEpiArea, kEpvArea, kCatArea};
    if (!LOCKFILES(app_, held, 5)) return;  // told, nothing held
    const std::string judge = PADLEFT(judge_->trimmed(), 4);
    const std::string group = group_->text();
    std::vector<std::string> codes;
    for (const Row& r : rows_) codes.push_back(CodePairForm::code(r.code));
    WorkArea& cat = app_.db.area(kCatArea);
    int skipped = 0;
    bool faultTold = false;  // a box that comes only sometimes stood during the run
    RunLines lines(app_);  // the hint goes with the run, before its closing box
    std::optional<WalkStop> brokenOff;
    long walked = 0;
    RunProgress progress(app_, "predikaatprijzen inlezen");
    for (Status st = cat.goTop(); !cat.eof(); st = cat.skip(1), ++walked) {
        if (!st.ok()) {
            reportReadFailure(app_, st);
            faultTold = true;
            break;
        }
        progress.line([&] { return "Bezig met kooi: " + LTrim(cat.text("KOOI")); },
                      [&] { lines.hint(Session::cTekstAfbreken); });
        if (closeRequested(app_)) break;
        if (progress.stopRequested()) {
            brokenOff = walkStoppedAt(cat, walked);
            break;
        }
        if (Left(cat.text("RASCD"), 2) != group) continue;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const std::string value = rows_[i].value->text();
            if (AllTrim(value).empty() || AllTrim(codes[i]).empty() || !run_.matches(value, cat)) continue;
            TellAfterRelease told;
            switch (EPcdSub(app_, codes[i], judge, told)) {
                case PrizeAdded::added:
                    ++counters_[i];
                    showCounter(i);
                    break;
                case PrizeAdded::alreadyThere:
                    ++skipped;
                    break;
                case PrizeAdded::failed: {
                    // The fault is told, and the question asked, with the tables let go of;
                    // going on holds them again from this entry on.
                    const std::uint32_t at = cat.recNo();
                    DBUNLOCKALL(app_);
                    told.tell();
                    faultTold = true;
                    // After a failure.
                    if (!ANTWOORDJANEE(app_, Comes::sometimes, "N.a.v. foutmelding: Wilt u verdergaan", 1)) return;
                    if (!LOCKFILES(app_, held, 5)) return;  // told
                    if (const Status back = cat.goTo(at); !back.ok()) {
                        DBUNLOCKALL(app_);
                        reportReadFailure(app_, back);
                        return;
                    }
                    break;
                }
            }
        }
    }
    DBUNLOCKALL(app_);
    lines.end();
    if (brokenOff) {
        // The prizes given stay, and a prize a cage has already is not given again: choosing
        // it again gives the rest.
        long given = 0;
        for (long n : counters_) given += n;
        return tellBrokenOff(app_, partlyDone("De eerste " + brokenOff->count() + " inschrijvingen zijn nagelopen (" +
                                                  std::to_string(given) + " prijzen toegekend)",
                                              "de rest niet"));
    }
    // Ends the run he started; with the prizes not given twice it carries a warning, and after a
    // fault it follows a box that came unasked.
    const bool warned = skipped > 0 || faultTold;
    closeRun(app_);  // the box after it tells what the run did
    MEDEDELING(app_, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
               skipped == 0 ? std::string("Klaar!")
                            : "Klaar!" + Session::cLineFeed + std::to_string(skipped) +
                                  " prijzen waren al toegekend en zijn niet nog eens toegekend.");
}

}  // namespace

void runPredicatePrizes(App& app, const PredicatePrizeRun& run) {
    app.db.area(kEpiArea).clearRelations();  // moving in EPI moves no other table
    for (const auto& [area, order] : {std::pair{kCatArea, kCatByCage}, std::pair{kEpvArea, kEpvByCode},
                                     std::pair{kEpiArea, kEpiByCode}}) {
        if (const Status st = app.db.area(area).setOrder(order); !st.ok()) {
            reportShowTableFailure(app, area, st);
            return;
        }
    }
    PredicatePrizeScreen screen(app, run);
    if (screen.read()) screen.walk();
}

}  // namespace zandor
