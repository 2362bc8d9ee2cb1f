// The automatic selection (EPaCB): up to four animal groups, four prize kinds and four clubs,
// each with "T" (mark the prizes that match) or "V" (unmark them), applied to every prize in one
// pass under the lock of the table. The last matching criterion decides; a prize that matches
// none keeps its mark. The pass is one journaled run: a break-off by the user commits the marks
// set so far; a failed read or write puts every mark back.
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/form.hpp"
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
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

namespace {

struct Section {
    char key;              // the letter of the choice
    const char* label;
    const char* field;     // the field of EPV compared
    int width;             // of the code
    int firstRow;          // of the first criterion
};
const Section kSections[] = {{'D', "Diergroep", "GROEPCD", 2, 6},
                             {'S', "Soort ereprijs", "EPSOORT", 2, 12},
                             {'V', "Vereniging", "SPECCD", 4, 18}};

// A code as compared: right-justified, leading blanks made "0" ("1" -> "01", blank -> "00").
std::string zeroFilledCode(const std::string& code, int width) { return PADLEFT(AllTrim(code), width, '0'); }

class AutoSelection {
public:
    explicit AutoSelection(App& app) : app_(app), form_(app.con) {
        for (const Section& s : kSections)
            for (int i = 0; i < 4; ++i) addCriterion(s, s.firstRow + i);
        form_.fieldLeft = [this](Field& left) { skipEmptyActions(form_.numberOf(left)); };
    }

    void run();

private:
    // A criterion of a section: a code and what is done with the prizes that hold it.
    struct Criterion {
        const Section* section;
        Field* code;
        Field* action;  // "T" add, "V" remove
    };
    void addCriterion(const Section& s, int row);
    // The criterion whose action is field n; nullptr when none.
    const Criterion* criterionWithAction(int n) const;
    void skipEmptyActions(int left);
    void paint();
    bool pass();

    App& app_;
    Form form_;
    std::vector<Criterion> criteria_;
};

void AutoSelection::addCriterion(const Section& s, int row) {
    form_.label(row, 0, s.label, 24);
    Field& code = form_.add(row, 27, Space(s.width), s.width == 4 ? "@K 9999" : "@K 99");
    Check check;
    if (s.key == 'V') {
        check = Check([this, row](Field& f) {
            return f.trimmed().empty() || ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, row, 56, 4);
        }, "leeg of een vereniging").onEveryLeave();  // shows the club's name
        form_.onSearch(form_.numberOf(code), [this, &code](SearchBy order) {
            std::string target = code.text();
            if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) code.value() = PADRIGHT(JUSTLEFT(target), 4);
        });
    } else {
        const char* array = s.key == 'D' ? "aDiergroep" : "aEpSoort";
        check = Check([this, row, array](Field& f) {
            return f.trimmed().empty() || ZOEKINARRAY(app_, array, f.trimmed(), row, 56, 4);
        }, s.key == 'D' ? "leeg of een diergroep" : "leeg of een soort ereprijs").onEveryLeave();  // shows its name
        form_.onSearch(form_.numberOf(code), [this, &code, array](SearchBy) {
            std::string target = code.text();
            if (ZOEKOPINARRAY(app_, array, "", "", target)) code.value() = target;
        });
    }
    code.validator(check);
    Field& action = form_.add(row, 32, Space(1), "!", Check([&code](Field& f) {
        return code.trimmed().empty() ? f.trimmed().empty() || f.text() == "T" || f.text() == "V"
                                      : f.text() == "T" || f.text() == "V";
    }, "T of V"));
    criteria_.push_back({&s, &code, &action});
}

const AutoSelection::Criterion* AutoSelection::criterionWithAction(int n) const {
    for (const Criterion& c : criteria_)
        if (form_.numberOf(*c.action) == n) return &c;
    return nullptr;
}

// The action of an empty code is passed by, both ways.
void AutoSelection::skipEmptyActions(int left) {
    const int n = form_.current();
    const Criterion* next = criterionWithAction(form_.readsAgain() ? n : left + 1);
    if (next == nullptr || !next->code->trimmed().empty()) return;
    if (!form_.readsAgain()) form_.continueAt(left + 2);  // the loop goes on past the action
    else if (n > left) form_.continueAt(std::min(n + 1, form_.loopLast));
    else form_.continueAt(n - 1);
}

void AutoSelection::paint() {
    KLEUR(app_, 4);
    for (const Criterion& c : criteria_) {
        if (c.action->trimmed().empty()) c.code->value() = Space(c.section->width);
        if (c.code->trimmed().empty()) c.action->value() = Space(1);
    }
    form_.paintValues();
    for (const Criterion& c : criteria_)
        if (!c.code->trimmed().empty()) c.code->validate();  // the description beside it
    KLEUR(app_, 1);
}

void AutoSelection::run() {
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, "Automatische selectie", "Basisbestand ereprijzen");
    form_.paint(1);
    screen.say(2, 0, "Waarop wilt u selecteren?  (D)iergroep");
    screen.say(3, 0, PADRIGHT("(S)oort ereprijs, (V)ereniging of (B)eginnen met selectie", 73, '.') + ":");
    for (int row : {4, 10, 16}) screen.say(row, 0, Session::cStreep);
    for (int row : {5, 11, 17}) screen.say(row, 25, "Code (T)oevoegen/(V)erwijderen Omschrijving");
    Form question(app_.con);
    Field& choice = question.add(3, 75, std::string("D"), "!", oneOf("DSVB"));
    for (;;) {
        statusLine(app_, Session::cTekstZoek);
        paint();
        if (!question.read()) return;
        const char chosen = choice.text()[0];
        if (chosen == 'B') {
            // Follows his choice B.
            if (ANTWOORDJANEE(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2) &&
                // Follows his J.
                ANTWOORDJANEE(app_, Comes::everyTime, "Wilt u beginnen met automatisch selecteren", 2) &&
                ANTWOORDJANEE(app_, Comes::lastChance, "Zeker weten", 2)) {  // cannot be undone
                pass();  // a refusal or a failure was told; the screen closes either way
                return;
            }
            continue;
        }
        std::vector<const Criterion*> section;
        for (const Criterion& c : criteria_)
            if (c.section->key == chosen) section.push_back(&c);
        if (!section.empty())  // Esc: back to the question
            form_.readFields(form_.numberOf(*section.front()->code), form_.numberOf(*section.back()->action));
    }
}

// The pass over the base file; false when it was refused or broken off.
bool AutoSelection::pass() {
    struct Marking {
        const char* field;
        int width;
        std::string code;
        std::string mark;
    };
    std::vector<Marking> criteria;
    for (const Criterion& c : criteria_) {
        const Section& s = *c.section;
        if (c.code->trimmed().empty()) continue;
        const std::string action = c.action->text();
        criteria.push_back({s.field, s.width, zeroFilledCode(c.code->text(), s.width),
                            action == "V" ? Session::nee : action == "T" ? Session::ja : std::string()});
    }
    if (!selectionAdministrator(app_)) return false;
    WorkArea& epv = app_.db.area(kEpvArea);
    // One journaled run, begun before the lock: a failure puts every mark back; a break-off by
    // the user keeps the marks set so far.
    ShowRun run(app_, "Automatische selectie");
    if (!run.began().ok()) {
        reportNotStored(app_, epv, "De automatische selectie", run.began());
        return false;
    }
    if (!LOCKFILE(app_, epv, 3)) return false;
    RunLines lines(app_);
    lines.banner("*** Bezig met selecteren voor algemene selectie ***");
    lines.hint(Session::cTekstAfbreken);
    const std::uint32_t count = epv.lastRec();
    Status st = run.preserveAll(epv);  // every mark noted first, in one go
    if (st.ok()) st = epv.setOrder(kRecordOrder);
    std::optional<WalkStop> brokenOff;
    long walked = 0;
    RunProgress progress(app_, "selecteren");
    Status walk = st.ok() ? epv.goTop() : st;
    for (; st.ok() && walk.ok() && !epv.eof(); walk = epv.skip(1), ++walked) {
        if (progress.stopRequested()) {
            brokenOff = walkStoppedAt(epv, walked);
            break;
        }
        progress.line([&] {
            const long done = count == 0 ? 0 : static_cast<long>(epv.recNo()) * 100 / static_cast<long>(count);
            return "Verwerkt " + PADLEFT(std::to_string(done), 3) + "% van het bestand.";
        });
        std::string mark;
        for (const Marking& c : criteria)
            if (!c.mark.empty() && zeroFilledCode(epv.text(c.field), c.width) == c.code) mark = c.mark;
        if (!mark.empty() && mark != epv.text("AFDRUK")) st = epv.putText("AFDRUK", mark);
    }
    if (st.ok()) st = walk;  // a record that could not be read ends the pass, putting the marks back
    if (st.ok()) st = epv.commit();
    if (st.ok()) st = commitWrites(app_);
    st = run.finish(st);
    epv.release();  // the run is over: committed or put back
    setPrizeTableOrder(app_, kEpvArea, kEpvByCode);
    app_.con.keyboard().clearTypeAhead();
    lines.end();  // the run is over: a box that tells a failure stands without its lines
    reportReadFailure(app_, epv.goTop());
    if (!st.ok()) {
        reportNotStored(app_, epv, "De automatische selectie", st);
        return false;
    }
    if (!brokenOff) return true;
    // The marks set stay: choosing it again with the same codes sets the rest.
    tellBrokenOff(app_, partlyDone("De selectie is gemaakt voor de eerste " + brokenOff->count() +
                                       " ereprijzen van het basisbestand",
                                   "voor de rest niet"));
    return false;
}

}  // namespace

void EPaCB(App& app) {
    AutoSelection selection(app);
    selection.run();
}

}  // namespace zandor
