// The club lists by mail: each club with a usable address its own list, the refused mails
// listed, EPI free during the pauses, nothing left behind.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "clublists_fixture.hpp"
#include "support/mail_text.hpp"

namespace zandor::prizetest {
namespace {

namespace fs = std::filesystem;

// Drives the mail run of the club lists against a shell script that stands in for sendmail, then
// reads back the mails the script kept. The fixture writes that script and queues every key before
// EPedm starts, since the run takes its answers from the queue; the sleep hook lets a test act in
// the middle of the run. The tests then compare the kept mails, the screen, the state of EPI and
// the files on the disk. The folder listing below gives whole paths, and an empty set for a folder
// that cannot be read, so that two listings can be compared for leftovers.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(folder, ec)) names.insert(f.path().string());
    return names;
}

class ClubMail : public ClubListsTest {
protected:
    // A mail program that refuses mail to "weiger@..." and keeps every mail it takes.
    ClubMailHooks fakeSendmail(MailRun::Sleep sleep) {
        // The script holds absolute paths under the test's own folder, so it works from whatever
        // directory the mail run starts it in. It has to store the mail before it can search it
        // for the address; a refused mail is removed again, and exit code 1 is how the run learns
        // of the refusal.
        const std::string bin = folder + "/bin/";
        fs::create_directories(bin + "sent");
        const std::string script = bin + "sendmail";
        std::ofstream(script) << "#!/bin/sh\nmail=$(mktemp '" << bin << "sent/mail.XXXXXX')\ncat > \"$mail\"\n"
                              << "if grep -q '^To: weiger@' \"$mail\"; then rm \"$mail\"; exit 1; fi\n";
        ::chmod(script.c_str(), 0755);
        // mails() reads from this folder, so fakeSendmail must have been called before it.
        sent = bin + "sent/";
        return {.sleep = std::move(sleep), .sendmail = script};
    }
    std::vector<std::string> mails() {
        std::vector<std::string> out;
        for (const auto& file : fs::directory_iterator(sent)) {
            std::ifstream in(file.path(), std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const auto to = [](const std::string& mail) {
            const std::size_t at = mail.find("To: ");
            return at == std::string::npos ? std::string() : mail.substr(at, mail.find('\r', at) - at);
        };
        // The files have random names and a directory is read in no fixed order; sorting by
        // addressee lets the tests use fixed positions.
        std::sort(out.begin(), out.end(), [&to](const std::string& a, const std::string& b) { return to(a) < to(b); });
        return out;
    }
    // The form for every club and group with the message typed, then the pause proposed, and the
    // keys after the run.
    void runMail(const ClubMailHooks& hooks, const std::string& message, std::initializer_list<int> after) {
        // The two Enters keep what the first two fields propose.
        con().keys({Key::Enter, Key::Enter});
        enter(message);
        con().keys({'J', Key::Enter});
        con().keys(after);
        related();
        EPedm(app(), hooks);
        // A key left over would mean that the run asked fewer questions than the test expects. The
        // checks after it hold that the run hands EPI back open, with its four orders and without
        // a filter.
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kEpiArea).used());
        EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
        EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
    }
    std::string sent;
};

TEST_F(ClubMail, EachClubGetsItsOwnListAndTheRefusedAreListed) {
    app().user.m_LockBestand = "J";
    club("  12", "Twaalf", "twaalf@club.nl");
    // Without an "@" this is no usable address, so club 13 gets no mail, while club 14 has a good
    // address that the script refuses. That leaves three mails to offer and two to keep.
    club("  13", "Dertien", "geen adres");
    club("  14", "Veertien", "weiger@club.nl");
    club("  15", "Vijftien", "vijftien@club.nl");
    for (const auto& [code, name] : {std::pair{"  12", "twaalf"}, {"  13", "dertien"}, {"  14", "veertien"},
                                     {"  15", "vijftien"}})
        clubPrize("   " + std::string(code).substr(2) + " ", code, "   12", "   1" + std::string(code).substr(2),
                  {{"NAAM", std::string("Prijs van ") + name}});
    // The user's own file of the attachment's name stays.
    const std::string own = tekst + "Opgave ereprijzen.rtf";
    // A run that wrote the list under the attachment's name in this folder would overwrite these
    // words.
    std::ofstream(own) << "eigen bestand";
    const std::set<std::string> tempBefore = filesIn(app().folders.cMapTemp);
    // During every pause another workstation can lock the prizes.
    Station other(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    // The second station opens the same tables in the same folder, so its lock on EPI really
    // competes with the one of the mail run.
    testsupport::workOnShowT(other.app);
    ASSERT_TRUE(EpOpenDbf(other.app));
    int pauses = 0;
    int locked = 0;
    const auto pause = [&](double) {
        ++pauses;
        WorkArea& epi = other.app.db.area(kEpiArea);
        // The lock is given back at once, so that it cannot stand in the way of the run after the
        // pause.
        if (epi.lockFile(0).ok()) ++locked;
        (void)epi.unlock();
    };
    runMail(fakeSendmail(pause), "", {Key::Enter});  // the pause question; the refused mail

    // One pause for each of clubs 12, 14 and 15; the lock succeeded in all three, so the run held
    // no lock on EPI in any of them.
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(locked, 3);
    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 2u);
    EXPECT_THAT(sentMails[0], HasSubstr("To: twaalf@club.nl"));
    EXPECT_THAT(sentMails[0], HasSubstr("Subject: Opgave ereprijzen Kleindiershow"));
    EXPECT_THAT(sentMails[1], HasSubstr("To: vijftien@club.nl"));
    const std::string twaalf = testsupport::mailPartAfter(sentMails[0], "Opgave ereprijzen.rtf");
    const std::string vijftien = testsupport::mailPartAfter(sentMails[1], "Opgave ereprijzen.rtf");
    EXPECT_THAT(twaalf, HasSubstr("Prijs van twaalf"));
    EXPECT_THAT(vijftien, HasSubstr("Prijs van vijftien"));
    // The prize names are in lower case, so a prize of another club in this list would be found
    // here.
    for (const char* other : {"vijftien", "veertien", "dertien"}) EXPECT_THAT(twaalf, Not(HasSubstr(other))) << other;
    for (const char* other : {"twaalf", "veertien", "dertien"}) EXPECT_THAT(vijftien, Not(HasSubstr(other))) << other;
    EXPECT_EQ(testsupport::openGroups(twaalf), 0);
    EXPECT_TRUE(con().showed("Veertien <weiger@club.nl>"));
    EXPECT_EQ(filesIn(app().folders.cMapTemp), tempBefore);
    EXPECT_EQ(testsupport::fileText(own), "eigen bestand");
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
}

TEST_F(ClubMail, TheExtraMessageStandsBetweenTheTextAndTheGreeting) {
    club("  12", "Twaalf", "twaalf@club.nl");
    clubPrize("    1 ", "  12", "   12", "   101");
    struct Case {
        const char* typed;
        const char* between;
    };
    // With nothing typed one blank line separates the text from the greeting. A typed message
    // loses its trailing spaces, gets a capital and stands between two blank lines.
    for (const Case c : {Case{"", "\r\n\r\n"}, Case{"tot ziens op de show   ", "\r\n\r\nTot ziens op de show\r\n\r\n"}}) {
        const ClubMailHooks hooks = fakeSendmail([](double) {});
        // Both cases use the same folder; without this the mail of the first case would be counted
        // in the second.
        for (const auto& file : fs::directory_iterator(sent)) fs::remove(file.path());
        // No keys follow, because no mail is refused here and so no box has to be closed.
        runMail(hooks, c.typed, {});
        const std::vector<std::string> sentMails = mails();
        ASSERT_EQ(sentMails.size(), 1u);
        const std::string body = testsupport::mailPartAfter(sentMails[0], "Content-Transfer-Encoding: base64");
        EXPECT_THAT(body, HasSubstr("Beste Secretaris Twaalf,\r\n\r\nBijgaand ontvangt u de opgave ereprijzen van "
                                    "Kleindiershow 2026 voor uw vereniging."));  // a show without a place: no " te "
        EXPECT_THAT(body, HasSubstr("voor uw vereniging. Bij vragen kunt u contact opnemen met de (diergroep)secretaris "
                                    "van de show (zie vraagprogramma) of met ondergetekende." +
                                    std::string(c.between) + "Met vriendelijke groet,"));
    }
}

// A club without a secretary's name, a show without a place and without a secretary: the
// mail leaves out what is empty instead of printing punctuation around it.
TEST_F(ClubMail, LeavesOutTheNamesAndPlaceThatAreNotThere) {
    // Added directly, because club() always fills in a secretary's name.
    add(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Twaalf"}, {"EMAIL", "twaalf@club.nl"}});
    clubPrize("    1 ", "  12", "   12", "   101");
    ShowSettings& show = app().show;
    // Pointers, so that the settings of the show themselves are emptied and not copies of them.
    for (std::string* data : {&show.mm_cShowPlaats, &show.mm_cShowSecretaris, &show.mm_cShowAdres, &show.mm_cShowPostcode,
                              &show.mm_cShowPlaatsSecretaris, &show.mm_cShowTelefoon})
        data->clear();
    const ClubMailHooks hooks = fakeSendmail([](double) {});
    runMail(hooks, "", {});
    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 1u);
    const std::string body = testsupport::mailPartAfter(sentMails[0], "Content-Transfer-Encoding: base64");
    EXPECT_THAT(body, HasSubstr("Beste,\r\n\r\nBijgaand ontvangt u de opgave ereprijzen van " + showNameWithYear(show) +
                                " voor uw vereniging."));
    // Each of these would remain if a fixed piece of text were printed around an empty value; the
    // last one is a blank line straight after the greeting, where a name would stand.
    for (const char* dangling : {"Beste ,", " te ", "Telefoon", "groet,\r\n\r\n"}) EXPECT_THAT(body, Not(HasSubstr(dangling)));
}

}  // namespace
}  // namespace zandor::prizetest
