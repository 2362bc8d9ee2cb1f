// The account group browser and the deletion of a group. The browser shows the deleted groups
// too, marked "Verwijderd", so that Del can bring them back.
//
// The rules, kept under locks so that two workstations cannot get round them:
//  1. A group is deleted only while no live ledger account names it: the group's record is
//     locked and read again, and REK is locked as a whole from the search to the deletion, so
//     that no account can be given the group in between.
//  2. A deleted group comes back only while no live group holds its number, checked under
//     the lock of the whole of RUB, so that a number never becomes live twice.
#include "finance/ledger/groups.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

std::string groupStampText(const WorkArea& a) {
    const std::string check = a.text("CHECK");
    return isEmptyStamp(check) ? std::string() : AllTrim(STAMPTEKST(check));
}

void GRBfbbScreen2(App& app, Browser& browser) {
    WorkArea& rub = browser.area();
    Screen& screen = app.con.screen();
    KLEUR(app, 1);
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        const bool on = !rub.eof();
        screen.say(3, 45, PADRIGHT(on ? rub.text("RUBRIEK") : "", 34));
        screen.say(4, 45, PADRIGHT(on ? rub.text("NAAM") : "", 34));
        screen.say(6, 45, PADRIGHT(on ? groupStampText(rub) : "", 34));
        KLEUR(app, 1);
    }
    screen.say(24, 69, !rub.eof() && rub.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

void recallGroup(App& app, Browser& browser, WorkArea& rub) {
    // Del brings this or "Wilt U deze echt verwijderen", by the record's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return;
    if (!LOCKFILE(app, rub, 3)) return;
    const std::uint32_t recno = rub.recNo();
    const std::string number = rub.text("RUBRIEK");
    KeyTaken taken = KeyTaken::free();
    {
        ShowDeleted hidden(app.db, false);
        taken = rub.keyTaken(kRubByCode, number);
    }
    if (taken.unknown()) {
        rub.release();
        reportKeyNotChecked(app, rub, "rubriek " + AllTrim(number), taken.why());
        return;
    }
    if (const Status back = rub.goTo(recno); !back.ok() || !rub.deleted() || rub.text("RUBRIEK") != number) {
        rub.release();
        reportReadFailure(app, back);
        return;
    }
    if (taken.isTaken()) {
        rub.release();
        MEDEDELING(app, Comes::sometimes, "Rubriek " + number + " bestaat al. Herstellen is niet mogelijk.",
                   "Attentie");  // a clash
        return;
    }
    if (stampAndCommit(app, rub, rub.recall(), "Het herstellen van rubriek " + number)) browser.nRet = 2;
}

void deleteGroup(App& app, Browser& browser, WorkArea& rub) {
    // The browse shows the deleted groups: Del brings this or "Verwijdering ongedaan maken", by
    // the record's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Wilt U deze echt verwijderen", 2)) return;
    const std::string number = rub.text("RUBRIEK");
    const std::string what = "Het verwijderen van rubriek " + number;
    WorkArea& rek = app.db.area(kRekArea);
    bool rekLocked = false;  // REK stays locked from the search to the deletion
    // A group another workstation deleted or changed meanwhile is left alone without a word.
    const DeleteOutcome outcome = deleteUnderLock(app, rub, {
        .keyField = "RUBRIEK",
        .what = what,
        .goneMeanwhile = {},
        .tellLocked = [&app, &rub, &what](const Status& locked) { reportNotStored(app, rub, what, locked); },
        .refusal = [&app, &rek, &number, &rekLocked]() -> std::function<void()> {
            if (!rek.used()) return [] {};  // no accounts at hand: the group stays
            if (!rek.lockFile(3).ok()) return [&app] { MELDINGINGEBRUIK(app, tableCaption(kRekArea)); };
            Result<bool> used = false;
            {
                ShowDeleted hidden(app.db, false);
                KeepView view(rek);
                used = rek.setOrder(kRekByGroup).ok() ? rek.trySeek(number) : Result<bool>(rek.lastError());
            }
            if (used.ok() && !used.value()) {
                rekLocked = true;
                return {};
            }
            rek.release();  // REK was only read
            if (!used.ok()) return [&app, failure = used.status()] { reportReadFailure(app, failure); };
            return [&app] {
                MEDEDELING(app, Comes::sometimes, "Deze rubriek is gebruikt. Verwijderen niet toegestaan!",
                           "Niet toegestaan");  // a refusal
            };
        },
    });
    if (rekLocked) rek.release();  // REK was only read
    if (outcome == DeleteOutcome::deleted) browser.nRet = 2;
}

void GRBfbaDelete(App& app, Browser& browser) {
    WorkArea& rub = browser.area();
    if (rub.eof()) return;
    highlightBrowsedRow(app, browser, rub);
    if (rub.deleted()) recallGroup(app, browser, rub);
    else deleteGroup(app, browser, rub);
}

}  // namespace

void GRBfbbBrowse(App& app, bool lookUp) {
    Screen& screen = app.con.screen();
    WorkArea& rub = app.db.area(kRubArea);
    int window = 0;
    if (lookUp) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }
    {
        ShowDeleted shown(app.db);
        BEELDSCHERM(app, lookUp ? "Invoeren" : "Bladeren", "Rubrieken", true);
        rub.useOrder(kRubByCode);
        (void)rub.goTop();  // a failed read leaves end of file, and the browser tells it
        Browser browser(app.con, rub);
        if (lookUp) {
            browser.enterMovesDown = true;
        } else {
            browser.cBrowseProcedure = [&app, &browser] {
                onBrowsedRecord(app, browser, [&app] {
                    ShowDeleted hidden(app.db, false);
                    GRBfbaEdit(app, GroupFormMode::change);
                });
            };
        }
        browser.cBrowseDelete = [&app, &browser] { GRBfbaDelete(app, browser); };
        browser.cBrowseScreen2 = [&app, &browser] { GRBfbbScreen2(app, browser); };
        setUpBrowser(app, browser, "Rubrieken");
        browser.lBrowseChange = true;
        browser.nBrowseVeldNummer = 1;
        browser.detailBoxes = {{"Omschrijving", 5}, {"Mutatie-dd", 7}};
        browser.layoutType2 = [&browser] {
            browser.aVeld = {[](const WorkArea& a) { return PADRIGHT(a.text("RUBRIEK") + " " + a.text("NAAM"), 39); }};
        };
        browser.layoutType1 = [&browser] {
            browser.aVeld = {[](const WorkArea& a) { return PADRIGHT(a.text("RUBRIEK") + Space(6) + a.text("NAAM"), 80); }};
            browser.aVeldNaam = {"Rubriek  Naam"};
        };
        browser.paintHints = [&app, &browser, lookUp] {
            app.con.screen().clearRect(23, 0, 23, 79);
            app.con.screen().say(23, 0, Session::cTekstAfbreken + "/zoeken  " + (lookUp ? "" : "ENTER=Wijzigen  ") +
                                            "DEL=Verwijderen  F10=Schermtype " +
                                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        };
        reportReadFailure(app, browser.run());
    }
    if (window != 0) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
    rub.useOrder(kRubByCode);
}

void GRBfbb(App& app) {
    app.db.area(kRubArea).useOrder(kRubByCode);
    GRBfbbBrowse(app, false);
}

}  // namespace zandor
