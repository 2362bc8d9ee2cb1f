// "Lijst ereprijzen": the base file as a landscape document, one line per prize, selected by
// the special selection, animal groups, kind and club, with a heading per animal group or kind
// and, when asked, the donating club's secretary before its prizes. Also what the lists of the
// base file share: the walk over EPV, its orders and headings, and the close of the run.
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void EPadaClose(App& app, RtfRun& run) { closeListRun(app, run, kEpvArea); }

bool walkBaseFile(App& app, RtfRun& run, std::string_view what,
                  const std::function<std::optional<std::string>(const WorkArea&)>& text) {
    WorkArea& epv = app.db.area(kEpvArea);
    Status read = epv.goTop();
    RunProgress progress(app, std::string(what));
    while (read.ok() && !epv.eof()) {
        if (progress.stopRequested()) {
            finishBrokenOff(app, run, "de ereprijzen");  // ended whole, and told
            return false;
        }
        if (const std::optional<std::string> written = text(epv)) {
            progress.line([&epv] { return JUSTLEFT(epv.text("EPCD")) + " " + epv.text("NAAM"); });
            if (!run.RTFWRITE(*written)) return false;
        }
        read = epv.skip(1);
    }
    if (read.ok()) return true;
    reportReadFailure(app, read);
    return false;
}

OrderName baseFileOrder(std::string_view letter) {
    return letter == "E" ? kEpvByGroup : letter == "S" ? kEpvByKind : kEpvByCode;
}

std::optional<std::string> BaseFileHeadings::next(const App& app, const WorkArea& epv) {
    const bool byGroup = epv.inOrder(kEpvByGroup);
    if (!byGroup && !epv.inOrder(kEpvByKind)) return std::nullopt;
    const std::string key = epv.text(byGroup ? "GROEPCD" : "EPSOORT");
    if (key == last_) return std::nullopt;
    last_ = key;
    return AllTrim(byGroup ? GROEP(app, key, 3) : EPCODE(app, key, 2));
}

namespace {

// What the form asked.
struct BaseFileSelection {
    OrderName order = kEpvByCode;      // code, animal group or kind
    bool selectedOnly = false;         // the special selection only
    std::optional<std::string> groups; // a cleaned animal-group list
    std::optional<std::string> kind;   // the kind as stored ("02")
    std::optional<std::string> club;   // the club code as stored ("  12")
    bool clubBlocks = false;           // the club's secretary before its prizes

    bool lists(const WorkArea& epv) const {
        return (!selectedOnly || epv.text("AFDRUK") == Session::ja) && (!groups || EPDierGroepCheck(epv, *groups)) &&
               (!kind || epv.text("EPSOORT") == *kind) && (!club || epv.text("SPECCD") == *club);
    }
};

std::optional<BaseFileSelection> askSelection(App& app) {
    InputScreen screen(app, "Lijsten", "Onderhoud basisbestand");
    screen.explain(5, {{5, "In volgorde van:"}, {6, "(C)ode ereprijs of (E)P-diergroep en code ereprijs of"}});
    screen.prompt(7, 5, "(S)oort en code ereprijs", 55);
    screen.prompt(8, 5, "(A)lle ereprijzen of (S)peciale selectie", 55);
    screen.prompt(9, 5, "(A)lle diergroepen of (E)nkele", 55);
    screen.prompt(10, 5, "(A)lle soorten ereprijzen of (E)én soort"_cp, 55);
    screen.prompt(11, 5, "(A)lle verenigingen of (E)én vereniging"_cp, 55);
    screen.prompt(12, 5, "Naam, adres etc. van de vereniging afdrukken (j/n)", 55);
    screen.prompt(14, 5, "Enkele diergroepen (L=leeg)", 55);
    screen.prompt(16, 5, "Code soort ereprijs", 55);
    screen.prompt(17, 5, "Naam soort ereprijs", 42);
    screen.prompt(18, 5, "Code van de vereniging", 55);
    screen.prompt(19, 5, "Naam van de vereniging", 42);
    screen.status(Session::cTekstZoek);
    Field& order = screen.field(7, 63, std::string("C"), "!", oneOf("CES"));
    Field& which = screen.field(8, 63, std::string("A"), "!", oneOf("ASV"));
    Field& someGroups = screen.field(9, 63, std::string("A"), "!", oneOf("AE"));
    Field& oneKind = screen.field(10, 63, std::string("A"), "!", oneOf("AE"));
    Field& oneClub = screen.field(11, 63, std::string("A"), "!", oneOf("AE"));
    Field& clubBlocks = screen.field(12, 63, Session::nee, "!", yesNo());
    Field& groups = animalGroupListField(screen, 15, 5);
    Field& kind = screen.field(16, 63, std::string("  "), "@K 99", Check([&app](Field& f) {
        return !Empty(f.text()) && ZOEKINARRAY(app, "aEpSoort", f.trimmed(), 17, 50, 4);
    }, "een soort ereprijs (F4/F6=Zoeken)").onEveryLeave());
    Field& club = screen.field(18, 63, std::string("    "), "@K 9999",
                               knownCode(app, kSpcArea, 19, 50, false, "vereniging", "verenigingen"));
    groups.readOnlyWhen([&someGroups] { return someGroups.text() == "E"; });
    kind.readOnlyWhen([&oneKind] { return oneKind.text() == "E"; });
    club.readOnlyWhen([&oneClub] { return oneClub.text() == "E"; });
    screen.form().onSearch(screen.form().numberOf(kind), [&app, &kind](SearchBy) {
        std::string target = EPCODE(app, kind.text(), 1);  // the list starts on the kind typed
        if (ZOEKOPINARRAY(app, "aEpSoort", "", "", target)) kind.value() = PADRIGHT(target, 2);
    });
    searchCodeIn(screen, club, kSpcArea);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return std::nullopt;

    BaseFileSelection asked;
    asked.order = baseFileOrder(order.text());
    asked.selectedOnly = which.text() == "S";
    if (someGroups.text() == "E") asked.groups = cleanedGroupList(groups);
    if (oneKind.text() == "E") asked.kind = EPCODE(app, kind.text(), 1);
    if (oneClub.text() == "E") asked.club = storedCode(club.text());
    asked.clubBlocks = clubBlocks.text() == Session::ja;
    return asked;
}

class BaseFileList {
public:
    BaseFileList(App& app, const BaseFileSelection& asked)
        : app_(app), p_(app.rtf), r_(app.user.r), asked_(asked) {}

    std::string start() const {
        return documentHeader(p_, r_, pageSetupString({.landscape = true, .footnotes = false}), true) +
               // "Soort/groep" over the kind's column, not where "Nummer " happens to end.
               pageHeader(paragraphFormat({.tabs = {leftTab(850), leftTab(2267), leftTab(7933), rightTab(11050),
                                                    leftTab(11333), leftTab(12467)}}) +
                          paragraphOf(p_, r_.r_koplijsten, "Overzicht van basisbestand ereprijzen") +
                          paragraphOf(p_, r_.r_TekstSmall, showNameWithYear(app_.show) + " " +
                                                               DTOC(app_.clock.today())) +
                          p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNJN") +
                          tabbed(p_, {"Nummer", "Soort/groep", "Omschrijving", "Prijs", "Min.pred of ptn",
                                      "Uitreiken", "Geldprijs"}) +
                          p_.rtf_eind) +
               bodyTabs();
    }

    // The text of a prize: a heading when its group or kind begins, the club block when its club
    // begins, and its line; nothing for a prize the selection leaves out.
    std::optional<std::string> prize(const WorkArea& epv) {
        if (!asked_.lists(epv)) return std::nullopt;
        return heading(epv) + clubBlock(epv) + line(epv);
    }

private:
    static std::string bodyTabs() {
        return paragraphFormat({.tabs = {leftTab(850), leftTab(1700), leftTab(2267), leftTab(7933), rightTab(11050),
                                         leftTab(11333), leftTab(12467), rightTab(13742)}});
    }

    std::string heading(const WorkArea& epv) {
        const std::optional<std::string> name = headings_.next(app_, epv);
        if (!name) return {};
        return p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNJN") + RTFCONVERT(*name) + p_.rtf_eind;
    }

    // A dashed line across the page, and the club's secretary when the prize has a club. The
    // first prizes of the list, without a club, get none.
    std::string clubBlock(const WorkArea& epv) {
        const std::string code = epv.text("SPECCD");
        if (!asked_.clubBlocks || code == club_ || (club_ == kNone && Empty(code))) return {};
        club_ = code;
        std::string block = paragraphFormat({.tabs = {rightTab(13742, TabLeader::hyphens)}}) + p_.rtf_begin + p_.rtf_tab +
                            p_.rtf_eind + bodyTabs();
        if (Empty(code)) return block;
        const std::string name = relatedFieldText(app_, kSpcArea, kCodeOrder, "SPECCD", code, "NAAM");
        const WorkArea& spc = app_.db.area(kSpcArea);
        const auto field = [&spc, &name](const char* f) { return name.empty() ? std::string() : AllTrim(spc.text(f)); };
        std::string secretary = AllTrim(NAAMNORMAAL(field("SECRET"))) + ", " + field("ADRES") + ", " +
                                AllTrim(field("POSTCD") + " " + field("PLAATS"));
        if (!field("TELEFOON").empty()) secretary += ". Tel. " + field("TELEFOON");
        for (const std::string& piece : {std::string("Secretaris:"), AllTrim(name), secretary + "."})
            block += p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "NJNN") + RTFCONVERT(piece) + p_.rtf_eind;
        return block + p_.rtf_regel;
    }

    std::string line(const WorkArea& epv) const {
        const auto cell = [&epv](const char* field) { return RTFCONVERT(AllTrim(epv.text(field))); };
        const std::string money = epv.text("GELD") == Session::ja ? "Ja" + p_.rtf_tab + epv.money("BEDRAG").toString(2)
                                                                  : "-" + p_.rtf_tab;
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + cell("EPCD") + p_.rtf_tab +
               RTFCONVERT(AllTrim(EPCODE(app_, epv.text("EPSOORT"), 3))) + p_.rtf_tab +
               RTFCONVERT(AllTrim(GROEP(app_, epv.text("GROEPCD"), 4))) + p_.rtf_tab + cell("NAAM") + p_.rtf_tab +
               cell("WAARDE") + p_.rtf_tab + cell("MINPRED") + p_.rtf_tab +
               (epv.text("UITKEREN") == Session::ja ? "Ja" : "-") + p_.rtf_tab + money + p_.rtf_eind;
    }

    inline static const std::string kNone = "^";  // no field holds it
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const BaseFileSelection& asked_;
    BaseFileHeadings headings_;
    std::string club_ = kNone;
};

}  // namespace

void EPaDA(App& app) {
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    const std::optional<BaseFileSelection> asked = askSelection(app);
    if (!asked) return;
    RtfRun run;
    run.cBestand = "EP Basisbestand lijst";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kEpvArea), 3)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    BaseFileList list(app, *asked);
    const Status s = app.db.area(kEpvArea).setOrder(asked->order);
    if (!s.ok()) reportShowTableFailure(app, kEpvArea, s);
    else if (run.RTFWRITE(list.start()) &&
             walkBaseFile(app, run, "overzicht EP", [&list](const WorkArea& epv) { return list.prize(epv); }) &&
             run.RTFWRITE(app.rtf.rtf_enddoc))
        finishDocument(app, run);  // a failure is told there
    EPadaClose(app, run);
}

}  // namespace zandor
