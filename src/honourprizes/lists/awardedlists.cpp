// What the lists of awarded prizes share: the selection and its filter, the fields of their
// forms, the text sizes and columns of the catalogue lists, and the run over EPI with its
// document; and the menu of the catalogue lists.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Holds the selection, form fields, text layout and document run that lists of awarded prizes
// share. The form's answers make an AwardedSelection, which selectionFilter states both as text
// and as a predicate that must agree. AwardedListRun opens the document and puts EPI in order
// under that filter; a list then loops over atEnd, write and next and ends with finish. The run's
// state lies in open_, brokenOff_ and read_, which decide whether writing goes on, and close
// undoes an open run once. The show group and prize texts are read from current table rows.
Filter selectionFilter(const AwardedSelection& s) {
    std::string text = s.awardedOnly ? "EPI->toeken=\"J\" .and. !Empty(EPI->kooi) .and. !(\"NT\" $ EPI->kooi)" : "";
    const auto also = [&text](const std::string& clause) { text += (text.empty() ? "" : " .and. ") + clause; };
    if (!Empty(s.showGroup)) also("EPI->subshowcd=\"" + s.showGroup + "\"");
    if (s.groups) also(animalGroupFilter(*s.groups).text);
    if (!Empty(s.club)) also("EPI->speccd=\"" + s.club + "\"");
    return {text, [s](const WorkArea& a) {
                return (!s.awardedOnly || isAwarded(a)) && (Empty(s.showGroup) || a.text("SUBSHOWCD") == s.showGroup) &&
                       (!s.groups || EPDierGroepCheck(a, *s.groups)) && (Empty(s.club) || a.text("SPECCD") == s.club);
            }};
}

// Compares the club with the four club fields of the current exhibitor, spaces read as zeros: a
// field "12" is padded to "  12" and becomes "0012", as does the club "  12". The club itself is
// not padded, so it must come in four positions wide.
bool winnerIsMember(const App& app, const std::string& club) {
    const WorkArea& inz = app.db.area(kInzArea);
    // A blank club has to stop here, since a blank field would also turn into "0000" and match it.
    if (Empty(club) || inz.eof()) return false;
    const std::string wanted = CHARREPL(" ", club, "0");
    for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"})
        if (CHARREPL(" ", PADLEFT(AllTrim(inz.text(field)), 4), "0") == wanted) return true;
    return false;
}

Field& showGroupField(InputScreen& screen, int row, int labelCol, int labelWidth, int inputCol, bool search) {
    App& app = screen.app();
    screen.prompt(row, labelCol, "Showgroep (leeg = alles)", labelWidth);
    Field& field = screen.field(row, inputCol, std::string("  "), "@K 99",
                                knownCode(app, kSubshowArea, row, 42, true, "showgroep", "showgroepen"));
    if (search) searchCodeIn(screen, field, kSubshowArea);
    return field;
}

Field& allOrSomeGroupsField(InputScreen& screen, int row, int labelWidth, int inputCol) {
    screen.prompt(row, 5, "(A)lle diergroepen of (E)nkele", labelWidth);
    return screen.field(row, inputCol, std::string("A"), "!", oneOf("AE"));
}

Field& paperField(InputScreen& screen, int row, std::string_view prompt) {
    screen.prompt(row, 5, prompt, 60);
    // Any setting other than "5" is offered as "4", so the field starts with a value its own check
    // accepts.
    const std::string paper = screen.app().user.r.r_PapierFormaat == "5" ? "5" : "4";
    return screen.field(row, 68, paper, "!", oneOf("45"));
}

Field& animalInfoField(InputScreen& screen, int row) {
    screen.prompt(row, 5, "Extra info dier: (G)een of (R)as [en (K)leur [en k(L)asse]]", 60);
    App& app = screen.app();
    const Check check{[&app](Field& f) {
                          const std::string typed = f.trimmed();
                          // CHARONLY drops foreign letters, so a difference means there was one.
                          // "RKL" passes, "RX" is refused without a message, and "KL" is refused
                          // below with a hint, because colour and class only follow another
                          // letter.
                          if (typed.empty() || CHARONLY("GRKL", typed) != typed) return false;
                          if (typed[0] != 'K' && typed[0] != 'L') return true;
                          MEDEDELING(app, Comes::sometimes, "Voer alle letters in bijvoorbeeld: RKL",
                                     "Attentie");  // a refusal
                          return false;
                      },
                      "G, R, RK of RKL"};
    return screen.field(row, 68, std::string("G  "), "@K! AAA", check);
}

bool confirmedListChoice(App& app, bool someGroups) {
    if (someGroups) {
        MEDEDELING(app, Comes::sometimes,
                   "Let op! Er kunnen toegekende prijzen zijn zonder ingevulde diergroep die eigenlijk ook onder de door "
                   "u gekozen groepen vallen.",
                   "Attentie");  // a warning
    }
    // Follows the form's PgDn, or the key that closed a warning, every time.
    return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1);
}

// Any paper other than "5" gets the second set.
CatalogueStyles catalogueStyles(std::string_view paper) {
    if (paper == "5") return {"15JNNN", "14JJNN", "14", "14"};
    return {"18JNNN", "18JJNN", "18", "16"};
}

// Makes a hanging indent: with indent 850 the first line starts at 850 - 850 = 0 and wrapped lines
// at 850. The stop at 0 goes in front of the list's own stops.
std::string TabColumns::format(int indent) const {
    TabStops tabs{leftTab(0)};
    tabs.insert(tabs.end(), stops_.begin(), stops_.end());
    return paragraphFormat({.firstLineIndent = -indent, .leftIndent = indent, .tabs = std::move(tabs)});
}

// The heading spans the full width, so the document starts in one column and columnsBelow switches
// to the list's columns after it. The changes are made on a copy, leaving the caller's page setup
// as it was.
std::string listHead(const App& app, const PageSetup& page, std::string_view style, std::string_view title) {
    PageSetup wide = page;
    wide.columns = 1;
    wide.lineBetweenColumns = false;
    wide.columnWidths.clear();
    return documentHeader(app.rtf, app.user.r, pageSetupString(wide)) +
           framedHeading(app.rtf, style, title, columnWidth(wide)) + (page.columns > 1 ? columnsBelow(page) : "");
}

// A blank code gives the fixed text, a code without a row in the show group table gives an empty
// name. That table must already stand on the row for EPI's current prize.
std::string showGroupName(const App& app) {
    if (Empty(app.db.area(kEpiArea).text("SUBSHOWCD"))) return "ONBEKENDE SHOW";
    const WorkArea& subshow = app.db.area(kSubshowArea);
    return subshow.eof() ? std::string() : AllTrim(subshow.text("NAAM"));
}

std::string prizeNumber(const App& app, const WorkArea& epi) {
    const std::string code = AllTrim(epi.text("EPCD"));
    if (app.show.mm_EpAfkortingAan != Session::ja) return RTFCONVERT(code);
    // The outer trim removes the space when the group has no abbreviation: "K" and "12" give "K
    // 12", an empty one gives "12".
    return RTFCONVERT(AllTrim(AllTrim(GROEP(app, epi.text("GROEPCD"), 4)) + " " + code));
}

// ---- the run ------------------------------------------------------------------------------

AwardedListRun::AwardedListRun(App& app, std::string title) : app_(app), lines_(app), progress_(app) {
    run_.cBestand = std::move(title);
}

// Covers a list that returns early; after finish the call does nothing.
AwardedListRun::~AwardedListRun() { close(); }

WorkArea& AwardedListRun::epi() { return app_.db.area(kEpiArea); }
const RtfPieces& AwardedListRun::p() const { return app_.rtf; }

// Each failure undoes what was set up before it, and true means that EPI has been sent to its
// first row within the filter.
bool AwardedListRun::open(int orderType, const Filter& filter, const TempIndexOptions& options) {
    lines_.hint(Session::cTekstMoment);
    if (!setPrizeTableOrder(app_, kEpiArea, kEpiByCode)) return false;
    if (!PREPAIRPRINTTOFILE(app_, run_)) return false;
    if (!holdForPrint(app_, app_.db.area(kEpiArea), 5)) {  // asked all
        // The document has been prepared by now but open_ is still false, so only the document has
        // to be given up.
        run_.abandon();
        return false;
    }
    // Set before the temporary order is made, because close does nothing without it and the
    // failure branch depends on close.
    open_ = true;
    // An orderType of 0 keeps the order by code set above.
    const Status s = orderType > 0 ? useTemporaryEpiOrder(app_, orderType, options) : Status();
    if (!s.ok()) {
        reportShowTableFailure(app_, kEpiArea, s);
        run_.abandon();
        close();
        return false;
    }
    WorkArea& area = epi();
    // A filter from earlier work would otherwise still limit a list that has no filter text of its
    // own.
    area.clearFilter();
    if (!filter.text.empty()) area.setFilter(filter);
    // Comes after the filter, so that the walk starts on a row that passes it.
    read_ = area.goTop();
    lines_.hint(Session::cTekstAfbreken);
    return true;
}

// Starts the walk again from the top in another order, under the same filter. After a failure the
// run is closed and write returns false.
bool AwardedListRun::reorder(OrderName order) {
    read_ = epi().setOrder(order);
    if (read_.ok()) read_ = epi().goTop();
    if (read_.ok()) return true;
    reportShowTableFailure(app_, kEpiArea, read_);
    run_.abandon();
    close();
    return false;
}

bool AwardedListRun::write(std::string_view text) { return open_ && !brokenOff_ && run_.RTFWRITE(text); }

bool AwardedListRun::stopRequested(std::string_view work) {
    if (!progress_.stopRequested(work)) return false;
    brokenOff_ = true;
    // Goes to the document directly, because write refuses everything once brokenOff_ is set. The
    // message appears only if the ending was written and the file closed.
    if (run_.RTFWRITE(p().rtf_enddoc) && FCLOSE(app_, run_))
        MEDEDELING(app_, Comes::everyTime,
                   "De lijst is afgebroken: het document bevat alleen wat tot dan geschreven was.",
                   "Attentie");  // follows his J to stop
    return true;
}

// A failed read counts as the end, so a loop on atEnd stops without asking for the position.
bool AwardedListRun::atEnd() { return !read_.ok() || epi().eof(); }

bool AwardedListRun::next() {
    read_ = epi().skip(1);
    if (read_.ok()) return true;
    reportReadFailure(app_, read_);
    // The document is given up at once, but the run stays open until close, which the destructor
    // calls at the latest.
    run_.abandon();
    MEDEDELING(app_, Comes::sometimes, "Het document " + run_.cBestand + " is niet gemaakt.", "Attentie");  // a fault
    return false;
}

void AwardedListRun::finish(std::string_view last) {
    if (!read_.ok()) return;  // told by next()
    // After a break-off write returns false, so the document does not get a second ending and only
    // close remains.
    if (write(last)) finishDocument(app_, run_);  // a failure is told there
    close();
}

// Belongs between open and the first next: there an end of file means that no row passed the
// filter. After a full walk the same test would be true and would give up a finished list.
bool AwardedListRun::nothingToList(std::string_view nothing) {
    if (!open_ || !read_.ok() || !epi().eof()) return false;
    run_.abandon();
    close();
    lines_.end();
    MEDEDELING(app_, Comes::sometimes, std::string(nothing), "Attentie");  // nothing found
    return true;
}

void AwardedListRun::close() {
    if (!open_) return;
    // Cleared before the closing work, so a second call, such as the destructor's, returns at
    // once.
    open_ = false;
    EPeClose(app_, run_);  // an unfinished document is told there
}

// ---- the menu -----------------------------------------------------------------------------

void EPea(App& app) {
    runMenu(app, "Submenu prijzen catalogus", "Overzichten toegekende prijzen", [&app] {
        // A list changes EPI's orders and filter: the menu puts them back before it shows.
        setPrizeTableOrder(app, kCatArea, kCatByCage);  // a failure is told; the menu is shown all the same
        // The relations are laid only when EPI has its order by code back.
        if (setPrizeTableOrder(app, kEpiArea, kEpiByCode)) EPRelatie(app, 2);
        Menu menu;
        menu.add("Standaardlijst", "Lijst in max 5 kolommen of met info EP, dier en inzender of één ver/specclub"_cp,
                 [&app] { EPeaa(app); });
        menu.add("Lijst op inzender", "Lijst naam inzender, kooinummer, EPnr en prijs", [&app] { EPeab(app); }, 10);
        menu.add("Lijst op kooinummer", "Lijst kooinummer, inzender, EPnr en prijs", [&app] { EPeac(app); }, 10);
        menu.add("Speciale lijst op inzender", "Kopje naam inzender en dan de EP per inzender", [&app] { EPead(app); },
                 10);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
