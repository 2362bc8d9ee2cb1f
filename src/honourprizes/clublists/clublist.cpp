// "Bonden / speciaalclubs" (EPed) and its printed list (EPedb): the awarded prizes per donating
// club, a section per club.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/clublists/clublists.hpp"
#include "honourprizes/clublists/clubwriter.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Returns false when the form does not run to its end, and `choice` then keeps what the caller put
// in it; it is filled only from completed answers.
bool readClubListForm(App& app, ClubChoice& choice) {
    InputScreen screen(app, "Lijsten verenigingen", "Overzichten toegekende prijzen");
    clubInformation(screen);
    const AllOrOne which = clubChoiceField(screen, 9);
    Field& someGroups = allOrSomeGroupsField(screen, 10, 55, 63);
    Field& code = clubCodeField(screen, which, 12);
    screen.prompt(15, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 16, 5);
    // The condition looks at the other field's current text each time it is asked, so the group
    // list closes and opens with that answer. It holds a reference to a field of `screen`, which
    // lives until the form has run.
    groups.readOnlyWhen([&someGroups] { return someGroups.text() == "E"; });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return false;
    choice = clubChoice(which, code, someGroups, groups);
    return true;
}

}  // namespace

void EPedb(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    ClubChoice choice;
    if (!readClubListForm(app, choice)) return;
    if (!showAccountPresent(app, choice)) return;
    // With a blank club code the title stays as it is here; a chosen club adds its trimmed name,
    // looked up by SPECCD.
    std::string title = "EP Opgave voor verenigingen";
    // The club's name as a plain part of the file name.
    if (!Empty(choice.club)) title += " - " + AllTrim(relatedFieldText(app, kSpcArea, kCodeOrder, "SPECCD", choice.club, "NAAM"));
    AwardedListRun run(app, title);
    // The order keeps the prizes of one club together, which the section per club below depends
    // on.
    if (!run.open(kEpiTempByClubGroupCode, clubFilter(choice))) return;
    if (run.nothingToList("Er zijn geen toegekende prijzen van verenigingen die aan de keuze voldoen; er is geen "
                          "lijst gemaakt."))
        return;
    ClubWriter writer(app, choice, app.rtf.rtf_regel, true);
    if (!run.write(writer.documentStart())) return;
    // These four calls are how the writer reaches the run, so the same club section also serves
    // the mail run, which passes its own. They refer to `run`, which must outlive them.
    const ClubWalk walk{[&run](std::string_view text) { return run.write(text); },
                        [&run] { return run.stopRequested("overzicht prijzen verenigingen"); },
                        [&run] { return run.atEnd(); }, [&run] { return run.next(); }};
    // Each call writes one club and has to move the run past its prizes, or this loop would not
    // end: three clubs take three calls. A false leaves without the closing text of the document.
    while (!run.atEnd())
        if (!writer.club(walk)) return;
    run.finish(app.rtf.rtf_enddoc);
}

void EPed(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    runMenu(app, "Submenu bonden etc.", "Overzichten toegekende prijzen", [&app] {
        // Each list changes EPI's order and filter: the relations are set again before the menu.
        if (setPrizeTableOrder(app, kEpiArea, kEpiByCode)) EPRelatie(app, 2);
        // The menu appears even when the order could not be set; only the relations are then not
        // renewed.
        Menu menu;
        const std::string info = "Lijsten voor verenigingen/speciaalclubs met extra informatie winnaars";
        menu.add("Speciale overzichten voor verenigingen en bonden", info, [&app] { EPedb(app); });
        menu.add("Mailen overzichten voor verenigingen en bonden", info, [&app] { EPedm(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
