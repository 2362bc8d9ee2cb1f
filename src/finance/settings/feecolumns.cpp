// The fee settings `aFinancieelGeld`: the entry fee per entered number of each animal group
// (senior, youth, and small rodents in group 4) and the titles and amounts of fee columns
// 2 to 9.
#include <array>
#include <string>

#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

namespace {

// Two forms edit different parts of the one array aFinancieelGeld: the first its leading elements,
// one per animal group, the second elements 18 to 25, which hold fee columns 2 to 9. Both fill
// their fields from app.show, keep pointers to them and give readAndStore a callback that copies
// the fields into the settings it receives. The second form also passes a check on the titles.
const std::string kAmount = "999.99";
constexpr int kSmallRodentGroup = 4;
constexpr int kFirstColumnRow = 18;  // element of fee column 2; column n is element 16 + n

// The characters a column title may hold: it becomes a column heading of lists and exports.
bool plainTitle(const std::string& title) {
    // Accented letters are refused, since the ranges hold only a to z and A to Z. An empty title
    // passes here; the notEmpty rule on the field deals with that.
    for (char c : title) {
        const bool allowed = c == ' ' || c == '.' || c == '_' || IsDigit(c) || (c >= 'a' && c <= 'z') ||
                             (c >= 'A' && c <= 'Z');
        if (!allowed) return false;
    }
    return true;
}

}  // namespace

void SYSc_bea1(App& app) {
    InputScreen screen(app, "Omschrijving + bedragen", kSubtitle);
    TextLines lines{{3, "Kolom Omschrijving              Senior      Jeugd  Kleine knagers"}};
    // Groups count from 1 on the screen and from 0 in the arrays: group 1 stands at row 4 and uses
    // element 0.
    for (int g = 1; g <= kAnimalGroups; ++g) {
        lines.push_back({3 + g, PADRIGHT(std::to_string(g), 2) + "  " + app.show.aDiergroep[g - 1]});
    }
    screen.explain(0, lines);
    screen.status(Session::cTekstPagedown);

    const auto& fees = app.show.aFinancieelGeld;
    std::array<Field*, kAnimalGroups> senior{};
    std::array<Field*, kAnimalGroups> youth{};
    for (int g = 1; g <= kAnimalGroups; ++g) {
        senior[g - 1] = &screen.field(3 + g, 31, fees[g - 1].senior, kAmount, notNegative());
    }
    // A second loop, so that the fields are created column by column: the senior amounts of all
    // groups first, then the youth amounts.
    for (int g = 1; g <= kAnimalGroups; ++g) {
        youth[g - 1] = &screen.field(3 + g, 43, fees[g - 1].jeugd, kAmount, notNegative());
    }
    // Only group 4 has this amount: row 7, element 3.
    Field& smallRodents =
        screen.field(3 + kSmallRodentGroup, 59, fees[kSmallRodentGroup - 1].knagers, kAmount, notNegative());

    // The knagers amounts of the other groups and the titles in these elements are left as they
    // were.
    readAndStore(screen, Right::feeUsers, [&](ShowSettings& s) {
        for (int g = 0; g < kAnimalGroups; ++g) {
            s.aFinancieelGeld[g].senior = senior[g]->money();
            s.aFinancieelGeld[g].jeugd = youth[g]->money();
        }
        s.aFinancieelGeld[kSmallRodentGroup - 1].knagers = smallRodents.money();
    });
}

void SYSc_bea2(App& app) {
    InputScreen screen(app, "Omschrijving + bedragen", kSubtitle);
    TextLines numbers{{3, "Kolom Omschrijving          Senior          Jeugd  Kleine knagers"}};
    // Column 1 gets a number and a fixed text at row 5 but no fields, which is why the loops over
    // the fields start at 2.
    for (int n = 1; n <= 9; ++n) numbers.push_back({4 + n, PADRIGHT(std::to_string(n), 2)});
    screen.explain(0, numbers);
    screen.explain(6, {{5, "<Inschrijfgeld totaalbedrag>"},
                       {19, "Behalve kolom 4, 8 en 9 zijn de kolommen gekoppeld bij het"},
                       {20, "automatisch berekenen van het inschrijfgeld. Gebruik deze svp"},
                       {21, "niet voor andere zaken."}});
    screen.status(Session::cTekstPagedown);

    struct ColumnFields {
        Field* title;
        Field* senior;
        Field* youth;
        Field* smallRodents;
    };
    std::array<ColumnFields, 8> columns{};
    for (int n = 2; n <= 9; ++n) {
        // Column 2 is element 18 and columns[0]; column 9 is element 25 and columns[7]. The store
        // callback must use the same two offsets, or amounts would land in another column.
        const FeeRow& row = app.show.aFinancieelGeld[kFirstColumnRow + n - 2];
        ColumnFields& c = columns[n - 2];
        // The mask has 14 positions, one ! and 13 X, equal to the width the title is padded to.
        c.title = &screen.field(4 + n, 6, PADRIGHT(row.titel, 14), "@K !" + std::string(13, 'X'), notEmpty());
        c.senior = &screen.field(4 + n, 27, row.senior, kAmount, notNegative());
        c.youth = &screen.field(4 + n, 43, row.jeugd, kAmount, notNegative());
        c.smallRodents = &screen.field(4 + n, 59, row.knagers, kAmount, notNegative());
    }

    // Every title is tested, so each wrong one is told before the form comes back.
    auto titlesPlain = [&] {
        bool plain = true;
        for (const ColumnFields& c : columns) {
            if (plainTitle(c.title->text())) continue;
            MEDEDELING(app, Comes::sometimes,
                       "Alleen letters, cijfers, spaties, punten en _ zijn toegestaan in de omschrijving.",
                       "Fout");  // a refusal
            plain = false;
        }
        return plain;
    };
    readAndStore(screen, Right::feeUsers, [&](ShowSettings& s) {
        for (int n = 2; n <= 9; ++n) {
            const ColumnFields& c = columns[n - 2];
            FeeRow& row = s.aFinancieelGeld[kFirstColumnRow + n - 2];
            row.titel = PADRIGHT(c.title->text(), 14);
            row.senior = c.senior->money();
            row.jeugd = c.youth->money();
            row.knagers = c.smallRodents->money();
        }
    }, titlesPlain);
}

}  // namespace zandor
