// "Ledenlijsten in kolommen" (VPdb): a short block of lines for every person chosen, flowing
// through three newspaper columns on portrait A4.
#include <string>
#include <vector>

#include "members/memberlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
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

// Asks how the list should look, then builds one RTF block for each record it is handed. VPdb
// fills a ShortListAnswers through readShortListForm, builds a ShortList on it and gives
// runMemberList two lambdas: one returns the document head, the other the block of a record. The
// values set here are the answers the form starts from. ShortList keeps references to the answers
// and to the app's RTF pieces and settings, so the answers must be filled in first and must
// outlive the run.
struct ShortListAnswers {
    MemberSelection selection;
    std::string number = Session::ja, phone = Session::ja, email = Session::nee, breeders = Session::nee,
                note = Session::nee, youth = Session::ja, since = Session::ja, nameBold = Session::ja,
                storedName = Session::ja, noteItalic = Session::ja, cardsItalic = Session::ja,
                numberBold = Session::nee, clubs = Session::nee;
};

// An exact comparison: an empty text, or one other than Session::ja, counts as no.
bool yes(const std::string& answer) { return answer == Session::ja; }

class ShortList {
public:
    ShortList(App& app, const ShortListAnswers& a) : app_(app), p_(app.rtf), r_(app.user.r), a_(a) {}

    std::string head() const {
        // Lengths are in twips, 567 to the centimetre: the side margins of 1015 are about 1.8 cm,
        // the 200 between columns about 0.35 cm.
        const PageSetup page{.marginLeft = 1015, .marginRight = 1015, .footnotes = false, .columns = 3,
                             .columnSpace = 200, .lineBetweenColumns = true};
        std::string title = "Ledenlijst";
        // The club enters the title only when one club was chosen and its name is found; otherwise
        // the title stays "Ledenlijst", without empty brackets.
        if (a_.selection.oneClub()) {
            const std::string club = clubNameOf(app_, a_.selection.clubCode());
            if (!club.empty()) title += " (" + club + ")";
        }
        return documentHeader(p_, r_, pageSetupString(page), true) + p_.rtf_begin + RTFOPMAAK(r_.r_kop) +
               RTFCONVERT(title) + p_.rtf_eind + p_.rtf_regel;
    }

    // Reads the current record of inz and does not move it. The name, address and place lines are
    // written even when blank; phone, e-mail, date, note and breeder lines drop out when their
    // field is empty.
    std::string block(const WorkArea& inz) const {
        const auto trimmed = [&inz](const char* field) { return AllTrim(inz.text(field)); };
        // Style letters in the order bold, italic and two fixed N's: bold without italic gives
        // "JNNN". They are appended to a style from the settings before RTFOPMAAK gets it.
        const auto flags = [](bool bold, bool italic) { return std::string(bold ? "J" : "N") + (italic ? "J" : "N") + "NN"; };
        std::string out;
        const auto line = [&](const std::string& style, const std::string& text) {
            out += p_.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(text) + p_.rtf_eindkp;
        };
        const std::string numberStyle = r_.r_tekst + flags(yes(a_.numberBold), yes(a_.cardsItalic));
        const std::string number = "Lidnr: " + trimmed("INZCD");
        const bool withNumber = yes(a_.number);
        if (withNumber && a_.selection.order == "I") line(numberStyle, number);
        line(r_.r_tekst + flags(yes(a_.nameBold), false),
             AllTrim(yes(a_.storedName) ? inz.text("NAAM") : NAAMNORMAAL(inz.text("NAAM"))));
        line(r_.r_tekst + "NNNN", trimmed("ADRES"));
        // Trimming after the join removes the space that an empty postcode or place would leave at
        // the edge.
        line(r_.r_tekst + "NNNN", AllTrim(inz.text("POSTCD") + " " + inz.text("PLAATS")));
        // One answer governs both numbers, but each field is tested by itself: with just a mobile
        // number filled in, a single "Mob" line appears.
        if (yes(a_.phone) && !trimmed("TELEFOON").empty()) line(r_.r_tekst + "NNNN", "Tel " + trimmed("TELEFOON"));
        if (yes(a_.phone) && !trimmed("MOBIEL").empty()) line(r_.r_tekst + "NNNN", "Mob " + trimmed("MOBIEL"));
        if (yes(a_.email) && !trimmed("EMAIL").empty()) line(r_.r_TekstSmall + "NNNN", trimmed("EMAIL"));
        if (yes(a_.since) && !inz.date("DATUMLID").empty())
            line(r_.r_tekst + "NNNN", "Lid sinds: " + DTOC(inz.date("DATUMLID"), true));
        if (yes(a_.note) && !trimmed("AANTEK").empty())
            line(r_.r_TekstSmall + flags(false, yes(a_.noteItalic)), trimmed("AANTEK"));
        // Shared by the breeder numbers and the youth line; the same question also slants the
        // member number.
        const std::string cardStyle = r_.r_TekstSmall + flags(false, yes(a_.cardsItalic));
        if (yes(a_.breeders))
            for (int kind : {1, 2}) {
                const std::string held = trimmed(kind == 1 ? "BONDSNR1" : "BONDSNR2");
                if (!held.empty()) line(cardStyle, AllTrim(FKNRNAAM(kind)) + ": " + held + " ");
            }
        if (yes(a_.youth) && inz.text("JEUGD") == Session::ja) line(cardStyle, "Jeugdlid");
        if (withNumber && a_.selection.order == "N") line(numberStyle, number);
        if (yes(a_.clubs)) {
            std::vector<std::string> names;
            for (const char* slot : {"SPC1", "SPC2", "SPC3", "SPC4"}) {
                if (trimmed(slot).empty()) continue;
                const std::string name = clubNameOf(app_, inz.text(slot));
                // A code without a name is passed over like an empty slot, so no stray comma
                // appears.
                if (!name.empty()) names.push_back(name);
            }
            std::string joined;
            // The first name gets the prefix, later ones a comma: A and B become "Lid: A, B".
            // Without names joined stays empty and no line is written.
            for (const std::string& name : names) joined += (joined.empty() ? "Lid: " : ", ") + name;
            if (!joined.empty()) line(r_.r_TekstSmall + "NNNN", joined);
        }
        // A line holding one space closes the block and sets it apart from the next.
        return out + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "NNNN") + " " + p_.rtf_eind;
    }


private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const ShortListAnswers& a_;
};

// The fields get pointers into a, so a must live as long as the screen. On false VPdb stops
// without printing.
bool readShortListForm(App& app, ShortListAnswers& a) {
    InputScreen screen(app, "Ledenlijst/kolommen", "Inzenders");
    constexpr int col = 70;
    constexpr int width = 60;
    screen.prompt(3, 5, "In volgorde van: (N)aam  of (I)inzenderscode", width);
    screen.field(3, col, &a.selection.order, "!", oneOf("NI"));
    screen.prompt(4, 5, "(A)lle inzenders of afdruk(s)electie", width);
    screen.field(4, col, &a.selection.letter, "!", oneOf("AS"));
    addClubChoice(screen, a.selection, 5, col, width);
    addYesNoQuestions(screen, col, width,
                      {
                          {6, "Nummer inzendersscode afdrukken (j/n)", &a.number},
                          {7, "Telefoonnummer afdrukken (j/n)", &a.phone},
                          {8, "E-mailadres afdrukken (j/n)", &a.email},
                          {9, "Nummers fokkersnummers afdrukken (j/n)", &a.breeders},
                          {10, "Notitie afdrukken (j/n)", &a.note},
                          {11, "Jeugdlid afdrukken (j/n)", &a.youth},
                          {12, "Lid sinds afdrukken (j/n)", &a.since},
                          {13, "Naam vet afdrukken (j/n)", &a.nameBold},
                          {14, "Naam als: \"achternaam, voorletters\" afdrukken (j/n)", &a.storedName},
                          {15, "Notitie schuin afdrukken (j/n)", &a.noteItalic},
                          {16, "Kaarten/jeugd schuin afdrukken (j/n)", &a.cardsItalic},
                          {17, "Lidnummer vet afdrukken (j/n)", &a.numberBold},
                          {18, "Lid van ... afdrukken (j/n)", &a.clubs},
                      });
    addClubCode(app, screen, a.selection, 20, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

void VPdb(App& app) {
    ShortListAnswers answers;
    answers.selection.blankPrintFlag = true;  // only "nee" leaves a person out here
    if (!readShortListForm(app, answers)) return;
    // Both lambdas below hold a reference to this object, so it has to exist for the whole of
    // runMemberList.
    const ShortList list(app, answers);
    runMemberList(app, {.title = "VP ledenlijst in kolommen", .lockWait = 5, .work = "printen ledenijsten",
                        .selection = &answers.selection, .head = [&list] { return list.head(); },
                        .row = [&list](const WorkArea& inz) { return list.block(inz); }, .end = app.rtf.rtf_enddoc});
}

}  // namespace zandor
