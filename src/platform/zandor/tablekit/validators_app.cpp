// The validators that show their fault to the user, and the two that read the show: the
// countries of LAND and the colour groups of the show settings.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {
constexpr const char* kTitle = "Attentie";
}  // namespace

bool GoedBankNummer(App& app, std::string_view account) {
    const auto fault = bankNumberFault(account);
    if (fault) MEDEDELING(app, Comes::sometimes, bankFaultText(*fault), kTitle);  // a refusal
    return !fault;
}

bool GoedBic(App& app, std::string_view bic) {
    const bool right = Empty(bic) || bicFormRight(bic);
    if (!right) MEDEDELING(app, Comes::sometimes, bicFaultText(), kTitle);  // a refusal
    return right;
}

bool GoedFokkersNummer(App& app, std::string_view number, int kind) {
    const auto fault = breederNumberFault(number, kind);
    if (fault) MEDEDELING(app, Comes::sometimes, breederFaultText(*fault, kind), kTitle);  // a refusal
    return !fault;
}

bool GoodMail(App& app, std::string_view address) {
    const auto fault = mailFault(address);
    if (fault) MEDEDELING(app, Comes::sometimes, mailFaultText(*fault), kTitle);  // a refusal
    return !fault;
}

bool ZoekLand(App& app, std::string_view code, int nMode) {
    const std::string wanted = PADRIGHT(Upper(AllTrim(code)), 3);
    if (Empty(wanted)) return true;
    bool known = false;
    WorkArea& land = app.db.area(kLandArea);
    if (land.used()) {
        const OrderName order = land.orderName();
        const Result<bool> sought = land.trySeekIn(kCodeOrder, wanted);
        land.useOrder(order);  // the order it had
        // A code the table cannot be read at is not called unknown: the damage is told.
        if (!sought.ok()) return !tellDamageMet(app, land, sought.status());
        known = sought.value();
    } else {
        // LAND is not open here: read it for a moment in a work area of its own.
        const int area = app.db.freeArea();
        if (area != 0 && app.db.open(area, DBFBESTAND(app, kLandArea), "ZNDLAND", {.readOnly = true}).ok()) {
            WorkArea& copy = app.db.area(area);
            known = copy.locate([&](const WorkArea& a) { return a.text("LANDCD") == wanted; });
            app.db.closeQuietly(area);  // opened read-only
        }
    }
    if (!known && nMode == 1) MEDEDELING(app, Comes::sometimes, "Deze landcode is onbekend!", kTitle);  // a refusal
    return known;
}

std::string KleurCodeGroep(const App& app, std::string_view group) {
    const int g = animalGroupNumber(group);
    if (g == 0) return PADLEFT(AllTrim(group), 2, '0');
    const std::string& own = app.show.aDiergroepKleurCd[static_cast<std::size_t>(g - 1)];
    if (!Empty(own)) return PADLEFT(AllTrim(own), 2, '0');
    if (g == 7 && app.show.mm_cAnimalOffice != Session::ja) return "06";
    return StrZero(g, 2);
}

}  // namespace zandor
