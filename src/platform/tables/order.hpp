#pragma once
// One order of a work area's order list: the definition and its open index file.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tables/ntxindex.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

struct WorkArea::Order {
    IndexDef def;
    std::unique_ptr<NtxIndex> index;
    bool temporary = false;
    std::string_view name;  // the key text, kept for the whole run (lastingKey): orderName()
    bool held = false;  // left out of the writes until rebuildHeldOrders() (invariant 13)
    // Where the fields the key reads lie in the record (def.keyFields: offset and length),
    // when they are known: all of them are fields of the table.
    std::vector<std::pair<std::size_t, std::size_t>> keySpans;
    bool keyFieldsKnown = false;
    // The key is its one field in capitals, "UPPER(NAAM)": the spans spell it letter by letter
    // in capitals (fieldsSpell) rather than as they stand.
    bool keyInCapitals = false;
    // Entries a step met that name a record under a key not their own (misnamedEntry), for
    // the save's look (noKeysPastTheFile).
    std::vector<IndexEntry> misnamed;
};

// An index to be built from the records (WorkArea::buildOrders): its definition, its file
// (made anew when there is none) and whether it is shared.
struct WorkArea::OrderBuild {
    const IndexDef* def;
    std::unique_ptr<NtxIndex>* index;
    bool shared;
};

// `key` kept until the program ends, so that the names the areas give of their orders outlive
// the order lists they came from. The program has a few dozen keys; each is kept once.
std::string_view lastingKey(const std::string& key);

}  // namespace zandor
