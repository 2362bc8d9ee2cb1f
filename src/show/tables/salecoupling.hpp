#pragma once
// Sale couplings: two or three entries of one exhibitor and one animal group offered for sale
// together at one price. The coupling's key is the entry number of one member (the key entry);
// every member carries it in CAT `samen`, and VRK holds one record under it. An entry for sale
// on its own has an empty `samen` and a VRK record under its own number.
//
// The entry screen holds the coupling as read with the entry and as it is to be saved; the
// tables change only when the entry is saved (saleRecordsAtSave).
#include <array>
#include <string>

#include "platform/tables/status.hpp"

namespace zandor {

class App;
struct EntryRow;
enum class EntryMode;

struct SaleSlots {
    std::array<std::string, 3> number;  // entry numbers of slots 1-3; a free slot is empty or blank
    std::string key;                    // the coupling key
    std::string forSale;                // "J" when the entry is for sale with this coupling
    int filled() const;                 // slots that hold a number
};

struct EntrySales {
    SaleSlots oud;                            // the coupling as read with the entry
    SaleSlots nieuw;                          // the coupling the save applies
    std::array<std::string, 3> description;   // the list line of each coupled entry
    std::array<std::string, 3> cage;          // the cage of each coupled entry, gathered at the save
    // Why the coupling could not be read whole (CAT's index by exhibitor damaged there, a
    // failed read): ok when it was. The save refuses while it is set, so that no coupling is
    // rewritten from a part of its members.
    Status unread;
};

// Reads the coupling of the entry in `row` (for sale with a key) from the exhibitor's entries
// in CAT order 1 into both `oud` and `nieuw`, with their list lines; what kept them from being
// read goes into `unread`. CAT is put back on its record.
EntrySales readSaleCoupling(App& app, const EntryRow& row);

// The list line of the entry on which CAT stands: cage, breed, variety, colour, short class,
// mark and the price when it is not 0, as the coupling screens show them.
std::string couplingLine(App& app);
// The same for the row being typed.
std::string couplingLine(App& app, const EntryRow& row);

// Puts the changed slots of the change screen in order and hands them to the entry: the first
// remaining member becomes the key when the key entry left, fewer than two members dissolve
// the coupling, a coupling without key gets the entry's own number.
void finishCouplingChange(EntrySales& work, EntryRow& row);

// VerkoopVervangen: brings CAT and VRK in line with the sale data of the entry just saved (CAT
// on its record, VRK and CAT file-locked by the caller): uncouples the old members, couples
// the new ones, writes, recalls or deletes the VRK records. A VRK record recalled keeps its
// card, sale and pay-out state (sales/salerecord.hpp). The first failed write, naming the table.
Status saleRecordsAtSave(App& app, EntryRow& row, EntrySales& sales, EntryMode mode, bool putUpAtShow);

}  // namespace zandor
