// The menu "Overzichten/etiketten" and the member selection of its lists.
#include "members/memberlists.hpp"

#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Runs the menu of lists, labels and exports and holds what they share: the choice of persons, the
// form parts that ask for it and the walk that writes a list. A form is put together from the add
// functions, which tie its fields to one MemberSelection, and readListForm runs it until the
// answers can be used. After that inzOrder gives the order of INZ and takes decides person by
// person. runMemberList does this for lists described by a MemberListRun, and leaves the locks and
// the order of INZ to its caller.
void VPd(App& app) {
    MenuLoopOptions options;
    // Locks a list leaves behind, such as those of runMemberList, are released after the item.
    options.unlockAfterItem = true;
    runMenu(app, "Overzichten/etiketten", "Inzenders", [&app] {
        // Every list starts on INZ in code order; what a list leaves (another order) is undone here.
        app.db.area(kInzArea).useOrder(kInzByCode);
        Menu menu;
        menu.add("Ledenlijsten/adreslijsten vraagprogramma normaal", "Lijsten (landscape)", [&app] { VPda(app); });
        menu.add("Ledenlijsten in kolommen", "Korte (leden)lijsten in 3 kolommen", [&app] { VPdb(app); }, 17);
        menu.add("Lijsten met oa. inzendhistorie", "Lijsten met info inzendhistorie, selectie VP etc.", [&app] { VPdc(app); }, 17);
        menu.add("Overzichten leden (lid- en geboortedatum)", "Lijsten met data voor jubilea en controle jeugdleden",
                 [&app] { VPdd(app); });
        menu.add("Contributiekaarten", "Eenvoudige contributiekaart", [&app] { VPde(app); });
        menu.add("Etiketten voor Word", "Kant en klare etiketten in Word/2 of 3 naast elkaar, 7 hoog",
                 [&app] { VPdw(app); }, 16);
        menu.add("Export E-mailadressen", "Uitvoer voor kopiëren en plakken mailadressen in Outlook"_cp,
                 [&app] { VPdg(app); }, 10);
        menu.add("Export gegevens leden/inzenders naar Excel", "Omzetting naar een Excelbestand", [&app] { VPdx(app); }, 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, options);
    // The last item may have left another order, and the code after the menu should not meet it.
    app.db.area(kInzArea).useOrder(kInzByCode);
}

OrderName MemberSelection::inzOrder() const {
    if (order == "N") return kInzByName;
    if (order == "P") return kInzByPostcode;
    return kInzByCode;
}

// Brings a typed code to four places, aligned right: "12" is padded to "12  " and then moved to "
// 12". Padding comes first because it sets the width within which the code is moved.
std::string normalClubCode(const std::string& typed) { return JUSTRIGHT(REPLLEFT(PadR(typed, 4), ' ', '0')); }

std::string MemberSelection::clubCode() const { return normalClubCode(club); }

// Two tests in a row: the letter first, then the club, and a person must pass both. The letter A
// has no branch, so `taken` stays true; an unknown letter would take everybody in the same way.
bool MemberSelection::takes(const WorkArea& inz) const {
    const auto yes = [&inz](const char* field) { return inz.text(field) == Session::ja; };
    bool taken = true;
    // blankPrintFlag decides about a person whose AFDRUK is blank: with it only Session::nee keeps
    // someone out, without it only Session::ja lets someone in.
    if (letter == "S") taken = blankPrintFlag ? inz.text("AFDRUK") != Session::nee : yes("AFDRUK");
    else if (letter == "N") taken = !yes("AFDRUK");
    else if (letter == "V") taken = yes("SELECTVP");
    else if (letter == "G") taken = !yes("SELECTVP");
    else if (letter == "I") taken = yes("JAAR0") || (entriesCount && inz.number("AANTAL") >= 1);
    if (!taken || !oneClub()) return taken;
    // The club's code against each of the four slots, blanks read as zeros: "12", "  12" and
    // "0012" are one club. An empty slot is no club.
    const std::string wanted = zeroFilledClub(clubCode());
    // One club asked for but no code given takes nobody. readListForm refuses such answers, so
    // this matters to callers that fill the selection in another way.
    if (AllTrim(clubCode()).empty()) return false;
    for (const char* slot : {"SPC1", "SPC2", "SPC3", "SPC4"}) {
        const std::string held = inz.text(slot);
        // The blank test must come before the comparison, since zero-filling would turn an empty
        // slot into a code. With "12" wanted, a slot holding "0012" matches. One matching slot out
        // of four is enough.
        if (!AllTrim(held).empty() && zeroFilledClub(held) == wanted) return true;
    }
    return false;
}

void addSelectionLetter(InputScreen& screen, MemberSelection& selection, int row, int answerCol, int promptWidth) {
    screen.prompt(row, 5, "(A)lles of alleen (I)nzenders of");
    screen.prompt(row + 1, 5, "afdruk(S)electie is Ja of afdrukselectie is (N)ee of");
    screen.prompt(row + 2, 5, "selectie (V)raagprogramma is Ja of selectie VP is (G)een", promptWidth);
    // A letter added here needs its own branch in MemberSelection::takes, or it will act like A.
    screen.field(row + 2, answerCol, &selection.letter, "!", oneOf("ASNVGI"));
}

void addClubChoice(InputScreen& screen, MemberSelection& selection, int row, int answerCol, int promptWidth) {
    screen.prompt(row, 5, "(A)lle verenigingen of (E)en vereniging", promptWidth);
    screen.field(row, answerCol, &selection.clubChoice, "!", oneOf("AE"));
}

// The answers are written through the pointers in `questions`, so the strings they point to must
// outlive the screen.
void addYesNoQuestions(InputScreen& screen, int answerCol, int promptWidth, const std::vector<YesNoQuestion>& questions) {
    for (const YesNoQuestion& q : questions) {
        screen.prompt(q.row, 5, q.prompt, promptWidth);
        screen.field(q.row, answerCol, q.answer, "!", yesNo());
    }
}

// Takes up two rows, `codeRow` and the one below it for the club's name; callers must leave both
// free.
void addClubCode(App& app, InputScreen& screen, MemberSelection& selection, int codeRow, int answerCol,
                 int promptWidth) {
    screen.prompt(codeRow, 5, "Code van de vereniging", promptWidth);
    screen.prompt(codeRow + 1, 5, "Naam van de vereniging", 42);
    const int nameRow = codeRow + 1;
    Field& code = screen.field(codeRow, answerCol, &selection.club, "@K 9999",
                               Check([&app, nameRow](Field& f) {
                                   // A blank code is refused before SPC is searched. The typed
                                   // text is brought to the key's form first, so that "12" finds
                                   // the club held as "  12".
                                   return !Empty(f.text()) &&
                                          ZOEKINDBF(app, kSpcArea, 2, normalClubCode(f.text()), kCodeOrder, nameRow, 50, 4);
                               }, "een bestaande vereniging (F4/F6: zoeken)").onEveryLeave());
    code.readOnlyWhen([&selection] { return selection.oneClub(); });
    screen.form().onSearch(screen.form().numberOf(code), [&app, &code](SearchBy order) {
        std::string target;
        // The field is changed only when a club was chosen; leaving the search keeps what was
        // typed.
        if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) code.set(PadR(target, 4));
    });
}

// `selection` must be the same object that the screen's fields were tied to, because it is read
// here after the form has filled it. False means the form was left without answers, and the caller
// should stop.
bool readListForm(App& app, InputScreen& screen, const MemberSelection& selection) {
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    for (;;) {
        if (!screen.form().run()) return false;
        // Tested again after the form, as one club can be chosen while its code is still blank.
        // The loop then shows the form once more with the answers kept.
        if (!selection.oneClub() || !AllTrim(selection.clubCode()).empty()) return true;
        MEDEDELING(app, Comes::sometimes, "De vereniging is niet ingevuld.", "Attentie");  // a refusal
    }
}

// `selection` is needed even when `list.takes` is given, because the order of INZ comes from it.
void runMemberList(App& app, const MemberListRun& list) {
    WorkArea& inz = app.db.area(kInzArea);
    RtfRun run;
    run.cBestand = list.title;
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, inz, list.lockWait)) return;  // asked all; the document goes with `run`
    Status read = inz.setOrder(list.selection->inzOrder());
    // The head is made only now, after the file and the lock have been obtained, so a refused run
    // does not build it.
    bool written = run.RTFWRITE(list.head());
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    bool stopped = false;
    RunProgress progress(app, list.work);
    for (read = read.ok() ? inz.goTop() : read; written && read.ok() && !inz.eof(); read = inz.skip(1)) {
        // Comes before the test of the person, so that a list which takes few persons can still be
        // broken off quickly.
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        // `list.takes` replaces the selection and does not add to it; a list that wants both must
        // call the selection's takes itself.
        if (list.takes ? !list.takes(inz) : !list.selection->takes(inz)) continue;
        progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        written = run.RTFWRITE(list.row(inz));
    }
    const std::string brokenOff =
        paragraphOf(app.rtf, app.user.r.r_TekstSmall, "Het overzicht is afgebroken.") + app.rtf.rtf_enddoc;
    // One ending or the other is written. The text for a broken-off list closes the RTF document
    // itself, so `list.end` has to do that too.
    if (written && read.ok()) written = run.RTFWRITE(stopped ? brokenOff : list.end);
    // Tested before `written`, because a walk that failed halfway leaves a file that looks good
    // but lacks persons.
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
    } else if (written && finishDocument(app, run) && stopped) {
        // Follows a successful finishDocument only, as it speaks of a document that exists.
        MEDEDELING(app, Comes::everyTime, "Het overzicht is afgebroken; het document bevat de inzenders tot daar.",
                   "Attentie");  // follows his J to stop
    } else if (!written) {
        FCLOSE(app, run);  // tells that the document was not made
    }
}

// The code is looked up as given, without normalClubCode, so callers pass it in the form in which
// it is stored.
std::string clubNameOf(App& app, const std::string& code) {
    return AllTrim(ZOEKVELDINDBF(app, kSpcArea, 2, code, kCodeOrder));
}

}  // namespace zandor
