#pragma once
// The checks an entry row passes before it is saved. Every code is verified against its table
// at every save, whichever key ended the row: nothing the tables do not hold is ever stored.
#include <string>
#include <vector>

namespace zandor {

class App;
struct EntryRow;

struct EntryFinding {
    std::string message;
    std::string title;
    bool refuses = true;  // false: a warning only, the save goes on
    int field = 0;        // a refusal: the field of the row it names (EntryField)
};

// The findings for a (normalised) row, in the order they are shown: the warnings met on the
// way and, when the row is refused, the refusal as the last one. Reads the code tables in
// their work areas (order 1) and leaves their controlling order and the selected area as they
// were.
std::vector<EntryFinding> entryFindings(App& app, const EntryRow& row);

// Shows the findings (MEDEDELING) and says whether the row may be saved; when it may not,
// `back` becomes the field the refusal names, where the row is read again.
bool entryPassesChecks(App& app, const EntryRow& row, int& back);

// Does the breed of the row ask for a variety (RAS `varnodig` "J")?
bool breedNeedsVariety(App& app, const EntryRow& row);

}  // namespace zandor
