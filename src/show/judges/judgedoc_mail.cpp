// "Mailen opgave te keuren dieren": every judge with entries in the chosen groups and a usable
// e-mail address gets his letter as an attachment, one mail after the other with a pause
// between them. The judges without a usable address, and those whose mail the mail program
// refused, are shown at the end and written into a document, to be sent a paper letter.
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

struct MailChoice {
    GroupList groups;
    std::optional<std::string> judge;  // one judge
    std::string start;                 // all judges: the judge the mailing starts with
    bool colours = true;
    bool address = true;
    std::vector<std::string> messages;
    std::string extra;                 // a paragraph of the mail
};

std::optional<MailChoice> askMailing(App& app, const std::string& firstJudge) {
    InputScreen screen(app, "Mailen opgave", "Keurmeesters");
    const ShowSettings& show = app.show;
    screen.explain(5, {{2, "Hier worden de opgave van de keurmeesters met een mailadres per e-mail"},
                       {3, "verstuurd. De rest via de gewone keurmeestersbrief per keurmeester doen."},
                       {4, "Handtekening: " + show.mm_cShowSecretaris + " " + show.mm_cShowAdres},
                       {7, "Overzicht van de volgende diergroepen (zie F1):"},
                       {12, "Extra mededelingen voor de keurmeesters (500 tekens):"},
                       {16, "Extra mededeling in de mail (500 tekens):"}});
    screen.explain(19, {{5, show.mm_cShowPostcode + " " + show.mm_cShowPlaatsSecretaris + " Telefoon " +
                                show.mm_cShowTelefoon}});
    screen.prompt(9, 5, "(A)lle keurmeesters of (E)\x82n keurmeester", 60);
    screen.prompt(10, 5, "Kleuren afdrukken (j/n)", 60);
    screen.prompt(11, 5, "Adres en e-mail van de keurmeester afdrukken (j/n)", 60);
    screen.prompt(18, 5, "Beginnen met keurmeester", 60);
    screen.prompt(19, 5, "Code van de keurmeester", 60);
    screen.prompt(20, 5, "Naam van de keurmeester", 40);
    screen.status(Session::cTekstZoek);
    Field& groups = animalGroupsField(app, screen, 8, 5);
    Field& which = screen.field(9, 68, std::string("A"), "@!", oneOf("AE"));
    Field& colours = screen.field(10, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& address = screen.field(11, 68, std::string(Session::ja), "@!", oneOf("JN"));
    const std::vector<Field*> messages = secretaryLineFields(screen, 13);
    Field& extra = screen.field(17, 5, Space(500), "@KS73 !" + Replicate("X", 499));
    // The judge to start with (all judges) and the one judge: each read only when it applies.
    Field& start = oneJudgeField(app, screen, which, 18, 68, 20, 50);
    start.set(PADRIGHT(AllTrim(firstJudge), 4));
    start.readOnlyWhen([&which] { return which.text() == "A"; });
    Field& judge = oneJudgeField(app, screen, which, 19, 68, 20, 50);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;
    MailChoice choice;
    choice.groups = GroupList::parse(CHARONLY("1234567890,", groups.text()));
    if (which.text() == "E") choice.judge = JUSTRIGHT(judge.text());
    else choice.start = JUSTRIGHT(start.text());
    choice.colours = colours.text() == Session::ja;
    choice.address = address.text() == Session::ja;
    for (Field* message : messages) choice.messages.push_back(secretaryLine(*message));
    choice.extra = AllTrim(extra.text());
    return choice;
}

// The mail's text: Dutch for every judge.
std::string mailBody(const App& app, const std::string& name, const std::string& extra) {
    const ShowSettings& show = app.show;
    const std::string& lf = Session::cLineFeed;
    std::string body = greeting(name) + lf + lf + "Bijgaand ontvangt u de opgave van te keuren rassen van " +
                       showNameAndPlace(show) +
                       ". Bij vragen kunt u contact opnemen met de (diergroep)secretaris van de show (zie "
                       "vraagprogramma) of met ondergetekende." +
                       lf + lf;
    if (!extra.empty()) body += extra + lf + lf;
    return body + "Met vriendelijke groet," + lf + secretaryLines(show, lf);
}

std::string landscapeSetup(App& app) {
    return documentHeader(app.rtf, app.user.r, pageSetupString({.landscape = true, .footnotes = false}), true);
}

enum class Attachment { written, notWritten, stopped };

// The attachment of the judge CAT stands on, written at `path`; CAT is left on the next judge.
Attachment writeAttachment(App& app, const MailChoice& c, const std::string& path, RunProgress& progress) {
    RtfRun run;
    run.cBestand = path;
    if (!PREPAIRRTFBESTAND(app, run)) return Attachment::notWritten;  // told
    const WorkArea& keurm = app.db.area(kKeurmArea);
    const LetterTexts texts = letterTexts(judgeLanguage(app, keurm.text("LAND")), true);
    app.con.screen().say(24, 0, PADRIGHT(JUSTLEFT(keurm.text("KEURMCD")) + " " + keurm.text("NAAM"), 80));
    const auto write = [&run](std::string_view text) { return run.RTFWRITE(text); };
    bool written = write(landscapeSetup(app)) && write(letterHead(app, texts, c.address, c.address, c.messages));
    LetterBody body(app, c.colours, progress);
    LetterBody::Outcome outcome = LetterBody::Outcome::writeFailed;
    if (written) outcome = body.write(write, texts);
    if (outcome == LetterBody::Outcome::readFailed) {
        reportReadFailure(app, body.readFailure());
        run.abandon();
        return Attachment::notWritten;
    }
    if (outcome == LetterBody::Outcome::stopped) {
        run.abandon();
        return Attachment::stopped;
    }
    written = outcome == LetterBody::Outcome::written && write(letterFoot(app, texts, body.judgeTotal())) &&
              write(app.rtf.rtf_enddoc);
    if (!written) {
        FCLOSE(app, run);  // tells the user the attachment was not made
        return Attachment::notWritten;
    }
    return FCLOSE(app, run) ? Attachment::written : Attachment::notWritten;
}

// Skips the entries of the judge CAT stands on; false (told) when a read failed.
bool skipJudge(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    const std::string judge = cat.text("KEURMCD");
    while (!cat.eof() && cat.text("KEURMCD") == judge) {
        if (const Status s = cat.skip(1); !s.ok()) {
            reportShowTableFailure(app, kCatArea, s);
            return false;
        }
    }
    return true;
}

// The judges to be sent a paper letter: shown, and written into a document of their own.
void paperLetters(App& app, const std::string& names) {
    if (names.empty()) return;
    MEDEDELING(app, Comes::sometimes,
               "Deze keurmeester(s) nog een papieren opgave sturen:" + Session::cLineFeed + names,
               "Noteren!");  // only for judges without mail
    JudgeDocument doc(app, "Keuring Keurmeesters papieren brief sturen");
    if (!doc.open()) return;
    const RtfPieces& p = app.rtf;
    const std::string style = RTFOPMAAK(app.user.r.r_tekst);
    if (!doc.write(landscapeSetup(app) + p.rtf_regel + p.rtf_begin + style +
                   RTFCONVERT("Deze keurmeesters nog een papieren keurbrief sturen") + p.rtf_eind + p.rtf_regel +
                   p.rtf_begin + style + RTFCONVERT(names) + p.rtf_eind))
        return;
    doc.finish();
}

}  // namespace

void TTem(App& app, const std::optional<MailSettings>& mail) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    if (!allEntriesJudged(app)) return;
    if (const Status s = cat.goTop(); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    const std::optional<MailChoice> choice = askMailing(app, cat.text("KEURMCD"));
    if (!choice) return;
    const int pause = mail ? VRAAGWAITNEXTMAIL(app, 200, *mail) : VRAAGWAITNEXTMAIL(app, 200);
    if (!lockEntriesWhenAsked(app)) return;  // asked all: the entries held while the mails are made
    const std::string attachment = app.user.m_map_tekst + "Opgave voor de keurmeester.rtf";
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstMoment);
    cat.setFilter(judgeEntriesFilter(choice->groups, choice->judge));
    lines.hint(Session::cTekstAfbreken);
    MailRun mails = mail ? MailRun(app, pause, *mail) : MailRun(app, pause);
    RunProgress progress(app, "info keurmeesters");
    const WorkArea& keurm = app.db.area(kKeurmArea);
    std::string paper;  // the judges who need a paper letter
    const auto onPaper = [&paper](const std::string& name) { paper += (paper.empty() ? "" : " / ") + RTrim(name); };
    Status read = cat.goTop();
    bool brokenOff = !read.ok();
    bool stopped = false;  // by the user
    if (!read.ok()) reportShowTableFailure(app, kCatArea, read);
    while (!brokenOff && !cat.eof()) {
        // Judges before the one to start with were mailed before: nothing for them, not even
        // a paper letter.
        if (!choice->start.empty() && cat.text("KEURMCD") < choice->start) {
            brokenOff = !skipJudge(app);
            continue;
        }
        const std::string name = keurm.text("NAAM");
        const std::string address = AllTrim(keurm.text("EMAIL"));
        if (address.empty() || !GOODMAILNOMESSAGE(address)) {
            onPaper(name);
            brokenOff = !skipJudge(app);
            continue;
        }
        mails.beforeMail();
        const std::string body = mailBody(app, AllTrim(NAAMNORMAAL(name)), choice->extra);
        if (const Attachment made = writeAttachment(app, *choice, attachment, progress); made != Attachment::written) {
            brokenOff = true;
            stopped = made == Attachment::stopped;
            break;
        }
        if (!mails.send(address, "Opgave te keuren dieren van " + showNameWithYear(app.show), body, attachment)) onPaper(name);
        mails.afterMail();
    }
    closeRun(app);  // the mailing is over: its lines go before the boxes that close it
    // After his Esc (or his J to stop) every time; after a fault that came unasked.
    if (brokenOff)
        MEDEDELING(app, stopped ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes), mails.stoppedWords(),
                   "Waarschuwing");
    paperLetters(app, paper);
    TTeClose(app);
    mails.report();
}

}  // namespace zandor
