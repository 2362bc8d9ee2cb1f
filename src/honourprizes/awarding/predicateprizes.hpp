#pragma once
// Predicate prizes: honour prizes that every entry of one animal group earns whose points or
// predicate match a value listed for the prize. A run walks the catalogue once and adds the
// prize for each entry that qualifies, under a fictitious judge named by the user; a prize
// an entry already holds from that judge is not added again, so a run can be repeated.
#include <string_view>

namespace zandor {

class App;

// EPcda: the run by points (ornamental pigeons), seven rows of points and prize.
void EPcda(App& app);
// EPcdb: the run by predicates (the other animals), four rows of predicate and prize.
void EPcdb(App& app);

// What became of one predicate prize for an entry.
enum class PrizeAdded { added, alreadyThere, failed };

// EPcdSub: adds prize `epcd` (as stored) for the current catalogue entry (CAT) under judge
// `keurmcd` (right-justified), with the prize's data from the base file. The user has been
// told about a failure (a code not in the base file, a record not stored). CAT keeps its
// record.
PrizeAdded EPcdSub(App& app, std::string_view epcd, std::string_view keurmcd);

}  // namespace zandor
