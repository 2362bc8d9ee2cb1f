// The search window before a browse of the show's prizes (EPbbZoekGet), in the browse's order:
// prize code, judge, exhibitor or cage.
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

struct SearchField {
    const char* prompt;
    std::string initial;
    const char* picture;
};

// What is asked in each order: a code with its letter (prize code, cage) or a plain code.
std::vector<SearchField> fieldsOf(const WorkArea& epi) {
    const auto number = [&epi](const char* field) { return JUSTLEFT(Left(epi.text(field), 5)); };
    const auto letter = [&epi](const char* field) { return Right(epi.text(field), 1); };
    if (epi.inOrder(kEpiByJudge)) return {{"Code van de keurmeester", JUSTLEFT(epi.text("KEURMCD")), "@K! 9999"}};
    if (epi.inOrder(kEpiByExhibitor)) return {{"Code van de inzender", JUSTLEFT(epi.text("INZCD")), "@K! 99999"}};
    if (epi.inOrder(kEpiByCage))
        return {{"Kooinummer", Left(epi.text("KOOI"), 5), "@K! 99999"}, {"A-nummer", letter("KOOI"), "@!"}};
    return {{"Code van de ereprijs", number("EPCD"), "@K! 99999"}, {"A-nummer", letter("EPCD"), "@!"}};
}

}  // namespace

bool EPbbZoekGet(App& app) {
    WorkArea& epi = app.db.area(kEpiArea);
    const std::vector<SearchField> asked = fieldsOf(epi);
    const int count = static_cast<int>(asked.size());
    Screen& screen = app.con.screen();
    statusLine(app, Session::cTekstAfbreken);
    SearchWindow window(app, 11, 22, 13 + count, 58, {}, 1);
    screen.say(2, 0, "F4/F6=Zoeken");

    Form form(app.con);
    std::vector<Field*> typed;  // the number or code, then the letter of a prize code or cage
    for (int row = 0; row < count; ++row) {
        const SearchField& f = asked[static_cast<std::size_t>(row)];
        form.label(row, 0, PADRIGHT(f.prompt, 25) + ":");
        typed.push_back(&form.add(row, 28, f.initial, f.picture));
    }
    Field& number = *typed.front();
    Field* letter = count == 2 ? typed.back() : nullptr;
    // The pick list of the order's table; a prize code or cage arrives split in number and letter.
    form.onSearch(form.numberOf(number), [&app, &epi, &number, letter](SearchBy) {
        std::string target = number.text();
        std::string letterFound;
        if (epi.inOrder(kEpiByJudge)) {
            if (ZOEKOPINDBF(app, kKeurmArea, "", kNameOrder, target)) number.value() = PADRIGHT(JUSTLEFT(target), 4);
        } else if (epi.inOrder(kEpiByExhibitor)) {
            if (ZOEKOPINDBF(app, kInzArea, "", kInzByName, target)) number.value() = PADRIGHT(JUSTLEFT(target), 5);
        } else if (epi.inOrder(kEpiByCage)) {
            if (ZOEKOPINDBF(app, kCatArea, "", kCatByJudge, target, 4, {}, &letterFound)) {
                number.value() = PADRIGHT(JUSTLEFT(target), 5);
                if (letter != nullptr) letter->value() = PADRIGHT(letterFound, 1);
            }
        } else if (ZOEKOPINDBF(app, kEpvArea, "", kEpvByGroup, target)) {
            number.value() = prizeNumber(target);
            if (letter != nullptr) letter->value() = Right(target, 1);
        }
    });
    form.paint();
    const bool read = form.readFields(1, count);
    window.close();
    if (!read) return false;

    const std::string key = letter != nullptr ? prizeCode(number.text(), letter->text())
                                              : PADLEFT(AllTrim(number.text()), epi.inOrder(kEpiByJudge) ? 4 : 5);
    seekOrOneBefore(app, epi, key);
    return true;
}

}  // namespace zandor
