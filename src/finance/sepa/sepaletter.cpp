// The letter announcing a collection, with the breakdown of the claim: one letter per
// debtor whose item qualifies, all in one document, one letter a page. Before a collection
// file is made ("voor") the selected items that can be collected get one; after ("na") the
// items that went into a file.
#include <array>
#include <string>
#include <vector>

#include "finance/fees/fees.hpp"
#include "finance/sepa/sepadata.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The width of the letter's text fields.
constexpr int kLetterTextWidth = 150;

// What the user chose in the form.
struct LetterChoices {
    // The texts arrive here as the form holds them, padded to the field width; head and tail trim
    // them when writing.
    std::string order;       // "I" exhibitor code, "N" name
    std::string purpose;     // "C" contribution, "I" entry fee, "A" all
    Date collectionDate;
    std::string subject;
    std::array<std::string, 3> opening;
    std::array<std::string, 4> closing;
    bool right = false;      // letterhead, address and closing at the right
    bool letterhead = true;
    std::string signatory;
};

// The pieces of one letter, in the document's styles.
class LetterWriter {
public:
    // Keeps references, not copies: the choices must outlive the writer. In GRBacidb they do, as
    // both live until the end of the run.
    LetterWriter(const App& app, const LetterChoices& c) : app_(app), c_(c), p_(app.rtf) {}

    // The first part: letterhead, address, date, subject, salutation and opening.
    std::string head() const;
    // The second part: the breakdown of the claim, the collection sentence, the closing
    // and the signature, and the page break.
    std::string tail() const;

private:
    std::string line(const std::string& style, const std::string& content) const {
        return p_.rtf_begin + style + content + p_.rtf_eind;
    }
    std::string plain(const std::string& content) const { return line(RTFOPMAAK(app_.user.r), content); }
    std::string text(const std::string& content) const { return line(RTFOPMAAK(app_.user.r.r_tekst + "JNNN"), content); }
    std::string small(const std::string& content) const {
        return line(RTFOPMAAK(app_.user.r.r_TekstSmall + "JJNN"), content);
    }
    // One tab moves a line to the right half, and where it lands depends on the tab stop set last:
    // right-aligned at 9066 in the letterhead, from 5100 in the address, from 5950 in the closing.
    // At the left there is no tab and the line starts at the margin.
    std::string side() const { return c_.right ? p_.rtf_tab : std::string(); }
    // Two tabs for two stops: the label starts at 1134 and the amount ends at 7367, so the amounts
    // line up under each other. The stops are set at the start of tail.
    std::string amountLine(const std::string& label, Money amount) const {
        return plain(p_.rtf_tab + RTFCONVERT(label) + p_.rtf_tab + feeAmount(amount, 12));
    }

    const App& app_;
    const LetterChoices& c_;
    const RtfPieces& p_;
};

// Reads the INZ record that belongs to the current FIN record, so FIN must be related to INZ
// before the walk starts. For "na" GRBacid sets that relation.
std::string LetterWriter::head() const {
    const ShowSettings& show = app_.show;
    const WorkArea& inz = app_.db.area(kInzArea);
    std::string out;
    if (c_.letterhead) {
        out += paragraphFormat({.tabs = {rightTab(9066)}});
        out += text(side() + RTFCONVERT(showNameWithYear(show)));
        // An empty part is skipped, so a show without a secretary's address gets no blank line in
        // the middle of its letterhead.
        for (const std::string& part : {NAAMNORMAAL(AllTrim(show.mm_cShowSecretaris)), AllTrim(show.mm_cShowAdres),
                                        secretaryPostcodeAndPlace(show)})
            if (!part.empty()) out += small(side() + RTFCONVERT(part));
        if (!AllTrim(show.mm_cShowTelefoon).empty()) out += small(side() + "Tel: " + RTFCONVERT(show.mm_cShowTelefoon));
        out += p_.rtf_regel + p_.rtf_regel + p_.rtf_regel;
    }
    out += paragraphFormat({.tabs = {leftTab(5100)}});
    out += plain(side() + RTFCONVERT(NAAMNORMAAL(AllTrim(inz.text("NAAM")))));
    out += plain(side() + RTFCONVERT(AllTrim(inz.text("ADRES"))));
    // LTrim works on the postcode with its space attached: "1234 AB" gives "1234 AB " before the
    // place, while a blank postcode shrinks to nothing, and the place then starts without a
    // leading space.
    out += plain(side() + RTFCONVERT(LTrim(inz.text("POSTCD") + " ") + AllTrim(inz.text("PLAATS"))));
    out += p_.rtf_regel + p_.rtf_regel + p_.rtf_regel;
    if (const std::string email = AllTrim(inz.text("EMAIL")); !email.empty())
        out += text("Uw e-mail: " + RTFCONVERT(email)) + p_.rtf_regel;
    out += text(RTFCONVERT(placeAndDate(show, DTOC(app_.clock.today(), true))));
    // A hanging indent: "Betreft:" stands at 0, and a long subject continues at 1134, under its
    // own first words.
    out += paragraphFormat({.firstLineIndent = -1134, .leftIndent = 1134, .widowControl = true});
    out += text("Betreft: " + p_.rtf_tab + RTFCONVERT(AllTrim(c_.subject))) + p_.rtf_regel;
    out += plain("Geachte heer/mevrouw,") + p_.rtf_regel;
    std::string opening;
    // The three form lines become one paragraph. Blank lines drop out and one space joins the
    // others, so a sentence may run on from one field into the next. When the three are blank, the
    // paragraph and its blank line are left out.
    for (const std::string& piece : c_.opening)
        if (!AllTrim(piece).empty()) opening += AllTrim(piece) + " ";
    if (!opening.empty()) out += plain(RTFCONVERT(opening)) + p_.rtf_regel;
    return out;
}

// Works on the same FIN and INZ records as head, so the two must be called without moving FIN in
// between.
std::string LetterWriter::tail() const {
    const WorkArea& fin = app_.db.area(kFinArea);
    const WorkArea& inz = app_.db.area(kInzArea);
    const FeeAmounts amounts = FeeAmounts::read(fin);
    std::string out = paragraphFormat({.tabs = {leftTab(1134), rightTab(7367)}});
    // Fee columns count from 1. A column of zero is left out, so the debtor sees just the fees
    // that apply to him.
    for (int i = 1; i <= kFeeColumns; ++i)
        if (!amounts.column(i).isZero()) out += amountLine(AllTrim(FINOMSCHRIJVINGKOLOM(app_, i)), amounts.column(i));
    // Two tabs bring the underscores to the amount column, where they end at the same stop as the
    // figures. The length follows the printed total plus one: a total of 12 characters gets a rule
    // of 13.
    const std::string rule = plain(p_.rtf_tab + p_.rtf_tab + Replicate("_", feeAmount(amounts.totaal, 12).size() + 1));
    out += rule;
    out += amountLine("Totaal", amounts.totaal);
    // Payments are negated so that the breakdown reads as a sum: a total of 50,00 with 20,00 paid
    // shows -20,00. The processed payments are printed even at zero, the unprocessed ones just
    // when there are some.
    out += amountLine("Betalingen (verwerkt)", -amounts.betaald);
    if (!amounts.onverwerk.isZero()) out += amountLine("Betalingen (onverwerkt)", -amounts.onverwerk);
    out += rule + p_.rtf_regel;
    out += text(p_.rtf_tab + "Totaal van onze vordering op u" + p_.rtf_tab + feeAmount(amounts.open(), 12)) +
           p_.rtf_regel;

    // The amount announced is INCBEDRAG of the item, which is stored apart from the claim printed
    // above it; the two are not derived from each other here.
    const std::string collected = "Wij incasseren op " + DTOC(c_.collectionDate, true) + " " + RTFCONVERT(VALUTA(1)) +
                                  " " + feeAmount(fin.money("INCBEDRAG"), 12);
    const std::string account = "van bank " + RTFCONVERT(accountOnPaper(inz.text("BGNR"))) + ".";
    // The purpose sets the wording only; which debtors get a letter depends on the debit status.
    // With "A" the sentence runs on in one piece; with "C" or "I" the purpose is named and the
    // account goes on a new line.
    if (c_.purpose == "A") {
        out += plain(collected + " " + account) + p_.rtf_regel;
    } else {
        out += plain(collected + (c_.purpose == "C" ? " (contributie)" : " (inschrijfgeld)") + p_.rtf_regel + account);
    }
    std::string closing;
    // Joined as in the opening, but with RTrim: spaces typed at the start of a closing line are
    // kept.
    for (const std::string& piece : c_.closing)
        if (!AllTrim(piece).empty()) closing += RTrim(piece) + " ";
    if (!closing.empty()) out += plain(RTFCONVERT(closing)) + p_.rtf_regel;
    out += paragraphFormat({.tabs = {leftTab(5950)}});
    out += plain(side() + "Hoogachtend,") + p_.rtf_regel;
    out += plain(side() + RTFCONVERT(AllTrim(c_.signatory)));
    // The page break belongs to the letter itself, so the next head starts on a new page without
    // the walk having to know about it.
    return out + p_.rtf_hpg;
}

// Reads the form; nothing when the user left it with Esc.
std::optional<LetterChoices> readLetterForm(App& app) {
    // Taken once, so that the proposed date and the check on the date typed reckon from the same
    // day, also when midnight passes while the form is open.
    const Date today = app.clock.today();
    InputScreen screen(app, "Brief aankondiging", "Incasso");
    screen.prompt(3, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.prompt(4, 5, "(C)ontributie, (I)nschrijfgeld of (A)lles", 60);
    screen.prompt(5, 5, "Gewenste verwerkingsdatum incasso", 60);
    screen.prompt(6, 5, "Betreft", 25);
    screen.prompt(7, 5, "Tekst eerste alinea:");
    screen.prompt(11, 5, "Tekst laatste alinea:");
    screen.prompt(16, 5, "Adres (L)inks of (R)echts", 60);
    screen.prompt(17, 5, "Uw naam en adres printen (j/n)", 60);
    screen.prompt(18, 5, "Naam ondertekenaar", 30);
    screen.explain(5, {{20, "De tekstvelden kunnen 150 tekens bevatten. Met pijltje rechts of End"},
                       {21, "kunt u het achterste deel zien/aanpassen."}});
    screen.status(Session::cTekstAfbreken + "   PgDn=Klaar");
    // The value is padded to 150 and the picture has as many X positions, while S with the window
    // width shows just that many columns and lets the text scroll. Value and picture both use
    // kLetterTextWidth, so they stay equally long.
    const auto textField = [&](int row, int col, const std::string& initial, const std::string& window) -> Field& {
        return screen.field(row, col, PADRIGHT(initial, kLetterTextWidth),
                            "@KS" + window + " " + std::string(kLetterTextWidth, 'X'));
    };
    Field& order = screen.field(3, 68, std::string("I"), "!", oneOf("NI"));
    Field& purpose = screen.field(4, 68, std::string("A"), "!", oneOf("CIA"));
    Field& date = screen.field(5, 68, proposedCollectionDate(today), "@D", collectionDateCheck(app, today));
    date.century();
    Field& subject = screen.field(6, 35, PADRIGHT("Incasso", kLetterTextWidth),
                                  "@KS40 !" + std::string(kLetterTextWidth, 'X'));
    // Pointers, because an array cannot hold references. The fields belong to the screen, so these
    // pointers serve only within this function.
    std::array<Field*, 3> opening = {
        &textField(8, 5,
                   "Hieronder treft u een specificatie aan van onze vordering over " + app.show.mm_cShowJaar + " op u.",
                   "67"),
        &textField(9, 5, "", "67"), &textField(10, 5, "", "67")};
    // The standard sentence is split over the first two fields, breaking after "voor de"; tail
    // joins them again with a space. The fourth field names the show's e-mail address and stays
    // empty when there is none.
    std::array<Field*, 4> closing = {
        &textField(12, 5,
                   "Indien het banknummer niet juist is of indien u niet eens bent met het te incasseren bedrag, kunt "
                   "u dat tot 4 dagen voor de",
                   "67"),
        &textField(13, 5, "incassodatum kenbaar maken.", "67"), &textField(14, 5, "", "67"),
        &textField(15, 5, Empty(app.show.mm_cShowEmail) ? std::string() : "Ons emailadres is: " + AllTrim(app.show.mm_cShowEmail) + ".", "67")};
    Field& side = screen.field(16, 68, std::string("L"), "!", oneOf("LR"));
    Field& letterhead = screen.field(17, 68, Session::ja, "!", yesNo());
    // One "!" and 29 X fill the 30 positions the name is padded to; the "!" makes the first letter
    // a capital. An empty name is refused, as the letter ends with it.
    Field& signatory = screen.field(18, 40, PADRIGHT(NAAMNORMAAL(app.show.mm_cShowSecretaris), 30),
                                    "!" + std::string(29, 'X'), notEmpty());
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return std::nullopt;
    // The answers are copied into strings of their own, because the screen and its fields are gone
    // once this function returns.
    LetterChoices c;
    c.order = order.text();
    c.purpose = purpose.text();
    c.collectionDate = date.date();
    c.subject = subject.text();
    for (std::size_t i = 0; i < opening.size(); ++i) c.opening[i] = opening[i]->text();
    for (std::size_t i = 0; i < closing.size(); ++i) c.closing[i] = closing[i]->text();
    c.right = side.text() == "R";
    c.letterhead = letterhead.text() == Session::ja;
    c.signatory = signatory.text();
    return c;
}

// Tells, before the form, which of the show's data the letters go without.
void warnOfEmptyLetterData(App& app) {
    // This warns and does not stop: the form follows whatever is missing. Each text says what the
    // letter lacks, so a change in head, tail or the form's proposals may need a change here.
    const ShowSettings& show = app.show;
    std::vector<std::string> empty;
    if (Empty(show.mm_cShowEmail)) empty.push_back("het e-mailadres (de brief noemt geen e-mailadres)");
    if (Empty(show.mm_cShowPlaats)) empty.push_back("de plaats (de datumregel zonder plaats)");
    if (Empty(show.mm_cShowSecretaris)) empty.push_back("de secretaris (de ondertekenaar zelf invullen)");
    if (Empty(show.mm_cShowPlaatsSecretaris))
        empty.push_back("de woonplaats van de secretaris (de afzender zonder postcode en plaats)");
    warnOfEmptyShowData(app, empty);
}

}  // namespace

void GRBacidb(App& app, std::string_view moment) {
    // Just "na" means after the file; another value is treated as before it.
    const bool after = moment == "na";
    warnOfEmptyLetterData(app);
    const std::optional<LetterChoices> choices = readLetterForm(app);
    if (!choices) return;

    WorkArea& fin = app.db.area(kFinArea);
    FeeList list(app, "INC Brief aankondiging incasso");
    if (!list.open(3)) return;
    // Set once the list is open, so leaving at that point does not change the order of FIN. Order
    // by name stays behind after the run; for "na" GRBacid puts FIN back in exhibitor order.
    if (const Status s = fin.setOrder(choices->order == "N" ? kFinByName : kFinByExhibitor); !s.ok())
        return reportShowTableFailure(app, kFinArea, s);
    PageSetup page;
    page.marginLeft = page.marginRight = page.marginTop = 1416;
    page.marginBottom = 850;
    if (!list.write(documentHeader(app.rtf, app.user.r, pageSetupString(page)))) return;
    // One writer serves the whole walk, since head and tail read the current records at each call.
    const LetterWriter letter(app, *choices);
    LeftOutDebitItems leftOut;
    if (!list.walk("brief", [&] {
            const DebitStatus status = debitStatusOf(fin.text("INCSTATUS"));
            // Before the file is made, a selected item that cannot be collected is noted with its
            // faults and passed over, so no letter announces a collection that will not take
            // place. After the file this check is not needed: the status shows what went in.
            if (!after && status == DebitStatus::Selected && !INCBETAALREGELGOED(app)) {
                leftOut.add(fin, app.db.area(kInzArea), debitItemFaults(app));
                return true;
            }
            // After the file, an item still selected was left out of it and gets no letter; before
            // the file, items already processed are the ones passed over.
            const bool qualifies = after ? isProcessed(status) : status == DebitStatus::Selected;
            if (!qualifies) return true;
            // When head cannot be written, tail is not tried, and the false ends the walk.
            return list.write(letter.head()) && list.write(letter.tail());
        }))
        return;
    list.finish();
    // Told after the document is finished; a walk that was broken off or failed returns earlier
    // and does not tell it.
    leftOut.tell(app, "Deze foute posten worden niet geïncasseerd en krijgen geen brief:"_cp);
}

}  // namespace zandor
