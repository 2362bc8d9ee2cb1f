/*
 * Deals cards down one column of pages after another, then hands them back by page and column
 * counted from 1.
 */
#include "judgingcards/stackedorder.hpp"

#include <algorithm>

namespace zandor {

// The row count divides by across_, so that member must stay declared before rows_; 7 places at 3
// across give 3 pages.
StackingTable::StackingTable(int places, int across)
    : across_(std::clamp(across, 1, kMaxAcross)),
      rows_(static_cast<std::size_t>(std::max(places, 0) / across_ + 1)) {}

bool StackingTable::place(CardPlace card) {
    if (column_ >= across_) return false;
    rows_[static_cast<std::size_t>(page_)][static_cast<std::size_t>(column_)] = card;
    if (++page_ == pages()) {
        page_ = 0;
        ++column_;
    }
    return true;
}

const CardPlace& StackingTable::at(int page, int column) const {
    return rows_.at(static_cast<std::size_t>(page - 1)).at(static_cast<std::size_t>(column - 1));
}

}  // namespace zandor
