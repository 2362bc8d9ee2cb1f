// The eleven tables of the honour-prize screens (EpOpenDbf), their relation sets (EPRelatie)
// and the animal-group test of the prize lists (EPDierGroepCheck).
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

struct PrizeTableToOpen {
    int area;
    std::vector<int> indexFiles;  // added in this order: the first is the controlling order
};

// In this branch CAT has two orders: its cage order (index file 3) and its index file 4.
const std::vector<PrizeTableToOpen> kPrizeTables = {
    {kInzArea, {1, 2}},      {kCatArea, {3, 4}},      {kRasArea, {1}},      {kKleurArea, {1}},
    {kKlasArea, {1}},        {kKeurmArea, {1, 2}},    {kEpvArea, {1, 2, 3}}, {kEpiArea, {1, 2, 3, 4}},
    {kSpcArea, {1, 2}},      {kSubshowArea, {1, 2}},  {kVarieteitArea, {1, 2}},
};

// The index files `files` of table n as the order list of its work area, the first of them
// controlling (setOrderList makes the first of the list controlling).
Status useIndexFiles(App& app, int n, const std::vector<int>& files) {
    const std::string table = DBFBESTAND(app, n);
    const std::string folder = table.substr(0, table.size() - schemaFileName(n).size());
    const std::vector<IndexDef> all = schemaIndexDefs(app, n, folder);
    std::vector<IndexDef> chosen;
    for (int k : files) chosen.push_back(all.at(static_cast<std::size_t>(k - 1)));
    return app.db.area(n).setOrderList(chosen);
}

Status relate(App& app, int parent, int child, const char* field) {
    const std::string name = field;
    return app.db.area(parent).setRelation(
        child, [name](const WorkArea& a) { return a.text(name); },
        app.db.area(parent).alias() + "->" + Lower(name));
}

}  // namespace

bool EpOpenDbf(App& app) {
    for (const PrizeTableToOpen& t : kPrizeTables) {
        if (!useShowTable(app, t.area, false, 5, 0)) return false;
        if (const Status st = useIndexFiles(app, t.area, t.indexFiles); !st.ok()) {
            app.db.closeQuietly(t.area);  // the failure told below is the one that counts
            reportShowTableFailure(app, t.area, st);
            return false;
        }
    }
    return true;
}

void EPRelatie(App& app, int p1) {
    struct Link {
        int parent, child;
        const char* field;
    };
    std::vector<Link> links;
    // The table whose screens the set serves: its relations are set anew, and its record read
    // again at the end.
    int screenTable = kEpiArea;
    switch (p1) {
        case 1:
            links = {{kEpvArea, kSpcArea, "SPECCD"}};
            screenTable = kEpvArea;
            break;
        case 2:
            links = {{kEpiArea, kInzArea, "INZCD"},         {kEpiArea, kCatArea, "KOOI"},
                     {kEpiArea, kSubshowArea, "SUBSHOWCD"}, {kEpiArea, kRasArea, "RASCD"},
                     {kEpiArea, kVarieteitArea, "SUBRASCD"}, {kEpiArea, kKleurArea, "KLEURCD"},
                     {kEpiArea, kKlasArea, "KLASCD"},       {kEpiArea, kKeurmArea, "KEURMCD"},
                     {kEpiArea, kSpcArea, "SPECCD"}};
            break;
        case 3:
            links = {{kCatArea, kRasArea, "RASCD"}, {kCatArea, kKleurArea, "KLEURCD"}};
            break;
        case 4:
            links = {{kCatArea, kKeurmArea, "KEURMCD"}};
            break;
        default:
            break;
    }
    WorkArea& area = app.db.area(screenTable);
    area.clearRelations();
    // A relation that does not set leaves that child unpositioned; the screens then show
    // empty names, as for a key without a match.
    for (const Link& link : links) (void)relate(app, link.parent, link.child, link.field);  // see above
    if (area.used()) reportReadFailure(app, area.goTo(area.recNo()));  // every child onto its record
}

bool isAwarded(const WorkArea& epi) {
    const std::string kooi = epi.text("KOOI");
    return epi.text("TOEKEN") == Session::ja && !AllTrim(kooi).empty() && kooi.find("NT") == std::string::npos;
}

bool isToBePaid(const WorkArea& epi) {
    return isAwarded(epi) && epi.text("GELD") == Session::ja && epi.text("UITKEREN") == Session::ja;
}

bool EPDierGroepCheck(const WorkArea& area, std::string_view p1) {
    const std::string group = area.text("GROEPCD");
    if (AllTrim(group).empty()) return p1.find('L') != std::string_view::npos;
    return GroupList::parse(p1).contains(group);
}

}  // namespace zandor
