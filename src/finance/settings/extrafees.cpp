// The extra fees for entries of several animals under one number (koppels, paren, trio's,
// tomen, volières): whether the fee calculation charges them, and the amount per entry for
// senior and youth exhibitors.
#include <array>
#include <string>

#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

namespace {

// One kind of multiple entry: its label and its three settings.
struct ExtraFee {
    std::string label;
    // These are pointers to members, not values, so one table row can read the current amounts
    // from app.show and later write to the ShowSettings handed to the store callback.
    std::string ShowSettings::*charge;
    Money ShowSettings::*senior;
    Money ShowSettings::*youth;
};

// The order of the rows sets the order on the screen, and the index of a row also pairs it with
// its input fields. The table is built on the first call and shared by later ones.
const std::array<ExtraFee, 5>& extraFees() {
    static const std::array<ExtraFee, 5> kinds{{
        {"Koppels oorspr. en gedom. watervogels (j/n)", &ShowSettings::mm_KoppelsInschrijfgeldBerekenen,
         &ShowSettings::mm_KoppelsInschrijfgeldExtraSr, &ShowSettings::mm_KoppelsInschrijfgeldExtraJr},
        {"Paren hoenders, dwerghoenders en gedom. watervogels (j/n)", &ShowSettings::mm_ParenInschrijfgeldBerekenen,
         &ShowSettings::mm_ParenInschrijfgeldExtraSr, &ShowSettings::mm_ParenInschrijfgeldExtraJr},
        {"Trio's hoenders, dwerghoenders en gedom. watervogels (j/n)", &ShowSettings::mm_TriosInschrijfgeldBerekenen,
         &ShowSettings::mm_TriosInschrijfgeldExtraSr, &ShowSettings::mm_TriosInschrijfgeldExtraJr},
        {"Tomen hoenders, dwerghoenders en gedom. watervogels (j/n)", &ShowSettings::mm_TomenInschrijfgeldBerekenen,
         &ShowSettings::mm_TomenInschrijfgeldExtraSr, &ShowSettings::mm_TomenInschrijfgeldExtraJr},
        {"Volières sierduiven (j/n)"_cp, &ShowSettings::mm_VolieresInschrijfgeldBerekenen,
         &ShowSettings::mm_VolieresInschrijfgeldExtraSr, &ShowSettings::mm_VolieresInschrijfgeldExtraJr},
    }};
    return kinds;
}

}  // namespace

void SYSc_bea3(App& app) {
    InputScreen screen(app, "Extra bedragen", kSubtitle);
    screen.explain(0, {{3, "Omschrijving" + Space(39) + "Berekenen Senior     Jeugd"}, {4, Session::cStreep}});
    screen.status(Session::cTekstPagedown);

    // The input fields of one kind, kept from building the form until the callback reads them.
    struct KindFields {
        Field* charge;
        Field* senior;
        Field* youth;
    };
    // Has to be as long as the table in extraFees(), because both loops run to the size of that
    // table and use the same index here.
    std::array<KindFields, 5> fields{};
    const ShowSettings& now = app.show;
    for (std::size_t k = 0; k < extraFees().size(); ++k) {
        const ExtraFee& kind = extraFees()[k];
        // Each kind takes three rows: the question, the amounts and a blank one. The first kind (k
        // = 0) stands at rows 6 and 7, the last (k = 4) at rows 18 and 19.
        const int row = 6 + 3 * static_cast<int>(k);
        screen.prompt(row, 0, kind.label, 57);
        screen.prompt(row + 1, 3, "Extra bedrag boven normaal inschrijfgeld", 54);
        fields[k].charge = &screen.field(row, 59, now.*kind.charge, "!", yesNo());
        // Both amounts are asked and stored whatever the answer to the j/n question, so an amount
        // is kept while its fee is switched off.
        fields[k].senior = &screen.field(row + 1, 60, now.*kind.senior, " 999.99", notNegative());
        fields[k].youth = &screen.field(row + 1, 70, now.*kind.youth, " 999.99", notNegative());
    }

    // Writes go to s and not to now, which is a read-only view of app.show used to fill the form.
    readAndStore(screen, Right::feeUsers, [&](ShowSettings& s) {
        for (std::size_t k = 0; k < extraFees().size(); ++k) {
            const ExtraFee& kind = extraFees()[k];
            s.*kind.charge = fields[k].charge->trimmed();
            s.*kind.senior = fields[k].senior->money();
            s.*kind.youth = fields[k].youth->money();
        }
    });
}

}  // namespace zandor
