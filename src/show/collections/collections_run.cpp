// What the lists and exports of the collections share.
#include "show/collections/collections_run.hpp"

#include <cmath>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {


// Typed and stored codes are brought to one fixed form before they are compared, so the form
// checks, the club test and the table lookups agree on what is equal. Scores are split at the
// first "/" and stay whole tenths until pointsNumber makes decimals of them. The exhibitors are
// gathered in one pass over INZ into a set of codes, while orderCatBy gives CAT a temporary order
// and puts it on its first entry. Failed reads and orders are told here, so a caller only has to
// stop.
EntryPoints entryPoints(std::string_view punten) {
    const std::size_t slash = punten.find('/');
    if (slash == std::string_view::npos) return {false, pointsTenths(punten), 0};
    // A text that ends in "/" is still a pair: substr at the very end gives an empty second part
    // and does not throw.
    return {true, pointsTenths(punten.substr(0, slash)), pointsTenths(punten.substr(slash + 1, 99))};
}

double pointsNumber(long tenths) { return static_cast<double>(tenths) / 10.0; }

std::string pointsText(long tenths) { return AllTrim(ESTR(pointsNumber(tenths), 10, 1)); }

Check groupListCheck() {
    return {[](Field& f) {
                const std::string typed = AllTrim(f.text());
                if (typed.find_first_not_of("0123456789, ") != std::string::npos) return false;
                const GroupList groups = GroupList::parse(typed);
                // An answer that yields no codes is refused, so a blank field does not stand for
                // all groups.
                if (groups.empty()) return false;
                // One code without a group number refuses the whole answer; the good ones are not
                // kept on their own.
                for (const std::string& code : groups.codes())
                    if (animalGroupNumber(code) == 0) return false;
                return true;
            },
            "diergroepen van 01 t/m 18 gescheiden door komma's, zoals 01,03"};
}

std::string typedShowGroup(std::string_view typed) {
    // A blank bypasses numberForm, because two blanks are the code form of "every show group".
    return Empty(typed) ? std::string("  ") : numberForm(typed, 2);
}

std::string typedClub(std::string_view typed) { return numberForm(typed, 4); }

Field& showGroupField(App& app, InputScreen& screen, int row, int col, int nameCol) {
    return screen
        .field(row, col, std::string("  "), "@K 99", {[&app, row, nameCol](Field& f) {
            // A blank passes before the lookup is tried. The text is put in code form here too, so
            // the lookup does not depend on normalise having run.
            return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, typedShowGroup(f.text()), kCodeOrder, row, nameCol, 4) ||
                   f.refuse("geen bestaande showgroep (leeg = alle showgroepen)");
        }})
        .checkOnEveryLeave()  // shows the group's name
        .normalise([](const std::string& typed) { return typedShowGroup(typed); });
}

Field& clubField(App& app, InputScreen& screen, int row, int col, int nameRow) {
    Field& club = screen.field(row, col, std::string(4, ' '), "@K 9999", {[&app, nameRow](Field& f) {
        // Unlike the show group, a blank club is refused here.
        return (!Empty(f.text()) && ZOEKINDBF(app, kSpcArea, 2, typedClub(f.text()), kCodeOrder, nameRow, 50, 4)) ||
               f.refuse("een bestaande vereniging (F4/F6=Zoeken)");
    }});
    club.checkOnEveryLeave();  // shows the club's name
    club.normalise([](const std::string& typed) { return typedClub(typed); });
    Form& form = screen.form();
    form.onSearch(form.numberOf(club), [&app, &club](SearchBy order) {
        std::string code = club.trimmed();
        // The field changes only when a club was picked; otherwise what was typed stays.
        if (ZOEKOPINDBF(app, kSpcArea, "", order, code)) club.set(code);
    });
    return club;
}

bool ExhibitorChoice::everyone() const { return !youthOnly && Empty(club); }

bool memberOfClub(const WorkArea& inz, std::string_view club) {
    const std::string wanted = typedClub(club);
    // Without this, a blank club would match every exhibitor who has one of the four club fields
    // empty.
    if (Empty(wanted)) return false;
    for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"})
        if (typedClub(inz.text(field)) == wanted) return true;
    return false;
}

std::optional<std::set<std::string>> chosenExhibitors(App& app, const ExhibitorChoice& choice) {
    WorkArea& inz = app.db.area(kInzArea);
    std::set<std::string> chosen;
    Status walk = inz.goTop();
    for (; walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        if (choice.youthOnly && inz.text("JEUGD") != Session::ja) continue;
        // The blank test comes first because memberOfClub is false for a blank club, which would
        // leave nobody chosen.
        if (!Empty(choice.club) && !memberOfClub(inz, choice.club)) continue;
        chosen.insert(inz.text("INZCD"));
    }
    // An empty set means that nobody fits the choice; a failed read gives nullopt, so a half-read
    // INZ is never taken for a full selection.
    if (walk.ok()) return chosen;
    reportReadFailure(app, walk);
    return std::nullopt;
}

bool orderCatBy(App& app, int type) {
    resetCatOrders(app);
    WorkArea& cat = app.db.area(kCatArea);
    std::string file;
    Result<OrderName> added = INDEXTIJDELIJK(app, cat, type, file);
    // From here `s` holds the first failure, and the later steps run only while it is ok.
    Status s = added.ok() ? cat.setOrder(added.value()) : added.status();
    if (s.ok()) s = cat.goTop();
    if (s.ok()) return true;
    tellFault(app, s, Situation::doing("De volgorde van de inschrijvingen kan niet worden gemaakt."));
    resetCatOrders(app);
    return false;
}

std::string catRelated(App& app, int area, const char* field) {
    const WorkArea& related = app.db.area(area);
    // A relation without a match leaves its table at the end, where there is no record to read a
    // field from.
    return related.eof() ? std::string() : related.text(field);
}

}  // namespace zandor
