// The club-first order (VPbVolgordeVereniging): the members of one club first, then all
// others, each by name, as a temporary order 4 of INZ.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/files.hpp"
#include "platform/zandor/frame.hpp"
#include "platform/zandor/lookups.hpp"
#include "platform/zandor/messages.hpp"
#include "platform/zandor/tablefaults.hpp"
#include "platform/zandor/session.hpp"
#include "platform/zandor/tableservices.hpp"
#include "platform/zandor/tempindex.hpp"
#include "platform/zandor/tableservices_guards.hpp"

namespace zandor {

bool VPbVolgordeVereniging(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    Screen& screen = app.con.screen();
    Value club = JUSTLEFT(inz.text("SPC1"));
    screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken, 80));
    KLEUR(app, 2);
    screen.box(8, 24, 12, 55, Session::cFrames);
    screen.box(14, 12, 18, 67, Session::cFrames);
    screen.say(15, 14, "Deze leden van deze vereniging worden vooraan gezet.");
    screen.say(16, 14, "De overige \"inzenders\" komen daarachter.");
    screen.say(17, 14, "Gebruik daarom bij voorkeur schermtype (2).");
    for (;;) {
        screen.say(9, 26, "Code van de vereniging:");
        GetList getList;
        getList.add(Field(9, 50, club, "@K! 9999", [&app](Field& f) {
            return !Empty(f.text()) && ZOEKINDBF(app, kSpcArea, 2, numberKey(f.text(), 4), 1, 10, 26, 2);
        }));
        screen.say(11, 26, "F4/F6=Zoeken");
        KeyBindingScope keys(app.con.keyboard());
        // VPbZoek: the pick list of the clubs; the chosen club's name is shown at once.
        auto pick = [&](int order) {
            std::string target = std::get<std::string>(club);
            if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) {
                club = PADRIGHT(target, 4);
                ZOEKINDBF(app, kSpcArea, 2, numberKey(target, 4), 1, 10, 26, 2);
            }
        };
        keys.bind(Key::F4, [&] { pick(2); });
        keys.bind(Key::F6, [&] { pick(1); });
        const int key = ZDREAD(app.con, getList);
        keys.clear();
        if (key == Key::Esc || key == Key::CtrlQ) {
            KLEUR(app, 1);
            return false;
        }
        if (ANTWOORDJANEE(app, "Is dit de juiste vereniging", 1)) break;
    }
    KLEUR(app, 1);
    screen.say(23, 0, PADRIGHT(Session::cTekstMoment, 25));
    std::string file;
    const Result<int> order = INDEXTIJDELIJK(app, 10, file, {numberKey(std::get<std::string>(club), 4)});
    if (!order.ok() || !inz.setOrder(order.value()).ok()) {
        MEDEDELING(app, "De volgorde op vereniging kon niet worden gemaakt: " + order.status().message(), "Helaas");
        restorePermanentOrders(app);
        return false;
    }
    (void)inz.goTop();  // a failed read leaves end of file
    return true;
}

void restorePermanentOrders(App& app) {
    KeepSelection keep(app);
    (void)app.db.select(kInzArea);  // a fixed area number
    // The temporary index leaves with the order list, and its file with it.
    reportShowTableFailure(app, kInzArea, setShowOrders(app, kInzArea, 3));
    (void)app.db.area(kInzArea).setOrder(1);  // an order the table always has
}

}  // namespace zandor
