// The operations on the codes of the base file (EPaF): a gap in the numbering (EPaFA)
// and deleting a range of codes (EPaFB); renumbering from a browse is in renumber.cpp.
//
// Both run under the lock of the whole of EPV, after the administrator gate, and see deleted
// prizes as well where they raise codes, so that a prize recalled later carries its new code.
// Each is one journaled run (platform/zandor/tablekit/runs.hpp): it finishes, or every prize is back.
#include <map>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/codepairform.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/checks.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {


namespace {

const std::string kSpecial = "Bijzondere bewerkingen";

bool administratorOnly(App& app) {
    return administratorGate(app, Gate::Short,
                             {"U bent niet bevoegd! Alleen toegestaan aan de beheerder.",
                              "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing"});
}

// The explanation left of the line and the labels right of it.
void paintExplanation(App& app, const TextLines& lines) {
    Screen& screen = app.con.screen();
    for (const auto& [row, text] : lines) screen.say(row, 0, text);
    verticalLine(app, 40, 2, 21);
}

void progress(App& app, const std::string& text) {
    sayInColour(app, 7, 23, 0, CENTREER(text, 80));
}

// EPV on the first prize from `from` on, in its code order; `found` false when there is none.
Status seekFrom(WorkArea& epv, const std::string& from, bool& found) {
    const Result<bool> at = epv.trySeek(from);
    found = at.ok() && at.value();
    return at.status();
}

// Whether the show's prizes hold `epcd`, asked as every check of a code is (by EPI's index, or
// by reading EPI where its index may not be asked); EPI keeps its record and order.
KeyTaken heldByShowPrize(WorkArea& epi, const std::string& epcd) { return epi.keyTaken(kEpiByCode, epcd); }

void phase(App& app, int n) { app.con.screen().say(24, 0, PADRIGHT("Bezig met fase " + std::to_string(n) + " van 3", 80)); }

// Raises every code from `from` on by `add` (deleted prizes too), under the table lock.
// Returns old code -> new code of the raised prizes; `st` tells a failed write.
std::map<std::string, std::string> raiseCodes(App& app, const std::string& from, int add, Status& st) {
    WorkArea& epv = app.db.area(kEpvArea);
    std::map<std::string, std::string> raised;
    const bool hidden = app.db.deletedHidden();
    app.db.setDeletedHidden(false);
    RunProgress shown(app);
    phase(app, 1);
    for (st = epv.goTop(); st.ok() && !epv.eof(); st = epv.skip(1)) {
        shown.show();
        st = epv.putText("OUDCD", epv.text("EPCD"));
        if (st.ok()) st = epv.putText("SYSSELECT", Session::nee);
        if (!st.ok()) break;
    }
    phase(app, 2);
    // From the prize of the code typed on: an index entry that names another prize, or none
    // the file holds, is the index's damage, and the run stops before a code is changed.
    bool found = false;
    if (st.ok()) st = seekFrom(epv, from, found);
    if (st.ok() && found) {
        for (; st.ok() && !epv.eof(); st = epv.skip(1)) {
            shown.show();
            const std::string epcd = epv.text("EPCD");
            const std::string newCode = PADLEFT(std::to_string(static_cast<long>(Val(Left(epcd, 5))) + add), 5) + Right(epcd, 1);
            st = epv.putText("OUDCD", newCode);
            if (st.ok()) st = epv.putText("SYSSELECT", Session::ja);
            if (!st.ok()) break;
            if (!epv.deleted()) raised[epcd] = newCode;
        }
    }
    phase(app, 3);
    const OrderName order = epv.orderName();
    if (st.ok()) st = epv.setOrder(kRecordOrder);
    Status walk = st.ok() ? epv.goTop() : st;
    for (; st.ok() && walk.ok() && !epv.eof(); walk = epv.skip(1)) {
        shown.show();
        if (epv.text("SYSSELECT") != Session::ja) continue;
        st = epv.putText("EPCD", epv.text("OUDCD"));
        if (st.ok()) st = epv.putText("CHECK", STAMP(app));
    }
    if (st.ok()) st = walk;  // a record that could not be read leaves the rest with their old codes
    if (st.ok()) st = epv.commit();
    setPrizeTableOrder(app, kEpvArea, order);
    app.db.setDeletedHidden(hidden);
    return raised;
}

}  // namespace

// The gap: every code from a given code on raised by a number.
void EPaFA(App& app) {
    BEELDSCHERM(app, "Tussenvoegen van ruimte", kSpecial);
    paintExplanation(app, {{5, "Men kan vanaf een bepaalde ereprijs"}, {6, "de code met een bepaald getal ophogen"},
                           {7, "om ruimte te maken voor nieuw in te"}, {8, "voeren ereprijzen."},
                           {10, "De actie wordt in drie fasen"}, {11, "uitgevoerd: het overnemen van de"},
                           {12, "huidige codering, het berekenen"}, {13, "van de nieuwe codering en het"},
                           {14, "vervangen van de oorspronkelijke"}, {15, "codering."}});
    CodePairForm screen(app);
    Form& form = screen.form();
    form.label(9, 42, "Code van de ereprijs vanaf");
    form.label(10, 42, "welke moet worden opgehoogd", 30);
    form.label(11, 42, "Naam:");
    form.label(13, 42, "Op te hogen met het getal", 30);
    const PrizeCodeInput from = screen.addCode(10, 11);
    Field& add = form.add(13, 74, 10.0, "9999", between(1, 9999));
    form.paint(1);
    for (;;) {
        statusLine(app, Session::cTekstAfbreken + "  F4/F6=Zoeken   PgDn=Klaar");
        if (!screen.read()) return;
        if (AllTrim(CodePairForm::code(from)).empty()) continue;
        // Its Ja raises the codes, which nothing lowers again but a backup.
        if (ANTWOORDJANEE(app, Comes::lastChance, "Zijn de ingevoerde gegevens juist", 2)) break;
    }
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    WorkArea& epv = app.db.area(kEpvArea);
    if (!administratorOnly(app)) return;
    // One journaled run, begun before the lock: every code is raised, or none.
    ShowRun run(app, "Tussenvoegen van ruimte");
    if (!run.began().ok()) return reportNotStored(app, epv, "Het ophogen van de codes", run.began());
    if (!LOCKFILE(app, epv, 5)) return;
    progress(app, "*** Bezig met ophogen codes van ereprijzen ***");
    Status st = run.preserveAll(epv);  // every prize gets its old code noted first
    const auto raised = st.ok() ? raiseCodes(app, CodePairForm::code(from), static_cast<int>(add.number()), st)
                                : std::map<std::string, std::string>{};
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    epv.release();  // the run is over: committed or put back
    app.con.screen().clearRect(23, 0, 24, 79);
    if (!st.ok()) {
        reportNotStored(app, epv, "Het ophogen van de codes", st);
        return;
    }
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar");  // ends the run he started
    offerNewCodesToShowPrizes(app, raised);
}

// Deleting every prize from a first to a last code (inclusive, in code order).
void EPaFB(App& app) {
    BEELDSCHERM(app, "Verwijderen", kSpecial);
    paintExplanation(app, {{5, "U kunt een serie ereprijzen uit het"}, {6, "bestand verwijderen b.v. alle of een"},
                           {7, "groot deel van de speciaalclubprijzen."}, {9, "Zolang het code niet opnieuw is"},
                           {10, "gebruikt en er geen jaarafsluiting"}, {11, "of leegmaken van bestanden heeft"},
                           {12, "plaatsgevonden, kunt u een en ander"},
                           {13, "ongedaan maken met \xA9ongedaan maken"}, {14, "van verwijderingen\xEE"}});
    CodePairForm screen(app);
    Form& form = screen.form();
    form.label(9, 42, "Verwijderen vanaf ereprijscode", 30);
    form.label(10, 42, "Naam:");
    form.label(12, 42, "Verwijderen t/m ereprijscode", 30);
    form.label(13, 42, "Naam:");
    const PrizeCodeInput first = screen.addCode(9, 10);
    const PrizeCodeInput last = screen.addCode(12, 13);
    form.paint(1);
    for (;;) {
        statusLine(app, Session::cTekstAfbreken + "  F4/F6=Zoeken   PgDn=Klaar");
        if (!screen.read()) return;
        if (AllTrim(CodePairForm::code(first)).empty() || AllTrim(CodePairForm::code(last)).empty()) continue;
        if (ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2)) break;  // follows his PgDn
    }
    if (!administratorOnly(app)) return;
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    WorkArea& epv = app.db.area(kEpvArea);
    const std::string from = CodePairForm::code(first);
    const std::string upTo = CodePairForm::code(last);

    // The prizes in the range that the show's prizes hold are deleted only when the user says
    // so; a prize of which that cannot be told refuses the deletion, with the reason.
    WorkArea& epi = app.db.area(kEpiArea);
    int used = 0;
    bool found = false;
    Status counted = seekFrom(epv, from, found);
    for (; counted.ok() && found && !epv.eof() && epv.text("EPCD") <= upTo; counted = epv.skip(1)) {
        const KeyTaken taken = heldByShowPrize(epi, epv.text("EPCD"));
        if (taken.unknown())
            return reportKeyNotChecked(app, epi, "ereprijscode " + AllTrim(epv.text("EPCD")), taken.why(),
                                       LeftUndone::deleted);
        if (taken.isTaken()) ++used;
    }
    if (!counted.ok()) return reportReadFailure(app, counted);
    bool deleteUsed = true;
    const bool warned = used > 0;
    if (warned) {
        MEDEDELING(app, Comes::sometimes, std::to_string(used) + " van deze ereprijzen zijn al gebruikt/toegekend.",
                   "Attentie");  // only when some are used
        // Only when some are used.
        deleteUsed = ANTWOORDJANEE(app, Comes::sometimes, "Wilt u ook de gebruikte prijzen verwijderen", 2);
    }

    // One journaled run, begun before the lock: the whole range is deleted, or nothing.
    ShowRun run(app, "Verwijderen van grotere aantallen ereprijzen");
    if (!run.began().ok()) return reportNotStored(app, epv, "Het verwijderen van de ereprijzen", run.began());
    if (!LOCKFILE(app, epv, 5)) return;
    progress(app, "*** Bezig met verwijderen codes van ereprijzen ***");
    // The prizes of the range, journaled in one go before the first is deleted.
    std::vector<std::uint32_t> range;
    Status st = seekFrom(epv, from, found);
    for (; st.ok() && found && !epv.eof() && epv.text("EPCD") <= upTo; st = epv.skip(1)) range.push_back(epv.recNo());
    if (st.ok()) st = run.preserve(epv, range);
    if (st.ok()) st = seekFrom(epv, from, found);
    int deleted = 0;
    std::string useNotTold;  // the code of which it could not be told again whether the show holds it
    RunProgress shown(app);
    while (st.ok() && found && !epv.eof() && epv.text("EPCD") <= upTo) {
        shown.show();
        if (!deleteUsed) {  // asked again under the lock: a prize may have been given meanwhile
            const KeyTaken taken = heldByShowPrize(epi, epv.text("EPCD"));
            if (taken.unknown()) {
                useNotTold = epv.text("EPCD");
                st = taken.why();
                break;
            }
            if (taken.isTaken()) {
                st = epv.skip(1);
                continue;
            }
        }
        st = epv.deleteRecord();
        if (st.ok()) st = epv.putText("CHECK", STAMP(app));
        if (st.ok()) ++deleted;
        if (st.ok()) st = epv.skip(1);
    }
    if (st.ok()) st = epv.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    epv.release();  // the run is over: committed or put back
    app.con.screen().clearRect(23, 0, 24, 79);
    if (!useNotTold.empty())
        return reportKeyNotChecked(app, epi, "ereprijscode " + AllTrim(useNotTold), st, LeftUndone::deleted);
    if (!st.ok()) return reportNotStored(app, epv, "Het verwijderen van de ereprijzen", st);
    closeRun(app);  // the box after it tells what the run did
    // Ends the run he started; after the question of the prizes in use it follows a box that came
    // unasked.
    MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
               "Klaar! " + std::to_string(deleted) + (deleted == 1 ? " ereprijs" : " ereprijzen") + " verwijderd.");
}

void EPaF(App& app) {
    runMenu(app, kSpecial, "Onderhoud basisbestand", [&] {
        setPrizeTableOrder(app, kEpvArea, kEpvByCode);  // a failure is told; the menu is shown all the same
        Menu menu;
        menu.add("Hernummeren ereprijzen vanuit een bladerscherm", "Nummers ereprijzen aanpassen vanuit een bladerscherm",
                 [&] { EPaFD(app); });
        menu.add("Tussenvoegen van ruimte voor nieuwe ereprijzen",
                 "Een \"gat\" in de nummering maken door navolgende nummers op te schuiven", [&] { EPaFA(app); });
        menu.add("Verwijderen van grotere aantallen ereprijzen",
                 "Alle ereprijzen van een soort of een serie van een soort verwijderen", [&] { EPaFB(app); });
        menu.add("Einde", "Terug vorig menu");
        return menu;
    });
}

}  // namespace zandor
