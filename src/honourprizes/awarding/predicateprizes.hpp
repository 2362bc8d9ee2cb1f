#pragma once
// Predicate prizes: honour prizes that every entry of one animal group earns whose points or
// predicate match a value listed for the prize. A run walks the catalogue once and adds the
// prize for each entry that qualifies, under a fictitious judge named by the user; a prize
// an entry already holds from that judge is not added again, so a run can be repeated.
#include <string_view>

namespace zandor {

class App;
class TellAfterRelease;

// EPcda: the run by points (ornamental pigeons), seven rows of points and prize.
void EPcda(App& app);
// EPcdb: the run by predicates (the other animals), four rows of predicate and prize.
void EPcdb(App& app);

// What became of one predicate prize for an entry.
enum class PrizeAdded { added, alreadyThere, failed };

// EPcdSub: adds prize `epcd` (as stored) for the current catalogue entry (CAT) under judge
// `keurmcd` (right-justified), with the prize's data from the base file. What went wrong (a
// code not in the base file, a record not stored) is noted in `told`, to be told once the run
// has let go of its tables. CAT keeps its record.
PrizeAdded EPcdSub(App& app, std::string_view epcd, std::string_view keurmcd, TellAfterRelease& told);

}  // namespace zandor
