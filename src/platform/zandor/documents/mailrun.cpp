#include "platform/zandor/documents/mailrun.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/forms/read.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/modalbox.hpp"

namespace zandor {

std::string outboxFolder(const App& app) { return app.user.m_map_tekst + "Postvak UIT/"; }

MailSettings mailSettings(const App& app, const std::string& sendmail) {
    MailSettings settings;
    if (isExecutable(sendmail)) settings.sendmailPath = sendmail;
    settings.outboxFolder = outboxFolder(app);
    settings.fromAddress = mailSender(app);
    return settings;
}

std::string mailSender(const App& app) {
    const std::string secretary = AllTrim(app.show.mm_cShowEmail);
    return secretary.empty() ? AllTrim(app.user.m_Email) : secretary;
}

const std::string kNoMailSender =
    "Ze hebben geen afzender: vul het e-mailadres van de secretaris in bij Instelling show, "
    "Show/secretaris (of uw eigen adres in de persoonlijke instellingen, scherm 2).";

std::time_t mailTime(const App& app) {
    const Date today = app.clock.today();
    const int seconds = app.clock.secondsSinceMidnight();
    std::tm tm{};
    tm.tm_year = today.year() - 1900;
    tm.tm_mon = today.month() - 1;
    tm.tm_mday = today.day();
    tm.tm_hour = seconds / 3600;
    tm.tm_min = seconds / 60 % 60;
    tm.tm_sec = seconds % 60;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

int VRAAGWAITNEXTMAIL(App& app, int proposal) { return VRAAGWAITNEXTMAIL(app, proposal, mailSettings(app)); }

int VRAAGWAITNEXTMAIL(App& app, int proposal, const MailSettings& settings) {
    if (settings.sendmailPath.empty()) return proposal;  // into the outbox: no pause between the mails
    Value seconds = proposal / 100.0;
    {
        ModalBox box(app, 46, 3, 2, "Pauze tussen de mails");
        Screen& screen = box.screen();
        screen.say(0, 1, "Wachten na iedere mail (seconden):");
        screen.say(2, 1, "Enter=Akkoord  Esc=Voorgestelde pauze");
        GetList list;
        list.add(Field(0, 37, seconds, "@K 999.9", [](Field& f) { return f.number() >= 0; }));
        screen.setCursor(CursorShape::Normal);
        const int key = ZDREAD(app.con, list);
        if (key == Key::Esc || key == Key::CtrlQ) return proposal;
    }
    return static_cast<int>(std::lround(std::get<double>(seconds) * 100));
}

bool MAILWITHOUTLOOK(App& app, const std::string& to, const std::string& subject,
                     const std::string& body, const std::string& attachment) {
    return MAILWITHOUTLOOK(mailSettings(app), to, subject, body, attachment, mailTime(app)).accepted();
}

bool SHELLOPENMAIL(App& app, std::string_view to, std::string_view cc, std::string_view bcc,
                   std::string_view subject, std::string_view body, std::string_view searchPath) {
    if (SHELLOPENMAIL(to, cc, bcc, subject, body, searchPath) == OpenOutcome::opened) return true;
    MEDEDELING(app, Comes::sometimes,
               "Er is geen mailprogramma gevonden om de mail te openen." + Session::cLineFeed +
                   "Het e-mailadres is: " + AllTrim(to),
               "E-mail");  // a fault
    return false;
}

void MAILINBROWSE(App& app, const WorkArea& area, std::string_view searchPath) {
    const std::string address = AllTrim(area.text("EMAIL"));
    if (address.empty()) return;
    SHELLOPENMAIL(app, address, AllTrim(app.user.m_Cc), AllTrim(app.user.m_Bcc),
                  showNameWithYear(app.show) + ":", "", searchPath);
}

MailRun::MailRun(App& app, int waitHundredths, Sleep sleep)
    : MailRun(app, waitHundredths, mailSettings(app), std::move(sleep)) {}

MailRun::MailRun(App& app, int waitHundredths, MailSettings settings, Sleep sleep)
    : app_(app), wait_(waitHundredths), sleep_(std::move(sleep)), settings_(std::move(settings)), lines_(app) {}

bool MailRun::paced() const { return !settings_.sendmailPath.empty(); }

void MailRun::pause(double seconds) {
    if (sleep_) return sleep_(seconds);
    // Waits in short steps, looking for a key between them: an Esc typed during the pause ends
    // it at once, and is left for the run's break-off test as the key the user typed (a box
    // drops it); any other key goes, as that test drops it. Stuffed, a key the user typed
    // after the last mail answered the run's report at once or landed in the next field.
    constexpr double step = 0.1;
    Keyboard& keyboard = app_.con.keyboard();
    for (double left = seconds; left > 0 && !keyboard.closeRequested(); left -= step) {
        if (keyboard.poll() == Key::Esc) {
            keyboard.putBack(Key::Esc);
            return;
        }
        keyboard.sleep(std::min(step, left));
    }
}

void MailRun::beforeMail() {
    if (nMailTeller_ >= mailsBeforeLongPause) {
        nMailTeller_ = 0;
        if (paced()) {
            lines_.line("Extra pauze van 5 minuten om niet als spamverspreider te worden aangemerkt", 23);
            app_.con.refresh();
            pause(longPauseHundredths / 100.0);
        }
    }
    lines_.hint(Session::cTekstAfbreken);
}

bool MailRun::send(const std::string& to, const std::string& subject, const std::string& body,
                   const std::string& attachment, const std::string& who) {
    MailResult result = MAILWITHOUTLOOK(settings_, to, subject, body, attachment, mailTime(app_));
    if (result.outcome == MailOutcome::inOutbox) ++inOutbox_;
    if (result.accepted()) {
        ++handedOver_;
        return true;
    }
    const std::string named = who.empty() ? AllTrim(to) : AllTrim(who) + " <" + AllTrim(to) + ">";
    if (result.status.code() == DocErrc::mailFailed) {
        refused_.push_back(named);
    } else {  // the mail itself was not made
        if (notMade_.empty()) firstNotMade_ = result.status;
        notMade_.push_back(named);
    }
    return result.accepted();
}

void MailRun::afterMail() {
    if (wait_ > 0 && paced()) pause(wait_ / 100.0);
    ++nMailTeller_;
}

namespace {

// "1 mail is", "3 mails zijn".
std::string mailsAre(std::size_t n) { return std::to_string(n) + (n == 1 ? " mail is" : " mails zijn"); }

// The mails, each on a line of its own, at most `shown` of them and the rest counted: the
// message box holds a screenful.
std::string mailLines(const std::vector<std::string>& mails, std::size_t shown) {
    const std::string& lf = Session::cLineFeed;
    std::string lines;
    for (std::size_t i = 0; i < mails.size() && i < shown; ++i) lines += lf + mails[i];
    if (mails.size() > shown) lines += lf + "en nog " + std::to_string(mails.size() - shown) + " andere";
    return lines;
}

}  // namespace

std::string MailRun::stoppedWords() const {
    const std::string went = handedOver_ == 0 ? "Er is geen mail verstuurd."
                             : handedOver_ == 1
                                 ? "Daarvoor is 1 mail verstuurd (of klaargezet); de rest niet."
                                 : "Daarvoor zijn " + std::to_string(handedOver_) + " mails verstuurd (of klaargezet); de rest niet.";
    return "Mailen is afgebroken en niet voltooid!" + Session::cLineFeed + went;
}

void MailRun::report() {
    closeRun(app_);
    const std::string& lf = Session::cLineFeed;
    if (!refused_.empty()) {
        MEDEDELING(app_, Comes::sometimes,
                   mailsAre(refused_.size()) + " door het mailprogramma geweigerd en niet verzonden:" +
                       mailLines(refused_, 12),
                   "E-mail");  // only for mails refused
    }
    // Below the cause and what to do about it, the box holds fewer of them.
    if (!notMade_.empty())
        tellFault(app_, firstNotMade_,
                  Situation::doing(mailsAre(notMade_.size()) + " niet gemaakt en niet verzonden:" + mailLines(notMade_, 8)),
                  "E-mail");
    if (inOutbox_ == 0) return;
    MEDEDELING(app_, Comes::sometimes,
               "Er is geen mailprogramma gevonden. " + std::to_string(inOutbox_) +
                   (inOutbox_ == 1 ? " mail staat" : " mails staan") + " klaar in de map" + lf +
                   utf8ToCp850(settings_.outboxFolder) + lf +
                   "Open ze met het mailprogramma om ze te verzenden." +
                   (settings_.fromAddress.empty() ? lf + kNoMailSender : std::string()),
               "E-mail");  // only without a mail program
}

MailFolder::MailFolder(const std::string& temporary) {
    std::string pattern = cp850ToUtf8(temporary);
    if (!pattern.empty() && pattern.back() != '/') pattern += '/';
    pattern += std::string(kTempFilePrefix) + "XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
}

MailFolder::~MailFolder() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);  // what cannot be removed stays in the temporary folder
}

std::string MailFolder::file(std::string_view name, std::string_view sub) const {
    std::string folder = folder_;
    if (!sub.empty()) {
        folder += "/" + cp850ToUtf8(sub);
        std::error_code ec;
        if (!std::filesystem::create_directory(folder, ec)) return {};
    }
    return utf8ToCp850(folder) + "/" + std::string(name);
}

}  // namespace zandor
