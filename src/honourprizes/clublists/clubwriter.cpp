// The layout of a club's list of awarded prizes and the choice both club lists make.
#include "honourprizes/clublists/clubwriter.hpp"

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Builds the RTF text of club prize lists from the EPI rows of one club at a time. The answers on
// the form become a ClubChoice, which clubFilter turns into a row filter and ClubWriter uses in
// the page header. The caller writes documentStart first and then calls club, which leaves EPI on
// the first row after the club, so the next call can go on from there. The heads and winner lines
// take their data from the current rows of the shared table areas, so a line has to be built
// before EPI moves on.
const std::string kClubEuro = euroSign();

// The show's account as the federation's bank line gives it: up to 18 characters in groups of
// four, a longer one whole.
std::string showAccount(std::string_view account) {
    const std::string whole = AllTrim(std::string(account));
    if (whole.size() > 18) return whole;
    std::string grouped;
    // The space goes in front of a group only when something precedes it, so "123456789" becomes
    // "1234 5678 9" and a blank account stays an empty string.
    for (std::size_t i = 0; i < whole.size(); i += 4) grouped += (grouped.empty() ? "" : " ") + whole.substr(i, 4);
    return grouped;
}

}  // namespace

// The choice is stated twice, as expression text and as a predicate on the row, and a change to
// one needs the same change in the other. The lambda holds its own copy of the choice, so the
// filter may outlive the caller's. The club is compared as a whole field, so c.club must have its
// stored form, padding included.
Filter clubFilter(const ClubChoice& c) {
    std::string text = "EPI->toeken=\"J\" .and. !Empty(EPI->kooi) .and. !(\"NT\" $ EPI->kooi) .and. !Empty(EPI->speccd)";
    if (!Empty(c.club)) text += " .and. EPI->speccd=\"" + c.club + "\"";
    if (c.groups) text += " .and. " + animalGroupFilter(*c.groups).text;
    return {text, [c](const WorkArea& epi) {
                return isAwarded(epi) && !Empty(epi.text("SPECCD")) && (Empty(c.club) || epi.text("SPECCD") == c.club) &&
                       (!c.groups || EPDierGroepCheck(epi, *c.groups));
            }};
}

bool isFederationClub(std::string_view code) {
    // Trimming lets a padded field value and a bare code give the same answer.
    const std::string trimmed = AllTrim(std::string(code));
    return trimmed == "1398" || trimmed == "1399";
}

bool showAccountPresent(App& app, const ClubChoice& choice) {
    if (!Empty(app.show.mm_cShowBank) || (!Empty(choice.club) && !isFederationClub(choice.club))) return true;
    MEDEDELING(app, Comes::sometimes,
               "Eerst bankrekening van de show invullen bij: Beheer en instellingen / showinstellingen / overige "
               "instellingen voor uitbetaling van de bondsprijzen (NBS)!",
               "Waarschuwing");  // a refusal
    return false;
}

void clubInformation(InputScreen& screen) {
    screen.explain(5,
                   {{2, "Maak ook een testoverzicht met alleen L (leeg)."},
                    {3, "M.i.v. versie 2018 kunt u de bondsprijzen KLN (vereniging 1398) en"},
                    {4, "NBS (vereniging  1399) ook hier opvragen als u speciaalclubcodes"},
                    {5, "bij de EP heeft staan."},
                    {6, "Bij de bonden worden ook de geldbedragen geteld."}},
                   4);
    screen.status(Session::cTekstZoek);
}

AllOrOne clubChoiceField(InputScreen& screen, int row) {
    return AllOrOne(screen, row, 5, "(A)lle verenigingen of (E)én vereniging"_cp, 55, 63);
}

Field& clubCodeField(InputScreen& screen, const AllOrOne& choice, int row) {
    App& app = screen.app();
    Field& code = choice.one(screen.field(row, 63, Space(4), "@K 9999",
                                          knownCode(app, kSpcArea, row + 1, 29, false, "vereniging", "verenigingen")),
                             "Code van de vereniging", 55, "Naam van de vereniging", 22);
    searchCodeIn(screen, code, kSpcArea);
    return code;
}

ClubChoice clubChoice(const AllOrOne& which, const Field& code, const Field& someGroups, const Field& groups) {
    ClubChoice c;
    // A blank result stands for every club; storedCode gives the form that clubFilter compares
    // with SPECCD.
    c.club = which.chosen(storedCode(code.text()));
    // Without "E" groups stays unset, which means no restriction on animal groups and no group
    // text in the page header.
    if (someGroups.text() == "E") c.groups = cleanedGroupList(groups);
    return c;
}

// ---- the writer ---------------------------------------------------------------------------

ClubWriter::ClubWriter(App& app, const ClubChoice& choice, std::string spacer, bool breakSections)
    : app_(app), choice_(choice), spacer_(std::move(spacer)), breakSections_(breakSections) {}

// Text must come in already converted: piece adds it unchanged, because callers mix in control
// words such as rtf_tab that a conversion here would treat as plain text. The begin and end marks
// keep the style within the piece.
std::string ClubWriter::piece(const std::string& style, const std::string& converted) const {
    return app_.rtf.rtf_begin + RTFOPMAAK(style) + converted + app_.rtf.rtf_eind;
}

std::string ClubWriter::documentStart() const {
    const PageSetup page{.landscape = true, .marginLeft = 1130, .marginRight = 1130, .footnotes = false};
    return documentHeader(app_.rtf, app_.user.r, pageSetupString(page), true);
}

// Reads the current row of the club table, so that must stand on the club when this is called. It
// also changes first_, so it should run once per club.
std::string ClubWriter::clubHead() {
    const RtfPieces& p = app_.rtf;
    const RtfSettings& r = app_.user.r;
    const WorkArea& spc = app_.db.area(kSpcArea);
    const auto trimmed = [&spc](const char* field) { return AllTrim(spc.text(field)); };
    std::string text;
    // With breakSections_ three clubs get no break, a break and a break. An RTF page header
    // belongs to its section, so the break has to come before the new header.
    if (breakSections_ && !first_) text += newSection() + sectionFormat({.endnotesHere = true});
    first_ = false;
    // The same four stops serve the page header and the lines below it: exhibitor at 850, place at
    // 3683, federation number at 6517 and animal at 7933, with the cage in front of the first.
    const std::string tabs = paragraphFormat({.tabs = leftTabs({850, 3683, 6517, 7933})});
    std::string show = showNameWithYear(app_.show);
    if (choice_.groups) show += " / Selectie Groep(en) " + *choice_.groups;
    text += pageHeader(tabs + piece(r.r_koplijsten, RTFCONVERT("Opgave toegekende ereprijzen voor vereniging: " + trimmed("NAAM"))) +
                       piece(r.r_TekstSmall, RTFCONVERT(show)) +
                       piece(r.r_TekstSmall, "Prijs" + p.rtf_tab + "Omschrijving/uit te keren") +
                       piece(r.r_TekstSmall, "Kooi" + p.rtf_tab + "Inzender" + p.rtf_tab + "Plaats" + p.rtf_tab + "Bondsnr" +
                                                 p.rtf_tab + "Ras, kleur, klas en merk") +
                       spacer_);
    text += RTFINSPRINGEN(7933) + tabStops(leftTabs({850, 3683, 6517, 7933})) + " ";
    text += piece(r.r_TekstSmall, "Naam: " + p.rtf_tab + RTFCONVERT(trimmed("NAAM")));
    std::string secretary = trimmed("SECRET");
    if (!trimmed("ADRES").empty()) secretary += ", " + trimmed("ADRES");
    // The postcode appears only together with a place, and the inner choice avoids a double space
    // when there is a place without a postcode.
    if (!trimmed("PLAATS").empty())
        secretary += ", " + (trimmed("POSTCD").empty() ? "" : trimmed("POSTCD") + " ") + trimmed("PLAATS");
    if (!trimmed("TELEFOON").empty()) secretary += " Telefoon: " + trimmed("TELEFOON");
    if (!trimmed("MOBIEL").empty()) secretary += " Mobiel: " + trimmed("MOBIEL");
    text += piece(r.r_TekstSmall, "Secr." + p.rtf_tab + RTFCONVERT(secretary));
    // The leading tab puts the address in the column of the text after "Secr.".
    if (!trimmed("EMAIL").empty()) text += piece(r.r_TekstSmall, p.rtf_tab + RTFCONVERT(trimmed("EMAIL")));
    return text + piece(r.r_TekstVerrySmall, " ");
}

// Describes the winner on the current rows of EPI, INZ, CAT and the colour and class tables.
// Fields are converted one by one so that the tabs between them stay control words.
std::string ClubWriter::winnerLine(bool privacyOverride) const {
    const RtfPieces& p = app_.rtf;
    const WorkArea& epi = app_.db.area(kEpiArea);
    const WorkArea& inz = app_.db.area(kInzArea);
    const WorkArea& cat = app_.db.area(kCatArea);
    const auto trimmed = [](const WorkArea& a, const char* field) { return AllTrim(a.text(field)); };
    std::string text = RTFCONVERT(trimmed(epi, "KOOI")) + p.rtf_tab + RTFCONVERT(trimmed(inz, "NAAM")) + p.rtf_tab;
    // Place and card number need the exhibitor's consent in AVG_TT or the override, which club
    // passes for a federation.
    if (privacyOverride || inz.text("AVG_TT") == Session::ja) {
        const int kind = static_cast<int>(Val(BONDCODE(app_, Left(epi.text("RASCD"), 2))));
        text += RTFCONVERT(trimmed(inz, "PLAATS")) + p.rtf_tab + RTFCONVERT(AllTrim(FOKKERSKAART(app_, kind))) + p.rtf_tab;
    } else {
        // Two tabs here match the two in the other branch, so the animal stays in its own column.
        text += p.rtf_tab + p.rtf_tab;
    }
    std::string animal = joinPresent({RASNAAM(app_), trimmed(app_.db.area(kKleurArea), "KLEUR"),
                                      trimmed(app_.db.area(kKlasArea), "KLASKORT"), trimmed(cat, "MERK"),
                                      trimmed(cat, "PUNTEN") + " punten"});
    // The comparison is on text, so the leading zero counts.
    if (Left(epi.text("RASCD"), 2) != "05") animal += " / Pred " + trimmed(cat, "PRED");
    return piece(app_.user.r.r_TekstVerrySmall, text + RTFCONVERT(animal));
}

// Three nested loops share one cursor: club, animal group and prize code. Only the innermost moves
// it, so each level tests the outer keys again. The rows must be sorted by those keys, and the
// walk must stand on a row at the start.
bool ClubWriter::club(const ClubWalk& walk) {
    const RtfPieces& p = app_.rtf;
    const RtfSettings& r = app_.user.r;
    WorkArea& epi = app_.db.area(kEpiArea);
    // A copy is needed, since EPI moves on while the loops compare against it.
    const std::string club = epi.text("SPECCD");
    const bool federation = isFederationClub(club);
    // Both names are taken before the walk, as EPI has left this club by the time the total is
    // written. This one is converted for the document, the other is for the screen.
    const std::string federationName = RTFCONVERT(AllTrim(app_.db.area(kSpcArea).text("NAAM")));
    const std::string clubName = app_.db.area(kSpcArea).text("NAAM");
    if (!walk.write(clubHead())) return false;
    Money clubTotal;
    std::string group = "^";  // no animal group is "^"
    while (!walk.atEnd() && epi.text("SPECCD") == club) {
        if (epi.text("GROEPCD") != group) {
            group = epi.text("GROEPCD");
            // A blank group also gets a heading, because it differs from the starting "^".
            const std::string name = Empty(group) ? "Geen diergroepcode ingevuld" : AllTrim(GROEP(app_, group, 3));
            if (!walk.write(spacer_ + piece(r.r_tekst + "JNJN", RTFCONVERT(name)))) return false;
        }
        while (!walk.atEnd() && epi.text("SPECCD") == club && epi.text("GROEPCD") == group) {
            // Asked once per prize code, so a break-off falls between codes and does not separate
            // winners from their total.
            if (walk.stopRequested()) return false;
            sayInColour(app_, 1, 24, 0, PADRIGHT(clubName + " " + epi.text("NAAM"), 80));
            std::string number = AllTrim(epi.text("EPCD"));
            if (app_.show.mm_EpAfkortingAan == Session::ja) number = AllTrim(GROEP(app_, group, 4)) + number;
            if (!walk.write(piece(r.r_TekstVerrySmall, " ") +
                            piece(r.r_TekstSmall + "JNNN", RTFCONVERT(number) + p.rtf_tab +
                                                               RTFCONVERT(AllTrim(epi.text("NAAM")) + " / " +
                                                                          AllTrim(epi.text("WAARDE"))))))
                return false;
            // The money of one prize code: counted afresh for every code.
            const std::string code = epi.text("EPCD");
            int count = 0;
            Money amount;
            // Club and group are tested too, because the next club or group can begin with the
            // same prize code and its money would then be counted here.
            while (!walk.atEnd() && epi.text("EPCD") == code && epi.text("SPECCD") == club &&
                   epi.text("GROEPCD") == group) {
                // Winners without money are still listed but not counted: of three winners with
                // 5.00 each, two of them marked in GELD, the total is 2 prizes and 10.00.
                if (federation && epi.text("GELD") == Session::ja) {
                    amount += epi.money("BEDRAG");
                    ++count;
                }
                if (!walk.write(winnerLine(federation))) return false;
                // A failed step leaves at once, without writing totals over an incomplete count.
                if (!walk.next()) return false;
            }
            if (federation && !amount.isZero()) {
                // Adds up the codes: 10.00 and 7.50 give a club total of 17.50.
                clubTotal += amount;
                if (!walk.write(spacer_ + piece(r.r_tekst + "NJNN", "Totaal " + std::to_string(count) + " prijzen resp. " +
                                                                       kClubEuro + " " + AllTrim(ESTR(amount, 10, 2)))))
                    return false;
            }
        }
    }
    // For other clubs nothing is ever added, so they end without a payment block.
    if (!federation || clubTotal.isZero()) return true;
    return walk.write(spacer_ +
                      piece(r.r_tekst + "JJNN", "Totaal geldprijzen van " + federationName + " is " + kClubEuro + " " +
                                                    AllTrim(ESTR(clubTotal, 12, 2))) +
                      spacer_ +
                      piece(r.r_tekst + "NJNN", RTFCONVERT("Uitbetalen op bank : " + showAccount(app_.show.mm_cShowBank) +
                                                           " ten name van " + accountHolder(app_.show))));
}

}  // namespace zandor
