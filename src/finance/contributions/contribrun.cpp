// The journaled run over the members that the calculation, the purge and the transfer share.
#include <optional>

#include "finance/contributions/contribruns.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

Status stampRecord(App& app, WorkArea& area) { return area.putText("CHECK", STAMP(app)); }

bool contributionAdministrator(App& app) {
    return administratorGate(app, Gate::Short,
                             {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"});
}

Field& addClubCodeField(App& app, Form& form, int row, int col, int nameRow, int nameCol) {
    Field& code = form.add(row, col, Space(4), "@K 9999", [&app, nameRow, nameCol](Field& f) {
        if (Empty(f.text())) return f.refuse("Vul de code van de vereniging in (F4/F6=Zoeken)");
        if (ZOEKINDBF(app, kSpcArea, 2, numberForm(f.text(), 4), kCodeOrder, nameRow, nameCol, 4)) return true;
        // The look-up refused a club it could not read (a damaged index) with that reason.
        if (!app.db.area(kSpcArea).lastError().ok()) return false;
        return f.refuse(unknownCodeText(app, kSpcArea, "Vereniging", AllTrim(f.text())));
    }).checkOnEveryLeave();  // shows the club's name
    form.onSearch(form.numberOf(code), [&app, &code](SearchBy order) {
        std::string target = std::get<std::string>(code.value());
        if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) code.value() = PadR(target, 4);
    });
    return code;
}

std::string clubKey(const Field& code) { return numberForm(code.text(), 4); }

bool memberOfClub(const WorkArea& inz, const std::string& club) {
    for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"})
        if (numberForm(inz.text(field), 4) == club) return true;
    return false;
}

namespace {

// Walks the table and hands every record to `each`; the first failure ends the walk, and a
// break-off (only where the run can be broken off) sets `stop`.
Status walkMembers(App& app, const MemberRun& run, const std::function<Status(WorkArea&)>& each,
                   const std::function<void()>& paint, std::optional<WalkStop>& stop) {
    WorkArea& inz = app.db.area(run.walked);
    std::optional<ShowDeleted> showDeleted;
    if (run.deletedToo) showDeleted.emplace(app.db);
    Status st = inz.setOrder(run.order);
    RunProgress progress(app, run.work);
    long handled = 0;
    for (st = st.ok() ? inz.goTop() : st; st.ok() && !inz.eof(); st = inz.skip(1), ++handled) {
        if (run.brokenOff && progress.stopRequested()) {
            stop = walkStoppedAt(inz, handled);
            break;
        }
        progress.line([&] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); }, paint);
        if (!(st = each(inz)).ok()) break;
    }
    if (paint) paint();  // the totals as the run left them
    return st;
}

// The record numbers of the walked table that the run changes (MemberRun::changes).
std::vector<std::uint32_t> recordsChanging(App& app, const MemberRun& run) {
    WorkArea& walked = app.db.area(run.walked);
    std::optional<ShowDeleted> showDeleted;
    if (run.deletedToo) showDeleted.emplace(app.db);
    std::vector<std::uint32_t> recnos;
    for (std::uint32_t r = 1; r <= walked.lastRec(); ++r)
        if (walked.goTo(r).ok() && (run.deletedToo || !walked.deleted()) && run.changes(walked)) recnos.push_back(r);
    return recnos;
}

}  // namespace

namespace {

// The run under its locks; what it finds is told once the locks and the run are gone (`told`).
MemberRunEnd runUnderLocks(App& app, const MemberRun& run, const std::function<Status(WorkArea& walked)>& each,
                   const std::function<void()>& paint, TellAfterRelease& told) {
    const auto notStored = [&](const Status& why) {
        told.note([&app, &run, why] {
            tellFault(app, why, Situation::doing(run.title + " is afgebroken; " + run.notStored + " in het bestand " +
                                                 DBFBESTANDNAAM(app, true, true, run.changed) + "."));
        });
    };
    ShowRun journal(app, run.title);
    if (!journal.began().ok()) {
        notStored(journal.began());
        return MemberRunEnd::notStored;
    }
    std::vector<WorkArea*> locked;
    const auto release = [&] {
        Status released;
        for (WorkArea* area : locked)
            if (Status st = area->unlock(); released.ok()) released = st;
        return released;
    };
    for (int n : run.tables) {
        WorkArea& area = app.db.area(n);
        if (!area.lockFile(3).ok()) {
            told.note([&app, n] { MELDINGINGEBRUIK(app, tableCaption(n)); });
            Status st = journal.finish(Status());  // nothing was changed
            if (Status released = release(); st.ok()) st = released;
            if (!st.ok()) notStored(st);
            return MemberRunEnd::notStored;
        }
        locked.push_back(&area);
    }
    RunLines lines(app);
    if (run.brokenOff) lines.hint(Session::cTekstAfbreken);
    Status st;
    if (run.changes) {
        st = journal.preserve(app.db.area(run.changed), recordsChanging(app, run));
    } else {
        st = journal.preserveAll(app.db.area(run.changed));
        for (int n : run.alsoChanged)
            if (st.ok()) st = journal.preserveAll(app.db.area(n));
    }
    if (!st.ok()) {
        // Nothing was changed yet: that is what the user needs to hear, not the journal's file.
        (void)journal.finish(st);
        (void)release();
        lines.end();
        // The journal's file is no file the user knows: the cause names the folder.
        told.note([&app, &run, st] {
            tellFault(app, st.withOutcome("Er is niets gewijzigd."),
                      Situation::doing(run.title + " is afgebroken; " + run.notStored + " in het bestand " +
                                       DBFBESTANDNAAM(app, true, true, run.changed) +
                                       ": de records konden niet vooraf worden vastgelegd."));
        });
        return MemberRunEnd::notStored;
    }
    std::optional<WalkStop> stop;
    if (st.ok() && run.before) st = run.before();
    if (st.ok()) st = walkMembers(app, run, each, paint, stop);
    const bool undo = st.ok() && stop && run.undoneWhenBrokenOff;
    if (st.ok() && !undo && run.after) st = run.after();
    for (WorkArea* area : locked)
        if (st.ok() && !undo) st = area->commit();
    if (st.ok() && !undo) st = commitWrites(app);
    st = undo ? journal.undo() : journal.finish(st);
    if (Status released = release(); st.ok()) st = released;
    lines.end();  // the run is over: its hint goes before the box that closes it
    if (!st.ok()) {
        notStored(st);
        return MemberRunEnd::notStored;
    }
    if (!stop) return MemberRunEnd::ended;
    told.note([&app, &run, stop] { tellBrokenOff(app, run.brokenOff(*stop)); });
    return MemberRunEnd::brokenOff;
}

}  // namespace

MemberRunEnd runOverMembers(App& app, const MemberRun& run, const std::function<Status(WorkArea& walked)>& each,
                            const std::function<void()>& paint) {
    TellAfterRelease told;
    const MemberRunEnd end = runUnderLocks(app, run, each, paint, told);
    told.tell();
    return end;
}

std::function<std::string(const WalkStop&)> doneForTheFirst(std::string records, std::string done) {
    return [records = std::move(records), done = std::move(done)](const WalkStop& stop) {
        return partlyDone("Van de eerste " + stop.count() + " " + records + " " + done, "van de rest niet");
    };
}

std::string breederHeading(int kind) { return AllTrim(CHARREM(".", FKNRNAAM(kind))); }

}  // namespace zandor
