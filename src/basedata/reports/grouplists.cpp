// The code lists of breeds, colours, classes and varieties, per animal group (OHdaa).
#include <string>
#include <vector>

#include "basedata/reports/reportparts.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::basedatareports {

namespace {

// Describes the list to walkDocument as a set of callbacks: which records to take, what to write
// before a record, for it and at the end. The head and the record lines share one tab layout, so
// the headings of groupListLayout and the cells of codeLine must keep the same order. The current
// group is kept between calls, in variables of writeGroupCodeList that the callbacks hold by
// reference.
struct GroupListLayout {
    TabStops tabs;
    std::vector<std::string> headings;
};

GroupListLayout groupListLayout(int table) {
    switch (table) {
        case kRasArea: return {leftTabs({708, 5100}), {"Code", "Ras", "Kooimaat"}};
        case kKleurArea: return {leftTabs({708}), {"Code", "Kleur"}};
        case kKlasArea:
            // Five columns need four stops, as the code starts at the margin. The right stop at
            // 4110 lines up the sequence numbers by their last digit.
            return {{leftTab(708), leftTab(2833), rightTab(4110), leftTab(4250)},
                    {"Code", "Klasse", "Afk.", " Volgnr.", "Koppel"}};
        default: return {leftTabs({708, 2833, 3400, 4250}), {"Code", "Variëteit"_cp}};
    }
}

// The columns of a code's line after its number.
std::vector<std::string> codeLine(int table, const WorkArea& a) {
    const auto trimmed = [&a](const char* field) { return AllTrim(a.text(field)); };
    // The group stands in its own heading, so the line drops it: code "0112" prints as "12".
    std::vector<std::string> cells{AllTrim(SubStr(a.text(1), 3)), AllTrim(a.text(2))};
    if (table == kRasArea) cells.push_back(trimmed("KOOIMAAT"));
    if (table == kKlasArea) {
        cells.push_back(trimmed("KLASKORT"));
        cells.push_back(a.text("AANTAL"));
        // This cell may be missing, so it has to stay last; a column after it would shift to the
        // left.
        if (a.text("EXTRA") == "K") cells.emplace_back("Ja");
    }
    return cells;
}

}  // namespace

bool writeGroupCodeList(App& app, RtfRun& run, WorkArea& area, const ListChoice& choice) {
    const RtfPieces& p = app.rtf;
    const int table = area.number();
    const GroupListLayout layout = groupListLayout(table);
    DocumentWalk walk;
    // The tab stops are given here and not again in the callbacks below.
    walk.head =
        pageHeader(paragraphOf(p, app.user.r.r_kop, "Overzicht van " + AllTrim(tableCaption(area.number()))) +
                   paragraphOf(p, "18", showLine(app)) + p.rtf_regel) +
        paragraphFormat({.tabs = layout.tabs}) + p.rtf_begin + RTFOPMAAK("18JJNN") + tabbed(p, layout.headings) +
        p.rtf_eind;
    // The order is taken as the caller set it and is not changed here.
    const bool byName = area.inOrder(kNameOrder);
    std::string group;
    bool first = true;
    walk.work = "afdrukken lijst";
    walk.brokenOffLine = "Het overzicht is afgebroken.";
    walk.before = [&](const WorkArea& a) {
        const std::string code = Left(a.text(1), 2);
        // The heading appears at each change of group, so a group whose records are scattered gets
        // it more than once. The flag `first` makes sure that the first record gets one even if
        // its group code is empty, like the initial value of `group`.
        if (!first && code == group) return true;
        first = false;
        group = code;
        return run.RTFWRITE(p.rtf_regel +
                            paragraphOf(p, "18JNJN", "Diergroep: " + AllTrim(GROEP(app, code, 3)), true) +
                            p.rtf_regelkp);
    };
    walk.takes = [&](const WorkArea& a) {
        if (choice.selection == "S" && a.text("AFDRUK") != Session::ja) return false;
        // Names that start with "*" drop out in name order only; the list by code keeps them.
        return !(byName && Left(a.text(2), 1) == "*");
    };
    walk.progress = [](const WorkArea& a) { return JUSTLEFT(SubStr(a.text(1), 3)) + " " + a.text(2); };
    walk.record = [&](const WorkArea& a) {
        return run.RTFWRITE(p.rtf_begin + RTFOPMAAK("18") + tabbed(p, codeLine(table, a)) + p.rtf_eind);
    };
    walk.end = [&] { return run.RTFWRITE(p.rtf_enddoc); };
    return walkDocument(app, run, area, walk);
}

}  // namespace zandor::basedatareports
