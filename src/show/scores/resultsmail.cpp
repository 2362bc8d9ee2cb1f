// "Uitslagen mailen naar inzenders": every selected exhibitor with a usable e-mail address who
// wants mail gets his results document ("Behaalde resultaten.rtf") with a personal mail,
// paced by the pauses of the mail run; the mails the mail program refuses are listed at the
// end.
#include <stdlib.h>

#include <filesystem>

#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorereports.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kMailMessageLength = 500;
const std::string kResultsAttachment = "Behaalde resultaten.rtf";

struct ResultsMailChoice {
    std::string showGroup;  // two characters right-aligned; blank for all
    GroupList groups;
    bool one = false;
    std::string oneCode;    // five characters right-aligned
    std::string startCode;  // the first exhibitor mailed when all are mailed
    ResultsChoice document;
    std::string mailText;
};

std::string resultsMessagePicture(int shown) {
    return "@KS" + std::to_string(shown) + " !" + std::string(kMailMessageLength, 'X');
}

Check resultsExhibitorCheck(App& app) {
    return Check([&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kInzArea, 2, numberForm(f.text(), 5), kInzByCode, 11, 45, 4)) ||
               f.refuse("een bestaande inzendercode (F4/F6=Zoeken)");
    }).onEveryLeave();  // shows the exhibitor's name
}

std::optional<ResultsMailChoice> askResultsMail(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    std::string firstCode(5, ' ');
    Status s = cat.setOrder(kCatByExhibitor);
    if (s.ok()) s = cat.goTop();
    if (!s.ok()) {
        reportShowTableFailure(app, kCatArea, s);
        return std::nullopt;
    }
    if (!cat.eof()) firstCode = cat.text("INZCD");

    InputScreen screen(app, "Uitslagen per mail", "Predikaten");
    Form& form = screen.form();
    screen.status(Session::cTekstZoek);
    screen.prompt(3, 1, "Showgroep (leeg = alles)", 30);
    Field& showGroup = screen.field(3, 38, std::string(2, ' '), "@K 99", {[&app](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, numberForm(f.text(), 2), kCodeOrder, 3, 42, 4) ||
               f.refuse("leeg, of een bestaande showgroep");
    }});
    showGroup.checkOnEveryLeave();  // shows the group's name
    showGroup.normalise([](const std::string& t) { return numberForm(t, 2); });
    screen.prompt(4, 1, "Overzicht van de volgende diergroepen (zie F1):");
    Field& groups = screen.field(5, 1, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 scoreGroupsCheck());
    screen.prompt(6, 1, "(A)lle inzenders of alleen (E)én inzender"_cp, 65);
    Field& all = screen.field(6, 69, std::string("A"), "!", oneOf("AE"));
    screen.prompt(7, 1, "Gegevens definitieve keurmeester afdrukken", 65);
    Field& judges = screen.field(7, 69, Session::ja, "!", oneOf("JN"));
    // The start code counts only when all exhibitors are mailed; one exhibitor is mailed
    // whatever it holds.
    screen.prompt(9, 1, "Beginnen bij inzender code", 65);
    Field& start = screen.field(9, 69, firstCode, "@K 99999", resultsExhibitorCheck(app));
    start.normalise([](const std::string& t) { return numberForm(t, 5); });
    start.readOnlyWhen([&all] { return all.text() == "A"; });
    screen.prompt(10, 1, "De code van één inzender"_cp, 65);
    Field& oneCode = screen.field(10, 69, std::string(5, ' '), "@K 99999", resultsExhibitorCheck(app));
    oneCode.normalise([](const std::string& t) { return numberForm(t, 5); });
    oneCode.readOnlyWhen([&all] { return all.text() == "E"; });
    screen.prompt(11, 1, "Naam van de inzender", 41);
    screen.prompt(13, 1, "Op de lijst af te drukken mededelingen (500 tekens per veld)", 65);
    std::array<Field*, 3> messages{};
    for (int i = 0; i < 3; ++i)
        messages[static_cast<std::size_t>(i)] =
            &screen.field(14 + i, 1, std::string(kMailMessageLength, ' '), resultsMessagePicture(78));
    screen.prompt(18, 1, "Extra mededeling in de mail (500 tekens):");
    Field& mailText = screen.field(19, 1, std::string(kMailMessageLength, ' '), resultsMessagePicture(73));
    const auto search = [&app](Field& f) {
        return [&app, &f](SearchBy order) {
            std::string code = f.text();
            if (ZOEKOPINDBF(app, kInzArea, "", order, code)) f.set(Value(code));
        };
    };
    form.onSearch(form.numberOf(start), search(start));
    form.onSearch(form.numberOf(oneCode), search(oneCode));

    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) {
            if (closeRequested(app)) return std::nullopt;
            continue;
        }
        ResultsMailChoice choice;
        choice.showGroup = Empty(showGroup.text()) ? std::string(2, ' ') : numberForm(showGroup.text(), 2);
        choice.groups = GroupList::parse(groups.text());
        choice.one = all.text() == "E";
        choice.oneCode = numberForm(oneCode.text(), 5);
        choice.startCode = numberForm(start.text(), 5);
        choice.document.judges = judges.text() == Session::ja;
        for (std::size_t i = 0; i < 3; ++i) choice.document.messages[i] = AllTrim(messages[i]->text());
        choice.mailText = AllTrim(mailText.text());
        return choice;
    }
    return std::nullopt;
}

// The entries of the choice as CAT's filter, CAT in exhibitor order on the first of them.
Status selectResultsEntries(App& app, const ResultsMailChoice& choice) {
    WorkArea& cat = app.db.area(kCatArea);
    std::string text = "Left(CAT->rascd,2) in " + choice.groups.text();
    if (!Empty(choice.showGroup)) text = "subshowcd = aInputGet[1] .and. " + text;
    if (choice.one) text += " .and. aInputGet[6] = inzcd";
    cat.clearFilter();
    cat.setFilter({text, [choice](const WorkArea& a) {
                       return choice.groups.contains(Left(a.text("RASCD"), 2)) &&
                              (Empty(choice.showGroup) || a.text("SUBSHOWCD") == choice.showGroup) &&
                              (!choice.one || a.text("INZCD") == choice.oneCode);
                   }});
    Status s = cat.setOrder(kCatByExhibitor);
    if (s.ok()) s = cat.goTop();
    return s;
}

std::string resultsMailBody(const App& app, const WorkArea& inz, const std::string& extra) {
    const ShowSettings& s = app.show;
    const std::string& lf = Session::cLineFeed;
    std::string body = greeting(NAAMNORMAAL(inz.text("NAAM"))) + lf + lf +
                       "Bijgaand ontvangt u de behaalde resultaten van " + showNameAndPlace(s) + "." + lf + lf;
    if (!extra.empty()) body += extra + lf + lf;
    return body + "Met vriendelijke groet," + lf + secretaryLines(s, lf, false);
}

// The folder of the run's own in the temporary folder, that holds the attachment while the
// run lasts; it goes with everything in it when the run ends, however it ends.
class ResultsFolder {
public:
    explicit ResultsFolder(const std::string& temporary) {
        std::string pattern = cp850ToUtf8(temporary);
        if (!pattern.empty() && pattern.back() != '/') pattern += '/';
        pattern += std::string(kTempFilePrefix) + "XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    }
    ~ResultsFolder() {
        if (folder_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ResultsFolder(const ResultsFolder&) = delete;
    ResultsFolder& operator=(const ResultsFolder&) = delete;

    bool made() const { return !folder_.empty(); }
    std::string attachment() const { return utf8ToCp850(folder_) + "/" + kResultsAttachment; }

private:
    std::string folder_;  // UTF-8
};

// Where the run ends: no filter on CAT, no lock.
struct ResultsMailEnd {
    App& app;
    ~ResultsMailEnd() {
        app.db.area(kCatArea).clearFilter();
        DBUNLOCKALL(app);
    }
};

// The language of a document comes from the exhibitor's country: the countries are read for
// as long as the run lasts.
class ResultsCountries {
public:
    explicit ResultsCountries(App& app) : app_(app) {
        if (app.db.area(kLandArea).used()) return;
        opened_ = openShowTable(app, kLandArea, false, 5, 1).ok();
    }
    ~ResultsCountries() {
        if (opened_) app_.db.closeQuietly(kLandArea);  // only read
    }
    ResultsCountries(const ResultsCountries&) = delete;
    ResultsCountries& operator=(const ResultsCountries&) = delete;

private:
    App& app_;
    bool opened_ = false;
};

// Skips the entries of the exhibitor CAT stands on.
Status skipExhibitor(WorkArea& cat) {
    const std::string code = cat.text("INZCD");
    Status moved;
    while (moved.ok() && !cat.eof() && cat.text("INZCD") == code) moved = cat.skip(1);
    return moved;
}

}  // namespace

void TTfm(App& app, const ResultsMailHooks& hooks) {
    const std::optional<ResultsMailChoice> choice = askResultsMail(app);
    if (!choice) return;
    const ResultsMailEnd end{app};
    WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& inz = app.db.area(kInzArea);
    const ResultsFolder folder(app.folders.cMapTemp);
    const ResultsCountries countries(app);
    if (!folder.made()) {
        MEDEDELING(app, Comes::sometimes,
                   "De tijdelijke map " + app.folders.cMapTemp + " kan niet worden beschreven; er is niets gemaild.",
                   "Waarschuwing");  // a fault
        return;
    }
    statusLine(app, Session::cTekstMoment);
    Status moved = selectResultsEntries(app, *choice);
    if (!moved.ok()) return reportShowTableFailure(app, kCatArea, moved);
    if (cat.eof()) {
        MEDEDELING(app, Comes::sometimes, "Er zijn geen inschrijvingen die aan de keuze voldoen; er is niets gemaild.",
                   "Attentie");  // nothing found
        return;
    }
    const MailSettings mailTo = mailSettings(app, hooks.sendmail);
    MailRun mails(app, VRAAGWAITNEXTMAIL(app, 200, mailTo), mailTo, hooks.sleep);
    RunLines lines(app);  // it goes at the box that closes the run
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "aanmaken resultaten");
    const std::string subject = "Behaalde predikaten/punten van " + showNameWithYear(app.show);
    while (moved.ok() && !cat.eof()) {
        const std::string code = cat.text("INZCD");
        const std::string email = AllTrim(inz.text("EMAIL"));
        if (inz.eof() || email.empty() || !GOODMAILNOMESSAGE(email) || inz.text("MAILJN") == Session::nee) {
            moved = skipExhibitor(cat);
            continue;
        }
        if (!choice->one && code < choice->startCode) {
            while (moved.ok() && !cat.eof() && cat.text("INZCD") < choice->startCode) moved = cat.skip(1);
            continue;
        }
        mails.beforeMail();
        const std::string body = resultsMailBody(app, inz, choice->mailText);
        const std::string who = AllTrim(code) + " " + AllTrim(inz.text("NAAM"));
        RtfRun out;
        out.cBestand = folder.attachment();
        ResultsOutcome outcome = ResultsOutcome::failed;
        if (PREPAIRRTFBESTAND(app, out)) {
            outcome = writeResultsDocument(app, out, choice->document, progress);
            if (outcome == ResultsOutcome::written) {
                if (!FCLOSE(app, out)) outcome = ResultsOutcome::failed;
            } else if (out.failed()) {
                FCLOSE(app, out);  // not made, and said so
            } else {
                out.abandon();
            }
        }
        if (outcome != ResultsOutcome::written) {
            closeRun(app);
            // After his Esc (or his J to stop) every time; after a fault that came unasked.
            MEDEDELING(app,
                       outcome == ResultsOutcome::stopped ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes),
                       mails.stoppedWords(), "Waarschuwing");
            mails.report();
            return;
        }
        mails.send(email, subject, body, out.cBestand, who);  // a refused mail is listed by report()
        mails.afterMail();
    }
    if (!moved.ok()) reportShowTableFailure(app, kCatArea, moved);
    mails.report();
}

}  // namespace zandor
