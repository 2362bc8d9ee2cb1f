#pragma once
// Cage numbers: every entry (CAT `kooi`) gets the number of its cage, in catalogue order.
//
// A cage number is the number right-aligned in five positions followed by a blank ("  137 "),
// or, for a late entry, by a letter: the late entries behind cage 123 get 123A, 123B, ...
//
// Every run works the same way, under whole-table locks on CAT and then VRK:
//   1. it reads the live entries once and puts them in the run's order;
//   2. it works out every number it will write;
//   3. it refuses, writing nothing, when one of those numbers is above 99999 or is held by an
//      entry it does not renumber (or is given twice): no run leaves two entries with one
//      cage number;
//   4. it writes `kooi` and the change stamp of every entry whose number changes, once, in
//      the run's order, and brings the sales record of every entry for sale in step
//      (TTbcVerkoopNummeren);
//   5. it is one run of the run journal (platform/zandor/tablekit/runs.hpp), begun before the
//      locks: a write that fails, or a workstation that dies, puts every entry and sales
//      record back as it was, so that no two entries ever hold one number.
// CAT keeps its own index files open throughout. The two whose keys hold the cage number (by
// cage, by judge) are left out of the writes and built anew once the entries are written
// (the table is locked whole meanwhile; invariant 13 of the table engine's locks.hpp); every
// other workstation sees them anew then.
#include <string>

#include "platform/tables/tables.hpp"
#include "platform/text/grouplist.hpp"

namespace zandor {

class App;

// The menu "Kooinummers" of the entries menu: whole numbering, standard or random, and the
// A-numbers of late entries.
void TTbc(App& app);
// Renumbering the entries of one breed in one show group, standard (ttbcd) or random (TTbce).
void ttbcd(App& app);
void TTbce(App& app);

// The highest cage number: five positions.
constexpr long kHighestCage = 99999;

// The cage number as `kooi` holds it.
std::string cageText(long number, char letter = ' ');

// Within a class: the entries of one exhibitor together, or mixed by a random key.
enum class CageOrder { standard, random };

struct WholeNumbering {
    std::string showGroup;  // as CAT holds it (" 5"); blank: every show group
    GroupList groups;       // the animal groups numbered
    long first = 1;         // the first number
    bool hundreds = false;  // after every animal group the next one starts on a fresh hundred
    CageOrder order = CageOrder::standard;
};

struct BreedNumbering {
    std::string showGroup;  // as CAT holds it
    std::string rascd;      // the breed code as CAT holds it ("01  12")
    CageOrder order = CageOrder::standard;
};

// What a run did.
struct CageRun {
    std::string refused;       // why nothing was written (for the user); empty when written
    int numbered = 0;          // entries given a number
    long last = 0;             // the last plain number given (the first less 1 when none)
    long next = 0;             // whole numbering: the counter after its last jump, plus 1
    int withoutNumberBefore = 0;  // late entries with no numbered entry before them
    int pastZ = 0;             // late entries past "Z" behind their number
    int salesNotFollowed = 0;  // sales records that could not be brought in step
    Status salesFailure;       // the first reason of those
};

// The runs. A refused lock (the user is told), a run that could not begin, or a failed read or
// write is the Status (after a failed write every entry is back as it was, and the message
// says so).
Result<CageRun> numberAllEntries(App& app, const WholeNumbering& how);
// A-numbers for every entry without a cage number of the chosen animal groups, behind the
// cage of the entry before it in catalogue order; entries with a number are not changed.
Result<CageRun> numberLateEntries(App& app, const GroupList& groups);
// New numbers for one breed in one show group, continuing from the entry before it; its
// A-numbered entries stay A-numbered behind the entry before them.
Result<CageRun> renumberBreed(App& app, const BreedNumbering& how);

}  // namespace zandor
