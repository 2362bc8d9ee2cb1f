// "Overzichten" (OHda): the selection form of the lists of a code table, and the list.
#include <string>

#include "basedata/reports/basedatareports.hpp"
#include "basedata/reports/reportparts.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

using basedatareports::ListChoice;

// The letters offered here must be the ones listKinds lets through; a letter named only in the
// label would be refused by the field's check.
std::string listKindLabel(int table) {
    switch (table) {
        case kKeurmArea: return "(C)odelijst, (T)elefoon/maillijst of lijst (B)evoegdheden";
        case kSpcArea: return "(C)odelijst, (T)elefoon/maillijst";
        case kMeewArea: return "(C)odelijst, (T)elefoon/maillijst  of lijst (N)otities";
        default: return "(C)odelijst";
    }
}

// One character for each accepted answer. A new letter also needs its branch in listVariant, or
// the plain code list comes out, and a look at listPage for the paper's direction.
std::string listKinds(int table) {
    switch (table) {
        case kKeurmArea: return "CTB";
        case kSpcArea: return "CT";
        case kMeewArea: return "CTN";
        default: return "C";
    }
}

// The fields write straight into `c` through pointers, so `c` must outlive the form, and its
// starting values must be answers the checks accept: "C", "C" and "A" are valid for all tables.
// Card groups are offered just one order and one selection.
bool readListForm(App& app, int table, ListChoice& c) {
    const std::string caption = tableCaption(table);
    const bool cardGroups = table == kGroepArea;
    InputScreen screen(app, "Overzichten", caption);
    constexpr int col = 70;
    constexpr int width = 60;
    screen.prompt(8, 5, cardGroups ? "Op volgorde van (C)ode" : "Op volgorde van (N)aam of (C)ode", width);
    screen.field(8, col, &c.order, "!", oneOf(cardGroups ? "C" : "NC"));
    screen.prompt(9, 5, listKindLabel(table), width);
    screen.field(9, col, &c.kind, "!", oneOf(listKinds(table)));
    screen.prompt(10, 5, cardGroups ? "(A)lle " + caption : "(A)lle " + caption + " of alleen (S)electie", width);
    screen.field(10, col, &c.selection, "!", oneOf(cardGroups ? "A" : "AS"));
    // Only codes that begin with the animal group can be narrowed to one group; for the other
    // tables `groups` keeps its "A" and OHda sets no filter.
    if (basedatareports::groupCoded(table)) {
        screen.prompt(13, 5, "(A)lle diergroepen of (E)én diergroep"_cp, width);
        screen.field(13, col, &c.groups, "!", oneOf("AE"));
        screen.prompt(14, 5, "Code van de diergroep", width);
        // Both digits are required: "7" is refused on its length before the array is searched,
        // "07" goes on to the lookup.
        Field& group = screen.field(14, col, &c.group, "@K 99", Check([&app](Field& f) {
            const std::string code = AllTrim(f.text());
            return code.size() == 2 && ZOEKINARRAY(app, "aDiergroep", code, 15, 50, 4);
        }, "de code van een diergroep van de show (F4/F6 = kiezen)").onEveryLeave());  // shows the group's name
        group.readOnlyWhen([&c] { return c.groups == "E"; });
        screen.prompt(15, 5, "Naam van de diergroep", 40);
        screen.form().onSearch(screen.form().numberOf(group), [&app, &group](SearchBy) {
            // The pick list works on a copy, so the field changes only when a choice was made.
            std::string target = group.text();
            if (ZOEKOPINARRAY(app, "aDiergroep", "", "", target)) group.set(PADRIGHT(target, 2));
        });
    }
    screen.status(Session::cTekstZoek);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// The direction must suit the tab stops in listVariant: the judges' qualifications reach 15130 and
// the clubs' code list has a column at 11900, hence landscape. A wider list there needs a matching
// line here.
PageSetup listPage(int table, const std::string& kind) {
    // Takes the page by value, so `landscape` and `portrait` stay as they are for the returns
    // below.
    const auto columns = [](PageSetup page, int n) {
        page.columns = n;
        page.columnSpace = 425;
        page.lineBetweenColumns = true;
        return page;
    };
    const PageSetup landscape{.landscape = true, .footnotes = false};
    const PageSetup portrait{.footnotes = false};
    if (table == kRasArea || table == kVarieteitArea) return columns(landscape, 2);
    if (table == kKleurArea) return columns(landscape, 3);
    if (table == kSpcArea) return landscape;
    if (table == kKeurmArea && (kind == "T" || kind == "B")) return landscape;
    if (table == kMeewArea && (kind == "T" || kind == "N")) return landscape;
    if (table == kKlasArea || table == kSubshowArea) return columns(portrait, 2);
    return portrait;
}

// While a list is made: the animal-group filter and the locks; both go when the list is done.
class ListScope {
public:
    ListScope(App& app, WorkArea& area) : app_(app), area_(area) {}
    // Runs on whichever return OHda takes once the form is confirmed. Without it the table would
    // stay narrowed to one animal group, and locked, for the screens that use the same work area
    // next.
    ~ListScope() {
        area_.clearFilter();
        DBUNLOCKALL(app_);
    }
    // A copy would clear the filter and drop the locks at its own end, possibly while the list is
    // still being made.
    ListScope(const ListScope&) = delete;
    ListScope& operator=(const ListScope&) = delete;

private:
    App& app_;
    WorkArea& area_;
};

}  // namespace

// The questions and the choice of order and filter come before the lock, and the lock before the
// first write, so a user who gives up leaves no half-written list. The order and filter set here
// decide which records the walk meets and in what sequence.
void OHda(App& app, WorkArea& area) {
    const int table = area.number();
    ListChoice choice;
    choice.group = PADRIGHT(app.user.m_DefaultDierGroep, 2);
    if (!readListForm(app, table, choice)) return;
    // Declared before `run`, so it is destroyed after it: the document is dealt with first, then
    // the filter and the locks go.
    ListScope scope(app, area);
    RtfRun run;
    run.cBestand = basedatareports::outputTitle(table, "overzicht");
    if (const Status s = area.setOrder(choice.order == "C" ? kCodeOrder : kNameOrder); !s.ok())
        return reportShowTableFailure(app, table, s);
    if (basedatareports::groupCoded(table) && choice.groups == "E") {
        const std::string group = AllTrim(choice.group);
        // The text and the function state the same test and must be changed together: for group
        // "07" both keep the codes that start with 07. The function holds its own copy of `group`,
        // since the filter lives on after this block.
        area.setFilter({"LEFT(" + area.fieldName(1) + ",2) = \"" + group + "\"",
                        [group](const WorkArea& a) { return Left(a.text(1), 2) == group; }});
    }
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, area, 3)) return;  // asked all; the document goes with `run`
    if (!run.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(listPage(table, choice.kind)), true))) {
        FCLOSE(app, run);  // tells that the document was not made
        return;
    }
    // Both lists tell their failures (a read error, the document not made).
    if (basedatareports::groupCoded(table)) basedatareports::writeGroupCodeList(app, run, area, choice);
    else basedatareports::writeOtherList(app, run, area, choice);
}

}  // namespace zandor
