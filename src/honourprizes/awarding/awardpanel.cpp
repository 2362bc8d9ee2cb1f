// The panel at the right of the award entry form (EPcaDisplay) and its look-ups on F4 and F6:
// the judge's prizes near the number typed (EPcaZoek_inv) and the catalogue by cage.
#include "honourprizes/awarding/awardform.hpp"
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "platform/forms/dbedit.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// Paints the form's right-hand panel and fills the line from a list. Judge, prize and points are
// read from the records where KEURM, EPI and CAT stand, while the entry's other codes come from
// entry_, so the tables must be in place before display runs. The prize look-up moves EPI itself:
// a prize taken stays current for load(), otherwise EPI goes back to its earlier record. The cage
// look-up changes the two cage fields and leaves the checking to the Enter it queues.
constexpr int kAwardPanelCol = 47;
constexpr int kAwardPanelWidth = 33;

// A separator of the panel with its title spread over it.
void separator(App& app, int row, char first, const std::string& title) {
    KLEUR(app, 1);
    Screen& screen = app.con.screen();
    // The line fills columns 45 to 79: one joining character on the panel's left border, then 34
    // dashes. The title is written over it from column 47.
    screen.say(row, 45, std::string(1, first) + std::string(34, '\xC4'));
    screen.say(row, kAwardPanelCol, EXPAND(title, 1, '\xC4'));
}

// Padding to the width wipes what a longer earlier text left on the row; with a smaller width the
// columns beyond it stay as they were.
void value(App& app, int row, const std::string& text, int width = kAwardPanelWidth) {
    KLEUR(app, 4);
    app.con.screen().say(row, kAwardPanelCol, PADRIGHT(text, width));
}

}  // namespace

void AwardForm::display(int mode) {
    const bool judge = mode == 1 || mode == 9;
    const bool prize = mode == 2 || mode == 9;
    // A new prize also repaints the entry, so mode 2 sets both flags; mode 3 leaves the prize rows
    // alone.
    const bool entry = mode == 2 || mode == 3 || mode == 9;
    if (judge) {
        const WorkArea& keurm = app_.db.area(kKeurmArea);
        separator(app_, 3, '\xC5', "Keurmeester");
        value(app_, 4, JUSTLEFT(keurm.text("KEURMCD")));
        value(app_, 5, keurm.text("NAAM"));
    }
    if (prize) {
        const WorkArea& epi = app_.db.area(kEpiArea);
        const bool none = AllTrim(epi.text("EPCD")).empty();
        // With a blank prize code each row is still written, as blanks, so the previous prize does
        // not stay on screen.
        const auto shown = [none](const std::string& text) { return none ? std::string() : text; };
        separator(app_, 6, '\xC3', "Ereprijs");
        value(app_, 7, shown(GROEP(app_, epi.text("GROEPCD"), 3)));
        value(app_, 8, shown(EPCODE(app_, epi.text("EPSOORT"), 2)), 23);
        // The description is wrapped at 33 columns and only its first two lines are shown.
        value(app_, 9, shown(MemoLine(epi.text("NAAM"), kAwardPanelWidth, 1)));
        value(app_, 10, shown(MemoLine(epi.text("NAAM"), kAwardPanelWidth, 2)));
        value(app_, 11, shown(epi.text("WAARDE")));
        value(app_, 12, shown("Min.pred. " + epi.text("MINPRED")));
    }
    if (entry) {
        separator(app_, 13, '\xC3', "Inschrijving");
        separator(app_, 19, '\xC3', "Inzender");
        Screen& screen = app_.con.screen();
        if (AllTrim(cage_->text() + cageLetter_->text()).empty()) {
            // Only the rows under the two separators are cleared; rows 13 and 19 keep their
            // titles.
            screen.clearRect(14, kAwardPanelCol, 18, 79);
            screen.clearRect(20, kAwardPanelCol, 21, 79);
        } else {
            const std::string showGroup = entry_.showGroup;
            // A blank show group is not looked up. Otherwise the code is right-justified in two
            // places for the seek, so "3" is sought as " 3".
            const std::string shortName =
                AllTrim(showGroup).empty()
                    ? std::string()
                    : relatedFieldText(app_, kSubshowArea, kCodeOrder, "SUBSHOWCD", PADLEFT(AllTrim(showGroup), 2), "AFKORTING");
            // The group comes from the first two characters of the breed code, preceded by the
            // show group's short name when there is one.
            value(app_, 14, (AllTrim(shortName).empty() ? std::string() : AllTrim(shortName) + " ") +
                                GROEP(app_, Left(entry_.breed, 2), 3));
            ZOEKINDBF(app_, kRasArea, 2, entry_.breed, kCodeOrder, 15, kAwardPanelCol, 4, kAwardPanelWidth);
            ZOEKINDBF(app_, kKleurArea, 2, entry_.colour, kCodeOrder, 16, kAwardPanelCol, 4, kAwardPanelWidth);
            ZOEKINDBF(app_, kKlasArea, 2, entry_.klass, kCodeOrder, 17, kAwardPanelCol, 4, kAwardPanelWidth);
            // These come from CAT's current record, not from entry_, so CAT must stand on the
            // entry of this cage. Points "95" with predicate "ZG" give "Predikaat 95 ZG".
            const WorkArea& cat = app_.db.area(kCatArea);
            const std::string points = cat.text("PUNTEN");
            const std::string predicate = cat.text("PRED");
            value(app_, 18, AllTrim(predicate + points).empty() ? std::string()
                                                                 : "Predikaat " + AllTrim(points) + " " + predicate);
            ZOEKINDBF(app_, kInzArea, 2, entry_.exhibitor, kInzByCode, 20, kAwardPanelCol, 4, kAwardPanelWidth);
            ZOEKINDBF(app_, kInzArea, 5, entry_.exhibitor, kInzByCode, 21, kAwardPanelCol, 4, kAwardPanelWidth);
        }
    }
    // value() leaves colour 4 set; the form goes on in colour 1.
    KLEUR(app_, 1);
}

// The browse of the show's prizes, opened on the judge's prize nearest below the code typed.
// Enter takes a prize the judge may award into the form; Esc leaves the form as it was.
bool AwardForm::lookUpPrize() {
    form_.beginWindow();  // the same field again, unless a prize is taken
    kopBalk(false);
    Screen& screen = app_.con.screen();
    KLEUR(app_, 2);
    const int window = screen.wopen(3, 0, 20, 79, true);
    screen.wbox(Session::cFrames);

    WorkArea& epi = app_.db.area(kEpiArea);
    const std::uint32_t before = epi.recNo();
    const std::string typed = prizeKey();
    const auto atBefore = [&] {
        if (const Status st = epi.goTo(before); !st.ok()) reportReadFailure(app_, st);
    };
    // Starts at the judge's first prize and walks up to the first code not below the one typed.
    // With prizes 10, 20 and 30 and 25 typed, the walk stops at 30 and the step back lands on 20;
    // an exact match stays where it is.
    Result<bool> sought = epi.trySeek(judge_);
    Status st = sought.status();
    while (st.ok() && !epi.eof() && epi.text("KEURMCD") == judge_ && epi.text("EPCD") < typed) st = epi.skip(1);
    if (st.ok() && !epi.eof() && typed < epi.text("EPCD")) st = epi.skip(-1);
    if (!st.ok()) reportReadFailure(app_, st);
    // After a failure, at the end of the table or on another judge's prize, the browse opens on
    // the record the form had.
    if (!st.ok() || epi.eof() || epi.text("KEURMCD") != judge_) atBefore();

    // Coordinates count from inside the frame: the window's 18 rows and 80 columns leave rows 0 to
    // 15 and columns 0 to 77.
    const BrowseView view{
        .top = 0,
        .left = 0,
        .bottom = 15,
        .right = 77,
        .column = [](const WorkArea& a) {
            // The judge's name is read from KEURM, which follows the EPI row through the relation;
            // without it each row would show the same name. The gaps match the heading's widths,
            // such as 14 + 2 = 16 for the judge.
            return PADRIGHT(a.database().area(kKeurmArea).text("NAAM"), 14) + Space(2) + JUSTLEFT(a.text("EPCD")) +
                   Space(2) + PADRIGHT(a.text("NAAM"), 40) + Space(2) + JUSTLEFT(a.text("KOOI"));
        },
        .heading = PADRIGHT("Keurmeester", 16) + PADRIGHT("Prijs", 8) + PADRIGHT("Omschrijving", 42) + "Kooi",
        .footing = Session::cTekstAfbreken + " ENTER=Selecteren",
    };
    const auto endOnEnterOrEsc = [](BrowseMode mode, int key) {
        return mode == BrowseMode::Key && (key == Key::Enter || key == Key::Esc) ? BrowseReply::Abort
                                                                                  : BrowseReply::Continue;
    };
    int key = 0;
    while (!closeRequested(app_)) {
        Status failure;
        key = DBEDIT(app_.con, epi, view, endOnEnterOrEsc, &failure);
        if (!failure.ok()) {
            reportReadFailure(app_, failure);
            // A failed read counts as Esc, so no prize is taken and EPI is put back below.
            key = Key::Esc;
        }
        if (key != Key::Enter) break;
        // A prize not marked for awarding is refused, and the loop reopens the browse on that same
        // record.
        if (epi.text("TOEKEN") == Session::ja) {
            form_.go(Next::onward());  // on to the cage of the prize taken
            break;
        }
        MEDEDELING(app_, Comes::sometimes, "Deze prijs mag niet worden toegekend.", "Waarschuwing");  // a refusal
    }
    // The window closes before load() and display() paint, because they write to the form's own
    // screen.
    screen.wclose(window);
    KLEUR(app_, 1);
    if (key == Key::Enter) {
        load();
        display(2);
    } else {
        atBefore();
    }
    // Keys typed ahead in the browse must not end up in the form's fields.
    app_.con.keyboard().clearTypeAhead();
    return key == Key::Enter;
}

// F4 or F6 on the cage: the catalogue by cage; the cage chosen is put in the field and Enter
// after it, so the cage check runs on it as on a typed cage.
void AwardForm::pickCage() {
    // The fields' own values are handed over and stay unchanged after Esc, in which case no Enter
    // is queued.
    if (pickCageFromCatalogue(app_, cage_->value(), cageLetter_->value())) {
        paintLine();
        app_.con.keyboard().stuff(Key::Enter);
    }
}

bool pickCageFromCatalogue(App& app, Value& number, Value& letter) {
    // Relation set 3 applies only during the pick. Both outcomes must pass the switch back to set
    // 2, on which the prize screens depend.
    EPRelatie(app, 3);
    // The pick works on copies, so whatever it does to them reaches the caller only when a cage is
    // chosen.
    std::string cage = std::get<std::string>(number);
    std::string cageLetter = std::get<std::string>(letter);
    const bool chosen = ZOEKOPINDBF(app, kCatArea, "", kCatByCage, cage, 4, {}, &cageLetter);
    if (chosen) {
        // The cage moves from right-justified to the field's layout: "   12" becomes "12   ".
        number = PADRIGHT(JUSTLEFT(cage), 5);
        letter = PADRIGHT(cageLetter, 1);
    }
    EPRelatie(app, 2);
    return chosen;
}

}  // namespace zandor
