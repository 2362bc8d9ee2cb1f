// The search of the code browser and the print selection (OHbZoekGet): a code, or a group and
// a code or the first letters of a name, asked in a small window before every run.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

// Builds a search key from one or two typed fields and moves the browser's work area to it. The
// fields start with values of the current record; which ones are asked depends on whether the
// table splits its codes, whether the area is in name order and whether it is the country table.
// That choice is made twice, once to lay out the fields and once to build the key, so both places
// must change together. False comes back only when the form's read fails; what the search finds
// does not alter the result.
bool OHbZoekGet(App& app, Browser& browser) {
    if (screenTypeJustSwitched(browser)) return true;
    Screen& screen = app.con.screen();
    WorkArea& area = browser.area();
    const int table = area.number();
    const bool split = isSplitCodeTable(table);
    const bool byName = area.inOrder(kNameOrder);
    const std::string caption = AllTrim(tableCaption(table));
    // At end of file there is no record to take defaults from, so the fields start empty.
    const std::string code = area.eof() ? std::string() : area.text(keyFieldOf(table));
    const std::string name = area.eof() ? std::string() : area.text(2);

    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken);
    SearchWindow window(app, 11, 22, split ? 14 : 13, 58, {}, 1);

    // A label of 23 columns: "Code" or "Naam" with the table's name where that fits whole.
    auto padded = [](const std::string& label) {
        // With "Code " in front, a table name of 18 characters still fits; one of 19 makes 24, and
        // only "Code" remains. Either way the ": " ends at column 25, where the fields begin.
        const std::string shown = Len(label) <= 23 ? label : Left(label, 4);
        return PADRIGHT(shown, 23, '.') + ": ";
    };
    Form form(app.con);
    Field* first = nullptr;
    Field* second = nullptr;
    if (split) {
        screen.say(0, 0, padded("Diergroep"));
        first = &form.add(0, 25, Left(code, 2), "@K 99");
        if (byName) {
            screen.say(1, 0, padded("Naam " + caption));
            second = &form.add(1, 25, Left(name, 6), "@K! XXXXXX");
        } else {
            screen.say(1, 0, padded("Code " + caption));
            second = &form.add(1, 25, SubStr(code, 3, 4), "@K 9999");
        }
    } else if (table == kLandArea || byName) {
        const std::string label = "Eerste letters naam: ";
        screen.say(0, 0, label);
        const int col = static_cast<int>(label.size());
        // The country table takes three letters in either order and starts from the record's code,
        // not its name.
        first = table == kLandArea ? &form.add(0, col, Upper(Left(code, 3)), "@K! XXX")
                                   : &form.add(0, col, Upper(Left(name, 6)), "@K! XXXXXX");
    } else {
        screen.say(0, 0, padded("Code " + caption));
        first = &form.add(0, 25, code, "@K! 9999");
    }
    const bool read = form.read();
    window.close();
    if (!read) return false;

    const std::string typed1 = first->text();
    std::string wanted;
    if (split) {
        const std::string typed2 = second->text();
        // The key must have the stored form: group 1 and number 150 give "01 150" for a breed. A
        // name is trimmed, since trailing blanks would otherwise count as part of the wanted text.
        wanted = groupForm(typed1) + (byName ? Upper(AllTrim(typed2)) : numberForm(typed2, codeNumberWidth(table)));
    } else if (table == kLandArea || byName) {
        wanted = Upper(AllTrim(typed1));
    } else {
        wanted = numberForm(typed1, codeNumberWidth(table));
    }
    seekOrOneBefore(app, area, wanted);
    return true;
}

}  // namespace zandor
