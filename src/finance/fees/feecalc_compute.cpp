// The fee of one exhibitor: the fee per animal, the discount, the cost items and the extra
// fees for entries of several animals, into fee columns 1 to 9.
#include "finance/fees/feecalc.hpp"

namespace zandor {

namespace {

constexpr std::string_view kSmallRodents = "04";

bool inGroup(std::string_view code, std::string_view group) {
    return !group.empty() && code.size() >= 2 && code.substr(0, 2) == group;
}

// The entry's class is the extra fee's class: one of its animal groups and its class number.
bool meets(const ExtraRule& rule, const ExtraFee& fee, std::string_view klascd) {
    if (klascd.size() < 2 || fee.klasse.size() != 2) return false;
    if (klascd.substr(klascd.size() - 2) != fee.klasse) return false;
    return inGroup(klascd, rule.groups[0]) || inGroup(klascd, rule.groups[1]);
}

std::size_t at(int column) { return static_cast<std::size_t>(column - 1); }

// Fee columns 1 to 9; the screens accept no other (a column outside them receives nothing).
bool calculated(int column) { return column >= 1 && column <= kCalcColumns; }

}  // namespace

ExhibitorKind exhibitorKind(const FeeCalcSettings& s, const ExhibitorCounts& c) {
    if (s.smallRodentAmounts && c.perGroup[3] == c.aantal) return ExhibitorKind::smallRodents;
    return c.youth ? ExhibitorKind::youth : ExhibitorKind::senior;
}

EntryCounters countEntries(const FeeCalcSettings& s, ExhibitorKind kind, const std::vector<EntryCodes>& entries) {
    EntryCounters n;
    for (const EntryCodes& e : entries) {
        if (kind == ExhibitorKind::smallRodents) {
            if (e.forSale && inGroup(e.rascd, kSmallRodents)) ++n.forSale;
            continue;
        }
        if (e.forSale) ++n.forSale;
        for (std::size_t k = 0; k < kExtraKinds; ++k)
            if (meets(extraRule(static_cast<ExtraKind>(k)), s.extras[k], e.klascd)) ++n.extras[k];
    }
    return n;
}

std::array<Money, kCalcColumns> computeFeeColumns(const FeeCalcSettings& s, ExhibitorKind kind,
                                                  const ExhibitorCounts& c, const std::vector<EntryCodes>& entries,
                                                  const std::array<Money, kCalcColumns>& stored) {
    std::array<Money, kCalcColumns> columns{};

    // Columns that no cost item names keep what the record holds; the discount column starts
    // at zero whatever it held.
    std::array<bool, kCalcColumns> cost{};
    for (const CostItem* item : s.costItems())
        if (calculated(item->column)) cost[at(item->column)] = true;
    for (int i = 2; i <= kCalcColumns; ++i)
        if (!cost[at(i)]) columns[at(i)] = stored[at(i)];
    if (calculated(s.discountColumn)) columns[at(s.discountColumn)] = Money();

    // The fee per animal.
    Money& fee = columns[0];
    if (kind == ExhibitorKind::smallRodents) {
        fee += s.smallRodentPerAnimal * c.perGroup[3];
    } else {
        const auto& perAnimal = kind == ExhibitorKind::youth ? s.youthPerAnimal : s.seniorPerAnimal;
        for (std::size_t g = 0; g < kAnimalGroups; ++g) fee += perAnimal[g] * c.perGroup[g];
    }

    // The discount, from X animals on or over all of them; a negative amount charges extra.
    if (s.discount && c.aantal >= s.discountFrom && calculated(s.discountColumn)) {
        const int animals = s.discountSystem == 'A' ? c.aantal : std::max(0, c.aantal - s.discountFrom + 1);
        columns[at(s.discountColumn)] -= s.discountPerAnimal.of(kind) * animals;
    }

    const EntryCounters counted = countEntries(s, kind, entries);

    // The cost items.
    const auto charge = [&](const CostItem& item, int times) {
        if (item.charged && times > 0 && calculated(item.column)) columns[at(item.column)] += item.amount.of(kind) * times;
    };
    charge(s.administration, 1);
    charge(s.catalogue, c.catalogues);
    charge(s.passCard, c.passCards);
    charge(s.saleCard, counted.forSale);
    charge(s.transport, c.transporter ? c.aantal : 0);

    // The extra fees of entries of several animals, for seniors and youth members.
    if (kind != ExhibitorKind::smallRodents) {
        for (std::size_t k = 0; k < kExtraKinds; ++k) {
            const ExtraFee& extra = s.extras[k];
            if (extra.charged) fee += (kind == ExhibitorKind::youth ? extra.youth : extra.senior) * counted.extras[k];
        }
    }
    return columns;
}

}  // namespace zandor
