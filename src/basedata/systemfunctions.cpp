// The system functions of a code table (Ohz): undoing deletions (Ohza) and making room in the
// code numbering of breeds and colours (Ohzb).
//
// Making room raises every code of one group from a chosen code upward by 50. The rules:
//  1. It runs only while the show has no entries, only for the administrator, and only when
//     the highest number of the group below the reserved 9998 and 9999 is at most 9900.
//  2. Under the lock of the code table, the entries table and the honour prizes are locked
//     too, the absence of entries is checked again, and the whole shift is worked out before
//     anything is written.
//  3. The honour prizes (EPI) that hold a shifted code get the new code as well.
//  4. The worked-out shift is written to a journal in the show folder before the first
//     record changes and removed after the last. A shift that is broken off is finished from
//     the journal the next time the table is opened in the base-data menu: a record is
//     changed only while it still holds its old code, so finishing twice changes nothing.
#include <sstream>
#include <vector>

#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kStep = 50;

// One change of the shift: field `field` of record `recno` of table `table` from `oldCode`
// to `newCode`. The journal holds one per line: table|field|recno|old|new.
struct ShiftStep {
    int table = 0;
    std::string field;
    std::uint32_t recno = 0;
    std::string oldCode;
    std::string newCode;
};

std::string journalPath(const App& app) { return app.folders.cMapDataShow + "opschuiven.jnl"; }

std::string journalText(const std::vector<ShiftStep>& steps) {
    std::string text;
    for (const ShiftStep& s : steps)
        text += std::to_string(s.table) + "|" + s.field + "|" + std::to_string(s.recno) + "|" + s.oldCode + "|" +
                s.newCode + "\n";
    return text;
}

std::vector<ShiftStep> readJournal(const std::string& text) {
    std::vector<ShiftStep> steps;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            parts.push_back(line.substr(from, bar - from));
        parts.push_back(line.substr(from));
        if (parts.size() != 5) continue;
        ShiftStep s;
        s.table = static_cast<int>(Val(parts[0]));
        s.field = parts[1];
        s.recno = static_cast<std::uint32_t>(Val(parts[2]));
        s.oldCode = parts[3];
        s.newCode = parts[4];
        if ((s.table == kRasArea || s.table == kKleurArea || s.table == kEpiArea) && s.recno > 0) steps.push_back(s);
    }
    return steps;
}

// Opens table n in its work area with its index files when it is not open; remembers it in
// `opened` so that it can be closed again.
bool ensureOpen(App& app, int n, std::vector<int>& opened) {
    if (app.db.area(n).used()) return true;
    if (!openShowTable(app, n, false, 5).ok()) return false;
    opened.push_back(n);
    return true;
}

// Writes the steps whose record still holds the old code; every changed record is stamped.
Status applySteps(App& app, const std::vector<ShiftStep>& steps, bool showProgress) {
    const std::string stamp = STAMP(app);
    RunProgress progress(app);
    for (const ShiftStep& s : steps) {
        WorkArea& area = app.db.area(s.table);
        if (Status st = area.goTo(s.recno); !st.ok()) return st;
        if (area.eof() || area.text(s.field) != s.oldCode) continue;
        if (Status st = area.putText(s.field, s.newCode); !st.ok()) return st;
        if (Status st = area.putText("CHECK", stamp); !st.ok()) return st;
        if (Status st = area.commit(); !st.ok()) return st;
        if (showProgress && s.table != kEpiArea) {
            progress.line([&] {
                return s.oldCode + " --> " + s.newCode + (s.table == kKleurArea ? " " + area.text("KLEUR") : "");
            });
        }
    }
    return {};
}

// Every step wrote and committed its record (applySteps), so nothing is left to write here.
void releaseTables(App& app, const std::vector<int>& locked, const std::vector<int>& opened) {
    for (int n : locked) app.db.area(n).release();
    for (int n : opened) app.db.closeQuietly(n);
}

// The shift of the group of `startKey` from that code upward, worked out in the code table
// (order 1, deleted records visible) and the honour prizes. Empty with a message text when
// it is refused, or with the failure of a read that broke off the working out: a shift of
// part of the group or of part of the honour prizes must not be carried out.
struct ShiftPlan {
    std::vector<ShiftStep> steps;
    std::string refusal;  // "" when the plan may be carried out
    Status unread;        // a read that failed
};

ShiftPlan planShift(App& app, int table, const std::string& startKey) {
    ShiftPlan plan;
    WorkArea& area = app.db.area(table);
    const std::string field = keyFieldOf(table);
    const std::string group = Left(startKey, 2);
    // The first failure of a move, or of a read of a record (an empty text), is kept; a failed
    // move leaves end of file, which ends the walks.
    const auto move = [&plan](Status moved) {
        if (plan.unread.ok()) plan.unread = moved;
    };
    // The start code is sought with deleted records still hidden.
    if (const Result<bool> found = area.trySeekIn(kCodeOrder, startKey); !found.ok()) move(found.status());
    ShowDeleted showDeleted(app.db);
    // The last record of the group (the last record of the table when the walk runs past it).
    while (!area.eof() && Left(area.text(field), 2) == group) move(area.skip(1));
    move(area.lastError());
    move(area.skip(-1));
    // The reserved numbers are passed over once each.
    if (SubStr(area.text(field), 3, 4) == "9999") move(area.skip(-1));
    if (SubStr(area.text(field), 3, 4) == "9998") move(area.skip(-1));
    move(area.lastError());
    if (!plan.unread.ok()) return plan;
    if (area.eof() || Left(area.text(field), 2) != group) {
        plan.refusal = "Niets van deze diergroep gevonden";
        return plan;
    }
    if (SubStr(area.text(field), 3, 4) > "9900") {
        plan.refusal = "Laatste code is hoger dan 9900. Invoegen wordt niet gedaan.";
        return plan;
    }
    std::vector<std::pair<std::string, std::string>> codes;  // old -> new
    while (!area.eof() && area.text(field) >= startKey) {
        const std::string oldCode = area.text(field);
        const std::string newCode = group + Str(Val(SubStr(oldCode, 3, 4)) + kStep, 4);
        plan.steps.push_back({table, field, area.recNo(), oldCode, newCode});
        codes.emplace_back(oldCode, newCode);
        move(area.skip(-1));
        if (area.bof()) break;
    }
    move(area.lastError());
    if (!plan.unread.ok()) return plan;
    // The honour prizes that hold one of the shifted codes.
    WorkArea& epi = app.db.area(kEpiArea);
    const std::string epiField = table == kRasArea ? "RASCD" : "KLEURCD";
    epi.useOrder(kRecordOrder);
    Status read = epi.goTop();
    for (; read.ok() && !epi.eof(); read = epi.skip(1)) {
        const std::string code = epi.text(epiField);
        if (!(read = epi.lastError()).ok()) break;
        for (const auto& [oldCode, newCode] : codes)
            if (code == oldCode) plan.steps.push_back({kEpiArea, epiField, epi.recNo(), oldCode, newCode});
    }
    move(read);
    epi.useOrder(kEpiByCode);
    return plan;
}

// The count of the entries table, records marked as deleted included; -1 when it cannot be
// opened.
long entryCount(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (cat.used()) return static_cast<long>(cat.lastRec());
    if (!openShowTable(app, kCatArea, false, 5, 0).ok()) return -1;
    const long count = static_cast<long>(cat.lastRec());
    app.db.closeQuietly(kCatArea);  // only counted
    return count;
}

// The pick lists of the animal group and of the code of that group in `table`.
void OHzbZoek(App& app, Field& group, Field& code, bool onGroup, int table, SearchBy order) {
    if (onGroup) {
        std::string target = group.text();
        if (ZOEKOPINARRAY(app, "aDiergroep", "", "", target)) group.set(PADRIGHT(target, 2));
    } else {
        std::string target = code.text();
        if (ZOEKOPINDBF(app, table, "", order, target, table == kKleurArea ? 0 : 4, group.text()))
            code.set(PADRIGHT(JUSTLEFT(target), 4));
    }
}

}  // namespace

bool finishPendingShift(App& app) {
    const std::string file = journalPath(app);
    if (!FILEEXISTS(file)) return true;
    const std::vector<ShiftStep> steps = readJournal(INLEZENFILE(file));
    std::vector<int> opened, locked;
    bool ready = true;
    for (int n : {kRasArea, kKleurArea, kEpiArea}) {
        bool needed = false;
        for (const ShiftStep& s : steps) needed = needed || s.table == n;
        if (!needed) continue;
        if (!ensureOpen(app, n, opened) || !app.db.area(n).lockFile(5).ok()) {
            ready = false;
            break;
        }
        locked.push_back(n);
    }
    Status st;
    if (ready) {
        ShowDeleted showDeleted(app.db);
        st = applySteps(app, steps, false);
    }
    releaseTables(app, locked, opened);
    if (ready && st.ok()) st = commitWrites(app);
    if (!ready || !st.ok()) return false;
    return FILEDELETE(file) >= 0 && !FILEEXISTS(file);
}

void Ohza(App& app, WorkArea& area) {
    area.useOrder(kCodeOrder);
    app.db.setDeletedHidden(false);
    area.setFilter({"Deleted()", [](const WorkArea& a) { return a.deleted(); }});
    (void)area.goTop();  // a failed read leaves end of file, which the browse shows as empty
    OHbBrowse(app, area, BrowseKind::undo);
    app.db.setDeletedHidden(true);
    area.clearFilter();
}

void Ohzb(App& app, WorkArea& area) {
    const int table = area.number();
    Screen& screen = app.con.screen();
    if (!finishPendingShift(app)) {
        MEDEDELING(app, Comes::sometimes,
                   "Een eerder afgebroken opschuiving kan nog niet worden afgemaakt. Probeer het later opnieuw.",
                   "Attentie");  // a clash
        return;
    }
    BEELDSCHERM(app, "Tussenvoegen van ruimte", tableCaption(table));
    const std::pair<int, std::string> explanation[] = {
        {3, "Voor het invoeren van nieuwe rassen en"}, {4, "kleuren is het soms noodzakelijk om"},
        {5, "eerst ruimte te maken voor een nieuwe"},   {6, "groep van rassen of kleuren."},
        {8, "Bij tussenvoegen worden alle codes"},      {9, "vanaf de door u op te geven code met"},
        {10, "50 opgeschoven. Deze door u op te"},      {11, "dient een bestaande code te zijn."},
        {14, "Codes 9998+9999 worden overgeslagen."},   {15, "Voor alle zekerheid eerst herïndexeren."_cp},
        {16, "Als er een andere code boven 9900"},      {17, "wordt gevonden, wordt invoegen niet"},
        {18, "uitgevoerd."}};
    Form form(app.con);
    for (const auto& [row, text] : explanation) form.text(row, 0, text);
    form.label(7, 42, "Diergroep", 31);
    form.label(8, 42, "Naam", 8);
    form.label(10, 42, "Vanaf code (eerste nummer)", 31);
    form.label(11, 42, "Naam", 8);
    form.hint(PADRIGHT(Session::cTekstZoek, 80));
    form.paintScreen = [&screen](int) { screen.box(2, 40, 21, 40); };
    Field& group = form.add(7, 75, app.user.m_DefaultDierGroep, "@K 99", [&app](Field& f) {
        return Len(AllTrim(f.text())) == 2 && ZOEKINARRAY(app, "aDiergroep", f.text(), 8, 53, 4);
    }).checkOnEveryLeave();  // shows the group's name
    Field& start = form.add(10, 75, Space(4), "@K 9999", [&app, table, &group](Field& f) {
        const std::string key = groupForm(group.trimmed()) + numberForm(f.text(), 4);
        return !Empty(f.text()) && ZOEKINDBF(app, table, 2, key, kCodeOrder, 11, 53, 4);
    }).checkOnEveryLeave();  // shows the code's name
    for (Field* f : {&group, &start}) {
        form.onSearch(form.numberOf(*f), [&app, &group, &start, f, table](SearchBy order) {
            OHzbZoek(app, group, start, f == &group, table, order);
        });
    }
    form.valueColor = app.show.aKleur[3];
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1); };
    if (!form.run()) return;

    const std::string startKey = groupForm(group.trimmed()) + numberForm(start.trimmed(), 4);
    const long entries = entryCount(app);
    if (entries < 0) return;
    if (entries > 0) {
        MEDEDELING(app, Comes::sometimes, "Er zijn inschrijvingen aanwezig! Tussenvoegen wordt niet uitgevoerd.",
                   "Attentie");  // a refusal
        return;
    }
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u 50 stuks opschuiven", 2)) return;  // follows the form
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (app.session.cUserNummer != "9") {
        MEDEDELING(app, Comes::sometimes, "U bent niet bevoegd! Aleen gebruiker 9 (beheerder) is bevoegd.",
                   "Waarschuwing");  // a refusal
        return;
    }
    if (!PASSWORD(app, 9)) {
        MEDEDELING(app, Comes::sometimes, "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing");  // a refusal
        return;
    }
    if (!LOCKFILE(app, area, 5)) return;

    // Under the lock: the entries and the honour prizes locked too, the entries counted again.
    std::vector<int> opened, locked;
    bool ready = true;
    for (int n : {kCatArea, kEpiArea}) {
        if (!ensureOpen(app, n, opened) || !app.db.area(n).lockFile(5).ok()) {
            ready = false;
            break;
        }
        locked.push_back(n);
    }
    if (!ready) {
        area.release();
        releaseTables(app, locked, opened);
        MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, kCatArea));
        return;
    }
    if (app.db.area(kCatArea).lastRec() > 0) {
        area.release();
        releaseTables(app, locked, opened);
        MEDEDELING(app, Comes::sometimes, "Er zijn inschrijvingen aanwezig! Tussenvoegen wordt niet uitgevoerd.",
                   "Attentie");  // a refusal
        return;
    }

    RunLines lines(app);
    lines.banner("*** Bezig met opschuiven ***", 23);
    const ShiftPlan plan = planShift(app, table, startKey);
    Status st = plan.unread;
    if (st.ok() && plan.refusal.empty()) {
        if (!SCHRIJFFILE(journalPath(app), journalText(plan.steps))) {
            st = saidFailure(TableErrc::ioFailed, "Het journaal van de opschuiving kon niet worden geschreven.",
                             journalPath(app));
        } else {
            ShowDeleted showDeleted(app.db);
            st = applySteps(app, plan.steps, true);
        }
    }
    area.release();  // every step committed its record
    releaseTables(app, locked, opened);
    if (st.ok()) st = commitWrites(app);
    lines.end();  // the run is over: its banner goes before the box that says why it stopped
    if (!plan.unread.ok()) {
        reportReadFailure(app, plan.unread);  // nothing was shifted
    } else if (!plan.refusal.empty()) {
        MEDEDELING(app, Comes::sometimes, plan.refusal);  // a refusal
    } else if (st.ok()) {
        FILEDELETE(journalPath(app));
    } else {
        tellFault(app, st.withOutcome("Het wordt afgemaakt zodra het bestand weer wordt geopend."),
                  Situation::doing("Het opschuiven is onderbroken."), "Attentie");
    }
}

void Ohz(App& app, WorkArea& area) {
    const int table = area.number();
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        Menu menu;
        menu.add("Ongedaan maken van verwijderingen", "Ongedaan maken van verwijderingen");
        menu.add("Tussenvoegen van ruimte in codelijst", "Vanaf een bepaalde code 50 opschuiven bij rassen en kleuren");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Systeemfuncties", tableCaption(table), true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        if (nMenuKeus == 1) {
            Ohza(app, area);
        } else if (table == kRasArea || table == kKleurArea) {
            Ohzb(app, area);
        } else {
            MEDEDELING(app, Comes::everyTime, "Deze keuze is alleen beschikbaar voor rassen en kleuren.",
                       "Helaas");  // the menu choice always brings it here
        }
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
