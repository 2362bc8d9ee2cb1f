// The abbreviations of the ten daybooks (four characters each), shown beside the ledger
// account each daybook is tied to: account "10" + d + "0" for daybook d.
#include <array>
#include <optional>
#include <string>

#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

namespace {

constexpr int kDaybooks = 10;

// The reference text of each daybook: its account's name, number and kind, or "Onbekend".
// Nothing when the ledger accounts cannot be read (the user has been told).
std::optional<TextLines> daybookAccounts(App& app) {
    if (!useShowTable(app, kRekArea, false, 5, 1)) return std::nullopt;
    WorkArea& rek = app.db.area(kRekArea);
    TextLines lines;
    for (int d = 0; d < kDaybooks; ++d) {
        const std::string account = "10" + std::to_string(d) + "0";
        const Result<bool> found = rek.trySeek(account);
        if (!found) {
            reportShowTableFailure(app, kRekArea, found.status());
            lines.clear();
            break;
        }
        std::string text = "Onbekend";
        if (found.value()) {
            text = rek.text("NAAM") + " " + rek.text("REKNR") + (d < 8 ? " Kas,bank of giro" : " Memoriaal");
        }
        lines.push_back({11 + d, text});
    }
    app.db.closeQuietly(kRekArea);  // only read from: a failed close loses nothing
    if (lines.empty()) return std::nullopt;
    return lines;
}

}  // namespace

void SYSc_beb(App& app) {
    InputScreen screen(app, "Afkorting kas/bank enz.", kSubtitle);
    screen.explain(0, {{3, "U kunt hier alleen de afkorting aanpassen. Zorg ervoor dat deze niet aan"},
                       {4, "elkaar gelijk zijn. De omschrijving zelf is de naam van het aan het"},
                       {5, "dagboek verbonden grootboekrekeningnummer."},
                       {6, "Deze kunt u bij onderhoud grootboekrekeningen aanpassen."},
                       {9, "Dagboek  Afkorting " + PADRIGHT("Omschrijving", 26) + "Grootboekrekening en type"},
                       {10, Session::cStreep}});
    screen.status(Session::cTekstPagedown);
    screen.paint();
    const std::optional<TextLines> accounts = daybookAccounts(app);
    if (!accounts) return;
    screen.explain(19, *accounts);

    std::array<Field*, kDaybooks> abbreviations{};
    for (int d = 0; d < kDaybooks; ++d) {
        screen.prompt(11 + d, 0, std::to_string(d));
        abbreviations[d] = &screen.field(11 + d, 9, PADRIGHT(app.show.aJournaalAfkorting[d], 4), "@K! XXXX", notEmpty());
    }

    readAndStore(screen, Right::administrator, [&](ShowSettings& s) {
        for (int d = 0; d < kDaybooks; ++d) s.aJournaalAfkorting[d] = PADRIGHT(abbreviations[d]->text(), 4);
    });
}

}  // namespace zandor
