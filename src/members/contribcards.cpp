// "Contributiekaarten" (VPde): one membership card per person chosen, each on a page of its own,
// with the club's lines as typed, the member's data, the breeder numbers and, when asked, the
// contribution amounts the finance branch filled in.
#include <string>

#include "members/memberlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

// Spaces are dropped before grouping, so an account typed in uneven groups comes out regular: "12
// 34567 89" becomes "123456789" and then "1234 5678 9". Other characters, such as dots, stay and
// count towards a group. Blank input gives an empty string.
std::string accountInGroupsOfFour(std::string_view bgnr) {
    std::string account;
    for (const char c : bgnr)
        if (c != ' ') account += c;
    std::string grouped;
    for (std::size_t i = 0; i < account.size(); i += 4) {
        if (!grouped.empty()) grouped += ' ';
        grouped += account.substr(i, 4);
    }
    return grouped;
}

namespace {

// What the form asks. readCardForm pads the text lines to the width of their fields, so card()
// trims them before it tests or prints them.
struct CardAnswers {
    MemberSelection selection;
    std::string clubName;
    std::string clubSeat;
    std::string secretariat;
    std::string secretariatContact;
    std::string finance = Session::ja;
};

// Builds the RTF text and leaves the walk over the persons to runMemberList. It keeps a reference
// to the answers, not a copy, so the CardAnswers must live at least as long as this object.
class ContributionCards {
public:
    ContributionCards(App& app, const CardAnswers& a) : app_(app), p_(app.rtf), r_(app.user.r), a_(a) {}

    std::string head() const {
        const PageSetup page{.marginLeft = 850, .marginRight = 567, .marginTop = 1034, .marginBottom = 1034};
        return documentHeader(p_, r_, pageSetupString(page));
    }

    // One person's card, built from top to bottom as a single string. The upper half uses a left
    // tab between label and value, the lower half a right tab for breeder numbers and amounts. A
    // line moved across the second paragraphFormat therefore changes its alignment.
    std::string card(const WorkArea& inz) const {
        const auto trimmed = [&inz](const char* field) { return AllTrim(inz.text(field)); };
        // Set again on each card, because the card before it ended with the right tab of its lower
        // half still in force.
        std::string text = paragraphFormat({.tabs = {leftTab(2267)}}) +
                           piece("32", "LIDMAATSCHAPSKAART " + RTFCONVERT(app_.show.mm_cShowJaar)) + p_.rtf_regel +
                           p_.rtf_regel;
        text += piece("25JJNN", RTFCONVERT(AllTrim(a_.clubName))) + piece("25JJNN", RTFCONVERT(AllTrim(a_.clubSeat)));
        // The secretariat's lines as typed; a card of a club without them prints no label before nothing.
        if (!AllTrim(a_.secretariat).empty()) text += labelled("Secretariaat", AllTrim(a_.secretariat), "24NJNN");
        // The empty label still brings its tab, so the contact details line up with the
        // secretariat's line above.
        if (!AllTrim(a_.secretariatContact).empty()) text += labelled("", AllTrim(a_.secretariatContact), "24NJNN");
        text += p_.rtf_regel + p_.rtf_regel;
        text += labelled("Lidnummer", trimmed("INZCD") + (inz.text("JEUGD") == Session::ja ? " (Jeugdlid)" : ""));
        // Each of the member's data under its label, the labels of what he has not given left out.
        const std::pair<const char*, std::string> data[] = {
            {"Naam", AllTrim(NAAMNORMAAL(inz.text("NAAM")))},
            {"Adres", trimmed("ADRES")},
            {"Plaats", AllTrim(trimmed("POSTCD") + " " + trimmed("PLAATS"))},
            {"Telefoon", trimmed("TELEFOON")},
            {"Mobiel", trimmed("MOBIEL")},
            {"E-mail", trimmed("EMAIL")}};
        // Blank fields were trimmed to empty strings above, so this test is enough. Postcode and
        // town are one entry, printed when either is filled.
        for (const auto& [label, value] : data)
            if (!value.empty()) text += labelled(label, value);
        if (!trimmed("BGNR").empty()) text += labelled("Bankrekening", accountInGroupsOfFour(inz.text("BGNR")));
        if (!inz.date("DATUMGEB").empty()) text += labelled("Geboortedatum", DTOC(inz.date("DATUMGEB"), true));
        if (!inz.date("DATUMLID").empty()) text += labelled("Lid vanaf", DTOC(inz.date("DATUMLID"), true));
        text += p_.rtf_regel + p_.rtf_regel;
        // From here on there is one right tab, so numbers and amounts end at the same right edge.
        text += paragraphFormat({.tabs = {rightTab(9067)}}) + piece("25JNNN", RTFCONVERT("Fokkersnummers bonden"));
        if (trimmed("BONDSNR1").empty() && trimmed("BONDSNR2").empty()) {
            text += piece("24", RTFCONVERT("Geen fokkersnummers") + p_.rtf_tab);
        } else {
            if (!trimmed("BONDSNR1").empty()) text += labelled(AllTrim(FKNRNAAM(1)), trimmed("BONDSNR1"));
            if (!trimmed("BONDSNR2").empty()) text += labelled(AllTrim(FKNRNAAM(2)), trimmed("BONDSNR2"));
        }
        if (a_.finance == Session::ja) {
            const Money contribution = inz.money("CONTRIB1");
            const Money other = inz.money("CONTRIB2");
            text += p_.rtf_regel + p_.rtf_regel + p_.rtf_begin + RTFOPMAAK("25JNNN") +
                    RTFCONVERT("Financieel overzicht") + RTFOPMAAK("18JJNN") + p_.rtf_tab +
                    RTFCONVERT(VALUTA(2, true)) + p_.rtf_eind;
            // The total is added up here from the two stored amounts: 25.00 and 7.50 give 32.50.
            // Amounts of zero are printed too, since nothing tests for them.
            text += amount("Contributie", contribution, "24") + amount("Overig", other, "24") + p_.rtf_regel +
                    amount("Totaal", contribution + other, "24JJNN");
        }
        // The page break belongs to the card itself, which is what puts the next person on a new
        // page.
        return text + p_.rtf_hpg;
    }

private:
    // The begin and end marks enclose the style, so it ends with the piece. `converted` is added
    // as it stands and must already have been through RTFCONVERT; labelled() and amount() convert
    // their own label and take it as plain text.
    std::string piece(const std::string& style, const std::string& converted) const {
        return p_.rtf_begin + RTFOPMAAK(style) + converted + p_.rtf_eind;
    }
    // Label and value are converted separately, so that the tab code between them does not go
    // through RTFCONVERT itself.
    std::string labelled(const std::string& label, const std::string& value, const std::string& style = "24") const {
        return piece(style, RTFCONVERT(label) + p_.rtf_tab + RTFCONVERT(value));
    }
    std::string amount(const std::string& label, Money value, const std::string& style) const {
        return piece(style, RTFCONVERT(label) + p_.rtf_tab + AllTrim(ESTR(value, 10, 2)));
    }

    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const CardAnswers& a_;
};

// Lines with an accented letter carry the _cp suffix; a new line with such a letter needs it as
// well.
void showCardInformation(App& app) {
    BEELDSCHERM(app, "Contributiekaarten", "Inzenders");
    const TextLines lines = {
        {5, "De contributiekaart kunt u nog verfraaien door:"},
        {6, "- het op uw briefpapier af te drukken (bovenmarge aanpassen in Word);"},
        {7, "- uw logo in de koptekst te zetten."},
        {9, "Extra informatie kunt u ook in de voettekst plaatsen."},
        {11, "De financiële gegevens vult u in bij:"_cp},
        {12, "(hoofdmenu) Financiële administratie / Inschrijfgeld en contributies /"_cp},
        {13, "Contributies en dan Automatisch berekenen en Bladeren/invoeren"},
        {15, "U kunt ook zelf een contributiekaart maken en deze samenvoegen in Word"},
        {16, "met de export van inzenders/leden."},
    };
    for (const auto& [row, text] : lines) sayInColour(app, 1, row, 5, text);
    MEDEDELING(app, Comes::everyTime,
               Session::cTekstDrukToetsOk + " voor gelezen.");  // the menu choice always shows it
}

// Fills in the proposals first and then gives the screen the addresses of the answers, so the
// order matters: a proposal set after readListForm would overwrite what was typed. On false the
// caller prints nothing.
bool readCardForm(App& app, CardAnswers& a) {
    const ShowSettings& s = app.show;
    a.clubName = PadR(showNameWithYear(s), 70);
    // Proposed from the show's data; what the show has not filled in is left out.
    a.clubSeat = PadR(Empty(s.mm_cShowPlaats) ? std::string() : "Gevestigd te " + AllTrim(s.mm_cShowPlaats), 70);
    std::string secretariat;
    // Joins the filled parts with a comma: without a secretary's name, "Dorpsstraat 1" and "1234
    // AB Ons Dorp" give "Dorpsstraat 1, 1234 AB Ons Dorp". The outer AllTrim removes the space
    // left over when postcode or town is missing.
    for (const std::string& part : {AllTrim(s.mm_cShowSecretaris), AllTrim(s.mm_cShowAdres),
                                    AllTrim(AllTrim(s.mm_cShowPostcode) + " " + AllTrim(s.mm_cShowPlaatsSecretaris))})
        if (!part.empty()) secretariat += (secretariat.empty() ? "" : ", ") + part;
    a.secretariat = PadR(secretariat, 70);
    std::string contact;
    if (!Empty(s.mm_cShowTelefoon)) contact = "Tel: " + AllTrim(s.mm_cShowTelefoon);
    if (!Empty(s.mm_cShowEmail)) contact += (contact.empty() ? "" : "  ") + std::string("E-mail: ") + AllTrim(s.mm_cShowEmail);
    a.secretariatContact = PadR(contact, 70);
    a.finance = "J";
    InputScreen screen(app, "Contributiekaarten", "Inzenders");
    constexpr int col = 70;
    constexpr int width = 60;
    // One "!" and 69 times "X" make 70 positions, the width to which the four text lines are
    // padded above; change them together.
    const std::string line = "!" + std::string(69, 'X');
    screen.prompt(4, 5, "Op volgorde van (N)aam of (I)nzenderscode", width);
    screen.field(4, col, &a.selection.order, "!", oneOf("NI"));
    screen.prompt(5, 5, "(A)lle of (S)peciale selectie", width);
    screen.field(5, col, &a.selection.letter, "!", oneOf("AS"));
    addClubChoice(screen, a.selection, 6, col, width);
    screen.prompt(8, 5, "Naam van de vereniging", 30);
    screen.field(9, 5, &a.clubName, line);
    screen.field(10, 5, &a.clubSeat, line);
    screen.prompt(11, 5, "Secretariaat van de vereniging", 30);
    screen.field(12, 5, &a.secretariat, line);
    screen.field(13, 5, &a.secretariatContact, line);
    screen.prompt(14, 5, "Financiële gegevens afdrukken"_cp, width);
    screen.field(14, col, &a.finance, "!", yesNo());
    addClubCode(app, screen, a.selection, 16, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

// The explanation comes first, then the form. `answers` and `cards` are locals that the callbacks
// refer to, so both must stay in scope until runMemberList returns. No .takes is given here: the
// choice of persons rests on the selection.
void VPde(App& app) {
    showCardInformation(app);
    CardAnswers answers;
    if (!readCardForm(app, answers)) return;
    const ContributionCards cards(app, answers);
    runMemberList(app, {.title = "VP Lidmaatschapskaart", .lockWait = 3, .work = "afdrukken lijst",
                        .selection = &answers.selection, .head = [&cards] { return cards.head(); },
                        .row = [&cards](const WorkArea& inz) { return cards.card(inz); },
                        .end = app.rtf.rtf_enddoc});
}

}  // namespace zandor
