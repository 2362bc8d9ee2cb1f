/*
 * Builds MIME messages and delivers them, either to a sendmail-compatible program or as numbered
 * .eml files in an outbox folder. MAILWITHOUTLOOK reads the attachment into a MailMessage and
 * passes it to deliverMail, which picks the route and has buildMimeMessage make the text for it.
 * Header texts go through headerSafe on the way, and program text becomes UTF-8 only when it is
 * encoded. Separately, SHELLOPENMAIL puts the same kinds of fields in a mailto: address and leaves
 * the sending to the user's mail program. The one state kept between calls is the random generator
 * behind the message ids.
 */
#include "platform/docs/mail.hpp"

#include <sys/stat.h>

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

constexpr const char* kBoundary = "=_zandor_mime_part";  // "=_" never occurs in base64

// Header texts lose every control character: no line break can start a header of its own.
std::string headerSafe(std::string_view text) {
    // Bytes from 0x80 up are kept, so accented letters survive in code page 850 as well as in
    // UTF-8.
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
    return AllTrim(out);
}

bool plainAscii(std::string_view text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) return false;
    }
    return true;
}

// MIME allows at most 76 characters on a base64 line. For example, 100 bytes give 136 characters:
// one line of 76 and one of 60. Empty input gives no line at all.
std::string base64Lines(std::string_view bytes) {
    std::string encoded = base64(bytes);
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); i += 76) {
        out += encoded.substr(i, 76) + "\r\n";
    }
    return out;
}

std::string rfc5322Date(std::time_t date) {
    // The time is broken down as UTC because the format below has the offset +0000 written into
    // it.
    std::tm tm {};
    ::gmtime_r(&date, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return buffer;
}

// "<20261219101500.5f2c9e0a41b7d3c8@example.nl>": the moment, 64 random bits and the domain of
// the sender (or "zandor.invalid"), so that no two mails share it, from any workstation.
std::string messageId(std::string_view from, std::time_t date) {
    // Seeded once, at the first call; the process id is shifted into the upper 32 bits before it
    // is mixed in. Each draw changes the generator, so draws from several threads have to take
    // turns under the lock.
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) << 32 ^
                                  static_cast<std::uint64_t>(std::time(nullptr))};
    static std::mutex guard;
    std::uint64_t bits = 0;
    {
        std::lock_guard<std::mutex> lock(guard);
        bits = random();
    }
    std::string domain;
    if (const std::size_t at = from.rfind('@'); at != std::string_view::npos) {
        for (char c : from.substr(at + 1)) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') domain += c;
            else break;
        }
    }
    if (domain.empty()) domain = "zandor.invalid";
    std::tm tm{};
    ::gmtime_r(&date, &tm);
    char moment[32];
    std::strftime(moment, sizeof moment, "%Y%m%d%H%M%S", &tm);
    char random_hex[20];
    std::snprintf(random_hex, sizeof random_hex, "%016llx", static_cast<unsigned long long>(bits));
    return std::string("<") + moment + "." + random_hex + "@" + domain + ">";
}

std::string contentTypeOf(std::string_view fileName) {
    if (hasExtension(fileName, ".rtf")) return "application/rtf";
    if (hasExtension(fileName, ".pdf")) return "application/pdf";
    if (hasExtension(fileName, ".xlsx")) {
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    }
    if (hasExtension(fileName, ".txt")) return "text/plain; charset=UTF-8";
    return "application/octet-stream";
}

// Works byte by byte on UTF-8, so one accented letter becomes two groups: "é" is %C3%A9. With
// `address` set "@" stays readable; other reserved characters, such as "&" and "=", are encoded
// and cannot split a URI.
std::string percentEncode(std::string_view utf8, bool address = false) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
            (address && c == '@')) {
            out += ch;
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

std::string dispositionName(const std::string& fileName) {
    std::string clean = headerSafe(fileName);
    // A quote or backslash would need escaping inside the quoted form, so such names take the
    // extended form too, as do names outside ASCII. That form declares UTF-8, which is what
    // attachment names are held in.
    if (plainAscii(clean) && clean.find_first_of("\"\\") == std::string::npos) {
        return "filename=\"" + clean + "\"";
    }
    return "filename*=UTF-8''" + percentEncode(clean);
}

// The separate addresses of an address field ("a@b.nl, c@d.nl" or with ";").
std::vector<std::string> addressesOf(std::string_view field) {
    std::vector<std::string> out;
    std::string current;
    for (char c : headerSafe(field)) {
        if (c == ',' || c == ';') {
            if (!AllTrim(current).empty()) out.push_back(AllTrim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!AllTrim(current).empty()) out.push_back(AllTrim(current));
    return out;
}

MailResult failedMail(DocStatus failure) {
    // The outcome keeps its default, failed, so accepted() is false for whatever status is passed.
    MailResult result;
    result.status = std::move(failure);
    return result;
}

MailResult writeToOutbox(const MailSettings& settings, const MailMessage& message,
                         std::time_t now) {
    if (settings.outboxFolder.empty()) {
        return failedMail({DocErrc::cannotCreate, "Er is geen map voor de uitgaande mail."});
    }
    std::error_code ec;
    // The error code overload does not throw; its result is not looked at, since the write below
    // decides whether the mail is stored.
    std::filesystem::create_directories(settings.outboxFolder, ec);
    // The address becomes part of a file name, so it must be one component without slashes; "mail"
    // stands in when nothing usable is left.
    std::string recipient = plainFileName(headerSafe(message.to));
    if (recipient.empty()) recipient = "mail";
    // Built once, before the search for a free name, so the Message-ID does not depend on how many
    // numbers are tried.
    const std::string mime = buildMimeMessage(message, now, true);
    for (int n = 1; n < 100000; ++n) {
        std::string number = std::to_string(n);
        // Pads to four digits: 7 becomes "0007" and 12345 stays as it is. The min keeps the
        // unsigned subtraction from wrapping once a number has more than four digits.
        std::string name = std::string(4 - std::min<std::size_t>(4, number.size()), '0') +
                           number + " " + recipient + ".eml";
        std::string path = pathInFolder(settings.outboxFolder, name);
        bool taken = false;
        // A failed write ends the search at once; only a name that is taken moves on to the next
        // number.
        if (auto s = writeNewFileAtomically(path, mime, taken); !s) {
            return failedMail(s);
        }
        if (taken) continue;  // never over a message already in the outbox
        MailResult result;
        result.outcome = MailOutcome::inOutbox;
        result.where = path;
        return result;
    }
    return failedMail({DocErrc::cannotCreate,
                       "Geen vrije naam in de map " + shownFileName(settings.outboxFolder) + " voor de uitgaande mail.",
                       settings.outboxFolder});
}

}  // namespace

std::string base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter: where char is signed, a byte from 0x80 up would be sign-extended and
        // overwrite the bits of its neighbours.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                     static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left over gives two characters and "==", two bytes give three and "=". For example
    // "M" (0x4D) splits into 19 and 16, which gives "TQ==".
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::string encodeHeaderWord(std::string_view cp850) {
    std::string clean = headerSafe(cp850);
    if (plainAscii(clean)) return clean;
    // Encoded words of at most 45 bytes of UTF-8 each, cut between characters.
    std::string utf8 = cp850ToUtf8(clean);
    std::string out;
    std::size_t start = 0;
    while (start < utf8.size()) {
        // 45 bytes become 60 base64 characters, and with the 12 around them 72, under the limit of
        // 75 for an encoded word. The step back leaves continuation bytes to the next word; a
        // character has at most four bytes, so `end` stays above `start` and the loop advances.
        std::size_t end = std::min(utf8.size(), start + 45);
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // Words are folded onto lines of their own; a reader drops the white space between
        // adjacent encoded words, so the text joins up again.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(std::string_view(utf8).substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string buildMimeMessage(const MailMessage& message, std::time_t date, bool outbox) {
    std::string out;
    if (!headerSafe(message.from).empty()) out += "From: " + headerSafe(message.from) + "\r\n";
    out += "To: " + headerSafe(message.to) + "\r\n";
    if (!headerSafe(message.cc).empty()) out += "Cc: " + headerSafe(message.cc) + "\r\n";
    // Blind recipients are written only into an outbox file, which is still to be sent and would
    // otherwise lose them. For direct sending deliverMail passes them as arguments, so the other
    // recipients do not see them.
    if (outbox && !headerSafe(message.bcc).empty()) {
        out += "Bcc: " + headerSafe(message.bcc) + "\r\n";
    }
    out += "Subject: " + encodeHeaderWord(message.subject) + "\r\n";
    out += "Date: " + rfc5322Date(date) + "\r\n";
    out += "Message-ID: " + messageId(headerSafe(message.from), date) + "\r\n";
    if (outbox) out += "X-Unsent: 1\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The empty line ends the headers. The sentence after it stands before the first boundary,
    // where MIME readers ignore it.
    out += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
    out += "This is a MIME message.\r\n";

    std::string body;
    for (char c : message.body) {
        // A bare line feed gets a carriage return and an existing pair is left alone: "a\nb\r\n"
        // becomes "a\r\nb\r\n". This must come before base64, which hides line ends from later
        // conversion.
        if (c == '\n' && (body.empty() || body.back() != '\r')) body += '\r';
        body += c;
    }
    out += std::string("--") + kBoundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    // Each base64 line ends in CRLF, so the next boundary starts on a line of its own, as it must
    // to be recognised.
    out += base64Lines(cp850ToUtf8(body));

    for (const auto& attachment : message.attachments) {
        out += std::string("--") + kBoundary + "\r\n";
        out += "Content-Type: " + contentTypeOf(attachment.fileName) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; " + dispositionName(attachment.fileName) +
               "\r\n\r\n";
        out += base64Lines(attachment.bytes);
    }
    out += std::string("--") + kBoundary + "--\r\n";
    return out;
}

MailResult deliverMail(const MailSettings& settings, const MailMessage& message,
                       std::time_t now) {
    // Only the To field counts here: a message with just cc or bcc addresses is refused.
    if (addressesOf(message.to).empty()) {
        return failedMail({DocErrc::mailFailed, "Geen e-mailadres opgegeven."});
    }
    // The outbox replaces a program that is not there, not one that refuses: a failed run further
    // down is reported as failed and leaves no .eml file.
    if (settings.sendmailPath.empty() || !isExecutable(settings.sendmailPath)) {
        return writeToOutbox(settings, message, now);
    }
    // "-i" keeps a line with a single dot from ending the message; "--" ends the options, so an
    // address that begins with "-" is not read as one.
    std::vector<std::string> arguments = {"-i", "--"};
    for (const auto* field : {&message.to, &message.cc, &message.bcc}) {
        for (auto& address : addressesOf(*field)) arguments.push_back(address);
    }
    ProgramRun run = runProgram(settings.sendmailPath, arguments, buildMimeMessage(message, now));
    // Success needs exit status 0 and the whole message taken: runProgram turns 0 into -1 when
    // part of the input was not sent.
    if (!run.succeeded()) {
        return failedMail({DocErrc::mailFailed,
                           "Het mailprogramma heeft de mail aan " + headerSafe(message.to) + " niet aangenomen."});
    }
    MailResult result;
    result.outcome = MailOutcome::sent;
    return result;
}

MailResult MAILWITHOUTLOOK(const MailSettings& settings, const std::string& to,
                           const std::string& subject, const std::string& body,
                           const std::string& attachmentPath, std::time_t now) {
    MailMessage message;
    message.from = settings.fromAddress;
    message.to = to;
    message.subject = subject;
    message.body = body;
    // An empty path means a mail without attachment, not an error.
    if (!attachmentPath.empty()) {
        std::ifstream in(attachmentPath, std::ios::binary);
        std::string bytes;
        // The iterators read from the buffer directly and leave the stream state alone at the end
        // of the file, so an empty file passes the check and is attached with no bytes.
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in || in.bad()) {
            return failedMail({DocErrc::readFailed,
                               "De bijlage " + shownFileName(attachmentPath) + " kan niet worden gelezen.",
                               attachmentPath});
        }
        // Taken from the path as it is, since attachment names are UTF-8; shownFileName would give
        // code page 850, which suits the message text above.
        std::string name = std::filesystem::path(attachmentPath).filename().string();
        message.attachments.push_back({name, std::move(bytes)});
    }
    return deliverMail(settings, message, now);
}

std::string mailtoUri(std::string_view to, std::string_view cc, std::string_view bcc,
                      std::string_view subject, std::string_view body) {
    std::string uri = "mailto:" + percentEncode(cp850ToUtf8(headerSafe(to)), true);
    char separator = '?';
    // The first field present gets "?", later ones "&", and empty ones are skipped. With only the
    // subject "A b" the result ends in "?subject=A%20b".
    auto add = [&](const char* key, std::string_view value) {
        if (value.empty()) return;
        uri += separator;
        uri += key;
        uri += '=';
        uri += percentEncode(cp850ToUtf8(value));
        separator = '&';
    };
    add("cc", headerSafe(cc));
    add("bcc", headerSafe(bcc));
    add("subject", headerSafe(subject));
    // The body skips headerSafe because its line breaks belong to the text; they travel
    // percent-encoded.
    add("body", body);
    return uri;
}

OpenOutcome SHELLOPENMAIL(std::string_view to, std::string_view cc, std::string_view bcc,
                          std::string_view subject, std::string_view body,
                          std::string_view searchPath) {
    return openForUser(mailtoUri(to, cc, bcc, subject, body), searchPath);
}

}  // namespace zandor
