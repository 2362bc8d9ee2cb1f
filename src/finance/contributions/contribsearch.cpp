// The member search window (GRBabaZoekGet): a value that suits the controlling order of the
// browsed table (member code, first letters of the name, country and postcode, or club
// membership and name), proposed from the current record and sought; the pointer is left on
// the record found, or one before the place where the key would be.
#include "basedata/basedata.hpp"
#include "finance/contributions/contributions.hpp"
#include "members/members.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {


// The first six letters of the current record's name, in capitals.
std::string nameStart(const WorkArea& area) { return Upper(PADRIGHT(Left(area.text("NAAM"), 6), 6)); }

}  // namespace

bool GRBabaZoekGet(App& app, WorkArea& area) {
    Screen& screen = app.con.screen();
    // What is asked: by INZ's own order, or in the club-first order of VPbVolgordeVereniging.
    enum class Asked { code, name, postcode, clubFirst };
    const Asked asked = area.inOrder(kInzByCode)       ? Asked::code
                        : area.inOrder(kInzByPostcode) ? Asked::postcode
                        : area.inOrder(clubFirstOrder()) ? Asked::clubFirst
                                                         : Asked::name;
    const bool twoInputs = asked == Asked::postcode || asked == Asked::clubFirst;
    const bool onRecord = !area.eof() && !area.bof();
    auto shown = [&](const char* field, int width) { return onRecord ? area.text(field) : Space(width); };

    screen.clearRect(23, 0, 24, 79);
    statusLine(app, Session::cTekstAfbreken);
    SearchWindow window(app, 11, 24, twoInputs ? 14 : 13, 55);

    Form form(app.con);
    const auto input = [&](int row, const std::string& label, Value value, const char* picture, Check check = {}) -> Field& {
        screen.say(row, 0, label);
        return form.add(row, static_cast<int>(label.size()), std::move(value), picture, std::move(check));
    };
    Field* first = nullptr;
    Field* second = nullptr;
    switch (asked) {
        case Asked::code:
            first = &input(0, "Code van de inzender: ", JUSTLEFT(shown("INZCD", 5)), "@K! 99999");
            break;
        case Asked::postcode:
            first = &input(0, PADRIGHT("Land", 20) + ": ", shown("LAND", 3), "@K! XXX");
            second = &input(1, PADRIGHT("Postcode", 20) + ": ", Left(shown("POSTCD", 7), 7), "@K! XXXXXXX");
            break;
        case Asked::clubFirst:
            first = &input(0, "Eerste letters naam : ", onRecord ? nameStart(area) : Space(6), "@K! AAAAAA");
            second = &input(1, PADRIGHT("Lid (j/n)", 20) + ": ", Session::ja, "@K! A",
                            Check([](Field& f) { return f.trimmed() == "J" || f.trimmed() == "N"; }, "J of N"));
            break;
        case Asked::name:
            first = &input(0, "Eerste letters naam : ", onRecord ? nameStart(area) : Space(6), "@K! AAAAAA");
            break;
    }
    const bool read = readSearchWindow(app, window, form);
    if (!read) return false;

    std::string key;
    switch (asked) {
        case Asked::code: key = JUSTRIGHT(first->text()); break;
        case Asked::postcode: key = PADRIGHT(first->text(), 3) + second->text(); break;
        case Asked::clubFirst: key = (second->trimmed() == Session::ja ? "0" : "1") + first->text(); break;
        case Asked::name: key = LTrim(first->text()); break;
    }
    seekOrOneBefore(app, area, key);
    return true;
}

bool memberBrowseSearch(App& app, Browser& browser) {
    OHcKopBalk(app, browser.area().number(), false);
    if (screenTypeJustSwitched(browser)) return true;
    return GRBabaZoekGet(app, browser.area());
}

}  // namespace zandor
