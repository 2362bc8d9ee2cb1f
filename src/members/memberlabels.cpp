// "Etiketten voor Word" (VPdw): address labels of the persons chosen on ready-cut A4 sheets.
#include <string>

#include "members/memberlists.hpp"
#include "members/members.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/labelsheet.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Prints address labels: the form gathers the answers, and VPdw walks INZ in the chosen order and
// hands one finished cell per person to an AddressLabelSheet that writes into `run`.
// memberAddressLabel builds that cell and ends it itself, so a caller adds nothing after it. The
// state of the walk is kept in `read`, `written` and `stopped`, and these decide at the end
// whether the document is finished, abandoned or closed as not made. The sheet must be begun
// before the first label and ended after the last.
std::string memberAddressLabel(const ShowSettings& show, const WorkArea& inz, bool withCode) {
    std::string cell;
    if (withCode) cell += styledText({.halfPoints = 18, .italic = true}, "Code: " + AllTrim(inz.text("INZCD"))) + lineBreak();
    cell += RTFCONVERT(AllTrim(NAAMNORMAAL(inz.text("NAAM")))) + lineBreak();
    cell += RTFCONVERT(AllTrim(inz.text("ADRES"))) + lineBreak();
    // Only leading blanks of the postcode are cut; trailing ones stay, before the blank added
    // here. The country is added after Upper, so this line does not change its case.
    std::string place = LTrim(inz.text("POSTCD")) + " " + Upper(AllTrim(inz.text("PLAATS")));
    place += countryInBrackets(show, inz.text("LAND"));
    return cell + RTFCONVERT(place) + cellEnd();
}

namespace {

// The numbers are kept as text because the form's fields edit strings; VPdw turns them into
// integers.
struct LabelAnswers {
    MemberSelection selection;
    std::string withCode = Session::nee;
    std::string across = "3";
    // Two characters wide, to match the field's picture of two digits.
    std::string margin = " 4";
    std::string withoutEmailOnly = Session::nee;
};

bool readLabelForm(App& app, LabelAnswers& a) {
    InputScreen screen(app, "Etiketten Word", "Inzenders");
    constexpr int col = 68;
    constexpr int width = 60;
    screen.explain(5, {{3, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)"}}, 4);
    screen.prompt(6, 5, "Op volgorde van (N)aam, (I)nzenderscode of (P)ostcode", width);
    screen.field(6, col, &a.selection.order, "!", oneOf("NIP"));
    screen.prompt(7, 5, "(A)lles, alleen (I)nzenders of (S)peciale afdrukselectie of");
    screen.prompt(8, 5, "selectie voor (V)raagprogramma", width);
    screen.field(8, col, &a.selection.letter, "!", oneOf("AVSI"));
    screen.prompt(9, 5, "Codenummer afdrukken (j/n)", width);
    screen.field(9, col, &a.withCode, "!", yesNo());
    screen.prompt(10, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", width);
    screen.field(10, col, &a.across, "9", oneOf("23"));
    screen.prompt(11, 5, "Bovenmarge in millimeters (2-20)", width);
    screen.prompt(12, 5, "(Dit wordt ook als ondermarge gebruikt)");
    screen.field(11, col, &a.margin, "@K 99", Check([](Field& f) {
        // For whole numbers this is the range 2 to 20. An empty answer counts as 0 and is refused.
        const double mm = Val(f.text());
        return mm > 1 && mm < 21;
    }, "2 - 20"));
    screen.prompt(13, 5, "Alleen personen ZONDER e-mailadres afdrukken (J/N)", width);
    screen.field(13, col, &a.withoutEmailOnly, "!", yesNo());
    addClubChoice(screen, a.selection, 14, col, width);
    addClubCode(app, screen, a.selection, 16, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

// `run` and `sheet` are made only after the form is accepted, so leaving the form has no effect on
// any document.
void VPdw(App& app) {
    LabelAnswers answers;
    answers.selection.entriesCount = true;
    if (!readLabelForm(app, answers)) return;
    WorkArea& inz = app.db.area(kInzArea);
    RtfRun run;
    run.cBestand = "VP Etiketten leden - inzenders";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, inz, 3)) return;  // asked all; the document goes with `run`
    const bool withCode = answers.withCode == Session::ja;
    const bool withoutEmailOnly = answers.withoutEmailOnly == Session::ja;
    AddressLabelSheet sheet(app, run, static_cast<int>(Val(answers.across)), static_cast<int>(Val(answers.margin)));
    // A failure here is kept in `read`: the loop is then not entered and the error is told after
    // it, in the same place as a failed skip.
    Status read = inz.setOrder(answers.selection.inzOrder());
    bool written = sheet.begin();
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    bool stopped = false;
    RunProgress progress(app, "afdrukken etiketten");
    for (read = read.ok() ? inz.goTop() : read; written && read.ok() && !inz.eof(); read = inz.skip(1)) {
        // Asked before the person is tested, so that Esc also works during a long stretch of
        // persons who are not taken.
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        if (!answers.selection.takes(inz)) continue;
        // Trimmed first, because a field filled with blanks counts as no address.
        if (withoutEmailOnly && !AllTrim(inz.text("EMAIL")).empty()) continue;
        progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        written = sheet.add(memberAddressLabel(app.show, inz, withCode));
    }
    // A sheet broken off keeps the labels made so far, as a whole document.
    if (written && read.ok()) written = sheet.end();
    // The read failure comes first: the file may have been written well so far, yet it would lack
    // persons, so it is abandoned and not finished.
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
    } else if (written && finishDocument(app, run) && stopped) {
        // Shown only when the document was finished, since the text says that it holds the labels
        // up to there.
        MEDEDELING(app, Comes::everyTime,
                   "Het afdrukken van de etiketten is afgebroken; het document bevat de etiketten tot daar.",
                   "Attentie");  // follows his J to stop
    } else if (!written) {
        FCLOSE(app, run);  // tells that the document was not made
    }
    // Reached after success, a stop and a failure alike, once the walk has been tried.
    DBUNLOCKALL(app);
    // After a stop or a failed read INZ keeps its order here; VPd sets code order again when it
    // builds its menu.
    if (read.ok() && !stopped) inz.useOrder(kInzByCode);
}

}  // namespace zandor
