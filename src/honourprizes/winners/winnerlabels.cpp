// The winners' labels (EPebf) and their address export (EPebx): the exhibitors who won a prize
// the show hands out, in name or code order. Both first look up the winners in EPI and mark
// them on INZ (`sysselect`: "J" for a winner, "N" for everyone else, as other tools expect);
// the run itself keeps the winners it found, so another workstation's run that sets the marks
// anew cannot change this run's labels or rows.
#include <optional>
#include <set>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/labelsheet.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {


using Winners = std::set<std::string>;

struct WinnerAnswers {
    bool byName = true;
    std::optional<std::string> groups;  // cleaned, when only some animal groups
    int across = 3;
    int margin = 4;
};

// The order field and the animal-group choice of both forms, at rows 7 and 8.
struct WinnerFields {
    Field* order;
    Field* which;
};

WinnerFields winnerFields(InputScreen& screen) {
    screen.prompt(7, 5, "In volgorde van: (N)aam  of (I)inzenderscode", 55);
    Field& order = screen.field(7, 63, std::string("N"), "!", oneOf("NI"));
    Field& which = allOrSomeGroupsField(screen, 8, 55, 63);
    return {&order, &which};
}

Field& winnerGroupsField(InputScreen& screen, const Field& which, int row) {
    screen.prompt(row, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, row + 1, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    return groups;
}

bool runWinnerForm(App& app, InputScreen& screen, const WinnerFields& f, const Field& groups, WinnerAnswers& a) {
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app, &f] { return confirmedListChoice(app, f.which->text() == "E"); };
    if (!screen.form().run()) return false;
    a.byName = f.order->text() == "N";
    if (f.which->text() == "E") a.groups = cleanedGroupList(groups);
    return true;
}

// The prizes that make a winner: handed out, awarded, won by an exhibitor, of the groups asked.
Filter winnerPrizeFilter(const std::optional<std::string>& groups) {
    std::string text = "EPI->uitkeren=\"J\" .and. EPI->toeken=\"J\" .and. !Empty(EPI->kooi) .and. !(\"NT\" $ EPI->kooi)"
                       " .and. !Empty(EPI->inzcd)";
    if (groups) text += " .and. " + animalGroupFilter(*groups).text;
    return {text, [groups](const WorkArea& epi) {
                return (!groups || EPDierGroepCheck(epi, *groups)) && epi.text("UITKEREN") == Session::ja &&
                       isAwarded(epi) && !Empty(epi.text("INZCD"));
            }};
}

// The winners of the prizes asked, as their INZ codes: only exhibitors that have a record.
// Nothing when the user broke off (`stopped`) or a read failed (told).
std::optional<Winners> findWinners(App& app, const std::optional<std::string>& groups, std::string_view work,
                                   bool& stopped) {
    WorkArea& epi = app.db.area(kEpiArea);
    WorkArea& inz = app.db.area(kInzArea);
    Status st = inz.setOrder(kInzByCode);  // the relation finds the exhibitor in code order
    if (st.ok()) st = epi.setOrder(kEpiByExhibitor);
    epi.clearFilter();
    epi.setFilter(winnerPrizeFilter(groups));
    Winners winners;
    RunProgress progress(app, std::string(work));
    for (st = st.ok() ? epi.goTop() : st; st.ok() && !epi.eof(); st = epi.skip(1)) {
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        if (!inz.eof() && inz.text("INZCD") == epi.text("INZCD")) winners.insert(epi.text("INZCD"));
    }
    epi.clearFilter();
    if (const Status back = epi.setOrder(kEpiByCode); st.ok()) st = back;
    if (!st.ok()) reportShowTableFailure(app, kEpiArea, st);
    if (!st.ok() || stopped) return std::nullopt;
    return winners;
}

// Sets the marks of INZ: "J" for the winners, "N" for every other exhibitor, all or nothing.
bool markWinners(App& app, const Winners& winners) {
    WorkArea& inz = app.db.area(kInzArea);
    const std::string what = "De markering van de winnaars";
    ShowRun run(app, "Winnaars markeren");
    if (!run.began().ok()) {
        reportNotStored(app, inz, what, run.began());
        return false;
    }
    if (!LOCKFILE(app, inz, 5)) return false;  // told, naming the table
    Status st = run.preserveAll(inz);
    Status walk = st.ok() ? inz.goTop() : st;
    for (; st.ok() && walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        const std::string mark = winners.count(inz.text("INZCD")) ? Session::ja : Session::nee;
        if (inz.text("SYSSELECT") != mark) st = inz.putText("SYSSELECT", mark);
    }
    if (st.ok()) st = walk;
    if (st.ok()) st = inz.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    if (st.ok()) return true;
    inz.release();  // the run put back what it wrote
    reportNotStored(app, inz, what, st);
    return false;
}

// Both passes before the output is written, its name asked: the winners found (the prizes
// held while they are read) and marked, every lock released again.
std::optional<Winners> winnersOfRun(App& app, const WinnerAnswers& a, std::string_view work) {
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return std::nullopt;
    bool stopped = false;
    std::optional<Winners> winners = findWinners(app, a.groups, work, stopped);
    const bool marked = winners && markWinners(app, *winners);
    DBUNLOCKALL(app);
    if (stopped)  // before the marks: nothing changed
        tellBrokenOff(app, "Er zijn geen winnaars gemarkeerd en er is niets gemaakt. Kies het opnieuw om te beginnen.");
    if (!marked) return std::nullopt;
    return winners;
}

// INZ back in code order (the relation of EPI needs it) and EPI in its code order.
void backToPrizes(App& app) {
    if (const Status s = app.db.area(kInzArea).setOrder(kInzByCode); !s.ok()) reportShowTableFailure(app, kInzArea, s);
    setPrizeTableOrder(app, kEpiArea, kEpiByCode);  // a failure is told
}

// One label: the code, the name as stored in bold, the address, the postcode and place.
std::string winnerLabel(const ShowSettings& show, const WorkArea& inz) {
    std::string place = LTrim(inz.text("POSTCD")) + " " + AllTrim(inz.text("PLAATS"));
    place += countryInBrackets(show, inz.text("LAND"));
    return RTFCONVERT("Code " + AllTrim(inz.text("INZCD"))) + lineBreak() + styledText({.bold = true}, AllTrim(inz.text("NAAM"))) +
           lineBreak() + RTFCONVERT(AllTrim(inz.text("ADRES"))) + lineBreak() + RTFCONVERT(place) + cellEnd();
}

}  // namespace

void EPebf(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByExhibitor)) return;
    InputScreen screen(app, "Etiketten winnaars Word", "Overzichten toegekende prijzen");
    screen.explain(5, {{3, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)"}}, 4);
    const WinnerFields f = winnerFields(screen);
    screen.prompt(9, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", 55);
    Field& across = screen.field(9, 63, std::string("3"), "9", oneOf("23"));
    screen.prompt(10, 5, "Bovenmarge in millimeters (2-20)", 55);
    screen.prompt(11, 5, "(Dit wordt ook als ondermarge gebruikt)");
    Field& margin = screen.field(10, 63, std::string(" 4"), "@K 99", Check([](Field& field) {
        const double mm = Val(field.text());
        return mm > 1 && mm < 21;
    }, "2 - 20"));
    const Field& groups = winnerGroupsField(screen, *f.which, 13);
    screen.explain(5, {{19, "Etiketten van openstaand inschrijfgeld uitdraaien bij het"},
                       {20, "menu: Financiële administratie/Inschrijfgelden/Aanmaningen."_cp}});
    WinnerAnswers a;
    if (!runWinnerForm(app, screen, f, groups, a)) return;
    a.across = static_cast<int>(Val(across.text()));
    a.margin = static_cast<int>(Val(margin.text()));
    RtfRun run;
    run.cBestand = "EP Etiketten van EP-winnaars";
    if (!PREPAIRPRINTTOFILE(app, run)) return backToPrizes(app);
    RunLines lines(app);
    lines.banner("*** Bezig met voorbereiden etiketten ***");
    lines.hint(Session::cTekstAfbreken);
    const std::optional<Winners> winners = winnersOfRun(app, a, "etiketten");
    if (!winners) return backToPrizes(app);  // the document goes with `run`

    WorkArea& inz = app.db.area(kInzArea);
    if (!holdForPrint(app, inz, 5)) return backToPrizes(app);  // the labels read the exhibitors held
    AddressLabelSheet sheet(app, run, a.across, a.margin);
    Status read = inz.setOrder(a.byName ? kInzByName : kInzByCode);
    bool written = sheet.begin();
    lines.hint(Session::cTekstAfbreken);
    bool stopped = false;
    RunProgress progress(app, "aanmaken etiketten");
    for (read = read.ok() ? inz.goTop() : read; written && read.ok() && !inz.eof(); read = inz.skip(1)) {
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        if (!winners->count(inz.text("INZCD"))) continue;
        progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        written = sheet.add(winnerLabel(app.show, inz));
    }
    // A sheet broken off keeps the labels made so far, as a whole document.
    if (written && read.ok()) written = sheet.end();
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
        FCLOSE(app, run);  // the read error was told; the close tells that the document was not made
    } else if (written && finishDocument(app, run) && stopped) {
        MEDEDELING(app, Comes::everyTime,
                   "Het afdrukken van de etiketten is afgebroken; het document bevat de etiketten tot daar.",
                   "Attentie");  // follows his J to stop
    } else if (!written) {
        FCLOSE(app, run);  // tells that the document was not made
    }
    backToPrizes(app);
}

void EPebx(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByExhibitor)) return;
    InputScreen screen(app, "Export winnaars/inzenders", "Overzichten toegekende prijzen");
    const WinnerFields f = winnerFields(screen);
    const Field& groups = winnerGroupsField(screen, *f.which, 10);
    screen.explain(5, {{16, "Met behulp van dit exportbestand kunt u vanuit Word met de"},
                       {17, "samenvoegvoegfunctie onder verzendlijsten etiketten op een"},
                       {18, "inkjet- of laserprinter afdrukken."}});
    WinnerAnswers a;
    if (!runWinnerForm(app, screen, f, groups, a)) return;
    std::optional<Winners> winners;
    const auto text = [](const char* field) { return [field](const WorkArea& inz) { return Value(inz.text(field)); }; };
    ExportRun run{"EP Export winnaars", "***  Bezig met export winnaars/inzenders ***", "export winnaars"};
    run.column({"Code", 'N', 5}, "Code", [](const WorkArea& inz) { return Value(Val(inz.text("INZCD"))); });
    run.column({"Naam", 'C', 30}, "Naam", [](const WorkArea& inz) { return Value(NAAMNORMAAL(inz.text("NAAM"))); });
    run.column({"Naamalfa", 'C', 30}, "Naamalfa", text("NAAM"));
    run.column({"Adres", 'C', 30}, "Adres", text("ADRES"));
    run.column({"Postcode", 'C', 8}, "Postcode", text("POSTCD"));
    run.column({"Plaats", 'C', 30}, "Plaats", text("PLAATS"));
    run.column({"Land", 'C', 3}, "Land", text("LAND"));
    run.takes = [&winners](const WorkArea& inz) { return winners->count(inz.text("INZCD")) > 0; };
    WorkArea& inz = app.db.area(kInzArea);
    // The workbook's name asked: the winners found and marked, then the exhibitors held.
    run.hold = [&] {
        statusLine(app, "Bezig met voorbereidingen. " + Session::cTekstAfbreken);
        winners = winnersOfRun(app, a, "export inzenders");
        if (!winners || !holdForPrint(app, inz, 5)) return false;
        const Status s = inz.setOrder(a.byName ? kInzByName : kInzByCode);
        reportShowTableFailure(app, kInzArea, s);
        return s.ok();
    };
    const auto rowText = [](const WorkArea& row) { return JUSTLEFT(row.text("INZCD")) + " " + row.text("NAAM"); };
    runExport(app, run, inz, rowText);  // the export tells its failures and the workbook it made
    backToPrizes(app);
}

}  // namespace zandor
