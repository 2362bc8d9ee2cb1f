// Mail: MIME messages, the outbox, a sendmail-compatible program, mailto: addresses and
// opening files for the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "docs/scratch.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/docs/mail.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::scratchFolder;
using testing::writeFile;
using testing::writeScript;

constexpr std::time_t kNow = 1797458400;  // a fixed moment: no clock in the tests

// Collects six bits per character and emits a byte as soon as eight are waiting. "YQ==" gives 24
// and 16, so value is 24 * 64 + 16 = 1552 with 12 bits; 1552 >> 4 = 97, the letter "a", and the 4
// bits left over are dropped. Bits already emitted stay in value and are shifted out at the top,
// which is harmless because it is unsigned and the mask keeps only the low byte.
std::string unbase64(std::string_view text) {
    static const std::string kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        auto pos = kAlphabet.find(c);
        if (pos == std::string::npos) continue;  // line ends and padding
        value = value << 6 | static_cast<unsigned>(pos);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(value >> bits & 0xFF);
        }
    }
    return out;
}

// The decoded content of the MIME part whose headers contain `marker`.
std::string partContent(const std::string& message, const std::string& marker) {
    auto at = message.find(marker);
    if (at == std::string::npos) return "<no part>";
    // The first blank line after the marker ends the headers of that part; the 4 skips its two
    // line ends.
    auto start = message.find("\r\n\r\n", at) + 4;
    // A hyphen is not in the base64 alphabet, so this text cannot occur inside the encoded
    // content. The line end before the boundary is included, but unbase64 skips it.
    auto end = message.find("--=_", start);
    return unbase64(message.substr(start, end - start));
}

// One, two and three input bytes cover the three padding cases. A subject in plain ASCII has to
// come through unchanged, so only other texts become an encoded word.
TEST(Mail, Base64AndEncodedSubject) {
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("a"), "YQ==");
    EXPECT_EQ(base64("ab"), "YWI=");
    EXPECT_EQ(base64("abc"), "YWJj");
    EXPECT_EQ(encodeHeaderWord("Afhaalkaart van Zandor"), "Afhaalkaart van Zandor");
    std::string word = encodeHeaderWord("Afhaalkaart van Financi\xc3\xable show"_cp);
    ASSERT_EQ(word.rfind("=?UTF-8?B?", 0), 0u);
    // The prefix takes 10 characters and the closing "?=" takes 2, hence size - 12. What is left
    // decodes to UTF-8, although the subject went in as code page text.
    EXPECT_EQ(unbase64(word.substr(10, word.size() - 12)), "Afhaalkaart van Financi\xc3\xable show");
}

TEST(Mail, HeaderTextsCannotStartHeadersOfTheirOwn) {
    MailMessage m;
    m.to = "jan@example.nl\r\nBcc: everyone@example.nl";
    m.subject = "Hallo\nX-Evil: 1";
    m.body = "Beste Jan,\n\nRegel twee";
    std::string mime = buildMimeMessage(m, kNow);
    // The search includes the line end, because the typed words may remain inside a header's value
    // as long as they do not begin a line.
    EXPECT_EQ(mime.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(mime.find("\r\nX-Evil"), std::string::npos);
    EXPECT_NE(mime.find("Date: "), std::string::npos);
    // Single line feeds in the body come out as CR LF, the line end that mail requires.
    EXPECT_EQ(partContent(mime, "text/plain"), "Beste Jan,\r\n\r\nRegel twee");
}

// A mail program and a server want a Message-ID, and no two mails may share one, not even two
// made in the same second; its domain is the sender's.
TEST(Mail, EveryMessageHasADateAndAMessageIdOfItsOwn) {
    // Returns a header's value, or an empty string when it is absent. The 4 counts the line end
    // before the name and the colon and blank after it.
    const auto header = [](const std::string& mime, const std::string& name) {
        const std::size_t at = mime.find("\r\n" + name + ": ");
        if (at == std::string::npos) return std::string();
        const std::size_t from = at + name.size() + 4;
        return mime.substr(from, mime.find("\r\n", from) - from);
    };
    MailMessage m;
    m.from = "secretaris@kv-zandvoort.nl";
    m.to = "jan@example.nl";
    const std::string first = buildMimeMessage(m, kNow, true);
    const std::string second = buildMimeMessage(m, kNow, true);
    EXPECT_EQ(header(first, "Date"), header(second, "Date"));
    // Has to be an ASSERT: front() below is undefined on an empty string.
    ASSERT_FALSE(header(first, "Message-ID").empty()) << first;
    EXPECT_NE(header(first, "Message-ID"), header(second, "Message-ID"));
    EXPECT_EQ(header(first, "Message-ID").front(), '<');
    EXPECT_TRUE(header(first, "Message-ID").ends_with("@kv-zandvoort.nl>")) << header(first, "Message-ID");
    // Without a sender there is no domain to take, so a fixed one under the reserved .invalid name
    // stands in.
    m.from.clear();
    EXPECT_TRUE(header(buildMimeMessage(m, kNow), "Message-ID").ends_with("@zandor.invalid>"));
}

// A mail run as the card runs make it: one attachment file, overwritten for every recipient
// right after the mail call. Without a mail program the mails go to the outbox: three
// messages, each with its own card.
TEST(Mail, RunToThreeRecipientsGivesEachItsOwnAttachment) {
    std::string folder = scratchFolder();
    MailSettings settings{.sendmailPath = "", .outboxFolder = folder + "Postvak UIT/"};
    std::string attachment = folder + "Afhaalkaart.rtf";
    const std::vector<std::string> recipients = {"a@example.nl", "b@example.nl", "c@example.be"};
    std::set<std::string> where;
    for (const auto& to : recipients) {
        // The same path is rewritten on each pass, so a mail that kept only the path would end up
        // with the last recipient's card.
        writeFile(attachment, "{\\rtf1 kaart van " + to + "}");
        MailResult result = MAILWITHOUTLOOK(settings, to, "Afhaalkaart van Zandor",
                                            "Beste " + to, attachment, kNow);
        ASSERT_TRUE(result.accepted()) << result.status.message();
        EXPECT_EQ(result.outcome, MailOutcome::inOutbox);
        where.insert(result.where);
    }
    ASSERT_EQ(where.size(), 3u);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder + "Postvak UIT")) {
        ++files;
        std::string mime = readFile(entry.path().string());
        auto toAt = mime.find("To: ") + 4;
        // The recipient is read from the mail itself, since directory order is unspecified and
        // cannot be matched to the list.
        std::string to = mime.substr(toAt, mime.find("\r\n", toAt) - toAt);
        EXPECT_EQ(partContent(mime, "filename=\"Afhaalkaart.rtf\""), "{\\rtf1 kaart van " + to + "}")
            << entry.path();
        EXPECT_NE(mime.find("X-Unsent: 1"), std::string::npos);
    }
    EXPECT_EQ(files, 3u);
}

TEST(Mail, MissingAttachmentSendsNothing) {
    std::string folder = scratchFolder();
    MailSettings settings{.outboxFolder = folder + "out/"};
    MailResult result = MAILWITHOUTLOOK(settings, "a@example.nl", "s", "b", folder + "none.rtf", kNow);
    EXPECT_FALSE(result.accepted());
    EXPECT_EQ(result.status.code(), DocErrc::readFailed);
    // The attachment has to be read before the outbox is touched: not even its folder may appear.
    EXPECT_FALSE(fs::exists(folder + "out"));
}

TEST(Mail, SendmailGetsTheRecipientsAsArgumentsAndTheMessageOnInput) {
    std::string folder = scratchFolder();
    writeScript(folder + "sendmail",
                "printf '%s\\n' \"$@\" > '" + folder + "args'\ncat > '" + folder + "message'\n");
    MailSettings settings{.sendmailPath = folder + "sendmail", .outboxFolder = folder + "out/",
                          .fromAddress = "secretaris@example.nl"};
    writeFile(folder + "card.rtf", "card");
    // The first address looks like an option; the "--" expected below makes the program take it as
    // a recipient. The semicolon separates two recipients, and the blank after it is dropped.
    MailResult result = MAILWITHOUTLOOK(settings, "-oQ@example.nl; b@example.nl",
                                        "Onderwerp", "Tekst", folder + "card.rtf", kNow);
    ASSERT_EQ(result.outcome, MailOutcome::sent) << result.status.message();
    EXPECT_EQ(readFile(folder + "args"), "-i\n--\n-oQ@example.nl\nb@example.nl\n");
    std::string mime = readFile(folder + "message");
    EXPECT_NE(mime.find("From: secretaris@example.nl\r\n"), std::string::npos);
    EXPECT_EQ(partContent(mime, "filename=\"card.rtf\""), "card");
    EXPECT_FALSE(fs::exists(folder + "out"));

    // Reads all input before exiting, so the failure comes from the exit status alone and not from
    // a broken pipe.
    writeScript(folder + "refusing", "cat > /dev/null\nexit 75\n");
    settings.sendmailPath = folder + "refusing";
    result = MAILWITHOUTLOOK(settings, "a@example.nl", "s", "b", folder + "card.rtf", kNow);
    EXPECT_EQ(result.outcome, MailOutcome::failed);
    EXPECT_EQ(result.status.code(), DocErrc::mailFailed);
}

// Empty fields are left out, the first field present follows "?" and later ones "&". The "@" stays
// as it is in the recipient but becomes %40 in a field. An "&" or "=" within an address is
// encoded, so it cannot add a field.
TEST(Mail, MailtoAddressIsPercentEncoded) {
    EXPECT_EQ(mailtoUri("jan@example.nl", "cc@example.nl", "", "Show Financi\xc3\xable:"_cp, ""),
              "mailto:jan@example.nl?cc=cc%40example.nl&subject=Show%20Financi%C3%ABle%3A");
    EXPECT_EQ(mailtoUri("a@b.nl&body=x", "", "", "", "a b\nc"),
              "mailto:a@b.nl%26body%3Dx?body=a%20b%0Ac");
}

// The folder to search is passed in, so the test never starts the desktop's own opener. It holds
// no program at first, then one that records its argument, then one that fails.
TEST(Launcher, OpensWithXdgOpenWhereItExists) {
    std::string folder = scratchFolder();
    std::string bin = folder + "bin";
    fs::create_directories(bin);
    EXPECT_EQ(openForUser(folder + "A_Lijst.rtf", bin), OpenOutcome::notOpened);
    writeScript(bin + "/xdg-open", "printf '%s' \"$1\" > '" + folder + "opened'\n");
    EXPECT_EQ(findProgram("xdg-open", "/nonexistent:" + bin), bin + "/xdg-open");
    // The semicolon and blanks must arrive as one argument, which holds only if no shell
    // interprets the name.
    EXPECT_EQ(openForUser(folder + "A_Lijst; rm -rf x.rtf", bin), OpenOutcome::opened);
    EXPECT_EQ(readFile(folder + "opened"), folder + "A_Lijst; rm -rf x.rtf");
    EXPECT_EQ(SHELLOPENMAIL("jan@example.nl", "", "", "Show:", "", bin), OpenOutcome::opened);
    EXPECT_EQ(readFile(folder + "opened"), "mailto:jan@example.nl?subject=Show%3A");
    writeScript(bin + "/xdg-open", "exit 3\n");
    EXPECT_EQ(openForUser(folder + "A_Lijst.rtf", bin), OpenOutcome::notOpened);
}

TEST(Launcher, ProgramThatStopsReadingDoesNotHurtTheCaller) {
    std::string folder = scratchFolder();
    writeScript(folder + "quits", "exit 0\n");
    // The 4 MiB input is far more than a pipe normally buffers, so the caller is still writing
    // when the program exits. Unless SIGPIPE is dealt with, that write would end the test process
    // itself.
    ProgramRun run = runProgram(folder + "quits", {}, std::string(4 << 20, 'x'));
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.succeeded());  // the input was not taken
    EXPECT_FALSE(runProgram(folder + "missing", {}).started);
}

}  // namespace
}  // namespace zandor
