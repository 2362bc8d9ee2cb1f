// Relations and filters of a work area. After every move of a parent its children seek the
// parent's key, in the order the relations were set, so that a relation keyed on another
// child's fields finds that child already in place; a child that moves moves its own
// children in turn. A child that stands where the same key brought it, its table unchanged
// since, stays there: the seek would find the same. So a long read over entries that name
// the same breed one after another seeks the breed once.
#include <functional>
#include <utility>
#include <vector>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/order.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

Status WorkArea::followRelations() {
    if (relations_.empty() || followingRelations_) return {};
    followingRelations_ = true;
    Status firstFailure;
    for (const Relation& relation : relations_) {
        Status s = relation.child->positionAsChild(relation.key(*this));
        if (firstFailure.ok() && !s.ok()) firstFailure = s;
    }
    followingRelations_ = false;
    return firstFailure;
}

void WorkArea::rememberSought(const std::string& key) {
    if (!lastError_.ok()) {
        sought_ = {};  // a failed seek is tried again
        return;
    }
    sought_.made = true;
    sought_.writes = DbfFile::writesInProcess();
    sought_.tableChanges = table_->latch().tableChanges();
    sought_.key = key;
    sought_.table = table_.get();
    sought_.order = controlling();
    sought_.recno = recno_;
    sought_.eof = eof_;
    sought_.found = found_;
    sought_.deletedHidden = db_.deletedHidden();
}

bool WorkArea::standsWhereSought(const std::string& key) {
    // Only a child whose seek depends on nothing else: no change of its own, no filter, no
    // children of its own to move, no failure to read again.
    if (!sought_.made || dirty_ || bof_ || filter_.predicate || !relations_.empty() || !lastError_.ok()) return false;
    if (sought_.key != key || sought_.writes != DbfFile::writesInProcess() || sought_.table != table_.get() ||
        sought_.order != controlling() || sought_.recno != recno_ || sought_.eof != eof_ || sought_.found != found_ ||
        sought_.deletedHidden != db_.deletedHidden())
        return false;
    // The table's header as the seek reads it (invariant 11 of locks.hpp): a change moves the
    // count its latch keeps, and the records and index pages held go.
    Database::Call call(db_);
    if (!refreshCount().ok()) return false;
    return sought_.tableChanges == table_->latch().tableChanges();
}

Status WorkArea::positionAsChild(const std::string& key) {
    if (!table_) return {};
    if (controlling() && standsWhereSought(key)) return {};
    // The child's own change is written before it moves, so that a failure reaches the caller
    // rather than only the child's lastError().
    const Status written = flush();
    // A child that cannot be read stands at end of file with the cause in lastError().
    if (controlling()) {
        seek(key);
        rememberSought(key);
    } else {
        const double recno = Val(key);
        if (Status s = goTo(recno >= 1 && recno <= 4e9 ? static_cast<std::uint32_t>(recno) : 0); !s) lastError_ = s;
    }
    if (!written.ok()) lastError_ = written;
    return written;
}

bool WorkArea::reaches(const WorkArea* area) const {
    for (const Relation& relation : relations_) {
        if (relation.child == area || relation.child->reaches(area)) return true;
    }
    return false;
}

Status WorkArea::setRelation(int childArea, KeyFunction key, std::string keyText) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    WorkArea& child = db_.area(childArea);
    if (!child.used() || !key) return fail(tableError(TableErrc::notOpen, {}, "werkgebied " + std::to_string(childArea)));
    if (&child == this || child.reaches(this))
        return fail(tableError(TableErrc::badStructure, fileName(), "relatie in een kring"));
    Relation relation{&child, std::move(key), std::move(keyText)};
    bool replaced = false;
    for (Relation& existing : relations_) {
        if (existing.child == &child) {  // one relation per child: setting it again replaces it
            existing = relation;
            replaced = true;
        }
    }
    if (!replaced) relations_.push_back(relation);
    if (recno_ != 0) {
        if (Status s = child.positionAsChild(relation.key(*this)); !s) return s;
    }
    return {};
}

Status WorkArea::setRelation(std::string_view childAlias, KeyFunction key, std::string keyText) {
    if (!db_.hasAlias(childAlias)) return fail(tableError(TableErrc::notOpen, {}, "alias " + std::string(childAlias)));
    return setRelation(db_.area(childAlias).number(), std::move(key), std::move(keyText));
}

void WorkArea::clearRelations() { relations_.clear(); }

Status WorkArea::withoutRelations(const std::function<Status()>& run) {
    struct Aside {
        WorkArea& area;
        std::vector<Relation> relations;
        ~Aside() { area.relations_ = std::move(relations); }  // also when the run throws
    };
    Status outcome;
    {
        Aside aside{*this, std::move(relations_)};
        relations_.clear();
        outcome = run();
    }
    if (Status s = followRelations(); outcome.ok()) outcome = s;
    return outcome;
}

std::string WorkArea::relationText(int n) const {
    if (n < 1 || n > static_cast<int>(relations_.size())) return {};
    return relations_[static_cast<std::size_t>(n - 1)].text;
}

void WorkArea::setFilter(Filter filter) { filter_ = std::move(filter); }
void WorkArea::clearFilter() { filter_ = {}; }

}  // namespace zandor
