// "Mailen overzichten voor verenigingen en bonden" (EPedm): every club with a usable address its
// list of awarded prizes as the attachment "Opgave ereprijzen.rtf". The lists are all written
// first, each to a file of its own in a folder of the run below the temporary folder; then EPI
// is released and the mails go out with their pauses. The folder goes at the end of the run,
// however it ends.
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/clublists/clublists.hpp"
#include "honourprizes/clublists/clubwriter.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const char* const kClubAttachment = "Opgave ereprijzen.rtf";

struct ClubMail {
    std::string address;
    std::string name;
    std::string secretary;
    std::string attachment;
};

struct ClubMailAnswers {
    ClubChoice choice;
    std::string message;
};

bool readClubMailForm(App& app, ClubMailAnswers& a) {
    InputScreen screen(app, "Lijsten verenigingen", "Overzichten toegekende prijzen");
    clubInformation(screen);
    const AllOrOne which = clubChoiceField(screen, 9);
    Field& someGroups = allOrSomeGroupsField(screen, 10, 55, 63);
    screen.prompt(11, 5, "Extra mededeling in de mail (500 tekens):");
    Field& message = screen.field(12, 5, Space(500), "@KS73 !" + Replicate("X", 499));
    Field& code = clubCodeField(screen, which, 14);
    screen.prompt(17, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 18, 5);
    groups.readOnlyWhen([&someGroups] { return someGroups.text() == "E"; });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return false;
    a.choice = clubChoice(which, code, someGroups, groups);
    a.message = message.text();
    return true;
}

std::string clubMailBody(const App& app, const ClubMail& club, const std::string& message) {
    const std::string& lf = Session::cLineFeed;
    const ShowSettings& s = app.show;
    std::string body = greeting(club.secretary) + lf + lf + "Bijgaand ontvangt u de opgave ereprijzen van " +
                       showNameAndPlace(s) +
                       " voor uw vereniging. Bij vragen kunt u contact opnemen met de (diergroep)secretaris van de show "
                       "(zie vraagprogramma) of met ondergetekende." +
                       lf + lf;
    if (!Empty(message)) body += AllTrim(message) + lf + lf;
    return body + "Met vriendelijke groet," + lf + secretaryLines(s, lf);
}

// Writes the list of every club with a usable address, each to its own attachment. False when
// the writing stopped before the end (a break-off, a failed write or read, told); the lists
// written whole before it are in `mails`.
bool writeClubLists(App& app, const ClubChoice& choice, const MailFolder& folder, std::vector<ClubMail>& mails) {
    WorkArea& epi = app.db.area(kEpiArea);
    Status read = useTemporaryEpiOrder(app, kEpiTempByClubGroupCode);
    if (!read.ok()) {
        reportShowTableFailure(app, kEpiArea, read);
        return false;
    }
    epi.clearFilter();
    epi.setFilter(clubFilter(choice));
    read = epi.goTop();
    RunProgress progress(app, "overzicht prijzen verenigingen");
    statusLine(app, Session::cTekstAfbreken);
    ClubWriter writer(app, choice, spacerLine(10), false);
    RtfRun out;
    const ClubWalk walk{[&out](std::string_view text) { return out.RTFWRITE(text); },
                        [&progress] { return progress.stopRequested(); },
                        [&read, &epi] { return !read.ok() || epi.eof(); },
                        [&read, &epi, &app] {
                            read = epi.skip(1);
                            if (!read.ok()) reportReadFailure(app, read);
                            return read.ok();
                        }};
    while (read.ok() && !epi.eof()) {
        const WorkArea& spc = app.db.area(kSpcArea);
        const std::string club = epi.text("SPECCD");
        ClubMail mail{AllTrim(spc.text("EMAIL")), AllTrim(spc.text("NAAM")), AllTrim(spc.text("SECRET")), {}};
        if (spc.eof() || mail.address.empty() || !GOODMAILNOMESSAGE(mail.address)) {
            while (read.ok() && !epi.eof() && epi.text("SPECCD") == club) read = epi.skip(1);
            continue;
        }
        mail.attachment = folder.file(kClubAttachment, std::to_string(mails.size() + 1));
        out.cBestand = mail.attachment;
        if (mail.attachment.empty() || !PREPAIRRTFBESTAND(app, out)) return false;  // told there
        if (!out.RTFWRITE(writer.documentStart()) || !writer.club(walk) || !out.RTFWRITE(app.rtf.rtf_enddoc)) {
            out.abandon();
            FCLOSE(app, out);  // tells that the attachment was not made
            return false;
        }
        if (!FCLOSE(app, out)) return false;  // told
        mails.push_back(mail);
    }
    if (!read.ok()) reportReadFailure(app, read);
    return read.ok();
}

}  // namespace

void EPedm(App& app, const ClubMailHooks& hooks) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    ClubMailAnswers answers;
    if (!readClubMailForm(app, answers)) return;
    if (!showAccountPresent(app, answers.choice)) return;
    const MailFolder folder(app.folders.cMapTemp);
    if (!folder.made()) {
        MEDEDELING(app, Comes::sometimes,
                   "De tijdelijke map " + app.folders.cMapTemp + " kan niet worden beschreven; er is niets gemaild.",
                   "Waarschuwing");  // a fault
        return;
    }
    const MailSettings mailTo = mailSettings(app, hooks.sendmail);
    const int wait = VRAAGWAITNEXTMAIL(app, 200, mailTo);
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return;  // asked all: the lists are read held
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstMoment);
    std::vector<ClubMail> mails;
    const bool whole = writeClubLists(app, answers.choice, folder, mails);
    RtfRun none;
    EPeClose(app, none);  // EPI released before the mails and their pauses

    MailRun run(app, wait, mailTo, hooks.sleep);
    const std::string subject = "Opgave ereprijzen " + showNameWithYear(app.show);
    for (const ClubMail& mail : mails) {
        run.beforeMail();
        // A mail that is refused is remembered by the run and told in its report below.
        run.send(mail.address, subject, clubMailBody(app, mail, answers.message), mail.attachment, mail.name);
        run.afterMail();
    }
    run.report();  // the mailing is over: its lines go before its boxes
    // The lists made before a fault or the user's break-off are mailed all the same.
    if (!whole) MEDEDELING(app, Comes::sometimes, run.stoppedWords(), "Waarschuwing");  // after the report of the mails
}

}  // namespace zandor
