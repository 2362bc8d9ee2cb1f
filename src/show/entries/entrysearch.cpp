// The search window over the controlling order of CAT.
#include "show/entries/entrysearch.hpp"

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kFieldCol = 28;

// The number part of a typed code, right-aligned in `width` places.
std::string numberForm(const Field& f, int width) { return PADLEFT(f.trimmed(), width); }

}  // namespace

bool TTgaZoekGet(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    const EntryOrder order = entryOrderOf(cat);
    const std::string rascd = cat.text("RASCD");
    const std::string kooi = Left(cat.text("KOOI"), 5);

    statusLine(app, Session::cTekstAfbreken);
    const int bottom = order == EntryOrder::breed       ? 16
                       : order == EntryOrder::cage      ? 13
                       : order == EntryOrder::showGroup ? 15
                                                        : 14;
    SearchWindow window(app, 11, 22, bottom, 58, order == EntryOrder::cage ? "" : "F4/F6=Zoeken");

    Form form(app.con);
    const auto add = [&form](int row, std::string_view prompt, const std::string& value, std::string_view picture) -> Field& {
        form.label(row, 0, prompt, 25);
        return form.add(row, kFieldCol, value, picture);
    };
    Field* first = nullptr;
    Field* second = nullptr;
    switch (order) {
        case EntryOrder::exhibitor: first = &add(0, "Code van de inzender", JUSTLEFT(cat.text("INZCD")), "@K 99999"); break;
        case EntryOrder::breed:
            first = &add(0, "Diergroep", Left(rascd, 2), "@K 99");
            second = &add(1, "Code van het ras", JUSTLEFT(Right(rascd, 4)), "@K! 9999");
            break;
        case EntryOrder::judge: first = &add(0, "Code van de keurmeester", JUSTLEFT(cat.text("KEURMCD")), "@K 9999"); break;
        case EntryOrder::showGroup:
            first = &add(0, "Showgroep", cat.text("SUBSHOWCD"), "@K 99");
            second = &add(1, "Nummer van de kooi", JUSTLEFT(kooi), "@K 99999");
            break;
        default: first = &add(0, "Nummer van de kooi", JUSTLEFT(kooi), "@K 99999"); break;
    }
    // The pick lists of the codes (F4 and F6 both), each in the table's name order.
    const auto pick = [&app](Field& field, int area, int mode = kPickPlain, const std::string& groups = {}) {
        std::string code = field.trimmed();
        const OrderName byName = area == kInzArea ? kInzByName : kNameOrder;
        if (ZOEKOPINDBF(app, area, "", byName, code, mode, groups)) field.value() = code;
    };
    if (order == EntryOrder::exhibitor) form.onSearch(1, [&](SearchBy) { pick(*first, kInzArea); });
    if (order == EntryOrder::judge) form.onSearch(1, [&](SearchBy) { pick(*first, kKeurmArea); });
    if (order == EntryOrder::showGroup) form.onSearch(1, [&](SearchBy) { pick(*first, kSubshowArea); });
    if (order == EntryOrder::breed) {
        form.onSearch(1, [&](SearchBy) {
            std::string group = first->trimmed();
            if (ZOEKOPINARRAY(app, "aDiergroep", "", first->trimmed(), group)) first->set(twoDigitAnimalGroup(group));
        });
        form.onSearch(2, [&](SearchBy) { pick(*second, kRasArea, 3, twoDigitAnimalGroup(first->text())); });
        first->normalise(twoDigitAnimalGroup);  // two digits once it is left: 5 becomes 05
    }
    const bool read = form.read();
    window.close();
    if (!read) return false;

    std::string wanted;
    switch (order) {
        case EntryOrder::exhibitor: wanted = numberForm(*first, 5); break;
        case EntryOrder::breed:
            wanted = DIERGROEPVOLGORDECAT(app, twoDigitAnimalGroup(first->text())) + numberForm(*second, 4);
            break;
        case EntryOrder::judge: wanted = numberForm(*first, 4); break;
        case EntryOrder::showGroup:
            // The show group as CAT stores it (" 5"), the cage right-aligned and its blank.
            wanted = REPLLEFT(PADLEFT(first->trimmed(), 2), ' ', '0') + numberForm(*second, 5) + " ";
            break;
        default: wanted = numberForm(*first, 5); break;
    }
    // A show-group order that is not by cage within the show group (the entries browse's)
    // finds the show group.
    const bool found = cat.seek(wanted) || (order == EntryOrder::showGroup && cat.seek(Left(wanted, 2)));
    if (!found) (void)cat.goBottom();  // a failed read leaves end of file, where the browse stands after a miss
    return true;
}

}  // namespace zandor
