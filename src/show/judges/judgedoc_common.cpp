// The pieces the screens of the judge documents share: the animal groups, the one judge,
// the filter on the entries, the language of a judge and the checks before a run.
#include <set>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgechoice.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Supplies the input fields, filters and checks that come before a judge document, and the
// JudgeDocument object that carries the document from opening to its end. A document is opened
// with open or openHeld, filled through write and closed by finish, finishBrokenOff or readFailed.
// Those paths come together in end, which sets ended_; after that write returns false and the
// closing methods do nothing. markJudgesWithEntries prepares KEURM by setting SYSSELECT for the
// judges with entries in the chosen groups.
const std::string kGroupsAccepted = "diergroepen van twee cijfers, gescheiden door een komma (01,05,11,12)";

}  // namespace

Check animalGroupsCheck() {
    return {[](Field& f) {
                // Everything but digits and commas is dropped first, so spaces between the groups
                // do no harm.
                const std::string typed = CHARONLY("1234567890,", f.text());
                if (Len(CHARONLY("1234567890", typed)) < 2) return false;
                // Every group between the commas: one or two digits. "0105" is not two groups.
                std::size_t start = 0;
                // The text after the last comma is measured too, with the end of the string
                // standing in for a comma. "01,05" gives two parts of 2 and passes; an empty part,
                // as in "01,,05", has length 0 and passes as well.
                while (start <= typed.size()) {
                    std::size_t comma = typed.find(',', start);
                    if (comma == std::string::npos) comma = typed.size();
                    if (comma - start > 2)
                        return f.refuse("Diergroepen niet goed ingevuld. Moet zijn: twee cijfers + een komma. "
                                        "Bijvoorbeeld 01,05,11,12");
                    start = comma + 1;
                }
                return true;
            },
            kGroupsAccepted};
}

Field& animalGroupsField(App& app, InputScreen& screen, int row, int col) {
    return screen.field(row, col, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + Replicate("X", 53),
                        animalGroupsCheck());
}

std::vector<Field*> secretaryLineFields(InputScreen& screen, int row) {
    // One "!" and 499 "X" make 500 positions, the length the proposals are padded to.
    const std::string picture = "@KS73 !" + Replicate("X", 499);
    std::vector<Field*> lines;
    for (const char* proposal : {"De keurdag is op ..", "Adres TT: ", ""})
        lines.push_back(&screen.field(row + static_cast<int>(lines.size()), 5, PADRIGHT(proposal, 500), picture));
    return lines;
}

std::string secretaryLine(const Field& line) {
    const std::string text = AllTrim(line.text());
    // A proposal left unchanged counts as nothing typed. AllTrim takes the final space off "Adres
    // TT: ", so the comparison is without it; these texts must follow those in
    // secretaryLineFields.
    return text == "De keurdag is op .." || text == "Adres TT:" ? std::string() : text;
}

Field& oneJudgeField(App& app, InputScreen& screen, Field& which, int row, int col, int nameRow, int nameCol) {
    const Check known = knownJudge(app);
    Field& judge = screen.field(row, col, Space(4), "@K 9999", {[&app, known, nameRow, nameCol](Field& f) {
        if (!known.test(f)) return false;
        // Padded to 30 so that a shorter name wipes out the rest of a longer one shown earlier.
        sayInColour(app, 4, nameRow, nameCol, PADRIGHT(app.db.area(kKeurmArea).text("NAAM"), 30));
        return true;
    }, known.accepts});
    judge.checkOnEveryLeave();  // shows the judge's name
    judge.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.form().onSearch(screen.form().numberOf(judge), [&app, &judge](SearchBy order) {
        std::string target = AllTrim(judge.text());
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) judge.set(PADRIGHT(AllTrim(target), 4));
    });
    return judge;
}

Filter judgeEntriesFilter(const GroupList& groups, const std::optional<std::string>& judge) {
    std::string text = "Left(CAT->rascd,2) in " + groups.text();
    if (judge) text += " .and. CAT->keurmcd = \"" + *judge + "\"";
    // Groups and judge are captured by value because the filter outlives this call. The text above
    // states the same condition and must change along with it. The judge code has to come in as
    // stored, right-aligned; without one, all judges pass.
    return {text, [groups, judge](const WorkArea& a) {
                return groups.contains(Left(a.text("RASCD"), 2)) && (!judge || a.text("KEURMCD") == *judge);
            }};
}

JudgeLanguage judgeLanguage(App& app, const std::string& country) {
    const std::string code = TAALCODE(app, country);
    if (code == "D") return JudgeLanguage::German;
    if (code == "E") return JudgeLanguage::English;
    // Any other code falls back to Dutch.
    return JudgeLanguage::Dutch;
}

bool allEntriesJudged(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // Drops whatever filter the caller had, so the whole of CAT is tested. An empty CAT gives
    // true; a failed read gives false, just as an entry without a judge does.
    cat.clearFilter();
    bool judged = true;
    Status s = cat.goTop();
    for (; s.ok() && !cat.eof(); s = cat.skip(1)) {
        if (Empty(cat.text("KEURMCD"))) {
            judged = false;
            break;
        }
    }
    if (!s.ok()) {
        reportShowTableFailure(app, kCatArea, s);
        return false;
    }
    if (!judged)
        MEDEDELING(app, Comes::sometimes,
                   "Niet alle kooinummers zijn aan keurmeesters gekoppeld. Eerst alles koppelen. Kijk bij bladeren "
                   "inschrijvingen op volgorde van keurmeester.",
                   "Let op!");  // a check that failed
    return judged;
}

JudgeDocument::JudgeDocument(App& app, std::string title) : app_(app), run_(std::make_unique<RtfRun>()) {
    run_->cBestand = std::move(title);
}

JudgeDocument::~JudgeDocument() {
    // A document left without a closing call is still ended here, and abandoned if its run is
    // open.
    if (!ended_) end();
}

void JudgeDocument::end() {
    ended_ = true;
    if (run_->isOpen()) run_->abandon();
    TTeClose(app_);
}

bool JudgeDocument::open() {
    if (PREPAIRPRINTTOFILE(app_, *run_)) return true;
    end();
    return false;
}

bool JudgeDocument::openHeld() {
    if (!open()) return false;
    if (lockEntriesWhenAsked(app_)) return true;
    // The document is already open at this point, so a refused hold has to abandon it.
    end();
    return false;
}

bool JudgeDocument::write(std::string_view text) {
    if (ended_) return false;
    if (run_->RTFWRITE(text)) return true;
    FCLOSE(app_, *run_);  // drops the document and tells the user
    end();
    return false;
}

void JudgeDocument::finish() {
    if (ended_) return;
    if (run_->RTFWRITE(app_.rtf.rtf_enddoc)) {
        // finished_ is set only from the result of finishDocument, not when the closing code could
        // not be written.
        finished_ = finishDocument(app_, *run_);
    } else {
        FCLOSE(app_, *run_);
    }
    end();
}

void JudgeDocument::finishBrokenOff(std::string_view what) {
    if (ended_) return;
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    zandor::finishBrokenOff(app_, *run_, what);
    finished_ = !run_->failed();
    end();
}

void JudgeDocument::readFailed(const Status& failure) {
    if (ended_) return;
    reportReadFailure(app_, failure);
    end();
}

bool markJudgesWithEntries(App& app, const GroupList& groups) {
    WorkArea& keurm = app.db.area(kKeurmArea);
    WorkArea& cat = app.db.area(kCatArea);
    const std::string what = "De markering van de keurmeesters";
    // The judges with entries in the groups: one walk over the entries.
    std::set<std::string> judged;
    Status st = cat.setOrder(kCatByJudge);
    cat.setFilter(judgeEntriesFilter(groups, std::nullopt));
    for (st = st.ok() ? cat.goTop() : st; st.ok() && !cat.eof(); st = cat.skip(1)) judged.insert(cat.text("KEURMCD"));
    // Cleared before the status is tested, so a failed walk leaves no filter behind either.
    cat.clearFilter();
    if (!st.ok()) {
        reportShowTableFailure(app, kCatArea, st);
        return false;
    }
    ShowRun run(app, "Keurmeesters markeren");
    if (!run.began().ok()) {
        reportNotStored(app, keurm, what, run.began());
        return false;
    }
    if (!LOCKFILE(app, keurm, 5)) return false;  // told, naming the table
    // Comes before the first putText, so that run.finish can put the old marks back after a
    // failure.
    st = run.preserveAll(keurm);
    const std::uint32_t before = keurm.recNo();
    // Reading and writing keep separate statuses: walk for the steps through KEURM, st for the
    // marks. Either one stops the loop, and they are joined before the commit.
    Status walk = st.ok() ? keurm.goTop() : st;
    for (; st.ok() && walk.ok() && !keurm.eof(); walk = keurm.skip(1)) {
        const std::string mark = judged.count(keurm.text("KEURMCD")) ? Session::ja : Session::nee;
        if (keurm.text("SYSSELECT") != mark) st = keurm.putText("SYSSELECT", mark);
    }
    if (st.ok()) st = walk;
    if (st.ok()) st = keurm.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    keurm.release();  // committed, or put back by the run: the document reads the judges unheld
    // KEURM returns to its record after a failure too, but an earlier error is not replaced by one
    // from this step.
    if (const Status back = keurm.goTo(before); st.ok() && !back.ok()) st = back;
    if (!st.ok()) reportNotStored(app, keurm, what, st);
    return st.ok();
}

bool lockEntriesWhenAsked(App& app) {
    return holdForPrint(app, app.db.area(kCatArea), 5);
}

}  // namespace zandor
