// The results document of one exhibitor, the attachment of the results mail: his address and
// contact data, the messages of the run, then per animal group his entries with cage,
// predicate and points, breed, colour, class and ring, with the judge, sale and collection
// notes; in Dutch, English or German by his country.
#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorereports.hpp"

namespace zandor {

namespace {

// The fixed texts of the document in the exhibitor's language (code page 850, not converted).
struct ResultsTexts {
    // The brace lists in resultsTexts fill these members by position, so a member added or moved
    // here has to be added or moved in all three languages.
    std::string breederLabel;
    std::string messagesTitle;
    std::string titleStart;
    std::string codeLabel;
    std::string phoneLabel;
    std::array<std::string, 3> columns;
    std::string forSale;
    std::string with;
    std::string collection;
    std::string judgeLabel;
    std::string saleNote;
    std::string dataLabel;
};

// Any language other than D or E gets the Dutch texts. The spaces at the ends of the texts count,
// since they are joined to names and prices without further spacing.
ResultsTexts resultsTexts(const std::string& language) {
    if (language == "D")
        return {"Registriernummer:", "Mitteilungen:", "Liste Punkte/Prädikaten "_cp, "Kode ", "Telefon: ",
                {"Käfig"_cp, "Präd/Punte"_cp, "Rasse, Farbe, Klasse, Täto/Ring"_cp}, "(Verkauf ", " mit ", " Sammlung ",
                "Preisrichter: ", "Die abgedruckte Verfkaufspreisen sind inklusive Verkaufsprovision!", "Daten:"};
    if (language == "E")
        return {"Fancier number:", "Notes:", "Overview results ", "Code ", "Phone: ",
                {"Pen", "Result", "Breed, color, class, ring/ear number"}, "(For sale ", " with ", " Collection ",
                "Judge: ", "The sale prices are inclusive sales commission!", "Data:"};
    return {"Fokkersnummer:", "Mededelingen:", "Overzicht behaalde resultaten ", "Code ", "Telefoon: ",
            {"Kooi", "Pred/punten", "Ras, kleur, klasse, merk/ring"}, "(Te koop ", " met ", " Gemarkeerd voor collectie ",
            "Keurmeester: ", "De vermelde verkoopprijzen zijn inclusief provisie!", "Gegevens:"};
}

// Serves as tab stop and as hanging indent in messages(), so a description that wraps stays in its
// own column.
constexpr int kDescriptionTab = 2551;

// Builds the document piece by piece and sends it through RtfRun. Only CAT is moved by this class
// itself; the exhibitor, judge, colour and class are read from the record their areas stand on, so
// those areas have to follow CAT.
class ResultsWriter {
public:
    ResultsWriter(App& app, RtfRun& out, const ResultsChoice& choice)
        : app_(app), out_(out), choice_(choice), p_(app.rtf), r_(app.user.r), cat_(app.db.area(kCatArea)),
          inz_(app.db.area(kInzArea)) {}

    // CAT must stand on the first entry of the exhibitor. After a written document it stands on
    // the first entry of the next one, or at the end, and the mail run relies on that to go on
    // without a skip of its own. Closing or abandoning the file is left to the caller.
    ResultsOutcome write(RunProgress& progress) {
        code_ = cat_.text("INZCD");
        const std::string language = TAALCODE(app_, inz_.text("LAND"));
        secondLanguage_ = language == "D" || language == "E";
        // Has to be set before head(), exhibitorBlock() and messages() are called, as they take
        // their labels from it.
        t_ = resultsTexts(language);
        if (!out_.RTFWRITE(head() + exhibitorBlock() + messages())) return ResultsOutcome::failed;
        progress.line([&] { return JUSTLEFT(code_) + " " + inz_.text("NAAM"); });
        // A start value unlike a two-character group, so the first entry gets a heading. With
        // groups 01, 01, 02 a heading comes before the first and the third entry.
        std::string group = "^";
        std::string judge = "^";
        bool forSale = false;
        Status moved;
        while (moved.ok() && !cat_.eof() && cat_.text("INZCD") == code_) {
            if (progress.stopRequested("aanmaken resultaten")) return ResultsOutcome::stopped;
            std::string text;
            if (Left(cat_.text("RASCD"), 2) != group) {
                group = Left(cat_.text("RASCD"), 2);
                text += paragraphOf(p_, r_.r_subkop, AllTrim(GROEP(app_, group, 3)) + ":", true);
            }
            // Compared apart from the group: a judge who goes on into the next group is not named
            // again, and a change of judge within a group is shown.
            if (choice_.judges && cat_.text("KEURMCD") != judge) {
                judge = cat_.text("KEURMCD");
                const WorkArea& keurm = app_.db.area(kKeurmArea);
                text += p_.rtf_begin + p_.rtf_tab + RTFOPMAAK(r_.r_TekstVerrySmall + "NJJN") +
                        RTFCONVERT(t_.judgeLabel + AllTrim(NAAMNORMAAL(keurm.eof() ? std::string() : keurm.text("NAAM"))) +
                                   KEURBEVOEGDHEID(app_)) +
                        p_.rtf_eind;
            }
            // Both read the current CAT record, so the text is made and written before the skip.
            text += entryLine() + noteLine(forSale);
            if (!out_.RTFWRITE(text)) return ResultsOutcome::failed;
            moved = cat_.skip(1);
        }
        // A failed skip also ends the loop, and is told apart here from the normal end, so that a
        // half-read list does not count as written.
        if (!moved.ok()) {
            reportShowTableFailure(app_, kCatArea, moved);
            return ResultsOutcome::failed;
        }
        if (forSale && !out_.RTFWRITE(kSmallLine + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "NJNN") +
                                      RTFCONVERT(t_.saleNote) + p_.rtf_eind))
            return ResultsOutcome::failed;
        if (!out_.RTFWRITE(p_.rtf_enddoc)) return ResultsOutcome::failed;
        return ResultsOutcome::written;
    }

private:
    // An empty paragraph in five-point type.
    inline static const std::string kSmallLine = spacerLine(10);

    std::string head() const {
        const std::string setup = pageSetupString({.marginLeft = 849, .marginRight = 567, .marginTop = 567,
                                                   .marginBottom = 567, .footnotes = false, .headerDistance = 567});
        const std::string title = t_.titleStart + showNameWithYear(app_.show) + " (" +
                                  t_.codeLabel + AllTrim(code_) + ")";
        return documentHeader(p_, r_, setup) + Session::cLineFeed +
               pageHeader(paragraphFormat({.tabs = leftTabs({0, 1135, 4310, 7315, 10080})}) +
                          paragraphOf(p_, r_.r_kop, title));
    }

    std::string plain(const std::string& text) const { return paragraphOf(p_, r_.r_tekst, text); }
    // The tab between label and value lands on the stop that exhibitorBlock() sets before its
    // first labelled line.
    std::string labelled(const std::string& label, const std::string& value) const {
        return p_.rtf_begin + RTFOPMAAK(r_.r_tekst) + RTFCONVERT(label) + p_.rtf_tab + RTFCONVERT(value) + p_.rtf_eind;
    }

    std::string exhibitorBlock() const {
        // Trimmed again as a whole, so a missing postcode leaves no space before the town.
        std::string place = AllTrim(AllTrim(inz_.text("POSTCD")) + " " + AllTrim(inz_.text("PLAATS")));
        place += countryInBrackets(app_.show, inz_.text("LAND"));
        std::string b = paragraphOf(p_, r_.r_tekst + "JNNN", AllTrim(NAAMNORMAAL(inz_.text("NAAM")))) +
                        plain(AllTrim(inz_.text("ADRES"))) + plain(place) + kSmallLine + kSmallLine + kSmallLine +
                        paragraphFormat({.tabs = leftTabs({2267})}) +
                        paragraphOf(p_, r_.r_tekst + "NNJN", t_.dataLabel) + kSmallLine +
                        labelled("E-mail:", AllTrim(inz_.text("EMAIL")));
        const std::string phone = AllTrim(inz_.text("TELEFOON"));
        const std::string mobile = AllTrim(inz_.text("MOBIEL"));
        // Either number appears alone or both as "phone / mobile"; with neither, the line is left
        // out.
        if (!phone.empty() || !mobile.empty())
            b += labelled(t_.phoneLabel, phone.empty() ? mobile : phone + (mobile.empty() ? "" : " / " + mobile));
        std::string numbers;
        if (!Empty(inz_.text("BONDSNR1"))) numbers = AllTrim(FKNRNAAM(1)) + " " + AllTrim(inz_.text("BONDSNR1"));
        // The slash comes only after a first number, so an exhibitor with just BONDSNR2 gets no
        // leading slash.
        if (!Empty(inz_.text("BONDSNR2")))
            numbers += (numbers.empty() ? "" : "/") + AllTrim(FKNRNAAM(2)) + " " + AllTrim(inz_.text("BONDSNR2"));
        return b + labelled(t_.breederLabel, numbers);
    }

    std::string messages() const {
        std::string m = kSmallLine;
        std::string lines;
        for (const std::string& message : choice_.messages) {
            if (!Empty(message)) lines += paragraphOf(p_, r_.r_tekst + "NJNN", AllTrim(message));
        }
        // The title appears only when at least one message has text; the column headings below are
        // written in any case.
        if (!lines.empty()) m += paragraphOf(p_, r_.r_tekst + "NNJN", t_.messagesTitle) + lines;
        const std::string heading = RTFOPMAAK(r_.r_tekst + "JNJN");
        return m + kSmallLine +
               // The description after a column as wide as its heading in each language
               // ("Pred/punten", "Präd/Punte"), with room between them.
               paragraphFormat({.firstLineIndent = -kDescriptionTab, .leftIndent = kDescriptionTab, .widowControl = true,
                                .tabs = leftTabs({992, kDescriptionTab})}) +
               p_.rtf_begin + heading + RTFCONVERT(t_.columns[0]) + p_.rtf_normal + p_.rtf_tab + heading +
               RTFCONVERT(t_.columns[1]) + p_.rtf_normal + p_.rtf_tab + heading + RTFCONVERT(t_.columns[2]) +
               p_.rtf_normal + p_.rtf_eind;
    }

    // German and English share the second name. Where that is blank the first one is used, so a
    // colour with an empty KLEUR2 still prints its KLEUR.
    std::string named(const std::string& first, const std::string& second) const {
        return secondLanguage_ && !Empty(second) ? AllTrim(second) : AllTrim(first);
    }

    std::string entryLine() {
        const WorkArea& kleur = app_.db.area(kKleurArea);
        const WorkArea& klas = app_.db.area(kKlasArea);
        const std::string pred = AllTrim(cat_.text("PRED"));
        std::string description = named(RASNAAM(app_), RASNAAM2(app_)) + ", " +
                                  named(kleur.eof() ? "" : kleur.text("KLEUR"), kleur.eof() ? "" : kleur.text("KLEUR2")) +
                                  ", " + named(klas.eof() ? "" : klas.text("KLASKORT"), klas.eof() ? "" : klas.text("KLASKORT2"));
        if (!Empty(cat_.text("MERK"))) description += ", " + AllTrim(cat_.text("MERK"));
        // The space belongs to the predicate: "ZG" with 95 points gives "ZG 95", and points alone
        // start without a space.
        return p_.rtf_begin + RTFOPMAAK(r_.r_tekst) + RTFCONVERT(AllTrim(cat_.text("KOOI"))) + p_.rtf_tab +
               RTFCONVERT(pred + (pred.empty() ? "" : " ") + AllTrim(cat_.text("PUNTEN"))) + p_.rtf_tab +
               RTFCONVERT(description) + p_.rtf_eind;
    }

    // Gives nothing for an entry neither for sale nor marked. forSale is only ever set to true, so
    // one entry for sale is enough for the sale note at the end of the document.
    std::string noteLine(bool& forSale) {
        const bool koop = cat_.text("KOOP") == Session::ja;
        const bool marked = !Empty(cat_.text("MARKCOLL"));
        if (!koop && !marked) return {};
        std::string note;
        // Converted here already, like the other texts in the note, so the finished note goes out
        // below without another RTFCONVERT.
        const std::string mark = marked ? "(" + RTFCONVERT(cat_.text("MARKCOLL")) + ")" + RTFCONVERT(t_.collection) : "";
        if (koop) {
            const std::string price = ESTR(VERKOOPPRIJS(app_, 4, cat_.money("PRYS")), 7, 2);
            // SAMEN is filled in CAT when entries are coupled for sale, so a single sale shows
            // only its price.
            const std::string coupled =
                Empty(cat_.text("SAMEN")) ? std::string() : RTFCONVERT(t_.with + ZOEKVERKOOP(app_));
            // The closing bracket belongs to the one that opens the forSale text. The price keeps
            // its width of 7 only after a collection mark; otherwise it is trimmed.
            note = p_.rtf_tab + p_.rtf_tab + mark + (marked ? " " : "") + RTFCONVERT(t_.forSale) + euroSign() + " " +
                   (marked ? price : AllTrim(price)) + coupled + ")";
            forSale = true;
        } else {
            note = p_.rtf_tab + mark;
        }
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "NJNN") + p_.rtf_i + note + p_.rtf_eind;
    }

    App& app_;
    RtfRun& out_;
    const ResultsChoice& choice_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    const WorkArea& inz_;
    // Empty until write() fills it, as are code_ and the language flag; the private methods count
    // on that having happened.
    ResultsTexts t_;
    std::string code_;
    bool secondLanguage_ = false;
};

}  // namespace

// Expects out to be prepared already, and uses a new writer for each exhibitor, so no language or
// code carries over to the next document.
ResultsOutcome writeResultsDocument(App& app, RtfRun& out, const ResultsChoice& choice, RunProgress& progress) {
    return ResultsWriter(app, out, choice).write(progress);
}

}  // namespace zandor
