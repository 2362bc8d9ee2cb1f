// The search of the code browser and the print selection (OHbZoekGet): a code, or a group and
// a code or the first letters of a name, asked in a small window before every run.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/frame.hpp"
#include "platform/zandor/schema.hpp"

namespace zandor {

bool OHbZoekGet(App& app, Browser& browser) {
    if (browser.nBrowseScrTypeOud != browser.nBrowseScrType) {
        browser.nBrowseScrTypeOud = browser.nBrowseScrType;
        return true;
    }
    Screen& screen = app.con.screen();
    WorkArea& area = app.db.current();
    const int table = app.db.selected();
    const bool split = isSplitCodeTable(table);
    const bool byName = area.order() == 2;
    const std::string caption = AllTrim(DBFBESTANDNAAM(app, false));
    const std::string code = area.eof() ? std::string() : area.text(keyFieldOf(table));
    const std::string name = area.eof() ? std::string() : area.text(2);

    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken);
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    const int window = screen.wopen(11, 22, split ? 14 : 13, 58, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Zoeken", 1, '\xC4'));

    // A label of 23 columns: "Code" or "Naam" with the table's name where that fits whole.
    auto padded = [](const std::string& label) {
        const std::string shown = Len(label) <= 23 ? label : Left(label, 4);
        return PADRIGHT(shown, 23, '.') + ": ";
    };
    Value first, second;
    std::string picture1, picture2;
    int col1 = 0, col2 = 0;
    if (split) {
        screen.say(0, 0, padded("Diergroep"));
        first = Left(code, 2);
        picture1 = "@K 99";
        if (byName) {
            screen.say(1, 0, padded("Naam " + caption));
            second = Left(name, 6);
            picture2 = "@K! XXXXXX";
        } else {
            screen.say(1, 0, padded("Code " + caption));
            second = SubStr(code, 3, 4);
            picture2 = "@K 9999";
        }
        col1 = col2 = 25;
    } else if (table == kLandArea) {
        const std::string label = "Eerste letters naam: ";
        screen.say(0, 0, label);
        first = Upper(Left(code, 3));
        picture1 = "@K! XXX";
        col1 = static_cast<int>(label.size());
    } else if (byName) {
        const std::string label = "Eerste letters naam: ";
        screen.say(0, 0, label);
        first = Upper(Left(name, 6));
        picture1 = "@K! XXXXXX";
        col1 = static_cast<int>(label.size());
    } else {
        screen.say(0, 0, padded("Code " + caption));
        first = code;
        picture1 = "@K! 9999";
        col1 = 25;
    }
    GetList getList;
    getList.add(Field(0, col1, first, picture1));
    if (split) getList.add(Field(1, col2, second, picture2));
    const int key = ZDREAD(app.con, getList);
    screen.wclose(window);
    screen.setColors(colours);
    if (key == Key::Esc) return false;

    const std::string typed1 = std::get<std::string>(first);
    std::string wanted;
    if (split) {
        const std::string typed2 = std::get<std::string>(second);
        wanted = groupForm(typed1) + (byName ? Upper(AllTrim(typed2)) : numberForm(typed2, codeNumberWidth(table)));
    } else if (table == kLandArea || byName) {
        wanted = Upper(AllTrim(typed1));
    } else {
        wanted = numberForm(typed1, codeNumberWidth(table));
    }
    if (!area.seek(wanted)) (void)area.goBottom();  // a failed read leaves end of file
    return true;
}

}  // namespace zandor
