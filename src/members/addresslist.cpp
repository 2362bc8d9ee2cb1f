// "Ledenlijsten/adreslijsten vraagprogramma normaal" (VPda): the address list of the persons
// chosen, landscape, one line each with the columns asked for, and the e-mail address and the
// note on lines of their own.
#include <string>
#include <vector>

#include "members/memberlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Asks which persons and columns are wanted and prints the address list from the answers. VPda
// reads the form into one AddressListAnswers, builds an AddressList from it and hands its head and
// row texts to runMemberList as callbacks. The constructor fixes headings and tab stops once;
// person then fills its cells by the same yes/no answers in the same sequence, so a column added
// or moved in one must be changed in the other.
struct AddressListAnswers {
    MemberSelection selection;
    std::string number = Session::ja;      // the column "Nr"
    std::string phones = Session::ja;      // "Telefoon" and "Mobiel"
    std::string email = Session::ja;       // the e-mail line
    std::string breeders = Session::nee;   // the two breeder-number columns
    std::string note = Session::nee;       // the note line
    std::string youth = Session::ja;       // "Jeugd"
    std::string consent = Session::ja;     // "AVG"
    std::string storedName = Session::ja;  // the name as stored, surname first

    static bool yes(const std::string& answer) { return answer == Session::ja; }
    bool small() const { return yes(breeders) || yes(youth); }
};

}  // namespace

// Gives for letter S and a known club "Adressenlijst (selectie: afdrukselectie) (club name)".
std::string selectionTitle(App& app, const MemberSelection& selection) {
    // Each word brings the bracket that closes "(selectie: ", so a new selection letter needs its
    // own pair here.
    static const std::pair<const char*, const char*> words[] = {
        {"A", "alles)"},         {"S", "afdrukselectie)"},          {"N", "afdrukselectie is nee)"},
        {"V", "selectie vraagprogramma)"}, {"G", "vraagprogramma is nee)"}, {"I", "inzenders)"}};
    std::string title = "Adressenlijst (selectie: ";
    for (const auto& [letter, word] : words)
        if (selection.letter == letter) title += word;
    // The name is looked up only when the selection is limited to one club; a code without a name
    // adds nothing, not even empty brackets.
    if (selection.oneClub()) {
        const std::string club = clubNameOf(app, selection.clubCode());
        if (!club.empty()) title += " (" + club + ")";
    }
    return title;
}

namespace {

// Holds references to the application and the answers, not copies, so both must outlive it. The
// answers must also stay unchanged after construction, since person reads them again for each row.
class AddressList {
public:
    AddressList(App& app, const AddressListAnswers& answers) : app_(app), p_(app.rtf), r_(app.user.r), a_(answers) {
        // The columns: each one adds its width to the running position, where its tab stop is.
        int at = 0;
        // A stop marks the end of its own column and so the start of the next. With the default
        // answers they fall at 567, 3400, 9633, 10766, 11899, 12750 and 13601; leaving out "Nr"
        // moves all later ones 567 to the left.
        TabStops tabs;
        if (AddressListAnswers::yes(a_.number)) {
            headings_.emplace_back("Nr");
            tabs.push_back(leftTab(at += 567));
        }
        headings_.emplace_back("Naam");
        tabs.push_back(leftTab(at += 2833));
        // Taken after the name column and before the address is added: 3400 with the number
        // column, 2833 without it.
        const int nameEnd = at;  // continuation lines of a person are indented to the address
        headings_.emplace_back("Adres en woonplaats");
        tabs.push_back(leftTab(at += 6233));
        if (AddressListAnswers::yes(a_.phones)) {
            headings_.insert(headings_.end(), {"Telefoon", "Mobiel"});
            tabs.push_back(leftTab(at += 1133));
            tabs.push_back(leftTab(at += 1133));
        }
        if (AddressListAnswers::yes(a_.breeders)) {
            // Kind 1 before kind 2, matching BONDSNR1 and BONDSNR2 in person.
            for (int kind : {1, 2}) {
                headings_.push_back(AllTrim(FKNRNAAM(kind)));
                tabs.push_back(leftTab(at += 1134));
            }
        }
        if (AddressListAnswers::yes(a_.youth)) {
            headings_.emplace_back("Jeugd");
            tabs.push_back(leftTab(at += 851));
        }
        if (AddressListAnswers::yes(a_.consent)) {
            headings_.emplace_back("AVG");
            tabs.push_back(leftTab(at += 851));
        }
        // A hanging indent: the negative first line cancels the left indent, so a person's line
        // starts at the margin while wrapped text lines up under the address.
        format_ = paragraphFormat({.firstLineIndent = -nameEnd, .leftIndent = nameEnd, .tabs = tabs});
    }

    // format_ is written twice: in the page header, so that the headings stand on the same tab
    // stops as the columns, and after it for the body. person sets no paragraph format and relies
    // on that second one.
    std::string head() const {
        const PageSetup page{.landscape = true, .footnotes = false};
        return documentHeader(p_, r_, pageSetupString(page), true) +
               pageHeader(format_ + paragraphOf(p_, r_.r_kop, selectionTitle(app_, a_.selection)) + p_.rtf_begin +
                          RTFOPMAAK(r_.r_TekstVerrySmall + "JNNN") + tabbed(p_, headings_) + p_.rtf_eind +
                          p_.rtf_regel) +
               format_;
    }

    // The person's line, with its e-mail and note lines.
    std::string person(const WorkArea& inz) const {
        const auto trimmed = [&inz](const char* field) { return AllTrim(inz.text(field)); };
        std::vector<std::string> cells;
        if (AddressListAnswers::yes(a_.number)) cells.push_back(trimmed("INZCD"));
        // The stored form has the surname first; otherwise NAAMNORMAAL rearranges it.
        cells.push_back(AllTrim(AddressListAnswers::yes(a_.storedName) ? inz.text("NAAM")
                                                                        : NAAMNORMAAL(inz.text("NAAM"))));
        // Three fields share one cell, as they share the one heading "Adres en woonplaats".
        // Passing them as separate cells would shift every later column.
        cells.push_back(joinPresent({trimmed("ADRES"), trimmed("POSTCD"), trimmed("PLAATS")}));
        if (AddressListAnswers::yes(a_.phones)) {
            cells.push_back(trimmed("TELEFOON"));
            cells.push_back(trimmed("MOBIEL"));
        }
        if (AddressListAnswers::yes(a_.breeders)) {
            cells.push_back(trimmed("BONDSNR1"));
            cells.push_back(trimmed("BONDSNR2"));
        }
        // Any value other than Session::ja, an empty one included, prints as "-", so the column is
        // never left blank.
        if (AddressListAnswers::yes(a_.youth)) cells.emplace_back(inz.text("JEUGD") == Session::ja ? " Jeugd" : "-");
        if (AddressListAnswers::yes(a_.consent)) cells.emplace_back(inz.text("AVG_TT") == Session::ja ? " Ja" : "-");
        // The breeder-number and youth columns call for the smallest type; phones and consent do
        // not count. As youth is yes by default, a list with unchanged answers is printed small.
        const std::string style = a_.small() ? r_.r_TekstVerrySmall + "NNNN" : r_.r_TekstSmall + "NNNN";
        std::string line = p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, cells) + p_.rtf_eind;
        const std::string subStyle = a_.small() ? r_.r_TekstVerrySmall + "NJNN" : r_.r_tekst + "NJNN";
        // Adds one field below the person's line, or nothing when the field is blank, so that
        // persons without an e-mail address or note take up no extra space.
        const auto subLine = [&](const char* field) {
            // Typed text like every other: braces and backslashes in it are escaped.
            if (!trimmed(field).empty())
                line += p_.rtf_begin + RTFOPMAAK(subStyle) + p_.rtf_tab + p_.rtf_tab + RTFCONVERT(trimmed(field)) +
                        p_.rtf_eind;
        };
        // Both go through the same helper, the e-mail address before the note.
        if (AddressListAnswers::yes(a_.email)) subLine("EMAIL");
        if (AddressListAnswers::yes(a_.note)) subLine("AANTEK");
        return line;
    }


private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const AddressListAnswers& a_;
    std::vector<std::string> headings_;
    std::string format_;
};

// The fields are tied to the members of a by pointer, so the answers arrive there directly and the
// values already in a serve as the defaults. Gives the result of readListForm, on which VPda
// decides whether to print.
bool readAddressListForm(App& app, AddressListAnswers& a) {
    InputScreen screen(app, "Ledenlijst/normaal", "Inzenders");
    constexpr int col = 67;
    constexpr int width = 59;
    screen.prompt(4, 5, "In volgorde van: (N)aam  of (I)inzenderscode", width);
    screen.field(4, col, &a.selection.order, "!", oneOf("NI"));
    addSelectionLetter(screen, a.selection, 5, col, width);
    addClubChoice(screen, a.selection, 8, col, width);
    // Each question names its screen row, 9 to 16, between the club choice on row 8 and the club
    // code on row 18. An added question needs a free row.
    addYesNoQuestions(screen, col, width,
                      {
                          {9, "Nummer inzendersscode afdrukken (j/n)", &a.number},
                          {10, "Telefoonnummers afdrukken (j/n)", &a.phones},
                          {11, "E-mailadres afdrukken (j/n)", &a.email},
                          {12, "Nummers fokkersnummers afdrukken (j/n)", &a.breeders},
                          {13, "Notitie afdrukken (j/n)", &a.note},
                          {14, "Jeugdlid afdrukken (j/n)", &a.youth},
                          {15, "Toestemming AVG afdrukken (j/n)", &a.consent},
                          {16, "Naam als: \"achternaam, voorletters\" afdrukken (j/n)", &a.storedName},
                      });
    addClubCode(app, screen, a.selection, 18, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

// Leaves without making a document when the form gives false.
void VPda(App& app) {
    AddressListAnswers answers;
    if (!readAddressListForm(app, answers)) return;
    // Built after the form is read, because the constructor turns the answers into columns at
    // once.
    const AddressList list(app, answers);
    // The callbacks refer to list, and list refers to answers; both are locals here, so the
    // callbacks may be used only while this call runs.
    runMemberList(app, {.title = "VP Adressenlijst normaal", .lockWait = 5, .work = "printen ledenijsten",
                        .selection = &answers.selection, .head = [&list] { return list.head(); },
                        .row = [&list](const WorkArea& inz) { return list.person(inz); }, .end = app.rtf.rtf_enddoc});
}

}  // namespace zandor
