// The runs of the pick-up card menu: the printed cards, the mail run with the post document
// of the cards not mailed, and that post document made again.
#include "pickupcards/pickupruns.hpp"

#include <filesystem>
#include <system_error>

#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// What a run leaves to undo, whatever way it ends: the document, CAT's filter and its own
// orders, the locks.
class PickupRunGuard {
public:
    explicit PickupRunGuard(App& app) : app_(app) {}
    PickupRunGuard(const PickupRunGuard&) = delete;
    PickupRunGuard& operator=(const PickupRunGuard&) = delete;
    ~PickupRunGuard() {
        if (out.isOpen()) FCLOSE(app_, out);  // tells the user when it could not be made
        WorkArea& cat = app_.db.area(kCatArea);
        cat.clearFilter();
        if (cat.orderCount() > kCatIndexFiles) resetCatOrders(app_);
        if (const Status s = cat.setOrder(kCatByExhibitor); !s.ok()) reportReadFailure(app_, s);
        DBUNLOCKALL(app_);
    }

    RtfRun out;

private:
    App& app_;
};

// Ends a document the user broke off: its closing piece, what was written put in place, and
// the user told so.
void closeBrokenOff(App& app, RtfRun& out) { finishBrokenOff(app, out, "de afhaalkaarten"); }

// The cards of the selection that `wanted` allows, one per exhibitor, into `out`. False when
// the run ended early (a failed write or read, or the user stopped; the document is then
// closed as the end requires).
bool writePickupCards(App& app, RtfRun& out, const PickupCardSettings& settings,
                      const std::function<bool(const WorkArea& inz)>& wanted = {}) {
    WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& inz = app.db.area(kInzArea);
    PickupCardWriter writer(app, out, settings);
    RunProgress progress(app, "aanmaken afhaalkaarten");
    Status moved;
    while (moved.ok() && !cat.eof()) {
        if (wanted && !wanted(inz)) {
            const std::string code = cat.text("INZCD");
            while (moved.ok() && !cat.eof() && cat.text("INZCD") == code) moved = cat.skip();
            continue;
        }
        switch (writer.writeCard(progress)) {
            case PickupCardWriter::Outcome::written:
                break;
            case PickupCardWriter::Outcome::stopped:
                closeBrokenOff(app, out);
                return false;
            case PickupCardWriter::Outcome::failed:
                out.abandon();
                if (!writer.readFailed()) tellNotMade(app, out);
                return false;
        }
    }
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        out.abandon();
        return false;
    }
    return true;
}

bool lockForRun(App& app, int area) {
    return holdForReading(app, app.db.area(area), 5);
}

}  // namespace

bool selectPickupEntries(App& app, const PickupChoice& choice) {
    WorkArea& cat = app.db.area(kCatArea);
    std::string text = "Left(CAT->rascd,2) in " + choice.groups.text();
    if (!Empty(choice.showGroup)) text = "subshowcd = \"" + choice.showGroup + "\" .and. " + text;
    if (choice.one) text += " .and. inzcd = \"" + choice.oneCode + "\"";
    cat.clearFilter();
    cat.setFilter({text, [choice](const WorkArea& a) {
                       return (Empty(choice.showGroup) || a.text("SUBSHOWCD") == choice.showGroup) &&
                              choice.groups.contains(Left(a.text("RASCD"), 2)) &&
                              (!choice.one || a.text("INZCD") == choice.oneCode);
                   }});
    Status s = cat.setOrder(kCatByExhibitor);
    if (s.ok()) s = cat.goTop();
    if (!s.ok()) reportReadFailure(app, s);
    return s.ok();
}

void TTdaa(App& app, PickupMessages& messages) {
    const std::optional<PickupChoice> choice = askPickupSettings(app, PickupRunKind::print, messages);
    if (!choice) return;
    WorkArea& cat = app.db.area(kCatArea);
    PickupRunGuard run(app);
    run.out.cBestand = "Keuring Afhaalkaarten";
    if (!PREPAIRPRINTTOFILE(app, run.out)) return;
    if (!holdForPrint(app, cat, 5)) return run.out.abandon();  // asked all
    if (!run.out.RTFWRITE(pickupDocumentHead(app, choice->extraTopCm))) return;
    RunLines lines(app);  // they go at the box that tells where the cards went
    lines.hint(Session::cTekstMoment);
    if (!selectPickupEntries(app, *choice)) return run.out.abandon();
    if (!choice->one && choice->order != "I") {
        std::string file;
        const Result<OrderName> order = INDEXTIJDELIJK(app, cat, choice->order == "N" ? 5 : 6, file);
        Status s = order.ok() ? cat.setOrder(order.value()) : order.status();
        if (s.ok()) s = cat.goTop();
        if (!s.ok()) {
            reportReadFailure(app, s);
            return run.out.abandon();
        }
    }
    lines.hint(Session::cTekstAfbreken);
    if (!writePickupCards(app, run.out, choice->card)) return;
    if (!run.out.RTFWRITE(app.rtf.rtf_enddoc)) return;
    finishDocument(app, run.out);
}

std::string pickupAttachmentPath(const App& app) { return app.user.m_map_tekst + "Afhaalkaart mail.rtf"; }

std::string postDocumentTitle(int n) { return "Afhaalkaart inzenders te versturen per post " + std::to_string(n); }

namespace {

std::string postDocumentPath(const App& app, int n) {
    return app.user.m_map_tekst + app.session.cActiveShowLetter + "_" + postDocumentTitle(n) + ".rtf";
}

}  // namespace

int firstFreePostDocument(const App& app) {
    int n = 1;
    std::error_code ec;
    while (std::filesystem::exists(cp850ToUtf8(postDocumentPath(app, n)), ec)) ++n;
    return n;
}

bool TTdamRtf(App& app, const PickupChoice& choice) {
    RtfRun out;
    const int n = firstFreePostDocument(app);
    out.cBestand = postDocumentTitle(n);
    if (!PREPAIRPRINTFILE(app, out, postDocumentPath(app, n))) return false;
    if (!out.RTFWRITE(pickupDocumentHead(app, choice.extraTopCm))) {
        FCLOSE(app, out);
        return false;
    }
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.goTop(); !s.ok()) {
        reportReadFailure(app, s);
        return false;
    }
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    PickupCardSettings card = choice.card;
    card.email = true;
    card.mailed = false;
    if (!writePickupCards(app, out, card, [](const WorkArea& inz) { return inz.text("VERWERKT") != Session::ja; })) {
        return false;
    }
    if (!out.RTFWRITE(app.rtf.rtf_enddoc)) {
        FCLOSE(app, out);
        return false;
    }
    return finishDocument(app, out);
}

void TTdab(App& app, PickupMessages& messages) {
    const std::optional<PickupChoice> choice = askPickupSettings(app, PickupRunKind::recreate, messages);
    if (!choice) return;
    PickupRunGuard run(app);
    if (!lockForRun(app, kInzArea) || !lockForRun(app, kCatArea)) return;
    if (!selectPickupEntries(app, *choice)) return;
    if (!TTdamRtf(app, *choice)) {
        MEDEDELING(app, Comes::sometimes,
                   "Aanmaken wordbestand voor mensen die het op papier willen hebben of zonder mailadres is mislukt",
                   "Attentie");  // a fault
    }
}

namespace {

// The body of the mail to the exhibitor INZ stands on.
std::string mailBody(const App& app, const WorkArea& inz, const std::string& extra) {
    const ShowSettings& s = app.show;
    const std::string& lf = Session::cLineFeed;
    std::string body = greeting(NAAMNORMAAL(inz.text("NAAM"))) + lf + lf +
                       "Bijgaand ontvangt u de afhaalkaart van " + showNameAndPlace(s) +
                       ". Bij vragen kunt u contact opnemen met de (diergroep)secretaris van de show (zie "
                       "vraagprogramma) of met ondergetekende." +
                       lf + lf;
    if (!Empty(extra)) body += AllTrim(extra) + lf + lf;
    body += "Met vriendelijke groet," + lf + secretaryLines(s, lf);
    return body;
}

// The attachment goes when the run ends, however it ends.
struct AttachmentRemover {
    std::string path;
    ~AttachmentRemover() {
        std::error_code ec;
        std::filesystem::remove(cp850ToUtf8(path), ec);
    }
};

// The processed flag of the exhibitor in INZ record `recno`, set under his record lock.
void markProcessed(App& app, std::uint32_t recno, const std::string& code) {
    WorkArea& inz = app.db.area(kInzArea);
    Status s = inz.goTo(recno);
    if (s.ok()) s = inz.lockRecord(recno, 3);
    if (s.ok()) s = inz.putText("VERWERKT", Session::ja);
    if (s.ok()) s = inz.commit();
    if (const Status released = inz.unlock(); s.ok()) s = released;
    if (s.ok()) s = commitWrites(app);
    if (!s.ok()) {
        reportNotStored(app, inz, "Dat inzender " + AllTrim(code) + " zijn afhaalkaart gemaild heeft gekregen", s);
    }
}

}  // namespace

void TTdam(App& app, PickupMessages& messages, const PickupMailHooks& hooks) {
    const std::optional<PickupChoice> choice = askPickupSettings(app, PickupRunKind::mail, messages);
    if (!choice) return;
    PickupRunGuard run(app);
    if (!selectPickupEntries(app, *choice)) return;
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& inz = app.db.area(kInzArea);
    const AttachmentRemover attachment{pickupAttachmentPath(app)};
    const MailSettings mailTo = mailSettings(app, hooks.sendmail);
    MailRun mails(app, VRAAGWAITNEXTMAIL(app, 200, mailTo), mailTo, hooks.sleep);
    RunLines lines(app);  // it goes at the box that closes the run
    lines.hint(Session::cTekstAfbreken);

    PickupCardSettings card = choice->card;
    card.mailed = true;
    RunProgress progress(app, "aanmaken afhaalkaarten");
    Status moved;
    while (moved.ok() && !cat.eof()) {
        const std::string code = cat.text("INZCD");
        const std::string email = AllTrim(inz.text("EMAIL"));
        if (inz.eof() || email.empty() || !GOODMAILNOMESSAGE(email) || inz.text("MAILJN") == Session::nee) {
            while (moved.ok() && !cat.eof() && cat.text("INZCD") == code) moved = cat.skip();
            continue;
        }
        if (code < choice->startCode) {
            while (moved.ok() && !cat.eof() && cat.text("INZCD") < choice->startCode) moved = cat.skip();
            continue;
        }
        mails.beforeMail();
        const std::string body = mailBody(app, inz, choice->mailText);
        const std::uint32_t exhibitorRecord = inz.recNo();
        bool written = false;
        bool stopped = false;  // by the user
        {
            RtfRun out;
            out.cBestand = attachment.path;
            if (!PREPAIRRTFBESTAND(app, out)) {
                closeRun(app);
                MEDEDELING(app, Comes::sometimes, mails.stoppedWords(), "Waarschuwing");  // a fault
                return;
            }
            PickupCardWriter writer(app, out, card);
            const PickupCardWriter::Outcome outcome =
                out.RTFWRITE(mailedPickupDocumentHead(app)) ? writer.writeCard(progress) : PickupCardWriter::Outcome::failed;
            stopped = outcome == PickupCardWriter::Outcome::stopped;
            if (outcome == PickupCardWriter::Outcome::written) {
                out.RTFWRITE(app.rtf.rtf_enddoc);  // a failed write is told by the close
                written = FCLOSE(app, out);
            } else {
                out.abandon();
                if (outcome == PickupCardWriter::Outcome::failed && !writer.readFailed()) tellNotMade(app, out);
            }
        }
        if (!written) {
            closeRun(app);
            // After his Esc (or his J to stop) every time; after a fault that came unasked.
            MEDEDELING(app, stopped ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes),
                       mails.stoppedWords(), "Waarschuwing");
            return;
        }
        if (mails.send(email, "Afhaalkaart van " + showNameWithYear(app.show), body, attachment.path)) {
            const std::uint32_t entryRecord = cat.recNo();
            markProcessed(app, exhibitorRecord, code);
            if (!cat.eof()) moved = cat.goTo(entryRecord);  // the exhibitor of the entry related again
        }
        mails.afterMail();
    }
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        return;
    }
    if (!choice->one) {
        selectPickupEntries(app, *choice);
        if (!TTdamRtf(app, *choice)) {
            MEDEDELING(app, Comes::sometimes, "Aanmaken wordbestand voor mensen zonder mail is mislukt",
                       "Attentie");  // a fault
        }
    }
    mails.report();
}

}  // namespace zandor
