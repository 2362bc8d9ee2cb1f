#pragma once
// The sales table VRK: one record per number for sale, the way every writer finds, creates
// and fills it, and the sale and pay-out states the sales office registers.
//
// A number is one entry sold on its own (the record's key `samen` is the entry number) or
// two or three entries of one exhibitor sold together (the key is the number of one member,
// the key member, which every member carries in CAT `samen`). The members stand in the slots
// `samen1`..`samen3` with their cages in `kooi1`..`kooi3`, filled from slot 1; `kooi` is the
// cage of the key member and the cage by which the number is registered.
//
// Invariants every writer keeps:
//  1. At most one record per key, deleted records included: a writer seeks the key with the
//     deleted records visible, recalls a deleted record and appends only when there is none
//     (findOrAddSaleRecord).
//  2. A recalled record keeps every field its writer does not set: its card, show, sale and
//     pay-out state come back with it, so a number that was paid out can never be paid out
//     a second time by taking it off sale and offering it again.
//  3. Sale and pay-out states are written only by the registration (registerSaleLine), under
//     the file lock of VRK, after the state has been read again and checked under that lock.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

enum class SaleRecordFound { live, recalled, appended };

// Makes the record under `key` current in VRK (in its key order): the live one, else a
// deleted one recalled (invariant 2), else a blank one appended (waiting up to `appendWait`
// seconds for the file). The caller holds the lock VRK needs and writes the key fields of a
// recalled or appended record. Errors: the seek, recall or append failed; nothing was added.
Result<SaleRecordFound> findOrAddSaleRecord(App& app, const std::string& key, int appendWait = 3);

// findOrAddSaleRecord in two steps, for a run that finds the records of many keys first and
// makes them current in another order: where the record under `key` is (recno 0: there is
// none, a deleted one neither), and then that record made current as findOrAddSaleRecord makes
// it. Errors: those of the seek; of the move, recall or append.
struct SaleRecordPlace {
    std::uint32_t recno = 0;
    bool live = false;  // not deleted: else recalled when it is made current
};
Result<SaleRecordPlace> findSaleRecord(App& app, const std::string& key);
Result<SaleRecordFound> takeSaleRecord(App& app, const SaleRecordPlace& place, int appendWait = 3);

// Marks the live record under `key` deleted. Ok when there is none.
Status deleteSaleRecord(App& app, const std::string& key);

// The current VRK record becomes the record of one entry sold on its own: key and slot 1 the
// entry `nummer` with cage `kooi`, slots 2 and 3 blank, the exhibitor and a change stamp.
Status writeSingleSale(App& app, const std::string& nummer, const std::string& kooi, const std::string& inzcd);
// The same with the change stamp `stamp`: a run stamps every record it changes alike.
Status writeSingleSale(App& app, std::string_view nummer, std::string_view kooi, std::string_view inzcd,
                       std::string_view stamp);

// Entry `nummer` leaves the current VRK record of a number sold together with others: its
// slot and the slot's cage are emptied. When it was the key member, `kooi` becomes the cage
// of the first remaining member, so that the number is still registered by a cage that
// exists. With no member left the record is deleted. Stamped.
Status removeSaleMember(App& app, const std::string& nummer);

// The filled member slots of the current VRK record.
int saleMembers(const WorkArea& vrk);

// Brings the sales record (VRK) of the entry on which CAT stands in step with its cage number:
// the record under the entry's number (sold on its own) or its coupling key `samen` is found,
// recalled when deleted, or appended, and the entry's slot gets its cage. The caller holds the
// file lock on VRK and commits VRK when it has followed every entry; CAT is selected on the
// same entry afterwards.
Status TTbcVerkoopNummeren(App& app);

// An entry for sale as its sales record needs it, as CAT holds its fields: `samen` blank for
// an entry sold on its own.
struct SaleEntry {
    std::string_view nummer;
    std::string_view samen;
    std::string_view kooi;
    std::string_view inzcd;
};
// TTbcVerkoopNummeren of `entry`, read from CAT before (CAT is not read), the records it
// changes stamped `stamp`.
Status followSaleEntry(App& app, const SaleEntry& entry, std::string_view stamp);

}  // namespace zandor
