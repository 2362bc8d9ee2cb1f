// "Lijsten voor inzenders / uitgifte EP" (EPeba): the prizes the show hands out, a section per
// exhibitor in his own language (Dutch, German or English) with his address, the notices of
// the run, his prizes by animal group and kind, and his money total with the account it is
// paid to. When the show pays in cash, a run for all exhibitors ends with the cash total.
#include <algorithm>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Asks for the selection, opens a run over the matching EPI rows and writes them as one RTF
// document with a section per exhibitor. EPeba controls the order: readIssueForm fills
// IssueAnswers, issueFilter turns these into the row filter, and IssueWriter walks the run. The
// writer starts a section whenever INZCD changes, so the run must deliver the rows of one
// exhibitor together. Names, address, breed and colour are read from related tables at the current
// EPI row, so they must be taken before the run moves on.
std::string accountInGroups(std::string_view account) {
    std::string whole;
    for (const char c : account)
        if (c != ' ') whole += c;
    std::string grouped;
    // The old spaces are gone by now, so the groups do not depend on how the account was typed:
    // "NL12 345 6789" becomes "NL123456789" and then "NL12 3456 789". substr shortens the last
    // group by itself, and an empty account gives an empty text.
    for (std::size_t i = 0; i < whole.size(); i += 4) grouped += (grouped.empty() ? "" : " ") + whole.substr(i, 4);
    return grouped;
}

namespace {

constexpr int kIssueByExhibitorName = 17;  // the temporary order of a run by name
const std::string kSmallEmptyLine = spacerLine(10);
const std::string kEuro = euroSign();

// The fixed texts of one language.
struct IssueTexts {
    // The labels carry their own colon and closing space where a value is joined directly behind
    // them. The column titles stand in the order in which prizeLine writes its five fields, so the
    // two must change together.
    std::string title, code, entries, phone, youth, yes, no, notices;
    std::vector<std::string> columns;
};

// "D" selects German, not Dutch; Dutch is the fallback for any code other than "D" and "E". The
// texts are static, so the reference stays valid while write() uses it for a whole section.
const IssueTexts& issueTexts(const std::string& language) {
    static const IssueTexts dutch{"Uitgiftelijst prijzen ", "Code: ", "Aantal ingeschreven: ", "Telefoon: ",
                                  "Jeugd:", "Ja", "Nee", "Mededelingen:",
                                  {"Prijsnr", "Te ontvangen", "Wegens", "Kooi", "Ras, kleur en klasse"}};
    static const IssueTexts german{"Preisenaufgabe ", "Kode: ", "Anzahl Tieren: ", "Telefon: ", "Jugend:", "Ja",
                                   "Nein", "Mitteilungen:",
                                   {"Preis", "Zu empfangen", "Wegen", "Käfig"_cp, "Rasse, farbe und klasse"}};
    static const IssueTexts english{"Prizelist ", "Code: ", "Total entries: ", "Phone: ", "Junior:", "Yes", "No",
                                    "Notes:", {"Prize", "To recieve", "For", "Pen", "Breed, color and class"}};
    if (language == "D") return german;
    if (language == "E") return english;
    return dutch;
}

// Filled by readIssueForm only after the form is confirmed. IssueWriter keeps a reference to it,
// so it must outlive the writer, while issueFilter takes a copy.
struct IssueAnswers {
    std::string showGroup;             // as stored, blank: every show group
    bool byName = true;
    std::optional<std::string> groups;  // cleaned, when only some animal groups
    std::string exhibitor;             // as stored, blank: every exhibitor
    std::string notice1, notice2;
};

// One prize line of an exhibitor, kept until all his prizes are read: his prizes are written
// by animal group and kind, whatever order EPI gives them in.
struct IssueLine {
    // write() takes the first four characters as animal group plus kind, so these two stored
    // fields must fill exactly four places together. Trimming either would mix characters of the
    // prize code into the heading test.
    std::string key;  // animal group, kind, prize code
    std::string heading;
    std::string text;
};

// Holds the state of one document: whether a header has been written and the money total so far.
// An object therefore serves for a single write().
class IssueWriter {
public:
    IssueWriter(AwardedListRun& run, const IssueAnswers& a)
        : run_(run), app_(run.app()), p_(run.p()), r_(app_.user.r), a_(a), countries_(app_) {}
    IssueWriter(const IssueWriter&) = delete;
    IssueWriter& operator=(const IssueWriter&) = delete;

    // Two nested loops over the same run: the outer one opens a section, the inner one reads rows
    // until the exhibitor changes or the run ends. The returns inside the loops skip finish(), so
    // a stopped or failed run gets neither the closing page nor rtf_enddoc.
    void write() {
        if (!run_.write(documentHeader(p_, r_, pageSetupString(page())) + columnFormat())) return;
        WorkArea& epi = run_.epi();
        while (!run_.atEnd()) {
            const std::string exhibitor = epi.text("INZCD");
            const IssueTexts& t = issueTexts(TAALCODE(app_, app_.db.area(kInzArea).text("LAND")));
            if (!run_.write(sectionHead(t) + addressBlock(t))) return;
            // Kept before the rows are read. After the inner loop EPI stands on the next exhibitor
            // or at the end, and the related INZ record would no longer give this exhibitor's
            // account.
            const std::string account = AllTrim(app_.db.area(kInzArea).text("BGNR"));
            run_.progress([this] {
                const WorkArea& inz = app_.db.area(kInzArea);
                return JUSTLEFT(run_.epi().text("INZCD")) + " " + inz.text("NAAM");
            });
            Money total;
            std::vector<IssueLine> lines;
            // atEnd() is tested before the code is compared, so no field is read past the last
            // row. next() is the only step forward, and it comes after the line and the amount are
            // taken.
            while (!run_.atEnd() && epi.text("INZCD") == exhibitor) {
                if (run_.stopRequested("aanmaken RTF prijzen inzenders")) return;
                lines.push_back(prizeLine());
                if (epi.text("GELD") == Session::ja) total += epi.money("BEDRAG");
                if (!run_.next()) return;
            }
            // Rows with an equal key, such as one prize code awarded more than once, keep the
            // order in which the run gave them, because the sort is stable.
            std::stable_sort(lines.begin(), lines.end(),
                             [](const IssueLine& x, const IssueLine& y) { return x.key < y.key; });
            std::string heading = "^";  // no animal group and kind is "^"
            for (const IssueLine& line : lines) {
                // Lines whose keys start with 03A1, 03A1 and 05A1 get a heading before the first
                // and the third. This works only on sorted lines; otherwise a heading would return
                // each time its group came back.
                if (line.key.substr(0, 4) != heading) {
                    heading = line.key.substr(0, 4);
                    if (!run_.write(line.heading)) return;
                }
                if (!run_.write(line.text)) return;
            }
            if (!run_.write(exhibitorTotal(total, account))) return;
            runTotal_ += total;
        }
        run_.finish(closingPage() + p_.rtf_enddoc);
    }

private:
    static PageSetup page() {
        return {.landscape = true, .marginLeft = 992, .hyphenationZone = 673, .headerDistance = 567};
    }
    static std::string columnFormat() { return paragraphFormat({.tabs = leftTabs({0, 1135, 4310, 7315, 10080})}); }

    // The text must already be converted, since piece() adds it unchanged. That lets callers put
    // rtf_tab between converted parts, where converting the joined text would treat the tab code
    // as ordinary characters.
    std::string piece(const std::string& style, const std::string& converted) const {
        return p_.rtf_begin + RTFOPMAAK(style) + converted + p_.rtf_eind;
    }

    // A new section for every exhibitor after the first, so each starts on a new page, with
    // its page header.
    std::string sectionHead(const IssueTexts& t) {
        const WorkArea& epi = run_.epi();
        const WorkArea& inz = app_.db.area(kInzArea);
        std::string text = headerWritten_ ? newSection() + sectionFormat({.headerDistance = 567, .endnotesHere = true}) : std::string();
        headerWritten_ = true;
        const std::string style = Left(r_.r_kop, 2) + "JNNN";
        // The show group's name is printed only when one was chosen. The tab after it is written
        // in both cases, so the exhibitor's name stays at the right margin.
        const std::string group = Empty(a_.showGroup) ? "" : RTFCONVERT(AllTrim(app_.db.area(kSubshowArea).text("NAAM")));
        const std::string lines =
            paragraphFormat({.tabs = {leftTab(0), rightTab(14733)}}) +
            piece(style, RTFCONVERT(t.title + showNameWithYear(app_.show)) + p_.rtf_tab +
                             RTFCONVERT(t.code + AllTrim(epi.text("INZCD")))) +
            piece(style, group + p_.rtf_tab + RTFCONVERT(AllTrim(inz.text("NAAM"))));
        return text + pageHeader(lines) + columnFormat();
    }

    std::string addressBlock(const IssueTexts& t) const {
        const WorkArea& inz = app_.db.area(kInzArea);
        const auto trimmed = [&inz](const char* field) { return AllTrim(inz.text(field)); };
        const std::string& tekst = r_.r_tekst;
        std::string text = paragraphFormat({.tabs = {leftTab(0), leftTab(3200)}});
        text += piece(tekst, RTFCONVERT(t.youth) + p_.rtf_tab + RTFCONVERT(inz.text("JEUGD") == Session::ja ? t.yes : t.no));
        // The number comes from the exhibitor's own record and not from the rows of the run, so a
        // choice of animal groups or show group does not lower it.
        text += piece(tekst, RTFCONVERT(t.entries) + p_.rtf_tab + AllTrim(ESTR(inz.number("AANTAL"), 3)) +
                                 (Empty(a_.exhibitor) ? "" : " (totaal)"));
        text += kSmallEmptyLine;
        // The negative first-line indent cancels the left indent: a paragraph starts at 8358 -
        // 8358 = 0, and its wrapped lines continue at 8358.
        text += paragraphFormat({.firstLineIndent = -8358, .leftIndent = 8358,
                                 .tabs = {leftTab(0), leftTab(708), leftTab(3400), leftTab(7508), leftTab(8358),
                                          rightTab(14733)}});
        // A line of the address only where the exhibitor has it: no empty line for a street
        // or a place not filled in.
        const auto lineOf = [&](const std::string& value) {
            return AllTrim(value).empty() ? std::string() : piece(tekst, RTFCONVERT(AllTrim(value)));
        };
        text += piece(tekst + "JNNN", RTFCONVERT(trimmed("NAAM")));
        text += lineOf(trimmed("ADRES"));
        // Trimming the joined pair removes the space left over when postcode or place is empty.
        // The country is added after that, so the line is also written when only the country has
        // text.
        text += lineOf(AllTrim(trimmed("POSTCD") + " " + trimmed("PLAATS")) +
                       countryInBrackets(app_.show, trimmed("LAND")));
        const std::string phone = trimmed("TELEFOON");
        const std::string mobile = trimmed("MOBIEL");
        if (!phone.empty() || !mobile.empty()) {
            // Two numbers give "phone/mobile", a single one stands without the slash. lineOf
            // cannot guard this line, because the label alone would already make it non-empty.
            const std::string numbers = phone.empty() ? mobile : mobile.empty() ? phone : phone + "/" + mobile;
            text += piece(tekst, RTFCONVERT(t.phone + numbers));
        }
        std::string breeder;
        if (!Empty(inz.text("BONDSNR1"))) breeder = AllTrim(FKNRNAAM(1)) + ": " + inz.text("BONDSNR1");
        if (!Empty(inz.text("BONDSNR2")))
            breeder += (breeder.empty() ? "" : " ") + AllTrim(FKNRNAAM(2)) + ": " + inz.text("BONDSNR2");
        text += lineOf(breeder);
        text += kSmallEmptyLine;
        // One filled notice is enough to print the block, and then both notice lines are written,
        // also when one of them is empty.
        if (!Empty(a_.notice1) || !Empty(a_.notice2)) {
            text += piece(tekst + "NNJN", RTFCONVERT(t.notices));
            text += piece(tekst + "NJNN", RTFCONVERT(AllTrim(a_.notice1)));
            text += piece(tekst + "NJNN", RTFCONVERT(AllTrim(a_.notice2)));
            text += kSmallEmptyLine;
        }
        std::string columns;
        for (const std::string& title : t.columns) columns += RTFCONVERT(title) + p_.rtf_tab;
        return text + piece(r_.r_TekstVerrySmall + "JNJN", columns);
    }

    // Reads the current EPI row and its related tables, so it must be called before next(). The
    // heading is made for every row, because only after sorting is it known which line comes first
    // in its group.
    IssueLine prizeLine() {
        const WorkArea& epi = run_.epi();
        const std::string group = epi.text("GROEPCD");
        const std::string kind = epi.text("EPSOORT");
        const std::string heading = piece(r_.r_TekstVerrySmall + "JNNJ",
                                          RTFCONVERT(AllTrim(EPCODE(app_, kind, 2)) + " " +
                                                     Lower(AllTrim(GROEP(app_, group, 3))) + ":"));
        std::string number = AllTrim(epi.text("EPCD"));
        // The abbreviation goes only into the printed number. The sort key below uses the stored
        // EPCD, so this setting does not change the order of the lines.
        if (app_.show.mm_EpAfkortingAan == Session::ja) number = AllTrim(GROEP(app_, group, 4)) + number;
        std::string text = RTFCONVERT(number) + p_.rtf_tab;
        // The asterisk ties the line to the "* Totaal geldprijzen" line, and both follow the same
        // GELD test as the sum in write(). kEuro stays outside RTFCONVERT here and in the totals,
        // as it is joined to text that is already converted.
        if (epi.text("GELD") == Session::ja)
            text += std::string("*") + kEuro + " " + AllTrim(ESTR(epi.money("BEDRAG"), 8, 2)) + " (" +
                    RTFCONVERT(AllTrim(epi.text("WAARDE"))) + ")";
        else
            text += RTFCONVERT(AllTrim(epi.text("WAARDE")));
        text += p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("NAAM"))) + p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("KOOI"))) +
                p_.rtf_tab;
        text += RTFCONVERT(joinPresent({RASNAAM(app_), app_.db.area(kKleurArea).text("KLEUR"),
                                        app_.db.area(kKlasArea).text("KLASKORT")}));
        return {group + kind + epi.text("EPCD"), heading, piece(r_.r_TekstVerrySmall, text)};
    }

    // The payment sentence needs both bank payment and a total above zero; an exhibitor without
    // money prizes sees just the zero total. Without an account the sentence asks him to give one.
    std::string exhibitorTotal(Money total, const std::string& account) const {
        std::string text = RTFCONVERT("* Totaal geldprijzen: ") + kEuro + " " + AllTrim(ESTR(total, 12, 2));
        if (app_.show.mm_EpPerKasUitbetalen == Session::nee && total > Money()) {
            const std::string where =
                account.empty() ? "nog opgeven aan de organisatie van de show!" : accountInGroups(account);
            text += RTFCONVERT(" (geldprijzen worden per bank uitbetaald op: " + where + ")");
        }
        return kSmallEmptyLine + piece(r_.r_tekst + "JJNN", text);
    }

    // With cash payment, a run for all exhibitors ends with the cash total on a page of its own.
    std::string closingPage() const {
        // An empty result means that finish() writes only the end of the document. The page is
        // left out for a single exhibitor, whose own section already shows the same total.
        if (app_.show.mm_EpPerKasUitbetalen != Session::ja || !Empty(a_.exhibitor)) return {};
        const std::string gap = std::string(kSmallEmptyLine) + kSmallEmptyLine + kSmallEmptyLine;
        const std::string selection = a_.groups ? "Diergroepen: " + *a_.groups : "Alle diergroepen en bonden";
        // A section of its own: not under the last exhibitor's header.
        return sectionBreak(false) + pageHeader("") + piece(r_.r_tekst, RTFCONVERT(showNameWithYear(app_.show))) + gap +
               piece(r_.r_tekst, RTFCONVERT(selection)) + gap +
               piece(r_.r_tekst, RTFCONVERT("Totaal geldprijzen: ") + kEuro + " " + AllTrim(ESTR(runTotal_, 12, 2))) +
               gap + piece(r_.r_tekst, RTFCONVERT("Afgedrukt op: " + DTOC(app_.clock.today()) + " " + app_.clock.time()));
    }

    // Members are initialised in the order declared here. app_ comes from run_, and r_ and
    // countries_ come from app_, so these must stay below what they are made from.
    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const IssueAnswers& a_;
    bool headerWritten_ = false;
    // Grows by each exhibitor's total once his section is written, so it is complete only after
    // the outer loop, when closingPage() prints it.
    Money runTotal_;
    // The language of a section comes from the exhibitor's country: the countries are read
    // for as long as the list is written.
    CountriesForLanguages countries_;
};

// The prizes of the list: handed out, awarded, of the show group, the animal groups and the
// exhibitor asked.
Filter issueFilter(const IssueAnswers& a) {
    std::string text = "EPI->uitkeren=\"J\" .and. EPI->toeken=\"J\" .and. !Empty(EPI->kooi) .and. !(\"NT\" $ EPI->kooi)";
    if (a.groups) text += " .and. " + animalGroupFilter(*a.groups).text;
    if (!Empty(a.exhibitor)) text += " .and. EPI->inzcd=\"" + a.exhibitor + "\"";
    if (!Empty(a.showGroup)) text += " .and. EPI->subshowcd=\"" + a.showGroup + "\"";
    return {text, [a](const WorkArea& epi) {
                return epi.text("UITKEREN") == Session::ja && isAwarded(epi) &&
                       (!a.groups || EPDierGroepCheck(epi, *a.groups)) &&
                       (Empty(a.exhibitor) || epi.text("INZCD") == a.exhibitor) &&
                       (Empty(a.showGroup) || epi.text("SUBSHOWCD") == a.showGroup);
            }};
}

// Returns false when the form is left without confirming, and the answers are then untouched,
// because they are filled only after run() succeeds.
bool readIssueForm(App& app, IssueAnswers& answers) {
    InputScreen screen(app, "Lijsten inzenders", "Overzichten toegekende prijzen");
    const bool cash = app.show.mm_EpPerKasUitbetalen == Session::ja;
    screen.prompt(2, 5, "Instelling per kas uitbetalen geldprijzen op show", 55);
    // One column to the left of the fields, so that "Contant uitbetalen" ends at column 80.
    screen.alsoPaint([&app, cash] { sayInColour(app, 4, 2, 62, cash ? "Contant uitbetalen" : "Per bank betalen"); });
    screen.status(Session::cTekstZoek);
    Field& showGroup = showGroupField(screen, 4);
    screen.prompt(6, 5, "In volgorde van: (N)aam  of (I)inzenderscode", 55);
    Field& order = screen.field(6, 63, std::string("N"), "!", oneOf("NI"));
    Field& which = allOrSomeGroupsField(screen, 7, 55, 63);
    const AllOrOne one(screen, 8, 5, "(A)lle inzenders/prijswinnnaars of (E)én inzender"_cp, 55, 63);
    screen.prompt(10, 5, "Op de lijst af te drukken mededelingen:");
    // The template has 125 places, one "!" that makes the first character a capital and 124 times
    // "X", equal to the 125 characters of both notice values. A change of length has to be made in
    // all three.
    const std::string notice = "@KS70 !" + Replicate("X", 124);
    Field& notice1 = screen.field(
        11, 5, PADRIGHT(cash ? "" : "Geldprijzen worden na afloop van de show per bank overgemaakt.", 125), notice);
    Field& notice2 = screen.field(12, 5, Space(125), notice);
    screen.prompt(14, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 15, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    Field& exhibitor = one.one(screen.field(17, 63, Space(5), "@K 99999",
                                            knownCode(app, kInzArea, 18, 50, false, "inzender", "inzenders")),
                               "Code van de inzender", 55, "Naam van de inzender", 42);
    searchCodeIn(screen, exhibitor, kInzArea);
    screen.form().confirm = [&app, &which] { return confirmedListChoice(app, which.text() == "E"); };
    if (!screen.form().run()) return false;
    answers.showGroup = storedCode(showGroup.text());
    answers.byName = order.text() == "N";
    // Without this choice groups stays unset, which makes issueFilter leave out the animal group
    // test and closingPage() print that all groups were included.
    if (which.text() == "E") answers.groups = cleanedGroupList(groups);
    answers.exhibitor = one.chosen(storedCode(exhibitor.text()));
    answers.notice1 = notice1.text();
    answers.notice2 = notice2.text();
    return true;
}

}  // namespace

// Each step returns when it fails, so no document is written after a refused order, Esc in the
// form or a run that does not open. The two font size messages only warn, and the list can still
// be made.
void EPeba(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByExhibitor)) return;
    BEELDSCHERM(app, "Lijsten inzenders", "Overzichten toegekende prijzen");
    // Val reads the number at the start of the setting and ignores the letters behind it, so only
    // the size is compared.
    if (Val(app.user.r.r_TekstVerrySmall) > 16)
        MEDEDELING(app, Comes::sometimes, "Bij RTF-instellingen/opmaak: tekst zeer klein op max. 16 zetten!",
                   "Attentie");  // a warning
    if (Val(app.user.r.r_tekst) > 20)
        MEDEDELING(app, Comes::sometimes, "Bij RTF-instellingen/opmaak: tekst normaal op max. 20 zetten!",
                   "Attentie");  // a warning
    IssueAnswers answers;
    if (!readIssueForm(app, answers)) return;
    AwardedListRun run(app, "EP Uitgiftelijst inzenders");
    // With one exhibitor asked there are no names to put in order, so the order by name is dropped
    // even though "N" was chosen.
    const bool byName = answers.byName && Empty(answers.exhibitor);
    // By name, open() is given the temporary order 17. Otherwise it gets 0, and the existing order
    // by exhibitor is set afterwards, so rows reach the writer in one of these two orders.
    if (!run.open(byName ? kIssueByExhibitorName : 0, issueFilter(answers))) return;
    if (!byName && !run.reorder(kEpiByExhibitor)) return;
    IssueWriter(run, answers).write();
}

}  // namespace zandor
