// The search window of the booking-line browse (GRBbbZoekGet) and Del on a line (GRBbbDelete).
//
// Deleting a line, and undoing its deletion, is one run of the run journal together with its
// effect on the exhibitor's fee record: a line on 1100 of an exhibitor counts in his
// `onverwerk` (+ `bedrag` in a cash or bank daybook, − `bedrag` in a memorial one). The deletion
// takes that amount out again and the undo puts it back, so that `onverwerk` always agrees with
// the live lines; a crash leaves both changed or neither. A fee record that is missing or held
// by another workstation stops the change, and the user is told.
#include <algorithm>

#include "finance/bookings/bookingbrowse.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr const char* kReceivablesAccount = "1100";

// The search value typed, as the key of `order` holds it: accounts and vouchers zero-filled,
// exhibitor codes right-aligned with blanks, a date as yyyymmdd.
std::string browseSearchKey(int order, const Field& field) {
    switch (order) {
        case 2: return PADLEFT(field.trimmed(), 4, '0');
        case 3: return PADLEFT(field.trimmed(), 3, '0');
        case 4: return PADLEFT(field.trimmed(), 5);
        default: return DTOS(field.date());
    }
}

// The line's effect on its exhibitor's `onverwerk`.
Money browseLineEffect(const WorkArea& line) {
    const Money amount = line.money("BEDRAG");
    return line.text("JOURNAAL") > "7" ? Money() - amount : amount;
}

bool browseOnExhibitor(const WorkArea& line) {
    return line.text("REKNR") == kReceivablesAccount && !Empty(line.text("INZCD"));
}

// Changes the current line (deleting it, or undoing that) with its effect on FIN in one run;
// true when stored. `onFee` is + 1 when the line's effect is put back, − 1 when it is taken out.
bool browseChangeLine(App& app, WorkArea& line, bool deleting) {
    const std::string voucher = AllTrim(line.text("STUKNR"));
    const std::string what = (deleting ? "De verwijdering van de boeking" : "Het herstel van de boeking") +
                             std::string(" van boekstuk ") + voucher;
    const std::uint32_t recno = line.recNo();
    const std::string code = line.text("INZCD");
    const bool exhibitor = browseOnExhibitor(line);
    const Money effect = deleting ? Money() - browseLineEffect(line) : browseLineEffect(line);
    WorkArea& fin = app.db.area(kFinArea);

    ShowRun run(app, deleting ? "Boeking verwijderen" : "Verwijderen boeking ongedaan maken");
    if (!run.began().ok()) {
        MEDEDELING(app, run.began().message(), "Attentie");
        return false;
    }
    if (const Status locked = line.lockRecord(recno, 3); !locked.ok()) {
        (void)run.finish(locked);
        reportNotStored(app, line, what, locked);
        return false;
    }
    Status st;
    if (exhibitor) {
        const Result<bool> found = fin.trySeek(code);
        if (!found.ok()) {
            (void)run.finish(found.status());
            (void)line.unlock();  // nothing was written
            reportReadFailure(app, found.status());
            return false;
        }
        if (!found.value()) {
            (void)run.finish(Status());
            (void)line.unlock();  // nothing was written
            MEDEDELING(app, "Inzender " + code + " niet gevonden in inschrijfgelden!");
            return false;
        }
        if (const Status locked = fin.lockRecord(fin.recNo(), 3); !locked.ok()) {
            (void)run.finish(locked);
            (void)line.unlock();  // nothing was written
            reportNotStored(app, fin, what, locked);
            return false;
        }
        st = fin.putMoney("ONVERWERK", fin.money("ONVERWERK") + effect);
        if (st.ok()) st = fin.putText("CHECK", STAMP(app));
        if (st.ok()) st = fin.commit();
    }
    if (st.ok()) st = deleting ? line.deleteRecord() : line.recall();
    if (st.ok()) st = line.putText("CHECK", STAMP(app));
    if (st.ok()) st = line.commit();
    const Status done = run.finish(st);
    (void)line.unlock();  // the run has written or put back everything
    if (exhibitor) (void)fin.unlock();
    if (!done.ok()) {
        reportNotStored(app, line, what, done);
        return false;
    }
    return VEILIG(app);
}

}  // namespace

bool GRBbbZoekGet(App& app) {
    Screen& screen = app.con.screen();
    WorkArea& area = app.db.current();
    const int order = area.order();
    const bool onLine = !area.eof() && !area.bof();
    statusLine(app, PADRIGHT(Session::cTekstAfbreken, 80));
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    const int window = screen.wopen(10, 12, order == 2 ? 14 : 12, 68, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 0, EXPAND("Zoeken", 1, '\xC4'));
    if (order == 2) screen.say(screen.maxRow(), 0, "F4/F6=Zoeken");

    Form form(app.con);
    const auto input = [&](const char* label, Value value, const char* picture) -> Field& {
        screen.say(0, 0, PADRIGHT(label, 25, '.') + ":");
        return form.add(0, 28, std::move(value), picture).name("aInputGet");
    };
    Field* field = nullptr;
    switch (order) {
        case 2: field = &input("Rekeningnummer", onLine ? area.text("REKNR") : Space(4), "@K 9999"); break;
        case 3: field = &input("Boekingstuknummer", onLine ? area.text("STUKNR") : Space(3), "@K 999"); break;
        case 4: field = &input("Inzenderscode", onLine ? area.text("INZCD") : Space(5), "@K 99999"); break;
        default: field = &input("Datum", BOM(app.clock.today()), "@D"); break;
    }
    if (order == 2 || order == 4) {
        const int table = order == 2 ? kRekArea : kInzArea;
        form.onSearch(1, [&app, field, table](int pickOrder) {
            std::string target = field->trimmed();
            if (ZOEKOPINDBF(app, table, "", pickOrder == 2 ? 2 : 1, target)) field->value() = target;
        });
    }
    screen.setCursor(CursorShape::Normal);
    const bool read = form.read();
    screen.setCursor(CursorShape::Off);
    screen.wclose(window);
    screen.setColors(colours);
    if (!read) return false;

    const Result<bool> found = area.trySeek(browseSearchKey(order, *field));
    if (!found.ok()) {
        reportReadFailure(app, found.status());
        return true;
    }
    if (!found.value()) reportReadFailure(app, area.skip(-1));
    return true;
}

bool GRBbbDelete(App& app, BrowsedDaybook& daybook) {
    WorkArea& line = app.db.current();
    if (line.eof() || line.bof()) return false;
    const bool deleting = !line.deleted();
    if (!ANTWOORDJANEE(app, deleting ? "Wilt U deze echt verwijderen" : "Verwijdering ongedaan maken", deleting ? 2 : 1))
        return false;
    const Money amount = line.money("BEDRAG");
    if (!browseChangeLine(app, line, deleting)) return false;
    daybook.mutations = deleting ? daybook.mutations - amount : daybook.mutations + amount;
    return true;
}

}  // namespace zandor
