// The menu "Kooinummers" and the numbering of all entries, standard or random within the
// classes.
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/cages/cagenumbering_screens.hpp"
#include "show/entries/entries.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// Runs the numbering of whole animal groups, from form to closing message, for both menu choices;
// `order` picks the texts, the strictness of the group list and the way of numbering. Answers pass
// from the form through the warnings, the confirmation and the administrator gate into one
// WholeNumbering. Only after reportRun accepts the result are the show settings stored, because
// they mark the show as numbered and hold the next cage number. A refused confirmation returns to
// the form; the other ways out end the screen.
void wholeNumbering(App& app, CageOrder order) {
    const bool random = order == CageOrder::random;
    // Read once, before the run stores Session::ja in the setting, so the warnings below speak of
    // earlier numbering and not of this run.
    const bool numberedBefore = app.show.mm_KooiNummerToegekend == Session::ja;
    InputScreen screen(app, random ? "Nummeren willekeurig" : "Nummeren standaard", "Inschrijvingen");
    if (numberedBefore) {
        screen.explain(5, {{3, "U hebt al nummers toegekend! Oude overzichten weggooien!"},
                           {4, "Direct stoppen als u al spullen hebt verzonden naar inzenders etc."}}, 8);
    }
    screen.prompt(6, 5, "Showgroep (leeg=alles)", 45);
    screen.prompt(8, 5, "Nummeren van de volgende diergroepen:");
    screen.prompt(11, 5, "Beginnen met als eerste kooinummer het getal", 45);
    screen.prompt(13, 5, "Tussen diergroepen nummers overslaan tot");
    screen.prompt(14, 5, "eerstvolgend honderdtal (j/n)", 45);
    screen.alsoPaint([&app] { paintGroupGuide(app, 16, 6, 27, 23); });
    screen.status(Session::cTekstZoek);
    // Starts as two blanks, which the field accepts here because blankAllowed is true and which
    // stands for all show groups.
    Field& showGroup = showGroupField(screen, 6, 52, "  ", true, 6, 56);
    // The random numbering asks for at least two digits in the list, the standard one for a single
    // digit.
    Field& groups = screen.field(9, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 groupListCheck(random ? 2 : 1));
    // The proposal comes from the show settings, which the last successful run moved on; the check
    // keeps the typed number from 1 to kHighestCage.
    Field& first = screen.field(11, 52, PADRIGHT(app.show.cKooiNummerVolgende, 5), "@K 99999",
                                between(1, kHighestCage));
    Field& hundreds = screen.field(14, 52, Session::nee, "!", yesNo());

    screen.paint();
    MEDEDELING(app, Comes::everyTime,
               "Wees attent: eventueel eerder toegekende kooinummers worden hoogstwaarschijnlijk vervangen door "
               "andere nummers. Indien voor één diergroep wordt gekozen, blijven de nummers van de overige "_cp
               "groepen intact! U mag na het uitdraaien van kooilabels en afhaalkaarten alleen de "
               "na-inschrijvingen nummeren. Dan worden alleen aan de inschrijvingen zonder kooinummers zgn. "
               "A-nummers toegekend.");  // the menu choice always shows it
    // Breaking off this box leaves before any field is read, so nothing has changed yet.
    if (numberedBefore &&
        !MEDEDELINGMETESC(app, Comes::sometimes,  // only when numbered before
                          "LET OP! U heeft al eerder kooinummers toegekend. Heeft u al stukken opgestuurd naar "
                          "de inzenders etc.? DAN NU DIRECT STOPPEN!!!!",
                          random ? "Let op!" : "Stop!"))
        return;
    // Only a No in startConfirmed leads to another read; the fields are declared outside the loop
    // and stay the same objects for the next pass.
    while (screen.read()) {
        const bool fromOneAgain = numberedBefore && first.number() == 1;  // only when numbered before
        if (fromOneAgain && !MEDEDELINGMETESC(app, Comes::sometimes, "U hebt al eerder genummerd en u begint nu met nummer 1 ??",
                                              "Waarschuwing"))
            return;
        // A complete list fills the field exactly: 18 codes of two digits and 17 commas make 36 +
        // 17 = 53 characters. Anything shorter after trimming, such as "01,03" with 5, counts as a
        // selection. A different number of groups changes this 53 and the field width with it.
        const bool someGroups = AllTrim(groups.text()).size() < 53;
        if (someGroups)
            MEDEDELING(app, Comes::sometimes,
                       "U hebt NIET alle diergroepen geselecteerd. Noteer uw selectie om vergissingen te voorkomen!",
                       "Waarschuwing");  // a warning
        if (!startConfirmed(app)) continue;
        if (!numberingGate(app)) return;
        // Declared before the run and kept in scope past it, since the busy banner lasts as long
        // as this object.
        RunLines lines(app);
        showBusy(app, lines);
        const WholeNumbering how{.showGroup = showGroupCode(showGroup.trimmed()),
                                 .groups = GroupList::parse(groups.text()),
                                 .first = static_cast<long>(first.number()),
                                 .hundreds = hundreds.text() == Session::ja,
                                 .order = order};
        const Result<CageRun> run = numberAllEntries(app, how);
        // Must come before run.value() is used: a true answer means that the run succeeded and was
        // not refused. On false the settings stay untouched.
        if (!reportRun(app, run)) return;
        const CageRun& done = run.value();
        // Stores one past the last number given, right-aligned in five places: after cage 347 it
        // becomes "  348". If storing fails, the message names that number, so the user can still
        // enter it by hand.
        const bool stored = storeShowSettings(app, [&done](ShowSettings& s) {
            s.mm_KooiNummerToegekend = Session::ja;
            s.cKooiNummerVolgende = PADLEFT(std::to_string(done.last + 1), 5);
        }, "De kooinummers zijn toegekend, maar het volgende kooinummer (" + std::to_string(done.last + 1) +
               ") is niet bewaard.");
        if (!stored) return;
        closeRun(app);  // the box after it tells what the run did
        // Ends the run he started; after a warning of the run, as a box that came unasked.
        MEDEDELING(app, runWarned(done) ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
                   (random ? "Klaar. Het laatste kooinummer is: " : "Klaar. Het laatste toegekende kooinummer is: ") +
                       std::to_string(done.last),
                   "Mededeling");
        // The standard numbering proposes the first number after the last jump; the stored
        // next number stays one past the last number given.
        if (!random) app.show.cKooiNummerVolgende = PADLEFT(std::to_string(done.next), 5);
        return;
    }
}

void TTbca(App& app) { wholeNumbering(app, CageOrder::standard); }
void TTbcb(App& app) { wholeNumbering(app, CageOrder::random); }
}  // namespace

void TTbc(App& app) {
    // The menu is returned by value and its actions refer only to app, not to locals of this
    // lambda, so they stay usable after it returns.
    runMenu(app, "Kooinummers", "Inschrijvingen", [&app] {
        Menu menu;
        menu.add("Kooinummers toekennen (standaard)",
                 "Alles nummeren met het bijeen houden van dieren van een inzender per klasse", [&app] { TTbca(app); });
        menu.add("Kooinummers toekennen (willekeurig)",
                 "Alles nummeren met het door elkaar gooien van de inzenders binnen de klassen", [&app] { TTbcb(app); },
                 2);
        menu.add("Nummeren van na-inschrijvingen",
                 "Alleen aan de nagekomen inschrijvingen kooinummers (zgn. A-nummers) toekennen", [&app] { TTbcc(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
