#pragma once
// Checks of a whole table for the crash tests: every record as it stands, and whether each
// index of a work area walks exactly its records (deleted ones too) in the order of their keys.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor::testsupport {

// Every record of the area's table in record order: the deletion mark, then the fields.
inline std::vector<std::string> tableImage(WorkArea& area) {
    std::vector<std::string> records;
    for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
        if (!area.goTo(r).ok()) return {"record " + std::to_string(r) + " niet leesbaar"};
        std::string record = area.deleted() ? "*" : " ";
        for (int f = 1; f <= area.fieldCount(); ++f) record += area.text(f);
        records.push_back(std::move(record));
    }
    return records;
}

// "" when every order of the area walks exactly the records of the table, in key order;
// otherwise which order does not, and how.
inline std::string indexDisagreement(WorkArea& area) {
    Database& db = area.database();
    const bool hidden = db.deletedHidden();
    db.setDeletedHidden(false);
    const int order = area.order();  // every order is walked by its place
    const Filter filter = area.filter();
    area.clearFilter();
    std::string problem;
    for (int k = 1; k <= area.orderCount() && problem.empty(); ++k) {
        if (!area.setOrderAt(k).ok()) return "volgorde " + std::to_string(k);
        std::vector<std::pair<std::string, std::uint32_t>> keys;
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            if (!area.goTo(r).ok()) return "record " + std::to_string(r) + " niet leesbaar";
            keys.emplace_back(area.currentKey(), r);
        }
        std::sort(keys.begin(), keys.end());
        std::vector<std::uint32_t> wanted, walked;
        for (const auto& [key, r] : keys) wanted.push_back(r);
        Status s = area.goTop();
        for (; s.ok() && !area.eof() && walked.size() <= wanted.size(); s = area.skip(1)) walked.push_back(area.recNo());
        if (!s.ok()) problem = area.fileName() + " volgorde " + area.indexKey(k) + ": " + s.message().logText();
        else if (walked != wanted)
            problem = area.fileName() + " volgorde " + area.indexKey(k) + ": " + std::to_string(walked.size()) +
                      " sleutels gelopen, " + std::to_string(wanted.size()) + " records";
    }
    (void)area.setOrderAt(order);
    if (filter.predicate) area.setFilter(filter);
    db.setDeletedHidden(hidden);
    return problem;
}

}  // namespace zandor::testsupport
