#pragma once
// Temporary indexes: INDEXTIJDELIJK and its numbered types.
//
// Each type is a row order that some list, browse or run needs on one table (CAT, INZ, FIN, EPI,
// VRK, MUT, REK, or a table of the Animal Office delivery). The key reads the current record
// and, where the order is by exhibitor name, postcode, class sequence or cage size, the
// related record of INZ, KLAS, RAS or CAT (work areas 1, 5, 3, 2), which it seeks in their code
// order when a relation has not already put them on it. Tables that are not open make those
// parts of the key blank.
//
// Keys that put "points descending" use the value of `punten` (the first number of a pair
// "93/95"); pair entries are in the order like any other entry, and the lists that must leave
// them out test `punten` for "/" themselves.
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

struct TempIndexOptions {
    std::string cSpeciaalclub;  // type 10: the club whose members come first
    std::string cSplitsen;      // type 16: "G" within a show group by animal group, "B" by federation
};

// The order of the catalogue for the entry on which CAT area `a` stands: show group, catalogue
// order of the animal group, breed, variety, colour, class sequence (KLAS `aantal`) and class.
// The types 25, 33 and 59 begin with it.
std::string catalogueOrderKey(App& app, const WorkArea& a);

// The definition of temporary index type nType for the table of `area`, its file `cFile`.
// Errors: badStructure for an unknown type or when the table lacks the type's fields.
Result<IndexDef> tempIndexDef(App& app, const WorkArea& area, int nType, const std::string& cFile,
                              const TempIndexOptions& options = {});

// The name of the temporary order of type nType, the one INDEXTIJDELIJK gives when it makes
// it: for code that uses an order another part made. An unknown type names no order.
OrderName tempOrderName(int nType);

// INDEXTIJDELIJK(area, nType, @cFile[, options]): builds temporary index nType on `area` into
// the file cFile (a new name from TEMPFILE(cMapTemp, "i") when cFile is empty; the name used is
// written back) and adds it after the table's own index files as a temporary order. Returns its
// name, the one to set it by; the controlling order is not changed. The file is removed when the
// order leaves the list or the area is closed, and at once when the index cannot be made.
Result<OrderName> INDEXTIJDELIJK(App& app, WorkArea& area, int nType, std::string& cFile,
                                 const TempIndexOptions& options = {});

}  // namespace zandor
