// "Aanmaningen" and its letters on blank paper: one letter a page for every exhibitor who
// still owes at least a minimum, with the club's sender block, the fees, the payments and the
// amount to pay.
#include <array>
#include <string>
#include <vector>

#include "finance/fees/fees.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/receivables/receivablesrun.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// One width for the default paragraph lines and for the entry picture of their fields, so that the
// two stay in step. The longest account line fits: 31 characters of text, at most 22 from
// accountOnPaper and the full stop make 54.
constexpr int kReminderTextWidth = 67;

// The form edits these values in place, so what stands here is what the user sees first. The texts
// are padded to the width of their entry fields; readers trim them before printing.
struct ReminderAnswers {
    std::string order = "N";  // N name, I exhibitor code
    std::string email = "A";  // A everybody, M only with an e-mail address, Z only without
    // An amount of 2.00: with this default a record with 1.99 open gets no letter and one with
    // 2.00 does.
    Money minimum = Money::cents(200);
    std::string subject;
    std::array<std::string, 3> opening;
    std::array<std::string, 3> closing;
    std::string side = "L";   // L sender, addressee and signature at the left, R at the right
    std::string sender = "J"; // J: the club's sender block

    explicit ReminderAnswers(const ShowSettings& show) {
        // The 40 characters match the subject's picture in the form, one "!" and 39 times "X".
        subject = PADRIGHT("Aanmaning contributie", 40);
        opening = {PADRIGHT("Volgens onze administratie moet u over het jaar " + show.mm_cShowJaar + " het",
                            kReminderTextWidth),
                   PADRIGHT("hieronder gespecificeerde bedrag nog betalen.", kReminderTextWidth),
                   Space(kReminderTextWidth)};
        // A show without a bank account names none to pay to.
        closing = {Empty(show.mm_cShowBank) ? Space(kReminderTextWidth)
                                            : PADRIGHT("U kunt dit bedrag overmaken op " +
                                                           accountOnPaper(show.mm_cShowBank) + ".",
                                                       kReminderTextWidth),
                   PADRIGHT("Mocht u dit bedrag inmiddels hebben betaald, wilt u dan", kReminderTextWidth),
                   PADRIGHT("hierover contact met ons opnemen.", kReminderTextWidth)};
    }
};

// The fields write straight into `a`. False means the form was not completed, and the caller then
// stops before a document is opened.
bool readReminderForm(App& app, ReminderAnswers& a) {
    InputScreen screen(app, "Blanco papier Word", "Aanmaningen");
    const std::string textPicture = "@K " + Replicate("X", kReminderTextWidth);
    screen.prompt(3, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.field(3, 70, &a.order, "!", oneOf("NI"));
    screen.prompt(4, 5, "(A)lles, alleen met (M)ailadres of (Z)onder mailadres", 60);
    screen.field(4, 70, &a.email, "@! A", oneOf("AMZ"));
    screen.prompt(5, 5, "Minimumbedrag voor aanmaning", 60);
    // Zero is accepted, but does not bring in paid-up records: owesAtLeast refuses a zero or
    // negative balance whatever the minimum is.
    screen.field(5, 70, &a.minimum, "999.99", notNegative());
    screen.prompt(6, 5, "Betreft", 25);
    screen.field(6, 35, &a.subject, "@K !" + Replicate("X", 39));
    screen.prompt(7, 5, "Tekst eerste alinea", 25);
    for (int i = 0; i < 3; ++i) screen.field(9 + i, 5, &a.opening[i], textPicture);
    screen.prompt(13, 5, "Tekst laatste alinea", 25);
    for (int i = 0; i < 3; ++i) screen.field(15 + i, 5, &a.closing[i], textPicture);
    screen.prompt(18, 5, "Adres (L)inks of (R)echts", 60);
    screen.field(18, 70, &a.side, "!", oneOf("LR"));
    screen.prompt(19, 5, "Uw naam en adres printen (j/n)", 60);
    screen.field(19, 70, &a.sender, "!", yesNo());
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// The lines of a paragraph joined: each line not empty without its trailing blanks, and one
// blank after each.
std::string joinedParagraph(const std::array<std::string, 3>& lines) {
    // Leading blanks stay and the result ends in a blank: "een  ", "" and "twee" give "een twee ".
    // Three blank lines give an empty string, on which head() and tail() leave the whole paragraph
    // out.
    std::string out;
    for (const std::string& line : lines)
        if (!AllTrim(line).empty()) out += RTrim(line) + " ";
    return out;
}

// The country line of an address abroad: the name of the member's country (its code when the
// countries table does not hold it); empty for an address in the show's own country.
std::string foreignCountry(const App& app, const std::string& land) {
    // Codes are compared trimmed and in capitals, so "nl " equals "NL". A member without a country
    // code counts as living in the show's own country.
    const std::string code = Upper(AllTrim(land));
    if (code.empty() || code == Upper(AllTrim(app.show.mm_cShowLand))) return {};
    // An entry whose name is blank is passed over, so the code is printed rather than an empty
    // line.
    for (const auto& [known, name] : app.session.aLand)
        if (Upper(AllTrim(known)) == code && !AllTrim(name).empty()) return AllTrim(name);
    return code;
}

// Builds the text of one letter from the record FIN stands on at the moment of the call. It keeps
// only references and no record data, so one object serves the whole walk, but the answers must
// outlive it. Write head() and then tail() without moving FIN in between: tail() relies on the tab
// stops that head() set last.
class ReminderLetter {
public:
    ReminderLetter(const App& app, const ReminderAnswers& a) : app_(app), a_(a), p_(app.rtf) {}

    // Sender, addressee, place and date, subject, the exhibitor's e-mail and telephones, the
    // salutation and the opening paragraph.
    std::string head() const;
    // The fees, the payments, the amount to pay, the closing paragraph with the payment
    // reference, the signature and the page break.
    std::string tail() const;

private:
    // `content` goes in as it is, so that it can hold tab codes; callers pass table and user text
    // through RTFCONVERT first.
    std::string line(const std::string& style, const std::string& content) const {
        return p_.rtf_begin + RTFOPMAAK(style) + content + p_.rtf_eind;
    }
    std::string plain(const std::string& content) const { return line(app_.user.r.r_tekst, content); }
    // The right-hand layout is one leading tab. Where it lands depends on the paragraphFormat in
    // force, so each block that uses it sets its own tab stop first.
    std::string side() const { return a_.side == "R" ? p_.rtf_tab : std::string(); }
    // Uses two tab stops: the label starts at the left one and the amount ends at the right one.
    // Both come from the last paragraphFormat in head().
    std::string amountLine(const std::string& label, const std::string& amount) const {
        return plain(p_.rtf_tab + RTFCONVERT(label) + p_.rtf_tab + amount);
    }

    const App& app_;
    const ReminderAnswers& a_;
    const RtfPieces& p_;
};

std::string ReminderLetter::head() const {
    const ShowSettings& show = app_.show;
    const RtfSettings& r = app_.user.r;
    // The relation from FIN keeps INZ on the matching exhibitor, so no seek is needed here. GRBae
    // sets it before the menu opens.
    const WorkArea& inz = exhibitorOf(app_.db.area(kFinArea));
    std::string out;
    if (a_.sender == Session::ja) {
        // A right tab, so with "R" the sender lines end at this position; the addressee further
        // down gets a left tab and starts at its own.
        out += paragraphFormat({.tabs = {rightTab(9066)}});
        out += line(r.r_tekst + "JNNN", side() + RTFCONVERT(showNameWithYear(show)));
        // Parts that are empty are skipped, so a show without a secretary or address leaves no
        // blank lines in the block.
        for (const std::string& part : {NAAMNORMAAL(AllTrim(show.mm_cShowSecretaris)), AllTrim(show.mm_cShowAdres),
                                        secretaryPostcodeAndPlace(show)})
            if (!part.empty()) out += line(r.r_TekstSmall + "JJNN", side() + RTFCONVERT(part));
        if (!AllTrim(show.mm_cShowTelefoon).empty())
            out += plain(side() + RTFCONVERT("Tel: " + show.mm_cShowTelefoon));
        out += p_.rtf_regel + p_.rtf_regel + p_.rtf_regel;
    }
    out += paragraphFormat({.tabs = {leftTab(5383)}});
    out += line(r.r_tekst + "NJNN", side() + "Aan:");
    out += plain(side() + RTFCONVERT(NAAMNORMAAL(AllTrim(inz.text("NAAM")))));
    out += plain(side() + RTFCONVERT(AllTrim(inz.text("ADRES"))));
    // The blank is added before trimming: with an empty postcode LTrim removes it too, and the
    // place starts at the margin.
    out += plain(side() + RTFCONVERT(LTrim(inz.text("POSTCD") + " ") + AllTrim(inz.text("PLAATS"))));
    if (const std::string country = foreignCountry(app_, inz.text("LAND")); !country.empty())
        out += plain(side() + RTFCONVERT(country));
    out += p_.rtf_regel + p_.rtf_regel + p_.rtf_regel;

    // These stops serve the subject, e-mail and telephone lines and stay in force for the amounts
    // in tail(). Changing them moves the amount columns as well.
    out += paragraphFormat({.tabs = {leftTab(1417), rightTab(7367)}});
    out += line(r.r_tekst + "JNNN", RTFCONVERT(placeAndDate(show, DTOC(app_.clock.today(), true)))) +
           p_.rtf_regel;
    out += line(r.r_tekst + "JNNN", "Betreft: " + p_.rtf_tab + RTFCONVERT(AllTrim(a_.subject)));
    if (const std::string email = AllTrim(inz.text("EMAIL")); !email.empty())
        out += line(r.r_tekst + "NNNN", "Uw e-mail: " + p_.rtf_tab + RTFCONVERT(email));
    // The outer AllTrim drops the two separating blanks when one number is missing; when both are,
    // the result is empty and the line is left out.
    const std::string phone = AllTrim(AllTrim(inz.text("TELEFOON")) + "  " + AllTrim(inz.text("MOBIEL")));
    if (!phone.empty()) out += line(r.r_tekst + "NNNN", "Uw telefoon: " + p_.rtf_tab + RTFCONVERT(phone));
    out += p_.rtf_regel;
    out += plain("Geachte heer/mevrouw,") + p_.rtf_regel;
    if (const std::string opening = joinedParagraph(a_.opening); !opening.empty())
        out += plain(RTFCONVERT(opening)) + p_.rtf_regel;
    return out;
}

std::string ReminderLetter::tail() const {
    // The same record head() was made for, as the walk has not moved on.
    const WorkArea& fin = app_.db.area(kFinArea);
    const FeeAmounts amounts = FeeAmounts::read(fin);
    std::string out;
    // Fee columns count from 1. Those with a zero amount are left out, so the letter lists just
    // what this exhibitor is charged for.
    for (int i = 1; i <= kFeeColumns; ++i)
        if (!amounts.column(i).isZero())
            out += amountLine(AllTrim(FINOMSCHRIJVINGKOLOM(app_, i)), feeAmount(amounts.column(i), 12));
    // One underscore more than the formatted total has characters, so the rule grows with the
    // amount. It is printed twice: above the total and above the amount to pay.
    const std::string rule =
        plain(p_.rtf_tab + p_.rtf_tab + Replicate("_", static_cast<long>(feeAmount(amounts.totaal, 12).size()) + 1));
    out += rule;
    out += amountLine("Totaal", feeAmount(amounts.totaal, 12));
    // Payments are shown negated so that the column adds up: total 50.00, processed -30.00,
    // unprocessed -5.00, to pay 15.00. The processed line is printed even when it is zero, the
    // unprocessed one is not.
    out += amountLine("Betalingen (verwerkt)", feeAmount(-amounts.betaald, 12));
    if (!amounts.onverwerk.isZero()) out += amountLine("Betalingen (onverwerkt)", feeAmount(-amounts.onverwerk, 10));
    out += rule + p_.rtf_regel;
    out += line(app_.user.r.r_tekst + "JNNN",
                p_.rtf_tab + "Te betalen:" + p_.rtf_tab + feeAmount(amounts.open(), 12)) +
           p_.rtf_regel;
    // The payment reference belongs to the closing paragraph: a user who clears all three closing
    // lines also gets letters without the reference.
    if (const std::string closing = joinedParagraph(a_.closing); !closing.empty()) {
        out += plain(RTFCONVERT(closing)) + p_.rtf_regel;
        out += plain(RTFCONVERT("Vermeld bij de betaling: " + AllTrim(a_.subject) + " " + AllTrim(fin.text("INZCD")))) +
               p_.rtf_regel;
    }
    // Replaces the amount stops by a single one for side(), so the amount lines must all come
    // before this point.
    out += paragraphFormat({.tabs = {leftTab(5950)}});
    out += plain(side() + "Hoogachtend,") + p_.rtf_regel;
    if (!Empty(app_.show.mm_cShowSecretaris))
        out += plain(side() + RTFCONVERT(NAAMNORMAAL(AllTrim(app_.show.mm_cShowSecretaris))));
    return out + p_.rtf_hpg;
}

// Tells, before the letters are made, which of the show's data they go without.
void warnOfEmptyReminderData(App& app) {
    // Only warns; the run goes on afterwards. The remarks in brackets describe what
    // ReminderAnswers, head() and tail() do with the empty values, so they must change together
    // with those.
    const ShowSettings& show = app.show;
    std::vector<std::string> empty;
    if (Empty(show.mm_cShowBank)) empty.push_back("het banknummer (de brief noemt geen rekening)");
    if (Empty(show.mm_cShowPlaats)) empty.push_back("de plaats (de datumregel zonder plaats)");
    if (Empty(show.mm_cShowSecretaris)) empty.push_back("de secretaris (de brief zonder ondertekening)");
    warnOfEmptyShowData(app, empty);
}

// Whether the fee record gets a letter: the e-mail choice, and something owed of at least
// the minimum.
bool getsReminder(const WorkArea& fin, const ReminderAnswers& a) {
    // An exhibitor without a record in INZ reads as having no e-mail address: "M" passes him over,
    // while "A" and "Z" let him through to the amount test.
    const bool hasEmail = !AllTrim(exhibitorOf(fin).text("EMAIL")).empty();
    if (a.email == "M" && !hasEmail) return false;
    if (a.email == "Z" && hasEmail) return false;
    return owesAtLeast(openAmount(fin), a.minimum);
}

}  // namespace

// Sets the relation from FIN to INZ for both menu items, which do not set it themselves but read
// names and addresses through it. If that fails the menu is not shown. The relation is cleared
// once the menu is left.
void GRBae(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    if (const Status st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
        !st.ok())
        return reportReadFailure(app, st);
    MenuLoopOptions options;
    // A document run may hold a lock on FIN as a whole; this asks the menu loop to unlock after
    // each item.
    options.unlockAfterItem = true;
    runMenu(app, "Aanmaningen", "Betalingen", [&] {
        Menu m;
        m.add("Betalingsherinnering op blanco papier", "Standaard aanmaningen in briefvorm", [&app] { GRBaea(app); });
        m.add("Etiketten met openstaand bedrag", "Etikettet voor Word", [&app] { GRBaew(app); }, 2);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
    fin.clearRelations();
}

// Warns, asks, opens the document and only then puts FIN in order and walks it. From the moment
// doc.open succeeds, each way out must end the run, through abandon() or finish().
void GRBaea(App& app) {
    warnOfEmptyReminderData(app);
    ReminderAnswers answers(app.show);
    if (!readReminderForm(app, answers)) return;
    FinDocument doc(app, "FIN Aanmaningen");
    if (!doc.open(3)) return;
    WorkArea& fin = app.db.area(kFinArea);
    if (const Status st = fin.setOrder(answers.order == "I" ? kFinByExhibitor : kFinByName); !st.ok()) {
        reportShowTableFailure(app, kFinArea, st);
        // The failure has just been told, so the document is dropped with abandon(); finish() with
        // a failed walk would add a message of its own.
        doc.run().abandon();
        return;
    }
    const RtfPieces& p = app.rtf;
    const PageSetup page{.marginLeft = 1416, .marginRight = 1416, .marginTop = 1416, .marginBottom = 850};
    if (!doc.write(documentHeader(p, app.user.r, pageSetupString(page)))) {
        // The empty function is never called: finish() tests for a failed walk before it reaches
        // `end`.
        doc.finish(FinWalk::failed, {});
        return;
    }
    const ReminderLetter letter(app, answers);
    const FinWalk walked = doc.walk("brief", [&](const WorkArea& f) {
        // True here means "go on with the next record"; false would end the walk as a failed
        // write.
        if (!getsReminder(f, answers)) return true;
        return doc.write(letter.head()) && doc.write(letter.tail());
    });
    // The ending is the same after a break-off. Esc is looked at between records, so the letters
    // already written are complete, and finish() itself tells that the document was cut short.
    doc.finish(walked, [&](bool) { return doc.write(p.rtf_enddoc); });
}

}  // namespace zandor
