/*
 * Reads a sale coupling from CAT into slots, words each member as a list line, and settles the
 * slots after they were changed. readSaleCoupling fills the old and new sides alike, so a later
 * difference between them is a change. finishCouplingChange then works on the new side only and
 * copies its key and sale flag into the row. No table is written here.
 */
#include "show/tables/salecoupling.hpp"

#include <algorithm>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

std::string name(App& app, int table, const std::string& key, std::string_view field) {
    // A blank code gives an empty name without a lookup.
    if (Empty(key)) return {};
    const int pos = app.db.area(table).fieldPos(field);
    return AllTrim(ZOEKVELDINDBF(app, table, pos, key, kCodeOrder));
}

std::string line(App& app, const std::string& cage, const std::string& rascd, const std::string& subrascd,
                 const std::string& kleurcd, const std::string& klascd, const std::string& mark, Money price) {
    std::string text = PADRIGHT(AllTrim(cage), 6) + name(app, kRasArea, rascd, "RAS") + ", ";
    // A blank variety drops out together with its comma; varietyKey gives such a blank key for a
    // typed row.
    if (!Empty(subrascd)) text += name(app, kVarieteitArea, subrascd, "NAAM") + ", ";
    text += name(app, kKleurArea, kleurcd, "KLEUR") + ", " + name(app, kKlasArea, klascd, "KLASKORT") + ", " + AllTrim(mark);
    if (!price.isZero()) text += ", " + AllTrim(price.str(8, 2));
    return text;
}

}  // namespace

int SaleSlots::filled() const {
    int n = 0;
    // Counts wherever the numbers stand, so slots 1 and 3 filled with slot 2 free is 2.
    for (const std::string& s : number) n += Empty(s) ? 0 : 1;
    return n;
}

std::string couplingLine(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    return line(app, cat.text("KOOI"), cat.text("RASCD"), cat.text("SUBRASCD"), cat.text("KLEURCD"),
                cat.text("KLASCD"), cat.text("MERK"), cat.money("PRYS"));
}

std::string couplingLine(App& app, const EntryRow& row) {
    // The row is turned into the same keys that CAT stores, so typed and saved entries read alike.
    return line(app, AllTrim(row.kooi) + row.kooiLetter, breedKey(row), varietyKey(row), colourKey(app, row),
                classKey(row), row.mark, row.price);
}

EntrySales readSaleCoupling(App& app, const EntryRow& row) {
    EntrySales sales;
    // Returns empty slots with an ok status: having no coupling is not a failed read.
    if (!row.isForSale() || Empty(row.coupling)) return sales;
    WorkArea& cat = app.db.area(kCatArea);
    // Puts CAT back however the walk below ends, also after a failed step.
    KeepView keep(cat);
    const Status ordered = cat.setOrder(kCatByExhibitor);
    // A failed order change is carried on as the result of the seek, so both failures end up in
    // `unread`.
    const Result<bool> found = ordered.ok() ? cat.trySeek(row.exhibitor) : Result<bool>(ordered);
    sales.unread = found.status();
    if (found.ok() && found.value()) {
        int taken = 0;
        // The order keeps an exhibitor's entries together, so the walk ends at the first other
        // code. It also ends at three members, the number of slots.
        while (!cat.eof() && taken < 3 && cat.text("INZCD") == row.exhibitor) {
            if (cat.text("SAMEN") == row.coupling) {
                const auto slot = static_cast<std::size_t>(taken++);
                sales.oud.number[slot] = sales.nieuw.number[slot] = cat.text("NUMMER");
                sales.description[slot] = couplingLine(app);
            }
            if (Status moved = cat.skip(1); !moved.ok()) {
                // The members found so far stay in the slots; `unread` tells that they may not be
                // all.
                sales.unread = moved;
                break;
            }
        }
    }
    // The key is set even when no member was found or the reading failed.
    sales.oud.key = sales.nieuw.key = row.coupling;
    sales.oud.forSale = sales.nieuw.forSale = row.forSale;
    return sales;
}

void finishCouplingChange(EntrySales& work, EntryRow& row) {
    SaleSlots& slots = work.nieuw;
    const int n = slots.filled();
    // True when none of the filled slots holds the key, so the key entry is no longer a member.
    const bool keyLeft = std::none_of(slots.number.begin(), slots.number.end(),
                                      [&](const std::string& s) { return !Empty(s) && s == slots.key; });
    // With key 12 and slots blank, 15 and 19, the key becomes 15. When the key entry is still a
    // member no branch applies and the row stays as it is.
    if (n >= 2 && !Empty(slots.key) && keyLeft) {
        for (const std::string& s : slots.number) {
            if (!Empty(s)) {
                slots.key = s;
                break;
            }
        }
        row.coupling = slots.key;
        slots.forSale = row.forSale = "J";
    } else if (n < 2) {
        // The row's own sale flag is left alone: an entry still marked "J" is then saved as sold
        // on its own, since no slot is filled.
        work.nieuw = SaleSlots{};
        work.description = {};
        row.coupling = std::string(4, ' ');
    } else if (Empty(slots.key)) {
        slots.key = row.number;
        row.coupling = row.number;
        slots.forSale = row.forSale = "J";
    }
}

}  // namespace zandor
