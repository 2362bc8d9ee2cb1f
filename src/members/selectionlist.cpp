// "Afdrukken lijst met vermelding selectie" (vpcae_f): every person of INZ, or only those
// selected, with the mark of one selection and six years of entry history, in landscape, and the
// counts of selected and not selected persons on the screen and at the end of the document.
#include <optional>
#include <string>
#include <vector>

#include "members/screens.hpp"
#include "members/selectionruns.hpp"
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
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// What a selection kind (1 schedule, 2 special, 3 removal) shows and asks.
struct ListKind {
    const char* field;        // the mark
    const char* subtitle;
    const char* rangePrompt;
    const char* selectedLetter;
    const char* documentWord;
    const char* screenWord;
    const char* heading;      // of the mark column
    const char* kindLine;     // start of the kind line of the page header
};

const ListKind kListKinds[] = {
    {"SELECTVP", "Inzenders", "(A)lle inzenders of alleen selectie voor (V)raagprogramma", "V", "vraagprogramma",
     "vraagprogramma", "VP", "Selectie vraagprogramma / afgedrukt "},
    {"AFDRUK", "Inzenders", "(A)lle inzenders of alleen (S)peciale selectie", "S", "speciale afdrukselectie",
     "speciale selectie", "Spec. sel.", "Speciale afdrukselectie / afgedrukt "},
    {"VERWYDER", "Verwijderen", "(A)lle inzenders of alleen selectie voor ver(w)ijderen", "W", "verwijderen",
     "verwijderen", "Verwijderen", "Selectie verwijderen / afgedrukt "},
};

const char* const kHistoryFields[] = {"JAAR0", "JAAR1", "JAAR2", "JAAR3", "JAAR4", "JAAR5"};

// The year columns, right-aligned, and the schedule column after them.
std::vector<TabStop> yearTabs() {
    std::vector<TabStop> tabs;
    for (int at : {11333, 11900, 12467, 13033, 13600, 14167, 14733}) tabs.push_back(rightTab(at));
    return tabs;
}

// The code ends far enough right of the mark column to leave its widest heading, "Verwijderen",
// clear of "Code".
std::string headingFormat() {
    TabStops tabs = {rightTab(1701), leftTab(1984), leftTab(4533), leftTab(7367), leftTab(8358)};
    for (const TabStop& t : yearTabs()) tabs.push_back(t);
    return paragraphFormat({.tabs = tabs});
}

std::string rowFormat() {
    TabStops tabs = {rightTab(1701), leftTab(1786), leftTab(1984), leftTab(4533), leftTab(7367), leftTab(8358)};
    for (const TabStop& t : yearTabs()) tabs.push_back(t);
    return paragraphFormat({.tabs = tabs});
}

std::string yesOrDash(const std::string& mark) { return mark == Session::ja ? "Ja" : "-"; }

class SelectionList {
public:
    SelectionList(App& app, const ListKind& kind, bool withSchedule, bool selectedOnly)
        : app_(app), p_(app.rtf), r_(app.user.r), kind_(kind), withSchedule_(withSchedule),
          selectedOnly_(selectedOnly) {}

    std::string head() const {
        const PageSetup page{.landscape = true, .marginLeft = 850, .marginRight = 850, .marginTop = 567,
                             .marginBottom = 850, .footnotes = false};
        const int year = static_cast<int>(Val(app_.show.mm_cShowJaar));
        std::vector<std::string> headings = {kind_.heading, "Code", "Naam", "Adres", "Postcode", "Woonplaats",
                                             "Inzender " + app_.show.mm_cShowJaar};
        for (int n = 1; n <= 5; ++n) headings.push_back(Str(year - n, 4));
        if (withSchedule_) headings.push_back("VP");
        headings.emplace_back();  // one tab after the last heading
        const std::string blank = p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + " " + p_.rtf_eind;
        return documentHeader(p_, r_, pageSetupString(page), true) +
               pageHeader(headingFormat() +
                          paragraphOf(p_, r_.r_kop, "Overzicht van leden/inzenders met selectie/historie") +
                          paragraphOf(p_, r_.r_TekstVerrySmall, showNameWithYear(app_.show)) +
                          paragraphOf(p_, r_.r_TekstVerrySmall,
                                      std::string(kind_.kindLine) +
                                          (selectedOnly_ ? "alleen geselecteerde regels" : "alle regels")) +
                          blank + p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall + "JNNN") + tabbed(p_, headings) +
                          p_.rtf_eind + blank) +
               rowFormat();
    }

    // Counts the person; the row when it is listed.
    std::optional<std::string> person(const WorkArea& inz) {
        const bool selected = inz.text(kind_.field) == Session::ja;
        ++(selected ? selected_ : notSelected_);
        if (selectedOnly_ && !selected) return std::nullopt;
        std::vector<std::string> cells = {yesOrDash(inz.text(kind_.field)), AllTrim(inz.text("INZCD")),
                                          inz.text("JEUGD") == Session::ja ? Session::ja : std::string(),
                                          AllTrim(inz.text("NAAM")), AllTrim(inz.text("ADRES")),
                                          AllTrim(inz.text("POSTCD")), AllTrim(inz.text("PLAATS"))};
        for (const char* field : kHistoryFields) cells.push_back(yesOrDash(inz.text(field)));
        if (withSchedule_) cells.push_back(yesOrDash(inz.text("SELECTVP")));
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + tabbed(p_, cells) + p_.rtf_eind;
    }

    void showCounts() const {
        Screen& screen = app_.con.screen();
        screen.say(17, 5, std::string("Geselecteerd voor ") + kind_.screenWord + ": " + ESTR(selected_, 6) + " inzenders");
        screen.say(18, 5, std::string("Niet geselecteerd ") + kind_.screenWord + ": " + ESTR(notSelected_, 6) + " inzenders");
    }

    std::string totals() const {
        const auto line = [this](const std::string& text) {
            return p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + RTFCONVERT(text) + p_.rtf_eind;
        };
        // Each count printed close after its label: the blanks that line the colons up on a
        // screen would open gaps like columns in the document's proportional type.
        return paragraphFormat({.tabs = {rightTab(2833), leftTab(3117)}}) + line(" ") +
               line("Geselecteerd: " + AllTrim(ESTR(selected_, 6)) + " inzenders/leden") +
               line("Niet geselecteerd: " + AllTrim(ESTR(notSelected_, 6)) + " inzenders") + p_.rtf_enddoc;
    }

    // The end of a list broken off: it says so, and the document is closed as a whole.
    std::string brokenOff() const {
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + RTFCONVERT("Het overzicht is afgebroken.") +
               p_.rtf_eind + p_.rtf_enddoc;
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const ListKind& kind_;
    bool withSchedule_;
    bool selectedOnly_;
    long selected_ = 0;
    long notSelected_ = 0;
};

}  // namespace

void vpcae_f(App& app, int kindNumber) {
    if (kindNumber < 1 || kindNumber > 3) return;
    const ListKind& kind = kListKinds[kindNumber - 1];
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kInzByCode);
    InputScreen screen(app, "Afdrukken selectie", kind.subtitle);
    screen.explain(5, {{10, "Op volgorde van (N)aam, (I)nzenderscode of"}});
    screen.prompt(11, 5, "(P)ostcode", 60);
    screen.prompt(13, 5, kind.rangePrompt, 60);
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    Field& order = screen.field(11, 70, std::string("N"), "!", oneOf("NIP"));
    Field& range = screen.field(13, 70, std::string("A"), "!", oneOf(std::string("A") + kind.selectedLetter));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    RtfRun run;
    run.cBestand = std::string("Selectie inzenders voor ") + kind.documentWord;
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, inz, 3)) return;  // asked all; the document goes with `run`
    const std::string letter = order.text();
    Status read = inz.setOrder(letter == "I" ? kInzByCode : letter == "P" ? kInzByPostcode : kInzByName);
    SelectionList list(app, kind, kindNumber != 1, range.text() != "A");
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    bool written = run.RTFWRITE(list.head());
    bool stopped = false;
    RunProgress progress(app, "afdrukken selectie");
    for (read = read.ok() ? inz.goTop() : read; written && read.ok() && !inz.eof(); read = inz.skip(1)) {
        if (progress.stopRequested()) {
            stopped = true;
            break;
        }
        const std::optional<std::string> row = list.person(inz);
        progress.show([&list] { list.showCounts(); });
        if (!row) continue;
        progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        written = run.RTFWRITE(*row);
    }
    if (written && read.ok()) {
        list.showCounts();
        written = run.RTFWRITE(stopped ? list.brokenOff() : list.totals());
    }
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
    } else if (written && finishDocument(app, run) && stopped) {
        MEDEDELING(app, Comes::everyTime,
                   "Het overzicht is afgebroken; het document bevat de inzenders tot daar, zonder de totalen.",
                   "Attentie");  // follows his J to stop
    } else if (!written) {
        FCLOSE(app, run);  // tells that the document was not made
    }
    DBUNLOCKALL(app);
}

}  // namespace zandor
