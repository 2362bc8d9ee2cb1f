#pragma once
// Replacing a breed code, or a colour code within one breed, in the entries (CAT), in one
// show group or in all of them; deleted entries are rewritten too, so that a restored entry
// comes back with the new code.
//
// The run locks CAT and then VRK as wholes, walks CAT in record order with deleted records
// shown, writes the new code and a change stamp into every matching entry, and puts the
// deleted-records switch and CAT's order back as they were.
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

struct CodeReplacement {
    bool colour = false;       // false: the breed code; true: the colour code within one breed
    std::string showGroup;     // as typed: blank for every show group, "5", "05", "5 "
    std::string animalGroup;   // as typed: "1", "01"
    std::string breed;         // the breed number as typed (the old one for a breed replacement)
    std::string newBreed;      // breed replacement: the new breed number
    std::string colourOld;     // colour replacement: the old and new colour numbers
    std::string colourNew;
};

// The typed codes in their stored form.
std::string showGroupCode(const std::string& typed);     // " 5"; two blanks for none
std::string animalGroupCode(const std::string& typed);   // "01"
std::string codeNumber(const std::string& typed);        // "  12", right-aligned in four places

// Runs the replacement under the locks, as one journaled run (platform/zandor/tablekit/runs.hpp). The
// number of entries rewritten, or the Status of the lock or write that failed: a refused lock
// or a run that could not begin changes nothing, and after a failed write every entry is back
// as it was (the message says so).
Result<int> replaceEntryCodes(App& app, const CodeReplacement& what);

}  // namespace zandor
