// Mailing the judges their letters: one mail per judge with an address, the judges before the
// one to start with left alone, and the judges without a usable address or whose mail was
// refused listed for a paper letter.
#include <sys/stat.h>

#include <fstream>

#include "judgedoc_fixture.hpp"

namespace zandor::showtest {
namespace {

struct JudgeMailing : JudgeDocsTest {
    // A mail program that refuses mail to "weiger@..." and keeps every mail it takes.
    MailSettings fakeSendmail() {
        const std::string bin = folder + "/bin/";
        std::filesystem::create_directories(bin + "sent");
        const std::string script = bin + "sendmail";
        std::ofstream(script) << "#!/bin/sh\nmail=$(mktemp '" << bin << "sent/mail.XXXXXX')\ncat > \"$mail\"\n"
                              << "if grep -q '^To: weiger@' \"$mail\"; then rm \"$mail\"; exit 1; fi\n";
        ::chmod(script.c_str(), 0755);
        sent = bin + "sent/";
        return {.sendmailPath = script, .outboxFolder = tekst + "Postvak UIT/"};
    }
    std::vector<std::string> mails() {
        std::vector<std::string> out;
        for (const auto& file : std::filesystem::directory_iterator(sent)) out.push_back(testsupport::fileText(file.path()));
        return out;
    }
    std::string sent;
};

TEST_F(JudgeMailing, OneMailSentThePaperListNamesTheJudgesWithoutAddressOrRefused) {
    judge("3", "Smit, K.", {{"EMAIL", "weiger@club.nl"}});
    judge("4", "Mulder, P.", {{"EMAIL", "vier@club.nl"}});
    for (const char* code : {"1", "2", "3", "4"}) judged(code, 100 + std::stoi(code));
    const MailSettings settings = fakeSendmail();
    for (int field = 1; field <= 8; ++field) con().keys({Key::Enter});
    one().type("2");  // start with judge 2: judge 1, without address, was done before
    con().keys({Key::Enter, 'J', Key::Enter, kWhenWaiting, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    TTem(app(), settings);
    EXPECT_TRUE(con().showed("weiger@club.nl"));  // the refused mail listed

    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 1u);
    EXPECT_NE(sentMails[0].find("To: vier@club.nl"), std::string::npos);
    EXPECT_NE(sentMails[0].find("Opgave voor de keurmeester.rtf"), std::string::npos);
    EXPECT_TRUE(con().showed("Deze keurmeester(s) nog een papieren opgave sturen:"));
    const std::string paper = rtf("Keuring Keurmeesters papieren brief sturen");
    EXPECT_NE(paper.find("M\\'fcller, H. / Smit, K."), std::string::npos) << paper;
    EXPECT_EQ(paper.find("Vries"), std::string::npos);
    EXPECT_EQ(paper.find("Mulder"), std::string::npos);
    EXPECT_FALSE(con().showed("Mailen is afgebroken"));
    EXPECT_FALSE(con().showed("Outlook"));  // the program sends the mail itself
}

}  // namespace
}  // namespace zandor::showtest
