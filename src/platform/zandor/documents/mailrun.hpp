#pragma once
// Mail for the screens: where mail goes (a sendmail-compatible program, or the outbox folder
// below the text folder), the pause question and the pacing of a mail run, and a new message
// in the user's own mail program, also to the address of a table's current record
// (MAILINBROWSE). The mail key of the record edit windows is screenkit/mailkey.hpp.
//
//   MailRun mails(app, VRAAGWAITNEXTMAIL(app, 200));
//   for each recipient:
//       mails.beforeMail();                       // the long pause when it is due
//       ... write the recipient's attachment ...
//       bool accepted = mails.send(address, subject, body, attachment, who);
//       mails.afterMail();                        // the pause after every mail, and the count
//   mails.report();                               // the mails refused, and those in the outbox
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/launcher.hpp"
#include "platform/docs/mail.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;
class WorkArea;

// The mail program looked for when none is configured.
inline const std::string kSystemSendmail = "/usr/sbin/sendmail";

// Where the user's mail goes: `sendmail` when that is an executable program, otherwise the
// outbox folder m_map_tekst + "Postvak UIT/" (mails are written there as .eml files).
MailSettings mailSettings(const App& app, const std::string& sendmail = kSystemSendmail);
// The sender of the program's mails: the show secretary's address (show settings), else the
// user's own (personal settings); empty when neither is filled in.
std::string mailSender(const App& app);
// What the user is told when mails went into the outbox without a sender: where to fill it in.
extern const std::string kNoMailSender;
// The outbox folder of the user.
std::string outboxFolder(const App& app);
// The App's "now" as a time stamp for the Date header.
std::time_t mailTime(const App& app);

// Asks the pause between two mails, proposing `proposal` hundredths of a second; the user
// answers in seconds. Returns hundredths of a second; Esc keeps the proposal. Mail that
// `settings` (the system's mail program when not given) write into the outbox is not paced:
// nothing is asked then, and the proposal is returned.
int VRAAGWAITNEXTMAIL(App& app, int proposal = 200);
int VRAAGWAITNEXTMAIL(App& app, int proposal, const MailSettings& settings);

// One mail with one attached file; true when it was sent or put in the outbox. A refused
// mail shows no message (the runs go on with the next recipient).
bool MAILWITHOUTLOOK(App& app, const std::string& to, const std::string& subject,
                     const std::string& body, const std::string& attachment);

// A new message in the user's own mail program (a mailto: address through xdg-open). Where
// there is none, a message shows the address. True when the mail program was opened.
bool SHELLOPENMAIL(App& app, std::string_view to, std::string_view cc, std::string_view bcc,
                   std::string_view subject, std::string_view body,
                   std::string_view searchPath = environmentPath());
// The mail key (F12) of a browser or form on a table with an EMAIL field: a new message to
// the EMAIL of the current record of `area`, with the personal cc and bcc and the show's name
// as subject. Nothing happens when that address is empty.
void MAILINBROWSE(App& app, const WorkArea& area, std::string_view searchPath = environmentPath());

// The pacing of a mail run that hands its mails to a mail program: a pause after every mail,
// and after 91 mails an extra pause of five minutes before the next one, so that the sender is
// not taken for a spreader of spam. Mails written into the outbox are not paced. A key typed
// during a pause ends it and is left for the run's break-off test (Esc is answered at once).
class MailRun {
public:
    // Mails attempted before the long pause comes.
    static constexpr int mailsBeforeLongPause = 91;
    static constexpr int longPauseHundredths = 30000;

    using Sleep = std::function<void(double seconds)>;
    // `waitHundredths` is the pause after every mail; `sleep` waits (when not given, the
    // console waits for a key at most that long).
    MailRun(App& app, int waitHundredths, Sleep sleep = {});
    // The same, the mail going where `settings` say (a run that was given its mail program).
    MailRun(App& app, int waitHundredths, MailSettings settings, Sleep sleep = {});

    // Before the next mail: the long pause with its message on row 23 when it is due, then
    // the break-off text on row 23, until the run's report.
    void beforeMail();
    // Sends through MAILWITHOUTLOOK and remembers what went to the outbox, and the address of
    // a mail refused (after `who`, the recipient's code and name, when given).
    bool send(const std::string& to, const std::string& subject, const std::string& body,
              const std::string& attachment, const std::string& who = {});
    // After every mail, accepted or not: the pause, and the mail counted.
    void afterMail();
    // At the end of the run, its lines gone first (closeRun): lists the mails the mail program
    // refused; the mails that could not be made (an attachment not read, an outbox its folder
    // refuses) with why, in the words of faultwords.hpp; and says so when mails were written to
    // the outbox (and where to fill in their sender when they have none).
    void report();
    // The words of a run that stopped before its end, after a fault or because the user broke
    // it off: "Mailen is afgebroken en niet voltooid!" and how many mails went before it.
    std::string stoppedWords() const;

    int nMailTeller() const { return nMailTeller_; }
    int inOutbox() const { return inOutbox_; }
    // The mails the mail program refused, each as "who <address>" (the address alone without
    // `who`).
    const std::vector<std::string>& refused() const { return refused_; }
    // The mails that were not made, named the same way; why the first of them was not.
    const std::vector<std::string>& notMade() const { return notMade_; }

private:
    bool paced() const;  // the mails go to a mail program
    void pause(double seconds);

    App& app_;
    int wait_;
    Sleep sleep_;
    MailSettings settings_;
    RunLines lines_;  // what the run shows on row 23
    int nMailTeller_ = 0;
    int inOutbox_ = 0;
    int handedOver_ = 0;  // the mails the mail program or the outbox took
    std::vector<std::string> refused_;
    std::vector<std::string> notMade_;
    DocStatus firstNotMade_;
};

// The folder of a mail run's attachments: a folder of its own below the temporary folder
// (code page 850 path), removed with everything in it when the run ends, however it ends. The
// attachments keep the name the recipient sees; each recipient's may have a subfolder.
class MailFolder {
public:
    explicit MailFolder(const std::string& temporary);
    ~MailFolder();
    MailFolder(const MailFolder&) = delete;
    MailFolder& operator=(const MailFolder&) = delete;

    bool made() const { return !folder_.empty(); }
    // The path (code page 850) of `name` in the folder, or in its new subfolder `sub`; empty
    // when that subfolder cannot be made.
    std::string file(std::string_view name, std::string_view sub = {}) const;

private:
    std::string folder_;  // UTF-8
};

}  // namespace zandor
