// Renumbering the entries of one breed in one show group, standard or random within the
// classes, continuing from the cage of the entry before the breed.
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/cages/cagenumbering_screens.hpp"
#include "show/entries/entries.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// Serves both orders; the order picks the title, the explanation, the sort key of the run and
// whether a count is shown at the end. The screen only gathers the codes: no table is locked or
// changed until renumberBreed is called, and that call makes its own checks of the numbers.
void breedNumbering(App& app, CageOrder order) {
    const bool random = order == CageOrder::random;
    InputScreen screen(app, random ? "Nummeren willekeurig/één ras"_cp : "Nummeren standaard/één ras"_cp,
                       "Inschrijvingen");
    const TextLines how = random ? TextLines{{4, "Het programma tracht binnen de klassen de nummers willekeurig toe te"},
                                             {5, "kennen zodat de inzenders min of meer door elkaar komen te staan."},
                                             {7, "hiervoor eerst ALLE inschrijvingen van deze diergroep nummeren."}}
                                 : TextLines{{4, "De inschrijvingen van één ras worden op de normale manier genummerd,"_cp},
                                             {5, "zodat binnen de klassen de dieren van een inzender achter elkaar zitten."},
                                             {7, "hiervoor eerst ALLE inschrijvingen van de diergroep nummeren."}};
    // The two calls fill alternate rows of one text: rows 2, 3 and 6 here, rows 4, 5 and 7 from
    // the list chosen above. Row 7 ends the sentence that row 6 begins, so they must be changed
    // together.
    screen.explain(5, {{2, "Wees attent; eventueel eerder toegekende kooinummers worden hoogstwaar-"},
                       {3, "schijnlijk vervangen door andere nummers."},
                       {6, "Alleen de nummers van het gewenste ras worden aangepast. U moet"}});
    screen.explain(5, how);
    screen.prompt(9, 5, "Showgroep", 40);
    screen.prompt(11, 5, "Code van de diergroep", 60);
    screen.prompt(12, 5, "Naam van de diergroep", 40);
    screen.prompt(14, 5, "Code van het ras", 60);
    screen.prompt(15, 5, "Naam van het ras", 40);
    screen.status(Session::cTekstZoek);
    Field& showGroup = showGroupField(screen, 9, 47, app.user.m_ShowGroep, false, 9, 51);
    // The length test comes first, so "5" is refused without a lookup and "05" goes on to it.
    Field& group = screen.field(11, 70, PADRIGHT(app.user.m_DefaultDierGroep, 2), "@K 99", Check([&app](Field& f) {
        return AllTrim(f.text()).size() == 2 && ZOEKINARRAY(app, "aDiergroep", f.text(), 12, 47, 4);
    }, "een diergroep van 01 tot en met 18").onEveryLeave());  // both codes show their names
    // Holds the group field by reference and reads it at each call, so the check and the run both
    // combine the breed number with the group then on the screen.
    const auto breedCode = [&group](const std::string& number) { return animalGroupCode(group.text()) + codeNumber(number); };
    Field& breed = screen.field(14, 70, std::string(4, ' '), "@K 9999", Check([&app, breedCode](Field& f) {
        return !Empty(f.text()) && ZOEKINDBF(app, kRasArea, 2, breedCode(f.text()), kCodeOrder, 15, 47, 4);
    }, "een bestaand ras van deze diergroep").onEveryLeave());
    // The field is overwritten only when the search succeeds; otherwise what was typed stays.
    screen.form().onSearch(screen.form().numberOf(group), [&app, &group](SearchBy) {
        std::string code = group.trimmed();
        if (ZOEKOPINARRAY(app, "aDiergroep", "", "", code)) group.value() = code;
    });
    screen.form().onSearch(screen.form().numberOf(breed), [&app, &group, &breed](SearchBy order) {
        std::string code = breed.trimmed();
        if (ZOEKOPINDBF(app, kRasArea, "", order, code, 3, animalGroupCode(group.text()))) breed.value() = code;
    });

    screen.paint();
    // An early test of the show as a whole. The run itself looks only at the entry just before the
    // breed, and refuses if that one has no number.
    if (app.show.mm_KooiNummerToegekend != Session::ja) {
        MEDEDELING(app, Comes::sometimes,
                   random ? "LET OP! Eerst de kooinummers toekennen."
                          : "LET OP! Eerst op de normale manier alle kooinummers toekennen.",
                   "Let op!");  // a refusal
        return;
    }
    // Declining the question returns to the fields; a closed gate leaves the screen.
    while (screen.read()) {
        if (!startConfirmed(app, "U weet zeker dat U wilt beginnen met nummeren")) continue;
        if (!numberingGate(app)) return;
        RunLines lines(app);
        showBusy(app, lines);
        // If the entry before the breed holds 137A, an A-numbered first entry gets 137B, a plain
        // one after it 138, and an A-numbered one after that 138A. An entry still without a number
        // counts as plain, so the breed can run into a number held by a later breed, and then
        // nothing is written.
        const Result<CageRun> run = renumberBreed(
            app, {.showGroup = showGroupCode(showGroup.text()), .rascd = breedCode(breed.text()), .order = order});
        if (!reportRun(app, run)) return;
        // They end the run he started; as boxes that came unasked after a warning of the run,
        // and when no number of the breed was replaced, which the count then warns of.
        const bool warned = runWarned(run.value()) || (!random && run.value().numbered == 0);
        // The count includes entries that were dealt the number they already had.
        if (!random)
            MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
                       "Er zijn " + std::to_string(run.value().numbered) + " nummers vervangen");
        closeRun(app);  // the box after it tells what the run did
        MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime), "Klaar.");
        return;
    }
}

}  // namespace

void ttbcd(App& app) { breedNumbering(app, CageOrder::standard); }
// Each run draws new keys, so repeating it can deal the cages differently within a class.
void TTbce(App& app) { breedNumbering(app, CageOrder::random); }

}  // namespace zandor
