// "Opgave te keuren dieren": before the show every judge gets a letter with the animals he is
// to judge, per animal group and breed with their cages in ranges and their count, in his
// language, optionally laid out for a window envelope and with up to three lines from the
// secretary. One document holds the letters of all judges (or of one), each ending with a
// page break.
#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The cage after `last` that still continues its range: the next number with the letter of
// `next`, so that a late entry "102A" lies within 102 - 103.
bool letterRangeGoesOn(const std::string& last, const std::string& next) {
    // A cage is five positions for the number and one for a letter, compared as text. After "  102
    // " an entry "  102A" is held against "  103A" and continues the range; "  104 " is held
    // against "  103 " and ends it. Only the upper bound is tested, so the cages must come in
    // ascending order.
    return !(Str(Val(Left(last, 5)) + 1, 5) + Right(next, 1) < next);
}

// The judge's name, address and town lines as the letters print them.
std::string townLine(const ShowSettings& show, const WorkArea& keurm) {
    // Trimming the joined text also removes the blank between the two when the postcode or the
    // town is empty.
    std::string town = AllTrim(keurm.text("POSTCD") + " " + keurm.text("PLAATS"));
    town += countryInBrackets(show, keurm.text("LAND"));
    return town;
}

// What the letter's selection screen asked.
struct LetterChoice {
    GroupList groups;
    // Absent means that the letters of all judges are made.
    std::optional<std::string> judge;
    bool colours = true;
    bool address = true;
    bool email = true;
    bool window = false;
    // May hold empty lines; the heads skip these and leave out the heading as well when no line
    // has text.
    std::vector<std::string> messages;
    // The three measures stay 0 unless a window envelope was asked for, as only then the second
    // box is shown.
    double extraTop = 0;     // cm
    double indentLeft = 0;   // cm
    double indentRight = 0;  // cm
};

// Asks in one or two steps: the selection screen, and for a window envelope a box with the
// measures. Leaving either of them gives nullopt, so TTedb makes no document from half an answer.
std::optional<LetterChoice> askLetters(App& app) {
    InputScreen screen(app, "Afdrukken opgave", "Keurmeesters");
    screen.explain(5, {{4, "Overzicht van de volgende diergroepen (zie F1):"}, {10, "Extra bovenmarge of inspringen adres voor"},
                       {13, "Extra mededelingen voor de keurmeesters (500 tekens per regel):"}});
    screen.prompt(6, 5, "(A)lle keurmeesters of (E)\x82n keurmeester", 60);
    screen.prompt(7, 5, "Kleuren afdrukken (j/n)", 60);
    screen.prompt(8, 5, "Adres van de keurmeester afdrukken (j/n)", 60);
    screen.prompt(9, 5, "E-mailadres afdrukken (j/n)", 60);
    screen.prompt(11, 5, "vensterenveloppe (j/n)", 60);
    screen.prompt(18, 5, "Code van de keurmeester", 60);
    screen.prompt(19, 5, "Naam van de keurmeester", 40);
    screen.status(Session::cTekstZoek);
    Field& groups = animalGroupsField(app, screen, 5, 5);
    Field& which = screen.field(6, 68, std::string("A"), "@!", oneOf("AE"));
    Field& colours = screen.field(7, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& address = screen.field(8, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& email = screen.field(9, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& window = screen.field(11, 68, std::string(Session::nee), "!", oneOf("JN"));
    const std::vector<Field*> messages = secretaryLineFields(screen, 14);
    Field& judge = oneJudgeField(app, screen, which, 18, 68, 19, 50);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;

    LetterChoice choice;
    choice.groups = GroupList::parse(CHARONLY("1234567890,", groups.text()));
    if (which.text() == "E") choice.judge = JUSTRIGHT(judge.text());
    choice.colours = colours.text() == Session::ja;
    choice.address = address.text() == Session::ja;
    choice.email = email.text() == Session::ja;
    choice.window = window.text() == Session::ja;
    for (Field* message : messages) choice.messages.push_back(secretaryLine(*message));
    // Without a window envelope the choice is complete here.
    if (!choice.window) return choice;

    // The window envelope: where the address stands.
    Screen& scr = app.con.screen();
    // Kept because the box and its form work with colours of their own; they are put back after
    // the box has closed.
    const ColorSet before = scr.colors();
    const int box = scr.wopen(9, 13, 15, 67, true);
    scr.wbox(Session::cFrames);
    scr.say(0, 1, "Info voor vensterenveloppe");
    // A horizontal line under the title. The last column is counted from 0, so one character more
    // fills the row.
    scr.say(1, 0, std::string(static_cast<std::size_t>(scr.maxCol() + 1), '\xC4'));
    Form form(app.con);
    useScreenColours(app, form);
    form.label(2, 1, "Extra bovenmarge in cm", 40);
    form.label(3, 1, "Links inspringen bij adres in cm", 40);
    form.label(4, 1, "Rechts inspringen bij adres in cm", 40);
    // One column further to the right than the other two, because its picture is one position
    // shorter; the decimals then stand below each other. It allows at most 9.9 cm.
    Field& top = form.add(2, 47, 0.0, "9.9", notNegative());
    Field& left = form.add(3, 46, 0.0, "99.9", notNegative());
    Field& right = form.add(4, 46, 0.0, "99.9", notNegative());
    form.confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    // The result is only remembered, so that the box is closed and the colours are restored after
    // leaving the form too, before the function returns.
    const bool done = form.run();
    choice.extraTop = top.number();
    choice.indentLeft = left.number();
    choice.indentRight = right.number();
    scr.wclose(box);
    scr.setColors(before);
    if (!done) return std::nullopt;
    return choice;
}

// Writes the letters one after another into one document. For each judge it makes the head, lets a
// LetterBody print the animals and adds the foot. It never moves to the next entry itself: the
// body leaves the table on the next judge's first entry, and that drives the loop.
class Letters {
public:
    Letters(App& app, const LetterChoice& choice, JudgeDocument& doc)
        : app_(app), c_(choice), doc_(doc), p_(app.rtf), r_(app.user.r), cat_(app.db.area(kCatArea)),
          keurm_(app.db.area(kKeurmArea)), progress_(app, "info keurmeesters") {}
    // The letters; false when the run did not come to its end.
    bool write();
    // Counts completed bodies only; the entries of a letter that was broken off or failed halfway
    // are not in it.
    int total() const { return total_; }

private:
    std::string windowHead(const LetterTexts& texts) const;

    App& app_;
    const LetterChoice& c_;
    JudgeDocument& doc_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    WorkArea& keurm_;
    RunProgress progress_;
    int total_ = 0;
};

bool Letters::write() {
    // The top margin and the header: one centimetre and the extra margin asked.
    const int top = cmToTwips(1 + c_.extraTop);
    // The same distance serves as top margin and as header distance: with 1.5 cm extra both become
    // 2.5 cm.
    const std::string page =
        pageSetupString({.marginLeft = 849, .marginTop = top, .hyphenationZone = 673, .headerDistance = top});
    if (!doc_.write(documentHeader(p_, r_, page) + Session::cLineFeed)) return false;
    Status read = cat_.goTop();
    const auto write = [this](std::string_view text) { return doc_.write(text); };
    while (read.ok() && !cat_.eof()) {
        // The language follows from the country of the judge on whom KEURM stands, so it is
        // determined again for every letter.
        const LetterTexts texts = letterTexts(judgeLanguage(app_, keurm_.text("LAND")), false);
        // The head must be made before the body runs, because it reads the judge's data and the
        // body moves on to the next judge.
        const std::string head = c_.window ? windowHead(texts) : letterHead(app_, texts, c_.address, c_.email, c_.messages);
        if (!doc_.write(head)) return false;
        LetterBody body(app_, c_.colours, progress_);
        // Each outcome other than written ends the whole run. The body itself reports no read
        // failure and no stop, so that is done here, once; after a failed write nothing more is
        // told here.
        switch (body.write(write, texts)) {
            case LetterBody::Outcome::written: break;
            case LetterBody::Outcome::writeFailed: return false;
            case LetterBody::Outcome::readFailed: doc_.readFailed(body.readFailure()); return false;
            case LetterBody::Outcome::stopped: doc_.finishBrokenOff("de brieven"); return false;
        }
        total_ += body.judgeTotal();
        if (!doc_.write(letterFoot(app_, texts, body.judgeTotal()))) return false;
    }
    // This status comes from the move to the first entry only; failures further on arrive through
    // the outcome of the body.
    if (!read.ok()) {
        doc_.readFailed(read);
        return false;
    }
    doc_.finish();
    return true;
}

// The head for a window envelope: the address where the window is, the subject and the
// e-mail address, then the secretary's lines.
std::string Letters::windowHead(const LetterTexts& texts) const {
    std::string head;
    // A hanging indent: the first line starts at 0 and its tab jumps to the indent, where a
    // wrapped line also continues. With 8 cm asked, the left indent is 8, the first line goes back
    // 8 and the tab stands at 8.
    if (c_.indentLeft > 0)
        head += paragraphFormat({.firstLineIndent = -cmToTwips(c_.indentLeft), .leftIndent = cmToTwips(c_.indentLeft),
                                 .rightIndent = cmToTwips(c_.indentRight), .widowControl = true,
                                 .tabs = {leftTab(0), leftTab(cmToTwips(c_.indentLeft))}});
    // The leading tab is what brings the text to the indent, so each address line needs it.
    const auto addressLine = [&](const std::string& text) {
        return p_.rtf_begin + RTFOPMAAK(r_) + p_.rtf_tab + RTFCONVERT(text) + p_.rtf_eind;
    };
    head += addressLine(AllTrim(NAAMNORMAAL(keurm_.text("NAAM")))) + addressLine(AllTrim(keurm_.text("ADRES"))) +
            addressLine(townLine(app_.show, keurm_));
    // Four empty lines bring the text below the address. The tab at 1133 twips, about 2 cm, then
    // lines up the subject and the e-mail address behind their labels.
    head += p_.rtf_regel + p_.rtf_regel + p_.rtf_regel + p_.rtf_regel + paragraphFormat({.tabs = {leftTab(0), leftTab(1133)}});
    head += p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNN") + RTFCONVERT(texts.subject) + p_.rtf_tab +
            RTFCONVERT(texts.title + showNameWithYear(app_.show)) + p_.rtf_eind;
    if (!Empty(keurm_.text("EMAIL")) && c_.email)
        head += p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_) + RTFCONVERT(texts.yourMail) + p_.rtf_tab +
                RTFCONVERT(AllTrim(keurm_.text("EMAIL"))) + p_.rtf_eind;
    head += p_.rtf_regel + p_.rtf_regel;
    // The secretary's lines, as in the ordinary head.
    std::string messages;
    // Collected first, so that the heading is added only when at least one line has text.
    for (const std::string& line : c_.messages)
        if (!line.empty()) messages += p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "NJNN") + RTFCONVERT(line) + p_.rtf_eind;
    head += paragraphFormat({.tabs = {leftTab(0)}});
    if (!messages.empty())
        head += p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "NJJN") + RTFCONVERT(texts.messages) + p_.rtf_eind + messages;
    return head;
}

}  // namespace

// The texts are filled in by position, so their order must stay that of the members of
// LetterTexts. The closing value tells whether the second names of breeds and colours are used,
// which is so for German and English. The titles end in a blank because the name of the show is
// put directly behind them.
LetterTexts letterTexts(JudgeLanguage language, bool attachment) {
    switch (language) {
        case JudgeLanguage::German:
            return {attachment ? "Aufgabe zu bewerten Tiere " : "Aufgabe zu bewerten Tiere betreffend ", "Betrifft:",
                    "Ihren e-mail:", "Anzahl Tiere: ", "Mitteilung ", "Gesamt zu bewerten Tiere: ", true};
        case JudgeLanguage::English:
            return {attachment ? "List of pens to judge " : "List of pens to judge from ", "Concerns", "Your e-mail:",
                    "Number pens: ", "Information ", "Total pens to judge: ", true};
        // Leaves the switch for the Dutch texts below, which also serve for a value that has no
        // case.
        case JudgeLanguage::Dutch:
            break;
    }
    return {attachment ? "Opgave te keuren dieren " : "Opgave te keuren dieren van ", "Betreft:", "Uw e-mail:",
            "Aantal nummers: ", "Extra mededelingen ", "Totaal aantal te keuren nummers: ", false};
}

// Prints the animals of one judge, starting at the current entry, and ends on the first entry of
// the next judge or at the end of the table. The caller must stand on an entry. As the judge's
// code is taken from that entry, a successful call moves at least one entry on, which keeps the
// caller's loop from standing still.
LetterBody::Outcome LetterBody::write(const std::function<bool(std::string_view)>& write, const LetterTexts& texts) {
    const RtfPieces& p = app_.rtf;
    const RtfSettings& r = app_.user.r;
    WorkArea& cat = app_.db.area(kCatArea);
    const WorkArea& kleur = app_.db.area(kKleurArea);
    // A copy, as the field itself changes with each move of the table; the group and breed below
    // are kept for the same reason.
    const std::string judge = cat.text("KEURMCD");
    const auto sameJudge = [&] { return !cat.eof() && cat.text("KEURMCD") == judge; };
    judgeTotal_ = 0;
    while (sameJudge()) {
        const std::string group = Left(cat.text("RASCD"), 2);
        // "Diergroep: " and the group's name are Dutch for every judge.
        if (!write(p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst + "JJNN") +
                   RTFCONVERT("Diergroep: " + Lower(AllTrim(GROEP(app_, group, 3)))) + p.rtf_eind + p.rtf_regel))
            return Outcome::writeFailed;
        const auto sameGroup = [&] { return sameJudge() && Left(cat.text("RASCD"), 2) == group; };
        while (sameGroup()) {
            const std::string breed = cat.text("RASCD") + cat.text("SUBRASCD");
            const auto sameBreed = [&] { return sameJudge() && cat.text("RASCD") + cat.text("SUBRASCD") == breed; };
            // Left empty for a language without second names; an empty second name falls back on
            // the ordinary one, so the heading still names the breed.
            const std::string second = texts.secondNames ? AllTrim(RASNAAM2(app_)) : "";
            // The block ends with a group left open for the colour names. It is closed after the
            // loop, also when no colour is printed.
            std::string block = p.rtf_begin + RTFOPMAAK(r.r_tekst + "JNNNJ") +
                                RTFCONVERT(second.empty() ? AllTrim(RASNAAM(app_)) : second) + p.rtf_normal +
                                p.rtf_eindkp + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "NJNNN");
            // Differs from a real colour code, so the first colour of the breed is seen as new.
            std::string colour = "^";
            std::string cages;
            bool colourPrinted = false;
            int count = 0;
            while (sameBreed()) {
                // A colour is named when its code differs from that of the previous range, so a
                // gap in the cages doesn't repeat it. A colour without a name is passed over and
                // gets no slash.
                if (colours_ && cat.text("KLEURCD") != colour && !Empty(kleur.text("KLEUR"))) {
                    const std::string other = texts.secondNames ? AllTrim(kleur.text("KLEUR2")) : "";
                    block += RTFCONVERT((colourPrinted ? " / " : "") + (other.empty() ? AllTrim(kleur.text("KLEUR")) : other));
                    colourPrinted = true;
                }
                // Kept up to date even when no colours are printed, so a change of colour still
                // starts a new range. Black in cages 1, 2, 3 and 7 and white in 8 give "1 - 3, 7,
                // 8" with count 5.
                colour = cat.text("KLEURCD");
                const std::string first = cat.text("KOOI");
                std::string last;
                // One range: the cages of this colour that follow each other.
                while (sameBreed() && cat.text("KLEURCD") == colour) {
                    // Asked before the entry is counted. On a stop the block of this breed is not
                    // written, while the breeds before it are already in the document.
                    if (progress_.stopRequested()) return Outcome::stopped;
                    progress_.line([&] {
                        return app_.db.area(kKeurmArea).text("NAAM") + " " + app_.db.area(kRasArea).text("RAS");
                    });
                    ++count;
                    last = cat.text("KOOI");
                    // Kept in the object, so that the caller can ask for the failure after the
                    // outcome readFailed.
                    read_ = cat.skip(1);
                    if (!read_.ok()) return Outcome::readFailed;
                    // Compares the cage just counted with the one now under the cursor. A change
                    // of judge, breed or colour is caught by the condition of the loop instead.
                    if (!letterRangeGoesOn(last, cat.text("KOOI"))) break;
                }
                if (!cages.empty()) cages += ", ";
                // A range of one cage is printed as a single number. Two entries with the same
                // cage also give one number, but both are in the count.
                cages += first == last ? AllTrim(first) : AllTrim(first) + " - " + AllTrim(last);
            }
            judgeTotal_ += count;
            block += p.rtf_eindkp + p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(cages) + p.rtf_eindkp + p.rtf_begin +
                     RTFOPMAAK(r.r_tekst + "NJNN") + RTFCONVERT(texts.breedCount + std::to_string(count)) + p.rtf_eind +
                     p.rtf_regel;
            // A breed is written as a whole, once its colours, cages and count are known.
            if (!write(block)) return Outcome::writeFailed;
        }
    }
    return Outcome::written;
}

std::string letterHead(App& app, const LetterTexts& texts, bool address, bool email,
                       const std::vector<std::string>& messages) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const WorkArea& keurm = app.db.area(kKeurmArea);
    const auto line = [&](const std::string& text) { return p.rtf_begin + RTFOPMAAK(r) + RTFCONVERT(text) + p.rtf_eind; };
    // The fixed text takes the place that r_tekst has elsewhere, so the title doesn't follow the
    // user's setting for ordinary text.
    std::string head = p.rtf_begin + RTFOPMAAK("26JJNN") + RTFCONVERT(texts.title + showNameWithYear(app.show)) + p.rtf_eind +
                       p.rtf_regel + p.rtf_regel + line(AllTrim(NAAMNORMAAL(keurm.text("NAAM"))));
    if (address) head += line(AllTrim(keurm.text("ADRES"))) + line(townLine(app.show, keurm));
    // The empty line above the e-mail address belongs to it and disappears with it.
    if (email && !Empty(keurm.text("EMAIL"))) head += p.rtf_regel + line(AllTrim(keurm.text("EMAIL")));
    head += p.rtf_regel + paragraphFormat({.tabs = {leftTab(0)}});
    std::string lines;
    for (const std::string& message : messages)
        if (!message.empty()) lines += p.rtf_begin + RTFOPMAAK(r.r_tekst + "NJNN") + RTFCONVERT(message) + p.rtf_eind;
    if (!lines.empty())
        head += p.rtf_begin + RTFOPMAAK(r.r_tekst + "NJJN") + RTFCONVERT(texts.messages) + p.rtf_eind + lines;
    return head;
}

// Gets the total as a parameter and reads nothing of the judge: when the foot is made, the tables
// already stand on the next one. The page break at its end makes the next letter start on a new
// page.
std::string letterFoot(App& app, const LetterTexts& texts, int judgeTotal) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "JJNN") +
           RTFCONVERT(texts.judgeTotal + std::to_string(judgeTotal)) + p.rtf_eind + p.rtf_hpg;
}

void TTedb(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    // Comes before the questions, so nothing is asked or opened when this check says no.
    if (!allEntriesJudged(app)) return;
    const std::optional<LetterChoice> choice = askLetters(app);
    if (!choice) return;
    JudgeDocument doc(app, "Keuring Keurmeesters brieven");
    if (!doc.openHeld()) return;
    RunLines lines(app);  // they go at the box that tells where the letters went
    lines.hint(Session::cTekstMoment);
    // Must be set before the letters are written, because Letters goes to the first entry of this
    // selection.
    cat.setFilter(judgeEntriesFilter(choice->groups, choice->judge));
    lines.hint(Session::cTekstAfbreken);
    // Keeps references to the choice and the document, which therefore have to outlive it;
    // declared last, it is the first to go.
    Letters letters(app, *choice, doc);
    // Ends the run he started; a total of 0 warns that no entry was printed.
    if (letters.write())
        MEDEDELING(app, letters.total() == 0 ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
                   "Totaal afgedrukt te keuren nummers: " + std::to_string(letters.total()));
}

}  // namespace zandor
