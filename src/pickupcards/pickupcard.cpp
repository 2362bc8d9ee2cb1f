// The pick-up card of one exhibitor: his address for the window envelope, his data, the
// show's messages and his entries by animal group, in Dutch, English or German after his
// country.
#include <cmath>
#include <utility>

#include "pickupcards/pickupcards.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The fixed texts of a card in one language.
struct PickupTexts {
    // The three tables in pickupTexts fill these members by position. All are strings, so a member
    // moved or inserted here without the same change in each table still compiles, and puts the
    // wrong words on the card.
    std::string breederLabel;
    std::string messagesHeading;
    std::string title;
    std::string codeWord;
    std::string entriesLabel;
    std::string phoneLabel;
    std::string transporterLabel;
    std::string youthLabel;
    std::string youthYes;
    std::string youthNo;
    std::string cageHeading;
    std::string descriptionHeading;
    // Opens a bracket that writeCard closes after the price and any coupled sale.
    std::string forSale;
    std::string with;
    std::string catalogueLabel;
    std::string no;
    std::string noteLabel;
    std::string collection;
    std::string judgeLabel;
    std::string total;
    std::string passCardLabel;
    std::string principalLabel;
    std::string principalYes;
    std::string principalNo;
    std::string commission;
    std::string dataHeading;
};

// A code other than D or E gives Dutch. The tables are static and built once, so the returned
// reference stays valid for the whole card.
const PickupTexts& pickupTexts(const std::string& language) {
    static const PickupTexts dutch{
        "Fokkersnummer:", "Mededelingen:", "Afhaalkaart ", "Code ", "Aantal: ", "Telefoon: ", "Vervoerder:",
        "Jeugd:", "Ja", "Nee", "Kooi", "Ras, kleur, klasse, merk/ring", "(Te koop ", " met ", "Catalogus:",
        "Nee", "Notitie:", " Gemarkeerd voor collectie ", "Keurmeester: ", " (totaal)", "Doorloopkaart:",
        "Principiële inzender:"_cp, "Ja", "Nee", "De vermelde verkoopprijzen zijn inclusief provisie!", "Gegevens:"};
    static const PickupTexts english{
        "Fancier number:", "Notes:", "Pick-up card ", "Code ", "Total entries: ", "Phone: ", "Transporter:",
        "Junior", " Yes", "No", "Pen", "Breed, color, class, ring/ear number", "(For sale ", " with ", "Catalog: ",
        "No", "Notes", " Collection ", "Judge: ", " (Total)", "Access card :", "Not showing on sunday:", "Yes", "No",
        "The sale prices are inclusive sales commission!", "Data:"};
    // Literals with letters outside ASCII carry the _cp suffix, the plain ones do not; a new text
    // with an umlaut or accent takes the same form.
    static const PickupTexts german{
        "Registriernummer:", "Mitteilungen:", "Abholschein ", "Kode ", "Anzahl: ", "Telefon: ", "Gesamttransport:",
        "Jugend:", " Ja", "Nein", "Käfig"_cp, "Rasse, Farbe, Klasse, Täto/Ring"_cp, "(Verkauf ", " mit ", "Katalog: ",
        "Nein", "Notiz", " Sammlung ", "Preisrichter: ", " (Gesamtheit)", "Eintritskarte:", "Auslieferung:",
        "Nicht auf Sonntag", "Auf Sonntag", "Die abgedruckte Verfkaufspreisen sind inklusive Verkaufsprovision!",
        "Daten:"};
    if (language == "D") return german;
    if (language == "E") return english;
    return dutch;
}

// A text of the card as the document shows it.
std::string rtfText(const std::string& text) { return RTFCONVERT(text); }

const std::string kSpacer = spacerLine(10);

// The default message "Inkooien op:" with no day filled in after it.
bool bareCagingInLine(const std::string& message) { return AllTrim(message) == "Inkooien op:"; }

// Postcode, place and country of an address.
std::string placeLine(const ShowSettings& show, const WorkArea& a) {
    // Left-trimming postcode plus space makes an empty postcode vanish whole: "1234 AB" and
    // "Utrecht" give "1234 AB Utrecht", no postcode gives "Utrecht".
    std::string line = LTrim(a.text("POSTCD") + " ") + Trim(a.text("PLAATS"));
    line += countryInBrackets(show, a.text("LAND"));
    return line;
}

// Lengths are in twips, 567 to the centimetre. The top value serves both as margin and as header
// distance, so extra room at the top moves the page header down along with the text.
std::string pickupPageSetup(int top, int hyphenation, bool footnotes) {
    return pageSetupString({.marginLeft = 849, .marginRight = 567, .marginTop = top, .marginBottom = 567,
                            .hyphenationZone = hyphenation, .footnotes = footnotes, .headerDistance = top}) +
           sectionFormat({.fromDocument = false, .endnotesHere = true}) + Session::cLineFeed;
}

}  // namespace

std::string pickupDocumentHead(const App& app, double extraTopCm) {
    // One centimetre is the base: 0 extra gives 567 twips, 0.5 extra gives 850.5, rounded to 851.
    const int top = static_cast<int>(std::lround((1 + extraTopCm) * 567));
    return documentHeader(app.rtf, app.user.r, pickupPageSetup(top, 673, true));
}

std::string mailedPickupDocumentHead(const App& app) {
    return documentHeader(app.rtf, app.user.r, pickupPageSetup(567, 77, false));
}

// Places the address with a hanging indent: the first line starts at the margin and a tab stop at
// the left indent carries it inwards, so an address line must open with a tab. With both measures
// zero or less the result is a plain paragraph that needs no tab. If one of them is set, the other
// becomes 1 twip.
std::string envelopeFormat(double leftCm, double rightCm) {
    if (leftCm <= 0 && rightCm <= 0) return paragraphFormat({});
    const int left = leftCm > 0 ? cmToTwips(leftCm) : 1;
    const int right = rightCm > 0 ? cmToTwips(rightCm) : 1;
    return paragraphFormat({.firstLineIndent = -left, .leftIndent = left, .rightIndent = right,
                            .widowControl = true, .tabs = {leftTab(left)}});
}

PickupCardWriter::PickupCardWriter(App& app, RtfRun& out, PickupCardSettings settings)
    : app_(app), out_(out), settings_(std::move(settings)) {
    // Looked up once here, not per card; without a show group the name stays unused, as writeCard
    // makes the same test.
    if (!Empty(settings_.showGroup)) {
        showGroupName_ = relatedFieldText(app_, kSubshowArea, kCodeOrder, "SUBSHOWCD", settings_.showGroup, "NAAM");
    }
    // The language of a card comes from the exhibitor's country: the countries are read for
    // as long as the cards are written.
    WorkArea& land = app_.db.area(kLandArea);
    // Opens the table only when it is not in use yet and remembers that, so the destructor closes
    // just what was opened here and leaves a table opened elsewhere alone.
    if (!land.used()) openedCountries_ = openShowTable(app_, kLandArea, false, 5, 1).ok();
}

PickupCardWriter::~PickupCardWriter() {
    if (openedCountries_) app_.db.closeQuietly(kLandArea);  // only read
}

// Takes effect at the next writeCard: that card restarts the page numbers, and a title that is not
// empty replaces the card's own until beginCopies is called again.
void PickupCardWriter::beginCopies(std::string title) {
    copyTitle_ = std::move(title);
    restartNumbers_ = true;
}

// Writes one card from the current entry in cat on. When the card is complete, cat stands on the
// first entry of the next exhibitor or at the end, so calls can follow one another. The records of
// the other tables are read here without a search: they must already belong to the current entry
// and follow it as cat moves. A result of failed or stopped can leave part of a card in the
// output.
PickupCardWriter::Outcome PickupCardWriter::writeCard(RunProgress& progress) {
    const RtfPieces& p = app_.rtf;
    const RtfSettings& r = app_.user.r;
    WorkArea& cat = app_.db.area(kCatArea);
    const WorkArea& inz = app_.db.area(kInzArea);
    const WorkArea& meew = app_.db.area(kMeewArea);
    // The text goes in unconverted because it may hold rtf_tab; callers convert the field texts
    // themselves.
    const auto line = [&p](const std::string& style, const std::string& text) {
        return p.rtf_begin + RTFOPMAAK(style) + text + p.rtf_eind;
    };

    // A copy, since the loop over the entries compares it with the record after cat has moved on.
    code_ = cat.text("INZCD");
    const std::string language = TAALCODE(app_, inz.text("LAND"));
    const bool secondLanguage = language != "N";
    const PickupTexts& t = pickupTexts(language);
    const std::string catbon = inz.text("CATBON");
    const std::string doorloop = inz.text("DOORLOOP");
    const bool principal = inz.text("PRININZ") == Session::ja;

    // Section and page header: the card's title on every page of the card.
    std::string head = lEindeSectie_ && !settings_.mailed ? newSection() : std::string();
    // Copies: each part numbered from 1; the cards after the first of a part go on counting.
    if (restartNumbers_) {
        head += sectionFormat({.restartPageNumbers = true});
        restartNumbers_ = false;
        // Outlasts this card: later ones then write a section format without the restart. As long
        // as beginCopies has not been called, neither of the two is written.
        numbersRestarted_ = true;
    } else if (numbersRestarted_) {
        head += sectionFormat({});
    }
    head += sectionFormat({.fromDocument = false, .withoutLineNumbers = true, .headerDistance = 567, .endnotesHere = true});
    // A copy title replaces the whole line. Otherwise code 123 on a Dutch card gives
    // "Afhaalkaart", the show's name and year, and "(Code 123)".
    const std::string title = !copyTitle_.empty() ? copyTitle_
                                                  : t.title + showNameWithYear(app_.show) + " (" + t.codeWord +
                                                        AllTrim(code_) + ")";
    if (!copyTitle_.empty()) {
        // Cards with a copy title alone get this footer; 18 half-points is 9 point.
        head += pageFooter(paragraphFormat({.align = Align::right}) +
                           inStyle({.halfPoints = 18, .bold = true, .plain = true}, RTFCONVERT("Pagina ") + pageNumberField()) +
                           paragraphEnd());
    }
    head += pageHeader(paragraphFormat({.tabs = leftTabs({0, 1135, 4310, 7315, 10080})}) + p.rtf_begin +
                       RTFOPMAAK(r.r_kop) + RTFCONVERT(title) + p.rtf_eind);
    if (!out_.RTFWRITE(head)) return Outcome::failed;
    // Set once a header has been written, so the first card opens without a section break and
    // later ones with one. Mailed cards go without.
    lEindeSectie_ = true;

    // The address, placed for the window envelope.
    std::string b;
    // Must agree with the test in envelopeFormat: that format hangs the first line, and the tab in
    // lead brings the text to its place. Mailed cards take the plain format even when envelope
    // measures are set.
    const bool envelope = !settings_.mailed && (settings_.envelopeLeftCm > 0 || settings_.envelopeRightCm > 0);
    b += settings_.mailed ? paragraphFormat({}) : envelopeFormat(settings_.envelopeLeftCm, settings_.envelopeRightCm);
    const std::string lead = envelope ? p.rtf_tab : std::string();
    b += line(r.r_tekst + "JNNN", lead + RTFCONVERT(AllTrim(NAAMNORMAAL(inz.text("NAAM")))));
    b += line(r.r_tekst, lead + RTFCONVERT(AllTrim(inz.text("ADRES"))));
    b += line(r.r_tekst, lead + RTFCONVERT(placeLine(app_.show, inz)));
    for (int i = 0; i < (settings_.mailed ? 3 : 6); ++i) b += kSpacer;
    // Ends the envelope indent for what follows. The tab stop at 2267 twips, about 4 cm, lines up
    // the values behind their labels.
    b += paragraphFormat({.tabs = leftTabs({0, 2267})});

    // The exhibitor's data.
    b += line(r.r_tekst + "NNJN", rtfText(t.dataHeading));
    b += line(r.r_tekst, rtfText(t.youthLabel) + p.rtf_tab +
                             rtfText(inz.text("JEUGD") == Session::ja ? t.youthYes : t.youthNo));
    b += line(r.r_tekst, rtfText(t.entriesLabel) + p.rtf_tab + AllTrim(ESTR(inz.number("AANTAL"), 3)) +
                             rtfText(t.total));
    // CATBON is text, so Val decides. Below 1 the line is dropped with suppressNo and otherwise
    // answers no. A count of 2 reads "2 catalogusbon(nen)" when the language is N, and "2*" in
    // another language.
    if (settings_.vouchers && !(settings_.suppressNo && Val(catbon) < 1)) {
        std::string answer = Val(catbon) < 1 ? t.no : catbon + (secondLanguage ? "*" : " catalogusbon(nen)");
        b += line(r.r_tekst, rtfText(t.catalogueLabel) + p.rtf_tab + RTFCONVERT(answer));
    }
    if (settings_.note && !Empty(inz.text("AANTEK"))) {
        b += line(r.r_tekst, rtfText(t.noteLabel) + p.rtf_tab + RTFCONVERT(AllTrim(inz.text("AANTEK"))));
    }
    if (settings_.passCards && !(settings_.suppressNo && Val(doorloop) < 1)) {
        const double n = Val(doorloop);
        std::string answer = t.no;
        if (n > 0) {
            // The ending follows the count: 1 gives "Ja, 1 kaart" and 2 "Ja, 2 kaarten"; in German
            // "karte" and "karten".
            if (language == "E") answer = "Yes, " + AllTrim(doorloop);
            else if (language == "D") answer = "Ja, " + AllTrim(doorloop) + " karte" + (n > 1 ? "n" : "");
            else answer = "Ja, " + AllTrim(doorloop) + " kaart" + (n > 1 ? "en" : "");
        }
        b += line(r.r_tekst, rtfText(t.passCardLabel) + p.rtf_tab + RTFCONVERT(answer));
    }
    if (settings_.principal && !(settings_.suppressNo && !principal)) {
        b += line(r.r_tekst,
                  rtfText(t.principalLabel) + p.rtf_tab + rtfText(principal ? t.principalYes : t.principalNo));
    }
    // A mailed card shows the e-mail address even when the setting for it is off.
    if ((settings_.email || settings_.mailed) && !Empty(inz.text("EMAIL"))) {
        b += line(r.r_tekst, RTFCONVERT("E-mail:") + p.rtf_tab + RTFCONVERT(AllTrim(inz.text("EMAIL"))));
    }
    const std::string telefoon = AllTrim(inz.text("TELEFOON"));
    const std::string mobiel = AllTrim(inz.text("MOBIEL"));
    if (!telefoon.empty() || !mobiel.empty()) {
        const std::string numbers = telefoon.empty() ? mobiel : telefoon + (mobiel.empty() ? "" : " / " + mobiel);
        b += line(r.r_tekst, rtfText(t.phoneLabel) + p.rtf_tab + RTFCONVERT(numbers));
    }
    std::string breeder;
    if (!Empty(inz.text("BONDSNR1"))) breeder = AllTrim(FKNRNAAM(1)) + " " + AllTrim(inz.text("BONDSNR1"));
    if (!Empty(inz.text("BONDSNR2"))) {
        // Two numbers are joined by a slash, as in "A 12/B 34" with A and B the names from
        // FKNRNAAM. The line itself is written even when both are blank.
        breeder += (breeder.empty() ? "" : "/") + AllTrim(FKNRNAAM(2)) + " " + AllTrim(inz.text("BONDSNR2"));
    }
    b += line(r.r_tekst, rtfText(t.breederLabel) + p.rtf_tab + RTFCONVERT(breeder));
    // Both tests count: a code may be filled in while meew stands at its end, and then there is no
    // transporter to print.
    if (!Empty(inz.text("RELACD")) && !meew.eof()) {
        b += line(r.r_tekst, rtfText(t.transporterLabel) + p.rtf_tab + RTFCONVERT(AllTrim(NAAMNORMAAL(meew.text("NAAM")))));
        b += line(r.r_tekst, p.rtf_tab + RTFCONVERT(AllTrim(meew.text("ADRES"))));
        b += line(r.r_tekst, p.rtf_tab + RTFCONVERT(placeLine(app_.show, meew)));
        if (!Empty(meew.text("TELEFOON"))) {
            b += line(r.r_tekst, p.rtf_tab + rtfText(t.phoneLabel) + RTFCONVERT(AllTrim(meew.text("TELEFOON"))));
        }
    }

    // The messages, and the show group the card is limited to.
    b += kSpacer;
    b += line(r.r_tekst + "NNJN", rtfText(t.messagesHeading));
    for (const std::string& message : settings_.messages) {
        // The default text with nothing after the colon is skipped like an empty message; once a
        // day follows it, it is printed.
        if (!Empty(message) && !bareCagingInLine(message)) b += line(r.r_tekst + "NJNN", RTFCONVERT(AllTrim(message)));
    }
    b += kSpacer;
    if (!Empty(settings_.showGroup)) {
        b += line(r.r_tekst + "NJNN",
                  RTFCONVERT("Deze afhaalkaart heeft alleen betrekking op: " + AllTrim(showGroupName_)));
        b += kSpacer;
    }
    // 992 twips is about 1.75 cm: the cage number stands before this stop and the description
    // after it, in the heading and in the entries below.
    b += RTFINSPRINGEN(992) + tabStops({leftTab(992)});
    const std::string heading = RTFOPMAAK(r.r_tekst + "JNJN");
    b += p.rtf_begin + heading + rtfText(t.cageHeading) + p.rtf_normal + p.rtf_tab + heading +
         rtfText(t.descriptionHeading) + p.rtf_normal + p.rtf_eind;
    if (!out_.RTFWRITE(b)) return Outcome::failed;

    // The entries, by animal group.
    const std::string name = inz.text("NAAM");
    progress.line([&] { return JUSTLEFT(code_) + " " + name; });
    // "^" stands for no group yet, and below for no judge yet, so the first entry differs from it
    // and gets its heading even when its own code is blank.
    std::string group = "^";
    std::string judge = "^";
    bool forSale = false;
    Status moved;
    // Relies on the entries of one exhibitor lying together in the order of cat; a code that came
    // back later would start a second card. A failed move ends the loop too and is told apart
    // after it.
    while (moved.ok() && !cat.eof() && cat.text("INZCD") == code_) {
        // Asked before an entry is built, so a stop falls between two entries; the part already
        // written stays in the output.
        if (progress.stopRequested("aanmaken afhaalkaarten")) return Outcome::stopped;
        std::string e;
        const std::string entryGroup = Left(cat.text("RASCD"), 2);
        // Compares the first two characters of RASCD with those of the entry before: 01, 01, 02
        // gives two headings, but 01, 02, 01 gives three, so the order of cat matters here.
        if (entryGroup != group) {
            group = entryGroup;
            e += kSpacer + p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT(AllTrim(GROEP(app_, group, 3)) + ":") +
                 p.rtf_eindkp;
        }
        // The judge is not reset at a new group, so one who goes on into the next group is not
        // named again.
        if (settings_.judge && cat.text("KEURMCD") != judge) {
            judge = cat.text("KEURMCD");
            // Without a judge record the name is empty, but the line with its label still appears.
            const std::string judgeName = app_.db.area(kKeurmArea).eof() ? "" : app_.db.area(kKeurmArea).text("NAAM");
            e += p.rtf_begin + p.rtf_tab + RTFOPMAAK(r.r_TekstVerrySmall + "NJJN") +
                 RTFCONVERT(t.judgeLabel +
                            AllTrim(NAAMNORMAAL(judgeName)) + KEURBEVOEGDHEID(app_)) +
                 p.rtf_eind;
        }
        const WorkArea& kleur = app_.db.area(kKleurArea);
        const WorkArea& klas = app_.db.area(kKlasArea);
        // Falls back to the first text when the second is blank, so a card in another language can
        // show a Dutch colour or class but no gap.
        const auto chosen = [secondLanguage](const std::string& first, const std::string& second) {
            return secondLanguage && !Empty(second) ? AllTrim(second) : AllTrim(first);
        };
        const std::string breed = chosen(RASNAAM(app_), RASNAAM2(app_));
        std::string description = breed + ", " + chosen(kleur.text("KLEUR"), kleur.text("KLEUR2")) + ", " +
                                  chosen(klas.text("KLASKORT"), klas.text("KLASKORT2"));
        if (!Empty(cat.text("MERK"))) description += ", " + AllTrim(cat.text("MERK"));
        e += p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(AllTrim(cat.text("KOOI"))) + p.rtf_tab +
             RTFCONVERT(description) + p.rtf_eind;

        const bool koop = cat.text("KOOP") == Session::ja;
        const bool marked = !Empty(cat.text("MARKCOLL"));
        if (koop || marked) {
            // Takes one of three forms, with A as the mark: "(A) Gemarkeerd voor collectie", "(Te
            // koop" with the price and a closing bracket, or the first followed by the second.
            std::string note = p.rtf_tab;
            if (marked) note += "(" + RTFCONVERT(cat.text("MARKCOLL")) + ")" + rtfText(t.collection);
            if (koop) {
                const std::string price = ESTR(VERKOOPPRIJS(app_, 4, cat.money("PRYS")), 7, 2);
                const std::string coupled =
                    Empty(cat.text("SAMEN")) ? std::string() : rtfText(t.with) + RTFCONVERT(ZOEKVERKOOP(app_));
                // Behind a mark the price keeps the width ESTR gave it; standing alone it is
                // trimmed.
                note += std::string(marked ? " " : "") + rtfText(t.forSale) + euroSign() + " " +
                        (marked ? price : AllTrim(price)) + coupled + ")";
                forSale = true;
            }
            e += p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "NJNN") + p.rtf_i + note + p.rtf_eind;
        }
        if (!out_.RTFWRITE(e)) return Outcome::failed;
        moved = cat.skip();
    }
    // Without this test a read error would pass for the end of the entries, and a cut-off card for
    // a complete one. readFailed_ tells it from a failed write, which returns the same outcome.
    if (!moved.ok()) {
        reportReadFailure(app_, moved);
        readFailed_ = true;
        return Outcome::failed;
    }
    // Comes once, after the last entry, when at least one entry was for sale.
    if (forSale && !out_.RTFWRITE(kSpacer + line(r.r_TekstSmall + "NJNN", rtfText(t.commission)))) {
        return Outcome::failed;
    }
    return Outcome::written;
}

}  // namespace zandor
