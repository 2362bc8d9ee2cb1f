// The test report of a daybook's lines not yet posted (its daybook menu and checks; the report
// itself is posting's, handed over by the finance menu), and the information on the lines not yet posted of every daybook.
#include <array>

#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Opens daybooks one at a time, exclusively and under one shared alias, so each must be closed
// before the next is opened. The test report lets the user pick a daybook, checks its contra
// account and balance, and only then hands it to the report function it was given. The information
// screen instead walks through all daybooks, adds up their lines and shows a row for each with
// totals below. Both rely on the booking menu's tables being open, and a failed read or missing
// contra account ends either of them after its message.
void closeReportDaybook(App& app, int n) {
    if (const Status closed = app.db.closeArea(n); !closed.ok()) reportShowTableFailure(app, n, closed);
}

}  // namespace

void GRBbc(App& app, const DaybookTestReport& testReport) {
    int choice = 1;
    for (;;) {
        const Menu menu = booking::daybookCountMenu(app, [&app](int d) {
            return "Verslag van alle ingevoerde mutaties van het dagboek " + FINJOURNAAL(app, booking::daybookText(d));
        });
        BEELDSCHERM(app, "Boekingsverslag", "Boeken", true);
        const int chosen = GETMENU(app, menu, choice);
        if (chosen == 0 || chosen == menu.size()) return;
        MENUKEUSHISTMIN1(app);
        const int d = chosen - 1;
        const int n = booking::daybookArea(d);
        if (!useShowTable(app, n, true, 5, booking::kDaybookIndexes, booking::kDaybookAlias)) return;  // told
        // Two layers of outcome: a failed Result is a read error, while a good Result holding no
        // counters means the contra account was not found.
        const Result<std::optional<booking::DaybookCounters>> read =
            booking::readDaybookCounters(app, d, app.db.area(n));
        if (!read) {
            reportReadFailure(app, read.status());
            return closeReportDaybook(app, n);
        }
        if (!read.value()) {
            MEDEDELING(app, Comes::sometimes, booking::missingContraText(d));  // a check that failed
            return closeReportDaybook(app, n);
        }
        const booking::DaybookCounters& counters = *read.value();
        // An unbalanced daybook gets no report, but the user returns to the daybook menu, unlike
        // after the failures above.
        if (!counters.balanced()) {
            MEDEDELING(app, Comes::sometimes,
                       "Dit dagboek (type memoriaal) loopt niet op nul. Eerst met aanvullende boeking op nul stellen. "
                       "Het saldo bedraagt " + VALUTA(1) + " " + AllTrim(ESTR(counters.newBalance(), 13, 2)),
                       "Attentie");  // a check that failed
        } else {
            // Whether the daybook holds a live line.
            WorkArea& daybook = app.db.area(n);
            const Status top = daybook.goTop();
            if (!top.ok()) reportReadFailure(app, top);
            else if (daybook.eof())
                MEDEDELING(app, Comes::sometimes, "Dit dagboek bevat geen boekingen!", "Attentie");  // nothing found
            else testReport(app, d);
        }
        closeReportDaybook(app, n);
    }
}

void GRBbe(App& app) {
    BEELDSCHERM(app, "Info onverwerkte boekingen", "Boeken");
    Screen& screen = app.con.screen();
    screen.say(4, 0, Space(42) + "Te verwerken");
    screen.say(5, 0, PADRIGHT("Dagboek", 30) + " Beginsaldo  Mutaties    Eindsaldo Regels Datum");
    screen.say(6, 0, Session::cStreep);
    screen.say(17, 0, Session::cStreep);
    screen.say(18, 0, "Totalen");
    screen.say(20, 0, "Bedragen beginsaldo en mutaties zijn afgerond op hele guldens.");
    // The gathering's banner is a run's line: a box it meets tells how far it came.
    RunLines gathering(app);
    gathering.banner("*** Bezig met verzamelen gegevens ***");
    // The columns are 10, 10, 13 and 7 wide, 40 together, matching the heading from column 31. The
    // end balance is added from the unrounded amounts: 100.40 and 50.40 show as 100 and 50 with
    // 150.80 beside them.
    const auto figures = [](Money begin, Money mutations, long lines) {
        return ESTR(begin, 10, 0) + ESTR(mutations, 10, 0) + ESTR(begin + mutations, 13, 2) +
               PADLEFT(std::to_string(lines), 7);
    };
    Money totalBegin, totalMutations;
    long totalLines = 0;
    for (int d = 0; d < booking::kDaybooks; ++d) {
        // Rows 7 to 16 lie between the two rules on the screen, so there is room for ten daybooks
        // at most.
        const int row = 7 + d;
        sayInColour(app, 4, row, 0, PADRIGHT(booking::daybookText(d) + " " + app.show.aJournaalNaam[static_cast<std::size_t>(d)], 30));
        WorkArea& rek = app.db.area(kRekArea);
        // Done before the daybook is opened, so the returns on failure here have nothing to close.
        const Result<bool> contra = rek.trySeek(ledger::daybookAccount(d));
        if (!contra) return reportReadFailure(app, contra.status());
        if (!contra.value())
            return MEDEDELING(app, Comes::sometimes, booking::missingContraText(d));  // a check that failed
        const Money begin = rek.money("BEDRAGLJ");
        const int n = booking::daybookArea(d);
        // Opened without indexes, as a sum needs no order; the highest date therefore has to be
        // found by comparing every line.
        if (!useShowTable(app, n, true, 5, 0, booking::kDaybookAlias)) return;  // told
        WorkArea& daybook = app.db.area(n);
        Money mutations;
        long lines = 0;
        Date highest;
        Status st = daybook.goTop();
        // A failed read ends the loop just as the end of the table does; st tells them apart, and
        // is tested only after the daybook is closed.
        for (; st.ok() && !daybook.eof(); st = daybook.skip()) {
            mutations += daybook.money("BEDRAG");
            ++lines;
            const Date date = daybook.date("DATUM");
            // An empty date never replaces a filled one: an empty date, 3 May and 1 May in turn
            // give 3 May.
            if (highest.empty() || (!date.empty() && highest < date)) highest = date;
        }
        closeReportDaybook(app, n);
        if (!st.ok()) return reportReadFailure(app, st);
        std::string text = figures(begin, mutations, lines);
        // A daybook without lines has no highest date, so its row ends at the count.
        if (lines > 0) text += " " + DTOC(highest);
        sayInColour(app, 4, row, 31, text);
        totalBegin += begin;
        totalMutations += mutations;
        totalLines += lines;
    }
    sayInColour(app, 4, 18, 31, figures(totalBegin, totalMutations, totalLines));
    gathering.end();
    screen.say(21, 0, Space(80));
    screen.say(21, 0, "Datum betreft de hoogste datum ingevuld bij een boeking.");
    screen.say(23, 0, "Druk op een toets ....");
    // Keeps the figures on the screen until the user has read them, since the menu draws over them
    // on return.
    app.con.keyboard().waitKey();  // any key
}

}  // namespace zandor
