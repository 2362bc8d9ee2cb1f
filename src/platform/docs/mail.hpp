#pragma once
// E-mail: a MIME message (UTF-8 text, base64 attachments, encoded subject) handed to a
// sendmail-compatible program with an argument vector, or written as an .eml file into an
// outbox folder when no such program is configured or installed. Also the mailto: address
// that opens a new message in the user's own mail program.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/docs/launcher.hpp"

namespace zandor {

struct MailAttachment {
    std::string fileName;  // as the recipient sees it (UTF-8)
    std::string bytes;
};

// Texts in code page 850 (as the program holds them); they are sent as UTF-8.
struct MailMessage {
    std::string from;      // may be empty: the mail program fills it in
    std::string to;
    std::string cc;
    std::string bcc;
    std::string subject;
    std::string body;      // lines joined by the program's line feed
    std::vector<MailAttachment> attachments;
};

// The whole message with CRLF line ends. `date` fills the Date header; `outbox` adds
// "X-Unsent: 1", so that a mail program opens the file as a message still to be sent. Line
// breaks in address and subject texts are removed (no header can be smuggled in).
std::string buildMimeMessage(const MailMessage& message, std::time_t date, bool outbox = false);

// "=?UTF-8?B?...?=" for a text with characters outside ASCII; the text itself otherwise.
std::string encodeHeaderWord(std::string_view cp850);
std::string base64(std::string_view bytes);

// Where mail goes: the program and the outbox come from the settings the library passes.
struct MailSettings {
    std::string sendmailPath;  // a sendmail-compatible program; empty: none configured
    std::string outboxFolder;  // where .eml files go without one (below the text folder)
    std::string fromAddress;
};

enum class MailOutcome {
    sent,        // the mail program accepted the message
    inOutbox,    // written as an .eml file in the outbox folder; `where` names it
    failed,      // neither; `status` says why
};

struct [[nodiscard]] MailResult {
    MailOutcome outcome = MailOutcome::failed;
    std::string where;  // the .eml file (inOutbox)
    DocStatus status;
    bool accepted() const { return outcome != MailOutcome::failed; }
};

// One mail with one attached file. The attachment is read completely before the call
// returns, so the caller may overwrite the file for the next recipient at once. A missing or
// unreadable attachment fails the mail: nobody gets a mail without the file it announces.
MailResult MAILWITHOUTLOOK(const MailSettings& settings, const std::string& to,
                           const std::string& subject, const std::string& body,
                           const std::string& attachmentPath, std::time_t now);

// Sends (or puts in the outbox) a built message.
MailResult deliverMail(const MailSettings& settings, const MailMessage& message, std::time_t now);

// "mailto:to?cc=..&bcc=..&subject=..&body=.." with every part percent-encoded as UTF-8.
std::string mailtoUri(std::string_view to, std::string_view cc, std::string_view bcc,
                      std::string_view subject, std::string_view body);

// A new message in the user's own mail program, through xdg-open with the mailto: address;
// notOpened where there is none (the caller then shows the address).
OpenOutcome SHELLOPENMAIL(std::string_view to, std::string_view cc, std::string_view bcc,
                          std::string_view subject, std::string_view body,
                          std::string_view searchPath = environmentPath());

}  // namespace zandor
