// The three VAT rates of the show, each shared by a cost code (1-3) and a revenue code (4-6),
// and the texts of the six VAT codes that follow from them.
#include <array>

#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

void SYSc_bed(App& app) {
    InputScreen screen(app, "Btw percentages", kSubtitle);
    screen.explain(2, {{3, "U kunt hier de percentages ingeven, die dan door de btwcodes worden gebruikt."},
                       {8, "Btwcode 3/6 kunt u in seizoen 2018/2019 ook gebruiken voor 6% i.v.m."},
                       {9, "overgangsregeling btw verhoging naar 9%."}});
    screen.explain(5, {{4, "Btwcode 1/4   =   Btw hoog percentage (nu 21%)"},
                       {5, "Btwcode 2/5   =   Btw laag percentage (nu 6% - m.i.v. 2019 9%)"},
                       {6, "Btwcode 3/6   =   Btw overig"}});
    screen.status(Session::cTekstPagedown);

    const Check aboveZero{[](Field& f) { return f.rate() > Rate{}; }, "meer dan 0"};
    const std::array<Rate, 3> now{app.show.mm_btw1, app.show.mm_btw2, app.show.mm_btw3};
    std::array<Field*, 3> rates{};
    for (int n = 1; n <= 3; ++n) {
        const int row = 10 + 2 * n;
        screen.prompt(row, 5, "Btwcode " + std::to_string(n) + "/" + std::to_string(n + 3), 25);
        rates[n - 1] = &screen.field(row, 35, now[n - 1], "@K 99.9999", aboveZero);
    }

    readAndStore(screen, Right::administrator, [&](ShowSettings& s) {
        s.mm_btw1 = rates[0]->rate();
        s.mm_btw2 = rates[1]->rate();
        s.mm_btw3 = rates[2]->rate();
        rebuildBtw(s);
    });
}

Money BtwBerekenen(const App& app, std::string_view code, Money amount) {
    const Rate* rate = nullptr;
    if (code == "1" || code == "4") rate = &app.show.mm_btw1;
    if (code == "2" || code == "5") rate = &app.show.mm_btw2;
    if (code == "3" || code == "6") rate = &app.show.mm_btw3;
    if (rate == nullptr || amount.isZero() || rate->numerator == 0) return Money();
    // amount * r / (100 + r) with r = numerator / denominator, exact until the one rounding
    return amount.mulDivHalfAway(rate->numerator, 100 * rate->denominator + rate->numerator);
}

}  // namespace zandor
