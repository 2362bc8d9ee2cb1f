// "Fotografenlijst / diploma's": the winners of a range of prize codes on landscape A4, under
// the name of each prize: the exhibitor and his town, the animal, its points or predicate, its
// cage and the judge, for whoever photographs the winners or writes the diplomas.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The letter of a prize code: the code of its pair must be a prize of the base file, whose
// name is shown beside the letter (blanked when it is not).
Check baseFilePrize(App& app, const Field& number, int row) {
    Check check{[&app, &number, row](Field& letter) {
                const std::string code = pairKey(number.text(), letter.text());
                if (Empty(code)) return letter.refuse("Voer een EPnummer of A-nummer in");
                const bool found = seekInOrder(app, kEpvArea, kEpvByCode, code);
                sayInColour(app, 1, row, 30, PADRIGHT(found ? app.db.area(kEpvArea).text("NAAM") : "", 48));
                return found;
            },
            "een ereprijs van het basisbestand (F4/F6=Zoeken)"};
    return check.onEveryLeave();
}

// F4/F6 on the number of a pair: a prize of the base file fills number and letter.
void searchPrizeCode(InputScreen& screen, Field& number, Field& letter) {
    App& app = screen.app();
    screen.form().onSearch(screen.form().numberOf(number), [&app, &number, &letter](SearchBy) {
        std::string code;
        if (!ZOEKOPINDBF(app, kEpvArea, "", kEpvByCode, code)) return;
        code = PADRIGHT(code, 6);
        number.value() = PADRIGHT(JUSTLEFT(code.substr(0, 5)), number.width());
        letter.value() = code.substr(5, 1);
    });
}

class PhotographersWriter {
public:
    explicit PhotographersWriter(AwardedListRun& run) : run_(run), app_(run.app()), p_(run.p()), r_(app_.user.r) {}

    void write() {
        if (!run_.write(head())) return;
        WorkArea& epi = run_.epi();
        while (!run_.atEnd()) {
            if (run_.stopRequested("aanmaken fotografenlijst")) return;
            if (epi.text("EPCD") != prize_) {
                prize_ = epi.text("EPCD");
                if (!run_.write(prizeHeading())) return;
            }
            // A prize not awarded ("NT") holds no entry data.
            if (!Empty(epi.text("RASCD"))) {
                run_.progress([&epi] { return AllTrim(epi.text("EPCD")) + " " + epi.text("KOOI"); });
                if (!run_.write(entry())) return;
            }
            if (!run_.next()) return;
        }
        run_.finish(p_.rtf_enddoc);
    }

private:
    // The winner after a code as wide as "EPnr" and "100A" with room between; the animal after a
    // winner of a long name and place.
    static constexpr int kWinnerTab = 850;
    static constexpr int kAnimalTab = 5400;

    std::string head() const {
        const PageSetup page{.landscape = true, .marginLeft = 1015};
        const std::string show = showNameWithYear(app_.show);
        return documentHeader(p_, r_, pageSetupString(page)) +
               pageHeader(paragraphFormat({.tabs = {leftTab(0), leftTab(kWinnerTab), leftTab(kAnimalTab)}}) + p_.rtf_begin +
                          RTFOPMAAK(r_.r_kop) + "FOTOGRAFENLIJST " + RTFCONVERT(show) + p_.rtf_eind + p_.rtf_regel +
                          p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JJNN") +
                          tabbed(p_, {"EPnr", "Inzender", "Gegevens dier"}) + p_.rtf_eind) +
               paragraphFormat({.firstLineIndent = -kAnimalTab, .leftIndent = kAnimalTab, .tabs = {leftTab(kWinnerTab)}});
    }

    // The name of the prize from the base file; a prize the base file lacks is headed by its
    // code and the description it has in the show.
    std::string prizeHeading() const {
        const WorkArea& epi = run_.epi();
        const bool known = seekInOrder(app_, kEpvArea, kEpvByCode, epi.text("EPCD"));
        const std::string name = known ? AllTrim(app_.db.area(kEpvArea).text("NAAM"))
                                       : AllTrim(AllTrim(epi.text("EPCD")) + " " + AllTrim(epi.text("NAAM")));
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNNN") + RTFCONVERT(name) + p_.rtf_eindkp;
    }

    std::string entry() const {
        const WorkArea& epi = run_.epi();
        const WorkArea& inz = app_.db.area(kInzArea);
        const WorkArea& cat = app_.db.area(kCatArea);
        // Breed, variety, colour and class, each when the animal has it.
        std::string animal;
        const auto part = [&animal](const std::string& text) {
            if (!text.empty()) animal += (animal.empty() ? "" : ", ") + text;
        };
        part(AllTrim(app_.db.area(kRasArea).text("RAS")));
        if (!Empty(epi.text("SUBRASCD"))) part(AllTrim(app_.db.area(kVarieteitArea).text("NAAM")));
        part(Lower(AllTrim(app_.db.area(kKleurArea).text("KLEUR"))));
        part(Lower(AllTrim(app_.db.area(kKlasArea).text("KLAS"))));
        std::string text = RTFCONVERT(animal);
        const int group = static_cast<int>(Val(Left(epi.text("RASCD"), 2)));
        if (CATINSTELLINGPUNTENPRED(app_, 2, group) == Session::nee)
            text += ", " + RTFCONVERT(AllTrim(cat.text("PUNTEN"))) + " punten";
        else
            text += ", predikaat " + RTFCONVERT(AllTrim(cat.text("PRED")) + "/" + AllTrim(cat.text("PUNTEN")));
        text += ", kooi " + RTFCONVERT(AllTrim(epi.text("KOOI")));
        const std::string winner = AllTrim(NAAMNORMAAL(inz.text("NAAM"))) + ", " + AllTrim(inz.text("PLAATS"));
        const std::string judge = AllTrim(NAAMNORMAAL(app_.db.area(kKeurmArea).text("NAAM")));
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + RTFCONVERT(AllTrim(epi.text("EPCD"))) + p_.rtf_tab +
               RTFCONVERT(winner) + p_.rtf_tab + text + p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) +
               p_.rtf_tab + p_.rtf_tab + "keurmeester " + RTFCONVERT(judge) + p_.rtf_eind;
    }

    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    std::string prize_ = "~";  // no code is "~": the first row starts a heading
};

}  // namespace

void EPee(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Standaardlijst", "Overzichten prijzen");
    screen.explain(2, {{3, "Dit overzicht kan worden gebruikt voor Kleindier Magazine, diploma's etc."}});
    screen.status(Session::cTekstZoekPgdn);
    Field& showGroup = showGroupField(screen, 7, 2, 27, 31);
    screen.prompt(9, 5, "Van de diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 10, 5);
    screen.prompt(12, 2, "Vanaf ereprijs", 20);
    Field& fromNumber = screen.field(12, 24, std::string(5, ' '), "@K 99999");
    screen.prompt(13, 2, "A-nummer", 20);
    Field& fromLetter = screen.field(13, 24, std::string(" "), "@! A", baseFilePrize(app, fromNumber, 13));
    screen.prompt(15, 2, "Tot en met ereprijs", 20);
    Field& toNumber = screen.field(15, 24, std::string(5, ' '), "@K 99999");
    screen.prompt(16, 2, "A-nummer", 20);
    Field& toLetter = screen.field(16, 24, std::string(" "), "@! A", baseFilePrize(app, toNumber, 16));
    searchPrizeCode(screen, fromNumber, fromLetter);
    searchPrizeCode(screen, toNumber, toLetter);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    const std::string from = pairKey(fromNumber.text(), fromLetter.text());
    const std::string to = pairKey(toNumber.text(), toLetter.text());
    const Filter asked = selectionFilter(
        {.awardedOnly = false, .showGroup = storedCode(showGroup.text()), .groups = cleanedGroupList(groups)});
    const Filter filter{"EPI->epcd >= \"" + from + "\" .and. EPI->epcd <= \"" + to + "\" .and. " + asked.text +
                            " .and. !Empty(EPI->kooi)",
                        [from, to, asked](const WorkArea& a) {
                            const std::string code = a.text("EPCD");
                            return code >= from && code <= to && !Empty(a.text("KOOI")) && asked.predicate(a);
                        }};
    AwardedListRun run(app, "EP Fotografenlijst EP vanaf " + AllTrim(from) + " tot en met " + AllTrim(to));
    if (!run.open(0, filter)) return;
    PhotographersWriter(run).write();
}

}  // namespace zandor
