// Mail for the screens: where mail goes, the pause question, the pacing of a run, and the
// mail key that opens the user's own mail program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "documents_fixture.hpp"
#include "platform/tables/tables.hpp"
#include "support/boxdelays.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using doctest::readFile;
using testsupport::screenWhereItWaits;

struct Mail : doctest::DocumentsTest {};

TEST_F(Mail, SendmailWhenInstalledElseTheOutboxBelowTheTextFolder) {
    MailSettings none = mailSettings(app, folder + "geen-sendmail");
    EXPECT_EQ(none.sendmailPath, "");
    EXPECT_EQ(none.outboxFolder, tekst + "Postvak UIT/");

    const std::string bin = fakeProgram("sendmail");
    EXPECT_EQ(mailSettings(app, bin + "sendmail").sendmailPath, bin + "sendmail");
}

TEST_F(Mail, PauseIsAskedInSecondsAndGivenInHundredths) {
    const MailSettings program = mailSettings(app, fakeProgram("sendmail") + "sendmail");
    w.con.keys({Key::Enter});
    EXPECT_EQ(VRAAGWAITNEXTMAIL(app, 200, program), 200);
    w.con.type("3.5");
    w.con.keys({Key::Enter});
    EXPECT_EQ(VRAAGWAITNEXTMAIL(app, 200, program), 350);
    w.con.type("7");
    w.con.keys({Key::Esc});
    EXPECT_EQ(VRAAGWAITNEXTMAIL(app, 150, program), 150);
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

// Mail written into the outbox is not paced: its pause is not asked.
TEST_F(Mail, NoPauseIsAskedWithoutAMailProgram) {
    w.con.type("9");
    w.con.keys({Key::Enter});
    EXPECT_EQ(VRAAGWAITNEXTMAIL(app, 200, mailSettings(app, folder + "geen-sendmail")), 200);
    EXPECT_EQ(w.con.pendingKeys(), 2u);  // nothing was asked: the keys are still there
}

// Mails handed to a mail program are paced; mails written into the outbox are not.
TEST_F(Mail, RunToAMailProgramPausesAfterEveryMailAndLongAfterEvery91) {
    const MailSettings program = mailSettings(app, fakeProgram("sendmail") + "sendmail");
    std::vector<double> waits;
    MailRun run(app, 250, program, [&](double seconds) { waits.push_back(seconds); });
    int longPauses = 0;
    for (int mail = 1; mail <= 183; ++mail) {
        const std::size_t before = waits.size();
        run.beforeMail();
        if (waits.size() > before) {
            ++longPauses;
            EXPECT_EQ(waits.back(), 300.0);
            EXPECT_TRUE(mail == 92 || mail == 183) << "long pause before mail " << mail;
        }
        EXPECT_THAT(w.con.row(23), HasSubstr(Session::cTekstAfbreken));
        run.afterMail();
        EXPECT_EQ(waits.back(), 2.5);
    }
    EXPECT_EQ(longPauses, 2);

    // Into the outbox: 92 mails without any pause, long or short.
    waits.clear();
    MailRun outbox(app, 250, mailSettings(app, folder + "geen-sendmail"), [&](double seconds) { waits.push_back(seconds); });
    for (int mail = 1; mail <= 92; ++mail) {
        outbox.beforeMail();
        EXPECT_THAT(w.con.row(23), HasSubstr(Session::cTekstAfbreken)) << mail;
        outbox.afterMail();
    }
    EXPECT_TRUE(waits.empty());

    // Without a sleep of its own the run waits through the console (the script counts).
    MailRun console(app, 100, program);
    console.afterMail();
    EXPECT_DOUBLE_EQ(w.con.script().slept(), 1.0);
}

// An Esc typed during the five minutes' pause ends it at once and is left for the run's
// break-off test.
TEST_F(Mail, EscDuringAPauseIsAnsweredAtOnce) {
    MailRun run(app, 0, mailSettings(app, fakeProgram("sendmail") + "sendmail"));
    for (int mail = 1; mail <= MailRun::mailsBeforeLongPause; ++mail) {
        run.beforeMail();
        run.afterMail();
    }
    w.con.keys({Key::Esc});
    run.beforeMail();  // the long pause before mail 92
    EXPECT_LT(w.con.script().slept(), 1.0);
    EXPECT_EQ(app.con.keyboard().inkey(), Key::Esc);
}

// Keys typed during the pause after the last mail (a J, an Enter) were stuffed back as the
// program's own: the Enter answered the report of the run at once, unseen, and the J landed in
// the next field, over the proposed name of the document for the cards to post ("Naam: J").
// They go, as the run's break-off test drops every key but Esc.
TEST_F(Mail, KeysTypedDuringAPauseAnswerNoBoxAndLandInNoField) {
    const MailSettings program = mailSettings(app, fakeProgram("sendmail") + "sendmail");
    {
        MailRun run(app, 200, program);
        w.con.typeBlind(500, {"J", "\r"});
        run.afterMail();  // the two seconds between two mails
        const std::string shown = screenWhereItWaits([&] { MEDEDELING(app, Comes::sometimes, "1 mail is door het mailprogramma geweigerd"); });
        EXPECT_THAT(shown, HasSubstr("1 mail is door het mailprogramma geweigerd"));
    }
    {
        MailRun run(app, 200, program);
        w.con.typeBlind(500, {"J"});
        run.afterMail();
        Form form(app.con);
        Field& name = form.add(3, 7, std::string("T_Afhaalkaarten per post"), "@K " + std::string(40, 'X'));
        w.con.keys({Key::Enter});  // the proposed name, seen
        EXPECT_TRUE(form.read());
        EXPECT_EQ(name.trimmed(), "T_Afhaalkaarten per post");
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

TEST_F(Mail, EachRecipientGetsItsOwnAttachmentInTheOutbox) {
    MailRun run(app, 0);
    const std::string attachment = tekst + "Afhaalkaart.rtf";
    for (const std::string who : {"een", "twee", "drie"}) {
        std::ofstream(attachment, std::ios::trunc) << "kaart van " << who;
        run.beforeMail();
        EXPECT_TRUE(run.send(who + "@club.nl", "Afhaalkaart van Show", "Beste " + who, attachment));
        run.afterMail();
    }
    EXPECT_EQ(run.inOutbox(), 3);
    int messages = 0;
    for (const auto& entry : fs::directory_iterator(tekst + "Postvak UIT/")) {
        const std::string eml = readFile(entry.path().string());
        for (const std::string who : {"een", "twee", "drie"}) {
            if (eml.find("To: " + who + "@club.nl") == std::string::npos) continue;
            ++messages;
            EXPECT_THAT(eml, HasSubstr(base64("kaart van " + who))) << who;
        }
    }
    EXPECT_EQ(messages, 3);

    std::string shown = screenWhereItWaits([&] { run.report(); });
    EXPECT_THAT(shown, HasSubstr("3 mails staan klaar"));
    EXPECT_THAT(shown, HasSubstr("Postvak UIT"));

    // A missing attachment is no mail at all.
    EXPECT_FALSE(MAILWITHOUTLOOK(app, "vier@club.nl", "Onderwerp", "", tekst + "ontbreekt.rtf"));
}

// The mails in the outbox had no sender: a mail program opened them with an empty From, and a
// server may refuse them. The sender is the show secretary's address, else the user's own;
// without either the report says where to fill it in.
TEST_F(Mail, OutboxMailsComeFromTheSecretaryElseTheUser) {
    struct Case {
        const char* secretary;
        const char* user;
        const char* from;  // "" for none
    };
    const Case cases[] = {
        {"secretaris@kv-zandvoort.nl", "piet@example.nl", "secretaris@kv-zandvoort.nl"},
        {"", "piet@example.nl", "piet@example.nl"},
        {"", "", ""},
    };
    const std::string attachment = tekst + "Bijlage.rtf";
    std::ofstream(attachment) << "bijlage";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        fs::remove_all(tekst + "Postvak UIT/");
        app.show.mm_cShowEmail = c.secretary;
        app.user.m_Email = c.user;
        MailRun run(app, 0, mailSettings(app, folder + "geen-sendmail"));
        run.beforeMail();
        ASSERT_TRUE(run.send("een@club.nl", "Onderwerp", "Beste", attachment));
        run.afterMail();
        const std::string eml = readFile(tekst + "Postvak UIT/0001 een@club.nl.eml");
        if (*c.from != '\0') {
            EXPECT_THAT(eml, HasSubstr(std::string("From: ") + c.from + "\r\n"));
        } else {
            EXPECT_THAT(eml, Not(HasSubstr("From:")));
        }
        EXPECT_THAT(eml, HasSubstr("\r\nMessage-ID: <"));
        EXPECT_THAT(eml, HasSubstr("\r\nDate: "));
        const std::string shown = screenWhereItWaits([&] { run.report(); });
        if (*c.from != '\0') {
            EXPECT_THAT(shown, Not(HasSubstr("geen afzender")));
        } else {
            EXPECT_THAT(shown, HasSubstr("Ze hebben geen afzender: vul het e-mailadres van de secretaris in bij"));
        }
    }
}

// Two mails to one address in one run, with a file and a link that another run left in the
// outbox under the names the first numbers give: each mail gets a file of its own, and
// nothing already there is written over (the link is not followed or replaced either).
TEST_F(Mail, EveryMailToOneAddressGetsAFileOfItsOwn) {
    const std::string outbox = tekst + "Postvak UIT/";
    fs::create_directories(outbox);
    std::ofstream(outbox + "0001 een@club.nl.eml") << "eerder";
    fs::create_symlink(folder + "elders.eml", outbox + "0002 een@club.nl.eml");  // points at no file
    MailRun run(app, 0, mailSettings(app, folder + "geen-sendmail"));
    const std::string attachment = tekst + "Bijlage.rtf";
    for (const std::string which : {"eerste", "tweede"}) {
        std::ofstream(attachment, std::ios::trunc) << which;
        run.beforeMail();
        EXPECT_TRUE(run.send("een@club.nl", "Onderwerp", "Beste", attachment));
        run.afterMail();
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(outbox)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"0001 een@club.nl.eml", "0002 een@club.nl.eml", "0003 een@club.nl.eml",
                                            "0004 een@club.nl.eml"}));
    EXPECT_EQ(readFile(outbox + "0001 een@club.nl.eml"), "eerder");
    EXPECT_TRUE(fs::is_symlink(outbox + "0002 een@club.nl.eml"));
    EXPECT_FALSE(fs::exists(folder + "elders.eml"));
    EXPECT_THAT(readFile(outbox + "0003 een@club.nl.eml"), HasSubstr(base64("eerste")));
    EXPECT_THAT(readFile(outbox + "0004 een@club.nl.eml"), HasSubstr(base64("tweede")));
}

// Regression: mails that could not be written into the outbox (its folder refused them) were
// reported as refused by the mail program, which there was none of, and why was lost. They are
// reported as not made, with the cause and what helps; the system's words go to the log.
TEST_F(Mail, MailsTheOutboxCouldNotTakeAreToldAsNotMadeWithWhy) {
    MailSettings settings = mailSettings(app, folder + "geen-sendmail");
    std::ofstream(folder + "Postvak UIT") << "een bestand waar de map moet staan";
    settings.outboxFolder = folder + "Postvak UIT/";
    MailRun run(app, 0, settings);
    for (const char* to : {"een@club.nl", "twee@club.nl"}) {
        run.beforeMail();
        EXPECT_FALSE(run.send(to, "Onderwerp", "Tekst", "", "Inzender"));
        run.afterMail();
    }
    EXPECT_TRUE(run.refused().empty());
    EXPECT_EQ(run.notMade().size(), 2u);
    const std::string shown = screenWhereItWaits([&] { run.report(); });
    EXPECT_THAT(shown, HasSubstr("2 mails zijn niet gemaakt en niet verzonden:"));
    EXPECT_THAT(shown, HasSubstr("Inzender <twee@club.nl>"));
    EXPECT_THAT(shown, HasSubstr("is geen map: op die plaats, of"));
    EXPECT_THAT(shown, Not(HasSubstr("mailprogramma geweigerd")));
    EXPECT_THAT(shown, Not(HasSubstr("Not a directory")));
    EXPECT_THAT(readFile(SYSTEMFILE(app, 7)), HasSubstr("Not a directory"));
}

TEST_F(Mail, RefusedMailsAreNotCountedAsSentAndTheReportListsThem) {
    // A mail program that refuses every mail.
    const std::string bin = fakeProgram("sendmail");
    std::ofstream(bin + "sendmail", std::ios::trunc) << "#!/bin/sh\ncat > /dev/null\nexit 1\n";
    MailRun run(app, 0, mailSettings(app, bin + "sendmail"));
    const std::string attachment = tekst + "Bijlage.rtf";
    std::ofstream(attachment) << "bijlage";
    for (int n = 1; n <= 14; ++n) {
        run.beforeMail();
        const std::string who = n == 1 ? "" : std::to_string(n) + " Inzender";
        EXPECT_FALSE(run.send(" nr" + std::to_string(n) + "@club.nl ", "Onderwerp", "", attachment, who));
        run.afterMail();
    }
    ASSERT_EQ(run.refused().size(), 14u);
    EXPECT_EQ(run.refused()[0], "nr1@club.nl");
    EXPECT_EQ(run.refused()[1], "2 Inzender <nr2@club.nl>");
    EXPECT_EQ(run.inOutbox(), 0);
    const std::string shown = screenWhereItWaits([&] { run.report(); });
    EXPECT_THAT(shown, HasSubstr("14 mails zijn door het mailprogramma geweigerd en niet verzonden:"));
    EXPECT_THAT(shown, HasSubstr("12 Inzender <nr12@club.nl>"));
    EXPECT_THAT(shown, Not(HasSubstr("nr13@")));  // the rest counted
    EXPECT_THAT(shown, HasSubstr("en nog 2 andere"));
}

TEST_F(Mail, MailKeyOpensTheMailProgramOrShowsTheAddress) {
    const std::string table = folder + "kmeester.dat";
    ASSERT_TRUE(app.db.create(table, {{"NAAM", 'C', 20}, {"EMAIL", 'C', 40}}));
    ASSERT_TRUE(app.db.use(6, table, "KM"));
    WorkArea& judges = app.db.area(6);
    ASSERT_TRUE(judges.appendBlank());
    ASSERT_TRUE(judges.putText("EMAIL", "  keurmeester@club.nl"));
    ASSERT_TRUE(judges.commit());
    judges.release();  // the append's lock: a browse holds none
    app.user.m_Cc = "cc@club.nl  ";
    app.show.mm_cShowNaam = "Zandshow  ";

    std::string shown = screenWhereItWaits([&] { MAILINBROWSE(app, judges, ""); });
    EXPECT_THAT(shown, HasSubstr("keurmeester@club.nl"));

    const std::string bin = fakeProgram("xdg-open");
    MAILINBROWSE(app, judges, bin);
    EXPECT_EQ(argumentsOf("xdg-open"), "mailto:keurmeester@club.nl?cc=cc%40club.nl&subject=Zandshow%3A\n");

    ASSERT_TRUE(judges.lockRecord(judges.recNo()).ok() && judges.putText("EMAIL", "") && judges.commit());
    judges.release();
    fs::remove(bin + "xdg-open.args");
    MAILINBROWSE(app, judges, bin);  // no address: nothing at all
    EXPECT_FALSE(fs::exists(bin + "xdg-open.args"));
}

}  // namespace
}  // namespace zandor
