// The club-first order (VPbVolgordeVereniging): the members of one club first, then all
// others, each by name, as a temporary order of INZ.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {
// The temporary order of INZ: the members of one club first, then by name.
constexpr int kInzByClubType = 10;
}  // namespace

bool VPbVolgordeVereniging(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    Screen& screen = app.con.screen();
    screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken, 80));
    KLEUR(app, 2);
    screen.box(8, 24, 12, 55, Session::cFrames);
    screen.box(14, 12, 18, 67, Session::cFrames);
    screen.say(15, 14, "Deze leden van deze vereniging worden vooraan gezet.");
    screen.say(16, 14, "De overige \"inzenders\" komen daarachter.");
    screen.say(17, 14, "Gebruik daarom bij voorkeur schermtype (2).");
    screen.say(9, 26, "Code van de vereniging:");
    screen.say(11, 26, "F4/F6=Zoeken");
    const auto showName = [&app](const std::string& code) {
        return ZOEKINDBF(app, kSpcArea, 2, numberKey(code, 4), kCodeOrder, 10, 26, 2);
    };
    Form form(app.con);
    Field& club = form.add(9, 50, JUSTLEFT(inz.text("SPC1")), "@K! 9999",
                           Check([&showName](Field& f) { return !Empty(f.text()) && showName(f.text()); },
                                 "een bestaande vereniging, F4 = zoeken")
                               .onEveryLeave());
    // VPbZoek: the pick list of the clubs; the chosen club's name is shown at once.
    form.onSearch(1, [&](SearchBy order) {
        std::string target = club.text();
        if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) {
            club.value() = PADRIGHT(target, 4);
            showName(target);
        }
    });
    // Follows the club typed.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Is dit de juiste vereniging", 1); };
    if (!form.run()) {
        KLEUR(app, 1);
        return false;
    }
    KLEUR(app, 1);
    screen.say(23, 0, PADRIGHT(Session::cTekstMoment, 25));
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, inz, kInzByClubType, file, {numberKey(club.text(), 4)});
    const Status focused = order.ok() ? inz.setOrder(order.value()) : order.status();
    if (!focused.ok()) {
        tellFault(app, focused, Situation::doing("De volgorde op vereniging kon niet worden gemaakt."), "Helaas");
        restorePermanentOrders(app);
        return false;
    }
    (void)inz.goTop();  // a failed read leaves end of file
    return true;
}

OrderName clubFirstOrder() { return tempOrderName(kInzByClubType); }

void restorePermanentOrders(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    // The temporary index leaves with the order list, and its file with it.
    reportShowTableFailure(app, kInzArea, setShowOrders(app, inz, kInzArea, 3));
    inz.useOrder(kInzByCode);
}

}  // namespace zandor
